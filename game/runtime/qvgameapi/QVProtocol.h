// The protocol's names as the game speaks them: the one list both sides share.
#pragma once

#include "platform/native/Protocol.h"

namespace game {
namespace protocol = platform::protocol;
}  // namespace game
