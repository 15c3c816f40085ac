// The fittings of a bathroom: glazed wall tiles, a chequered or octagon-tiled floor, a boarded ceiling, a bath on
// claw feet, a water closet, linen shelves, a basin on a pedestal or a marble washstand, a cabinet of bottles, towel
// rails, a clothes airer and a radiator.
import { BRASS, paint, plain, wood } from './materials.mjs';
import { smooth } from './parlour.mjs';
import { stock } from './containers.mjs';
import { box, lathe, rod } from './shapes.mjs';
import { once, painted } from './textures.mjs';

/** Glazed brick tiles laid in courses, `colour` with a paler glaze where the light catches each one. */
export const glazedTiles = (colour, grout = '#e8e4da') =>
  once(`glazed tiles ${colour}`, () =>
    painted(
      256,
      256,
      `<rect width="256" height="256" fill="${grout}"/>` +
        Array.from({ length: 16 }, (_, r) =>
          Array.from({ length: 5 }, (_, c) => {
            const x = c * 64 - (r % 2) * 32;
            return (
              `<rect x="${x + 1.5}" y="${r * 16 + 1.5}" width="61" height="13" rx="2" fill="${colour}"/>` +
              `<rect x="${x + 6}" y="${r * 16 + 3}" width="40" height="3" rx="1.5" fill="#fff" opacity=".22"/>`
            );
          }).join(''),
        ).join(''),
      [{ cells: [8, 8], octaves: 3, colour: '#1a2a2a', strength: 0.25, offset: -0.1 }],
      { metres: 0.8, bump: 0.5 },
    ),
  );

/** A chequered floor of square tiles in two colours. */
export const chequer = (a, b) =>
  once(`chequer ${a} ${b}`, () =>
    painted(
      256,
      256,
      `<rect width="256" height="256" fill="#888"/>` +
        Array.from({ length: 16 }, (_, i) => {
          const [x, y] = [(i % 4) * 64, ((i / 4) | 0) * 64];
          return `<rect x="${x + 1}" y="${y + 1}" width="62" height="62" fill="${((i % 4) + ((i / 4) | 0)) % 2 ? a : b}"/>`;
        }).join(''),
      [
        { cells: [4, 4], octaves: 3, colour: '#3a3028', strength: 0.35, offset: -0.15 },
        { cells: [40, 40], octaves: 2, colour: '#201810', strength: 0.3, offset: -0.15 },
      ],
      { metres: 1.0, bump: 0.3 },
    ),
  );

/** The water of a bath: pale blue-green under a skin of suds. */
const water = () =>
  once('bath water', () =>
    painted(
      256,
      128,
      '<rect width="256" height="128" fill="#8ab8b8"/>' +
        Array.from(
          { length: 40 },
          (_, i) =>
            `<circle cx="${(i * 71) % 256}" cy="${(i * 37) % 128}" r="${5 + (i % 4) * 4}" fill="#f4f4f0" opacity=".8"/>`,
        ).join(''),
      [{ cells: [8, 4], octaves: 3, colour: '#2a4a50', strength: 0.4, offset: -0.2 }],
      { bump: 0.6 },
    ),
  );

/**
 * A bath `l` long and `w` wide standing on four claw feet at `base`, its long side to the viewer: a rolled rim, a
 * glossy enamel inside, water with suds and brass taps at the far end. Its rim takes things at its rolled end,
 * by the taps and in a soap dish hooked over it.
 */
