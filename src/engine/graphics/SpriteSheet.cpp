/*
 * Loads a sheet in two steps: the JSON's outline is checked when the content is parsed, and the
 * returned finisher loads the texture and cuts the sprites from it. The sprites keep the order of
 * the JSON and share one texture object. An error in any entry throws, so a sheet is never made
 * with some of its sprites left out.
 */
#include "engine/graphics/SpriteSheet.h"

#include "engine/base/Error.h"
#include "engine/base/FieldCodec.h"
#include "engine/base/Json.h"

namespace Engine {

void AddSpriteSheetFormat() {
    AssetFormats::Add(".sheet", [](BytesView content) -> AssetFormats::Finisher {
        auto json = std::make_shared<Json>(Json::parse(content));
        if (!json->is_object() || !(*json)["texture"].is_string() || !(*json)["sprites"].is_array()) {
            throw Error("a sprite sheet is an object that gives the address of its \"texture\" and its \"sprites\"");
        }
        return [json](const AssetLoader& load) -> std::shared_ptr<Asset> {
            const std::string& address = (*json)["texture"].get_ref<const std::string&>();
            auto texture = std::dynamic_pointer_cast<Texture>(load(address));
            if (!texture) throw Error("sprite sheet texture \"{}\" is no texture", address);
            std::vector<std::shared_ptr<Sprite>> sprites;
            for (const Json& entry : (*json)["sprites"]) {
                if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
                    throw Error("each sprite of a sheet has a \"name\"");
                }
                // Declared inside the loop, so no value carries over from the entry before. An
                // entry without a "rect" shows the whole texture.
                Rect rect{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
                Vec2 pivot(0.5f);
                float pixelsPerUnit = Sprite::DefaultPixelsPerUnit;
                Vec4 border(0);
                if (entry.contains("rect")) ReadValue(entry["rect"], rect);
                if (entry.contains("pivot")) ReadValue(entry["pivot"], pivot);
                if (entry.contains("pixelsPerUnit")) ReadValue(entry["pixelsPerUnit"], pixelsPerUnit);
                if (entry.contains("border")) ReadValue(entry["border"], border);
                // The texture is passed as a copy of the pointer, not moved, because the next
                // entries need it too.
                auto sprite = std::make_shared<Sprite>(texture, rect, pivot, pixelsPerUnit, border);
                sprite->SetName(entry["name"].get<std::string>());
                sprites.push_back(std::move(sprite));
            }
            return std::make_shared<SpriteSheet>(std::move(sprites));
        };
    });
}

}  // namespace Engine
