// The deserted frontier town: a moonlit dusk over the mesas, weathered clapboard and shingles, a house with a
// porch, boarded and broken windows, bare trees with crooked limbs, a trough and a hitching rail, a rocking chair,
// a wagon wheel, a picket fence with gaps, boulders, and the false fronts of the street.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { seededRandom } from '../../lib/random.mjs';
import { renderSvg } from '../../lib/svg.mjs';
import { HUNG } from './furniture.mjs';
import { hanger } from './hangers.mjs';
import { hsl, plain, stone, wood } from './materials.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted, textureOf } from './textures.mjs';
import { add, cross, length, scale, sub, unit } from './vector.mjs';

const JUDSON = path.join(
  path.dirname(fileURLToPath(import.meta.url)),
  '../../node_modules/@expo-google-fonts/judson/Judson_400Regular.ttf',
);

/**
 * A painted board or a printed bill with words on it, `width` by `height`, its lettering set in Judson: the town's
 * signs and the posters on its walls. Made once per bake under `name`.
 */
export const lettered = (name, width, height, markup) =>
  once(name, () =>
    textureOf(renderSvg(width, height, markup, 1, { fontFiles: [JUDSON], defaultFont: 'Judson' }), { bump: 0.4 }),
  );

/** What may sit on a bare branch. */
export const PERCHERS = [
  ...['bird', 'crow', 'owl', 'bat', 'ghost', 'raccoon', 'eagle', 'squirrel', 'cat', 'monkey', 'parrot', 'lizard'],
  ...['snake', 'kite', 'spider', 'snail', 'butterfly', 'bug', 'beetle', 'sloth'],
];

const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/**
 * The sky of the ghost town on a far card: deep blue overhead fading to a last rose glow, stars, a large low moon
 * at `moon` ([0..1 across, 0..1 down]) and the flat-topped mesas on the horizon.
 */
export function moonlitSky(stage, { z = 90, width = 160, height = 80, moon = [0.3, 0.32], horizon = 0.86 } = {}) {
  const random = stage.randomFor('moonlit sky');
  const [W, H] = [1400, 700];
  const stars = repeat(
    90,
    () =>
      `<circle cx="${random(0, W) | 0}" cy="${random(0, H * horizon * 0.8) | 0}" r="${random(0.7, 2.1).toFixed(1)}" fill="#fff" opacity="${random(0.3, 0.9).toFixed(2)}"/>`,
  );
  // Mesas: long flat tops with steep, broken sides, two ranges, the nearer darker.
  const range = (base, rise, colour, seed) => {
    const r = seededRandom(`mesas ${seed}`);
    let x = 0;
    let d = `M0 ${H}V${base}`;
    while (x < W) {
      const gap = r(40, 160);
      const top = base - rise * r(0.4, 1);
      const w = r(90, 260);
      d += `L${x + gap} ${base - r(0, 8)}L${x + gap + r(10, 24)} ${top + r(6, 16)}L${x + gap + r(24, 34)} ${top}`;
      d += `L${x + gap + w} ${top + r(-3, 3)}L${x + gap + w + r(10, 30)} ${top + r(10, 24)}L${x + gap + w + r(30, 50)} ${base}`;
      x += gap + w + 50;
    }
    return `<path d="${d}L${W} ${base}V${H}z" fill="${colour}"/>`;
  };
  const hy = H * horizon;
  const texture = painted(
    W,
    H,
    '<linearGradient id="s" x2="0" y2="1"><stop offset="0" stop-color="#0c1234"/><stop offset=".4" stop-color="#26306a"/>' +
      `<stop offset=".68" stop-color="#5a4a86"/><stop offset="${horizon - 0.04}" stop-color="#b8708a"/><stop offset="${horizon}" stop-color="#e8a07a"/></linearGradient>` +
      '<radialGradient id="m"><stop offset=".3" stop-color="#fff8e0"/><stop offset=".34" stop-color="#f4ecd0" stop-opacity=".6"/>' +
      '<stop offset=".5" stop-color="#c8c8f0" stop-opacity=".18"/><stop offset="1" stop-color="#8088d0" stop-opacity="0"/></radialGradient>' +
      '<radialGradient id="d"><stop offset="0" stop-color="#d8d0b8" stop-opacity=".55"/><stop offset="1" stop-color="#d8d0b8" stop-opacity="0"/></radialGradient>' +
      `<rect width="${W}" height="${H}" fill="url(#s)"/>${stars}` +
      `<circle cx="${W * moon[0]}" cy="${H * moon[1]}" r="230" fill="url(#m)"/>` +
      // The darker seas of the moon's face.
      repeat(
        5,
        (i) =>
          `<ellipse cx="${W * moon[0] + [-22, 18, -6, 26, -30][i]}" cy="${H * moon[1] + [-18, -8, 16, 22, 10][i]}" rx="${[20, 14, 18, 10, 9][i]}" ry="${[14, 12, 10, 8, 7][i]}" fill="url(#d)" opacity=".5"/>`,
      ) +
      range(hy - 6, 70, '#4a3a5e', 'far') +
      range(hy + 8, 46, '#2e2840', 'near'),
    [
      { cells: [3, 28], octaves: 4, colour: '#9a90c8', strength: 1.5, offset: -1.05, name: 'moon cloud' },
      { cells: [2, 20], octaves: 4, colour: '#1a1838', strength: 1.4, offset: -0.95, name: 'night cloud' },
    ],
    { bump: 0 },
  );
  stage.named('sky', () =>
    stage.flat([-width / 2, height * horizon, z], [width, 0, 0], [0, -height, 0], texture, { glow: 0.95 }),
  );
}

/**
 * Lapped weatherboards, `count` to the tile, painted once in `paint` and weathered back to grey wood in patches;
 * each board casts a thin shadow on the one below.
 */
export const weatherboard = (paint = '#8a9a8a', count = 10) =>
  once(`weatherboard ${paint} ${count}`, () => {
    const random = seededRandom(`weatherboard ${paint}`);
    const size = 512;
    const step = size / count;
    const markup =
      `<rect width="${size}" height="${size}" fill="${paint}"/>` +
      repeat(count, (i) => {
        const y = i * step;
        const joint = random(30, size - 30);
        return (
          `<rect x="0" y="${y}" width="${size}" height="${step}" fill="#000" opacity="${random(0, 0.06).toFixed(2)}"/>` +
          `<rect x="0" y="${y + step - 5}" width="${size}" height="5" fill="#14100c" opacity=".7"/>` +
          `<rect x="0" y="${y}" width="${size}" height="2" fill="#fff" opacity=".12"/>` +
          `<path d="M${joint} ${y}v${step}" stroke="#1a140e" stroke-width="2"/>` +
          `<circle cx="${joint - 6}" cy="${y + step / 2}" r="1.8" fill="#3a2418"/><circle cx="${joint + 6}" cy="${y + step / 2}" r="1.8" fill="#3a2418"/>`
        );
      });
    return painted(
      size,
      size,
      markup,
      [
        { cells: [3, 5], octaves: 4, colour: '#7a7262', strength: 1.5, offset: -0.75, name: 'peeled' },
        { cells: [2, 40], octaves: 3, colour: '#3a3024', strength: 0.6, offset: -0.3, name: 'grain' },
        { cells: [4, 2], octaves: 3, colour: '#2a241c', strength: 0.5, offset: -0.25, name: 'streaks' },
      ],
      { metres: 2.4, bump: 0.9 },
    );
  });

