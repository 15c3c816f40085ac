// Lists of the files that a screen loads, each read in turn through its own cursor. The lists are shared by all screens
// and belong to whichever filled them last.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

class assetPath {
 public:
  /// The folders that the getters put in front of a name. With `packed` each name gets its list's packed extension.
  void start(std::string graphics, std::string sounds, bool packed = false);
  void startSkeleton(std::string path) { skeletonPath = std::move(path); }

  // The next name of each list, with its folder, or "" once the list is used up.
  [[nodiscard]] std::string getGraphics() { return next(imageAr, imageAt_, graphicsPath, ".CorrandelI"); }
  [[nodiscard]] std::string getXml() { return next(xmlAr, xmlAt_, graphicsPath, ".CorrandelX"); }
  [[nodiscard]] std::string getSounds() { return next(soundAr, soundAt_, soundsPath, ".CorrandelS"); }
  [[nodiscard]] std::string getSkeleton() { return next(skeletonAr, skeletonAt_, skeletonPath, ".CorrandelSk"); }
  [[nodiscard]] std::string getSkeletonXml() {
    return next(skeletonXmlAr, skeletonXmlAt_, skeletonPath, ".CorrandelSkX");
  }
  [[nodiscard]] std::string getSkeletonTextureXml() {
    return next(skeletonTextureAr, skeletonTextureAt_, skeletonPath, ".CorrandelSkTX");
  }
  /// The name that the next sound is registered under, as it stands in `soundNameAr`.
  [[nodiscard]] std::string getSoundsName();

  /// Empties every list and rewinds every cursor.
  void reset();

  std::string graphicsPath, soundsPath, skeletonPath;
  std::vector<std::string> imageAr, xmlAr, soundAr, skeletonAr, skeletonXmlAr, skeletonTextureAr;
  std::vector<std::string> soundNameAr;  ///< Beside `soundAr`.

 private:
  [[nodiscard]] std::string next(const std::vector<std::string>& list, std::size_t& cursor, const std::string& folder,
                                 std::string_view packedExtension) const;

  bool packed_ = false;
  std::size_t imageAt_ = 0, xmlAt_ = 0, soundAt_ = 0, soundNameAt_ = 0;
  std::size_t skeletonAt_ = 0, skeletonXmlAt_ = 0, skeletonTextureAt_ = 0;
};

}  // namespace game
