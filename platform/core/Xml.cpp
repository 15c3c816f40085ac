/*
 * Wraps a pugixml tree in small handles. Parsing puts the source name and the tree into one
 * Document, and each handle pairs a shared pointer to it with a raw pointer to one node, so the
 * node stays valid while a handle is left. Look-ups wrap that pointer again, ask pugixml and
 * return copied text or new handles on the same Document. An element that isn't found becomes a
 * null pointer, on which pugixml's reads give empty results. The required look-ups end in fail
 * instead, which throws.
 */
#include "platform/core/Xml.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/core/Value.h"

namespace platform {
namespace {

// Readers of a document may recurse into it.
constexpr int kDeepestNesting = 128;

// The root element has depth 0, so nodes at depth 127 pass and one at 128 stops the walk, which
// makes traverse return false. Text nodes count as well.
struct DepthCheck : pugi::xml_tree_walker {
  bool for_each(pugi::xml_node&) override { return depth() < kDeepestNesting; }
};

pugi::xml_node nodeOf(void* element) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(element)); }

bool isElement(pugi::xml_node node) { return node.type() == pugi::node_element; }

// A missing attribute becomes an empty Value, so the typed getters need no case of their own for
// it.
Value valueOf(const std::optional<std::string>& text) { return text ? Value(*text) : Value(); }

}  // namespace

struct Xml::Document {
  std::string source;
  pugi::xml_document tree;
};

Xml Xml::parse(std::string_view text, const std::string& source) {
  const auto document = std::make_shared<Document>();
  document->source = source;
  // Texts are used as they are written, so an element that holds only blanks keeps them. Blanks between elements are
  // layout and are dropped.
  constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;
  // pugixml copies the text, so the caller's buffer may go afterwards. A text without a root
  // element fails here too, so a parsed root is never absent.
  const pugi::xml_parse_result result = document->tree.load_buffer(text.data(), text.size(), kOptions);
  if (!result) {
    const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
    throw Error(source, fmt::format("malformed XML in line {} ({})", line, toLower(result.description())));
  }
  if (DepthCheck check; !document->tree.traverse(check)) throw Error(source, "the XML is nested too deeply");
  return {document, document->tree.document_element().internal_object()};
}

Xml Xml::load(const std::filesystem::path& file) { return parse(readFile(file), file.string()); }

std::string Xml::name() const { return nodeOf(element_).name(); }

// Joins the direct text and CDATA nodes. Text inside a nested element is left out, and the pieces
// on both sides of it run together.
std::string Xml::text() const {
  std::string text;
  for (const pugi::xml_node node : nodeOf(element_)) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
  }
  return text;
}

std::string Xml::markup() const {
  std::ostringstream stream;
  nodeOf(element_).print(stream, "", pugi::format_raw);
  return stream.str();
}

// The first match wins. An attribute that is present but empty gives an empty string, not nullopt,
// so textAttribute doesn't replace it with the fallback.
std::optional<std::string> Xml::attribute(std::string_view name) const {
  for (const pugi::xml_attribute attribute : nodeOf(element_).attributes()) {
    if (attribute.name() == name) return attribute.value();
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Xml::attributes() const {
  std::vector<std::pair<std::string, std::string>> all;
  for (const pugi::xml_attribute each : nodeOf(element_).attributes()) all.emplace_back(each.name(), each.value());
  return all;
}

std::string Xml::textAttribute(std::string_view name, std::string_view fallback) const {
  return attribute(name).value_or(std::string(fallback));
}

int Xml::intAttribute(std::string_view name, int fallback) const { return valueOf(attribute(name)).asInt(fallback); }

double Xml::numberAttribute(std::string_view name, double fallback) const {
  return valueOf(attribute(name)).asNumber(fallback);
}

bool Xml::boolAttribute(std::string_view name, bool fallback) const {
  return valueOf(attribute(name)).asBool(fallback);
}

Xml Xml::child(std::string_view name) const {
  const auto found = nodeOf(element_).find_child([name](auto node) { return isElement(node) && node.name() == name; });
  return {document_, found.internal_object()};
}

Xml Xml::child(std::size_t position) const {
  // The position counts down on elements only, since other nodes fail the first test. With 2, two
  // elements are passed and the third matches.
  const auto found = nodeOf(element_).find_child([&position](auto node) { return isElement(node) && position-- == 0; });
  return {document_, found.internal_object()};
}

std::vector<Xml> Xml::children() const {
  std::vector<Xml> all;
  for (const pugi::xml_node node : nodeOf(element_)) {
    if (isElement(node)) all.push_back({document_, node.internal_object()});
  }
  return all;
}

std::vector<Xml> Xml::children(std::string_view name) const {
  std::vector<Xml> named = children();
  std::erase_if(named, [name](const Xml& child) { return nodeOf(child.element_).name() != name; });
  return named;
}

// A match goes in before the matches inside it, which gives document order. The element itself is
// not considered. The nesting check in parse bounds the recursion.
std::vector<Xml> Xml::descendants(std::string_view name) const {
  std::vector<Xml> named;
  for (const Xml& child : children()) {
    if (nodeOf(child.element_).name() == name) named.push_back(child);
    std::ranges::move(child.descendants(name), std::back_inserter(named));
  }
  return named;
}

Xml Xml::requiredChild(std::string_view name) const {
  Xml found = child(name);
  if (!found) fail(fmt::format("has no <{}>", name));
  return found;
}

std::string Xml::requiredAttribute(std::string_view name) const {
  const auto found = attribute(name);
  if (!found) fail(fmt::format("has no attribute \"{}\"", name));
  return *found;
}

double Xml::requiredNumber(std::string_view attributeName) const {
  const auto number = parseNumber(requiredAttribute(attributeName));
  if (!number) fail(fmt::format("needs a number as its \"{}\"", attributeName));
  return *number;
}

// An absent element that came from a look-up still holds its document, so the error can name the
// source even then.
void Xml::fail(const std::string& problem) const {
  throw Error(source(), element_ ? fmt::format("<{}> {}", name(), problem) : "a missing element " + problem);
}

std::string Xml::source() const { return document_ ? document_->source : "XML"; }

}  // namespace platform
