// Painted materials, each one texture tile made on first use: wood, boards, stone, brick, plaster, straw, cloth.
import { seededRandom } from '../../lib/random.mjs';
import { painted } from './textures.mjs';

const made = new Map();
/** Makes `name` once per bake, however many props ask for it. */
const once = (name, make) => {
  if (!made.has(name)) made.set(name, make(seededRandom(`material ${name}`)));
  return made.get(name);
};
export const hsl = (h, s, l) => `hsl(${h | 0},${s | 0}%,${l | 0}%)`;
const fill = (colour) => `<rect width="100%" height="100%" fill="${colour}"/>`;
const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** Long streaks and a few darker blotches: the grain of wood. */
const GRAIN = [
  { cells: [2, 48], octaves: 3, colour: '#24180e', strength: 1.3, offset: -0.42, name: 'grain' },
  { cells: [4, 4], octaves: 3, colour: '#1c120c', strength: 0.9, offset: -0.3, name: 'blotch' },
];

/** Plain wood of one colour, grain along u. */
export const wood = (colour) =>
  once(`wood ${colour}`, () => painted(256, 256, fill(colour), GRAIN, { metres: 1.3, bump: 0.5 }));

/** Boards side by side, `count` across the tile, with gaps, nails and knots. */
export const boards = (h, s, l, count = 8) =>
  once(`boards ${h} ${s} ${l} ${count}`, (random) => {
    const size = 512;
    const step = size / count;
    const markup =
      fill('#1a0f0a') +
      repeat(count, (i) => {
        const colour = hsl(h + random(-4, 4), s + random(-6, 6), l + random(-7, 7));
        const joint = random(40, size - 40);
        return (
          `<rect x="0" y="${i * step + 2}" width="${size}" height="${step - 4}" fill="${colour}"/>` +
          `<path d="M${joint} ${i * step}v${step}" stroke="#1a0f0a" stroke-width="3"/>` +
          repeat(2, (k) => `<circle cx="${joint + (k ? 9 : -9)}" cy="${i * step + step / 2}" r="2.2" fill="#221"/>`) +
          `<ellipse cx="${random(0, size)}" cy="${i * step + random(14, step - 14)}" rx="12" ry="4" fill="#2a150a" opacity=".5"/>`
        );
      });
    return painted(size, size, markup, GRAIN, { metres: 2, bump: 0.8 });
  });

/** Stones laid in courses, `rows` to the tile; hue, saturation and lightness of the stones. */
export const stone = (h, s, l, { metres = 2, rows = 10, mortar = 0.42 } = {}) =>
  once(`stone ${h} ${s} ${l} ${metres} ${rows}`, (random) => {
    const size = 512;
    const course = size / rows;
    let markup = fill(hsl(h, s, l * mortar));
    for (let r = 0; r <= rows; r++) {
      let x = -random(0, 60);
      while (x < size) {
        const w = random(1, 2.2) * course;
        const colour = hsl(h + random(-12, 12), s + random(-5, 6), l + random(-9, 9));
        markup += `<rect x="${x + 2}" y="${r * course + 2}" width="${w - 4}" height="${course - 4}" rx="${course / 4}" fill="${colour}"/>`;
        x += w;
      }
    }
    const noise = [
      { cells: [32, 32], octaves: 3, colour: '#201812', strength: 0.6, offset: -0.3, name: 'pits' },
      { cells: [4, 4], octaves: 3, colour: '#2a3018', strength: 1.1, offset: -0.62, name: 'damp' },
    ];
    return painted(size, size, markup, noise, { metres, bump: 1.1 });
  });

/** Flat plaster or limewash, stained. */
export const plaster = (colour) =>
  once(`plaster ${colour}`, () =>
    painted(
      256,
      256,
      fill(colour),
      [
        { cells: [2, 3], octaves: 3, colour: '#8a7250', strength: 0.35, offset: -0.15, name: 'stain' },
        { cells: [64, 64], octaves: 2, colour: '#2a2018', strength: 0.3, offset: -0.12, name: 'pits' },
      ],
      { metres: 2.5, bump: 0.35 },
    ),
  );

/** A light, lightly mottled surface to tint: pottery, cloth, paper, paint. */
export const plain = () =>
  once('plain', () =>
    painted(
      256,
      256,
      fill('#ffffff'),
      [{ cells: [16, 16], octaves: 4, colour: '#403020', strength: 0.9, offset: -0.3 }],
      {
        metres: 0.7,
        bump: 0.3,
      },
    ),
  );

/** Straw and hay: many short strokes. */
export const straw = () =>
  once('straw', (random) =>
    painted(
      320,
      320,
      fill('#7a5a20') +
        repeat(1600, () => {
          const [x, y] = [random(-30, 320), random(0, 320)];
          return `<path d="M${x} ${y}l${random(20, 50)} ${random(-12, 12)}" stroke="${hsl(random(38, 48), 62, random(30, 66))}" stroke-width="1.8"/>`;
        }),
      [],
      { metres: 1 },
    ),
  );

/** Coarse woven cloth, sacking. */
export const sacking = () =>
  once('sacking', () =>
    painted(
      128,
      128,
      fill('#b89a68') +
        repeat(
          32,
          (i) => `<path d="M0 ${i * 4 + 1}H128M${i * 4 + 1} 0V128" stroke="#8a6e44" stroke-width="1.2" opacity=".6"/>`,
        ),
      [{ cells: [8, 8], octaves: 3, colour: '#4a3820', strength: 1, offset: -0.4 }],
      { metres: 0.3, bump: 0.6 },
    ),
  );

/** Leaves in clumps, for hedges and ivy. */
export const leaves = (wanted = 90) => {
  // Hues a few degrees apart share one texture: painting leaves is slow, and nobody sees the difference.
  const hue = Math.round(wanted / 6) * 6;
  return once(`leaves ${hue}`, (random) =>
    painted(
      256,
      256,
      fill(hsl(hue + 10, 40, 12)) +
        repeat(320, () => {
          const [x, y, a] = [random(0, 256), random(0, 256), random(0, 360)];
          const colour = hsl(hue + random(-22, 18), random(30, 48), random(16, 38));
          return `<path transform="translate(${x} ${y}) rotate(${a})" d="M-11 0Q0 -9 11 0Q0 9 -11 0" fill="${colour}" stroke="#142008" stroke-width=".6"/>`;
        }),
      [],
      { metres: 0.8, bump: 1.4 },
    ),
  );
};

/** Rough ground: earth, gravel, flagstones seen from above. */
export const ground = (h, s, l, { mud = 1.4 } = {}) =>
  once(`ground ${h} ${s} ${l} ${mud}`, (random) =>
    painted(
      512,
      512,
      fill(hsl(h, s, l)) +
        repeat(700, () => {
          const [x, y, r] = [random(0, 512), random(0, 512), random(2, 7)];
          return `<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 0.7}" fill="${hsl(h + random(-10, 10), s, l + random(-12, 14))}"/>`;
        }),
      [
        { cells: [6, 6], octaves: 4, colour: '#2a2014', strength: mud, offset: -0.55, name: 'mud' },
        { cells: [3, 3], octaves: 3, colour: '#4a5a24', strength: 1.2, offset: -0.75, name: 'moss' },
      ],
      { metres: 3, bump: 0.9 },
    ),
  );

/** Paint or metal looks to lay over `plain()`. */
export const IRON = { tint: '#45444a', spec: 0.35 };
export const BRASS = { tint: '#c8923a', spec: 0.9 };
export const paint = (tint, spec = 0) => ({ tint, spec });
