// Scene 15, the Treehouse Outside: on the treehouse's side deck at sunset, high in the great tree. The house's
// shuttered side and its thatch on the right, the deck running out to the pulley at its corner, and past the rail
// the roof of the forest going away for miles into the evening haze.
import { barrel, crate, sack } from '../kit/containers.mjs';
import { lantern } from '../kit/fixtures.mjs';
import { dress } from '../kit/icons.mjs';
import { boards, wood } from '../kit/materials.mjs';
import { hanger } from '../kit/hangers.mjs';
import { box } from '../kit/shapes.mjs';
import { daySky } from '../kit/farmland.mjs';
import { foliage } from '../kit/outdoor.mjs';
import { bough, forestHaze, hangingVines, leaf, palm } from '../kit/jungle.mjs';
import { DECK, HOUSE, bunting, creeper, crown, deck, house, outsideSpots, pulley, railing } from '../kit/treehouse.mjs';

/**
 * The house's frame turned about, so that the eye stands at the back of the side deck looking along it towards the
 * front: x in the house's frame runs to the left of the picture here.
 */
const AT = [3.4, 0, 3.2];
/** How far below the deck the forest floor lies. */
const HIGH = 9;

function view(stage) {
  const random = stage.randomFor('view');
  daySky(stage, {
    z: 120,
    width: 260,
    height: 130,
    colours: ['#3a4a8a', '#8a6a9a', '#e88a70', '#ffc080', '#ffe0a0'],
    sun: [0.3, 0.62],
    halo: '#ffd090',
    cloudLight: '#ffd8b0',
    cloudShade: '#7a5a80',
    clouds: 1.8,
  });
  forestHaze(stage, {
    z: 110,
    width: 260,
    height: 60,
    y0: -62,
    sun: 0.3,
    colours: ['#c8907a', '#a07a80', '#8a6a78'],
    glow: 0.6,
    seenFromAbove: true,
  });
  stage.named('canopy', () => {
    // The crowns of the forest below, rank behind rank down to the haze.
    for (let z = 7; z < 95; z += random(2, 4) * (1 + z / 40)) {
      for (let x = -z * 1.1; x < z * 1.1; x += random(2.5, 5) * (1 + z / 30)) {
        const r = random(2.2, 3.6) * (1 + z / 40);
        foliage(
          stage,
          [x, -HIGH * 0.5 - random(0, 2.5) - z * 0.05, z],
          [r, r * 0.6, r * 0.8],
          random(84, 108),
          random,
          {
            detail: z > 40 ? 0.6 : 0.9,
          },
        );
      }
    }
    palm(stage, [-7, -7, 14], 8, random, { lean: [1, 0] });
    palm(stage, [9, -8, 20], 9, random, { lean: [-1.2, 0] });
  });
}

