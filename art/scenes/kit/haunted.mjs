// Inside the abandoned frontier house: faded, peeling wallpaper over plank wainscot, a fieldstone chimney, an
// upright piano, a round card table, a portrait whose sitter has gone grey, a chandelier hanging askew, and
// chairs left where they fell.
import { seededRandom } from '../../lib/random.mjs';
import { candle } from './fixtures.mjs';
import { BRASS, plain, stone, wood } from './materials.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { planks } from './frontier.mjs';

const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** Striped wallpaper with a small sprig, faded, water-stained and torn back to the boards in places. */
export const wallpaper = (ground = '#8a7a5a', stripe = '#6a5a48', sprig = '#a88a5a') =>
  once(`wallpaper ${ground} ${stripe}`, () => {
    const random = seededRandom(`wallpaper ${ground}`);
    const markup =
      `<rect width="256" height="256" fill="${ground}"/>` +
      repeat(8, (i) => `<rect x="${i * 32 + 2}" y="0" width="10" height="256" fill="${stripe}" opacity=".7"/>`) +
      repeat(16, (i) => {
        const [x, y] = [(i % 4) * 64 + 44, Math.floor(i / 4) * 64 + 24 + (i % 2) * 32];
        return `<path d="M${x} ${y + 10}Q${x - 6} ${y} ${x} ${y - 8}Q${x + 6} ${y} ${x} ${y + 10}M${x} ${y + 10}l-6 6M${x} ${y + 10}l6 6" fill="${sprig}" stroke="${sprig}" stroke-width="1.5" opacity=".8"/>`;
      }) +
      // Torn patches, showing the grey boards beneath.
      repeat(3, () => {
        const [x, y] = [random(10, 220), random(10, 220)];
        let d = `M${x} ${y}`;
        for (let k = 0; k < 7; k++) d += `l${random(-6, 30)} ${random(-12, 14)}`;
        return `<path d="${d}z" fill="#5a5248"/>`;
      });
    return painted(
      256,
      256,
      markup,
      [
        { cells: [2, 4], octaves: 4, colour: '#4a3a24', strength: 1.4, offset: -0.6, name: 'water stains' },
        { cells: [32, 32], octaves: 2, colour: '#2a2018', strength: 0.5, offset: -0.2, name: 'mildew' },
      ],
      { metres: 1.6, bump: 0.4 },
    );
  });

/** Rough fieldstones in thick mortar, for a chimney breast. */
export const fieldstone = () => stone(26, 12, 46, { rows: 7, metres: 1.6, mortar: 0.62, pits: 0.7, damp: 0.8 });

/** A portrait in oils: a sitter in black against a brown ground, the face gone pale with age. */
export const portrait = () =>
  once('portrait', () =>
    painted(
      200,
      260,
      '<radialGradient id="g" cy=".4"><stop stop-color="#7a5a3a"/><stop offset="1" stop-color="#2a1a10"/></radialGradient>' +
        '<rect width="200" height="260" fill="url(#g)"/><path d="M30 260Q40 170 100 160Q160 170 170 260z" fill="#141010"/>' +
        '<path d="M86 170L100 196L114 170z" fill="#d8d0c0"/><ellipse cx="100" cy="110" rx="34" ry="44" fill="#c8bca8"/>' +
        '<path d="M64 104Q64 58 100 58Q136 58 136 104Q130 78 100 76Q70 78 64 104z" fill="#3a2a20"/>' +
        '<ellipse cx="88" cy="108" rx="5" ry="3" fill="#2a2018"/><ellipse cx="112" cy="108" rx="5" ry="3" fill="#2a2018"/>' +
        '<path d="M90 134Q100 138 110 134" stroke="#6a4a3a" stroke-width="2" fill="none"/>',
      [{ cells: [20, 26], octaves: 3, colour: '#1a1208', strength: 0.7, offset: -0.3, name: 'craquelure' }],
      { bump: 0.6 },
    ),
  );