/** Old grey planks for floors, steps and fences: gapped, split and darkened at their ends. */
export const planks = (h = 30, s = 10, l = 42, count = 6) =>
  once(`planks ${h} ${s} ${l} ${count}`, () => {
    const random = seededRandom(`planks ${h} ${s} ${l}`);
    const size = 512;
    const step = size / count;
    const markup =
      '<rect width="512" height="512" fill="#120c08"/>' +
      repeat(count, (i) => {
        const colour = hsl(h + random(-5, 5), s + random(-4, 4), l + random(-8, 6));
        return (
          `<rect x="0" y="${i * step + 3}" width="${size}" height="${step - 6}" fill="${colour}"/>` +
          `<path d="M${random(0, 400)} ${i * step + step * random(0.3, 0.7)}h${random(40, 120)}" stroke="#1a120c" stroke-width="1.5"/>` +
          repeat(2, (k) => `<circle cx="${k ? 500 : 12}" cy="${i * step + step / 2}" r="2.2" fill="#2a1a10"/>`)
        );
      });
    return painted(
      size,
      size,
      markup,
      [
        { cells: [2, 36], octaves: 3, colour: '#241a10', strength: 1.2, offset: -0.45, name: 'grain' },
        { cells: [5, 5], octaves: 3, colour: '#1c140c', strength: 0.9, offset: -0.35, name: 'wear' },
      ],
      { metres: 1.6, bump: 0.8 },
    );
  });

/** Split cedar shingles in staggered courses, curled and mossy with age. */
export const shingles = () =>
  once('shingles', () => {
    const random = seededRandom('shingles');
    let markup = '<rect width="256" height="256" fill="#1a1410"/>';
    for (let row = 0; row < 8; row++) {
      let x = -random(0, 20);
      while (x < 256) {
        const w = random(14, 30);
        const l = random(22, 36);
        markup += `<rect x="${x + 1}" y="${row * 32 + 1}" width="${w - 2}" height="30" fill="${hsl(28 + random(-6, 6), 14, l)}"/>`;
        markup += `<rect x="${x + 1}" y="${row * 32 + 26}" width="${w - 2}" height="5" fill="#0e0a08" opacity=".6"/>`;
        x += w;
      }
    }
    return painted(
      256,
      256,
      markup,
      [{ cells: [3, 3], octaves: 3, colour: '#3a4428', strength: 1.1, offset: -0.55, name: 'moss' }],
      { metres: 1.2, bump: 1.2 },
    );
  });

/** Dry dust of the street: pale earth, small stones, wheel-worn hollows. */
export const dust = (h = 32, s = 22, l = 44) =>
  once(`dust ${h} ${s} ${l}`, () => {
    const random = seededRandom(`dust ${h} ${s} ${l}`);
    return painted(
      512,
      512,
      `<rect width="512" height="512" fill="${hsl(h, s, l)}"/>` +
        repeat(900, () => {
          const [x, y, r] = [random(0, 512), random(0, 512), random(1.5, 5)];
          return `<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 0.7}" fill="${hsl(h + random(-8, 8), s - 6, l + random(-14, 12))}"/>`;
        }),
      [
        { cells: [5, 5], octaves: 4, colour: '#3a2c1c', strength: 1.2, offset: -0.6, name: 'hollows' },
        { cells: [3, 3], octaves: 3, colour: '#5a5a34', strength: 1.0, offset: -0.7, name: 'dry grass' },
      ],
      { metres: 3, bump: 0.9 },
    );
  });

/** A pane of old glass: dark with the moon's sheen and a crack, or lit from within by a lamp behind a torn curtain. */
const oldPane = (lit) =>
  once(`old pane ${lit}`, () =>
    painted(
      120,
      160,
      lit
        ? '<radialGradient id="g" cx=".6" cy=".75" r=".9"><stop stop-color="#ffe2a0"/><stop offset=".5" stop-color="#e89448"/><stop offset="1" stop-color="#5a2a18"/></radialGradient>' +
            '<rect width="120" height="160" fill="url(#g)"/><path d="M0 0H44Q30 50 40 90Q26 130 34 160H0z" fill="#6a3a3a" opacity=".85"/>' +
            '<path d="M0 0H120V8H0z" fill="#4a2626"/>'
        : '<linearGradient id="g" x2=".4" y2="1"><stop stop-color="#1e2640"/><stop offset=".5" stop-color="#3a4466"/><stop offset="1" stop-color="#10141e"/></linearGradient>' +
            '<rect width="120" height="160" fill="url(#g)"/><path d="M14 0L62 160H78L30 0z" fill="#a8b4d8" opacity=".22"/>' +
            '<path d="M70 40L84 70L76 96M84 70L106 78M84 70L96 44" stroke="#c8d0e8" stroke-width="1.4" fill="none" opacity=".7"/>',
      [],
      { bump: 0 },
    ),
  );

/**
 * A window of the old house in a wall at z, its sill at (x, y): a plain frame, four panes, a sill that takes
 * things; `lit` glows, `boarded` nails planks across it, `shutter` hangs one shutter open on a single hinge.
 */
export function oldWindow(
  stage,
  [x, y, z],
  w,
  h,
  { lit = false, boarded = false, shutter = null, trim = '#d8d0bc' } = {},
) {
  stage.flat([x - w / 2, y + h, z + 0.1], [w, 0, 0], [0, -h, 0], oldPane(lit), { glow: lit ? 1.3 : 0.55 });
  const frame = wood(trim);
  box(stage, [x, y + h / 2 - 0.02, z + 0.05], [w, 0.04, 0.03], frame);
  box(stage, [x, y, z + 0.05], [0.04, h, 0.03], frame);
  for (const side of [-1, 1])
    box(stage, [x + (side * (w + 0.12)) / 2, y - 0.04, z - 0.04], [0.12, h + 0.12, 0.1], frame);
  box(stage, [x, y + h, z - 0.06], [w + 0.3, 0.12, 0.12], frame);
  box(stage, [x, y - 0.1, z - 0.16], [w + 0.3, 0.07, 0.26], frame);
  stage.rest([x - w / 2 + 0.04, y - 0.03, z - 0.1], [x + w / 2 - 0.04, y - 0.03, z - 0.1], { room: h * 0.5 });
  if (boarded) {
    const random = stage.randomFor(`boards ${x} ${y}`);
    for (let k = 0; k < 3; k++) {
      stage.at([x, y + h * (0.2 + k * 0.3), z - 0.05], [0, 0, random(-14, 14)], () =>
        box(stage, [0, -0.07, 0], [w + 0.3, 0.14, 0.025], planks(34, 12, 46, 1)),
      );
    }
  }
  if (shutter) {
    const slats = once(`old shutter ${shutter}`, () =>
      painted(
        60,
        160,
        `<rect width="60" height="160" fill="${shutter}"/>` +
          repeat(14, (i) => `<path d="M5 ${8 + i * 10.5}H55" stroke="#000" stroke-opacity=".4" stroke-width="3"/>`) +
          '<rect x="2" y="2" width="56" height="156" fill="none" stroke="#000" stroke-opacity=".45" stroke-width="4"/>',
        [{ cells: [3, 6], octaves: 3, colour: '#6a6458', strength: 1.8, offset: -0.9, name: 'peeled' }],
        { bump: 0.8 },
      ),
    );
    // Hanging from its top hinge, swung out and down.
    stage.at([x + w / 2 + 0.06, y + h, z - 0.1], [-35, 0, -16], () =>
      stage.flat([0, 0, 0], [w * 0.5, 0, 0], [0, -h, 0], slats),
    );
  }
}

