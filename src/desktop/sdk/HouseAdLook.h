/// What the desktop's house ads share: the game's palette and typeface, and the pieces that their cards are made
/// of. Main thread.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
class Canvas;
class Font;
class Graphic;
class Image;
class Label;
class SceneObject;
}  // namespace Engine

namespace Desktop::HouseAdLook {

inline constexpr Engine::Color Rose = Engine::Color32{0xee, 0x55, 0x86, 0xff}.ToColor();
inline constexpr Engine::Color Cream = Engine::Color32{0xff, 0xee, 0xde, 0xff}.ToColor();
inline constexpr Engine::Color Ink = Engine::Color32{0x6b, 0x30, 0x49, 0xff}.ToColor();
/// Over the game while a card is up: the ink, dimmed.
inline constexpr Engine::Color Shade = Engine::Color32{0x6b, 0x30, 0x49, 0xb0}.ToColor();

/// Above everything the game draws; the banner lies just below the cards.
inline constexpr int CardSortingOrder = 32000;
inline constexpr int BannerSortingOrder = 31999;

/// The labels' default font when the game has set one, else the game's typeface from the system's fonts (made once
/// a launch); null when neither is there.
std::shared_ptr<Engine::Font> Typeface();

/// A root object kept across scenes with an overlay canvas of this sorting order. A scaled canvas lays out
/// 720 by 1280 units over the screen; otherwise a canvas unit is a screen pixel.
Engine::SceneObject& MakeCanvas(std::string name, int sortingOrder, bool isScaled);

/// A child whose rectangle spans the given fractions of its parent's, inset by `inset` canvas units.
Engine::SceneObject& AddPanel(std::string name, Engine::SceneObject& parent, Engine::Vec2 anchorMin,
                              Engine::Vec2 anchorMax, Engine::Vec2 offsetMin = Engine::Vec2(0),
                              Engine::Vec2 offsetMax = Engine::Vec2(0));
/// A plain-coloured rectangle filling `object`; it takes the touches on it.
Engine::Image& Fill(Engine::SceneObject& object, Engine::Color color);
/// A label filling `object`, which lets touches through.
Engine::Label& Text(Engine::SceneObject& object, std::string_view text, float size, Engine::Color color,
                    Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter);

}  // namespace Desktop::HouseAdLook
