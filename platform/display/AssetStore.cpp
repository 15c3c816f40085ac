/*
 * Reads queued files on workers and hands the results to the store on a frame. Each load takes
 * over the queue, starts one worker per file and is polled on frameStarted until all futures are
 * ready. It then sorts the contents into a temporary store, pairs pictures with atlas
 * descriptions, and moves everything into the real store only if nothing has thrown. The store
 * keeps handles to its loads, so that purge and the destructor can cancel them before the maps
 * they write to are gone.
 */
#include "platform/display/AssetStore.h"

#include <algorithm>
#include <future>
#include <variant>

#include <fmt/core.h>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/display/Worker.h"

namespace platform {
namespace {

using Content = std::variant<std::shared_ptr<Bitmap>, Xml>;

// Any one sign is enough: the file name, an XML declaration, or a UTF-8 byte order mark followed
// by a tag.
bool looksLikeXml(const std::string& path, std::string_view bytes) {
  return path.ends_with(".xml") || bytes.starts_with("<?xml") || bytes.starts_with("\xEF\xBB\xBF<");
}

// Runs on a worker with its own copies of the hooks and the path, so it doesn't touch the store.
Content readAsset(const AssetStore::Hooks& hooks, const std::string& path) {
  const Bytes bytes = hooks.read ? hooks.read(path) : readFile(path);
  if (looksLikeXml(path, bytes)) return Xml::parse(bytes, path);
  auto bitmap = hooks.decode ? hooks.decode(bytes, path) : Bitmap::decode(bytes, path);
  // A decode hook may leave the opacity undetermined, so it is worked out here, still off the main
  // thread.
  if (!bitmap->opaque()) bitmap->detectOpacity();
  return bitmap;
}

template <class Asset>
const Asset& lookUp(const std::map<std::string, Asset, std::less<>>& assets, std::string_view key, const char* kind) {
  if (const auto found = assets.find(key); found != assets.end()) return found->second;
  logError(fmt::format("no {} named \"{}\" is loaded", kind, key));
  // Static, because callers get a reference that must outlive this call. There is one for each
  // asset type.
  static const Asset kNothing;
  return kNothing;
}

}  // namespace

/// Destroying a load waits for its workers, so that none is left running a hook whose module has gone.
class AssetStore::Load {
 public:
  Load(AssetStore& store, std::function<void(double)> onProgress, std::function<void(const Error&)> onError)
      : store_(store), onProgress_(std::move(onProgress)), onError_(std::move(onError)) {
    // Emptying the queue here leaves paths enqueued later to the next load.
    for (const std::string& path : std::exchange(store.queue_, {})) {
      // A packaged_task can only be moved, so sharing it lets the worker's closure be copied. It
      // also catches what readAsset throws and keeps it in the future until get is called.
      auto reading = std::make_shared<std::packaged_task<Content()>>(
          [hooks = store.hooks_, path] { return readAsset(hooks, path); });
      files_.push_back({path, reading->get_future()});
      files_.back().worker = std::make_unique<Worker>([reading] { (*reading)(); });
    }
  }

  void follow(const Handle& self) {
    runtime().frameStarted.connect(scope_, [self](Seconds) {
      if (const auto load = self.lock<Load>()) load->poll(self);
    });
  }

 private:
  struct File {
    std::string path;
    std::future<Content> content;
    /// Last, so that it goes first.
    std::unique_ptr<Worker> worker;
  };

  void poll(const Handle& self) {
    const auto ready = [](const File& file) {
      // Headless runs count every file as ready, so get waits for the workers and the load ends in
      // its first poll.
      return runtime().options().headless || file.content.wait_for(0s) == std::future_status::ready;
    };
    const auto loaded = static_cast<std::size_t>(std::ranges::count_if(files_, ready));
    // With 3 of 4 files ready this reports 0.75. A failed file counts as ready too, and its error
    // surfaces in keep. An empty queue falls through and reports 1.
    if (loaded < files_.size()) return onProgress_(static_cast<double>(loaded) / static_cast<double>(files_.size()));

    // Comes before keep, because a future gives its content only once and no further poll may
    // follow.
    self.cancel();
    try {
      keep();
    } catch (const Error& error) {
      return onError_(error);
    }
    // Outside the try block, so an Error thrown by the callback itself isn't passed to onError_.
    onProgress_(1);
  }

  void keep() {
    // Filled first in place of the real store: if a file or an atlas throws, the real one is still
    // untouched.
    AssetStore fresh;
    for (File& file : files_) {
      const std::string key = std::filesystem::path(file.path).stem();
      Content content = file.content.get();
      if (const auto* bitmap = std::get_if<0>(&content)) {
        fresh.addTexture(key, Texture(*bitmap, store_.scale_));
      } else {
        fresh.addXml(key, std::get<Xml>(content));
      }
    }
    for (const auto& [key, xml] : fresh.documents_) {
      if (!fresh.textures_.contains(key)) continue;
      if (xml.name() != "TextureAtlas") xml.fail("not the description of an atlas");
      // extract takes the picture out of the textures, so it ends up in the store as an atlas
      // only.
      fresh.addTextureAtlas(key, TextureAtlas(fresh.textures_.extract(key).mapped(), xml, xml.source()));
    }

    for (auto& [key, texture] : fresh.textures_) store_.addTexture(key, std::move(texture));
    for (auto& [key, atlas] : fresh.atlases_) store_.addTextureAtlas(key, std::move(atlas));
    for (auto& [key, xml] : fresh.documents_) {
      // Moving an atlas out leaves its key in the map, so this test still recognises the
      // descriptions that were used up.
      if (!fresh.atlases_.contains(key)) store_.addXml(key, std::move(xml));
    }
  }

  AssetStore& store_;
  std::function<void(double)> onProgress_;
  std::function<void(const Error&)> onError_;
  std::vector<File> files_;
  Scope scope_;
};

AssetStore::AssetStore(double scale, Hooks hooks) : scale_(scale), hooks_(std::move(hooks)) {}

AssetStore::~AssetStore() { purge(); }

Handle AssetStore::loadQueue(Scope& owner, std::function<void(double)> onProgress,
                             std::function<void(const Error&)> onError) {
  const auto load = std::make_shared<Load>(*this, std::move(onProgress), std::move(onError));
  std::erase_if(loads_, [](const Handle& earlier) { return !earlier.active(); });
  // Finished loads have just been dropped from the list, so it holds no more than the active ones
  // and this one.
  load->follow(loads_.emplace_back(owner.adopt(load)));
  return loads_.back();
}

Texture AssetStore::getTexture(std::string_view key) const { return lookUp(textures_, key, "picture"); }

const TextureAtlas& AssetStore::getTextureAtlas(std::string_view key) const { return lookUp(atlases_, key, "atlas"); }

Xml AssetStore::getXml(std::string_view key) const { return lookUp(documents_, key, "XML file"); }

std::shared_ptr<const Bitmap> AssetStore::getBitmapData(std::string_view key) const {
  return atlases_.contains(key) ? getTextureAtlas(key).whole().bitmap() : getTexture(key).bitmap();
}

bool AssetStore::has(std::string_view key) const {
  return textures_.contains(key) || atlases_.contains(key) || documents_.contains(key);
}

void AssetStore::purge() {
  // The list is detached before cancelling, so the loop doesn't depend on loads_ staying unchanged
  // meanwhile.
  for (const Handle& load : std::exchange(loads_, {})) load.cancel();
  queue_.clear();
  textures_.clear();
  atlases_.clear();
  documents_.clear();
}

}  // namespace platform