/**
 * A tapered limb from `a` to `b` (frame coordinates), `r0` thick at a and `r1` at b, bent by `bow` metres; any
 * other option is its look (`tint`, `spec`).
 */
export function limb(stage, a, b, r0, r1, texture, { bow = [0, 0, 0], sides = 8, ...look } = {}) {
  const d = sub(b, a);
  const axis = unit(d);
  const p = unit(cross(axis, Math.abs(axis[1]) > 0.9 ? [1, 0, 0] : [0, 1, 0]));
  const q = cross(axis, p);
  stage.mesh(
    sides,
    3,
    (u, v) => {
      const angle = u * 2 * Math.PI;
      const r = r0 + (r1 - r0) * v;
      const centre = add(add(a, d, v), bow, 4 * v * (1 - v));
      return add(add(centre, p, Math.cos(angle) * r), q, Math.sin(angle) * r);
    },
    texture,
    { repeatU: 1, repeatV: Math.max(1, Math.round(length(d) / 0.8)), wrap: 0.2, ...look },
  );
}

/** Bark: dark, deeply furrowed, silvered where it has weathered. */
export const bark = (colour = '#4a3c30') =>
  once(`bark ${colour}`, () =>
    painted(
      128,
      256,
      `<rect width="128" height="256" fill="${colour}"/>`,
      [
        { cells: [10, 2], octaves: 4, colour: '#120c08', strength: 1.6, offset: -0.6, name: 'furrows' },
        { cells: [6, 3], octaves: 3, colour: '#8a8478', strength: 1.2, offset: -0.65, name: 'silver' },
      ],
      { metres: 1, bump: 1.6 },
    ),
  );

/**
 * A bare dead tree at `base`, `height` tall: a leaning trunk that forks into crooked limbs and twigs. Its strong
 * limbs near the horizontal are places where birds perch, and nails in the trunk take what is hung there.
 */
export function deadTree(stage, base, height, random, { lean = 8, texture = bark() } = {}) {
  const grow = (from, dir, len, r, depth) => {
    const to = add(from, dir, len);
    const bow = [random(-0.1, 0.1) * len, random(-0.05, 0.05) * len, random(-0.1, 0.1) * len];
    limb(stage, from, to, r, r * 0.62, texture, { bow, sides: depth > 2 ? 5 : 8 });
    const flat = Math.abs(dir[1]) < 0.55;
    if (flat && r > 0.04 && depth >= 1) {
      // A perch along the upper side of a strong, level limb, for what climbs or flies.
      const mid = add(add(from, dir, len * 0.5), bow, 1);
      stage.rest(add(mid, dir, -len * 0.2), add(add(mid, dir, len * 0.2), [0, r * 0.6, 0]), {
        room: 0.5,
        tag: 'table',
        groups: PERCHERS,
      });
    }
    if (depth >= 1 && depth <= 2 && r > 0.03) {
      // Under the limb, where bats roost and spiders let themselves down.
      stage.peg(add(add(from, dir, len * 0.6), [0, -r, 0]), { drop: 0.5, width: 0.25, groups: ['bat', 'spider'] });
    }
    if (depth >= 4 || r < 0.012) return;
    const forks = depth === 0 ? 3 : random.int(2, 3);
    for (let k = 0; k < forks; k++) {
      const spread = depth === 0 ? (k - 1) * 0.9 + random(-0.2, 0.2) : random(-1.1, 1.1);
      const tilt = depth === 0 ? random(0.5, 0.9) : random(0.15, 0.9);
      const next = unit([dir[0] + spread, dir[1] * tilt + 0.2, dir[2] + random(-0.4, 0.4)]);
      grow(add(to, dir, -r * 0.5), next, len * random(0.55, 0.75), r * 0.62, depth + 1);
    }
  };
  const trunk = height * 0.42;
  const dir = unit([Math.sin((lean * Math.PI) / 180), 1, 0]);
  // Roots flaring into the ground.
  for (let k = 0; k < 5; k++) {
    const a = (k / 5) * 2 * Math.PI + random(-0.3, 0.3);
    limb(
      stage,
      add(base, [0, 0.35, 0]),
      add(base, [Math.cos(a) * 0.55, -0.02, Math.sin(a) * 0.4]),
      height * 0.03,
      0.02,
      texture,
      {
        sides: 5,
      },
    );
  }
  grow(base, dir, trunk, height * 0.045, 0);
  // Knots and splits in the trunk where spiders cling.
  for (const [t, side] of [
    [0.25, -1],
    [0.45, 1],
    [0.65, -1],
    [0.85, 1],
  ])
    stage.peg(add(add(base, dir, trunk * t), [side * height * 0.02, 0, -height * 0.045]), {
      drop: 0.4,
      width: 0.2,
      groups: ['spider', 'bug', 'beetle', 'snail', 'butterfly', 'lizard'],
    });
  hanger(stage, add(base, [dir[0] * 1.6, 1.6, -height * 0.045 - 0.01]), { drop: 0.7, width: 0.3 });
}

/** A water trough of planks on two trestles, half full of dark water; its rim takes things. */
export function trough(stage, base, w, yaw = 0) {
  stage.at(base, [yaw], () => {
    const side = planks(30, 12, 40, 2);
    box(stage, [0, 0.15, 0], [w, 0.5, 0.06], side);
    box(stage, [0, 0.15, 0.5], [w, 0.5, 0.06], side);
    box(stage, [0, 0.15, 0], [w, 0.05, 0.56], side);
    for (const x of [-w / 2, w / 2 - 0.06]) box(stage, [x + 0.03, 0.15, 0], [0.06, 0.5, 0.56], side);
    for (const x of [-w / 2 + 0.2, w / 2 - 0.2]) {
      box(stage, [x, 0, -0.04], [0.08, 0.16, 0.64], wood('#4a3a2a'));
    }
    stage.flat([-w / 2 + 0.06, 0.55, 0.5], [w - 0.12, 0, 0], [0, 0, -0.44], plain(), {
      tint: '#1a2430',
      spec: 1.2,
    });
    stage.rest([-w / 2 + 0.1, 0.65, 0.03], [w / 2 - 0.1, 0.65, 0.03], { room: 0.45, tag: 'table' });
  });
}

/** A hitching rail: two posts and a worn pole between them, with iron rings to tie a horse to. */
export function hitchingRail(stage, base, w, yaw = 0) {
  stage.at(base, [yaw], () => {
    const post = wood('#5a4a3a');
    for (const x of [-w / 2, w / 2]) box(stage, [x, 0, 0], [0.14, 1.1, 0.14], post);
    stage.at([-w / 2 - 0.1, 1.02, 0.07], [0, 0, -90], () =>
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [0.055, 0],
          [0.05, w + 0.2],
        ],
        bark('#6a5a48'),
      ),
    );
    stage.rest([-w / 2 + 0.2, 1.08, 0.04], [w / 2 - 0.2, 1.08, 0.04], { room: 0.4, tag: 'table' });
    for (const x of [-w / 4, w / 4]) hanger(stage, [x, 0.96, -0.01], { drop: 0.6, width: 0.3 });
  });
}