export function clawBath(stage, base, l, w, { outside = '#2e5a52' } = {}) {
  stage.at(base, [], () => {
    const [a, b, h, foot] = [l / 2, w / 2, 0.5, 0.16];
    // The tub: a rounded-oblong section that flares to its rim.
    const shell = (inner) => (u, v) => {
      const t = u * 2 * Math.PI;
      const k = (inner ? 0.92 : 1) * (0.86 + 0.14 * v);
      const [c, s] = [Math.cos(t), Math.sin(t)];
      const r = (Math.abs(c) ** 3 + Math.abs(s) ** 3) ** (-1 / 3);
      return [a * k * r * c, foot + (inner ? 0.08 + v * (h - 0.08) : v * h), b * k * r * s];
    };
    stage.mesh(40, 6, shell(false), smooth(), { ...paint(outside, 0.5), wrap: 0.3 });
    stage.mesh(40, 6, shell(true), smooth(), { ...paint('#f4f2ec', 0.9), wrap: 0.4 });
    stage.mesh(
      40,
      3,
      (u, v) => {
        const t = u * 2 * Math.PI;
        const [c, s] = [Math.cos(t), Math.sin(t)];
        const r = (Math.abs(c) ** 3 + Math.abs(s) ** 3) ** (-1 / 3);
        const lip = 0.96 + 0.04 * Math.sin(v * Math.PI);
        return [a * lip * r * c, foot + h + 0.025 * Math.sin(v * Math.PI), b * lip * r * s];
      },
      smooth(),
      { ...paint('#f8f6f0', 0.9), wrap: 0.4 },
    );
    stage.flat([-a * 0.82, foot + h - 0.06, b * 0.78], [l * 0.82, 0, 0], [0, 0, -w * 0.78], water(), {
      mask: once('bath oval', () =>
        painted(128, 64, '<rect x="2" y="2" width="124" height="60" rx="26" fill="#fff"/>'),
      ),
      spec: 1.2,
    });
    for (const [x, z] of [
      [-a * 0.7, -b * 0.55],
      [a * 0.7, -b * 0.55],
      [-a * 0.7, b * 0.55],
      [a * 0.7, b * 0.55],
    ])
      lathe(
        stage,
        [x, 0, z],
        1,
        [
          [0.06, 0],
          [0.045, 0.03],
          [0.03, 0.08],
          [0.05, foot + 0.02],
        ],
        plain(),
        BRASS,
      );
    // Taps on the far rim, at the right-hand end.
    for (const dz of [-0.09, 0.09]) {
      lathe(
        stage,
        [a * 0.78, foot + h, dz + b * 0.2],
        1,
        [
          [0.025, 0],
          [0.018, 0.1],
          [0.04, 0.12],
          [0.04, 0.14],
          [0.001, 0.15],
        ],
        plain(),
        BRASS,
      );
    }
    box(stage, [a * 0.7, foot + h + 0.09, b * 0.15], [0.16, 0.03, 0.03], plain(), BRASS);
    // Its rim takes things only at a few short places of its own: the rolled end away from the taps, a stretch of
    // the near rim by the taps, and a wire soap dish hooked over the near rim.
    const rim = foot + h + 0.03;
    stage.rest([-a * 0.98, rim, -b * 0.3], [-a * 0.98, rim, b * 0.3], { room: 0.4, tag: 'table' });
    stage.rest([a * 0.3, rim, -b * 0.97], [a * 0.45, rim, -b * 0.97], { room: 0.4, tag: 'table' });
    stage.at([-a * 0.3, rim, -b], [], () => {
      for (const dx of [-0.07, 0.07]) box(stage, [dx, -0.05, -0.005], [0.012, 0.06, 0.05], plain(), BRASS);
      box(stage, [0, -0.06, -0.12], [0.18, 0.012, 0.12], plain(), BRASS);
      for (const dz of [-0.12, -0.005]) box(stage, [0, -0.06, dz], [0.18, 0.03, 0.008], plain(), BRASS);
      stage.rest([-0.03, -0.048, -0.06], [0.03, -0.048, -0.06], {
        room: 0.3,
        tag: 'table',
        groups: ['soap', 'sponge'],
      });
    });
  });
}

/** A basin's brass tap standing at `at`, its spout turned up from the deck. */
function basinTap(stage, at) {
  lathe(
    stage,
    at,
    1,
    [
      [0.02, 0],
      [0.015, 0.08],
      [0.035, 0.1],
      [0.001, 0.12],
    ],
    plain(),
    BRASS,
  );
}

/**
 * A basin on a fluted pedestal against a wall at z, `base` its foot, with brass taps, a splashback of tiles and a
 * looking-glass above in a frame; a glass shelf under the glass. The basin's rim and the shelf take things.
 */
