// Below the deck of a wooden ship: the hold's curving sides on their frames, the deck beams and the planking
// overhead with a hatch to the open deck, gun ports on the night sea, cannon on their carriages, hammocks slung
// between the beams, a ladder up to the hatch.
import { seededRandom } from '../../lib/random.mjs';
import { IRON, boards, hsl, plain, wood } from './materials.mjs';
import { box, lathe, rod } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

const made = (name, make) => once(`ship ${name}`, () => make(seededRandom(`ship ${name}`)));
const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** Planking along the ship: long boards with butt joints, trenails and tar in the seams. */
export const planking = (h = 28, s = 30, l = 30) =>
  made(`planking ${h} ${s} ${l}`, (random) =>
    painted(
      512,
      512,
      '<rect width="512" height="512" fill="#0e0a06"/>' +
        repeat(8, (i) => {
          const y = i * 64;
          const joint = random(60, 450);
          return (
            `<rect y="${y + 2}" width="512" height="60" fill="${hsl(h + random(-4, 4), s + random(-5, 5), l + random(-6, 6))}"/>` +
            `<path d="M${joint} ${y}v64" stroke="#0e0a06" stroke-width="3"/>` +
            `<circle cx="${joint - 10}" cy="${y + 20}" r="2.5" fill="#1a120a"/><circle cx="${joint - 10}" cy="${y + 44}" r="2.5" fill="#1a120a"/>`
          );
        }),
      [
        { cells: [2, 40], octaves: 3, colour: '#1a120a', strength: 1.3, offset: -0.42, name: 'plank grain' },
        { cells: [4, 4], octaves: 3, colour: '#100c08', strength: 1, offset: -0.35, name: 'plank grime' },
      ],
      { metres: 2.4, bump: 0.9 },
    ),
  );

/**
 * The hold of a ship from `z0` to the bow at `z1`, `beam` wide and `height` to the beams, its floor at y = 0:
 * `width(z)` gives the half-width there, narrowing to the stem. `hatch` is the opening in the deck overhead
 * ([x0, x1, za, zb]). Declares the floor along both sides, the ledge of the stringer, and hooks under the beams.
 */