/** A rocking chair turned by `yaw`: spindle back, rockers, a seat that takes things. */
export function rockingChair(stage, base, yaw = 0) {
  const frame = wood('#5a4434');
  stage.at(base, [yaw], () => {
    for (const x of [-0.24, 0.24]) {
      // The rockers, a shallow arc.
      for (let k = 0; k < 6; k++) {
        const [z0, z1] = [-0.35 + k * 0.13, -0.35 + (k + 1) * 0.13];
        const arc = (z) => 0.04 + 0.25 * (z / 0.45) ** 2;
        stage.at(
          [x, arc((z0 + z1) / 2), (z0 + z1) / 2],
          [0, (Math.atan(((0.5 * (z0 + z1)) / 0.45 ** 2) * 0.25) * 180) / Math.PI],
          () => box(stage, [0, -0.02, -0.07], [0.04, 0.04, 0.14], frame),
        );
      }
      box(stage, [x, 0.04, -0.2], [0.04, 0.42, 0.04], frame);
      box(stage, [x, 0.04, 0.2], [0.04, 1.05, 0.04], frame);
      box(stage, [x, 0.62, -0.22], [0.05, 0.04, 0.44], frame);
    }
    box(stage, [0, 0.44, -0.2], [0.52, 0.04, 0.44], planks(30, 14, 38, 4));
    for (let k = 0; k < 6; k++) box(stage, [-0.18 + k * 0.072, 0.48, 0.21], [0.025, 0.55, 0.025], frame);
    box(stage, [0, 1.02, 0.19], [0.56, 0.07, 0.05], frame);
    stage.rest([-0.16, 0.48, -0.05], [0.16, 0.48, -0.05], { room: 0.45, tag: 'table' });
  });
}

/** A spoked wagon wheel `r` in radius facing the viewer, its foot at `base`, leaning back by `lean` degrees. */
export function wagonWheel(stage, base, r, { lean = 14, yaw = 0, spokes = 12 } = {}) {
  const rim = wood('#4a3826');
  const iron = { tint: '#2a2624', spec: 0.4 };
  stage.at(add(base, [0, 0, 0]), [yaw, -lean], () =>
    stage.at([0, r, 0], [0, 90, 0], () => {
      lathe(
        stage,
        [0, -0.04, 0],
        1,
        [
          [r * 0.88, 0],
          [r, 0],
          [r, 0.07],
          [r * 0.88, 0.07],
          [r * 0.88, 0],
        ],
        rim,
      );
      lathe(
        stage,
        [0, -0.045, 0],
        1,
        [
          [r * 1.01, 0],
          [r * 1.01, 0.08],
        ],
        plain(),
        iron,
      );
      lathe(
        stage,
        [0, -0.1, 0],
        1,
        [
          [0.001, 0],
          [0.09, 0.02],
          [0.1, 0.2],
          [0.001, 0.22],
        ],
        rim,
      );
      for (let i = 0; i < spokes; i++)
        stage.at([0, 0, 0], [(i * 360) / spokes], () => box(stage, [r * 0.47, 0, -0.015], [r * 0.86, 0.03, 0.03], rim));
    }),
  );
}

/**
 * A picket fence through `points` ([x, z] on the ground), with gaps where pickets have fallen; `missing` is the
 * share gone. Each post's top is a place for things.
 */
export function picketFence(stage, points, random, { h = 0.95, missing = 0.2, paint = '#c8c0ac' } = {}) {
  const picket = once(`picket ${paint}`, () =>
    painted(
      40,
      200,
      `<path d="M4 200V24L20 2L36 24V200z" fill="${paint}"/>`,
      [
        { cells: [2, 6], octaves: 3, colour: '#5a544a', strength: 1.8, offset: -0.8, name: 'peeled' },
        { cells: [1, 12], octaves: 3, colour: '#2a2418', strength: 0.8, offset: -0.3, name: 'grain' },
      ],
      { bump: 0.6 },
    ),
  );
  const rail = planks(30, 10, 40, 1);
  for (const [k, [x, z]] of points.entries()) {
    box(stage, [x, 0, z - 0.05], [0.1, h + 0.08, 0.1], wood('#6a5a48'));
    stage.rest([x - 0.03, h + 0.08, z - 0.03], [x + 0.03, h + 0.08, z - 0.03], { room: 0.45, tag: 'table' });
    stage.peg([x, h * 0.5, z - 0.11], { drop: 0.4, width: 0.25 });
    const next = points[k + 1];
    if (!next) continue;
    const [dx, dz] = [next[0] - x, next[1] - z];
    const span = Math.hypot(dx, dz);
    const yaw = (Math.atan2(dz, dx) * 180) / Math.PI;
    stage.at([x, 0, z], [yaw], () => {
      for (const y of [h * 0.25, h * 0.75]) box(stage, [span / 2, y, 0.06], [span, 0.07, 0.03], rail);
      for (let t = 0.08; t < span - 0.05; t += 0.14) {
        if (random.chance(missing)) continue;
        const tilt = random.chance(0.15) ? random(-14, 14) : random(-2, 2);
        stage.at([t, 0.02, 0.0], [0, 0, tilt], () =>
          stage.flat([-0.04, h * random(0.94, 1.04), 0], [0.08, 0, 0], [0, -h, 0], picket),
        );
      }
      hanger(stage, [span / 2, h * 0.7, -0.02], { drop: 0.5, width: 0.3 });
    });
  }
}

/** Boulders lying about, one for each `[x, z, r]` of `spots`, each with room on top for a small thing. */
export function boulders(
  stage,
  spots,
  random,
  { sink = 0.3, height = 0.75, top = 1.0, room = 0.5, texture = undefined } = {},
) {
  for (const [x, z, r] of spots) {
    boulder(stage, [x, r * sink, z], [r, r * height, r * 0.8], random, texture);
    stage.rest([x - r * 0.35, r * top, z - r * 0.2], [x + r * 0.35, r * top, z - r * 0.2], { room, tag: 'table' });
  }
}

/** A rounded boulder, `r` across, squashed and lumpy; a flat place on top takes things. */
export function boulder(
  stage,
  centre,
  [rx, ry, rz],
  random,
  texture = stone(30, 12, 46, { rows: 3, metres: 1.5, mortar: 0.95 }),
) {
  const phase = [random(0, 6), random(0, 6), random(0, 6)];
  stage.mesh(
    14,
    8,
    (u, v) => {
      const [a, b] = [u * 2 * Math.PI, v * Math.PI];
      const k =
        1 + 0.12 * Math.sin(a * 3 + phase[0]) * Math.sin(b * 2 + phase[1]) + 0.06 * Math.sin(a * 7 + b * 5 + phase[2]);
      // Flattened underneath, so that it sits on the ground.
      const y = -Math.cos(b);
      return add(centre, [
        rx * k * Math.sin(b) * Math.cos(a),
        ry * k * Math.max(-0.35, y),
        rz * k * Math.sin(b) * Math.sin(a),
      ]);
    },
    texture,
    { repeatU: 2, repeatV: 1 },
  );
}

/**
 * A frontier building's false front far down the street: a square-topped front wall taller than the gabled roof
 * behind it, an awning, a lit or a dark window; `[w, h, d]` in metres.
 */
export function falseFront(stage, base, [w, h, d], random, { paint = '#7a6a5a', lit = false } = {}) {
  stage.at(base, [], () => {
    stage.tiled([-w / 2, h, 0], [w, 0, 0], [0, -h, 0], weatherboard(paint, 14));
    box(stage, [0, 0, 0.02], [w - 0.1, h * 0.72, d], planks(30, 10, 30, 8));
    box(stage, [0, h, -0.05], [w + 0.2, 0.16, 0.12], wood('#4a3a2c'));
    stage.at([0, h * 0.42, 0], [0, -18, 0], () => box(stage, [0, 0, -1.5], [w, 0.06, 1.5], planks(28, 10, 36, 4)));
    for (const x of [-w / 2 + 0.1, w / 2 - 0.1]) box(stage, [x, 0, -1.45], [0.1, h * 0.42, 0.1], wood('#4a3a2c'));
    for (const [x, y] of [
      [-w * 0.25, h * 0.12],
      [w * 0.25, h * 0.12],
      [0, h * 0.58],
    ]) {
      const on = lit && random.chance(0.5);
      stage.flat([x - 0.35, y + 1.0, -0.02], [0.7, 0, 0], [0, -1.0, 0], oldPane(on), { glow: on ? 1.4 : 0.4 });
    }
  });
}

