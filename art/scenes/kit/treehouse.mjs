// The treehouse in the great tree: one house seen from the ground, from inside and from its deck, so every view
// builds it from here. Its frame: x along its front, y up from the deck, z into the house; the front wall stands at
// z = 0 from x = -2 to 2. A honey-coloured plank house under thatch, a teal door and shutters, a round window, a deck
// round the front and the right side with a rail and bunting, the trunk rising through its back corner.
import { seededRandom } from '../../lib/random.mjs';
import { wicker } from './bathroom.mjs';
import { bark, leaf, leafMass, tube } from './jungle.mjs';
import { boards, hsl, plain, wood } from './materials.mjs';
import { hanger } from './hangers.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';

export const HOUSE = { left: -2, right: 2, depth: 3, wall: 2.3, ridge: 3.7 };
/** The deck: its edges in the house's frame. */
export const DECK = { left: -2.6, right: 4.6, front: -1.7, back: 3.5 };
/** The trunk's middle in the house's frame, and its radius where it passes through. */
export const TRUNK = { x: 1.15, z: 2.0, r: 0.5 };
export const DOOR = { x0: -1.55, x1: -0.65, top: 1.95 };
export const PORTHOLE = { x: 0.95, y: 1.45, r: 0.36 };
/** The square windows in the side walls: their middle along z and their sill and head. */
export const SIDE_WINDOW = { z: 1.5, half: 0.42, sill: 1.0, head: 1.85 };
/** The window in the back wall, looking away from the trunk: its middle along x. */
export const BACK_WINDOW = { x: -1.15, half: 0.42, sill: 1.0, head: 1.85 };

export const PLANKS = () => boards(32, 44, 46, 7);
const DARK_PLANKS = () => boards(26, 36, 30, 8);
const BEAM = () => wood('#6a4a2c');

/** Thatch: layered courses of straw, darker in the shadow under each course. */
export const thatch = () =>
  once('thatch', () => {
    const random = seededRandom('thatch');
    let markup = '<rect width="256" height="256" fill="#6a5028"/>';
    for (let row = 0; row < 8; row++) {
      const y = row * 32;
      markup += `<rect y="${y + 22}" width="256" height="10" fill="#3a2a14" opacity=".7"/>`;
      for (let i = 0; i < 120; i++) {
        const x = random(-4, 256);
        markup += `<path d="M${x} ${y + random(-4, 4)}l${random(-3, 3)} ${random(22, 32)}" stroke="${hsl(random(34, 46), random(40, 60), random(34, 62))}" stroke-width="2"/>`;
      }
    }
    return painted(
      256,
      256,
      markup,
      [{ cells: [4, 4], octaves: 3, colour: '#3a3018', strength: 1, offset: -0.5, name: 'thatch' }],
      {
        metres: 1.6,
        bump: 1.3,
      },
    );
  });

/** A wall's face with its openings cut out: `holes` is SVG markup drawn in black on a picture of `w` by `h` metres. */
const cutOut = (name, w, h, holes) =>
  once(`wall ${name}`, () => {
    const [k, W, H] = [128, Math.round(w * 128), Math.round(h * 128)];
    return painted(
      W,
      H,
      `<mask id="m"><rect width="${W}" height="${H}" fill="#fff"/><g fill="#000" transform="scale(${k})">${holes}</g></mask>` +
        `<rect width="${W}" height="${H}" fill="#fff" mask="url(#m)"/>`,
    );
  });

/** The trunk of the great tree, from `y0` to `y1` in the house's frame. */
export function trunk(stage, y0, y1, { r = TRUNK.r } = {}) {
  const random = seededRandom('treehouse trunk');
  const phase = random(0, 6);
  stage.mesh(
    20,
    10,
    (u, v) => {
      const a = u * 2 * Math.PI;
      const y = y0 + (y1 - y0) * v;
      const flute = 1 + 0.08 * Math.sin(a * 6 + phase) + 0.04 * Math.sin(a * 11 + y);
      const k = r * flute * (1.15 - 0.3 * v);
      return [TRUNK.x + k * Math.cos(a), y, TRUNK.z + k * Math.sin(a)];
    },
    bark(),
    { repeatU: 3, repeatV: Math.max(2, Math.round((y1 - y0) / 1.6)) },
  );
}

