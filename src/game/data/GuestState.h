/// Where a guest's unfinished visit stands: the current stage and step, and the items chosen so far. It lives from
/// the first start of the visit until the visit is finished, so quitting in the middle resumes there.
///
/// The progress record holds each one by shared pointer: the visit driver keeps the one it plays, and it stays
/// valid after the record has let go of it at the end of the visit.
#pragma once

#include <map>
#include <memory>

#include "engine/base/TypeBuilder.h"
#include "game/Code.h"

namespace Code {

struct GuestState {
    static void Reflect(TypeBuilder<GuestState>& type);

    /// Index of the current stage in the guest's `FullStepList`.
    int fullIndex = 0;
    /// Index of the current step within that stage.
    int halfIndex = 0;
    /// Step node id → the item chosen in a single-choice step.
    std::map<int, int> aloneRecord;
    /// Step node id → (group → chosen item) in a multiple-choice step.
    std::map<int, std::map<int, int>> multiRecord;

    bool operator==(const GuestState&) const = default;
};

using GuestStatePtr = std::shared_ptr<GuestState>;

}  // namespace Code

namespace Engine {

/// Saved as its fields; a saved null reads as none.
template <>
struct FieldCodec<Code::GuestStatePtr> {
    static void Read(const Json& json, Code::GuestStatePtr& value, ReadContext& context) {
        value = nullptr;
        if (json.is_null()) return;
        value = std::make_shared<Code::GuestState>();
        FieldCodec<Code::GuestState>::Read(json, *value, context);
    }
    static void Copy(const Code::GuestStatePtr& from, Code::GuestStatePtr& to, const CloneMap&) {
        to = from ? std::make_shared<Code::GuestState>(*from) : nullptr;
    }
    static Json Write(const Code::GuestStatePtr& value) {
        return value ? FieldCodec<Code::GuestState>::Write(*value) : Json(nullptr);
    }
};

}  // namespace Engine
