/// Every address that a bake produces, with what kind of asset it is and where it comes from: templates are
/// checked against it, so references between assets are checked without loading any of them.
#pragma once

#include <map>
#include <string>
#include <typeinfo>

#include "engine/base/Json.h"

namespace Bake {

enum class AssetKind { Sprite, Template, Font, Clip, Controller, Text, Configuration, Sound };

class Catalog {
public:
    struct Entry {
        AssetKind Kind;
        /// The source, as messages name it.
        std::string File;
        /// For clips and controllers, what they were read into; the event check follows them.
        Engine::Json Content;
    };

    /// Throws for an address that is taken already, naming both sources.
    void Add(const std::string& address, AssetKind kind, const std::string& file, Engine::Json content = nullptr);
    const Entry* Find(const std::string& address) const;
    const std::map<std::string, Entry>& Entries() const { return _entries; }

    /// Changes whenever an address is added, dropped or changes kind, or a clip or controller changes.
    std::string Digest() const;

    /// Throws unless the address is known and of a kind that a field of type `wanted` can hold.
    void CheckReference(const std::string& address, const std::type_info& wanted) const;

private:
    std::map<std::string, Entry> _entries;
};

/// Builds the tree as the game would and runs every component's own check, with the addresses resolved from the
/// catalog; then checks that every event of the clips that its animators play reaches a method of a component
/// on the animator's object. Throws an error that starts with the origin of the part at fault.
void CheckTemplate(const Engine::Json& tree, const Catalog& catalog);

}  // namespace Bake
