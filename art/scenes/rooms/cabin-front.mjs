// Scene 9, the Cabin Front: the woodsman's cabin deep in the grounds on an autumn afternoon. The low sun slants
// between tall trunks and lights the gold and rust of the leaves; a lamp already burns in the window. Before the
// porch lie the chopping block with its chips, the woodpile, a sawhorse and the tub of rainwater.
import { barrel, crate, woodpile } from '../kit/containers.mjs';
import { dress } from '../kit/icons.mjs';
import { daySky, fence, hills } from '../kit/farmland.mjs';
import { HUNG, hungOnly } from '../kit/furniture.mjs';
import { forgedHook } from '../kit/ironwork.mjs';
import { IRON, boards, leaves, plain, wood } from '../kit/materials.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { bench, foliage, grass, leanTo, wheelbarrow } from '../kit/outdoor.mjs';
import {
  broadleaf,
  leafLitter,
  leafPile,
  limb,
  logCabin,
  sawhorse,
  stump,
  trunk,
  tub,
  bark,
} from '../kit/woodland.mjs';
import { add, lerp, moved } from '../kit/vector.mjs';

const CABIN = [0.4, 0, 8.4];

function woods(stage) {
  const random = stage.randomFor('woods');
  stage.named('ground', () => stage.tiled([-40, 0, 60], [80, 0, 0], [0, 0, -59], leafLitter(30)));
  daySky(stage, {
    colours: ['#4a78b8', '#7aa0c8', '#c8d0c0', '#f0d8a0', '#ffc878'],
    sun: [0.78, 0.62],
    halo: '#ffe0a0',
    cloudLight: '#fff0d0',
    cloudShade: '#b09890',
    clouds: 1.6,
    height: 90,
  });
  hills(stage, 60, 7, leaves(36), { seed: 'cabin far', tint: '#a08878' });
  stage.named('trees', () => {
    // The wood going back into the haze: oaks and beeches in gold and rust, a few still green, each crowned in
    // many masses of leaves; the nearest two lean their crowns over the cabin from either side.
    for (let i = 0; i < 22; i++) {
      const [x, z] = [random(-20, 20), random(15, 32)];
      if (Math.abs(x - CABIN[0]) < 3.5 && z < 17) continue;
      const h = random(9, 13);
      broadleaf(stage, [x, 0, z], h, random, {
        hues: random.pick([
          [30, 24],
          [40, 48],
          [24, 84],
          [36, 96],
        ]),
        spread: h * random(0.28, 0.36),
        masses: 24,
      });
    }
    for (const [x, z, h, hues] of [
      [-6.2, 12.5, 10, [36, 24]],
      [6.8, 13.5, 11, [24, 30]],
      [-10, 17, 10, [84, 40]],
      [11, 19, 10, [48, 36]],
      [-3.5, 21, 10, [96, 30]],
      [4.2, 22, 11, [28, 40]],
    ])
      broadleaf(stage, [x, 0, z], h, random, { hues, spread: h * 0.34, masses: 60 });
    // Old trunks near the yard, with hooks driven in where the woodsman hangs what he is using.
    for (const [x, z] of [
      [-4.6, 5.2],
      [4.9, 6.4],
      [3.3, 11.0],
    ]) {
      trunk(stage, [x, 0, z], 0.26, 14);
      for (const y of [1.3, 1.9, 2.5]) forgedHook(stage, [x, y, z - 0.25], { size: 1.5, drop: 1.0, groups: HUNG });
    }
    for (let i = 0; i < 14; i++) {
      const x = random(-14, 14);
      if (Math.abs(x - CABIN[0]) < 3) continue;
      foliage(
        stage,
        [x, random(0.2, 0.5), random(11, 20)],
        [random(0.5, 0.9), random(0.4, 0.7), 0.6],
        random.pick([40, 70, 96, 110]),
        random,
      );
    }
  });
}

