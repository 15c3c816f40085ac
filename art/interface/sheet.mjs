// Contact sheets of the baked interface, to look at: every picture of each atlas with its name and size, and the
// pictures put together as the screens will show them.
//
//   node art/interface/sheet.mjs DATA_FOLDER SHEET_FOLDER ASSET_KEY
import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';
import { unpackPicture } from '../lib/packed.mjs';
import { readPicture } from '../lib/pictures.mjs';
import { brassButton, ICONS, materials, notoPicture, roundButton, STATES, woodPanel } from './kit.mjs';
import { draw } from './pixels.mjs';
import { mockups } from './mockups.mjs';

const [data, out, key] = process.argv.slice(2);
if (!data || !out || !key) throw new Error('say where the baked data is, where the sheets go, and the asset key');
fs.mkdirSync(out, { recursive: true });

const raw = ({ width, height }) => ({ raw: { width, height, channels: 4 } });
const label = (text, width) =>
  draw(width, 18, `<text x="${width / 2}" y="14" font-size="13" text-anchor="middle" fill="#e8dcc0">${text}</text>`);

/** The sub-textures of an atlas file pair, as pictures by name. */
async function atlas(folder, name) {
  const xml = fs.readFileSync(path.join(folder, `${name}.xml`), 'utf8');
  const packed = path.join(folder, `${name}.ean`);
  const unpacked = fs.existsSync(packed) ? unpackPicture(fs.readFileSync(packed), key) : null;
  const sheet = unpacked
    ? sharp(unpacked.data, raw(unpacked))
    : sharp(fs.readFileSync(path.join(folder, `${name}.png`)));
  const pictures = {};
  for (const [, sub, x, y, width, height] of xml.matchAll(
    /name="([^"]+)" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)"/g,
  )) {
    const region = { left: +x, top: +y, width: +width, height: +height };
    pictures[sub] = await readPicture(await sheet.clone().extract(region).png().toBuffer());
  }
  return pictures;
}

/** Lays `pictures` out in rows on a backdrop that is half dark and half light, each over its label. */
async function contactSheet(file, pictures, width = 1400) {
  const layers = [];
  let [x, y, row] = [16, 16, 0];
  for (const [name, picture] of Object.entries(pictures)) {
    const cell = Math.max(picture.width, 170);
    if (x + cell > width - 16) [x, y, row] = [16, y + row + 34, 0];
    layers.push({ input: picture.data, ...raw(picture), left: x + Math.round((cell - picture.width) / 2), top: y });
    const tag = label(`${name} ${picture.width}x${picture.height}`, cell);
    layers.push({ input: tag.data, ...raw(tag), left: x, top: y + picture.height + 4 });
    x += cell + 20;
    row = Math.max(row, picture.height);
  }
  const height = y + row + 40;
  const backdrop = `<linearGradient id="half" x2="1"><stop offset=".5" stop-color="#22262c"/>
    <stop offset=".5" stop-color="#8a96a0"/></linearGradient><rect width="${width}" height="${height}" fill="url(#half)"/>`;
  const base = draw(width, height, backdrop);
  await sharp(base.data, raw(base)).composite(layers).png().toFile(path.join(out, file));
}

/** The kit itself: panels of each body, buttons and icons in every state, and toned emoji. */
function kitSheet() {
  const bodies = ['leather', 'parchment', 'wood', 'none']
    .map((body, i) => `<g transform="translate(${20 + i * 250} 20)">${woodPanel(230, 160, { frame: 22, body })}</g>`)
    .join('');
  const states = STATES.map(
    (state, i) => `<g transform="translate(${20 + i * 250} 200)">${brassButton(230, 64, { state })}
      <text x="115" y="${40 + (state === 'down' ? 2.5 : 0)}" font-size="24" text-anchor="middle" fill="#fff">${state.toUpperCase()}</text></g>`,
  ).join('');
  const icons = Object.keys(ICONS)
    .flatMap((name, row) =>
      STATES.map(
        (
          state,
          column,
        ) => `<g transform="translate(${20 + column * 70 + (row % 2) * 300} ${290 + Math.floor(row / 2) * 70})">
        ${roundButton(64, ICONS[name](), { state })}</g>`,
      ),
    )
    .join('');
  const emoji = ['old-key', 'candle', 'teapot', 'scroll', 'crown', 'hourglass-done']
    .map((name, i) => notoPicture(name, 64, { x: 640 + (i % 3) * 80, y: 300 + Math.floor(i / 3) * 80 }))
    .join('');
  return draw(
    1020,
    590,
    `${materials()}<rect width="1020" height="590" fill="#6a7480"/>${bodies}${states}${icons}${emoji}`,
  );
}

const kit = kitSheet();
await sharp(kit.data, raw(kit)).png().toFile(path.join(out, 'kit.png'));

const hd = path.join(data, 'graphic', 'hd');
const sd = path.join(data, 'graphic', 'sd');
const sets = {};
for (const name of ['window', 'game', 'title', 'achievement']) {
  sets[name] = await atlas(hd, name);
  await contactSheet(`${name}.png`, sets[name]);
  // sd is baked only when the game is set to load it.
  if (fs.existsSync(sd)) await contactSheet(`${name}-sd.png`, await atlas(sd, name));
}
const backdrops = Object.fromEntries(
  ['cross_promo', 'achievement_BG'].map((name) => [
    name,
    unpackPicture(fs.readFileSync(path.join(hd, `${name}.eag`)), key),
  ]),
);
for (const [file, image] of Object.entries(await mockups(sets, hd, backdrops))) {
  await sharp(image.data, raw(image)).png().toFile(path.join(out, file));
}
console.log(`Contact sheets in ${out}`);
