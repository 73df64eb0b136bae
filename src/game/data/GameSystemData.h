/// The red-dot hints on home-screen buttons: which hints are pending (saved), and the dots that show them.
///
/// The dots are copies of the template "RedDot", kept in a pool under the persistent object "RedDotSystem". The
/// template loads in the background when the record is made; a button registered before it has loaded gets its
/// dot as soon as it has. Clicking a button hides its dot and clears the hint until it is recorded again.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "core/storage/BaseStorage.h"
#include "engine/async/Scope.h"
#include "engine/base/Listener.h"
#include "engine/base/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/Code.h"
#include "game/config/RedDotHint.h"

namespace Code {

class GameSystemData final : public BaseStorage<GameSystemData> {
public:
    static constexpr const char* RedDotTemplate = "RedDot";
    static constexpr const char* RedDotRoot = "RedDotSystem";
    static constexpr std::uint32_t RedDotLoadPriority = 666;

    static void Reflect(TypeBuilder<GameSystemData>& type);

    /// `RedDotHint` value to whether the hint is pending.
    std::map<int, bool> RedDotData;

    /// Puts the hint's dot on the button, shown while the hint is pending; the offsets are fractions of half the
    /// button's size from its centre (1 puts the dot on the edge). Replaces an earlier placement of the hint.
    void RegisterRedDot(Button& button, RedDotHint redDotHint, float offsetX, float offsetY);
    /// Takes the hint's dot back, with its click handler.
    void ReleaseRedDot(Button& button, RedDotHint redDotHint);
    /// Sets the hint pending and shows its dot.
    void RecordRedDot(RedDotHint redDotHint);

    bool IsPending(RedDotHint redDotHint) const;
    /// Whether the dot template has loaded, so that dots can be placed.
    bool HasDotPool() const { return _pool.has_value(); }
    /// The dot placed for the hint, or none.
    Ref<SceneObject> PlacedDot(RedDotHint redDotHint) const;

protected:
    void OnLoad() override;

private:
    friend class BaseStorage<GameSystemData>;

    struct Placement {
        Ref<Button> Owner;
        Ref<SceneObject> Dot;
        Listener<> OnClick;
    };
    /// A registration that waits for the pool.
    struct Waiting {
        Ref<Button> Owner;
        float OffsetX = 0;
        float OffsetY = 0;
    };

    GameSystemData();

    Task<> LoadDotTemplate();
    void MakePool(SceneObject& dotTemplate);
    void Place(Button& button, RedDotHint redDotHint, float offsetX, float offsetY);
    void Forget(RedDotHint redDotHint);

    Ref<SceneObject> _root;
    Ref<SceneObject> _template;
    std::optional<Engine::ObjectPool<Ref<SceneObject>>> _pool;
    std::map<RedDotHint, Placement> _placements;
    std::map<RedDotHint, Waiting> _waiting;
    /// The template load and the click handlers end with the record.
    Scope _work;
};

}  // namespace Code
