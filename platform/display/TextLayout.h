// Breaks a text into lines, places them in their box, and paints them.
#pragma once

#include <string>
#include <vector>

#include "platform/display/TextField.h"

namespace platform {

class TextLayout {
 public:
  TextLayout(const std::string& text, const TextStyle& style, Point box);

  [[nodiscard]] const Rect& bounds() const { return bounds_; }
  [[nodiscard]] int numLines() const { return static_cast<int>(lines_.size()); }
  [[nodiscard]] bool fits() const;
  [[nodiscard]] double measure(const std::string& line) const;

  /// The text as laid out, which positions count in bytes: carriage returns are left out.
  [[nodiscard]] const std::string& text() const { return text_; }
  /// The place between two characters nearest to a point of the box: a line by the height, a gap by the width.
  [[nodiscard]] std::size_t positionAt(Point point) const;
  /// What the text from `from` to `to` covers, a rectangle for each line it touches.
  [[nodiscard]] std::vector<Rect> spans(std::size_t from, std::size_t to) const;

  struct Picture {
    Texture texture;
    /// Takes the texture into the box.
    Matrix placement;
  };
  /// With `density` pixels to a point, across and down.
  [[nodiscard]] Picture paint(Point density) const;

 private:
  struct Line {
    std::string text;
    /// Where it starts in the text; the space at which a line breaks belongs to neither line.
    std::size_t start = 0;
    Point corner;
  };

  [[nodiscard]] Font* font() const;
  void arrange();
  void wrap(const std::string& paragraph, std::size_t start);

  TextStyle style_;
  Face face_;
  Point box_;
  std::string text_;
  double pitch_ = 0;
  std::vector<Line> lines_;
  Rect bounds_;
  bool brokeAWord_ = false;
};

}  // namespace platform
