/*
 * Loads a page of HTML, lays it out with litehtml and paints it into a bitmap. load() checks the
 * size and the tree against the bounds, then build() and fetchMissing() take turns: each layout
 * notes the style sheets and pictures it lacked, and once all of them have been settled the page
 * is laid out anew. Container answers litehtml's questions and holds what the rounds share.
 * Pending requests and timers hang on requests_, which a new load, a refusal or completion clears.
 * The outcome comes through the clock, after load() has returned.
 */
#include "platform/net/HtmlPage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/core.h>
#include <litehtml.h>
#include <url.h>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"
#include "platform/display/Font.h"
#include "platform/display/Fonts.h"
#include "platform/net/Http.h"

namespace platform {
namespace {

/// Pages are fetched again with whatever their first round asked for, and no more rounds than this.
constexpr int kMostRounds = 3;
constexpr int kDefaultFontSize = 16;
constexpr int kBoldWeight = 600;
constexpr double kPointsPerInch = 72;
constexpr double kPixelsPerInch = 96;

// The look of elements that a page doesn't style itself.
constexpr const char* kDefaultStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, form, header, footer, section,
article, nav, aside, main, figure, figcaption, address, center, hr, table, caption { display: block; }
head, script, style, title, link, meta, noscript, template { display: none; }
li { display: list-item; }
table { display: table; border-collapse: separate; border-spacing: 2px; }
thead { display: table-header-group; } tbody { display: table-row-group; } tfoot { display: table-footer-group; }
tr { display: table-row; } td, th { display: table-cell; padding: 1px; vertical-align: middle; }
th { font-weight: bold; text-align: center; }
body { margin: 8px; color: #000000; }
h1 { font-size: 2em; margin: 0.67em 0; font-weight: bold; }
h2 { font-size: 1.5em; margin: 0.83em 0; font-weight: bold; }
h3 { font-size: 1.17em; margin: 1em 0; font-weight: bold; }
h4, h5, h6 { margin: 1.33em 0; font-weight: bold; }
p, blockquote, ul, ol, dl, pre, figure { margin: 1em 0; }
ul, ol { padding-left: 40px; } ul { list-style-type: disc; } ol { list-style-type: decimal; }
blockquote, figure { margin-left: 40px; margin-right: 40px; }
center { text-align: center; }
b, strong { font-weight: bold; } i, em, cite { font-style: italic; }
a { color: #0000ee; text-decoration: underline; cursor: pointer; }
hr { border: 1px inset #888888; margin: 0.5em 0; }
pre { white-space: pre; }
img { display: inline-block; }
)";

bool fetchable(const std::string& address) {
  const std::string lower = toLower(address);
  return lower.starts_with("http://") || lower.starts_with("https://");
}

// Packs 0xRRGGBB, so red 255, green 128 and blue 0 give 0xFF8000. The alpha is left out, and
// fill() passes it on separately.
Color colorOf(const litehtml::web_color& color) {
  return (Color(color.red) << 16) | (Color(color.green) << 8) | Color(color.blue);
}

/// Premultiplied `pixel` laid over `below`.
Pixel over(Pixel pixel, Pixel below) {
  // The share of the lower pixel that still shows through. A channel of 128 at alpha 128 over 200
  // gives 128 + (200 * 127 + 127) / 255 = 228; the 127 added rounds to the nearest.
  const std::uint32_t keep = 255 - alphaOf(pixel);
  if (keep == 255) return below;
  if (keep == 0) return pixel;
  Pixel result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t top = (pixel >> shift) & 0xFF;
    const std::uint32_t bottom = (below >> shift) & 0xFF;
    // Capped at 255, since a larger sum would carry into the neighbouring channel.
    result |= std::min<std::uint32_t>(255, top + (bottom * keep + 127) / 255) << shift;
  }
  return result;
}

// What a font is to litehtml, which sees it just as an integer. The handle is owned and freed by
// delete_font(); the Font it points to comes from fonts() and isn't freed with it.
struct FontHandle {
  Font* font;
  double size;
  bool underline;
  bool strike;
};

}  // namespace

// Both the store of fetched resources and the surface that litehtml draws on. It lives through all
// rounds of one page, so what one round fetched is there for the next, and is replaced whole on a
// new load or a refusal. Drawing works only while target is set, which paint() does.
class HtmlPage::Container : public litehtml::document_container {
 public:
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  virtual ~Container() = default;
  std::map<std::string, std::string> styles;
  std::map<std::string, std::shared_ptr<const Bitmap>> images;
  std::set<std::string> missing;
  std::string baseUrl;
  std::string title;
  std::optional<std::string> clickedLink;
  int viewWidth = 0;
  int viewHeight = 0;
  litehtml::context context;
  // Declared after context, so it is destroyed first: the document was created with pointers to
  // the context and to this container.
  litehtml::document::ptr document;

