#include "game/managers/HomeScreen.h"

namespace Code {

Task<> HomeScreen::Show() {
    co_return;
}

}  // namespace Code
