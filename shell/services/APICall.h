// One call of the request scheme that the game-data and coins servers share: a GET of the base address, "/api/", the
// call's name, "?" and its arguments as a query. The reply is JSON; a reply that is not, or that is null, ends the
// call with neither callback.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Scope.h"
#include "platform/core/Value.h"
#include "platform/net/Http.h"

namespace shell::services {

class APICall {
 public:
  using Callback = std::function<void(const platform::Value&)>;

  /// What makes a reply a failure.
  enum class Failure {
    /// Any member "error", null included.
    AnyErrorMember,
    /// A member "error" that is not null.
    ErrorValue,
  };

  /// The most a reply may hold, and how long it may take.
  static constexpr std::size_t kMostReplyBytes = 256 * 1024;
  static constexpr platform::Seconds kTimeout = std::chrono::seconds(20);

  /// The address of a call, each value encoded as a URI component.
  [[nodiscard]] static std::string address(std::string_view base, std::string_view name,
                                           const platform::HttpFields& arguments);
  /// "[APICall]" and the address, with the value of `hidden` left out.
  [[nodiscard]] static std::string traceLine(std::string_view base, std::string_view name,
                                             const platform::HttpFields& arguments, std::string_view hidden = {});

  /// A network failure, and an empty base address, run `onError` with a map whose "error" says why.
  static void send(platform::Scope& owner, std::string_view base, std::string_view name,
                   const platform::HttpFields& arguments, Failure failure, Callback onSuccess, Callback onError,
                   std::string_view hidden = {});
};

}  // namespace shell::services
