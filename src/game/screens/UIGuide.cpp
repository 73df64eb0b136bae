/*
 * Stands between the player's finger and one taught button. RegisterClick must come first: it
 * stores the button and sizes the frame, after which Update keeps frame and hand in place. Pointer
 * events store their position and go through EventCallback, which tests what lies under that
 * position and forwards the press to the button, or closes the overlay and clicks it.
 */
#include "game/screens/UIGuide.h"

#include <cmath>

#include "core/panels/UIManager.h"
#include "core/panels/UIPanelAttributes.h"
#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/input/Input.h"
#include "engine/ui/events/EventSystem.h"
#include "game/screens/ChildPart.h"

namespace Code {

namespace {

RectTransform& RectOf(const Component& component) {
    return dynamic_cast<RectTransform&>(component.GetTransform());
}

}  // namespace

void UIGuide::Reflect(TypeBuilder<UIGuide>& type) {
    type.Base<BaseUIPanel>()
        .With(UIPanelLayerAttribute(UILayer::Top))
        .With(UIPanelAnimParamAttribute(UIPanelAnimShowMode::Extras, UIPanelAnimHideMode::Extras, 0.2f, 0))
        .With(UIPanelAnimExtraAttribute("WhiteBoard", "BlackBoard", 0.5f));
}

void UIGuide::OnLoad() {
    BaseUIPanel::OnLoad();
    _whiteBoard = ChildPart<Image>(GetObject(), "WhiteBoard");
    Img_Hand = ChildPart<Image>(GetObject(), "Img_Hand");
    _whiteBoard->GetObject().SetActive(false);
    Img_Hand->GetObject().SetActive(false);
}

void UIGuide::RegisterClick(Button& button, float pixel) {
    _button = button;
    if (!button.GetObject().IsActiveInHierarchy()) {
        UIManager::Instance().Pop(*this);
        return;
    }
    // The frame goes round the button's picture as drawn (a picture laid out larger or smaller than its sprite
    // would stick out of a frame of the sprite's own size), or round the button when it has no picture.
    const Ref<Graphic> picture = button.TargetGraphic();
    _picture = &(picture ? RectOf(*picture) : RectOf(button));
    RectTransform& frame = RectOf(*_whiteBoard);
    // Place copies the picture's position, which is that of its pivot, so the two rectangles cover
    // each other only with equal pivots.
    frame.SetPivot(_picture->Pivot());
    // Converts between two canvases' scales: a 200 by 100 picture at world scale 0.5 measures 100
    // by 50 in the world, and under a frame parent of scale 0.25 becomes 400 by 200.
    const Vec2 world = _picture->Size() * Vec2(_picture->WorldScale());
    frame.SetSizeDelta(world / Vec2(frame.ParentRect()->WorldScale()));
    _whiteBoard->SetPixelsPerUnitMultiplier(pixel);
    Place();
    _whiteBoard->GetObject().SetActive(true);
    Img_Hand->GetObject().SetActive(true);
}

void UIGuide::Place() {
    if (!_picture) return;
    RectTransform& frame = RectOf(*_whiteBoard);
    frame.SetPosition(_picture->Position());
    RectTransform& hand = RectOf(*Img_Hand);
    hand.SetAnchoredPosition(frame.AnchoredPosition() - Vec2(0, frame.Size().y / 3));
}

void UIGuide::Update() {
    // The cosine swings the scale between 0.25 and 0.35, one pulse in about 1.26 seconds (two pi
    // over 5).
    const float scale = HandScale + HandPulse * std::cos(HandRate * static_cast<float>(Time::Real()));
    if (Img_Hand) Img_Hand->GetTransform().SetLocalScale(Vec3(scale));
    if (_whiteBoard && _whiteBoard->GetObject().IsActiveSelf()) Place();
}

// Looks through all hits, not just the first, as the overlay's backdrop is hit too. Climbing the
// parents lets a hit on a label or picture inside the button count. Needs `_button` set, which
// EventCallback checks beforehand.
bool UIGuide::IsButtonHit() const {
    const SceneObject& target = _button->GetObject();
    for (const RaycastResult& hit : EventSystem::RaycastAll(_pointer)) {
        for (const SceneObject* object = hit.Object.Get(); object; object = object->Parent()) {
            if (object == &target) return true;
        }
    }
    return false;
}

void UIGuide::EventCallback(int type) {
    if (!_button) return;
    PointerEventData data;
    data.Position = _pointer;
    switch (type) {
        case 0:
            if (IsButtonHit())
                EventSystem::ExecuteOn<IPointerDown>(&_button->GetObject(), &IPointerDown::OnPointerDown, data);
            break;
        case 1:
            // Sent without a hit test, so a button pressed and then left by the sliding finger is
            // still released.
            EventSystem::ExecuteOn<IPointerUp>(&_button->GetObject(), &IPointerUp::OnPointerUp, data);
            break;
        case 2:
            if (IsButtonHit()) {
                // Copied before the Pop, so that the click does not depend on a member of the
                // panel being closed.
                const Ref<Button> button = _button;
                UIManager::Instance().Pop(*this);
                button->Press();
            }
            break;
        default:
            break;
    }
}

void UIGuide::OnPointerDown(PointerEventData& data) {
    _pointer = data.Position;
    EventCallback(0);
}

void UIGuide::OnPointerUp(PointerEventData& data) {
    _pointer = data.Position;
    EventCallback(1);
}

void UIGuide::OnPointerClick(PointerEventData& data) {
    _pointer = data.Position;
    EventCallback(2);
}

}  // namespace Code
