// Scene 25, the Gate of the walled town at dusk: the road runs over a timber bridge across the moat to the
// gatehouse between its two round towers, the portcullis hanging raised in the arch, torches lit either side, and
// through it the lamplit street beyond. Carters and guards have left their things about the bridgehead.
import { barrel, crate, sack, woodpile } from '../kit/containers.mjs';
import { cart, daySky, hayBale } from '../kit/farmland.mjs';
import { boulder } from '../kit/frontier.mjs';
import { dress } from '../kit/icons.mjs';
import { ground, plain, stone, wood } from '../kit/materials.mjs';
import { foliage, grass, nailPegs } from '../kit/outdoor.mjs';
import { water } from '../kit/seaside.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { banner, cobbles, curtainWall, gatehouse, lettered, tower, townHouse, wallTorch } from '../kit/town.mjs';
import { painted } from '../kit/textures.mjs';

const WALL = 12;
const MOAT = [8.8, WALL];
/** Half the road's width at depth z: it narrows from the near bank to the bridge, as its cobbles are laid. */
const roadHalf = (z) => 1.32 - ((1.32 - 0.7) * (z - 0.5)) / (MOAT[0] - 0.5);

/** What comes and goes at a town gate: the carters' loads, the guards' gear, the tolls and the travellers. */
const ROAD = [
  'wood',
  'bone',
  'pie',
  'cherries',
  'watch',
  'nest-with-eggs',
  'glasses',
  'kitchen-knife',
  'locked',
  'money-bag',
  'scroll',
  'envelope',
  'bell',
  'candle',
  'hourglass-done',
  'beer-mug',
  'bread',
  'cheese-wedge',
  'red-apple',
  'basket',
  'bucket',
  'broom',
  'axe',
  'hammer',
  'chains',
  'dagger',
  'crossed-swords',
  'crown',
  'black-cat',
  'rat',
  'owl',
  'chicken',
  'goose',
  'snail',
  'spider',
  'feather',
  'hiking-boot',
  'gloves',
  'knot',
  'compass',
  'postal-horn',
];
const TRAVELLERS = [
  'scarf',
  'top-hat',
  'womans-hat',
  'closed-umbrella',
  'violin',
  'drum',
  'flute',
  'trumpet',
  'accordion',
  'pretzel',
  'baguette-bread',
  'pear',
  'grapes',
  'egg',
  'honey-pot',
  'jar',
  'yarn',
  'scissors',
  'magnifying-glass-tilted-left',
  'closed-book',
  'crystal-ball',
  'mouse',
  'duck',
  'rooster',
  'hedgehog',
  'rabbit',
  'chipmunk',
  'mushroom',
  'chestnut',
  'rose',
  'bouquet',
  'carpentry-saw',
  'shovel',
];

