// An authored view made of data alone: named pictures, texts and groups over a run of frames. docs/movies.md has the
// format. Its children exist on every frame, so what is bound to one stays bound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform {

class Pack;

class Movie : public Sprite {
 public:
  /// From the pack's movie.xml. Throws Error, which names the file.
  [[nodiscard]] static std::shared_ptr<Movie> load(const Pack& pack);
  ~Movie() override;

  /// The size that it was drawn for.
  [[nodiscard]] double authoredWidth() const { return authoredSize_.x; }
  [[nodiscard]] double authoredHeight() const { return authoredSize_.y; }

  /// Frames count from 1. A playing movie goes on by one with each frame of the app, and stops on its last.
  [[nodiscard]] int currentFrame() const { return currentFrame_; }
  [[nodiscard]] int totalFrames() const { return totalFrames_; }
  void play() { playing_ = true; }
  void gotoAndStop(int frame);

  void advance(Seconds elapsed) override;

 private:
  class Reader;
  struct Track;

  Movie();
  void show(int frame);

  Point authoredSize_;
  int currentFrame_ = 1;
  int totalFrames_ = 1;
  bool playing_ = false;
  std::vector<Track> tracks_;
};

}  // namespace platform
