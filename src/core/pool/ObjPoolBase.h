/// What every pool holds: its template, the stack of pooled instances (the one recycled last is handed out
/// first), and how many instances it makes ahead of time. There is no upper bound.
///
/// The pool never destroys an instance; a pooled instance that was destroyed all the same is forgotten. Work that
/// the pool starts runs on the host of timed sequences (`Game::Behaviour`) and ends with the pool.
#pragma once

#include <limits>

#include "core/Game.h"
#include "core/pool/IPool.h"
#include "engine/async/Scope.h"
#include "engine/base/ObjectPool.h"

namespace Core {

template <Poolable T>
class ObjPoolBase : public IPool<T> {
public:
    using Handle = typename IPool<T>::Handle;

    ObjPoolBase(const ObjPoolBase&) = delete;
    ObjPoolBase& operator=(const ObjPoolBase&) = delete;

    void Recycle(Handle item) override = 0;
    Handle Request() override = 0;

    const Handle& Template() const { return _template; }
    /// The instances waiting in the pool.
    std::size_t CountIdle() const { return _pool.CountIdle(); }

protected:
    /// `count`: how many instances to make ahead of time.
    explicit ObjPoolBase(Handle prefab, int count = 0)
        : _template(std::move(prefab)),
          _count(count),
          _pool({.Create = [this] { return Make(); },
                 .CheckDoubleRelease = false,
                 .MaxSize = std::numeric_limits<std::size_t>::max()}) {}

    /// The warm-up: makes `Count` instances.
    virtual Task<> PreHeat() = 0;
    /// A new instance of the template.
    virtual Handle Make() = 0;

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    Engine::ObjectPool<Handle>& Pool() { return _pool; }
    const Engine::ObjectPool<Handle>& Pool() const { return _pool; }
    Scope& Work() { return _work; }

private:
    Handle _template;
    int _count;
    Engine::ObjectPool<Handle> _pool;
    Scope _work{&Game::Instance().WorkHost()};
};

}  // namespace Core
