/*
 * Converts byte strings with zlib and OpenSSL, working on local buffers with no shared state. The
 * digests share digestHex(); signing and key derivation share signingKey(). Unusable streams and
 * private keys throw an Error, malformed text comes back absent, and a signature that can't be
 * checked counts as false.
 */
#include "platform/core/Codec.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <numeric>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace platform {
namespace {

constexpr std::size_t kFirstInflateBuffer = 64 * 1024;
constexpr std::size_t kEd25519KeySize = 32;
constexpr std::size_t kEd25519SignatureSize = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* in(BytesView data) { return reinterpret_cast<const unsigned char*>(data.data()); }
unsigned char* out(Bytes& data) { return reinterpret_cast<unsigned char*>(data.data()); }

// The buffer fits the longest digest and is cut to the real size: MD5 fills 16 bytes, which become
// 32 digits.
std::string digestHex(BytesView data, const EVP_MD* kind) {
  Bytes digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  if (EVP_Digest(data.data(), data.size(), out(digest), &size, kind, nullptr) != 1) {
    throw Error(EVP_MD_get0_name(kind), "this digest is not available");
  }
  return toHex(digest.substr(0, size));
}

Key signingKey(BytesView raw) {
  Key key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, in(raw), raw.size()), EVP_PKEY_free);
  if (!key) throw Error("the signing key", "not an Ed25519 key");
  return key;
}

}  // namespace

// Unpacks into a buffer that grows until the stream ends or passes the bound. With mostBytes at
// 100000, a 1000-byte stream gets 65536 bytes first and then 100001.
Bytes inflate(BytesView stream, std::size_t mostBytes, const std::string& source, Deflated form) {
  z_stream state{};
  // Negative window bits tell zlib to expect no header or checksum.
  if (inflateInit2(&state, form == Deflated::Raw ? -MAX_WBITS : MAX_WBITS) != Z_OK) throw Error(source, "no memory");
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&state, inflateEnd);
  state.next_in = const_cast<unsigned char*>(in(stream));
  state.avail_in = stream.size();

  Bytes data;
  int result = Z_OK;
  while (result == Z_OK && state.total_out <= mostBytes) {
    // One byte beyond the bound tells a stream that fills it from one that overflows it.
    data.resize(std::min(std::max({data.size() * 2, stream.size() * 2, kFirstInflateBuffer}) - 1, mostBytes) + 1);
    // Set again on each round, since resizing may have moved the data.
    state.next_out = out(data) + state.total_out;
    state.avail_out = data.size() - state.total_out;
    result = ::inflate(&state, Z_NO_FLUSH);
  }
  // Checked first, because a stream stopped at the bound hasn't reached its end and would pass for
  // damaged.
  if (state.total_out > mostBytes) throw Error(source, "the compressed data is too large");
  if (result != Z_STREAM_END) throw Error(source, "the compressed data is damaged or cut short");
  data.resize(state.total_out);
  return data;
}

Bytes deflate(BytesView data) {
  uLongf size = compressBound(data.size());
  Bytes stream(size, '\0');
  if (compress(out(stream), &size, in(data), data.size()) != Z_OK) throw std::bad_alloc();
  stream.resize(size);
  return stream;
}

Bytes rc4(Bytes data, BytesView key) {
  // Without this, the key index below would divide by zero.
  if (key.empty()) return data;
  std::array<std::uint8_t, 256> box{};
  std::iota(box.begin(), box.end(), 0);
  std::uint8_t j = 0;
  for (std::size_t i = 0; i < box.size(); ++i) {
    j += box[i] + key[i % key.size()];
    std::swap(box[i], box[j]);
  }
  std::uint8_t i = j = 0;
  for (char& byte : data) {
    j += box[++i];
    std::swap(box[i], box[j]);
    byte = static_cast<char>(byte ^ box[static_cast<std::uint8_t>(box[i] + box[j])]);
  }
  return data;
}

std::uint32_t crc32(BytesView data, std::uint32_t previous) {
  // Empty data may have a null pointer, for which zlib returns its starting value instead of the
  // sum so far.
  return data.empty() ? previous : crc32_z(previous, in(data), data.size());
}

std::string md5Hex(BytesView data) { return digestHex(data, EVP_md5()); }

std::string sha256Hex(BytesView data) { return digestHex(data, EVP_sha256()); }

std::string toHex(BytesView data) {
  std::string text;
  for (const unsigned char byte : data) text += fmt::format("{:02x}", byte);
  return text;
}

std::string toBase64(BytesView data) {
  // Four letters for each started group of three bytes, plus the null that EVP_EncodeBlock adds: 5
  // bytes need 9, cut to 8.
  std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(out(text), in(data), static_cast<int>(data.size())));
  return text;
}

std::optional<Bytes> fromHex(std::string_view text) {
  const std::string digits = trim(text);
  if (digits.size() % 2 != 0) return std::nullopt;
  Bytes data(digits.size() / 2, '\0');
  for (std::size_t i = 0; i < data.size(); ++i) {
    const char* pair = &digits[2 * i];
    // Both characters must be digits: for 4g, parsing stops after one and the text is refused.
    if (std::from_chars(pair, pair + 2, out(data)[i], 16).ptr != pair + 2) return std::nullopt;
  }
  return data;
}

std::optional<Bytes> fromBase64(std::string_view text) {
  const std::string letters = trim(text);
  // Counts from the first = to the end, so one that comes too early gives a count above 2 or a
  // text that ends in a letter.
  const std::size_t padding = letters.size() - std::min(letters.find('='), letters.size());
  if (letters.size() % 4 != 0 || padding > 2 || (padding > 0 && !letters.ends_with('='))) return std::nullopt;
  Bytes data(letters.size() / 4 * 3, '\0');
  const int size = EVP_DecodeBlock(out(data), in(letters), static_cast<int>(letters.size()));
  if (size < 0) return std::nullopt;
  // OpenSSL decodes padding as zero bytes: TWE= gives 3, of which 2 are kept.
  return data.substr(0, size - padding);
}

bool verifyEd25519(BytesView message, BytesView signature, BytesView publicKey) {
  const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, in(publicKey), publicKey.size()), EVP_PKEY_free);
  const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // No digest is named, because Ed25519 does its own hashing. The message must be passed whole in
  // one call.
  return key && context && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), in(signature), signature.size(), in(message), message.size()) == 1;
}

Bytes signEd25519(BytesView message, BytesView privateKey) {
  const Key key = signingKey(privateKey);
  const DigestContext context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  Bytes signature(kEd25519SignatureSize, '\0');
  std::size_t size = signature.size();
  if (!context || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
      EVP_DigestSign(context.get(), out(signature), &size, in(message), message.size()) != 1) {
    throw Error("the signing key", "signing failed");
  }
  return signature;
}

Bytes ed25519PublicKey(BytesView privateKey) {
  Bytes key(kEd25519KeySize, '\0');
  std::size_t size = key.size();
  EVP_PKEY_get_raw_public_key(signingKey(privateKey).get(), out(key), &size);
  return key;
}

}  // namespace platform
