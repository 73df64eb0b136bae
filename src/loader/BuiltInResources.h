/// The assets that ship beside the program in its resources folder (Environment::ContentDir/resources): what the
/// boot needs before the content package is up, such as the patch window, its pictures and the text's typeface.
/// Assets are found by address as in the package: a file named <address><extension>, a wrapper (sprite, template,
/// font) before the picture or typeface that it wraps. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Asset.h"
#include "loader/Loader.h"

namespace Engine {
class Font;
class Template;
}  // namespace Engine

namespace Loader::BuiltInResources {

/// The asset at the address, with the assets that it refers to. Throws an `Error` that names the address when there
/// is no such asset or it is damaged.
std::shared_ptr<Asset> Load(const std::string& address);

/// Throws unless the asset is a template.
std::shared_ptr<Template> LoadTemplate(const std::string& address);
std::shared_ptr<Font> LoadFont(const std::string& address);

}  // namespace Loader::BuiltInResources
