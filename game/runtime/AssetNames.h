// What the game makes of a file's path: its base name, its extension, and the names it goes by when packed or built in.
#pragma once

#include <string>
#include <string_view>

namespace game {

/// Without the last extension, unless a slash or backslash follows its dot: "data/x.y/name" stays as it is.
[[nodiscard]] std::string StripExt(std::string_view path);
/// The last extension without its dot, or "".
[[nodiscard]] std::string ExtractExt(std::string_view path);
/// What follows the last slash (or, when there is none, the last backslash).
[[nodiscard]] std::string StripDir(std::string_view path);
/// The base name, which is what the asset stores know a file by.
[[nodiscard]] std::string StripAll(std::string_view path);

/// The extension that replaces a file's own when names are packed: pictures, XML and sounds each have one.
[[nodiscard]] std::string_view packedExtension(std::string_view path);
[[nodiscard]] std::string withPackedExtension(std::string_view path, std::string_view extension);

/// The name under which an asset is built into the game: data/graphic/hd/title_BG.jpg is datagraphichdtitle_bgAsset.
[[nodiscard]] std::string embeddedName(std::string_view path);

}  // namespace game
