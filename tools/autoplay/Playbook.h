/// How the player plays one kind of treatment step: a small object that the player asks for its next move while
/// the step is on screen. Each treatment adds its own, recognised by what the screen shows (which tool of the rack
/// is shown, say); docs/autoplay.md tells how to write one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "autoplay/Chance.h"
#include "autoplay/Eyes.h"
#include "autoplay/Gesture.h"

namespace Autoplay {

/// What a playbook is given each time it is asked.
struct Turn {
    /// The screen as it stands.
    const Eyes& Screen;
    Chance& Dice;
    /// Game seconds since the playbook took the step over.
    float Seconds = 0;
    /// Moves that it made so far.
    int Moves = 0;
};

class Playbook {
public:
    virtual ~Playbook() = default;

    /// Asked when the hand is free. A gesture is played as it stands (`Gesture::Rest` waits); nothing hands the
    /// turn back to the player's own rules: tap an item of the list, then next or step complete once they show.
    /// A playbook whose step is done returns nothing.
    virtual std::optional<Gesture> Next(const Turn& turn) = 0;

    /// Whether it is still asked once the make-over screen offers next, step complete or game complete. By
    /// default the player then moves on by itself; a playbook that wants to try another item first (reset, pick
    /// again) says yes, and returns nothing when it is done.
    virtual bool PlaysOnOnceDone() const { return false; }
};

/// Moves that playbooks share.
namespace Moves {

/// The cells of the make-over screen's item list that a tap reaches and that show no lock, in list order; empty
/// while no list is shown.
std::vector<Target> ItemCells(const Eyes& screen);
/// A tap on one of them, picked with the turn's dice; nothing while there is none.
std::optional<Gesture> TapAnItem(const Turn& turn);

}  // namespace Moves

/// One playbook as the registry knows it.
struct PlaybookEntry {
    /// For logs and pictures: "highlighter".
    std::string Name;
    /// Whether the screen shows its step.
    std::function<bool(const Eyes&)> Recognises;
    /// A new playbook for one showing of the step.
    std::function<std::unique_ptr<Playbook>()> Make;
};

class Playbooks {
public:
    /// Adds `P`, which has `static constexpr std::string_view Name`, `static bool Recognises(const Eyes&)` and a
    /// default constructor.
    template <class P>
    static void Add() {
        Add({std::string(P::Name), [](const Eyes& screen) { return P::Recognises(screen); },
             [] { return std::make_unique<P>(); }});
    }
    static void Add(PlaybookEntry entry);

    /// Every playbook, in the order of `RegisterPlaybooks`; filled on first use.
    static const std::vector<PlaybookEntry>& All();
    /// The first playbook that recognises the screen; null for none.
    static const PlaybookEntry* Recognise(const Eyes& screen);

private:
    static std::vector<PlaybookEntry>& Registry();
};

/// Adds every treatment's playbook: one line each, in tools/autoplay/playbooks/Playbooks.cpp.
void RegisterPlaybooks();

}  // namespace Autoplay
