// An element of an XML document. It is cheap to copy and keeps its document alive. Asking for a child that isn't there
// gives an absent element, which has no name, text, attributes or children, so look-ups can be chained.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Xml {
 public:
  Xml() = default;

  /// The root element. These throw an Error that names the source and the line.
  [[nodiscard]] static Xml parse(std::string_view text, const std::string& source);
  /// A relative path starts at the app's folder: "data/English.xml".
  [[nodiscard]] static Xml load(const std::filesystem::path& file);

  explicit operator bool() const { return element_ != nullptr; }

  [[nodiscard]] std::string name() const;
  /// The element's own text and CDATA, exactly as written, blanks and line breaks included.
  [[nodiscard]] std::string text() const;
  /// The element with all that is in it, as XML.
  [[nodiscard]] std::string markup() const;

  [[nodiscard]] std::optional<std::string> attribute(std::string_view name) const;
  [[nodiscard]] std::vector<std::pair<std::string, std::string>> attributes() const;
  /// These give the fallback for an attribute that is missing or of the wrong form.
  [[nodiscard]] std::string textAttribute(std::string_view name, std::string_view fallback = {}) const;
  [[nodiscard]] int intAttribute(std::string_view name, int fallback = 0) const;
  [[nodiscard]] double numberAttribute(std::string_view name, double fallback = 0) const;
  [[nodiscard]] bool boolAttribute(std::string_view name, bool fallback = false) const;

  /// Only elements count as children. By name it is the first of that name.
  [[nodiscard]] Xml child(std::string_view name) const;
  [[nodiscard]] Xml child(std::size_t position) const;
  [[nodiscard]] std::vector<Xml> children() const;
  [[nodiscard]] std::vector<Xml> children(std::string_view name) const;
  /// At any depth, in document order.
  [[nodiscard]] std::vector<Xml> descendants(std::string_view name) const;

  /// For what a file can't do without. These throw an Error that names the source and this element.
  [[nodiscard]] Xml requiredChild(std::string_view name) const;
  [[nodiscard]] std::string requiredAttribute(std::string_view name) const;
  [[nodiscard]] double requiredNumber(std::string_view attributeName) const;
  [[noreturn]] void fail(const std::string& problem) const;

  /// The file or request it came from.
  [[nodiscard]] std::string source() const;

 private:
  struct Document;

  Xml(std::shared_ptr<const Document> document, void* element) : document_(std::move(document)), element_(element) {}

  std::shared_ptr<const Document> document_;
  void* element_ = nullptr;
};

}  // namespace platform
