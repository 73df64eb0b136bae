/// The boot component, on the one persistent object of the first scene. As the loop host's host it keeps its object
/// across scene loads, is the component on which timed sequences run, ticks the loop host every frame and tears it
/// down when it is destroyed. When it starts in the boot scene it boots the game: the event bus and the resource
/// manager, then the content package brought up to date through the patch flow, then the scene and UI managers, and
/// last the game's entry, "EnterGame" of the type "Code.Init", which it finds by name.
#pragma once

#include <memory>

#include "core/Core.h"
#include "engine/scene/Component.h"

namespace Loader {
class InitialAssetPackage;
}

namespace Core {

class Init : public Component {
public:
    /// The type and the static method without parameters that the boot enters the game through.
    static constexpr const char* EntryType = "Code.Init";
    static constexpr const char* EntryMethod = "EnterGame";

    static void Reflect(TypeBuilder<Init>& type);

    Init();
    ~Init() override;

    /// Whether its start boots the game, as that of the boot scene does, or it only hosts the loop (the default):
    /// for a program or test that sets the rest up itself. Set before the first frame.
    bool BootsGame() const { return _bootsGame; }
    void SetBootsGame(bool boots) { _bootsGame = boots; }

    /// Empty before the start, and kept after the patch flow has ended.
    Loader::InitialAssetPackage* AssetPackage() const { return _initialAssetPackage.get(); }

    /// Brings up the scene and UI managers and enters the game. Nothing happens when no type of that name is
    /// registered; a type without a public static "EnterGame" throws.
    static void EnterGame();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool _bootsGame = false;
    std::unique_ptr<Loader::InitialAssetPackage> _initialAssetPackage;
};

}  // namespace Core
