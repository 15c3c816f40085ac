// Scene 4, the Bedroom: the best bedroom of the house at dawn. Pink first light comes through the tall arched window
// between its drapes and falls on a four-poster with its quilt; the candle by the bed has burned low. Striped paper
// under a garland border and a coved ceiling with a plaster rose; a silhouette and a sampler in their frames; a
// dressing table, a wardrobe, a washstand and, by the door, a clothes horse hung with the day's things.
import { bottle, chest, jar, pot } from '../kit/containers.mjs';
import { candle } from '../kit/fixtures.mjs';
import { HUNG, nails, pegRail, table, wallShelf } from '../kit/furniture.mjs';
import {
  chestOfDrawers,
  clothesHorse,
  dressingTable,
  fourPoster,
  garlandBorder,
  sampler,
  silhouette,
  stripedPaper,
  wardrobe,
  washstand,
} from '../kit/bedroom.mjs';
import { chair, rug, window } from '../kit/interior.mjs';
import { hatbox } from '../kit/attic.mjs';
import { hamper } from '../kit/bathroom.mjs';
import { boards, paint, wood } from '../kit/materials.mjs';
import { giltFrame, medallionRug, ovalFrame, panelling, smooth } from '../kit/parlour.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { moved } from '../kit/vector.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.7, 2.7, 6.0, 3.2];
const DADO = 0.9;
const PANE = { x0: -1.6, x1: -0.6, y0: 0.95, y1: 2.7 };
const COVE = 0.28;
const PAPER = () => stripedPaper('#c89a94', '#b8868a', '#f0e0d0');

function room(stage) {
  const paper = PAPER();
  const lower = panelling('#e4d8c4');
  const border = garlandBorder('#efe2d4', '#c87a8a');
  const top = CEILING - COVE;
  stage.named('wall', () => {
    const { x0, x1, y0, y1 } = PANE;
    for (const [a, b, high, low] of [
      [LEFT, x0, top - 0.2, DADO],
      [x1, RIGHT, top - 0.2, DADO],
      [x0, x1, top - 0.2, y1],
      [x0, x1, y0, DADO],
    ])
      stage.tiled([a, high, BACK], [b - a, 0, 0], [0, low - high, 0], paper);
    stage.tiled([LEFT, DADO, BACK], [RIGHT - LEFT, 0, 0], [0, -DADO, 0], lower);
    stage.tiled([LEFT, top, BACK], [RIGHT - LEFT, 0, 0], [0, -0.2, 0], border);
    for (const x of [LEFT, RIGHT]) {
      stage.tiled([x, top - 0.2, 1.0], [0, 0, BACK - 1.0], [0, DADO - top + 0.2, 0], paper);
      stage.tiled([x, DADO, 1.0], [0, 0, BACK - 1.0], [0, -DADO, 0], lower);
      stage.tiled([x, top, 1.0], [0, 0, BACK - 1.0], [0, -0.2, 0], border);
    }
    const trim = { ...paint('#f0e8da', 0.2) };
    box(stage, [0, DADO - 0.03, BACK - 0.04], [RIGHT - LEFT, 0.05, 0.04], smooth(), trim);
  });
  stage.named('ceiling', () => {
    // A plaster cove curves from the walls up to the flat of the ceiling, with a rose in its middle.
    const plaster = { ...paint('#e8dcd0', 0.1), wrap: 0.3 };
    const cove = (u, v, [ax, az], [bx, bz], [nx, nz]) => {
      const a = (v * Math.PI) / 2;
      const out = COVE * (1 - Math.cos(a));
      return [ax + (bx - ax) * u + nx * out, top + COVE * Math.sin(a), az + (bz - az) * u + nz * out];
    };
    stage.mesh(6, 6, (u, v) => cove(u, v, [LEFT, BACK], [RIGHT, BACK], [0, -1]), smooth(), plaster);
    stage.mesh(6, 6, (u, v) => cove(u, v, [LEFT, 1.0], [LEFT, BACK], [1, 0]), smooth(), plaster);
    stage.mesh(6, 6, (u, v) => cove(u, v, [RIGHT, BACK], [RIGHT, 1.0], [-1, 0]), smooth(), plaster);
    stage.tiled(
      [LEFT + COVE, CEILING, BACK - COVE],
      [RIGHT - LEFT - 2 * COVE, 0, 0],
      [0, 0, -(BACK - COVE - 1.0)],
      smooth(),
      paint('#c8b4aa'),
    );
    lathe(
      stage,
      [0.55, CEILING - 0.05, 3.9],
      1,
      [
        [0.001, 0],
        [0.1, 0.005],
        [0.24, 0.02],
        [0.3, 0.04],
        [0.3, 0.05],
      ],
      smooth(),
      plaster,
    );
  });
  stage.named('floor', () =>
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -5.0], boards(26, 40, 34, 12), { turn: true }),
  );
}

