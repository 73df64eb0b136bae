/// The typefaces that the game ships, from the system's font packages, for tests of text.
#pragma once

#include <memory>

#include "engine/ui/text/Font.h"

namespace Testing {

inline const Engine::Path QuicksandBoldFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
inline const Engine::Path MicroHeiFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// Quicksand Bold falling back to Micro Hei for CJK, as the game sets them up.
struct TestFonts {
    std::shared_ptr<Engine::Font> Hei = Engine::Font::Load(MicroHeiFile);
    std::shared_ptr<Engine::Font> Quicksand = [this] {
        auto font = Engine::Font::Load(QuicksandBoldFile);
        font->SetFallbacks({Hei});
        return font;
    }();
};

}  // namespace Testing
