/*
 * Finds things in a hidden-object scene through what the player can see: it reads the list that
 * shows, matches its pictures or words to the sprites of the scene, and taps a point where the
 * thing is really hit. A sprite's name is a number that serves as its id and as its index into the
 * scene's item list. The sets of tapped ids, decoys and wrong guesses carry over from one call to
 * the next, as does the remembered list, so one robot should serve one level.
 */
#include "tests/support/game/PlayRobot.h"

#include <algorithm>
#include <cctype>

#include "game/model/ConstClass.h"
#include "game/model/TGlobalClass.h"
#include "game/play/GameScreen.h"
#include "game/play/HOObjects.h"
#include "game/runtime/ExtendTextField.h"
#include "game/runtime/Global.h"
#include "game/runtime/TNonStateButton.h"
#include "platform/core/Runtime.h"
#include "platform/core/Xml.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "tests/support/game/PlayView.h"
#include "tests/support/game/Reads.h"
#include "tests/support/game/Screens.h"

namespace support {
namespace {

using platform::Point;

// The strip of the list ends here. List entries are looked for to the left of it, and scene taps
// are kept to the right.
constexpr double kListRight = 200;
constexpr double kListTop = 100, kListBottom = 460;
constexpr int kSamples = 9;

// Lower case comes first, so the quote marker is found however it is written: "King_quote_s"
// becomes "king's". The first marker is replaced, and later ones stay.
std::string lowered(std::string text) {
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (const auto at = text.find("_quote_"); at != std::string::npos) text.replace(at, 7, "'");
  return text;
}

std::vector<std::string> split(const std::string& text) {
  // Starts with one empty word, because back() needs an element. Two blanks in a row therefore
  // give an empty word between them, which counts when the words are compared.
  std::vector<std::string> words{{}};
  for (const char letter : text) {
    if (letter == ' ') {
      words.emplace_back();
    } else {
      words.back() += letter;
    }
  }
  return words;
}

/// Whether a word of the list, however it is written, names this word: as it is, with blanks for some letters, or
/// with its letters shuffled.
bool sameWord(const std::string& shown, const std::string& word) {
  // For "lamp", both "l_mp" and "pmal" fit, but "p_al" does not: a blank is accepted only with the
  // other letters in place, since sorting treats it as a character of its own.
  if (shown.size() != word.size()) return false;
  bool pattern = true;
  for (std::size_t at = 0; at < shown.size(); ++at) pattern = pattern && (shown[at] == '_' || shown[at] == word[at]);
  if (pattern) return true;
  std::string a = shown, b = word;
  std::ranges::sort(a);
  std::ranges::sort(b);
  return a == b;
}

// Matches a list entry to a thing's name. For one of several, "3 candles" loses its count and must
// equal the plural or the name with an "s". Anything else is compared word by word, so shuffled
// letters may not cross from one word to another.
bool namesItem(const std::string& entry, const std::string& word, const std::string& plural, bool multiple) {
  const std::string shown = lowered(entry);
  const std::string name = lowered(word);
  const auto blank = shown.find(' ');
  const bool counted = blank != std::string::npos && std::isdigit(static_cast<unsigned char>(shown[0]));
  if (counted && multiple) {
    const std::string rest = shown.substr(blank + 1);
    return rest == lowered(plural) || rest == name + "s";
  }
  const auto shownWords = split(shown), itemWords = split(name);
  if (shownWords.size() != itemWords.size()) return false;
  for (std::size_t at = 0; at < shownWords.size(); ++at) {
    if (!sameWord(shownWords[at], itemWords[at])) return false;
  }
  return true;
}

// Goes by the centre, so an entry whose edge reaches out of the strip still belongs to the list.
bool inList(const platform::DisplayObject& object) {
  const Point center = object.globalBounds().center();
  return center.x < kListRight && center.y > kListTop && center.y < kListBottom;
}

// Looks at the first child alone. The result is null for an item without children or with another
// kind of child, and callers have to expect that.
const game::PixelPerfectObject* pictureOf(const platform::Sprite& item) {
  return item.numChildren() ? dynamic_cast<const game::PixelPerfectObject*>(item.children().front().get()) : nullptr;
}

// The shown region has to lie within the item's region of the same bitmap, so a trimmed icon still
// matches. With an item 40 wide at x 100, an icon 30 wide at x 105 fits, since 135 is not beyond
// 140; the height is tested alike.
bool samePicture(const platform::Texture& shown, const platform::Texture& item) {
  if (shown.bitmap() != item.bitmap()) return false;
  const platform::Rect a = shown.region(), b = item.region();
  return a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
}

/// The scene's item list as the player knows it: each thing's word, whether it is one of several, and its plural.
struct KnownItem {
  std::string word, plural;
  bool multiple = false, findable = false, logo = false;
};

std::vector<KnownItem> knownItems() {
  // The level's own list: a training level plays a list of its own order, not the one its pack number names.
  const std::string file = "data/graphic/hd/" + support::playScreen().levelFiles().itemList + ".xml";
  // Every entry is kept, even one that cannot be found, because the scene's ids index this vector
  // and a skipped entry would shift all that follow.
  std::vector<KnownItem> items;
  for (const platform::Xml& entry : platform::Xml::load(file).children()) {
    const std::string name = entry.textAttribute("name");
    const auto comma = name.find(',');
    // "lamp,nm" gives the type "nm" and the word "lamp". "candle_1,nm,mul" gives "nm,mul", and its
    // word is cut at the underscore to "candle". A name without a comma serves as type and word
    // both.
    const std::string type = comma == std::string::npos ? name : name.substr(comma + 1);
    KnownItem known;
    known.multiple = type.find("nm,mul") != std::string::npos;
    known.findable = !known.multiple && type.find("nm") != std::string::npos &&
                     type.find("nm,logo") == std::string::npos && type.find("nm,coin") == std::string::npos;
    known.logo = type.find("nm,logo") != std::string::npos;
    known.word = known.multiple ? name.substr(0, std::min(name.find('_'), comma)) : name.substr(0, comma);
    known.plural = entry.textAttribute("plural");
    items.push_back(known);
  }
  return items;
}

}  // namespace

/// A finger on the headless stage.
class Finger : public Hand {
 public:
  explicit Finger(HeadlessStage& stage) : stage_(stage) {}
  // The extra step lets the game run on before the caller looks at the scene again, as findOne()
  // does to see whether the item went.
  void tap(Point at) override {
    stage_.tap(at);
    stage_.step();
  }
  void drag(Point from, Point to, int steps) override {
    stage_.drag(from, to, steps);
    stage_.step(2);
  }
  void wait(platform::Seconds time) override { stage_.wait(time); }
  bool waitUntil(const std::function<bool()>& done, platform::Seconds limit) override {
    return stage_.waitUntil(done, limit);
  }

