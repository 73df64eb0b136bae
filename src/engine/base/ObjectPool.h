/// Keeps objects that are costly to make for use again. `T` is a handle: a `Ref` or a shared pointer.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/Error.h"

namespace Engine {

template <class T>
class ObjectPool {
public:
    struct Options {
        std::function<T()> Create;
        std::function<void(const T&)> OnGet, OnRelease, OnDestroy;
        /// Whether returning an object that is already in the pool throws.
        bool CheckDoubleRelease = true;
        std::size_t Capacity = 10;
        /// Objects returned beyond this many idle ones are destroyed.
        std::size_t MaxSize = 10000;
    };

    explicit ObjectPool(Options options) : _options(std::move(options)) { _idle.reserve(_options.Capacity); }

    /// The object returned last, or a new one. Idle objects that were destroyed meanwhile are forgotten.
    T Get() {
        _countAll -= std::erase_if(_idle, [](const T& item) { return !item; });
        if (_idle.empty()) {
            ++_countAll;
            _idle.push_back(_options.Create());
        }
        T item = std::move(_idle.back());
        _idle.pop_back();
        if (_options.OnGet) _options.OnGet(item);
        return item;
    }

    void Release(T item) {
        if (!item) return;
        if (_options.CheckDoubleRelease && std::ranges::find(_idle, item) != _idle.end()) {
            throw Error("an object was returned to its pool twice");
        }
        if (_options.OnRelease) _options.OnRelease(item);
        if (_idle.size() < _options.MaxSize) {
            _idle.push_back(std::move(item));
        } else {
            Discard(item);
        }
    }

    /// Destroys the idle objects.
    void Clear() {
        for (const T& item : std::exchange(_idle, {})) Discard(item);
    }

    /// Whether the object is among the idle ones.
    bool Contains(const T& item) const { return std::ranges::find(_idle, item) != _idle.end(); }

    std::size_t CountAll() const { return _countAll; }
    std::size_t CountIdle() const { return _idle.size(); }
    std::size_t CountActive() const { return _countAll - _idle.size(); }

private:
    void Discard(const T& item) {
        --_countAll;
        if (item && _options.OnDestroy) _options.OnDestroy(item);
    }

    Options _options;
    std::vector<T> _idle;
    std::size_t _countAll = 0;
};

}  // namespace Engine
