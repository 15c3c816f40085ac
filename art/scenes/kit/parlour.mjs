// The furnishings of a grand sitting room: damask walls over panelling, a marble chimneypiece with its fire, gilt
// frames, a bookcase, a long-case clock, a buttoned sofa and a wing chair, a lamp on a side table, a patterned rug.
import { stock } from './containers.mjs';
import { BRASS, paint, plain, wood } from './materials.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';

const MAHOGANY = () => wood('#5a2a1c');
const GILT = { tint: '#c89a48', spec: 1 };

/** Wallpaper with a damask repeat in a lighter shade of its ground. */
export const damask = (ground, figure) =>
  once(`damask ${ground} ${figure}`, () =>
    painted(
      256,
      256,
      `<rect width="256" height="256" fill="${ground}"/>` +
        [
          [64, 64],
          [192, 192],
          [192, -64],
          [-64, 192],
          [192, 64 + 256],
        ]
          .map(
            ([x, y]) =>
              `<g transform="translate(${x} ${y})" fill="${figure}"><path d="M0 -52Q22 -20 10 0Q30 10 0 52Q-30 10 -10 0Q-22 -20 0 -52z"/>` +
              '<path d="M-44 0Q-26 -14 -12 0Q-26 14 -44 0zM44 0Q26 -14 12 0Q26 14 44 0z"/><circle r="5"/></g>',
          )
          .join(''),
      [],
      { metres: 0.7, bump: 0.15 },
    ),
  );

/** A smooth surface to tint, with only a breath of unevenness: plaster ceilings, velvet, silk. */
export const smooth = () =>
  once('smooth', () =>
    painted(
      128,
      128,
      '<rect width="128" height="128" fill="#fff"/>',
      [{ cells: [6, 6], octaves: 3, colour: '#5a4a3a', strength: 0.25, offset: -0.1, name: 'unevenness' }],
      { metres: 1, bump: 0.2 },
    ),
  );

/**
 * Deep-buttoned velvet to tint: a diamond of folds pulled in to a button at each corner, each puff lit at its top
 * and shaded under, so that upholstery seen across a room reads as stuffed and not as a painted block.
 */
export const buttoned = () =>
  once('buttoned', () =>
    painted(
      128,
      128,
      '<radialGradient id="p" cx=".5" cy=".38" r=".62"><stop stop-color="#fff"/><stop offset=".7" stop-color="#d8d8d8"/><stop offset="1" stop-color="#8a8a8a"/></radialGradient>' +
        '<rect width="128" height="128" fill="#9a9a9a"/>' +
        [
          [64, 0],
          [0, 64],
          [128, 64],
          [64, 128],
          [0, -64],
          [64, 64],
        ]
          .map(
            ([x, y]) => `<path d="M${x} ${y}l32 32l-32 32l-32 -32z" fill="url(#p)" stroke="#5a5a5a" stroke-width="2"/>`,
          )
          .join('') +
        [
          [0, 0],
          [128, 0],
          [0, 128],
          [128, 128],
          [64, 32],
          [32, 64],
          [96, 64],
          [64, 96],
        ]
          .map(
            ([x, y]) =>
              `<circle cx="${x}" cy="${y}" r="4" fill="#4a4a4a"/><circle cx="${x - 1}" cy="${y - 1}" r="1.5" fill="#ddd"/>`,
          )
          .join(''),
      [{ cells: [8, 8], octaves: 3, colour: '#3a3030', strength: 0.25, offset: -0.1 }],
      { metres: 0.32, bump: 1.1 },
    ),
  );

