// The furniture of a child's room: striped paper with stars, a little painted bed under a patchwork of stars, a toy
// chest, a dolls' house with its windows lit, a dappled rocking horse, bunting along the wall, a round rag rug, a
// mobile to hang over a bed and patchwork floor cushions.
import { paint, plain, wood } from './materials.mjs';
import { smooth } from './parlour.mjs';
import { box, lathe, ring } from './shapes.mjs';
import { once, painted } from './textures.mjs';

/** Wallpaper of soft stripes with a small star in every other one. */
export const starStripes = (ground, stripe, star) =>
  once(`star stripes ${ground} ${stripe}`, () =>
    painted(
      256,
      256,
      `<rect width="256" height="256" fill="${ground}"/>` +
        [0, 128].map((x) => `<rect x="${x + 40}" width="48" height="256" fill="${stripe}"/>`).join('') +
        [
          [64, 40],
          [192, 168],
          [64, 168],
          [192, 40],
        ]
          .map(
            ([x, y]) =>
              `<path transform="translate(${x} ${y}) scale(0.9)" d="M0 -12L3.5 -4L12 -3.7L5.5 2L7.5 10.5L0 6L-7.5 10.5L-5.5 2L-12 -3.7L-3.5 -4z" fill="${star}"/>`,
          )
          .join(''),
      [{ cells: [4, 4], octaves: 3, colour: '#3a3020', strength: 0.3, offset: -0.12 }],
      { metres: 0.9, bump: 0.12 },
    ),
  );

/** A quilt of squares, every fourth with a star appliquéd on it. */
const starQuilt = (colours) =>
  once(`star quilt ${colours.join(' ')}`, () =>
    painted(
      256,
      256,
      Array.from({ length: 36 }, (_, i) => {
        const [x, y] = [(i % 6) * 43, ((i / 6) | 0) * 43];
        const square = `<rect x="${x}" y="${y}" width="43" height="43" fill="${colours[(i * 5 + ((i / 6) | 0)) % colours.length]}"/>`;
        const star =
          i % 4 === 1
            ? `<path transform="translate(${x + 21} ${y + 22}) scale(1.3)" d="M0 -12L3.5 -4L12 -3.7L5.5 2L7.5 10.5L0 6L-7.5 10.5L-5.5 2L-12 -3.7L-3.5 -4z" fill="#f4e0a0"/>`
            : '';
        return square + star;
      }).join('') +
        Array.from(
          { length: 7 },
          (_, i) =>
            `<path d="M${i * 43} 0V256M0 ${i * 43}H256" stroke="#f8f0e0" stroke-width="2" stroke-dasharray="4 3"/>`,
        ).join(''),
      [{ cells: [8, 8], octaves: 3, colour: '#1a1420', strength: 0.45, offset: -0.3 }],
      { metres: 1.2, bump: 0.8 },
    ),
  );

/**
 * A child's bed `w` wide and `l` long, painted `colour`, its head against a wall at z = l: a headboard with a
 * rounded top, a low footboard, a mattress under a star quilt and a pillow. The quilt and the pillow are places for
 * things; the boards are cut from thin sheets, with no top to carry anything.
 */