export function pedestalBasin(stage, base, yaw = 0, { glassView }) {
  stage.at(base, [yaw], () => {
    const china = { ...paint('#f6f4ee', 0.8), wrap: 0.3 };
    lathe(
      stage,
      [0, 0, 0.3],
      1,
      [
        [0.14, 0],
        [0.1, 0.05],
        [0.07, 0.2],
        [0.08, 0.6],
        [0.14, 0.72],
      ],
      smooth(),
      china,
    );
    box(stage, [0, 0.72, 0.08], [0.62, 0.14, 0.44], smooth(), china);
    stage.flat([-0.25, 0.861, 0.48], [0.5, 0, 0], [0, 0, -0.3], plain(), {
      mask: once('basin bowl', () => painted(64, 64, '<ellipse cx="32" cy="32" rx="31" ry="29" fill="#fff"/>')),
      ...paint('#c8ccc8', 1),
    });
    for (const dx of [-0.14, 0.14]) basinTap(stage, [dx, 0.86, 0.46]);
    const frame = paint('#c89a48', 0.9);
    box(stage, [0, 1.25, 0.5], [0.6, 0.76, 0.03], plain(), frame);
    stage.flat([-0.26, 1.97, 0.495], [0.52, 0, 0], [0, -0.68, 0], glassView, { spec: 1.2, glow: 0.4 });
    box(stage, [0, 1.16, 0.32], [0.6, 0.02, 0.18], plain(), { tint: '#d8e8e4', spec: 1.2 });
    for (const dx of [-0.28, 0.28]) box(stage, [dx, 1.12, 0.48], [0.02, 0.06, 0.03], plain(), BRASS);
    stage.rest([-0.25, 0.86, 0.12], [-0.12, 0.86, 0.12], { room: 0.3, tag: 'table' });
    stage.rest([0.12, 0.86, 0.12], [0.25, 0.86, 0.12], { room: 0.3, tag: 'table' });
    stage.rest([-0.26, 1.18, 0.35], [0.26, 1.18, 0.35], { room: 0.3, tag: 'shelf' });
  });
}

/** A towel of `colour` folded over a rail: two faces hanging `drop` down, striped at the ends. */
export function towel(stage, [x, y, z], w, drop, colour, stripe = '#f4f0e4') {
  const cloth = once(`towel ${colour} ${stripe}`, () =>
    painted(
      64,
      128,
      `<rect width="64" height="128" fill="${colour}"/><rect y="104" width="64" height="6" fill="${stripe}"/><rect y="114" width="64" height="3" fill="${stripe}"/>` +
        Array.from({ length: 16 }, (_, i) => `<path d="M${i * 4} 0V128" stroke="#000" stroke-opacity=".06"/>`).join(''),
      [{ cells: [32, 64], octaves: 2, colour: '#202020', strength: 0.4, offset: -0.2 }],
      { bump: 1 },
    ),
  );
  stage.mesh(8, 6, (u, v) => [x - w / 2 + u * w, y - v * drop, z - 0.025 - 0.012 * Math.sin(u * 9 + v * 2)], cloth, {
    wrap: 0.6,
  });
  stage.mesh(8, 6, (u, v) => [x - w / 2 + u * w, y - v * drop * 0.8, z + 0.025], cloth, { wrap: 0.6 });
}

/** A brass towel rail on two posts, `w` long and `h` high, with towels of `colours` over its bars. */
export function towelRail(stage, base, w, yaw = 0, colours = ['#e8e0d0', '#b85a4a']) {
  stage.at(base, [yaw], () => {
    for (const x of [-w / 2, w / 2]) box(stage, [x, 0, -0.02], [0.03, 0.95, 0.03], plain(), BRASS);
    for (const [y, z] of [
      [0.92, 0],
      [0.6, 0.08],
    ])
      box(stage, [0, y, z - 0.01], [w, 0.02, 0.02], plain(), BRASS);
    towel(stage, [-w * 0.2, 0.93, 0], w * 0.5, 0.5, colours[0]);
    towel(stage, [w * 0.25, 0.61, 0.08], w * 0.4, 0.35, colours[1]);
    stage.peg([w * 0.3, 0.92, -0.02], { drop: 0.5, width: w * 0.35 });
  });
}

/** A cast-iron radiator of `count` sections under a window or along a wall at z; its top takes things. */
export function radiator(stage, [x, y, z], count, tint = '#d8d0c0') {
  for (let i = 0; i < count; i++)
    box(stage, [x + (i - (count - 1) / 2) * 0.06, y + 0.08, z - 0.14], [0.045, 0.6, 0.12], smooth(), {
      ...paint(tint, 0.4),
      wrap: 0.4,
    });
  for (const yy of [0.12, 0.62])
    box(stage, [x, y + yy, z - 0.09], [count * 0.06, 0.04, 0.04], smooth(), paint(tint, 0.4));
  stage.rest([x - count * 0.025, y + 0.68, z - 0.08], [x + count * 0.025, y + 0.68, z - 0.08], { room: 0.4 });
}