/** A plain dark frame `w` by `h` hung on a wall at z, tilted by `tilt` degrees, with `picture` in it. */
export function hungFrame(stage, [x, y, z], w, h, picture, tilt = 0) {
  stage.at([x, y, z], [0, 0, tilt], () => {
    stage.flat([-w / 2, h, -0.03], [w, 0, 0], [0, -h, 0], picture, { spec: 0.1 });
    const rail = 0.07;
    const frame = { tint: '#6a4a2a', spec: 0.4 };
    for (const side of [-1, 1])
      box(stage, [(side * (w + rail)) / 2, -rail, -0.05], [rail, h + rail * 2, 0.05], plain(), frame);
    for (const level of [-rail, h]) box(stage, [0, level, -0.05], [w + rail * 2, rail, 0.05], plain(), frame);
  });
}

/** An upright piano against a wall at z = 0 of its frame, its lid and its music ledge places for things. */
export function uprightPiano(stage, base, yaw = 0) {
  const case_ = wood('#3a2418');
  const keys = once('piano keys', () =>
    painted(
      520,
      40,
      '<rect width="520" height="40" fill="#e8e0cc"/>' +
        repeat(52, (i) => `<path d="M${i * 10} 0V40" stroke="#5a5040" stroke-width="1"/>`) +
        repeat(52, (i) =>
          [1, 2, 4, 5, 6].includes(i % 7) ? `<rect x="${i * 10 - 3}" y="0" width="6" height="24" fill="#1a1410"/>` : '',
        ) +
        // A few keys lost or yellowed.
        '<rect x="130" y="0" width="10" height="40" fill="#1a1410"/><rect x="300" y="0" width="20" height="40" fill="#c8a860"/>',
      [],
      { bump: 0.3 },
    ),
  );
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, -0.35], [1.5, 1.3, 0.35], case_);
    box(stage, [0, 0.68, -0.62], [1.5, 0.06, 0.3], case_);
    stage.tiled([-0.72, 0.741, -0.62], [1.44, 0, 0], [0, 0, 0.22], keys);
    for (const x of [-0.72, 0.72]) box(stage, [x, 0, -0.62], [0.06, 0.8, 0.3], case_);
    box(stage, [0, 0.05, -0.45], [1.36, 0.5, 0.05], case_);
    box(stage, [0, 1.3, -0.38], [1.56, 0.05, 0.4], case_);
    // The music ledge and two candle brackets, one candle still burning.
    box(stage, [0, 1.0, -0.42], [0.9, 0.04, 0.08], case_);
    for (const x of [-0.55, 0.55]) box(stage, [x, 1.0, -0.5], [0.04, 0.03, 0.16], plain(), BRASS);
    candle(stage, [0.55, 1.03, -0.56], 0.1, 0.3);
    stage.rest([-0.65, 1.35, -0.25], [0.65, 1.35, -0.25], { room: 0.6, tag: 'table' });
    stage.rest([-0.35, 1.04, -0.42], [0.3, 1.04, -0.42], { room: 0.3 });
    stage.rest([-0.6, 0.01, -0.75], [0.6, 0.01, -0.75], { room: 0.6, tag: 'floor' });
    // The stool.
    lathe(
      stage,
      [0.1, 0, -1.05],
      1,
      [
        [0.16, 0],
        [0.04, 0.05],
        [0.04, 0.45],
        [0.18, 0.47],
        [0.18, 0.52],
        [0.001, 0.52],
      ],
      case_,
    );
    stage.rest([0.0, 0.52, -1.1], [0.2, 0.52, -1.1], { room: 0.5, tag: 'table' });
  });
}

/** A round table on a pillar foot, `r` in radius and `h` high, its top a place for things. */
export function roundTable(stage, base, r, h = 0.76) {
  const top = wood('#5a3a24');
  lathe(
    stage,
    base,
    1,
    [
      [0.32, 0],
      [0.06, 0.08],
      [0.05, h - 0.1],
      [0.1, h - 0.05],
      [r, h - 0.04],
      [r, h],
      [0.001, h],
    ],
    top,
  );
  const [x, , z] = base;
  stage.rest([x - r * 0.7, h, z - r * 0.45], [x + r * 0.7, h, z - r * 0.45], { room: 0.5, tag: 'table' });
  stage.rest([x - r * 0.5, h, z + r * 0.1], [x + r * 0.5, h, z + r * 0.1], { room: 0.5, tag: 'table' });
}

