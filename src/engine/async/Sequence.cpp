/*
 * Builds a timeline by handing each addition to the shared TweenRunner, which holds the record,
 * while a Sequence works through its id. Each builder looks the record up anew, adds nothing when
 * it is gone, and returns a copy of the same handle so that calls can be chained.
 */
#include "engine/async/Sequence.h"

#include "engine/async/TweenRunner.h"
#include "engine/base/Service.h"

namespace Engine {

namespace {

/// The runner and the record, or nulls when the sequence is over.
std::pair<TweenRunner*, Detail::TweenRecord*> Lookup(TweenId id) {
    TweenRunner* runner = FindService<TweenRunner>();
    Detail::TweenRecord* sequence = runner ? runner->Find(id) : nullptr;
    return {runner, sequence};
}

}  // namespace

Sequence::Sequence(Scope& scope) : TweenOptions(Service<TweenRunner>().StartSequence(scope.Token())) {}

Sequence Sequence::Append(const Tween& tween) const {
    InsertAt(-1, tween);
    return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
    if (auto [runner, sequence] = Lookup(_id); sequence) runner->Insert(*sequence, sequence->LastStart, tween.Id());
    return *this;
}

Sequence Sequence::Insert(Seconds at, const Tween& tween) const {
    // Clamped because InsertAt reads a negative time as the end: Insert(-0.5f, tween) starts at 0
    // instead of being appended.
    InsertAt(std::max(0.0f, at.Value), tween);
    return *this;
}

Sequence Sequence::AppendInterval(Seconds interval) const {
    if (auto [runner, sequence] = Lookup(_id); sequence) runner->AppendInterval(*sequence, interval.Value);
    return *this;
}

Sequence Sequence::PrependInterval(Seconds interval) const {
    if (auto [runner, sequence] = Lookup(_id); sequence) runner->Shift(*sequence, interval.Value);
    return *this;
}

void Sequence::InsertAt(float at, const Tween& tween) const {
    auto [runner, sequence] = Lookup(_id);
    if (!sequence) return;
    // The end is measured at the time of the call: in a sequence 2 seconds long, -1 becomes 2.
    runner->Insert(*sequence, at < 0 ? runner->Length(*sequence) : at, tween.Id());
}

void Sequence::InsertCallbackAt(float at, Detail::TweenCallback callback) const {
    auto [runner, sequence] = Lookup(_id);
    if (!sequence) return;
    runner->InsertCallback(*sequence, at < 0 ? runner->Length(*sequence) : at, std::move(callback));
}

}  // namespace Engine