function platform(stage) {
  const random = stage.randomFor('platform');
  stage.at(AT, [180], () => {
    stage.named('house', () => {
      deck(stage, random);
      house(stage, random);
      railing(stage, { receding: ['right'] });
      outsideSpots(stage);
      creeper(stage, HOUSE.right + 0.1, -0.1, random, { height: 1.8 });
      crown(stage, HOUSE.ridge + 1.5, random);
      bunting(stage, [HOUSE.left - 0.4, HOUSE.wall - 0.25, -0.45], [3.9, 2.3, DECK.front + 0.2], 0.3, random);
    });
    stage.named('pulley', () => {
      const hook = pulley(stage, [3.9, DECK.front + 0.2], 2.2);
      crate(stage, [hook[0], hook[1] - 0.42, hook[2] + 0.2], 0.5, 8);
    });
    stage.named('crates', () => {
      // Stores kept out on the deck against the house wall.
      crate(stage, [2.6, 0, 0.5], 0.55, 6);
      crate(stage, [2.55, 0.46, 0.55], 0.45, -8);
      barrel(stage, [2.55, 0, 2.5], 0.8);
      stage.rest([2.35, 0.82, 2.4], [2.75, 0.82, 2.4], { room: 0.6, tag: 'table' });
      // A crate and a sack of stores by the rail, with what was unpacked set down beside them.
      crate(stage, [4.1, 0, 0.15], 0.42, 18);
      sack(stage, [3.7, 0, 0.35], 0.45);
      stage.rest([3.8, 0.01, 0.75], [4.15, 0.01, 0.6], { room: 0.8, tag: 'floor' });
    });
    stage.named('table', () => {
      // An upturned crate at the deck's far end with a board on it: where the evening's cup and book are put down.
      crate(stage, [3.35, 0, -1.0], 0.5, -14);
      box(stage, [3.35, 0.5, -1.25], [0.8, 0.035, 0.55], boards(32, 30, 42, 3));
      stage.rest([3.15, 0.54, -1.05], [3.55, 0.54, -1.05], { room: 0.6, tag: 'table', depth: 0.2 });
      crate(stage, [2.35, 0, 1.55], 0.45, 20);
    });
    stage.named('bench', () => {
      // A bench along the rail, looking out.
      for (const z of [0.4, 1.9]) box(stage, [4.2, 0, z], [0.3, 0.42, 0.1], wood('#5a4028'));
      box(stage, [4.2, 0.42, 0.3], [0.45, 0.06, 1.8], boards(30, 36, 40, 2));
      for (const [z0, z1] of [
        [0.5, 0.75],
        [1.55, 1.85],
      ])
        stage.rest([4.2, 0.48, z0], [4.2, 0.48, z1], { room: 0.6, tag: 'table' });
    });
    stage.named('deck', () => {
      for (const [x0, z0, x1, z1] of [
        [3.0, 0.2, 3.0, 1.8],
        [3.5, -1.2, 4.3, -1.2],
        [0.5, -1.3, 2.0, -1.3],
        [3.2, 2.3, 3.9, 2.6],
        [-0.5, -1.25, 0.3, -1.25],
        [2.4, -0.6, 3.2, -0.6],
        [3.4, 0.2, 4.2, 0.2],
        [3.6, 2.0, 4.3, 2.0],
        [2.3, 1.2, 2.3, 2.0],
        [3.7, -0.5, 4.3, -0.5],
        [2.6, 2.1, 3.1, 2.1],
        [3.4, 1.4, 3.8, 1.4],
        [2.1, 0.0, 2.4, 0.0],
        [2.2, 3.0, 2.6, 3.2],
        [4.3, 2.6, 4.3, 3.1],
      ])
        stage.rest([x0, 0.01, z0], [x1, 0.01, z1], { room: 1, tag: 'floor', depth: 0.6 });
      // A few nails on the inside of the rail, and hooks on the pulley's post.
      for (const z of [-0.3, 1.3, 2.3, 3.2]) hanger(stage, [DECK.right - 0.1, 0.94, z], { drop: 0.5, width: 0.35 });
      for (const y of [1.3, 1.8]) hanger(stage, [3.9, y, DECK.front + 0.3], { kind: 'hook', drop: 0.5, width: 0.3 });
      // Hooks under the eave of the thatch, where the day's catch and wet things are hung to dry.
      for (const [x, z] of [
        [HOUSE.right + 0.3, 0.9],
        [HOUSE.right + 0.3, 2.5],
        [1.4, -0.3],
        [0.2, -0.3],
      ])
        hanger(stage, [x, HOUSE.wall - 0.1, z], { kind: 'hook', drop: 0.7, width: 0.35 });
      // A plank shelf on two brackets on the house's side wall, and nails either side of its window.
      box(stage, [HOUSE.right + 0.12, 1.25, 2.05], [0.24, 0.035, 0.8], boards(30, 34, 40, 2));
      for (const z of [2.15, 2.75]) box(stage, [HOUSE.right + 0.06, 1.08, z], [0.12, 0.17, 0.04], wood('#4a3420'));
      stage.rest([HOUSE.right + 0.12, 1.29, 2.15], [HOUSE.right + 0.12, 1.29, 2.75], { room: 0.45, tag: 'table' });
      for (const [z, y] of [
        [0.55, 1.55],
        [3.1, 1.75],
      ])
        hanger(stage, [HOUSE.right + 0.03, y, z], { drop: 0.6, width: 0.35 });
    });
    stage.named('lamp', () => lantern(stage, [0.1, 1.6, 1.35], 1.0, { chain: 0.7, fill: true }));
    stage.named('plants', () => {
      // Leaves of the great tree and its climbers reach in over the rail.
      for (const [x, y, z, heading] of [
        [4.6, 1.1, 2.8, 30],
        [4.7, 1.0, -0.4, -20],
        [4.5, 2.6, 3.4, 120],
      ])
        leaf(stage, [x, y, z], {
          kind: 'split',
          hue: 100,
          light: 34,
          length: 1.0,
          width: 0.7,
          heading,
          rise: 20,
          droop: 1.6,
          twist: 20,
        });
    });
  });
}

