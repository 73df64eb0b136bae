/*
 * Peels a sheet in two chained tweens: the fold drives a material parameter to 1, and its
 * completion starts a sideways slide, which ends by hiding the object and running the callback.
 * Init must find the display and its material first, since without a material Play and the setters
 * do nothing. The slide's length comes from the sprite given to SetBackTex.
 */
#include "game/painting/CustomSprites.h"

#include <utility>

#include "engine/async/Ease.h"
#include "engine/async/TransformTweens.h"
#include "engine/base/TypeBuilder.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Code {

void CustomSprites::Reflect(TypeBuilder<CustomSprites>& type) {
    type.Base<Component>()
        .Field("Duration", &CustomSprites::_duration)
        .Field("Rate", &CustomSprites::_rate)
        .Field("Curl", &CustomSprites::_curl);
}

void CustomSprites::Init() {
    if (!_2dRender) _2dRender = GetComponent<SpriteRenderer>();
    if (_2dRender && !_material) {
        Material& own = _2dRender->MaterialInstance();
        // A sheet laid out with the plain sprite material peels all the same.
        if (own.GetShader() == Shader::Find("Sprite")) own.SetShader(Shader::Find("Peel"));
        // Read after MaterialInstance has given the display its own material, so that the peel
        // parameters are set on that one.
        _material = _2dRender->GetMaterial();
    }
    _tween.Kill();
    _tween = {};
    // Dropping the callback here means that a peel cut short by Init never reports an end.
    _peeled = nullptr;
    Transform& transform = GetTransform();
    // Stored by the first call alone; a later call may find the sheet slid away and must not take
    // that x as its place.
    if (!_restX) _restX = transform.LocalPosition().x;
    Vec3 place = transform.LocalPosition();
    place.x = *_restX;
    transform.SetLocalPosition(place);
    SetOffsetX(0);
    if (_material) _material->SetFloat(CurlParameter, _curl);
}

void CustomSprites::SetOffsetX(float offsetX) {
    if (_material) _material->SetFloat(OffsetParameter, offsetX);
}

float CustomSprites::OffsetX() const {
    return _material ? _material->GetFloat(OffsetParameter) : 0;
}

void CustomSprites::SetBackTex() {
    SetBackTex(_2dRender ? _2dRender->GetSprite() : nullptr);
}

void CustomSprites::SetBackTex(const std::shared_ptr<Sprite>& sprite) {
    if (!_2dRender) _2dRender = GetComponent<SpriteRenderer>();
    if (!_material || !sprite) return;
    _material->SetTexture(BackTextureParameter, sprite->GetTexture());
    _material->SetFloat(PixelsPerUnitParameter, sprite->PixelsPerUnit());
    _width = sprite->TextureRect().width / sprite->PixelsPerUnit();
}

void CustomSprites::Play(std::function<void()> peeled) {
    if (!_material) return;
    Transform& transform = GetTransform();
    // With local x 2, rate 1, width 3 and scale 0.5 the target is 2 + 1 × 3 × 0.5 = 3.5. While the
    // width is still 0, the sheet stays where it is.
    const float target = transform.LocalPosition().x + _rate * _width * transform.LocalScale().x;
    _tween.Kill();
    _peeled = std::move(peeled);
    _tween = Tweens::To(
                 *this, [this] { return OffsetX(); }, [this](float value) { SetOffsetX(value); }, 1.0f, _duration)
                 .SetEase(Ease::Linear)
                 .OnComplete([this, target] {
                     // The slide replaces the fold in _tween, so Kill and IsPlaying cover both
                     // stages. Its time grows with the rate as its distance does, which keeps the
                     // speed the same for every rate.
                     _tween = Tweens::LocalMoveX(*this, GetTransform(), target, _rate * _duration * 0.5f)
                                  .SetEase(Ease::Linear)
                                  .OnComplete([this] {
                                      GetObject().SetActive(false);
                                      // The member is emptied before the call, so a callback that
                                      // starts another peel can store its own without losing it.
                                      if (std::function<void()> peeled = std::exchange(_peeled, nullptr)) peeled();
                                  });
                 });
}

}  // namespace Code