  // While painting.
  Bitmap* target = nullptr;
  double scale = 1;
  int top = 0;
  // Already in target pixels, so they are not scaled again when boxes are cut to them.
  std::vector<Rect> clips;

  Container() { context.load_master_stylesheet(kDefaultStyle); }

  std::string resolved(const std::string& reference, const char* base = nullptr) const {
    // A missing or empty base means the page's own. From "/games/index.html", "pics/a.png" becomes
    // "/games/pics/a.png".
    const std::string from = base && *base ? std::string(base) : baseUrl;
    return litehtml::resolve(litehtml::url(from), litehtml::url(reference)).string();
  }

  /// In target pixels, cut to the target and the clip.
  Rect onTarget(const litehtml::position& box) const {
    // Page units to target pixels: at scale 2 and top 100, a box at y 150 of height 10 lands at y
    // 100 with height 20.
    Rect area(box.x * scale, (box.y - top) * scale, box.width * scale, box.height * scale);
    Rect limit(0, 0, target->width(), target->height());
    for (const Rect& clip : clips) limit = limit.intersection(clip);
    return area.intersection(limit);
  }

  void fill(const litehtml::position& box, const litehtml::web_color& color) {
    if (!target || color.alpha == 0) return;
    const Rect area = onTarget(box);
    const Pixel pixel = premultiplied(colorOf(color), color.alpha);
    auto pixels = target->edit();
    // Rounds outwards, so a pixel that the box merely touches is painted in full. The area was cut
    // to the target first, which keeps the index below within the bitmap.
    for (int y = int(std::floor(area.y)); y < int(std::ceil(area.bottom())); ++y) {
      for (int x = int(std::floor(area.x)); x < int(std::ceil(area.right())); ++x) {
        Pixel& below = pixels[std::size_t(y) * target->width() + x];
        below = over(pixel, below);
      }
    }
  }

  void drawPicture(const Bitmap& picture, const litehtml::position& box) {
    if (!target || box.width <= 0 || box.height <= 0) return;
    const Rect area = onTarget(box);
    // Taken from the whole box and not from the cut area, so a picture that is partly clipped
    // keeps its place and size. The check above keeps the divisors from being zero.
    const double stepX = picture.width() / (box.width * scale);
    const double stepY = picture.height() / (box.height * scale);
    const double left = box.x * scale;
    const double upper = (box.y - top) * scale;
    auto pixels = target->edit();
    for (int y = int(std::floor(area.y)); y < int(std::ceil(area.bottom())); ++y) {
      const int sourceY = std::clamp(int((y + 0.5 - upper) * stepY), 0, picture.height() - 1);
      for (int x = int(std::floor(area.x)); x < int(std::ceil(area.right())); ++x) {
        // The nearest source pixel, sampled at the middle of the target's: a picture 100 wide in
        // 50 pixels has a step of 2, so pixel 0 takes column 1.
        const int sourceX = std::clamp(int((x + 0.5 - left) * stepX), 0, picture.width() - 1);
        Pixel& below = pixels[std::size_t(y) * target->width() + x];
        below = over(picture.at(sourceX, sourceY), below);
      }
    }
  }

  void want(const std::string& address) {
    // A resource that failed has an entry too, with empty text or a null picture, so it isn't
    // asked for again in every round.
    if (!styles.contains(address) && !images.contains(address)) missing.insert(address);
  }

