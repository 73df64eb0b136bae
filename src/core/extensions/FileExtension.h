/// Whole-file reads and writes, folder housekeeping, path pieces, and objects saved as bytes.
///
/// Path pieces are texts with "/" between folders. The file operations block until the file system answers. Main
/// thread only.
#pragma once

#include <concepts>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/Message.h"
#include "core/extensions/Text.h"
#include "engine/base/Error.h"
#include "engine/base/FieldCodec.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/TypeInfo.h"

namespace Core::FileExtension {

/// The whole file. A failure, a missing file included, is logged and thrown again.
Engine::Bytes ReadFileToBytes(const Engine::Path& filePath);
/// Replaces the file's content, making its folder first. A bare file name is written in the working folder.
void WriteByteArrayToFile(Engine::BytesView byteArray, const Engine::Path& filePath);
/// Makes the folder that the file lies in, with any missing parents.
void CheckDirectoryExists(const Engine::Path& filePath);

/// Makes the folder, with any missing parents.
Engine::Path CreateDirIfNotExists(const Engine::Path& dirFullPath);
/// Deletes the folder with everything in it, when it is there.
void DeleteDirIfExists(const Engine::Path& dirFullPath);
/// Leaves the folder there and empty, whether or not it was there before.
void EmptyDirIfExists(const Engine::Path& dirFullPath);
/// Whether there was a file to delete.
bool DeleteFileIfExists(const Engine::Path& fileFullPath);

/// The second piece on its own when it begins with "/"; otherwise the two joined by one "/". An empty piece gives
/// the other.
std::string CombinePath(std::string_view selfPath, std::string_view toCombinePath);
/// What follows the last "/": the whole path without one, empty when the path ends with one.
std::string GetFileName(std::string_view filePath);
/// The file name without its last extension: "a.tar.gz" gives "a.tar".
std::string GetFileNameWithoutExtend(std::string_view filePath);
/// The file name's last extension with its dot, such as ".png"; empty when there is none.
std::string GetFileExtendName(std::string_view filePath);
/// What comes before the last "/", less the run of "/" in front of the file name: "a/b/c.png" gives "a/b",
/// "c.png" gives "", "/c.png" gives "/". Empty for an absent path.
std::string GetFolderPathOf(std::optional<std::string_view> path);

template <MaybeText S>
std::string GetFolderPath(const S& path) {
    return GetFolderPathOf(TextOf(path));
}

namespace Detail {

inline constexpr std::string_view SerializeFailure = "序列化对象时发生错误";

template <class Action>
decltype(auto) LoggingFailure(std::string_view what, Action action) {
    try {
        return action();
    } catch (const std::exception& failure) {
        MESSAGE_ERROR(fmt::format("{}: {}", what, failure.what()));
        throw;
    }
}

}  // namespace Detail

/// The object with all that it holds, as bytes that `Deserialize` reads back as the same type only. The object is
/// anything that fields can hold and that can be written: a struct with `Reflect`, a number, a text, a vector...
/// A failure is logged and thrown again.
template <Engine::WritableField T>
Engine::Bytes SerializeObj(const T& obj) {
    return Detail::LoggingFailure(Detail::SerializeFailure, [&] {
        Engine::Json document = Engine::Json::object();
        document["Type"] = Engine::FullTypeName(typeid(T));
        document["Value"] = Engine::FieldCodec<T>::Write(obj);
        return Engine::Bytes(document.dump());
    });
}

template <Engine::WritableField T>
void SerializeObj(const T& obj, const Engine::Path& filePath) {
    WriteByteArrayToFile(SerializeObj(obj), filePath);
}

/// Reads back what `SerializeObj` wrote for a `T`. Bytes of another type, or of anything else, throw; the failure
/// is logged first.
template <std::default_initializable T>
    requires Engine::WritableField<T>
T Deserialize(Engine::BytesView byteArray) {
    return Detail::LoggingFailure(Detail::SerializeFailure, [&] {
        const Engine::Json document = Engine::Json::parse(byteArray);
        const std::string wanted = Engine::FullTypeName(typeid(T));
        if (!document.is_object() || !document.contains("Type") || document["Type"] != wanted ||
            !document.contains("Value")) {
            throw Engine::Error("the bytes hold no {}", wanted);
        }
        T value{};
        Engine::ReadContext context;
        Engine::FieldCodec<T>::Read(document["Value"], value, context);
        return value;
    });
}

/// `Deserialize` of the file's bytes. Only a path takes this form, never a text, which would be read as the bytes.
template <std::default_initializable T, std::same_as<Engine::Path> P>
    requires Engine::WritableField<T>
T Deserialize(const P& filePath) {
    return Deserialize<T>(Engine::BytesView(ReadFileToBytes(filePath)));
}

}  // namespace Core::FileExtension
