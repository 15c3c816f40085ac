// A treasure vault under a castle: a barrel-vaulted stone cellar on its transverse arches, heaps of gold coin, open
// chests, gilt cups and plates on shelves, painted shields and spears on the walls, candles on tall stands.
import { seededRandom } from '../../lib/random.mjs';
import { IRON, boards, hsl, plain, stone, wood } from './materials.mjs';
import { box, lathe, ring } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

const made = (name, make) => once(`vault ${name}`, () => make(seededRandom(`vault ${name}`)));
const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');
const GOLD = { tint: '#e8b040', spec: 1.1 };

/** Coin heaped on coin, seen close: overlapping discs of old gold, some edge on. */
export const coins = () =>
  made('coins', (random) =>
    painted(
      256,
      256,
      '<rect width="256" height="256" fill="#9a7420"/>' +
        repeat(260, () => {
          const [x, y, r] = [random(0, 256), random(0, 256), random(6, 11)];
          const tone = hsl(random(42, 50), random(70, 90), random(56, 78));
          return `<ellipse cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" rx="${r.toFixed(1)}" ry="${(r * random(0.5, 1)).toFixed(1)}" fill="${tone}" stroke="#5a3a10" stroke-width="1.2"/>`;
        }),
      [],
      { metres: 0.5, bump: 1.4 },
    ),
  );

/**
 * The vault: floor, side walls and a barrel vault from `z0` to its end wall at `z1`, `w` wide, springing at
 * `spring`; transverse arches every `bay`; the end wall has an iron-bound door and a barred grate high up.
 * Declares hooks along both walls and the floor at their feet. `tone` is the stone's hue, saturation and lightness.
 */
export function vault(stage, { z0, z1, w, spring, bay = 2.2, tone = [30, 12, 44] }) {
  const masonry = stone(...tone, { rows: 8, metres: 2.2, mortar: 0.5, pits: 0.5, damp: 0.6 });
  const r = w / 2;
  stage.named('floor', () =>
    stage.tiled([-r, 0, z1], [w, 0, 0], [0, 0, z0 - z1], stone(28, 10, 38, { rows: 4, metres: 2.4 })),
  );
  stage.named('walls', () => {
    for (const side of [-1, 1])
      stage.tiled([side * r, spring, z0], [0, 0, z1 - z0], [0, -spring, 0], masonry, { turn: true });
    stage.mesh(
      14,
      6,
      (u, v) => [r * Math.cos(u * Math.PI), spring + r * Math.sin(u * Math.PI) * 0.85, z0 + v * (z1 - z0)],
      masonry,
      {
        repeatU: (Math.PI * r) / 2.2,
        repeatV: (z1 - z0) / 2.2,
      },
    );
    stage.tiled([-r, spring + r, z1], [w, 0, 0], [0, -spring - r, 0], masonry);
    for (let z = z0 + bay; z < z1 - 0.5; z += bay) {
      // A transverse arch standing proud of the vault, on a pilaster either side.
      stage.mesh(
        14,
        1,
        (u, v) => {
          const a = u * Math.PI;
          const k = 1 - v * 0.07;
          return [r * k * Math.cos(a), spring + r * k * Math.sin(a) * 0.85, z];
        },
        masonry,
      );
      stage.mesh(
        14,
        1,
        (u, v) => {
          const a = u * Math.PI;
          return [r * 0.93 * Math.cos(a), spring + r * 0.93 * Math.sin(a) * 0.85, z + v * 0.35];
        },
        masonry,
      );
      for (const side of [-1, 1]) box(stage, [side * (r - 0.15), 0, z], [0.3, spring, 0.35], masonry);
    }
  });
  stage.named('walls', () => {
    for (let z = z0 + 1.2; z < z1 - 0.6; z += bay) {
      for (const side of [-1, 1]) {
        for (const y of [1.3, 2.0]) {
          const x = side * (r - 0.03);
          stage.at([x, y, z + 0.4], [side * -90], () => {
            box(stage, [0, 0, -0.04], [0.03, 0.05, 0.05], plain(), IRON);
            stage.peg([0, -0.02, -0.08], { drop: 0.6, width: 0.4 });
          });
        }
        stage.rest([side * (r - 0.35), 0, z + 0.3], [side * (r - 0.35), 0, z + 1.3], { room: 1, tag: 'floor' });
      }
    }
  });
  stage.named('door', () => {
    box(stage, [0, 0, z1 - 0.08], [1.3, 2.3, 0.08], boards(24, 34, 26, 5));
    for (const y of [0.4, 1.2, 2.0]) box(stage, [0, y, z1 - 0.1], [1.3, 0.07, 0.02], plain(), IRON);
    lathe(
      stage,
      [0.4, 1.1, z1 - 0.12],
      1,
      [
        [0.001, 0],
        [0.04, 0.01],
        [0.001, 0.03],
      ],
      plain(),
      IRON,
    );
    stage.mesh(
      10,
      1,
      (u, v) => [
        0.65 * Math.cos(u * Math.PI) * (1 + v * 0.25),
        2.3 + 0.65 * Math.sin(u * Math.PI) * 0.5 * (1 + v * 0.3),
        z1 - 0.09,
      ],
      masonry,
    );
  });
}

