/*
 * Opens the home panel through UIManager and completes when the push does.
 */
#include "game/managers/HomeScreen.h"

#include "core/panels/UIManager.h"
#include "game/screens/UIHome.h"

namespace Code {

Task<> HomeScreen::Show() {
    co_await UIManager::Instance().AsyncPush<UIHome>();
}

}  // namespace Code
