/// The base of a manager: one object of `T`, made on first use and ended with the engine, so that a process can quit
/// and launch again.
///
///     class AudioManager : public SingleTon<AudioManager> {
///     protected:
///         AudioManager() = default;  // only `Instance` makes one
///         void InitialLogic() override;
///     };
///
/// `T`'s parameterless constructor is protected; a final `T` makes it private and befriends `SingleTon<T>`. An
/// `InitialLogic` override calls the base's, which sets `Initialized`; one that finishes its set-up later calls it
/// then, so that `Initialized` means "set up". Main thread only.
#pragma once

#include <memory>
#include <type_traits>

#include "core/single/ISingleTon.h"
#include "engine/base/Service.h"

namespace Core {

template <class T>
class SingleTon : public ISingleTon<T> {
public:
    virtual ~SingleTon() = default;
    SingleTon(const SingleTon&) = delete;
    SingleTon& operator=(const SingleTon&) = delete;

    /// Makes the object on first use; that does not initialise it.
    static T& Instance() {
        if (T* instance = Engine::FindService<T>()) return *instance;
        if constexpr (std::is_final_v<T>) {
            return Engine::InstallService<T>(std::shared_ptr<T>(std::unique_ptr<T>(new T)));
        } else {
            return Engine::InstallService<T>(std::make_shared<Made>());
        }
    }

    /// The object if it has been made in this launch, without making it.
    static T* Find() { return Engine::FindService<T>(); }

    /// Runs `InitialLogic` unless the object is initialised already.
    void Init() {
        if (!_initialized) InitialLogic();
    }

    bool Initialized() const { return _initialized; }

    virtual void Dispose() {}

protected:
    SingleTon() = default;

    virtual void InitialLogic() { _initialized = true; }
    void SetInitialized(bool initialized) { _initialized = initialized; }

private:
    /// Reaches the protected constructor of a `T` that is not final.
    struct Made final : T {};

    bool _initialized = false;
};

}  // namespace Core
