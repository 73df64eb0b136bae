/*
 * Registers the dot as a component without template fields; its handler is set from code.
 */
#include "game/screens/RedDot.h"

#include "engine/base/TypeBuilder.h"

void RedDot::Reflect(Engine::TypeBuilder<RedDot>& type) {
    type.Base<Engine::Component>();
}
