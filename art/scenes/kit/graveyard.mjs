// The old burial ground of the estate: weathered headstones, crosses and an obelisk, a family tomb with columns and
// an iron door, railings round a plot, dark yews, a dead tree, fresh-dug earth and a lamp on its post.
import { seededRandom } from '../../lib/random.mjs';
import { lettered } from './frontier.mjs';
import { ashlar, column, pediment } from './mansion.mjs';
import { IRON, ground, plain } from './materials.mjs';
import { foliage } from './outdoor.mjs';
import { hanger } from './hangers.mjs';
import { box, lathe, rod } from './shapes.mjs';
import { once, painted } from './textures.mjs';

/**
 * Grey stone gone green and gold with lichen, for headstones: a fine tooled grain, soft grey-green stains running
 * down from the top, and small round crusts of lichen; `l` is rounded to a few shades, each painted once.
 */
export const weathered = (l = 56) => {
  const shade = Math.round(l / 6) * 6;
  return once(`weathered ${shade}`, () => {
    const random = seededRandom(`weathered ${shade}`);
    const crusts = Array.from({ length: 90 }, () => {
      const [x, y, r] = [random(0, 256), random(0, 256), random(1.5, 5)];
      const colour = random.chance(0.6)
        ? `hsl(${random(62, 84) | 0},24%,${random(52, 66) | 0}%)`
        : `hsl(40,30%,${random(58, 70) | 0}%)`;
      return `<circle cx="${x}" cy="${y}" r="${r}" fill="${colour}" opacity="${random(0.35, 0.75).toFixed(2)}"/>`;
    }).join('');
    return painted(
      256,
      256,
      `<rect width="256" height="256" fill="hsl(72,6%,${Math.round(shade * 0.82)}%)"/>` + crusts,
      [
        { cells: [48, 48], octaves: 2, colour: '#5a5a54', strength: 0.7, offset: -0.25, name: 'tooling' },
        { cells: [3, 2], octaves: 3, colour: '#3e4630', strength: 1.1, offset: -0.45, name: 'stains' },
        { cells: [12, 12], octaves: 3, colour: '#2e3226', strength: 0.6, offset: -0.38, name: 'grime' },
      ],
      { metres: 0.9, bump: 0.5 },
    );
  });
};

/**
 * Mown turf gone long between the stones: short blades of many greens over dark earth, with clover, darker damp
 * hollows and paler dry patches, so the lawn never reads as one flat fill.
 */
export const turf = () =>
  once('turf', () => {
    const random = seededRandom('turf');
    const blades = Array.from({ length: 3200 }, () => {
      const [x, y] = [random(-8, 520), random(-8, 520)];
      const colour = `hsl(${random(64, 104) | 0},${random(26, 44) | 0}%,${random(16, 40) | 0}%)`;
      return `<path d="M${x.toFixed(1)} ${y.toFixed(1)}l${random(-4, 4).toFixed(1)} ${random(-16, -7).toFixed(1)}" stroke="${colour}" stroke-width="${random(1.4, 2.6).toFixed(1)}" stroke-linecap="round"/>`;
    }).join('');
    const clover = Array.from({ length: 60 }, () => {
      const [x, y] = [random(0, 512), random(0, 512)];
      return `<g fill="hsl(96,30%,${random(26, 34) | 0}%)"><circle cx="${x}" cy="${y}" r="3"/><circle cx="${x + 4}" cy="${y + 2}" r="3"/><circle cx="${x + 1}" cy="${y + 5}" r="3"/></g>`;
    }).join('');
    return painted(
      512,
      512,
      '<rect width="512" height="512" fill="#26301a"/>' + clover + blades,
      [
        { cells: [4, 4], octaves: 3, colour: '#1a2012', strength: 1.0, offset: -0.45, name: 'hollows' },
        { cells: [3, 3], octaves: 3, colour: '#6a6a3a', strength: 0.8, offset: -0.5, name: 'dry' },
      ],
      { metres: 1.6, bump: 0.7 },
    );
  });