/**
 * A two-storey clapboard house, its front wall at z = 0 of the frame, `w` wide and `depth` deep, its floor raised
 * `floor` above the ground on stone footings, a front gable rising to `ridge`; `windows` ({ x, y, w, h, ...look })
 * and the `door` ({ x, w, h, open }) are cut into the front. A porch `porch` deep runs across it with posts, a
 * railing, steps before the door and a sloping roof. What the house declares: the porch floor, the rail, the
 * steps and the sills take things; the porch posts and nails on the wall take what hangs.
 */
export function clapHouse(
  stage,
  { w, depth, floor = 0.55, eaves = 6, ridge = 8.4, porch = 2.2, paint = '#8a9a8a', windows = [], door, random },
) {
  const siding = weatherboard(paint);
  const frame = wood('#d8d0bc');
  const [x0, x1] = [-w / 2, w / 2];
  const openings = [...windows, { ...door, y: floor }].map((o) => ({
    x0: o.x - o.w / 2,
    x1: o.x + o.w / 2,
    y0: o.y,
    y1: o.y + o.h,
  }));
  stage.named('house', () => {
    box(stage, [0, 0, 0.05], [w - 0.1, floor, depth - 0.1], stone(28, 10, 40, { rows: 3, metres: 1.4 }));
    // The front, cut round its openings, and the sides and back whole.
    const strips = [...new Set([x0, x1, ...openings.flatMap((o) => [o.x0, o.x1])])].sort((a, b) => a - b);
    for (let i = 0; i + 1 < strips.length; i++) {
      const [a, b] = [strips[i], strips[i + 1]];
      const holes = openings.filter((o) => o.x0 <= a && o.x1 >= b).sort((p, q) => p.y0 - q.y0);
      let bottom = floor;
      for (const hole of [...holes, { y0: eaves, y1: eaves }]) {
        if (hole.y0 > bottom) stage.tiled([a, hole.y0, 0], [b - a, 0, 0], [0, bottom - hole.y0, 0], siding);
        bottom = Math.max(bottom, hole.y1);
      }
    }
    for (const side of [x0, x1]) stage.tiled([side, eaves, 0], [0, 0, depth], [0, floor - eaves, 0], siding);
    stage.tiled([x0, eaves, depth], [w, 0, 0], [0, floor - eaves, 0], siding);
    const gable = once('gable mask', () => painted(200, 100, '<path d="M0 100L100 0L200 100z" fill="#fff"/>'));
    for (const z of [0, depth]) stage.tiled([x0, ridge, z], [w, 0, 0], [0, eaves - ridge, 0], siding, { mask: gable });
    // The roof, overhanging the gables and the eaves, and barge boards along the gable's edges.
    const roof = shingles();
    const over = 0.4;
    const run = w / 2 + over;
    const drop = ((ridge - eaves) * run) / (w / 2);
    for (const side of [-1, 1]) {
      stage.tiled([0, ridge + 0.02, -over], [side * run, -drop, 0], [0, 0, depth + 2 * over], roof);
      const slope = (Math.atan2(drop, run) * 180) / Math.PI;
      stage.at([0, ridge + 0.04, -over - 0.02], [0, 0, side * -slope], () =>
        box(stage, [(side * run) / 2, -0.24, 0], [run, 0.24, 0.06], frame),
      );
    }
    // Corner boards.
    for (const side of [x0, x1]) box(stage, [side, floor, -0.04], [0.14, eaves - floor, 0.08], frame);
    box(stage, [0, eaves - 0.12, -0.06], [w + 0.1, 0.16, 0.08], frame);
    // Under the eaves and the gable, where bats roost and spiders spin.
    for (let x = x0 + 0.4; x < x1 - 0.2; x += 0.8)
      stage.peg([x, eaves - 0.2, -0.1], { drop: 0.6, width: 0.3, groups: ['bat', 'spider'] });
  });
  stage.named('windows', () => {
    for (const { x, y, w: ww, h, ...look } of windows) oldWindow(stage, [x, y, 0], ww, h, { ...look, trim: '#d8d0bc' });
  });
  stage.named('door', () => {
    const { x, w: dw, h: dh, open = 50 } = door;
    const leaf = once('plank door', () =>
      painted(
        100,
        220,
        '<rect width="100" height="220" fill="#5a3a28"/>' +
          repeat(4, (i) => `<path d="M${i * 25} 0V220" stroke="#1a100a" stroke-width="3"/>`) +
          '<path d="M6 40H94M6 180H94M10 176L90 44" stroke="#2a1a10" stroke-width="10"/>',
        [{ cells: [3, 10], octaves: 3, colour: '#8a7a64', strength: 1.4, offset: -0.8, name: 'peeled' }],
        { bump: 1 },
      ),
    );
    // The hall beyond, lamplit, and the door standing open into it.
    stage.flat(
      [x - dw / 2 - 0.2, floor + dh + 0.2, 1.4],
      [dw + 0.4, 0, 0],
      [0, -dh - 0.2, 0],
      once('hall', () =>
        painted(
          120,
          240,
          '<radialGradient id="h" cx=".35" cy=".6" r=".8"><stop stop-color="#ffd890"/><stop offset=".55" stop-color="#c8783a"/><stop offset="1" stop-color="#3a1a10"/></radialGradient>' +
            '<rect width="120" height="240" fill="url(#h)"/><path d="M70 240V120L120 90V240z" fill="#5a2a18" opacity=".7"/>' +
            '<path d="M74 124h40M74 150h40M74 176h40M74 202h40" stroke="#2a1208" stroke-width="4"/>',
          [],
          { bump: 0 },
        ),
      ),
      { glow: 1.4 },
    );
    for (const side of [-1, 1])
      stage.tiled([x + (side * dw) / 2, floor + dh, 0], [0, 0, 1.4], [0, -dh, 0], planks(30, 20, 26, 3));
    stage.tiled([x - dw / 2, floor + 0.01, 0], [dw, 0, 0], [0, 0, 1.4], planks(30, 20, 30, 4));
    stage.tiled([x - dw / 2, floor + dh, 0], [dw, 0, 0], [0, 0, 1.4], planks(30, 20, 20, 4));
    stage.at([x - dw / 2, floor, 0.02], [-open], () => stage.flat([0, dh, 0], [dw, 0, 0], [0, -dh, 0], leaf));
    box(stage, [x, floor + dh, -0.06], [dw + 0.3, 0.14, 0.1], frame);
    for (const side of [-1, 1]) box(stage, [x + (side * (dw + 0.12)) / 2, floor, -0.05], [0.12, dh, 0.08], frame);
    stage.light([x, floor + 1.6, 0.9], '#ffb060', 1.6, { soft: 3 });
  });
  if (porch)
    porchAlong(stage, {
      x0: x0 - 0.1,
      x1: x1 + 0.1,
      floor,
      depth: porch,
      steps: door.x,
      stepWidth: door.w + 0.7,
      random,
    });
}

