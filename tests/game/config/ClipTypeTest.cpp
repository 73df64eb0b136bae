/*
 * Checks that clip and effect values have names and turn into prefixed asset addresses.
 */
#include <gtest/gtest.h>

#include "game/config/ClipType.h"
#include "game/config/EffectMode.h"

namespace Testing {
namespace {

using Code::ClipType;
using Code::EffectMode;

TEST(ClipTypeTest, EveryValueBelowTheCountHasAnAddress) {
    // Relies on the values running from 0 without gaps, with Length last, so a clip added without
    // a name fails here.
    for (int value = 0; value < static_cast<int>(ClipType::Length); ++value) {
        EXPECT_FALSE(Code::ClipTypeName(static_cast<ClipType>(value)).empty()) << value;
    }
    EXPECT_EQ(Code::ClipTypeAddress(ClipType::FaceSwell_IceBag), "Audio_FaceSwell_IceBag");
    EXPECT_EQ(Code::ClipTypeAddress(ClipType::LanceEyeAcne), "Audio_LanceEyeAcne");
    EXPECT_EQ(Code::EffectModeAddress(EffectMode::ColorPaper), "Fx_ColorPaper");
}

}  // namespace
}  // namespace Testing
