// The furniture of a child's room: striped paper with stars, painted floorboards, a little painted bed under a
// patchwork of stars, a toy chest, a dolls' house with its windows lit, a carved dapple-grey rocking horse, bunting,
// a round rag rug, a mobile to hang over a bed, patchwork floor cushions, a toy drum, a pull-along cart and a roof
// window for a room under the eaves.
import { BRASS, paint, plain, wood } from './materials.mjs';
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

/**
 * Floorboards painted `colour` and scrubbed pale where the children play: `count` boards across the tile, each a
 * little off the paint's colour, worn through to the wood here and there, with their joints and nail heads.
 */
export const paintedBoards = (colour, count = 8) =>
  once(`painted boards ${colour} ${count}`, () => {
    const size = 512;
    const step = size / count;
    const shade = (i, k) => ((i * 7 + k * 3) % 5) * 0.035 - 0.07;
    return painted(
      size,
      size,
      '<rect width="512" height="512" fill="#2a2018"/>' +
        Array.from({ length: count }, (_, i) => {
          const joint = ((i * 197 + 60) % (size - 80)) + 40;
          const wear = (i * 131 + 20) % (size - 120);
          return (
            `<rect x="0" y="${i * step + 1.5}" width="${size}" height="${step - 3}" fill="${colour}"/>` +
            `<rect x="0" y="${i * step + 1.5}" width="${size}" height="${step - 3}" fill="${shade(i, 0) < 0 ? '#000' : '#fff'}" opacity="${Math.abs(shade(i, 0)).toFixed(3)}"/>` +
            `<ellipse cx="${wear + 50}" cy="${i * step + step / 2}" rx="60" ry="${step / 3}" fill="#8a6a48" opacity=".28"/>` +
            `<path d="M${joint} ${i * step}v${step}" stroke="#2a2018" stroke-width="2.5"/>` +
            [-7, 7]
              .map((d) => `<circle cx="${joint + d}" cy="${i * step + step / 2}" r="1.6" fill="#3a3028"/>`)
              .join('')
          );
        }).join(''),
      [
        { cells: [3, 32], octaves: 3, colour: '#3a2a1c', strength: 0.45, offset: -0.3 },
        { cells: [6, 6], octaves: 3, colour: '#2a2018', strength: 0.35, offset: -0.2 },
      ],
      { metres: 1.6, bump: 0.5 },
    );
  });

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
        box(stage, [(side * (w - 0.04)) / 2, 0.04, -d / 2], [0.04, h - 0.04, d], smooth(), painting);
      box(stage, [0, 0.04, d / 2 - 0.04], [w, h - 0.04, 0.04], smooth(), painting);
      box(stage, [0, 0.04, -d / 2], [w, h * 0.7, d], plain(), paint('#3a2418'));
      box(stage, [0, 0.04, -d / 2], [w, h - 0.04, 0.02], smooth(), painting);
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
        box(stage, [0, 0, -lid[2]], [lid[0], lid[1], lid[2]], smooth(), paint(trim, 0.2)),
      );
    } else {
      box(stage, [0, 0.04, -d / 2], [w, h - 0.1, d], smooth(), painting);
    }
    stage.flat([-w / 2, h - 0.06, -d / 2 - 0.003], [w, 0, 0], [0, -(h - 0.1), 0], front, { spec: 0.15 });
    if (!open) box(stage, [0, h - 0.06, -d / 2 - 0.02], lid, smooth(), paint(trim, 0.2));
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
    painted(
      64,
      64,
      '<mask id="m"><rect width="64" height="64" fill="#fff"/><circle cx="40" cy="26" r="22" fill="#000"/></mask>' +
        '<circle cx="30" cy="32" r="27" fill="#fff" mask="url(#m)"/>',
    ),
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
    box(stage, [0, 0.06, 0], [w, h, d], smooth(), paint(colour));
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
      stage.flat([-w / 2, top, z], [w, 0, 0], [w / 2, rise, 0], smooth(), { ...paint(colour), triangle: true });
    box(stage, [w * 0.25, top + rise * 0.4, d * 0.4], [0.07, rise * 0.7, 0.07], plain(), paint('#8a4a3a'));
    stage.light([0, 0.25, d * 0.4], '#ffb060', 0.18, { fill: true });
    stage.rest([-w / 2 - 0.04, 0.06, -0.09], [w / 2 + 0.04, 0.06, -0.09], { room: 0.5, tag: 'table' });
  });
}

