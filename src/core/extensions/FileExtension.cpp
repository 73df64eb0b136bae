#include "core/extensions/FileExtension.h"

#include <filesystem>

namespace Core::FileExtension {

Engine::Bytes ReadFileToBytes(const Engine::Path& filePath) {
    return Detail::LoggingFailure("读取文件时发生错误", [&] { return Engine::Files::Read(filePath); });
}

void WriteByteArrayToFile(Engine::BytesView byteArray, const Engine::Path& filePath) {
    CheckDirectoryExists(filePath);
    Engine::Files::Write(filePath, byteArray);
}

void CheckDirectoryExists(const Engine::Path& filePath) {
    const Engine::Path folder = filePath.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder);
}

Engine::Path CreateDirIfNotExists(const Engine::Path& dirFullPath) {
    std::filesystem::create_directories(dirFullPath);
    return dirFullPath;
}

void DeleteDirIfExists(const Engine::Path& dirFullPath) {
    if (std::filesystem::is_directory(dirFullPath)) std::filesystem::remove_all(dirFullPath);
}

void EmptyDirIfExists(const Engine::Path& dirFullPath) {
    DeleteDirIfExists(dirFullPath);
    std::filesystem::create_directories(dirFullPath);
}

bool DeleteFileIfExists(const Engine::Path& fileFullPath) {
    if (!std::filesystem::is_regular_file(fileFullPath)) return false;
    return std::filesystem::remove(fileFullPath);
}

std::string CombinePath(std::string_view selfPath, std::string_view toCombinePath) {
    if (toCombinePath.empty()) return std::string(selfPath);
    if (selfPath.empty() || toCombinePath.front() == '/') return std::string(toCombinePath);
    std::string combined(selfPath);
    if (combined.back() != '/') combined += '/';
    return combined += toCombinePath;
}

std::string GetFileName(std::string_view filePath) {
    const std::size_t slash = filePath.rfind('/');
    return std::string(slash == std::string_view::npos ? filePath : filePath.substr(slash + 1));
}

std::string GetFileNameWithoutExtend(std::string_view filePath) {
    std::string name = GetFileName(filePath);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

std::string GetFileExtendName(std::string_view filePath) {
    const std::string name = GetFileName(filePath);
    const std::size_t dot = name.rfind('.');
    // "name." has no extension: the dot alone is not one.
    if (dot == std::string::npos || dot + 1 == name.size()) return {};
    return name.substr(dot);
}

std::string GetFolderPathOf(std::optional<std::string_view> path) {
    if (!path || path->empty()) return {};
    const std::size_t slash = path->rfind('/');
    if (slash == std::string_view::npos) return {};
    std::size_t end = slash;
    while (end > 0 && (*path)[end - 1] == '/') --end;
    return end == 0 ? std::string("/") : std::string(path->substr(0, end));
}

}  // namespace Core::FileExtension
