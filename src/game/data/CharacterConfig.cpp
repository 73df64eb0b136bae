/*
 * Filters the guest table once, at construction, into a map that shares the table's rows. Lookups
 * by id read that map, while chat lines are searched in the whole dialogue table, whether or not
 * the guest is in play.
 */
#include "game/data/CharacterConfig.h"

namespace Code {

CharacterConfig::CharacterConfig(const Tables& tables, bool guestOlder) : _tables(&tables) {
    for (const auto& [id, guest] : tables.TbGuestInfo().DataMap()) {
        if (IsInPlay(*guest, guestOlder)) _guestInfoMap.emplace(id, guest);
    }
}

bool CharacterConfig::IsInPlay(const GuestInfo& guest, bool guestOlder) {
    // The two modes differ in both directions: an empty group is not "g8", so such a guest is in
    // play only without the feature.
    return guestOlder ? !guest.GGroup.empty() : guest.GGroup != NewerGroup;
}

GuestInfoPtr CharacterConfig::Find(int guestId) const {
    const auto found = _guestInfoMap.find(guestId);
    return found == _guestInfoMap.end() ? nullptr : found->second;
}

const GuestInfoPtr& CharacterConfig::Get(int guestId) const {
    const auto found = _guestInfoMap.find(guestId);
    if (found == _guestInfoMap.end()) throw KeyNotFoundException("the guest {} is not in play", guestId);
    return found->second;
}

std::vector<DialogueConfigPtr> CharacterConfig::GetDialogueList(int guestId) const {
    std::vector<DialogueConfigPtr> lines;
    for (const auto& line : _tables->TbDialogueConfig().DataList()) {
        if (line->Id == guestId) lines.push_back(line);
    }
    return lines;
}

}  // namespace Code