export function hold(stage, { z0, z1, beam, height, narrowFrom, hatch, beams = 1.3 }) {
  const width = (z) => {
    const t = Math.max(0, (z - narrowFrom) / (z1 - narrowFrom));
    return (beam / 2) * Math.sqrt(Math.max(0.002, 1 - t * t));
  };
  // The sides lean in a little above and curve in to the floor below.
  const side = (sign, z, y) => [sign * width(z) * (0.9 + 0.1 * Math.sin((y / height) * Math.PI * 0.75 + 0.3)), y, z];
  const sides = planking();
  for (const sign of [-1, 1]) {
    stage.named('hull', () =>
      stage.mesh(24, 6, (u, v) => side(sign, z0 + (z1 - z0) * u, -0.05 + v * (height + 0.4)), sides, {
        repeatU: (z1 - z0) / 2.4,
        repeatV: (height + 0.4) / 2.4,
      }),
    );
    // Frames: ribs of dark oak standing out from the planking every so often.
    stage.named('frames', () => {
      for (let z = z0 + 0.4; z < z1 - 0.8; z += 0.75) {
        stage.mesh(1, 6, (u, v) => add(side(sign, z + u * 0.14, v * height), [-sign * 0.07, 0, 0]), wood('#3a2818'));
        stage.mesh(1, 6, (u, v) => add(side(sign, z + 0.07, v * height), [-sign * 0.07 * u, 0, 0]), wood('#2a1c10'));
      }
      // The stringer: a ledge along the frames where a sailor stows his odds and ends.
      const ledge = (u) => side(sign, z0 + (z1 - z0 - 1.2) * u, 1.28);
      stage.mesh(20, 1, (u, v) => add(ledge(u), [-sign * (0.07 + v * 0.2), 0, 0]), wood('#7a5a38'));
      stage.mesh(20, 1, (u, v) => add(ledge(u), [-sign * 0.27, -v * 0.09, 0]), wood('#5a4028'));
      for (let z = z0 + 0.8; z < z1 - 2; z += 2.2) {
        const [a, b] = [side(sign, z, 1.28), side(sign, z + 1.4, 1.28)];
        stage.rest(add(a, [-sign * 0.2, 0.005, 0]), add(b, [-sign * 0.2, 0.005, 0]), { room: 0.5 });
      }
    });
  }
  stage.named('deck', () => {
    stage.tiled([-beam / 2, 0, z1], [beam, 0, 0], [0, 0, z0 - z1], boards(30, 30, 34, 8));
    // Along both sides, where things are kicked out of the way; the middle is for the scene to fill.
    for (let z = Math.max(z0 + 0.6, 2.2); z < z1 - 1.5; z += 1.6) {
      for (const sign of [-1, 1]) {
        const x = sign * (width(z) * 0.9 - 0.3);
        stage.rest([x, 0, z], [x, 0, z + 0.9], { room: 1, tag: 'floor' });
      }
    }
  });
  stage.named('overhead', () => {
    const [hx0, hx1, hz0, hz1] = hatch;
    const over = planking(26, 26, 24);
    const y = height + 0.2;
    // The deck above, pierced by the hatch.
    for (const [xa, xb, za, zb] of [
      [-beam / 2, beam / 2, z0, hz0],
      [-beam / 2, beam / 2, hz1, z1],
      [-beam / 2, hx0, hz0, hz1],
      [hx1, beam / 2, hz0, hz1],
    ])
      stage.tiled([xa, y, za], [xb - xa, 0, 0], [0, 0, zb - za], over, { turn: true });
    for (let z = z0 + 0.5; z < z1 - 0.6; z += beams) {
      if (z > hz0 - 0.15 && z < hz1 + 0.1) continue;
      const w = width(z) * 2;
      box(stage, [0, height, z], [w, 0.2, 0.2], wood('#3e2a18'));
      for (const x of [-w * 0.3, w * 0.1, w * 0.32]) {
        box(stage, [x, height - 0.05, z - 0.012], [0.012, 0.05, 0.012], plain(), IRON);
        stage.peg([x, height - 0.06, z - 0.03], { drop: 0.8, width: 0.4 });
      }
    }
    // The coaming round the hatch.
    for (const z of [hz0, hz1])
      box(stage, [(hx0 + hx1) / 2, height, z - 0.08], [hx1 - hx0 + 0.16, 0.2, 0.16], wood('#4a3220'));
    for (const x of [hx0, hx1]) box(stage, [x, height, hz0], [0.16, 0.2, hz1 - hz0], wood('#4a3220'));
  });
  return { width, side };
}

const nightSea = () =>
  made('night sea', (random) =>
    painted(
      128,
      128,
      '<linearGradient id="n" x2="0" y2="1"><stop stop-color="#0c1430"/><stop offset=".55" stop-color="#2a4070"/>' +
        '<stop offset=".56" stop-color="#1a2a48"/><stop offset="1" stop-color="#0a1020"/></linearGradient>' +
        '<rect width="128" height="128" fill="url(#n)"/>' +
        repeat(
          30,
          () =>
            `<path d="M${random(0, 120)} ${random(76, 126)}h${random(4, 14)}" stroke="#8ab0e0" stroke-width="1.5" opacity="${random(0.3, 0.9).toFixed(2)}"/>`,
        ) +
        repeat(
          14,
          () => `<circle cx="${random(0, 128)}" cy="${random(4, 60)}" r="${random(0.5, 1.2)}" fill="#e8f0ff"/>`,
        ),
      [],
      { bump: 0 },
    ),
  );

/**
 * A square gun port in the side at `at` (its centre, on the planking), facing `sign` (-1 the port side, 1 the
 * starboard side): the night sea beyond, a heavy frame, the lid propped open outside.
 */
export function gunPort(stage, at, sign, size = 0.6) {
  stage.at(at, [sign * 90], () => {
    // In this frame x runs along the ship and -z faces into the hold.
    stage.flat([-size / 2, size / 2, 0.06], [size, 0, 0], [0, -size, 0], nightSea(), { glow: 0.9 });
    for (const y of [-size / 2 - 0.06, size / 2]) box(stage, [0, y, -0.02], [size + 0.24, 0.06, 0.1], wood('#2a1c10'));
    for (const x of [-size / 2 - 0.06, size / 2 + 0.06])
      box(stage, [x, -size / 2, -0.02], [0.06, size, 0.1], wood('#2a1c10'));
  });
}

/**
 * A cannon's cast barrel `size` metres long, turned along y from its breech at the frame's origin (the knob behind
 * it reaching back a tenth) to the lip of its muzzle, in `tint`, shining by `spec`.
 */
