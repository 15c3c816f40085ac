/*
 * Hands out the names of a screen's files one at a time, each list through its own cursor. start
 * sets the folders and the packing but rewinds nothing; only reset does, and it keeps the folders.
 */
#include "game/runtime/AssetPath.h"

#include "game/runtime/AssetNames.h"

namespace game {

void assetPath::start(std::string graphics, std::string sounds, bool packed) {
  graphicsPath = std::move(graphics);
  soundsPath = std::move(sounds);
  packed_ = packed;
}

std::string assetPath::getSoundsName() {
  // This cursor is separate from getSounds', so call both once per sound to keep them in step.
  return soundNameAt_ < soundNameAr.size() ? soundNameAr[soundNameAt_++] : std::string();
}

void assetPath::reset() {
  for (auto* list : {&imageAr, &xmlAr, &soundAr, &soundNameAr, &skeletonAr, &skeletonXmlAr, &skeletonTextureAr}) {
    list->clear();
  }
  imageAt_ = xmlAt_ = soundAt_ = soundNameAt_ = skeletonAt_ = skeletonXmlAt_ = skeletonTextureAt_ = 0;
}

std::string assetPath::next(const std::vector<std::string>& list, std::size_t& cursor, const std::string& folder,
                            std::string_view packedExtension) const {
  if (cursor >= list.size()) return {};
  const std::string& name = list[cursor++];
  // When packed, "hero.png" in imageAr becomes "hero.CorrandelI" behind its folder.
  return folder + (packed_ ? withPackedExtension(name, packedExtension) : name);
}

}  // namespace game
