/// The root of a guest's model: the guest's eyes, the anchor of the salon talk's bubbles, and the data of each
/// treatment step that the model supports, found by type beneath the data root.
///
///     Ref<FaceHighLightData> data = character.Get<FaceHighLightData>();
///
/// The data root's children are the step data objects, each named after its step's prop row; they are hidden when
/// the model is created, and the step chain (or `ShowSteps`) shows those that a visit needs.
#pragma once

#include <span>
#include <string>

#include "engine/base/Reflect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/Code.h"
#include "game/visit/BaseStepData.h"
#include "game/visit/ComponentLookup.h"

namespace Code {

class EyeController;

class CharacterController final : public Component {
public:
    static void Reflect(TypeBuilder<CharacterController>& type);

    /// The guest's eyes.
    Ref<Code::EyeController> EyeController;
    /// Where the salon talk's bubbles point at.
    Ref<Transform> Chat;

    /// The first `T` on the data root or beneath it, hidden objects included; empty when the model has none (the
    /// step that needs it cannot run on this guest). Found once, then kept.
    template <std::derived_from<BaseStepData> T>
    Ref<T> Get() {
        if (!_data) return nullptr;
        return _lookup.Find<T>(_data->GetObject());
    }

    /// Hides every step data object, the first time only: later calls leave them as they are.
    void InitData();
    /// Prepares a model for a still picture of the guest: the data objects hidden as at creation, then those named
    /// shown, so that the model shows the untreated look of each of those steps. Throws for a name that is no child
    /// of the data root.
    void ShowSteps(std::span<const std::string> stepNames);
    /// The same for the steps of the guest's chain, from the data hub: a model made for the portraits.
    void InitModel(int characterID);

    /// The data root; empty when the template gives none.
    Ref<Transform> DataRoot() const { return _data; }

protected:
    void Awake() override;

private:
    Ref<Transform> _data;
    bool _initialized = false;
    ComponentLookup _lookup;
};

}  // namespace Code