/** Painted panelling for the lower wall: raised fields in frames. */
export const panelling = (colour) =>
  once(`panelling ${colour}`, () =>
    painted(
      256,
      128,
      `<rect width="256" height="128" fill="${colour}"/>` +
        [8, 136]
          .map(
            (x) =>
              `<rect x="${x}" y="14" width="112" height="100" fill="none" stroke="#000" stroke-opacity=".35" stroke-width="5"/>` +
              `<rect x="${x + 6}" y="20" width="100" height="88" fill="none" stroke="#fff" stroke-opacity=".18" stroke-width="2"/>`,
          )
          .join(''),
      [{ cells: [8, 4], octaves: 3, colour: '#1a1008', strength: 0.5, offset: -0.3 }],
      { metres: 1.4, bump: 0.9 },
    ),
  );

/** Veined white marble. */
export const marble = () =>
  once('marble', () =>
    painted(
      256,
      256,
      '<rect width="256" height="256" fill="#e8e2d8"/>',
      [
        { cells: [3, 8], octaves: 5, colour: '#6a6460', strength: 1.2, offset: -0.55, name: 'veins' },
        { cells: [16, 16], octaves: 2, colour: '#a89c90', strength: 0.4, offset: -0.2, name: 'cloud' },
      ],
      { metres: 1.2, bump: 0.2 },
    ),
  );

const flames = () =>
  once('parlour flames', () =>
    painted(
      160,
      120,
      '<path d="M20 120Q10 70 40 30Q44 70 60 80Q58 40 84 4Q96 60 110 70Q116 40 136 28Q156 80 140 120z" fill="#ff7a1a"/>' +
        '<path d="M40 120Q34 90 56 64Q62 96 78 96Q80 60 92 40Q104 90 118 120z" fill="#ffc050"/>' +
        '<path d="M62 120Q60 104 80 84Q92 104 100 120z" fill="#fff0b8"/>',
    ),
  );

/**
 * A marble chimneypiece against the wall at z, centred on x: jambs, a frieze and a shelf that takes things, the
 * fire in a black grate, a fender and the warm light of it all.
 */
export function chimneypiece(stage, [x, z], w = 1.8, h = 1.3) {
  stage.at([x, 0, z], [], () => {
    const stone = marble();
    for (const side of [-1, 1]) box(stage, [(side * (w - 0.3)) / 2, 0, -0.3], [0.3, h - 0.2, 0.3], stone);
    box(stage, [0, h - 0.24, -0.3], [w, 0.26, 0.3], stone);
    box(stage, [0, h, -0.42], [w + 0.2, 0.07, 0.44], stone);
    box(stage, [0, 0, -0.7], [w + 0.3, 0.05, 0.45], stone);
    box(stage, [0, 0, -0.04], [w - 0.6, h - 0.24, 0.04], plain(), paint('#141010'));
    for (const side of [-1, 1])
      stage.tiled(
        [(side * (w - 0.6)) / 2, h - 0.24, -0.3],
        [0, 0, 0.26],
        [0, -(h - 0.24), 0],
        plain(),
        paint('#1a1412'),
      );
    box(stage, [0, 0.05, -0.42], [w - 0.8, 0.18, 0.3], plain(), { tint: '#1e1c1c', spec: 0.5 });
    for (const [dx, size, glow] of [
      [-0.12, 0.5, 2.4],
      [0.14, 0.42, 2.8],
    ])
      stage.flat([dx - size / 2, 0.23 + size * 0.75, -0.22], [size, 0, 0], [0, -size * 0.75, 0], flames(), { glow });
    box(stage, [0, 0.05, -0.86], [w - 0.2, 0.09, 0.03], plain(), BRASS);
    stage.light([0, 0.45, -0.5], '#ff9a48', 1.8, { soft: 5 });
    stage.rest([-w / 2, h + 0.07, -0.3], [w / 2, h + 0.07, -0.3], { room: 0.45 });
    stage.rest([-w / 2 - 0.05, 0.05, -0.66], [-w / 2 + 0.3, 0.05, -0.66], { room: 0.8, tag: 'floor' });
    stage.rest([w / 2 - 0.3, 0.05, -0.66], [w / 2 + 0.05, 0.05, -0.66], { room: 0.8, tag: 'floor' });
  });
}

