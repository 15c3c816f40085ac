// An attic under the roof: the pitched roof on its rafters, a gable wall with a round window, and what an attic
// keeps: a dressmaker's form, hatboxes, suitcases, a birdcage, pictures leaning face out, furniture under sheets,
// and the props of a conjuring act put away: a sword cabinet, a floating table, half a box for sawing a lady in two.
import { BRASS, IRON, boards, paint, plain, wood } from './materials.mjs';
import { smooth } from './parlour.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

/**
 * The roof space from `left` to `right`, its eaves `eaves` high and its ridge `ridge` high over x = 0, from z = 1 to
 * the gable wall at `back`; a round window `window` ([x, y, r]) in the gable, looking out on `view`.
 */
export function roofSpace(stage, { left, right, eaves, ridge, back, window: [wx, wy, wr], view }) {
  const roof = boards(28, 30, 42, 10);
  const rafter = wood('#5a4030');
  stage.named('floor', () =>
    stage.tiled([left, 0, back], [right - left, 0, 0], [0, 0, -(back - 0.5)], boards(30, 34, 34, 9), { turn: true }),
  );
  stage.named('roof', () => {
    for (const [x, side] of [
      [left, -1],
      [right, 1],
    ]) {
      stage.tiled([0, ridge, back], [x, eaves - ridge, 0], [0, 0, -(back - 0.5)], roof, { turn: true });
      // Rafters every 0.6 m, standing proud of the boards.
      for (let z = back - 0.3; z > 0.6; z -= 0.6) {
        const run = Math.hypot(x, ridge - eaves);
        const pitch = Math.atan2(ridge - eaves, Math.abs(x));
        stage.at([x * 0.02, ridge - 0.06, z], [0, 0, side * (90 - (pitch * 180) / Math.PI)], () =>
          box(stage, [0, -run, -0.06], [0.1, run, 0.12], rafter),
        );
      }
      box(stage, [x - side * 0.05, 0, 0.5], [0.12, eaves, back - 0.5], boards(28, 28, 30, 4));
    }
    box(stage, [0, ridge - 0.14, 0.5], [0.14, 0.14, back - 0.5], rafter);
    // A collar beam across, for hanging things.
    const collar = ridge - 0.45;
    const reach = (Math.abs(left) * (ridge - collar)) / (ridge - eaves);
    box(stage, [0, collar, 3.0], [2 * reach, 0.12, 0.12], rafter);
  });
  stage.named('wall', () => {
    const hole = once(`attic window hole ${wx} ${wy} ${wr}`, () => {
      const [cx, cy, r] = [((wx - left) / (right - left)) * 400, (1 - wy / ridge) * 200, (wr / (right - left)) * 400];
      const [rx, ry] = [r, (r * (right - left)) / (2 * ridge)];
      return painted(
        400,
        200,
        `<path fill-rule="evenodd" fill="#fff" d="M0 ${200 - (eaves / ridge) * 200}L200 0L400 ${200 - (eaves / ridge) * 200}V200H0z` +
          `M${cx - rx} ${cy}a${rx} ${ry} 0 1 0 ${2 * rx} 0a${rx} ${ry} 0 1 0 ${-2 * rx} 0z"/>`,
      );
    });
    stage.tiled([left, ridge, back], [right - left, 0, 0], [0, -ridge, 0], boards(28, 26, 36, 8), { mask: hole });
    // The window: the evening beyond, a turned frame and a cross of glazing bars.
    stage.flat([wx - wr * 1.5, wy + wr * 1.5, back + 0.4], [wr * 3, 0, 0], [0, -wr * 3, 0], view, { glow: 1.1 });
    stage.at([wx, wy, back - 0.02], [0, 90, 0], () =>
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [wr + 0.1, 0],
          [wr + 0.1, 0.06],
          [wr - 0.02, 0.06],
          [wr - 0.02, 0],
        ],
        plain(),
        paint('#d8ccb0'),
      ),
    );
    box(stage, [wx, wy - 0.02, back - 0.03], [wr * 2, 0.04, 0.03], plain(), paint('#d8ccb0'));
    box(stage, [wx, wy - wr, back - 0.03], [0.04, wr * 2, 0.03], plain(), paint('#d8ccb0'));
    box(stage, [wx, wy - wr - 0.06, back - 0.22], [wr * 2 + 0.2, 0.05, 0.22], wood('#6a5038'));
    stage.rest([wx - wr * 0.7, wy - wr - 0.04, back - 0.1], [wx + wr * 0.7, wy - wr - 0.04, back - 0.1], {
      room: 0.3,
      tag: 'table',
    });
  });
}

