/*
 * Prepares the starting pixels and the target for Begin, and supplies the row wipe that the base
 * class calls during a pass.
 */
#include "game/painting/MaskEraser.h"

#include <utility>

namespace Code {

bool MaskEraser::Init(Ref<SpriteRenderer> a, Ref<SceneObject> b, int brushSize, std::function<void()> completeCallBack,
                      bool isInitFill, float completeRate) {
    std::optional<std::vector<Color32>> pixels = ReadPixels(a.Get());
    int target = 0;
    if (pixels) {
        for (Color32& texel : *pixels) {
            const bool coloured = texel.r != 0 || texel.g != 0 || texel.b != 0;
            // With the fill, (200, 0, 0, 0) becomes (200, 0, 0, 255) and counts, while (0, 0, 0,
            // 0) stays clear and does not.
            if (isInitFill && texel.a == 0 && coloured) {
                texel.a = 255;
                ++target;
            } else if (!isInitFill && texel.a != 0) {
                ++target;
            }
        }
    }
    // For an unreadable paper the pixels are still empty here, and Begin turns that into false.
    return Begin(std::move(a), std::move(b), brushSize, std::move(completeCallBack), completeRate, std::move(pixels),
                 target);
}

int MaskEraser::ChangeRow(std::span<Color32> row, int /*y*/, int first, int last) {
    int count = 0;
    for (int x = first; x <= last; ++x) {
        // Skipping clear texels makes a second pass over the same place add nothing to the count.
        if (row[x].a == 0) continue;
        row[x].a = 0;
        ++count;
    }
    return count;
}

}  // namespace Code
