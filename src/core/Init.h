/// The boot component, on the one persistent object of the first scene. As the loop host's host it keeps its object
/// across scene loads, is the component on which timed sequences run, ticks the loop host every frame and tears it
/// down when it is destroyed.
#pragma once

#include "core/Core.h"
#include "engine/scene/Component.h"

namespace Core {

class Init : public Component {
protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Core
