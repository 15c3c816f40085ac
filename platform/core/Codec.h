// Compression, ciphers, digests and signatures. All of it is safe on any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/Bytes.h"

namespace platform {

enum class Deflated { Zlib, Raw };

/// Throws an Error that names `source` when the stream is damaged, cut short or holds more than `mostBytes`.
[[nodiscard]] Bytes inflate(BytesView stream, std::size_t mostBytes, const std::string& source,
                            Deflated form = Deflated::Zlib);
/// A zlib stream.
[[nodiscard]] Bytes deflate(BytesView data);

/// Enciphers and deciphers alike. It only keeps the casual reader out. An empty key changes nothing.
[[nodiscard]] Bytes rc4(Bytes data, BytesView key);

/// Pass the result so far as `previous` to go on with more data.
[[nodiscard]] std::uint32_t crc32(BytesView data, std::uint32_t previous = 0);
/// In lower-case hexadecimal.
[[nodiscard]] std::string md5Hex(BytesView data);
[[nodiscard]] std::string sha256Hex(BytesView data);

[[nodiscard]] std::string toHex(BytesView data);
[[nodiscard]] std::string toBase64(BytesView data);
/// Absent for malformed text. White space around it is ignored.
[[nodiscard]] std::optional<Bytes> fromHex(std::string_view text);
[[nodiscard]] std::optional<Bytes> fromBase64(std::string_view text);

/// Keys are raw, 32 bytes each; a signature is 64 bytes. Anything of another size doesn't verify.
[[nodiscard]] bool verifyEd25519(BytesView message, BytesView signature, BytesView publicKey);
/// These throw an Error for a key of the wrong size.
[[nodiscard]] Bytes signEd25519(BytesView message, BytesView privateKey);
[[nodiscard]] Bytes ed25519PublicKey(BytesView privateKey);

}  // namespace platform