/** A gilt frame `w` by `h` hung flat on a wall at z with `picture` in it; `foot` is its lower middle. */
export function giltFrame(stage, [x, y, z], w, h, picture, { moulding = GILT, rail = 0.09 } = {}) {
  stage.flat([x - w / 2, y + h, z - 0.03], [w, 0, 0], [0, -h, 0], picture, { spec: 0.15 });
  for (const side of [-1, 1])
    box(stage, [x + (side * (w + rail)) / 2, y - rail, z - 0.06], [rail, h + rail * 2, 0.06], plain(), moulding);
  for (const level of [y - rail, y + h])
    box(stage, [x, level, z - 0.06], [w + rail * 2, rail, 0.06], plain(), moulding);
}

/** An oval frame `w` by `h` on a wall at z, its lower middle at (x, y): a moulded ring round `picture`. */
export function ovalFrame(stage, [x, y, z], w, h, picture, moulding = GILT) {
  const oval = once('oval', () => painted(64, 64, '<ellipse cx="32" cy="32" rx="32" ry="32" fill="#fff"/>'));
  stage.flat([x - w / 2, y + h, z - 0.03], [w, 0, 0], [0, -h, 0], picture, { mask: oval, spec: 0.15 });
  stage.mesh(
    32,
    2,
    (u, v) => {
      const a = u * 2 * Math.PI;
      const k = 1 + v * 0.16;
      return [x + (w / 2) * k * Math.cos(a), y + h / 2 + (h / 2) * k * Math.sin(a), z - 0.05 + v * 0.03 * (1 - v) * 4];
    },
    plain(),
    moulding,
  );
}

/** A gentleman's portrait in oils: a dark ground, a black coat and a pale face turned a little aside. */
export const portrait = () =>
  once('oil portrait', () =>
    painted(
      200,
      250,
      '<radialGradient id="g" cx=".45" cy=".35" r=".7"><stop stop-color="#6a5236"/><stop offset="1" stop-color="#1e1610"/></radialGradient>' +
        '<rect width="200" height="250" fill="url(#g)"/><path d="M30 250Q36 170 100 160Q164 170 172 250z" fill="#141210"/>' +
        '<path d="M86 160L100 200L114 160z" fill="#e8e0d0"/><ellipse cx="102" cy="112" rx="30" ry="38" fill="#d8b090"/>' +
        '<path d="M72 104Q70 66 102 66Q134 66 132 100Q120 80 100 84Q84 86 72 104z" fill="#3a2a1e"/>' +
        '<path d="M90 110h8M108 110h8" stroke="#4a3020" stroke-width="3"/><path d="M96 136Q103 140 110 136" stroke="#8a5a4a" stroke-width="3" fill="none"/>',
      [{ cells: [20, 24], octaves: 3, colour: '#100a06', strength: 0.5, offset: -0.3, name: 'brushwork' }],
      { bump: 0.6 },
    ),
  );

/** A landscape in oils: a river under evening hills, painted loosely. */
export const landscape = (seedName = 'landscape') =>
  once(`oil ${seedName}`, () =>
    painted(
      300,
      220,
      '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#5a6a7a"/><stop offset=".55" stop-color="#e0b878"/></linearGradient>' +
        '<rect width="300" height="220" fill="url(#s)"/><path d="M0 120Q60 90 120 110T300 96V220H0z" fill="#4a5a3a"/>' +
        '<path d="M0 150Q90 130 170 150T300 140V220H0z" fill="#2e3a24"/><path d="M90 220Q130 170 150 150Q170 170 240 220z" fill="#c8b07a"/>' +
        '<path d="M40 150V80Q30 60 50 50Q70 60 60 82V150z" fill="#1e2a18"/><path d="M230 140V90Q222 70 240 64Q256 72 248 92V140z" fill="#1e2a18"/>',
      [{ cells: [24, 18], octaves: 3, colour: '#201810', strength: 0.6, offset: -0.3, name: 'brushwork' }],
      { bump: 0.7 },
    ),
  );

