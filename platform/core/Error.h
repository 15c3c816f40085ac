// The one error type for bad outside input.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

/// A file, request or reply that can't be used. Its message reads "subject: problem".
class Error : public std::runtime_error {
 public:
  Error(const std::string& subject, const std::string& problem);
  // Defined in the library, so that an error thrown by a module doesn't point into that module's code.
  ~Error() override;
  Error(const Error&) = default;
  Error& operator=(const Error&) = default;
};

}  // namespace platform
