/*
 * Finds faces by name, and loads each font file when it is first opened.
 */
#include "platform/display/Fonts.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/display/Font.h"

namespace platform {

Face Fonts::face(std::string_view name) const {
  const auto found = faces_.find(name);
  return found == faces_.end() ? Face{} : found->second;
}

void Fonts::addFile(const std::string& file, std::string bytes) {
  auto font = std::make_shared<Font>(std::move(bytes), file);
  files_[file] = std::move(font);
}

Font* Fonts::open(const std::string& file) {
  if (!files_.contains(file)) {
    try {
      addFile(file, readFile(file));
    } catch (const Error& error) {
      logError(error.what());
    }
  }
  // After a failure this stores a null entry, so the file isn't read or logged again. `addFile`
  // can still replace it.
  return files_[file].get();
}

}  // namespace platform
