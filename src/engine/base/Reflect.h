/// All that a header needs to declare `static void Reflect(TypeBuilder<Self>& type)`. See TypeBuilder.h.
#pragma once

namespace Engine {

template <class T>
class TypeBuilder;

}  // namespace Engine
