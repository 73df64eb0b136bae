/// Work that the loop host does for an object once a frame, while it is registered.
#pragma once

namespace Core {

class IUpdate {
public:
    virtual ~IUpdate() = default;
    virtual void Update() = 0;
};

}  // namespace Core
