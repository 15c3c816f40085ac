// Scene 28, the Beach: a sandy cove late on a summer afternoon, a clinker boat drawn up above the tide line, nets
// drying by the rocks, a timber jetty running out into the bay and, across the water, the lighthouse on its point.
import { nailPegs } from '../kit/outdoor.mjs';
import { barrel, crate } from '../kit/containers.mjs';
import { lantern } from '../kit/fixtures.mjs';
import { daySky } from '../kit/farmland.mjs';
import { wood } from '../kit/materials.mjs';
import {
  blanket,
  boulder,
  cup,
  deckChair,
  driftwood,
  duneGrass,
  floats,
  foam,
  footprints,
  hull,
  hut,
  jetty,
  lighthouse,
  lobsterPot,
  netRack,
  oar,
  rockFace,
  rockPool,
  ropeCoil,
  sailingShip,
  sand,
  water,
  wrack,
} from '../kit/seaside.mjs';
import { box } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';

/** What a family brings down to the sand for the day, and what the sea leaves behind it. */
const DAY_OUT = [
  'bucket',
  'shovel',
  'kite',
  'sailboat',
  'knot',
  'fishing-pole',
  'compass',
  'bird',
  'feather',
  'rock',
  'camera',
  'womans-hat',
  'bottle-with-popping-cork',
  'basket',
  'watermelon',
  'sandwich',
  'balloon',
  'closed-umbrella',
  'telescope',
];
const CASTAWAY = [
  'turtle',
  'hook',
  'old-key',
  'scroll',
  'closed-book',
  'rolled-up-newspaper',
  'paintbrush',
  'artist-palette',
  'backpack',
  'womans-sandal',
  't-shirt',
  'billed-cap',
  'watch',
  'radio',
  'cherries',
  'lotion-bottle',
  'sponge',
  'magnifying-glass-tilted-left',
  'bone',
];

/** Where the dry sand gives way to the wet, and the wet to the sea. */
const WET = 9.5;
const SHORE = 11.5;

function shore(stage) {
  stage.named('sand', () => {
    stage.tiled([-30, 0, SHORE + 4], [60, 0, 0], [0, 0, -SHORE - 3.5], sand());
    const edge = painted(400, 60, '<path d="M0 60V30Q50 10 100 26T200 22T300 30T400 20V60z" fill="#fff"/>');
    stage.tiled([-30, 0.003, SHORE + 2], [60, 0, 0], [0, 0, -(SHORE + 2 - WET)], sand(34, 30, 46, { ripples: 0.6 }), {
      mask: edge,
    });
    // Where things lie on the dry sand: in front of the boat, beside the log, at the foot of the jetty.
    // Short runs at odd angles, so that what lies about does not line up in rows.
    for (const [x0, z0, x1, z1] of [
      [-1.3, 3.5, -0.9, 3.35],
      [-0.5, 2.9, 0.3, 3.25],
      [0.7, 3.3, 1.5, 2.95],
      [1.5, 3.6, 2.0, 3.1],
      [0.1, 3.9, 0.9, 4.3],
      [-2.5, 3.9, -1.9, 3.5],
      [-0.9, 4.5, 0.1, 4.8],
      [1.5, 5.3, 2.1, 4.8],
      [-3.4, 5.6, -2.6, 6.2],
      [-1.0, 6.4, 0.0, 6.9],
      [0.3, 7.7, 1.3, 8.2],
      [-2.6, 8.7, -1.4, 8.4],
      [-0.6, 10.0, 0.5, 10.4],
      [-5.5, 10.6, -4.0, 11.1],
    ])
      stage.rest([x0, 0, z0], [x1, 0, z1], { room: 1, tag: 'floor' });
  });
  stage.named('sea', () => {
    const lip = painted(600, 80, '<path d="M0 80V34Q60 14 120 30T240 24T360 36T480 22T600 30V80z" fill="#fff"/>');
    stage.tiled([-40, 0.008, SHORE + 6], [80, 0, 0], [0, 0, -6], water(), { mask: lip, tint: '#5aa8b0', spec: 1.4 });
    stage.tiled([-120, 0.008, 260], [240, 0, 0], [0, 0, -(260 - SHORE - 6)], water(0.8), {
      tint: '#3a7898',
      spec: 1.6,
    });
    // Two lines of foam: one spent on the sand, one breaking a little way out.
    stage.flat([-24, 0.012, SHORE + 0.6], [48, 0, 0], [0, 0, -1.4], foam(), { uv: [0, 0, 12, 0, 0, 1] });
    stage.flat([-24, 0.011, SHORE + 3.4], [48, 0, 0], [0, 0, -1.2], foam(), { uv: [0.3, 0, 10, 0, 0, 1] });
  });
}

