/// A tween made of tweens and callbacks laid out on a timeline, played, looped, eased and stopped as one.
///
/// Build it in the frame that makes it: once it has started it takes nothing more. The tweens in it are steered
/// through the sequence alone, and their own delays and loops are part of their place in it. A sequence keeps an
/// even pace unless given an ease of its own.
#pragma once

#include "engine/async/Tween.h"

namespace Engine {

class Sequence final : public Detail::TweenOptions<Sequence> {
public:
    /// Names no sequence.
    Sequence() = default;
    /// An empty sequence in `scope`, which starts playing in the next tween phase.
    explicit Sequence(Scope& scope);

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// At the same time as what was added last.
    Sequence Join(const Tween& tween) const;
    /// At that many seconds from the start, beside whatever else plays then.
    Sequence Insert(Seconds at, const Tween& tween) const;
    Sequence AppendInterval(Seconds interval) const;
    /// Moves everything so far later.
    Sequence PrependInterval(Seconds interval) const;

    template <std::invocable Callback>
    Sequence AppendCallback(Callback callback) const {
        InsertCallbackAt(-1, Detail::TweenCallback(std::move(callback)));
        return *this;
    }
    template <std::invocable Callback>
    Sequence InsertCallback(Seconds at, Callback callback) const {
        InsertCallbackAt(at.Value, Detail::TweenCallback(std::move(callback)));
        return *this;
    }

    /// To nest it in another sequence, or keep it as a plain handle.
    operator Tween() const { return Tween(_id); }

private:
    /// Below zero for the end.
    void InsertCallbackAt(float at, Detail::TweenCallback callback) const;
    void InsertAt(float at, const Tween& tween) const;
};

}  // namespace Engine
