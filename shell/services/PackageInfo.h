// One installed app, as the wrapper tools list them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace shell::services {

struct PackageInfo {
  std::string packageId;
  /// Absent when its row has no label.
  std::optional<std::string> label;

  /// A row is a package id, a tab and a label; fields after a second tab are ignored.
  [[nodiscard]] static PackageInfo parseFromTabbedRow(std::string_view row);
};

}  // namespace shell::services
