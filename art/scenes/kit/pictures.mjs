// Where a scene's small-object pictures come from: the emoji package, and the few drawn here where it has none or
// its own reads as something else.
//
// HOLLOWMERE_PICTURES may name the folder of an installed set of rendered pictures with shading of their own, one
// WebP image per emoji named by its code points in an `assets` folder, to draw the findables from it instead wherever
// it has the thing, and from the emoji package or our drawings where it has not.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import sharp from 'sharp';
import { DRAWN } from './drawn.mjs';

const PACKAGE = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../node_modules/@iconify-json/noto');
/** The side of the square that every picture is drawn in, as the emoji package's are. */
export const FRAME = 128;

/**
 * Pictures drawn here that stay in place of the rendered set's own: its money bag is marked with a currency sign, which
 * is out of the world of the treasure room and the ship, and its oil lamp is a flat ring that reads as a doughnut.
 */
const OURS_FIRST = new Set(['money-bag', 'diya-lamp']);

let emoji = null;
const emojiPackage = () =>
  (emoji ??= {
    icons: JSON.parse(fs.readFileSync(path.join(PACKAGE, 'icons.json'), 'utf8')).icons,
    chars: JSON.parse(fs.readFileSync(path.join(PACKAGE, 'chars.json'), 'utf8')),
  });

/** The rendered set that HOLLOWMERE_PICTURES names, read once; null when it names none. */
const rendered = (() => {
  const folder = process.env.HOLLOWMERE_PICTURES;
  if (!folder) return null;
  const assets = path.join(folder, 'assets');
  if (!fs.existsSync(assets))
    throw new Error(`HOLLOWMERE_PICTURES names ${folder}, which holds no assets folder of rendered pictures`);
  const files = new Set(fs.readdirSync(assets).filter((file) => file.endsWith('.webp')));
  // The emoji package gives each of its names the code points it stands for; a rendered set's file may carry
  // the emoji presentation selector or leave it out.
  const names = new Map();
  for (const [points, name] of Object.entries(emojiPackage().chars))
    names.set(name, [...(names.get(name) ?? []), points]);
  const fileOf = (name) =>
    (names.get(name) ?? [])
      .flatMap((points) => [points, `${points}-fe0f`, points.replace(/-fe0f/g, '')])
      .map((points) => `${points}.webp`)
      .find((file) => files.has(file));
  return { has: (name) => Boolean(fileOf(name)), file: (name) => path.join(assets, fileOf(name)) };
})();

/** Whether HOLLOWMERE_PICTURES names a set of rendered pictures to draw the findables from. */
export const usingRenderedSet = () => Boolean(rendered);

const prepared = new Map();
/** Makes `name`'s rendered picture ready to draw, where it has one: decoded once, as PNG inside SVG. */
export async function preparePicture(name) {
  if (prepared.has(name) || !fromRenderedSet(name)) return;
  const png = await sharp(rendered.file(name)).png().toBuffer();
  const { width, height } = await sharp(png).metadata();
  const fit = FRAME / Math.max(width, height);
  prepared.set(name, {
    body:
      `<image href="data:image/png;base64,${png.toString('base64')}" ` +
      `x="${(FRAME - width * fit) / 2}" y="${(FRAME - height * fit) / 2}" width="${width * fit}" height="${height * fit}"/>`,
  });
}

/** Whether the rendered set gives `name`'s picture, rather than the emoji package or a drawing of ours. */
export const fromRenderedSet = (name) => Boolean(rendered?.has(name)) && !(OURS_FIRST.has(name) && DRAWN[name]);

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
 * A set with shading of its own needs less relief from its outline and its brightness, which would shade it twice,
 * and its brighter colours are muted a little more.
 */
const SHADED_TONE = { puff: 1.2, bump: 0.6, saturation: 0.6, grain: 0.4 };

/** How the picture called `name` is toned for the scene. */
export const toneOf = (name) => (fromRenderedSet(name) ? SHADED_TONE : FLAT_TONE);
