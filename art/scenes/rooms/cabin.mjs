// Scene 10, the Cabin: inside the woodsman's cabin on a wet autumn night. Rain runs down the black window; the
// iron stove glows red through its grille and a lantern hangs low over the table. Round log walls, the open roof
// with its rafters, the bunk under plaid blankets, the workbench, snowshoes and coats on their pegs.
import { barrel, bottle, chest, crate, jar, pot, sack, woodpile } from '../kit/containers.mjs';
import { stump } from '../kit/woodland.mjs';
import { bunk, logWall, plaid, snowshoe, woodStove } from '../kit/cabin.mjs';
import { lantern } from '../kit/fixtures.mjs';
import { HUNG, nails, pegRail, rack, table, wallShelf } from '../kit/furniture.mjs';
import { ceilingHook } from '../kit/ironwork.mjs';
import { dress } from '../kit/icons.mjs';
import { chair, rug } from '../kit/interior.mjs';
import { boards, paint, plain, wood } from '../kit/materials.mjs';
import { box, rod } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { moved } from '../kit/vector.mjs';

const [LEFT, RIGHT, BACK] = [-2.4, 2.4, 4.6];
const EAVES = 2.1;
const RIDGE = 3.3;
const PANE = { x0: -0.95, x1: -0.05, y0: 1.0, y1: 1.8 };

function shell(stage) {
  const logs = wood('#6a4a30');
  stage.named('wall', () => {
    const { x0, x1, y0, y1 } = PANE;
    logWall(stage, [LEFT, RIGHT], BACK, EAVES, [[x0, x1, y0, y1]], { texture: logs });
    for (const x of [LEFT, RIGHT])
      stage.at([x, 0, 0.6], [x < 0 ? -90 : 90], () =>
        logWall(stage, x < 0 ? [-(BACK - 0.6), 0] : [0, BACK - 0.6], 0, EAVES, [], { texture: logs }),
      );
    // The back gable above the eaves, of upright boards.
    stage.flat([LEFT, EAVES, BACK], [RIGHT - LEFT, 0, 0], [-LEFT, RIDGE - EAVES, 0], boards(24, 26, 26, 10), {
      triangle: true,
    });
  });
  stage.named('roof', () => {
    for (const x of [LEFT, RIGHT]) {
      stage.tiled([x, EAVES, BACK], [-x, RIDGE - EAVES, 0], [0, 0, -(BACK - 0.2)], boards(22, 24, 22, 8));
    }
    // Rafters and a tie beam across.
    for (let z = 0.8; z < BACK; z += 0.9)
      for (const x of [LEFT, RIGHT])
        stage.at([x, EAVES, z], [0, 0, x < 0 ? 39.8 : 180 - 39.8], () =>
          box(stage, [0.02, -0.12, -0.05], [0.04, 0.12, 0.1], wood('#4a3020')),
        );
    rod(stage, [LEFT, EAVES - 0.05, 2.6], RIGHT - LEFT, 0.1, wood('#5a3a24'));
    // Hooks under the tie beam, where the pans and the herbs hang.
    for (const x of [-1.7, -1.1, 0.9, 1.5])
      ceilingHook(stage, [x, EAVES - 0.1, 2.55], { size: 1.3, drop: 0.7, groups: HUNG });
  });
  stage.named('floor', () =>
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.4], boards(26, 30, 26, 9), { turn: true }),
  );
}

function night(stage) {
  const view = painted(
    160,
    160,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#0c1420"/><stop offset="1" stop-color="#1c2c38"/></linearGradient>' +
      '<rect width="160" height="160" fill="url(#s)"/>' +
      '<path d="M0 120Q40 90 80 110T160 100V160H0z" fill="#080c12"/><path d="M20 160V60l12-30 12 30V160z" fill="#0a1018"/>' +
      Array.from(
        { length: 50 },
        (_, i) =>
          `<path d="M${(i * 37) % 160} ${(i * 53) % 150}l-2 ${8 + (i % 5) * 3}" stroke="#8aa0b8" stroke-width="1" opacity=".6"/>`,
      ).join(''),
  );
  stage.named('window', () => {
    const { x0, x1, y0, y1 } = PANE;
    stage.flat([x0, y1, BACK + 0.3], [x1 - x0, 0, 0], [0, y0 - y1, 0], view, { glow: 0.8 });
    const frame = wood('#4a3020');
    for (const x of [x0, (x0 + x1) / 2, x1]) box(stage, [x, y0, BACK - 0.12], [0.05, y1 - y0, 0.06], frame);
    for (const y of [y0, (y0 + y1) / 2, y1])
      box(stage, [(x0 + x1) / 2, y - 0.025, BACK - 0.12], [x1 - x0, 0.05, 0.06], frame);
    box(stage, [(x0 + x1) / 2, y0 - 0.06, BACK - 0.3], [x1 - x0 + 0.2, 0.06, 0.3], frame);
    stage.rest([x0 + 0.05, y0, BACK - 0.2], [x1 - 0.05, y0, BACK - 0.2], { room: 0.4 });
  });
  stage.light([-0.5, 4, BACK + 6], '#6a80a8', 0.5, { aim: [-0.5, 0.3, 2.8], span: 3, outside: 0, soft: 3 });
  // The firelight thrown back off the logs, which keeps the corners from going black.
  stage.light([0.5, 2.0, 0.6], '#6a5848', 0.6, { fill: true });
}