  // The container's side of the layout.
  litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style, unsigned decoration,
                                 litehtml::font_metrics* metrics) override {
    const Face face = fonts().face(faceName ? faceName : "");
    Font* font = fonts().open(weight >= kBoldWeight ? face.boldFile : face.file);
    // Falls back to the regular file when the bold one can't be opened. With neither the answer is
    // 0, which text_width() and draw_text() both check for.
    if (!font) font = fonts().open(face.file);
    if (!font) return 0;
    auto* handle = new FontHandle{font, double(size), (decoration & litehtml::font_decoration_underline) != 0,
                                  (decoration & litehtml::font_decoration_linethrough) != 0};
    if (metrics) {
      metrics->ascent = int(std::lround(font->ascent(size)));
      metrics->height = int(std::lround(font->lineHeight(size)));
      // Derived from the other two rounded figures, so that ascent and descent add up to the
      // height exactly.
      metrics->descent = metrics->height - metrics->ascent;
      metrics->x_height = size / 2;
      // Asks for spaces to be drawn as well; without them an underline would break between words.
      metrics->draw_spaces = handle->underline || handle->strike;
    }
    return reinterpret_cast<litehtml::uint_ptr>(handle);
  }
  void delete_font(litehtml::uint_ptr font) override { delete reinterpret_cast<FontHandle*>(font); }
  int text_width(const char* text, litehtml::uint_ptr font) override {
    const auto* handle = reinterpret_cast<FontHandle*>(font);
    // Rounded up, so that a word is never given less room than it measures.
    return handle ? int(std::ceil(handle->font->width(text, handle->size))) : 0;
  }
  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& box) override {
    auto* handle = reinterpret_cast<FontHandle*>(font);
    if (!target || !handle) return;
    const double ascent = handle->font->ascent(handle->size);
    // A word that shows at all is drawn whole.
    const Rect area = onTarget(box);
    if (area.width <= 0 || area.height <= 0) return;
    // The font draws from the baseline, so the ascent is added to the top of the box. Layout stays
    // in page units, and the scale comes in only here and in onTarget().
    handle->font->draw(text, {handle->size * scale, handle->size * scale},
                       {box.x * scale, (box.y - top + ascent) * scale}, colorOf(color), *target);
    const auto line = [&](double at) {
      // The thickness follows the font: 1 at size 16, 2 at size 28, and never 0. The rule is in
      // page units, as fill() does the scaling.
      litehtml::position rule(box.x, int(std::lround(at)), box.width, std::max(1, int(handle->size / 14)));
      fill(rule, color);
    };
    if (handle->underline) line(box.y + ascent + 2);
    if (handle->strike) line(box.y + ascent * 0.65);
  }
  // 12 points come to 16 pixels.
  int pt_to_px(int pt) const override { return int(std::lround(pt * kPixelsPerInch / kPointsPerInch)); }
  int get_default_font_size() const override { return kDefaultFontSize; }
  const char* get_default_font_name() const override { return ""; }
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override {
    if (!marker.image.empty()) {
      const auto found = images.find(resolved(marker.image, marker.baseurl));
      if (found != images.end() && found->second) drawPicture(*found->second, marker.pos);
      return;
    }
    if (marker.marker_type == litehtml::list_style_type_none) return;
    litehtml::position dot = marker.pos;
    // Two thirds of the smaller side, but at least 2, then centred: a 9 by 9 marker gets a 6 by 6
    // dot moved in by 1.
    const int side = std::max(2, std::min(dot.width, dot.height) * 2 / 3);
    dot.x += (dot.width - side) / 2;
    dot.y += (dot.height - side) / 2;
    dot.width = dot.height = side;
    fill(dot, marker.color);
  }
  void load_image(const char* src, const char* baseurl, bool) override {
    // Only notes the address. The picture is fetched after the layout, and the next round finds it
    // in images.
    if (src && *src) want(resolved(src, baseurl));
  }
  void get_image_size(const char* src, const char* baseurl, litehtml::size& size) override {
    const auto found = images.find(resolved(src ? src : "", baseurl));
    // An unknown or broken picture measures 0 by 0, so the layout goes on without it.
    size.width = size.height = 0;
    if (found == images.end() || !found->second) return;
    size.width = found->second->width();
    size.height = found->second->height();
  }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override {
    if (!target) return;
    // Keeps the tiles below, which may begin before the box and end after it, from painting
    // outside it.
    clips.push_back(onTarget(background.clip_box));
    if (background.image.empty()) {
      fill(background.clip_box, background.color);
    } else {
      fill(background.clip_box, background.color);
      const auto found = images.find(resolved(background.image, background.baseurl.c_str()));
      if (found != images.end() && found->second && background.image_size.width > 0 &&
          background.image_size.height > 0) {
        const int w = background.image_size.width;
        const int h = background.image_size.height;
        const bool acrossX = background.repeat == litehtml::background_repeat_repeat ||
                             background.repeat == litehtml::background_repeat_repeat_x;
        const bool acrossY = background.repeat == litehtml::background_repeat_repeat ||
                             background.repeat == litehtml::background_repeat_repeat_y;
        const litehtml::position& clip = background.clip_box;
        int startX = background.position_x;
        int startY = background.position_y;
        // Moves the start back by whole tiles to the edge of the box or before it: with position
        // 30, clip.x 0 and width 20 it goes back by 40, to -10.
        if (acrossX) startX -= ((startX - clip.x) / w + 1) * w;
        if (acrossY) startY -= ((startY - clip.y) / h + 1) * h;
        // Without repetition the condition holds for the first turn only. The sizes were checked
        // to be above zero, so a repeating loop does come to its end.
        for (int y = startY; acrossY ? y < clip.y + clip.height : y == startY; y += h) {
          for (int x = startX; acrossX ? x < clip.x + clip.width : x == startX; x += w) {
            drawPicture(*found->second, litehtml::position(x, y, w, h));
          }
        }
      }
    }
    clips.pop_back();
  }
  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                    bool) override {
    // Any visible style is painted as a solid bar. The left and right sides come last and so lie
    // on top at the corners.
    const auto side = [&](const litehtml::border& border, litehtml::position edge) {
      if (border.width > 0 && border.style != litehtml::border_style_none &&
          border.style != litehtml::border_style_hidden) {
        fill(edge, border.color);
      }
    };
    side(borders.top, {box.x, box.y, box.width, borders.top.width});
    side(borders.bottom, {box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width});
    side(borders.left, {box.x, box.y, borders.left.width, box.height});
    side(borders.right, {box.right() - borders.right.width, box.y, borders.right.width, box.height});
  }
  void set_caption(const char* caption) override { title = caption ? caption : ""; }
  void set_base_url(const char* base) override {
    // Resolved against the base so far, which is why build() sets baseUrl back to the page's
    // address in each round; a relative base would otherwise be added again every time.
    if (base && *base) baseUrl = resolved(base);
  }
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char* url, const litehtml::element::ptr&) override {
    if (url && *url) clickedLink = resolved(url);
  }
  void set_cursor(const char*) override {}
  void transform_text(litehtml::tstring& text, litehtml::text_transform how) override {
    if (how == litehtml::text_transform_uppercase) {
      // The bytes go through unsigned char because std::toupper is undefined for negative values
      // other than EOF.
      std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    } else if (how == litehtml::text_transform_lowercase) {
      text = toLower(text);
    } else if (how == litehtml::text_transform_capitalize && !text.empty()) {
      text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    }
  }
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& base) override {
    const std::string address = resolved(url, base.c_str());
    // From here on, references inside the sheet resolve against the sheet's own address rather
    // than the page's.
    base = address;
    const auto found = styles.find(address);
    if (found != styles.end()) {
      text = found->second;
    } else {
      missing.insert(address);
    }
  }
  void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override {
    // Outside painting there is no target to measure against and nothing is pushed, so del_clip()
    // has to allow for an empty list.
    if (target) clips.push_back(onTarget(box));
  }
  void del_clip() override {
    if (!clips.empty()) clips.pop_back();
  }
  void get_client_rect(litehtml::position& client) const override { client = {0, 0, viewWidth, viewHeight}; }
  std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    // Null leaves it to litehtml to create its own element.
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = viewWidth;
    media.height = media.device_height = viewHeight;
    media.color = 8;
    media.resolution = int(kPixelsPerInch);
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture.clear();
  }
};