/**
 * A porch before a wall at z = 0, from x0 to x1 and `depth` deep: a plank deck at `floor`, steps down at `steps`,
 * posts, a railing with some balusters lost, and a roof sloping from the wall.
 */
export function porchAlong(stage, { x0, x1, floor, depth, steps, stepWidth, random, top = 3.5 }) {
  const deck = planks(30, 10, 40, 8);
  const post = wood('#c8c0ac');
  stage.named('porch', () => {
    stage.tiled([x0, floor, 0], [x1 - x0, 0, 0], [0, 0, -depth], deck, { turn: true });
    box(stage, [(x0 + x1) / 2, 0, -depth], [x1 - x0, floor, 0.06], planks(28, 10, 30, 2));
    const count = Math.max(1, Math.round(floor / 0.18));
    const rise = floor / count;
    for (let k = 0; k < count; k++)
      box(stage, [steps, k * rise, -depth - (count - k) * 0.3], [stepWidth, rise + 0.01, 0.32], planks(30, 10, 44, 2));
    for (let k = 0; k < count; k++)
      stage.rest(
        [steps - stepWidth / 2 + 0.1, (k + 1) * rise, -depth - (count - k) * 0.3 + 0.08],
        [steps + stepWidth / 2 - 0.1, (k + 1) * rise, -depth - (count - k) * 0.3 + 0.08],
        { room: 0.9, tag: 'floor' },
      );
    const gap = [steps - stepWidth / 2, steps + stepWidth / 2];
    const posts = [x0 + 0.1, gap[0], gap[1], x1 - 0.1];
    const span = (gap[0] - posts[0]) / 2;
    posts.splice(1, 0, posts[0] + span);
    posts.splice(4, 0, gap[1] + (posts[4] - gap[1]) / 2);
    const lower = top - 0.35;
    for (const [k, x] of posts.entries()) {
      box(stage, [x, floor, -depth + 0.05], [0.13, lower - floor, 0.13], post);
      hanger(stage, [x, floor + 1.55 + 0.2 * (k % 2), -depth - 0.0], { drop: 0.8, width: 0.3 });
    }
    // The railing, between the posts but not across the steps.
    for (let i = 0; i + 1 < posts.length; i++) {
      const [a, b] = [posts[i], posts[i + 1]];
      if (a >= gap[0] - 0.01 && b <= gap[1] + 0.01) continue;
      box(stage, [(a + b) / 2, floor + 0.85, -depth + 0.06], [b - a, 0.06, 0.12], post);
      box(stage, [(a + b) / 2, floor + 0.12, -depth + 0.08], [b - a, 0.05, 0.06], post);
      // A thing left on the rail by one post of each span, never a row along it.
      const by = i % 2 ? b - 0.4 : a + 0.12;
      stage.rest([by, floor + 0.91, -depth + 0.11], [by + 0.28, floor + 0.91, -depth + 0.11], {
        room: 0.45,
        tag: 'table',
      });
      for (let x = a + 0.12; x < b - 0.08; x += 0.14) {
        if (random.chance(0.12)) continue;
        box(stage, [x, floor + 0.17, -depth + 0.1], [0.035, 0.68, 0.035], post);
      }
    }
    const slope = Math.atan2(top - lower, depth);
    stage.at([0, top, 0.05], [0, (-slope * 180) / Math.PI, 0], () => {
      stage.tiled([x0 - 0.15, 0.03, 0], [x1 - x0 + 0.3, 0, 0], [0, 0, -depth - 0.35], shingles(), { turn: true });
      stage.tiled([x0 - 0.15, -0.01, 0], [x1 - x0 + 0.3, 0, 0], [0, 0, -depth - 0.35], planks(30, 12, 30, 10), {
        turn: true,
      });
    });
    box(stage, [(x0 + x1) / 2, lower - 0.2, -depth - 0.02], [x1 - x0, 0.2, 0.1], post);
    // Under the beam, where bats roost, spiders hang and the chimes were tied.
    for (let x = x0 + 0.5; x < x1 - 0.3; x += 0.75)
      stage.peg([x, lower - 0.2, -depth - 0.03], {
        drop: 0.9,
        width: 0.35,
        groups: ['bat', 'spider', 'ghost', 'chime', 'bell'],
      });
    // The deck on either side of the steps takes things, and so does the ground along its front.
    for (const [a, b] of [
      [x0 + 0.3, gap[0] - 0.15],
      [gap[1] + 0.15, x1 - 0.3],
    ]) {
      stage.rest([a, floor, -depth + 0.5], [b, floor, -depth + 0.5], { room: 1.6, tag: 'floor', depth: 0.3 });
      stage.rest([a, 0.01, -depth - 0.2], [b, 0.01, -depth - 0.2], { room: 0.5, tag: 'floor', depth: 0.4 });
    }
  });
}

/** Tufts of dry bunch grass, straw-coloured and grey-green, on the ground at each of `points` ([x, z]). */
export function dryGrass(stage, points, size = 0.3) {
  const tuft = once('dry tuft', () => {
    const random = seededRandom('dry tuft');
    const blades = repeat(40, () => {
      const x = random(28, 100);
      const lean = (x - 64) * random(0.4, 1.3);
      return `<path d="M${x - 2} 96q0 -40 ${lean} -${random(30, 90)}Q${x + 3} 60 ${x + 2} 96" fill="hsl(${random(36, 62) | 0},${random(18, 36) | 0}%,${random(30, 56) | 0}%)"/>`;
    });
    return painted(128, 96, blades, [], { bump: 0.2 });
  });
  for (const [x, z] of points)
    stage.flat([x - size / 2, size * 0.75, z], [size, 0, 0], [0, -size * 0.75, 0], tuft, { wrap: 0.6 });
}

/** A wooden grave marker: a weathered cross or a rounded board, leaning a little, on a low mound. */
export function graveMarker(stage, base, random, { cross = true, h = 0.8 } = {}) {
  const board = planks(34, 8, 50, 1);
  stage.at(base, [random(-10, 10), 0, random(-8, 8)], () => {
    box(stage, [0, 0, 0], [0.09, h, 0.05], board);
    if (cross) box(stage, [0, h * 0.62, -0.01], [0.45, 0.09, 0.05], board);
    else stage.tiled([-0.22, h, -0.01], [0.44, 0, 0], [0, -h * 0.7, 0], board);
  });
  stage.at(base, [], () => boulder(stage, [0, 0.02, 0.35], [0.35, 0.1, 0.55], random, dust(30, 18, 32)));
}

/** A tumbleweed: a loose ball of dry, crooked twigs, `r` across, resting on the ground at `base`. */
export function tumbleweed(stage, base, r, random) {
  const twig = bark('#8a7050');
  const centre = add(base, [0, r * 0.85, 0]);
  for (let k = 0; k < 26; k++) {
    const a = unit([random(-1, 1), random(-0.8, 0.8), random(-1, 1)]);
    const b = unit([random(-1, 1), random(-0.8, 0.8), random(-1, 1)]);
    limb(stage, add(centre, a, r * random(0.5, 1)), add(centre, b, r * random(0.5, 1)), 0.012, 0.006, twig, {
      bow: scale(unit(add(a, b)), r * 0.3),
      sides: 4,
    });
  }
}

