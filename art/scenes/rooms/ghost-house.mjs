// Scene 19, the Ghost House: the old clapboard house at the end of the deserted street, seen from its broken
// picket fence at moonrise. Its door stands open on a lamplit hall and a lantern still burns on the porch; a dead
// tree leans over the yard, a wagon rots by the trough, and the false fronts of the town fade into the mesas.
import { barrel, chest, crate, sack } from '../kit/containers.mjs';
import { cobweb, lantern } from '../kit/fixtures.mjs';
import { nails } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { cart } from '../kit/farmland.mjs';
import {
  boulders,
  choppingBlock,
  clapHouse,
  deadTree,
  dryGrass,
  dust,
  falseFront,
  graveMarker,
  hitchingRail,
  lettered,
  moonlitSky,
  picketFence,
  rockingChair,
  trough,
  tumbleweed,
  wagonWheel,
} from '../kit/frontier.mjs';
import { hanger } from '../kit/hangers.mjs';
import { foliage } from '../kit/outdoor.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { IRON, plain, wood } from '../kit/materials.mjs';
import { painted } from '../kit/textures.mjs';

const HOUSE = { x: 3.9, z: 12.2, w: 7.2, depth: 6, porch: 2.2, floor: 0.55 };
const PORCH_FRONT = HOUSE.z - HOUSE.porch;

function night(stage) {
  moonlitSky(stage, { moon: [0.31, 0.3] });
  // The moon's light, cool, from high on the left; the sky's fill; the last of the dusk behind the mesas.
  stage.light([-40, 38, -2], '#a4b4f0', 1.55, { aim: [2, 1, 11], span: 26, soft: 2 });
  stage.light([0, 10, -8], '#6a74b8', 0.62, { fill: true });
  stage.light([-20, 2, 60], '#d08a70', 0.22, { fill: true });
}

function street(stage) {
  const random = stage.randomFor('street');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 80], [80, 0, 0], [0, 0, -78], dust(32, 20, 40));
    // The wheel ruts of the street, running away to the left past the town.
    const ruts = painted(
      100,
      800,
      '<path d="M30 0H44Q40 300 30 560Q24 700 36 800H20Q10 700 16 560Q26 300 30 0zM60 0H70Q70 300 64 560Q62 700 80 800H64Q50 700 52 560Q58 300 60 0z" fill="#fff"/>',
    );
    stage.at([-2.2, 0.004, 4], [-28], () =>
      stage.tiled([-1.5, 0, 36], [3, 0, 0], [0, 0, -36], dust(28, 18, 30), { mask: ruts }),
    );
  });
  stage.named('town', () => {
    for (const [x, z, w, h, paint, lit] of [
      [-9, 30, 5, 6, '#5a4a3e', true],
      [-14.5, 34, 5.5, 7, '#4a4a52', false],
      [-20, 38, 5, 5.5, '#5a4236', true],
      [-4.5, 44, 6, 7.5, '#4a3e36', false],
      [2.2, 46, 5, 6, '#444048', true],
    ])
      falseFront(stage, [x, 0, z], [w, h, 8], random, { paint, lit });
    // The water tower on its legs, dark against the sky.
    const legs = wood('#3a2e24');
    for (const [dx, dz] of [
      [-1, -1],
      [1, -1],
      [-1, 1],
      [1, 1],
    ])
      box(stage, [-10.5 + dx * 1.1, 0, 50 + dz * 1.1], [0.2, 7, 0.2], legs);
    box(stage, [-10.5, 7, 48.6], [3.2, 3, 3], wood('#4a3a2e'));
    box(stage, [-10.5, 10, 48.4], [3.6, 0.6, 3.4], wood('#3a2e24'));
  });
}

