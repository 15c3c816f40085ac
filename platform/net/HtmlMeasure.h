// How deep and how large the tree of a page's HTML will be, found without building it. The page's layout costs time and
// stack in proportion to these, so they are measured first, in one pass that uses neither. Where the rules by which a
// browser's parser mends bad HTML are too many to follow, the measure errs towards more: a page may be taken for
// deeper than it is, never for shallower.
#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

struct HtmlSize {
  /// The most elements inside one another.
  std::size_t depth = 0;
  /// Start tags of elements.
  std::size_t elements = 0;
};

/// Stops as soon as either figure passes its bound in `most`, with that figure one past it.
[[nodiscard]] HtmlSize measureHtml(std::string_view html, HtmlSize most);

}  // namespace platform
