/// A record that the storage manager saves with all the others.
#pragma once

namespace Core {

class IStorage {
public:
    virtual ~IStorage() = default;
    /// Throws when the record cannot be saved.
    virtual void Save() = 0;

    /// Saves, or logs why the record could not be saved and gives false. Every save of the game goes this way, the
    /// storage manager's and a record's own alike: a record that cannot be saved costs its unsaved changes, never
    /// the run.
    bool TrySave();
};

}  // namespace Core