/**
 * A water closet against a wall at z, its bowl at `base`: a china pan with a mahogany seat and lid, a cistern high
 * on brackets with its flush pipe down to the pan and a chain with a china pull. The lid and the cistern take things.
 */
export function waterCloset(stage, base, yaw = 0) {
  stage.at(base, [yaw], () => {
    const china = { ...paint('#f6f4ee', 0.8), wrap: 0.3 };
    lathe(
      stage,
      [0, 0, 0.3],
      1,
      [
        [0.15, 0],
        [0.12, 0.08],
        [0.14, 0.25],
        [0.21, 0.4],
        [0.001, 0.4],
      ],
      smooth(),
      china,
    );
    const mahogany = wood('#5a2a1c');
    box(stage, [0, 0.4, 0.08], [0.44, 0.04, 0.48], mahogany, { spec: 0.4 });
    box(stage, [0, 0.44, 0.5], [0.42, 0.42, 0.04], mahogany, { spec: 0.4 });
    box(stage, [0, 1.95, 0.36], [0.52, 0.28, 0.22], smooth(), { ...paint('#2a5a4e', 0.5), wrap: 0.3 });
    for (const x of [-0.2, 0.2]) box(stage, [x, 1.86, 0.42], [0.04, 0.09, 0.16], plain(), BRASS);
    box(stage, [0.08, 0.44, 0.5], [0.04, 1.52, 0.04], plain(), BRASS);
    box(stage, [-0.24, 1.38, 0.4], [0.006, 0.56, 0.006], plain(), BRASS);
    lathe(
      stage,
      [-0.24, 1.28, 0.4],
      0.1,
      [
        [0.2, 0],
        [0.35, 0.3],
        [0.25, 0.9],
        [0.05, 1],
      ],
      plain(),
      china,
    );
    // Only the seat: the top of the cistern is above the eye, where nothing on it could be seen to lie.
    stage.rest([-0.18, 0.44, 0.16], [0.18, 0.44, 0.16], { room: 0.4, tag: 'table' });
  });
}

/**
 * Open linen shelves `w` wide and `h` high against a wall, their back at depth `d`: folded towels in `colours` in
 * piles on each shelf, with room between for other things.
 */
export function linenShelves(stage, w, h, levels, colours, random, d = 0.38) {
  const pine = smooth();
  const painting = paint('#e8e0d0', 0.2);
  box(stage, [0, 0, d - 0.02], [w, h, 0.02], pine, painting);
  for (const side of [-1, 1]) box(stage, [(side * w) / 2, 0, 0], [0.05, h, d], pine, painting);
  box(stage, [0, h, -0.03], [w + 0.1, 0.04, d + 0.04], pine, painting);
  const gap = (h - 0.08) / levels;
  for (let i = 0; i < levels; i++) {
    const y = 0.08 + i * gap;
    box(stage, [0, y - 0.03, 0], [w, 0.03, d], pine, painting);
    let x = -w / 2 + 0.06;
    while (x < w / 2 - 0.2) {
      if (random.chance(0.45)) {
        x += random(0.14, 0.22);
        continue;
      }
      const [tw, count] = [random(0.2, 0.28), random.int(2, 4)];
      for (let k = 0; k < count; k++)
        box(stage, [x + tw / 2 + random(-0.01, 0.01), y + k * 0.055, 0.06], [tw, 0.05, d - 0.1], smooth(), {
          ...paint(random.pick(colours)),
          wrap: 0.6,
        });
      x += tw + 0.03;
    }
    stage.rest([-w / 2 + 0.1, y, 0.04], [w / 2 - 0.1, y, 0.04], { room: gap - 0.06 });
  }
  stage.rest([-w / 2 + 0.1, h + 0.04, 0.05], [w / 2 - 0.1, h + 0.04, 0.05], { room: 0.4 });
}

/** A ceiling of narrow boards, tongued and grooved with a bead along each joint, painted cream. */
export const beadboard = (colour = '#eee6d2') =>
  once(`beadboard ${colour}`, () =>
    painted(
      256,
      256,
      `<rect width="256" height="256" fill="${colour}"/>` +
        Array.from(
          { length: 8 },
          (_, i) =>
            `<rect y="${i * 32}" width="256" height="2" fill="#8a8070" opacity=".7"/><rect y="${i * 32 + 4}" width="256" height="2" fill="#fff" opacity=".5"/>`,
        ).join(''),
      [{ cells: [4, 16], octaves: 3, colour: '#5a5040', strength: 0.25, offset: -0.1 }],
      { metres: 0.8, bump: 0.4 },
    ),
  );

