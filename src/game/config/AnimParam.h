/// The ids of the animator parameters that the game's tools use: each is the id that the animation system gives the
/// parameter of the member's own name.
#pragma once

#include "engine/animation/AnimatorController.h"

namespace Code {

struct AnimParam {
    /// Triggers of the acne swab, one a blackhead.
    static inline const int Acne_0 = Engine::ParameterId::HashOf("Acne_0");
    static inline const int Acne_1 = Engine::ParameterId::HashOf("Acne_1");
    static inline const int Acne_2 = Engine::ParameterId::HashOf("Acne_2");
    /// Passed on by the acne extractor's half-way message: blackhead, then half.
    static inline const int Acne_0_1 = Engine::ParameterId::HashOf("Acne_0_1");
    static inline const int Acne_0_2 = Engine::ParameterId::HashOf("Acne_0_2");
    static inline const int Acne_1_1 = Engine::ParameterId::HashOf("Acne_1_1");
    static inline const int Acne_1_2 = Engine::ParameterId::HashOf("Acne_1_2");
    static inline const int Acne_2_1 = Engine::ParameterId::HashOf("Acne_2_1");
    static inline const int Acne_2_2 = Engine::ParameterId::HashOf("Acne_2_2");
    /// Trigger of the face mask's jar, which opens.
    static inline const int Play = Engine::ParameterId::HashOf("Play");
    /// Trigger of the nose strip.
    static inline const int Squeeze = Engine::ParameterId::HashOf("Squeeze");
    /// Flag of the face-wash hands.
    static inline const int FaceWash_Hands = Engine::ParameterId::HashOf("FaceWash_Hands");
    /// Trigger of the ice bag.
    static inline const int FaceSwell_IceBag = Engine::ParameterId::HashOf("FaceSwell_IceBag");
    /// Triggers of the foundation bottle, one a squeeze point.
    static inline const int LiquidFoundation_Up = Engine::ParameterId::HashOf("LiquidFoundation_Up");
    static inline const int LiquidFoundation_Left = Engine::ParameterId::HashOf("LiquidFoundation_Left");
    static inline const int LiquidFoundation_Right = Engine::ParameterId::HashOf("LiquidFoundation_Right");
    /// Triggers of the eyelash tool, in the order in which the eyelash data keeps them.
    static inline const int EyeLash_UR = Engine::ParameterId::HashOf("EyeLash_UR");
    static inline const int EyeLash_LR = Engine::ParameterId::HashOf("EyeLash_LR");
    static inline const int EyeLash_UL = Engine::ParameterId::HashOf("EyeLash_UL");
    static inline const int EyeLash_LL = Engine::ParameterId::HashOf("EyeLash_LL");
    /// Triggers of the contact lens tool.
    static inline const int EyeLens_R = Engine::ParameterId::HashOf("EyeLens_R");
    static inline const int EyeLens_L = Engine::ParameterId::HashOf("EyeLens_L");
    /// Trigger of the shaving foam can.
    static inline const int FaceHair_Foam_Open = Engine::ParameterId::HashOf("FaceHair_Foam_Open");
};

}  // namespace Code