export function cannonBarrel(stage, size, { tint, spec }) {
  lathe(
    stage,
    [0, 0, 0],
    size,
    [
      [0.001, -0.1],
      [0.08, -0.08],
      [0.15, 0],
      [0.14, 0.4],
      [0.11, 1.1],
      [0.13, 1.15],
      [0.12, 1.3],
      [0.06, 1.3],
    ],
    plain(),
    { tint, spec },
  );
}

/** A cannon on its wooden carriage at `base`, its muzzle towards `yaw` (0 is away from the viewer). */
export function cannon(stage, base, yaw = 0, size = 1) {
  stage.at(base, [yaw], () => {
    const carriage = wood('#5a3a22');
    for (const x of [-0.2, 0.2]) {
      box(stage, [x * size, 0.12 * size, -0.45 * size], [0.07 * size, 0.32 * size, 0.9 * size], carriage);
      for (const z of [-0.32, 0.3]) {
        stage.at([x * size * 1.35, 0.12 * size, z * size], [0, 0, 90], () =>
          lathe(
            stage,
            [0, -0.03 * size, 0],
            1,
            [
              [0.001, 0],
              [0.12 * size, 0],
              [0.12 * size, 0.06 * size],
              [0.001, 0.06 * size],
            ],
            wood('#4a3020'),
          ),
        );
      }
    }
    box(stage, [0, 0.1 * size, -0.45 * size], [0.46 * size, 0.06 * size, 0.9 * size], carriage);
    stage.at([0, 0.46 * size, -0.7 * size], [0, -92, 0], () =>
      cannonBarrel(stage, size, { tint: '#2a2a2c', spec: 0.6 }),
    );
    stage.rest([-0.15 * size, 0.43 * size, -0.95 * size], [0.15 * size, 0.43 * size, -0.95 * size], {
      room: 0.4,
      tag: 'table',
    });
  });
}

const canvas = () =>
  made('hammock canvas', () =>
    painted(
      128,
      128,
      '<rect width="128" height="128" fill="#c8b896"/>' +
        repeat(
          32,
          (i) => `<path d="M0 ${i * 4 + 1}H128M${i * 4 + 1} 0V128" stroke="#9a8a68" stroke-width="1" opacity=".5"/>`,
        ),
      [{ cells: [6, 6], octaves: 3, colour: '#5a4a30', strength: 1, offset: -0.4, name: 'hammock wear' }],
      { metres: 0.5, bump: 0.5 },
    ),
  );

/**
 * A canvas hammock slung from `a` to `b`, sagging `sag` in the middle, `w` wide, its canvas tinted `tint`; it holds
 * what is tossed in it.
 */
export function hammock(stage, a, b, { sag = 0.45, w = 0.7, tint = '#ffffff' } = {}) {
  const along = [b[0] - a[0], b[1] - a[1], b[2] - a[2]];
  const at = (u, v) => {
    const dip = Math.sin(u * Math.PI) * sag;
    // Slung canvas closes round its middle: a deep trough, its two edges drawn up almost together.
    const curl = Math.sin(u * Math.PI) ** 0.6 * (1 - Math.sin(v * Math.PI)) * 0.38;
    return [
      a[0] + along[0] * u,
      a[1] + along[1] * u - dip + curl,
      a[2] + along[2] * u + (v - 0.5) * w * Math.sin(u * Math.PI) ** 0.5 * (0.55 + 0.45 * Math.sin(v * Math.PI)),
    ];
  };
  stage.mesh(16, 5, at, canvas(), { repeatU: 3, repeatV: 1, wrap: 0.5, tint });
  for (const [end, u] of [
    [a, 0.06],
    [b, 0.94],
  ]) {
    const p = at(u, 0.5);
    stage.mesh(
      1,
      1,
      (s, t) => [end[0] + (p[0] - end[0]) * t + s * 0.015, end[1] + (p[1] - end[1]) * t, end[2] + (p[2] - end[2]) * t],
      plain(),
      {
        tint: '#8a7450',
      },
    );
  }
  const low = at(0.5, 0.5);
  stage.rest(add(low, [-along[0] * 0.12, 0.02, -along[2] * 0.12]), add(low, [along[0] * 0.12, 0.02, along[2] * 0.12]), {
    room: 0.4,
    tag: 'table',
  });
}

