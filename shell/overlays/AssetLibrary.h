// Asset packs and the one registry of the named assets they carry. A pack is a zip or a folder whose "assets.xml"
// lists its assets in order (docs/overlays.md); each overlay loads one and takes its promotion XML and pictures from
// the registry by name. Packs load strictly one after another; the registry is flat and keeps everything for the run,
// and a name registered again replaces the earlier asset.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Scope.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Image.h"

namespace shell::overlays {

/// One queued request.
struct AssetQue {
  std::string filePath;
  std::function<void()> successFunction;
  /// May be empty.
  std::function<void()> failFunction;
};

class AssetLibrary {
 public:
  /// What an asset gives each time it is asked for: a picture at its own size, or the bytes of a data file (a leading
  /// byte-order mark removed) or of a font.
  using Instance = std::variant<std::shared_ptr<platform::Image>, std::string>;

  static constexpr std::string_view kPackExtension = ".pack";
  static constexpr std::string_view kIndexFile = "assets.xml";
  static constexpr std::string_view kFontMarker = "fontdef";
  /// What a font marker's companion has in place of the marker.
  static constexpr std::string_view kFontExtension = "ttf";

  /// Queues the pack and starts it at once when none is loading. The callbacks run on a later frame.
  static void loadAssetSWF(const std::string& filePath, std::function<void()> successFunction,
                           std::function<void()> failFunction = {});
  /// A new instance each time; none for a name never registered, or registered without a file behind it.
  [[nodiscard]] static std::optional<Instance> getInstance(const std::string& name);
  /// The pixels of a picture asset; null for anything else.
  [[nodiscard]] static std::shared_ptr<const platform::Bitmap> getBitmapData(const std::string& name);
  /// Every name in registration order, a name registered twice listed twice.
  [[nodiscard]] static const std::vector<std::string>& getAssetList() { return state().assetNames; }
  [[nodiscard]] static bool loading() { return state().loadingNow; }

 private:
  /// The bytes behind a name; pictures are decoded on first use.
  struct Factory {
    std::string file;
    std::string bytes;
    mutable std::shared_ptr<const platform::Bitmap> decoded;
  };

  static void startNext();
  static void load(const AssetQue& request);
  static void finish();

  /// The run's registry and queue, held by the shell context: empty at its start.
  struct State {
    std::deque<AssetQue> remoteAssetQue;
    bool loadingNow = false;
    std::map<std::string, std::shared_ptr<Factory>> classes;
    std::vector<std::string> assetNames;
    platform::Scope scope;
  };
  [[nodiscard]] static State& state();
};

}  // namespace shell::overlays
