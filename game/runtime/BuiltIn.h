// What the build puts into the game: its settings document and the build's own options.
#pragma once

#include <string_view>

namespace game::builtIn {

/// game/settings.xml as it was when the game was built.
[[nodiscard]] std::string_view settingsXml();
/// The key that the packed pictures were enciphered with.
[[nodiscard]] std::string_view assetKey();
[[nodiscard]] std::string_view analyticsSecretKey();
[[nodiscard]] std::string_view analyticsGameKey();

}  // namespace game::builtIn