/** A chopping block, a sawn stump with its bark, and split logs stacked beside it along x. */
export function choppingBlock(stage, base, random) {
  stage.at(base, [], () => {
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.3, 0],
        [0.26, 0.06],
        [0.24, 0.45],
        [0.001, 0.46],
      ],
      bark('#5a4634'),
    );
    stage.flat(
      [-0.23, 0.461, 0.23],
      [0.46, 0, 0],
      [0, 0, -0.46],
      once('sawn end', () =>
        painted(
          64,
          64,
          '<rect width="64" height="64" fill="#000" opacity="0"/><circle cx="32" cy="32" r="32" fill="#a88a64"/>' +
            repeat(
              5,
              (i) => `<circle cx="32" cy="32" r="${6 + i * 5}" fill="none" stroke="#7a5e40" stroke-width="1.5"/>`,
            ),
          [],
          { bump: 0.4 },
        ),
      ),
    );
    stage.rest([-0.12, 0.46, -0.05], [0.12, 0.46, -0.05], { room: 0.5, tag: 'table' });
    for (let k = 0; k < 6; k++) {
      const [x, y] = [0.55 + (k % 3) * 0.2 + ((k / 3) | 0) * 0.1, 0.09 + ((k / 3) | 0) * 0.17];
      stage.at([x, y, -0.1 + random(-0.05, 0.05)], [0, 90, 0], () =>
        lathe(
          stage,
          [0, -0.35, 0],
          1,
          [
            [0.09, 0],
            [0.09, 0.7],
          ],
          bark('#6a5038'),
        ),
      );
    }
    stage.rest([0.6, 0.43, -0.12], [0.95, 0.43, -0.12], { room: 0.4, tag: 'table' });
  });
}

/**
 * A sunset over the mesas on a far card: a deep blue overhead fading through rose to a gold horizon, streaks of
 * lit cloud, and the sun's disc half sunk behind the far range at `sun` ([0..1 across, 0..1 down]).
 */
export function sunsetSky(stage, { z = 90, width = 170, height = 80, sun = [0.5, 0.84], horizon = 0.86 } = {}) {
  const [W, H] = [1400, 700];
  const range = (base, rise, colour, seed) => {
    const r = seededRandom(`sunset mesas ${seed}`);
    let x = -40;
    let d = `M0 ${H}V${base}`;
    while (x < W) {
      const gap = r(30, 150);
      const top = base - rise * r(0.35, 1);
      const w = r(80, 240);
      d += `L${x + gap} ${base - r(0, 6)}L${x + gap + r(8, 20)} ${top + r(6, 14)}L${x + gap + r(20, 30)} ${top}`;
      d += `L${x + gap + w} ${top + r(-3, 3)}L${x + gap + w + r(8, 26)} ${top + r(8, 20)}L${x + gap + w + r(26, 44)} ${base}`;
      x += gap + w + 44;
    }
    return `<path d="${d}L${W} ${base}V${H}z" fill="${colour}"/>`;
  };
  const hy = H * horizon;
  const texture = painted(
    W,
    H,
    '<linearGradient id="s" x2="0" y2="1"><stop offset="0" stop-color="#2a3470"/><stop offset=".35" stop-color="#6a5a96"/>' +
      `<stop offset=".6" stop-color="#d87a7a"/><stop offset="${horizon - 0.06}" stop-color="#f4a860"/><stop offset="${horizon}" stop-color="#ffd890"/></linearGradient>` +
      '<radialGradient id="g"><stop offset="0" stop-color="#fff8e0"/><stop offset=".12" stop-color="#ffe8a0"/><stop offset=".4" stop-color="#ffb060" stop-opacity=".5"/>' +
      '<stop offset="1" stop-color="#ff9050" stop-opacity="0"/></radialGradient>' +
      `<rect width="${W}" height="${H}" fill="url(#s)"/>` +
      `<ellipse cx="${W * sun[0]}" cy="${H * sun[1]}" rx="420" ry="260" fill="url(#g)"/>` +
      `<circle cx="${W * sun[0]}" cy="${H * sun[1]}" r="34" fill="#fff4d0"/>` +
      range(hy - 4, 64, '#8a4a5a', 'far') +
      range(hy + 10, 40, '#5a3444', 'near'),
    [
      { cells: [3, 30], octaves: 4, colour: '#ffc890', strength: 1.8, offset: -1.1, name: 'sunset cloud' },
      { cells: [2, 22], octaves: 4, colour: '#6a3a5a', strength: 1.5, offset: -1.0, name: 'dusk cloud' },
    ],
    { bump: 0 },
  );
  stage.named('sky', () =>
    stage.flat([-width / 2, height * horizon, z], [width, 0, 0], [0, -height, 0], texture, { glow: 0.95 }),
  );
}

/** What may sit on a beam high over a street: birds and their nests. */
const PERCHING = ['bird', 'crow', 'raptor', 'owl', 'nest', 'fowl'];

/**
 * The town's gateway over the road: two tall squared posts braced to the ground, a crossbeam with a second rail
 * under it, and a board hung on chains from the beam. `w` apart, `h` high, at z = 0 of the frame. The board is
 * painted with `emblem` markup (200 by 60); the posts take nails and the beams take birds.
 */
export function townArch(stage, w, h, { emblem = '' } = {}) {
  const timber = bark('#5a4838');
  const squared = planks(28, 16, 36, 2);
  for (const side of [-1, 1]) {
    box(stage, [(side * w) / 2, 0, -0.13], [0.26, h, 0.26], squared);
    // A brace from the post to the ground, outside the road.
    stage.at([(side * w) / 2 + side * 0.13, 1.6, 0], [0, 0, side * 35], () =>
      box(stage, [side * 0.05, -1.9, -0.06], [0.12, 1.95, 0.12], squared),
    );
    // An iron hook driven into each post at a rider's reach, for what is left to be collected.
    for (const y of [1.45, 2.35])
      hanger(stage, [(side * w) / 2, y, -0.14], { kind: 'hook', drop: 1.2, width: 0.25, groups: HUNG });
  }
  stage.at([-w / 2 - 0.5, h - 0.15, 0], [0, 0, -90], () =>
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.17, 0],
        [0.16, w + 1.0],
      ],
      timber,
    ),
  );
  box(stage, [0, h - 0.75, -0.07], [w, 0.16, 0.14], squared);
  // The beams are out of anyone's reach: only what flies or nests sits up there.
  const groups = PERCHING;
  stage.rest([-w / 2 + 0.3, h + 0.02, 0], [w / 2 - 0.3, h + 0.02, 0], { room: 0.6, tag: 'table', groups });
  stage.rest([-w / 2 + 0.3, h - 0.59, -0.02], [-0.9, h - 0.59, -0.02], { room: 0.45, tag: 'table', groups });
  stage.rest([0.9, h - 0.59, -0.02], [w / 2 - 0.3, h - 0.59, -0.02], { room: 0.45, tag: 'table', groups });
  const board = once(`arch board ${emblem.length}`, () =>
    painted(
      200,
      60,
      '<rect width="200" height="60" rx="4" fill="#8a6a48"/>' +
        repeat(3, (i) => `<path d="M0 ${i * 20 + 20}H200" stroke="#3a2818" stroke-width="2"/>`) +
        emblem +
        '<rect x="3" y="3" width="194" height="54" rx="3" fill="none" stroke="#2a1c10" stroke-width="5"/>',
      [{ cells: [4, 2], octaves: 3, colour: '#4a3a2a', strength: 1.2, offset: -0.5, name: 'weathered board' }],
      { bump: 0.8 },
    ),
  );
  const [bw, bh] = [1.7, 0.5];
  const top = h - 0.75;
  for (const x of [-bw / 2 + 0.1, bw / 2 - 0.1])
    box(stage, [x, top - 0.3, -0.05], [0.02, 0.3, 0.02], plain(), { tint: '#2a2624' });
  stage.at([0, top - 0.3, -0.05], [0, 0, 3], () =>
    stage.flat([-bw / 2, 0, 0], [bw, 0, 0], [0, -bh, 0], board, { spec: 0.1 }),
  );
}