/** A dressmaker's form on its stand at `base`, in a faded cloth. */
export function dressForm(stage, base, colour = '#8a6a7a') {
  stage.at(base, [], () => {
    for (const a of [0, 120, 240])
      stage.at([0, 0, 0], [a], () =>
        stage.at([0, 0, 0], [0, 0, 60], () => box(stage, [0, 0, -0.015], [0.03, 0.3, 0.03], wood('#3a2a1e'))),
      );
    lathe(
      stage,
      [0, 0.12, 0],
      1,
      [
        [0.02, 0],
        [0.02, 0.72],
      ],
      wood('#3a2a1e'),
    );
    lathe(
      stage,
      [0, 0.8, 0],
      1,
      [
        [0.14, 0],
        [0.17, 0.1],
        [0.13, 0.3],
        [0.15, 0.45],
        [0.18, 0.55],
        [0.16, 0.62],
        [0.06, 0.66],
        [0.04, 0.72],
        [0.001, 0.74],
      ],
      plain(),
      paint(colour),
    );
  });
}

/** A hatbox `r` in radius and `h` high, striped, with its lid; its top is a place. */
export function hatbox(stage, base, r, h, colour = '#b07a6a') {
  const stripes = once(`hatbox ${colour}`, () =>
    painted(
      256,
      64,
      `<rect width="256" height="64" fill="${colour}"/>` +
        Array.from(
          { length: 8 },
          (_, i) => `<rect x="${i * 32}" width="12" height="64" fill="#f0e4d0" opacity=".7"/>`,
        ).join(''),
      [{ cells: [4, 2], octaves: 3, colour: '#4a3a2a', strength: 0.6, offset: -0.3, name: 'hatbox wear' }],
      { bump: 0.4 },
    ),
  );
  lathe(
    stage,
    base,
    1,
    [
      [r, 0],
      [r, h],
    ],
    stripes,
    { repeatU: 2 },
  );
  lathe(
    stage,
    add(base, [0, h - 0.04, 0]),
    1,
    [
      [r + 0.012, 0],
      [r + 0.012, 0.06],
      [0.001, 0.06],
    ],
    plain(),
    paint('#e8dcc4'),
  );
  stage.rest(add(base, [-r * 0.4, h + 0.02, -r * 0.3]), add(base, [r * 0.4, h + 0.02, -r * 0.3]), {
    room: 0.4,
    tag: 'table',
  });
}

/** A leather suitcase `[w, h, d]` lying flat at `base`, turned by `yaw`, with straps; its top is a place. */
export function suitcase(stage, base, [w, h, d], yaw = 0, colour = '#6a4028') {
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, -d / 2], [w, h, d], plain(), paint(colour, 0.2));
    for (const x of [-w * 0.3, w * 0.3])
      box(stage, [x, -0.004, -d / 2 - 0.006], [0.04, h + 0.01, d + 0.012], plain(), paint('#3a2418', 0.2));
    box(stage, [0, h * 0.4, -d / 2 - 0.02], [0.14, 0.03, 0.02], plain(), { tint: '#c8923a', spec: 0.9 });
    stage.rest([-w * 0.35, h, -d * 0.2], [w * 0.35, h, -d * 0.2], { room: 0.4, tag: 'table' });
  });
}

