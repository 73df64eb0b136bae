/// The chat, the salon talk and the stories over the baked content, with the data hub over small tables that a
/// test writes, the story gate and the sound, so that the typing sound can be watched.
#pragma once

#include <string>
#include <vector>

#include "core/events/EventGroup.h"
#include "core/storage/StorageManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/text/Label.h"
#include "game/config/ClipType.h"
#include "game/config/UserEventDefine.h"
#include "game/data/FixtureTables.h"
#include "game/data/GameDataManager.h"
#include "game/managers/GameAudioManager.h"
#include "game/managers/GameStoryManager.h"
#include "game/screens/ScreensFixture.h"

namespace Testing {

class TalkFixture : public ScreensFixture {
protected:
    /// Starts the hub over the rows (a first guest, id 1, is added when they have none), the story gate and the
    /// sound. The guests in `unlocked` are unlocked, in order, after the first.
    void Start(FixtureTables rows, std::vector<int> unlocked = {}) {
        if (rows.Guests.empty()) rows.Guests.push_back(Guest(1, 0));
        if (rows.Titles.empty()) rows.Titles = Titles({100});
        Core::StorageManager::Instance();
        StartAudio();
        Code::GameDataManager::Instance().SetUp(rows.Build());
        for (const int guest : unlocked)
            Code::GameDataManager::Instance().GameData().UnlockCharactersID.push_back(guest);
        Code::GameStoryManager::Instance().Init();
        _changes.AddListener<Code::UserEventDefine::ChangeScene>([this](const Core::IEventMessage& message) {
            const auto& change = static_cast<const Code::UserEventDefine::ChangeScene&>(message);
            SceneChanges.push_back(change.sceneName + " " + std::to_string(change.characterID));
        });
    }

    void TearDown() override {
        _changes.RemoveAllListener();
        ScreensFixture::TearDown();
    }

    /// Sources that the typing has borrowed and not given back: shown, with the typing clip.
    static int TypingSourcesOut() {
        const Code::GameAudioManager& audio = Code::GameAudioManager::Instance();
        const auto typing = audio.GetClip(Code::ClipType::Typing);
        int out = 0;
        for (const auto& child : audio.Root()->Children()) {
            const Engine::Ref<Engine::AudioSource> source = child->GetComponent<Engine::AudioSource>();
            if (source && child->IsActiveSelf() && source->Clip == typing && typing) ++out;
        }
        return out;
    }
    /// Whether the typing sound plays anywhere.
    static bool IsTypingHeard() {
        const Code::GameAudioManager& audio = Code::GameAudioManager::Instance();
        for (const auto& child : audio.Root()->Children()) {
            const Engine::Ref<Engine::AudioSource> source = child->GetComponent<Engine::AudioSource>();
            if (source && source->IsPlaying() && source->Clip == audio.GetClip(Code::ClipType::Typing)) return true;
        }
        return false;
    }

    static Code::DialogueConfig Line(int guest, bool self, std::vector<std::string> texts, std::string path = "") {
        return {.Id = guest, .Self = self, .Path = std::move(path), .Content = std::move(texts)};
    }

    static std::string TextOf(const Engine::Component& panel, std::string_view path) {
        const Engine::Ref<Engine::SceneObject> object = panel.GetObject().Find(path);
        return object ? object->GetComponent<Engine::Label>()->Text() : "<none at " + std::string(path) + ">";
    }
    static bool IsShown(const Engine::Component& panel, std::string_view path) {
        const Engine::Ref<Engine::SceneObject> object = panel.GetObject().Find(path);
        return object && object->IsActiveInHierarchy();
    }

    /// The scene changes asked for, as "<scene> <guest>".
    std::vector<std::string> SceneChanges;

private:
    Core::EventGroup _changes;
};

}  // namespace Testing
