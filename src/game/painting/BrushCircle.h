/// The texels that a round brush covers: those (x, y) of a box whose squared distance from the brush centre,
/// (x − centre.x)² + (y − centre.y)² in single precision, is at most the squared radius. Texels are taken at their
/// integer coordinates, not at their centres.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Math.h"
#include "game/Code.h"

namespace Code {

struct BrushCircle {
    /// In texels.
    Vec2 Centre{0};
    /// In texels squared.
    float RadiusSquared = 0;

    bool Covers(int x, int y) const {
        const float dx = static_cast<float>(x) - Centre.x;
        const float dy = static_cast<float>(y) - Centre.y;
        return dy * dy + dx * dx <= RadiusSquared;
    }

    /// Calls `row(y, first, last)` for each row of the box [x0, x1) × [y0, y1) that holds covered texels, bottom to
    /// top, with the covered columns first..last (both included). A row's span is found from the circle and then
    /// settled by `Covers` at its ends, so it holds exactly the texels that `Covers` accepts: along a row, the
    /// distance only grows away from the centre, in floating point too.
    template <class Row>
    void ForEachRow(int x0, int x1, int y0, int y1, Row&& row) const {
        for (int y = y0; y < y1; ++y) {
            const float dy = static_cast<float>(y) - Centre.y;
            const float left = RadiusSquared - dy * dy;
            if (!(left >= 0)) continue;
            const float half = std::sqrt(left);
            // Clamped before the conversion, which would overflow for a centre far outside the box.
            int first = static_cast<int>(std::clamp(std::ceil(Centre.x - half), float(x0), float(x1 - 1)));
            int last = static_cast<int>(std::clamp(std::floor(Centre.x + half), float(x0), float(x1 - 1)));
            while (first > x0 && Covers(first - 1, y)) --first;
            while (first <= last && !Covers(first, y)) ++first;
            while (last < x1 - 1 && Covers(last + 1, y)) ++last;
            while (last >= first && !Covers(last, y)) --last;
            if (first <= last) row(y, first, last);
        }
    }
};

}  // namespace Code
