/// A launched engine with the framework's content path up: loose files that the test writes, the package over them
/// in editor-simulation mode, the boot component ticking the loop host, and the resource manager set up.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "core/resources/ResManager.h"
#include "engine/async/Scope.h"
#include "engine/base/Json.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/package/PackageFixture.h"
#include "engine/scene/SceneObject.h"
#include "loader/Init.h"

namespace Testing {

class ContentFixture : public PackageFixture {
protected:
    /// The fields of "ResConfigSO" that every launch of these tests reads.
    static Engine::Json ResConfig() { return {{"_packageName", "DefaultPackage"}, {"bundleKey", 90}}; }

    /// A picture of that size in one colour, as a PNG file.
    static Engine::Bytes Png(int width, int height) {
        Engine::PixelTexture texture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) texture.SetPixel(x, y, {200, 100, 50, 255});
        }
        return texture.EncodePng();
    }

    /// Writes the loose files of a sprite at "Image_" + name.
    void AddSprite(const std::string& name, int width, int height) const {
        AddLoose("Image_" + name + ".png", Png(width, height));
        AddLoose("Image_" + name + ".sprite", R"({"texture": "Image_)" + name + R"("})");
    }

    /// Starts the package and the framework over the loose files written so far.
    void StartContent(Engine::PackageParameters parameters = {.Mode = Engine::PlayMode::EditorSimulate}) {
        Engine::Files::Write(Content() / "resources" / "ResConfigSO.json", ResConfig().dump());
        Start(std::move(parameters));
        Engine::SceneObject::Create("Boot").AddComponent<Core::Init>();
        Core::ResManager::Instance().Init();
    }

    /// Runs the task to its end, stepping frames, and gives its result or throws its failure.
    template <class T>
    T Await(Engine::Task<T> task) {
        std::optional<T> result;
        std::exception_ptr failure;
        bool isDone = false;
        Engine::Scope scope;
        scope.Run([](Engine::Task<T> inner, std::optional<T>& value, std::exception_ptr& error,
                     bool& done) -> Engine::Task<> {
            try {
                value.emplace(co_await inner);
            } catch (...) {
                error = std::current_exception();
            }
            done = true;
        }(std::move(task), result, failure, isDone));
        if (!StepUntil([&] { return isDone; }, 5)) throw std::runtime_error("the task did not end");
        if (failure) std::rethrow_exception(failure);
        return std::move(*result);
    }
};

}  // namespace Testing