function approach(stage) {
  const random = stage.randomFor('approach');
  stage.named('ground', () => {
    stage.tiled([-30, 0, MOAT[0]], [60, 0, 0], [0, 0, -MOAT[0] + 0.5], ground(70, 26, 30, { mud: 1.2 }));
    const road = painted(100, 400, '<path d="M34 0H66Q72 200 80 400H20Q28 200 34 0z" fill="#fff"/>');
    stage.tiled([-2.2, 0.004, MOAT[0]], [4.4, 0, 0], [0, 0, -MOAT[0] + 0.5], cobbles(32, 8, 48), { mask: road });
    // The moat: still water below the bank, its stone edge, and the wall's foot rising out of it.
    stage.tiled([-60, -0.45, 60], [120, 0, 0], [0, 0, -60 + MOAT[0]], water(0.7), { tint: '#6a8a98', spec: 1.4 });
    stage.flat([-30, 0, MOAT[0]], [60, 0, 0], [0, -0.5, 0], cobbles(28, 8, 40));
  });
  stage.named('kerb', () => {
    // Rough stones along both edges of the road, grass crowding them; what is dropped on the road lies against them.
    const kerb = stone(30, 10, 36, { rows: 2, metres: 0.6 });
    for (const side of [-1, 1])
      for (let z = 2.1; z < MOAT[0] - 0.4; z += random(0.22, 0.3)) {
        const r = random(0.08, 0.12);
        boulder(stage, [side * (roadHalf(z) + r * 0.5), 0, z], [r * 1.2, r * 0.5, r], random, kerb);
      }
    stage.shows('rock');
    // A few places against the kerb, here inside it on the cobbles and there outside it in the grass, never in step
    // from one side to the other.
    for (const [side, z, off] of [
      [-1, 2.3, -0.12],
      [1, 2.6, 0.7],
      [1, 3.3, 0.4],
      [-1, 3.6, 0.9],
      [-1, 4.6, 0.4],
      [1, 4.4, -0.12],
      [1, 5.2, 1.0],
      [-1, 5.7, -0.12],
      [1, 6.1, -0.12],
      [-1, 6.4, 0.7],
      [-1, 7.0, -0.12],
      [1, 7.3, 0.5],
    ])
      stage.rest([side * (roadHalf(z) + off), 0, z], [side * (roadHalf(z + 0.5) + off), 0, z + 0.5], {
        room: 1,
        tag: 'floor',
      });
  });
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 90; i++) {
      const side = random.pick([-1, 1]);
      points.push([side * random(1.9, 6.5), random(2.5, MOAT[0] - 0.1)]);
    }
    points.sort((a, b) => b[1] - a[1]);
    grass(stage, points, 0.3);
  });
  stage.named('bridge', () => {
    const deck = wood('#6a5036');
    stage.at([0, 0.08, MOAT[0] - 0.6], [], () => {
      box(stage, [0, 0, 0], [2.6, 0.1, WALL - MOAT[0] + 0.7], deck);
      for (let z = 0.2; z < WALL - MOAT[0] + 0.6; z += 0.32)
        box(stage, [0, 0.1, z], [2.6, 0.012, 0.3], wood('#7a5e40'));
      for (const side of [-1, 1]) {
        for (const z of [0.1, 1.5, 2.9]) {
          lathe(
            stage,
            [side * 1.35, -0.9, z],
            1,
            [
              [0.08, 0],
              [0.08, 1.9],
            ],
            wood('#4a3626'),
          );
          stage.peg([side * 1.35, 0.82, z - 0.1], { drop: 0.6, width: 0.3 });
        }
        box(stage, [side * 1.35, 0.95, 0], [0.08, 0.08, 3.0], wood('#5a4430'));
      }
      // A short stretch of the deck either side, so that what lies on it does not run off in a line to the gate.
      stage.rest([-0.8, 0.11, 0.6], [-0.7, 0.11, 1.3], { room: 1, tag: 'floor' });
      stage.rest([0.75, 0.11, 1.5], [0.9, 0.11, 2.2], { room: 1, tag: 'floor' });
    });
  });
}

