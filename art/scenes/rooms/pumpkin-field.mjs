// Scene 17, the Pumpkin Field: the farm's pumpkin patch on an autumn morning, mist still over the hollow, the
// scarecrow keeping watch in the middle of the rows, the harvest cart half loaded, the windmill on the far hill.
import { sack } from '../kit/containers.mjs';
import { hanger } from '../kit/hangers.mjs';
import { dress } from '../kit/icons.mjs';
import { ground, leaves, straw } from '../kit/materials.mjs';
import { grass, leanTo, wheelbarrow } from '../kit/outdoor.mjs';
import { broadleaf } from '../kit/woodland.mjs';
import {
  cart,
  daySky,
  fence,
  fieldPatch,
  furrows,
  harvestCrate,
  hayBale,
  hills,
  pumpkin,
  roundBale,
  scarecrow,
  stubble,
  tendril,
  hedgerow,
  vines,
} from '../kit/farmland.mjs';
import { windmill } from '../kit/windmill.mjs';

function land(stage) {
  const random = stage.randomFor('land');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 70], [80, 0, 0], [0, 0, -68], ground(70, 26, 30, { mud: 1.0 }));
    stage.tiled([-5, 0.003, 16], [10, 0, 0], [0, 0, -14.5], furrows(24, 32, 24));
    stage.tiled([-30, 0.002, 40], [60, 0, 0], [0, 0, -22], stubble(46, 50));
  });
  daySky(stage, {
    colours: ['#5a7ab8', '#98b0d8', '#e8c8c0', '#ffd8a8', '#ffe8c0'],
    sun: [0.18, 0.8],
    halo: '#ffd8a0',
    cloudLight: '#fff0e0',
    cloudShade: '#9aa0c0',
    clouds: 1.9,
  });
  hills(stage, 72, 10, leaves(84), { seed: 'far', tint: '#9aa0b8' });
  hills(stage, 48, 5, stubble(40, 46), { seed: 'near', tint: '#c0b090' });
  stage.named('trees', () => {
    hedgerow(stage, [-36, -9], 34, 3.5, random, [84, 60, 40]);
    hedgerow(stage, [9, 36], 30, 3.5, random, [78, 54, 36]);
    // Field maples turning at the end of summer, russet among the green.
    for (const [x, z, h] of [
      [-9, 20, 8],
      [11, 18, 9],
      [7.5, 24, 7],
    ])
      broadleaf(stage, [x, 0, z], h, random, { hues: [70, 48, 30], spread: h * 0.36, masses: 40 });
  });
  stage.named('windmill', () => windmill(stage, [12, 2.8, 52], { height: 8, radius: 2.2, turn: 35 }));
}

function fences(stage) {
  stage.named('fence', () => {
    fence(
      stage,
      [
        [-4.4, 3.0],
        [-3.7, 4.5],
        [-3.15, 6.0],
        [-2.75, 7.6],
        [-2.45, 9.2],
        [-2.2, 11.0],
      ],
      { spaced: true },
    );
    fence(
      stage,
      [
        [-2.2, 11.0],
        [0.2, 11.6],
        [2.6, 12.0],
        [5.0, 12.4],
        [7.4, 12.6],
      ],
      { spaced: true },
    );
  });
  stage.named('grass', () => {
    const random = stage.randomFor('fence grass');
    const points = [];
    for (let i = 0; i < 46; i++) {
      const t = random(0, 1);
      points.push([-4.4 + 2.2 * t + random(-0.25, 0.25), 3.0 + 8 * t]);
    }
    for (let i = 0; i < 26; i++) points.push([random(-2, 7), 11.2 + random(0, 1.2)]);
    for (let i = 0; i < 22; i++) points.push([random(-4.6, 4.6), random(2.0, 2.8)]);
    grass(stage, points, 0.34);
    // In the long grass at the foot of the fence.
    for (let t = 0.05; t < 0.95; t += 0.12) {
      const [x, z] = [-4.4 + 2.2 * t + 0.25, 3.0 + 8 * t];
      stage.rest([x, 0.01, z - 0.25], [x, 0.01, z + 0.25], { room: 0.7, tag: 'floor' });
    }
  });
}

