/// Which stories are still to be shown. Every story of the story table starts pending; a story becomes shown once,
/// when it has been played to its end, and never pending again.
#pragma once

#include <map>
#include <vector>

#include "core/storage/BaseStorage.h"
#include "game/Code.h"
#include "game/config/tables/TbStoryConfig.h"

namespace Code {

class GameStoryData final : public BaseStorage<GameStoryData> {
public:
    static void Reflect(TypeBuilder<GameStoryData>& type);

    /// Story id → whether the story is still to be shown. Ids that the table no longer has stay.
    std::map<int, bool> WaitTriggers;

    /// The lines of the story, in table order; none for an unknown id.
    std::vector<StoryConfigPtr> GetStoryList(int storyId) const;
    /// Marks a known story shown and says whether the id is known.
    bool RecordStoryID(int id);

protected:
    void OnLoad() override;

private:
    friend class BaseStorage<GameStoryData>;

    /// Over the data hub's story table.
    GameStoryData();
    /// `stories` must outlive the record.
    explicit GameStoryData(const TbStoryConfig& stories) : _stories(&stories) {}

    const TbStoryConfig* _stories;
};

}  // namespace Code
