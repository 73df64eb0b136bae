/// What every panel is, for code that holds panels of any class.
#pragma once

namespace Core {

class IUIPanel {
public:
    virtual ~IUIPanel() = default;
};

}  // namespace Core
