// The system's clipboard, for text. Without a window, as in a test, the app keeps a clipboard of its own.
#pragma once

#include <string>

namespace platform {

void setClipboardText(const std::string& text);
[[nodiscard]] std::string clipboardText();

}  // namespace platform
