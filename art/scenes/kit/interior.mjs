// Parts of a lived-in room: a hearth with its fire, a window with curtains, a dresser of plates, a butter churn.
import { stock } from './containers.mjs';
import { BRASS, IRON, boards, paint, plain, stone, wood } from './materials.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

const fire = () =>
  once('fire', () =>
    painted(
      128,
      128,
      '<path d="M64 4Q96 50 100 84Q102 124 64 124Q26 124 28 84Q32 50 64 4z" fill="#ff8a20"/>' +
        '<path d="M40 40Q60 80 52 120H24Q18 80 40 40zM90 36Q112 84 104 120H80Q76 80 90 36z" fill="#ff6010"/>' +
        '<path d="M64 44Q84 80 82 100Q80 122 64 122Q48 122 46 100Q46 80 64 44z" fill="#ffe8a0"/>',
    ),
  );

/**
 * A stone hearth `w` wide with a mantel shelf, a fire and a pot over it; against a wall at z. Things may hang under
 * the mantel at each end; with `hooks`, from brass hooks that show.
 */
export function hearth(stage, [x, z], w, h, { random, hooks = false }) {
  stage.at([x, 0, z], [], () => {
    const masonry = stone(18, 24, 44, { rows: 10, metres: 1.6 });
    for (const side of [-1, 1]) box(stage, [(side * (w - 0.35)) / 2, 0, -0.5], [0.35, 1.1, 0.5], masonry);
    box(stage, [0, 1.1, -0.5], [w, 0.35, 0.5], masonry);
    box(stage, [0, 1.45, -0.62], [w + 0.2, 0.08, 0.64], wood('#5a4230'));
    box(stage, [0, 1.53, -0.3], [w * 0.7, h - 1.53, 0.3], masonry);
    box(stage, [0, 0, -0.05], [w - 0.7, 1.1, 0.05], plain(), paint('#2a1a14'));
    for (const [dx, size, glow] of [
      [-0.18, 0.42, 2.4],
      [0.16, 0.5, 2.6],
      [0, 0.32, 3],
    ]) {
      stage.flat([dx - size / 2, size + 0.08, -0.25 - random(0, 0.1)], [size, 0, 0], [0, -size, 0], fire(), {
        glow,
        tint: [1, 0.6, 0.3],
      });
    }
    for (const a of [-15, 20])
      stage.at([0, 0.1, -0.3], [a, 0, 90], () =>
        lathe(
          stage,
          [0, -0.35, 0],
          1,
          [
            [0.05, 0],
            [0.05, 0.7],
          ],
          wood('#3a2a1e'),
          { ghost: true },
        ),
      );
    lathe(
      stage,
      [0, 0.45, -0.3],
      0.45,
      [
        [0.15, 0],
        [0.4, 0.12],
        [0.5, 0.4],
        [0.44, 0.66],
        [0.48, 0.72],
        [0.001, 0.72],
      ],
      plain(),
      { ...IRON, ghost: true },
    );
    stage.light([0, 0.5, -0.6], '#ff9a50', 2.4, { soft: 6 });
    stage.rest([-w / 2 + 0.1, 1.53, -0.45], [w / 2 - 0.1, 1.53, -0.45], { room: 0.45 });
    stage.rest([-w / 2 + 0.05, 0, -0.75], [-w / 2 + 0.35, 0, -0.75], { room: 1, tag: 'floor' });
    for (const dx of [-w / 2 + 0.25, w / 2 - 0.25]) {
      if (hooks) box(stage, [dx, 1.38, -0.6], [0.012, 0.07, 0.012], plain(), { ...BRASS });
      stage.peg([dx, hooks ? 1.38 : 1.4, hooks ? -0.64 : -0.63], { drop: 0.4 });
    }
  });
}

