// Where a scene's small-object pictures come from: the emoji package; the few drawn here where it has none or its
// own reads as something else; and, for the catalogue's rows marked `rendered`, the rendered picture set, whose
// pictures carry shading of their own and read more clearly at the size a findable is shown.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import sharp from 'sharp';
import { CATALOGUE } from './catalogue.mjs';
import { DRAWN } from './drawn.mjs';

const MODULES = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../node_modules');
const EMOJI = path.join(MODULES, '@iconify-json/noto');
/** The rendered set: one WebP picture per emoji, named by its code points. */
const RENDERED = path.join(MODULES, '@lobehub/fluent-emoji-3d/assets');
/** The side of the square that every picture is drawn in, as the emoji package's are. */
export const FRAME = 128;

let emoji = null;
const emojiPackage = () =>
  (emoji ??= {
    icons: JSON.parse(fs.readFileSync(path.join(EMOJI, 'icons.json'), 'utf8')).icons,
    chars: JSON.parse(fs.readFileSync(path.join(EMOJI, 'chars.json'), 'utf8')),
  });

/** Whether the catalogue draws `name` from the rendered set. */
export const fromRenderedSet = (name) => Boolean(CATALOGUE.get(name)?.rendered);

/**
 * The rendered set's file for `name`, found by the code points the emoji package gives the name, with or without the
 * emoji presentation selector; an error names the thing where the set has no picture of it.
 */
export function renderedFile(name) {
  const points = Object.entries(emojiPackage().chars)
    .filter(([, named]) => named === name)
    .flatMap(([code]) => [code, `${code}-fe0f`, code.replace(/-fe0f/g, '')]);
  const file = points.map((code) => path.join(RENDERED, `${code}.webp`)).find((file) => fs.existsSync(file));
  if (!file) throw new Error(`the catalogue draws "${name}" from the rendered picture set, which has no picture of it`);
  return file;
}

const prepared = new Map();
/** Makes `name`'s rendered picture ready to draw, where the catalogue takes it: decoded once, as PNG inside SVG. */
export async function preparePicture(name) {
  if (prepared.has(name) || !fromRenderedSet(name)) return;
  const png = await sharp(renderedFile(name)).png().toBuffer();
  const { width, height } = await sharp(png).metadata();
  const fit = FRAME / Math.max(width, height);
  prepared.set(name, {
    body:
      `<image href="data:image/png;base64,${png.toString('base64')}" ` +
      `x="${(FRAME - width * fit) / 2}" y="${(FRAME - height * fit) / 2}" width="${width * fit}" height="${height * fit}"/>`,
  });
}

/** The picture called `name`, `{ body }` in the 128-unit frame; rendered ones must be prepared first. */
export function pictureOf(name) {
  if (fromRenderedSet(name)) {
    if (!prepared.has(name)) throw new Error(`the picture "${name}" was not made ready before it was drawn`);
    return prepared.get(name);
  }
  const icon = DRAWN[name] ?? emojiPackage().icons[name];
  if (!icon) throw new Error(`there is no small-object picture called "${name}"`);
  return icon;
}

/** How the emoji package's flat pictures are toned down to sit in a painted scene: see `textureOf`. */
const FLAT_TONE = { puff: 2.2, bump: 1.2, saturation: 0.7, grain: 0.5 };
/**
 * A rendered picture needs less relief from its outline and its brightness, which would shade it twice, and its
 * brighter colours are muted a little more.
 */
const SHADED_TONE = { puff: 1.2, bump: 0.6, saturation: 0.6, grain: 0.4 };

/** How the picture called `name` is toned for the scene. */
export const toneOf = (name) => (fromRenderedSet(name) ? SHADED_TONE : FLAT_TONE);
