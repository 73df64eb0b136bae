/*
 * Ties three things together by hint: the saved pending flag, the dot placed on a button, and the
 * click handler that clears both. Loading the record creates the root object and starts the
 * template load, which ends in `MakePool`. Until the pool exists, registrations collect in
 * `_waiting`; afterwards they go directly to `Place`. `Place` and `Forget` are a pair: what the
 * first connects and takes from the pool, the second disconnects and gives back.
 */
#include "game/data/GameSystemData.h"

#include <string>

#include "core/Game.h"
#include "core/Message.h"
#include "core/resources/ResManager.h"
#include "engine/base/Enum.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/RedDot.h"

namespace Code {

void GameSystemData::Reflect(TypeBuilder<GameSystemData>& type) {
    type.With(StorageInfoAttribute("GameSystem", "DefaultKey")).Field("RedDotData", &GameSystemData::RedDotData);
}

GameSystemData::GameSystemData() : _work(&Game::Instance().WorkHost()) {}

void GameSystemData::OnLoad() {
    SceneObject& root = SceneObject::Create(RedDotRoot);
    root.KeepAcrossScenes();
    // Set before the load starts, because `LoadDotTemplate` dereferences `_root` as the template's
    // parent.
    _root = root;
    _work.Run(LoadDotTemplate());
}

Task<> GameSystemData::LoadDotTemplate() {
    Ref<SceneObject> loaded;
    try {
        loaded = co_await ResManager::Instance().AsyncLoadSceneObject(RedDotTemplate, *_root, RedDotLoadPriority);
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(std::string("The red dots cannot be shown: ") + failure.what());
        // Without a template the pool is never made, so registrations stay in `_waiting` and only
        // the flags keep working.
        co_return;
    }
    if (loaded) MakePool(*loaded);
}

void GameSystemData::MakePool(SceneObject& dotTemplate) {
    dotTemplate.SetName("RedDot_");
    // The template stays hidden and serves only as the source for the clones that `Create` makes.
    dotTemplate.SetActive(false);
    _template = dotTemplate;
    _pool.emplace(Engine::ObjectPool<Ref<SceneObject>>::Options{
        .Create = [this]() -> Ref<SceneObject> { return &_template->Clone(_root.Get()); },
        .OnGet = [](const Ref<SceneObject>& dot) { dot->SetActive(false); },
        .OnRelease = [this](const Ref<SceneObject>& dot) { dot->SetParent(_root.Get(), Keep::LocalPlacement); },
        .OnDestroy = [](const Ref<SceneObject>& dot) { dot->Destroy(); },
        .CheckDoubleRelease = true,
        .Capacity = 10,
        .MaxSize = 10000});
    // Runs once `_pool` is filled, since `Place` takes its dots from there. The exchange empties
    // `_waiting` first, so the loop walks its own copy; entries whose button is gone are dropped.
    for (const auto& [hint, waiting] : std::exchange(_waiting, {})) {
        if (waiting.Owner) Place(*waiting.Owner, hint, waiting.OffsetX, waiting.OffsetY);
    }
}

void GameSystemData::RegisterRedDot(Button& button, RedDotHint redDotHint, float offsetX, float offsetY) {
    // Adds a flag only for a hint not seen before; a saved pending flag survives registration.
    RedDotData.try_emplace(static_cast<int>(redDotHint), false);
    if (!_pool) {
        // Registering the hint again before the pool exists replaces the earlier button and
        // offsets.
        _waiting[redDotHint] = {.Owner = button, .OffsetX = offsetX, .OffsetY = offsetY};
        return;
    }
    Place(button, redDotHint, offsetX, offsetY);
}

void GameSystemData::Place(Button& button, RedDotHint redDotHint, float offsetX, float offsetY) {
    const Ref<SceneObject> dot = _pool->Get();
    if (!dot) return;
    dot->SetName("RedDot_" + std::string(Engine::EnumName(redDotHint)));
    dot->SetParent(&button.GetObject(), Keep::LocalPlacement);
    Transform& place = dot->GetTransform();
    // The dot may come from an earlier button, and reparenting keeps its local values, so scale
    // and position are set anew.
    place.SetLocalScale(Vec3(1));
    place.SetLocalPosition(Vec3(0));
    if (auto* rect = dynamic_cast<RectTransform*>(&place)) {
        rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect->SetPivot(Vec2(0.5f));
        Vec2 size(0);
        if (const auto* buttonRect = dynamic_cast<const RectTransform*>(&button.GetTransform())) {
            size = buttonRect->Size();
        }
        // On a button 200 by 80, offsets (1, 0.5) put the dot 100 right of the centre and 20 along
        // y. Without a `RectTransform` on the button the size is 0 and the dot sits at the centre.
        rect->SetAnchoredPosition(Vec2(size.x * 0.5f * offsetX, size.y * 0.5f * offsetY));
    }
    // `OnGet` hands the dot out hidden, so it appears only now that it is in place.
    dot->SetActive(IsPending(redDotHint));

    // Finds the dot by hint at the time of the click instead of capturing it, so it acts on
    // whichever placement is current.
    const Listener<> onClick(_work.Bind([this, redDotHint] {
        RedDotData[static_cast<int>(redDotHint)] = false;
        if (const auto placed = _placements.find(redDotHint); placed != _placements.end() && placed->second.Dot) {
            placed->second.Dot->SetActive(false);
        }
    }));
    button.OnClick.Connect(onClick);
    // Must come before the new placement is stored: it looks up by hint, so later it would release
    // the new dot and lose track of the old one.
    Forget(redDotHint);
    if (const Ref<RedDot> mark = dot->GetComponent<RedDot>()) mark->SetCallback(onClick);
    _placements[redDotHint] = {.Owner = button, .Dot = dot, .OnClick = onClick};
}

// The hint alone identifies the placement; the button is not consulted. Erasing the waiting entry
// keeps `MakePool` from placing a dot already given up.
void GameSystemData::ReleaseRedDot(Button&, RedDotHint redDotHint) {
    _waiting.erase(redDotHint);
    Forget(redDotHint);
}

void GameSystemData::Forget(RedDotHint redDotHint) {
    const auto placed = _placements.find(redDotHint);
    if (placed == _placements.end()) return;
    // Copied because the erase below destroys the map's element while its references are still
    // needed.
    const Placement placement = placed->second;
    _placements.erase(placed);
    if (!placement.Dot) return;
    if (placement.Owner) placement.Owner->OnClick.Disconnect(placement.OnClick);
    // Clears the handler before the dot returns to the pool, so a reused dot does not carry the
    // old hint's click.
    if (const Ref<RedDot> mark = placement.Dot->GetComponent<RedDot>()) mark->SetCallback(nullptr);
    _pool->Release(placement.Dot);
}

void GameSystemData::RecordRedDot(RedDotHint redDotHint) {
    // The flag is set even when no dot is placed; `Place` reads it later through `IsPending`.
    RedDotData[static_cast<int>(redDotHint)] = true;
    if (const Ref<SceneObject> dot = PlacedDot(redDotHint)) dot->SetActive(true);
}

bool GameSystemData::IsPending(RedDotHint redDotHint) const {
    const auto found = RedDotData.find(static_cast<int>(redDotHint));
    return found != RedDotData.end() && found->second;
}

Ref<SceneObject> GameSystemData::PlacedDot(RedDotHint redDotHint) const {
    const auto placed = _placements.find(redDotHint);
    return placed == _placements.end() ? nullptr : placed->second.Dot;
}

}  // namespace Code
