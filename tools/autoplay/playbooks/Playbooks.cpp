// The treatments' playbooks, one line each. Each lives beside this file, named after its step.
#include "autoplay/Playbook.h"
#include "autoplay/playbooks/EyeLinerPlaybook.h"
#include "autoplay/playbooks/HighlighterPlaybook.h"

namespace Autoplay {

void RegisterPlaybooks() {
    Playbooks::Add<HighlighterPlaybook>();
    Playbooks::Add<EyeLinerPlaybook>();
}

}  // namespace Autoplay