function house(stage) {
  const random = stage.randomFor('house');
  stage.at([HOUSE.x, 0, HOUSE.z], [], () => {
    clapHouse(stage, {
      w: HOUSE.w,
      depth: HOUSE.depth,
      floor: HOUSE.floor,
      porch: HOUSE.porch,
      paint: '#b0a486',
      random,
      door: { x: 0.2, w: 1.05, h: 2.2, open: 55 },
      windows: [
        { x: -2.3, y: 1.3, w: 1.0, h: 1.45, boarded: true },
        { x: 2.5, y: 1.3, w: 1.0, h: 1.45, lit: true },
        { x: -2.3, y: 4.0, w: 0.9, h: 1.3, shutter: '#4a5a4a' },
        { x: 0.2, y: 4.0, w: 0.9, h: 1.3 },
        { x: 2.5, y: 4.0, w: 0.9, h: 1.3, lit: true },
        { x: 0.2, y: 6.6, w: 0.6, h: 0.8 },
      ],
    });
    stage.named('house', () =>
      nails(
        stage,
        [
          [-3.3, 2.1, 0],
          [1.4, 2.35, 0],
          [3.35, 2.2, 0],
        ],
        { drop: 0.8, hook: true },
      ),
    );
    // The hotel's name on a board along the porch roof.
    stage.named('sign', () => {
      const board = lettered(
        'hotel sign',
        1024,
        200,
        '<rect width="1024" height="200" fill="#5a3e2a"/>' +
          [0, 66, 133].map((y) => `<rect y="${y + 2}" width="1024" height="62" fill="#6a4a32"/>`).join('') +
          '<rect x="10" y="10" width="1004" height="180" fill="none" stroke="#d8c8a0" stroke-width="6"/>' +
          '<text x="512" y="104" font-size="92" text-anchor="middle" fill="#e8dcb8" letter-spacing="6">TINDER GULCH HOTEL</text>' +
          '<text x="512" y="170" font-size="50" text-anchor="middle" fill="#d8c090" letter-spacing="10">and OPERA HOUSE</text>' +
          '<path d="M0 150Q300 130 620 190L1024 160V200H0z" fill="#2a1e14" opacity=".25"/>',
      );
      stage.flat([-2.1, 3.9, -HOUSE.porch - 0.12], [4.6, 0, 0], [0, -0.9, 0], board);
      for (const x of [-1.7, 2.1]) box(stage, [x, 3.1, -HOUSE.porch - 0.08], [0.08, 0.8, 0.06], wood('#4a3a2a'));
    });
    // Cobwebs in the top corners of the porch.
    stage.named('cobwebs', () => {
      const y = 3.05;
      cobweb(stage, [-HOUSE.w / 2 + 0.02, y + 0.1, -0.02], [0.7, 0, 0], [0, -0.7, -0.25]);
      cobweb(stage, [HOUSE.w / 2 - 0.02, y + 0.1, -0.02], [-0.7, 0, 0], [0, -0.7, -0.25]);
      cobweb(stage, [-0.55, y, -HOUSE.porch + 0.04], [-0.5, 0, 0], [0, -0.5, 0]);
    });
  });
  // The lantern on the porch, hung from the beam by the steps.
  lantern(stage, [HOUSE.x - 0.55, 2.35, PORCH_FRONT + 0.1], 1.5, { chain: 0.7, soft: 3 });
  stage.named('porch', () => {
    rockingChair(stage, [HOUSE.x - 2.4, HOUSE.floor, HOUSE.z - 0.95], 18);
    barrel(stage, [HOUSE.x + 3.1, HOUSE.floor, HOUSE.z - 0.7], 0.85);
    crate(stage, [HOUSE.x + 2.2, HOUSE.floor, HOUSE.z - 0.75], 0.5, -12);
    sack(stage, [HOUSE.x - 3.15, HOUSE.floor, HOUSE.z - 0.6], 0.5);
    // A plank bench under the lit window.
    const seat = wood('#8a7a62');
    box(stage, [HOUSE.x + 1.4, HOUSE.floor + 0.42, HOUSE.z - 0.75], [1.3, 0.05, 0.36], seat);
    for (const dx of [-0.55, 0.55])
      box(stage, [HOUSE.x + 1.4 + dx, HOUSE.floor, HOUSE.z - 0.7], [0.06, 0.42, 0.28], seat);
    stage.rest(
      [HOUSE.x + 0.85, HOUSE.floor + 0.47, HOUSE.z - 0.7],
      [HOUSE.x + 1.95, HOUSE.floor + 0.47, HOUSE.z - 0.7],
      {
        room: 0.6,
        tag: 'table',
      },
    );
  });
}

/**
 * The bill for the one night the opera house had a show, pasted on a board of planks propped on two legs by the gap
 * in the fence, where the street comes in; what is set down there lies by its legs.
 */
