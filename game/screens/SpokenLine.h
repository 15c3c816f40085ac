// One line of a cut-scene, and how lines are read from conversation.xml and paintingDialog.xml.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Xml;
}

namespace game {

enum class Speaker { Emma, Greg };

inline constexpr const char* kNextCaption = "Next";

struct SpokenLine {
  Speaker speaker = Speaker::Emma;
  std::string text;
  std::string caption = kNextCaption;  ///< On the button while this line shows.
};

/// The `lineElement`s of the `index`th `sceneElement`. Throws `platform::Error` when there are none.
[[nodiscard]] std::vector<SpokenLine> readLines(const platform::Xml& file, std::string_view sceneElement, int index,
                                                std::string_view lineElement);

}  // namespace game
