// How a surface seen slantwise reads its texture: a floor marked finely keeps its marks near the eye and shows their
// mean far off, instead of one halving of its texture for all of it, blurred near and streaked far.
import assert from 'node:assert/strict';
import test from 'node:test';
import { Render } from '../../art/scenes/kit/renderer.mjs';
import { Stage } from '../../art/scenes/kit/stage.mjs';
import { textureOf } from '../../art/scenes/kit/textures.mjs';

/** Pale and dark stripes two texels wide each, running away from the eye, 4 cm from one pale stripe to the next. */
function stripes() {
  const side = 64;
  const data = Buffer.alloc(side * side * 4);
  for (let i = 0; i < side * side; i++)
    data.set([...((i % side >> 1) % 2 ? [40, 40, 40] : [220, 220, 220]), 255], i * 4);
  return textureOf({ width: side, height: side, data }, { bump: 0, metres: 0.64 });
}

/** The grey of each pixel of a floor of stripes seen from 0.6 m up, looking along it, read or not `filter`ed. */
function floor(filter) {
  const stage = new Stage('filtering');
  stage.tiled([-6, 0, 40], [12, 0, 0], [0, 0, -39.5], stripes(), { filter });
  const camera = { width: 240, height: 160, eye: 0.6, focal: 240, horizon: 10, sky: '#ffffff', bounce: '#ffffff' };
  const render = new Render(stage, { ...camera, ambient: 1, vignette: 0 }).draw();
  return (x, y) => render.rgb[(y * camera.width + x) * 3];
}

/** How far the pixels of row `y` stray from their mean, and the mean. */
function spread(grey, y) {
  const row = Array.from({ length: 160 }, (_, k) => grey(40 + k, y));
  const mean = row.reduce((a, b) => a + b) / row.length;
  return { mean, stray: Math.sqrt(row.reduce((a, b) => a + (b - mean) ** 2, 0) / row.length) };
}

test('a floor read over each pixel keeps its stripes near the eye and evens them out far off', () => {
  const [plain, filtered] = [floor(false), floor(true)];
  // Near: about 1 m off, each stripe some five pixels wide. Far: some 14 m off, three stripes to a pixel.
  const [near, far] = [150, 20];
  assert.ok(
    spread(filtered, near).stray > 50,
    `near, the stripes stray only ${spread(filtered, near).stray.toFixed(0)}`,
  );
  assert.ok(
    spread(filtered, far).stray < 6,
    `far off, the stripes still stray by ${spread(filtered, far).stray.toFixed(0)}`,
  );
  // Evened out, they give the floor the stripes' mean light, as the whole texture halved down to a few texels does.
  const [mean, got] = [spread(plain, far).mean, spread(filtered, far).mean];
  assert.ok(
    Math.abs(mean - got) < 6,
    `far off the floor is ${got.toFixed(0)} grey, the stripes' mean ${mean.toFixed(0)}`,
  );
});
