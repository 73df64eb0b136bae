/// How the tests play the hairstyle and clothing steps, as the player does: pick an item from the list, and the
/// guest wears it. `F` is a visit fixture with the stand-in screen, the guest and the clock.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/graphics/SpriteRenderer.h"
#include "game/steps/styling/FacePart.h"
#include "game/steps/styling/Hair.h"
#include "game/steps/styling/Wear.h"
#include "game/visit/CharacterController.h"

namespace Testing::StylingPlay {

/// What a renderer shows: its picture's address, "none", or "off" when hidden.
inline std::string Shows(const Engine::Ref<Engine::SpriteRenderer>& renderer) {
    if (!renderer || !renderer->GetObject().IsActiveInHierarchy()) return "off";
    return renderer->GetSprite() ? renderer->GetSprite()->Name() : "none";
}

template <class F>
Code::HairData& Hair(F& t) {
    return *t.Guest().template Get<Code::HairData>();
}

template <class F>
Code::WearData& Wear(F& t) {
    return *t.Guest().template Get<Code::WearData>();
}

template <class F>
std::string HairLook(F& t) {
    return Shows(Hair(t).Hair_F) + " + " + Shows(Hair(t).Hair_B);
}

template <class F>
std::string WearLook(F& t) {
    return Shows(Wear(t).UpperWear) + " + " + Shows(Wear(t).OuterWear);
}

/// The pictures of an item of the first guest's model group, as `Look` gives them.
inline std::string HairItem(int item) {
    return "Image_g1_HairItemF_" + std::to_string(item) + " + Image_g1_HairItemB_" + std::to_string(item);
}

inline std::string WearItem(int item) {
    return "Image_g1_UpperWear_" + std::to_string(item) + " + Image_g1_OuterWear_" + std::to_string(item);
}

/// Waits for the list, taps the item and waits until the guest wears it (`look` reads what she wears).
template <class F, class Look>
void Pick(F& t, int item, Look look, const std::string& worn) {
    ASSERT_TRUE(t.StepUntil([&] { return t.Screen().Strategy != nullptr; }, 3)) << "the list never came";
    t.Screen().Tap(item);
    ASSERT_TRUE(t.StepUntil([&] { return look(t) == worn; }, 2)) << "wears " << look(t) << ", not " << worn;
}

template <class F>
void PickHair(F& t, int item) {
    Pick(t, item, HairLook<F>, HairItem(item));
}

template <class F>
void PickWear(F& t, int item) {
    Pick(t, item, WearLook<F>, WearItem(item));
}

// The accessories.

/// Items of each group in the accessories' list, as the game's table gives them.
inline const std::vector<int> AccessoryGroups = {4, 3, 4, 3, 3};

template <class F>
Code::FacePartData& Accessories(F& t) {
    return *t.Guest().template Get<Code::FacePartData>();
}

/// What each group shows, in group order: its picture, or "-".
template <class F>
std::string AccessoriesLook(F& t) {
    std::string look;
    for (int group = 0; group < 5; ++group) {
        const std::shared_ptr<Engine::Sprite> sprite = Accessories(t).GroupSprite(group);
        look += (group ? " " : "") + (sprite ? sprite->Name() : std::string("-"));
    }
    return look;
}

/// Taps the items once the list shows, and waits for the step to report done.
template <class F>
void PickAccessories(F& t, std::initializer_list<int> items) {
    t.WaitForList();
    for (const int item : items) t.Screen().Tap(item);
    ASSERT_TRUE(t.StepUntil([&] { return !t.Screen().Offered.empty(); }, 4)) << "the step never reported done";
}

}  // namespace Testing::StylingPlay
