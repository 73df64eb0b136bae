/// Turns the `<lock>` elements of a drawing into locks of hair: a lock is written as its spine, points with the
/// lock's width at each, and drawn as four filled passes over the drawing's shared gradients.
///
///     <lock spine="0 -470 10, 180 -400 120, 300 -100 150, 330 300 110, 300 700 0" seed="3"/>
///
/// The spine runs through the points on a smooth curve, and the width eases from point to point; a width of 0 ends
/// the lock in a point. The passes, each one <path> of many shapes with a class that the drawing's stylesheet
/// colours:
///
///   lockBase    the lock itself, filled with `base` (default url(#hair))
///   lockSheen   a few broad ribbons along it, filled with `sheen` (default url(#sheen)), which light it in bands
///   lockDark    thin dark strands along its length
///   lockLight   short light strands where the light falls
///
/// Ribbons and strands are placed by a generator seeded with `seed` (0 unless given), so the same source draws the
/// same lock. `strands` sets how many dark strands it has (light ones come to about as many, ribbons to a third);
/// by default, one per 14 units of its widest width. Every other attribute (id, class, transform, opacity ...) stays
/// on the <g> that holds the passes.
#pragma once

#include <string>
#include <string_view>

namespace Bake {

/// The drawing with every `<lock .../>` replaced by its passes; the rest is left byte for byte. Throws
/// "file:line: reason" for a lock that is not self-closing, lacks a spine, or has one of fewer than two points or
/// with a negative width.
std::string ExpandLocks(std::string_view svg, const std::string& file);

}  // namespace Bake
