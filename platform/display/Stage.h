// The root of a window's display tree: how it is fitted to the window, and where keys arrive.
#pragma once

#include <memory>
#include <string_view>

#include "platform/display/Bitmap.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Sprite.h"

namespace platform {

class TextField;
class TextInput;

enum class ScaleMode {
  ShowAll,   ///< As large as fits, in proportion, with borders.
  NoBorder,  ///< Covers the window, in proportion, cropped.
  ExactFit,  ///< Stretched each way.
  NoScale,   ///< A point is a pixel, and the stage is as large as the window.
};
enum class StageAlign { Center, TopLeft, Bottom };

class Stage : public Sprite {
 public:
  Stage(int authoredWidth, int authoredHeight);

  Color color = kBlack;
  StageAlign align = StageAlign::Center;

  /// `stageWidth` or `stageHeight` changed, with the window's size or with the scale mode.
  Signal<> resized;
  /// Application-wide listeners hear a key before any other.
  Signal<KeyEvent&> applicationKeyDown;
  Signal<KeyEvent&> keyDown;
  Signal<KeyEvent&> keyUp;

  /// The window's size under NoScale, and otherwise the authored size.
  [[nodiscard]] int stageWidth() const;
  [[nodiscard]] int stageHeight() const;
  [[nodiscard]] Rect area() const { return {0, 0, stageWidth(), stageHeight()}; }
  [[nodiscard]] int windowWidth() const { return windowWidth_; }
  [[nodiscard]] int windowHeight() const { return windowHeight_; }

  [[nodiscard]] ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode mode);
  /// From the stage's points to the window's pixels.
  [[nodiscard]] Matrix windowTransform() const;

  /// The input that has the keyboard, or null.
  [[nodiscard]] std::shared_ptr<TextInput> focus() const;
  void setFocus(TextInput* input);

  /// The field whose text the player is selecting now; the selection of any other is dropped.
  void holdSelection(TextField* field);
  /// Puts the selected text on the clipboard. False, and the clipboard as it was, when nothing is selected.
  bool copySelection();

  // What the window reports.
  void setWindowSize(int width, int height);
  /// Returns whether the key's default action is still due.
  bool pressKey(Key key);
  void releaseKey(Key key);
  void typeText(std::string_view characters);

  [[nodiscard]] DisplayObject* hitTest(Point local) override;

 private:
  void reshape(ScaleMode mode, int width, int height);

  int authoredWidth_;
  int authoredHeight_;
  int windowWidth_;
  int windowHeight_;
  ScaleMode scaleMode_ = ScaleMode::ShowAll;
  Handle focus_;
  Handle selection_;
  bool typingPrevented_ = false;
};

/// The main window's.
[[nodiscard]] Stage& stage();

}  // namespace platform
