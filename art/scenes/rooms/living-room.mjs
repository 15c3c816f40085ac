// Scene 3, the Living Room: the great sitting room of the house on a winter morning. Low sun comes through the
// tall window on the right and falls across the rug; the fire is lit under a landscape in a gilt frame, and a
// forebear looks on from beside the clock; green damask walls, a coffered ceiling, a bookcase, a long-case clock, a
// sofa and a wing chair drawn up to a tea table.
import { bookPile, chest, pot } from '../kit/containers.mjs';
import { dress } from '../kit/icons.mjs';
import { table, wallShelf } from '../kit/furniture.mjs';
import { window } from '../kit/interior.mjs';
import { BRASS, boards, paint, plain, wood } from '../kit/materials.mjs';
import { candle } from '../kit/fixtures.mjs';
import { HUNG, nails } from '../kit/furniture.mjs';
import { moved } from '../kit/vector.mjs';
import { foliage } from '../kit/outdoor.mjs';
import {
  bookcase,
  buttoned,
  chimneypiece,
  damask,
  giltFrame,
  lampTable,
  landscape,
  longcaseClock,
  medallionRug,
  panelling,
  portrait,
  sconce,
  smooth,
  sofa,
  wingChair,
} from '../kit/parlour.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.9, 2.9, 6.4, 3.5];
const DADO = 0.95;
const WINDOW = { z0: 3.5, z1: 4.9, y0: 0.75, y1: 2.85 };

function room(stage) {
  const paper = damask('#2e4a3c', '#3c5e4c');
  const lower = panelling('#d8ccb0');
  stage.named('wall', () => {
    stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, DADO - CEILING, 0], paper);
    stage.tiled([LEFT, DADO, BACK], [RIGHT - LEFT, 0, 0], [0, -DADO, 0], lower);
    stage.tiled([LEFT, CEILING, 1.2], [0, 0, BACK - 1.2], [0, DADO - CEILING, 0], paper);
    stage.tiled([LEFT, DADO, 1.2], [0, 0, BACK - 1.2], [0, -DADO, 0], lower);
    // The right wall round its window.
    const { z0, z1, y0, y1 } = WINDOW;
    for (const [a, b, top, bottom] of [
      [1.2, z0, CEILING, DADO],
      [z1, BACK, CEILING, DADO],
      [z0, z1, CEILING, y1],
    ])
      stage.tiled([RIGHT, top, a], [0, 0, b - a], [0, bottom - top, 0], paper);
    for (const [a, b, top, bottom] of [
      [1.2, z0, DADO, 0],
      [z1, BACK, DADO, 0],
    ])
      stage.tiled([RIGHT, top, a], [0, 0, b - a], [0, bottom - top, 0], lower);
    stage.tiled([RIGHT, y0, z0], [0, 0, z1 - z0], [0, -y0, 0], lower);
    stage.tiled([RIGHT, DADO, z0], [0, 0, z1 - z0], [0, y0 - DADO, 0], paper);
    // Dado rail, skirting and cornice.
    const trim = paint('#efe6d0', 0.2);
    const moulding = smooth();
    box(stage, [0, DADO - 0.03, BACK - 0.04], [RIGHT - LEFT, 0.05, 0.04], moulding, trim);
    box(stage, [0, 0, BACK - 0.03], [RIGHT - LEFT, 0.14, 0.03], moulding, trim);
    box(stage, [0, CEILING - 0.22, BACK - 0.16], [RIGHT - LEFT, 0.22, 0.16], moulding, trim);
    stage.at([LEFT + 0.08, 0, 1.2], [90], () => {
      box(stage, [-(BACK - 1.2) / 2, CEILING - 0.22, 0], [BACK - 1.2, 0.22, 0.16], moulding, trim);
      box(stage, [-(BACK - 1.2) / 2, DADO - 0.03, 0.04], [BACK - 1.2, 0.05, 0.04], moulding, trim);
    });
  });
  stage.named('floor', () =>
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -5.4], boards(22, 44, 26, 14), { turn: true }),
  );
  stage.named('ceiling', () =>
    stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -5.4], smooth(), paint('#b0a48a')),
  );
  stage.named('ceiling', () => {
    // Plaster beams coffer the ceiling, so that its plain expanse is broken into panels.
    const beam = paint('#e4dac4', 0.1);
    for (const z of [2.3, 3.7, 5.1]) box(stage, [0, CEILING - 0.14, z], [RIGHT - LEFT, 0.14, 0.18], smooth(), beam);
    for (const x of [-1.0, 1.0])
      stage.at([x, 0, 1.0], [90], () =>
        box(stage, [-(BACK - 1.0) / 2, CEILING - 0.12, 0], [BACK - 1.0, 0.12, 0.16], smooth(), beam),
      );
  });
}

