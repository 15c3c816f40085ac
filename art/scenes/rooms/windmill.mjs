// Scene 18, the Windmill: the farm's smock mill on its rise above the wheat at midday, the sails turning in a
// fresh wind under a big sky; the miller's table of loaves by the path, flour sacks on the cart, the duck pond.
import { barrel, crate, sack } from '../kit/containers.mjs';
import { table } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { ground, leaves, stone, wood } from '../kit/materials.mjs';
import { bench, distantHouse, grass, wheelbarrow } from '../kit/outdoor.mjs';
import { bark, broadleaf, limb } from '../kit/woodland.mjs';
import { boulder } from '../kit/jungle.mjs';
import { cart, daySky, fence, grain, hayBale, hedgerow, hills, pond, stubble } from '../kit/farmland.mjs';
import { millstone, windmill } from '../kit/windmill.mjs';
import { hanger } from '../kit/hangers.mjs';
import { painted } from '../kit/textures.mjs';

// Far enough back that the tips of its sails stay inside the picture.
const MILL = [1.6, 0, 14.5];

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
      broadleaf(stage, [x, 0, z], h, random, { hues: [92, 100, 80], spread: h * 0.36, masses: 40, r });
      // Nails in the trunk where a passer-by hangs things out of the wet.
      for (const y of [1.9, 2.9]) hanger(stage, [x, y, z - r - 0.02], { drop: 0.8, width: 0.3 });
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
  windmill(stage, MILL, { height: 6.5, radius: 2.0, turn: 45, sails: 0.5 });
  stage.named('sacks', () => {
    sack(stage, [0.0, 0, 10.6], 0.65);
    sack(stage, [-0.45, 0, 10.9], 0.6);
    sack(stage, [-0.2, 0.5, 10.9], 0.55);
    stage.rest([-0.5, 0.95, 10.75], [0.1, 0.95, 10.75], { room: 0.4, tag: 'table' });
  });
  stage.named('barrel', () => barrel(stage, [3.4, 0, 10.2], 0.9));
  stage.named('bench', () => bench(stage, [2.75, 0, 10.0], 1.3, -12));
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
    });
  });
}