/** Fallen leaves of oak and lime lying in a drift, brown, rust and dull gold, on a clear ground to lay over grass. */
const litter = () =>
  once('leaf litter', () => {
    const random = seededRandom('leaf litter');
    const leaves = Array.from({ length: 150 }, () => {
      const [dx, dy] = [random(-1, 1), random(-1, 1)];
      if (dx * dx + dy * dy > 1) return '';
      const [x, y, a] = [128 + dx * 120, 64 + dy * 58, random(0, 360)];
      const colour = `hsl(${random(18, 44) | 0},${random(36, 60) | 0}%,${random(22, 42) | 0}%)`;
      return `<path transform="translate(${x.toFixed(1)} ${y.toFixed(1)}) rotate(${a | 0})" d="M-9 0Q-3 -6 0 -4Q3 -7 9 0Q3 6 0 4Q-3 7 -9 0z" fill="${colour}" stroke="#2a1a0c" stroke-width=".7"/>`;
    }).join('');
    return painted(256, 128, leaves, [], { bump: 0.6 });
  });

/** A drift of fallen leaves lying on the ground at `[x, z]`, `w` across. */
export function leafDrift(stage, [x, z], w) {
  stage.flat([x - w / 2, 0.012, z + w * 0.25], [w, 0, 0], [0, 0, -w * 0.5], litter());
}

/**
 * A grave's stone kerb, `w` wide and `l` long, running back from `[x, z]` to the headstone at its far end: four low
 * slabs round a bed of grey chippings, moss in its corners. The chippings inside the kerb take a dropped thing, tucked
 * against the slab; so does the grass at the kerb's foot.
 */
export function kerb(stage, [x, z], w, l, { yaw = 0, l: shade = 58 } = {}) {
  stage.at([x, 0, z], [yaw], () => {
    const face = weathered(shade);
    const [t, h] = [0.09, 0.19];
    box(stage, [0, 0, 0], [w, h, t], face);
    box(stage, [0, 0, l - t], [w, h, t], face);
    for (const side of [-1, 1]) box(stage, [side * (w / 2 - t / 2), 0, t], [t, h, l - 2 * t], face);
    stage.tiled([-w / 2 + t, 0.07, l - t], [w - 2 * t, 0, 0], [0, 0, -(l - 2 * t)], ground(40, 6, 52, { mud: 0.6 }));
    stage.rest([-w / 2 + 0.08, h, t / 2], [-0.04, h, t / 2], { room: 0.4, tag: 'table' });
    stage.rest([-w / 2 + t + 0.06, 0.07, t + 0.08], [w / 2 - t - 0.06, 0.07, t + 0.08], { room: 0.5, tag: 'floor' });
    stage.rest([-w / 2 - 0.05, 0.01, -0.1], [-w / 2 + 0.2, 0.01, -0.1], { room: 0.8, tag: 'floor' });
  });
}

/**
 * A bough fallen from the lime, lying in the grass from `[x, z]` for `length` metres at `yaw` degrees, with a
 * few twigs off it; what rolls against it is tucked in.
 */
export function fallenBough(stage, [x, z], length, yaw, r = 0.07) {
  const bark = { tint: '#4a3e34' };
  stage.at([x, r * 0.8, z], [yaw], () => {
    rod(stage, [0, 0, 0], length, r, plain(), bark);
    for (const [at, turn, len] of [
      [0.3, 40, 0.45],
      [0.62, -35, 0.35],
      [0.85, 50, 0.3],
    ])
      stage.at([length * at, 0, 0], [turn, 0, 12], () => rod(stage, [0, 0, 0], len, r * 0.4, plain(), bark));
    stage.rest([length * 0.15, -r * 0.8 + 0.01, -r - 0.14], [length * 0.55, -r * 0.8 + 0.01, -r - 0.14], {
      room: 0.8,
      tag: 'floor',
    });
  });
}

