/// What a layout asks of an element: its minimum, preferred and flexible sizes. Graphics with a natural size
/// (images, labels) and `LayoutElement` answer it; layout groups answer it for their children together.
///
/// The layout phase calls `CalculateLayoutInputHorizontal` on every element of a tree, children first, then asks
/// the widths and sets them; then the same for heights, so a height may depend on the width just set (wrapped text).
/// It runs every frame: cache what is costly to work out. A size of -1 says "no opinion".
#pragma once

namespace Engine {

class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    /// Where several elements on one object give a size, the highest priority that has an opinion wins.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

/// Sets the sizes and places of rectangles: the layout groups and the content size fitter.
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

/// A controller that sizes its own rectangle rather than its children's; it runs before the others on its object.
class ILayoutSelfController : public ILayoutController {
protected:
    ~ILayoutSelfController() = default;
};

/// An object with an ignorer that says so is left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual bool IgnoreLayout() const = 0;

protected:
    ~ILayoutIgnorer() = default;
};

}  // namespace Engine
