import assert from 'node:assert/strict';
import test from 'node:test';
import { inflateSync } from 'node:zlib';
import { packPicture } from '../../art/lib/packed.mjs';

// The reader is written out again here, from the description of the format, so that the writer is checked against
// something other than itself.
function unpack(bytes, key) {
  const s = [...Array(256).keys()];
  const k = [...key].map((c) => c.charCodeAt(0));
  for (let i = 0, j = 0; i < 256; i++) {
    j = (j + s[i] + k[i % k.length]) % 256;
    [s[i], s[j]] = [s[j], s[i]];
  }
  let i = 0;
  let j = 0;
  const plain = inflateSync(
    Buffer.from(
      bytes.map((byte) => {
        i = (i + 1) % 256;
        j = (j + s[i]) % 256;
        [s[i], s[j]] = [s[j], s[i]];
        return byte ^ s[(s[i] + s[j]) % 256];
      }),
    ),
  );
  const width = plain.readUInt32BE(0);
  const height = (plain.length - 4) / 4 / width;
  const argb = [...plain.subarray(4)];
  return { width, height, argb };
}

test('a packed picture reads back as its width and its pixels in alpha, red, green, blue order', () => {
  // Three by two, with a half-transparent pixel whose colour must not be premultiplied.
  const rgba = [255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 200, 100, 50, 128, 0, 0, 0, 0, 1, 2, 3, 4];
  const image = { width: 3, height: 2, data: Buffer.from(rgba) };
  const { width, height, argb } = unpack(packPicture(image, 'lumpy_wren'), 'lumpy_wren');
  assert.deepEqual([width, height], [3, 2]);
  const expected = [];
  for (let at = 0; at < rgba.length; at += 4) expected.push(rgba[at + 3], rgba[at], rgba[at + 1], rgba[at + 2]);
  assert.deepEqual(argb, expected);
});

test('the key enciphers: another key cannot read it, and packing needs a key and a picture', () => {
  const image = { width: 2, height: 2, data: Buffer.alloc(16, 7) };
  const packed = packPicture(image, 'lumpy_wren');
  assert.notDeepEqual(packed, packPicture(image, 'other_wren'));
  assert.throws(() => unpack(packed, 'other_wren'));
  assert.throws(() => packPicture(image, ''), /asset key/);
  assert.throws(() => packPicture({ width: 0, height: 0, data: Buffer.alloc(0) }, 'k'), /0 by 0/);
});