/** An old headstone fallen flat on its back in the grass at `[x, z]`, `w` by `h`; its face takes a thing. */
export function fallenStone(stage, [x, z], [w, h], yaw = 0) {
  stage.at([x, 0, z], [yaw], () => {
    const face = weathered(52);
    box(stage, [0, 0, 0], [w, 0.13, h], face);
    stage.rest([-w / 2 + 0.08, 0.13, h * 0.4], [w / 2 - 0.08, 0.13, h * 0.4], { room: 0.5, tag: 'table' });
    stage.rest([-w / 2 - 0.05, 0.01, -0.12], [w / 2 + 0.05, 0.01, -0.12], { room: 0.8, tag: 'floor' });
  });
}

/**
 * Flowers left on a grave: a stone vase at `[x, z]` with a posy of `hue` in it, standing at the back of a low square
 * plinth whose front ledge takes a small keepsake, and the grass at its foot.
 */
export function posy(stage, [x, z], hue, random) {
  stage.at([x, 0, z], [], () => {
    box(stage, [0, 0, -0.2], [0.26, 0.06, 0.3], weathered(58));
    lathe(
      stage,
      [0, 0.06, 0],
      1,
      [
        [0.07, 0],
        [0.05, 0.05],
        [0.06, 0.16],
        [0.075, 0.2],
      ],
      weathered(64),
    );
    foliage(stage, [0, 0.33, 0], [0.11, 0.09, 0.1], 100, random, { detail: 0.6 });
    foliage(stage, [0.02, 0.38, -0.02], [0.08, 0.05, 0.07], hue, random, { detail: 0.6 });
    stage.rest([-0.1, 0.06, -0.14], [0.1, 0.06, -0.14], { room: 0.3, tag: 'table' });
    stage.rest([-0.3, 0.01, -0.06], [-0.17, 0.01, -0.06], { room: 0.6, tag: 'floor' });
  });
}

const OUTLINES = {
  round: 'M0 100V30Q0 0 50 0Q100 0 100 30V100z',
  arch: 'M0 100V40Q50 -20 100 40V100z',
  shoulder: 'M0 100V18H12Q12 0 30 0H70Q88 0 88 18H100V100z',
  square: 'M0 100V6L6 0H94L100 6V100z',
};

/** Letters cut in a headstone: a few worn lines, no legible name. */
/** A name and a line cut into a stone, `[name, line]`, dark in the grooves, set in the project's own face. */
const epitaph = ([name, line]) =>
  lettered(
    `epitaph ${name}`,
    256,
    256,
    `<text x="128" y="112" font-size="46" text-anchor="middle" fill="#1e1c1a" letter-spacing="4">${name}</text>` +
      `<text x="128" y="158" font-size="27" text-anchor="middle" fill="#1e1c1a" font-style="italic">${line}</text>` +
      '<path d="M88 186H168" stroke="#4a4844" stroke-width="3"/>',
  );

const inscription = () =>
  once('inscription', () =>
    painted(
      100,
      100,
      [34, 46, 60, 70, 80]
        .map(
          (y, k) => `<rect x="${22 + (k % 2) * 8}" y="${y}" width="${56 - (k % 2) * 16}" height="2.5" fill="#4a4a46"/>`,
        )
        .join('') + '<path d="M50 12v14M43 18h14" stroke="#4a4a46" stroke-width="2.5"/>',
    ),
  );

/**
 * A headstone `w` wide and `h` high, `d` thick, of outline `shape` (round, arch, shoulder, square), leaning by `lean`
 * degrees back and `tilt` to the side, its face to the viewer. A square top takes small things (unless `top` is
 * false), and so does the
 * grass at one corner of its foot (`foot`: -1 the left, 1 the right, 2 both, 0 neither), `out` metres before it, where
 * a thing dropped lies tucked against its plinth; a bat, a spider or a keepsake may hang on its face.
 */
