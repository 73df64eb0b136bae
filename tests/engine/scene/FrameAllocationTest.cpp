// A whole frame of a busy salon allocates nothing once warm: every phase of the runtime with input and UI events
// read, a thousand sprites, two hundred running tweens, a canvas of images and labels, and the camera's view
// collected as the draw phase would, short of the graphics card.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/TransformTweens.h"
#include "engine/async/TweenRunner.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/PixelTexture.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/TestFonts.h"
#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

constexpr int SpriteCount = 1000;
constexpr int TweenCount = 200;
constexpr int TextureCount = 8;

class FrameAllocationTest : public Testing::EngineTest, protected Testing::TestFonts {
protected:
    FrameAllocationTest() {
        // The results are dropped: the services are asked for so that input and UI events take
        // part in the frames measured.
        Service<Input>();
        Service<EventSystem>();
        Service<Graphics>().SetDrawing(false);
        // Names the two layers that the renderers below choose between.
        Service<Graphics>().SetSortingLayers({"Default", "Front"});

        std::vector<std::shared_ptr<Sprite>> sprites;
        for (int i = 0; i < TextureCount; ++i) {
            auto texture = std::make_shared<PixelTexture>(64, 64, TextureFormat::Rgba8, false);
            sprites.push_back(std::make_shared<Sprite>(texture, Rect{0, 0, 64, 64}, Vec2(0.5f), 100));
        }
        for (int i = 0; i < SpriteCount; ++i) {
            SceneObject& object = SceneObject::Create("Sprite");
            // One in ten lies beyond the camera's view.
            const float x = i % 10 != 0 ? Random::Range(-3.0f, 3.0f) : Random::Range(8.0f, 12.0f);
            object.GetTransform().SetPosition({x, Random::Range(-5.5f, 5.5f), Random::Range(-0.5f, 0.5f)});
            auto& renderer = object.AddComponent<SpriteRenderer>();
            // Consecutive sprites use different textures, with 125 sprites to each of the 8.
            renderer.SetSprite(sprites[static_cast<std::size_t>(i % TextureCount)]);
            // Layer and order vary separately, which gives 20 combinations in mixed order, so the
            // sprites are not created in the order they are sorted into.
            renderer.SetSortingLayer(i % 3 == 0 ? "Front" : "Default");
            renderer.SetSortingOrder(i % 10);
            if (i < TweenCount) StartTween(object.GetTransform(), i);
        }
        SceneObject& eye = SceneObject::Create("Camera");
        // Set back from the sprites, whose depth lies between -0.5 and 0.5.
        eye.GetTransform().SetPosition({0, 0, -10});
        // Borrowed: the component belongs to its scene object.
        camera = &eye.AddComponent<Camera>();

        SceneObject& canvas = SceneObject::Create<RectTransform>("Canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<CanvasScaler>();
        for (int i = 0; i < 4; ++i) {
            auto& image = SceneObject::Create<RectTransform>("Image", &canvas).AddComponent<Image>();
            image.SetSprite(sprites[static_cast<std::size_t>(i)]);
            image.Rect().SetSizeDelta({100, 100});
            // unused
            image.Rect().SetAnchoredPosition({static_cast<float>(i) * 120 - 180, 400});
        }
        // Plain text, text with markup and text outside the Latin alphabet, so that the frames
        // measured hold labels of each sort.
        for (const std::string_view text : {"Hello", "<b>Bold</b> and <color=#ff0000>red</color>", "你好"}) {
            auto& label = SceneObject::Create<RectTransform>("Label", &canvas).AddComponent<Label>();
            label.SetFont(Quicksand);
            label.SetFontSize(40);
            label.SetText(text);
            label.Rect().SetSizeDelta({500, 80});
        }
    }

    /// Endless back-and-forth, so that every tween runs however many frames pass.
    void StartTween(Transform& transform, int index) {
        // Splits the 200 tweens into 67 moves, 67 rotations and 66 scalings, with different
        // durations so that they do not all turn round in the same frame.
        switch (index % 3) {
            case 0:
                Tweens::Move(work, transform, transform.Position() + Vec3(0.5f, 0.3f, 0), 0.7f)
                    .SetLoops(-1, LoopType::Yoyo);
                break;
            case 1:
                Tweens::RotateZ(work, transform, 90, 1.1f).SetLoops(-1, LoopType::Yoyo);
                break;
            default:
                Tweens::Scale(work, transform, Vec3(1.3f), 0.9f).SetLoops(-1, LoopType::Yoyo);
                break;
        }
    }

    void Frame() {
        Step();
        // Collects into the same list each time, so that storage it gained while warming up can
        // serve again. A local list would start from nothing in each frame.
        Service<Graphics>().Collect(camera->View(), list);
    }

    // The tweens run in this scope, so it has to last as long as the test.
    Scope work;
    Camera* camera = nullptr;
    DrawList list;
};

TEST_F(FrameAllocationTest, AWarmFrameAllocatesNothing) {
    // Proves first that allocations are counted at all, because otherwise the zero below would
    // pass without meaning anything. A string of 100 characters is too long for the buffer inside
    // the object.
    ASSERT_GT(Testing::AllocationCounter::Of([] { (void)std::make_unique<std::string>(100, 'x'); }), 0)
        << "the count is not taken";
    // Lets containers and caches grow to their working size before the counter starts.
    for (int i = 0; i < 60; ++i) Frame();
    const Testing::AllocationCounter counter;
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(counter.Count(), 0);

    // Guards the result: had the tweens ended early, the frames would have been cheaper than the
    // ones meant.
    EXPECT_EQ(Service<TweenRunner>().Count(), TweenCount);
    // 900 of the sprites are within 3 units of the centre sideways. Asking for more than 800
    // leaves room for those whose random height puts them out of view.
    EXPECT_GT(list.ItemCount(), SpriteCount * 8 / 10) << "the view holds the sprites in it";
}

}  // namespace
}  // namespace Engine
