// Scene 13, the Treehouse Front: the house in the great tree seen from the clearing below it on a warm afternoon,
// its rope ladder down to the roots, the pulley basket half way up, the camp at the tree's foot.
import { barrel, crate, sack } from '../kit/containers.mjs';
import { dress } from '../kit/icons.mjs';
import { boards, ground, plain, wood } from '../kit/materials.mjs';
import { once, painted } from '../kit/textures.mjs';
import { hanger } from '../kit/hangers.mjs';
import { stump } from '../kit/woodland.mjs';
import { box } from '../kit/shapes.mjs';
import {
  banana,
  bark,
  boulder,
  fern,
  forestHaze,
  giantTree,
  hangingFronds,
  leafClump,
  litter,
  log,
  palm,
  thicket,
} from '../kit/jungle.mjs';
import {
  DECK,
  HOUSE,
  TRUNK,
  bunting,
  creeper,
  crown,
  deck,
  hammock,
  house,
  outsideSpots,
  pulley,
  railing,
  ropeLadder,
} from '../kit/treehouse.mjs';

/** How high the deck stands, and where the house's frame lies in the clearing. */
const HIGH = 3.2;
const AT = [-0.4, HIGH, 7.9];

function clearing(stage) {
  const random = stage.randomFor('clearing');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 70], [80, 0, 0], [0, 0, -69.5], litter(34, 20));
    // The path worn from the ladder's foot out of the clearing.
    const path = once('treehouse path', () =>
      painted(128, 512, '<path d="M52 0H76Q90 200 96 300Q104 420 128 512H0Q30 420 36 300Q44 200 52 0z" fill="#fff"/>'),
    );
    stage.tiled([-3.6, 0.003, 7.8], [2.6, 0, 0], [0, 0, -4.2], ground(30, 24, 32, { mud: 1.1 }), { mask: path });
  });
  forestHaze(stage, {
    z: 44,
    width: 110,
    height: 40,
    sun: 0.75,
    colours: ['#b8a878', '#4a6a44', '#1e3628'],
    glow: 0.38,
  });
  stage.named('trees', () => {
    for (const [x, z, r] of [
      [-8.5, 16, 0.7],
      [9, 18, 0.8],
      [-4, 26, 0.6],
      [5, 30, 0.6],
      [-12, 28, 0.8],
      [13, 27, 0.7],
    ])
      giantTree(stage, [x, 0, z], r, 24, random, { fins: 5 });
    thicket(stage, [-22, 22], 24, 6, random, { light: 22 });
    thicket(stage, [-14, -5], 14, 3.5, random, { light: 26 });
    thicket(stage, [6, 14], 15, 3.5, random, { light: 26 });
  });
  stage.named('palms', () => {
    palm(stage, [-6.4, 0, 9], 5.5, random, { lean: [0.9, 0] });
    palm(stage, [6.6, 0, 8], 5, random, { lean: [-1.0, 0] });
    palm(stage, [8.5, 0, 14], 7, random, { lean: [-1.5, 0] });
  });
}

