/*
 * Builds asset addresses by collecting the parts that apply and joining them with underscores. The
 * overloads that take ids look the rows up in the game data and pass them to the overloads over
 * rows, which hold the naming rules.
 */
#include "game/config/AssetPath.h"

#include <algorithm>
#include <vector>

#include "game/data/GameDataManager.h"

namespace Code {

namespace {

// No parts give an empty text. An empty part would still get its underscore, so callers leave
// empty ones out.
std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) joined += (i == 0 ? "" : "_") + parts[i];
    return joined;
}

}  // namespace

std::string AssetPath::GetGuestPrefabPath(int guestID) {
    std::vector<std::string> parts{"Guest"};
    if (const GuestInfoPtr guest = GameDataManager::Instance().CharacterConfig().Find(guestID)) {
        if (!guest->GGroup.empty()) parts.push_back(guest->GGroup);
        parts.push_back(std::to_string(guest->GIndex));
    }
    return Join(parts);
}

std::string AssetPath::GetPropIconPath(int guestID, const std::string& propName) {
    const GuestInfoPtr guest = GameDataManager::Instance().CharacterConfig().Find(guestID);
    return guest ? GetPropIconPath(*guest, propName) : "_";
}

std::string AssetPath::GetPropIconPath(const GuestInfo& guest, const std::string& propName) {
    std::vector<std::string> parts;
    if (!guest.UGroup.empty()) parts.push_back(guest.UGroup);
    if (!propName.empty()) parts.push_back(propName);
    // The underscore is added even without parts, so two empty names give "_", the same as an
    // unknown guest.
    return Join(parts) + "_";
}

std::string AssetPath::GetPropItemPath(int guestID, int propID, const std::string& prefix, int propIndex) {
    const GameDataManager& data = GameDataManager::Instance();
    const GuestInfoPtr guest = data.CharacterConfig().Find(guestID);
    const PropInfoPtr prop = data.BeautyPropConfig().Find(propID);
    return GetPropItemPath(guest.get(), prop.get(), prefix, propIndex);
}

std::string AssetPath::GetPropItemPath(const GuestInfo* guest, const PropInfo* prop, const std::string& prefix,
                                       int propIndex) {
    std::vector<std::string> parts;
    if (guest) {
        if (!guest->GGroup.empty()) parts.push_back(guest->GGroup);
        if (prop) {
            // The step's GIndex maps a model group to a flag, while the guest's GIndex is the
            // number itself. A group missing from the map counts as false.
            const auto byIndex = prop->GIndex.find(guest->GGroup);
            if (byIndex != prop->GIndex.end() && byIndex->second) parts.push_back(std::to_string(guest->GIndex));
        }
    }
    // The prefix brings its own underscore: "EyeLineL_" with index -1 becomes "EyeLineL_0", one
    // single part.
    if (!prefix.empty()) parts.push_back(prefix + std::to_string(std::max(propIndex, 0)));
    return Join(parts);
}

}  // namespace Code
