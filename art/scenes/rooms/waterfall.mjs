// Scene 24, the Waterfall: a spring of the lost city at noon, where water pours from a carved channel high in a
// terraced wall of old stone into a green pool. Sun lights the falls against the shade of the forest; ferns and
// vines crowd the terraces, and the pool's stone rim holds what the city's visitors left by the water.
import { jar } from '../kit/containers.mjs';
import { bark, boulder, boulders, limb } from '../kit/frontier.mjs';
import { ground } from '../kit/materials.mjs';
import { foliage } from '../kit/outdoor.mjs';
import { canopy, giantTree, hangingFronds, leafClump, liana, litter } from '../kit/jungle.mjs';
import { box } from '../kit/shapes.mjs';
import { moved } from '../kit/vector.mjs';
import {
  brokenColumn,
  cascade,
  fallenDrum,
  cityBackdrop,
  cityFerns,
  foam,
  carvedBand,
  hangingVines,
  leafLitter,
  mossyStone,
  overgrownRuins,
  pool,
  reflection,
  ripples,
} from '../kit/ruins.mjs';

const CLIFF = 14;
/** The creatures of the deep jungle, which don't come down to the spring. */
const FOREST = [
  ...['leopard', 'monkey', 'parrot', 'sloth', 'owl', 'orangutan', 'tiger', 'gorilla', 'eagle', 'rhinoceros'],
  ...['peacock', 'llama'],
];
const FALLS = { x: 0.4, top: 6.4, w: 1.5 };
const POOL = { x: [-4.6, 4.8], z: [7.6, CLIFF - 0.2] };

function noon(stage) {
  const random = stage.randomFor('noon');
  // The river's gorge beyond the spring, its cliffs blue in the spray, and a far fall of white water between them.
  cityBackdrop(stage, {
    z: 55,
    width: 140,
    height: 50,
    sky: ['#88b8c8', '#b8d8d0', '#dceae0'],
    sun: [0.4, 0.2],
    skyline: 'gorge',
    crowns: [128, 22],
    base: 0.8,
    glow: 0.6,
  });
  overgrownRuins(stage, [-34, 34], 28, 7, random, { light: 16, hue: 120, stone: 40 });
  stage.named('canopy', () =>
    canopy(stage, [-18, 18], [3, 30], 10, random, { sheets: 80, light: 18, gap: [0, 14, 4.5, 6] }),
  );
  // The sun high and a little to the left, down through a gap in the leaves full on the falls; the deep green
  // shade of the forest round it; light thrown up off the pool.
  stage.light([-10, 30, 6], '#ffe2a0', 3.4, { aim: [0.4, 2, 13], span: 26, soft: 1.5, shaft: 0.005, shaftTo: 30 });
  stage.light([4, 8, -4], '#6a9a90', 0.4, { fill: true });
  stage.light([0, 0.5, 9], '#a8d0c0', 0.3, { fill: true });
}