// There is a container from the start, so height(), paint() and click() need to check only for a
// document, even before the first load.
HtmlPage::HtmlPage() : container_(std::make_unique<Container>()) {}

// Defined here because deleting the container takes its complete type.
HtmlPage::~HtmlPage() = default;

// The query is cut off so that it doesn't reach the log. Without a "?" find() gives npos and the
// whole address is kept.
void logRefusedPage(const std::string& address, const std::string& why) {
  // Whatever the debug switches say: a server that sends such a page is worth knowing about.
  logInfo("A page from " + percentEncode(address.substr(0, address.find('?')), ":/%") + " was refused: " + why);
}

void HtmlPage::load(std::string html, std::string address, int width, int height, Ready ready, Refused refused) {
  // First of all, so that no reply or timer of the page before can act on the new one.
  requests_.clear();
  container_ = std::make_unique<Container>();
  html_ = std::move(html);
  address_ = std::move(address);
  width_ = width;
  height_ = height;
  rounds_ = 0;
  resourcesAsked_ = resourceBytes_ = 0;
  arriving_.clear();
  ready_ = std::move(ready);
  refused_ = std::move(refused);
  if (html_.size() > bounds.mostBytes) return refuse(fmt::format("it is larger than {} bytes", bounds.mostBytes));
  // Measured before litehtml sees the page, whose layout would otherwise meet the depth unchecked.
  // A page exactly at a bound passes.
  const HtmlSize size = measureHtml(html_, bounds.mostTree);
  if (size.depth > bounds.mostTree.depth) {
    return refuse(fmt::format("its elements nest deeper than {}", bounds.mostTree.depth));
  }
  if (size.elements > bounds.mostTree.elements) {
    return refuse(fmt::format("it has more than {} elements", bounds.mostTree.elements));
  }
  clock().after(requests_, bounds.mostTime,
                [this] { refuse(fmt::format("it took longer than {} s to load", bounds.mostTime.count())); });
  build();
}

