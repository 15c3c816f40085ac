// Scene 18, the Windmill: the farm's smock mill on its rise above the wheat at midday, the sails turning in a
// fresh wind under a big sky; the miller's table of loaves by the path, flour sacks on the cart, the duck pond.
import { barrel, crate, sack, woodpile } from '../kit/containers.mjs';
import { table } from '../kit/furniture.mjs';
import { box } from '../kit/shapes.mjs';
import { dress } from '../kit/icons.mjs';
import { ground, leaves, stone, wood } from '../kit/materials.mjs';
import { bench, distantHouse, grass, wheelbarrow } from '../kit/outdoor.mjs';
import { bark, broadleaf, limb, stump } from '../kit/woodland.mjs';
import { boulder } from '../kit/jungle.mjs';
import { cart, daySky, fence, grain, hayBale, hedgerow, hills, pond, stubble } from '../kit/farmland.mjs';
import {
  churn,
  dovecote,
  duckHouse,
  henHouse,
  millstone,
  stook,
  stool,
  troughAndPump,
  windmill,
} from '../kit/windmill.mjs';
import { hanger } from '../kit/hangers.mjs';
import { painted } from '../kit/textures.mjs';

// Far enough back that the tips of its sails stay inside the picture.
const MILL = [1.6, 0, 14.5];

// The farm's beasts, drawn true to size, stand as tall as the hen house beside the crumbs and pins drawn up to be
// found, and a cow or a donkey in the yard is a thing nobody has to look for.
const LIVESTOCK = ['cow', 'ram', 'ewe', 'donkey', 'pig'];

// What is set out on the mill's sills, or comes to sit there: no duck or hen climbs to a window.
const SILL = ['bird', 'owl', 'cat', 'plant', 'flower', 'pie', 'pot', 'candle', 'jar', 'hourglass', 'pumpkin', 'basket'];

function land(stage) {
  const random = stage.randomFor('land');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 70], [80, 0, 0], [0, 0, -68], ground(78, 30, 36, { mud: 0.9 }));
    const track = painted(
      100,
      800,
      '<path d="M40 0H60Q64 200 58 420Q50 620 96 800H10Q30 620 34 420Q30 200 40 0z" fill="#fff"/>',
    );
    stage.tiled([-0.6, 0.004, 10.6], [2.6, 0, 0], [0, 0, -8], ground(34, 24, 44, { mud: 1.1 }), { mask: track });
    stage.tiled([-30, 0.003, 40], [28.6, 0, 0], [0, 0, -33], stubble(44, 58));
  });
  daySky(stage, {
    colours: ['#2a5aa8', '#4a80c8', '#80aee0', '#c0d8f0', '#e8eef0'],
    sun: [0.12, 0.18],
    halo: '#fff8e0',
    cloudLight: '#ffffff',
    cloudShade: '#a0b0d0',
    clouds: 2.4,
    height: 130,
  });
  hills(stage, 70, 9, leaves(90), { seed: 'mill far', tint: '#9ab0c8' });
  hills(stage, 44, 4, stubble(48, 56), { seed: 'mill near', tint: '#d8c898' });
  stage.named('trees', () => {
    hedgerow(stage, [-40, 40], 36, 3, random, [96, 84, 108]);
    for (const [x, z, h] of [
      [-6.5, 16, 7],
      [9.5, 20, 8],
    ]) {
      const r = h * 0.035;
      broadleaf(stage, [x, 0, z], h, random, { hues: [92, 100, 80], spread: h * 0.36, masses: 90, r });
      // A low bough reaching out towards the mill under the crown, where birds perch.
      const out = x < 0 ? 1 : -1;
      const [a, b] = [
        [x + out * r * 0.8, h * 0.36, z - r * 0.5],
        [x + out * h * 0.24, h * 0.43, z - r * 1.5],
      ];
      limb(stage, a, b, r * 0.42, r * 0.2, bark(28, 30));
      const on = (t) => [0, 1, 2].map((k) => a[k] + (b[k] - a[k]) * t + (k === 1 ? r * (0.42 - 0.22 * t) : 0));
      stage.rest(on(0.4), on(0.8), { room: 1.5, tag: 'table', groups: ['bird', 'crow', 'owl'] });
    }
  });
  distantHouse(stage, [-15, 0, 46], [7, 3.5, 5], random);
  stage.named('wheat', () => {
    const points = [];
    for (let i = 0; i < 260; i++) points.push([random(-14, -1.4), random(7, 20)]);
    for (let i = 0; i < 120; i++) points.push([random(4.5, 14), random(9, 22)]);
    points.sort((a, b) => b[1] - a[1]);
    grain(stage, points, 0.55);
  });
}

