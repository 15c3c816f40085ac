/*
 * Builds a tree of display objects from a pack's movie.xml and replays its keyframes on them. The
 * Reader walks the elements recursively, creating each child, setting its starting properties and
 * recording a Track when frames or keys affect it. Afterwards the movie needs only the tracks:
 * show() writes the values for one frame straight into the children. Playing, jumping and the
 * first display all go through show(), which relies on its callers for a frame within range.
 */
#include "platform/display/Movie.h"

#include <algorithm>

#include "platform/core/Pack.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextInput.h"

namespace platform {
namespace {

// The movie itself is depth 0, so groups may reach depth 32 and the next level fails. The limit
// keeps a deeply nested file from exhausting the stack, since reading recurses.
constexpr int kDeepestNesting = 32;

struct Property {
  const char* attribute;
  double DisplayObject::*member;
  double unit = 1;
};

// The order matters. "scale" sets both axes and comes first, so a scaleX or scaleY on the same
// element overrides it, both when placing and when curves are applied. The rotation unit turns the
// file's degrees into radians.
constexpr Property kProperties[] = {
    {"x", &DisplayObject::x},           {"y", &DisplayObject::y},
    {"pivotX", &DisplayObject::pivotX}, {"pivotY", &DisplayObject::pivotY},
    {"scale", &DisplayObject::scaleX},  {"scale", &DisplayObject::scaleY},
    {"scaleX", &DisplayObject::scaleX}, {"scaleY", &DisplayObject::scaleY},
    {"alpha", &DisplayObject::alpha},   {"rotation", &DisplayObject::rotation, radians(1)},
};

std::optional<Color> colorAttribute(const Xml& xml, std::string_view name) {
  // Bits outside kWhite are dropped, and text that does not parse as a number counts as no colour.
  const auto number = parseInt(xml.textAttribute(name));
  return number ? std::optional(static_cast<Color>(*number) & kWhite) : std::nullopt;
}

TextStyle styleOf(const Xml& xml) {
  const std::string across = xml.textAttribute("align");
  const std::string down = xml.textAttribute("valign");
  TextStyle style{.fontName = xml.textAttribute("font"),
                  .fontSize = xml.numberAttribute("size", 20),
                  .color = colorAttribute(xml, "color").value_or(kBlack),
                  .bold = xml.boolAttribute("bold"),
                  .autoScale = true};
  // Any other word, or none, leaves the alignment at the default of TextStyle.
  if (across == "left") style.hAlign = HAlign::Left;
  if (across == "right") style.hAlign = HAlign::Right;
  if (down == "top") style.vAlign = VAlign::Top;
  if (down == "bottom") style.vAlign = VAlign::Bottom;
  if (const auto rim = colorAttribute(xml, "outline")) style.outline = Outline{*rim};
  return style;
}

}  // namespace

/// What the frames do to one child.
struct Movie::Track {
  struct Curve {
    double DisplayObject::*member;
    std::map<int, double> keys;

    // Holds the first value before the first key and the last value after the last, and
    // interpolates linearly between. With 0 at frame 1 and 100 at frame 11, frame 6 finds 11 as
    // the next key and gives 5 / 10 of the way, 50.
    [[nodiscard]] double at(int frame) const {
      const auto next = keys.lower_bound(frame);
      // Needs at least one key, which readTrack ensures by dropping curves without any.
      if (next == keys.end()) return keys.rbegin()->second;
      if (next == keys.begin()) return next->second;
      const auto last = std::prev(next);
      const double since = static_cast<double>(frame) - last->first;
      return std::lerp(last->second, next->second, since / (static_cast<double>(next->first) - last->first));
    }
  };

  // Looked up again on each show(), which skips the track when the object can no longer be found.
  Handle object;
  /// First and last frames of the runs in which it shows. With none, the frames leave its visibility alone.
  std::vector<std::pair<int, int>> runs;
  std::vector<Curve> curves;
};

class Movie::Reader {
 public:
  Reader(Movie& movie, const Pack& pack) : movie_(movie), pack_(pack) {}

  void readChildren(Sprite& parent, const Xml& xml, int depth) {
    if (depth > kDeepestNesting) xml.fail("nested too deeply");
    for (const Xml& element : xml.children()) {
      // Keys describe the parent element's own track and are read by readTrack, not built as
      // children.
      if (element.name() == "key") continue;
      auto child = make(element, depth);
      place(*child, element);
      readTrack(*child, element);
      parent.addChild(std::move(child));
    }
  }

 private:
  std::shared_ptr<DisplayObject> make(const Xml& xml, int depth) {
    const std::string kind = xml.name();
    if (kind == "group" || kind == "button") {
      auto group = std::make_shared<Sprite>();
      group->useHandCursor = kind == "button";
      readChildren(*group, xml, depth + 1);
      return group;
    }
    // An image takes its size from its texture, so only the kinds below must state a width and
    // height.
    if (kind == "image") return std::make_shared<Image>(Texture(picture(xml), density(xml)));

    const double width = xml.requiredNumber("width");
    const double height = xml.requiredNumber("height");
    if (kind == "quad") return std::make_shared<Quad>(width, height, colorAttribute(xml, "color").value_or(kBlack));
    if (kind == "text") {
      return std::make_shared<TextField>(width, height, replaceAll(xml.text(), "\\n", "\n"), styleOf(xml));
    }
    if (kind != "input") xml.fail("not something a movie can hold");
    auto input = std::make_shared<TextInput>(width, height, styleOf(xml));
    input->maxChars = std::max(xml.intAttribute("maxChars"), 0);
    return input;
  }

