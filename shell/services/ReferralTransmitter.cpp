#include "shell/services/ReferralTransmitter.h"

#include "platform/core/Runtime.h"
#include "platform/core/Store.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"
#include "shell/services/ReferralExtension.h"

namespace shell::services {
namespace {

constexpr std::size_t kMostReplyBytes = 64 * 1024;
// Those of a URI component besides letters, digits and "-._~".
constexpr std::string_view kUnreserved = "!*'()";

platform::Store& remembered() { return platform::store(ReferralExtension::kStoreName); }

}  // namespace

void ReferralTransmitter::run(platform::Scope& owner) const {
  ReferralExtension::log({"Running transmitter for", destination});
  if (remembered().get(destination).asBool()) {
    ReferralExtension::log({"Already transmitted succesfully"});
    return;
  }
  const std::string deviceId = ReferralExtension::getDeviceID();
  const std::string packageName = ReferralExtension::getPackageName();
  const auto referral = ReferralExtension::getReferral().value_or(platform::Value::Map{});
  std::string tag = ReferralExtension::getReferralTag();
  if (tag == "null") tag.clear();
  if (!tagFilter.empty() && tagFilter != tag) {
    ReferralExtension::log({"Referral tag mismatch:", tag, "vs", tagFilter, "for", destination});
    return;
  }
  const auto twice = [](const std::string& value) { return platform::percentEncode(value, kUnreserved); };
  const auto raw = referral.find("raw_referrer");
  platform::HttpFields form{{"package_name", twice(packageName)},
                            {"device_id", twice(deviceId)},
                            {"referral_tag", twice(tag)},
                            {"referral_data", twice(raw == referral.end() ? std::string() : raw->second.asText())},
                            {"context", twice(context)}};
  for (const auto& [name, value] : referral) form.emplace_back("ref_" + name, value.asText());
  // Without a configured address the destination stays unmarked, for a start that has one.
  if (endpoint.empty()) return;

  platform::HttpRequest request{.url = endpoint,
                                .method = platform::HttpMethod::Post,
                                .body = platform::formEncode(form),
                                .mostBytes = kMostReplyBytes};
  platform::http().send(owner, std::move(request), [self = *this](const platform::HttpResponse& reply) {
    if (!reply.ok()) return;  // Tried again at the next start.
    if (!self.expectedResponse.empty() && reply.body != self.expectedResponse) {
      ReferralExtension::log({"Bad return from server for", self.destination});
      return;
    }
    ReferralExtension::log({"Succesful storage for", self.destination});
    remembered().set(self.destination, true);
    remembered().flush();
  });
}

}  // namespace shell::services