function mill(stage) {
  // The gallery stands above the eye here: a thing on its boards or its rail would seem to float.
  windmill(stage, MILL, { height: 6.5, radius: 2.0, turn: 45, sails: 0.5, gallery: false });
  stage.named('mill', () =>
    stage.at(MILL, [], () => {
      // The sills and the door step again with the height of the open air above them, this far off, where a thing
      // drawn big enough to find stands taller than a room's shelf would let it; and two hooks under the gallery's
      // edge, where the miller hangs what he wants to hand, over the brick.
      for (const [x, y, z] of [
        [0.2, 3.55, -1.58],
        [-0.25, 6.15, -1.107],
      ])
        stage.rest([x - 0.25, y, z], [x + 0.25, y, z], { room: 1.2, tag: 'table', groups: SILL });
      stage.rest([-0.6, 0.18, -2.26], [0.6, 0.18, -2.26], { room: 1.2, tag: 'floor' });
      for (const x of [-0.75, 0.62]) hanger(stage, [x, 2.0, -2.69], { kind: 'hook', drop: 0.9, width: 0.4 });
    }),
  );
  stage.named('sacks', () => {
    sack(stage, [0.0, 0, 10.6], 0.65);
    sack(stage, [-0.45, 0, 10.9], 0.6);
    sack(stage, [-0.2, 0.5, 10.9], 0.55);
    stage.rest([-0.5, 0.95, 10.75], [0.1, 0.95, 10.75], { room: 0.4, tag: 'table' });
  });
  stage.named('barrel', () => barrel(stage, [3.4, 0, 10.2], 0.9));
  stage.named('bench', () => {
    bench(stage, [2.75, 0, 10.0], 1.3, -12);
    stage.at([2.75, 0, 10.0], [-12], () =>
      stage.rest([-0.35, 0.01, 0.15], [0.3, 0.01, 0.15], { room: 0.4, tag: 'floor' }),
    );
  });
  stage.named('dovecote', () => dovecote(stage, [-2.4, 0, 9.6], 2.8));
  stage.named('churns', () => {
    // Milk from the farm left at the mill door for the miller's household.
    for (const [x, z, h] of [
      [0.95, 10.2, 0.62],
      [1.32, 10.45, 0.58],
    ])
      churn(stage, [x, 0, z], h);
    stage.rest([1.55, 0.01, 10.15], [1.75, 0.01, 10.1], { room: 0.9, tag: 'floor' });
  });
  stage.named('sacks', () => {
    // Beside the sacks at the door and the barrel, on the yard trodden bare at the mill's foot.
    stage.rest([0.35, 0.01, 10.45], [0.6, 0.01, 10.4], { room: 0.9, tag: 'floor' });
    stage.rest([2.95, 0.01, 9.95], [3.1, 0.01, 9.9], { room: 0.9, tag: 'floor' });
  });
  stage.named('hay', () => {
    hayBale(stage, [4.3, 0, 7.2], [0.95, 0.45, 0.5], -20);
    hayBale(stage, [4.2, 0.45, 7.3], [0.95, 0.45, 0.5], -8);
  });
  stage.named('cart', () => {
    cart(stage, [-1.8, 0, 8.2], 1.2, 1.8, 28);
    sack(stage, [-1.95, 0.76, 8.75], 0.55);
    sack(stage, [-1.55, 0.76, 9.0], 0.5);
    stage.at([-1.8, 0, 8.2], [28], () => {
      for (const x of [-0.35, 0.35]) hanger(stage, [x, 0.95, -0.02], { kind: 'hook', drop: 0.45, width: 0.3 });
      // In the shade under the bed, between the wheels.
      stage.rest([-0.3, 0.01, 0.8], [0.25, 0.01, 0.9], { room: 0.9, tag: 'floor' });
    });
  });
}

