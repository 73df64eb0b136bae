/// The base of the painting tests: papers made of given texels, a brush object, and what a paper shows.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace Testing {

class PaperTest : public EngineTest {
protected:
    /// A paper whose texel (x, y) is `colour(x, y)`. One texel is one world unit and the pivot is the bottom-left
    /// corner, at the origin, so that a brush at (x, y) is over texel (x, y).
    Engine::SpriteRenderer& AddPaper(Engine::Vec2i size, const std::function<Engine::Color32(int x, int y)>& colour) {
        std::vector<Engine::Color32> pixels;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) pixels.push_back(colour(x, y));
        }
        source = std::make_shared<Engine::PixelTexture>(size, std::move(pixels));
        auto& paper = Engine::SceneObject::Create("Paper").AddComponent<Engine::SpriteRenderer>();
        paper.SetSprite(std::make_shared<Engine::Sprite>(source, Engine::Rect{0, 0, float(size.x), float(size.y)},
                                                         Engine::Vec2(0), 1));
        return paper;
    }
    Engine::SpriteRenderer& AddPaper(Engine::Vec2i size, Engine::Color32 colour) {
        return AddPaper(size, [colour](int, int) { return colour; });
    }

    /// Puts the brush over a texel point and lets a frame pass.
    void PaintAt(Engine::Vec2 point) {
        brush.GetTransform().SetPosition(Engine::Vec3(point, 0));
        Step();
    }

    /// What the paper shows of columns x0..x1 and rows y0..y1, top row first: '#' where a texel has alpha, '.'
    /// where it is clear.
    static std::vector<std::string> Picture(const Engine::SpriteRenderer& paper, int x0, int y0, int x1, int y1) {
        std::vector<std::string> rows;
        for (int y = y1; y >= y0; --y) {
            std::string row;
            for (int x = x0; x <= x1; ++x) row += Shown(paper, x, y).a ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }

    static Engine::Color32 Shown(const Engine::SpriteRenderer& paper, int x, int y) {
        return dynamic_cast<const Engine::PixelTexture&>(*paper.GetSprite()->GetTexture()).GetPixel(x, y);
    }

    std::shared_ptr<Engine::PixelTexture> source;
    Engine::SceneObject& brush = Engine::SceneObject::Create("Brush");
};

}  // namespace Testing
