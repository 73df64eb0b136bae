/// Runs the layout of a UI tree: every element reports its sizes, children first, then every controller sets the
/// rectangles of its children, parents first; widths first, then heights.
#pragma once

namespace Engine {

class RectTransform;

namespace LayoutRebuilder {

/// Lays out the tree below `root` now. The canvas does this for its whole tree in every frame's layout phase; call
/// it for a part that must be measured at once, after filling a list say.
void ForceRebuildLayoutImmediate(RectTransform& root);

}  // namespace LayoutRebuilder
}  // namespace Engine
