/*
 * Binds the four progress values to their saved keys, so a key renamed here no longer matches
 * existing saves.
 */
#include "game/data/GuestState.h"

namespace Code {

void GuestState::Reflect(TypeBuilder<GuestState>& type) {
    type.Field("fullIndex", &GuestState::fullIndex)
        .Field("halfIndex", &GuestState::halfIndex)
        .Field("aloneRecord", &GuestState::aloneRecord)
        .Field("multiRecord", &GuestState::multiRecord);
}

}  // namespace Code
