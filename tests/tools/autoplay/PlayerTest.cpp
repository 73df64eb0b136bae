#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/Hand.h"
#include "autoplay/Player.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/Button.h"

namespace {

using Engine::Rect;
using Engine::SceneObject;

/// Taps the tool for as long as it is asked.
struct Taps final : Autoplay::Playbook {
    static constexpr std::string_view Name = "taps";
    static bool Recognises(const Autoplay::Eyes& screen) { return screen.IsShown("UIGame/Tool"); }
    std::optional<Autoplay::Gesture> Next(const Autoplay::Turn& turn) override {
        // It would go on tapping: the player stops asking once the screen offers next.
        return Autoplay::Gesture::Tap(turn.Screen.Button("Tool")->Point);
    }
};

/// The player before a few panels made the way the game's UI root makes them: "UIManager/<layer>/<panel>".
class PlayerTest : public Testing::UiTest {
protected:
    PlayerTest() : Layer(AddRect("Middle", {0, 0, 720, 1280}, AddRect("UIManager", {0, 0, 720, 1280}))) {}

    /// A button at `path` below the layer, counting its clicks under its name.
    SceneObject& AddButton(const std::string& path, Rect area) {
        SceneObject* parent = &Layer;
        std::string rest = path;
        for (std::size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1)) {
            const std::string name = rest.substr(0, slash);
            const Engine::Ref<SceneObject> found = parent->Find(name);
            parent = found ? found.Get() : &AddRect(name, {0, 0, 720, 1280}, *parent);
        }
        SceneObject& button = AddRect(rest, area, *parent);
        button.AddComponent<Engine::Graphic>();
        button.AddComponent<Engine::Button>().OnClick.Connect([this, path] { ++Clicks[path]; });
        return button;
    }

    /// Lets the player look and act for that many frames.
    void Play(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Player.Look(Hand);
            Hand.Step();
            Step();
        }
    }

    SceneObject& Layer;
    std::map<std::string, int> Clicks;
    Autoplay::Chance Dice{1};
    Autoplay::Hand Hand;
    Autoplay::Player Player{{.Guests = 1, .StuckSeconds = 5}, Dice};
};

TEST_F(PlayerTest, AgreesToAMessageBoxOnceAndTapsTheMakeOverScreensNextButton) {
    AddButton("UIMsg/WhiteBoard/Btn_/Yes", {100, 500, 200, 100});
    AddButton("UIMsg/WhiteBoard/Btn_/No", {400, 500, 200, 100});
    SceneObject& next = AddButton("UIGame/Btn_/Next", {500, 100, 150, 100});
    next.SetActive(false);
    Play(60);
    EXPECT_THAT(Clicks, testing::ElementsAre(testing::Pair("UIMsg/WhiteBoard/Btn_/Yes", 1)));

    Layer.Find("UIMsg")->SetActive(false);
    next.SetActive(true);
    Play(30);
    EXPECT_EQ(Clicks["UIGame/Btn_/Next"], 1);
}

TEST_F(PlayerTest, IsStuckWhenTheScreenStandsStillAndSaysWhatItShows) {
    AddButton("UIGame/Btn_/Reset", {100, 100, 150, 100});
    Play(4 * 60);
    EXPECT_FALSE(Player.Stuck());
    Play(2 * 60);
    ASSERT_TRUE(Player.Stuck());
    EXPECT_THAT(*Player.Stuck(), testing::HasSubstr("nothing changed on screen for 5 s"));
    EXPECT_THAT(*Player.Stuck(), testing::HasSubstr("UIGame/Btn_/Reset"));
    EXPECT_THAT(Clicks, testing::IsEmpty()) << "the player presses only what moves the game on";
}

TEST_F(PlayerTest, APlaybookThatRecognisesTheScreenPlaysItsStepAndHandsBackWhenDone) {
    // The registry belongs to the process: this playbook answers only to this test's screen.
    static const bool added = (Autoplay::Playbooks::Add<Taps>(), true);
    (void)added;
    SceneObject& tool = AddButton("UIGame/Tool", {100, 100, 150, 100});
    SceneObject& next = AddButton("UIGame/Btn_/Next", {500, 100, 150, 100});
    next.SetActive(false);
    // Two taps do the step's work, and the screen offers next.
    tool.GetComponent<Engine::Button>()->OnClick.Connect([&] {
        if (Clicks["UIGame/Tool"] == 2) next.SetActive(true);
    });
    next.GetComponent<Engine::Button>()->OnClick.Connect([&] { next.SetActive(false); });
    Play(3 * 60);
    EXPECT_EQ(Clicks["UIGame/Tool"], 2) << "the work is done: next is up to the player";
    EXPECT_EQ(Clicks["UIGame/Btn_/Next"], 1);
    EXPECT_EQ(Player.LastMove().find("taps"), std::string::npos)
        << "the step that the player moved on from is not played again while it is seen going";
}

}  // namespace
