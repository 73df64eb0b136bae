/// A choice plate of the salon talk: one of the answers that the player may give, tapped to give it. Plates of a
/// row alternate between two backgrounds, so that neighbours stand apart.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/text/Label.h"
#include "game/Code.h"

namespace Code {

class UIDialoguePlan final : public Component {
public:
    static void Reflect(TypeBuilder<UIDialoguePlan>& type);

    /// Shows the plate with the words, on the left background at an even `position` among the row's plates (0, 2,
    /// …) and on the right one at an odd position. Its first tap afterwards calls `onTap`, once.
    void Initialize(std::string words, int position, std::function<void()> onTap);

    const Ref<Label>& Text() const { return m_Text; }
    const Ref<Image>& Background() const { return m_Bg; }
    const std::shared_ptr<Sprite>& SpriteL() const { return m_SpriteL; }
    const std::shared_ptr<Sprite>& SpriteR() const { return m_SpriteR; }
    /// The plate's button; one is added to a plate that has none.
    Button& GetButton();

protected:
    void Awake() override;

private:
    void OnClick();

    Ref<Label> m_Text;
    Ref<Image> m_Bg;
    std::shared_ptr<Sprite> m_SpriteL;
    std::shared_ptr<Sprite> m_SpriteR;
    Ref<Button> _button;
    std::function<void()> _onTap;
};

}  // namespace Code