function distance(stage) {
  const random = stage.randomFor('distance');
  daySky(stage, {
    colours: ['#2c4888', '#5274b0', '#a890a8', '#f0a878', '#ffd494'],
    sun: [0.8, 0.8],
    halo: '#ffe0a0',
    cloudLight: '#ffe0c0',
    cloudShade: '#9a88a8',
    clouds: 3.4,
    height: 110,
  });
  stage.named('point', () => {
    // The far headland: a long spine of rock with the lighthouse at its tip.
    const far = rockFace(24, 16, 30);
    for (const [x, z, rx, ry] of [
      [10, 50, 7, 3.5],
      [16, 46, 5, 5],
      [21, 44, 4, 6.5],
      [25, 43.5, 2.8, 4.5],
      [4, 54, 7, 2.2],
    ])
      boulder(stage, [x, -ry * 0.3, z], [rx, ry, 3], random, { texture: far, flat: 0.9, rest: false });
    lighthouse(stage, [21, 5.9, 44], 8.5);
  });
  stage.named('ship', () => sailingShip(stage, [-3, 0, 80], 14, 70));
  stage.named('cliff', () => {
    const cliff = rockFace(20, 18, 22);
    for (const [x, z, rx, ry, rz] of [
      [-19, 30, 7, 9, 5],
      [-14, 24, 4, 5, 3.5],
      [-25, 38, 8, 12, 6],
      [-30, 52, 10, 10, 6],
    ])
      boulder(stage, [x, -ry * 0.25, z], [rx, ry, rz], random, { texture: cliff, flat: 0.95, rest: false });
  });
}

function rocks(stage) {
  const random = stage.randomFor('rocks');
  stage.named('rocks', () => {
    for (const [x, z, rx, ry, rz] of [
      [-3.3, 3.2, 0.55, 0.42, 0.45],
      [-2.7, 2.6, 0.3, 0.2, 0.25],
      [-6.4, 11.5, 1.6, 1.9, 1.2],
      [-3.9, 12.2, 0.9, 0.6, 0.7],
      [-2.6, 12.9, 0.5, 0.35, 0.4],
      [4.4, 12.6, 0.5, 0.3, 0.4],
    ])
      boulder(stage, [x, 0, z], [rx, ry, rz], random);
    for (let i = 0; i < 16; i++)
      boulder(stage, [random(-3.8, 0), 0, random(2.2, 11)], [random(0.06, 0.14), random(0.05, 0.1), 0.1], random, {
        rest: false,
      });
  });
}

function boat(stage) {
  stage.named('boat', () => {
    hull(stage, [-1.6, 0, 5.0], {
      length: 3.4,
      beam: 1.4,
      depth: 0.55,
      turn: [-28, -2, -7],
      colour: '#4a6a7a',
      rim: '#e8dcc4',
    });
    oar(stage, [-0.9, 0.04, 3.0], 2.0, [18, 0, 2]);
  });
  stage.named('mooring post', () => {
    box(stage, [-0.55, 0, 5.7], [0.16, 0.9, 0.16], wood('#5a4636'));
    stage.rest([-0.6, 0.9, 5.72], [-0.5, 0.9, 5.72], { room: 0.4, tag: 'table' });
    stage.peg([-0.55, 0.7, 5.68], { drop: 0.6, width: 0.3 });
  });
}

function landing(stage) {
  const random = stage.randomFor('landing');
  stage.named('jetty', () => {
    jetty(stage, [2.4, 6.2], 30, 1.7, 0.85, { rail: 1 });
    lantern(stage, [3.3, 1.95, 18.1], 1.2, { chain: 0.3, fill: true });
    box(stage, [3.3, 2.25, 18.05], [0.4, 0.04, 0.04], wood('#4a3a2c'));
  });
  stage.named('barrel', () => barrel(stage, [1.05, 0, 5.6], 0.8));
  stage.named('crate', () => {
    crate(stage, [0.9, 0, 4.9], 0.55, 14);
    crate(stage, [3.2, 0.85, 8.4], 0.5, -8);
  });
  stage.named('nets', () => netRack(stage, [-0.9, 0, 10.2], 2.2, 1.45, random, { pegs: 3 }));
  stage.named('driftwood', () => driftwood(stage, [-0.9, 0, 3.6], 1.5, 0.08, -16));
  stage.named('hut', () =>
    hut(stage, [-4.5, 0, 9.2], [2.6, 2.0, 2.4], {
      yaw: 24,
      hooks: [
        [-1.1, 1.6],
        [-0.5, 1.85],
        [0.7, 1.1],
        [1.05, 1.8],
      ],
    }),
  );
  stage.named('upturned boat', () => {
    for (const z of [3.3, 4.4]) {
      for (const side of [-1, 1])
        stage.at([2.6 + side * 0.35, 0, z], [0, 0, side * 14], () =>
          box(stage, [0, 0, 0], [0.06, 0.62, 0.06], wood('#6a5038')),
        );
      box(stage, [2.6, 0.6, z - 0.03], [0.9, 0.05, 0.1], wood('#6a5038'));
    }
    hull(stage, [2.65, 1.12, 3.9], {
      length: 2.6,
      beam: 1.2,
      depth: 0.46,
      turn: [-8, 0, 180],
      colour: '#a8402e',
      rim: '#2a2220',
      thwarts: [],
      places: false,
    });
    stage.rest([2.4, 1.13, 3.4], [2.75, 1.13, 4.4], { room: 0.4, tag: 'table' });
  });
  stage.named('lobster pots', () => {
    lobsterPot(stage, [-2.6, 0, 8.2], 0.62, 22);
    lobsterPot(stage, [-3.2, 0, 8.6], 0.55, 30);
    lobsterPot(stage, [-2.9, 0.37, 8.4], 0.55, 26);
    lobsterPot(stage, [0.9, 0, 6.8], 0.55, -20);
  });
  stage.named('floats', () => {
    netRackFloats(stage);
  });
  stage.shows('log', 'net', 'boat');
}