/** A heap of gold coin at `base`, `r` across and `h` high, slumped unevenly; things rest on its crown. */
export function goldHeap(stage, base, r, h, random) {
  const p = [random(0, 6), random(0, 6)];
  stage.mesh(
    16,
    6,
    (u, v) => {
      const a = u * 2 * Math.PI;
      const k = 1 + 0.12 * Math.sin(a * 3 + p[0]) + 0.06 * Math.sin(a * 7 + p[1]);
      const s = Math.sin(v * Math.PI * 0.5);
      return add(base, [
        r * k * s * Math.cos(a),
        h * Math.cos(v * Math.PI * 0.5) ** 1.4,
        r * k * s * Math.sin(a) * 0.8,
      ]);
    },
    coins(),
    { repeatU: r * 6, repeatV: 1.5, tint: '#fff0b0', spec: 1.5, wrap: 0.3 },
  );
  stage.rest(add(base, [-r * 0.25, h * 0.82, -r * 0.35]), add(base, [r * 0.25, h * 0.82, -r * 0.35]), {
    room: 0.6,
    tag: 'table',
  });
}

/** A chest standing open at `base`, turned by `yaw`: iron-bound boards, its lid thrown back, gold to the brim. */
export function openChest(stage, base, [w, h, d], yaw = 0) {
  const board = boards(20, 40, 32, 4);
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, -d / 2], [w, h, d], board);
    for (const x of [-0.36, 0.36]) box(stage, [x * w, 0, -d / 2 - 0.01], [0.05, h + 0.01, d + 0.02], plain(), IRON);
    stage.tiled([-w / 2 + 0.03, h - 0.04, d / 2 - 0.03], [w - 0.06, 0, 0], [0, 0, -d + 0.06], coins(), {
      tint: '#fff0b0',
      spec: 1.5,
    });
    stage.mesh(
      10,
      3,
      (u, v) => [
        (u - 0.5) * (w - 0.08),
        h - 0.04 + 0.08 * Math.sin(u * Math.PI) * Math.sin(v * Math.PI),
        (v - 0.5) * (d - 0.08),
      ],
      coins(),
      {
        tint: '#fff0b0',
        spec: 1.5,
        repeatU: w * 2,
        repeatV: d * 2,
      },
    );
    stage.at([0, h, d / 2], [0, 75, 0], () => {
      stage.mesh(10, 1, (u, v) => [(u - 0.5) * w, Math.sin(u * Math.PI) * h * 0.3 + 0.001, -v * d], board);
      for (const x of [-0.36, 0.36]) box(stage, [x * w, 0, -d], [0.05, 0.02, d], plain(), IRON);
    });
    stage.rest([-w * 0.25, h + 0.04, -d * 0.15], [w * 0.25, h + 0.04, -d * 0.15], { room: 0.5, tag: 'table' });
  });
}

/** A gilt cup on its stem, `h` tall, at `base`. */
export function goblet(stage, base, h) {
  lathe(
    stage,
    base,
    h,
    [
      [0.3, 0],
      [0.25, 0.05],
      [0.06, 0.1],
      [0.05, 0.45],
      [0.12, 0.55],
      [0.35, 0.8],
      [0.38, 1],
      [0.33, 1],
      [0.3, 0.82],
    ],
    plain(),
    GOLD,
  );
}

/** A gilt plate standing on its rim against the wall behind, `r` across, at `base`. */
export function plate(stage, base, r) {
  stage.at(add(base, [0, r, 0]), [0, -80, 0], () =>
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.001, 0],
        [r * 0.7, 0.004],
        [r, 0.03],
        [r * 0.95, 0.035],
      ],
      plain(),
      GOLD,
    ),
  );
}

