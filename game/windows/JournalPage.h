// A page of the journal. It flies in from below the stage, and out again when it is tapped.
#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace platform {
class AssetStore;
}  // namespace platform

namespace game {

class ExtendTextField;
class TextTable;

class JournalPage : public platform::Sprite {
 public:
  /// A page drawn on `picture`, with its words from `texts`, which must outlive it.
  JournalPage(const platform::Texture& picture, const TextTable& texts);

  /// Brings in page `index`, from 0.
  void flyIn(int index);
  /// Puts it away at once, without a word to `closed`.
  void park();

  /// It is flying in, and takes no tap until it has arrived.
  [[nodiscard]] bool tweeningDiary() const { return state_ == State::Arriving; }
  [[nodiscard]] bool isOpen() const { return state_ != State::Away; }
  [[nodiscard]] const ExtendTextField& words() const { return *diaryTxt_; }

  /// It was tapped, and has begun to fly out.
  platform::Signal<> closed;

 private:
  enum class State { Away, Arriving, Shown };

  void touchDiaryPage();

  State state_ = State::Away;
  const TextTable& texts_;
  std::shared_ptr<ExtendTextField> diaryTxt_;
};

/// The page's picture, in the window atlas of `lasting`, which must have been loaded.
[[nodiscard]] platform::Texture journalPagePicture(const platform::AssetStore& lasting);

}  // namespace game