/** Cloth hanging in folds from a rail, `w` wide and `h` long; `tied` gathers it halfway down. */
export function curtain(stage, origin, w, h, colour, tied = false) {
  stage.mesh(
    40,
    10,
    (u, v) => {
      const gather = tied ? 1 - 0.6 * Math.exp(-(((v - 0.6) / 0.3) ** 2)) : 1;
      return add(origin, [w * u * gather, -v * h, 0.04 * Math.sin(u * 26 + v * 2) * (tied ? 1 : v + 0.3)]);
    },
    plain(),
    { ...paint(colour, 0.03), wrap: 0.5 },
  );
}

/**
 * A window in a wall at z: a lit view beyond, a frame with panes, a sill that takes things, and its dressing. The wall
 * leaves a hole `w` by `h` for it. Options: `panes` (columns and rows of glass), `arch` (a round head whose spring line
 * is `w / 2` below the top, with `wall` drawn in the corners above it), `frame` (the colour of the joinery), and
 * `dress`: 'tied' curtains gathered halfway down, 'drapes' that fall straight to the floor from a pole, a 'pelmet'
 * over short curtains, a roller 'blind' drawn part way down, or 'none'. The view lies `beyond` metres behind the
 * glass and `spread` times as wide as it, wider for a window seen from the side.
 */
export function window(
  stage,
  [x, y, z],
  w,
  h,
  {
    view,
    colour = '#8a3a34',
    panes = [2, 2],
    arch = false,
    wall = null,
    frame = '#e8dcc4',
    dress = 'tied',
    drawn = 0.3,
    beyond = 0.6,
    spread = 1,
  },
) {
  stage.flat([x - (w * spread) / 2, y + h, z + beyond], [w * spread, 0, 0], [0, -h, 0], view, { glow: 0.9 });
  const joinery = paint(frame);
  const r = w / 2;
  const square = arch ? h - r : h;
  const [columns, rows] = panes;
  for (let i = 0; i <= columns; i++) {
    const dx = -w / 2 + (w * i) / columns;
    const tall = arch && i > 0 && i < columns ? h : square;
    box(stage, [x + dx, y, z - 0.02], [0.06, tall, 0.06], plain(), joinery);
  }
  for (let j = 0; j <= rows; j++) {
    if (arch && j === rows && !square) continue;
    box(stage, [x, y + (square * j) / rows - 0.03, z - 0.02], [w, 0.06, 0.06], plain(), joinery);
  }
  if (arch) {
    // The wall closes over the corners of the hole, and the head is a ring of frame with bars that fan out.
    const corners = once(`window arch ${w} ${r}`, () =>
      painted(200, 100, '<path fill="#fff" fill-rule="evenodd" d="M0 0H200V100H0zM0 100A100 100 0 0 1 200 100z"/>'),
    );
    stage.tiled([x - r, y + h, z], [w, 0, 0], [0, -r, 0], wall, { mask: corners });
    stage.mesh(
      24,
      1,
      (u, v) => {
        const a = Math.PI * (1 - u);
        const rr = r + 0.03 - v * 0.07;
        return [x + rr * Math.cos(a), y + square + rr * Math.sin(a), z - 0.025];
      },
      plain(),
      joinery,
    );
    for (const a of [45, 135])
      stage.at([x, y + square, z - 0.02], [0, 0, a - 90], () =>
        box(stage, [0, 0, 0], [0.04, r, 0.04], plain(), joinery),
      );
  }
  box(stage, [x, y - 0.06, z - 0.25], [w + 0.3, 0.06, 0.3], wood('#8a6a44'));
  stage.rest([x - w / 2 + 0.05, y, z - 0.14], [x + w / 2 - 0.05, y, z - 0.14], { room: square / 2 - 0.05 });
  const top = y + h + 0.15;
  if (dress === 'tied' || dress === 'drapes') {
    box(stage, [x, top, z - 0.1], [w + 0.8, 0.03, 0.03], plain(), IRON);
    const fall = dress === 'tied' ? h + 0.5 : top - 0.02;
    curtain(stage, [x - w / 2 - 0.4, top, z - 0.12], 0.5, fall, colour, dress === 'tied');
    curtain(stage, [x + w / 2 + 0.4, top, z - 0.12], -0.5, fall, colour, dress === 'tied');
  } else if (dress === 'pelmet') {
    curtain(stage, [x - w / 2 - 0.3, top - 0.1, z - 0.1], 0.38, h * 0.6, colour, false);
    curtain(stage, [x + w / 2 + 0.3, top - 0.1, z - 0.1], -0.38, h * 0.6, colour, false);
    box(stage, [x, top - 0.2, z - 0.2], [w + 0.7, 0.26, 0.2], smoothCloth(), { ...paint(colour), wrap: 0.4 });
  } else if (dress === 'blind') {
    const down = h * drawn;
    stage.flat([x - w / 2 + 0.02, y + h - 0.02, z - 0.06], [w - 0.04, 0, 0], [0, -down, 0], smoothCloth(), {
      ...paint(colour),
      glow: 0.25,
      wrap: 0.6,
    });
    box(stage, [x, y + h - down - 0.03, z - 0.07], [w - 0.02, 0.03, 0.02], plain(), wood('#8a6a44'));
    lathe(
      stage,
      [x, y + h - down - 0.2, z - 0.08],
      1,
      [
        [0.001, 0],
        [0.018, 0.01],
        [0.018, 0.04],
        [0.004, 0.05],
        [0.002, 0.17],
      ],
      plain(),
      BRASS,
    );
    box(stage, [x, y + h - 0.02, z - 0.1], [w + 0.06, 0.08, 0.08], plain(), joinery);
  }
}

