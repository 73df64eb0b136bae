/// Where something sits in a rectangle that leaves it room: one of three rows and three columns, read row by row.
#pragma once

namespace Engine {

enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace Engine