function foreground(stage) {
  const random = stage.randomFor('foreground');
  stage.named('table', () =>
    stage.at([-2.25, 0, 5.0], [12], () => {
      table(stage, 1.5, 0.7, 0.78, wood('#8a6a48'));
      stage.rest([-0.6, 0.78, 0.12], [0.6, 0.78, 0.12], { room: 0.5, tag: 'table', depth: 0.05 });
      // A shelf low between the legs for the baskets and what waits to be sold, and the grass under it by the legs.
      box(stage, [0, 0.24, 0.1], [1.3, 0.03, 0.5], wood('#7a5c3e'));
      stage.rest([-0.55, 0.27, 0.22], [0.55, 0.27, 0.22], { room: 0.4, tag: 'table' });
      for (const x of [-0.66, 0.5]) stage.rest([x, 0.01, -0.08], [x + 0.16, 0.01, -0.1], { room: 0.9, tag: 'floor' });
    }),
  );
  stage.named('millstone', () => millstone(stage, [-3.3, 0, 6.3], 0.6));
  stage.named('hay', () => {
    // Bales for the hens' bedding, stacked at the yard's corner; what is dropped there lies on or between them.
    hayBale(stage, [-3.6, 0, 4.2], [0.95, 0.45, 0.5], 10);
    hayBale(stage, [-2.75, 0, 4.3], [0.95, 0.45, 0.5], -4);
  });
  stage.named('trough', () => {
    troughAndPump(stage, [-1.05, 0, 4.3], -6);
    // The stool the milker sits on, left by the pump, and the crate of eggs beside the table.
    stool(stage, [0.0, 0, 4.3]);
    crate(stage, [-3.9, 0, 5.9], 0.5, 8, { room: 0.8 });
    stage.rest([-3.6, 0.01, 5.8], [-3.5, 0.01, 5.85], { room: 0.9, tag: 'floor' });
  });
  stage.named('hen house', () => henHouse(stage, [-0.95, 0, 6.4], -14));
  stage.named('crate', () => {
    // Eggs and butter from the farm wait in crates by the pond for the miller's customers.
    crate(stage, [2.75, 0, 4.1], 0.5, -14);
    crate(stage, [2.65, 0.4, 4.2], 0.42, 4, { room: 0.8 });
  });
  stage.named('wheelbarrow', () => wheelbarrow(stage, [-3.0, 0, 8.6], 20));
  stage.named('sacks', () => {
    // Flour bagged for the farm, waiting at the edge of the wheat for the carter.
    sack(stage, [-4.1, 0, 6.2], 0.5);
  });
  stage.named('pond', () => {
    pond(stage, [2.9, 5.45], 1.45, 0.9);
    // A plank bench on the bank where the pails are set down.
    stage.at([1.9, 0, 4.05], [-6], () => {
      for (const x of [-0.45, 0.45]) box(stage, [x, 0, 0.02], [0.08, 0.3, 0.3], wood('#5a4632'));
      box(stage, [0, 0.3, 0], [1.2, 0.05, 0.34], wood('#8a6e50'));
      stage.rest([-0.45, 0.35, 0.1], [0.45, 0.35, 0.12], { room: 0.8, tag: 'table' });
    });
    duckHouse(stage, [2.3, 0, 6.55], -8);
  });
  stage.named('crate', () => {
    // Crates of eggs stacked by the fence for the carter, one on another, with a sack of meal at their foot.
    crate(stage, [2.55, 0, 8.1], 0.55, 12);
    crate(stage, [2.5, 0.44, 8.2], 0.45, -6, { room: 0.8 });
    sack(stage, [3.05, 0, 7.95], 0.45);
    stage.rest([2.12, 0.01, 7.95], [2.25, 0.01, 7.92], { room: 0.9, tag: 'floor' });
  });
  stage.named('logs', () => {
    // Cordwood for the mill's stove stacked at the wheat's edge behind the rack.
    woodpile(stage, [-2.5, 0, 7.5], 0.8, 3, random);
    stage.rest([-2.65, 0.36, 7.45], [-2.35, 0.36, 7.45], { room: 0.5, tag: 'table' });
    stage.rest([-2.05, 0.01, 7.3], [-1.85, 0.01, 7.35], { room: 0.9, tag: 'floor' });
    // The block the logs are split on, and a sack of kindling against the hen house.
    stump(stage, [-1.55, 0, 7.95], 0.2, 0.42);
    stage.rest([-1.3, 0.01, 7.75], [-1.1, 0.01, 7.7], { room: 0.9, tag: 'floor' });
    sack(stage, [-0.15, 0, 6.95], 0.5);
    stage.rest([0.1, 0.01, 6.75], [0.25, 0.01, 6.7], { room: 0.9, tag: 'floor' });
  });
  stage.named('fence', () =>
    fence(stage, [
      [0.85, 3.8],
      [1.0, 5.2],
      [1.0, 7.0],
      [1.3, 8.8],
    ]),
  );
  stage.named('rack', () => {
    // A drying rack for sacks and tools at the edge of the path, hooks along its rail.
    for (const x of [-3.2, -1.9]) fence(stage, [[x, 6.4]], { h: 1.3, pegs: false });
    stage.at([-2.55, 1.3, 6.3], [], () => {
      stage.tiled([-0.7, 0.07, 0], [1.4, 0, 0], [0, -0.07, 0], wood('#6a5038'));
      for (const x of [-0.5, -0.12, 0.42]) hanger(stage, [x, -0.07, -0.01], { kind: 'hook', drop: 0.6, width: 0.3 });
    });
  });
  stage.named('wheat', () => {
    // Stooks drying at the edge of the cut wheat, each with a place at its foot among the stubble.
    for (const [x, z, h] of [
      [-4.5, 7.9, 1.1],
      [-6.2, 8.6, 1.2],
      [-1.0, 10.6, 1.15],
      [5.3, 8.9, 1.2],
    ])
      stook(stage, [x, 0, z], h, random);
  });
  stage.named('ground', () => {
    // On the hay bales' tops.
    stage.rest([3.95, 0.91, 7.2], [4.45, 0.91, 7.35], { room: 0.5, tag: 'table' });
    // At the foot of what stands about the yard: the fence posts, the rack's legs, the millstone, the bales by the
    // mill, in the shade under the cart and beside the barrow's wheel, and against the stones on the pond's bank.
    // Against the foot of the fence along the path, under its lower rail.
    for (const [a, b] of [
      [
        [0.74, 4.0],
        [0.86, 4.9],
      ],
      [
        [0.86, 5.5],
        [0.88, 6.6],
      ],
    ])
      stage.rest([a[0], 0.01, a[1]], [b[0], 0.01, b[1]], { room: 0.9, tag: 'floor' });
    for (const [x0, x1, z] of [
      [0.6, 0.75, 3.7],
      [0.72, 0.88, 5.05],
      [1.12, 1.28, 6.9],
      [1.05, 1.2, 8.65],
      [-2.75, -2.55, 6.15],
      [-2.6, -2.45, 8.4],
      [4.05, 4.2, 4.85],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 0.9, tag: 'floor' });
    const fieldStone = stone(36, 10, 54, { rows: 2, metres: 0.6, mortar: 0 });
    for (const [x, z, r] of [[4.3, 5.0, 0.14]])
      boulder(stage, [x, -0.03, z], r, random, { squash: 0.6, texture: fieldStone });
  });
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 40; i++) {
      const a = random(0, 2 * Math.PI);
      points.push([2.9 + Math.cos(a) * 1.5 * random(0.95, 1.15), 5.45 + Math.sin(a) * 0.95 * random(0.95, 1.15)]);
    }
    for (let i = 0; i < 40; i++) points.push([random(-4, 4.5), random(3.6, 4.2)]);
    for (let i = 0; i < 30; i++) points.push([random(-4.5, -0.8), random(5, 9)]);
    points.sort((a, b) => b[1] - a[1]);
    grass(stage, points, 0.36);
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  // Loaves for sale on the miller's table.
  for (const [x, z, icon, size] of [
    [-2.7, 5.15, 'bread', 0.26],
    [-1.85, 5.3, 'baguette-bread', 0.42],
  ])
    await dress(stage, icon, [x, 0.78, z], { size, pose: 'l', turn: random(-10, 10) });
  for (let i = 0; i < 8; i++)
    await dress(stage, random.pick(['blossom', 'tulip']), [random(1.2, 4), 0.2, random(3.8, 4.2)], {
      size: random(0.1, 0.14),
      group: 'blossom',
    });
  // Stones and wild flowers along the track.
  for (let i = 0; i < 14; i++) {
    const side = random.pick([-1, 1]);
    const z = random(4, 10);
    await dress(stage, random.pick(['rock', 'blossom', 'blossom']), [0.4 + side * (0.55 + z * 0.03), 0.004, z], {
      size: random(0.1, 0.16),
      group: 'wayside',
    });
  }
  stage.shows('box', 'sack', 'barrel', 'rock');
  stage.light([-12, 14, 2], '#fff0d8', 1.8, { aim: [0, 1, 9], span: 26, soft: 2 });
  stage.light([8, 8, 0], '#8aa8e0', 0.55, { fill: true });
}

