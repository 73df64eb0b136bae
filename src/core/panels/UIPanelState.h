/// Where a panel stands in its life: the UI manager moves it through these in order, and back from `Hide` to
/// `OnShow` when it is pushed again.
#pragma once

#include <cstdint>

namespace Core {

enum class UIPanelState : std::int32_t {
    /// Made from its template; `OnLoad` has run.
    Load,
    /// Its show animation is running.
    OnShow,
    Show,
    /// Another panel was pushed above it.
    Pause,
    /// Its hide animation is running.
    OnHide,
    /// Its object is inactive.
    Hide,
    /// About to be destroyed.
    Exit,
};

}  // namespace Core