/** The crown of the great tree over the roof: boughs and masses of leaves. */
export function crown(stage, y, random) {
  for (let i = 0; i < 5; i++) {
    const a = (i / 5) * 2 * Math.PI + random(-0.3, 0.3);
    const from = [TRUNK.x, y + random(0, 1.5), TRUNK.z];
    const reach = random(3, 5);
    const to = [TRUNK.x + Math.cos(a) * reach, from[1] + random(0.8, 2), TRUNK.z + Math.sin(a) * reach * 0.7];
    tube(
      stage,
      (t) => from.map((x, k) => x + (to[k] - x) * t + (k === 1 ? -0.4 * Math.sin(t * Math.PI) : 0)),
      (t) => 0.28 * (1 - 0.7 * t),
      bark(),
      {
        sides: 8,
        steps: 10,
        repeatV: 3,
      },
    );
  }
  for (let i = 0; i < 26; i++) {
    const a = random(0, 2 * Math.PI);
    const d = random(0.5, 5);
    const size = random(2.2, 3.6);
    const [cx, cy, cz] = [TRUNK.x + Math.cos(a) * d, y + random(1.5, 4.5), TRUNK.z + Math.sin(a) * d * 0.7];
    stage.flat(
      [cx - size / 2, cy + size / 2, cz],
      [size, 0, random(-0.5, 0.5)],
      [0, -size, random(-0.5, 0.5)],
      leafMass(random(88, 108), random(24, 36)),
      {
        wrap: 0.6,
        metres: size,
      },
    );
  }
}

/** The deck on its beams and the struts that carry it from the trunk; its boards are a place for things. */
export function deck(stage, random) {
  const { left, right, front, back } = DECK;
  box(stage, [(left + right) / 2, -0.12, front], [right - left, 0.12, back - front], DARK_PLANKS());
  for (const x of [left + 0.2, 0, 2.2, right - 0.2])
    box(stage, [x, -0.34, front + 0.05], [0.16, 0.22, back - front - 0.1], BEAM());
  box(stage, [(left + right) / 2, -0.34, front], [right - left, 0.22, 0.14], BEAM());
  // Struts from low on the trunk out to the deck's corners.
  for (const [x, z] of [
    [left + 0.3, front + 0.1],
    [right - 0.3, front + 0.1],
    [0, front + 0.1],
    [right - 0.3, back - 0.3],
  ]) {
    const foot = [TRUNK.x, -2.6 - random(0, 0.6), TRUNK.z];
    tube(
      stage,
      (t) => foot.map((f, k) => f + ([x, -0.3, z][k] - f) * t),
      () => 0.08,
      BEAM(),
      { sides: 6, steps: 2, repeatV: 2 },
    );
  }
}

/**
 * A rail round the open edges of the deck, posts and two rails, with the gap at the ladder's head. Things may be set
 * down on the top rail at a few places; on the runs named in `receding` (of 'front', 'right' and 'left'), which run
 * away from the eye, at more.
 */
export function railing(stage, { gap = [-2.6, -1.9], receding = [] } = {}) {
  const { left, right, front, back } = DECK;
  const rail = wood('#8a6440');
  const run = (side, a, b) => {
    const [dx, dz] = [b[0] - a[0], b[1] - a[1]];
    const span = Math.hypot(dx, dz);
    const yaw = (Math.atan2(dz, dx) * 180) / Math.PI;
    for (let s = 0; s <= span + 0.01; s += span / Math.max(1, Math.round(span / 0.9))) {
      box(stage, [a[0] + (dx * s) / span, 0, a[1] + (dz * s) / span - 0.04], [0.08, 1.0, 0.08], rail);
    }
    for (const y of [0.5, 0.98])
      stage.at([a[0], y, a[1] - 0.05], [yaw], () => box(stage, [span / 2, 0, 0], [span + 0.06, 0.07, 0.06], rail));
    // A thing may be set down on the top rail by a post, now and then, but never in a row along it.
    const at = (t, y = 1.05) => [a[0] + dx * t, y, a[1] + dz * t - 0.02];
    const places = receding.includes(side) ? [0.1, 0.3, 0.5, 0.7, 0.9] : [0.22, 0.8].slice(0, span > 3 ? 2 : 1);
    for (const s of places) stage.rest(at(s - 0.12 / span), at(s + 0.12 / span), { room: 0.45, tag: 'table' });
    // Between them, nails on the outer face of the top rail, so that what hangs there hangs lower than the rest.
    if (span > 3) for (const s of [0.4, 0.62]) hanger(stage, at(s, 0.9), { drop: 0.45, width: 0.35 });
  };
  run('front', [gap[1], front], [right, front]);
  run('right', [right, front], [right, back]);
  run('left', [left, back], [left, front + 0.6]);
}

