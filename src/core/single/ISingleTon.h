/// Marks the one object of `T` that a singleton base hands out.
#pragma once

namespace Core {

template <class T>
class ISingleTon {
protected:
    ISingleTon() = default;
    ~ISingleTon() = default;
};

}  // namespace Core
