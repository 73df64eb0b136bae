/*
 * Hides a paper's texels and gives them back row by row. Init fills the store of remembered
 * colours and counts the target from the pixels it has read, then hands those pixels to Begin.
 * ChangeRow later copies out of that store by the same index, row times width plus column, so the
 * store has to match the picture in size.
 */
#include "game/painting/MaskFiller.h"

#include <utility>

namespace Code {

bool MaskFiller::Init(Ref<SpriteRenderer> a, Ref<SceneObject> b, int brushSize, std::function<void()> completeCallBack,
                      bool isInitEraser, float completeRate) {
    std::optional<std::vector<Color32>> pixels = ReadPixels(a.Get());
    int target = 0;
    if (pixels && isInitEraser) {
        _allColor.assign(pixels->size(), Color32{});
        for (std::size_t i = 0; i < pixels->size(); ++i) {
            Color32& texel = (*pixels)[i];
            if (texel.a == 0) continue;
            _allColor[i] = texel;
            texel.a = 0;
            ++target;
        }
    } else if (pixels) {
        for (const Color32& texel : *pixels) target += texel == Color32{} ? 0 : 1;
        // What was remembered belongs to a picture of the same size only.
        if (_allColor.size() != pixels->size()) _allColor.assign(pixels->size(), Color32{});
    }
    return Begin(std::move(a), std::move(b), brushSize, std::move(completeCallBack), completeRate, std::move(pixels),
                 target);
}

int MaskFiller::ChangeRow(std::span<Color32> row, int y, int first, int last) {
    const Color32* const remembered = _allColor.data() + static_cast<std::size_t>(y) * Width();
    int count = 0;
    for (int x = first; x <= last; ++x) {
        // A texel that shows already is passed over, so brushing the same place twice adds nothing
        // to the count.
        if (remembered[x].a == 0 || row[x].a != 0) continue;
        row[x] = remembered[x];
        ++count;
    }
    return count;
}

}  // namespace Code