/** Triangles of cloth on a cord from `a` to `b`, sagging by `sag`. */
export function bunting(
  stage,
  a,
  b,
  sag,
  random,
  { colours = ['#c8503a', '#e8b040', '#4a8a7a', '#e8e0c8', '#8a4a7a'] } = {},
) {
  const path = (t) => a.map((x, k) => x + (b[k] - x) * t + (k === 1 ? -sag * 4 * t * (1 - t) : 0));
  tube(stage, path, () => 0.008, plain(), { sides: 4, steps: 16, tint: '#d8c8a0' });
  const flag = once('bunting flag', () =>
    painted(64, 80, '<path d="M0 0H64L32 80z" fill="#fff"/>', [
      { cells: [4, 4], octaves: 2, colour: '#a09080', strength: 0.5, offset: -0.2 },
    ]),
  );
  const n = Math.round(Math.hypot(b[0] - a[0], b[2] - a[2]) / 0.32);
  for (let i = 1; i < n; i++) {
    const [p, q] = [path(i / n - 0.4 / n), path(i / n + 0.4 / n)];
    stage.flat(p, [q[0] - p[0], q[1] - p[1], q[2] - p[2]], [0, -0.24, random(-0.04, 0.04)], flag, {
      tint: random.pick(colours),
      wrap: 0.5,
      mask: flag,
    });
  }
}

/**
 * The house itself: walls with their openings, door ajar, shutters open, porthole, thatched gable roof. Without
 * `front`, its front wall is left off, for a view of the room from its doorway.
 */
export function house(stage, random, { doorOpen = 55, front = true } = {}) {
  const { left, right, depth, wall, ridge } = HOUSE;
  const w = right - left;
  const planks = PLANKS();
  const { x0, x1, top } = DOOR;
  const hx = x0 - left;
  const doorHole = `<path d="M${hx} ${wall}V${wall - top + 0.45}A${(x1 - x0) / 2} 0.45 0 0 1 ${hx + x1 - x0} ${wall - top + 0.45}V${wall}z"/>`;
  const porthole = `<circle cx="${PORTHOLE.x - left}" cy="${wall - PORTHOLE.y}" r="${PORTHOLE.r}"/>`;
  if (front)
    stage.tiled([left, wall, 0], [w, 0, 0], [0, -wall, 0], planks, {
      turn: true,
      mask: cutOut('front', w, wall, doorHole + porthole),
    });
  const back = BACK_WINDOW;
  const backHole = `<rect x="${back.x - back.half - left}" y="${wall - back.head}" width="${back.half * 2}" height="${back.head - back.sill}"/>`;
  stage.tiled([left, wall, depth], [w, 0, 0], [0, -wall, 0], planks, {
    turn: true,
    mask: cutOut('back', w, wall, backHole),
  });
  for (const end of [-1, 1])
    stage.tiled(
      [back.x + end * back.half, back.head, depth + 0.04],
      [end * back.half * 0.95, 0, 0],
      [0, -(back.head - back.sill), 0],
      boards(172, 42, 50, 3),
      {
        tint: '#c8e0d8',
      },
    );
  box(stage, [back.x, back.sill - 0.06, depth - 0.12], [back.half * 2 + 0.2, 0.06, 0.24], BEAM());
  const { z, half, sill, head } = SIDE_WINDOW;
  const sideHole = `<rect x="${z - half}" y="${wall - head}" width="${half * 2}" height="${head - sill}"/>`;
  for (const x of [left, right])
    stage.tiled([x, wall, 0], [0, 0, depth], [0, -wall, 0], planks, {
      turn: true,
      mask: cutOut('side', depth, wall, sideHole),
    });
  // Corner posts and a sill beam frame it.
  for (const x of [left, right])
    for (const zz of [0, depth]) box(stage, [x, 0, zz - 0.07], [0.14, wall + 0.05, 0.14], BEAM());
  box(stage, [0, wall - 0.06, -0.05], [w + 0.14, 0.12, 0.1], BEAM());
  if (front) {
    // The door, hung on its left and swung out.
    stage.at([x0, 0, 0.02], [-doorOpen], () => {
      const door = once('door shape', () =>
        painted(90, 195, `<path d="M0 195V45A45 45 0 0 1 90 45V195z" fill="#fff"/>`),
      );
      stage.tiled([0, top, 0], [x1 - x0, 0, 0], [0, -top, 0], boards(172, 42, 50, 4), {
        turn: true,
        tint: '#c8e0d8',
        mask: door,
      });
      box(stage, [(x1 - x0) * 0.85, 0.95, -0.05], [0.04, 0.04, 0.05], plain(), { tint: '#c89a3a', spec: 0.8 });
    });
    // Porthole: a ring of wood with a cross of glazing bars.
    stage.at([PORTHOLE.x, PORTHOLE.y, -0.02], [0, 90, 0], () => {
      lathe(
        stage,
        [0, -0.04, 0],
        1,
        [
          [PORTHOLE.r, 0],
          [PORTHOLE.r + 0.09, 0],
          [PORTHOLE.r + 0.09, 0.08],
          [PORTHOLE.r, 0.08],
          [PORTHOLE.r, 0],
        ],
        wood('#7a3a2a'),
      );
    });
    for (const [bw, bh] of [
      [PORTHOLE.r * 2, 0.04],
      [0.04, PORTHOLE.r * 2],
    ])
      box(stage, [PORTHOLE.x, PORTHOLE.y - bh / 2, -0.01], [bw, bh, 0.03], wood('#7a3a2a'));
  }
  // Shutters open back flat against the side walls.
  for (const [x, side] of [
    [left, -1],
    [right, 1],
  ]) {
    for (const end of [-1, 1])
      stage.tiled(
        [x + side * 0.04, head, z + end * half],
        [0, 0, end * half * 0.95],
        [0, -(head - sill), 0],
        boards(172, 42, 50, 3),
        {
          tint: '#c8e0d8',
        },
      );
    box(stage, [x + side * 0.1, sill - 0.06, z - half - 0.1], [0.22, 0.06, half * 2 + 0.2], BEAM());
  }
  // The roof: thatch on two slopes over the gables, the ridge along x.
  const over = 0.45;
  const rise = ridge - wall;
  for (const [z0, z1] of [
    [-over, depth / 2],
    [depth + over, depth / 2],
  ]) {
    stage.tiled(
      [left - over, wall - (rise * over) / (depth / 2), z0],
      [w + 2 * over, 0, 0],
      [0, rise + (rise * over) / (depth / 2), z1 - z0],
      thatch(),
      {
        turn: true,
      },
    );
  }
  const gable = once('gable triangle', () => painted(200, 100, '<path d="M0 100L100 0L200 100z" fill="#fff"/>'));
  for (const x of [left, right])
    stage.tiled([x, ridge, 0], [0, 0, depth], [0, -rise, 0], planks, { turn: true, mask: gable });
}

