// The game's packed pictures: ".eag" for a single picture and ".ean" for the picture of an atlas, whose ".xml" stays
// plain beside it. Their bytes are the picture's width as a 32-bit big-endian number, then every pixel as alpha, red,
// green and blue (not premultiplied), row by row; deflated with zlib, then enciphered with RC4 under the asset key.
import { deflateSync, inflateSync } from 'node:zlib';
import { describeAtlas, encoded, layAtlasNamed, resized } from './pictures.mjs';

/** RC4 over `bytes` with `key`; the same call deciphers. */
export function rc4(key, bytes) {
  const keyBytes = Buffer.from(key, 'ascii');
  if (!keyBytes.length) throw new Error('packed pictures need an asset key');
  const state = Uint8Array.from({ length: 256 }, (_, at) => at);
  for (let i = 0, j = 0; i < 256; i++) {
    j = (j + state[i] + keyBytes[i % keyBytes.length]) & 255;
    [state[i], state[j]] = [state[j], state[i]];
  }
  const out = Buffer.alloc(bytes.length);
  for (let at = 0, i = 0, j = 0; at < bytes.length; at++) {
    i = (i + 1) & 255;
    j = (j + state[i]) & 255;
    [state[i], state[j]] = [state[j], state[i]];
    out[at] = bytes[at] ^ state[(state[i] + state[j]) & 255];
  }
  return out;
}

/** The packed bytes of a straight-RGBA `image` ({ width, height, data }). */
export function packPicture(image, key) {
  const { width, height, data } = image;
  if (!(width > 0) || !(height > 0)) throw new Error(`a packed picture cannot be ${width} by ${height}`);
  const plain = Buffer.alloc(4 + width * height * 4);
  plain.writeUInt32BE(width, 0);
  for (let from = 0, to = 4; from < width * height * 4; from += 4, to += 4) {
    plain[to] = data[from + 3];
    plain[to + 1] = data[from];
    plain[to + 2] = data[from + 1];
    plain[to + 3] = data[from + 2];
  }
  return rc4(key, deflateSync(plain, { level: 9 }));
}

/** The straight-RGBA picture in packed `bytes`, for tools that look at what was baked. */
export function unpackPicture(bytes, key) {
  const plain = inflateSync(rc4(key, bytes));
  const width = plain.readUInt32BE(0);
  const height = Math.floor((plain.length - 4) / 4 / width);
  const data = Buffer.alloc(width * height * 4);
  for (let to = 0, from = 4; to < data.length; to += 4, from += 4) {
    [data[to], data[to + 1], data[to + 2], data[to + 3]] = [
      plain[from + 1],
      plain[from + 2],
      plain[from + 3],
      plain[from],
    ];
  }
  return { width, height, data };
}

/** A packed single picture: graphic/hd/`name`.eag, and its sd twin when sd is made. */
export async function writePackedPicture(job, name, image) {
  for (const { folder, scale } of job.sizes) {
    job.write(`${folder}/${name}.eag`, packPicture(await resized(image, scale), job.assetKey));
  }
}

/**
 * A packed atlas: graphic/hd/`name`.ean with its plain .xml, and their sd twins when sd is made; `images` maps names
 * to pictures.
 * With `plain`, the same sheet is also written as `name`.png, which the same description fits.
 */
export async function writePackedAtlas(job, name, images, { plain = false } = {}) {
  for (const { folder, scale } of job.sizes) {
    const atlas = await layAtlasNamed(name, images, scale);
    job.write(`${folder}/${name}.ean`, packPicture(atlas, job.assetKey));
    if (plain) job.write(`${folder}/${name}.png`, await encoded(atlas, 'png'));
    job.write(`${folder}/${name}.xml`, describeAtlas(`${name}.${plain ? 'png' : 'ean'}`, atlas));
  }
}