void HtmlPage::refuse(const std::string& why) {
  // Ends the time limit and the fetches still under way. It must come before the callback is
  // scheduled below, which hangs on the same scope and would be dropped with them.
  requests_.clear();
  // Throws the half-built page away: height() is then 0 and paint() gives a blank bitmap.
  container_ = std::make_unique<Container>();
  title_.clear();
  logRefusedPage(address_, why);
  clock().after(requests_, Seconds(0), [this, why] {
    if (refused_) refused_(why);
  });
}

void HtmlPage::build() {
  container_->baseUrl = address_;
  container_->viewWidth = width_;
  container_->viewHeight = height_;
  // Filled anew by this round: style sheets while the document is created, pictures while it is
  // rendered.
  container_->missing.clear();
  container_->document = litehtml::document::createFromUTF8(html_.c_str(), container_.get(), &container_->context);
  // Pictures are asked for during layout.
  container_->document->render(width_);
  title_ = container_->title;
  ++rounds_;
  // Three layouts at most, with two fetches between them: the first may find a style sheet, the
  // second a picture which that sheet names, and the third shows both. What is still missing after
  // that stays out.
  if (!container_->missing.empty() && rounds_ < kMostRounds) return fetchMissing();
  // Ready, and so past its time limit.
  requests_.clear();
  // Through the clock even when nothing had to be fetched, so ready_ isn't called from within
  // load().
  clock().after(requests_, Seconds(0), [this] {
    if (ready_) ready_();
  });
}