/** Wickerwork: close rows of woven cane, for hampers and chairs. */
export const wicker = (colour = '#c8a870') =>
  once(`wicker ${colour}`, () =>
    painted(
      128,
      128,
      `<rect width="128" height="128" fill="#5a4020"/>` +
        Array.from({ length: 8 }, (_, r) =>
          Array.from(
            { length: 8 },
            (_, c) =>
              `<rect x="${c * 16 + (r % 2) * 8 + 1}" y="${r * 16 + 2}" width="14" height="12" rx="5" fill="${colour}"/>`,
          ).join(''),
        ).join(''),
      [{ cells: [8, 8], octaves: 3, colour: '#3a2410', strength: 0.4, offset: -0.15 }],
      { metres: 0.06, bump: 1.2 },
    ),
  );

/**
 * A round wicker hamper `h` high with its lid on; the lid takes things. `weave` is how many times the cane's pattern
 * runs round it, so that a hamper seen close has canes of a true size.
 */
export function hamper(stage, base, r, h, { weave = 1 } = {}) {
  const repeats =
    weave > 1 ? { repeatU: weave, repeatV: Math.max(1, Math.round((weave * h) / (2 * Math.PI * r))) } : {};
  lathe(
    stage,
    base,
    1,
    [
      [r * 0.85, 0],
      [r, h * 0.15],
      [r, h * 0.95],
      [r * 0.9, h],
    ],
    wicker(),
    repeats,
  );
  lathe(
    stage,
    [base[0], base[1] + h - 0.01, base[2]],
    1,
    [
      [r * 1.06, 0],
      [r * 1.06, 0.04],
      [r * 0.8, 0.07],
      [0.001, 0.08],
    ],
    wicker('#b89860'),
    weave > 1 ? { repeatU: weave } : {},
  );
  stage.rest(
    [base[0] - r * 0.5, base[1] + h + 0.08, base[2] - r * 0.3],
    [base[0] + r * 0.5, base[1] + h + 0.08, base[2] - r * 0.3],
    {
      room: 0.4,
      tag: 'table',
    },
  );
}

/** A brass rack laid across a bath from rim to rim at `base`, `w` across; it holds the soap and the sponge. */
export function bathRack(stage, base, w) {
  stage.at(base, [], () => {
    for (const x of [-0.12, 0.12]) box(stage, [x, 0, -w / 2], [0.015, 0.015, w], plain(), BRASS);
    for (let k = 0; k <= 6; k++)
      box(stage, [0, 0, -w / 2 + 0.1 + (k * (w - 0.2)) / 6], [0.26, 0.012, 0.012], plain(), BRASS);
    stage.rest([-0.09, 0.015, 0], [0.09, 0.015, 0], { room: 0.35, tag: 'table' });
  });
}

/**
 * A floor of white octagonal tiles with a small dark square where four meet, eight of them across the picture.
 */
export const octagons = (tile = '#ece8de', dot = '#24403a', grout = '#a8a49a') =>
  once(`octagons ${tile} ${dot}`, () => {
    const [n, c] = [8, 32];
    const cut = 9.5;
    const cells = [];
    const diamond = (x, y) =>
      `<path d="M${x} ${y - cut + 2.5}L${x + cut - 2.5} ${y}L${x} ${y + cut - 2.5}L${x - cut + 2.5} ${y}z" fill="${dot}"/>`;
    for (let i = 0; i < n; i++)
      for (let j = 0; j < n; j++) {
        const [x, y] = [i * c, j * c];
        const p = [
          [x + cut, y + 1],
          [x + c - cut, y + 1],
          [x + c - 1, y + cut],
          [x + c - 1, y + c - cut],
          [x + c - cut, y + c - 1],
          [x + cut, y + c - 1],
          [x + 1, y + c - cut],
          [x + 1, y + cut],
        ];
        cells.push(`<path d="M${p.map(([a, b]) => `${a} ${b}`).join('L')}z" fill="${tile}"/>`);
        cells.push(diamond(x, y));
      }
    // The dots on the picture's far edges are repeated, so that the pattern runs on seamlessly.
    for (let k = 0; k <= n; k++) cells.push(diamond(k * c, n * c), diamond(n * c, k * c));
    return painted(
      256,
      256,
      `<rect width="256" height="256" fill="${grout}"/>` + cells.join(''),
      [
        { cells: [8, 8], octaves: 3, colour: '#3a3028', strength: 0.3, offset: -0.12 },
        { cells: [48, 48], octaves: 2, colour: '#201810', strength: 0.25, offset: -0.12 },
      ],
      { metres: 0.8, bump: 0.35 },
    );
  });

