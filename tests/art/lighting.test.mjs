// How a findable takes the scene's light: a picture card set into a lit stage is shaded as a thing with volume, not
// as a flat fill.
import assert from 'node:assert/strict';
import test from 'node:test';
import { LIGHT_MATCH, airedPixels, card, cutOut, litPixels, measure } from '../../art/scenes/kit/cards.mjs';
import { composeScene } from '../../art/scenes/kit/compose.mjs';
import { SOLID_ALPHA, luma } from '../../art/scenes/kit/fairness.mjs';
import { hanger } from '../../art/scenes/kit/hangers.mjs';
import { itemListXml, kindOf, readFaults } from '../../art/scenes/kit/item-list.mjs';
import { plain } from '../../art/scenes/kit/materials.mjs';
import { Render } from '../../art/scenes/kit/renderer.mjs';
import { Stage } from '../../art/scenes/kit/stage.mjs';
import { textureOf } from '../../art/scenes/kit/textures.mjs';

/** A flat, evenly painted disc: whatever shading it shows comes from the renderer. */
function disc(colour) {
  const side = 96;
  const data = Buffer.alloc(side * side * 4);
  for (let y = 0; y < side; y++) {
    for (let x = 0; x < side; x++) {
      const i = (y * side + x) * 4;
      if (Math.hypot(x + 0.5 - side / 2, y + 0.5 - side / 2) > side * 0.45) continue;
      data.set([...colour, 255], i);
    }
  }
  return textureOf({ width: side, height: side, data });
}

/**
 * A card of `texture` hung 1.5 m off before a wall of `wall` (or open air), lit by one far light from `from` (through the card's
 * middle), under a dim sky; gives its lit pixels.
 */
function lit(texture, from, { wall = '#404040' } = {}) {
  const stage = new Stage('lighting');
  if (wall) stage.tiled([-3, 3, 4], [6, 0, 0], [0, -3, 0], plain(), { tint: wall });
  // A far light, as even across the card as the sun, so that only the card's form can tell its parts apart.
  stage.light(from, '#ffffff', 2.5, { aim: [0, 1.2, 1.5], span: 4 });
  const camera = { width: 320, height: 240, eye: 1.2, focal: 500, horizon: 120, sky: '#203040', bounce: '#302010' };
  const render = new Render(stage, { ...camera, ambient: 0.2 }).draw();
  const prim = card(stage, texture, { foot: [0, 1.35, 1.5], size: 0.3, pose: 'h' });
  const measured = measure(render, prim);
  litPixels(render, prim, measured);
  return measured.pixels.filter((p) => p.a > 0.5);
}

const mean = (pixels) => pixels.reduce((sum, p) => sum + p.rgb[0] + p.rgb[1] + p.rgb[2], 0) / pixels.length;
/** How far a pixel is from the disc's middle, 0 there and 1 at its edge. */
const out = (p) => Math.hypot(p.u - 0.5, p.v - 0.5) / 0.45;

test('a findable lit from one side is brighter on that side and falls off on the other, as a rounded thing does', () => {
  for (const [side, lit_, dark] of [
    [1, 'right', 'left'],
    [-1, 'left', 'right'],
  ]) {
    const pixels = lit(disc([200, 170, 140]), [side * 10, 1.2, 1.5]);
    const shade = { left: mean(pixels.filter((p) => p.u < 0.4)), right: mean(pixels.filter((p) => p.u > 0.6)) };
    assert.ok(
      shade[lit_] > shade[dark] * 1.5,
      `lit from the ${lit_}: ${shade[lit_].toFixed(0)} on that side against ${shade[dark].toFixed(0)} on the other`,
    );
  }
});

test('a findable with the light behind it is outlined by its rim, most on the side towards the light', () => {
  const rim = (pixels) => pixels.filter((p) => out(p) > 0.85);
  // The sun low behind the card, as at sunset down a street: the face is left to the sky, the rim catches the sun.
  const low = lit(disc([200, 170, 140]), [0, 2, 40], { wall: null });
  const face = mean(low.filter((p) => out(p) < 0.5));
  assert.ok(mean(rim(low)) > face * 1.4, `the rim is ${mean(rim(low)).toFixed(0)}, the face ${face.toFixed(0)}`);
  // With the sun well above as well, the top of the rim catches more than the bottom.
  const high = lit(disc([200, 170, 140]), [0, 20, 30], { wall: null });
  const [top, bottom] = [rim(high).filter((p) => p.v < 0.3), rim(high).filter((p) => p.v > 0.7)].map(mean);
  assert.ok(top > bottom * 1.1, `the rim towards the light is ${top.toFixed(0)}, the far rim ${bottom.toFixed(0)}`);
});

test('a findable keeps no more colour than the light leaves the scenery round it, and stays readable', () => {
  const colour = (pixels) =>
    pixels.reduce((sum, p) => sum + (Math.max(...p.rgb) - Math.min(...p.rgb)), 0) / pixels.length;
  const red = disc([220, 40, 30]);
  const front = [0, 1.5, -10];
  const [grey, green] = [lit(red, front), lit(red, front, { wall: '#30a040' })];
  // Before a grey wall, the red card is toned towards the grey the light leaves there; before a green one, it keeps
  // its red, which the green scenery shows the light would give it.
  assert.ok(
    colour(grey) < colour(green) * 0.8,
    `red on grey ${colour(grey).toFixed(0)}, on green ${colour(green).toFixed(0)}`,
  );
  assert.ok(colour(grey) > 40, `red on grey keeps some colour: ${colour(grey).toFixed(0)}`);
});

