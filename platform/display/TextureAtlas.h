// Many named pictures in one, as a `TextureAtlas` element of `SubTexture`s describes them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/display/Texture.h"

namespace platform {

class Xml;

class TextureAtlas {
 public:
  TextureAtlas() = default;
  /// Throws Error, which names `source`, when a region has no name or lies outside the picture.
  TextureAtlas(Texture whole, const Xml& description, std::string source);

  /// An unknown name is logged as an error and gives the empty texture.
  [[nodiscard]] Texture getTexture(std::string_view name) const;
  [[nodiscard]] bool has(std::string_view name) const { return textures_.contains(name); }
  [[nodiscard]] const std::map<std::string, Texture, std::less<>>& textures() const { return textures_; }
  [[nodiscard]] const Texture& whole() const { return whole_; }

 private:
  Texture whole_;
  std::map<std::string, Texture, std::less<>> textures_;
  std::string source_;
};

}  // namespace platform
