// Draws one scene and set as the player sees it, with every findable outlined and labelled, for whoever is working
// on the scene:   node art/scenes/preview.mjs 5 B [out.png] [--spots] [--plain]
// Things placed where they break a rule of seating, lining up, blending or light are outlined in red, and said.
// --spots also marks the places the props declared, in red where nothing could be seated: a peg with no hook drawn,
// or a stretch of a rest line with no surface under it; --plain leaves out the marks.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Resvg } from '@resvg/resvg-js';
import sharp from 'sharp';
import { composeScene } from './kit/compose.mjs';
import { kindOf } from './kit/item-list.mjs';
import { SCENES } from './scenes.mjs';
import { CLINGING, Supports, hangingFault } from './kit/seating.mjs';

const FONT = path.join(
  path.dirname(fileURLToPath(import.meta.url)),
  '../node_modules/@expo-google-fonts/judson/Judson_400Regular.ttf',
);
const COLOURS = {
  findable: '#ffe040',
  multiple: '#40e0ff',
  logo: '#ff60ff',
  occluder: '#ff6040',
  decoration: '#80ff80',
  // A findable placed where it breaks a rule of seating, lining up, blending or light, for want of a better place.
  unfair: '#ff2020',
};

const args = process.argv.slice(2);
const showSpots = args.includes('--spots');
// As the player sees it, for judging the picture itself.
const plainView = args.includes('--plain');
const [number, letter = 'A', out = `scene-${number}-${letter}.png`] = args.filter((arg) => !arg.startsWith('--'));
const scene = SCENES[number];
if (!scene) throw new Error(`there is no scene ${number}; there are ${Object.keys(SCENES).join(', ')}`);
const started = performance.now();
const { background, sets, stage, camera, render } = await composeScene(scene, [letter], { lenient: true });
const entries = sets[letter];
const layers = entries.map(({ picture, x, y }) => ({
  input: picture.data,
  raw: { width: picture.width, height: picture.height, channels: 4 },
  left: x,
  top: y,
}));
const marks = (plainView ? [] : entries)
  .map(({ name, x, y, picture, faults }) => {
    const kind = kindOf(name);
    if (kind === 'occluder' || kind === 'decoration') {
      return `<rect x="${x}" y="${y}" width="${picture.width}" height="${picture.height}" fill="none" stroke="${COLOURS[kind]}" stroke-dasharray="3 3" opacity=".6"/>`;
    }
    const word = name.split(',')[0].replace(/&/g, '&amp;').replace(/</g, '&lt;');
    const colour = faults?.length ? COLOURS.unfair : COLOURS[kind];
    return (
      `<rect x="${x}" y="${y}" width="${picture.width}" height="${picture.height}" fill="none" stroke="${colour}" stroke-width="1.5"/>` +
      `<text x="${x + 2}" y="${y - 2}" font-family="Judson" font-size="12" fill="${colour}" stroke="#000" stroke-width="2.5" paint-order="stroke">${word}</text>`
    );
  })
  .join('');
/** Where a world point lands on the stage. */
const onStage = ([x, y, z]) => [
  200 + (camera.width / 2 + (camera.focal * x) / z) / 2,
  (camera.horizon - (camera.focal * (y - camera.eye)) / z) / 2,
];
const supports = Supports.of(stage);
const spots = showSpots
  ? stage.spots
      .map((spot) => {
        const [ax, ay] = onStage(spot.a);
        if (spot.kind === 'peg') {
          const held = spot.groups?.every((group) => CLINGING.has(group)) || !hangingFault(render, spot);
          return `<circle cx="${ax}" cy="${ay}" r="3" fill="${held ? '#0ff' : '#f00'}"/>`;
        }
        const [bx, by] = onStage(spot.b);
        const line = `<path d="M${ax} ${ay}L${bx} ${by}" stroke="${spot.tag === 'floor' ? '#f80' : '#0f0'}" stroke-width="2"/>`;
        const bare = Array.from({ length: 9 }, (_, k) => spot.a.map((x, c) => x + ((spot.b[c] - x) * k) / 8))
          .filter((p) => !supports.carries(spot, p))
          .map((p) => onStage(p))
          .map(([x, y]) => `<circle cx="${x}" cy="${y}" r="2.5" fill="#f00"/>`);
        return line + bare.join('');
      })
      .join('')
  : '';
const overlay = new Resvg(`<svg xmlns="http://www.w3.org/2000/svg" width="1024" height="600">${marks}${spots}</svg>`, {
  font: { fontFiles: [FONT], loadSystemFonts: false, defaultFontFamily: 'Judson' },
}).render();
await sharp({ create: { width: 1024, height: 600, channels: 4, background: '#2a1a10' } })
  .composite([
    {
      input: background.data,
      raw: { width: background.width, height: background.height, channels: 4 },
      left: 200,
      top: 0,
    },
    ...layers.map(({ left, ...layer }) => ({ ...layer, left: left })),
    { input: Buffer.from(overlay.pixels), raw: { width: 1024, height: 600, channels: 4 }, left: 0, top: 0 },
  ])
  .png()
  .toFile(out);
for (const { name, faults = [] } of entries) for (const fault of faults) console.log(`unfair: ${name}: ${fault}`);
const counts = {};
for (const { name } of entries) counts[kindOf(name)] = (counts[kindOf(name)] ?? 0) + 1;
console.log(`${out}: ${JSON.stringify(counts)} in ${((performance.now() - started) / 1000).toFixed(1)} s`);
fs.writeFileSync(
  out.replace(/\.png$/, '.txt'),
  entries
    .map(
      (e) =>
        `${e.name}\t${e.x},${e.y}\t${e.visible?.toFixed(2)}\t${e.contrast?.toFixed(0)}\t${e.blend?.toFixed(2) ?? ''}`,
    )
    .join('\n') + '\n',
);