 private:
  HeadlessStage& stage_;
};

// hand_ is set from *finger_, so finger_ must be declared before it in the class: members are
// initialised in the order of their declaration.
PlayRobot::PlayRobot(HeadlessStage& stage) : finger_(std::make_unique<Finger>(stage)), hand_(*finger_) {}

// An entry is either a picture with an empty word, or a word without a picture. Code that reads it
// tells the two apart by whether the picture is set.
struct PlayRobot::Wanted {
  std::optional<platform::Texture> picture;
  std::string word;
};

std::vector<platform::Sprite*> PlayRobot::sceneItems() const {
  std::vector<platform::Sprite*> items;
  const platform::Sprite* scene = PlayView::sceneLayer();
  if (!scene) return items;
  for (const auto& child : scene->children()) {
    auto* item = dynamic_cast<platform::Sprite*>(child.get());
    // Callers turn the name into a number with std::stoi, which throws on a name that does not
    // begin with one, so nameless sprites are dropped here. Things parked far off to the left are
    // dropped too.
    if (item && !item->name.empty() && item->showing() && item->x > -400) items.push_back(item);
  }
  return items;
}

std::vector<PlayRobot::Wanted> PlayRobot::wanted() const {
  std::vector<Wanted> entries;
  const platform::Sprite* scene = PlayView::sceneLayer();
  // The memorised list is laid out over the scene; every other list stands in the strip on the left.
  const bool memorising = playState().gameMode == game::GameMode::MEMORY_MODE;
  for (const game::PixelPerfectObject* icon : HeadlessStage::showing<game::PixelPerfectObject>()) {
    // Pictures inside the scene layer are the things themselves, not entries. Without this test a
    // memory level, which takes icons from anywhere, would list its whole scene.
    if ((memorising || inList(*icon)) && !(scene && scene->contains(*icon))) entries.push_back({icon->texture, {}});
  }
  for (const platform::TextField* field : HeadlessStage::showing<game::ExtendTextField>()) {
    const bool entry = field->text().find('\n') == std::string::npos && !field->text().empty();
    // Outside the strip, a text counts only in a memory level and only in the list's own colour,
    // which keeps other captions out.
    if (entry && (inList(*field) || (memorising && field->style.color == 0x381B0E))) {
      entries.push_back({std::nullopt, field->text()});
    }
  }
  return entries;
}

// Adds to what is remembered without duplicates and forgets nothing, so it can be called at every
// step. findOne() turns to this memory when no list shows.
void PlayRobot::lookAtList() {
  for (const Wanted& entry : wanted()) {
    if (entry.picture && std::ranges::find(remembered_, *entry.picture) == remembered_.end()) {
      remembered_.push_back(*entry.picture);
    }
    if (!entry.picture && std::ranges::find(rememberedWords_, entry.word) == rememberedWords_.end()) {
      rememberedWords_.push_back(entry.word);
    }
  }
}

// Every picture reads as "picture", so comparing two results shows a change of words or of length,
// but not one picture swapped for another.
std::vector<std::string> PlayRobot::findList() const {
  std::vector<std::string> shown;
  for (const Wanted& entry : wanted()) shown.push_back(entry.picture ? "picture" : entry.word);
  return shown;
}

std::optional<Point> PlayRobot::tapPoint(const platform::Sprite& item) {
  const game::PixelPerfectObject* picture = pictureOf(item);
  if (!picture) return std::nullopt;
  const platform::Rect bounds = picture->globalBounds();
  // The integer division makes the offsets 0, 1, -1, 2, -2 and so on to 4, -4, in tenths of the
  // size. A picture 80 wide at x 300 is thus tried at 340, 348, 332 and onwards, out to 308.
  for (int row = 0; row < kSamples; ++row) {
    for (int column = 0; column < kSamples; ++column) {
      // From the middle outwards, so that the tap lands well inside the picture when it can.
      const double u = 0.5 + ((column % 2 ? 1 : -1) * (column + 1) / 2) / (kSamples + 1.0);
      const double v = 0.5 + ((row % 2 ? 1 : -1) * (row + 1) / 2) / (kSamples + 1.0);
      const Point at{bounds.x + bounds.width * u, bounds.y + bounds.height * v};
      if (at.x < kListRight || at.x >= game::kStageWidth || at.y < 0 || at.y >= game::kStageHeight) continue;
      // The bounds may include transparent parts or be covered by other things, so a point counts
      // only if the stage reports this very picture there. When all 81 points fail, the caller
      // gets no point.
      if (HeadlessStage::objectAt(at) == picture) return at;
    }
  }
  return std::nullopt;
}

bool PlayRobot::bringLensTo(const platform::Sprite& item) {
  platform::Sprite& scene = *PlayView::sceneLayer();
  if (!scene.clipRect) return true;
  // The clip rectangle is in the scene's own coordinates, while the hand drags in those of the
  // stage, hence the conversions both ways.
  const platform::Rect window = *scene.clipRect;
  const Point center = item.globalBounds().center();
  const Point windowCenter = scene.localToGlobal(window.center());
  // The lens stays where it is if the item's centre is inside and a point of it can be tapped;
  // otherwise it is dragged from its middle to the item's centre.
  if (window.contains(scene.globalToLocal(center)) && tapPoint(item)) return true;
  hand_.drag(windowCenter, center, 6);
  return true;
}

bool PlayRobot::tapItem(platform::Sprite& item) {
  // The lens moves first, because the search for a point depends on what shows through it. If
  // there is still no point, the item is not marked as tapped and can be tried again later.
  if (playState().MagicLensMode) bringLensTo(item);
  const auto at = tapPoint(item);
  if (!at) return false;
  tapped_.insert(std::stoi(item.name));
  hand_.tap(*at);
  return true;
}

// Makes at most one tap on a thing, or one on the start prompt, and returns true when it tapped,
// even if the guess was wrong. While a window is open it just reads the list.
bool PlayRobot::findOne() {
  if (!PlayView::ready()) return false;
  if (windowOpen()) {
    lookAtList();
    return false;
  }
  const game::GameMode mode = playState().gameMode;
  if (mode == game::GameMode::MEMORYFLASH_MODE) {
    if (const game::ExtendTextField* prompt = PlayView::startPrompt()) {
      // What stands in the scene before the start is noted as a decoy, and this must happen before
      // the prompt is tapped: afterwards, the findable things not among the decoys are the ones to
      // tap.
      for (platform::Sprite* item : sceneItems()) decoys_.insert(std::stoi(item->name));
      hand_.tap(HeadlessStage::centerOf(*prompt));
      flashStarted_ = true;
      hand_.wait(1s);
      return true;
    }
    const auto known = knownItems();
    for (platform::Sprite* item : sceneItems()) {
      const int id = std::stoi(item->name);
      if (decoys_.contains(id) || tapped_.contains(id) || !known.at(static_cast<std::size_t>(id)).findable) continue;
      return tapItem(*item);
    }
    return false;
  }
  // This mode reads no list: any findable thing not yet tapped will do.
  if (mode == game::GameMode::SPECIAL_MODE) {
    const auto known = knownItems();
    for (platform::Sprite* item : sceneItems()) {
      const int id = std::stoi(item->name);
      if (!tapped_.contains(id) && known.at(static_cast<std::size_t>(id)).findable) return tapItem(*item);
    }
    return false;
  }
  lookAtList();
  // A word that fitted a thing not yet shown in the list may fit it once it shows, so misses hold only while the list
  // stays as it was.
  if (findList() != listAtMisses_) wrong_.clear();
  std::vector<Wanted> entries = wanted();
  // With no list on show, as after a memory level's list has gone, the entries come from memory.
  if (entries.empty()) {
    for (const platform::Texture& picture : remembered_) entries.push_back({picture, {}});
    for (const std::string& word : rememberedWords_) entries.push_back({std::nullopt, word});
  }
  // A remembered list may hold pictures and words both, when a picture of the scene was showing as it was read.
  const bool words = std::ranges::any_of(entries, [](const Wanted& entry) { return !entry.picture; });
  // The item list is loaded from its file on each call, so this is skipped when pictures alone are
  // wanted.
  const auto known = words ? knownItems() : std::vector<KnownItem>{};
  for (const Wanted& entry : entries) {
    for (platform::Sprite* item : sceneItems()) {
      const int id = std::stoi(item->name);
      if (tapped_.contains(id)) continue;
      const game::PixelPerfectObject* picture = pictureOf(*item);
      const bool match = entry.picture ? picture && samePicture(*entry.picture, picture->texture)
                                       : id < static_cast<int>(known.size()) &&
                                             namesItem(entry.word, known[static_cast<std::size_t>(id)].word,
                                                       known[static_cast<std::size_t>(id)].plural,
                                                       known[static_cast<std::size_t>(id)].multiple);
      if (!match || wrong_.contains({entry.word, id})) continue;
      // An item with no free point is passed over, and the search goes on to others that fit.
      if (!tapItem(*item)) continue;
      // A word that fits more than one thing may have named another: a tapped item that stays in the scene was not it.
      if (!entry.picture && item->parent() == PlayView::sceneLayer()) {
        // The pair is noted, not the item alone, so the item leaves tapped_ and stays open to
        // other words. The list is kept with it, so that the next call can tell whether the miss
        // still holds.
        wrong_.insert({entry.word, id});
        listAtMisses_ = findList();
        tapped_.erase(id);
      }
      return true;
    }
  }
  return false;
}

bool PlayRobot::findLogo() {
  if (!support::playScreen().ready() || windowOpen()) return false;
  const auto known = knownItems();
  for (platform::Sprite* item : sceneItems()) {
    const auto id = static_cast<std::size_t>(std::stoi(item->name));
    // Checking tapped_ keeps the logo from being tapped again while it is still vanishing, which
    // would make a caller that loops on this repeat itself.
    if (id < known.size() && known[id].logo && !tapped_.contains(static_cast<int>(id))) return tapItem(*item);
  }
  return false;
}

int PlayRobot::findAll(int atMost) {
  int found = 0;
  int idle = 0;
  // Training goes on to its next list with no window between: what follows belongs to another level.
  const std::string level = support::playScreen().levelFiles().itemList;
  // Idle turns are counted in a row: 40 of them at 0.25 seconds give up after about 10 seconds
  // without a tap, and any tap starts the count again.
  while (found < atMost && idle < 40) {
    if (windowOpen() || support::playScreen().levelFiles().itemList != level) return found;
    if (findOne()) {
      ++found;
      idle = 0;
      // The flash mode gets a longer pause after each tap than the others.
      hand_.wait(playState().gameMode == game::GameMode::MEMORYFLASH_MODE ? 2.6s : 0.2s);
    } else {
      ++idle;
      hand_.wait(0.25s);
    }
  }
  (void)hand_.waitUntil([] { return windowOpen(); }, 5s);
  // The count is returned whether or not a window came up in the wait before it.
  return found;
}

void PlayRobot::tapBackground() {
  const platform::Image* background = PlayView::background();
  // Tries a coarse grid from the top left, starting to the right of the list's strip, and taps the
  // first point where nothing covers the background. If there is none, it does nothing.
  for (double y = 20; y < game::kStageHeight; y += 37) {
    for (double x = 215; x < game::kStageWidth; x += 41) {
      if (HeadlessStage::objectAt({x, y}) == background) return hand_.tap({x, y});
    }
  }
}

// Compares pictures alone, so it is meant for a list of pictures. The tap is not noted in tapped_,
// which leaves the item open to findOne() later.
bool PlayRobot::tapUnlisted() {
  const std::vector<Wanted> entries = wanted();
  for (platform::Sprite* item : sceneItems()) {
    const game::PixelPerfectObject* picture = pictureOf(*item);
    const bool asked = std::ranges::any_of(entries, [&](const Wanted& entry) {
      return entry.picture && picture && samePicture(*entry.picture, picture->texture);
    });
    if (asked || item->name == "0") continue;
    if (const auto at = tapPoint(*item)) {
      hand_.tap(*at);
      return true;
    }
  }
  return false;
}

bool PlayRobot::press(std::string_view caption) {
  // A player presses a window only once it has been drawn.
  hand_.wait(platform::Seconds(1 / platform::runtime().frameRate()));
  for (game::TNonStateButton* button : HeadlessStage::showing<game::TNonStateButton>()) {
    // The caption has to match exactly, and a disabled button is passed over in case another with
    // the same caption can be pressed.
    if (button->_text->text() == caption && button->enabled()) {
      hand_.tap(HeadlessStage::centerOf(*button));
      return true;
    }
  }
  return false;
}

bool PlayRobot::waitForWindow(platform::Seconds limit) {
  return hand_.waitUntil([] { return windowOpen(); }, limit);
}

}  // namespace support