export function childBed(
  stage,
  base,
  w,
  l,
  { colour = '#e8e0cc', quilt = ['#5a7ab0', '#e8d8b8', '#b8566a', '#8ab0a0'] },
) {
  stage.at(base, [], () => {
    const painting = { ...paint(colour, 0.2) };
    const headboard = once('rounded headboard', () =>
      painted(128, 128, '<path d="M0 128V40Q64 -16 128 40V128z" fill="#fff"/>'),
    );
    for (const [z, h] of [
      [l - 0.04, 1.05],
      [0, 0.62],
    ]) {
      stage.flat([-w / 2 - 0.04, h, z], [w + 0.08, 0, 0], [0, -h + 0.05, 0], headboard, painting);
      stage.flat([-w / 2 - 0.04, h, z + 0.04], [w + 0.08, 0, 0], [0, -h + 0.05, 0], headboard, painting);
      for (const x of [-w / 2 - 0.02, w / 2 + 0.02]) box(stage, [x, 0, z], [0.06, h * 0.78, 0.04], plain(), painting);
    }
    box(stage, [0, 0.16, 0.04], [w, 0.14, l - 0.08], plain(), painting);
    box(stage, [0, 0.3, 0.06], [w - 0.04, 0.16, l - 0.12], smooth(), paint('#f2ece0'));
    const patchwork = starQuilt(quilt);
    stage.tiled([-w / 2 - 0.03, 0.47, l * 0.72], [w + 0.06, 0, 0], [0, 0, -l * 0.72 + 0.06], patchwork);
    stage.tiled([-w / 2 - 0.03, 0.47, 0.06], [w + 0.06, 0, 0], [0, -0.3, 0], patchwork);
    for (const side of [-1, 1])
      stage.tiled([side * (w / 2 + 0.03), 0.47, 0.06], [0, 0, l * 0.72 - 0.06], [0, -0.3, 0], patchwork);
    box(stage, [0, 0.47, l - 0.42], [w - 0.16, 0.13, 0.32], smooth(), { ...paint('#fbf4ea'), wrap: 0.5 });
    stage.rest([-w / 2 + 0.12, 0.49, l * 0.25], [w / 2 - 0.12, 0.49, l * 0.25], { room: 0.5, tag: 'table' });
    stage.rest([-w / 2 + 0.12, 0.49, l * 0.55], [w / 2 - 0.12, 0.49, l * 0.55], { room: 0.5, tag: 'table' });
    stage.rest([-w / 2 + 0.15, 0.6, l - 0.3], [w / 2 - 0.15, 0.6, l - 0.3], { room: 0.4, tag: 'table' });
    for (const x of [-w / 2 - 0.02, w / 2 + 0.02]) stage.peg([x, 0.5, -0.03], { drop: 0.4, width: 0.25 });
  });
}

/**
 * A toy chest painted `colour` with a border of `trim`. Shut, its lid takes things; with `open` its lid stands up
 * against the wall behind and the toys heaped inside show over the rim, among which things are tucked.
 */
export function toyChest(stage, base, [w, h, d], yaw = 0, { colour = '#b8463a', trim = '#f0d070', open = false } = {}) {
  stage.at(base, [yaw], () => {
    const front = once(`toy chest ${colour} ${trim}`, () =>
      painted(
        256,
        128,
        `<rect width="256" height="128" fill="${colour}"/><rect x="10" y="10" width="236" height="108" rx="10" fill="none" stroke="${trim}" stroke-width="6"/>` +
          ['#f0d070', '#8ab0d8', '#f4f0e0']
            .map(
              (fill, k) =>
                `<rect x="${62 + k * 50}" y="38" width="40" height="46" rx="4" fill="${fill}"/><text x="${82 + k * 50}" y="74" font-family="serif" font-size="36" font-weight="bold" text-anchor="middle" fill="${colour}">${'ABC'[k]}</text>`,
            )
            .join(''),
        [{ cells: [6, 3], octaves: 3, colour: '#2a1410', strength: 0.5, offset: -0.25 }],
        { bump: 0.6 },
      ),
    );
    const painting = paint(colour, 0.15);
    const lid = [w + 0.04, 0.06, d + 0.04];
    if (open) {
      // Four walls round a heap of toys a little below the rim: balls, a drum and a skittle.
      for (const side of [-1, 1])
        box(stage, [(side * (w - 0.04)) / 2, 0.04, -d / 2], [0.04, h - 0.04, d], plain(), painting);
      box(stage, [0, 0.04, d / 2 - 0.04], [w, h - 0.04, 0.04], plain(), painting);
      box(stage, [0, 0.04, -d / 2], [w, h * 0.7, d], plain(), paint('#3a2418'));
      box(stage, [0, 0.04, -d / 2], [w, h - 0.04, 0.02], plain(), painting);
      const heap = 0.04 + h * 0.7;
      const round = (r) => [
        [0.001, 0],
        [r * 0.5, r * 0.13],
        [r * 0.87, r * 0.5],
        [r, r],
        [r * 0.87, r * 1.5],
        [r * 0.5, r * 1.87],
        [0.001, 2 * r],
      ];
      for (const [x, z, r, tint] of [
        [-w * 0.3, -d * 0.1, 0.07, '#e8c060'],
        [w * 0.28, d * 0.12, 0.06, '#5a7ab0'],
      ])
        lathe(stage, [x, heap - r * 0.6, z], 1, round(r), plain(), { tint, spec: 0.4 });
      lathe(
        stage,
        [0.02, heap - 0.02, d * 0.08],
        1,
        [
          [0.09, 0],
          [0.09, 0.09],
          [0.001, 0.09],
        ],
        plain(),
        { tint: '#b8566a', spec: 0.2 },
      );
      stage.rest([-w / 2 + 0.1, heap, -d * 0.25], [w / 2 - 0.1, heap, -d * 0.25], { room: 0.4, tag: 'table' });
      // The lid swung up past upright on its hinges, leaning back.
      stage.at([0, h, d / 2 + 0.02], [0, 100], () =>
        box(stage, [0, 0, -lid[2]], [lid[0], lid[1], lid[2]], plain(), paint(trim, 0.2)),
      );
    } else {
      box(stage, [0, 0.04, -d / 2], [w, h - 0.1, d], plain(), painting);
    }
    stage.flat([-w / 2, h - 0.06, -d / 2 - 0.003], [w, 0, 0], [0, -(h - 0.1), 0], front, { spec: 0.15 });
    if (!open) box(stage, [0, h - 0.06, -d / 2 - 0.02], lid, plain(), paint(trim, 0.2));
    for (const x of [-w / 2 + 0.05, w / 2 - 0.05])
      box(stage, [x, 0, -d / 2 + 0.02], [0.06, 0.05, d - 0.04], wood('#4a2e1c'));
    if (!open) stage.rest([-w / 2 + 0.08, h, -d * 0.1], [w / 2 - 0.08, h, -d * 0.1], { room: 0.45, tag: 'table' });
  });
}