function walls(stage) {
  stage.named('gatehouse', () =>
    gatehouse(stage, [0, -0.45, WALL], { w: 5.6, h: 7.9, aw: 2.8, ah: 5.0, depth: 3.2, raised: 2.3 }),
  );
  stage.named('towers', () => {
    tower(stage, [-4.1, -0.45, WALL + 1.6], 1.9, 9.2, { pennant: '#b83030' });
    tower(stage, [4.1, -0.45, WALL + 1.6], 1.9, 9.2, { pennant: '#2a5a9a' });
  });
  stage.named('wall', () => {
    curtainWall(stage, [-24, -5.6], WALL + 0.6, 6.9);
    curtainWall(stage, [5.6, 24], WALL + 0.6, 6.9);
  });
  stage.named('ivy', () => {
    // Ivy climbing the old stone where the moat keeps it damp.
    const random = stage.randomFor('ivy');
    for (const [x, y, w, h] of [
      [-8.5, 1.6, 2.4, 2.6],
      [-5.9, 0.8, 1.4, 3.4],
      [6.2, 1.2, 1.8, 2.8],
      [9.8, 2.2, 2.6, 2.0],
      [-2.9, 0.6, 0.6, 1.6],
    ])
      foliage(stage, [x, y, WALL + 0.45], [w / 2, h / 2, 0.18], 100 + random(-10, 10), random);
  });
  stage.named('banners', () => {
    banner(stage, [-1.9, 7.2, WALL - 0.02], 0.9, 2.2, ['#8a2424', '#e8c040']);
    banner(stage, [1.9, 7.2, WALL - 0.02], 0.9, 2.2, ['#2a4a8a', '#e8e0d0']);
  });
  stage.named('gatehouse', () => {
    // The garrison hangs its shields along the gatehouse front, on spikes driven into the joints.
    for (const [x, y] of [
      [-2.45, 2.6],
      [-2.2, 4.4],
      [2.3, 2.7],
      [2.5, 4.5],
      [-1.75, 6.0],
      [1.8, 6.1],
    ])
      stage.peg([x, y, WALL - 0.04], { drop: 0.8, width: 0.5, groups: ['shield'] });
  });
  stage.named('torches', () => {
    wallTorch(stage, [-1.9, 3.3, WALL - 0.02], 1.1);
    wallTorch(stage, [1.9, 3.3, WALL - 0.02], 1.1);
  });
}

function beyond(stage) {
  daySky(stage, {
    colours: ['#2a3468', '#5a4a80', '#b86a78', '#f0a070', '#ffd090'],
    sun: [0.8, 0.85],
    halo: '#ffc880',
    cloudLight: '#ffb890',
    cloudShade: '#5a4870',
    clouds: 2.3,
    width: 280,
    height: 140,
  });
  stage.named('street', () => {
    stage.tiled([-4, -0.45, 26], [8, 0, 0], [0, 0, -14], cobbles(30, 8, 40));
    for (const [x, z, colour, yaw] of [
      [-3.2, 17, '#e8d0a8', 80],
      [3.3, 18, '#e0c8a8', -80],
      [0.2, 24, '#f0dcc0', 0],
    ])
      townHouse(stage, [x, -0.45, z], { w: 4, colour, yaw, upper: 2.5 });
    stage.light([0, 2.5, 16], '#ffb870', 1.4, { fill: true });
  });
}

