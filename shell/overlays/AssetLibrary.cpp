/*
 * Loads asset packs one after another and keeps their files in memory by asset name. loadAssetSWF
 * queues a request, startNext takes the front one on a later frame, and load reads the pack's
 * index, registers its assets and fonts, runs the caller's callback and goes on through finish.
 * getInstance and getBitmapData then serve from the shared classes map, so they find an asset only
 * once its pack has loaded.
 */
#include "shell/overlays/AssetLibrary.h"

#include <filesystem>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Pack.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"
#include "platform/display/Fonts.h"
#include "shell/ShellContext.h"
#include "shell/services/FileStorage.h"

namespace shell::overlays {
namespace {

/// The name under which the daily content stores a copy of the pack: the updater writes only directly into the storage
/// folder, so a pack in a folder of its own is stored under its file's name.
std::string storedName(const std::string& pack) {
  if (!platform::contains(services::FileStorage::flatName(pack), "/")) return pack;
  return std::filesystem::path(pack).filename().string();
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kIndexRoot = "assets";

std::string withoutByteOrderMark(std::string text) {
  if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
  return text;
}

/// The asset that a font marker stands for: the marker with its first "fontdef" replaced.
std::string fontCompanion(const std::string& marker) {
  std::string companion = marker;
  // The marker must contain kFontMarker, as load checks before calling; otherwise find gives npos
  // and replace throws.
  companion.replace(companion.find(AssetLibrary::kFontMarker), AssetLibrary::kFontMarker.size(),
                    AssetLibrary::kFontExtension);
  return companion;
}

/// The packs queued behind this one wait for it, so a caller's failure stays with the caller.
void runCallback(const std::function<void()>& callback, const std::string& pack) {
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    platform::logError("The asset pack " + pack + " was handed to code that failed: " + error.what());
  }
}

}  // namespace

AssetLibrary::State& AssetLibrary::state() { return shell::context().held<State>(); }

void AssetLibrary::loadAssetSWF(const std::string& filePath, std::function<void()> successFunction,
                                std::function<void()> failFunction) {
  State& kept = state();
  kept.remoteAssetQue.push_back({filePath, std::move(successFunction), std::move(failFunction)});
  // With a pack under way the request just waits: if A and then B are asked for, B starts after
  // A's callback has run.
  if (!kept.loadingNow) startNext();
}

void AssetLibrary::startNext() {
  State& kept = state();
  if (kept.remoteAssetQue.empty()) {
    kept.loadingNow = false;
    return;
  }
  // Stays true until startNext finds the queue empty, which is why load calls finish after a
  // failure as well as after a success.
  kept.loadingNow = true;
  // Taken out of the queue before loading, because the callbacks may add requests to it.
  AssetQue request = std::move(kept.remoteAssetQue.front());
  kept.remoteAssetQue.pop_front();
  // Like any load, it completes on a later frame, so that a request made now joins the queue behind this one.
  platform::clock().after(kept.scope, platform::Seconds(0), [request = std::move(request)] { load(request); });
}

void AssetLibrary::load(const AssetQue& request) {
  std::string location;
  std::optional<platform::Pack> pack;
  platform::Xml index;
  try {
    // The pack is opened and its index parsed on whichever path useFile passes in; location keeps
    // that path for the names and messages below.
    services::FileStorage::useFile(storedName(request.filePath), request.filePath, [&](const std::string& path) {
      location = path;
      pack = platform::Pack::open(location);
      index = platform::Xml::parse(withoutByteOrderMark(pack->read(std::string(kIndexFile))),
                                   location + "/" + std::string(kIndexFile));
    });
  } catch (const platform::Error& error) {
    platform::logError(std::string("Asset pack not loaded: ") + error.what());
    runCallback(request.failFunction, request.filePath);
    return finish();
  }

  State& kept = state();
  std::vector<std::string> fonts;
  // An index with another root registers nothing and still ends in the success callback.
  if (index.name() != kIndexRoot) platform::trace(location + " is not a valid asset pack");
  for (const platform::Xml& asset :
       index.name() == kIndexRoot ? index.children("asset") : std::vector<platform::Xml>{}) {
    const auto name = asset.attribute("name");
    if (!name) continue;
    platform::trace("Registering " + *name);
    if (name->find(kFontMarker) != std::string::npos) fonts.push_back(fontCompanion(*name));
    // The name is noted even when its file is missing, and again when it repeats, whereas classes
    // holds one entry per name.
    kept.assetNames.push_back(*name);
    // An asset without a "file" attribute is stored in the pack under its own name.
    const std::string file = asset.textAttribute("file", *name);
    if (pack->files().contains(file)) {
      // The bytes are read now, so later lookups don't need the pack. A name already registered is
      // replaced, and the newest pack wins.
      kept.classes[*name] = std::make_shared<Factory>(Factory{location + "/" + file, pack->read(file), nullptr});
    } else {
      platform::trace(location + " lists " + *name + " without its file " + file);
      // The null entry also hides an asset of that name from an earlier pack; lookups treat it as
      // absent.
      kept.classes[*name] = nullptr;
    }
  }
  // Fonts wait until the whole index is read, since a marker may be listed before the font it
  // stands for. A font that fails to register is logged and the rest go on.
  for (const std::string& font : fonts) {
    const auto found = kept.classes.find(font);
    if (found == kept.classes.end() || !found->second) continue;
    try {
      platform::fonts().addFile(font, found->second->bytes);
    } catch (const platform::Error& error) {
      platform::logError(error.what());
    }
  }
  // Runs before finish, so the caller can use its assets before the next pack can replace them.
  runCallback(request.successFunction, request.filePath);
  finish();
}

void AssetLibrary::finish() { startNext(); }

std::optional<AssetLibrary::Instance> AssetLibrary::getInstance(const std::string& name) {
  const auto& classes = state().classes;
  const auto found = classes.find(name);
  if (found == classes.end() || !found->second) return std::nullopt;
  // The ending is matched exactly: "a.png" gives an image, "a.PNG" its raw bytes as text. Each
  // call makes a new Image over the one shared bitmap.
  if (name.ends_with(".png")) {
    const auto bitmap = getBitmapData(name);
    if (!bitmap) return std::nullopt;
    return std::make_shared<platform::Image>(platform::Texture(bitmap));
  }
  return withoutByteOrderMark(found->second->bytes);
}

std::shared_ptr<const platform::Bitmap> AssetLibrary::getBitmapData(const std::string& name) {
  const auto& classes = state().classes;
  const auto found = classes.find(name);
  if (found == classes.end() || !found->second || !name.ends_with(".png")) return nullptr;
  const Factory& factory = *found->second;
  // Decoding waits for the first request and its result is kept in the factory. A failure is not
  // kept, so the next request tries, and logs, again.
  if (!factory.decoded) {
    try {
      factory.decoded = platform::Bitmap::decode(factory.bytes, factory.file);
    } catch (const platform::Error& error) {
      platform::logError(error.what());
      return nullptr;
    }
  }
  return factory.decoded;
}

}  // namespace shell::overlays
