/// Work that the loop host does for an object when the application ends, while it is registered.
#pragma once

class IDestory {
public:
    virtual ~IDestory() = default;
    virtual void Destory() = 0;
};