/**
 * A cot's mobile hanging by a cord from `top`: a painted hoop `r` across, with stars and moons of `colours` on
 * threads below it, turning a little each.
 */
export function mobile(stage, top, r, colours) {
  const [x, y, z] = top;
  const drop = 0.3;
  box(stage, [x, y - drop, z], [0.008, drop, 0.008], plain(), paint('#e8e0d0'));
  ring(stage, [x, y - drop, z], r, 0.012, plain(), paint('#f0e0b0', 0.3));
  const star = once('mobile star', () =>
    painted(
      64,
      64,
      '<path transform="translate(32 34) scale(2.5)" d="M0 -12L3.5 -4L12 -3.7L5.5 2L7.5 10.5L0 6L-7.5 10.5L-5.5 2L-12 -3.7L-3.5 -4z" fill="#fff"/>',
    ),
  );
  const moon = once('mobile moon', () =>
    painted(64, 64, '<path d="M40 4A28 28 0 1 0 40 60A22 22 0 1 1 40 4z" fill="#fff"/>'),
  );
  colours.forEach((colour, i) => {
    const a = (i / colours.length) * 2 * Math.PI + 0.4;
    const [hx, hz] = [x + r * Math.cos(a), z + r * Math.sin(a)];
    const thread = 0.1 + (i % 3) * 0.06;
    box(stage, [hx, y - drop - thread, hz], [0.004, thread, 0.004], plain(), paint('#e8e0d0'));
    const s = 0.11;
    stage.at([hx, y - drop - thread, hz], [i * 37], () =>
      stage.flat([-s / 2, 0, 0], [s, 0, 0], [0, -s, 0], plain(), {
        mask: i % 2 ? moon : star,
        ...paint(colour, 0.2),
        wrap: 0.6,
      }),
    );
  });
}

/** A floor cushion `w` by `d`, plump in the middle, covered in the star patchwork of `colours`; it takes things. */
export function floorCushion(stage, base, [w, h, d], yaw, colours) {
  stage.at(base, [yaw], () => {
    stage.mesh(
      10,
      8,
      (u, v) => {
        const puff = Math.sin(Math.PI * u) * Math.sin(Math.PI * v);
        return [(u - 0.5) * w, 0.02 + h * Math.sqrt(puff), (0.5 - v) * d];
      },
      starQuilt(colours),
      { wrap: 0.5 },
    );
    stage.rest([-w * 0.2, h * 0.9, 0], [w * 0.2, h * 0.9, 0], { room: 0.4, tag: 'table' });
  });
}

