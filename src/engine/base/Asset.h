/// Content that is loaded by address and shared: whoever holds the pointer keeps it alive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/base/Object.h"

namespace Engine {

class Asset : public Object {
public:
    /// The address that it was loaded from, or whatever its maker called it.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// Text or raw bytes: baked files ending in .bytes, .json or .txt.
class TextAsset final : public Asset {
public:
    explicit TextAsset(Bytes content) : Content(std::move(content)) {}

    const Bytes Content;
};

/// Hands an asset the others that it refers to. Throws for an address that does not exist.
using AssetLoader = std::function<std::shared_ptr<Asset>(const std::string& address)>;

/// Turns baked files, named <address><extension>, into assets. Decoding has two halves so that the slow one
/// (inflating, parsing) can run on any thread; objects are made by the second, on the main thread.
namespace AssetFormats {

using Finisher = std::function<std::shared_ptr<Asset>(const AssetLoader&)>;
using Decoder = std::function<Finisher(BytesView content)>;

/// The extension includes its dot.
void Add(std::string extension, Decoder decoder);
/// Throws for an unknown extension or damaged content.
Finisher Decode(std::string_view extension, BytesView content);

/// Reads .bytes, .json and .txt files as `TextAsset`s, with the content as it is.
void AddText();

}  // namespace AssetFormats
}  // namespace Engine
