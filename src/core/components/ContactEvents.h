/// The content-wired events that the contact relays raise, one type for each kind of contact. They carry no
/// argument and behave alike; the type only says, in a template, what the field is for.
#pragma once

#include "core/Core.h"
#include "engine/scene/PersistentEvent.h"

namespace Core {

class OnColliderEnterEvent final : public PersistentEvent {};
class OnColliderEnter2DEvent final : public PersistentEvent {};
class OnColliderExitEvent final : public PersistentEvent {};
class OnColliderExit2DEvent final : public PersistentEvent {};
class OnColliderStayEvent final : public PersistentEvent {};
class OnColliderStay2DEvent final : public PersistentEvent {};
class OnTriggerEnterEvent final : public PersistentEvent {};
class OnTriggerEnter2DEvent final : public PersistentEvent {};
class OnTriggerExitEvent final : public PersistentEvent {};
class OnTriggerExit2DEvent final : public PersistentEvent {};
class OnTriggerStayEvent final : public PersistentEvent {};
class OnTriggerStay2DEvent final : public PersistentEvent {};

}  // namespace Core
