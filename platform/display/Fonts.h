// The type faces that texts ask for by name.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Bitmap.h"

namespace platform {

class Font;

struct Outline {
  Color color = kBlack;
  /// In points.
  double width = 1;

  bool operator==(const Outline&) const = default;
};

struct Face {
  /// Shipped files, or names given to `Fonts::addFile`.
  std::string file = "data/fonts/Judson-Regular.ttf";
  std::string boldFile = "data/fonts/Judson-Bold.ttf";
  /// For texts that don't have one of their own.
  std::optional<Outline> outline;
};

class Fonts {
 public:
  void define(const std::string& name, Face face) { faces_[name] = std::move(face); }
  /// A name that was never defined has the default face.
  [[nodiscard]] Face face(std::string_view name) const;

  /// Registers a font that is not a shipped file. Throws Error when the bytes are not a font.
  void addFile(const std::string& file, std::string bytes);
  /// Null when the file can't be read, which is logged once.
  [[nodiscard]] Font* open(const std::string& file);

 private:
  std::map<std::string, Face, std::less<>> faces_;
  std::map<std::string, std::shared_ptr<Font>> files_;
};

[[nodiscard]] Fonts& fonts();

}  // namespace platform
