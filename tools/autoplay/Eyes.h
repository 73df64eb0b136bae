/// What the player sees of one frame: the scene as it stands between two frames, read as a person's eyes would
/// read the screen. It finds what is shown (objects by child path, their labels' texts, buttons that can be
/// tapped, the cells of a list), where a world object appears on screen (its sprites' bounds through the camera
/// that draws it), and whether a point is on screen and free of UI. It never calls into the game: every answer
/// comes from the engine's scene, UI and cameras.
///
/// Paths are child paths matched at the end of an object's full path, on whole names: "Btn_/Next" finds
/// "UIManager/Middle/UIGame/Btn_/Next". Only objects that are active with all their parents are seen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/scene/Layer.h"

namespace Engine {
class Camera;
class Component;
class SceneObject;
}  // namespace Engine

namespace Autoplay {

/// A place to touch that reaches an object.
struct Target {
    Engine::Ref<Engine::SceneObject> Object;
    /// Where the object is seen, in screen pixels, cut to the screen.
    Engine::Rect Area;
    /// A point of `Area` at which a touch reaches the object: for UI, the event system's raycast there ends at
    /// it; for a world object, no UI takes the point.
    Engine::Vec2 Point{0};
    /// The object's path, for logs.
    std::string Path;
};

class Eyes {
public:
    /// Looks at the scene as it stands now.
    Eyes();

    /// Screen pixels.
    Engine::Vec2 ScreenSize() const { return _screenSize; }
    /// The active scene's name: "Home", "Main".
    const std::string& SceneName() const { return _sceneName; }

    /// The first shown object whose path ends with `path`; empty when there is none.
    Engine::Ref<Engine::SceneObject> Find(std::string_view path) const;
    std::vector<Engine::Ref<Engine::SceneObject>> FindAll(std::string_view path) const;
    bool IsShown(std::string_view path) const { return static_cast<bool>(Find(path)); }
    /// The first shown object with an enabled component of the registered type, by full or short name
    /// ("Code.Fsm_Hair" or "Fsm_Hair"), at or below `within` when given.
    Engine::Ref<Engine::SceneObject> FindWith(std::string_view typeName,
                                              const Engine::SceneObject* within = nullptr) const;
    /// The shown objects at and below `root`, parents first.
    std::vector<Engine::Ref<Engine::SceneObject>> Within(const Engine::SceneObject& root) const;
    /// The full path of an object, as the other calls match it.
    static std::string PathOf(const Engine::SceneObject& object);

    /// The text of the label on the shown object at `path`, or of the first label below it.
    std::optional<std::string> Text(std::string_view path) const;
    /// The first shown label's text at or below the object.
    static std::optional<std::string> TextOf(const Engine::SceneObject& object);
    /// The address of the picture that the object shows (a UI image's or a sprite's), as a person sees which
    /// picture it is; empty for an object that shows none.
    static std::optional<std::string> PictureOf(const Engine::SceneObject& object);

    /// The shown, interactable button (any control that takes taps) at `path`, with a point that a tap reaches it
    /// at; empty when it is hidden, faded out, disabled, off screen or covered everywhere.
    std::optional<Target> Button(std::string_view path) const;
    /// The first such button whose label reads `text` (whole, ignoring case), at or below `within` when given.
    std::optional<Target> ButtonLabelled(std::string_view text, std::string_view within = "") const;
    /// The object as a button.
    std::optional<Target> Tappable(const Engine::SceneObject& object) const;
    /// Every button that a tap reaches now, in drawing order of their canvases' trees.
    std::vector<Target> Buttons() const;
    /// The cells of the shown scroll view at `path` (or its content) that lie inside its viewport and take taps,
    /// in their order in the list.
    std::vector<Target> ListCells(std::string_view path) const;

    /// Where a world object is seen: the screen rectangle around the bounds of the shown sprites at and below it,
    /// or the point of its position when it has none. Empty when it is not in front of a camera that draws it.
    std::optional<Engine::Rect> ScreenRect(const Engine::SceneObject& object) const;
    /// Its position on screen: a UI object's middle, a world object's position as its camera shows it.
    std::optional<Engine::Vec2> ScreenPoint(const Engine::SceneObject& object) const;
    /// A world point as the camera that draws `layer` shows it.
    std::optional<Engine::Vec2> ToScreen(Engine::Vec3 world, Engine::Layer layer = Engine::Layer::Default) const;
    /// A world point under a screen point, on the plane z = `planeZ`, for the camera that draws `layer`.
    std::optional<Engine::Vec3> ToWorld(Engine::Vec2 screen, float planeZ = 0,
                                        Engine::Layer layer = Engine::Layer::Default) const;
    /// The object as a world target: its screen rectangle and a point of it that is on screen and clear of UI.
    std::optional<Target> WorldTarget(const Engine::SceneObject& object) const;

    bool IsOnScreen(Engine::Vec2 point) const;
    /// Whether some UI takes a touch at the point, so that the world under it would not get it.
    static bool IsCovered(Engine::Vec2 point);
    bool IsClear(Engine::Vec2 point) const { return IsOnScreen(point) && !IsCovered(point); }
    /// Whether a tap at the point reaches `object`: the UI under it hands the press or the click to that object.
    static bool Reaches(Engine::Vec2 point, const Engine::SceneObject& object);

    /// The names of the shown panels and other UI roots on top of the scene, bottom first.
    std::vector<std::string> Panels() const;
    /// The short names of the game's own component types on shown objects, once each, in scene order: what
    /// kind of things the screen shows ("GameController", "FaceHighLightProp").
    std::vector<std::string> GameParts() const;
    /// A few lines that say what is on screen: the scene, the panels, the buttons that can be tapped with their
    /// labels and places, the lists and the game's parts.
    std::string Describe() const;
    /// What changes when the screen changes in a way that matters: the scene, the panels and the buttons that
    /// can be tapped. The player takes a change of it as progress.
    std::string Signature() const;

    /// The camera that draws `layer` to the screen: the main camera when it does, else the deepest other one.
    static Engine::Camera* CameraFor(Engine::Layer layer);

private:
    struct Seen {
        Engine::Ref<Engine::SceneObject> Object;
        std::string Path;
    };

    static bool EndsWithPath(std::string_view full, std::string_view path);
    /// Whether a UI object is drawn visibly and takes the player's input, as far as canvas groups say.
    static bool IsVisibleUi(const Engine::SceneObject& object);
    std::optional<Target> PointInside(const Engine::SceneObject& object, Engine::Rect area, bool isUi) const;

    std::vector<Seen> _seen;
    std::string _sceneName;
    Engine::Vec2 _screenSize{0};
};

}  // namespace Autoplay
