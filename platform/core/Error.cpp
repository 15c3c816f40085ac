/*
 * Joins subject and problem into the text that what() returns.
 */
#include "platform/core/Error.h"

namespace platform {

Error::Error(const std::string& subject, const std::string& problem) : std::runtime_error(subject + ": " + problem) {}

Error::~Error() = default;

}  // namespace platform
