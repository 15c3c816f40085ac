/*
 * Splits paths into folder, base name and extension, and builds the packed and built-in names from
 * those pieces. extensionDot decides where an extension starts for StripExt and ExtractExt, and
 * the other functions rest on these two. Extensions are lower-cased before a table lookup, so
 * "MP3" and "mp3" find the same row.
 */
#include "game/runtime/AssetNames.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Text.h"

namespace game {
namespace {

std::string lowerCase(std::string text) {
  // Taking the letter as unsigned char matters, since std::tolower is undefined for negative
  // values other than EOF, which bytes above 127 can be where char is signed.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

/// The place of the last extension's dot, or npos.
std::size_t extensionDot(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // In "data/x.y/name" the last dot is at 6 and a slash follows at 8, so the dot belongs to a
  // folder.
  if (dot == std::string_view::npos || path.find_first_of("/\\", dot) != std::string_view::npos) {
    return std::string_view::npos;
  }
  return dot;
}

struct PackedRow {
  std::string_view extension;  ///< In lower case.
  std::string_view packed;
};

constexpr PackedRow kPacked[] = {
    {"xml", ".CorrandelX"},
    {"mp3", ".CorrandelS"},
};
// The fallback for every extension without a row above, and for a path with none.
constexpr std::string_view kPackedPicture = ".CorrandelI";

struct EmbeddedKind {
  std::string_view extension;
  std::string_view suffix;
};

// Packed extensions stand here in lower case, so "a.mp3" and "a.CorrandelS" both get the suffix
// "Sound".
constexpr EmbeddedKind kEmbeddedKinds[] = {
    {"mp3", "Sound"}, {"corrandels", "Sound"}, {"xml", "xmlAsset"}, {"corrandelx", "xmlAsset"}, {"pex", "xmlAsset"},
};
constexpr std::string_view kEmbeddedOther = "Asset";

}  // namespace

std::string StripExt(std::string_view path) { return std::string(path.substr(0, extensionDot(path))); }

std::string ExtractExt(std::string_view path) {
  const std::size_t dot = extensionDot(path);
  return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot + 1));
}

std::string StripDir(std::string_view path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) slash = path.rfind('\\');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string StripAll(std::string_view path) { return StripDir(StripExt(path)); }

std::string_view packedExtension(std::string_view path) {
  const std::string extension = lowerCase(ExtractExt(path));
  for (const PackedRow& row : kPacked) {
    if (row.extension == extension) return row.packed;
  }
  return kPackedPicture;
}

std::string withPackedExtension(std::string_view path, std::string_view extension) {
  return StripExt(path) + std::string(extension);
}

std::string embeddedName(std::string_view path) {
  const std::string base = StripAll(path);
  const std::string extension = lowerCase(ExtractExt(path));
  std::string folders = StripExt(path);
  // An empty base, as in a path ending with a slash, leaves nothing to cut out.
  if (!base.empty()) folders = platform::replaceAll(folders, base, "");
  folders = platform::replaceAll(folders, "/", "");
  // Hyphens become underscores in the base name only. The suffix is added after lower-casing,
  // which keeps the capitals in "xmlAsset".
  std::string name = lowerCase(folders + platform::replaceAll(base, "-", "_"));
  for (const EmbeddedKind& kind : kEmbeddedKinds) {
    if (kind.extension == extension) return name + std::string(kind.suffix);
  }
  return name + std::string(kEmbeddedOther);
}

}  // namespace game