/** A wall of `tint` 2 m off with a bell hung from a nail on it, the wall and the bell in one light. */
const bellOn = (tint) => ({
  number: 99,
  name: 'Shed',
  theme: 'basement',
  camera: { eye: 1.4, focal: 1100, horizon: 600, enlarge: 4, sky: '#404040', bounce: '#403020', ambient: 0.5 },
  build(stage) {
    stage.tiled([-4, 3, 2], [8, 0, 0], [0, -3, 0], plain(), { tint });
    hanger(stage, [0.3, 1.5, 1.97], { kind: 'nail', drop: 0.8 });
    stage.light([0, 3, 0], '#ffffff', 2, { fill: true });
  },
  sets: { C: { hunt: { icons: ['bell'] } } },
});

/** The mean brightness of the solid pixels of the one findable in `entries`. */
function brightnessOf(entries) {
  const { data } = entries.find((e) => kindOf(e.name) === 'findable').picture;
  let [sum, count] = [0, 0];
  for (let i = 0; i < data.length; i += 4) {
    if (data[i + 3] < SOLID_ALPHA) continue;
    sum += luma(data[i], data[i + 1], data[i + 2]);
    count += 1;
  }
  return sum / count;
}

test('a findable before dim scenery is dimmed towards its light, yet keeps enough light to be seen', async () => {
  const bright = {};
  for (const tint of ['#b8b0a0', '#4a443c']) {
    const { sets } = await composeScene(bellOn(tint), ['C']);
    assert.deepEqual(readFaults(itemListXml(sets.C, tint)), [], tint);
    bright[tint] = brightnessOf(sets.C);
  }
  const ratio = bright['#4a443c'] / bright['#b8b0a0'];
  assert.ok(
    ratio < 0.9,
    `before the dim wall the bell is ${(ratio * 100).toFixed(0)}% as bright as before the pale one`,
  );
  assert.ok(ratio >= LIGHT_MATCH.least * 0.95, `it keeps ${(ratio * 100).toFixed(0)}% of its light`);
});

/**
 * A stage of a far wall 12 m off under a sunbeam slanting through the air before it, with a card of a grey disc
 * standing `at` metres from the eye; gives the card's mean brightness as first lit, and once it takes the air.
 */
function inTheBeam(at) {
  const stage = new Stage('beam');
  stage.tiled([-20, 0, 12], [40, 0, 0], [0, 0, -12], plain(), { tint: '#404040' });
  stage.flat([-20, 12, 12], [40, 0, 0], [0, -12, 0], plain(), { tint: '#404040' });
  stage.light([-8, 20, 6], '#ffffff', 3, { aim: [0, 0, 8], span: 40, shaft: 0.02, shaftTo: 12 });
  const camera = { width: 320, height: 240, eye: 1.2, focal: 500, horizon: 120, sky: '#203040', bounce: '#302010' };
  const render = new Render(stage, { ...camera, ambient: 0.2 }).draw();
  const prim = card(stage, disc([120, 120, 120]), { foot: [0, 0.9, at], size: 0.1 * at, pose: 'h', clings: true });
  const measured = measure(render, prim);
  const before = litPixels(render, prim, measured).brightness;
  return { before, after: airedPixels(render, measured).brightness };
}

test('a findable deep in a beam of light is as hazy as the scenery there, and one near the eye stays clear', () => {
  const [near, deep] = [inTheBeam(2), inTheBeam(11)];
  const gain = ({ before, after }) => after - before;
  assert.ok(gain(deep) > 8, `deep in the beam it gains ${gain(deep).toFixed(1)} of brightness from the air`);
  assert.ok(gain(near) < gain(deep) / 3, `near the eye ${gain(near).toFixed(1)}, deep ${gain(deep).toFixed(1)}`);
});

test('a findable standing on a shelf casts a shadow at its foot, and one keeping station in the water does not', () => {
  const stage = new Stage('shadow');
  stage.tiled([-3, 0.8, 4], [6, 0, 0], [0, 0, -3], plain(), { tint: '#a0a0a0' });
  stage.flat([-3, 3, 4], [6, 0, 0], [0, -3, 0], plain(), { tint: '#a0a0a0' });
  stage.light([0, 3, 0], '#ffffff', 2);
  const camera = { width: 320, height: 240, eye: 1.2, focal: 500, horizon: 120, sky: '#203040', bounce: '#302010' };
  const render = new Render(stage, { ...camera, ambient: 0.3 }).draw();
  /** The shadow's strongest alpha in the rows just under the card's foot. */
  const underFoot = (afloat) => {
    const prim = card(stage, disc([200, 60, 40]), { foot: [0, 0.8, 2], size: 0.2, pose: 's', afloat });
    const measured = measure(render, prim);
    litPixels(render, prim, measured);
    const { frame, item } = cutOut(render, prim, measured);
    const foot = (measured.box.y1 - frame.top) >> 1;
    let most = 0;
    for (let y = foot + 1; y < Math.min(item.height, foot + 3); y++) {
      for (let x = 0; x < item.width; x++) most = Math.max(most, item.data[(y * item.width + x) * 4 + 3]);
    }
    return most;
  };
  assert.ok(underFoot(false) > 60, `standing, the shadow under its foot reaches ${underFoot(false)}`);
  assert.ok(underFoot(true) < 20, `afloat, ${underFoot(true)}`);
});