/** A front of the dolls' house: its painted boards, a door and rows of windows lit from within. */
const dollsFront = (colour) =>
  once(`dolls house ${colour}`, () =>
    painted(
      256,
      256,
      `<rect width="256" height="256" fill="${colour}"/>` +
        Array.from({ length: 16 }, (_, i) => `<path d="M0 ${i * 16}H256" stroke="#000" stroke-opacity=".12"/>`).join(
          '',
        ) +
        [28, 100, 172]
          .flatMap((x) => [40, 140].map((y) => [x, y]))
          .filter(([x, y]) => !(x === 100 && y === 140))
          .map(
            ([x, y]) =>
              `<rect x="${x - 4}" y="${y - 4}" width="64" height="64" fill="#f4eee0"/><rect x="${x}" y="${y}" width="56" height="56" fill="#ffd890"/>` +
              `<path d="M${x + 28} ${y}v56M${x} ${y + 28}h56" stroke="#f4eee0" stroke-width="5"/>`,
          )
          .join('') +
        '<rect x="104" y="140" width="48" height="116" fill="#7a2a34"/><circle cx="142" cy="200" r="4" fill="#e8c060"/>' +
        '<rect x="96" y="132" width="64" height="8" fill="#f4eee0"/>',
      [{ cells: [6, 6], octaves: 3, colour: '#2a2018', strength: 0.4, offset: -0.2 }],
      { bump: 0.5 },
    ),
  );

/**
 * A dolls' house `w` wide and `h` to its eaves standing at `base` on its plinth: painted front with lit windows, a
 * steep roof of red tiles and a chimney. The plinth at its feet and the ridge of the roof take things.
 */
export function dollsHouse(stage, base, [w, h, d], yaw = 0, colour = '#e8c8a8') {
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, -0.06], [w + 0.16, 0.06, d + 0.12], wood('#5a3a24'));
    box(stage, [0, 0.06, 0], [w, h, d], plain(), paint(colour));
    stage.flat([-w / 2, h + 0.06, -0.004], [w, 0, 0], [0, -h, 0], dollsFront(colour), { glow: 0.12 });
    const tiles = once('dolls roof', () =>
      painted(
        128,
        128,
        '<rect width="128" height="128" fill="#a8483a"/>' +
          Array.from(
            { length: 8 },
            (_, r) =>
              `<path d="M0 ${r * 16 + 15}H128" stroke="#5a2018" stroke-width="3"/>` +
              Array.from(
                { length: 8 },
                (_, c) => `<path d="M${c * 16 + (r % 2) * 8} ${r * 16}v15" stroke="#5a2018" stroke-width="2"/>`,
              ).join(''),
          ).join(''),
        [{ cells: [4, 4], octaves: 3, colour: '#2a1008', strength: 0.5, offset: -0.2 }],
        { metres: 0.4, bump: 0.8 },
      ),
    );
    const rise = w * 0.42;
    const top = h + 0.06;
    for (const side of [-1, 1])
      stage.flat([(side * (w + 0.08)) / 2, top, -0.05], [(-side * (w + 0.08)) / 2, rise, 0], [0, 0, d + 0.1], tiles);
    for (const z of [0, d])
      stage.flat([-w / 2, top, z], [w, 0, 0], [w / 2, rise, 0], plain(), { ...paint(colour), triangle: true });
    box(stage, [w * 0.25, top + rise * 0.4, d * 0.4], [0.07, rise * 0.7, 0.07], plain(), paint('#8a4a3a'));
    stage.light([0, 0.25, d * 0.4], '#ffb060', 0.18, { fill: true });
    stage.rest([-w / 2 - 0.04, 0.06, -0.09], [w / 2 + 0.04, 0.06, -0.09], { room: 0.5, tag: 'table' });
  });
}

/**
 * A rocking horse facing along +x at `base`, turned by `yaw`: dapple-grey body and head, a dark mane, a red saddle,
 * on curved rockers. Its saddle takes things.
 */
