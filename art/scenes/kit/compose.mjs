// Renders a scene file's stage and fills its sets: the background shared by the three sets, and each set's entries
// with their pictures, at the stage's size.
import { Render } from './renderer.mjs';
import { huntSet, searchSet } from './sets.mjs';
import { Stage } from './stage.mjs';

/** The game's scene area, drawn at twice its size. */
export const SCENE = { width: 824, height: 600 };

/** A render of twice the size, as straight RGBA at its own: each pixel the mean of four. */
export function halved(rgb, width, height) {
  const [w, h] = [width >> 1, height >> 1];
  const data = Buffer.alloc(w * h * 4);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      for (let c = 0; c < 3; c++) {
        const i = (y * 2 * width + x * 2) * 3 + c;
        data[(y * w + x) * 4 + c] = (rgb[i] + rgb[i + 3] + rgb[i + width * 3] + rgb[i + width * 3 + 3] + 2) >> 2;
      }
      data[(y * w + x) * 4 + 3] = 255;
    }
  }
  return { width: w, height: h, data };
}

/** `scene.build(stage)` lays out the props; `scene.camera` frames them; `scene.sets` plans A, B and C. */
export async function composeScene(scene, letters = ['A', 'B', 'C'], { lenient = false } = {}) {
  const stage = new Stage(`scene ${scene.number}`);
  await scene.build(stage);
  const camera = { width: SCENE.width * 2, height: SCENE.height * 2, ...scene.camera };
  const render = new Render(stage, camera).draw();
  const background = halved(render.rgb, camera.width, camera.height);
  const sets = {};
  // Set B is made knowing set A's list, which it may share only a little of.
  const making = letters.includes('B') && !letters.includes('A') ? ['A', ...letters] : letters;
  for (const letter of making) {
    const plan = scene.sets[letter];
    const fill = plan.hunt
      ? huntSet(render, stage, scene, letter, plan.hunt)
      : searchSet(render, stage, scene, letter, plan, letter === 'B' ? sets.A : []);
    // A preview still shows what could be placed, and says what could not.
    sets[letter] = lenient
      ? await fill.catch((error) => (console.error(error.message), error.partial ?? []))
      : await fill;
  }
  if (making !== letters) delete sets.A;
  return { background, sets, stage, camera, render };
}
