// Things that hold things, and the clutter of bottles, jars, pots and books that fills shelves.
import { IRON, boards, paint, plain, sacking, wood } from './materials.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

const VESSELS = {
  bottle: [
    [0.2, 0],
    [0.22, 0.05],
    [0.22, 0.55],
    [0.16, 0.66],
    [0.07, 0.74],
    [0.07, 0.97],
    [0.09, 1],
  ],
  flask: [
    [0.14, 0],
    [0.3, 0.1],
    [0.37, 0.28],
    [0.32, 0.48],
    [0.17, 0.6],
    [0.08, 0.66],
    [0.08, 0.96],
    [0.11, 1],
  ],
  jar: [
    [0.3, 0],
    [0.34, 0.05],
    [0.34, 0.78],
    [0.27, 0.86],
    [0.27, 0.95],
    [0.3, 0.97],
    [0.001, 1],
  ],
  crock: [
    [0.26, 0],
    [0.3, 0.06],
    [0.32, 0.5],
    [0.28, 0.8],
    [0.22, 0.85],
    [0.24, 0.9],
    [0.001, 0.92],
  ],
  pot: [
    [0.22, 0],
    [0.36, 0.18],
    [0.44, 0.42],
    [0.4, 0.64],
    [0.24, 0.8],
    [0.22, 0.9],
    [0.3, 1],
    [0.24, 1],
    [0.001, 0.95],
  ],
};
const GLASS = ['#3f7a4c', '#8a5a2a', '#3f5a8a', '#7a2a34', '#4a6a3a', '#2a6a6a'];
const CLAY = ['#b06a42', '#c4a47c', '#8a5238', '#6a7880', '#a88a5a'];
const PRESERVES = ['#b8402e', '#d89a2a', '#7a2a4a', '#6a8a2a', '#c86a2a'];

const label = () =>
  once('label', () =>
    painted(
      128,
      128,
      '<rect width="128" height="128" fill="#999"/><rect y="40" width="128" height="30" fill="#e8dcc0"/>' +
        '<path d="M30 50h68M36 60h56" stroke="#5a4030" stroke-width="3" stroke-dasharray="6 3"/>',
      [],
      { bump: 0.1, metres: 0.3 },
    ),
  );

/** A glass bottle with a cork, `size` metres tall. */
export function bottle(stage, base, size, random) {
  const kind = random.pick(['bottle', 'bottle', 'flask']);
  lathe(stage, base, size, VESSELS[kind], random.chance(0.5) ? label() : plain(), paint(random.pick(GLASS), 1.2));
  lathe(
    stage,
    add(base, [0, size * 0.99, 0]),
    size,
    [
      [0.06, 0],
      [0.07, 0.08],
      [0.001, 0.09],
    ],
    wood('#b48f60'),
  );
}

/** A jar of preserves with a cloth or tin lid. */
export function jar(stage, base, size, random) {
  lathe(stage, base, size, VESSELS.jar, label(), paint(random.pick(PRESERVES), 0.8));
  lathe(
    stage,
    add(base, [0, size * 0.95, 0]),
    size,
    [
      [0.31, 0],
      [0.36, 0.02],
      [0.3, 0.08],
      [0.001, 0.1],
    ],
    plain(),
    {
      tint: random.pick(['#d8c8a0', '#b84030', '#4a6a8a']),
    },
  );
}

/** A clay pot or crock. */
export function pot(stage, base, size, random) {
  lathe(stage, base, size, random.chance(0.5) ? VESSELS.pot : VESSELS.crock, plain(), paint(random.pick(CLAY), 0.15));
}

const COVERS = ['#8a3a2e', '#3a5a42', '#34486e', '#8a6438', '#5a3440', '#a89058'];
/** A book standing on a shelf, its spine to the room. */
export function book(stage, [x, y, z], w, h, random) {
  const cover = paint(random.pick(COVERS));
  box(stage, [x + w / 2, y, z], [w, h, 0.16], plain(), cover);
  box(stage, [x + w / 2, y + h * 0.78, z - 0.002], [w * 0.9, h * 0.04, 0.01], plain(), { tint: '#d8b860', spec: 0.4 });
}

/** A stack of lying books; declares its top. */
export function bookPile(stage, base, count, random, scale = 1) {
  let y = 0;
  for (let i = 0; i < count; i++) {
    const h = random(0.04, 0.07) * scale;
    stage.at(add(base, [0, y, 0]), [random(-20, 20)], () => {
      box(stage, [0, 0, -0.1 * scale], [0.3 * scale, h, 0.21 * scale], plain(), paint(random.pick(COVERS)));
      box(stage, [0, 0.008, -0.105 * scale], [0.28 * scale, h - 0.016, 0.005], plain(), paint('#d8c8a0'));
    });
    y += h;
  }
  stage.rest(add(base, [-0.05, y, -0.06]), add(base, [0.05, y, -0.06]), { room: 0.3, tag: 'table' });
  return y;
}

/**
 * Fills a shelf from x0 to x1 at height y, things standing at depth z with `room` above: a mix of `kinds`
 * ('books', 'bottle', 'jar', 'pot', 'gap').
 */
export function stock(stage, { x0, x1, y, z, room, kinds, random }) {
  const makers = { bottle, jar, pot };
  for (let x = x0 + 0.03; x < x1 - 0.14; ) {
    const kind = random.pick(kinds);
    if (kind === 'books') {
      for (let n = random.int(3, 7); n-- && x < x1 - 0.08; ) {
        const w = random(0.035, 0.065);
        book(stage, [x, y, z], w, room * random(0.55, 0.85), random);
        x += w + 0.004;
      }
      x += 0.03;
    } else if (kind === 'gap') {
      x += random(0.12, 0.22);
    } else {
      const size = room * random(0.4, 0.75) * (kind === 'jar' ? 0.7 : 1);
      makers[kind](stage, [x + 0.07, y, z + 0.06], size, random);
      x += kind === 'jar' ? size * 0.75 + 0.03 : 0.16;
    }
  }
}

