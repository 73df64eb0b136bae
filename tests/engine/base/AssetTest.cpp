/*
 * Checks that AssetFormats picks a decoder by file extension and passes errors on. Decode turns
 * bytes into a finisher, which is then called with a loader for other assets. AddText must run
 * first, as it registers the text formats.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/Asset.h"
#include "engine/base/Error.h"

namespace {

using namespace Engine;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

TEST(AssetTest, FormatsAreChosenByExtension) {
    AssetFormats::AddText();
    // Throws if it is ever asked, which proves that a text asset loads nothing else.
    const AssetLoader none = [](const std::string& address) -> std::shared_ptr<Asset> {
        throw Error("no {}", address);
    };
    const auto asset = std::dynamic_pointer_cast<TextAsset>(AssetFormats::Decode(".json", R"({"a": 1})")(none));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Content, R"({"a": 1})");

    // The return type is written out because a body that only throws would deduce void.
    AssetFormats::Add(".broken", [](BytesView) -> AssetFormats::Finisher { throw Error("damaged content"); });
    EXPECT_THAT([] { AssetFormats::Decode(".broken", "x"); }, ThrowsMessage<Error>(HasSubstr("damaged")));
    EXPECT_THAT([] { AssetFormats::Decode(".nothing", "x"); }, ThrowsMessage<Error>(HasSubstr(".nothing")));
}

}  // namespace