function greatTree(stage) {
  const random = stage.randomFor('great tree');
  stage.at(AT, [], () => {
    stage.named('tree', () => {
      giantTree(stage, [TRUNK.x, -HIGH, TRUNK.z], 0.6, HIGH + 7, random, { fins: 6 });
      // In the crooks between its roots.
      for (const dx of [-1.0, -0.55, 0.6, 1.05])
        stage.rest(
          [TRUNK.x + dx - 0.12, -HIGH + 0.01, TRUNK.z - 0.75],
          [TRUNK.x + dx + 0.12, -HIGH + 0.01, TRUNK.z - 0.75],
          {
            room: 0.8,
            tag: 'floor',
            depth: 0.2,
          },
        );
      crown(stage, HOUSE.ridge + 1.5, random);
    });
    stage.named('house', () => {
      deck(stage, random);
      house(stage, random);
      railing(stage);
      outsideSpots(stage);
      bunting(stage, [HOUSE.left - 0.4, HOUSE.wall - 0.25, -0.45], [3.9, 2.3, DECK.front + 0.2], 0.3, random);
      creeper(stage, HOUSE.left - 0.1, -0.1, random);
      creeper(stage, HOUSE.right + 0.1, -0.1, random, { height: 1.8 });
      // A lantern by the door on a bracket.
      box(stage, [-0.45, 2.05, -0.25], [0.04, 0.04, 0.25], wood('#3a2a1a'));
    });
    stage.named('ladder', () => {
      ropeLadder(stage, -2.25, DECK.front, HIGH, random);
      // Things tied to the ladder's rungs on a cord, to be taken up on the next climb.
      for (const [dx, y] of [
        [0.18, -0.95],
        [-0.2, -2.05],
      ])
        hanger(stage, [-2.25 + dx, y, DECK.front - 0.06], { kind: 'cord', reach: 0.12, drop: 0.6, width: 0.3 });
    });
    stage.named('house', () => {
      // Cords of odd lengths tied under the deck's front beam, where a camp hangs what it wants kept off the
      // ground.
      for (const [x, reach] of [
        [-1.25, 0.14],
        [-0.05, 0.5],
        [2.55, 0.3],
      ])
        hanger(stage, [x, -0.34 - reach, DECK.front - 0.03], { kind: 'cord', reach, drop: 0.8, width: 0.4 });
    });
    stage.named('tree', () => {
      // Stubs of old branches on the trunk below the deck, each with the pale wood of its broken end showing, so
      // that what hangs there is seen to hang from something.
      for (const [dx, y] of [
        [-0.35, -1.4],
        [0.4, -2.1],
        [0.5, -0.9],
        [-0.45, -2.55],
      ]) {
        box(stage, [TRUNK.x + dx, y - 0.1, TRUNK.z - 0.95], [0.2, 0.2, 0.4], bark());
        box(stage, [TRUNK.x + dx, y - 0.08, TRUNK.z - 0.96], [0.16, 0.16, 0.02], wood('#c09a68'));
        hanger(stage, [TRUNK.x + dx, y - 0.02, TRUNK.z - 0.97], { kind: 'peg', drop: 0.7, width: 0.35 });
      }
    });
    stage.named('pulley', () => {
      const hook = pulley(stage, [3.9, DECK.front + 0.2], 2.2);
      // The basket on the rope: a crate slung from its hook, a place for things.
      crate(stage, [hook[0], hook[1] - 0.42, hook[2] + 0.2], 0.5, 8);
    });
  });
}

