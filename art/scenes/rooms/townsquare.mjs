// Scene 26, the Townsquare: market morning in the walled town. Timber-framed houses lean over the cobbles, the
// old well stands in the sun in the middle, stalls under striped awnings sell bread, cheese and greens, and bunting
// is strung from gable to gable for the fair.
import { seededRandom } from '../../lib/random.mjs';
import { barrel, crate, sack } from '../kit/containers.mjs';
import { daySky } from '../kit/farmland.mjs';
import { dress } from '../kit/icons.mjs';
import { straw, wood } from '../kit/materials.mjs';
import { once, painted } from '../kit/textures.mjs';
import { bench, foliage, tree, nailPegs } from '../kit/outdoor.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { bunting, cobbles, knightStatue, lettered, stall, stallWares, townHouse, well } from '../kit/town.mjs';

/** What the market sells and its people carry: food, wares and tools of the town. */
const MARKET = [
  'bread',
  'cheese-wedge',
  'pretzel',
  'baguette-bread',
  'pie',
  'egg',
  'grapes',
  'pear',
  'cherries',
  'carrot',
  'onion',
  'garlic',
  'honey-pot',
  'jar',
  'broom',
  'bucket',
  'beer-mug',
  'balance-scale',
  'abacus',
  'money-bag',
  'yarn',
  'scissors',
  'thread',
  'candle',
  'old-key',
  'bell',
  'rooster',
  'black-cat',
  'mouse',
  'rose',
  'bouquet',
];
// No rat: its pale fur melts into the limewash behind the stalls. No loose spoon: drawn that small, its bowl
// reads as a brush.
const FAIR = [
  'chicken',
  'goose',
  'duck',
  'owl',
  'spider',
  'snail',
  'pear',
  'mushroom',
  'croissant',
  'cookie',
  'glass-of-milk',
  'butter',
  'bowl-with-spoon',
  'kitchen-knife',
  'hammer',
  'axe',
  'carpentry-saw',
  'flute',
  'drum',
  'violin',
  'crown',
  'closed-book',
  'scroll',
  'feather',
  'hourglass-done',
  'magnifying-glass-tilted-left',
  'crystal-ball',
  'sewing-needle',
  'tulip',
  'locked',
];

/** Loose straw on a clear ground, to lay over the cobbles. */
const loose = () =>
  once('loose straw', () => {
    const random = seededRandom('loose straw');
    const strands = Array.from({ length: 160 }, () => {
      const [x, y, a] = [random(10, 246), random(8, 56), random(-40, 40)];
      const colour = `hsl(${random(38, 48) | 0},${random(50, 66) | 0}%,${random(40, 68) | 0}%)`;
      return `<path transform="translate(${x.toFixed(1)} ${y.toFixed(1)}) rotate(${a | 0})" d="M-12 0H12" stroke="${colour}" stroke-width="1.6"/>`;
    }).join('');
    return painted(256, 64, strands, [], { bump: 0.3 });
  });

function square(stage) {
  stage.named('cobbles', () => {
    stage.tiled([-30, 0, 40], [60, 0, 0], [0, 0, -39], cobbles());
    // At the feet of the crates, sacks and benches, and by the well: never out on the open cobbles.
    for (const [x0, z0, x1, z1] of [
      [-1.25, 3.35, -0.65, 3.4],
      [0.55, 4.1, 1.15, 4.1],
      [1.15, 3.85, 1.6, 3.85],
      [-2.0, 2.9, -1.5, 3.1],
      [1.5, 3.1, 2.1, 2.9],
      [-2.3, 4.6, -1.6, 4.7],
      [1.8, 4.7, 2.5, 4.7],
      [-1.8, 9.0, -0.8, 9.3],
      [1.8, 9.4, 2.9, 9.1],
      [-3.6, 10.5, -2.6, 10.8],
    ])
      stage.rest([x0, 0, z0], [x1, 0, z1], { room: 1, tag: 'floor' });
  });
  daySky(stage, {
    colours: ['#3a6ab0', '#6a98d0', '#a8c8e8', '#e0e8f0'],
    sun: [0.2, 0.3],
    halo: '#fff8e0',
    cloudLight: '#ffffff',
    cloudShade: '#a8b8d0',
    clouds: 2,
    height: 110,
  });
}

