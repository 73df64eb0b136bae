/// The photo album: every completion photo the player took, by picture index, with the likes shown beside it.
///
/// The photos of guest g take the indices g × 128 to g × 128 + 127 in the order they were taken, so a guest holds
/// at most 128 of them. Each picture is a PNG named after its index ("258.png") in the folder of the album's save
/// file; the pictures are read when the record loads and kept in memory from then on.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/storage/BaseStorage.h"
#include "engine/graphics/PixelTexture.h"
#include "game/Code.h"

namespace Code {

/// One saved photo: its own picture index and its likes.
struct AtlasData {
    static void Reflect(TypeBuilder<AtlasData>& type);

    int PictureID = 0;
    int LikeCount = 0;

    bool operator==(const AtlasData&) const = default;
};

class GameGalleryData final : public BaseStorage<GameGalleryData> {
public:
    /// Picture indices a guest's block holds.
    static constexpr int cellCount = 128;

    static void Reflect(TypeBuilder<GameGalleryData>& type);

    /// Picture index to its photo.
    const std::map<int, AtlasData>& GalleryData() const { return _galleryData; }

    /// Stores a new photo of the guest in the next index of its block whose picture file is not taken, writes the
    /// file at once and saves the record (a record that cannot be saved keeps the photo for this run). A full
    /// block refuses the photo with an error line and returns false.
    bool SaveTexture(int characterID, int likeCount, std::shared_ptr<PixelTexture> picture);

    /// The picture of an index: the one kept, else the one read from its file (kept from then on). Null when there
    /// is no such file or it cannot be read: the album shows an empty cell.
    std::shared_ptr<PixelTexture> LoadTexture(int id);

    /// The picture file of an index, as the save files name it ("Gallery/258.png").
    std::string PicturePath(int id) const;

protected:
    void OnLoad() override;

private:
    friend class BaseStorage<GameGalleryData>;

    GameGalleryData() = default;

    std::shared_ptr<PixelTexture> ReadPicture(int id) const;

    std::map<int, AtlasData> _galleryData;
    std::map<int, std::shared_ptr<PixelTexture>> _pictures;
};

}  // namespace Code
