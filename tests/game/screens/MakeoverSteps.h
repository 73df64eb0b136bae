/// Small steps for the make-over screen's tests, written as treatments are, but without data on the guest: a step of
/// timed work with the finger hint, a step whose item is picked from the list, and one whose items are picked one a
/// group. `N` tells classes apart, since a guest's chain holds one node per class.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/TypeBuilder.h"
#include "game/config/EFingerPath.h"
#include "game/visit/BasePropShowStrategy.h"
#include "game/visit/Fsm_BaseBeautyPropNode.h"
#include "game/visit/SingleStrategy.h"

namespace Testing {

/// Entries of every test step, newest last, with the stage the driver named at each: "<class N> <prop name>".
inline std::vector<std::string>& StepEntries() {
    static std::vector<std::string> entries;
    return entries;
}

/// Works for `WorkTime` seconds with the looping finger hint, then reports done.
template <int N>
class RubStep final : public Code::Fsm_BaseBeautyPropNode {
public:
    static constexpr float WorkTime = 1.5f;

    static void Reflect(Engine::TypeBuilder<RubStep>& type) { type.template Base<Code::Fsm_BaseBeautyPropNode>(); }

protected:
    void OnStepEnter() override {
        StepEntries().push_back("Rub" + std::to_string(N) + " " + PropInfo().Name);
        Enter2SProp();
    }
    void OnPropItem(int /*index*/) override {
        ShowFingerTips(Code::EFingerPath::Loop, true);
        DelayCall(WorkTime, [this] {
            ShowFingerTips(Code::EFingerPath::Loop, false);
            AwaitComplete();
        });
    }
};

/// Items 2g and 2g + 1 form group g; one of each group may be worn.
class PairStrategy final : public Code::BasePropShowStrategy {
public:
    PairStrategy(Callback sendEvent, int count, std::string prefix)
        : BasePropShowStrategy(std::move(sendEvent)), _count(count), _prefix(std::move(prefix)) {}

    Code::SelectMode SelectMode() const override { return Code::SelectMode::Multiple; }
    bool Multiple_CheckPropEnumIsSelect(int index, int& group) const override {
        group = index / 2;
        return Multiple_Index().contains(group);
    }

protected:
    int ItemCount() const override { return _count; }
    std::string IconPrefix() const override { return _prefix; }

private:
    int _count;
    std::string _prefix;
};

/// Shows `Items` items (icons at the prop's `Desc` followed by the item) as soon as it is entered; every pick is
/// worn and reports the step done. With `Multiple`, the items come in groups of two.
template <int N, bool Multiple = false>
class PickStep final : public Code::Fsm_BaseBeautyPropNode {
public:
    static constexpr int Items = 6;

    static void Reflect(Engine::TypeBuilder<PickStep>& type) { type.template Base<Code::Fsm_BaseBeautyPropNode>(); }

    std::vector<int> Picked;

protected:
    void OnStepEnter() override {
        StepEntries().push_back("Pick" + std::to_string(N) + " " + PropInfo().Name);
        Picked.clear();
        auto pick = Choice([this](int index) -> Engine::Task<> {
            Picked.push_back(index);
            Record(index);
            AwaitComplete();
            co_return;
        });
        std::shared_ptr<Code::IItemShowStrategy> strategy;
        if constexpr (Multiple) {
            strategy = std::make_shared<PairStrategy>(std::move(pick), Items, PropInfo().Desc);
        } else {
            strategy = std::make_shared<Code::SingleStrategy>(std::move(pick), Items, PropInfo().Desc);
        }
        ShowItems(std::move(strategy), PropInfo().Random);
    }
};

}  // namespace Testing