/** A rope ladder from the deck's edge at `x`, `z` down to `bottom`. */
export function ropeLadder(stage, x, z, bottom, random) {
  const rope = plain();
  const sway = random(-0.1, 0.1);
  for (const side of [-0.22, 0.22])
    tube(
      stage,
      (t) => [x + side + sway * t * t, -bottom * t, z - 0.05 - 0.15 * t],
      () => 0.018,
      rope,
      { sides: 5, steps: 10, tint: '#b89a68' },
    );
  for (let y = 0.35; y < bottom; y += 0.32) {
    const t = y / bottom;
    box(stage, [x + sway * t * t, -y, z - 0.08 - 0.15 * t], [0.5, 0.04, 0.05], wood('#8a6a44'));
  }
}

/** A pulley on an arm over the deck's edge with a basket on its rope, hanging `drop` metres below the arm. */
export function pulley(stage, [x, z], drop) {
  box(stage, [x, 0, z], [0.12, 2.4, 0.12], BEAM());
  box(stage, [x, 2.3, z - 0.9], [0.1, 0.1, 1.0], BEAM());
  stage.at([x, 2.22, z - 0.85], [0, 0, 90], () =>
    lathe(
      stage,
      [0, -0.03, 0],
      1,
      [
        [0.001, 0],
        [0.09, 0],
        [0.09, 0.06],
        [0.001, 0.06],
      ],
      wood('#5a3a22'),
    ),
  );
  tube(
    stage,
    (t) => [x + 0.01, 2.18 - drop * t, z - 0.85],
    () => 0.012,
    plain(),
    { sides: 4, steps: 2, tint: '#b89a68' },
  );
  return [x, 2.18 - drop, z - 0.85];
}

