/*
 * Turns one scene of a conversation file into spoken lines, with quote placeholders replaced and
 * the first and last captions fixed.
 */
#include "game/screens/SpokenLine.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "platform/core/Xml.h"

namespace game {

std::vector<SpokenLine> readLines(const platform::Xml& file, std::string_view sceneElement, int index,
                                  std::string_view lineElement) {
  const auto scenes = file.children(sceneElement);
  // An index past the end gives an empty element, which has no lines and so ends in the failure
  // below.
  const platform::Xml scene = index < std::ssize(scenes) ? scenes[index] : platform::Xml{};

  std::vector<SpokenLine> lines;
  for (const platform::Xml& line : scene.children(lineElement)) {
    lines.push_back({line.textAttribute("char") == "E" ? Speaker::Emma : Speaker::Greg,
                     platform::replaceAll(platform::replaceAll(line.text(), "_QUOTE_", "\""), "_QUOTE1_", "'"),
                     line.textAttribute("confirm")});
  }
  if (lines.empty()) file.fail(fmt::format("{} {} has no lines", sceneElement, index));

  lines.back().caption = "OK!";
  // Set after the last caption, so a scene with a single line says "Next" and not "OK!".
  lines.front().caption = kNextCaption;
  return lines;
}

}  // namespace game
