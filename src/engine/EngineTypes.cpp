/*
 * Fills the engine's registries in one pass: component types, decoders for asset files, and the
 * properties that animation clips can drive. Each entry only records a type or a function;
 * decoders and accessors are used later, when something is looked up. It therefore has to run
 * before assets are loaded or animators bind their clips.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/AnimatableProperties.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SplinePath.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/SpriteSheet.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"

namespace Engine {

void RegisterTypes() {
    using Types::Add;
    // A type added here can be found by name together with its chain of bases.
    // AnimatableProperties::Find needs that chain to reach inherited properties: for a type it
    // cannot find, only properties registered under that type itself are seen.
    Add<AudioSource>();
    AudioClip::RegisterFormats();
    Add<Animator>();
    // The key is the file's extension, dot included.
    AssetFormats::Add(".anim", &AnimationClip::Decode);
    AssetFormats::Add(".controller", &AnimatorController::Decode);
    // A colour is split into "color.r", "color.g", "color.b" and "color.a", while the group's
    // alpha below is a plain number and stays one property. Registering for Graphic also covers
    // the types whose bases lead to it, so they need no lines of their own. A repeated call
    // replaces these entries with equal ones.
    AnimatableProperties::Add<SpriteRenderer>("color", &SpriteRenderer::GetColor, &SpriteRenderer::SetColor);
    AnimatableProperties::Add<Graphic>("color", &Graphic::GetColor, &Graphic::SetColor);
    AnimatableProperties::Add<CanvasGroup>("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    Add<BoxCollider>();
    Add<BoxCollider2D>();
    Add<CircleCollider2D>();
    Add<PolygonCollider2D>();
    Add<SphereCollider>();
    Add<Engine::Transform>();
    AssetFormats::Add(".template", &Template::Decode);
    AssetFormats::AddText();
    Add<Engine::RectTransform>();
    Add<Engine::Canvas>();
    Add<Engine::CanvasScaler>();
    Add<Engine::Camera>();
    Add<Engine::SpriteRenderer>();
    Add<Engine::ParticleSystem>();
    Add<Engine::LineRenderer>();
    Add<Engine::SplinePath>();
    AddImageFormats();
    AddMaterialFormat();
    AddSpriteFormat();
    AddSpriteSheetFormat();
    Add<Engine::CanvasGroup>();
    Add<Engine::Graphic>();
    Add<Engine::Image>();
    Add<Engine::RawImage>();
    Add<Engine::RectMask2D>();
    Add<Engine::Button>();
    Add<Engine::Toggle>();
    Add<Engine::ToggleGroup>();
    Add<Engine::Slider>();
    Add<Engine::ScrollRect>();
    Add<Engine::HorizontalLayoutGroup>();
    Add<Engine::VerticalLayoutGroup>();
    Add<Engine::GridLayoutGroup>();
    Add<Engine::LayoutElement>();
    Add<Engine::ContentSizeFitter>();
    Font::RegisterFormats();
    Add<Engine::Label>();
}

}  // namespace Engine