/**
 * A washstand against a wall at z, `base` its middle at the floor: a mahogany frame on turned legs, a marble top
 * and splashback with a china basin let into it, brass taps, a shelf below with a ewer and folded towels, and its
 * drawer pulled half out. The marble on either side of the basin and the open drawer take things.
 */
export function marbleWashstand(stage, base, yaw = 0, { w = 0.95, random }) {
  stage.at(base, [yaw], () => {
    const mahogany = wood('#5a2a1c');
    const marble = { ...paint('#ece8e0', 0.7), wrap: 0.3 };
    const [d, h] = [0.5, 0.88];
    for (const x of [-w / 2 + 0.04, w / 2 - 0.04])
      for (const z of [0.04, d - 0.04])
        lathe(
          stage,
          [x, 0, z],
          1,
          [
            [0.022, 0],
            [0.03, 0.06],
            [0.02, 0.1],
            [0.026, 0.45],
            [0.018, h - 0.14],
            [0.03, h - 0.13],
            [0.03, h - 0.02],
          ],
          mahogany,
        );
    // The apron under the top, with the drawer's hole on the right, and the drawer half out.
    box(stage, [0, h - 0.14, d - 0.02], [w, 0.14, 0.02], mahogany);
    box(stage, [-w * 0.22, h - 0.14, 0], [w * 0.56, 0.14, 0.02], mahogany);
    const dw = w * 0.36;
    const dx = w * 0.28;
    box(stage, [dx, h - 0.13, -0.22], [dw, 0.12, 0.02], mahogany);
    box(stage, [dx, h - 0.13, -0.22], [dw, 0.01, 0.4], mahogany);
    for (const side of [-1, 1])
      box(stage, [dx + (side * (dw - 0.015)) / 2, h - 0.13, -0.22], [0.015, 0.09, 0.4], mahogany);
    lathe(
      stage,
      [dx, h - 0.075, -0.24],
      1,
      [
        [0.012, 0],
        [0.016, 0.01],
        [0.001, 0.02],
      ],
      plain(),
      BRASS,
    );
    stage.rest([dx - dw * 0.3, h - 0.12, -0.12], [dx + dw * 0.3, h - 0.12, -0.12], { room: 0.1, tag: 'table' });
    // The top and its splashback, the basin let into it and the taps behind.
    box(stage, [0, h, -0.02], [w + 0.04, 0.04, d + 0.02], smooth(), marble);
    box(stage, [0, h + 0.04, d - 0.03], [w + 0.04, 0.26, 0.03], smooth(), marble);
    stage.flat([-0.2, h + 0.041, 0.38], [0.4, 0, 0], [0, 0, -0.3], plain(), {
      mask: once('basin bowl', () => painted(64, 64, '<ellipse cx="32" cy="32" rx="31" ry="29" fill="#fff"/>')),
      ...paint('#b8bcb8', 1),
    });
    for (const tap of [-0.1, 0.1]) basinTap(stage, [tap, h + 0.04, 0.42]);
    stage.rest([-w / 2 + 0.06, h + 0.04, 0.1], [-0.26, h + 0.04, 0.1], { room: 0.35, tag: 'table' });
    stage.rest([0.26, h + 0.04, 0.3], [w / 2 - 0.06, h + 0.04, 0.3], { room: 0.3, tag: 'table' });
    // The shelf below: a ewer standing at one end, towels folded at the other.
    box(stage, [0, 0.14, 0.02], [w - 0.06, 0.025, d - 0.04], mahogany);
    const china = { ...paint('#f0ece4', 0.9), wrap: 0.3 };
    lathe(
      stage,
      [-w * 0.28, 0.165, 0.26],
      0.34,
      [
        [0.2, 0],
        [0.3, 0.25],
        [0.27, 0.6],
        [0.16, 0.8],
        [0.2, 0.95],
        [0.24, 1],
      ],
      plain(),
      china,
    );
    for (let k = 0; k < 3; k++)
      box(stage, [w * 0.25 + random(-0.01, 0.01), 0.165 + k * 0.05, 0.1], [0.28, 0.045, 0.3], smooth(), {
        ...paint(['#f0e8d8', '#8ab8b0', '#e8d8a8'][k]),
        wrap: 0.6,
      });
  });
}

