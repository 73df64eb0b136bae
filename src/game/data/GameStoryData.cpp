/*
 * Merges the story table into the saved pending flags on load, and answers lookups of a story's
 * lines straight from the table.
 */
#include "game/data/GameStoryData.h"

#include "game/data/GameDataManager.h"

namespace Code {

void GameStoryData::Reflect(TypeBuilder<GameStoryData>& type) {
    type.With(StorageInfoAttribute("GameStory", "DefaultKey")).Field("WaitTriggers", &GameStoryData::WaitTriggers);
}

GameStoryData::GameStoryData() : GameStoryData(GameDataManager::Instance().Tables().TbStoryConfig()) {}

void GameStoryData::OnLoad() {
    // `try_emplace` leaves an existing flag alone, so a story saved as shown stays shown. Several
    // lines with one id share a single flag.
    for (const auto& line : _stories->DataList()) WaitTriggers.try_emplace(line->Id, true);
}

std::vector<StoryConfigPtr> GameStoryData::GetStoryList(int storyId) const {
    std::vector<StoryConfigPtr> lines;
    for (const auto& line : _stories->DataList()) {
        if (line->Id == storyId) lines.push_back(line);
    }
    return lines;
}

bool GameStoryData::RecordStoryID(int id) {
    const auto found = WaitTriggers.find(id);
    // An unknown id is refused, not added, so only loading brings in new ids.
    if (found == WaitTriggers.end()) return false;
    found->second = false;
    return true;
}

}  // namespace Code