void HtmlPage::fetchMissing() {
  // Adds up over the rounds, so the bound holds for the page as a whole.
  resourcesAsked_ += container_->missing.size();
  if (resourcesAsked_ > bounds.mostResources) {
    return refuse(fmt::format("it asks for more than {} style sheets and pictures", bounds.mostResources));
  }
  // Shared by the copies of the callback below. It starts at the full number, so build() runs
  // once, after the last resource has been settled, whether it came or not.
  auto waiting = std::make_shared<std::size_t>(container_->missing.size());
  const auto arrived = [this, waiting] {
    if (--*waiting == 0) build();
  };
  // Walks a copy, as build() clears the set and refuse() replaces the container that holds it.
  for (const std::string& address : std::set(container_->missing)) {
    const bool style = !address.ends_with(".png") && !address.ends_with(".jpg") && !address.ends_with(".jpeg") &&
                       !address.ends_with(".gif");
    const auto store = [this, address, style](const HttpResponse* reply) {
      if (style) {
        container_->styles[address] = reply && reply->ok() ? reply->body : std::string();
        return;
      }
      std::shared_ptr<const Bitmap> picture;
      try {
        if (reply && reply->ok()) picture = Bitmap::decode(reply->body, address);
      } catch (const Error& error) {
        trace(error.what());
      }
      container_->images[address] = picture;
    };
    // A page comes from a server the app was configured with; what it shows comes from there too, so that a page
    // can't make the app reach any other.
    const bool web = fetchable(address);
    if (!web || !sameServer(address, address_)) {
      trace("A page asked for " + percentEncode(address, ":/?&=.") +
            (web ? ", which is on another server than the page; left out" : ", which is no web address; left out"));
      store(nullptr);
      // Counted through the clock and not at once, so that the last one can't start build() from
      // inside this loop.
      clock().after(requests_, Seconds(0), arrived);
      continue;
    }
    const auto received = [this, address](std::size_t bytes, std::size_t) {
      // Replaces the earlier figure for this address, since bytes is the amount so far.
      arriving_[address] = bytes;
      countResourceBytes();
    };
    const auto done = [this, store, arrived, address](const HttpResponse& reply) {
      // Taken out before the body's size is added, or the same bytes would count twice.
      arriving_.erase(address);
      resourceBytes_ += reply.body.size();
      if (reply.tooLarge) resourceBytes_ = bounds.mostResourceBytes + 1;
      countResourceBytes();
      // countResourceBytes() has refused the page by now and replaced the container, so nothing
      // may be stored or built any more.
      if (resourceBytes_ > bounds.mostResourceBytes) return;
      store(&reply);
      arrived();
    };
    static_cast<void>(
        http().send(requests_, {.url = address, .mostBytes = bounds.mostResourceBytes + 1}, done, received));
  }
}

// Finished bodies and those still arriving together, so that several large replies at once are
// stopped before any of them is complete.
void HtmlPage::countResourceBytes() {
  std::size_t total = resourceBytes_;
  for (const auto& [address, bytes] : arriving_) total += bytes;
  if (total > bounds.mostResourceBytes) {
    refuse(fmt::format("its style sheets and pictures come to more than {} bytes", bounds.mostResourceBytes));
  }
}

// In page units, without the scale that paint() applies; 0 when there is no document.
int HtmlPage::height() const { return container_->document ? container_->document->height() : 0; }

std::shared_ptr<Bitmap> HtmlPage::paint(int top, int height, double scale) {
  const int pixelsWide = std::max(1, int(std::lround(width_ * scale)));
  // The top and height are in page units: a page 300 wide and a strip of 200 at scale 1.5 make 450
  // by 300 pixels. The height is held to the longest side a bitmap may have, which may cut the
  // strip short.
  const int pixelsHigh = std::clamp(int(std::lround(height * scale)), 1, Bitmap::kLongestSide);
  auto bitmap = Bitmap::create(pixelsWide, pixelsHigh);
  if (!container_->document) return bitmap;
  container_->target = bitmap.get();
  container_->scale = scale;
  container_->top = top;
  container_->clips.clear();
  litehtml::position clip(0, top, width_, height);
  container_->document->draw(0, 0, 0, &clip);
  // The pointer is borrowed from the bitmap that is handed to the caller, so it mustn't outlast
  // this call.
  container_->target = nullptr;
  return bitmap;
}

std::optional<std::string> HtmlPage::click(Point at) {
  if (!container_->document) return std::nullopt;
  // Forgets any earlier link, so a click that hits none gives nothing.
  container_->clickedLink.reset();
  litehtml::position::vector redraw;
  const int x = int(at.x);
  const int y = int(at.y);
  container_->document->on_lbutton_down(x, y, x, y, redraw);
  // litehtml reports a click on a link when the button comes up, through on_anchor_click(), which
  // leaves the address in clickedLink. The position is in page units, so a caller that shows the
  // page scaled or scrolled has to convert it first.
  container_->document->on_lbutton_up(x, y, x, y, redraw);
  return std::exchange(container_->clickedLink, std::nullopt);
}

std::string HtmlPage::resolve(const std::string& reference) const { return container_->resolved(reference); }

}  // namespace platform