function houses(stage) {
  stage.named('houses', () => {
    for (const [x, z, w, colour, roof, sign, yaw, upper, pitch] of [
      [-9.4, 15.2, 4.2, '#e8d8b8', '#9a4a30', false, 14, 2.0, 1.0],
      [-5.2, 16.4, 4.0, '#c8a878', '#6a4a36', true, 4, 3.1, 1.15],
      // The guild hall behind the well, taller and steeper than its neighbours, closes the view.
      [-1.1, 17.2, 3.8, '#e8b87a', '#8a3a26', false, -2, 3.8, 1.8],
      [2.9, 16.8, 4.2, '#b8c0a8', '#5a4a40', true, -4, 2.2, 0.95],
      [7.2, 15.6, 4.4, '#e0c8a0', '#9a4a30', false, -12, 2.9, 1.4],
      [-8.4, 10.6, 4.0, '#e8d0b0', '#7a5a40', false, 62, 2.5, 1.2],
      [-9.6, 6.4, 4.0, '#d8c8a8', '#9a4a30', true, 76, 2.6, 1.3],
      [8.6, 11.2, 4.0, '#f0e0c4', '#9a4a30', true, -62, 2.6, 1.25],
      [9.8, 7.0, 4.0, '#e0c8b0', '#7a5a40', false, -76, 2.4, 1.2],
    ])
      townHouse(stage, [x, 0, z], { w, colour, roof, sign, yaw, upper, pitch });
  });
  stage.named('bunting', () => {
    bunting(stage, [-7.2, 5.4, 15.6], [-3.2, 5.6, 16.3], 12, ['#c83a30', '#e8c040', '#3a6aa8'], 0.5);
    bunting(stage, [-3.1, 5.6, 16.4], [0.9, 5.6, 17.0], 12, ['#3a8a4a', '#e8c040', '#c83a30'], 0.45);
    bunting(stage, [1.0, 5.5, 16.9], [5.0, 5.5, 16.2], 12, ['#e8c040', '#3a6aa8', '#c83a30'], 0.5);
    bunting(stage, [-8.0, 5.2, 12], [8.2, 5.3, 12.6], 30, ['#e8e0d0', '#c83a30', '#3a6aa8'], 1.4);
  });
}