/** A birdcage of brass wire `h` high hanging from `top`, empty, its door open. */
export function birdcage(stage, top, h) {
  const brass = { tint: '#c8923a', spec: 0.8 };
  stage.at(top, [], () => {
    box(stage, [0, -0.5, -0.005], [0.01, 0.5, 0.01], plain(), IRON);
    lathe(
      stage,
      [0, -0.5 - h, 0],
      1,
      [
        [0.17, 0],
        [0.17, 0.03],
        [0.001, 0.03],
      ],
      plain(),
      brass,
    );
    for (let i = 0; i < 14; i++) {
      const a = (i / 14) * 2 * Math.PI;
      stage.mesh(
        1,
        10,
        (u, v) => {
          const r =
            0.16 *
            Math.sin(Math.min(1, v * 1.4) * (Math.PI / 2)) ** 0.3 *
            (v > 0.7 ? Math.cos(((v - 0.7) / 0.3) * (Math.PI / 2)) : 1);
          return [r * Math.cos(a + u * 0.04), -0.5 - h * v, r * Math.sin(a + u * 0.04)];
        },
        plain(),
        brass,
      );
    }
  });
}

/** A picture in a gilt frame `[w, h]` leaning back against what is behind it at `base`. */
export function leaningPicture(stage, base, [w, h], canvas, lean = 12) {
  stage.at(base, [0, -lean, 0], () => {
    box(stage, [0, 0, -0.03], [w, h, 0.04], plain(), { tint: '#a87a3a', spec: 0.6 });
    stage.flat([-w / 2 + 0.06, h - 0.06, -0.035], [w - 0.12, 0, 0], [0, -(h - 0.12), 0], canvas);
  });
}

/** A piece of furniture `[w, h, d]` under a dust sheet: a lumpy draped box; its top is a place. `tint` greys it. */
export function dustSheet(stage, base, [w, h, d], yaw = 0, { tint } = {}) {
  const sheet = once('dust sheet', () =>
    painted(128, 128, '<rect width="128" height="128" fill="#d8d0c0"/>', [
      { cells: [4, 4], octaves: 4, colour: '#8a8070', strength: 0.8, offset: -0.3, name: 'sheet folds' },
    ]),
  );
  stage.at(base, [yaw], () => {
    stage.mesh(
      16,
      10,
      (u, v) => {
        const a = u * 2 * Math.PI;
        const [cx, cz] = [Math.cos(a), Math.sin(a)];
        const k = Math.max(Math.abs(cx), Math.abs(cz));
        const top = v < 0.8 ? 1 : 1 - (v - 0.8) * 4;
        const fold = 1 + 0.05 * Math.sin(a * 9) * (1 - v);
        return [
          (cx / k) * (w / 2) * fold * Math.max(0.05, top),
          v < 0.8 ? (v / 0.8) * h : h + 0.02,
          (cz / k) * (d / 2) * fold * Math.max(0.05, top),
        ];
      },
      sheet,
      { repeatU: 2, wrap: 0.4, tint },
    );
    stage.rest([-w * 0.35, h + 0.02, -d * 0.2], [w * 0.35, h + 0.02, -d * 0.2], { room: 0.5, tag: 'table' });
  });
}

/**
 * A doll's house `[w, h, d]` standing at `base`, turned by `yaw`: painted clapboard, white sashes and a red door on
 * its face, a tiled pitched roof `roof` high with a chimney. Its door step is a place.
 */
