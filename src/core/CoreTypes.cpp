/*
 * Fills the engine's type registry with this layer's classes through a single function, one `Add`
 * a class. The entries range from storage and resource settings to physics relays, fades, panel
 * attributes and panels.
 */
#include "core/CoreTypes.h"

#include "core/components/CollisionRelays.h"
#include "core/components/DoFade.h"
#include "core/components/ImageClamp.h"
#include "core/components/RawImageOffset.h"
#include "core/components/TransformRotator.h"
#include "core/components/TriggerRelays.h"
#include "core/panels/UILoading.h"
#include "core/panels/UIMsg.h"
#include "core/panels/UIPanelAttributes.h"
#include "core/resources/BuildinFileManifest.h"
#include "core/resources/ResConfigSO.h"
#include "core/scenes/GameSceneManagerSO.h"
#include "core/storage/StorageManager.h"
#include "engine/base/TypeBuilder.h"

namespace Core {

// Declaring a class does not enter it here: a new one needs its own `Add` and its header above.
void RegisterTypes() {
    using Engine::Types::Add;
    Add<Core::StorageManager>();
    Add<Core::ResConfigSO>();
    Add<Core::BuildinFileManifest>();
    Add<Core::GameSceneManagerSO>();
    // The relays cover enter, exit and stay, for colliders and for triggers, each with a 2D twin:
    // 3 × 2 × 2 = 12 entries.
    Add<Core::CommonColliderEnter>();
    Add<Core::CommonColliderEnter2D>();
    Add<Core::CommonColliderExit>();
    Add<Core::CommonColliderExit2D>();
    Add<Core::CommonColliderStay>();
    Add<Core::CommonColliderStay2D>();
    Add<Core::CommonTriggerEnter>();
    Add<Core::CommonTriggerEnter2D>();
    Add<Core::CommonTriggerExit>();
    Add<Core::CommonTriggerExit2D>();
    Add<Core::CommonTriggerStay>();
    Add<Core::CommonTriggerStay2D>();
    Add<Core::CanvasGroupDoFade>();
    Add<Core::ImageDoFade>();
    Add<Core::TextDoFade>();
    Add<Core::TransformRotator>();
    Add<Core::ImageClamp>();
    Add<Core::RawImageOffset>();
    Add<Core::UIPanelLayerAttribute>();
    Add<Core::UIPanelAnimParamAttribute>();
    Add<Core::UIPanelAnimExtraAttribute>();
    Add<Core::UIMsg>();
    Add<Core::UILoading>();
}

}  // namespace Core