/** A shelf on iron brackets along a side wall at `x` (facing in by `sign`), from `za` to `zb`, `y` high. */
export function sideShelf(stage, x, sign, [za, zb], y, random) {
  box(stage, [x + sign * 0.2, y - 0.05, za], [0.4, 0.05, zb - za], wood('#5a3a22'));
  for (const z of [za + 0.2, zb - 0.2]) box(stage, [x + sign * 0.12, y - 0.35, z], [0.04, 0.3, 0.04], plain(), IRON);
  for (let z = za + 0.25; z < zb - 0.2; z += random(0.3, 0.5)) {
    if (random.chance(0.5)) goblet(stage, [x + sign * 0.22, y, z], random(0.16, 0.24));
    else plate(stage, [x + sign * 0.08, y, z], random(0.1, 0.14));
  }
  stage.rest([x + sign * 0.28, y, za + 0.2], [x + sign * 0.28, y, zb - 0.2], { room: 0.5 });
}

/** A lit wax candle `t` tall standing at `at`, its flame drawn bright. */
function litCandle(stage, at, t) {
  const flame = made('stand flame', () =>
    painted(
      32,
      64,
      '<path d="M16 2Q34 44 16 62Q-2 44 16 2" fill="#ffb040"/><path d="M16 24Q25 48 16 60Q7 48 16 24" fill="#fff4d0"/>',
      [],
    ),
  );
  lathe(
    stage,
    at,
    1,
    [
      [0.022, 0],
      [0.022, t],
      [0.001, t],
    ],
    plain(),
    { tint: '#f0e0b8', wrap: 1, ghost: true },
  );
  stage.flat(add(at, [-0.02, t + 0.07, 0]), [0.04, 0, 0], [0, -0.07, 0], flame, { glow: 9 });
}

/**
 * A tall iron stand of candles at `base`, `h` high, three lit on its crown, giving `power` of light; a far stand
 * can do without `shadows`, which cost more than they show at that distance.
 */
export function candleStand(stage, base, h, power = 0.5, { shadows = true } = {}) {
  lathe(
    stage,
    base,
    1,
    [
      [0.18, 0],
      [0.05, 0.08],
      [0.02, 0.12],
      [0.02, h],
      [0.12, h + 0.02],
      [0.12, h + 0.04],
    ],
    plain(),
    IRON,
  );
  for (const [dx, dz, t] of [
    [-0.07, 0, 0.22],
    [0.07, 0.02, 0.18],
    [0, -0.06, 0.26],
  ])
    litCandle(stage, add(base, [dx, h + 0.04, dz]), t);
  stage.light(add(base, [0, h + 0.35, -0.05]), '#ffb868', power, { soft: 5, fill: !shadows });
}

/**
 * An iron wheel of `count` candles, `r` across, hung level at `at` on three chains from a ring `drop` above it,
 * giving `power` of light without shadows.
 */
export function candleWheel(stage, at, r, count, drop, power) {
  ring(stage, at, r, 0.025, plain(), IRON);
  for (let i = 0; i < count; i++) {
    const a = (i / count) * 2 * Math.PI;
    litCandle(stage, add(at, [r * Math.cos(a), 0.02, r * Math.sin(a)]), 0.16);
  }
  for (let i = 0; i < 3; i++) {
    const a = (i / 3) * 2 * Math.PI + 0.5;
    const foot = add(at, [r * Math.cos(a), 0, r * Math.sin(a)]);
    const top = add(at, [0, drop, 0]);
    stage.mesh(
      1,
      1,
      (u, v) => add(foot, [(top[0] - foot[0]) * v + u * 0.012, (top[1] - foot[1]) * v, (top[2] - foot[2]) * v]),
      plain(),
      IRON,
    );
  }
  lathe(
    stage,
    add(at, [0, drop, 0]),
    1,
    [
      [0.008, 0],
      [0.008, 1.5],
    ],
    plain(),
    IRON,
  );
  stage.light(add(at, [0, 0.25, 0]), '#ffb868', power, { fill: true });
}

/** A painted round shield hung on a wall, `r` across, at `at` facing -z in the current frame. */
export function wallShield(stage, at, r, [field, charge]) {
  const face = made(`wall shield ${field} ${charge}`, () =>
    painted(
      128,
      128,
      `<circle cx="64" cy="64" r="64" fill="#3a2a1a"/><circle cx="64" cy="64" r="58" fill="${field}"/>` +
        `<path d="M64 6V122M6 64H122" stroke="${charge}" stroke-width="16"/><circle cx="64" cy="64" r="14" fill="#c8a040"/>`,
      [{ cells: [4, 4], octaves: 3, colour: '#2a1a10', strength: 0.9, offset: -0.4, name: 'shield wear' }],
      { bump: 0.6 },
    ),
  );
  const mask = made('disc mask', () => painted(64, 64, '<circle cx="32" cy="32" r="32" fill="#fff"/>'));
  stage.flat(add(at, [-r, r, 0]), [2 * r, 0, 0], [0, -2 * r, 0], face, { mask, spec: 0.3 });
}