async function market(stage) {
  const random = stage.randomFor('market');
  stage.named('well', () => well(stage, [0.5, 0, 7.6], 0.85));
  // The old lime in the corner of the square, its crown dappling the cobbles and the fronts behind it.
  stage.named('lime', () => tree(stage, [5.6, 0, 12.6], 7.5, random, 88, { clumps: 8 }));
  stage.named('stalls', () => {
    // The cheesemonger, the baker and the greengrocer, each stall stocked along the back of its counter.
    for (const [at, w, d, yaw, stripes, kind] of [
      [[-2.7, 0, 5.6], 2.1, 1.4, 18, ['#b83a30', '#ecdcb8'], 'dairy'],
      [[3.0, 0, 6.2], 2.2, 1.4, -20, ['#2a5a8a', '#e8dcc0'], 'bakery'],
      [[-4.4, 0, 10.4], 2.0, 1.3, 8, ['#3a7a3a', '#e8d8b0'], 'greens'],
    ]) {
      stall(stage, at, w, d, { yaw, stripes });
      stallWares(stage, at, w, d, { yaw, kind }, random);
    }
  });
  stage.named('statue', () => {
    // Sir Gregory in stone on his plinth behind the well, sword up, with the little door of a box in the plinth.
    const plaque = lettered(
      'sir gregory',
      340,
      100,
      '<rect width="340" height="100" rx="8" fill="#8a6a2a"/><rect x="6" y="6" width="328" height="88" rx="5" fill="none" stroke="#4a3414" stroke-width="5"/>' +
        '<text x="170" y="46" font-family="Judson" font-weight="700" font-size="36" text-anchor="middle" fill="#f0d890">SIR GREGORY</text>' +
        '<text x="170" y="80" font-family="Judson" font-size="24" text-anchor="middle" fill="#f0d890">the Almost Brave</text>',
    );
    knightStatue(stage, [-2.0, 0, 11.0], { h: 1.2, yaw: 10, plaque });
  });
  // Greens and roots heaped on the counters and in the crates below: part of the stalls, never on a list here.
  for (const [icon, x, y, z, size] of [
    ['leafy-green', -3.2, 0.86, 5.55, 0.2],
    ['leafy-green', -2.95, 0.86, 5.45, 0.18],
    ['eggplant', -2.4, 0.86, 5.75, 0.18],
    ['broccoli', 2.6, 0.86, 6.2, 0.16],
    ['bell-pepper', 3.0, 0.86, 6.1, 0.1],
    ['bell-pepper', 3.1, 0.86, 6.15, 0.1],
    ['potato', 3.4, 0.86, 6.0, 0.1],
    ['leafy-green', -4.7, 0.86, 10.35, 0.22],
    ['ear-of-corn', -4.1, 0.86, 10.45, 0.22],
  ])
    await dress(stage, icon, [x, y, z], { size, pose: 'l', turn: random(-20, 20) });
  stage.named('stores', () => {
    barrel(stage, [-1.6, 0, 6.9], 0.85);
    barrel(stage, [4.4, 0, 7.6], 0.8);
    crate(stage, [-1.9, 0, 5.0], 0.5, 15);
    crate(stage, [2.2, 0, 5.1], 0.55, -10);
    crate(stage, [2.25, 0.44, 5.15], 0.45, 5);
    sack(stage, [-3.7, 0, 6.2], 0.55);
    sack(stage, [1.6, 0, 8.6], 0.5);
  });
  stage.named('bench', () => {
    bench(stage, [-0.9, 0, 8.9], 1.3, -10);
    bench(stage, [1.9, 0, 3.4], 1.2, -24);
  });
  stage.named('stores', () => {
    // Stock waiting at the front to be carried to the stalls.
    barrel(stage, [-2.35, 0, 3.5], 0.7);
    crate(stage, [-1.7, 0, 3.3], 0.45, -12);
    stage.at([-2.0, 0, 4.2], [20], () => box(stage, [0, 0, 0], [0.5, 0.3, 0.35], wood('#8a6a44')));
    stage.rest([-2.12, 0.3, 4.36], [-1.88, 0.3, 4.42], { room: 0.5, tag: 'table' });
    // More just unloaded in the middle of the way: a crate and a sack either side.
    crate(stage, [-0.9, 0, 3.7], 0.4, 8);
    sack(stage, [-0.35, 0, 3.5], 0.42);
    crate(stage, [0.9, 0, 4.4], 0.42, -14);
    sack(stage, [1.35, 0, 4.1], 0.38);
  });
  stage.named('front', () => {
    // The near edge of the square, where the basket-maker has set out his stock on the cobbles, a flower-seller's
    // tubs stand by the bench, and straw and cabbage leaves lie where the carts were unloaded at dawn.
    const wicker = straw();
    for (const [x, z, r, h, yaw] of [
      [0.15, 3.15, 0.15, 0.18, 0],
      [0.45, 3.3, 0.13, 0.15, 12],
      [0.28, 3.45, 0.11, 0.26, -8],
    ])
      stage.at([x, 0, z], [yaw], () =>
        lathe(
          stage,
          [0, 0, 0],
          1,
          [
            [r * 0.78, 0],
            [r, h * 0.85],
            [r * 1.04, h],
            [r * 0.96, h],
          ],
          wicker,
        ),
      );
    stage.rest([-0.25, 0.01, 2.95], [-0.08, 0.01, 2.97], { room: 1, tag: 'floor' });
    stage.rest([0.72, 0.01, 3.05], [0.88, 0.01, 3.08], { room: 1, tag: 'floor' });
    for (const [x, z, hue] of [
      [1.15, 2.95, 330],
      [1.45, 3.05, 48],
    ]) {
      lathe(
        stage,
        [x, 0, z],
        1,
        [
          [0.13, 0],
          [0.15, 0.26],
          [0.16, 0.3],
        ],
        wood('#6a4a30'),
      );
      foliage(stage, [x, 0.38, z], [0.15, 0.1, 0.14], 100, random, { detail: 0.6 });
      foliage(stage, [x + 0.02, 0.44, z - 0.02], [0.11, 0.06, 0.1], hue, random, { detail: 0.6 });
    }
    stage.rest([1.22, 0.01, 2.7], [1.4, 0.01, 2.74], { room: 1, tag: 'floor' });
    // Straw shaken from the carts.
    for (const [x, z, w] of [
      [-0.6, 3.0, 0.8],
      [0.9, 3.4, 0.6],
      [2.3, 3.1, 0.7],
    ])
      stage.flat([x - w / 2, 0.008, z + w * 0.2], [w, 0, 0], [0, 0, -w * 0.4], loose(), {});
  });
  stage.named('cart', () => {
    // A handcart left by the well, its shafts down on the cobbles.
    box(stage, [1.9, 0.45, 9.3], [1.0, 0.35, 1.3], wood('#7a5a38'));
    for (const x of [1.35, 2.45]) {
      stage.at([x, 0.4, 9.95], [0, 0, 90], () => box(stage, [0, -0.03, -0.4], [0.8, 0.06, 0.8], wood('#5a3e26')));
    }
    stage.rest([1.6, 0.8, 9.5], [2.2, 0.8, 9.5], { room: 0.6, tag: 'table' });
  });
  // The sacks of grain would be taken for a money bag.
  // The stalls' cheeses, loaves and heaped roots are the market's own stock: no set lists their like.
  // The basket-maker's baskets are his stock, not a find.
  stage.shows('basket');
  stage.shows('cabbage', 'aubergine', 'broccoli', 'pepper', 'potato', 'corn', 'sack', 'cheese', 'bread', 'herb');
}

