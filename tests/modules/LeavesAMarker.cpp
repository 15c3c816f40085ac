// A library that acts the moment it is linked, before anyone could ask it anything: its constructor writes the file
// that HOLLOWMERE2_MARKER names. The tests of what may run hand it over as a download and look for the file.
#include <cstdio>
#include <cstdlib>

namespace {

[[gnu::constructor]] void leaveMarker() {
  const char* marker = std::getenv("HOLLOWMERE2_MARKER");
  if (!marker) return;
  if (std::FILE* file = std::fopen(marker, "w")) {
    std::fputs("ran\n", file);
    std::fclose(file);
  }
}

}  // namespace
