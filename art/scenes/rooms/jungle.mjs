// Scene 12, the Jungle: deep in the rain forest in the morning, where a stream runs out of the mist under a
// forest giant. The sun breaks through the roof of leaves in shafts onto the great tree; a mossy log bridges the
// stream, and broad leaves, ferns and palms crowd in from both sides.
import { crate } from '../kit/containers.mjs';
import { dress } from '../kit/icons.mjs';
import { wood } from '../kit/materials.mjs';
import { hanger } from '../kit/hangers.mjs';
import { box } from '../kit/shapes.mjs';
import {
  CLINGING,
  banana,
  bark,
  bough,
  boulder,
  bracket,
  canopy,
  fern,
  forestHaze,
  giantTree,
  hangingFronds,
  hangingVines,
  leafClump,
  liana,
  litter,
  log,
  palm,
  thicket,
  tube,
  water,
} from '../kit/jungle.mjs';
import { once, painted } from '../kit/textures.mjs';

/** Where the middle of the stream runs, and how wide it is, at depth z. */
const streamX = (z) => 0.1 + 1.1 * Math.sin(z * 0.42 - 0.3) - 0.05 * z;
const streamWidth = (z) => 1.0 + z * 0.04;
const [NEAR, FAR, LEFT, RIGHT] = [1, 42, -8, 8];

function streamMask(margin) {
  return once(`jungle stream ${margin}`, () => {
    // Fine enough that the water's edge runs smooth at the foot of the picture, a few metres off.
    const [w, h] = [1024, 3072];
    const toX = (x) => ((x - LEFT) / (RIGHT - LEFT)) * w;
    const toY = (z) => ((FAR - z) / (FAR - NEAR)) * h;
    let left = '';
    let right = '';
    for (let z = FAR; z >= NEAR - 0.01; z -= 0.1) {
      const [c, half] = [streamX(z), streamWidth(z) / 2 + margin];
      left += `${left ? 'L' : 'M'}${toX(c - half).toFixed(1)} ${toY(z).toFixed(1)}`;
      right = `L${toX(c + half).toFixed(1)} ${toY(z).toFixed(1)}` + right;
    }
    return painted(w, h, `<path d="${left}${right}z" fill="#fff"/>`);
  });
}

/**
 * A place on the forest floor from `a` to `b`, less whatever of it lies in the stream or too near its edge for a
 * thing to sit there dry.
 */
function ground(stage, a, b, room) {
  const dry = (t) => {
    const [x, z] = [a[0] + (b[0] - a[0]) * t, a[2] + (b[2] - a[2]) * t];
    return Math.abs(x - streamX(z)) > streamWidth(z) / 2 + 0.35;
  };
  const STEPS = 12;
  let from = null;
  for (let k = 0; k <= STEPS; k++) {
    const t = k / STEPS;
    if (dry(t) && from === null) from = t;
    if ((!dry(t) || k === STEPS) && from !== null) {
      const to = dry(t) ? t : (k - 1) / STEPS;
      if (to - from > 0.15) {
        const at = (u) => a.map((v, i) => v + (b[i] - v) * u);
        stage.rest(at(from), at(to), { room, tag: 'floor' });
      }
      from = null;
    }
  }
}

