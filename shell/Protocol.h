// The protocol's names as the host speaks them: the one list both sides share.
#pragma once

#include "platform/native/Protocol.h"

namespace shell {
namespace protocol = platform::protocol;
}  // namespace shell
