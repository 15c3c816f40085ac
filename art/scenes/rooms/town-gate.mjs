// Scene 21, the Town Gate: the timber gateway at the head of the deserted main street, at sunset. The sun goes
// down behind the mesas at the far end of the street and lights the gate from behind; false fronts line the way
// in, a wind pump stands over the fence, saguaros keep watch, and the notice board still holds its last bills.
import { barrel, chest, crate, sack } from '../kit/containers.mjs';
import { lantern } from '../kit/fixtures.mjs';
import { dress } from '../kit/icons.mjs';
import { cart, fence } from '../kit/farmland.mjs';
import {
  bark,
  boulders,
  dryGrass,
  dust,
  falseFront,
  hitchingRail,
  limb,
  noticeBoard,
  saguaro,
  sunsetSky,
  townArch,
  trough,
  tumbleweed,
  wagonWheel,
  windPump,
} from '../kit/frontier.mjs';
import { plain, straw, wood } from '../kit/materials.mjs';
import { wheelbarrow, nailPegs } from '../kit/outdoor.mjs';
import { box } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { lettered } from '../kit/town.mjs';

const GATE = { z: 11, w: 5.2, h: 5.0 };

function evening(stage) {
  sunsetSky(stage, { sun: [0.47, 0.8] });
  // The sun low at the end of the street; the sky's rose fill on everything that faces the viewer; a warm bounce
  // off the dust.
  stage.light([-6, 9, 95], '#ffb070', 1.5, { aim: [0, 0.5, 12], span: 34, soft: 2 });
  stage.light([0, 8, -10], '#9a84c0', 0.55, { fill: true });
  stage.light([4, 1, -6], '#d89070', 0.45, { fill: true });
}

function street(stage) {
  const random = stage.randomFor('street');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 90], [80, 0, 0], [0, 0, -88], dust(30, 26, 46));
    const road = painted(
      100,
      800,
      '<path d="M44 0H56Q62 300 70 560Q78 700 96 800H4Q22 700 30 560Q38 300 44 0z" fill="#fff"/>',
    );
    stage.tiled([-4, 0.004, 60], [8, 0, 0], [0, 0, -58], dust(28, 20, 34), { mask: road });
    // Wheel ruts worn down the middle of the road, and the hoof-churned strip between them.
    const ruts = painted(
      100,
      800,
      '<path d="M47 0H49Q46 400 30 800H22Q40 400 47 0zM51 0H53Q60 400 78 800H70Q54 400 51 0z" fill="#fff"/>',
    );
    stage.tiled([-4, 0.006, 60], [8, 0, 0], [0, 0, -58], dust(26, 18, 26), { mask: ruts });
  });
  stage.named('town', () => {
    // The false fronts down both sides of the main street, facing across it.
    for (const [k, [z, w, h, paint, lit]] of [
      [16, 5, 6.5, '#8a6a50', false],
      [22, 5.5, 7.5, '#7a7078', true],
      [28, 5, 6, '#8a5a44', false],
      [34, 6, 8, '#6a6058', true],
      [40, 5, 6, '#7a6a5a', false],
    ].entries()) {
      stage.at([-7.5, 0, z], [90], () => falseFront(stage, [0, 0, 0], [w, h, 6], random, { paint, lit }));
      const [w2, h2] = [[5.5, 5, 6, 5.5, 5][k], [7, 6, 7.5, 6.5, 7][k]];
      stage.at([7.5, 0, z + 2.5], [-90], () =>
        falseFront(stage, [0, 0, 0], [w2, h2, 6], random, {
          paint: ['#7a6048', '#6a6a70', '#8a6a4a', '#5e5a58', '#7a5a48'][k],
          lit: k % 2 === 0,
        }),
      );
    }
    // Boardwalks along the fronts.
    for (const side of [-1, 1]) box(stage, [side * 6.3, 0, 13], [2, 0.25, 30], wood('#6a5644'));
    // At the foot of the boardwalks up the street, where a beast is tied while its rider is indoors.
    for (const [x0, x1, z] of [
      [-5.2, -4.4, 15.5],
      [4.4, 5.2, 17.5],
      [-5.2, -4.4, 20.5],
      [4.4, 5.2, 23],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 2.5, tag: 'floor' });
  });
}

