/// The pair adjustments of a font's glyph positioning table ("kern" feature), read where it is stored rather than
/// unpacked, since a font of thousands of glyphs holds far more pairs than any text uses.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Files.h"

namespace Engine {

class PairKerning {
public:
    PairKerning() = default;
    /// Keeps the table. A damaged or unfamiliar table gives no adjustments rather than an error.
    explicit PairKerning(Bytes table);

    bool IsEmpty() const { return _subtables.empty(); }
    /// Font units added to the advance of `left` when `right` follows it.
    int Adjustment(std::uint16_t left, std::uint16_t right) const;

private:
    Bytes _table;
    /// Offsets of the pair-adjustment subtables, in the order in which they apply. Each lookup contributes at
    /// most once per pair, so subtables remember their lookup.
    struct Subtable {
        std::uint32_t Offset;
        std::uint16_t Lookup;
    };
    std::vector<Subtable> _subtables;
};

}  // namespace Engine