/**
 * A carved tube along the curve `path(t)` (t from 0 to 1) in the x-y plane of the current frame, its section an
 * ellipse `radius(t)` = [up from the curve, across in z]: a horse's body, neck, head and legs.
 */
function carved(stage, path, radius, texture, options = {}, [along, round] = [14, 12]) {
  stage.mesh(
    along,
    round,
    (u, v) => {
      const p = path(u);
      const q = path(Math.min(1, u + 0.01));
      const b = path(Math.max(0, u - 0.01));
      const [tx, ty] = [q[0] - b[0], q[1] - b[1]];
      const l = Math.hypot(tx, ty) || 1;
      const [ry, rz] = radius(u);
      const a = v * 2 * Math.PI;
      return [p[0] - (ty / l) * ry * Math.cos(a), p[1] + (tx / l) * ry * Math.cos(a), (p[2] ?? 0) + rz * Math.sin(a)];
    },
    texture,
    options,
  );
}

/** A point on the curve through `points` at t, each span a smooth blend of its two ends. */
const curve = (points) => (t) => {
  const k = Math.min(points.length - 2, Math.floor(t * (points.length - 1)));
  const f = t * (points.length - 1) - k;
  const e = f * f * (3 - 2 * f);
  return points[k].map((x, c) => x + (points[k + 1][c] - x) * (c === 2 ? f : (f + e) / 2));
};

/**
 * A carved rocking horse facing along +x at `base`, turned by `yaw`, `size` times a horse 1.2 m from rocker tip to
 * rocker tip: a dapple-grey body swelling at chest and rump, an arched neck and a long head with pricked ears, a dark
 * carved mane and a hair tail, legs stretched fore and aft in a gallop to hooves fixed on bow rockers, a red saddle
 * on its cloth and a bridle. Its saddle takes things.
 */
