// Lamps, candles, windows, beams, pipes and cobwebs: what lights a room and what hangs in its corners.
import { BRASS, IRON, paint, plain, wood } from './materials.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

const flame = () =>
  once('flame', () =>
    painted(
      32,
      64,
      '<path d="M16 2Q34 44 16 62Q-2 44 16 2" fill="#ffb040"/><path d="M16 24Q25 48 16 60Q7 48 16 24" fill="#fff4d0"/>',
      [],
    ),
  );

/** A candle in a brass stick, lit; adds a small warm light of `power`. */
export function candle(stage, base, h = 0.16, power = 0.25) {
  lathe(
    stage,
    base,
    1,
    [
      [0.06, 0],
      [0.05, 0.015],
      [0.015, 0.03],
      [0.025, 0.07],
      [0.012, 0.1],
      [0.04, 0.12],
    ],
    plain(),
    {
      ...BRASS,
      ghost: true,
    },
  );
  lathe(
    stage,
    add(base, [0, 0.12, 0]),
    1,
    [
      [0.02, 0],
      [0.02, h],
      [0.001, h],
    ],
    plain(),
    { ...paint('#f4e0b0'), wrap: 1, ghost: true },
  );
  stage.flat(add(base, [-0.018, h + 0.19, 0]), [0.036, 0, 0], [0, -0.07, 0], flame(), { glow: 9 });
  // A candle's light is too small to cast shadows worth their cost.
  if (power) stage.light(add(base, [0, h + 0.2, -0.05]), '#ffb870', power, { fill: true });
}

/** A hanging lantern on a chain `chain` long, lit with `power`; `size` scales the lantern but not its chain. */
export function lantern(stage, at, power, { chain = 0.4, size = 1, ...options } = {}) {
  lathe(
    stage,
    at,
    size,
    [
      [0.06, 0],
      [0.085, 0.08],
      [0.07, 0.2],
    ],
    plain(),
    { ...paint('#ffb860'), glow: 3.5 },
  );
  const iron = { ...IRON, ghost: true };
  lathe(
    stage,
    at,
    1,
    [
      [0.11 * size, 0.19 * size],
      [0.03 * size, 0.29 * size],
      [0.008, 0.31 * size],
      [0.008, chain],
    ],
    plain(),
    iron,
  );
  lathe(
    stage,
    at,
    size,
    [
      [0.001, -0.03],
      [0.09, -0.02],
      [0.08, 0.01],
    ],
    plain(),
    iron,
  );
  for (let a = 0; a < 6; a++)
    stage.at(at, [a * 60 + 10], () =>
      box(stage, [0.088 * size, 0, 0], [0.012 * size, 0.2 * size, 0.012 * size], plain(), iron),
    );
  stage.light(add(at, [0, 0.08 * size, -0.02]), '#ffc488', power, options);
}

/** A square beam from `a` along x for `length`, `size` across. */
export const beam = (stage, [x, y, z], length, size, texture = wood('#5a4230')) =>
  box(stage, [x + length / 2, y - size, z], [length, size, size], texture);

/** A pipe along x with collars every metre. */
export function pipe(stage, [x, y, z], length, radius, tint = '#5a5450') {
  stage.at([x, y, z], [0, 0, -90], () => {
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [radius, 0],
        [radius, length],
      ],
      plain(),
      { tint, spec: 0.4 },
    );
    for (let k = 0.5; k < length; k += 1)
      lathe(
        stage,
        [0, k, 0],
        1,
        [
          [radius * 1.3, 0],
          [radius * 1.3, 0.05],
        ],
        plain(),
        IRON,
      );
  });
}

/** A cobweb in a corner: a fan of threads `size` across, spanning from the corner point down and out. */
export function cobweb(stage, corner, u, v) {
  const web = once('cobweb', () =>
    painted(
      200,
      200,
      '<g fill="none" stroke="#d8d8d8" stroke-width="1.2">' +
        Array.from(
          { length: 6 },
          (_, i) => `<path d="M0 0l${200 * Math.cos(i * 0.314)} ${200 * Math.sin(i * 0.314)}"/>`,
        ).join('') +
        Array.from({ length: 35 }, (_, i) => {
          const [r, a] = [24 + ((i / 5) | 0) * 24, (i % 5) * 0.314];
          const at = (r, a) => `${r * Math.cos(a)} ${r * Math.sin(a)}`;
          return `<path d="M${at(r, a)}Q${at(r * 0.88, a + 0.157)} ${at(r, a + 0.314)}"/>`;
        }).join('') +
        '</g>',
      [],
      { bump: 0 },
    ),
  );
  stage.flat(corner, u, v, web, { ghost: true, tint: [0.45, 0.45, 0.45] });
}