/** A ladder from the floor at `base` up to `top` metres, leaning back by `lean` degrees, `w` wide. */
export function ladder(stage, base, top, lean = 18, w = 0.55) {
  const length = top / Math.cos((lean * Math.PI) / 180);
  stage.at(base, [0, -lean, 0], () => {
    for (const x of [-w / 2, w / 2]) box(stage, [x, 0, -0.04], [0.06, length, 0.1], wood('#6a4a2c'));
    for (let y = 0.28; y < length - 0.1; y += 0.3) box(stage, [0, y, 0], [w, 0.04, 0.08], wood('#7a5a38'));
  });
}

/** A rope coil hung flat against something, `r` across, at `at` facing -z. */
export function hungCoil(stage, at, r, colour = '#a88a5a') {
  for (let k = 0; k < 4; k++) {
    const rr = r * (1 - k * 0.12);
    stage.mesh(
      20,
      3,
      (u, v) => {
        const a = u * 2 * Math.PI;
        const b = v * Math.PI;
        return add(at, [
          Math.cos(a) * (rr + 0.02 * Math.cos(b)),
          -rr + Math.sin(a) * rr * 1.1,
          -0.03 - 0.02 * Math.sin(b) - k * 0.01,
        ]);
      },
      plain(),
      { tint: colour },
    );
  }
  rod(stage, add(at, [-0.01, 0.02, -0.02]), 0.02, 0.012, plain(), IRON);
}

/** The signal flags a ship carries, each a field with its mark; pennants are cut to a point. */
const SIGNALS = [
  [
    '#c83a2a',
    '<rect x="0" y="0" width="64" height="64" fill="#f0e8d8"/><rect x="16" y="16" width="32" height="32" fill="#c83a2a"/>',
  ],
  [
    '#e8c040',
    '<rect x="0" y="0" width="64" height="64" fill="#e8c040"/><rect x="0" y="0" width="32" height="64" fill="#2a4a9a"/>',
  ],
  [
    '#2a4a9a',
    '<rect x="0" y="0" width="64" height="64" fill="#2a4a9a"/><path d="M0 0L64 64M64 0L0 64" stroke="#f0e8d8" stroke-width="12"/>',
  ],
  [
    '#f0e8d8',
    '<rect x="0" y="0" width="64" height="64" fill="#c83a2a"/><rect x="0" y="22" width="64" height="20" fill="#f0e8d8"/>',
  ],
  [
    '#e8c040',
    '<rect x="0" y="0" width="64" height="64" fill="#e8c040"/><circle cx="32" cy="32" r="14" fill="#1a1a1a"/>',
  ],
];

/**
 * A line of signal flags strung from `a` to `b`, sagging `sag` in the middle, `count` flags `size` across hung from
 * it; every third one a pennant.
 */
export function signalFlags(stage, a, b, count, { sag = 0.25, size = 0.22 } = {}) {
  const along = (u) => [
    a[0] + (b[0] - a[0]) * u,
    a[1] + (b[1] - a[1]) * u - Math.sin(u * Math.PI) * sag,
    a[2] + (b[2] - a[2]) * u,
  ];
  stage.mesh(12, 1, (u, v) => add(along(u), [0, v * 0.012, 0]), plain(), { tint: '#3a3020' });
  const [dx, dz] = [b[0] - a[0], b[2] - a[2]];
  const span = Math.hypot(dx, dz);
  const across = [(dx / span) * size, 0, (dz / span) * size];
  const square = made('signal square mask', () => painted(64, 64, '<rect width="64" height="64" fill="#fff"/>'));
  const pennant = made('signal pennant mask', () => painted(64, 64, '<path d="M0 0H64L32 64Z" fill="#fff"/>'));
  for (let i = 0; i < count; i++) {
    const u = (i + 0.5) / count;
    const [, mark] = SIGNALS[i % SIGNALS.length];
    const cloth = made(`signal ${i % SIGNALS.length}`, () =>
      painted(64, 64, mark, [
        { cells: [3, 3], octaves: 2, colour: '#2a2018', strength: 0.5, offset: -0.3, name: 'flag wear' },
      ]),
    );
    const top = add(along(u), [-across[0] / 2, 0, -across[2] / 2]);
    const long = i % 3 === 2 ? 1.5 : 1;
    stage.flat(top, across, [0, -size * long, 0], cloth, { mask: i % 3 === 2 ? pennant : square, wrap: 0.6 });
  }
  stage.shows('flag');
}
