/*
 * Cuts one picture into named textures while reading the description, and afterwards answers
 * lookups from the map this fills.
 */
#include "platform/display/TextureAtlas.h"

#include <fmt/core.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Xml.h"

namespace platform {

TextureAtlas::TextureAtlas(Texture whole, const Xml& description, std::string source)
    : whole_(std::move(whole)), source_(std::move(source)) {
  for (const Xml& entry : description.children("SubTexture")) {
    const std::string name = entry.requiredAttribute("name");
    const Rect area{entry.requiredNumber("x"), entry.requiredNumber("y"), entry.requiredNumber("width"),
                    entry.requiredNumber("height")};
    // Has to come before the crop, which would silently trim a region that sticks out.
    if (area.empty() || !whole_.region().contains(area)) {
      throw Error(source_, fmt::format("\"{}\" lies outside the atlas picture", name));
    }
    // When a name occurs twice, the later entry replaces the earlier one.
    textures_[name] = whole_.cropped(area);
  }
}

Texture TextureAtlas::getTexture(std::string_view name) const {
  if (const auto found = textures_.find(name); found != textures_.end()) return found->second;
  logError(fmt::format("{}: no picture named \"{}\"", source_, name));
  return {};
}

}  // namespace platform
