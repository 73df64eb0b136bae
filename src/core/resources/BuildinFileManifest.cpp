/*
 * Ties the list and the three texts of each entry to the asset's keys, which are spelled exactly
 * like the members they fill.
 */
#include "core/resources/BuildinFileManifest.h"

#include "engine/base/TypeBuilder.h"

namespace Core {

void BuildinFileManifest::Element::Reflect(TypeBuilder<Element>& type) {
    type.Field("PackageName", &Element::PackageName)
        .Field("FileName", &Element::FileName)
        .Field("FileCRC32", &Element::FileCRC32);
}

void BuildinFileManifest::Reflect(TypeBuilder<BuildinFileManifest>& type) {
    type.Field("BuildinFiles", &BuildinFileManifest::BuildinFiles);
}

}  // namespace Core
