// How a findable takes the scene's light: a picture card set into a lit stage is shaded as a thing with volume, not
// as a flat fill.
import assert from 'node:assert/strict';
import test from 'node:test';
import { card, litPixels, measure } from '../../art/scenes/kit/cards.mjs';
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

/** The lit card's mean brightness left and right of its middle, with the light coming from `side`. */
function halves(side) {
  const stage = new Stage('lighting');
  stage.tiled([-3, 3, 4], [6, 0, 0], [0, -3, 0], plain(), { tint: '#404040' });
  // A far light, as even across the card as the sun, so that only the card's form can tell its halves apart.
  stage.light([side * 10, 1.2, 1.5], '#ffffff', 2.5, { aim: [0, 1.2, 1.5], span: 4 });
  const camera = { width: 320, height: 240, eye: 1.2, focal: 500, horizon: 120, sky: '#203040', bounce: '#302010' };
  const render = new Render(stage, { ...camera, ambient: 0.2 }).draw();
  const prim = card(stage, disc([200, 170, 140]), { foot: [0, 1.35, 1.5], size: 0.3, pose: 'h' });
  const measured = measure(render, prim);
  litPixels(render, prim, measured);
  const mean = (pixels) => pixels.reduce((sum, p) => sum + p.rgb[0] + p.rgb[1] + p.rgb[2], 0) / pixels.length;
  return {
    left: mean(measured.pixels.filter((p) => p.u < 0.4)),
    right: mean(measured.pixels.filter((p) => p.u > 0.6)),
  };
}

test('a findable lit from one side is brighter on that side and falls off on the other, as a rounded thing does', () => {
  for (const [side, lit, dark] of [
    [1, 'right', 'left'],
    [-1, 'left', 'right'],
  ]) {
    const shade = halves(side);
    assert.ok(
      shade[lit] > shade[dark] * 1.5,
      `lit from the ${lit}: ${shade[lit].toFixed(0)} on that side against ${shade[dark].toFixed(0)} on the other`,
    );
  }
});