function dawn(stage) {
  const view = painted(
    200,
    300,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#7a80b8"/><stop offset=".45" stop-color="#e8a0a8"/><stop offset=".7" stop-color="#ffd8a0"/></linearGradient>' +
      '<rect width="200" height="300" fill="url(#s)"/><circle cx="130" cy="205" r="20" fill="#fff2d0"/>' +
      '<path d="M0 215Q50 190 100 205T200 200V300H0z" fill="#8a6a8a"/><path d="M0 245Q90 225 200 240V300H0z" fill="#5a4a6a"/>' +
      '<path d="M30 250V170Q14 150 34 130Q56 150 42 172V250z" fill="#3a3048"/>',
  );
  stage.named('window', () => {
    const { x0, x1, y0, y1 } = PANE;
    window(stage, [(x0 + x1) / 2, y0, BACK], x1 - x0, y1 - y0, {
      view,
      colour: '#7a3a4a',
      panes: [2, 3],
      arch: true,
      wall: PAPER(),
      frame: '#f4ece0',
      dress: 'drapes',
    });
  });
  stage.light([-5, 3.5, BACK + 8], '#ffc0a8', 1.7, {
    aim: [0.4, 0.6, 4.2],
    span: 3.4,
    outside: 0,
    shaft: 0.01,
    shaftTo: BACK - 0.05,
    soft: 2,
  });
  stage.light([0.3, 2.4, 0.6], '#9aa0c8', 0.75, { fill: true });
  stage.light([1.8, 2.2, 2.2], '#e0b8b0', 0.5, { fill: true });
}

