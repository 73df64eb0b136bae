/*
 * Checks the red dots that mark buttons with a pending hint. A hint is recorded as pending
 * independently of any button, while registering a button places a pooled dot on it that shows the
 * hint's state. The dot template loads in the background, so a test either registers before
 * HasDotPool() turns true or waits for it first. Pressing a registered button clears its hint, and
 * the pending hints survive a restart once saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/data/DataFixture.h"
#include "game/data/GameSystemData.h"

namespace Testing {
namespace {

using Code::GameSystemData;
using Code::RedDotHint;
using Engine::Button;
using Engine::RectTransform;
using Engine::SceneObject;
using Engine::Vec2;

class RedDotTest : public DataFixture {
protected:
    // The size of 200 by 100 gives half sizes of 100 and 50, on which the expected dot positions
    // are based.
    static Button& MakeButton(const std::string& name) {
        SceneObject& object = SceneObject::Create<RectTransform>(name);
        static_cast<RectTransform&>(object.GetTransform()).SetSizeDelta(Vec2(200, 100));
        return object.AddComponent<Button>();
    }

    // Reads the dot's own active flag, so inactive parents do not matter. An empty reference
    // counts as not shown.
    static bool IsShown(const Engine::Ref<SceneObject>& dot) { return dot && dot->IsActiveSelf(); }
};

TEST_F(RedDotTest, ADotRegisteredBeforeItsTemplateHasLoadedIsPlacedOnceItHas) {
    auto system = GameSystemData::Create();
    Button& rooms = MakeButton("Rooms");
    system->RecordRedDot(RedDotHint::Home2Rooms);
    system->RegisterRedDot(rooms, RedDotHint::Home2Rooms, 1, -0.5f);
    Button& album = MakeButton("Album");
    system->RegisterRedDot(album, RedDotHint::Picture2Album, 0, 0);
    // Registered and released while no dot exists yet: the waiting registration itself has to be
    // withdrawn, or a dot would appear once the template arrives.
    system->ReleaseRedDot(album, RedDotHint::Picture2Album);
    EXPECT_FALSE(system->HasDotPool());
    EXPECT_FALSE(system->PlacedDot(RedDotHint::Home2Rooms));

    ASSERT_TRUE(StepUntilReal([&] { return system->HasDotPool(); }));
    const auto dot = system->PlacedDot(RedDotHint::Home2Rooms);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->Name(), "RedDot_Home2Rooms");
    EXPECT_EQ(dot->Parent(), &rooms.GetObject());
    EXPECT_TRUE(IsShown(dot)) << "the hint was pending";
    const auto& place = static_cast<const RectTransform&>(dot->GetTransform());
    // Offset 1 times half the width, 100, and -0.5 times half the height, 50, give (100, -25). The
    // centred pivot and anchors below make this count from the button's middle.
    EXPECT_EQ(place.AnchoredPosition(), Vec2(100, -25)) << "offsets count in half the button's size";
    EXPECT_EQ(place.Pivot(), Vec2(0.5f));
    EXPECT_EQ(place.AnchorMin(), Vec2(0.5f));
    EXPECT_EQ(place.AnchorMax(), Vec2(0.5f));
    EXPECT_FALSE(system->PlacedDot(RedDotHint::Picture2Album)) << "released before the template had loaded";
}

TEST_F(RedDotTest, AClickClearsTheHintForGoodUntilItIsRecordedAgain) {
    {
        auto system = GameSystemData::Create();
        ASSERT_TRUE(StepUntilReal([&] { return system->HasDotPool(); }));
        Button& album = MakeButton("Album");
        system->RegisterRedDot(album, RedDotHint::Picture2Album, 0, 0);
        const auto dot = system->PlacedDot(RedDotHint::Picture2Album);
        EXPECT_FALSE(IsShown(dot)) << "a new hint is not pending";
        // Registering alone creates the entry, but in the state of not pending.
        EXPECT_TRUE(system->RedDotData.contains(static_cast<int>(RedDotHint::Picture2Album)));

        system->RecordRedDot(RedDotHint::Picture2Album);
        EXPECT_TRUE(IsShown(dot));
        album.Press();
        EXPECT_FALSE(IsShown(dot));
        EXPECT_FALSE(system->IsPending(RedDotHint::Picture2Album));

        // No button is registered for this hint; it is recorded and saved all the same. After the
        // restart it is the counterpart to the album hint, which was cleared before saving.
        system->RecordRedDot(RedDotHint::Character2Guest);
        system->Save();
    }
    Restart();

    auto system = GameSystemData::Create();
    EXPECT_FALSE(system->IsPending(RedDotHint::Picture2Album));
    EXPECT_TRUE(system->IsPending(RedDotHint::Character2Guest));
}

TEST_F(RedDotTest, AReleasedDotGoesBackToThePoolAndItsButtonNoLongerClearsTheHint) {
    auto system = GameSystemData::Create();
    ASSERT_TRUE(StepUntilReal([&] { return system->HasDotPool(); }));
    Button& guests = MakeButton("Guests");
    system->RegisterRedDot(guests, RedDotHint::Character2Guest, 0, 0);
    const auto dot = system->PlacedDot(RedDotHint::Character2Guest);

    system->ReleaseRedDot(guests, RedDotHint::Character2Guest);
    EXPECT_FALSE(system->PlacedDot(RedDotHint::Character2Guest));
    // The dot is moved off the button to the pool's root, not destroyed, so the reference taken
    // earlier stays valid.
    EXPECT_EQ(dot->Parent()->Name(), GameSystemData::RedDotRoot);
    system->RecordRedDot(RedDotHint::Character2Guest);
    // The hint is pending again, so a click handler left behind on the released button would clear
    // it here.
    guests.Press();
    EXPECT_TRUE(system->IsPending(RedDotHint::Character2Guest));

    // The pooled dot serves the next registration.
    Button& other = MakeButton("Other");
    system->RegisterRedDot(other, RedDotHint::Home2Rooms, 0, 0);
    // The same object is reused for a different hint and must take that hint's name.
    EXPECT_EQ(system->PlacedDot(RedDotHint::Home2Rooms), dot);
    EXPECT_EQ(dot->Name(), "RedDot_Home2Rooms");
}

}  // namespace
}  // namespace Testing
