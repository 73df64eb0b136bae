// The hairstyle and the clothes as the player picks them: each pick goes on whole and reports the step done, a new
// pick ends the one still loading and gives back every picture that is no longer worn, the reset button gives the
// guest her own hair back, and what she wears is what is saved.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/resources/ResManager.h"
#include "game/config/BeautyPropEventDefine.h"
#include "game/config/ClipType.h"
#include "game/managers/GameAudioManager.h"
#include "game/steps/styling/StylingVisit.h"

namespace Testing {
namespace {

using Code::BaseBeautyPropNodeState;
using StylingPlay::HairItem;
using StylingPlay::HairLook;
using StylingPlay::WearItem;
using StylingPlay::WearLook;

class StylingTest : public StylingVisit {
protected:
    int Record(const Code::Fsm_BaseBeautyPropNode& node) const {
        const auto found = Progress().aloneRecord.find(node.ID());
        return found == Progress().aloneRecord.end() ? -1 : found->second;
    }
};

TEST_F(StylingTest, EachPickPutsItsPairOnAndReportsTheStepDoneAndTheLastIsWhatIsSaved) {
    StartStyling();
    EXPECT_EQ(HairLook(*this), OwnHair());
    StylingPlay::PickHair(*this, 2);
    EXPECT_EQ(Screen().Offered, "Next");
    EXPECT_TRUE(ResetButton) << "the reset button comes with the first pick";
    StylingPlay::PickHair(*this, 5);
    EXPECT_EQ(Screen().Count("Next"), 2) << "every pick reports";

    Screen().Next();
    EXPECT_TRUE(Dress().IsEntered());
    EXPECT_FALSE(ResetButton) << "the reset button goes with the step";
    EXPECT_EQ(HairLook(*this), HairItem(5)) << "the hairstyle stays on";
    EXPECT_FALSE(StylingPlay::Hair(*this).GetObject().IsActiveSelf()) << "its data object is put away";
    EXPECT_EQ(Record(Hairdo()), 5);

    EXPECT_EQ(WearLook(*this), OwnClothes());
    StylingPlay::PickWear(*this, 3);
    EXPECT_TRUE(Plays(Code::ClipType::Dressing)) << "the rustle of dressing";
    EXPECT_EQ(Screen().Offered, "StepComplete+Back");
    EXPECT_FALSE(ResetButton) << "no reset for the clothes";

    // Back into the hairstyle: picked again, it is what she wears and what is saved.
    Screen().Back();
    EXPECT_EQ(WearLook(*this), OwnClothes()) << "left unfinished, the clothes come off";
    StylingPlay::PickHair(*this, 0);
    Screen().Next();
    EXPECT_EQ(Record(Hairdo()), 0);
    EXPECT_EQ(Record(Dress()), -1) << "she wears her own clothes";
}

TEST_F(StylingTest, ANewPickEndsTheEarlierOneAndNoPictureThatIsNotWornStaysLoaded) {
    StartStyling();
    ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    // Whether anything still holds the item's pictures: looked up, let go and released, they live on only if so.
    const auto isHeld = [&](int item) {
        std::vector<std::weak_ptr<Engine::Asset>> pictures;
        for (const char* prefix : {"Image_g1_HairItemF_", "Image_g1_HairItemB_"}) {
            pictures.push_back(Hold(prefix + std::to_string(item))->AssetObject());
        }
        Core::ResManager::Instance().Release();
        return std::ranges::any_of(pictures, [](const auto& picture) { return !picture.expired(); });
    };
    // Later picks follow earlier ones after 0, 1, 2 … frames: while the earlier pair loads, as its front is in,
    // and once it is on.
    int worn = -1;
    for (int frames = 0; frames <= 8; ++frames) {
        SCOPED_TRACE("the second pick " + std::to_string(frames) + " frames after the first");
        const int first = frames % 4, second = 4 + frames % 4;
        Screen().Tap(first);
        Step(frames);
        Screen().Tap(second);
        ASSERT_TRUE(StepUntil([&] { return HairLook(*this) == HairItem(second); }, 2)) << HairLook(*this);
        StepSeconds(0.5f);
        EXPECT_EQ(HairLook(*this), HairItem(second)) << "the last pick is what she wears";
        EXPECT_EQ(Record(Hairdo()), -1) << "nothing is saved before the step is left";
        EXPECT_FALSE(isHeld(first)) << "the first pick's pictures";
        if (worn >= 0 && worn != second) EXPECT_FALSE(isHeld(worn)) << "the pictures worn before";
        EXPECT_TRUE(isHeld(second)) << "what she wears";
        worn = second;
    }
    Screen().Next();
    EXPECT_EQ(Record(Hairdo()), worn);
}

TEST_F(StylingTest, TheResetGivesHerOwnHairBackAndEndsAPickStillLoading) {
    StartStyling();
    StylingPlay::PickHair(*this, 6);
    const std::weak_ptr<Engine::Sprite> front = StylingPlay::Hair(*this).Hair_F->GetSprite();
    Code::BeautyPropEventDefine::Fsm_OnReset::SendEventMessage();
    EXPECT_EQ(HairLook(*this), OwnHair());
    EXPECT_EQ(Screen().Offered, "Next") << "the step stays done";
    Core::ResManager::Instance().Release();
    EXPECT_TRUE(front.expired()) << "the hairstyle taken off is given back";

    // A pick and a reset in one frame: the pick never lands.
    Screen().Tap(3);
    Code::BeautyPropEventDefine::Fsm_OnReset::SendEventMessage();
    StepSeconds(1);
    EXPECT_EQ(HairLook(*this), OwnHair());

    // Left wearing her own hair, nothing is saved for the step, and a resumed visit shows her own hair.
    Screen().Next();
    EXPECT_EQ(Record(Hairdo()), -1);
    StylingPlay::PickWear(*this, 1);
    Screen().StepComplete();
    Screen().CloseReward();
    QuitAndResume();
    StepSeconds(1);
    EXPECT_EQ(HairLook(*this), OwnHair());
    EXPECT_EQ(WearLook(*this), WearItem(1));
}

TEST_F(StylingTest, OnlyTheHairstyleOffersASkipWhateverItsLocksAndNeverAsTheVisitsLastStep) {
    StartStyling({{0, true}, {1, false}});
    ASSERT_TRUE(StepUntil([&] { return Screen().Strategy != nullptr; }, 3));
    EXPECT_TRUE(Screen().SkipButton) << "as soon as its list is up";
    StylingPlay::PickHair(*this, 0);
    EXPECT_FALSE(Screen().SkipButton) << "the step is done";
    Screen().Next();
    StepSeconds(3);
    EXPECT_FALSE(Screen().SkipButton) << "the clothes have lockable items";

    // The hairstyle as the visit's last step.
    StartAfresh();
    SetGuest({{{Work<1>()}}, {{Engine::Types::Find("Code.Fsm_Hair"), false, {{0, true}, {1, false}}}}});
    StartAndFly();
    StepSeconds(1 + WorkStep<1>::WorkTime + 0.2f);
    Screen().StepComplete();
    Screen().CloseReward();
    ASSERT_TRUE(NodeAt(1, 0).IsEntered());
    StepSeconds(3);
    EXPECT_NE(Screen().Strategy, nullptr);
    EXPECT_FALSE(Screen().SkipButton);
}

}  // namespace
}  // namespace Testing