/** The patch itself: pumpkins among their vines in rows running away to the fence. */
function pumpkins(stage) {
  const random = stage.randomFor('patch');
  const spots = [];
  // The rows were sown straight, but the vines have wandered: a pumpkin strays from its row, a gap is left where one
  // was cut, and a small late one sits against a big one.
  for (let row = 0; row < 6; row++) {
    const x = -1.9 + row * 0.95;
    for (let z = 3.4 + random(0, 0.9); z < 10.8; z += random(0.8, 2.1)) {
      if (Math.abs(x + 0.3) < 0.5 && z > 5.6 && z < 7.6) continue;
      const [px, r] = [x + random(-0.4, 0.4), random(0.12, 0.32) * (z < 5 ? 1.15 : 1)];
      spots.push([px, z, r]);
      if (random.chance(0.25))
        spots.push([px + random.pick([-1, 1]) * r * 1.6, z + random(-0.1, 0.2), random(0.09, 0.13)]);
    }
  }
  stage.named('pumpkins', () => fieldPatch(stage, spots, random));
  stage.named('vines', () => {
    const leaf = [];
    for (const [x, z, r] of spots) {
      for (let k = 0; k < 4; k++) leaf.push([x + random(-0.6, 0.6), z + random(-0.35, 0.5) + r]);
    }
    vines(stage, leaf, random, 92);
    for (const [x, z] of spots.slice(0, 24)) tendril(stage, [x, 0, z - 0.2], random(0.4, 0.8), random);
  });
  stage.named('pumpkins', () => {
    // Big ones close by at the foot of the picture, half out of it, to frame the patch.
    fieldPatch(
      stage,
      [
        [-2.35, 2.5, 0.42],
        [-0.7, 2.35, 0.3],
        [1.3, 2.4, 0.34],
        [0.55, 3.0, 0.26],
      ],
      random,
    );
  });
  stage.named('vines', () => {
    const leaf = [];
    for (let i = 0; i < 30; i++) leaf.push([random(-3.2, 3.2), random(2.2, 3.3)]);
    vines(stage, leaf, random, 98);
  });
  stage.named('ground', () => {
    // Among the vines at the foot of the picture, each by a small gourd or a runt of a pumpkin left on the vine.
    for (const [x0, x1, z] of [
      [-1.9, -1.0, 2.75],
      [-1.6, -1.1, 2.35],
      [0.0, 0.8, 2.3],
      [2.0, 2.4, 2.5],
      [-0.3, 0.6, 2.65],
      [1.5, 2.1, 2.9],
      [-0.3, 0.9, 3.3],
      [-1.1, -0.4, 3.5],
      [0.9, 1.6, 3.7],
    ]) {
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 0.6, tag: 'floor', depth: 0.3 });
      const x = random(x0, x1);
      pumpkin(stage, [x, 0, z + random(0.18, 0.26)], random(0.07, 0.1), random, {
        tint: random.pick(['#c8b040', '#98a040', '#e8c060', '#d87a30']),
        lobes: 8,
      });
    }
    // Tucked in behind each pumpkin, where what was dropped peeps out past it and the vines about it.
    const near = [
      [-2.35, 2.5, 0.42],
      [-0.7, 2.35, 0.3],
      [1.3, 2.4, 0.34],
      [0.55, 3.0, 0.26],
    ];
    // Beside a pumpkin among its leaves, never behind it where a thing would seem to sit on its stalk.
    for (const [x, z, r] of [...near, ...spots]) {
      const side = random.pick([-1, 1]);
      stage.rest([x + side * r * 1.15, 0.01, z - r * 0.2], [x + side * (r * 1.15 + 0.2), 0.01, z + r * 0.1], {
        room: 0.6,
        tag: 'floor',
      });
    }
  });
}

