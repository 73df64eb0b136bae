/// A visit of the first guest in the game's salon whose first stage is the styling: the hairstyle, then the
/// clothes, with back allowed from the clothes; a filler makes up the second stage. The props may be given
/// lockable items, which keep the base's skip offer away.
#pragma once

#include <memory>
#include <string>

#include "core/events/EventGroup.h"
#include "engine/package/AssetPackage.h"
#include "engine/package/PackageManager.h"
#include "game/config/UIEventDefine.h"
#include "game/steps/styling/StylingPlay.h"
#include "game/visit/VisitFixture.h"

namespace Testing {

class StylingVisit : public VisitFixture {
public:
    using VisitFixture::Controller;
    using VisitFixture::Guest;
    using VisitFixture::Screen;
    using VisitFixture::Step;
    using VisitFixture::StepUntil;

    /// The flight is over and the hairstyle is entered.
    void StartStyling(tsl::ordered_map<int, bool> unlock = {}) {
        SetGuest({{{Engine::Types::Find("Code.Fsm_Hair"), true, unlock},
                   {Engine::Types::Find("Code.Fsm_Wear"), false, unlock}},
                  {{Work<2>()}}});
        StartAndFly();
        _group.AddListener<Code::UIEventDefine::ResetButton>([this](const Core::IEventMessage& message) {
            ResetButton = static_cast<const Code::UIEventDefine::ResetButton&>(message).visual;
        });
    }

    Code::Fsm_Hair& Hairdo() const { return NodeAs<Code::Fsm_Hair>(0, 0); }
    Code::Fsm_Wear& Dress() const { return NodeAs<Code::Fsm_Wear>(0, 1); }

    /// What the guest wears of her own, as the looks give it.
    static std::string OwnHair() { return "Image_Guest_1_HairFront + Image_Guest_1_HairBack"; }
    static std::string OwnClothes() { return "Image_Guest_1_Wear + none"; }

    /// The picture at the address, straight from the package, which holds it while the handle lives.
    static std::shared_ptr<Engine::AssetHandle> Hold(const std::string& address) {
        return Engine::Service<Engine::PackageManager>().GetPackage("DefaultPackage").LoadAssetSync(address);
    }

    /// The reset button as the steps last sent it.
    bool ResetButton = false;

private:
    Core::EventGroup _group;
};

}  // namespace Testing