export default {
  number: 18,
  name: 'Windmill',
  theme: 'windmill',
  camera: {
    eye: 1.9,
    focal: 1000,
    horizon: 680,
    enlarge: 4.2,
    sky: '#a8c0e8',
    bounce: '#8a8050',
    ambient: 0.75,
    fog: '#c8d8f0',
    fogFrom: 14,
    fogRate: 0.008,
    exposure: 1.0,
  },
  async build(stage) {
    land(stage);
    mill(stage);
    foreground(stage);
    await dressing(stage);
  },
  sets: {
    A: {
      count: 30,
      multiple: ['duck', 3],
      difficulty: 'easy',
      // A hook and a salt pot have no place here that is not in a row with the loaves and the crates. The swan keeps to
      // water, and the only dog drawn is a toy's, which a farm's hens and ducks would not live beside.
      without: ['hook', 'salt', 'swan', 'dog', ...LIVESTOCK],
      // No donkey: lying in the grass it reads as a goat or a dog. No wrench: on the millstone it is grey on grey.
      extra: [
        'strawberry',
        'butter',
        'peach',
        'jack-o-lantern',
        'potted-plant',
        'fly',
        'honeybee',
        'sheaf-of-rice',
        'bagel',
        'pancakes',
        'wind-chime',
        'lemon',
        'tomato',
        'goose',
        'wind-chime',
        'triangular-flag',
        'balance-scale',
        'ledger',
        'croissant',
        'cupcake',
        'turtle',
        'sailboat',
        'knot',
        'bat',
        'gear',
        'hammer',
        'mouse',
        'black-cat',
        'broom',
        'bucket',
        'old-key',
        'pretzel',
        'egg',
        'basket',
        'strawberry',
        'hiking-boot',
        'rabbit',
        'hedgehog',
        'womans-hat',
        'sunflower',
        'bone',
        'scissors',
        'glasses',
        'bell',
        'envelope',
        'pancakes',
        'butterfly',
        'snail',
        'teapot',
        'hourglass-done',
        'rooster',
        'bagel',
        'teddy-bear',
        'backpack',
        'carpentry-saw',
        'ear-of-corn',
        'leafy-green',
        'kettle',
        'cooking',
        'watermelon',
      ],
    },
    B: {
      count: 30,
      multiple: ['cookie', 2],
      difficulty: 'hard',
      // No feather: blue in the grass it reads as a leaf or a glove. No swan or toy dog, as in set A.
      without: ['swan', 'dog', ...LIVESTOCK],
      extra: [
        'cucumber',
        'broccoli',
        'bell-pepper',
        'wrapped-gift',
        'briefcase',
        'soccer-ball',
        'waffle',
        'flatbread',
        'baby-chick',
        'eggplant',
        'chicken',
        'abacus',
        'thread',
        'doughnut',
        'waffle',
        'billed-cap',
        'nut-and-bolt',
        'rat',
        'owl',
        'spider',
        'candle',
        'honey-pot',
        'closed-umbrella',
        'sewing-needle',
        'watch',
        'mouse-trap',
        'straight-ruler',
        'pencil',
        'cheese-wedge',
        'glass-of-milk',
        'lady-beetle',
        'magnifying-glass-tilted-left',
        'hook',
        'beer-mug',
        'locked',
        'yarn',
        'seedling',
        'baseball',
        'turtle',
        'sandwich',
        'gloves',
        'teacup-without-handle',
        'carrot',
        'onion',
        'bucket',
        'pie',
        'ear-of-corn',
        'leafy-green',
        'kettle',
        'cooking',
        'watermelon',
        'rooster',
      ],
    },
    C: { hunt: { icon: 'bird', count: 20, hues: [-50, 40] } },
  },
};
