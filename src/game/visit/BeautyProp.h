/// The tool rack: the root under which every tool of the salon lies, found by type.
///
///     Ref<FaceHighLightProp> brush = rack.Get<FaceHighLightProp>();
///
/// Every tool is hidden when the rack is created, so none shows until its step brings it in. Tools follow the
/// finger by taking world points as local positions, so the rack stands at the world's origin, unturned and
/// unscaled.
#pragma once

#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/ComponentLookup.h"

namespace Code {

class BeautyProp final : public Component {
public:
    static void Reflect(TypeBuilder<BeautyProp>& type);

    /// The first `T` on the rack or beneath it, hidden tools included; empty when the salon has none. Found once,
    /// then kept.
    template <std::derived_from<BaseBeautyProp> T>
    Ref<T> Get() {
        return _lookup.Find<T>(GetObject());
    }

protected:
    void Awake() override;

private:
    ComponentLookup _lookup;
};

}  // namespace Code
