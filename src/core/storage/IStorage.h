/// A record that the storage manager saves with all the others.
#pragma once

namespace Core {

class IStorage {
public:
    virtual ~IStorage() = default;
    /// Throws when the record cannot be saved.
    virtual void Save() = 0;
};

}  // namespace Core
