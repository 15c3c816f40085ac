// One destination of the install referral: where it is posted, what reply counts as accepted, and which referral tag
// it wants.
#pragma once

#include <string>

namespace platform {
class Scope;
}

namespace shell::services {

struct ReferralTransmitter {
  /// The key under which acceptance is remembered.
  std::string destination;
  std::string endpoint;
  /// Empty accepts any reply.
  std::string expectedResponse;
  /// Empty accepts any tag.
  std::string tagFilter;
  std::string context;

  void run(platform::Scope& owner) const;
};

}  // namespace shell::services