async function yard(stage) {
  const random = stage.randomFor('yard');
  hungOnly(stage, () => logCabin(stage, CABIN, { w: 4.6, d: 4.0, h: 2.3, random }), { hook: 1.4 });
  // His magnifying glass on its nail by the door, where it was always kept; so no set hides another.
  stage.named('door', () => forgedHook(stage, [CABIN[0] - 1.12, 1.62, CABIN[2] - 0.2], { size: 1.2, peg: false }));
  await dress(stage, 'magnifying-glass-tilted-left', [CABIN[0] - 1.12, 1.55, CABIN[2] - 0.3], {
    size: 0.24,
    pose: 'h',
  });
  stage.named('window box', () => {
    // Geraniums under the lit window, the one red in the woods.
    box(stage, [CABIN[0] + 0.95, 0.72, CABIN[2] - 0.32], [1.1, 0.16, 0.2], boards(26, 30, 30, 2));
    for (let i = 0; i < 5; i++)
      foliage(stage, [CABIN[0] + 0.5 + i * 0.22, 0.92, CABIN[2] - 0.22], [0.14, 0.1, 0.1], i % 2 ? 4 : 100, random);
  });
  stage.named('porch', () => {
    // The porch boards, either side of the door, where things are put down on the way in.
    for (const [x0, x1] of [
      [-2.0, -1.3],
      [1.3, 1.9],
    ])
      stage.rest([CABIN[0] + x0, 0.24, CABIN[2] - 0.45], [CABIN[0] + x1, 0.24, CABIN[2] - 0.45], {
        room: 0.7,
        tag: 'floor',
      });
    bench(stage, [CABIN[0] - 1.65, 0.24, CABIN[2] - 0.75], 1.0);
    barrel(stage, [CABIN[0] + 1.95, 0.24, CABIN[2] - 0.6], 0.75);
  });
  stage.named('lean-to', () => {
    stage.at([-3.6, 0, 8.2], [-18], () =>
      hungOnly(stage, () => leanTo(stage, [0, 0, 0], 1.9, 2.0, 0.9, { pegs: 5 }), { keep: [5, 7, 8], hook: 1.2 }),
    );
  });
  stage.named('woodpile', () => {
    woodpile(stage, [-3.4, 0, 7.0], 0.9, 4, random);
    woodpile(stage, [-2.5, 0, 6.9], 0.9, 3, random);
  });
  stage.named('chopping block', () => {
    stump(stage, [-0.9, 0, 5.2], 0.3, 0.5);
    // The axe left standing in the block, its head bitten into the wood.
    stage.at([-0.78, 0.5, 5.2], [25, 0, 28], () => {
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [0.018, 0],
          [0.016, 0.4],
          [0.022, 0.72],
        ],
        wood('#b08a5a'),
      );
      box(stage, [0, -0.02, -0.02], [0.16, 0.07, 0.04], plain(), IRON);
    });
    // Chips round the block.
    for (let i = 0; i < 10; i++) {
      const [a, d] = [random(0, 6.28), random(0.35, 0.8)];
      stage.flat(
        [-0.9 + Math.cos(a) * d, 0.012, 5.2 + Math.sin(a) * d * 0.6],
        [random(0.05, 0.09), 0, random(-0.02, 0.02)],
        [0, 0, -0.03],
        leafLitter(30),
        { tint: '#f0c890' },
      );
    }
  });
  stage.named('stumps', () => {
    stump(stage, [2.9, 0, 5.7], 0.36, 0.32);
    stump(stage, [-2.6, 0, 4.2], 0.28, 0.4);
    stump(stage, [4.2, 0, 8.4], 0.34, 0.3);
  });
  stage.named('sawhorse', () => sawhorse(stage, [1.7, 0, 6.5], -18));
  stage.named('tub', () => tub(stage, [CABIN[0] + 2.8, 0, CABIN[2] - 0.2], 0.36, 0.5));
  stage.named('crates', () => {
    crate(stage, [3.5, 0, 7.1], 0.5, 12);
    crate(stage, [3.45, 0.5, 7.15], 0.42, -6);
  });
  stage.named('wheelbarrow', () => wheelbarrow(stage, [-1.9, 0, 6.3], 35));
  stage.named('fence', () =>
    fence(stage, [
      [-5.5, 5.5],
      [-5.0, 7.5],
      [-4.6, 9.5],
    ]),
  );
  stage.named('ground', () => {
    // Among the leaves, by the block, the stumps, the woodpile and the porch step: never out in the open.
    for (const [x0, x1, z] of [
      [-1.6, -1.2, 5.0],
      [-0.4, 0.1, 4.6],
      [0.2, 0.8, 5.6],
      [2.2, 2.6, 5.4],
      [3.2, 3.7, 6.0],
      [-3.2, -2.8, 4.5],
      [-2.2, -1.8, 4.0],
      [0.8, 1.3, 3.8],
      [-3.8, -3.3, 6.5],
      [1.0, 1.5, 7.5],
      [2.4, 2.9, 8.2],
      [-1.2, -0.6, 7.6],
      [-0.9, -0.3, 3.3],
      [1.9, 2.5, 3.6],
      [-4.3, -3.8, 5.0],
      [4.0, 4.5, 6.0],
      [-2.9, -2.4, 5.6],
      [0.4, 0.9, 4.2],
      [-1.8, -1.3, 3.0],
      [3.0, 3.5, 4.4],
      [-3.6, -3.1, 3.6],
      [3.9, 4.4, 3.4],
      [1.4, 1.9, 4.9],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.named('leaf piles', () => {
    // Heaps of leaves the wind has banked about the yard, so that what is dropped in the open sinks into one; a
    // clump of dying bracken here and there.
    for (const [x, z] of [
      [0.5, 5.9],
      [1.05, 4.1],
      [-0.6, 3.6],
      [2.2, 3.9],
      [0.65, 4.5],
      [-1.55, 3.3],
      [3.25, 4.7],
      [-3.35, 3.9],
      [4.15, 3.7],
      [1.65, 5.2],
      [-4.05, 5.3],
    ]) {
      const [r, px] = [random(0.34, 0.5), x + random(-0.1, 0.1)];
      const h = r * random(0.45, 0.6);
      leafPile(stage, [px, 0, z + 0.3], r, h, random, {
        tint: random.pick(['#ffffff', '#f0e0d0', '#e8d8b8']),
      });
      // What is dropped on a heap lies in the hollow of its front slope.
      stage.rest([px - r * 0.25, h * 0.84, z + 0.3 - r * 0.36], [px + r * 0.25, h * 0.84, z + 0.3 - r * 0.36], {
        room: 0.5,
        tag: 'table',
      });
      if (random.chance(0.4))
        foliage(stage, [x + random(-0.2, 0.2), 0.22, z + 0.5], [0.26, 0.2, 0.2], random.pick([30, 44, 60]), random);
    }
    // Dead boughs fallen from the oaks, lying where they came down.
    for (const [a, b, r] of [
      [[-2.4, 0.05, 3.1], [-1.0, 0.04, 2.8], 0.05],
      [[2.6, 0.06, 3.2], [3.9, 0.04, 2.9], 0.06],
      [[-0.2, 0.05, 6.4], [1.0, 0.04, 6.9], 0.05],
    ]) {
      limb(stage, a, b, r, r * 0.5, bark(28, 34));
      // Behind a bough, half hidden by it.
      stage.rest(add(lerp(a, b, 0.15), [0, -a[1], 0.12]), add(lerp(a, b, 0.7), [0, -b[1], 0.12]), {
        room: 0.8,
        tag: 'floor',
      });
      limb(stage, lerp(a, b, 0.55), add(lerp(a, b, 0.55), [0.2, 0.18, -0.2]), r * 0.45, r * 0.15, bark(28, 34));
    }
  });
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 110; i++) points.push([random(-5.5, 5.5), random(3, 11)]);
    points.sort((a, b) => b[1] - a[1]);
    grass(stage, points, 0.28);
  });
  for (let i = 0; i < 18; i++) {
    await dress(stage, random.pick(['fallen-leaf', 'maple-leaf']), [random(-4, 4), 0.006, random(3.2, 8)], {
      size: 0.14,
      pose: 'l',
      turn: random(-60, 60),
    });
  }
  stage.shows('log', 'barrel', 'box', 'leaf', 'axe');
}