/**
 * The town's welcome board by the road: "Population 412" in white, the number struck through and "90" chalked
 * beside it, that struck through in its turn, and a last, smaller "2" squeezed in below.
 */
function populationSign(stage, base, yaw) {
  const board = lettered(
    'population board',
    400,
    160,
    '<rect width="400" height="160" rx="6" fill="#6a4a34"/>' +
      '<path d="M0 54H400M0 108H400" stroke="#3a2818" stroke-width="3"/>' +
      '<rect x="6" y="6" width="388" height="148" rx="4" fill="none" stroke="#2a1c10" stroke-width="8"/>' +
      '<text x="200" y="60" font-family="Judson" font-weight="700" font-size="46" text-anchor="middle" fill="#e8dcc0">POPULATION</text>' +
      '<text x="120" y="126" font-family="Judson" font-weight="700" font-size="60" text-anchor="middle" fill="#e8dcc0">412</text>' +
      '<path d="M66 106L176 96" stroke="#c83a2a" stroke-width="9" stroke-linecap="round"/>' +
      '<text x="250" y="122" font-family="Judson" font-size="46" text-anchor="middle" fill="#f0f0e8" transform="rotate(-6 250 110)">90</text>' +
      '<path d="M214 112L290 94" stroke="#c83a2a" stroke-width="7" stroke-linecap="round"/>' +
      '<text x="336" y="146" font-family="Judson" font-size="40" text-anchor="middle" fill="#f4f0e4">2</text>',
  );
  stage.at(base, [yaw], () => {
    const post = wood('#5a4634');
    for (const x of [-0.55, 0.55]) box(stage, [x, 0, 0.04], [0.08, 1.5, 0.08], post);
    stage.flat([-0.7, 1.45, 0], [1.4, 0, 0], [0, -0.56, 0], board, { spec: 0.1 });
    // A nail in each post below the board, where someone hung a horseshoe for luck.
    for (const x of [-0.55, 0.55]) {
      box(stage, [x, 0.7, -0.01], [0.015, 0.015, 0.04], plain(), { tint: '#2a2624' });
      stage.peg([x, 0.69, -0.03], { drop: 0.5, width: 0.2, groups: ['horseshoe'] });
      stage.rest([x - 0.2, 0.01, -0.12], [x + 0.1, 0.01, -0.12], { room: 1, tag: 'floor', groups: ['horseshoe'] });
    }
  });
  stage.shows('sign');
}

function gate(stage) {
  const emblem =
    '<circle cx="100" cy="36" r="16" fill="#e8b860"/><path d="M40 50L62 30L76 42L92 26L120 50z" fill="#4a3028"/>' +
    '<path d="M100 50L122 28L140 40L160 30L176 50z" fill="#5a3a2c"/>' +
    '<path d="M20 30l4 9 9 1-7 6 2 9-8-5-8 5 2-9-7-6 9-1z" fill="#d8c8a0"/><path d="M180 30l4 9 9 1-7 6 2 9-8-5-8 5 2-9-7-6 9-1z" fill="#d8c8a0"/>';
  stage.named('gate', () => stage.at([0, 0, GATE.z], [], () => townArch(stage, GATE.w, GATE.h, { emblem })));
  // A lantern on an iron bracket at the right-hand post, lit for the evening.
  stage.named('gate', () =>
    box(stage, [GATE.w / 2 - 0.35, 3.2, GATE.z - 0.2], [0.5, 0.04, 0.04], plain(), { tint: '#2a2624' }),
  );
  lantern(stage, [GATE.w / 2 - 0.55, 2.7, GATE.z - 0.2], 1.2, { chain: 0.48, soft: 3 });
  stage.named('fence', () => {
    const rails = wood('#7a6450');
    fence(
      stage,
      [
        [-GATE.w / 2 - 0.3, GATE.z + 0.1],
        [-5.2, GATE.z + 0.2],
        [-7.8, GATE.z + 0.5],
        [-10.4, GATE.z + 0.9],
      ],
      { texture: rails },
    );
    fence(
      stage,
      [
        [GATE.w / 2 + 0.3, GATE.z + 0.1],
        [5.2, GATE.z],
        [7.9, GATE.z + 0.4],
        [10.6, GATE.z + 0.8],
      ],
      { texture: rails },
    );
  });
}