/** A glazed bookcase of `levels` shelves full of books, `w` wide and `h` high, its back at z = depth. */
export function bookcase(stage, w, h, levels, { random, depth = 0.4, kinds = ['books', 'books', 'books', 'gap'] }) {
  const frame = MAHOGANY();
  box(stage, [0, 0, depth - 0.02], [w, h, 0.02], wood('#3a1c12'));
  for (const side of [-1, 1]) box(stage, [(side * w) / 2, 0, 0], [0.07, h, depth], frame);
  box(stage, [0, h, -0.06], [w + 0.16, 0.12, depth + 0.08], frame);
  box(stage, [0, 0, -0.02], [w, 0.16, depth], frame);
  const gap = (h - 0.2) / levels;
  for (let i = 0; i < levels; i++) {
    const y = 0.16 + i * gap;
    box(stage, [0, y - 0.03, 0], [w, 0.03, depth], frame);
    stock(stage, { x0: -w / 2 + 0.04, x1: w / 2 - 0.04, y, z: depth * 0.5, room: gap - 0.06, kinds, random });
    stage.rest([-w / 2 + 0.1, y, 0.04], [w / 2 - 0.1, y, 0.04], { room: gap - 0.07 });
  }
  stage.rest([-w / 2 + 0.1, h + 0.12, 0.05], [w / 2 - 0.1, h + 0.12, 0.05], { room: 0.5 });
}

const dial = () =>
  once('clock dial', () =>
    painted(
      128,
      128,
      '<circle cx="64" cy="64" r="62" fill="#f0e6cc"/><circle cx="64" cy="64" r="54" fill="none" stroke="#2a2018" stroke-width="2"/>' +
        Array.from({ length: 12 }, (_, i) => {
          const a = (i / 12) * 2 * Math.PI;
          return `<circle cx="${64 + 46 * Math.sin(a)}" cy="${64 - 46 * Math.cos(a)}" r="4" fill="#2a2018"/>`;
        }).join('') +
        '<path d="M64 64L64 26M64 64L90 74" stroke="#1a1410" stroke-width="5" stroke-linecap="round"/>',
    ),
  );

/** A long-case clock standing against a wall: plinth, waisted trunk with a glass for the pendulum, hood and dial. */
export function longcaseClock(stage, base, h = 2.15) {
  const case_ = MAHOGANY();
  stage.at(base, [], () => {
    box(stage, [0, 0, 0], [0.56, 0.45, 0.34], case_);
    box(stage, [0, 0.45, 0.04], [0.44, h - 1.05, 0.28], case_);
    box(stage, [0, 0.8, 0.035], [0.16, 0.5, 0.01], plain(), { tint: '#d8a850', spec: 1 });
    box(stage, [0, h - 0.6, 0], [0.54, 0.55, 0.34], case_);
    box(stage, [0, h - 0.05, -0.02], [0.6, 0.1, 0.38], case_);
    stage.flat([-0.21, h - 0.1, -0.005], [0.42, 0, 0], [0, -0.42, 0], dial(), { spec: 0.3 });
    stage.rest([-0.2, h + 0.05, 0.02], [0.2, h + 0.05, 0.02], { room: 0.5 });
    stage.rest([-0.22, 0.45, 0.01], [0.22, 0.45, 0.01], { room: 0.4 });
  });
}