/** Cork floats strung along the net rack's bar and hung off the jetty rail. */
function netRackFloats(stage) {
  floats(stage, [-1.9, 1.42, 10.16], [0.1, 1.42, 10.16], 6, '#b08a5a');
  floats(stage, [3.35, 1.7, 9.0], [3.35, 1.7, 11.0], 5, '#4a7a64');
}

/**
 * The two who came down here last: two deck chairs side by side looking out to sea, two cups on the sand between
 * them, and two sets of footprints close together going down to the water, turning once round each other on the way.
 */
function theirs(stage) {
  stage.named('deck chairs', () => {
    deckChair(stage, [-0.05, 0, 5.7], 8, ['#2a5a9a', '#f0e8d8']);
    deckChair(stage, [0.65, 0, 5.75], -6, ['#b83a34', '#f4e8d0']);
    stage.rest([0.05, 0, 5.0], [0.5, 0, 5.0], { room: 1, tag: 'floor' });
  });
  stage.named('cups', () => {
    cup(stage, [0.28, 0, 5.35], 0.12);
    cup(stage, [0.38, 0, 5.22], 0.12, '#e8f0f4');
  });
  stage.shows('cup');
  stage.named('footprints', () => {
    // From the chairs down towards the water and the ship, and a turn about each other half way: they danced.
    const way = (offset) => {
      const points = [];
      for (let k = 0; k <= 4; k++) points.push([0.3 - k * 0.2 + offset, 6.3 + k * 0.4]);
      for (let k = 1; k <= 10; k++) {
        const a = (k / 10) * 2 * Math.PI;
        points.push([-0.5 + offset + Math.cos(a) * 0.5, 8.1 + Math.sin(a) * 0.45]);
      }
      for (let k = 1; k <= 4; k++) points.push([-0.5 + offset - k * 0.35, 8.1 + k * 0.5]);
      return points;
    };
    footprints(stage, way(-0.12), { size: 0.34, tint: '#5a4028' });
    footprints(stage, way(0.16), { size: 0.3, tint: '#5a4028' });
  });
}

