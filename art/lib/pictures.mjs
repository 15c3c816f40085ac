// Finished pictures and atlases, written in each of the sizes that the bake makes (`job.sizes`, from sizes.mjs).
import sharp from 'sharp';
/** Transparent pixels between the pictures of an atlas, so that filtering never bleeds one into the next. */
const GAP = 2;
const LARGEST_ATLAS = 4096;

const raw = ({ width, height }) => ({ raw: { width, height, channels: 4 } });
const scaled = (length, scale) => Math.max(1, Math.round(length * scale));

/** `image` is straight RGBA, `{ width, height, data }`, at hd size. */
export async function resized(image, scale) {
  if (scale === 1) return image;
  const [width, height] = [scaled(image.width, scale), scaled(image.height, scale)];
  const data = await sharp(image.data, raw(image)).resize(width, height, { kernel: 'lanczos3' }).raw().toBuffer();
  return { width, height, data };
}

export async function encoded(image, format) {
  const picture = sharp(image.data, raw(image));
  if (format === 'jpg') return picture.flatten().jpeg({ quality: 88, chromaSubsampling: '4:4:4' }).toBuffer();
  return picture.png({ compressionLevel: 9, adaptiveFiltering: true }).toBuffer();
}

/** A single picture, such as a background: graphic/hd/`name`.png (or .jpg), and its sd twin when sd is made. */
export async function writePicture(job, name, image, { format = 'png' } = {}) {
  for (const { folder, scale } of job.sizes) {
    job.write(`${folder}/${name}.${format}`, await encoded(await resized(image, scale), format));
  }
}

/**
 * Shelf packing, tallest first: simple, and close enough to optimal for the few hundred pictures an atlas holds.
 * Gives each picture's place and the atlas's size.
 */
export function pack(sizes) {
  const order = sizes
    .map((size, index) => ({ ...size, index }))
    .sort((a, b) => b.height - a.height || a.index - b.index);
  const area = order.reduce((sum, { width, height }) => sum + (width + GAP) * (height + GAP), 0);
  const widest = Math.max(...order.map(({ width }) => width + GAP));
  let width = 64;
  while (width < widest || width * width < area) width *= 2;
  const places = [];
  let [x, y, shelf] = [0, 0, 0];
  for (const { width: w, height: h, index } of order) {
    if (x + w > width) [x, y, shelf] = [0, y + shelf + GAP, 0];
    places[index] = { x, y };
    x += w + GAP;
    shelf = Math.max(shelf, h);
  }
  const height = y + shelf;
  if (width > LARGEST_ATLAS || height > LARGEST_ATLAS) throw new Error(`the atlas would be ${width} x ${height}`);
  return { width, height, places };
}

/** The XML that names each picture's rectangle. */
export function atlasXml(file, names, places, sizes) {
  const escaped = (text) => text.replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');
  const rows = names.map((name, i) => {
    const { x, y } = places[i];
    const { width, height } = sizes[i];
    return `  <SubTexture name="${escaped(name)}" x="${x}" y="${y}" width="${width}" height="${height}"/>`;
  });
  return `<?xml version="1.0" encoding="utf-8"?>\n<TextureAtlas imagePath="${file}">\n${rows.join('\n')}\n</TextureAtlas>\n`;
}

/**
 * Lays `images`, a map of names to pictures at hd size, out on one sheet at `scale`: gives the sheet as straight RGBA
 * with each picture's name, place and size, in the order of their names.
 */
export async function layAtlas(images, scale) {
  const names = Object.keys(images).sort();
  if (!names.length) throw new Error('an atlas needs at least one picture');
  const pictures = await Promise.all(names.map((key) => resized(images[key], scale)));
  const { width, height, places } = pack(pictures);
  const layers = pictures.map((picture, i) => ({
    input: picture.data,
    ...raw(picture),
    left: places[i].x,
    top: places[i].y,
  }));
  const sheet = sharp({ create: { width, height, channels: 4, background: { r: 0, g: 0, b: 0, alpha: 0 } } });
  const data = await sheet.composite(layers).raw().toBuffer();
  return { width, height, data, names, places, pictures };
}

/** The atlas's description, naming `file` as its picture. */
export const describeAtlas = (file, { names, places, pictures }) => atlasXml(file, names, places, pictures);

/** Packs `images`, a map of names to pictures at hd size, into the atlas `name` in each size. */
export async function writeAtlas(job, name, images) {
  for (const { folder, scale } of job.sizes) {
    const atlas = await layAtlasNamed(name, images, scale);
    job.write(`${folder}/${name}.png`, await encoded(atlas, 'png'));
    job.write(`${folder}/${name}.xml`, describeAtlas(`${name}.png`, atlas));
  }
}

/** `layAtlas`, with the atlas's name in its error. */
export async function layAtlasNamed(name, images, scale) {
  if (!Object.keys(images).length) throw new Error(`the atlas ${name} has no pictures`);
  return layAtlas(images, scale);
}

/** Reads a picture file into straight RGBA. */
export async function readPicture(bytes) {
  const { data, info } = await sharp(bytes).ensureAlpha().raw().toBuffer({ resolveWithObject: true });
  return { width: info.width, height: info.height, data };
}
