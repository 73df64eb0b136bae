/// Small configuration tables written as rows in a test.
#pragma once

#include <memory>
#include <vector>

#include "game/config/tables/Tables.h"

namespace Testing {

// Rows are kept as plain values so that a test can change single fields before it calls Build. A
// list left empty gives an empty table.
struct FixtureTables {
    std::vector<Code::DialogueConfig> Dialogues;
    std::vector<Code::StoryConfig> Stories;
    std::vector<Code::ActorInfo> Titles;
    std::vector<Code::GuestInfo> Guests;
    std::vector<Code::PropInfo> Props;
    std::vector<Code::RoomsInfo> Rooms;

    // Copies the rows, so later edits to the lists do not reach tables that were already built;
    // call it again to see them.
    Code::Tables Build() const {
        return Code::Tables(Code::TbDialogueConfig(Shared(Dialogues)), Code::TbStoryConfig(Shared(Stories)),
                            Code::TbActorInfo(Shared(Titles)), Code::TbGuestInfo(Shared(Guests)),
                            Code::TbPropInfo(Shared(Props)), Code::TbRoomsInfo(Shared(Rooms)));
    }

    template <class Row>
    static std::vector<std::shared_ptr<const Row>> Shared(const std::vector<Row>& rows) {
        // Keeps the order of the rows, which the tests on list order and on repeated ids depend
        // on.
        std::vector<std::shared_ptr<const Row>> shared;
        for (const Row& row : rows) shared.push_back(std::make_shared<const Row>(row));
        return shared;
    }
};

/// A guest whose stages hold these step ids.
inline Code::GuestInfo Guest(int id, int nextUnlockId, std::string group = "", int index = 0,
                             std::vector<std::vector<int>> stages = {{1}}) {
    Code::GuestInfo guest{.Id = id, .NextUnlockId = nextUnlockId, .GGroup = std::move(group), .GIndex = index};
    // Each stage pays a reward of 10, whatever steps it holds.
    for (auto& steps : stages) guest.FullStepList.push_back({.HalfStepList = std::move(steps), .Reward = 10});
    return guest;
}

inline Code::PropInfo Prop(int id, std::string name, tsl::ordered_map<int, bool> unlock = {}) {
    return {.Id = id, .Name = std::move(name), .Unlock = std::move(unlock)};
}

/// A room whose items are (owned from the start, price), numbered 0, 1, 2 …
inline Code::RoomsInfo Room(int id, std::vector<std::pair<bool, int>> items) {
    Code::RoomsInfo room{.Id = id, .Name = "Room" + std::to_string(id), .ResExp = 5};
    for (const auto& [state, price] : items) {
        // The size is read before the item is added, so the first item gets id 0.
        room.Item.push_back({.Id = static_cast<int>(room.Item.size()), .State = state, .Price = price});
    }
    // The pairs (true, 0), (false, 50) give item 0, owned and free, and item 1, for sale at 50.
    return room;
}

/// Title levels 1, 2, 3 … needing these amounts of experience.
inline std::vector<Code::ActorInfo> Titles(std::vector<int> required) {
    std::vector<Code::ActorInfo> titles;
    for (const int exp : required) {
        // Levels come from the position: {10, 20} makes level 1 needing 10 and level 2 needing 20.
        titles.push_back({.Level = static_cast<int>(titles.size()) + 1, .Title = "Title", .ReqExp = exp});
    }
    return titles;
}

}  // namespace Testing
