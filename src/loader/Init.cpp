/*
 * Ties the engine's component callbacks to the loop host and runs the boot as a chain. Start hands
 * EnterGame to the patch flow as its callback and returns, so the managers and the game's entry
 * wait until the flow's last node calls back.
 */
#include "loader/Init.h"

#include <algorithm>

#include "core/Game.h"
#include "core/events/EventManager.h"
#include "core/panels/UIManager.h"
#include "core/resources/ResManager.h"
#include "core/scenes/GameSceneManager.h"
#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Label.h"
#include "loader/BuiltInResources.h"
#include "loader/InitialAssetPackage.h"

namespace Core {

namespace {

/// The typeface of every label that names none, from the built-in resources so that the patch window has it.
constexpr const char* TextFont = "Quicksand";
// The closing dot matters: "Code.Init" counts as a game type, "Codec.Init" does not.
constexpr std::string_view EntryModule = "Code.";

}  // namespace

void Init::Reflect(TypeBuilder<Init>& type) {
    type.Base<Component>().Field("_bootsGame", &Init::_bootsGame);
}

Init::Init() = default;
// Defined here because deleting the unique_ptr's InitialAssetPackage needs the complete type,
// which the header only declares.
Init::~Init() = default;

void Init::Awake() {
    GetObject().KeepAcrossScenes();
    // Must precede the patch flow, whose nodes run their work on this behaviour.
    Game::Instance().SetBehaviour(*this);
}

void Init::Start() {
    if (!_bootsGame) return;
    // A default font that is already set is kept.
    if (!Label::DefaultFont()) Label::SetDefaultFont(Loader::BuiltInResources::LoadFont(TextFont));
    EventManager::Instance().Init();
    ResManager::Instance().Init();
    _initialAssetPackage = std::make_unique<Loader::InitialAssetPackage>();
    _initialAssetPackage->Start(&Init::EnterGame);
}

void Init::EnterGame() {
    GameSceneManager::Instance().Init();
    UIManager::Instance().Init();
    // The game's types all have names in its module; without any, there is no game to enter.
    const auto all = Types::All();
    if (std::ranges::none_of(all, [](const TypeInfo* type) { return type->Name.starts_with(EntryModule); })) return;
    const TypeInfo* entry = Types::Find(EntryType);
    // The name is compared again, so a type found under any other name is refused.
    if (!entry || entry->Name != EntryType) throw Error("the game has no type {} to enter it by", EntryType);
    const MethodInfo* method = entry->FindMethod(EntryMethod);
    if (!method || !method->IsStatic || method->ParameterCount != 0) {
        throw Error("the game's entry {} has no static method {} without parameters", EntryType, EntryMethod);
    }
    entry->Invoke(nullptr, EntryMethod);
}

void Init::Update() {
    Game::Instance().Update();
}

void Init::OnDestroy() {
    Game::Instance().OnDestroy();
}

}  // namespace Core