  std::shared_ptr<const Bitmap> picture(const Xml& xml) {
    const std::string file = xml.requiredAttribute("src");
    // A reference to the map's slot, so that the decoded bitmap is stored for the next element
    // with the same src. Density belongs to each element's Texture, so one bitmap can be shown at
    // several sizes.
    auto& bitmap = pictures_[file];
    if (!bitmap) bitmap = Bitmap::decode(pack_.read(file), pack_.name() + "/" + file);
    return bitmap;
  }

  static double density(const Xml& xml) {
    const double pixelsPerPoint = xml.numberAttribute("density", 1);
    if (pixelsPerPoint <= 0) xml.fail("its density must be above 0");
    return pixelsPerPoint;
  }

  void place(DisplayObject& object, const Xml& xml) {
    object.name = xml.textAttribute("name");
    object.visible = xml.boolAttribute("visible", true);
    object.touchable = xml.boolAttribute("touchable", true);
    for (const Property& property : kProperties) {
      // Attributes that are absent are not written, otherwise a missing scaleX would undo "scale".
      if (xml.attribute(property.attribute))
        object.*property.member = xml.requiredNumber(property.attribute) * property.unit;
    }
    if (const int frame = xml.intAttribute("goto"); frame > 0) {
      // The lambda captures the movie and not the Reader, which is gone once load() returns. A
      // goto of 0 or less makes no link.
      object.clicked.connect(movie_.scope(), [&movie = movie_, frame] { movie.gotoAndStop(frame); });
    }
  }

  void readTrack(DisplayObject& object, const Xml& xml) {
    Track track;
    if (const auto frames = xml.attribute("frames")) {
      for (const std::string& run : split(*frames, ",")) {
        // A run without a dash has one piece, which is both front and back: "3-7,9" gives the runs
        // 3 to 7 and 9 to 9.
        const auto ends = split(run, "-");
        const auto first = parseInt(ends.front());
        const auto last = parseInt(ends.back());
        if (!first || !last) xml.fail("its frames are not numbers");
        track.runs.emplace_back(*first, *last);
      }
    }
    for (const Property& property : kProperties) {
      Track::Curve curve{property.member};
      for (const Xml& key : xml.children("key")) {
        if (!key.attribute(property.attribute)) continue;
        // A key without a frame belongs to frame 1, and of two keys for the same frame the later
        // one wins.
        curve.keys[key.intAttribute("frame", 1)] = key.requiredNumber(property.attribute) * property.unit;
      }
      if (!curve.keys.empty()) track.curves.push_back(std::move(curve));
    }
    // A child without runs or curves gets no track, so show() never overwrites what the app sets
    // on it.
    if (track.runs.empty() && track.curves.empty()) return;
    track.object = object.handle();
    movie_.tracks_.push_back(std::move(track));
  }

  Movie& movie_;
  const Pack& pack_;
  std::map<std::string, std::shared_ptr<const Bitmap>> pictures_;
};

Movie::Movie() = default;

Movie::~Movie() = default;

std::shared_ptr<Movie> Movie::load(const Pack& pack) {
  const Xml xml = Xml::parse(pack.read("movie.xml"), pack.name() + "/movie.xml");
  std::shared_ptr<Movie> movie(new Movie);
  movie->authoredSize_ = {xml.requiredNumber("width"), xml.requiredNumber("height")};
  // At least 1, because gotoAndStop clamps between 1 and this value and needs the bounds in order.
  movie->totalFrames_ = std::max(xml.intAttribute("frames", 1), 1);
  movie->playing_ = xml.boolAttribute("play");
  Reader(*movie, pack).readChildren(*movie, xml, 0);
  // Must follow the reading: it lays the values of frame 1 over those that place() has set.
  movie->show(1);
  return movie;
}

void Movie::gotoAndStop(int frame) {
  playing_ = false;
  show(std::clamp(frame, 1, totalFrames_));
}

void Movie::advance(Seconds elapsed) {
  // Steps one frame per call, however much time has elapsed.
  if (playing_ && currentFrame_ < totalFrames_) show(currentFrame_ + 1);
  Sprite::advance(elapsed);
}

// Overwrites visibility and animated members of tracked children, so a change made to those from
// outside lasts only until the next frame is shown.
void Movie::show(int frame) {
  currentFrame_ = frame;
  const auto holdsFrame = [frame](const auto& run) { return run.first <= frame && frame <= run.second; };
  for (const Track& track : tracks_) {
    const auto object = from(track.object);
    if (!object) continue;
    if (!track.runs.empty()) object->visible = std::ranges::any_of(track.runs, holdsFrame);
    for (const auto& curve : track.curves) (*object).*curve.member = curve.at(frame);
  }
}

}  // namespace platform