const STAVES = () =>
  once('staves', () =>
    painted(
      400,
      256,
      '<rect width="400" height="256" fill="#201008"/>' +
        Array.from(
          { length: 12 },
          (_, i) => `<rect x="${i * 33.3 + 1}" width="31" height="256" fill="hsl(28,40%,${34 + ((i * 7) % 10)}%)"/>`,
        ).join(''),
      [{ cells: [24, 1], octaves: 3, colour: '#24120a', strength: 1.6, offset: -0.6 }],
      { metres: 1 },
    ),
  );

/** A barrel `size` metres tall; its lid is a place to put things. */
export function barrel(stage, base, size) {
  lathe(
    stage,
    base,
    size,
    [
      [0.3, 0],
      [0.36, 0.2],
      [0.39, 0.5],
      [0.36, 0.8],
      [0.3, 1],
      [0.28, 1],
      [0.28, 0.97],
    ],
    STAVES(),
    {
      repeatU: 1.5,
      metres: 1,
    },
  );
  lathe(
    stage,
    base,
    size,
    [
      [0.29, 0.97],
      [0.001, 0.97],
    ],
    wood('#7a5a3a'),
  );
  for (const [r, y, q] of [
    [0.325, 0.07, 0.343],
    [0.372, 0.27, 0.379],
    [0.379, 0.67, 0.372],
    [0.343, 0.87, 0.325],
  ]) {
    lathe(
      stage,
      base,
      size,
      [
        [r + 0.004, y],
        [q + 0.004, y + 0.06],
      ],
      plain(),
      IRON,
    );
  }
  stage.rest(add(base, [-0.1, size * 0.97, -0.12]), add(base, [0.1, size * 0.97, -0.12]), { room: 0.5, tag: 'table' });
}

/** A crate of boards, turned by `yaw`; its top is a place to put things, with `room` metres above it. */
export function crate(stage, base, size, yaw, { room = 0.5 } = {}) {
  stage.at(base, [yaw], () => {
    const board = boards(30, 34, 44, 5);
    box(stage, [0, 0, -size / 2], [size, size * 0.8, size], board);
    for (const x of [-1, 1]) {
      for (const z of [-1, 1])
        box(stage, [x * size * 0.46, 0, z * size * 0.46 - 0.035], [0.07, size * 0.81, 0.07], wood('#b48f60'));
    }
    for (const y of [0, size * 0.8 - 0.06])
      box(stage, [0, y, -size / 2 - 0.012], [size + 0.024, 0.058, size + 0.024], wood('#a88450'));
    stage.rest([-size * 0.3, size * 0.8 + 0.001, -size * 0.25], [size * 0.3, size * 0.8 + 0.001, -size * 0.25], {
      room,
      tag: 'table',
    });
  });
}

/** A full sack, tied at the neck. */
export function sack(stage, base, size) {
  // A money bag would be taken for one.
  stage.shows('sack');
  stage.mesh(
    24,
    12,
    (u, v) => {
      const bulge = v < 0.8 ? 0.42 * Math.max(0, Math.sin(0.5 + v * 3.08)) ** 0.6 : 0.1 + (v - 0.8) * 0.5;
      const r = size * bulge * (1 + (0.03 + v * v * 0.16) * Math.sin(u * Math.PI * 14));
      return add(base, [r * Math.cos(u * 2 * Math.PI), v * size, r * Math.sin(u * 2 * Math.PI)]);
    },
    sacking(),
    { repeatU: 4, repeatV: 2 },
  );
}

/** A wooden chest with iron bands, its lid shut: a place to put things. */
export function chest(stage, base, [w, h, d], yaw) {
  stage.at(base, [yaw], () => {
    const board = boards(24, 36, 36, 4);
    box(stage, [0, 0, -d / 2], [w, h * 0.75, d], board);
    stage.mesh(10, 1, (u, v) => [(u - 0.5) * w, h * 0.75 + Math.sin(u * Math.PI) * h * 0.25, (v - 0.5) * d], board);
    for (const x of [-0.35, 0.35]) box(stage, [x * w, 0, -d / 2 - 0.01], [0.05, h * 0.76, d + 0.02], plain(), IRON);
    stage.rest([-w * 0.25, h, -d * 0.1], [w * 0.25, h, -d * 0.1], { room: 0.4, tag: 'table' });
  });
}

/** Logs stacked along x, `rows` high: firewood. */
export function woodpile(stage, base, length, rows, random) {
  for (let r = 0; r < rows; r++) {
    const count = Math.max(1, 5 - r);
    for (let i = 0; i < count; i++) {
      const radius = random(0.05, 0.07);
      const x = (i - (count - 1) / 2) * 0.14 + (r % 2) * 0.03;
      stage.at(add(base, [x, radius + r * 0.12, 0]), [random(-4, 4), 0, 0], () => {
        stage.at([0, 0, 0], [0, 90], () =>
          lathe(
            stage,
            [0, -length / 2, 0],
            1,
            [
              [radius * 0.7, -0.001],
              [radius, 0],
              [radius, length],
              [radius * 0.7, length + 0.001],
            ],
            wood('#6a4a2e'),
            { tint: '#b89070' },
          ),
        );
      });
    }
  }
}
