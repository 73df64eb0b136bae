/*
 * Builds the six tables, either by asking the loader for each file and parsing it or by taking
 * over finished tables.
 */
#include "game/config/tables/Tables.h"

namespace Code {

namespace {

template <class Table>
Table Load(const Tables::Loader& loader) {
    // A named variable is needed because the table's constructor takes the reader by non-const
    // reference.
    ByteBuf buf = loader(Table::FileName);
    return Table(buf);
}

}  // namespace

// C++ initialises members in the order the class declares them, so the header fixes the load
// order.
Tables::Tables(const Loader& loader)
    : _dialogue(Load<Code::TbDialogueConfig>(loader)),
      _story(Load<Code::TbStoryConfig>(loader)),
      _actor(Load<Code::TbActorInfo>(loader)),
      _guest(Load<Code::TbGuestInfo>(loader)),
      _prop(Load<Code::TbPropInfo>(loader)),
      _rooms(Load<Code::TbRoomsInfo>(loader)) {}

Tables::Tables(Code::TbDialogueConfig dialogue, Code::TbStoryConfig story, Code::TbActorInfo actor,
               Code::TbGuestInfo guest, Code::TbPropInfo prop, Code::TbRoomsInfo rooms)
    : _dialogue(std::move(dialogue)),
      _story(std::move(story)),
      _actor(std::move(actor)),
      _guest(std::move(guest)),
      _prop(std::move(prop)),
      _rooms(std::move(rooms)) {}

}  // namespace Code
