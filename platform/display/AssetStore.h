// Loads pictures, atlases and XML files off the main thread and keeps them under their base names: "data/English.xml"
// is "English". A picture and an atlas description of one base name, loaded together, make an atlas.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Scope.h"
#include "platform/core/Xml.h"
#include "platform/display/TextureAtlas.h"

namespace platform {

class AssetStore {
 public:
  /// Both run on worker threads, and throw Error for what they can't read.
  struct Hooks {
    /// The bytes at a path. By default, the shipped file's.
    std::function<std::string(const std::string& path)> read;
    /// The picture in a file that is not XML. By default, `Bitmap::decode`.
    std::function<std::shared_ptr<Bitmap>(std::string_view bytes, const std::string& path)> decode;
  };

  /// `scale` is how many pixels of its pictures make a point.
  explicit AssetStore(double scale = 1, Hooks hooks = {});
  AssetStore(const AssetStore&) = delete;
  AssetStore& operator=(const AssetStore&) = delete;
  ~AssetStore();

  void enqueue(std::string path) { queue_.push_back(std::move(path)); }
  /// Loads what is queued. On later frames `onProgress` gets the share loaded, and exactly 1 once all can be read. If a
  /// file fails, `onError` is called in its place and nothing of this load is kept.
  Handle loadQueue(Scope& owner, std::function<void(double)> onProgress, std::function<void(const Error&)> onError);

  /// A key that the store doesn't hold is logged as an error and gives an empty asset.
  [[nodiscard]] Texture getTexture(std::string_view key) const;
  [[nodiscard]] const TextureAtlas& getTextureAtlas(std::string_view key) const;
  [[nodiscard]] Xml getXml(std::string_view key) const;
  /// The pixels of a picture or an atlas.
  [[nodiscard]] std::shared_ptr<const Bitmap> getBitmapData(std::string_view key) const;
  [[nodiscard]] bool has(std::string_view key) const;

  void addTexture(const std::string& key, Texture texture) { textures_[key] = std::move(texture); }
  void addTextureAtlas(const std::string& key, TextureAtlas atlas) { atlases_[key] = std::move(atlas); }
  void addXml(const std::string& key, Xml xml) { documents_[key] = std::move(xml); }
  void removeTexture(const std::string& key) { textures_.erase(key); }
  void removeTextureAtlas(const std::string& key) { atlases_.erase(key); }
  void removeXml(const std::string& key) { documents_.erase(key); }
  /// Drops everything, and abandons the loads under way.
  void purge();

 private:
  class Load;

  double scale_;
  Hooks hooks_;
  std::vector<std::string> queue_;
  std::map<std::string, Texture, std::less<>> textures_;
  std::map<std::string, TextureAtlas, std::less<>> atlases_;
  std::map<std::string, Xml, std::less<>> documents_;
  std::vector<Handle> loads_;
};

}  // namespace platform