function terraces(stage) {
  const random = stage.randomFor('terraces');
  const stone = mossyStone(60, { rows: 4, metres: 2.4 });
  stage.named('ground', () => stage.tiled([-40, 0, 80], [80, 0, 0], [0, 0, -78], litter(40, 24)));
  stage.named('cliff', () => {
    // Three terraces of dressed stone stepping back, broken at their ends, the channel cut through the top one.
    for (const [k, [y, h, z]] of [
      [0, 2.2, CLIFF],
      [2.2, 2.2, CLIFF + 1.4],
      [4.4, 2.2, CLIFF + 2.8],
    ].entries()) {
      const half = 9 - k * 1.6;
      // The cut the falls have worn through the terraces opens out as it comes down, lined with fallen blocks.
      const gap = FALLS.w / 2 + [1.2, 0.7, 0][k];
      for (const [x0, x1] of [
        [-half, FALLS.x - gap],
        [FALLS.x + gap, half],
      ]) {
        box(stage, [(x0 + x1) / 2, y, z], [x1 - x0, h, 1.4], stone);
        stage.rest([x0 + 0.3, y + h, z + 0.2], [x1 - 0.3, y + h, z + 0.2], { room: 0.9, tag: 'table' });
        carvedBand(stage, [x0, y + h - 0.05, z - 0.01], [x1 - x0, 0, 0], [0, -0.45, 0], 60 + k * 2);
      }
    }
    // Behind the falls the rock is wet and dark.
    box(stage, [FALLS.x, 0, CLIFF + 3.4], [FALLS.w + 0.2, FALLS.top, 0.3], mossyStone(36, { rows: 4, metres: 2 }));
    // The channel's lip, and the falls pouring over it.
    box(stage, [FALLS.x, FALLS.top - 0.2, CLIFF + 2.7], [FALLS.w + 0.6, 0.3, 1.2], stone);
    cascade(stage, [FALLS.x, FALLS.top, CLIFF + 2.6], FALLS.w, { reach: 1.1, spread: 0.8 });
    // Tumbled blocks either side of the cut: on each terrace by its edge, and at the foot in the pool.
    const block = mossyStone(48, { rows: 1, metres: 1 });
    for (const [k, y, z] of [
      [0, 0, CLIFF - 0.9],
      [0, 2.2, CLIFF - 0.1],
      [1, 4.4, CLIFF + 1.3],
    ])
      for (const side of [-1, 1]) {
        const edge = FALLS.x + side * (FALLS.w / 2 + [1.2, 0.7, 0][k]);
        boulder(stage, [edge + side * 0.2, y + 0.15, z], [0.5, 0.42, 0.45], random, block);
        boulder(stage, [edge + side * 0.65, y + 0.1, z + 0.2], [0.38, 0.3, 0.38], random, block);
      }
    // A second, thinner fall from a gap in the right-hand terrace.
    cascade(stage, [4.2, 2.2, CLIFF - 0.72], 0.42, { reach: 0.35, spread: 0.15 });
  });
  stage.named('pool', () => {
    pool(stage, POOL.x, POOL.z, 0.04, { colour: '#1e4a42' });
    // The pool runs on into the cut, to the falls' foot.
    pool(stage, [FALLS.x - FALLS.w / 2 - 1.3, FALLS.x + FALLS.w / 2 + 1.3], [POOL.z[1] - 0.1, CLIFF + 2.4], 0.041, {
      colour: '#1e4a42',
    });
    // The rim of the pool, in blocks, a few tumbled into the water.
    const rim = mossyStone(64, { rows: 1, metres: 1 });
    for (let x = POOL.x[0], k = 0; x < POOL.x[1] - 0.1; x += 0.9, k++) {
      if (random.chance(0.15)) continue;
      stage.at([x + 0.45, 0, POOL.z[0] - 0.2], [random(-4, 4)], () => box(stage, [0, 0, 0], [0.88, 0.32, 0.45], rim));
      // Only some blocks of the rim take things, so that what the water left doesn't stand along it in a row.
      if (k % 3 !== 0) {
        const back = k % 2 ? 0.05 : -0.12;
        stage.rest([x + 0.15, 0.32, POOL.z[0] + back], [x + 0.75, 0.32, POOL.z[0] + back], { room: 0.9, tag: 'table' });
      }
    }
    for (const side of [0, 1]) {
      const x = POOL.x[side];
      stage.at([x, 0, (POOL.z[0] + POOL.z[1]) / 2], [90], () =>
        box(stage, [0, 0, -0.2], [POOL.z[1] - POOL.z[0], 0.32, 0.45], rim),
      );
    }
    foam(stage, [FALLS.x, 0.06, CLIFF + 1.3], 3.4);
    foam(stage, [FALLS.x, 0.055, CLIFF - 0.3], 2.6);
    reflection(stage, [FALLS.x, 0.045, CLIFF - 0.6], 2.2, 3.2);
    for (const [x, z, w] of [
      [FALLS.x - 1.6, CLIFF - 2.2, 1.4],
      [FALLS.x + 2.0, CLIFF - 3.4, 1.1],
      [-2.8, 8.6, 0.9],
      [FALLS.x + 0.8, CLIFF - 4.8, 1.3],
    ])
      ripples(stage, [x, 0.045, z], w);
    foam(stage, [4.4, 0.06, CLIFF - 0.6], 1.2);
    boulders(
      stage,
      [
        [-2.2, 10.6, 0.5],
        [2.2, 9.2, 0.4],
        [-0.8, 12.4, 0.45],
        [3.4, 12.0, 0.55],
      ],
      random,
      { sink: 0.2, height: 0.6, top: 0.78, room: 0.6, texture: mossyStone(56, { rows: 1, metres: 1 }) },
    );
  });
}