function harvest(stage) {
  const random = stage.randomFor('harvest');
  stage.named('scarecrow', () => scarecrow(stage, [-0.3, 0, 6.6], random));
  stage.named('cart', () => {
    cart(stage, [2.75, 0, 5.4], 1.3, 2.0, -24);
    stage.at([2.75, 0, 5.4], [-24], () => {
      for (const z of [0.5, 1.3]) hanger(stage, [-0.72, 0.98, z], { kind: 'hook', drop: 0.4, width: 0.3 });
    });
    for (const [x, z, r] of [
      [2.45, 5.8, 0.22],
      [2.9, 5.9, 0.2],
      [3.2, 6.5, 0.24],
      [2.7, 6.6, 0.21],
      [3.4, 7.0, 0.2],
    ]) {
      pumpkin(stage, [x, 0.76, z], r, random, { tint: random.pick(['#e87a2a', '#d86a20']) });
      // Room among the load in the cart's bed.
      stage.rest([x - r, 0.77, z + r * 0.7], [x + r, 0.77, z + r * 0.7], { room: 0.5, tag: 'table' });
    }
  });
  stage.named('hay', () => {
    hayBale(stage, [2.2, 0, 3.9], [0.95, 0.45, 0.5], -14);
    hayBale(stage, [2.3, 0.45, 4.0], [0.95, 0.45, 0.5], -4);
    hayBale(stage, [2.75, 0, 4.7], [0.95, 0.45, 0.5], 10);
    roundBale(stage, [4.8, 0, 9.0], 0.75, 1.3, -30);
    roundBale(stage, [6.2, 0, 10.2], 0.75, 1.3, -10);
    stage.rest([4.3, 1.45, 8.7], [5.1, 1.45, 8.9], { room: 0.5, tag: 'table' });
    // In the straw on top of the stacked bales, and at the foot of the stack.
    stage.rest([2.0, 0.9, 4.05], [2.6, 0.9, 4.1], { room: 0.5, tag: 'table' });
    stage.rest([2.5, 0.46, 4.65], [3.05, 0.46, 4.8], { room: 0.5, tag: 'table' });
    stage.rest([1.6, 0.01, 3.75], [1.75, 0.01, 4.2], { room: 0.6, tag: 'floor' });
  });
  stage.named('crates', () => {
    // Open harvest crates of slats, heaped with the small gourds picked from the end of the rows, one stacked on
    // another.
    const gourds = (size) => (heap) => {
      for (const [x, z, r] of [
        [-0.28, -0.2, 0.085],
        [0.02, -0.25, 0.09],
        [0.28, -0.18, 0.08],
        [-0.15, 0.1, 0.085],
        [0.18, 0.12, 0.09],
      ])
        pumpkin(stage, [x * size, heap - r * 0.9, z * size], r * size * 1.8, random, {
          tint: random.pick(['#e8a040', '#d8c050', '#a8a848', '#e87a2a']),
          lobes: 8,
          spec: 0.05,
        });
    };
    harvestCrate(stage, [-2.15, 0, 3.75], 0.55, 12, gourds(0.55));
    harvestCrate(stage, [-1.5, 0, 3.45], 0.5, -8, gourds(0.5));
    harvestCrate(stage, [-2.0, 0.405, 3.78], 0.5, 4, gourds(0.5));
  });
  stage.named('shed', () => {
    // A lean-to for the harvest baskets and tools behind the fence, its shelves stacked with picked pumpkins.
    stage.at([-4.3, 0, 8.8], [-28], () => leanTo(stage, [0, 0, 0], 2.0, 2.4, 1.0, { pegs: 5 }));
    for (const [x, z, r] of [
      [-4.7, 8.6, 0.2],
      [-4.2, 8.7, 0.22],
      [-3.6, 8.4, 0.18],
    ])
      pumpkin(stage, [x, 0, z], r, random, { tint: '#e8902a' });
  });
  stage.named('sacks', () => {
    sack(stage, [-2.75, 0, 4.3], 0.6);
    sack(stage, [-1.0, 0, 3.95], 0.5);
    // Leant against the sacks and the crates.
    stage.rest([-3.2, 0.01, 4.1], [-3.05, 0.01, 4.4], { room: 0.6, tag: 'floor' });
    stage.rest([-0.75, 0.01, 3.85], [-0.6, 0.01, 4.05], { room: 0.5, tag: 'floor' });
    stage.rest([-2.4, 0.01, 4.6], [-2.0, 0.01, 4.7], { room: 0.6, tag: 'floor' });
  });
  stage.named('wheelbarrow', () => {
    wheelbarrow(stage, [-2.2, 0, 5.6], 40);
    pumpkin(stage, [-2.3, 0.62, 5.75], 0.17, random, { tint: '#e0702a' });
  });
  stage.named('hay', () => {
    // Loose straw spilt round the bales and the cart.
    for (const [x, z, w] of [
      [3.0, 3.9, 1.2],
      [2.4, 4.6, 0.8],
    ])
      stage.tiled([x - w / 2, 0.004, z + 0.4], [w, 0, 0], [0, 0, -0.8], straw(), { tint: '#c0a070' });
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  for (let i = 0; i < 10; i++) {
    await dress(stage, random.pick(['fallen-leaf', 'maple-leaf']), [random(-3, 3.5), 0.006, random(2.6, 5)], {
      size: 0.13,
      pose: 'l',
      turn: random(-60, 60),
    });
  }
  stage.shows('box', 'sack', 'hat');
  stage.light([-14, 8, 1], '#ffd4a0', 1.75, { aim: [0, 0.6, 7], span: 24, soft: 2 });
  stage.light([-8, 10, 2], '#8898c8', 0.5, { fill: true });
}

/**
 * What is dropped about the patch. No seedling: among the pumpkin leaves it is one more leaf. No hammer: its picture
 * reads as a hatchet.
 */
const FIELD = [
  'rooster',
  'eggplant',
  'hot-pepper',
  'broccoli',
  'watermelon',
  'billed-cap',
  'badger',
  'pig',
  'knot',
  'sandwich',
  'snail',
  'rabbit',
  'lady-beetle',
  'feather',
  'mushroom',
  'rock',
  'shovel',
  'gloves',
  'carrot',
  'tomato',
  'pear',
  'bone',
  'owl',
  'cucumber',
  'compass',
  'goose',
  'bat',
  'hiking-boot',
  'bell',
  'scissors',
  'cheese-wedge',
  'chipmunk',
  'watch',
  'tractor',
  'cow',
  'ram',
  'onion',
  'garlic',
  'chestnut',
  'chicken',
  'bucket',
];
const ORCHARD = [
  'turkey',
  'bell-pepper',
  'pea-pod',
  'beetle',
  'dog',
  'goat',
  'potted-plant',
  'worm',
  'hedgehog',
  'four-leaf-clover',
  'wood',
  'sunflower',
  'bucket',
  'womans-hat',
  'potato',
  'onion',
  'garlic',
  'red-apple',
  'chestnut',
  'mouse',
  'axe',
  'strawberry',
  'envelope',
  'glasses',
  'cherries',
  'basket',
  'teddy-bear',
  'nest-with-eggs',
  'black-cat',
  'honey-pot',
  'bread',
  'broccoli',
  'sandwich',
  'ox',
  'donkey',
  'tractor',
];

export default {
  number: 17,
  name: 'Pumpkin Field',
  theme: 'pumpkin field',
  camera: {
    eye: 1.55,
    focal: 1150,
    horizon: 430,
    enlarge: 3.6,
    sky: '#a8b4d8',
    bounce: '#8a7a50',
    ambient: 0.72,
    fog: '#e4cfc0',
    fogFrom: 8,
    fogRate: 0.015,
    exposure: 1.05,
  },
  async build(stage) {
    land(stage);
    fences(stage);
    pumpkins(stage);
    harvest(stage);
    await dressing(stage);
  },
  sets: {
    A: { count: 30, multiple: ['black-bird', 3], difficulty: 'easy', extra: FIELD },
    // A pot plant set on the soil is one more green clump among the pumpkin leaves.
    B: {
      count: 30,
      multiple: ['cricket', 2],
      difficulty: 'hard',
      extra: [...ORCHARD, 'pea-pod', 'broccoli', 'baby-chick', 'four-leaf-clover'],
      without: ['potted-plant'],
    },
    // A thin ear is short across, so none is drawn much below life size.
    C: { hunt: { icon: 'ear-of-corn', count: 20, hues: [-40, 30], smallest: 1.1 } },
  },
};
