/*
 * Holds the groups as a tree in one vector, where an entry names its parent by index, and finds a
 * group's gain by multiplying up to the root. Volumes stay in decibels until a gain is asked for.
 * Each frame, and at once when the pause state changes, `Update` moves the listed sources on and
 * drops those that are gone or have no sound left. Entries are only ever appended, which keeps the
 * stored indices valid.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Error.h"
#include "engine/base/Time.h"
#include "engine/base/TypeBuilder.h"
#include "engine/scene/Runtime.h"

namespace Engine {

void MixerLayout::Group::Reflect(TypeBuilder<Group>& type) {
    type.Field("Name", &Group::Name).Field("Parent", &Group::Parent).Field("Volume", &Group::Volume);
}

void MixerLayout::Reflect(TypeBuilder<MixerLayout>& type) {
    type.Field("Groups", &MixerLayout::Groups).Field("Exposed", &MixerLayout::Exposed);
}

float Mixer::DbToGain(float decibels) {
    // -20 dB gives 0.1. The formula would give 0.0001 at -80, so the cut makes silence exact.
    return decibels <= SilentDb ? 0.0f : std::pow(10.0f, decibels / 20);
}

// The master is entry 0 and keeps the parent index -1, which ends each walk up the tree.
Mixer::Mixer() : _groups{{std::string(MasterGroup)}} {
    Runtime& runtime = Runtime::Current();
    // A paused frame still updates, by 0 seconds: sources are visited while their clocks stand
    // still.
    runtime.AddHook(Phase::Input, [this] { Update(Runtime::Current().IsPaused() ? 0.0 : Time::UnscaledDelta()); });
    // At once, rather than with the next frame, which may be far off.
    runtime.PauseChanged.Connect(_scope, [this](bool) { Update(0); });
}

Mixer::~Mixer() {
    // The pause handler is tied to this scope and uses `this`, so the scope ends before the
    // members go.
    _scope.End();
    // Sources outlive the mixer only when the launch is over; their sounds end with the card.
    _output.reset();
}

void Mixer::OpenSoundCard() {
    if (!_output) _output = AudioOutput::OpenSoundCard();
}

void Mixer::UseOutput(std::unique_ptr<AudioOutput> output) {
    _output = std::move(output);
}

const Mixer::GroupState* Mixer::Find(std::string_view name) const {
    const auto found = std::ranges::find(_groups, name, &GroupState::Name);
    return found == _groups.end() ? nullptr : &*found;
}

const Mixer::GroupState& Mixer::Get(std::string_view name) const {
    if (const GroupState* group = Find(name)) return *group;
    throw Error("The mixer has no group {}", name);
}

Mixer::GroupState& Mixer::Get(std::string_view name) {
    return const_cast<GroupState&>(std::as_const(*this).Get(name));
}

void Mixer::AddGroup(std::string name, std::string_view parent) {
    if (Find(name)) throw Error("The mixer already has a group {}", name);
    // Taken before `push_back`, which may move the entries. The parent has to exist already, so
    // its index is lower than its child's and no cycle can form.
    const auto parentIndex = static_cast<int>(&Get(parent) - _groups.data());
    _groups.push_back({std::move(name), parentIndex});
}

void Mixer::Configure(const MixerLayout& layout) {
    for (const MixerLayout::Group& group : layout.Groups) {
        // Added in the layout's order, so a parent must be listed before its children. A throw
        // midway leaves the earlier groups in place.
        AddGroup(group.Name, group.Parent.empty() ? MasterGroup : std::string_view(group.Parent));
        SetVolume(group.Name, group.Volume);
    }
    for (const auto& [parameter, group] : layout.Exposed) Expose(parameter, group);
}

std::vector<std::string> Mixer::GroupsUnder(std::string_view name) const {
    const GroupState& top = Get(name);
    const auto isUnder = [&](const GroupState& group) {
        // Climbs from the group towards the root; a group counts as being under itself.
        for (const GroupState* at = &group;; at = &_groups[static_cast<std::size_t>(at->Parent)]) {
            if (at == &top) return true;
            if (at->Parent < 0) return false;
        }
    };
    std::vector<std::string> names;
    for (const GroupState& group : _groups) {
        if (isUnder(group)) names.push_back(group.Name);
    }
    return names;
}

void Mixer::SetVolume(std::string_view group, float decibels) {
    Get(group).Volume = decibels;
}

float Mixer::Volume(std::string_view group) const {
    return Get(group).Volume;
}

void Mixer::SetMuted(std::string_view group, bool muted) {
    Get(group).IsMuted = muted;
}

bool Mixer::IsMuted(std::string_view group) const {
    return Get(group).IsMuted;
}

// A group at -20 dB under a master at -20 dB yields 0.1 * 0.1 = 0.01.
float Mixer::Gain(std::string_view group) const {
    float gain = 1;
    for (const GroupState* at = &Get(group);; at = &_groups[static_cast<std::size_t>(at->Parent)]) {
        gain *= at->IsMuted ? 0 : DbToGain(at->Volume);
        if (at->Parent < 0) return gain;
    }
}

void Mixer::Expose(std::string parameter, std::string_view group) {
    // The right side is evaluated first, so an unknown group throws before an entry is made.
    _exposed[std::move(parameter)] = Get(group).Name;
}

bool Mixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = _exposed.find(parameter);
    if (found == _exposed.end()) return false;
    SetVolume(found->second, decibels);
    return true;
}

std::optional<float> Mixer::GetFloat(std::string_view parameter) const {
    const auto found = _exposed.find(parameter);
    if (found == _exposed.end()) return std::nullopt;
    return Volume(found->second);
}

float Mixer::SourceGain(const std::string& group) {
    if (group.empty()) return Gain(MasterGroup);
    if (Find(group)) return Gain(group);
    // `insert` reports true only for a new name, which keeps the warning from repeating every
    // frame.
    if (_warnedGroups.insert(group).second)
        Log::Warning("The mixer has no group {}; it plays through the master", group);
    return Gain(MasterGroup);
}

void Mixer::Add(AudioSource& source) {
    // A source listed twice would be advanced twice per update.
    if (std::ranges::find(_sources, Ref<AudioSource>(source)) == _sources.end()) _sources.emplace_back(source);
}

void Mixer::Remove(const AudioSource& source) {
    std::erase_if(_sources, [&](const Ref<AudioSource>& held) { return held.Get() == &source || !held; });
}

void Mixer::Update(double seconds) {
    const bool isPaused = Runtime::Current().IsPaused();
    // The predicate does the work: it advances each live source once and drops it on false.
    // `Advance` must not add to or remove from `_sources`, which is being compacted meanwhile.
    std::erase_if(_sources,
                  [&](const Ref<AudioSource>& source) { return !source || !source->Advance(seconds, isPaused); });
}

}  // namespace Engine