/**
 * A cabinet of shelves hung on a wall at z, `w` wide and `h` high with its foot at height y: bottles and jars on
 * its shelves with room between, and its glazed door swung open to the left.
 */
export function bottleCabinet(stage, [x, y, z], w, h, levels, random, { paintColour = '#dce6dc' } = {}) {
  const d = 0.2;
  const board = { ...paint(paintColour, 0.3), wrap: 0.3 };
  stage.at([x, y, z], [], () => {
    box(stage, [0, 0, -0.01], [w, h, 0.01], smooth(), board);
    for (const side of [-1, 1]) box(stage, [(side * (w - 0.03)) / 2, 0, -d], [0.03, h, d], smooth(), board);
    box(stage, [0, h - 0.03, -d - 0.01], [w + 0.04, 0.05, d + 0.01], smooth(), board);
    box(stage, [0, -0.03, -d - 0.01], [w + 0.04, 0.04, d + 0.01], smooth(), board);
    const gap = (h - 0.06) / levels;
    for (let i = 0; i < levels; i++) {
      const yy = 0.01 + i * gap;
      if (i) box(stage, [0, yy - 0.015, -d], [w - 0.04, 0.015, d], smooth(), board);
      stock(stage, {
        x0: -w / 2 + 0.02,
        x1: w / 2,
        y: yy,
        z: -d + 0.01,
        room: gap - 0.04,
        kinds: ['bottle', 'jar', 'gap', 'bottle'],
        random,
      });
      stage.rest([-w / 2 + 0.06, yy, -d + 0.05], [w / 2 - 0.06, yy, -d + 0.05], { room: gap - 0.05 });
    }
    // The door, open: a frame round a pane of glass, on hinges at the left.
    stage.at([-w / 2, 0, -d], [115], () => {
      for (const fx of [0.015, w - 0.015]) box(stage, [fx, 0, -0.02], [0.03, h, 0.02], smooth(), board);
      for (const fy of [0, h - 0.03]) box(stage, [w / 2, fy, -0.02], [w, 0.03, 0.02], smooth(), board);
      stage.flat([0.03, h - 0.03, -0.01], [w - 0.06, 0, 0], [0, -(h - 0.06), 0], plain(), {
        tint: '#c8dcd8',
        spec: 1.4,
        glow: 0.05,
      });
    });
  });
}

/**
 * A clothes airer hung from the ceiling at height `ceiling`: `slats` wooden rails from x0 to x1 at height y, the
 * nearest at depth z, held by two cast-iron ends and hauled up on cords over pulleys, with towels over some rails.
 * It returns a function that declares a place on a rail (`slat`, `at` along it) where a thing hangs between the
 * towels by a loop, a strap or a brim.
 */
export function airer(stage, [x0, x1], y, z, ceiling, { slats = 4, towels = [], groups = null } = {}) {
  const pine = wood('#c8a878');
  const iron = { tint: '#3a3630', spec: 0.4 };
  const step = 0.11;
  for (let k = 0; k < slats; k++) rod(stage, [x0, y, z + k * step], x1 - x0, 0.016, pine);
  for (const x of [x0 + 0.08, x1 - 0.08]) {
    box(stage, [x, y - 0.03, z - 0.03], [0.015, 0.07, (slats - 1) * step + 0.06], plain(), iron);
    box(
      stage,
      [x, y + 0.04, z + ((slats - 1) * step) / 2],
      [0.01, ceiling - y - 0.04, 0.01],
      plain(),
      paint('#d8cca8'),
    );
    lathe(
      stage,
      [x, ceiling - 0.06, z + ((slats - 1) * step) / 2],
      1,
      [
        [0.035, 0],
        [0.035, 0.03],
        [0.015, 0.035],
        [0.015, 0.06],
      ],
      plain(),
      iron,
    );
  }
  for (const { slat, at, w, drop, colour } of towels) towel(stage, [at, y + 0.016, z + slat * step], w, drop, colour);
  return (slat, at, drop = 0.45) => stage.peg([at, y - 0.018, z + slat * step - 0.02], { drop, width: 0.25, groups });
}