/** Leaves growing over the house: a climbing plant up a corner post and along the eaves. */
export function creeper(stage, x, z, random, { height = HOUSE.wall } = {}) {
  for (let y = 0.1; y < height; y += random(0.12, 0.22)) {
    leaf(stage, [x + random(-0.1, 0.1), y, z - 0.08], {
      kind: 'heart',
      hue: random(88, 108),
      light: random(28, 40),
      length: random(0.18, 0.3),
      width: random(0.14, 0.22),
      heading: random(-160, -20),
      rise: random(-30, 30),
      droop: 0.9,
    });
  }
}

/** The places a house offers to hide things on its outside: sills, the porch, the foot of its walls, nails. */
export function outsideSpots(stage) {
  const { left, right } = HOUSE;
  const { z, half, sill } = SIDE_WINDOW;
  for (const x of [left, right]) {
    const out = x < 0 ? -0.16 : 0.16;
    stage.rest([x + out, sill, z - half + 0.1], [x + out, sill, z + half - 0.1], { room: 0.5, tag: 'table' });
  }
  stage.rest([DOOR.x1 + 0.1, 0.01, -0.25], [PORTHOLE.x + 0.6, 0.01, -0.25], { room: 1, tag: 'floor' });
  stage.rest([left + 0.2, 0.01, -0.3], [DOOR.x0 - 0.1, 0.01, -0.3], { room: 1, tag: 'floor' });
  stage.rest([right + 0.3, 0.01, 0.4], [right + 0.3, 0.01, 2.6], { room: 1, tag: 'floor' });
  for (const [x, y] of [
    [DOOR.x1 + 0.3, 1.5],
    [PORTHOLE.x + 0.65, 1.7],
    [left + 0.25, 1.6],
    [right - 0.3, 1.2],
  ]) {
    hanger(stage, [x, y - 0.01, -0.04], { drop: Math.min(0.6, y - 0.3), width: 0.35 });
  }
}

/** A striped hammock slung from `a` to `b`, `sag` metres deep and `width` across; its hollow is a place for things. */
export function hammock(stage, a, b, sag, width, { colours = ['#c8503a', '#e8d8b0', '#3a8078'] } = {}) {
  const cloth = once(`hammock ${colours.join(' ')}`, () =>
    painted(
      256,
      64,
      Array.from(
        { length: 16 },
        (_, i) => `<rect x="${i * 16}" width="16" height="64" fill="${colours[i % colours.length]}"/>`,
      ).join(''),
      [{ cells: [16, 4], octaves: 3, colour: '#4a3a2a', strength: 0.6, offset: -0.2, name: 'hammock' }],
      { metres: 1, bump: 0.5 },
    ),
  );
  const [dx, dz] = [b[0] - a[0], b[2] - a[2]];
  const span = Math.hypot(dx, dz);
  const side = [-dz / span, 0, dx / span];
  const at = (t, s) => {
    const hang = sag * 4 * t * (1 - t);
    // The cloth spreads in the middle and gathers to a point at each end.
    const spread = width * Math.sin(Math.PI * t) ** 0.7 * (s - 0.5);
    const dip = hang * (1 - 0.35 * (2 * (s - 0.5)) ** 2);
    return [a[0] + dx * t + side[0] * spread, a[1] + (b[1] - a[1]) * t - dip, a[2] + dz * t + side[2] * spread];
  };
  stage.mesh(24, 6, (u, v) => at(u, v), cloth, { repeatU: 1, wrap: 0.4 });
  const [p, q] = [at(0.35, 0.5), at(0.65, 0.5)];
  stage.rest([p[0], p[1] + 0.02, p[2]], [q[0], q[1] + 0.02, q[2]], { room: 0.5, tag: 'table' });
}

/**
 * An open wicker basket standing at `base`, `r` across at its rim and `h` deep, filled to `fill` of its depth: what
 * is put in it lies on what is already there, its lower part behind the rim.
 */
export function basket(stage, base, r, h, { fill = 0.6, tint = '#c8a870', room = 0.45 } = {}) {
  lathe(
    stage,
    base,
    1,
    [
      [r * 0.72, 0],
      [r * 0.9, h * 0.45],
      [r, h],
      [r * 0.92, h * 1.02],
      [r * 0.86, h * fill],
      [0.001, h * fill],
    ],
    wicker(tint),
  );
  const [x, y, z] = base;
  stage.rest([x - r * 0.4, y + h * fill + 0.005, z], [x + r * 0.4, y + h * fill + 0.005, z], { room, tag: 'table' });
}