export function rockingHorse(stage, base, yaw = 0, size = 1) {
  stage.at(base, [yaw], () => {
    const dapple = once('dapple', () =>
      painted(
        256,
        256,
        '<rect width="256" height="256" fill="#e8e4dc"/>' +
          Array.from(
            { length: 60 },
            (_, i) =>
              `<circle cx="${(i * 73) % 256}" cy="${(i * 131) % 256}" r="${6 + (i % 5) * 2}" fill="#8a8a90" opacity=".45"/>`,
          ).join(''),
        [{ cells: [6, 6], octaves: 3, colour: '#3a3a40', strength: 0.3, offset: -0.1 }],
        { metres: 0.6, bump: 0.4 },
      ),
    );
    const s = size;
    const red = wood('#8a2a24');
    // Rockers: two curved runners joined by struts.
    for (const z of [-0.16 * s, 0.16 * s]) {
      stage.mesh(
        16,
        1,
        (u, v) => {
          const x = (u - 0.5) * 1.2 * s;
          return [x, 0.05 * s + (x * x) / (1.6 * s) + v * 0.05 * s, z];
        },
        red,
      );
      stage.mesh(
        16,
        1,
        (u, v) => {
          const x = (u - 0.5) * 1.2 * s;
          return [x, 0.05 * s + (x * x) / (1.6 * s), z + (v - 0.5) * 0.05 * s];
        },
        red,
      );
    }
    for (const x of [-0.3, 0.3]) box(stage, [x * s, 0.1 * s, -0.18 * s], [0.05 * s, 0.04 * s, 0.36 * s], red);
    // Legs splayed to the rockers.
    for (const [x, z] of [
      [-0.26, -0.13],
      [-0.26, 0.13],
      [0.26, -0.13],
      [0.26, 0.13],
    ])
      stage.at([x * s, 0.12 * s, z * s], [0, 0, (x > 0 ? 1 : -1) * -12], () =>
        lathe(
          stage,
          [0, 0, 0],
          s,
          [
            [0.03, 0],
            [0.028, 0.1],
            [0.04, 0.36],
          ],
          dapple,
        ),
      );
    // The body: a long rounded barrel along x.
    stage.mesh(
      18,
      12,
      (u, v) => {
        const x = (u - 0.5) * 0.72 * s;
        const a = v * 2 * Math.PI;
        const r = 0.15 * s * Math.sqrt(Math.max(0.05, 1 - (2 * (u - 0.5)) ** 4));
        return [x, 0.58 * s + r * Math.sin(a) * 1.05, r * Math.cos(a)];
      },
      dapple,
    );
    // Neck and head, raised and a little forward.
    stage.at([0.3 * s, 0.62 * s, 0], [0, 0, 35], () => {
      box(stage, [0, 0, -0.07 * s], [0.14 * s, 0.38 * s, 0.14 * s], dapple);
      box(stage, [0.05 * s, 0.34 * s, -0.06 * s], [0.14 * s, 0.12 * s, 0.12 * s], dapple);
    });
    stage.at([0.5 * s, 0.9 * s, 0], [0, 0, -50], () => {
      box(stage, [0, 0, -0.055 * s], [0.11 * s, 0.28 * s, 0.11 * s], dapple);
      for (const z of [-0.03, 0.03])
        box(stage, [-0.02 * s, 0.26 * s, z * s - 0.01 * s], [0.03 * s, 0.07 * s, 0.02 * s], dapple);
    });
    const mane = paint('#3a2a24');
    stage.at([0.27 * s, 0.72 * s, 0], [0, 0, 35], () =>
      box(stage, [-0.08 * s, 0, -0.02 * s], [0.04 * s, 0.42 * s, 0.04 * s], plain(), mane),
    );
    lathe(
      stage,
      [-0.36 * s, 0.6 * s, 0],
      s,
      [
        [0.03, 0],
        [0.05, -0.15],
        [0.02, -0.3],
      ],
      plain(),
      mane,
    );
    box(stage, [-0.02 * s, 0.69 * s, -0.15 * s], [0.24 * s, 0.05 * s, 0.3 * s], smooth(), {
      ...paint('#9a2a2a', 0.3),
      wrap: 0.4,
    });
    box(stage, [-0.02 * s, 0.45 * s, -0.155 * s], [0.04 * s, 0.26 * s, 0.31 * s], smooth(), paint('#6a1a1a', 0.2));
    stage.rest([-0.08 * s, 0.74 * s, 0], [0.04 * s, 0.74 * s, 0], { room: 0.3, tag: 'table' });
  });
}