/** Spears leaning in a rack against a wall at `base`, their heads at the top, `count` of them. */
export function spearRack(stage, base, count, h = 2.2) {
  box(stage, [base[0], base[1] + 0.9, base[2]], [count * 0.16 + 0.2, 0.06, 0.1], wood('#4a3020'));
  for (let i = 0; i < count; i++) {
    const x = base[0] - (count * 0.16) / 2 + i * 0.16 + 0.08;
    stage.at([x, base[1], base[2] - 0.08], [0, 6, (i - count / 2) * 1.5], () => {
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [0.018, 0],
          [0.015, h],
        ],
        wood('#6a4a2c'),
      );
      lathe(
        stage,
        [0, h, 0],
        1,
        [
          [0.025, 0],
          [0.035, 0.05],
          [0.001, 0.28],
        ],
        plain(),
        IRON,
      );
    });
  }
}

/** Gold bars stacked in crossed courses at `base`, turned by `yaw`: `courses` high, three to a course. */
export function ingots(stage, base, courses, yaw = 0) {
  const [l, w, h] = [0.24, 0.09, 0.06];
  stage.at(base, [yaw], () => {
    for (let c = 0; c < courses; c++) {
      stage.at([0, c * h, 0], [c % 2 ? 90 : 0], () => {
        for (let i = 0; i < 3 - (c === courses - 1 && courses > 2 ? 1 : 0); i++)
          box(stage, [(i - 1) * (w + 0.012), 0, -l / 2], [w, h, l], plain(), GOLD);
      });
    }
  });
}

/**
 * A long cloth banner hung from a pole on a wall at `at`, facing -z in the current frame, `w` by `h`: a `field`
 * colour with a `trim` border and a swallowtail foot.
 */
export function banner(stage, at, w, h, [field, trim]) {
  const cloth = made(`banner ${field} ${trim}`, () =>
    painted(
      64,
      192,
      `<path d="M0 0H64V192L32 164L0 192Z" fill="${trim}"/><path d="M6 0H58V178L32 154L6 178Z" fill="${field}"/>` +
        `<path d="M32 40L44 64L32 88L20 64Z" fill="${trim}"/><path d="M6 112H58" stroke="${trim}" stroke-width="5"/>`,
      [{ cells: [3, 8], octaves: 3, colour: '#1a1008', strength: 0.7, offset: -0.35, name: 'banner folds' }],
      { bump: 0.8 },
    ),
  );
  const mask = made('banner mask', () => painted(64, 192, '<path d="M0 0H64V192L32 164L0 192Z" fill="#fff"/>'));
  stage.flat(add(at, [-w / 2, 0, 0]), [w, 0, 0], [0, -h, 0], cloth, { mask, wrap: 0.4 });
  lathe(
    stage,
    add(at, [-w / 2 - 0.06, 0.02, -0.02]),
    1,
    [
      [0.015, 0],
      [0.015, w + 0.12],
    ],
    plain(),
    IRON,
  );
}

/** A long runner of red cloth with a gold border laid along the floor from `z0` to `z1`, `w` wide, centred on `x`. */
export function runner(stage, x, [z0, z1], w) {
  const cloth = made('runner', () =>
    painted(
      64,
      256,
      '<rect width="64" height="256" fill="#c8963a"/><rect x="6" width="52" height="256" fill="#7a1c1c"/>' +
        '<path d="M12 0V256M52 0V256" stroke="#c8963a" stroke-width="2"/>' +
        repeat(
          8,
          (i) => `<path d="M32 ${i * 32 + 6}L44 ${i * 32 + 16}L32 ${i * 32 + 26}L20 ${i * 32 + 16}Z" fill="#a8402a"/>`,
        ),
      [{ cells: [4, 16], octaves: 3, colour: '#2a0a08', strength: 0.8, offset: -0.3, name: 'runner wear' }],
      { bump: 0.5 },
    ),
  );
  const length = z1 - z0;
  for (let k = 0; k < Math.ceil(length / 2); k++) {
    const a = z0 + k * 2;
    const b = Math.min(z1, a + 2);
    stage.flat([x - w / 2, 0.005, b], [w, 0, 0], [0, 0, a - b], cloth, { uv: [0, 0, 1, 0, 0, (b - a) / 2] });
  }
}