function greenery(stage) {
  const random = stage.randomFor('greenery');
  stage.named('trees', () => {
    // Forest giants stand either side of the spring and frame it; lianas hang across from their boughs.
    const left = giantTree(stage, [-7.4, 0, 11], 0.9, 24, random, { fins: 6 });
    const right = giantTree(stage, [8.0, 0, 12], 0.8, 24, random, { fins: 6 });
    for (const [x, z, r] of [
      [-4, 26, 0.7],
      [6, 27, 0.7],
      [-13, 22, 0.8],
      [14, 23, 0.8],
    ])
      giantTree(stage, [x, 0, z], r, 22, random, { fins: 5 });
    liana(stage, left[0], [-2.6, 7.4, 9.5], 2.0, random, { leaves: 14 });
    liana(stage, right[0], [3.4, 7.6, 10], 2.0, random, { leaves: 14 });
  });
  stage.named('plants', () => {
    // Broad leaves and ferns crowd the near bank at both sides; palm fronds hang in over the top corners.
    leafClump(stage, [-4.0, 0, 4.6], 1.7, random, { kind: 'heart', count: 9, hue: 96, light: 28 });
    leafClump(stage, [4.3, 0, 4.8], 1.6, random, { kind: 'split', count: 8, hue: 104, light: 28 });
    leafClump(stage, [-6.4, 0, 8.4], 1.8, random, { kind: 'split', count: 7, hue: 100 });
    leafClump(stage, [6.8, 0, 8.8], 1.8, random, { kind: 'heart', count: 7, hue: 92 });
    for (const [x, z, size] of [
      [-5.4, 6.2, 1.0],
      [5.6, 6.4, 1.0],
      [-7.6, 12.6, 1.4],
      [8.2, 13.0, 1.4],
    ])
      cityFerns(stage, [[x, z]], size * 1.1, random, { kind: 'sword', hue: 128, light: 26 });
    hangingFronds(stage, 3.1, [
      [-3.2, 3.8, -15],
      [-2.8, 4.4, 15],
      [3.2, 3.9, 195],
      [3.6, 4.5, 165],
    ]);
  });
  stage.named('vines', () => {
    hangingVines(stage, [-3.8, 6.6, CLIFF + 2.7], 3.4, 3.6, random, { strands: 8 });
    hangingVines(stage, [4.4, 6.6, CLIFF + 2.7], 3.0, 3.8, random, { hue: 102, strands: 7 });
    hangingVines(stage, [-5.5, 4.4, CLIFF + 1.3], 2.2, 2.4, random, { strands: 4 });
  });
  stage.named('shrubs', () => {
    for (const [x, y, z, r] of [
      [-6.0, 2.2, CLIFF + 0.3, 0.7],
      [6.4, 2.2, CLIFF + 0.4, 0.6],
      [-3.2, 4.4, CLIFF + 1.7, 0.6],
      [3.0, 4.4, CLIFF + 1.8, 0.5],
      [-5.6, 0, 7.0, 0.7],
      [5.8, 0, 7.4, 0.6],
    ]) {
      foliage(stage, [x, y + r * 0.7, z], [r, r * 0.8, r * 0.8], 96 + random(-10, 10), random);
      for (const dx of [-0.5, 0.5])
        stage.peg([x + dx * r, y + r * 0.9, z - r * 0.82], {
          drop: 0.8,
          width: 0.3,
          groups: ['butterfly', 'bug', 'beetle', 'snail', 'spider', 'lizard', 'snake', 'bee', 'bird', 'parrot'],
        });
    }
  });
  stage.named('ferns', () => {
    const points = [];
    for (let i = 0; i < 40; i++) {
      const z = random(4.6, 7.4);
      points.push([random(-0.9, 0.9) * (z - 2), z]);
    }
    // Thicker still at the near edge of the bank.
    for (let i = 0; i < 22; i++) {
      const z = random(4.6, 5.4);
      points.push([random(-1, 1) * (z - 2.2), z]);
    }
    // Along the foot of the terraces, but not in the water of the cut.
    for (let i = 0; i < 16; i++) {
      const x = random(-7, 7);
      if (Math.abs(x - FALLS.x) > FALLS.w / 2 + 1.4) points.push([x, CLIFF - 0.1]);
    }
    points.sort((a, b) => b[1] - a[1]);
    // Rushes on the wet banks, and sword ferns among them.
    cityFerns(
      stage,
      points.filter((_, k) => k % 3 === 1),
      0.5,
      random,
      { kind: 'rush', hue: 80, light: 30 },
    );
    cityFerns(
      stage,
      points.filter((_, k) => k % 3 !== 1),
      0.6,
      random,
      { kind: 'sword', hue: 120, light: 30 },
    );
  });
  stage.named('columns', () => {
    brokenColumn(stage, [-4.2, 0, 6.2], 0.3, 1.6, random);
    brokenColumn(stage, [4.0, 0, 5.8], 0.3, 0.9, random);
    for (const [x, z, s] of [
      [-3.4, 6.0, 0.45],
      [3.2, 5.6, 0.4],
    ])
      jar(stage, [x, 0, z], s, random);
  });
  stage.named('near stones', () => {
    // Mossy stones in the ferns at the near edge of the bank.
    for (const [x, z, r] of [
      [-1.9, 5.2, 0.28],
      [2.1, 5.4, 0.3],
      [0.3, 4.9, 0.2],
      [-2.9, 5.9, 0.25],
      [3.0, 6.5, 0.26],
    ]) {
      boulder(stage, [x, r * 0.25, z], [r, r * 0.65, r * 0.8], random, mossyStone(56, { rows: 1, metres: 1 }));
      stage.rest([x - r * 0.35, r * 0.85, z - r * 0.2], [x + r * 0.35, r * 0.85, z - r * 0.2], {
        room: 0.5,
        tag: 'table',
      });
      stage.rest([x - r * 1.4, 0.01, z - r * 0.6], [x - r * 0.8, 0.01, z - r * 0.7], { room: 1.2, tag: 'floor' });
    }
    // Water birds on the pool, by its rim.
    for (const [x0, x1, z] of [
      [-4.0, -3.0, 9.0],
      [2.6, 3.8, 9.6],
    ])
      stage.rest([x0, 0.04, z], [x1, 0.04, z], { room: 1.5, tag: 'floor', groups: ['swan', 'duck'] });
  });
  stage.named('bank', () => {
    // What the floods have left on the bank: a column drum rolled down from the terraces, a drowned branch
    // stranded in the ferns, and a cracked offering bowl; each takes a thing or two.
    fallenDrum(stage, [-1.6, 0, 6.1], 0.26, 0.8, 28);
    stage.rest([-1.9, 0.5, 6.05], [-1.4, 0.5, 6.15], { room: 0.6, tag: 'table' });
    limb(stage, [1.4, 0.1, 6.3], [3.2, 0.05, 5.9], 0.08, 0.04, bark('#6a5a48'), { bow: [0, 0.08, 0] });
    stage.rest([1.8, 0.18, 6.16], [2.6, 0.15, 6.02], { room: 0.8, tag: 'table' });
    for (const [x0, x1, z] of [
      [-0.6, -0.1, 6.3],
      [3.4, 3.9, 6.2],
      [-3.0, -2.5, 6.1],
      [0.9, 1.3, 6.0],
      [-1.5, -1.1, 4.8],
      [1.1, 1.5, 4.9],
      [-0.2, 0.2, 5.3],
      [2.7, 3.1, 5.0],
      [-2.6, -2.2, 5.0],
      [-4.4, -3.9, 5.6],
      [4.4, 4.9, 5.4],
      [-3.6, -3.1, 7.0],
      [-0.9, -0.5, 4.7],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.2, tag: 'floor' });
    // A slab of the old paving, tipped up at the near edge of the bank.
    stage.at([-0.6, 0, 4.75], [12, 8, 0], () => {
      box(stage, [0, 0, 0], [0.7, 0.1, 0.45], mossyStone(58, { rows: 1, metres: 0.8 }));
      stage.rest([-0.25, 0.1, 0], [0.25, 0.1, 0], { room: 0.6, tag: 'table' });
    });
  });
  stage.named('ground', () => {
    // On the banks, by the columns and among the ferns: never out on the open water.
    for (const [x0, x1, z] of [
      [-3.6, -2.6, 6.8],
      [-1.8, -0.8, 6.9],
      [0.2, 1.2, 7.0],
      [1.8, 2.8, 6.8],
      [-2.8, -2.0, 5.4],
      [2.2, 2.9, 5.2],
      [-1.0, -0.4, 5.2],
      [0.6, 1.2, 5.6],
      [-5.2, -4.6, 7.6],
      [5.0, 5.6, 8.0],
      [-5.4, -5.0, 10.0],
      [5.3, 5.8, 10.6],
      [-6.8, -5.8, 13.4],
      [6.0, 7.0, 13.4],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
  });
}

async function dressing(stage) {
  await leafLitter(stage, { count: 10, near: 5, far: 7.4, spread: 0.7, width: (z) => z - 2 });
  stage.shows('leaf', 'rock', 'jar', 'vase', 'plant');
}

export default {
  number: 24,
  name: 'Waterfall',
  theme: 'lostcity',
  camera: {
    eye: 1.7,
    focal: 1000,
    horizon: 540,
    enlarge: 4,
    sky: '#b0d0c0',
    bounce: '#6a6a48',
    ambient: 0.5,
    fog: '#98a888',
    fogFrom: 20,
    fogRate: 0.004,
    exposure: 1.05,
    saturation: 1.1,
  },
  async build(stage) {
    noon(stage);
    // The spring is seen from the edge of its meadow, two metres nearer than the plan is laid out.
    const square = stage.frame;
    stage.frame = moved(square, [0, 0, -2]);
    try {
      terraces(stage);
      greenery(stage);
      await dressing(stage);
    } finally {
      stage.frame = square;
    }
    // The top terrace is far and pale under the leaves: things go on the two below it.
    stage.spots = stage.spots.filter(({ a, b }) => !b || a[1] < 5);
  },
  sets: {
    // Set A is what the water and its creatures bring to the banks; set B what visitors left at the spring.
    A: {
      count: 30,
      multiple: ['duck', 2],
      difficulty: 'easy',
      // A small crocodile on the bank reads as the pineapple's green crown, and the other way about. The spring's
      // creatures are the water's: ducks, flamingos, turtles, otters and hippos; the forest's monkeys, big
      // cats, parrots and owls drink elsewhere.
      without: ['gem-stone', 'crocodile', 'swan', ...FOREST],
      extra: [
        'duck',
        'dove',
        'lizard',
        'turtle',
        'snail',
        'lady-beetle',
        'honeybee',
        'feather',
        'nest-with-eggs',
        'seedling',
        'worm',
        'chestnut',
        'cherries',
        'strawberry',
        'grapes',
        'rose',
        'tulip',
        'sailboat',
        'fishing-pole',
      ],
    },
    B: {
      count: 30,
      multiple: ['lotus', 2],
      difficulty: 'hard',
      // A fishing net on the rim is lost behind the ferns.
      without: ['gem-stone', 'net-with-handle', ...FOREST],
      extra: [
        // Small things for the places the traveller's litter left: carved beasts of the temple, a crab from the pool,
        // and from the wild a beetle, oranges, berries, herbs and a clover.
        'four-leaf-clover',
        'elephant',
        'dragon',
        'crab',
        'cockroach',
        'tangerine',
        'blueberries',
        'herb',
        'crown',
        'dagger',
        'military-medal',
        'old-key',
        'locked',
        'hourglass-done',
        'candle',
        'scroll',
        'compass',
        'magnifying-glass-tilted-left',
        'flute',
        'drum',
        'maracas',
        'money-bag',
        'skull',
        'bone',
        'knot',
        'glasses',
        'watch',
        'billed-cap',
        'bucket',
        'teapot',
      ],
    },
    // Twenty gems are small things: the hunt may draw them larger than the other sets may.
    C: { hunt: { icon: 'gem-stone', count: 20, hues: [-160, 160], enlarge: 10 } },
  },
};