function outskirts(stage) {
  const random = stage.randomFor('outskirts');
  stage.named('wind pump', () => windPump(stage, [-8.2, 0, 17], 7.2, { turn: 14 }));
  stage.named('cactus', () => {
    saguaro(stage, [7.4, 0, 15], 4.6, random);
    saguaro(stage, [-4.8, 0, 7.6], 2.3, random, { arms: 1 });
    saguaro(stage, [11.5, 0, 24], 3.8, random);
  });
  stage.named('notice board', () => noticeBoard(stage, [3.9, 0, 10.1], -14));
  stage.named('trough', () => trough(stage, [-3.9, 0, 9.9], 1.5, 8));
  stage.named('hitching rail', () => hitchingRail(stage, [4.6, 0, 7.6], 1.6, -10));
  stage.named('barrels', () => {
    barrel(stage, [-5.6, 0, 10.4], 0.9);
    barrel(stage, [-6.2, 0, 10.9], 0.85);
    crate(stage, [-5.0, 0, 10.6], 0.5, 12);
    sack(stage, [3.1, 0, 10.4], 0.5);
  });
  stage.named('wagon', () => {
    cart(stage, [-3.8, 0, 15.5], 1.3, 2.2, 8);
    wagonWheel(stage, [2.95, 0, 10.9], 0.55, { lean: 14, yaw: 20 });
  });
  stage.named('wreck', () => {
    // A wagon that never left, its load of crates spilled in front of the gate.
    cart(stage, [3.7, 0, 6.6], 1.3, 2.2, -32);
    crate(stage, [-3.0, 0, 6.2], 0.55, 18);
    crate(stage, [-3.05, 0.47, 6.25], 0.45, -8);
    crate(stage, [-2.45, 0, 6.5], 0.5, -22);
    barrel(stage, [-3.7, 0, 6.9], 0.85);
    stage.at([1.2, 0.06, 5.6], [0, -84, 0], () => wagonWheel(stage, [0, -0.5, 0], 0.5, { lean: 0 }));
    stage.rest([1.0, 0.12, 5.5], [1.4, 0.12, 5.5], { room: 1.2, tag: 'floor' });
  });
  stage.named('foreground', () => {
    // A bleached timber fallen across the near corner, and stones by the roadside.
    limb(stage, [-3.4, 0.12, 4.2], [-1.2, 0.1, 3.65], 0.13, 0.1, bark('#a89a84'));
    stage.rest([1.8, 0.01, 3.9], [2.4, 0.01, 3.9], { room: 1.5, tag: 'floor' });
  });
  stage.named('roadside', () => {
    // The road is no empty floor: the welcome board at its edge, a barrow left where the road crew stopped, and
    // the spilled load of the wrecked wagon strewn towards the middle.
    populationSign(stage, [-2.5, 0, 8.6], 16);
    wheelbarrow(stage, [-1.3, 0, 5.4], 30);
    for (const [x, z, size] of [
      [1.7, 6.0, 0.45],
      [2.15, 5.75, 0.4],
    ])
      sack(stage, [x, 0, z], size);
    crate(stage, [0.8, 0, 6.9], 0.45, 28);
    stage.rest([1.3, 0.01, 5.6], [1.55, 0.01, 5.6], { room: 1.2, tag: 'floor' });
    stage.rest([0.3, 0.01, 6.55], [0.6, 0.01, 6.55], { room: 1.2, tag: 'floor' });
    // Nearer, a tumbleweed blown into the road against a plank fallen off the wagon, and the things caught there.
    tumbleweed(stage, [0.25, 0, 4.3], 0.32, random);
    stage.at([0.75, 0.03, 4.0], [-24], () => box(stage, [0, 0, 0], [1.3, 0.04, 0.22], wood('#9a8a70')));
    stage.rest([0.9, 0.07, 3.95], [1.3, 0.07, 3.85], { room: 0.6, tag: 'table' });
    stage.rest([-0.35, 0.01, 4.2], [-0.1, 0.01, 4.2], { room: 1.2, tag: 'floor' });
    dryGrass(
      stage,
      [
        [-2.2, 8.4],
        [-2.8, 8.5],
        [0.4, 9.2],
        [1.5, 9.25],
        [-0.9, 5.6],
      ],
      0.3,
    );
  });
  stage.named('street', () => {
    // What the last of the town left in the middle of the road: a cold fire ringed with stones and a coffee pot's
    // worth of ash, a hay bale dropped off a wagon, a barrel rolled off its stand, a saddle over a rail's end, a
    // heap of boards from a pulled-down front, and a trunk burst open.
    stage.at([0.95, 0, 4.75], [], () => {
      boulders(
        stage,
        Array.from({ length: 9 }, (_, k) => {
          const a = (k / 9) * 2 * Math.PI;
          return [0.34 * Math.cos(a), 0.26 * Math.sin(a), 0.07 + 0.02 * (k % 3)];
        }),
        random,
      );
      for (const [a, b] of [
        [
          [-0.2, 0.06, -0.05],
          [0.18, 0.08, 0.1],
        ],
        [
          [-0.12, 0.08, 0.14],
          [0.16, 0.05, -0.12],
        ],
      ])
        limb(stage, a, b, 0.04, 0.035, bark('#2a221e'));
      stage.tiled([-0.25, 0.008, 0.2], [0.5, 0, 0], [0, 0, -0.4], dust(20, 6, 14));
      stage.rest([0.4, 0.01, 0.36], [0.58, 0.01, 0.3], { room: 1.2, tag: 'floor' });
    });
    stage.at([-0.6, 0, 4.55], [14], () => {
      box(stage, [0, 0, 0], [0.85, 0.42, 0.46], straw());
      stage.rest([-0.3, 0.42, 0.2], [0.3, 0.42, 0.2], { room: 0.6, tag: 'table' });
      stage.rest([-0.62, 0.01, -0.14], [-0.46, 0.01, -0.12], { room: 1.2, tag: 'floor' });
    });
    // The barrel on its side, its lid sprung.
    const upright = stage.spots.length;
    stage.at([0.35, 0.36, 6.35], [70, 0, 90], () => barrel(stage, [0, -0.4, 0], 0.8));
    // Its head stands on end now, and takes nothing.
    stage.spots.splice(upright);
    stage.rest([-0.1, 0.01, 6.0], [0.15, 0.01, 5.98], { room: 1.2, tag: 'floor' });
    // Boards stacked where a false front came down.
    stage.at([-1.15, 0, 6.7], [-18], () => {
      for (const [k, [dx, yaw]] of [
        [0, 0],
        [0.05, 6],
        [-0.04, -4],
        [0.08, 10],
      ].entries())
        stage.at([dx, k * 0.045, 0], [yaw], () => box(stage, [0, 0, 0], [1.4, 0.045, 0.2], wood('#8a7660')));
      stage.rest([-0.4, 0.18, 0.1], [0.2, 0.18, 0.1], { room: 0.6, tag: 'table' });
      stage.rest([0.45, 0.01, -0.12], [0.7, 0.01, -0.12], { room: 1.2, tag: 'floor' });
    });
    stage.at([1.6, 0, 7.9], [-20], () => {
      chest(stage, [0, 0, 0], [0.7, 0.45, 0.42], 0);
      stage.rest([-0.55, 0.01, -0.1], [-0.4, 0.01, -0.1], { room: 1.2, tag: 'floor' });
    });
    // A leaking trough dragged out to the road's edge, and the stones that propped it.
    trough(stage, [-0.15, 0, 3.3], 0.95, 6);
    stage.rest([-0.88, 0.01, 3.2], [-0.66, 0.01, 3.18], { room: 1.2, tag: 'floor' });
    crate(stage, [-0.2, 0, 8.9], 0.5, 20);
    crate(stage, [0.25, 0, 9.0], 0.45, -12);
    stage.rest([-0.55, 0.01, 8.6], [-0.35, 0.01, 8.6], { room: 1.2, tag: 'floor' });
  });
  stage.named('pitch', () => {
    // The pitch where the town threw horseshoes of an evening: an iron stake at each end.
    stage.at([-0.6, 0, 7.6], [12], () => {
      // Only the horseshoes lie out on it: anything else dropped there would lie alone on the open road.
      const groups = ['horseshoe'];
      for (const z of [-1.2, 1.2]) {
        box(stage, [0, 0, z], [0.03, 0.35, 0.03], plain(), { tint: '#2a2624', spec: 0.4 });
        stage.rest([-0.3, 0.01, z - 0.25], [0.3, 0.01, z - 0.25], { room: 1.5, tag: 'floor', groups });
      }
      stage.rest([-0.3, 0.01, 0.1], [0.3, 0.01, 0.1], { room: 1.5, tag: 'floor', groups });
    });
    // Throws that went wide, out into the road.
    stage.at([0, 0, 0], [], () => {
      for (const [x0, x1, z] of [
        [-1.4, -0.8, 6.4],
        [-0.1, 0.4, 5.3],
        [-0.7, -0.2, 9.7],
      ])
        stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor', groups: ['horseshoe'] });
      // And those that skidded on, into the ruts.
      for (const [a, b] of [
        [
          [-1.0, 3.7],
          [1.4, 3.5],
        ],
        [
          [-1.6, 4.9],
          [-0.4, 4.8],
        ],
        [
          [1.0, 4.9],
          [2.4, 5.0],
        ],
        [
          [-0.8, 6.0],
          [0.8, 6.1],
        ],
      ])
        stage.rest([a[0], 0.01, a[1]], [b[0], 0.01, b[1]], { room: 1.5, tag: 'floor', groups: ['horseshoe'] });
    });
  });
  stage.named('rocks', () => {
    boulders(
      stage,
      [
        [-2.6, 4.8, 0.42],
        [-3.3, 5.4, 0.26],
        [3.2, 5.0, 0.36],
        [5.6, 9.2, 0.3],
        [-6.4, 8.2, 0.5],
        [1.6, 8.6, 0.22],
        [2.7, 3.7, 0.34],
        [3.2, 3.9, 0.22],
      ],
      random,
    );
    // In the lee of the near stones.
    for (const [x, z, r] of [
      [-2.6, 4.8, 0.42],
      [3.2, 5.0, 0.36],
      [2.7, 3.7, 0.34],
      [-6.4, 8.2, 0.5],
      [1.6, 8.6, 0.22],
    ])
      stage.rest([x - r - 0.3, 0.01, z - 0.1], [x - r - 0.05, 0.01, z - 0.1], { room: 1.2, tag: 'floor' });
  });
  stage.named('scrub', () => {
    for (const [x, z, r] of [
      [-1.5, 5.6, 0.3],
      [2.3, 7.0, 0.34],
      [-5.6, 12.4, 0.4],
      [6.4, 12.2, 0.36],
    ]) {
      tumbleweed(stage, [x, 0, z], r, random);
      // A tumbleweed's twigs are too thin to shelter anything out on the far road.
      if (z < 8) stage.rest([x + r + 0.05, 0.01, z - 0.1], [x + r + 0.3, 0.01, z - 0.1], { room: 1.5, tag: 'floor' });
    }
    const points = [];
    for (let i = 0; i < 80; i++) {
      const z = random(3.6, 12);
      const x = random(-0.85, 0.85) * z;
      if (Math.abs(x) > 1.8 + z * 0.12) points.push([x, z]);
    }
    points.sort((a, b) => b[1] - a[1]);
    dryGrass(stage, points, 0.34);
  });
  stage.named('ground', () => {
    // By the posts, the fence, the rocks and the trough: never out in the open road.
    for (const [x0, x1, z] of [
      [1.6, 2.3, 10.6],
      [-4.6, -3.2, 10.7],
      [4.4, 5.8, 10.7],
      [-3.2, -2.0, 4.5],
      [2.5, 3.0, 4.7],
      [3.8, 4.4, 5.2],
      [-4.6, -4.0, 7.3],
      [-5.2, -4.4, 9.4],
      [5.0, 6.0, 8.9],
      [0.9, 1.4, 8.4],
      [-1.6, -1.2, 4.4],
      [-6.2, -5.2, 7.8],
      [5.2, 6.6, 7.2],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  for (let i = 0; i < 6; i++)
    await dress(stage, 'rock', [random(-4, 4), 0.004, random(4.5, 10)], {
      size: random(0.12, 0.2),
      pose: 'l',
      turn: random(-40, 40),
    });
  stage.shows('barrel', 'box', 'sack', 'rock', 'wheel', 'cactus', 'log', 'paper', 'sign', 'lantern', 'lamp');
}

export default {
  number: 21,
  name: 'Town Gate',
  theme: 'towngate',
  camera: {
    eye: 1.7,
    focal: 1050,
    horizon: 590,
    // Small things keep to the near yard; the far end of the street is only for the larger.
    enlarge: 6,
    sky: '#a890c0',
    bounce: '#8a6048',
    ambient: 0.65,
    fog: '#c08890',
    fogFrom: 14,
    fogRate: 0.016,
    exposure: 1.3,
  },
  async build(stage) {
    evening(stage);
    street(stage);
    gate(stage);
    outskirts(stage);
    await dressing(stage);
    // Whatever hangs in the scene hangs from a nail that is drawn.
    nailPegs(stage);
  },
  sets: {
    // Set A is what travellers dropped at the gate on their way out; set B what the desert has left there since.
    A: {
      count: 30,
      multiple: ['bird', 3],
      difficulty: 'easy',
      // The horseshoes are kept for the hunt; a cartoon ghost is a sticker here, and a camel drawn to be seen is as
      // small as a dog beside the gate.
      without: ['horseshoe', 'ghost', 'camel', 'womans-boot'],
      // No closed umbrella and no egg: on the sandy ground they read as a flat wedge and a bread roll. The boots
      // are the hunt's.
      extra: [
        'diya-lamp',
        'dollar-banknote',
        'firecracker',
        'joker',
        'tumbler-glass',
        'old-key',
        'locked',
        'top-hat',
        'womans-hat',
        'backpack',
        'handbag',
        'envelope',
        'scroll',
        'compass',
        'glasses',
        'watch',
        'money-bag',
        'banjo',
        'violin',
        'postal-horn',
        'bell',
        'bucket',
        'shovel',
        'pick',
        'axe',
        'hammer',
        'chains',
        'knot',
        'basket',
        'teapot',
        'beer-mug',
        'canned-food',
        'gloves',
        'scarf',
        'kite',
        'sunflower',
        'rabbit',
        'turtle',
        'bread',
        'red-apple',
        'carrot',
        'potato',
      ],
    },
    B: {
      count: 30,
      multiple: ['bone', 2],
      difficulty: 'hard',
      // The lock-and-key picture reads as a padlock alone, and the notices already show a red padlock.
      without: ['horseshoe', 'locked-with-key'],
      extra: [
        'diya-lamp',
        'firecracker',
        'scorpion',
        'eagle',
        'wilted-flower',
        'funeral-urn',
        'snake',
        'lizard',
        'black-bird',
        'owl',
        'bat',
        'rat',
        'black-cat',
        'dog',
        'hiking-boot',
        'feather',
        'skull',
        'mushroom',
        'wood',
        'bow-and-arrow',
        'fishing-pole',
        'carpentry-saw',
        'wrench',
        'broom',
        'rolled-up-newspaper',
        'magnifying-glass-tilted-left',
        'gloves',
        'scarf',
        'hourglass-done',
        'game-die',
        'flower-playing-cards',
        'cricket',
        'beetle',
        'butterfly',
        'nest-with-eggs',
        'chipmunk',
        'snail',
        'worm',
        'locked',
      ],
    },
    // Boots, not horseshoes: grey iron hardly shows on the dust and boards at dusk.
    C: {
      hunt: {
        icon: 'womans-boot',
        count: 20,
        hues: [-30, 20],
        largest: 0.9,
      },
    },
  },
};
