/*
 * Walks a page's HTML once from left to right, keeping only a stack of the open elements and two
 * running figures. run() finds each "<" and hands it on: readTag() reads a tag's name,
 * openElement() counts and pushes, closeElement() pops. They share the reading position at_ and
 * the stack open_, and each leaves at_ where the next search is to begin. Depth is the tallest the
 * stack has been, so closing elements never lowers it. The walk ends with the text or as soon as a
 * bound is passed.
 */
#include "platform/net/HtmlMeasure.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

template <std::size_t count>
bool among(const std::string_view (&names)[count], std::string_view name) {
  return std::ranges::find(names, name) != std::end(names);
}

// The parser's families of elements, by their names in lower case.
constexpr std::string_view kVoid[] = {"area",  "base",  "basefont", "bgsound", "br",    "col",    "embed",
                                      "frame", "hr",    "image",    "img",     "input", "keygen", "link",
                                      "meta",  "param", "source",   "track",   "wbr"};
// closeFrom() keeps these open when an element around them closes.
constexpr std::string_view kFormatting[] = {"a",    "b", "big",   "code",   "em",     "font", "i",
                                            "nobr", "s", "small", "strike", "strong", "tt",   "u"};
constexpr std::string_view kSpecial[] = {
    "address",  "applet",   "area",     "article", "aside",   "base",     "basefont",   "bgsound",   "blockquote",
    "body",     "br",       "button",   "caption", "center",  "col",      "colgroup",   "dd",        "details",
    "dir",      "div",      "dl",       "dt",      "embed",   "fieldset", "figcaption", "figure",    "footer",
    "form",     "frame",    "frameset", "h1",      "h2",      "h3",       "h4",         "h5",        "h6",
    "head",     "header",   "hgroup",   "hr",      "html",    "iframe",   "img",        "input",     "isindex",
    "li",       "link",     "listing",  "main",    "marquee", "menu",     "menuitem",   "meta",      "nav",
    "noembed",  "noframes", "noscript", "object",  "ol",      "p",        "param",      "plaintext", "pre",
    "script",   "section",  "select",   "source",  "style",   "summary",  "table",      "tbody",     "td",
    "template", "textarea", "tfoot",    "th",      "thead",   "title",    "tr",         "track",     "ul",
    "wbr",      "xmp"};
constexpr std::string_view kScopeEdges[] = {"applet", "caption", "html",   "table",   "td",
                                            "th",     "marquee", "object", "template"};
/// Foreign elements inside which the page is read as HTML again.
constexpr std::string_view kIntegrationPoints[] = {
    "mi", "mo", "mn", "ms", "mtext", "annotation-xml", "foreignobject", "desc", "title"};
/// Their start tags, met inside a drawing or a formula, go back to HTML.
constexpr std::string_view kBreakouts[] = {
    "b",      "big",     "blockquote", "body", "br",    "center", "code", "dd",  "div",  "dl", "dt",    "em",
    "embed",  "font",    "h1",         "h2",   "h3",    "h4",     "h5",   "h6",  "head", "hr", "i",     "img",
    "li",     "listing", "menu",       "meta", "nobr",  "ol",     "p",    "pre", "ruby", "s",  "small", "span",
    "strong", "strike",  "sub",        "sup",  "table", "tt",     "u",    "ul",  "var"};
/// Each closes one of its own kind that is the current element.
constexpr std::string_view kClosesItsKind[] = {"p", "li", "dd", "dt", "option", "tr", "td", "th"};

// Plain ASCII comparisons: unlike the functions of cctype, these don't depend on the locale and
// take a negative char, as a byte of UTF-8 may be.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool isHeading(std::string_view name) { return name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6'; }

// The flag tells apart elements that share a name: "title" is an ordinary special element in HTML,
// but an integration point when it is foreign.
struct Open {
  std::string name;
  bool foreign;
};

struct Tag {
  std::string name;
  bool selfClosing = false;
};

class Measure {
 public:
  Measure(std::string_view html, HtmlSize most) : html_(html), most_(most) {}

  HtmlSize run() {
    while (at_ < html_.size() && !over()) {
      const std::size_t open = html_.find('<', at_);
      if (open == std::string_view::npos) break;
      // Moves past the "<" whatever follows, so each turn makes progress. A "<" before a space or
      // a digit, as in "a < b", matches no branch below and counts as text.
      at_ = open + 1;
      if (at_ >= html_.size()) break;
      const char next = html_[at_];
      if (next == '!') {
        markup();
      } else if (next == '?') {
        skipPast('>');
      } else if (next == '/') {
        ++at_;
        if (at_ < html_.size() && isLetter(html_[at_])) {
          if (auto tag = readTag()) closeElement(tag->name);
        } else if (at_ < html_.size() && html_[at_] != '>') {
          // An end tag that doesn't begin with a letter is thrown away up to the next ">". The
          // branch below handles "</>", which vanishes whole.
          skipPast('>');
        } else {
          ++at_;
        }
      } else if (isLetter(next)) {
        if (auto tag = readTag()) openElement(*tag);
      }
    }
    return size_;
  }