export function headstone(
  stage,
  base,
  [w, h, d],
  { shape = 'round', lean = 0, tilt = 0, yaw = 0, l = 56, words = null, foot = 1, out = 0.12, top = true } = {},
) {
  const mask = once(`headstone ${shape}`, () => painted(100, 100, `<path d="${OUTLINES[shape]}" fill="#fff"/>`));
  stage.at(base, [yaw, -lean, tilt], () => {
    const face = weathered(l);
    for (const z of [0, d]) stage.flat([-w / 2, h, z], [w, 0, 0], [0, -h, 0], face, { mask });
    const cut = words ? epitaph(words) : inscription();
    stage.flat([-w / 2 + 0.004, h - 0.002, -0.003], [w - 0.008, 0, 0], [0, -h + 0.004, 0], cut, { mask });
    for (const x of [-w / 2, w / 2]) stage.tiled([x, h * 0.7, 0], [0, 0, d], [0, -h * 0.7, 0], face);
    box(stage, [0, -0.05, -0.06], [w + 0.14, 0.08, d + 0.12], face);
    if (shape === 'square') {
      // The flat top, where a pebble or a keepsake is left.
      stage.tiled([-w / 2, h, 0], [w, 0, 0], [0, 0, d], face);
      if (top) stage.rest([-w / 2 + 0.06, h, d / 2], [w / 2 - 0.06, h, d / 2], { room: 0.4, tag: 'table' });
    }
    for (const [side, far] of foot === 2
      ? [
          [-1, 0],
          [1, 0.08],
        ]
      : foot
        ? [[foot, 0]]
        : []) {
      const x = side * (w / 2 - 0.04);
      stage.rest([x - 0.2, 0.03, -out - far], [x + 0.2, 0.03, -out - far], { room: 1, tag: 'floor' });
    }
    // Only what clings or roosts keeps to a stone's bare face.
    stage.peg([0, h * 0.8, -0.03], { drop: h * 0.7, width: w * 0.8, groups: ['bat', 'spider', 'web'] });
  });
}

/** A stone cross on a stepped base, `h` high, its face to the viewer, leaning by `lean` degrees. */
export function graveCross(stage, base, h, { lean = 0, yaw = 0 } = {}) {
  stage.at(base, [yaw, -lean], () => {
    const face = weathered(60);
    box(stage, [0, 0, -0.2], [0.5, 0.14, 0.4], face);
    box(stage, [0, 0.14, -0.14], [0.34, 0.12, 0.28], face);
    box(stage, [0, 0.26, -0.05], [0.1, h - 0.26, 0.1], face);
    box(stage, [0, h * 0.68, -0.05], [h * 0.42, 0.1, 0.1], face);
    stage.rest([-0.2, 0.14, -0.17], [0.2, 0.14, -0.17], { room: 0.5, tag: 'floor' });
  });
}

/** A tall obelisk on a plinth, `h` high; its plinth ledge takes things. */
export function obelisk(stage, base, h) {
  stage.at(base, [], () => {
    const face = weathered(62);
    box(stage, [0, 0, -0.3], [0.6, 0.4, 0.6], face);
    box(stage, [0, 0.4, -0.24], [0.48, 0.1, 0.48], face);
    lathe(
      stage,
      [0, 0.5, 0],
      1,
      [
        [0.2, 0],
        [0.14, h - 0.8],
        [0.001, h - 0.5],
      ],
      face,
    );
    stage.rest([-0.22, 0.4, -0.28], [0.22, 0.4, -0.28], { room: 0.5, tag: 'table' });
  });
}

/**
 * A family tomb at `base`, `w` wide, its front to the viewer: a stone house with two columns under a pediment, a
 * dark iron door and a lamp burning over it. Its steps and the ledge of its plinth take things.
 */
