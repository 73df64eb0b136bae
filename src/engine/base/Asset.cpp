/*
 * Keeps one table for the process, from file extension to decoder, behind a mutex. `Decode` picks
 * the decoder and runs it at once; the finisher it returns makes the asset later.
 */
#include "engine/base/Asset.h"

#include <map>
#include <mutex>

#include "engine/base/Error.h"

namespace Engine {

namespace {

/// Formats are registered once for the process and read from loading threads.
struct Formats {
    std::mutex mutex;
    std::map<std::string, AssetFormats::Decoder, std::less<>> decoders;
};

Formats& TheFormats() {
    static Formats formats;
    return formats;
}

}  // namespace

void AssetFormats::Add(std::string extension, Decoder decoder) {
    Formats& formats = TheFormats();
    const std::lock_guard lock(formats.mutex);
    // Adding an extension again replaces its decoder.
    formats.decoders.insert_or_assign(std::move(extension), std::move(decoder));
}

AssetFormats::Finisher AssetFormats::Decode(std::string_view extension, BytesView content) {
    Decoder decoder;
    {
        Formats& formats = TheFormats();
        const std::lock_guard lock(formats.mutex);
        const auto it = formats.decoders.find(extension);
        if (it == formats.decoders.end()) throw Error("no asset format reads files ending in \"{}\"", extension);
        // Copied so that the lock covers only the lookup: slow decoding holds up no other thread,
        // and a replaced entry cannot vanish during the call.
        decoder = it->second;
    }
    return decoder(content);
}

void AssetFormats::AddText() {
    const Decoder text = [](BytesView content) -> Finisher {
        // The finisher owns a copy of the bytes, as the view need not outlive this call.
        return [kept = Bytes(content)](const AssetLoader&) { return std::make_shared<TextAsset>(kept); };
    };
    for (const char* extension : {".bytes", ".json", ".txt"}) Add(extension, text);
}

}  // namespace Engine