function billBoard(stage) {
  const bill = lettered(
    'show bill',
    256,
    384,
    '<rect width="256" height="384" fill="#e0d2b0"/><rect x="12" y="12" width="232" height="360" fill="none" stroke="#8a2a20" stroke-width="5"/>' +
      '<text x="128" y="62" font-size="34" text-anchor="middle" fill="#8a2a20">TONIGHT ONLY</text>' +
      '<path d="M98 92h60v64h16v10H82v-10h16z" fill="#1e1a18"/><path d="M150 120q30-20 44 6q-18-6-26 10z" fill="#f4f0e8"/>' +
      '<text x="128" y="214" font-size="26" text-anchor="middle" fill="#1e1a18">The Great</text>' +
      '<text x="128" y="262" font-size="46" text-anchor="middle" fill="#1e1a18">AMBROSE</text>' +
      '<text x="128" y="316" font-size="30" text-anchor="middle" fill="#8a2a20">with Nell</text>' +
      '<path d="M0 300q60 30 120 10t136 20V384H0z" fill="#8a7a58" opacity=".35"/><path d="M210 0l46 40V0z" fill="#5a4a38" opacity=".6"/>',
  );
  stage.named('bill board', () =>
    stage.at([1.95, 0, 6.7], [-14], () => {
      const board = wood('#7a6a54');
      for (const x of [-0.42, 0.42]) box(stage, [x, 0, 0.04], [0.08, 2.1, 0.08], wood('#5a4a3a'));
      box(stage, [0, 0.85, -0.02], [1.0, 1.2, 0.04], board);
      stage.flat([-0.34, 1.95, -0.03], [0.68, 0, 0], [0, -1.02, 0], bill);
      // Things are set down at its legs, below the bill, never in front of it.
      stage.rest([-0.6, 0.01, -0.1], [-0.45, 0.01, -0.12], { room: 0.8, tag: 'floor' });
    }),
  );
}

/**
 * What the last family dropped in the street as they left: a trunk they could not lift onto the wagon, a washtub
 * and a pail, each with a place on or against it.
 */
function leavings(stage) {
  stage.named('leavings', () => {
    chest(stage, [-0.35, 0, 4.45], [0.62, 0.4, 0.4], 18);
    stage.rest([0.05, 0.01, 4.2], [0.3, 0.01, 4.15], { room: 0.9, tag: 'floor' });
    const tub = [
      [0.3, 0],
      [0.36, 0.28],
      [0.38, 0.3],
      [0.34, 0.3],
      [0.001, 0.04],
    ];
    lathe(stage, [-1.5, 0, 4.0], 0.75, tub, plain(), { ...IRON, tint: '#6a6a70' });
    stage.rest([-1.58, 0.23, 3.76], [-1.42, 0.23, 3.76], { room: 0.6, tag: 'table' });
    lathe(
      stage,
      [2.05, 0, 4.0],
      0.2,
      [
        [0.7, 0],
        [0.85, 1],
        [0.8, 1],
        [0.001, 0.1],
      ],
      plain(),
      { ...IRON, tint: '#7a7a7e' },
    );
  });
}

/** How high on the dead tree a thing may still be hidden, in metres. */
const HIGHEST_PERCH = 5.2;

