/// The tree of sound groups that every source plays through, with their volumes, and the sound card. A service.
///
/// A group's volume is in decibels: 0 is as recorded, -80 and below is silence. A source's gain is its own volume
/// times 10^(dB/20) for its group and each group above it; a muted group anywhere on the way silences it.
/// Volumes can also be reached by the names of exposed parameters, which is how settings panels set them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Scope.h"
#include "engine/base/Object.h"
#include "engine/base/Reflect.h"

namespace Engine {

class AudioOutput;
class AudioSource;

/// The groups and exposed parameters of a mixer, as content describes them.
struct MixerLayout {
    struct Group {
        std::string Name;
        /// Empty for a child of the master group.
        std::string Parent;
        float Volume = 0;
        static void Reflect(TypeBuilder<Group>& type);
    };
    std::vector<Group> Groups;
    /// Parameter name → the group whose volume it sets.
    std::map<std::string, std::string> Exposed;

    static void Reflect(TypeBuilder<MixerLayout>& type);
};

class Mixer {
public:
    static constexpr std::string_view MasterGroup = "Master";
    static constexpr float SilentDb = -80;

    /// 10^(dB/20), and 0 at or below `SilentDb`.
    static float DbToGain(float decibels);

    /// Only the master group, and no sound card until `OpenSoundCard`.
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// Plays through the sound card from now on. Without one (no device, as on a build server) all goes on silently.
    void OpenSoundCard();
    bool HasSoundCard() const { return _output != nullptr; }
    /// Plays through `output` instead, from the next sound on: a stand-in that records, in tests.
    void UseOutput(std::unique_ptr<AudioOutput> output);

    /// Throws when the name is taken or the parent unknown.
    void AddGroup(std::string name, std::string_view parent = MasterGroup);
    /// Adds the layout's groups and parameters to those there are.
    void Configure(const MixerLayout& layout);
    bool HasGroup(std::string_view name) const { return Find(name) != nullptr; }
    /// The group and those below it, in the order in which they were added.
    std::vector<std::string> GroupsUnder(std::string_view name) const;

    // Each throws for an unknown group.
    void SetVolume(std::string_view group, float decibels);
    float Volume(std::string_view group) const;
    void SetMuted(std::string_view group, bool muted);
    bool IsMuted(std::string_view group) const;
    /// Linear, from 0 to 1, over the group and its ancestors.
    float Gain(std::string_view group) const;

    /// Lets `parameter` name the volume of `group`. Throws for an unknown group.
    void Expose(std::string parameter, std::string_view group);
    /// False for a parameter that is not exposed.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

private:
    friend class AudioSource;

    struct GroupState {
        std::string Name;
        int Parent = -1;
        float Volume = 0;
        bool IsMuted = false;
    };

    const GroupState* Find(std::string_view name) const;
    GroupState& Get(std::string_view name);
    const GroupState& Get(std::string_view name) const;
    /// The gain of a source's group; the master's, with a warning the first time, for a name that is not a group.
    float SourceGain(const std::string& group);

    void Add(AudioSource& source);
    void Remove(const AudioSource& source);
    void Update(double seconds);

    std::vector<GroupState> _groups;
    std::map<std::string, std::string, std::less<>> _exposed;
    std::set<std::string, std::less<>> _warnedGroups;
    std::vector<Ref<AudioSource>> _sources;
    std::unique_ptr<AudioOutput> _output;
    Scope _scope;
};

}  // namespace Engine