function morning(stage) {
  const garden = painted(
    240,
    300,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#a8c0e0"/><stop offset=".6" stop-color="#f4ecd8"/></linearGradient>' +
      '<rect width="240" height="300" fill="url(#s)"/><path d="M0 190Q60 170 120 180T240 172V300H0z" fill="#c8d0d8"/>' +
      '<path d="M0 230Q120 214 240 226V300H0z" fill="#e8ecf0"/><path d="M40 200V120Q20 100 44 80Q70 96 56 122V200z" fill="#4a5a5a"/>' +
      '<path d="M170 190V110Q156 90 176 70Q200 88 186 112V190z" fill="#5a6a6a"/><circle cx="200" cy="60" r="22" fill="#fff8e0"/>',
  );
  const { z0, z1, y0, y1 } = WINDOW;
  stage.named('window', () =>
    stage.at([RIGHT, 0, (z0 + z1) / 2], [-90], () =>
      window(stage, [0, y0, 0], z1 - z0, y1 - y0, { view: garden, colour: '#8a2a2e' }),
    ),
  );
  // The low winter sun through the window, across the rug to the sofa; and a cool fill from the snow outside.
  stage.light([RIGHT + 9, 4.2, 4.7], '#ffe4b8', 2.2, {
    aim: [-0.8, 0, 3.9],
    span: 2.6,
    outside: 0,
    shaft: 0.02,
    shaftTo: RIGHT - 0.05,
    soft: 2,
  });
  stage.light([0.5, 2.2, 0.6], '#b8c4d8', 0.8, { fill: true });
}

function hearthWall(stage) {
  const random = stage.randomFor('hearth wall');
  stage.named('chimneypiece', () => {
    chimneypiece(stage, [-0.35, BACK], 1.9, 1.3);
    box(stage, [-0.35, 1.37, BACK - 0.12], [1.6, CEILING - 1.59, 0.12], plain(), paint('#27402f'));
  });
  stage.named('painting', () => giltFrame(stage, [-0.35, 1.78, BACK - 0.12], 1.25, 0.92, landscape()));
  stage.named('mantel', () => {
    pot(stage, [-1.05, 1.37, BACK - 0.32], 0.3, random);
  });
  stage.named('shelf', () =>
    wallShelf(stage, [0.95, 2.5, BACK], 0.55, { kinds: ['pot', 'gap'], random, texture: wood('#5a2a1c') }),
  );
  stage.named('chandelier', () => {
    // Brass, with six lit candles, hanging over the tea table on a chain.
    const at = [0.1, CEILING - 1.0, 3.9];
    lathe(
      stage,
      at,
      1,
      [
        [0.001, -0.12],
        [0.08, -0.06],
        [0.05, 0.05],
        [0.03, 0.25],
        [0.012, 1.0],
      ],
      plain(),
      BRASS,
    );
    for (let k = 0; k < 6; k++) {
      const a = (k / 6) * 2 * Math.PI;
      const [dx, dz] = [Math.cos(a) * 0.38, Math.sin(a) * 0.3];
      stage.at(at, [(-k * 360) / 6], () => box(stage, [0.19, 0, -0.01], [0.38, 0.02, 0.02], plain(), BRASS));
      candle(stage, [at[0] + dx, at[1], at[2] + dz], 0.1, k % 2 ? 0.12 : 0);
    }
  });
  stage.named('sconces', () => {
    for (const x of [-1.55, 0.85]) sconce(stage, [x, 2.0, BACK], 0.3);
  });
  stage.named('bookcase', () => stage.at([-2.05, 0, BACK - 0.42], [], () => bookcase(stage, 1.3, 2.55, 5, { random })));
  stage.named('clock', () => longcaseClock(stage, [1.5, 0, BACK - 0.36]));
  stage.named('cabinet', () => {
    box(stage, [2.35, 0, BACK - 0.5], [0.8, 0.85, 0.46], wood('#5a2a1c'));
    box(stage, [2.35, 0.85, BACK - 0.53], [0.86, 0.04, 0.52], wood('#4a2216'));
    stage.rest([2.0, 0.89, BACK - 0.4], [2.7, 0.89, BACK - 0.4], { room: 0.5, tag: 'table' });
    giltFrame(stage, [2.35, 1.45, BACK], 0.6, 0.75, portrait());
  });
  stage.named('shelf', () =>
    stage.at([LEFT, 0, 3.1], [90], () =>
      wallShelf(stage, [0, 1.75, 0], 1.1, {
        kinds: ['books', 'pot', 'gap', 'books'],
        random,
        texture: wood('#5a2a1c'),
      }),
    ),
  );
}