/** A chair with a spindle back; `fallen` lays it on its back on the floor. */
export function spindleChair(stage, base, yaw = 0, { fallen = false } = {}) {
  const oak = wood('#6a4a30');
  stage.at(base, [yaw, fallen ? -82 : 0, 0], () => {
    stage.at([0, fallen ? 0.4 : 0, 0], [], () => {
      box(stage, [0, 0.44, 0], [0.44, 0.04, 0.42], oak);
      for (const x of [-0.19, 0.19]) {
        for (const z of [0.02, 0.38]) box(stage, [x, 0, z], [0.035, 0.44, 0.035], oak);
        box(stage, [x, 0.44, 0.39], [0.035, 0.55, 0.035], oak);
      }
      for (let k = 0; k < 5; k++) box(stage, [-0.14 + k * 0.07, 0.48, 0.4], [0.02, 0.45, 0.02], oak);
      box(stage, [0, 0.93, 0.39], [0.46, 0.07, 0.04], oak);
    });
  });
  if (!fallen)
    stage.at(base, [yaw], () => stage.rest([-0.12, 0.48, 0.14], [0.12, 0.48, 0.14], { room: 0.4, tag: 'table' }));
}

/** A brass chandelier of `arms` candles on a chain from the ceiling at `top`, hanging `drop` low and askew. */
export function chandelier(stage, top, drop, { arms = 5, lit = [0, 2], tilt = 8 } = {}) {
  stage.at(top, [0, 0, tilt], () => {
    lathe(
      stage,
      [0, -drop, 0],
      1,
      [
        [0.001, -0.1],
        [0.07, -0.05],
        [0.045, 0.05],
        [0.02, 0.2],
        [0.008, drop],
      ],
      plain(),
      BRASS,
    );
    for (let k = 0; k < arms; k++) {
      const a = (k / arms) * 2 * Math.PI;
      const [dx, dz] = [Math.cos(a) * 0.34, Math.sin(a) * 0.28];
      stage.at([0, -drop, 0], [(-k * 360) / arms], () =>
        box(stage, [0.17, 0, -0.01], [0.34, 0.02, 0.02], plain(), BRASS),
      );
      candle(stage, [dx, -drop, dz], 0.08, lit.includes(k) ? 0.14 : 0);
    }
  });
}

/** A stone chimney breast against a wall at z, `w` wide, rising to the ceiling, with a dark hearth and a mantel. */
export function stoneChimney(stage, [x, z], w, ceiling, { mantel = 1.25 } = {}) {
  const rock = fieldstone();
  const opening = { w: w * 0.55, h: 0.8 };
  stage.at([x, 0, z], [], () => {
    // Built round the opening: two cheeks, a lintel, and the breast above the mantel.
    for (const side of [-1, 1])
      box(stage, [(side * (w + opening.w)) / 4, 0, -0.6], [(w - opening.w) / 2, mantel, 0.6], rock);
    box(stage, [0, opening.h, -0.6], [opening.w, mantel - opening.h, 0.6], rock);
    box(stage, [0, 0, -0.05], [opening.w, opening.h, 0.05], plain(), { tint: '#0e0a08' });
    stage.tiled([-opening.w / 2, 0.01, -0.05], [opening.w, 0, 0], [0, 0, -0.55], plain(), { tint: '#2a2420' });
    box(stage, [0, mantel, -0.72], [w + 0.2, 0.1, 0.74], planks(26, 20, 30, 2));
    box(stage, [0, mantel + 0.1, -0.45], [w * 0.85, ceiling - mantel - 0.1, 0.45], rock);
    stage.rest([-w / 2 + 0.05, mantel + 0.1, -0.58], [w / 2 - 0.05, mantel + 0.1, -0.58], { room: 0.6 });
    // Cold ashes and a log that never caught.
    for (const dx of [-0.12, 0.1])
      stage.at([dx, 0.08, -0.3], [0, 0, 90], () =>
        lathe(
          stage,
          [0, -0.3, 0],
          1,
          [
            [0.07, 0],
            [0.07, 0.6],
          ],
          wood('#3a2a20'),
        ),
      );
    stage.rest([-w / 2 - 0.05, 0.01, -0.75], [-opening.w / 2, 0.01, -0.75], { room: 1, tag: 'floor' });
    stage.rest([opening.w / 2, 0.01, -0.75], [w / 2 + 0.05, 0.01, -0.75], { room: 1, tag: 'floor' });
  });
}

/** Floorboards worn pale along the paths people walked, dark and dusty at the walls. */
export const oldFloor = () => planks(28, 16, 36, 10);
