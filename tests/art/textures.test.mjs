// The findables' pictures: an icon, turned or not, keeps the whole of its drawing, and is solid where it is seen.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { iconPixels, linear, withinFrame } from '../../art/scenes/kit/textures.mjs';
import { CATALOGUE } from '../../art/scenes/kit/catalogue.mjs';
import { preparePicture } from '../../art/scenes/kit/pictures.mjs';
import { renderSvg } from '../../art/lib/svg.mjs';

const ICONS = path.resolve(
  path.dirname(fileURLToPath(import.meta.url)),
  '../../art/node_modules/@iconify-json/noto/icons.json',
);
const icons = JSON.parse(fs.readFileSync(ICONS, 'utf8')).icons;

/** The solid pixels of a picture, as a share of its longer side squared, and its width over its height. */
function shape({ width, height, data }) {
  let [solid, x0, x1, y0, y1] = [0, 1e9, -1, 1e9, -1];
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const alpha = data[(y * width + x) * 4 + 3];
      if (alpha >= 128) solid++;
      if (alpha < 8) continue;
      [x0, x1, y0, y1] = [Math.min(x0, x), Math.max(x1, x), Math.min(y0, y), Math.max(y1, y)];
    }
  }
  const [w, h] = [x1 - x0 + 1, y1 - y0 + 1];
  return { fill: solid / Math.max(w, h) ** 2, aspect: w / h };
}

// A teapot whose handle and spout reach the drawing's edges, and a die whose faces fill its lower right.
for (const [name, turn] of [
  ['teapot', 0],
  ['game-die', 0],
  ['teapot', 45],
  ['game-die', 160],
]) {
  test(`${name} turned ${turn} degrees keeps its whole picture`, () => {
    // The reference: the icon drawn on a canvas so wide that nothing of it, turned any way, can fall off.
    const whole = renderSvg(
      256,
      256,
      `<g transform="translate(64 64) rotate(${turn} 64 64)">${icons[name].body}</g>`,
      1.5,
    );
    const [want, got] = [shape(whole), shape(iconPixels(name, { turn, pixels: 384 }))];
    assert.ok(
      Math.abs(got.aspect / want.aspect - 1) < 0.03,
      `width over height ${got.aspect}, drawn whole ${want.aspect}`,
    );
    assert.ok(Math.abs(got.fill / want.fill - 1) < 0.03, `solid share ${got.fill}, drawn whole ${want.fill}`);
  });
}

// The game answers a tap only on solid pixels: glass lenses and jar glass must be solid inside, edges aside.
for (const name of ['glasses', 'jar', 'wine-glass']) {
  test(`a tap anywhere on the ${name} finds it`, () => {
    const { data } = iconPixels(name, { pixels: 168 });
    let [seen, solid] = [0, 0];
    for (let at = 3; at < data.length; at += 4) {
      if (data[at] >= 160) seen++;
      if (data[at] === 255) solid++;
    }
    assert.ok(solid / seen > 0.85, `only ${Math.round((100 * solid) / seen)}% of what is seen is solid`);
  });
}

test('a colour of three digits is the colour of six, and a colour that is none is named', () => {
  for (const [short, long] of [
    ['#fff', '#ffffff'],
    ['#a3C', '#aa33cc'],
    ['#000', '#000000'],
  ])
    assert.deepEqual(linear(short), linear(long), short);
  for (const bad of ['red', '#ffff', '#12345g', ''])
    assert.throws(() => linear(bad), new RegExp(`"${bad}" is not a colour`));
});

test('only what lies in its frame is drawn of a picture, drafts beside it left out', async () => {
  const inside = '<path fill="#a06841" d="M10 10h100v100H10z"/>';
  const shade = '<linearGradient id="s"><stop stop-color="#fff"/></linearGradient>';
  // A see-through group wholly off the canvas is what the rasteriser cannot draw.
  const draft = '<g opacity=".5"><path d="M516 93h12v6h-12z"/><g><path d="M520 90h4v4h-4z"/></g></g>';
  assert.equal(withinFrame(inside + shade + draft + '<path d="M-90 4h60v60h-60z"/>'), inside + shade);
  assert.equal(withinFrame(inside), inside, 'a picture within its frame is left as it is');
  // Every picture a scene can hide draws, turned as the catalogue turns it.
  for (const row of CATALOGUE.values()) {
    await preparePicture(row.icon);
    const { width, height } = iconPixels(row.icon, { turn: row.turn, pixels: 48 });
    assert.ok(width > 8 && height > 8, `${row.icon} is drawn ${width} x ${height}`);
  }
});
