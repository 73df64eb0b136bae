/// The lines of every story, in table order; the lines of one story share its id.
#pragma once

#include "game/config/tables/DataTable.h"
#include "game/config/tables/StoryConfig.h"

namespace Code {

class TbStoryConfig final : public ListTable<StoryConfig> {
public:
    static constexpr const char* FileName = "tbstoryconfig";

    TbStoryConfig() = default;
    explicit TbStoryConfig(ByteBuf& buf) : ListTable(buf, FileName) {}
    explicit TbStoryConfig(std::vector<RowPtr> rows) : ListTable(std::move(rows)) {}
};

}  // namespace Code
