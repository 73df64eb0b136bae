/*
 * Registers the two centres under the names by which reflection reaches them.
 */
#include "game/managers/ModelFraming.h"

#include "engine/base/TypeBuilder.h"

namespace Code {

void ModelFraming::Reflect(TypeBuilder<ModelFraming>& type) {
    type.Base<Component>()
        .Field("portraitCenter", &ModelFraming::PortraitCenter)
        .Field("headCenter", &ModelFraming::HeadCenter);
}

}  // namespace Code
