// The treatments' playbooks, one line each. Each lives beside this file, named after its step.
#include "autoplay/Playbook.h"

namespace Autoplay {

void RegisterPlaybooks() {}

}  // namespace Autoplay