export function tomb(stage, base, w, h = 2.4) {
  stage.at(base, [], () => {
    const masonry = ashlar(70, 6, 54);
    box(stage, [0, 0, 0], [w, h, 2.2], masonry);
    box(stage, [0, 0, -0.5], [w + 0.3, 0.25, 0.5], masonry);
    box(stage, [0, 0.25, -0.3], [w + 0.1, 0.15, 0.3], masonry);
    for (const x of [-w / 2 + 0.3, w / 2 - 0.3]) column(stage, [x, 0.4, -0.25], h - 0.4, 0.14, masonry);
    pediment(stage, [0, h + 0.2, -0.2], w + 0.3, 0.7, masonry);
    const door = once('tomb door', () =>
      painted(
        100,
        180,
        '<rect width="100" height="180" fill="#1e2622"/>' +
          Array.from(
            { length: 9 },
            (_, i) => `<rect x="${8 + i * 10}" y="10" width="4" height="160" fill="#3a4640"/>`,
          ).join('') +
          '<rect x="0" y="86" width="100" height="8" fill="#3a4640"/><circle cx="50" cy="60" r="14" fill="none" stroke="#4a5850" stroke-width="4"/>',
        [{ cells: [6, 10], octaves: 3, colour: '#4a3a20', strength: 0.5, offset: -0.2 }],
        { bump: 0.8 },
      ),
    );
    stage.flat([-0.45, 1.95, -0.01], [0.9, 0, 0], [0, -1.55, 0], door, { spec: 0.3 });
    box(stage, [0, 1.95, -0.06], [1.1, 0.12, 0.08], masonry);
    // The lamp kept burning over the door.
    box(stage, [0, 2.15, -0.18], [0.03, 0.03, 0.18], plain(), IRON);
    lathe(
      stage,
      [0, 2.0, -0.3],
      1,
      [
        [0.05, 0],
        [0.07, 0.06],
        [0.06, 0.16],
      ],
      plain(),
      { tint: '#ffc878', glow: 3 },
    );
    // Too small a lamp to cast shadows worth their cost.
    stage.light([0, 2.05, -0.5], '#ffb868', 1.1, { fill: true });
    stage.rest([-w / 2 - 0.05, 0.25, -0.4], [-0.6, 0.25, -0.4], { room: 0.8, tag: 'floor' });
    stage.rest([0.6, 0.25, -0.4], [w / 2 + 0.05, 0.25, -0.4], { room: 0.8, tag: 'floor' });
    // The grass at the foot of the steps, by either corner, where the yews' shade begins.
    stage.rest([-w / 2 - 0.1, 0.02, -0.6], [-w / 2 + 0.35, 0.02, -0.6], { room: 1, tag: 'floor' });
    stage.rest([w / 2 - 0.25, 0.02, -0.9], [w / 2 + 0.1, 0.02, -0.9], { room: 1, tag: 'floor' });
    for (const x of [-w / 2 + 0.3, w / 2 - 0.3]) hanger(stage, [x, 1.3, -0.42], { drop: 0.6, width: 0.3 });
  });
}

/** Iron railings round a plot from `a` to `b` (x, z corners), `h` high, with spear tops; a gap at the front. */
export function railings(stage, [ax, az], [bx, bz], h = 0.75, { hooks = true } = {}) {
  const iron = { ...IRON, spec: 0.4 };
  const run = (x0, z0, x1, z1) => {
    const n = Math.max(2, Math.round(Math.hypot(x1 - x0, z1 - z0) / 0.12));
    for (let i = 0; i <= n; i++) {
      const [x, z] = [x0 + ((x1 - x0) * i) / n, z0 + ((z1 - z0) * i) / n];
      box(stage, [x, 0, z], [0.018, h, 0.018], plain(), iron);
      // A spearhead: a flat point on the bar, cheap enough for a whole fence of them.
      stage.flat([x - 0.025, h, z - 0.012], [0.05, 0, 0], [0.025, 0.08, 0], plain(), { ...iron, triangle: true });
    }
    for (const y of [0.1, h - 0.1]) {
      const len = Math.hypot(x1 - x0, z1 - z0);
      const yaw = (Math.atan2(z1 - z0, x1 - x0) * 180) / Math.PI;
      stage.at([x0, y, z0], [yaw], () => box(stage, [len / 2, 0, -0.01], [len, 0.025, 0.02], plain(), iron));
    }
  };
  const gap = (bx - ax) * 0.3;
  run(ax, az, ax + gap, az);
  run(bx - gap, az, bx, az);
  run(ax, az, ax, bz);
  run(bx, az, bx, bz);
  run(ax, bz, bx, bz);
  if (hooks)
    for (const x of [ax + gap / 2, bx - gap / 2])
      hanger(stage, [x, h - 0.1, az - 0.03], { kind: 'hook', drop: 0.5, width: 0.3 });
}