export default {
  number: 9,
  name: 'Cabin Front',
  theme: 'woodland',
  camera: {
    eye: 1.6,
    focal: 1100,
    horizon: 560,
    enlarge: 4.5,
    sky: '#a8b8c8',
    bounce: '#8a6040',
    ambient: 0.6,
    fog: '#c0b4a0',
    fogFrom: 12,
    fogRate: 0.012,
    exposure: 1.3,
  },
  async build(stage) {
    // The sun is low beyond the cabin's right-hand side, so the front is in soft shadow and the yard in gold.
    stage.light([16, 8, 6], '#ffc078', 2.8, { aim: [0, 0.5, 7], span: 16, soft: 2.5 });
    stage.light([-6, 8, -2], '#7a90b8', 0.5, { fill: true });
    const square = stage.frame;
    stage.frame = moved(square, [0, 0, 0], [4]);
    try {
      woods(stage);
      await yard(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is the woodsman's work and the woods' creatures; set B what he gathers, keeps and leaves about.
    A: {
      count: 30,
      multiple: ['red-apple', 3],
      difficulty: 'easy',
      extra: [
        'horseshoe',
        'wind-chime',
        'ladder',
        'carpentry-saw',
        'hammer',
        'shovel',
        'pick',
        'bucket',
        'knot',
        'gloves',
        'hiking-boot',
        'flashlight',
        'fishing-pole',
        'basket',
        'owl',
        'bird',
        'black-bird',
        'chipmunk',
        'rabbit',
        'hedgehog',
        'snail',
        'badger',
        'skunk',
        'turtle',
        'honeybee',
        'lady-beetle',
        'dog',
        'billed-cap',
        'bone',
        'rock',
        'wrench',
        'broom',
        'toolbox',
        'clamp',
        'scarf',
        'spider',
      ],
      // The larger beasts would have to be drawn smaller than the rabbits to fit the yard.
      without: ['blueberries', 'herb', 'deer', 'beaver', 'boar', 'eagle'],
    },
    B: {
      count: 30,
      multiple: ['chestnut', 3],
      difficulty: 'hard',
      extra: [
        'pear',
        'potato',
        'onion',
        'garlic',
        'carrot',
        'ear-of-corn',
        'jack-o-lantern',
        'honey-pot',
        'jar',
        'egg',
        'nest-with-eggs',
        'feather',
        'four-leaf-clover',
        'sunflower',
        'seedling',
        'rolled-up-newspaper',
        'envelope',
        'glasses',
        'watch',
        'old-key',
        'locked',
        'chains',
        'nut-and-bolt',
        'paintbrush',
        'beer-mug',
        'bread',
        'cheese-wedge',
        'pie',
        'mouse-trap',
        'compass',
        'magnifying-glass-tilted-left',
        'worm',
        'butterfly',
        'backpack',
      ],
      // A sledge small enough for the yard is a wooden wedge, taken for the mousetrap.
      without: ['deer', 'beaver', 'boar', 'eagle', 'sled', 'blueberries'],
    },
    C: { hunt: { icon: 'mushroom', count: 20, hues: [-60, 40] } },
  },
};