function tideline(stage) {
  const random = stage.randomFor('tideline');
  stage.named('rock pool', () => rockPool(stage, [-1.75, 3.05], 0.34, 0.22, random));
  stage.named('blanket', () => blanket(stage, [1.35, 0, 3.55], 1.3, 0.9, 12));
  stage.named('pebbles', () => {
    for (let i = 0; i < 26; i++) {
      const s = random(0.03, 0.08);
      boulder(stage, [random(-2.4, 2.4), 0, random(2.8, 6)], [s, s * 0.6, s * 0.8], random, {
        rest: false,
        texture: random.pick([rockFace(24, 8, 36), rockFace(34, 10, 54), rockFace(20, 6, 62)]),
      });
    }
  });
  stage.named('rope', () => {
    ropeCoil(stage, [1.7, 0, 6.2], 0.22, 4);
    ropeCoil(stage, [3.0, 0.85, 11.5], 0.2, 3, '#8a7a5a');
  });
  stage.named('weed', () => {
    for (let i = 0; i < 18; i++)
      wrack(stage, [random(-5, 5), random(WET - 0.6, WET + 0.8)], random(0.9, 1.6), random(-30, 30));
    for (let i = 0; i < 7; i++) wrack(stage, [random(-2.5, 2), random(2.2, 8)], random(0.6, 1), random(-30, 30));
  });
  stage.named('strand', () => {
    // What the tide and the day have left on the dry sand: stones half sunk, sticks of driftwood, a fisherman's
    // spare pot and a bait box, each with whatever rolled against it.
    for (const [x, z, r] of [
      [-3.0, 6.15, 0.2],
      [-2.72, 6.32, 0.13],
      [-2.0, 8.85, 0.2],
      [-1.72, 8.95, 0.12],
      [2.25, 5.2, 0.15],
      [0.55, 2.85, 0.1],
    ])
      boulder(stage, [x, -0.03, z], [r, r * 0.9, r * 0.8], random, { rest: false, texture: rockFace(30, 8, 52) });
    driftwood(stage, [-0.05, 0, 4.45], 0.9, 0.05, 22);
    driftwood(stage, [-1.15, 0, 7.0], 0.8, 0.05, -12);
    driftwood(stage, [-0.75, 0, 10.6], 1.3, 0.07, 8);
    lobsterPot(stage, [0.85, 0, 8.5], 0.42, 16);
    // The bait box: a painted crate with a lid, by the blanket.
    stage.at([1.95, 0, 3.3], [-14], () => {
      box(stage, [0, 0, 0], [0.42, 0.26, 0.3], wood('#4a7a9a'));
      box(stage, [0, 0.26, -0.01], [0.44, 0.04, 0.32], wood('#e8e0d0'));
      stage.rest([-0.14, 0.3, 0.12], [0.14, 0.3, 0.12], { room: 0.5, tag: 'table' });
    });
  });
  stage.named('dune', () => {
    // Dune grass round the hut and along the back of the beach, leaning in the sea wind.
    const points = [];
    for (let i = 0; i < 26; i++) points.push([random(3.6, 7.4), random(2.0, 8)]);
    for (let i = 0; i < 14; i++) points.push([random(-6.5, -3.2), random(8.5, 10.5)]);
    for (let i = 0; i < 8; i++) points.push([random(-3.6, -2.4), random(2.2, 3.6)]);
    points.sort((a, b) => b[1] - a[1]);
    for (const [x, z] of points) duneGrass(stage, [[x, z]], random(0.35, 0.65));
  });
}

export default {
  number: 28,
  name: 'Beach',
  theme: 'beach',
  camera: {
    eye: 1.75,
    focal: 1150,
    horizon: 420,
    enlarge: 3.8,
    sky: '#a89cc0',
    bounce: '#c89878',
    ambient: 0.68,
    fog: '#e8c8a8',
    fogFrom: 14,
    fogRate: 0.01,
    exposure: 0.95,
    saturation: 1.1,
  },
  async build(stage) {
    shore(stage);
    distance(stage);
    rocks(stage);
    boat(stage);
    landing(stage);
    tideline(stage);
    theirs(stage);
    // The evening sun low from the left, gold on the sand, the shadows long and violet.
    stage.light([-30, 10, -4], '#ffb878', 2.2, { aim: [0, 0, 7], span: 26, soft: 2 });
    // Low sun ahead on the right: it glints on the water and rims what faces it.
    stage.light([60, 10, 160], '#ffe0b0', 0.5, { aim: [0, 0, 10], fill: true });
    // Whatever hangs in the scene hangs from a nail that is drawn.
    nailPegs(stage);
  },
  sets: {
    A: {
      count: 30,
      multiple: ['crab', 3],
      difficulty: 'easy',
      extra: DAY_OUT,
      // Crabs are the set's three of a kind, and a lobster beside them is too like one; no goggles, and ice cream
      // is left to set B, where this set has a snow cone.
      without: [
        'bikini',
        'water-pistol',
        'hot-dog',
        'popcorn',
        'ping-pong',
        'tangerine',
        'lobster',
        'goggles',
        'ice-cream',
        'soft-ice-cream',
        // Found in many other scenes: the beach has things of its own.
        'feather',
        'bucket',
        'compass',
        // A rod's thin line is lost among the oars and the rolled mat.
        'fishing-pole',
      ],
    },
    B: {
      count: 30,
      multiple: ['oyster', 2],
      difficulty: 'hard',
      extra: CASTAWAY,
      // A seashell is too like the oysters, a tennis racket too like the bat. Goggles shrink to a grey strap up on
      // the jetty rail, and a flip-flop beside them passes for them.
      without: [
        'ice-cream',
        'pineapple',
        'lobster',
        'coconut',
        'shorts',
        'world-map',
        'volleyball',
        'spiral-shell',
        'goggles',
        'tennis',
        'magnifying-glass-tilted-left',
        'watch',
      ],
    },
    C: {
      hunt: {
        icon: 'spiral-shell',
        count: 20,
        // Shells the size of the pebbles they lie among, not of the chairs.
        enlarge: 2.8,
        largest: 1,
        tints: ['#f4d8c0', '#f0b8a0', '#e8d098', '#d8c0e0', '#c0d8e0', '#f8e8d8', '#e0a888'],
      },
    },
  },
};