export function dollsHouse(stage, base, [w, h, d], roof, yaw = 0) {
  const face = once('dolls house face', () =>
    painted(
      160,
      160,
      '<rect width="160" height="160" fill="#b8c8d0"/>' +
        Array.from(
          { length: 16 },
          (_, i) => `<path d="M0 ${i * 10 + 9}H160" stroke="#8a9aa8" stroke-width="1.5"/>`,
        ).join('') +
        [
          [18, 20],
          [100, 20],
          [18, 92],
        ]
          .map(
            ([x, y]) =>
              `<rect x="${x}" y="${y}" width="42" height="46" fill="#f0ece0"/><rect x="${x + 5}" y="${y + 5}" width="32" height="36" fill="#2a3448"/>` +
              `<path d="M${x + 21} ${y + 5}V${y + 41}M${x + 5} ${y + 23}H${x + 37}" stroke="#f0ece0" stroke-width="3"/>`,
          )
          .join('') +
        '<rect x="100" y="86" width="40" height="74" fill="#f0ece0"/><rect x="106" y="92" width="28" height="68" fill="#a8302a"/>' +
        '<circle cx="128" cy="128" r="3" fill="#e8c060"/>',
      [{ cells: [4, 4], octaves: 3, colour: '#3a3028', strength: 0.6, offset: -0.25, name: 'dolls house wear' }],
      { bump: 0.4 },
    ),
  );
  const tiles = once('dolls house roof', () =>
    painted(
      64,
      64,
      '<rect width="64" height="64" fill="#6a2a22"/>' +
        Array.from({ length: 8 }, (_, i) =>
          Array.from(
            { length: 5 },
            (_, j) => `<path d="M${j * 14 + (i % 2) * 7 - 7} ${i * 8}q7 10 14 0" fill="#a8483a" stroke="#4a1a14"/>`,
          ).join(''),
        ).join(''),
      [],
      { bump: 0.6 },
    ),
  );
  const walls = paint('#b8c8d0');
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, 0], [w, h, d], plain(), walls);
    stage.flat([-w / 2, h, -0.005], [w, 0, 0], [0, -h, 0], face);
    // The roof: two tiled slopes over the eaves, and the gables filled in under them.
    const [over, ridge] = [0.04, h + roof];
    for (const [z0, z1] of [
      [-over, d / 2],
      [d + over, d / 2],
    ])
      stage.flat(
        [-w / 2 - over, h - over * 0.6, z0],
        [w + 2 * over, 0, 0],
        [0, ridge - h + over * 0.6, z1 - z0],
        tiles,
      );
    for (const x of [-w / 2, w / 2])
      stage.mesh(1, 1, (u, v) => [x, h + v * roof, d / 2 + (u - 0.5) * d * (1 - v)], plain(), walls);
    box(stage, [w * 0.28, h + roof * 0.4, d * 0.3], [0.07, roof * 0.8, 0.07], plain(), paint('#8a4a3a'));
    stage.rest([-w * 0.3, 0.01, -0.14], [w * 0.3, 0.01, -0.14], { room: 0.4, tag: 'floor' });
  });
}

const stars = (ground, star) =>
  once(`stage stars ${ground}`, () =>
    painted(
      200,
      100,
      `<rect width="200" height="100" fill="${ground}"/>` +
        [
          [30, 30, 1],
          [90, 62, 0.7],
          [150, 28, 0.9],
          [60, 80, 0.5],
          [180, 78, 0.6],
        ]
          .map(
            ([x, y, k]) =>
              `<path transform="translate(${x} ${y}) scale(${k})" d="M0 -18L5 -6L18 -5L8 3L11 16L0 9L-11 16L-8 3L-18 -5L-5 -6z" fill="${star}"/>`,
          )
          .join('') +
        `<rect x="2" y="2" width="196" height="96" fill="none" stroke="${star}" stroke-width="4"/>`,
      [{ cells: [6, 3], octaves: 3, colour: '#1a1008', strength: 0.5, offset: -0.2 }],
      { bump: 0.5 },
    ),
  );

/**
 * Half of a stage magician's box for sawing a lady in two, `l` long, lying at `base`: painted with stars, its cut end
 * open to show the dark inside, with a hole for the feet. Its lid is a place for things.
 */
export function sawingBox(stage, base, [l, h, d], yaw = 0) {
  stage.at(base, [yaw], () => {
    const side = stars('#8a2a2e', '#e0b050');
    stage.flat([-l / 2, h, 0], [l, 0, 0], [0, -h, 0], side);
    stage.flat([l / 2, h, d], [-l, 0, 0], [0, -h, 0], side);
    stage.flat([-l / 2, h, d], [0, 0, -d], [0, -h, 0], stars('#2a3a6a', '#e0b050'));
    stage.flat([l / 2, h, 0], [0, 0, d], [0, -h, 0], plain(), paint('#140c0a'));
    stage.flat([-l / 2, h, d], [l, 0, 0], [0, 0, -d], plain(), paint('#6a2024', 0.2));
    for (const [x, z] of [
      [-l / 2 + 0.05, 0.05],
      [l / 2 - 0.05, 0.05],
    ])
      lathe(
        stage,
        [x, -0.0, z],
        1,
        [
          [0.03, 0],
          [0.03, 0.02],
        ],
        plain(),
        BRASS,
      );
    stage.rest([-l * 0.35, h, d * 0.4], [l * 0.3, h, d * 0.4], { room: 0.5, tag: 'table' });
  });
}

