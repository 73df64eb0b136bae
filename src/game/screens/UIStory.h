/// A short story, told line by line: each line typed into the text box beside the portrait and name of whoever
/// says it (the player, or the guest unlocked last), over the line's background picture. A line stays 3 s once it
/// is typed; a tap shows a typing line whole, and a second tap goes on at once. After the last line the story
/// counts as shown, the panel closes and the story's end callback runs.
///
/// The story gate opens it (`GameStoryManager::StoryAble`) and starts it with `Init`. A line waits for its background
/// to load before it types, and taps meanwhile do nothing. All its work (loads, typing, its sound, the waits) ends when
/// the panel starts to hide, whatever closed it.
///
/// Template parts by child path: "BlackBoard" (a full-screen button, the backdrop), "BlackBoard/Img_BG",
/// "WhiteBoard/Raw_Guest", "WhiteBoard/Img_Player", "WhiteBoard/T_Content/BG_Guest" with its "Tmp_Name_Guest",
/// "WhiteBoard/T_Content/BG_Player" with its "Tmp_Name_Player", and "WhiteBoard/T_Content/Tmp_Content".
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/panels/BaseUIPanel.h"
#include "engine/async/Scope.h"
#include "engine/async/Task.h"
#include "engine/async/Tween.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"
#include "game/config/tables/StoryConfig.h"

namespace Code {

class UIStory final : public BaseUIPanel {
public:
    /// Seconds a character of typing, and that a typed line stays.
    static constexpr float CharacterTime = 0.03f;
    static constexpr float LineStay = 3;

    static void Reflect(TypeBuilder<UIStory>& type);

    void OnLoad() override;
    void OnHide() override;

    /// Starts the story; `callback` (may be empty) runs once when it ends. A story without lines ends at once.
    void Init(int storyID, std::function<void()> callback);
    /// Ends the story once per `Init`: closes the panel, marks the story shown, runs the callback.
    void StoryOver();

    /// A tap on the backdrop: nothing before the first line and while a background loads; a typing line is shown
    /// whole, and a typed line's wait ends, bringing the next line; otherwise the next line.
    void OnClickBtn_BlackBoard();

    int StoryID() const { return storyID; }
    /// The next line.
    int CurContentIndex() const { return curContentIndex; }
    /// Where the story stands: between two lines, `Idle`.
    enum class Stage { NotStarted, Loading, Typing, Waiting, Idle, Over };
    Stage CurrentStage() const { return _stage; }
    /// The typing or the wait under way; an empty handle before the first line.
    const Tween& Current() const { return tween; }

protected:
    void OnShowAnimStart() override;
    void OnHideAnimStart() override;

private:
    void PreInit();
    /// Shows the next line, or ends the story after the last.
    void ShowContent();
    Task<> ShowLine(StoryConfigPtr row);
    void LineTyped();
    void WaitOver();

    Ref<Button> Btn_BlackBoard;
    Ref<Image> Img_BG;
    Ref<RawImage> Raw_Guest;
    Ref<Image> Img_Player;
    Ref<SceneObject> BG_Guest;
    Ref<Label> Tmp_Name_Guest;
    Ref<SceneObject> BG_Player;
    Ref<Label> Tmp_Name_Player;
    Ref<Label> Tmp_Content;

    int storyID = 0;
    std::function<void()> callback;
    std::vector<StoryConfigPtr> storyList;
    int curContentIndex = 0;
    std::shared_ptr<Sprite> storyBG;
    /// Every background loaded in this showing, released when it hides.
    std::vector<std::shared_ptr<Sprite>> _loaded;
    Tween tween;
    Stage _stage = Stage::NotStarted;
    /// The work of one showing, from its show animation to the start of its hide.
    std::unique_ptr<Scope> _showing;
};

}  // namespace Code
