/// A named set of root objects that is loaded and unloaded as one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }

private:
    friend class SceneObject;
    friend class World;

    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace Engine
