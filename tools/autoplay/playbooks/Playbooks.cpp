// The treatments' playbooks, one line each. Each lives beside this file, named after its step.
#include "autoplay/Playbook.h"
#include "autoplay/playbooks/AccessoriesPlaybook.h"
#include "autoplay/playbooks/BlushPlaybook.h"
#include "autoplay/playbooks/BrowPencilPlaybook.h"
#include "autoplay/playbooks/ContourPlaybook.h"
#include "autoplay/playbooks/EyeBagPlaybook.h"
#include "autoplay/playbooks/EyeLashPlaybook.h"
#include "autoplay/playbooks/EyeLinerPlaybook.h"
#include "autoplay/playbooks/FaceCleanPlaybook.h"
#include "autoplay/playbooks/FaceMaskPlaybook.h"
#include "autoplay/playbooks/FaceSwellPlaybook.h"
#include "autoplay/playbooks/FaceWashPlaybook.h"
#include "autoplay/playbooks/FoundationPlaybook.h"
#include "autoplay/playbooks/HairPlaybook.h"
#include "autoplay/playbooks/HighlighterPlaybook.h"
#include "autoplay/playbooks/MolePlaybook.h"
#include "autoplay/playbooks/NoseStripPlaybook.h"
#include "autoplay/playbooks/ScarPlaybook.h"
#include "autoplay/playbooks/TweezersPlaybook.h"
#include "autoplay/playbooks/WearPlaybook.h"
#include "autoplay/playbooks/WoundPlaybook.h"

namespace Autoplay {

// Registers by type, with no playbook object made here. The classes carry a static Name and a
// static Recognises, which can be used before an object exists. A new playbook needs both its
// include above and a line here.
void RegisterPlaybooks() {
    Playbooks::Add<HighlighterPlaybook>();
    Playbooks::Add<EyeLinerPlaybook>();
    Playbooks::Add<TweezersPlaybook>();
    Playbooks::Add<BrowPencilPlaybook>();
    Playbooks::Add<BlushPlaybook>();
    Playbooks::Add<FoundationPlaybook>();
    Playbooks::Add<ContourPlaybook>();
    // Hair and clothes are recognised by the pictures in the item list, "_Hair_" and "_Wear_", not
    // by a prop on the rack. HairPlaybook also defines the ListShows that WearPlaybook uses.
    Playbooks::Add<HairPlaybook>();
    Playbooks::Add<WearPlaybook>();
    Playbooks::Add<AccessoriesPlaybook>();
    Playbooks::Add<EyeLashPlaybook>();
    Playbooks::Add<FaceMaskPlaybook>();
    Playbooks::Add<NoseStripPlaybook>();
    Playbooks::Add<EyeBagPlaybook>();
    Playbooks::Add<MolePlaybook>();
    Playbooks::Add<ScarPlaybook>();
    Playbooks::Add<WoundPlaybook>();
    Playbooks::Add<FaceWashPlaybook>();
    Playbooks::Add<FaceCleanPlaybook>();
    // This one, like hair and clothes, remembers its progress in members that it never sets back,
    // so playing the step again from the start takes a fresh object.
    Playbooks::Add<FaceSwellPlaybook>();
}

}  // namespace Autoplay