/**
 * A wind pump on its lattice tower, `h` high: four splayed legs with cross braces, a platform, the wheel of
 * `blades` sheet-metal vanes turned by `turn` degrees, and its tail vane; the platform takes things.
 */
export function windPump(stage, base, h, { blades = 18, turn = 10, radius = 1.1 } = {}) {
  const steel = { tint: '#3a3634', spec: 0.4 };
  const leg = plain();
  stage.at(base, [], () => {
    const foot = 1.1;
    const head = 0.28;
    const corners = [
      [-1, -1],
      [1, -1],
      [1, 1],
      [-1, 1],
    ];
    for (const [sx, sz] of corners) {
      const a = [sx * foot, 0, sz * foot];
      const b = [sx * head, h, sz * head];
      limb(stage, a, b, 0.035, 0.025, leg, { sides: 4, ...steel });
    }
    // Cross braces on each face, every few metres.
    for (let k = 0; k < 4; k++) {
      const [y0, y1] = [(k * h) / 4, ((k + 1) * h) / 4];
      const at = (y) => foot + ((head - foot) * y) / h;
      for (let f = 0; f < 4; f++) {
        const [p, q] = [corners[f], corners[(f + 1) % 4]];
        limb(stage, [p[0] * at(y0), y0, p[1] * at(y0)], [q[0] * at(y1), y1, q[1] * at(y1)], 0.015, 0.015, leg, {
          sides: 4,
          ...steel,
        });
      }
    }
    box(stage, [0, h, -0.45], [0.9, 0.05, 0.9], planks(30, 10, 34, 3));
    stage.rest([-0.3, h + 0.05, -0.4], [0.3, h + 0.05, -0.4], { room: 0.5, tag: 'table' });
    // The head, the wheel facing the viewer, and the tail.
    box(stage, [0, h + 0.05, -0.12], [0.18, 0.3, 0.5], plain(), steel);
    const vane = once('pump vane', () =>
      painted(40, 120, '<path d="M12 0H28L40 120H0z" fill="#c8c0b0"/>', [
        { cells: [2, 6], octaves: 3, colour: '#6a4a30', strength: 1.6, offset: -0.6, name: 'rust' },
      ]),
    );
    stage.at([0, h + 0.3, -0.4], [], () => {
      for (let i = 0; i < blades; i++)
        stage.at([0, 0, 0], [0, 0, turn + (i * 360) / blades], () =>
          stage.flat([-0.09, radius, 0], [0.18, 0, 0.02], [0, -radius * 0.72, 0], vane, { tint: '#a8a098', spec: 0.3 }),
        );
      lathe(
        stage,
        [0, -0.02, 0],
        1,
        [
          [radius, 0],
          [radius, 0.04],
        ],
        plain(),
        steel,
      );
      lathe(
        stage,
        [0, -0.02, 0],
        1,
        [
          [radius * 0.3, 0],
          [radius * 0.3, 0.04],
        ],
        plain(),
        steel,
      );
    });
    stage.at([0, h + 0.22, 0.2], [0, 0, 0], () => {
      box(stage, [0, 0, 0], [0.05, 0.05, 1.3], plain(), steel);
      stage.flat([0, 0.45, 1.1], [0, 0, 0.7], [0, -0.6, 0.1], vane, { tint: '#b0a898' });
    });
    box(stage, [0.1, 0, -0.1], [0.25, 0.5, 0.25], stone(30, 8, 50, { rows: 2, metres: 0.6 }));
  });
}

/** A saguaro cactus `h` tall at `base`: a ribbed column with rounded top and upturned arms. */
export function saguaro(stage, base, h, random, { arms = 2 } = {}) {
  const skin = once('cactus skin', () =>
    painted(
      128,
      128,
      '<rect width="128" height="128" fill="#4a6a3a"/>' +
        repeat(
          8,
          (i) =>
            `<path d="M${i * 16 + 8} 0V128" stroke="#2a3e22" stroke-width="5"/><path d="M${i * 16 + 2} 0V128" stroke="#6a8a4a" stroke-width="2"/>`,
        ),
      [{ cells: [3, 8], octaves: 3, colour: '#8a8a5a', strength: 0.8, offset: -0.4, name: 'cactus dust' }],
      { metres: 0.8, bump: 1.2 },
    ),
  );
  const r = h * 0.08;
  const column = (at, height, radius) =>
    lathe(
      stage,
      at,
      1,
      [
        [radius * 0.9, 0],
        [radius, height * 0.1],
        [radius, height * 0.85],
        [radius * 0.75, height * 0.95],
        [0.001, height],
      ],
      skin,
      { repeatV: 2 },
    );
  column(base, h, r);
  for (let k = 0; k < arms; k++) {
    const side = k % 2 ? 1 : -1;
    const y = h * random(0.35, 0.55);
    const out = r * 2.6;
    limb(stage, add(base, [side * r * 0.6, y, 0]), add(base, [side * out, y + r * 0.8, 0]), r * 0.62, r * 0.62, skin, {
      sides: 8,
    });
    column(add(base, [side * out, y + r * 0.5, 0]), h * random(0.3, 0.42), r * 0.65);
  }
}

/** A notice board on two legs with papers pinned to it; its top rail takes things and its face takes what hangs. */
export function noticeBoard(stage, base, yaw = 0) {
  const random = seededRandom('notice board');
  const papers = once('notices', () =>
    painted(
      256,
      160,
      '<rect width="256" height="160" fill="#5a4430"/>' +
        repeat(6, (i) => {
          const [x, y, w, h] = [
            10 + (i % 3) * 82 + random(-4, 4),
            10 + Math.floor(i / 3) * 76 + random(-4, 4),
            random(56, 70),
            random(56, 66),
          ];
          const lines = repeat(
            4,
            (k) => `<path d="M${x + 8} ${y + 16 + k * 11}h${w - 16}" stroke="#5a4a38" stroke-width="3" opacity=".55"/>`,
          );
          return `<g transform="rotate(${random(-6, 6)} ${x + w / 2} ${y + h / 2})"><rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${random.pick(['#e8dcc0', '#d8c8a0', '#f0e4cc'])}"/>${lines}<circle cx="${x + w / 2}" cy="${y + 4}" r="3" fill="#3a2a1a"/></g>`;
        }),
      [{ cells: [6, 4], octaves: 3, colour: '#6a5030', strength: 1, offset: -0.4, name: 'foxing' }],
      { bump: 0.4 },
    ),
  );
  stage.at(base, [yaw], () => {
    for (const x of [-0.75, 0.75]) box(stage, [x, 0, 0.02], [0.1, 2.0, 0.1], planks(28, 12, 34, 1));
    stage.flat([-0.8, 1.9, 0], [1.6, 0, 0], [0, -1.0, 0], papers);
    box(stage, [0, 1.9, -0.04], [1.8, 0.08, 0.16], planks(28, 12, 40, 1));
    stage.rest([-0.7, 1.98, 0.0], [0.7, 1.98, 0.0], { room: 0.45, tag: 'table' });
    for (const x of [-0.5, 0.0, 0.5]) stage.peg([x, 1.65, -0.02], { drop: 1.0, width: 0.3 });
  });
}