/** A buttoned sofa `w` long in `cloth`, its seat and the top of its back places for things; faces -z. */
export function sofa(stage, base, w, cloth, yaw = 0) {
  stage.at(base, [yaw], () => {
    const cover = { ...paint(cloth, 0.25), wrap: 0.4 };
    const shade = { ...paint(cloth, 0.2), wrap: 0.3, tint: cloth };
    box(stage, [0, 0.12, 0], [w, 0.3, 0.85], buttoned(), shade);
    // Three seat cushions, each rounded into a low dome, and a roll along the top of the buttoned back.
    for (let k = 0; k < 3; k++)
      stage.at([-w / 3 + (k * w) / 3, 0.42, 0.36], [], () =>
        stage.mesh(
          10,
          6,
          (u, v) => {
            const [x, z] = [(u - 0.5) * (w / 3 - 0.03), (v - 0.5) * 0.68];
            const dome = Math.cos((u - 0.5) * Math.PI) * Math.cos((v - 0.5) * Math.PI);
            return [x, 0.04 + 0.09 * Math.sqrt(Math.max(0, dome)), z];
          },
          smooth(),
          cover,
        ),
      );
    box(stage, [0, 0.42, 0.65], [w, 0.42, 0.2], buttoned(), shade);
    rollAlong(stage, [-w / 2, 0.86, 0.75], w, 0.09, cover);
    for (const side of [-1, 1]) {
      box(stage, [(side * (w + 0.08)) / 2, 0.12, 0], [0.16, 0.48, 0.85], buttoned(), shade);
      // The arm's scrolled top, rolled outwards.
      stage.at([(side * (w + 0.08)) / 2, 0.62, 0.42], [90], () => rollAlong(stage, [-0.44, 0, 0], 0.88, 0.1, cover));
    }
    for (const side of [-1, 1])
      for (const z of [0.06, 0.78]) box(stage, [(side * (w - 0.1)) / 2, 0, z], [0.06, 0.12, 0.06], MAHOGANY());
    stage.rest([-w / 2 + 0.15, 0.54, 0.25], [w / 2 - 0.15, 0.54, 0.25], { room: 0.5, tag: 'table' });
    stage.rest([-w / 2 + 0.1, 0.87, 0.7], [w / 2 - 0.1, 0.87, 0.7], { room: 0.4, tag: 'table' });
    for (const side of [-1, 1])
      stage.rest([(side * (w + 0.08)) / 2, 0.67, 0.2], [(side * (w + 0.08)) / 2, 0.67, 0.6], {
        room: 0.4,
        tag: 'table',
      });
  });
}

/** A stuffed roll of upholstery `r` thick lying along x from `from`, for the top of a sofa's back or arm. */
function rollAlong(stage, from, length, r, look) {
  stage.mesh(
    12,
    8,
    (u, v) => {
      const a = v * 2 * Math.PI;
      const end = Math.min(1, Math.sin(u * Math.PI) * 4);
      return [from[0] + u * length, from[1] + r * end * Math.sin(a), from[2] + r * end * Math.cos(a)];
    },
    smooth(),
    look,
  );
}

/** A wing chair in `cloth`, facing -z in its own frame; its seat takes things. */
export function wingChair(stage, base, cloth, yaw = 0) {
  stage.at(base, [yaw], () => {
    const cover = { ...paint(cloth, 0.25), wrap: 0.4 };
    const plain = smooth;
    box(stage, [0, 0.14, 0], [0.8, 0.32, 0.75], plain(), cover);
    box(stage, [0, 0.46, 0.05], [0.6, 0.1, 0.6], plain(), cover);
    box(stage, [0, 0.46, 0.6], [0.8, 0.7, 0.15], buttoned(), { ...cover, tint: cloth });
    for (const side of [-1, 1]) {
      box(stage, [side * 0.35, 0.46, 0.05], [0.1, 0.22, 0.6], plain(), cover);
      box(stage, [side * 0.36, 0.7, 0.35], [0.08, 0.46, 0.3], plain(), cover);
    }
    for (const side of [-1, 1])
      for (const z of [0.04, 0.68]) box(stage, [side * 0.34, 0, z], [0.06, 0.14, 0.06], MAHOGANY());
    stage.rest([-0.15, 0.56, 0.2], [0.15, 0.56, 0.2], { room: 0.45, tag: 'table' });
    stage.rest([-0.3, 1.16, 0.62], [0.3, 1.16, 0.62], { room: 0.4, tag: 'table' });
  });
}