const smoothCloth = () =>
  once('pelmet cloth', () =>
    painted(
      64,
      64,
      '<rect width="64" height="64" fill="#fff"/><path d="M0 52H64" stroke="#000" stroke-opacity=".2" stroke-width="4"/>',
      [],
      {
        bump: 0.4,
      },
    ),
  );

const PLATE = () =>
  once('plate', () =>
    painted(
      128,
      128,
      '<circle cx="64" cy="64" r="62" fill="#e8e0d0"/><circle cx="64" cy="64" r="50" fill="none" stroke="#3a5a8a" stroke-width="6"/>' +
        '<circle cx="64" cy="64" r="34" fill="none" stroke="#3a5a8a" stroke-width="2"/><path d="M64 40l8 24-8 24-8-24z" fill="#3a5a8a"/>',
      [],
      { bump: 0.3 },
    ),
  );

/**
 * A dresser: cupboards below, open shelves of plates above, hooks under the shelves for mugs. With `hooks` the hooks
 * are drawn; `kinds` is what stands on its shelves among the plates.
 */
export function dresser(stage, w, h, { random, hooks = false, kinds = ['gap', 'gap', 'jar'] }) {
  const oak = wood('#7a5a3a');
  box(stage, [0, 0, 0], [w, 0.9, 0.5], boards(28, 34, 36, 5));
  box(stage, [0, 0.9, -0.03], [w + 0.06, 0.05, 0.56], oak);
  box(stage, [0, 0.95, 0.3], [w, h - 0.95, 0.03], boards(26, 30, 30, 6));
  for (const side of [-1, 1]) box(stage, [(side * w) / 2, 0.95, 0.1], [0.05, h - 0.95, 0.22], oak);
  stage.rest([-w / 2 + 0.12, 0.95, 0.05], [w / 2 - 0.12, 0.95, 0.05], { room: 0.4, tag: 'table' });
  for (const y of [1.45, 1.9]) {
    box(stage, [0, y - 0.03, 0.08], [w, 0.03, 0.22], oak);
    for (let px = -w / 2 + 0.2; px < w / 2 - 0.1; px += 0.26) {
      stage.flat([px - 0.11, y + 0.22, 0.25], [0.22, 0, 0], [0, -0.22, -0.04], PLATE(), { spec: 0.4 });
    }
    stock(stage, { x0: -w / 2, x1: w / 2, y, z: 0.16, room: 0.22, kinds, random });
    stage.rest([-w / 2 + 0.1, y, 0.02], [w / 2 - 0.1, y, 0.02], { room: 0.2 });
    for (let i = 0; i < 4; i++) {
      const px = -w / 2 + 0.2 + ((w - 0.4) * (i + 0.5)) / 4;
      if (hooks) box(stage, [px, y - 0.09, 0.06], [0.012, 0.06, 0.012], plain(), { ...BRASS });
      stage.peg([px, y - (hooks ? 0.08 : 0.05), hooks ? 0.04 : 0.1], { drop: 0.3 });
    }
  }
  stage.rest([-w / 2 + 0.1, h, 0.15], [w / 2 - 0.1, h, 0.15], { room: 0.4 });
}

