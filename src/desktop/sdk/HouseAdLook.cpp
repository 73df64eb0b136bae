/*
 * Puts an ad card together from scene objects: a canvas root, panels placed under it by anchors,
 * and a coloured fill or a label added to a panel as a component. Callers start with MakeCanvas
 * and pass what it returns to AddPanel as the first parent. Text asks Typeface for the font at
 * each call, so a label gets the game's default font here only if that was set before the label is
 * made.
 */
#include "desktop/sdk/HouseAdLook.h"

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"

namespace Desktop::HouseAdLook {

namespace {

const Engine::Path boldFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
const Engine::Path chineseFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// The typeface loaded for this launch.
struct Fonts {
    // Both loads share one try, so a failure of either file leaves the face null. The exception
    // stops here and the null is kept with the service, so the warning is not repeated for each
    // label.
    std::shared_ptr<Engine::Font> Face = [] {
        try {
            auto face = Engine::Font::Load(boldFile);
            face->SetFallbacks({Engine::Font::Load(chineseFile)});
            return face;
        } catch (const std::exception& failure) {
            Engine::Log::Warning("the house ads have no typeface: {}", failure.what());
            return std::shared_ptr<Engine::Font>();
        }
    }();
};

// For objects created with a RectTransform, as those made here are; with another kind of transform
// the reference cast throws std::bad_cast.
Engine::RectTransform& RectOf(Engine::SceneObject& object) {
    return dynamic_cast<Engine::RectTransform&>(object.GetTransform());
}

}  // namespace

std::shared_ptr<Engine::Font> Typeface() {
    if (auto font = Engine::Label::DefaultFont()) return font;
    return Engine::Service<Fonts>().Face;
}

Engine::SceneObject& MakeCanvas(std::string name, int sortingOrder, bool isScaled) {
    auto& root = Engine::SceneObject::Create<Engine::RectTransform>(std::move(name));
    root.KeepAcrossScenes();
    auto& canvas = root.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    if (isScaled) root.AddComponent<Engine::CanvasScaler>().SetMatch(0.5f);
    return root;
}

Engine::SceneObject& AddPanel(std::string name, Engine::SceneObject& parent, Engine::Vec2 anchorMin,
                              Engine::Vec2 anchorMax, Engine::Vec2 offsetMin, Engine::Vec2 offsetMax) {
    auto& object = Engine::SceneObject::Create<Engine::RectTransform>(std::move(name), &parent);
    auto& rect = RectOf(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
    return object;
}

Engine::Image& Fill(Engine::SceneObject& object, Engine::Color color) {
    auto& image = object.AddComponent<Engine::Image>();
    image.SetColor(color);
    return image;
}

Engine::Label& Text(Engine::SceneObject& object, std::string_view text, float size, Engine::Color color,
                    Engine::TextAlignment alignment) {
    auto& label = object.AddComponent<Engine::Label>();
    label.SetFont(Typeface());
    label.SetText(text);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace Desktop::HouseAdLook