 private:
  // Strictly greater, so a page that just meets a bound is measured to its end, and a figure one
  // past the bound tells the caller that it was exceeded.
  [[nodiscard]] bool over() const { return size_.depth > most_.depth || size_.elements > most_.elements; }

  void skipPast(char c) {
    const std::size_t found = html_.find(c, at_);
    at_ = found == std::string_view::npos ? html_.size() : found + 1;
  }

  /// After "<!": a comment, or a doctype or other declaration, which ends at its first ">".
  void markup() {
    if (html_.compare(at_, 3, "!--") != 0) return skipPast('>');
    // The match has shown that three characters are there, so at_ is at most the length. The
    // compare below relies on this, as string_view throws when the start lies past the end.
    at_ += 3;
    // The states of the tokenizer's comment, which ends at "-->" or "--!>", and at once for "<!-->" and "<!--->".
    if (at_ < html_.size() && html_[at_] == '>') return void(++at_);
    if (html_.compare(at_, 2, "->") == 0) return void(at_ += 2);
    // Counts the dashes just read; bang means that "--!" was just read. So "a > b" inside a
    // comment doesn't end it, since the ">" comes with no dashes. A comment that is never closed
    // takes the rest of the page.
    int dashes = 0;
    bool bang = false;
    for (; at_ < html_.size(); ++at_) {
      const char c = html_[at_];
      if (c == '>' && (dashes >= 2 || bang)) return void(++at_);
      if (c == '-') {
        dashes = bang ? 1 : dashes + 1;
        bang = false;
      } else if (c == '!' && dashes >= 2 && !bang) {
        bang = true;
      } else {
        dashes = 0;
        bang = false;
      }
    }
  }

  /// From the first letter of its name; nothing for a tag that the end of the page cuts off.
  std::optional<Tag> readTag() {
    Tag tag;
    // The tokenizer's states for a tag: only a value's quotes can hide a ">".
    enum class State { Name, BeforeAttribute, Attribute, AfterAttribute, BeforeValue, Unquoted, AfterQuoted, Slash };
    State state = State::Name;
    while (at_ < html_.size()) {
      const char c = html_[at_++];
      // Slash is left out because there the ">" also has to mark the tag as self-closing.
      if (c == '>' && state != State::Slash) return tag;
      switch (state) {
        case State::Name:
          if (isSpace(c))
            state = State::BeforeAttribute;
          else if (c == '/')
            state = State::Slash;
          else
            tag.name += lower(c);
          break;
        case State::BeforeAttribute:
        case State::AfterAttribute:
          if (c == '/')
            state = State::Slash;
          else if (c == '=' && state == State::AfterAttribute)
            state = State::BeforeValue;
          else if (!isSpace(c))
            state = State::Attribute;
          break;
        case State::Attribute:
          if (isSpace(c))
            state = State::AfterAttribute;
          else if (c == '/')
            state = State::Slash;
          else if (c == '=')
            state = State::BeforeValue;
          break;
        case State::BeforeValue:
          if (c == '"' || c == '\'') {
            // Jumps over the value in one step, so any ">" inside it is passed by. Without a
            // closing quote there is no tag.
            const std::size_t close = html_.find(c, at_);
            if (close == std::string_view::npos) return std::nullopt;
            at_ = close + 1;
            state = State::AfterQuoted;
          } else if (!isSpace(c)) {
            state = State::Unquoted;
          }
          break;
        // A "/" is part of an unquoted value, so a tag ending in a=b/> isn't self-closing.
        case State::Unquoted:
          if (isSpace(c)) state = State::BeforeAttribute;
          break;
        case State::AfterQuoted:
          if (c == '/')
            state = State::Slash;
          else if (isSpace(c))
            state = State::BeforeAttribute;
          else
            --at_, state = State::BeforeAttribute;
          break;
        case State::Slash:
          if (c == '>') {
            tag.selfClosing = true;
            return tag;
          }
          // Steps back so that this character is read again as the start of an attribute;
          // otherwise its first letter, or a second "/", would be lost.
          --at_;
          state = State::BeforeAttribute;
          break;
      }
    }
    return std::nullopt;
  }

  [[nodiscard]] bool inForeignContent() const {
    return !open_.empty() && open_.back().foreign && !among(kIntegrationPoints, open_.back().name);
  }

  void push(std::string name, bool foreign) {
    open_.push_back({std::move(name), foreign});
    size_.depth = std::max(size_.depth, open_.size());
  }