async function sitting(stage) {
  const random = stage.randomFor('sitting');
  stage.named('rug', () => medallionRug(stage, [0.05, 0, 4.1], 3.0, 2.0, 0));
  stage.named('sofa', () => sofa(stage, [-2.15, 0, 4.45], 1.7, '#6a2a34', -90));
  stage.named('chair', () => wingChair(stage, [1.5, 0, 3.85], '#2a4a5a', -35));
  stage.named('tea table', () =>
    stage.at([0.0, 0, 3.45], [4], () => {
      table(stage, 1.1, 0.6, 0.48, wood('#5a2a1c'));
      // A silver tray with the pot on it; the cups are left about the room.
      box(stage, [0.22, 0.48, 0.14], [0.46, 0.015, 0.32], plain(), { tint: '#c8c8c8', spec: 1 });
      lathe(
        stage,
        [0.22, 0.495, 0.3],
        0.22,
        [
          [0.3, 0],
          [0.5, 0.2],
          [0.52, 0.55],
          [0.3, 0.8],
          [0.1, 0.85],
          [0.12, 0.95],
          [0.001, 1],
        ],
        plain(),
        { tint: '#d0d0d8', spec: 1.2 },
      );
    }),
  );
  stage.named('footstool', () => {
    box(stage, [1.0, 0.06, 2.55], [0.55, 0.28, 0.4], buttoned(), { ...paint('#6a2a34', 0.15), wrap: 0.4 });
    for (const x of [0.78, 1.22]) box(stage, [x, 0, 2.6], [0.05, 0.08, 0.05], wood('#5a2a1c'));
    stage.rest([0.85, 0.34, 2.65], [1.15, 0.34, 2.65], { room: 0.5, tag: 'table' });
  });
  stage.named('lamp table', () => lampTable(stage, [2.3, 0, 2.9], 1.2));
  stage.named('console', () =>
    stage.at([RIGHT - 0.22, 0, 3.25], [-90], () => table(stage, 0.8, 0.36, 0.78, wood('#5a2a1c'))),
  );
  stage.named('blanket box', () => chest(stage, [2.15, 0, 2.05], [0.85, 0.48, 0.45], -70));
  stage.named('log basket', () => {
    box(stage, [0.95, 0, 5.75], [0.5, 0.32, 0.36], plain(), { tint: '#8a6a3a' });
    stage.rest([0.8, 0.32, 5.72], [1.1, 0.32, 5.72], { room: 0.5, tag: 'table' });
  });
  stage.named('ottoman', () => {
    box(stage, [-0.85, 0.08, 2.5], [0.7, 0.3, 0.45], buttoned(), { ...paint('#2a4a5a', 0.25), wrap: 0.4 });
    // A fringe of braid round its top, and castors of brass.
    box(stage, [-0.85, 0.33, 2.49], [0.72, 0.04, 0.47], plain(), { tint: '#c89a48', spec: 0.6 });
    for (const x of [-1.12, -0.58]) box(stage, [x, 0, 2.55], [0.05, 0.08, 0.05], plain(), BRASS);
    stage.rest([-1.1, 0.38, 2.6], [-0.6, 0.38, 2.6], { room: 0.5, tag: 'table' });
  });
  stage.named('palm', () => {
    lathe(
      stage,
      [-2.35, 0, 2.3],
      0.5,
      [
        [0.5, 0],
        [0.6, 0.4],
        [0.72, 0.9],
        [0.6, 1],
      ],
      plain(),
      { tint: '#3a6a8a', spec: 0.6 },
    );
    for (let k = 0; k < 6; k++) {
      const a = (k / 6) * 2 * Math.PI;
      foliage(
        stage,
        [-2.35 + Math.cos(a) * 0.28, 0.85 + random(0, 0.35), 2.3 + Math.sin(a) * 0.2],
        [0.32, 0.18, 0.22],
        100,
        random,
      );
    }
    stage.rest([-2.15, 0.5, 2.05], [-1.95, 0.5, 2.05], { room: 0.3, tag: 'table' });
  });
  stage.named('side table', () => {
    // A small table at the sofa's end, and a stand for a fern by the bookcase.
    stage.at([-1.05, 0, 5.45], [10], () => table(stage, 0.5, 0.45, 0.62, wood('#5a2a1c')));
    lathe(
      stage,
      [-1.45, 0, 2.75],
      1,
      [
        [0.16, 0],
        [0.04, 0.05],
        [0.03, 0.8],
        [0.16, 0.82],
        [0.16, 0.85],
        [0.001, 0.85],
      ],
      wood('#4a2216'),
    );
    stage.rest([-1.58, 0.85, 2.66], [-1.32, 0.85, 2.66], { room: 0.45, tag: 'table' });
  });
  stage.named('wall', () => {
    // Nails for what hangs on the walls: beside the bookcase, by the clock, over the window seat.
    nails(
      stage,
      [
        [-1.2, 2.3, BACK],
        [-1.25, 1.55, BACK],
        [1.0, 1.3, BACK],
        [2.05, 2.6, BACK],
        [2.7, 1.25, BACK],
      ],
      { drop: 0.55, hook: true, groups: HUNG },
    );
    stage.at([LEFT, 0, 3.1], [90], () =>
      nails(
        stage,
        [
          [-0.6, 1.35, 0],
          [0.5, 1.35, 0],
          [1.4, 2.3, 0],
          [-1.2, 2.4, 0],
        ],
        { drop: 0.6, hook: true, groups: HUNG },
      ),
    );
    stage.at([RIGHT, 0, 2.75], [-90], () =>
      wallShelf(stage, [0, 1.6, 0], 0.9, {
        kinds: ['books', 'gap', 'pot'],
        random: stage.randomFor('right shelf'),
        texture: wood('#5a2a1c'),
      }),
    );
    stage.at([RIGHT, 0, 4.2], [-90], () =>
      nails(
        stage,
        [
          [-1.2, 2.0, 0],
          [1.2, 1.9, 0],
          [1.9, 1.5, 0],
        ],
        { drop: 0.6, hook: true, groups: HUNG },
      ),
    );
  });
  stage.named('books', () => {
    bookPile(stage, [-1.4, 0, 5.7], 4, random, 1.1);
    bookPile(stage, [2.4, 0.89, BACK - 0.3], 3, random, 0.8);
  });
  stage.named('floor', () => {
    // Beside the sofa, the chair, the hearth and the clock: never out in the open.
    for (const [x0, x1, z] of [
      [-1.3, -0.9, 3.1],
      [0.6, 1.0, 3.0],
      [1.75, 2.3, 5.7],
      [-2.6, -2.2, 5.5],
      [0.9, 1.2, 5.5],
      [-0.6, -0.2, 2.6],
      [1.85, 2.35, 4.8],
      [-2.7, -2.3, 3.4],
      [2.45, 2.75, 3.3],
      [2.5, 2.75, 2.5],
      [0.2, 0.7, 2.3],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.named('window', () => {
    // A window seat under the sill.
    box(stage, [RIGHT - 0.3, 0, 4.2], [0.55, 0.5, 1.5], wood('#5a2a1c'));
    stage.at([RIGHT - 0.25, 0, 4.2], [-90], () =>
      stage.rest([-0.6, 0.52, -0.15], [0.6, 0.52, -0.15], { room: 0.6, tag: 'table' }),
    );
  });
  for (let i = 0; i < 3; i++) {
    await dress(stage, 'wood', [-1.25 + i * 0.1, 0.02 + (i % 2) * 0.08, BACK - 0.85], { size: 0.35, pose: 'l' });
  }
  stage.shows('pot', 'book', 'plant', 'log', 'clock', 'picture', 'candle', 'box');
}

export default {
  number: 3,
  name: 'Living Room',
  theme: 'parlour',
  camera: {
    eye: 1.55,
    focal: 1150,
    horizon: 490,
    enlarge: 4.2,
    sky: '#a8b0c0',
    bounce: '#805040',
    ambient: 0.5,
    exposure: 1.1,
  },
  async build(stage) {
    // The room is seen from near its left-hand corner, looking a little towards the window.
    const square = stage.frame;
    stage.frame = moved(square, [-0.3, 0, 0], [9]);
    try {
      room(stage);
      morning(stage);
      hearthWall(stage);
      await sitting(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A leans to the pleasures of the room, set B to its keepsakes; the room's own things are in both.
    A: {
      count: 30,
      // Not biscuits: round, they would be taken for the studio's roundel.
      multiple: ['croissant', 3],
      difficulty: 'easy',
      extra: [
        'pie',
        'candy',
        'cookie',
        'doughnut',
        'chocolate-bar',
        'shortcake',
        'wine-glass',
        'flower-playing-cards',
        'pool-8-ball',
        'bullseye',
        'musical-score',
        'maracas',
        'banjo',
        'radio',
        'telephone',
        'parrot',
        'bouquet',
        'glasses',
        'gloves',
        'scissors',
        'yarn',
        'mouse',
        'bellhop-bell',
        'grapes',
        'pear',
        'chess-pawn',
        'game-die',
        'tulip',
        'red-apple',
        'cherries',
        'trumpet',
      ],
    },
    B: {
      count: 30,
      multiple: ['military-medal', 2],
      difficulty: 'hard',
      extra: [
        'globe-showing-europe-africa',
        'telescope',
        'trophy',
        'balance-scale',
        'rosette',
        'crown',
        'fountain-pen',
        'notebook-with-decorative-cover',
        'camera',
        'artist-palette',
        'calendar',
        'cat',
        'old-key',
        'envelope',
        'magnifying-glass-tilted-left',
        'hourglass-done',
        'violin',
        'scroll',
        'feather',
        'womans-hat',
        'top-hat',
        'compass',
        'money-bag',
        'locked',
        'closed-umbrella',
        'scarf',
        'owl',
        'teddy-bear',
        'pencil',
        'straight-ruler',
        'puzzle-piece',
        'handbag',
        'rose',
      ],
    },
    // Cups stand upright, or they would spill; their saucers leave wide margins, so none is drawn very small.
    C: { hunt: { icon: 'hot-beverage', count: 20, hues: [-150, 150], turn: 15, smallest: 1.1 } },
  },
};
