/// The look of a dotted guide line that shows the player where to draw: dots of `LineWidth` world units, every
/// `LineInter`-th one shown, in the "Tips" layer above the guest. On an object with a line display it puts that
/// look on the display when it wakes; the display's points come from whoever lays out the line.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Reflect.h"
#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "game/Code.h"

namespace Code {

class DotLine final : public Component {
public:
    static void Reflect(TypeBuilder<DotLine>& type);

    /// World units, from 0 to 1.
    float LineWidth() const { return _lineWidth; }
    /// One dot shown in so many, from 1 (every dot) to 10.
    int LineInter() const { return _lineInter; }
    const std::shared_ptr<Material>& LinerMaterial() const { return _linerMaterial; }
    const std::string& LinerSortingLayer() const { return _linerSortingLayer; }

protected:
    void Awake() override;

private:
    float _lineWidth = 0.02f;
    int _lineInter = 1;
    std::shared_ptr<Material> _linerMaterial;
    std::string _linerSortingLayer = "Tips";
};

}  // namespace Code