/** A bough of the great tree reaching out over the deck, high enough to walk under. */
function overhead(stage) {
  const random = stage.randomFor('overhead');
  stage.named('tree', () => {
    const ownSpots = stage.spots.length;
    const path = bough(stage, [2.4, 4.4, 2.4], [-3.6, 3.3, 7.5], 0.26, random, { sag: 0.7 });
    // The bough's upper run climbs out through the top of the picture: what stood on it would be cut by the frame.
    stage.spots.splice(ownSpots, 1);
    // Its lower reach, low and level enough for a bird or a light thing to sit on.
    for (const [t0, t1] of [
      [0.62, 0.7],
      [0.8, 0.88],
    ]) {
      const [a, b] = [path(t0), path(t1)];
      stage.rest([a[0], a[1] + 0.2, a[2] - 0.05], [b[0], b[1] + 0.2, b[2] - 0.05], { room: 0.5, tag: 'table' });
    }
    for (const t of [0.25, 0.31, 0.36, 0.42, 0.47, 0.54, 0.6, 0.66, 0.72, 0.84]) {
      const [x, y, z] = path(t);
      const reach = 0.2 * (1 - 0.55 * t) + 0.1 * (t % 0.3 < 0.1);
      hanger(stage, [x, y - reach, z - 0.05], { kind: 'cord', reach, drop: 0.9, width: 0.4 });
    }
    hangingVines(
      stage,
      [0.5, 0.85].map((t) => [...path(t), random(1.0, 1.6)]),
      random,
    );
    // Its own leaves in sprays along it, lit through by the low sun.
    for (let i = 0; i < 30; i++) {
      const [x, y, z] = path(random(0.2, 1));
      leaf(stage, [x, y + 0.12, z], {
        kind: random.pick(['heart', 'split']),
        hue: random(90, 108),
        light: random(34, 46),
        length: random(0.5, 0.85),
        width: random(0.35, 0.55),
        heading: random(0, 360),
        rise: random(10, 60),
        droop: 1.6,
      });
    }
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  for (const [x, z] of [
    [-1.2, 2.2],
    [-0.6, 1.4],
  ])
    await dress(stage, 'potted-plant', [x, 0.01, z], { size: 0.45, pose: 's', turn: random(-10, 10) });
  stage.shows('box', 'barrel', 'lantern', 'lamp', 'flag');
  // The low sun ahead and to the left, and the cool of the sky over all.
  stage.light([-60, 14, 70], '#ffb070', 2.6, { aim: [0, 0, 2], span: 22, soft: 1.5 });
  stage.light([10, 20, -10], '#8a8ac0', 0.55, { fill: true });
}

/** What comes up in the basket and is kept on the deck. */
const DECKHANDS = [
  'parrot',
  'owl',
  'butterfly',
  'feather',
  'telescope',
  'compass',
  'camera',
  'kite',
  'knot',
  'bucket',
  'basket',
  'fishing-pole',
  'closed-umbrella',
  'womans-hat',
  'backpack',
  'flashlight',
  'hammer',
  'teapot',
  'beer-mug',
  'honey-pot',
  'nest-with-eggs',
  'bird',
  'balloon',
  'lady-beetle',
  'pencil',
];
const LOOKOUT = [
  'magnifying-glass-tilted-left',
  'watch',
  'bell',
  'candle',
  'bat',
  'spider',
  'snail',
  'lizard',
  'turtle',
  'mushroom',
  'egg',
  'hot-beverage',
  'bowl-with-spoon',
  'teddy-bear',
  'yo-yo',
  'soccer-ball',
  'triangular-flag',
  'drum',
  'maracas',
  'scroll',
  'envelope',
  'broom',
  'shovel',
];

export default {
  number: 15,
  name: 'Treehouse Outside',
  theme: 'treehouse',
  camera: {
    eye: 1.55,
    focal: 900,
    horizon: 620,
    enlarge: 3.3,
    sky: '#9a90c0',
    bounce: '#8a6048',
    ambient: 0.7,
    fog: '#d8a890',
    fogFrom: 20,
    fogRate: 0.009,
    exposure: 1.05,
    saturation: 1.1,
  },
  async build(stage) {
    view(stage);
    platform(stage);
    overhead(stage);
    await dressing(stage);
  },
  sets: {
    // A hand drum hung from a bough reads as one more lantern beside the lamp.
    // Each set keeps some of the treehouse's own things to itself, so that the two hunt mostly different things.
    A: {
      count: 30,
      multiple: ['mango', 3],
      difficulty: 'easy',
      extra: [
        'strawberry',
        'bagel',
        'ledger',
        'folding-hand-fan',
        'mirror',
        'fly',
        'honeybee',
        ...DECKHANDS,
        'peach',
        'lemon',
        'soccer-ball',
        'wind-chime',
      ],
      without: ['long-drum', 'shield', 'beverage-box', 'bento-box', 'spiral-shell', 'gem-stone', 'coconut'],
    },
    B: {
      count: 30,
      multiple: ['coconut', 2],
      difficulty: 'hard',
      extra: ['flatbread', 'tomato', 'postal-horn', ...LOOKOUT, 'cookie', 'sandwich', 'baseball', 'pea-pod'],
      // Against the evening sky, maracas on the rail and a nest in the leaves of the bough are lost among the
      // bunting and the greenery; a racket's head hangs clear of the cords under the bough.
      without: [
        'long-drum',
        'tropical-fish',
        'herb',
        'robot',
        'notebook',
        'roasted-sweet-potato',
        'mango',
        'maracas',
        'badminton',
        'nest-with-eggs',
        'empty-nest',
      ],
    },
    C: { hunt: { icon: 'parrot', count: 20, hues: [-120, 120], largest: 0.95 } },
  },
};
