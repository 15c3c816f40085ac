// Inside the woodsman's cabin: walls of round logs seen from within, a cast-iron stove glowing through its door,
// a bunk of planks under plaid blankets, a plank workbench with its vice, a rack of snowshoes and a rag of a rug.
import { IRON, boards, paint, plain, wood } from './materials.mjs';
import { smooth } from './parlour.mjs';
import { box, lathe, rod } from './shapes.mjs';
import { once, painted } from './textures.mjs';

/**
 * Where a log of radius `r` at height `y` runs along `[x0, x1]`: the stretch less the openings it crosses, each
 * `[left, right, bottom, top]`. Stubs shorter than 5 cm are left out.
 */
export function logRuns([x0, x1], y, r, openings) {
  let pieces = [[x0, x1]];
  for (const [a, b, bottom, top] of openings) {
    if (y + r < bottom || y - r > top) continue;
    pieces = pieces.flatMap(([p, q]) =>
      b <= p || a >= q
        ? [[p, q]]
        : [
            [p, a],
            [b, q],
          ].filter(([m, n]) => n - m > 0.05),
    );
  }
  return pieces;
}

/**
 * A wall of round logs along x from `x0` to `x1` at depth z, from the floor to `h`, with `openings` ([x0, x1, y0,
 * y1]) left for windows and doors; in the current frame.
 */
export function logWall(stage, [x0, x1], z, h, openings = [], { r = 0.12, texture = wood('#7a5434') } = {}) {
  const courses = Math.ceil(h / (r * 1.9));
  for (let k = 0; k < courses; k++) {
    const y = r + k * r * 1.9;
    const pieces = logRuns([x0, x1], y, r, openings);
    for (const [p, q] of pieces) {
      rod(stage, [p, y, z], q - p, r, texture, { repeatV: Math.max(1, Math.round((q - p) / 1.2)) });
      // Chinking of pale clay in the seam behind the log.
      stage.tiled([p, y + r * 0.95, z + r * 0.6], [q - p, 0, 0], [0, -r * 1.9, 0], plain(), paint('#a8906a'));
    }
  }
}

/** Plaid wool in `colours`: broad bands crossed by narrow ones, for blankets. */
export const plaid = (colours) =>
  once(`plaid ${colours.join(' ')}`, () =>
    painted(
      128,
      128,
      `<rect width="128" height="128" fill="${colours[0]}"/>` +
        [0, 64]
          .map(
            (at) =>
              `<rect x="${at}" width="28" height="128" fill="${colours[1]}" opacity=".7"/><rect y="${at}" width="128" height="28" fill="${colours[1]}" opacity=".7"/>` +
              `<rect x="${at + 40}" width="4" height="128" fill="${colours[2]}"/><rect y="${at + 40}" width="128" height="4" fill="${colours[2]}"/>`,
          )
          .join(''),
      [{ cells: [32, 32], octaves: 2, colour: '#101010', strength: 0.4, offset: -0.2 }],
      { metres: 0.5, bump: 0.8 },
    ),
  );

const fireGlow = () =>
  once('stove fire', () =>
    painted(
      64,
      48,
      '<rect width="64" height="48" fill="#3a0a04"/><path d="M4 48Q14 14 22 30Q30 4 38 28Q46 10 60 48z" fill="#ff7a20"/>' +
        '<path d="M14 48Q24 26 32 38Q40 24 50 48z" fill="#ffd070"/>',
    ),
  );

/**
 * A cast-iron stove on legs at `base`, its door to the viewer with the fire showing through its grille, a flue
 * pipe rising `flue` metres and a kettle on its top; it lights the room red-orange. Its top beside the kettle and
 * the floor in front take things.
 */
export function woodStove(stage, base, { flue = 1.6, power = 2.2 } = {}) {
  stage.at(base, [], () => {
    const iron = { ...IRON, spec: 0.5 };
    for (const [x, z] of [
      [-0.26, 0.04],
      [0.26, 0.04],
      [-0.26, 0.46],
      [0.26, 0.46],
    ])
      box(stage, [x, 0, z], [0.05, 0.16, 0.05], plain(), iron);
    box(stage, [0, 0.16, 0], [0.64, 0.56, 0.52], plain(), iron);
    box(stage, [0, 0.72, -0.02], [0.7, 0.05, 0.56], plain(), iron);
    stage.flat([-0.18, 0.6, -0.005], [0.36, 0, 0], [0, -0.28, 0], fireGlow(), { glow: 2.6 });
    for (let k = 0; k < 5; k++) box(stage, [-0.14 + k * 0.07, 0.32, -0.02], [0.014, 0.28, 0.014], plain(), iron);
    box(stage, [0.2, 0.44, -0.04], [0.05, 0.02, 0.03], plain(), paint('#8a8a88', 0.8));
    lathe(
      stage,
      [0.12, 0.77, 0.3],
      1,
      [
        [0.07, 0],
        [0.07, flue],
      ],
      plain(),
      iron,
    );
    // A blackened kettle on the hot plate.
    lathe(
      stage,
      [-0.14, 0.77, 0.22],
      1,
      [
        [0.08, 0],
        [0.11, 0.06],
        [0.1, 0.14],
        [0.04, 0.18],
        [0.02, 0.2],
      ],
      plain(),
      { tint: '#3a3430', spec: 0.6 },
    );
    stage.light([0, 0.45, -0.35], '#ff7a30', power, { soft: 6 });
    stage.rest([0.1, 0.77, 0.08], [0.28, 0.77, 0.08], { room: 0.3, tag: 'table' });
    stage.rest([-0.4, 0, -0.3], [0.4, 0, -0.3], { room: 1, tag: 'floor' });
  });
}