/** A pair of slippers set down toes out; they give what is dropped beside them a thing to lie by. */
export function slippers(stage, base, yaw, colour = '#6a2a34') {
  stage.at(base, [yaw], () => {
    for (const dx of [-0.06, 0.06])
      stage.mesh(
        10,
        4,
        (u, v) => {
          const t = u * 2 * Math.PI;
          const [c, s] = [Math.cos(t), Math.sin(t)];
          const rise = 0.05 * Math.sin(v * Math.PI * 0.5) * (0.6 + 0.4 * Math.max(0, s));
          return [dx + 0.045 * c, rise, 0.12 * s * (1 - 0.2 * v)];
        },
        plain(),
        { ...paint(colour, 0.1), wrap: 0.5 },
      );
  });
}

/**
 * A low bath stool of slatted teak on four splayed legs, `yaw` its turn, with a pile of folded towels of `colours`
 * on one end of its seat; the other end takes what is put down there.
 */
export function bathStool(stage, base, yaw, colours) {
  const teak = wood('#8a5a34');
  const [w, d, h] = [0.5, 0.3, 0.4];
  stage.at(base, [yaw], () => {
    for (let k = 0; k < 5; k++)
      box(stage, [0, h - 0.025, -d / 2 + 0.03 + (k * (d - 0.06)) / 4], [w, 0.025, 0.05], teak);
    for (const sx of [-1, 1])
      for (const sz of [-1, 1])
        box(stage, [sx * (w / 2 - 0.05), 0, sz * (d / 2 - 0.04) - 0.02], [0.04, h - 0.025, 0.04], teak);
    for (const sz of [-1, 1]) box(stage, [0, 0.12, sz * (d / 2 - 0.04) - 0.012], [w - 0.1, 0.025, 0.025], teak);
    colours.forEach((colour, k) =>
      box(
        stage,
        [-w / 4 + 0.01 * (k % 2), h + k * 0.065, -0.12 + 0.005 * k],
        [0.26 - 0.01 * k, 0.065, 0.24],
        smooth(),
        {
          ...paint(colour),
          wrap: 0.6,
        },
      ),
    );
    stage.rest([w / 8, h, 0], [w / 2 - 0.05, h, 0], { room: 0.35, tag: 'table' });
  });
}

/**
 * An open laundry basket of wicker, `r` across at the rim and `h` deep, heaped with washing of `colours` above its
 * rim; what is dropped in lies on the heap, its lower part behind the rim and the cloth.
 */
export function laundryBasket(stage, base, r, h, colours, random) {
  const [x, y, z] = base;
  lathe(
    stage,
    base,
    1,
    [
      [r * 0.8, 0],
      [r * 0.95, h * 0.5],
      [r, h],
      [r * 1.04, h * 1.03],
      [r * 0.94, h * 1.04],
      [r * 0.9, h * 0.7],
      [0.001, h * 0.7],
    ],
    wicker('#b8945c'),
    { repeatU: 6, repeatV: 2 },
  );
  // The washing: a few soft lumps of cloth, each of its own colour, rising a little over the rim.
  colours.forEach((colour, k) => {
    const [cx, cz] = [x + random(-0.35, 0.35) * r, z + random(-0.35, 0.35) * r];
    const [lump, rise] = [r * random(0.45, 0.6), h * random(0.3, 0.45)];
    stage.mesh(
      10,
      5,
      (u, v) => {
        const t = u * 2 * Math.PI;
        const fold = 1 + 0.18 * Math.sin(t * 3 + k) + 0.08 * Math.sin(t * 7 + 2 * k);
        const across = Math.sin((v * Math.PI) / 2) * lump * fold;
        return [cx + across * Math.cos(t), y + h * 0.7 + rise * Math.cos((v * Math.PI) / 2), cz + across * Math.sin(t)];
      },
      plain(),
      { ...paint(colour), wrap: 0.7 },
    );
  });
  stage.rest([x - r * 0.35, y + h * 1.02, z - r * 0.2], [x + r * 0.35, y + h * 1.02, z - r * 0.2], {
    room: 0.4,
    tag: 'table',
  });
}