/** The 'floating' table of a conjuring act: a round top on a hidden stem, a fringed cloth falling nearly to the floor. */
export function floatingTable(stage, base, r, h, cloth = '#3a2a5a') {
  stage.at(base, [], () => {
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.12, 0],
        [0.02, 0.03],
        [0.02, h - 0.3],
        [0.001, h - 0.3],
      ],
      plain(),
      paint('#141010'),
    );
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [r * 1.02, h - 0.28],
        [r * 1.0, h - 0.24],
        [r, h],
        [0.001, h + 0.005],
      ],
      smooth(),
      { ...paint(cloth, 0.3), wrap: 0.5 },
    );
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [r * 1.03, h - 0.3],
        [r * 1.03, h - 0.26],
      ],
      plain(),
      { tint: '#d8a848', spec: 0.8 },
    );
    stage.rest([-r * 0.6, h + 0.005, -r * 0.2], [r * 0.6, h + 0.005, -r * 0.2], { room: 0.5, tag: 'table' });
  });
}

/**
 * A tall cabinet with a glass door for the act's swords, standing with its back to a wall at `base`: four blades
 * upright in a rack behind the glass, their hilts brass.
 */
export function swordCabinet(stage, base, [w, h, d], yaw = 0) {
  stage.at(base, [yaw], () => {
    const frame = wood('#4a2a1c');
    box(stage, [0, 0, d - 0.02], [w, h, 0.02], wood('#2a1810'));
    for (const side of [-1, 1]) box(stage, [(side * (w - 0.06)) / 2, 0, 0], [0.06, h, d], frame);
    box(stage, [0, 0, 0], [w, 0.12, d], frame);
    box(stage, [0, h - 0.1, -0.02], [w + 0.06, 0.12, d + 0.04], frame);
    for (let k = 0; k < 4; k++) {
      const x = -w / 2 + 0.1 + ((w - 0.2) * (k + 0.5)) / 4;
      box(stage, [x, 0.16, d * 0.5], [0.03, h * 0.62, 0.008], plain(), { tint: '#c8ccd0', spec: 1.4 });
      box(stage, [x, 0.16 + h * 0.62, d * 0.5 - 0.01], [0.12, 0.025, 0.03], plain(), BRASS);
      box(stage, [x, 0.18 + h * 0.62, d * 0.5 - 0.01], [0.03, 0.12, 0.03], wood('#2a1810'));
    }
    box(stage, [0, h * 0.45, d * 0.4], [w - 0.12, 0.03, 0.08], frame);
    // The glass: only its gleam and its glazing bars show.
    for (const dx of [-w / 2 + 0.06, 0, w / 2 - 0.06]) box(stage, [dx, 0.12, -0.01], [0.03, h - 0.22, 0.02], frame);
    stage.flat([-w / 2 + 0.06, h - 0.12, -0.012], [w - 0.12, 0, 0], [0, -(h - 0.24), 0], glassGleam(), {
      spec: 1.5,
      glow: 0.08,
    });
    stage.rest([-w / 2 + 0.08, h + 0.02, d * 0.3], [w / 2 - 0.08, h + 0.02, d * 0.3], { room: 0.4, tag: 'table' });
  });
}

const glassGleam = () =>
  once('cabinet glass', () =>
    painted(100, 200, '<path d="M10 0L22 0L0 36L0 18zM70 0L78 0L0 128L0 116z" fill="#8a94a8"/>'),
  );