function yard(stage) {
  const random = stage.randomFor('yard');
  stage.named('tree', () => {
    const ownSpots = stage.spots.length;
    deadTree(stage, [-3.6, 0, 8.6], 7.5, random, { lean: 10 });
    // Its crown reaches the top edge of the picture, far above where the eye goes: nothing perches up there.
    const grown = stage.spots.splice(ownSpots);
    stage.spots.push(...grown.filter((spot) => spot.a[1] < HIGHEST_PERCH));
  });
  stage.named('trough', () => trough(stage, [2.0, 0, 8.4], 1.6, -6));
  stage.named('hitching rail', () => hitchingRail(stage, [0.1, 0, 8.9], 1.8, 4));
  stage.named('wagon', () => {
    cart(stage, [-1.6, 0, 14.5], 1.3, 2.2, 62);
    wagonWheel(stage, [0.45, 0, 10.1], 0.55, { lean: 12, yaw: -30 });
  });
  stage.named('barrels', () => {
    barrel(stage, [-0.9, 0, 11.4], 0.9);
    barrel(stage, [-0.25, 0, 11.9], 0.85);
    crate(stage, [-1.2, 0, 12.5], 0.55, 20);
  });
  stage.named('fence', () => {
    picketFence(
      stage,
      [
        [-4.6, 5.9],
        [-3.3, 5.8],
        [-2.0, 5.95],
        [-0.7, 6.0],
      ],
      random,
    );
    picketFence(
      stage,
      [
        [3.2, 6.0],
        [4.5, 6.1],
        [5.8, 5.9],
        [7.1, 6.1],
      ],
      random,
      { missing: 0.3 },
    );
    // Spiders keep to the pickets.
    for (const [x, z] of [
      [-3.9, 5.82],
      [-2.7, 5.85],
      [-1.4, 5.9],
      [3.9, 5.98],
      [5.2, 5.92],
      [6.5, 5.98],
    ])
      stage.peg([x, 0.75, z - 0.06], { drop: 0.4, width: 0.25, groups: ['spider'] });
    // The gate, fallen flat in the dust.
    stage.at([1.3, 0, 5.7], [8], () => {
      box(stage, [0, 0, 0], [1.3, 0.05, 0.45], wood('#b0a690'));
      stage.rest([-0.5, 0.05, 0.1], [0.5, 0.05, 0.1], { room: 0.8, tag: 'floor' });
    });
    // A cartwheel fallen flat in the street, and loose boards from the fence.
    stage.at([0.9, 0.06, 4.3], [0, -86, 0], () => wagonWheel(stage, [0, -0.5, 0], 0.5, { lean: 0 }));
    stage.rest([0.7, 0.12, 4.2], [1.1, 0.12, 4.2], { room: 1.2, tag: 'floor' });
    for (const [x, z, yaw] of [
      [-2.2, 5.0, 20],
      [-1.9, 5.1, -12],
    ])
      stage.at([x, 0.02, z], [yaw], () => box(stage, [0, 0, 0], [1.1, 0.03, 0.1], wood('#a89a80')));
    // A crate and a sack left by the gap where the gate stood.
    crate(stage, [3.35, 0, 5.3], 0.5, 24);
    sack(stage, [2.85, 0, 5.5], 0.45);
    // A signpost by the gap, its boards pointing back into town.
    box(stage, [-1.1, 0, 5.3], [0.1, 1.9, 0.1], wood('#6a5a48'));
    for (const [y, yaw, w] of [
      [1.6, -8, 0.9],
      [1.25, 12, 0.75],
    ])
      stage.at([-1.1, y, 5.25], [0, 0, yaw / 3], () =>
        box(stage, [-w / 2 + 0.05, 0, 0], [w, 0.16, 0.03], wood('#9a8a70')),
      );
    hanger(stage, [-1.1, 1.0, 5.24], { drop: 0.6, width: 0.3 });
  });
  stage.named('tree', () => {
    // A lantern hung on a bracket nailed to the dead tree, lit for whoever comes up the street.
    box(stage, [-3.35, 2.45, 8.35], [0.5, 0.04, 0.04], wood('#2a2420'));
  });
  lantern(stage, [-3.15, 1.95, 8.3], 1.0, { chain: 0.48, soft: 3 });
  stage.named('graves', () => {
    // A family plot under the tree: three markers, one fallen.
    graveMarker(stage, [-4.6, 0, 9.6], random);
    graveMarker(stage, [-5.6, 0, 10.2], random, { cross: false, h: 0.7 });
    graveMarker(stage, [-2.4, 0, 9.9], random, { h: 0.7 });
    stage.rest([-5.0, 0.01, 9.2], [-4.2, 0.01, 9.2], { room: 0.6, tag: 'floor' });
  });
  stage.named('woodpile', () => choppingBlock(stage, [2.5, 0, 4.7], random));
  stage.named('rocks', () => {
    boulders(
      stage,
      [
        [-2.4, 4.3, 0.45],
        [-1.6, 4.6, 0.26],
        [3.9, 3.9, 0.3],
        [-1.4, 9.6, 0.3],
        [5.6, 8.8, 0.28],
        [-5.2, 7.0, 0.5],
      ],
      random,
    );
  });
  stage.named('scrub', () => {
    for (const [x, z, r] of [
      [-0.5, 5.2, 0.3],
      [5.9, 7.6, 0.3],
      [-3.9, 6.9, 0.36],
      [7.6, 9.8, 0.34],
    ]) {
      tumbleweed(stage, [x, 0, z], r, random);
      stage.rest([x - r - 0.25, 0.01, z - 0.1], [x - r - 0.05, 0.01, z - 0.1], { room: 0.6, tag: 'floor' });
    }
    const points = [];
    for (let i = 0; i < 70; i++) {
      const z = random(3.6, 10);
      points.push([random(-0.8, 0.8) * z, z]);
    }
    points.sort((a, b) => b[1] - a[1]);
    dryGrass(stage, points, 0.32);
  });
  stage.named('ground', () => {
    // Along the foot of the fence, the rocks, the trough and the wagon: never out in the open street.
    for (const [x0, x1, z] of [
      [-3.0, -1.0, 5.7],
      [3.4, 5.4, 5.8],
      [-2.9, -2.0, 4.0],
      [-1.1, -0.8, 4.5],
      [3.5, 4.2, 3.7],
      [1.2, 2.8, 8.1],
      [-0.5, 0.7, 8.7],
      [-4.6, -3.0, 8.3],
      [-1.8, -1.1, 9.3],
      [5.0, 6.0, 8.6],
      [-0.6, 0.4, 10.9],
      [-2.3, -1.4, 11.1],
      [-2.6, -1.2, 13.6],
      [6.4, 7.6, 5.8],
      [-4.4, -1.2, 6.4],
      [3.4, 7.0, 6.5],
      [-5.8, -4.8, 10.6],
      [-3.2, -2.0, 10.3],
      [2.6, 3.4, 11.9],
      [1.9, 2.3, 4.35],
      [-3.4, -2.7, 4.7],
      [4.4, 5.0, 4.9],
      [0.2, 1.0, 4.9],
      [-1.7, -1.3, 5.1],
      [0.0, 0.9, 9.7],
      [-3.0, -2.2, 9.2],
      // Beside the cartwheel, the chopping block, the near rocks and the scrub.
      [-0.6, 0.0, 4.1],
      [1.3, 1.8, 4.6],
      [2.8, 3.3, 4.4],
      [-2.2, -1.8, 4.9],
      [4.6, 5.2, 7.4],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  for (let i = 0; i < 5; i++)
    await dress(stage, 'rock', [random(-6, 8), 0.004, random(4.5, 9)], {
      size: random(0.12, 0.2),
      pose: 'l',
      turn: random(-40, 40),
    });
  stage.shows('barrel', 'box', 'sack', 'rock', 'wheel', 'web', 'grave', 'log', 'lantern', 'lamp', 'sign', 'picture');
}

export default {
  number: 19,
  name: 'Ghost House',
  theme: 'ghosttown',
  camera: {
    eye: 1.6,
    focal: 1100,
    horizon: 700,
    // Small things keep to the yard in front; only the larger reach the porch, ten metres off.
    enlarge: 4.2,
    sky: '#5a68b0',
    bounce: '#5a4a3a',
    ambient: 0.8,
    fog: '#4a4c78',
    fogFrom: 16,
    fogRate: 0.018,
    exposure: 1.5,
  },
  async build(stage) {
    night(stage);
    street(stage);
    house(stage);
    yard(stage);
    billBoard(stage);
    leavings(stage);
    await dressing(stage);
  },
  sets: {
    // Set A is what the last family left about the yard and the porch; set B what the town's night creatures and
    // its scavengers have carried there since. The town's own things (oil lamps, signs, dynamite) are in both.
    A: {
      count: 30,
      multiple: ['cactus', 3],
      difficulty: 'easy',
      // An eagle is too large a picture to sit among the small things of a yard, and the camel as big as a cart;
      // the cartoon ghost grins out of the moonlight brighter than anything in it, and a test tube is a laboratory's.
      without: ['eagle', 'camel', 'ghost', 'test-tube'],
      extra: [
        'mirror',
        'folding-hand-fan',
        'teacup-without-handle',
        'spoon',
        'salt',
        'bat',
        'four-leaf-clover',
        'ticket',
        'performing-arts',
        'briefcase',
        'old-key',
        'closed-umbrella',
        'top-hat',
        'hiking-boot',
        'chains',
        'bucket',
        'broom',
        'shovel',
        'axe',
        'carpentry-saw',
        'bone',
        'snake',
        'feather',
        'envelope',
        'banjo',
        'bell',
        'compass',
        'glasses',
        'watch',
        'money-bag',
        'owl',
        'black-cat',
        'scroll',
        'knot',
        'basket',
        'beer-mug',
        'hourglass-done',
        'framed-picture',
        'teapot',
        'postal-horn',
      ],
    },
    B: {
      count: 30,
      multiple: ['candle', 2],
      difficulty: 'hard',
      without: ['eagle', 'camel', 'ghost', 'test-tube'],
      extra: [
        'locked',
        'womans-boot',
        'pick',
        'hammer',
        'wrench',
        'mouse-trap',
        'rat',
        'bat',
        'canned-food',
        'jar',
        'bottle-with-popping-cork',
        'closed-book',
        'mantelpiece-clock',
        'mirror',
        'crystal-ball',
        'scissors',
        'yarn',
        'gloves',
        'scarf',
        'rolled-up-newspaper',
        'magnifying-glass-tilted-left',
        'trumpet',
        'game-die',
        'flower-playing-cards',
        'chess-pawn',
        'teddy-bear',
        'skull',
        'lizard',
        'violin',
      ],
    },
    C: {
      hunt: {
        icon: 'spider',
        count: 20,
        smallest: 1.3,
        largest: 1.4,
        enlarge: 6,
        // The greys, duns and rusts of the spiders that keep to old wood, never a toy's colours.
        tints: ['#b8a890', '#a89078', '#c8bca8', '#9a9aa4', '#b08a68', '#a8a070'],
      },
    },
  },
};
