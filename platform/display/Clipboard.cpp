/*
 * Passes text to and from SDL's clipboard while its video subsystem runs, and otherwise to a
 * string in the process.
 */
#include "platform/display/Clipboard.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

std::string& ownClipboard() {
  static std::string text;
  return text;
}

bool systemClipboard() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

void setClipboardText(const std::string& text) {
  if (!systemClipboard()) {
    ownClipboard() = text;
    return;
  }
  if (SDL_SetClipboardText(text.c_str()) != 0) logError(std::string("The clipboard took nothing: ") + SDL_GetError());
}

std::string clipboardText() {
  if (!systemClipboard()) return ownClipboard();
  char* text = SDL_GetClipboardText();
  // SDL owns the buffer until it is freed, so the text is copied first. Null becomes an empty
  // string.
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

}  // namespace platform
