#include "engine/EngineTypes.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/TypeBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {

void RegisterTypes() {
    using Types::Add;
    Add<Animator>();
    AssetFormats::Add(".anim", &AnimationClip::Decode);
    AssetFormats::Add(".controller", &AnimatorController::Decode);
    Add<BoxCollider>();
    Add<BoxCollider2D>();
    Add<CircleCollider2D>();
    Add<PolygonCollider2D>();
    Add<SphereCollider>();
}

}  // namespace Engine