function floor(stage) {
  const random = stage.randomFor('floor');
  stage.named('ground', () => {
    stage.tiled([LEFT * 3, 0, 70], [RIGHT * 6, 0, 0], [0, 0, -69.5], litter(32, 17));
  });
  water(stage, [LEFT, NEAR, RIGHT, FAR], 0.012, { shape: streamMask(0), bank: streamMask(0.14) });
  stage.named('stones', () => {
    // Stones along both banks, and a few stepping stones across.
    for (let z = 1.6; z < 26; z += random(0.5, 1.1) * (1 + z * 0.05)) {
      for (const side of [-1, 1]) {
        if (!random.chance(0.7)) continue;
        const x = streamX(z) + side * (streamWidth(z) / 2 + random(-0.05, 0.15));
        boulder(stage, [x, -0.06, z], random(0.12, 0.28) * (1 + z * 0.02), random, { squash: 0.5 });
      }
    }
    for (const z of [3.6, 4.5, 5.6]) {
      const top = boulder(stage, [streamX(z) + random(-0.2, 0.2), -0.05, z], 0.22, random, { squash: 0.45 });
      stage.rest([top[0] - 0.06, top[1] - 0.02, top[2] - 0.05], [top[0] + 0.06, top[1] - 0.02, top[2] - 0.05], {
        room: 0.4,
        tag: 'table',
      });
    }
  });
  stage.named('ground', () => {
    // The banks of the stream, where things lie at the water's edge.
    for (let z = 2.2; z < 14; z += 1.2) {
      for (const side of [-1, 1]) {
        const x = streamX(z) + side * (streamWidth(z) / 2 + 0.7);
        ground(stage, [x - 0.3, 0.01, z], [x + 0.3, 0.01, z + 0.3], 0.6);
      }
    }
    for (const [x0, x1, z] of [
      [-1.8, -0.9, 3.3],
      [-2.3, -1.4, 2.9],
      [1.9, 2.7, 3.4],
      [2.0, 2.8, 2.8],
      [-2.4, -1.6, 4.9],
      [-0.9, 0.3, 2.4],
      [0.9, 1.7, 3.3],
      [-1.2, 0.0, 2.7],
      [0.6, 1.4, 2.6],
      [-0.6, 0.2, 3.9],
      [-1.6, -0.8, 4.0],
      [-1.4, -0.6, 2.5],
      [0.9, 1.5, 3.0],
      [-2.8, -1.8, 6.6],
      [2.2, 3.2, 7.0],
      [-4.8, -3.6, 10.2],
      [3.8, 5.0, 10.4],
      [-1.2, 0.2, 10.8],
      [-2.2, -1.2, 5.8],
      [1.2, 2.6, 6.2],
      [2.6, 3.0, 4.6],
      [-3.4, -2.4, 5.6],
      [3.8, 4.8, 8.2],
      [-4.6, -3.4, 8.0],
      [-2.6, -1.6, 9.6],
      [-4.2, -3.2, 11.6],
      [5.0, 6.0, 12.4],
    ])
      ground(stage, [x0, 0.01, z], [x1, 0.01, z], 0.7);
  });
}

function giant(stage) {
  const random = stage.randomFor('giant');
  stage.named('tree', () => {
    const boughs = giantTree(stage, [2.6, 0, 12], 1.1, 26, random, { fins: 7 });
    // Things rest in the crooks of its roots and hang from the stubs of old branches.
    stage.rest([0.6, 0.02, 10.6], [1.5, 0.02, 10.4], { room: 1.2, tag: 'floor' });
    stage.rest([3.7, 0.02, 10.3], [4.6, 0.02, 10.6], { room: 1.2, tag: 'floor' });
    for (const [x, y] of [
      [2.0, 2.6],
      [3.1, 3.4],
      [1.8, 4.4],
      [3.3, 1.6],
    ]) {
      box(stage, [x, y - 0.05, 10.55], [0.12, 0.1, 0.55], bark());
      // What hangs there hangs on a length of twine knotted round the stub.
      hanger(stage, [x, y - 0.2, 10.52], { kind: 'cord', reach: 0.15, drop: 0.8, width: 0.4 });
    }
    // Brackets of fungus stand out from the trunk like shelves.
    for (const [x, y, r] of [
      [1.75, 1.3, 0.5],
      [2.4, 3.0, 0.45],
      [3.2, 2.3, 0.5],
      [2.6, 4.0, 0.4],
    ]) {
      bracket(stage, [x, y, 10.62], r);
      stage.rest([x - r * 0.3, y, 10.5], [x + r * 0.3, y, 10.5], { room: 0.5, tag: 'table' });
    }
    // Surface roots snake out from the foot of the tree towards the viewer.
    for (const [dx, dz, bend] of [
      [-2.6, -4.2, 0.6],
      [1.6, -5.2, -0.5],
    ]) {
      tube(
        stage,
        (t) => [2.6 + dx * t + bend * Math.sin(t * Math.PI), 0.08 * (1 - t) + 0.04, 11 + dz * t],
        (t) => 0.16 * (1 - 0.75 * t),
        bark(),
        { sides: 7, steps: 14, repeatV: 4 },
      );
    }
    // A low bough reaching out over the pool, where birds and beasts sit.
    bough(stage, [1.7, 3.6, 11.2], [-0.9, 3.1, 9.2], 0.22, random, { sag: 0.3 });
    // Cords knotted round the bough, where a traveller hangs things out of reach of the ants.
    for (const t of [0.35, 0.65]) {
      const [x, y, z] = [1.7 - 2.6 * t, 3.6 - 0.5 * t - 0.3 * Math.sin(t * Math.PI), 11.2 - 2 * t];
      hanger(stage, [x, y - 0.9, z - 0.05], { kind: 'cord', reach: 0.75, drop: 0.8, width: 0.4 });
    }
    for (const end of boughs.slice(0, 2)) {
      const path = liana(stage, end, [-3.2, 5.2, 8.5], 2.2, random, { leaves: 16 });
      for (const t of [0.55, 0.7, 0.85]) stage.peg(path(t), { drop: 0.7, width: 0.3, groups: CLINGING });
    }
  });
  stage.named('trees', () => {
    // The forest beyond, trunk behind trunk going into the mist.
    for (const [x, z, r] of [
      [-6.5, 18, 0.6],
      [-2.4, 24, 0.5],
      [7.5, 21, 0.7],
      [1.2, 31, 0.6],
      [-9, 30, 0.8],
      [11, 33, 0.7],
      [-4.5, 36, 0.5],
      [5, 40, 0.6],
    ])
      giantTree(stage, [x, 0, z], r, 22, random, { fins: 5 });
  });
}