function foreground(stage) {
  const random = stage.randomFor('foreground');
  stage.named('table', () =>
    stage.at([-2.25, 0, 5.0], [12], () => {
      table(stage, 1.5, 0.7, 0.78, wood('#8a6a48'));
      stage.rest([-0.6, 0.78, 0.12], [0.6, 0.78, 0.12], { room: 0.5, tag: 'table', depth: 0.05 });
      stage.rest([-0.6, 0.01, 0.3], [0.6, 0.01, 0.3], { room: 0.6, tag: 'floor' });
    }),
  );
  stage.named('millstone', () => millstone(stage, [-3.3, 0, 6.3], 0.6));
  stage.named('sacks', () => {
    sack(stage, [-0.75, 0, 4.6], 0.6);
    sack(stage, [-2.9, 0, 4.3], 0.55);
  });
  stage.named('crate', () => {
    // Eggs and butter from the farm wait in crates by the pond for the miller's customers.
    crate(stage, [2.75, 0, 4.1], 0.5, -14);
    crate(stage, [2.65, 0.4, 4.2], 0.42, 4);
  });
  stage.named('wheelbarrow', () => wheelbarrow(stage, [-3.0, 0, 8.6], 20));
  stage.named('sacks', () => {
    // Flour bagged for the farm, waiting at the edge of the wheat and by the pond for the carter.
    sack(stage, [-4.1, 0, 6.2], 0.5);
    stage.rest([-3.85, 0.01, 5.85], [-3.6, 0.01, 5.8], { room: 0.6, tag: 'floor' });
    barrel(stage, [3.55, 0, 5.6], 0.65);
    stage.rest([3.25, 0.01, 5.25], [3.5, 0.01, 5.15], { room: 0.6, tag: 'floor' });
  });
  stage.named('pond', () => {
    pond(stage, [2.6, 5.0], 1.8, 1.2);
    // On the banks, never out on the water.
    stage.rest([1.3, 0.01, 3.75], [2.2, 0.01, 3.72], { room: 0.6, tag: 'floor' });
    stage.rest([1.6, 0.01, 6.35], [3.4, 0.01, 6.4], { room: 0.6, tag: 'floor' });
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
    for (const [x0, x1, z] of [
      [-1.7, -0.7, 7.4],
      [-2.9, -2.2, 7.8],
      [0.3, 1.0, 9.4],
      [-4.4, -3.4, 8.2],
      [4.8, 6.2, 9.0],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 0.7, tag: 'floor' });
  });
  stage.named('ground', () => {
    for (const [x0, x1, z] of [
      [-1.5, -0.6, 3.8],
      [-2.4, -1.8, 4.55],
      [0.6, 1.3, 3.3],
      [-3.6, -2.8, 4.8],
      [3.9, 4.6, 6.2],
      [1.9, 3.2, 7.2],
      [-0.3, 0.5, 3.6],
      [-1.2, -0.5, 5.4],
      [0.0, 0.6, 6.6],
      [-3.2, -2.4, 6.6],
      [-0.7, 0.2, 8.4],
      [0.9, 1.9, 10.0],
      [3.6, 4.4, 4.7],
      // The open grass beyond the pond and the rack, and the trodden yard at the mill's foot.
      [4.7, 5.5, 5.0],
      [5.2, 6.0, 6.6],
      [-4.5, -3.8, 5.4],
      [2.2, 3.0, 8.2],
      [-4.6, -3.9, 9.8],
      [-0.5, 0.3, 11.2],
      [1.4, 2.0, 11.8],
      [3.0, 3.8, 11.4],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 0.7, tag: 'floor' });
  });
  stage.named('stones', () => {
    // Field stones turned up by the plough and thrown to the edge of the grass, an old fence rail rotting where it
    // fell, so that what is dropped in the grass lies against one.
    const fieldStone = stone(36, 10, 54, { rows: 2, metres: 0.6, mortar: 0 });
    for (const [x, z, kind] of [
      [-1.05, 4.05, 'stone'],
      [-2.1, 4.8, 'stone'],
      [0.95, 3.55, 'rail'],
      [-3.2, 5.05, 'stone'],
      [4.25, 6.45, 'stone'],
      [0.1, 3.85, 'stone'],
      [-0.85, 5.65, 'rail'],
      [0.3, 6.85, 'stone'],
      [-2.8, 6.85, 'stone'],
      [-0.25, 8.65, 'stone'],
      [4.0, 4.95, 'rail'],
      [5.1, 5.25, 'stone'],
      [5.6, 6.85, 'stone'],
      [-4.15, 5.65, 'stone'],
      [2.6, 8.45, 'rail'],
      [-4.25, 10.05, 'stone'],
      [-0.1, 11.45, 'stone'],
      [1.7, 12.05, 'stone'],
      [3.4, 11.65, 'rail'],
    ]) {
      if (kind === 'stone') {
        boulder(stage, [x + random(-0.15, 0.15), -0.03, z + random(0, 0.08)], random(0.12, 0.19), random, {
          squash: 0.6,
          texture: fieldStone,
        });
        if (random.chance(0.5))
          boulder(stage, [x + random(0.15, 0.3), -0.03, z + 0.05], random(0.07, 0.1), random, {
            squash: 0.6,
            texture: fieldStone,
          });
      } else {
        const yaw = random(-0.3, 0.3);
        const half = random(0.45, 0.6);
        limb(
          stage,
          [x - Math.cos(yaw) * half, 0.07, z + Math.sin(yaw) * half],
          [x + Math.cos(yaw) * half, 0.06, z - Math.sin(yaw) * half],
          0.065,
          0.055,
          bark(30, 42),
        );
      }
    }
  });
  stage.named('ground', () => {
    // On the rutted track up to the mill, where a cart's load has spilled.
    for (const [x0, x1, z] of [
      [0.05, 0.35, 4.4],
      [0.35, 0.6, 5.9],
      [-0.05, 0.25, 7.3],
      [0.2, 0.45, 8.8],
      [0.5, 0.75, 9.9],
      [-0.45, -0.2, 5.2],
      [-0.3, -0.05, 6.6],
      [1.0, 1.25, 8.1],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 0.9, tag: 'floor', depth: 0.3 });
    // On the hay bales' tops.
    stage.rest([3.95, 0.91, 7.2], [4.45, 0.91, 7.35], { room: 0.5, tag: 'table' });
  });
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 40; i++) {
      const a = random(0, 2 * Math.PI);
      points.push([2.6 + Math.cos(a) * 1.9 * random(0.95, 1.15), 5.0 + Math.sin(a) * 1.3 * random(0.95, 1.15)]);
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
      // A hook and a salt pot have no place here that is not in a row with the loaves and the crates.
      without: ['hook', 'salt'],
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
        'swan',
      ],
    },
    B: {
      count: 30,
      multiple: ['cookie', 2],
      difficulty: 'hard',
      // No feather: blue in the grass it reads as a leaf or a glove.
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
        'dog',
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
        'cow',
        'ram',
        'swan',
        'bucket',
        'pig',
        'pie',
      ],
    },
    C: { hunt: { icon: 'bird', count: 20, hues: [-50, 40] } },
  },
};