/** A round side table on a pillar with a lit lamp on it, silk-shaded; its top beside the lamp takes things. */
export function lampTable(stage, base, power = 1) {
  stage.at(base, [], () => {
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.2, 0],
        [0.05, 0.08],
        [0.04, 0.6],
        [0.3, 0.64],
        [0.3, 0.68],
        [0.001, 0.68],
      ],
      MAHOGANY(),
    );
    lathe(
      stage,
      [0.08, 0.68, 0.05],
      1,
      [
        [0.08, 0],
        [0.1, 0.08],
        [0.04, 0.3],
        [0.015, 0.42],
      ],
      plain(),
      BRASS,
    );
    lathe(
      stage,
      [0.08, 1.05, 0.05],
      1,
      [
        [0.22, 0],
        [0.13, 0.24],
        [0.001, 0.24],
      ],
      plain(),
      { tint: '#f0c878', glow: 1.4, wrap: 0.8 },
    );
    stage.light([0.08, 1.0, -0.05], '#ffc07a', power, { soft: 4 });
    stage.rest([-0.22, 0.68, -0.12], [-0.02, 0.68, -0.12], { room: 0.35, tag: 'table' });
  });
}

/** A rug with a border and a medallion, `w` by `d`, lying at `base`, turned by `yaw`. */
export function medallionRug(stage, base, w, d, yaw = 0, [field, border, figure] = ['#7a1e22', '#1e2a4a', '#d8a860']) {
  const texture = once(`medallion rug ${field}`, () =>
    painted(
      320,
      200,
      `<rect width="320" height="200" fill="${border}"/><rect x="16" y="16" width="288" height="168" fill="${field}"/>` +
        `<rect x="24" y="24" width="272" height="152" fill="none" stroke="${figure}" stroke-width="3"/>` +
        `<path d="M160 40L230 100L160 160L90 100z" fill="${border}" stroke="${figure}" stroke-width="4"/>` +
        `<circle cx="160" cy="100" r="18" fill="${figure}"/>` +
        [40, 280]
          .map((cx) => `<path d="M${cx} 60L${cx + 14} 100L${cx} 140L${cx - 14} 100z" fill="${figure}" opacity=".7"/>`)
          .join('') +
        Array.from(
          { length: 20 },
          (_, i) =>
            `<circle cx="${8 + i * 16}" cy="8" r="3" fill="${figure}"/><circle cx="${8 + i * 16}" cy="192" r="3" fill="${figure}"/>`,
        ).join(''),
      [{ cells: [40, 24], octaves: 2, colour: '#1a0a08', strength: 0.7, offset: -0.3 }],
      { bump: 0.6, metres: w },
    ),
  );
  stage.at(base, [yaw], () => stage.flat([-w / 2, 0.004, d / 2], [w, 0, 0], [0, 0, -d], texture));
}

/** A candle sconce of brass on a wall at z: a back plate, an arm, a lit candle and its small light. */
export function sconce(stage, [x, y, z], power = 0.35) {
  box(stage, [x, y - 0.12, z - 0.02], [0.1, 0.24, 0.02], plain(), BRASS);
  box(stage, [x, y - 0.02, z - 0.16], [0.03, 0.03, 0.15], plain(), BRASS);
  lathe(
    stage,
    [x, y, z - 0.17],
    1,
    [
      [0.04, 0],
      [0.015, 0.02],
      [0.015, 0.1],
      [0.001, 0.1],
    ],
    plain(),
    { tint: '#f4e4c0', wrap: 1 },
  );
  box(stage, [x, y + 0.1, z - 0.17], [0.02, 0.04, 0.02], plain(), { tint: '#ffd080', glow: 6 });
  stage.light([x, y + 0.14, z - 0.25], '#ffb870', power, { fill: true });
}
