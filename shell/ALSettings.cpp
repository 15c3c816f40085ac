/*
 * Turns an app descriptor into plain fields and a map of settings. loadXML() strips the
 * namespaces, parses, checks the root and only then assigns, so a descriptor rejected by those
 * checks leaves the earlier values in place. The look-ups all go through getSetting(), so an
 * absent key is found out in one place.
 */
#include "shell/ALSettings.h"

#include "platform/core/Error.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "platform/core/Xml.h"

namespace shell {
namespace {

/// Replaces every occurrence of `from`, in any letter case.
std::string replaceIgnoringCase(std::string_view text, std::string_view from, std::string_view to) {
  // The search runs on a lower-case copy but the pieces are cut from the original, so both must
  // keep the same offsets.
  const std::string lower = platform::toLower(text);
  const std::string lowerFrom = platform::toLower(from);
  std::string result;
  std::size_t done = 0;
  for (std::size_t at = lower.find(lowerFrom); at != std::string::npos; at = lower.find(lowerFrom, done)) {
    result.append(text.substr(done, at - done)).append(to);
    done = at + from.size();
  }
  return result.append(text.substr(done));
}

}  // namespace

std::string ALSettings::stripXMLNamespaces(std::string_view descriptor) {
  // The attribute "xmlns:aaa" becomes "ns:aaa" and then "ns", and an element "aaa:id" becomes
  // "id". The passes cover the whole text, values included.
  std::string text = replaceIgnoringCase(descriptor, "xmlns", "ns");
  text = replaceIgnoringCase(text, "ns:aaa", "ns");
  return replaceIgnoringCase(text, "aaa:", "");
}

void ALSettings::loadXML(std::string_view descriptor, const std::string& source) {
  const platform::Xml root = platform::Xml::parse(stripXMLNamespaces(descriptor), source);
  // Any other XML file, given by mistake, would otherwise start the app with no settings at all.
  if (root.name() != "application") {
    throw platform::Error(source, "not an app descriptor (its root element is <" + root.name() + ">)");
  }
  // The descriptor's values go without the white space around them, as the app's installer reads them.
  const auto valueOf = [](const platform::Xml& element) { return platform::trim(element.text()); };
  applicationId = valueOf(root.child("id"));
  applicationName = valueOf(root.child("name"));
  renderMode = valueOf(root.child("initialWindow").child("renderMode"));
  orientation = valueOf(root.child("initialWindow").child("aspectRatio"));
  version = valueOf(root.child("versionNumber"));
  settings_.clear();
  for (const platform::Xml& text : root.child("description").children("text")) {
    // A language that comes twice keeps its last text.
    settings_.insert_or_assign(text.textAttribute("lang"), valueOf(text));
  }
}

void ALSettings::loadFile(const std::filesystem::path& file) { loadXML(platform::readFile(file), file.string()); }

std::optional<std::string> ALSettings::getSetting(std::string_view key) const {
  const auto found = settings_.find(key);
  if (found == settings_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> ALSettings::getSubSetting(std::string_view key, std::string_view name) const {
  const auto value = getSetting(key);
  if (!value) return std::nullopt;
  // With "a,1;b,2" the name "b" gives "2". A pair without a comma, such as "b" alone, reads as
  // absent and ends the search.
  for (const std::string& pair : platform::split(*value, ";")) {
    const auto fields = platform::split(pair, ",");
    if (fields[0] != name) continue;
    if (fields.size() < 2) return std::nullopt;
    return fields[1];
  }
  return std::nullopt;
}

bool ALSettings::is(std::string_view key, std::string_view value) const {
  // An absent setting matches nothing, not even an empty `value`.
  const auto setting = getSetting(key);
  return setting && *setting == value;
}

}  // namespace shell