/** Bunting of triangular flags in `colours` strung from `a` to `b` with a little sag; all in the current frame. */
export function bunting(stage, a, b, colours, { count = 12, sag = 0.12, flag = 0.14 } = {}) {
  const at = (t) => [
    a[0] + (b[0] - a[0]) * t,
    a[1] + (b[1] - a[1]) * t - sag * 4 * t * (1 - t),
    a[2] + (b[2] - a[2]) * t,
  ];
  stage.mesh(
    count * 2,
    1,
    (u, v) => {
      const p = at(u);
      return [p[0], p[1] + (v - 0.5) * 0.008, p[2] - 0.005];
    },
    plain(),
    paint('#e8e0d0'),
  );
  for (let i = 0; i < count; i++) {
    const [p, q] = [at((i + 0.1) / count), at((i + 0.9) / count)];
    const mid = at((i + 0.5) / count);
    stage.flat(
      p,
      [q[0] - p[0], q[1] - p[1], q[2] - p[2]],
      [mid[0] - p[0], mid[1] - p[1] - flag, mid[2] - p[2] - 0.01],
      plain(),
      {
        ...paint(colours[i % colours.length], 0.05),
        triangle: true,
        wrap: 0.5,
      },
    );
  }
}

/** A round rag rug of rings in `colours`, `r` in radius, lying at `base`. */
export function roundRug(stage, base, r, colours) {
  const texture = once(`round rug ${colours.join(' ')}`, () =>
    painted(
      256,
      256,
      Array.from(
        { length: 8 },
        (_, k) => `<circle cx="128" cy="128" r="${126 - k * 15}" fill="${colours[k % colours.length]}"/>`,
      ).join('') +
        Array.from(
          { length: 8 },
          (_, k) =>
            `<circle cx="128" cy="128" r="${120 - k * 15}" fill="none" stroke="#000" stroke-opacity=".15" stroke-width="2" stroke-dasharray="3 4"/>`,
        ).join(''),
      [{ cells: [40, 40], octaves: 2, colour: '#1a1010', strength: 0.6, offset: -0.3 }],
      { bump: 0.7, metres: r * 2 },
    ),
  );
  const disc = once('disc', () => painted(128, 128, '<circle cx="64" cy="64" r="63" fill="#fff"/>'));
  stage.flat([base[0] - r, base[1] + 0.004, base[2] + r], [2 * r, 0, 0], [0, 0, -2 * r], texture, { mask: disc });
}

/** One face of a letter block: a letter in a border on `colour`. */
const blockFace = (letter, colour) =>
  once(`block ${letter} ${colour}`, () =>
    painted(
      64,
      64,
      `<rect width="64" height="64" fill="${colour}"/><rect x="5" y="5" width="54" height="54" fill="none" stroke="#f8f0dc" stroke-width="4"/>` +
        `<text x="32" y="47" font-family="serif" font-size="40" font-weight="bold" text-anchor="middle" fill="#f8f0dc">${letter}</text>`,
      [],
      { bump: 0.5, metres: 0.07 },
    ),
  );

const BLOCK_COLOURS = ['#b8463a', '#3a6a9a', '#d8a030', '#4a8a5a'];

/**
 * Letter blocks `side` metres across: `rows` is how many stand in each course from the bottom up (a tower when all
 * are one, a pyramid when they fall), each a little askew; the top of the pile takes things.
 */
export function letterBlocks(stage, base, rows, random, side = 0.07) {
  stage.at(base, [random(-20, 20)], () => {
    rows.forEach((count, level) => {
      for (let i = 0; i < count; i++) {
        const x = (i - (count - 1) / 2) * (side + 0.006);
        stage.at([x, level * side, 0], [random(-12, 12)], () => {
          const letter = 'ABCDEFGHKMPRSTW'[random.int(0, 14)];
          const face = blockFace(letter, random.pick(BLOCK_COLOURS));
          box(stage, [0, 0, -side / 2], [side, side, side], face);
        });
      }
    });
  });
}