export function rockingHorse(stage, base, yaw = 0, size = 1) {
  stage.at(base, [yaw], () => {
    const dapple = once('dapple', () =>
      painted(
        256,
        256,
        '<rect width="256" height="256" fill="#ece8e0"/>' +
          Array.from(
            { length: 60 },
            (_, i) =>
              `<circle cx="${(i * 73) % 256}" cy="${(i * 131) % 256}" r="${5 + (i % 5) * 2}" fill="#7a7a84" opacity=".4"/>`,
          ).join(''),
        [{ cells: [6, 6], octaves: 3, colour: '#3a3a40', strength: 0.25, offset: -0.1 }],
        { metres: 0.5, bump: 0.3 },
      ),
    );
    const s = size;
    const S = (points) => points.map((p) => p.map((x) => x * s));
    const coat = { ...paint('#ffffff', 0.35), wrap: 0.3 };
    const dark = { ...paint('#3a2a22', 0.25), wrap: 0.3 };
    const red = { ...paint('#a02a24', 0.4), wrap: 0.3 };
    const rockerWood = wood('#7a3a24');
    // Bow rockers, curling up a little at either end, joined by a footboard and a stretcher at each pair of hooves.
    for (const z of [-0.17, 0.17])
      carved(
        stage,
        (t) => {
          const x = (t - 0.5) * 1.25 * s;
          return [x, 0.035 * s + (x * x) / (1.5 * s) + Math.max(0, Math.abs(x) - 0.52 * s) * 0.6, z * s];
        },
        () => [0.035 * s, 0.022 * s],
        rockerWood,
        { spec: 0.2 },
        [18, 8],
      );
    for (const x of [-0.4, 0.4])
      box(stage, [x * s, 0.035 * s + (x * s) ** 2 / (1.5 * s), -0.18 * s], [0.06 * s, 0.04 * s, 0.36 * s], rockerWood);
    box(stage, [0, 0.06 * s, -0.18 * s], [0.5 * s, 0.025 * s, 0.36 * s], rockerWood);
    // Legs in a gallop: the forelegs reaching forward, the hind ones thrown back, each to a dark hoof on a rocker.
    for (const [hip, knee, hoof] of [
      [
        [0.2, 0.52],
        [0.3, 0.36],
        [0.4, 0.16],
      ],
      [
        [-0.22, 0.52],
        [-0.34, 0.38],
        [-0.4, 0.16],
      ],
    ])
      for (const z of [-0.075, 0.075]) {
        const side = z * 1.9;
        const leg = curve(
          S([
            [...hip, z],
            [...knee, (z + side) / 2],
            [...hoof, side],
          ]),
        );
        carved(
          stage,
          (t) => leg(t * 0.9),
          (t) => [(0.05 - 0.028 * t) * s, (0.04 - 0.02 * t) * s],
          dapple,
          coat,
          [10, 8],
        );
        const h = leg(0.9);
        lathe(
          stage,
          [h[0], h[1] - 0.035 * s, h[2]],
          s,
          [
            [0.028, 0],
            [0.026, 0.03],
            [0.018, 0.045],
          ],
          plain(),
          dark,
        );
      }
    // The body: deeper at the chest than the rump, rounded at both ends.
    carved(
      stage,
      (t) => [(t - 0.5) * 0.66 * s, (0.6 + 0.03 * Math.sin(Math.PI * t)) * s, 0],
      (t) => {
        const round = Math.sqrt(Math.max(0.02, 1 - (2 * t - 1) ** 6));
        return [(0.13 + 0.025 * t) * round * s, 0.12 * round * s];
      },
      dapple,
      coat,
      [18, 14],
    );
    // The neck arches up from the chest to the poll; the long head bends down from there to the muzzle.
    const neck = curve(
      S([
        [0.22, 0.62, 0],
        [0.33, 0.8, 0],
        [0.38, 0.96, 0],
      ]),
    );
    carved(stage, neck, (t) => [(0.11 - 0.045 * t) * s, (0.08 - 0.035 * t) * s], dapple, coat, [12, 12]);
    const head = curve(
      S([
        [0.36, 0.99, 0],
        [0.47, 0.93, 0],
        [0.56, 0.84, 0],
      ]),
    );
    carved(
      stage,
      head,
      (t) => [(0.065 - 0.02 * t) * Math.sqrt(Math.max(0.15, 1 - t ** 6)) * s, (0.05 - 0.015 * t) * s],
      dapple,
      coat,
      [12, 12],
    );
    // Pricked ears, eyes and nostrils, and a red bridle round the nose and behind the ears.
    for (const z of [-0.025, 0.025]) {
      stage.at([0.35 * s, 1.03 * s, z * s], [0, 0, 20], () =>
        lathe(
          stage,
          [0, 0, 0],
          s,
          [
            [0.016, 0],
            [0.012, 0.04],
            [0.001, 0.06],
          ],
          dapple,
          coat,
        ),
      );
      for (const [x, y, r] of [
        [0.43, 0.965, 0.011],
        [0.565, 0.835, 0.007],
      ])
        lathe(
          stage,
          [x * s, (y - r) * s, z * 1.75 * s],
          s,
          [
            [0.001, 0],
            [r, r],
            [0.001, 2 * r],
          ],
          plain(),
          { ...paint('#1a1210', 0.6) },
        );
    }
    const tangent = (f, t) => {
      const [a, b] = [f(Math.max(0, t - 0.02)), f(Math.min(1, t + 0.02))];
      const l = Math.hypot(b[0] - a[0], b[1] - a[1]) || 1;
      return [(b[0] - a[0]) / l, (b[1] - a[1]) / l];
    };
    for (const [t, r] of [
      [0.72, 0.052],
      [0.12, 0.062],
    ]) {
      const p = head(t);
      const [tx, ty] = tangent(head, t);
      stage.at([p[0], p[1], 0], [0, 0, (Math.atan2(tx, -ty) * 180) / Math.PI], () =>
        ring(stage, [0, 0, 0], r * s, 0.006 * s, plain(), red),
      );
    }
    // The mane: a carved crest along the top of the neck, and a forelock between the ears.
    carved(
      stage,
      (t) => {
        const k = 1 - t * 0.95;
        const p = neck(k);
        const [tx, ty] = tangent(neck, k);
        const r = (0.11 - 0.045 * k) * s * 0.85;
        return [p[0] - ty * r, p[1] + tx * r, 0];
      },
      (t) => [(0.028 + 0.01 * Math.sin(t * 19)) * s, 0.016 * s],
      plain(),
      dark,
      [16, 8],
    );
    // The tail, a hank of real hair swept back and down from the rump.
    carved(
      stage,
      curve(
        S([
          [-0.33, 0.66, 0],
          [-0.43, 0.6, 0],
          [-0.46, 0.42, 0],
        ]),
      ),
      (t) => [(0.025 + 0.02 * Math.sin(Math.PI * t)) * s, (0.02 + 0.012 * t) * s],
      plain(),
      dark,
      [10, 8],
    );
    // The saddle on its cloth, with the girth under the belly and a stirrup hanging on either side.
    carved(
      stage,
      (t) => [(t - 0.5) * 0.24 * s - 0.02 * s, 0.735 * s + 0.02 * s * (2 * t - 1) ** 2, 0],
      () => [0.025 * s, 0.135 * s],
      plain(),
      red,
      [8, 10],
    );
    // The cloth is draped over the barrel, its edges falling part way down the flanks.
    stage.mesh(
      8,
      10,
      (u, v) => {
        const t = 0.5 + ((u - 0.5) * 0.3 - 0.02) / 0.66;
        const round = Math.sqrt(Math.max(0.02, 1 - (2 * t - 1) ** 6));
        const a = (v - 0.5) * Math.PI * 1.05;
        const [ry, rz] = [(0.13 + 0.025 * t) * round * s + 0.006 * s, 0.12 * round * s + 0.006 * s];
        return [(t - 0.5) * 0.66 * s, (0.6 + 0.03 * Math.sin(Math.PI * t)) * s + ry * Math.cos(a), rz * Math.sin(a)];
      },
      plain(),
      { ...paint('#2a4a7a', 0.1), wrap: 0.4 },
    );
    for (const z of [-0.15, 0.15]) {
      box(stage, [0, 0.42 * s, z * s - 0.004], [0.008 * s, 0.3 * s, 0.008], plain(), dark);
      ring(stage, [0, 0.4 * s, z * s], 0.02 * s, 0.005 * s, plain(), BRASS);
    }
    stage.rest([-0.08 * s, 0.76 * s, 0], [0.04 * s, 0.76 * s, 0], { room: 0.3, tag: 'table' });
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

/**
 * A round rag rug of rings in `colours`, `r` in radius, lying `lift` above `base`; `filter` reads its texture over
 * each pixel's patch of it, for a rug seen close and slantwise.
 */
export function roundRug(stage, base, r, colours, { lift = 0.004, filter = false } = {}) {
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
  stage.flat([base[0] - r, base[1] + lift, base[2] + r], [2 * r, 0, 0], [0, 0, -2 * r], texture, {
    mask: disc,
    filter,
  });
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

/**
 * A roof window let into a slope, built in the slope's own frame: x down the slope, y out through the roof, z along
 * the room. The opening runs from `x0` to `x1` and `z0` to `z1`; the roof leaves a hole for it. Deep white-painted
 * linings run up through the roof to a frame with one glazing bar, and the night sky `view` shines beyond.
 */
export function roofWindow(stage, [x0, x1], [z0, z1], view, { frame = '#f4ecdc', lining = 0.2 } = {}) {
  const [w, d] = [x1 - x0, z1 - z0];
  // The sky lies wide beyond the glass: seen from below, the eye looks up through the opening and far along the room.
  stage.flat([x0 - 0.6, lining + 0.3, z0 - 0.4], [w + 1.2, 0, 0], [0, 0, d + 2.2], view, { glow: 0.9 });
  const white = paint('#e8e0d0', 0.1);
  for (const x of [x0, x1]) stage.flat([x, 0, z0], [0, lining, 0], [0, 0, d], smooth(), white);
  for (const z of [z0, z1]) stage.flat([x0, 0, z], [0, lining, 0], [w, 0, 0], smooth(), white);
  const joinery = paint(frame, 0.2);
  const bar = 0.05;
  for (const x of [x0 + bar / 2, x1 - bar / 2]) box(stage, [x, lining - 0.06, z0], [bar, 0.06, d], smooth(), joinery);
  for (const z of [z0, (z0 + z1) / 2 - bar / 2, z1 - bar])
    box(stage, [(x0 + x1) / 2, lining - 0.06, z], [w, 0.06, bar], smooth(), joinery);
}

/** A toy drum `r` in radius and `h` high, painted `colour` with pale hoops at top and foot; its skin takes things. */
export function toyDrum(stage, base, r, h, colour = '#b8463a') {
  const [x, y, z] = base;
  lathe(
    stage,
    [x, y, z],
    1,
    [
      [r, 0],
      [r, h],
      [0.001, h],
    ],
    plain(),
    { ...paint(colour, 0.3), wrap: 0.3 },
  );
  for (const level of [0.012, h - 0.012])
    ring(stage, [x, y + level, z], r + 0.006, 0.012, smooth(), paint('#f0e4c8', 0.2));
  stage.rest([x - r * 0.4, y + h, z], [x + r * 0.4, y + h, z], { room: 0.3, tag: 'table' });
}

/** A wooden pull-along cart `w` long, turned by `yaw`, on four red wheels, with its cord trailing; it holds blocks. */
export function toyCart(stage, base, w, yaw, random) {
  stage.at(base, [yaw], () => {
    const d = w * 0.6;
    const pine = wood('#c8a070');
    box(stage, [0, 0.05, -d / 2], [w, 0.03, d], pine);
    for (const side of [-1, 1]) box(stage, [0, 0.08, side * (d / 2) - (side > 0 ? 0.015 : 0)], [w, 0.07, 0.015], pine);
    for (const end of [-1, 1]) box(stage, [(end * (w - 0.015)) / 2, 0.08, -d / 2], [0.015, 0.07, d], pine);
    for (const x of [-w * 0.32, w * 0.32])
      for (const z of [-d / 2 - 0.012, d / 2 + 0.012])
        stage.at([x, 0.045, z], [0, 90], () =>
          lathe(
            stage,
            [0, -0.01, 0],
            1,
            [
              [0.045, 0],
              [0.045, 0.02],
              [0.001, 0.02],
            ],
            plain(),
            paint('#a83a30', 0.3),
          ),
        );
    box(stage, [w / 2 + 0.12, 0.004, -0.003], [0.26, 0.006, 0.006], plain(), paint('#e8dcc0'));
    letterBlocks(stage, [-w * 0.15, 0.08, 0], [2], random, 0.06);
    stage.rest([w * 0.1, 0.08, 0], [w * 0.3, 0.08, 0], { room: 0.3, tag: 'table' });
  });
}