/** A butter churn: a tall tapering tub with a dasher. */
export function churn(stage, base, h) {
  lathe(
    stage,
    base,
    h,
    [
      [0.2, 0],
      [0.19, 0.7],
      [0.15, 0.9],
      [0.16, 0.92],
      [0.001, 0.93],
    ],
    wood('#9a7a50'),
    { repeatU: 2 },
  );
  for (const y of [0.15, 0.75])
    lathe(
      stage,
      base,
      h,
      [
        [0.205, y],
        [0.2, y + 0.04],
      ],
      plain(),
      IRON,
    );
  lathe(
    stage,
    add(base, [0, h * 0.92, 0]),
    1,
    [
      [0.015, 0],
      [0.015, 0.35],
    ],
    wood('#b48f60'),
  );
}

/** A milk can of tin. */
export function milkCan(stage, base, h) {
  lathe(
    stage,
    base,
    h,
    [
      [0.22, 0],
      [0.23, 0.6],
      [0.12, 0.78],
      [0.1, 0.9],
      [0.13, 0.92],
      [0.13, 1],
      [0.001, 1],
    ],
    plain(),
    { tint: '#a8a8a0', spec: 0.8 },
  );
  stage.rest(add(base, [-0.03, h, -0.06]), add(base, [0.03, h, -0.06]), { room: 0.3, tag: 'table' });
}

/**
 * A rag rug of coloured stripes lying on the floor, `w` by `d`, turned by `yaw`; `filter` reads its texture over
 * each pixel's patch of it, for a rug seen close and slantwise.
 */
export function rug(stage, base, w, d, yaw = 0, { filter = false } = {}) {
  const stripes = ['#8a3a2e', '#c8a050', '#3a5a6a', '#d8c8a0', '#6a7a3a', '#a85a3a'];
  const texture = once('rug', () =>
    painted(
      256,
      160,
      '<rect width="256" height="160" fill="#5a2a20"/>' +
        Array.from(
          { length: 20 },
          (_, i) => `<rect x="${8 + i * 12}" y="8" width="11" height="144" fill="${stripes[i % 6]}"/>`,
        ).join(''),
      [{ cells: [64, 8], octaves: 2, colour: '#2a1a10', strength: 0.8, offset: -0.3 }],
      { bump: 0.6, metres: w },
    ),
  );
  stage.at(base, [yaw], () => stage.flat([-w / 2, 0.004, d / 2], [w, 0, 0], [0, 0, -d], texture, { filter }));
}

/** A kitchen chair with a rail back; its seat is a place for things. */
export function chair(stage, base, yaw) {
  const oak = wood('#7a5a3a');
  stage.at(base, [yaw], () => {
    box(stage, [0, 0.44, 0], [0.42, 0.04, 0.4], oak);
    for (const x of [-0.18, 0.18]) {
      for (const z of [0.02, 0.36]) box(stage, [x, 0, z], [0.035, 0.44, 0.035], oak);
      box(stage, [x, 0.44, 0.37], [0.035, 0.5, 0.035], oak);
    }
    for (const y of [0.7, 0.88]) box(stage, [0, y, 0.37], [0.4, 0.06, 0.025], oak);
    stage.rest([-0.1, 0.48, 0.12], [0.1, 0.48, 0.12], { room: 0.4, tag: 'table' });
  });
}
