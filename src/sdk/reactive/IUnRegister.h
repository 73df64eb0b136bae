/// The handle of one registration: ending it removes that registration's handler and no other.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace SDK {

class IUnRegister {
public:
    virtual ~IUnRegister() = default;
    /// Ends the registration. Ending it again does nothing.
    virtual void UnRegister() = 0;
};

/// Handles are shared, so that the subscriber and a trigger component see the same state.
using UnRegisterHandle = std::shared_ptr<IUnRegister>;

/// A handle that runs its removal action once.
class CustomUnRegister final : public IUnRegister {
public:
    explicit CustomUnRegister(std::function<void()> onUnRegister) : _onUnRegister(std::move(onUnRegister)) {}

    void UnRegister() override {
        // Taken out first: the action may end other handles, or this one again.
        if (auto action = std::exchange(_onUnRegister, nullptr)) action();
    }

private:
    std::function<void()> _onUnRegister;
};

/// An owner that collects its handles, to end them together with `UnRegisterAll`.
class IUnRegisterList {
public:
    virtual ~IUnRegisterList() = default;
    virtual std::vector<UnRegisterHandle>& UnregisterList() = 0;
};

/// Appends the handle to the owner's list and returns it.
inline UnRegisterHandle AddToUnregisterList(UnRegisterHandle handle, IUnRegisterList& owner) {
    owner.UnregisterList().push_back(handle);
    return handle;
}

/// Ends every handle of the owner's list in list order, then empties the list.
inline void UnRegisterAll(IUnRegisterList& owner) {
    // Taken out first, so that a handle that adds to the list meanwhile leaves its entry for the next time.
    for (const auto& handle : std::exchange(owner.UnregisterList(), {})) {
        if (handle) handle->UnRegister();
    }
}

}  // namespace SDK