export default {
  number: 26,
  name: 'Townsquare',
  theme: 'town',
  camera: {
    eye: 1.7,
    focal: 1100,
    horizon: 520,
    enlarge: 4.4,
    sky: '#8aa8d8',
    bounce: '#b08858',
    ambient: 0.62,
    fog: '#e8d8c0',
    fogFrom: 9,
    fogRate: 0.02,
    exposure: 1.12,
    saturation: 1.18,
    vignette: 1.3,
  },
  async build(stage) {
    square(stage);
    houses(stage);
    await market(stage);
    // Morning sun low from the left, raking across the fronts and throwing the stalls' long shadows over the
    // cobbles; the well in the middle of the square stands in its full light.
    stage.light([-30, 24, 5], '#ffdcaa', 3.0, { aim: [0, 0, 10], span: 34, soft: 2 });
    // Whatever hangs in the scene hangs from a nail that is drawn.
    nailPegs(stage);
  },
  sets: {
    A: { count: 30, multiple: ['red-apple', 3], difficulty: 'easy', extra: MARKET },
    B: { count: 30, multiple: ['egg', 2], difficulty: 'hard', extra: FAIR, without: ['shield', 'harp'] },
    // Ripe pears, yellowing, not the green of the picture.
    C: { hunt: { icon: 'pear', count: 20, hues: [-40, 16], tints: ['#c8b448', '#a8b04a', '#d0a040', '#b8c058'] } },
  },
};
