#include "shell/GameConfig.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace shell {

std::optional<std::string> GameConfig::get(std::string_view name) const {
  const auto found = variables_.find(name);
  if (found == variables_.end()) return std::nullopt;
  return found->second;
}

void GameConfig::set(const std::string& name, std::string value) { variables_[name] = std::move(value); }

bool GameConfig::is(std::string_view name, std::string_view value) const {
  const auto variable = get(name);
  return variable && *variable == value;
}

std::vector<std::pair<std::string, std::string>> GameConfig::fillFrom(std::string_view setting) {
  auto pieces = platform::split(setting, "|");
  if (pieces.size() == 1) pieces = platform::split(setting, ";");
  std::vector<std::pair<std::string, std::string>> filled;
  for (const std::string& piece : pieces) {
    const auto fields = platform::split(piece, ",");
    if (fields.size() < 2) continue;
    set(fields[0], fields[1]);
    filled.emplace_back(fields[0], fields[1]);
  }
  return filled;
}

std::string GameConfig::replaceText(std::string text) const {
  // Each character remembers the chain of variables whose expansion put it there, as an index into `chains`, so that
  // a placeholder met again inside its own expansion is recognised as a loop.
  std::vector<std::vector<std::string>> chains{{}};
  std::vector<std::size_t> origin(text.size(), 0);
  std::size_t from = 0;
  while (true) {
    const std::size_t open = text.find('{', from);
    if (open == std::string::npos) return text;
    const std::size_t close = text.find('}', open + 1);
    if (close == std::string::npos) return text;

    const std::string name = text.substr(open + 1, close - open - 1);
    const std::vector<std::string>& chain = chains[origin[open]];
    if (std::ranges::find(chain, name) != chain.end()) {
      // Everything up to here is final, as it would be once the placeholder were replaced.
      from = close + 1;
      continue;
    }
    std::vector<std::string> longer = chain;
    longer.push_back(name);
    chains.push_back(std::move(longer));

    const std::string value = get(name).value_or("null");
    text.replace(open, close - open + 1, value);
    origin.erase(origin.begin() + static_cast<std::ptrdiff_t>(open),
                 origin.begin() + static_cast<std::ptrdiff_t>(close + 1));
    origin.insert(origin.begin() + static_cast<std::ptrdiff_t>(open), value.size(), chains.size() - 1);
  }
}

}  // namespace shell
