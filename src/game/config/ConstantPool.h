/// The game's named constants: the texts shown to the player, the keys of the scene data and of the in-memory
/// globals, the scene names, sprite address prefixes and the bases of the story ids.
#pragma once

#include "engine/base/Math.h"
#include "game/Code.h"

namespace Code {

struct ConstantPool {
    // Texts, shown word for word.
    static constexpr const char* msg_Yes = "Confirm";
    static constexpr const char* msg_No = "Cancel";
    static constexpr const char* msg_TitleBack = "Back";
    static constexpr const char* msg_GoHome = "Do you want to return to the main page?";
    static constexpr const char* msg_SaveToGallery = "The picture has been saved to the album!";
    static constexpr const char* msg_Tips = "Tips";
    static constexpr const char* msg_GoldNotEnough =
        "Lack of money, hurry up and receive more guests to earn more money";
    static constexpr const char* msg_BtnYes2GO = "GO";
    static constexpr const char* msg_LevelUpTitle = "Upgrade";
    static constexpr const char* msg_LevelUpContent = "Unlock more furniture to upgrade titles";
    static constexpr const char* Character_CompleteMessage = "I am very satisfied this time";

    // Keys of the scene data, which the visit driver writes when it sets the salon up.
    static constexpr const char* Game_GameController = "Game_GameController";
    static constexpr const char* Game_Camera = "Game_Camera";
    static constexpr const char* Game_BeautyProp = "Game_BeautyProp";
    static constexpr const char* Game_CharacterRoot = "Game_CharacterRoot";
    static constexpr const char* Game_CharacterController = "Game_CharacterController";
    static constexpr const char* Game_BG = "Game_BG";

    /// The key of the current guest's id among the in-memory globals.
    static constexpr const char* CurGuestId = "CurGuestId";

    static constexpr const char* HomeScene = "Home";
    static constexpr const char* MainScene = "Main";
    /// Not a scene: a change by this name loads the home scene, then the salon.
    static constexpr const char* Home2MainScene = "Home2Main";

    static constexpr const char* RoomsPrefix = "Rooms_";
    static constexpr const char* RoomsIconBack = "Rooms_IconBack_";
    static constexpr const char* RoomsIconMark = "Rooms_IconMark_";
    static constexpr const char* UIItemSelectBG = "UIItemSelectBG";
    static constexpr const char* UIItemNormalBG = "UIItemNormalBG";
    static constexpr const char* PlayerName = "Veylin";
    static constexpr const char* PlayerHead = "Icon_SelfHead_0";
    /// The drawing layer of the tools.
    static constexpr const char* PropSLName = "Prop";

    // Story ids: a base plus the title level or a running number.
    static constexpr int StoryPrefix_Actor = 1000;
    static constexpr int StoryPrefix_Guest = 2000;
    static constexpr int StoryPrefix_Rooms = 3000;

    static constexpr float One = 1.0f;
    static constexpr float TimeInterval = 0.5f;
    static constexpr Color TransparentColor{1, 1, 1, 0};

    // Sprite address prefixes of the steps' items, passed to `AssetPath::GetPropItemPath`.
    static constexpr const char* EyeLinePrefix_L = "EyeLineL_";
    static constexpr const char* EyeLinePrefix_R = "EyeLineR_";
    static constexpr const char* EyeShadowPrefix_L = "EyeShadowL_";
    static constexpr const char* EyeShadowPrefix_R = "EyeShadowR_";
    static constexpr const char* EyeShadowPrefix_O = "EyeShadowO_";
    static constexpr const char* EyeShadowPrefix_C = "EyeShadowC_";
    static constexpr const char* EyeLashPrefix_UL = "EyeLashUL_";
    static constexpr const char* EyeLashPrefix_UR = "EyeLashUR_";
    static constexpr const char* EyeLashPrefix_LL = "EyeLashLL_";
    static constexpr const char* EyeLashPrefix_LR = "EyeLashLR_";
    static constexpr const char* EyeLensPrefix_L = "EyeLensL_";
    static constexpr const char* EyeLensPrefix_R = "EyeLensR_";
    static constexpr const char* FaceBlushPrefix = "FaceBlush_";
    static constexpr const char* LipStickPrefix_U = "LipStickU_";
    static constexpr const char* LipStickPrefix_L = "LipStickL_";
    static constexpr const char* FaceMaskPrefix = "FaceMask_";
    static constexpr const char* NoseStripPrefix = "NoseStrip_";
    static constexpr const char* EyebrowDrawingPrefix_L = "EyebrowDrawingL_";
    static constexpr const char* EyebrowDrawingPrefix_R = "EyebrowDrawingR_";
    static constexpr const char* HairItemPrefix_F = "HairItemF_";
    static constexpr const char* HairItemPrefix_B = "HairItemB_";
    static constexpr const char* UpperWearPrefix = "UpperWear_";
    static constexpr const char* OuterWearPrefix = "OuterWear_";
};

}  // namespace Code