/**
 * A bunk of two plank beds, `l` long along x against a wall at z, with straw mattresses under plaid blankets and a
 * ladder at its foot. Both blankets and the top rail take things; the posts have pegs.
 */
export function bunk(
  stage,
  base,
  l,
  colours = [
    ['#7a2a24', '#3a2a20', '#d8b060'],
    ['#2a4a3a', '#1a2a22', '#c8a060'],
  ],
) {
  stage.at(base, [], () => {
    const pine = wood('#8a6440');
    const w = 0.85;
    for (const x of [-l / 2, l / 2]) for (const z of [0, w]) box(stage, [x, 0, z - 0.04], [0.08, 1.75, 0.08], pine);
    colours.forEach((colour, k) => {
      const y = 0.35 + k * 0.9;
      box(stage, [0, y, 0], [l, 0.14, w], boards(28, 30, 36, 4));
      box(stage, [0, y + 0.14, 0.03], [l - 0.1, 0.1, w - 0.06], smooth(), paint('#c8b080'));
      const blanket = plaid(colour);
      stage.tiled([-l / 2 + 0.05, y + 0.25, w - 0.02], [l * 0.72, 0, 0], [0, 0, -w + 0.02], blanket);
      stage.tiled([-l / 2 + 0.05, y + 0.25, 0.0], [l * 0.72, 0, 0], [0, -0.22, 0], blanket);
      box(stage, [l / 2 - 0.28, y + 0.24, 0.12], [0.38, 0.1, w - 0.3], smooth(), { ...paint('#e8dcc0'), wrap: 0.5 });
      stage.rest([-l / 2 + 0.2, y + 0.26, w * 0.4], [l * 0.15, y + 0.26, w * 0.4], { room: 0.5, tag: 'table' });
      stage.rest([l / 2 - 0.38, y + 0.34, w * 0.3], [l / 2 - 0.18, y + 0.34, w * 0.3], { room: 0.4, tag: 'table' });
    });
    box(stage, [0, 1.72, -0.03], [l, 0.08, 0.06], pine);
    for (const x of [-l / 2 - 0.05, l / 2 + 0.05]) stage.peg([x, 1.6, -0.06], { drop: 0.7, width: 0.3 });
    for (let k = 0; k < 5; k++) box(stage, [l / 2 + 0.2, 0.25 + k * 0.32, -0.12], [0.34, 0.04, 0.04], pine);
    for (const x of [l / 2 + 0.05, l / 2 + 0.35]) box(stage, [x, 0, -0.12], [0.04, 1.7, 0.04], pine);
  });
}

/** A snowshoe of bent ash and rawhide lacing, `l` long, hung flat against a wall in the current frame at `top`. */
export function snowshoe(stage, top, l) {
  const lacing = once('snowshoe', () =>
    painted(
      64,
      160,
      '<path d="M32 2Q62 20 58 70Q52 118 32 158Q12 118 6 70Q2 20 32 2z" fill="none" stroke="#a87a48" stroke-width="5"/>' +
        '<path d="M32 6Q58 22 55 70Q50 116 32 154Q14 116 9 70Q6 22 32 6z" fill="#d8c090" opacity=".35"/>' +
        Array.from(
          { length: 14 },
          (_, i) =>
            `<path d="M4 ${14 + i * 10}L60 ${24 + i * 10}M60 ${14 + i * 10}L4 ${24 + i * 10}" stroke="#c8a870" stroke-width="1.5"/>`,
        ).join(''),
    ),
  );
  const mask = once('snowshoe outline', () =>
    painted(64, 160, '<path d="M32 2Q62 20 58 70Q52 118 32 158Q12 118 6 70Q2 20 32 2z" fill="#fff"/>'),
  );
  stage.flat([top[0] - l * 0.2, top[1], top[2]], [l * 0.4, 0, 0], [0, -l, 0], lacing, { mask });
}