/** A clipped yew, dark and tall, narrowing to its top; `random` shapes it. Bats roost in it. */
export function yew(stage, base, h, random) {
  for (let k = 0; k < 6; k++) {
    const t = k / 5;
    const r = h * 0.22 * (1 - t * 0.7);
    const y = base[1] + h * (0.12 + t * 0.78);
    foliage(stage, [base[0] + random(-0.05, 0.05), y, base[2]], [r, h * 0.14, r], 128, random, { detail: 0.9 });
    if (k % 2)
      stage.peg([base[0] + random(-r, r) * 0.5, y, base[2] - r * 0.95], { drop: 0.5, width: 0.3, groups: ['bat'] });
  }
}

/** A dead tree: a crooked trunk forking into bare branches, `h` high. */
export function deadTree(stage, base, h, seed = 'dead tree') {
  const random = seededRandom(seed);
  const bark = { tint: '#3a3430' };
  const limb = (at, length, radius, yaw, pitch, depth) => {
    stage.at(at, [yaw, 0, pitch], () => {
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [radius, 0],
          [radius * 0.6, length],
        ],
        plain(),
        bark,
      );
      // Bats roost and spiders spin at the tips of the boughs.
      if (depth === 1)
        stage.peg([0, length * 0.9, -radius - 0.02], { drop: 0.5, width: 0.35, groups: ['bat', 'spider', 'web'] });
      if (depth === 0) return;
      for (let k = 0; k < 2 + (depth > 1 ? 1 : 0); k++)
        limb(
          [0, length * random(0.6, 0.95), 0],
          length * random(0.5, 0.72),
          radius * 0.6,
          random(-180, 180),
          random(22, 48),
          depth - 1,
        );
    });
  };
  limb(base, h * 0.45, 0.14, random(0, 360), random(-6, 6), 3);
}

/** A mound of fresh-dug earth `w` long, with a spade's worth of sods beside it. */
export function mound(stage, base, w, d = 0.8) {
  stage.at(base, [], () => {
    stage.mesh(
      14,
      8,
      (u, v) => {
        const [x, z] = [(u - 0.5) * w, (v - 0.5) * d];
        const k = Math.max(0, 1 - (2 * x) ** 2 / w ** 2) * Math.max(0, 1 - (2 * z) ** 2 / d ** 2);
        return [x, 0.35 * Math.sqrt(k), z];
      },
      ground(24, 30, 22, { mud: 1.8 }),
    );
    stage.rest([-w * 0.3, 0.28, -d * 0.15], [w * 0.3, 0.28, -d * 0.15], { room: 0.6, tag: 'floor' });
  });
}

/** A lamp post of iron with its glass lit, `h` high; a hook on its post takes a hanging thing. */
export function lampPost(stage, base, h = 2.4, power = 1.2) {
  stage.at(base, [], () => {
    const iron = { ...IRON, spec: 0.5 };
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.1, 0],
        [0.06, 0.2],
        [0.04, 0.3],
        [0.035, h],
      ],
      plain(),
      iron,
    );
    lathe(
      stage,
      [0, h, 0],
      1,
      [
        [0.1, 0],
        [0.13, 0.25],
        [0.16, 0.3],
        [0.001, 0.45],
      ],
      plain(),
      { tint: '#ffd890', glow: 2.5 },
    );
    stage.light([0, h + 0.15, -0.25], '#ffc070', power, { soft: 6 });
    rod(stage, [-0.25, h * 0.62, 0], 0.5, 0.015, plain(), iron);
    hanger(stage, [0.22, h * 0.62 - 0.02, -0.02], { kind: 'hook', drop: 0.6, width: 0.3 });
  });
}
