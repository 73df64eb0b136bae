/// A launched game with the content path up over loose files that the test writes, among them the red-dot
/// template, and quick access to the save folder.
#pragma once

#include <string>

#include "core/resources/ContentFixture.h"
#include "engine/base/Files.h"
#include "engine/graphics/PixelTexture.h"

namespace Testing {

class DataFixture : public ContentFixture {
protected:
    DataFixture() {
        AddLoose("RedDot.template", R"({"name": "RedDot", "layer": "UI",
            "transform": {"type": "RectTransform", "fields": {"sizeDelta": [24, 24]}}})");
        StartContent();
    }

    /// Quits, launches again on the same data folder and brings the content path up again.
    void Restart() {
        Relaunch();
        StartContent();
    }

    Engine::Path Saves() const { return Dir.Path() / "saves"; }

    /// A small picture of one colour.
    static std::shared_ptr<Engine::PixelTexture> Picture(Engine::Color32 color) {
        auto picture = std::make_shared<Engine::PixelTexture>(2, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 2; ++x) picture->SetPixel(x, y, color);
        }
        return picture;
    }
};

}  // namespace Testing