function furniture(stage) {
  const random = stage.randomFor('furniture');
  stage.named('bed', () => fourPoster(stage, [0.55, 0, 3.85], 1.5, 2.1));
  stage.named('bedside', () => {
    stage.at([-0.3, 0, 5.45], [], () => table(stage, 0.45, 0.4, 0.62, wood('#6a3e24')));
    candle(stage, [-0.38, 0.62, 5.6], 0.06, 0.35);
  });
  stage.named('chest of drawers', () => chestOfDrawers(stage, [-1.95, 0, BACK - 0.52], 0.9, 1.0));
  stage.named('painting', () => {
    ovalFrame(stage, [-2.15, 1.6, BACK], 0.42, 0.54, silhouette(), paint('#3a2418', 0.4));
    stage.at([LEFT, 0, 4.6], [90], () =>
      giltFrame(stage, [0, 1.65, 0], 0.5, 0.62, sampler(), { moulding: paint('#6a3e24', 0.3), rail: 0.06 }),
    );
  });
  stage.named('wardrobe', () => wardrobe(stage, [RIGHT - 0.32, 0, 4.4], 1.2, 2.2, -90));
  stage.named('washstand', () => washstand(stage, [2.05, 0, BACK - 0.5]));
  stage.named('dressing table', () =>
    dressingTable(stage, [LEFT + 0.3, 0, 4.55], 1.1, 90, {
      glassView: painted(
        100,
        130,
        '<linearGradient id="g" x2="1" y2="1"><stop stop-color="#c8b0b8"/><stop offset=".5" stop-color="#f0e0e0"/><stop offset="1" stop-color="#8a7080"/></linearGradient><rect width="100" height="130" fill="url(#g)"/>',
      ),
    }),
  );
  stage.named('trunk', () => chest(stage, [0.55, 0, 3.2], [1.0, 0.38, 0.45], 0));
  stage.named('chair', () => chair(stage, [-1.45, 0, 2.75], 35));
  stage.named('clothes horse', () => clothesHorse(stage, [1.75, 0, 2.7], 0.9, -25));
  stage.named('rug', () => medallionRug(stage, [0.3, 0, 3.0], 2.6, 1.4, 0, ['#4a3a6a', '#c8a8a0', '#e8d0b0']));
  stage.named('dressing table', () => {
    // Scent bottles and a powder jar on the glass-topped end of the dressing table.
    stage.at([LEFT + 0.3, 0, 4.55], [90], () => {
      for (const [x, size] of [
        [-0.48, 0.12],
        [-0.4, 0.09],
        [-0.33, 0.11],
      ])
        bottle(stage, [x, 0.75, 0.35], size, random);
      jar(stage, [0.45, 0.75, 0.36], 0.08, random);
    });
  });
  stage.named('pots', () => {
    pot(stage, [-2.45, 1.04, BACK - 0.45], 0.26, random);
    pot(stage, [2.35, 0.83, BACK - 0.42], 0.2, random);
  });
  stage.named('peg rail', () => {
    // A rail of pegs along the left wall for the day's clothes, and a shelf over the bedside.
    stage.at([LEFT, 0, 5.45], [90], () => {
      pegRail(stage, [0, 2.35, 0], 0.8, 3, { drop: 0.9, texture: wood('#6a3e24'), groups: HUNG });
      wallShelf(stage, [0, 1.3, 0], 0.7, { kinds: ['gap', 'pot'], random, texture: wood('#6a3e24') });
    });
    wallShelf(stage, [2.05, 1.75, BACK], 0.7, { kinds: ['gap', 'pot', 'gap'], random, texture: wood('#6a3e24') });
    stage.at([RIGHT, 0, 3.15], [-90], () =>
      pegRail(stage, [0, 2.0, 0], 0.9, 3, { drop: 1.5, texture: wood('#6a3e24'), groups: HUNG }),
    );
    wallShelf(stage, [-0.3, 1.75, BACK], 0.6, { kinds: ['pot', 'gap'], random, texture: wood('#6a3e24') });
  });
  stage.named('sewing basket', () => {
    box(stage, [-0.55, 0, 2.3], [0.5, 0.26, 0.34], smooth(), { tint: '#a8804a' });
    box(stage, [-0.55, 0.26, 2.28], [0.54, 0.04, 0.38], smooth(), { tint: '#8a6a3a' });
    stage.rest([-0.75, 0.3, 2.32], [-0.35, 0.3, 2.32], { room: 0.5, tag: 'table' });
  });
  stage.named('hatboxes', () => {
    // Hatboxes stacked by the chest of drawers, a linen basket by them, and a rag rug where one steps out of bed.
    hatbox(stage, [-0.8, 0, 3.0], 0.22, 0.24, '#c8a0a8');
    hatbox(stage, [-0.82, 0.24, 2.98], 0.18, 0.2, '#7a8aa8');
    hatbox(stage, [-0.35, 0, 2.75], 0.16, 0.18, '#e8d8c0');
    hamper(stage, [-1.05, 0, 3.55], 0.2, 0.5);
    rug(stage, [-0.35, 0, 4.6], 0.9, 0.6, 84);
  });
  stage.named('stool', () => {
    box(stage, [-1.55, 0.05, 4.1], [0.45, 0.4, 0.35], smooth(), { ...paint('#8a4a5a', 0.2), wrap: 0.4 });
    stage.rest([-1.7, 0.45, 4.0], [-1.4, 0.45, 4.0], { room: 0.5, tag: 'table' });
  });
  stage.named('wall', () => {
    nails(
      stage,
      [
        [0.0, 2.55, BACK],
        [1.5, 2.6, BACK],
        [2.3, 1.85, BACK],
      ],
      { drop: 0.6, hook: true, groups: HUNG },
    );
    stage.at([LEFT, 0, 3.0], [90], () =>
      nails(
        stage,
        [
          [-0.6, 1.6, 0],
          [0.9, 2.0, 0],
          [1.6, 1.5, 0],
        ],
        { drop: 0.6, hook: true, groups: HUNG },
      ),
    );
  });
  stage.named('floor', () => {
    // Beside the bed, the trunk, the wardrobe and the chair: never out in the middle.
    for (const [x0, x1, z] of [
      [-0.9, -0.5, 4.6],
      [1.6, 2.0, 3.4],
      [-0.25, 0.05, 3.15],
      [1.2, 1.4, 3.15],
      [-2.3, -1.9, 4.6],
      [-2.3, -2.0, 2.7],
      [2.2, 2.5, 5.3],
      [-0.55, -0.2, 5.0],
      [-0.4, -0.1, 4.2],
      [1.45, 1.75, 4.3],
      [1.9, 2.2, 3.6],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.shows('pot', 'box', 'candle', 'picture', 'mirror', 'bottle', 'jar', 'basket');
}

export default {
  number: 4,
  name: 'Bedroom',
  theme: 'bedroom',
  camera: {
    eye: 1.5,
    focal: 1050,
    horizon: 500,
    enlarge: 4.2,
    sky: '#b0a0b8',
    bounce: '#a07868',
    ambient: 0.7,
    exposure: 1.3,
  },
  build(stage) {
    // Seen from the door, in the corner by the clothes horse, looking across to the window.
    const square = stage.frame;
    stage.frame = moved(square, [0.35, 0, -0.45], [4]);
    try {
      room(stage);
      dawn(stage);
      furniture(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is what is worn and put on; set B the small things of mending, mending oneself and keeping.
    A: {
      count: 30,
      multiple: ['ribbon', 3],
      difficulty: 'easy',
      extra: [
        't-shirt',
        'jeans',
        'high-heeled-shoe',
        'nail-polish',
        'hair-pick',
        'purse',
        'scarf',
        'womans-hat',
        'glasses',
        'watch',
        'closed-umbrella',
        'teddy-bear',
        'alarm-clock',
        'rose',
        'black-cat',
        'yarn',
        'mouse',
        'hourglass-done',
        'envelope',
        'old-key',
        'bouquet',
        'nesting-dolls',
        'hot-beverage',
        'fountain-pen',
        'crown',
        'croissant',
        'glass-of-milk',
        'red-apple',
        'pear',
        'wrapped-gift',
        'potted-plant',
        'sunflower',
        'bell',
        'telephone',
        'flower-playing-cards',
        'yo-yo',
        'lemon',
        'grapes',
      ],
    },
    B: {
      count: 30,
      multiple: ['thread', 2],
      difficulty: 'hard',
      extra: [
        'womans-clothes',
        'ballet-shoes',
        'razor',
        'straight-ruler',
        'adhesive-bandage',
        'safety-pin',
        'clutch-bag',
        'lipstick',
        'scissors',
        'sewing-needle',
        'scroll',
        'locked',
        'feather',
        'top-hat',
        'handbag',
        'closed-book',
        'crystal-ball',
        'camera',
        'soap',
        'bellhop-bell',
        'mouse-trap',
        'money-bag',
        'notebook-with-decorative-cover',
        'magnifying-glass-tilted-left',
        'tulip',
        'cherries',
        'compass',
        'billed-cap',
        'pencil',
        'sponge',
        'puzzle-piece',
        'game-die',
        'chess-pawn',
      ],
    },
    C: { hunt: { icon: 'socks', count: 20, hues: [-160, 160] } },
  },
};