async function furnishing(stage) {
  const random = stage.randomFor('furnishing');
  stage.named('stove', () => {
    woodStove(stage, [1.55, 0, BACK - 0.75], { flue: RIDGE - 0.8, power: 2.4 });
    woodpile(stage, [2.1, 0, BACK - 1.7], 0.5, 3, random);
  });
  stage.named('bunk', () => stage.at([LEFT + 0.05, 0, 2.9], [90], () => bunk(stage, [0, 0, -0.85], 1.9)));
  stage.named('table', () => {
    stage.at([0.1, 0, 2.55], [6], () => {
      table(stage, 1.3, 0.75, 0.76, wood('#7a5838'));
      box(stage, [0, 0, -0.45], [1.1, 0.42, 0.3], boards(28, 30, 34, 3));
      stage.rest([-0.45, 0.42, -0.32], [0.45, 0.42, -0.32], { room: 0.4, tag: 'table' });
    });
    lantern(stage, [0.15, 1.55, 2.9], 2.8, { chain: RIDGE - 1.55, soft: 4 });
    // A second lantern hangs from the tie beam over the bunk, for reading by.
    lantern(stage, [-1.45, 1.6, 2.45], 1.6, { chain: EAVES - 0.1 - 1.6, soft: 4 });
  });
  stage.named('chair', () => chair(stage, [1.35, 0, 2.3], -55));
  stage.named('workbench', () => {
    stage.at([-0.5, 0, BACK - 0.45], [], () => {
      table(stage, 1.5, 0.55, 0.85, wood('#8a6a44'));
      box(stage, [0.55, 0.85, 0.1], [0.12, 0.1, 0.2], plain(), paint('#3a3834', 0.5));
    });
  });
  stage.named('shelves', () => {
    wallShelf(stage, [-0.5, 1.95, BACK - 0.12], 1.4, { kinds: ['jar', 'bottle', 'gap', 'pot', 'jar'], random });
    wallShelf(stage, [0.75, 1.3, BACK - 0.12], 0.5, { kinds: ['gap', 'jar'], random });
    stage.at([RIGHT - 0.12, 0, 2.2], [-90], () =>
      rack(stage, 0.9, 1.5, 3, { kinds: ['jar', 'pot', 'gap', 'bottle', 'books'], random, depth: 0.32 }),
    );
  });
  stage.named('snowshoes', () => {
    stage.at([RIGHT - 0.13, 0, 3.3], [-90], () => {
      snowshoe(stage, [-0.15, 1.95, -0.02], 0.75);
      snowshoe(stage, [0.2, 1.9, -0.02], 0.75);
      nails(stage, [[0.0, 1.55, 0]], { drop: 0.8, hook: true, groups: HUNG });
    });
  });
  stage.named('pegs', () => {
    stage.at([LEFT + 0.13, 0, 1.6], [90], () =>
      pegRail(stage, [0, 1.75, 0], 1.1, 4, { drop: 1.0, texture: wood('#5a3a24'), groups: HUNG }),
    );
    nails(
      stage,
      [
        [-1.95, 1.75, BACK - 0.12],
        [0.45, 1.75, BACK - 0.12],
        [1.05, 0.95, BACK - 0.12],
        [2.2, 1.8, BACK - 0.12],
      ],
      { drop: 0.6, hook: true, groups: HUNG },
    );
  });
  stage.named('stores', () => {
    barrel(stage, [-1.35, 0, BACK - 0.55], 0.7);
    sack(stage, [0.7, 0, BACK - 0.35], 0.5);
    crate(stage, [2.0, 0, 1.3], 0.45, 18);
    chest(stage, [-1.55, 0, 1.35], [0.9, 0.5, 0.5], 20);
    // A round of log by the door, for a seat.
    stump(stage, [0.95, 0, 1.25], 0.22, 0.42);
    stage.rest([0.88, 0.42, 1.2], [1.02, 0.42, 1.2], { room: 0.5, tag: 'table' });
    pot(stage, [-1.35, 0.72, BACK - 0.55], 0.2, random);
    bottle(stage, [-0.95, 0.85, BACK - 0.35], 0.22, random);
    jar(stage, [-0.15, 0.85, BACK - 0.3], 0.14, random);
  });
  stage.named('rug', () => rug(stage, [0.1, 0, 2.5], 1.8, 1.2, 6));
  stage.named('blanket', () => {
    // A blanket thrown over the chair back.
    stage.at([1.35, 0, 2.3], [-55], () =>
      stage.tiled([-0.2, 0.95, 0.4], [0.4, 0, 0], [0, -0.4, 0.02], plaid(['#8a6a2a', '#4a3a1a', '#e8d8a8'])),
    );
  });
  stage.named('floor', () => {
    for (const [x0, x1, z] of [
      [-0.9, -0.4, 3.6],
      [0.8, 1.2, 3.5],
      [-1.3, -0.9, 1.8],
      [0.4, 0.9, 1.7],
      [1.5, 1.9, 1.8],
      [-0.4, 0.0, 1.3],
      [1.8, 2.1, 2.9],
      [-1.4, -1.0, 2.6],
      [-1.2, -0.8, 1.2],
      [1.0, 1.4, 1.2],
      [-0.2, 0.3, 3.5],
      // In front of the bunk and beside the stove's woodpile.
      [-2.0, -1.6, 2.15],
      [-1.95, -1.6, 3.6],
      [1.95, 2.2, 3.4],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  await dress(stage, 'basket', [2.05, 0, BACK - 1.15], { size: 0.4 });
  // The books on the rack; and the crock on the barrel, which could pass for a candle.
  stage.shows('barrel', 'sack', 'box', 'bottle', 'jar', 'pot', 'log', 'basket', 'lamp', 'book', 'candle');
}

export default {
  number: 10,
  name: 'Cabin',
  theme: 'cabin',
  camera: {
    eye: 1.5,
    focal: 980,
    horizon: 520,
    enlarge: 4.2,
    sky: '#405068',
    bounce: '#6a4028',
    ambient: 0.8,
    exposure: 1.85,
  },
  async build(stage) {
    // Seen from just inside the door, looking across to the stove.
    const square = stage.frame;
    stage.frame = moved(square, [0.15, 0, 0.45], [8]);
    try {
      shell(stage);
      night(stage);
      await furnishing(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is the woodsman's supper and his tools; set B his keepsakes, clothes and the things of a long evening.
    A: {
      count: 30,
      multiple: ['egg', 3],
      difficulty: 'easy',
      extra: [
        'axe',
        'hammer',
        'carpentry-saw',
        'wrench',
        'clamp',
        'nut-and-bolt',
        'magnet',
        'hook',
        'knot',
        'chains',
        'toolbox',
        'paintbrush',
        'straight-ruler',
        'triangular-ruler',
        'pencil',
        'bread',
        'cheese-wedge',
        'butter',
        'onion',
        'garlic',
        'potato',
        'carrot',
        'honey-pot',
        'salt',
        'kitchen-knife',
        'cooking',
        'bowl-with-spoon',
        'teapot',
        'canned-food',
        'pretzel',
        'red-apple',
        'mouse-trap',
        'beer-mug',
        'pie',
        'chestnut',
        'sandwich',
      ],
      // The cutlery is a knife beside the knife, and a set square on the side wall's shelf is seen edge on.
      without: ['diya-lamp', 'world-map', 'bow-and-arrow', 'fork-and-knife', 'triangular-ruler'],
    },
    B: {
      count: 30,
      multiple: ['thread', 3],
      difficulty: 'hard',
      extra: [
        'scissors',
        'sewing-needle',
        'safety-pin',
        'yarn',
        'socks',
        'gloves',
        'hiking-boot',
        'ice-skate',
        'bucket',
        'billed-cap',
        'top-hat',
        'coat',
        'glasses',
        'watch',
        'flashlight',
        'fishing-pole',
        'closed-book',
        'ledger',
        'scroll',
        'envelope',
        'fountain-pen',
        'flower-playing-cards',
        'game-die',
        'chess-pawn',
        'banjo',
        'violin',
        'accordion',
        'feather',
        'old-key',
        'locked',
        'hourglass-done',
        'black-cat',
        'owl',
        'teddy-bear',
      ],
      without: [
        'meat-on-bone',
        'poultry-leg',
        'fork-and-knife',
        'pot-of-food',
        'bacon',
        'cut-of-meat',
        'root-vegetable',
        'pickle',
      ],
    },
    C: {
      hunt: { icon: 'mouse', count: 20, tints: ['#d8c8b8', '#a08068', '#c0a080', '#f0ece4', '#8a7a70', '#b89878'] },
    },
  },
};
