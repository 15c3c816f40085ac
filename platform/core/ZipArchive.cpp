/*
 * Finds the files of a zip archive through the directory at its end and unpacks them on request.
 * The constructor locates the trailer, walks the directory it points to and keeps one entry for
 * each file name. Reading a file goes from its entry to the header in front of its data, then
 * unpacks and verifies the contents. Every field is fetched through one bounds-checked slice, so
 * an offset outside the archive throws instead of reading past the end.
 */
#include "platform/core/ZipArchive.h"

#include "platform/core/Codec.h"
#include "platform/core/Error.h"

namespace platform {
namespace {

constexpr std::size_t kLargestEntry = 128 * 1024 * 1024;
constexpr std::uint32_t kStored = 0;
constexpr std::uint32_t kDeflated = 8;

// The three records of the format: how each begins, and where its fields are.
namespace trailer {
constexpr BytesView kMark = "PK\5\6";
constexpr std::size_t kEntryCount = 10, kDirectory = 16;
}  // namespace trailer

namespace listing {
constexpr BytesView kMark = "PK\1\2";
constexpr std::size_t kMethod = 10, kChecksum = 16, kPackedSize = 20, kSize = 24;
constexpr std::size_t kNameSize = 28, kExtraSize = 30, kCommentSize = 32, kHeader = 42, kName = 46;
}  // namespace listing

namespace header {
constexpr std::size_t kNameSize = 26, kExtraSize = 28, kName = 30;
}  // namespace header

}  // namespace

ZipArchive::ZipArchive(Bytes archive, std::string source) : archive_(std::move(archive)), source_(std::move(source)) {
  // Searched from the back, because the trailer comes last and its mark may also occur in packed
  // data.
  const std::size_t end = archive_.rfind(trailer::kMark);
  if (end == Bytes::npos) throw Error(source_, "not a zip archive, or one cut short");

  std::size_t at = number(end + trailer::kDirectory, 4);
  for (std::uint32_t left = number(end + trailer::kEntryCount, 2); left > 0; --left) {
    using namespace listing;
    if (slice(at, kMark.size()) != kMark) throw Error(source_, "the zip archive is damaged");
    const BytesView name = slice(at + kName, number(at + kNameSize, 2));
    if (!name.ends_with('/')) {
      // For a name listed twice, emplace keeps the first entry.
      entries_.emplace(name, Entry{number(at + kMethod, 2), number(at + kChecksum, 4), number(at + kPackedSize, 4),
                                   number(at + kSize, 4), number(at + kHeader, 4)});
    }
    // Folders are stepped over in the same way. A name of 8 bytes without extra field or comment
    // moves on by 46 + 8 = 54.
    at += kName + name.size() + number(at + kExtraSize, 2) + number(at + kCommentSize, 2);
  }
}

std::vector<std::string> ZipArchive::names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

Bytes ZipArchive::read(std::string_view name) const {
  const std::string subject = (source_ + "/").append(name);
  const auto found = entries_.find(name);
  if (found == entries_.end()) throw Error(subject, "no such file in the archive");
  const Entry& entry = found->second;
  if (entry.method != kStored && entry.method != kDeflated) throw Error(subject, "packed in an unknown way");
  // Checked before inflating, so that a huge declared size is refused before any unpacking.
  if (entry.size > kLargestEntry) throw Error(subject, "too large");

  // The name and extra lengths are read again from this header, as its extra field can differ in
  // length from the directory's. A header at 100 with a 5-byte name and no extra field puts the
  // data at 135.
  const std::size_t start = entry.header + header::kName + number(entry.header + header::kNameSize, 2) +
                            number(entry.header + header::kExtraSize, 2);
  const BytesView packed = slice(start, entry.packedSize);
  Bytes contents = entry.method == kStored ? Bytes(packed) : inflate(packed, entry.size, subject, Deflated::Raw);
  if (crc32(contents) != entry.checksum) throw Error(subject, "damaged");
  return contents;
}

BytesView ZipArchive::slice(std::size_t offset, std::size_t size) const {
  // Compared by subtraction, because offset + size could wrap round and pass.
  if (offset > archive_.size() || size > archive_.size() - offset) throw Error(source_, "the zip archive is damaged");
  return BytesView(archive_).substr(offset, size);
}

std::uint32_t ZipArchive::number(std::size_t offset, std::size_t size) const {
  std::uint32_t value = 0;
  const BytesView bytes = slice(offset, size);
  // Numbers are little-endian, so the last byte is taken first: 34 12 gives 0x1234. Up to 4 bytes
  // fit.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<unsigned char>(*byte);
  return value;
}

}  // namespace platform
