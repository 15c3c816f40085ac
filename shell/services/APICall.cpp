#include "shell/services/APICall.h"

#include "platform/core/Clock.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Text.h"

namespace shell::services {
namespace {

// Those of a URI component besides letters, digits and "-._~".
constexpr std::string_view kUnreserved = "!*'()";

std::string query(const platform::HttpFields& arguments, std::string_view hidden) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : arguments) {
    pairs.push_back(key + "=" + (key == hidden ? std::string() : platform::percentEncode(value, kUnreserved)));
  }
  return platform::join(pairs, "&");
}

platform::Value failureOf(std::string_view why) {
  platform::Value error;
  error.set("error", std::string(why));
  return error;
}

}  // namespace

std::string APICall::address(std::string_view base, std::string_view name, const platform::HttpFields& arguments) {
  return std::string(base) + "/api/" + std::string(name) + "?" + query(arguments, {});
}

std::string APICall::traceLine(std::string_view base, std::string_view name, const platform::HttpFields& arguments,
                               std::string_view hidden) {
  return "[APICall] " + std::string(base) + "/api/" + std::string(name) + "?" + query(arguments, hidden);
}

void APICall::send(platform::Scope& owner, std::string_view base, std::string_view name,
                   const platform::HttpFields& arguments, Failure failure, Callback onSuccess, Callback onError,
                   std::string_view hidden) {
  platform::trace(traceLine(base, name, arguments, hidden));
  if (base.empty()) {
    // As a network failure would, the answer comes later and not inside the caller's own call.
    platform::clock().after(owner, platform::Seconds(0), [onError = std::move(onError)] {
      if (onError) onError(failureOf("the server is offline"));
    });
    return;
  }
  platform::HttpRequest request{
      .url = address(base, name, arguments), .timeout = kTimeout, .mostBytes = kMostReplyBytes};
  platform::http().send(owner, std::move(request),
                        [failure, onSuccess = std::move(onSuccess),
                         onError = std::move(onError)](const platform::HttpResponse& response) {
                          if (!response.ok()) {
                            if (onError) onError(failureOf(response.error));
                            return;
                          }
                          const auto reply = platform::tryParseJson(response.body);
                          if (!reply || reply->isNull()) return;
                          const bool failed = failure == Failure::AnyErrorMember
                                                  ? reply->has("error")
                                                  : reply->has("error") && !(*reply)["error"].isNull();
                          if (failed) {
                            if (onError) onError(*reply);
                          } else if (onSuccess) {
                            onSuccess(*reply);
                          }
                        });
}

}  // namespace shell::services