  void openElement(const Tag& tag) {
    ++size_.elements;
    // Foreign content goes on inside itself until an integration point or a breakout. An svg or
    // math element begins it anywhere.
    const bool foreign = inForeignContent() && !among(kBreakouts, tag.name);
    if (foreign || tag.name == "svg" || tag.name == "math") {
      // The slash is honoured for foreign elements only; a div written with one is pushed further
      // down like any other div.
      if (!tag.selfClosing) push(tag.name, true);
      return;
    }
    // After the count and before the push: a br adds one element and no depth.
    if (among(kVoid, tag.name)) return;
    const bool atIntegrationPoint = !open_.empty() && open_.back().foreign;
    // Looks at the current element alone. For two p tags in a row the first is popped, which gives
    // depth 1 and 2 elements; with a b open between them nothing is popped and the depth is 3.
    if (!open_.empty() && !open_.back().foreign &&
        (open_.back().name == tag.name ? among(kClosesItsKind, tag.name)
                                       : isHeading(tag.name) && isHeading(open_.back().name))) {
      open_.pop_back();
    }
    push(tag.name, false);
    // A script's text is no HTML; it ends at the first end tag of its name, if not later. Inside a drawing or a
    // formula it may be read as elements, so it is measured as such.
    if (tag.name == "script" && !atIntegrationPoint) {
      skipScript();
      // The push above is still needed, so that the script counts towards the depth. skipScript()
      // has read its end tag, so it is popped here and not by closeElement().
      open_.pop_back();
    }
  }

  void skipScript() {
    for (std::size_t from = at_;;) {
      const std::size_t found = html_.find("</", from);
      if (found == std::string_view::npos) return void(at_ = html_.size());
      std::size_t end = found + 2;
      std::string name;
      while (end < html_.size() && isLetter(html_[end])) name += lower(html_[end++]);
      // The character after the name must end it, so "</scripts>" and "</script-x>" are still
      // script text.
      if (name == "script" && (end == html_.size() || isSpace(html_[end]) || html_[end] == '/' || html_[end] == '>')) {
        at_ = found + 2;
        if (readTag()) return;
        return void(at_ = html_.size());
      }
      from = found + 2;
    }
  }

  /// Closes the element at `index` and everything inside it but the formatting, which the parser opens again.
  void closeFrom(std::size_t index) {
    // With div, b and span open, closing the div leaves just the b. What is kept was already on
    // the stack above the index, so the stack can't grow here and the depth needs no update.
    std::vector<Open> kept;
    for (std::size_t i = index + 1; i < open_.size(); ++i) {
      if (!open_[i].foreign && among(kFormatting, open_[i].name)) kept.push_back(std::move(open_[i]));
    }
    open_.resize(index);
    for (Open& formatting : kept) open_.push_back(std::move(formatting));
  }

  [[nodiscard]] bool special(const Open& element) const {
    return element.foreign ? among(kIntegrationPoints, element.name) : among(kSpecial, element.name);
  }

  // Where the search for an element to close gives up. With li, ul open, an end tag of li stops at
  // the ul and leaves the outer item alone.
  [[nodiscard]] bool edgeOfScope(const Open& element, std::string_view closing) const {
    if (element.foreign) return among(kIntegrationPoints, element.name);
    if (among(kScopeEdges, element.name)) return true;
    if (closing == "p") return element.name == "button";
    if (closing == "li") return element.name == "ol" || element.name == "ul";
    return false;
  }

  void closeElement(const std::string& name) {
    // Neither goes while anything else is open; a form goes only as the current element.
    if (name == "body" || name == "html" || open_.empty()) return;
    if (name == "form") {
      if (!open_.back().foreign && open_.back().name == "form") open_.pop_back();
      return;
    }
    // This walk stops at the first HTML element. If no foreign name matches, the loop below starts
    // again from the top of the stack, and an integration point then stops most searches.
    std::size_t index = open_.size();
    // Inside a drawing or formula, its own elements close by name.
    while (index > 0 && open_[index - 1].foreign) {
      if (open_[index - 1].name == name) return closeFrom(index - 1);
      --index;
    }
    // Any heading closes the nearest one.
    const auto matches = [&name](const Open& element) {
      return !element.foreign && (element.name == name || (isHeading(name) && isHeading(element.name)));
    };
    const bool formatting = among(kFormatting, name);
    const bool specialName = among(kSpecial, name);
    bool specialAbove = false;
    for (std::size_t i = open_.size(); i-- > 0;) {
      const Open& element = open_[i];
      if (matches(element)) {
        // Rebuilding around a formatting element keeps the depth it had.
        if (formatting && specialAbove) return;
        return closeFrom(i);
      }
      // Special and formatting names look as far as the edge of their scope. Any other name stops
      // at the first special element, so with span and div open an end tag of span does nothing.
      if (specialName || formatting ? edgeOfScope(element, name) : special(element)) return;
      specialAbove = specialAbove || special(element);
    }
  }

  std::string_view html_;
  HtmlSize most_;
  std::size_t at_ = 0;
  std::vector<Open> open_;
  HtmlSize size_;
};

}  // namespace

HtmlSize measureHtml(std::string_view html, HtmlSize most) { return Measure(html, most).run(); }

}  // namespace platform