async function bridgehead(stage) {
  const random = stage.randomFor('bridgehead');
  stage.named('cart', () => cart(stage, [-3.3, 0, 5.4], 1.3, 1.9, 28));
  stage.named('hitching rail', () => {
    // A rail by the road where riders tie up, its posts driven with hooks for harness and bags.
    for (const x of [-1.3, 0.1, 1.5]) {
      box(stage, [x - 2.6, 0, 3.4], [0.1, 1.15, 0.1], wood('#5a4230'));
      box(stage, [x - 2.6, 0.9, 3.33], [0.02, 0.05, 0.06], wood('#2a2826'));
      stage.peg([x - 2.6, 0.88, 3.3], { drop: 0.7, width: 0.3 });
    }
    box(stage, [-2.5, 1.08, 3.36], [3.0, 0.08, 0.08], wood('#6a5038'));
  });
  stage.named('notice board', () => {
    // The town's notices on a board by the road, with hooks along its foot.
    for (const x of [3.0, 4.4]) box(stage, [x, 0, 5.9], [0.1, 2.2, 0.1], wood('#5a4230'));
    box(stage, [3.7, 1.2, 5.86], [1.5, 0.9, 0.06], wood('#7a5a3a'));
    for (const [x, y] of [
      [3.3, 1.95],
      [4.1, 1.95],
      [3.5, 1.2],
      [3.9, 1.2],
    ]) {
      box(stage, [x, y, 5.82], [0.02, 0.04, 0.05], wood('#2a2826'));
      stage.peg([x, y - 0.02, 5.8], { drop: 0.6, width: 0.35 });
    }
    lathe(
      stage,
      [3.7, 2.2, 5.84],
      1,
      [
        [0.9, 0],
        [0.01, 0.35],
      ],
      wood('#5a3a26'),
    );
  });
  stage.named('load', () => {
    barrel(stage, [-3.05, 0.76, 4.9], 0.6);
    crate(stage, [-2.6, 0.76, 4.4], 0.42, 20);
  });
  stage.named('hay', () => {
    hayBale(stage, [2.6, 0, 3.6], [1.0, 0.5, 0.55], -18);
    hayBale(stage, [3.0, 0, 4.4], [1.0, 0.5, 0.55], -10);
    hayBale(stage, [2.75, 0.5, 4.05], [1.0, 0.5, 0.55], -14);
  });
  stage.named('toll', () => {
    // The toll keeper's table and stool at the bridge's foot.
    stage.at([2.2, 0, 7.2], [-15], () => {
      box(stage, [0, 0.72, 0], [1.0, 0.05, 0.6], wood('#7a5a38'));
      for (const x of [-0.42, 0.42])
        for (const z of [0.05, 0.5]) box(stage, [x, 0, z], [0.06, 0.72, 0.06], wood('#5a3e26'));
      stage.rest([-0.35, 0.77, 0.15], [0.35, 0.77, 0.15], { room: 0.5, tag: 'table' });
      box(stage, [-0.8, 0, 0.1], [0.35, 0.45, 0.35], wood('#6a4a2c'));
      stage.rest([-0.9, 0.45, 0.15], [-0.7, 0.45, 0.15], { room: 0.5, tag: 'table' });
    });
    crate(stage, [-1.9, 0, 7.6], 0.5, 12);
    barrel(stage, [2.1, 0, 8.3], 0.75);
  });
  stage.named('tufts', () => {
    // Out on the verges nothing lies alone in the grass: each place has a stone, a clump of dock, a log end or a
    // thistle just behind it, for what was dropped to lie against.
    for (const [k, [x0, z0, x1, z1]] of [
      [-2.6, 3.0, -1.6, 3.3],
      [1.6, 3.4, 2.6, 3.7],
      [-3.2, 4.2, -2.4, 4.5],
      [2.4, 5.0, 3.4, 5.2],
      [-2.0, 5.4, -1.2, 5.6],
      [-3.8, 6.2, -2.8, 6.5],
      [3.0, 6.6, 4.0, 6.9],
      [-2.4, 7.6, -1.6, 7.9],
      [1.8, 7.9, 2.8, 7.7],
      [-4.4, 8.0, -3.4, 8.3],
      [3.8, 8.2, 4.8, 8.4],
      [-5.0, 6.8, -4.2, 7.1],
      [1.0, 5.5, 1.8, 5.2],
      [4.6, 7.0, 5.6, 7.4],
      [-5.6, 5.0, -4.8, 5.3],
      [1.6, 2.5, 2.2, 2.7],
      [-2.6, 2.5, -1.9, 2.7],
      [-4.6, 3.2, -3.9, 3.5],
      [3.9, 3.0, 4.6, 3.3],
      [-4.2, 2.6, -3.5, 2.4],
      [3.4, 2.2, 4.0, 2.4],
      [1.5, 1.95, 1.9, 2.05],
      [-1.35, 2.05, -1.05, 2.0],
      [2.2, 3.3, 2.6, 3.4],
      [-2.4, 3.6, -2.0, 3.7],
    ].entries()) {
      stage.rest([x0, 0, z0], [x1, 0, z1], { room: 1, tag: 'floor' });
      const [x, z] = [(x0 + x1) / 2 + random(-0.3, 0.3), Math.max(z0, z1) + 0.25];
      if (k % 3 === 0) boulder(stage, [x, 0, z], [0.18, 0.13, 0.15], random, ashlarStone());
      else if (k % 3 === 1) foliage(stage, [x, 0.16, z], [0.28, 0.2, 0.2], 84 + random(-10, 14), random);
      else
        stage.at([x, 0.07, z], [random(-60, 60), 0, 90], () =>
          lathe(
            stage,
            [0, -0.25, 0],
            1,
            [
              [0.07, 0],
              [0.07, 0.5],
            ],
            wood('#6a4a2e'),
          ),
        );
    }
  });
  stage.named('verges', () => {
    // The verges are where the bridgehead's work is done: the guards' fire in its ring of stones with a pot on
    // a tripod, the carters' woodpile and sacks, a grindstone, a shrub or two, and bramble by the water.
    const fire = [-2.9, 0, 6.9];
    for (let k = 0; k < 9; k++) {
      const a = (k / 9) * 2 * Math.PI;
      boulder(
        stage,
        [fire[0] + Math.cos(a) * 0.42, 0, fire[2] + Math.sin(a) * 0.34],
        [0.1, 0.08, 0.09],
        random,
        ashlarStone(),
      );
    }
    for (const yaw of [20, 80, 140])
      stage.at([fire[0], 0.05, fire[2]], [yaw, 0, 0], () => box(stage, [0, 0, 0], [0.6, 0.08, 0.08], wood('#3a2a1e')));
    for (const a of [0, 120, 240])
      stage.at([fire[0], 0, fire[2]], [a, 0, 0], () =>
        stage.at([0.3, 0, 0], [0, 0, 16], () => box(stage, [0, 0, 0], [0.03, 1.1, 0.03], wood('#4a3626'))),
      );
    lathe(
      stage,
      [fire[0], 0.42, fire[2]],
      0.3,
      [
        [0.5, 0],
        [0.8, 0.2],
        [0.9, 0.6],
        [0.8, 0.9],
      ],
      plain(),
      { tint: '#2a2624', spec: 0.3 },
    );
    stage.light([fire[0], 0.3, fire[2] - 0.1], '#ff9a40', 0.5, { fill: true });
    stage.rest([fire[0] + 0.55, 0, fire[2] - 0.35], [fire[0] + 0.8, 0, fire[2] - 0.3], { room: 1, tag: 'floor' });
    stage.rest([fire[0] - 0.7, 0, fire[2] - 0.2], [fire[0] - 0.5, 0, fire[2] - 0.35], { room: 1, tag: 'floor' });
    woodpile(stage, [-4.6, 0, 7.9], 1.1, 3, random);
    stage.rest([-4.9, 0.36, 7.8], [-4.3, 0.36, 7.8], { room: 0.5, tag: 'table' });
    stage.rest([-3.9, 0, 7.6], [-3.6, 0, 7.6], { room: 1, tag: 'floor' });
    stage.rest([-5.3, 0, 7.5], [-5.0, 0, 7.5], { room: 1, tag: 'floor' });
    for (const [x, z, size] of [
      [-2.1, 6.3, 0.5],
      [-2.5, 6.6, 0.45],
    ])
      sack(stage, [x, 0, z], size);
    stage.rest([-2.0, 0, 5.9], [-1.8, 0, 5.9], { room: 1, tag: 'floor' });
    // The grindstone on its frame, where the guards put an edge on their blades.
    stage.at([4.6, 0, 4.2], [-20], () => {
      for (const x of [-0.3, 0.3]) box(stage, [x, 0, 0], [0.06, 0.6, 0.3], wood('#5a4230'));
      stage.at([0, 0.72, 0.15], [0, 0, 90], () =>
        lathe(
          stage,
          [0, -0.06, 0],
          1,
          [
            [0.001, 0],
            [0.34, 0],
            [0.34, 0.12],
            [0.001, 0.12],
          ],
          ashlarStone(),
        ),
      );
      stage.rest([0.45, 0, -0.1], [0.7, 0, -0.1], { room: 1, tag: 'floor' });
    });
    for (const [x, z, r, hue] of [
      [-6.0, 8.2, 0.55, 96],
      [5.6, 7.8, 0.5, 104],
    ]) {
      foliage(stage, [x, r * 0.6, z], [r, r * 0.7, r * 0.8], hue, random);
      stage.rest([x + r * 0.9, 0, z - r * 0.5], [x + r * 1.3, 0, z - r * 0.5], { room: 1, tag: 'floor' });
    }
    // In the lee of the bigger things already at the bridgehead: the cart, the hay, the toll table, the board.
    for (const [x0, x1, z] of [
      [1.9, 2.2, 5.3],
      [4.2, 4.5, 6.8],
      [2.0, 2.3, 3.2],
      [3.5, 3.8, 3.7],
      [3.6, 3.9, 4.8],
      [2.6, 2.9, 6.9],
      [1.5, 1.8, 7.8],
      [-2.2, -1.9, 4.4],
      [-2.6, -2.3, 5.1],
      [-3.8, -3.5, 5.9],
      [-1.9, -1.6, 3.3],
      [-1.8, -1.5, 8.0],
      [-2.6, -2.3, 3.0],
      [2.8, 3.1, 2.7],
      // In the grass of the near verges among the tufts, and up by the stalls.
      [-2.6, -2.3, 2.3],
      [2.2, 2.5, 2.1],
      [-3.2, -2.9, 2.6],
      [2.7, 3.0, 2.4],
      [3.2, 3.5, 5.6],
      [-3.2, -2.9, 6.6],
      [2.2, 2.5, 4.4],
      [-1.3, -1.0, 6.9],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.named('sign', () => {
    // The board at the bridgehead that every traveller reads, its words painted over many times.
    const board = lettered(
      'closed until',
      420,
      200,
      '<rect width="420" height="200" rx="10" fill="#5a3a24"/><rect x="12" y="12" width="396" height="176" rx="6" fill="#e8dcc0"/>' +
        '<rect x="12" y="12" width="396" height="176" rx="6" fill="none" stroke="#3a2414" stroke-width="6"/>' +
        '<text x="210" y="82" font-family="Judson" font-weight="700" font-size="64" text-anchor="middle" fill="#9a2a1e">CLOSED</text>' +
        '<text x="210" y="126" font-family="Judson" font-size="34" text-anchor="middle" fill="#2a2018">until Sir Gregory</text>' +
        '<text x="210" y="166" font-family="Judson" font-size="34" text-anchor="middle" fill="#2a2018">returns</text>',
    );
    stage.at([2.9, 0, 2.7], [-18], () => {
      for (const x of [-0.5, 0.5]) box(stage, [x, 0, 0.02], [0.09, 1.35, 0.09], wood('#5a4230'));
      stage.flat([-0.62, 1.3, 0], [1.24, 0, 0], [0, -0.59, 0], board, { spec: 0.15 });
      stage.rest([-0.45, 0, -0.15], [-0.1, 0, -0.2], { room: 0.7, tag: 'floor' });
    });
    stage.shows('sign');
    // A stone trough for the horses on the other side of the road.
    stage.at([-2.3, 0, 3.2], [30], () => {
      box(stage, [0, 0, 0], [0.7, 0.34, 0.38], ashlarStone());
      stage.tiled([-0.3, 0.3, 0.33], [0.6, 0, 0], [0, 0, -0.28], water(0.8), { tint: '#4a6a70', spec: 1.2 });
      stage.rest([-0.28, 0.34, 0.03], [0.28, 0.34, 0.03], { room: 0.5, tag: 'table' });
      stage.rest([0.4, 0, -0.05], [0.65, 0, -0.05], { room: 0.8, tag: 'floor' });
    });
  });
  stage.named('carters', () => {
    // A carter's load set down at the road's edge while he pays the toll: a barrel, crates and a sack each side.
    for (const [x, z, yaw] of [
      [-1.95, 4.7, 14],
      [3.7, 3.9, -20],
    ]) {
      barrel(stage, [x, 0, z], 0.7);
      crate(stage, [x + 0.55, 0, z - 0.15], 0.42, yaw);
      sack(stage, [x - 0.45, 0, z - 0.2], 0.4);
      stage.rest([x + 0.2, 0, z - 0.55], [x + 0.55, 0, z - 0.6], { room: 1, tag: 'floor' });
      stage.rest([x - 0.7, 0, z - 0.55], [x - 0.4, 0, z - 0.6], { room: 1, tag: 'floor' });
    }
  });
  stage.named('gear', () => {
    // A rider's gear set down out of the road while he pays the toll: a sack and a small crate at each verge.
    for (const [x, z, yaw] of [
      [-3.5, 2.9, -16],
      [3.6, 2.7, 22],
    ]) {
      crate(stage, [x, 0, z], 0.36, yaw);
      sack(stage, [x + (x < 0 ? 0.4 : -0.4), 0, z + 0.1], 0.38);
      stage.rest([x - 0.15, 0, z - 0.35], [x + 0.15, 0, z - 0.38], { room: 1, tag: 'floor' });
    }
  });
  stage.named('milestone', () => {
    box(stage, [-1.75, 0, 2.9], [0.35, 0.6, 0.25], ashlarStone());
    stage.rest([-1.85, 0.6, 2.92], [-1.65, 0.6, 2.92], { room: 0.5, tag: 'table' });
  });
  for (let i = 0; i < 5; i++)
    await dress(stage, 'fallen-leaf', [random(-2, 2), 0.01, random(2.8, 5.6)], {
      size: 0.12,
      pose: 'l',
      turn: random(-60, 60),
    });
  stage.light([30, 9, -12], '#ffb070', 2.0, { aim: [0, 0, 8], span: 30, soft: 2 });
}

const ashlarStone = () => stone(34, 8, 58, { rows: 2, metres: 0.8 });

export default {
  number: 25,
  name: 'Gate',
  theme: 'town',
  camera: {
    eye: 1.7,
    focal: 650,
    horizon: 560,
    enlarge: 4.2,
    sky: '#7a80b8',
    bounce: '#806050',
    ambient: 0.7,
    fog: '#c09090',
    fogFrom: 12,
    fogRate: 0.012,
    exposure: 1.15,
    saturation: 1.15,
  },
  async build(stage) {
    approach(stage);
    walls(stage);
    beyond(stage);
    await bridgehead(stage);
    // Whatever hangs in the scene hangs from a nail that is drawn.
    nailPegs(stage);
  },
  sets: {
    A: {
      count: 30,
      multiple: ['old-key', 3],
      difficulty: 'easy',
      extra: ROAD,
      // A kitchen knife beside the dagger would be taken for it; a flute is lost against the rail's timber, and a
      // honey pot falls in line with the crocks by the road.
      without: [
        'shield',
        'harp',
        'bow-and-arrow',
        'goose',
        'crossed-swords',
        'kitchen-knife',
        'flute',
        'honey-pot',
        'wood',
      ],
    },
    B: {
      count: 30,
      multiple: ['red-apple', 2],
      difficulty: 'hard',
      extra: TRAVELLERS,
      // The butcher's steak, not the bacon set A may show. The bouquet's wrapped stems and bow read as a straw hat
      // beside the sun hat.
      without: ['shield', 'bow-and-arrow', 'bacon', 'bouquet'],
    },
    C: {
      hunt: {
        icon: 'shield',
        count: 20,
        tints: ['#d84a3a', '#4a7ac8', '#e8c040', '#4a9a5a', '#9a5ac0', '#e08a3a', '#c8c8d0'],
      },
    },
  },
};
