/// The typed base of a treatment step: `Data()` is the step's data on the guest, `Prop()` its tool on the rack.
///
///     /// Brushes highlight onto the face; it fades in while the finger moves.
///     class Fsm_FaceHighLight final : public Step<FaceHighLightData, FaceHighLightProp> { ... };
///
/// A step without a tool of its own names only its data: `Step<HairData>`.
#pragma once

#include <concepts>
#include <type_traits>

#include "engine/base/Error.h"
#include "engine/base/TypeBuilder.h"
#include "game/Code.h"
#include "game/visit/BaseBeautyProp.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/BeautyProp.h"
#include "game/visit/CharacterController.h"
#include "game/visit/Fsm_BaseBeautyPropNode.h"

namespace Code {

template <std::derived_from<BaseStepData> D, class P = void>
    requires std::is_void_v<P> || std::derived_from<P, BaseBeautyProp>
class Step : public Fsm_BaseBeautyPropNode {
public:
    static void Reflect(TypeBuilder<Step>& type) { type.template Base<Fsm_BaseBeautyPropNode>(); }

protected:
    /// The step's data on the guest. Throws when the guest's model has none: the step cannot run on this guest.
    D& Data() const {
        const Ref<D> data = Guest().template Get<D>();
        if (!data) throw Error("the guest's model has no {}", ShortTypeName(typeid(D)));
        return *data;
    }

    /// The step's tool. Throws when the rack has none.
    template <class Q = P>
        requires(!std::is_void_v<Q>)
    Q& Prop() const {
        const Ref<Q> prop = Props().template Get<Q>();
        if (!prop) throw Error("the tool rack has no {}", ShortTypeName(typeid(Q)));
        return *prop;
    }

    BaseStepData* FindStepData() const override { return Guest().template Get<D>().Get(); }
    bool HasStepData() const override { return true; }
};

}  // namespace Code
