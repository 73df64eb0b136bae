/*
 * Keeps the playbooks in the order they were added; the first one that recognises the screen wins.
 */
#include "autoplay/Playbook.h"

#include <mutex>

namespace Autoplay {

std::vector<PlaybookEntry>& Playbooks::Registry() {
    static std::vector<PlaybookEntry> entries;
    return entries;
}

void Playbooks::Add(PlaybookEntry entry) {
    // Growth can move the entries, so pointers from Recognise last only until the next Add.
    Registry().push_back(std::move(entry));
}

const std::vector<PlaybookEntry>& Playbooks::All() {
    static std::once_flag registered;
    // RegisterPlaybooks must not call All, which would wait on this same flag.
    std::call_once(registered, [] { RegisterPlaybooks(); });
    return Registry();
}

const PlaybookEntry* Playbooks::Recognise(const Eyes& screen) {
    for (const PlaybookEntry& entry : All()) {
        if (entry.Recognises(screen)) return &entry;
    }
    return nullptr;
}

}  // namespace Autoplay
