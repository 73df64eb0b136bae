/*
 * Keeps two maps under the same picture index: the saved entries in `_galleryData` and the loaded
 * images in `_pictures`. Loading the record fills the second from the first through `ReadPicture`.
 * `SaveTexture` picks a free index and updates both maps, the picture file and the record, while
 * `LoadTexture` goes to the file only when no image is in memory.
 */
#include "game/data/GameGalleryData.h"

#include <fmt/format.h>

#include "core/Message.h"
#include "core/extensions/FileExtension.h"

namespace Code {

void AtlasData::Reflect(TypeBuilder<AtlasData>& type) {
    type.Field("PictureID", &AtlasData::PictureID).Field("LikeCount", &AtlasData::LikeCount);
}

void GameGalleryData::Reflect(TypeBuilder<GameGalleryData>& type) {
    type.With(StorageInfoAttribute("Gallery/CharacterGalleryData", "DefaultKey"))
        .Field("_galleryData", &GameGalleryData::_galleryData);
}

void GameGalleryData::OnLoad() {
    for (const auto& [id, atlas] : _galleryData) {
        // An unreadable picture gets no slot here, so `LoadTexture` tries its file again when
        // asked.
        if (auto picture = ReadPicture(id)) _pictures[id] = std::move(picture);
    }
    TrySave();
}

bool GameGalleryData::SaveTexture(int characterID, int likeCount, std::shared_ptr<PixelTexture> picture) {
    SaveFiles& files = Engine::Service<SaveFiles>();
    // Guest 2 owns 256 to 383. With an entry at 256 and a lone 257.png, the scan below settles on
    // 258.
    const int first = characterID * cellCount;
    int id = first;
    // A picture file without an entry is a photo of a record that fell back to its last good copy, or that could
    // not be read at all: it is never overwritten.
    while (id < first + cellCount && (_galleryData.contains(id) || files.ImageExists(PicturePath(id)))) ++id;
    // One past the block is the next guest's first index (384 for guest 2), so it must not be
    // used.
    if (id == first + cellCount) {
        MESSAGE_ERROR(fmt::format("The album of guest {} is full: the photo is not kept", characterID));
        return false;
    }
    _galleryData[id] = AtlasData{.PictureID = id, .LikeCount = likeCount};
    // The file is written before the pointer is moved away below. A null picture still takes the
    // index, without a file.
    if (picture) files.SaveImage(*picture, PicturePath(id));
    _pictures[id] = std::move(picture);
    TrySave();
    return true;
}

std::shared_ptr<PixelTexture> GameGalleryData::LoadTexture(int id) {
    // A slot holding null counts as missing and falls through to the file.
    if (const auto kept = _pictures.find(id); kept != _pictures.end() && kept->second) return kept->second;
    auto picture = ReadPicture(id);
    if (picture) _pictures[id] = picture;
    return picture;
}

std::string GameGalleryData::PicturePath(int id) const {
    return FileExtension::CombinePath(FileExtension::GetFolderPath(StorageFileName()), fmt::format("{0}.png", id));
}

std::shared_ptr<PixelTexture> GameGalleryData::ReadPicture(int id) const {
    // A failure ends here as null, so one bad file does not stop the loop in `OnLoad`.
    try {
        return Engine::Service<SaveFiles>().LoadImage(PicturePath(id));
    } catch (const std::exception& failure) {
        MESSAGE_WARNING(fmt::format("Album picture {} is left empty: {}", id, failure.what()));
        return nullptr;
    }
}

}  // namespace Code