function log_(stage) {
  const random = stage.randomFor('log');
  stage.named('log', () => {
    // A fallen trunk over the stream, mossed on top, a bridge for whatever walks here.
    log(stage, [-2.6, 0.24, 5.2], 4.2, 0.26, { yaw: 38 });
    stage.rest([-2.2, 0.52, 5.42], [0.4, 0.52, 7.45], { room: 0.6, tag: 'table' });
  });
}

function growth(stage) {
  const random = stage.randomFor('growth');
  stage.named('rocks', () => {
    const tops = [
      boulder(stage, [-1.7, 0, 4.3], 0.55, random),
      boulder(stage, [-1.0, 0, 5.3], 0.3, random),
      boulder(stage, [2.1, 0, 5.4], 0.45, random),
    ];
    for (const top of tops)
      stage.rest([top[0] - 0.2, top[1] - 0.03, top[2] - 0.1], [top[0] + 0.2, top[1] - 0.03, top[2] - 0.1], {
        room: 0.5,
        tag: 'table',
      });
  });
  stage.named('tree', () => {
    // A slimmer tree at the left, one bough out across the picture.
    giantTree(stage, [-3.3, 0, 6.2], 0.3, 12, random, { fins: 4 });
    bough(stage, [-3.1, 2.7, 6.1], [-0.9, 2.9, 5.6], 0.14, random, { sag: 0.15 });
    for (const y of [0.8, 1.2, 1.9]) hanger(stage, [-3.3, y, 5.8], { kind: 'peg', drop: 0.6, width: 0.3 });
  });
  stage.named('palms', () => {
    palm(stage, [-4.6, 0, 10], 4.6, random, { lean: [1.3, -0.4], frond: 2.4 });
    for (const y of [1.6, 2.6])
      hanger(stage, [-4.6 + 1.3 * (y / 4.6) ** 2, y, 10 - 0.4 * (y / 4.6) ** 2 - 0.17], {
        kind: 'peg',
        drop: 0.7,
        width: 0.3,
      });
    palm(stage, [6.4, 0, 15], 6.2, random, { lean: [-1.4, 0] });
    palm(stage, [-2.0, 0, 20], 6.5, random, { lean: [0.8, 0] });
    palm(stage, [-7.5, 0, 17], 7, random, { lean: [1.6, 0] });
  });
  stage.named('plants', () => {
    leafClump(stage, [-2.3, 0, 3.5], 1.8, random, { kind: 'heart', count: 9 });
    leafClump(stage, [2.5, 0, 3.7], 1.6, random, { kind: 'split', count: 8, hue: 104 });
    leafClump(stage, [-3.6, 0, 7.2], 1.6, random, { kind: 'split', count: 6, hue: 98 });
    leafClump(stage, [4.4, 0, 8.6], 1.5, random, { kind: 'heart', count: 7, hue: 92 });
    banana(stage, [3.6, 0, 6.6], 2.6, random);
    banana(stage, [-4.8, 0, 12], 3, random);
    for (const [x, z, size] of [
      [-0.7, 6.2, 0.8],
      [1.2, 8.8, 0.9],
      [-2.6, 9.4, 1.1],
      [5.0, 11, 1.2],
      [-0.6, 13.5, 1.1],
      [-2.4, 15.5, 1.3],
      [5.6, 14, 1.2],
      [-1.2, 3.1, 0.6],
      [1.5, 4.4, 0.55],
      [-2.9, 5.6, 0.8],
      [3.3, 5.0, 0.7],
      [0.9, 6.4, 0.6],
    ])
      fern(stage, [x, 0, z], size, random);
    // Ground cover: low leaves everywhere the floor is not path or water.
    for (let i = 0; i < 40; i++) {
      const z = random(4, 14);
      const x = random(-0.75, 0.75) * z;
      if (Math.abs(x - streamX(z)) < streamWidth(z) / 2 + 0.5 || Math.abs(z - 5.2 - (x + 2.6) * 0.78) < 0.7) continue;
      leafClump(stage, [x, 0, z], random(0.35, 0.6), random, {
        kind: random.pick(['heart', 'split']),
        count: 5,
        hue: random(88, 110),
        light: 30,
      });
    }
    // Low leaves over the near floor, so that what lies there lies among them and not on bare earth.
    const near = stage.randomFor('near cover');
    for (const [x, z] of [
      [-1.5, 2.6],
      [-0.6, 2.35],
      [0.4, 2.5],
      [1.2, 2.75],
      [-1.9, 3.4],
      [-0.9, 3.1],
      [0.2, 3.15],
      [1.7, 3.6],
      [-1.2, 4.1],
      [-0.2, 4.0],
    ].filter(([x, z]) => Math.abs(x - streamX(z)) > streamWidth(z) / 2 + 0.3))
      leafClump(stage, [x, 0, z], near(0.3, 0.42), near, {
        kind: near.pick(['heart', 'split']),
        count: 5,
        hue: near(90, 108),
        light: 30,
      });
    thicket(stage, [-20, 20], 26, 6, random, { light: 20 });
    thicket(stage, [-10, -3], 14, 3, random, { light: 24 });
    thicket(stage, [6, 12], 12, 3.5, random, { light: 24 });
  });
  stage.named('vines', () => {
    const tops = [];
    for (let i = 0; i < 9; i++) {
      const side = i % 2 ? 1 : -1;
      tops.push([side * random(1.4, 3.2), 3.6, random(4, 6.5), random(1.0, 2.6)]);
    }
    hangingVines(stage, tops, random);
    for (const [x, y, z, length] of tops)
      if (length > 1.6) stage.peg([x, y - length * 0.6, z - 0.03], { drop: 0.5, width: 0.25, groups: CLINGING });
  });
  stage.named('canopy', () =>
    canopy(stage, [-12, 12], [3, 30], 5.5, random, { sheets: 90, light: 20, gap: [-2.5, 10, 3.5, 4] }),
  );
  stage.named('palms', () => {
    // Fronds of palms just out of the picture hang in over its top corners.
    hangingFronds(
      stage,
      3.4,
      [
        [-2.6, 3.6, -20],
        [-2.2, 4.2, 10],
        [2.4, 3.8, 200],
        [2.9, 4.4, 170],
      ],
      { light: 30, length: 2.4 },
    );
  });
  forestHaze(stage, {
    z: 46,
    width: 110,
    height: 40,
    sun: 0.35,
    colours: ['#a8c088', '#5a8060', '#2a4a38'],
    glow: 0.7,
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  // Flowers among the leaves, the only red in the green.
  for (const [x, y, z] of [
    [-2.0, 0.9, 3.7],
    [-2.6, 0.6, 3.4],
    [2.3, 0.75, 3.9],
    [-3.3, 0.8, 7.0],
    [4.1, 0.6, 8.4],
  ])
    await dress(stage, 'hibiscus', [x, y, z], { size: 0.16, pose: 's', turn: random(-30, 30) });
  for (let i = 0; i < 8; i++)
    await dress(stage, 'fallen-leaf', [random(-3, 3.5), 0.006, random(2.2, 5)], {
      size: 0.14,
      pose: 'l',
      turn: random(-60, 60),
    });
  stage.shows('rock', 'log');
  // The sun high on the left, breaking through the leaves in shafts; the green light of the forest all round.
  stage.light([-14, 30, 8], '#fff0c0', 3.0, { aim: [1, 0, 12], span: 40, soft: 1.5, shaft: 0.007, shaftTo: 30 });
  stage.light([0, 10, 2], '#a0c8a0', 0.7, { fill: true });
}

/** What an explorer drops along the trail, and what lives by it (no seedling: among the ferns it is one more fern). */
const TRAIL = [
  'parrot',
  'snake',
  'snail',
  'feather',
  'mushroom',
  'magnifying-glass-tilted-left',
  'womans-hat',
  'knot',
  'nest-with-eggs',
  'axe',
  'basket',
  'owl',
  'bone',
  'honey-pot',
  'compass',
  'glasses',
  'watch',
  'hot-beverage',
  'envelope',
];
/** What creeps in the undergrowth, and what was lost there long ago. */
const UNDERGROWTH = [
  'spider',
  'ant',
  'beetle',
  'honeybee',
  'lady-beetle',
  'skull',
  'egg',
  'peanuts',
  'hot-pepper',
  'watch',
  'glasses',
  'maracas',
  'drum',
  'bird',
  'worm',
  'bat',
  'scroll',
  'lizard',
  'snail',
  'mushroom',
  'feather',
  'nest-with-eggs',
];

/** Jungle things each set keeps to itself, so that the two hunts hide mostly different things. */
const ON_THE_TRAIL = [
  'world-map',
  'bow-and-arrow',
  'sloth',
  'notebook',
  'coconut',
  'pineapple',
  'crab',
  'leopard',
  'bento-box',
  'hatching-chick',
];
const IN_THE_UNDERGROWTH = ['lime', 'lotus', 'bug', 'banana', 'mango', 'scorpion', 'tiger', 'ginger-root', 'orangutan'];

export default {
  number: 12,
  name: 'Jungle',
  theme: 'jungle',
  camera: {
    eye: 1.25,
    focal: 1150,
    horizon: 620,
    enlarge: 3.6,
    sky: '#a8c8a0',
    bounce: '#6a7a48',
    ambient: 0.7,
    fog: '#8aa880',
    fogFrom: 10,
    fogRate: 0.024,
    exposure: 1.05,
    saturation: 1.1,
  },
  async build(stage) {
    floor(stage);
    giant(stage);
    log_(stage);
    growth(stage);
    await dressing(stage);
  },
  sets: {
    // The frog picture is a face and no more, and reads as one more of whatever green thing sits by it.
    A: {
      count: 30,
      multiple: ['monarch-butterfly', 3],
      difficulty: 'easy',
      extra: [
        'strawberry',
        'ledger',
        'mirror',
        'fly',
        'lady-beetle',
        ...TRAIL,
        'peanuts',
        'watermelon',
        'pea-pod',
        'lemon',
      ],
      without: IN_THE_UNDERGROWTH,
    },
    B: {
      count: 30,
      // Mangoes, not shells: a shell's round outline is the studio logo's, and the two would not both find a place.
      multiple: ['mango', 2],
      difficulty: 'hard',
      extra: [
        // Small things of the forest floor for the places the traveller's litter left.
        'cockroach',
        'tangerine',
        'blueberries',
        'herb',
        'olive',
        'hatching-chick',
        'grapes',
        ...UNDERGROWTH,
        'peach',
        'bell-pepper',
        'hot-pepper',
        'four-leaf-clover',
      ],
      without: ON_THE_TRAIL,
    },
    C: { hunt: { icon: 'lizard', count: 20, hues: [-60, 60] } },
  },
};