function camp(stage) {
  const random = stage.randomFor('camp');
  stage.named('crates', () => {
    crate(stage, [1.6, 0, 7.1], 0.6, -12);
    crate(stage, [2.3, 0, 7.4], 0.55, 10);
    crate(stage, [1.9, 0.48, 7.3], 0.5, 4);
    barrel(stage, [-3.2, 0, 7.2], 0.9);
    stage.rest([-3.45, 0.92, 7.0], [-2.95, 0.92, 7.0], { room: 0.6, tag: 'table' });
    sack(stage, [0.9, 0, 6.8], 0.55);
  });
  stage.named('bench', () => {
    // A plank bench on two stumps at the foot of the ladder.
    for (const x of [-1.9, -0.7]) box(stage, [x, 0, 6.4], [0.3, 0.42, 0.3], wood('#5a4028'));
    box(stage, [-1.3, 0.42, 6.35], [1.6, 0.06, 0.4], boards(30, 36, 40, 2));
    for (const [x0, x1] of [
      [-2.0, -1.75],
      [-0.95, -0.7],
    ])
      stage.rest([x0, 0.48, 6.5], [x1, 0.48, 6.5], { room: 0.6, tag: 'table' });
  });
  stage.named('hammock', () => {
    // Slung from a post to a peg in the great tree's root.
    box(stage, [3.4, 0, 5.9], [0.14, 1.5, 0.14], wood('#5a4028'));
    hammock(stage, [3.4, 1.35, 5.85], [AT[0] + TRUNK.x + 0.7, 1.5, AT[2] + TRUNK.z - 0.7], 0.5, 0.8);
  });
  stage.named('camp table', () => {
    // A board laid across two crates by the fire, where the cook sets things down, and a stump beside it.
    crate(stage, [2.55, 0, 6.3], 0.42, 6);
    crate(stage, [3.35, 0, 6.4], 0.42, -4);
    box(stage, [2.95, 0.42, 6.15], [1.2, 0.04, 0.5], boards(32, 30, 42, 3));
    stage.rest([2.5, 0.46, 6.25], [2.8, 0.46, 6.25], { room: 0.6, tag: 'table' });
    stage.rest([3.1, 0.46, 6.3], [3.4, 0.46, 6.3], { room: 0.6, tag: 'table' });
    stump(stage, [0.75, 0, 5.6], 0.22, 0.38);
  });
  stage.named('mat', () => {
    // A woven mat by the fire where the day's finds are sorted, and a second, shorter log to sit on.
    const weave = painted(
      128,
      96,
      '<rect width="128" height="96" fill="#b89a62"/>' +
        Array.from({ length: 12 }, (_, k) => `<rect x="${k * 11}" width="5" height="96" fill="#8a6a3a"/>`).join('') +
        '<rect x="2" y="2" width="124" height="92" fill="none" stroke="#6a4a2a" stroke-width="4"/>',
    );
    stage.tiled([-2.3, 0.006, 6.2], [1.1, 0, 0], [0, 0, -0.7], weave);
    stage.rest([-2.2, 0.02, 6.05], [-1.35, 0.02, 6.05], { room: 0.8, tag: 'floor', depth: 0.45 });
    log(stage, [0.55, 0.16, 4.75], 0.9, 0.16, { yaw: 8 });
    stage.rest([0.7, 0.33, 4.7], [1.2, 0.33, 4.63], { room: 0.6, tag: 'table' });
  });
  stage.named('log', () => {
    // A fallen trunk at the left of the clearing, moss on its back; a seat, and a place to leave things.
    log(stage, [-4.2, 0.2, 6.0], 2.0, 0.2, { yaw: -12 });
    stage.rest([-3.9, 0.41, 5.9], [-3.6, 0.41, 5.85], { room: 0.6, tag: 'table' });
    stage.rest([-2.9, 0.41, 5.7], [-2.6, 0.41, 5.62], { room: 0.6, tag: 'table' });
  });
  stage.named('fire', () => {
    for (const yaw of [0, 60, 120])
      stage.at([-0.3, 0.05, 5.3], [yaw], () => box(stage, [0, 0, -0.3], [0.07, 0.07, 0.6], wood('#3a2618')));
  });
  stage.named('stones', () => {
    // A ring of stones round the ashes of a fire.
    for (let i = 0; i < 9; i++) {
      const a = (i / 9) * 2 * Math.PI;
      boulder(stage, [-0.3 + Math.cos(a) * 0.5, 0, 5.3 + Math.sin(a) * 0.35], 0.13, random, { squash: 0.6 });
    }
    const tops = [boulder(stage, [-3.3, 0, 5.2], 0.45, random), boulder(stage, [3.0, 0, 5.0], 0.4, random)];
    for (const top of tops)
      stage.rest([top[0] - 0.15, top[1] - 0.03, top[2] - 0.1], [top[0] + 0.15, top[1] - 0.03, top[2] - 0.1], {
        room: 0.5,
        tag: 'table',
      });
  });
  stage.named('plants', () => {
    leafClump(stage, [-3.6, 0, 4.8], 1.8, random, { kind: 'heart', count: 9 });
    leafClump(stage, [3.8, 0, 5.2], 1.7, random, { kind: 'split', count: 8, hue: 104 });
    banana(stage, [-4.6, 0, 8.2], 2.8, random);
    banana(stage, [4.4, 0, 9.6], 3, random);
    // At the foot of each banana plant, among its old leaves.
    for (const [x, z] of [
      [-4.6, 8.2],
      [4.4, 9.6],
    ])
      stage.rest([x - 0.6, 0.01, z - 0.35], [x + 0.6, 0.01, z - 0.35], { room: 0.9, tag: 'floor', depth: 0.3 });
    for (const [x, z, size] of [
      [-2.4, 4.9, 0.7],
      [2.1, 4.8, 0.6],
      [0.8, 8.8, 0.9],
      [-3.0, 9.5, 1.1],
      [3.2, 11.5, 1.1],
      [-1.2, 11.8, 1.0],
    ]) {
      fern(stage, [x, 0, z], size, random);
      for (const side of [-1, 1])
        stage.rest([x + side * size * 0.5, 0.01, z + size * 0.3], [x + side * size * 0.9, 0.01, z + size * 0.3], {
          room: 0.9,
          tag: 'floor',
          depth: 0.2,
        });
    }
    for (let i = 0; i < 24; i++) {
      const z = random(5, 13);
      const x = random(-0.7, 0.7) * z;
      if (Math.abs(x + 0.5) < 2.6 && z < 9) continue;
      const size = random(0.35, 0.6);
      leafClump(stage, [x, 0, z], size, random, {
        kind: random.pick(['heart', 'split']),
        count: 5,
        hue: random(88, 110),
      });
      // Just behind each clump, where what was dropped peeps out between its leaves.
      stage.rest([x - size * 0.4, 0.01, z + size * 0.35], [x + size * 0.4, 0.01, z + size * 0.35], {
        room: 0.9,
        tag: 'floor',
        depth: 0.2,
      });
    }
    hangingFronds(
      stage,
      4.0,
      [
        [-2.9, 4.4, -10],
        [3.0, 4.6, 190],
      ],
      { light: 32, length: 2.4, rise: 20 },
    );
  });
  stage.named('ground', () => {
    // Short stretches of trodden ground beside the camp's things, by the ring of stones and in the ferns' shade:
    // never an open band of the clearing.
    for (const [x0, x1, z] of [
      [-2.6, -1.9, 5.5],
      [0.6, 1.3, 5.8],
      [-1.2, -0.5, 6.1],
      [2.4, 3.0, 6.6],
      [-2.8, -2.2, 7.8],
      [-0.2, 0.5, 8.0],
      [0.6, 1.4, 9.4],
      [-2.4, -1.6, 10.0],
      [2.6, 3.3, 8.8],
      [-4.2, -3.5, 6.5],
      [3.6, 4.3, 7.6],
      [-1.0, -0.2, 10.8],
      [-3.8, -3.0, 11.0],
      [4.2, 4.9, 11.4],
      [-0.1, 0.4, 4.8],
      [1.6, 2.2, 5.0],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1, tag: 'floor', depth: 0.6 });
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  for (let i = 0; i < 6; i++)
    await dress(stage, 'fallen-leaf', [random(-2.5, 2.5), 0.006, random(4.6, 7)], {
      size: 0.15,
      pose: 'l',
      turn: random(-60, 60),
    });
  stage.shows('box', 'sack', 'barrel', 'rock', 'log', 'flag');
  // The afternoon sun from the right, low enough to light the house's front and the roots; the forest's own light.
  stage.light([16, 18, 2], '#ffd494', 3.0, { aim: [0, 2, 10], span: 36, soft: 1.5, shaft: 0.005, shaftTo: 30 });
  stage.light([-4, 8, 3], '#a0c0a8', 0.6, { fill: true });
  stage.light([AT[0] - 0.45, AT[1] + 1.85, AT[2] - 0.45], '#ffc070', 0.3, { fill: true });
}

/** Things of a camp in the forest, and what lives round it. */
const CAMP = [
  'parrot',
  'snake',
  'butterfly',
  'feather',
  'compass',
  'magnifying-glass-tilted-left',
  'camera',
  'flashlight',
  'backpack',
  'hiking-boot',
  'womans-hat',
  'knot',
  'axe',
  'basket',
  'bucket',
  'kite',
  'fishing-pole',
  'hammer',
  'telescope',
  'owl',
  'closed-umbrella',
  'nest-with-eggs',
];
const STORES = [
  'lizard',
  'spider',
  'bat',
  'snail',
  'turtle',
  'honey-pot',
  'jar',
  'candle',
  'teapot',
  'beer-mug',
  'bowl-with-spoon',
  'egg',
  'watch',
  'glasses',
  'scroll',
  'locked',
  'drum',
  'maracas',
  'yo-yo',
  'scissors',
  'broom',
  'potted-plant',
  'basket',
  'carpentry-saw',
  'hiking-boot',
];

/** Treehouse things each set keeps to itself, so that the two hunts hide mostly different things. */
const AT_PLAY = [
  'tropical-fish',
  'elephant',
  'long-drum',
  'party-popper',
  'monkey',
  'herb',
  'diya-lamp',
  'world-map',
  'skateboard',
  'guitar',
  'notebook',
  'pineapple',
];
const PUT_AWAY = [
  'avocado',
  'clipboard',
  'ginger-root',
  'thong-sandal',
  'kick-scooter',
  'beverage-box',
  'shield',
  'kiwi-fruit',
  'books',
  'hibiscus',
  'gem-stone',
  'coconut',
];

export default {
  number: 13,
  name: 'Treehouse Front',
  theme: 'treehouse',
  camera: {
    eye: 2.2,
    focal: 1100,
    horizon: 700,
    enlarge: 4.6,
    sky: '#c0c8a0',
    bounce: '#7a7048',
    ambient: 0.72,
    fog: '#7a8a62',
    fogFrom: 14,
    fogRate: 0.012,
    exposure: 1.05,
    saturation: 1.1,
  },
  async build(stage) {
    clearing(stage);
    greatTree(stage);
    camp(stage);
    await dressing(stage);
  },
  sets: {
    A: {
      count: 30,
      multiple: ['coconut', 3],
      difficulty: 'easy',
      extra: [
        'cookie',
        'strawberry',
        'abacus',
        'musical-score',
        'lady-beetle',
        'honeybee',
        'fly',
        ...CAMP,
        'soccer-ball',
        'baseball',
        'magic-wand',
        'lemon',
      ],
      without: PUT_AWAY,
    },
    // A clipboard propped behind the window glass is lost in the pane's glare.
    B: {
      count: 30,
      multiple: ['pineapple', 2],
      difficulty: 'hard',
      extra: [...STORES, 'peach', 'sandwich', 'four-leaf-clover'],
      without: [...AT_PLAY, 'clipboard'],
    },
    C: { hunt: { icon: 'banana', count: 20, hues: [-25, 25], smallest: 0.9 } },
  },
};
