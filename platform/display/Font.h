// One font file. Its measures scale exactly with the size, so text wraps the same in every window.
#pragma once

#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Geometry.h"

namespace platform {

class Font {
 public:
  /// Throws Error, which names `source`, when the bytes are not a font.
  Font(std::string bytes, const std::string& source);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  [[nodiscard]] double width(const std::string& line, double size) const;
  [[nodiscard]] double ascent(double size) const;
  [[nodiscard]] double lineHeight(double size) const;

  /// Draws one line that starts at the pixel `baseline`. `size` is the type's size in pixels, across and down.
  void draw(const std::string& line, Point size, Point baseline, Color color, Bitmap& target);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace platform
