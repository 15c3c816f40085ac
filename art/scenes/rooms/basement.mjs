// Scene 5, the Basement: a stone cellar under the house, stairs coming down on the left, a workbench and a rack
// of preserves, lit by one lantern and the moon through a grating high in the wall.
import { barrel, bookPile, bottle, crate, jar, pot, sack, woodpile } from '../kit/containers.mjs';
import { candle, cobweb, lantern, pipe } from '../kit/fixtures.mjs';
import { broom, pegRail, rack, stairs, wallShelf, workbench } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { ceilingHook, forgedHook } from '../kit/ironwork.mjs';
import { boards, plain, stone, wood } from '../kit/materials.mjs';
import { box } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.6, 2.6, 5.6, 2.9];
const GRATING = { x0: 0.65, x1: 2.1, y0: 1.78, y1: 2.55 };
const UPSTAIRS = ['old-key', 'key', 'closed-book', 'pencil', 'black-cat', 'hiking-boot', 'closed-umbrella'];

/** What still reads on the end-on rack: things that stand up squat. */
const RACKED = ['jar', 'bulb', 'bear', 'chess', 'clock', 'hourglass', 'rodent', 'candle', 'bell', 'doll', 'skate'];

function room(stage) {
  // Old dry stone in small courses, warm in the lamplight, pitted, a little damp low down and in the corners.
  const wall = stone(28, 18, 50, { metres: 1.6, rows: 12, pits: 0.55, damp: 0.9 });
  stage.named('floor', () => {
    stage.tiled(
      [LEFT, 0, BACK],
      [RIGHT - LEFT, 0, 0],
      [0, 0, -4],
      stone(28, 10, 42, { metres: 3, rows: 5, mortar: 0.5 }),
    );
    // Beside the barrels, the sacks, the crates and the foot of the stairs: never out on open flags.
    for (const [x0, x1, z] of [
      [-1.15, -0.8, 3.85],
      [1.05, 1.3, 3.95],
      [-0.75, -0.45, 4.55],
      [0.0, 0.25, 5.05],
      [1.5, 1.9, 3.55],
      [-2.0, -1.7, 3.35],
      [0.45, 0.8, 3.6],
    ]) {
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
    }
  });
  stage.named('wall', () => {
    // The back wall in four pieces round the grating.
    const { x0, x1, y0, y1 } = GRATING;
    for (const [a, b, top, bottom] of [
      [LEFT, x0, CEILING, 0],
      [x1, RIGHT, CEILING, 0],
      [x0, x1, CEILING, y1],
      [x0, x1, y0, 0],
    ]) {
      stage.tiled([a, top, BACK], [b - a, 0, 0], [0, bottom - top, 0], wall);
    }
    for (const x of [LEFT, RIGHT]) stage.tiled([x, CEILING, 1.5], [0, 0, BACK - 1.5], [0, -CEILING, 0], wall);
  });
  stage.named('ceiling', () => {
    stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.5], boards(26, 30, 30, 10), { turn: true });
    for (const x of [-1.8, -0.6, 0.6, 1.8])
      box(stage, [x, CEILING - 0.2, 1.5], [0.2, 0.2, BACK - 1.5], wood('#4a3626'));
    box(stage, [0, CEILING - 0.26, 4.9], [RIGHT - LEFT, 0.26, 0.24], wood('#4a3626'));
  });
}

/** The grating itself and the night beyond it, with its iron bars. */
function grating(stage) {
  const [x0, x1, y0, y1] = [
    LEFT + (RIGHT - LEFT) * (400 / 640),
    LEFT + (RIGHT - LEFT) * (580 / 640),
    CEILING * (1 - 140 / 360),
    CEILING * (1 - 40 / 360),
  ];
  const sky = painted(
    200,
    120,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#1a2a5a"/><stop offset="1" stop-color="#5a7aa8"/></linearGradient>' +
      '<rect width="200" height="120" fill="url(#s)"/><path d="M0 120V80q40-20 80 0t120-10V120z" fill="#1a2a1c"/>',
  );
  stage.flat([x0, y1, BACK + 0.3], [x1 - x0, 0, 0], [0, y0 - y1, 0], sky, { glow: 0.7 });
  stage.named('window', () => {
    for (let x = x0 + 0.1; x < x1 - 0.05; x += 0.14)
      box(stage, [x, y0, BACK - 0.02], [0.025, y1 - y0, 0.025], plain(), { tint: '#2a2a2e' });
    box(stage, [(x0 + x1) / 2, y0 - 0.06, BACK - 0.2], [x1 - x0 + 0.1, 0.06, 0.2], stone(30, 8, 52));
    stage.rest([x0 + 0.05, y0, BACK - 0.12], [x1 - 0.05, y0, BACK - 0.12], { room: y1 - y0 - 0.05 });
  });
  stage.light([(x0 + x1) / 2 + 1.5, y1 + 3, BACK + 6], '#9cb4ff', 0.9, {
    aim: [0.3, 0.3, 3.6],
    span: 6,
    outside: 0,
    shaft: 0.006,
    shaftTo: BACK - 0.1,
    soft: 2,
  });
}

function stairway(stage) {
  const random = stage.randomFor('stairs');
  stage.named('stairs', () => {
    stairs(stage, [-0.2, 0, BACK - 0.85], { steps: 11, run: 0.24, rise: 0.26, w: 0.8, open: true, tread: '#a07e50' });
    bottle(stage, [-0.55, 0.52, BACK - 0.55], 0.26, random);
    jar(stage, [-1.05, 1.04, BACK - 0.5], 0.14, random);
  });
  // Under the open stairs, a low rack of what is kept for years: old books, bottles laid down, crocks.
  stage.named('under the stairs', () =>
    stage.at([-1.35, 0, 5.05], [], () =>
      rack(stage, 0.95, 1.05, 3, {
        kinds: ['books', 'bottle', 'books', 'pot', 'jar'],
        random: stage.randomFor('under the stairs'),
      }),
    ),
  );
  stage.named('crates', () => {
    crate(stage, [-2.1, 0, 4.6], 0.6, 12);
    crate(stage, [-2.05, 0.48, 4.7], 0.42, -8);
  });
  stage.shows('box');
}

function workshop(stage) {
  const random = stage.randomFor('workshop');
  stage.named('workbench', () => stage.at([0.55, 0, BACK - 0.75], [], () => workbench(stage, 1.6, 0.7, 0.86)));
  stage.named('pegboard', () => {
    box(stage, [0.55, 1.05, BACK - 0.05], [1.5, 0.75, 0.03], boards(34, 30, 52, 6));
    pegRail(stage, [0.55, 1.7, BACK - 0.05], 1.4, 6, { drop: 0.6 });
    pegRail(stage, [0.55, 1.3, BACK - 0.05], 1.4, 5, { drop: 0.3 });
  });
  stage.named('shelf', () =>
    wallShelf(stage, [0.55, 2.1, BACK], 1.5, { kinds: ['jar', 'pot', 'bottle', 'gap'], random }),
  );
  stage.named('tools', () => {
    pot(stage, [1.15, 0.86, BACK - 0.4], 0.2, random);
    bookPile(stage, [-0.05, 0.86, BACK - 0.35], 3, random, 0.9);
    candle(stage, [0.2, 0.86, BACK - 0.55], 0.14, 0.6);
    candle(stage, [-1.2, 0.8, 4.0 - 0.1], 0.12, 0.5);
  });
}

function preserves(stage) {
  const random = stage.randomFor('preserves');
  stage.named('rack', () => {
    const first = stage.spots.length;
    stage.at([RIGHT - 0.45, 0, 4.3], [-90], () =>
      rack(stage, 1.7, 2.1, 5, { kinds: ['jar', 'jar', 'bottle', 'pot', 'gap'], random }),
    );
    // The rack is seen end on: a long thing laid along a shelf shows as a sliver, so only what stands goes there.
    for (const spot of stage.spots.slice(first)) spot.groups = RACKED;
  });
  stage.named('barrels', () => {
    barrel(stage, [1.55, 0, 4.1], 0.85);
    barrel(stage, [-1.55, 0, 4.0], 0.8);
    barrel(stage, [2.0, 0, 3.4], 0.7);
  });
  stage.named('sacks', () => {
    sack(stage, [-1.0, 0, 4.6], 0.6);
    sack(stage, [-2.2, 0, 3.5], 0.55);
  });
  stage.shows('bottle', 'jar', 'book', 'sack', 'candle');
}

/** What gathers on a cellar floor and hangs from its beams. */
async function clutter(stage) {
  const random = stage.randomFor('clutter');
  stage.named('crates', () => {
    // Two slatted crates one on the other, a bottle left on the lower.
    crate(stage, [1.05, 0, 3.85], 0.5, -8);
    crate(stage, [1.1, 0.4, 3.9], 0.38, 10);
    bottle(stage, [0.86, 0.4, 3.72], 0.24, stage.randomFor('crate stack'));
  });
  stage.named('woodpile', () => woodpile(stage, [-0.6, 0, 4.95], 0.55, 3, random));
  stage.named('broom', () => broom(stage, [2.25, 0, 5.45], -12));
  stage.named('floor', () => {
    for (const [x, z] of [
      [-0.25, 4.4],
      [1.95, 4.75],
      [-1.3, 3.6],
    ])
      pot(stage, [x, 0, z], random(0.3, 0.45), random);
    for (const [x, z] of [
      [0.2, 4.9],
      [0.3, 4.8],
      [-1.95, 4.0],
    ])
      bottle(stage, [x, 0, z], random(0.26, 0.32), random);
    bookPile(stage, [-0.9, 0, 3.65], 4, random, 1.1);
  });
  for (const [x, icon] of [
    [-2.0, 'garlic'],
    [-1.75, 'onion'],
    [1.3, 'garlic'],
    [1.55, 'onion'],
  ]) {
    // Each string on a hook of its own in the beam.
    stage.named('beam', () => ceilingHook(stage, [x, CEILING - 0.26, 5.02], { peg: false }));
    await dress(stage, icon, [x + 0.02, CEILING - 0.37 - random(0, 0.06), 4.98], { size: 0.16, pose: 'h' });
  }
  // A crate of empties and a jug left out by the stacked crates, so that the flags in front are not bare.
  const more = stage.randomFor('floor in front');
  stage.named('floor', () => {
    crate(stage, [0.35, 0, 3.25], 0.4, 18);
    for (let i = 0; i < 3; i++) bottle(stage, [0.25 + i * 0.1, 0.32, 3.15 + (i % 2) * 0.06], 0.26, more);
    pot(stage, [-0.35, 0, 3.35], 0.34, more);
    stage.rest([-0.1, 0, 3.1], [0.1, 0, 3.1], { room: 1, tag: 'floor' });
  });
  await dress(stage, 'basket', [-2.2, 0.9, 4.7], { size: 0.36 });
  stage.shows('basket');
}

function leftWall(stage) {
  const random = stage.randomFor('left wall');
  // Crates of bottles by the barrels, colour among the brown.
  stage.named('crates', () => {
    crate(stage, [-1.55, 0, 3.3], 0.45, -14);
    for (let i = 0; i < 4; i++) bottle(stage, [-1.7 + i * 0.09, 0.36, 3.25 + (i % 2) * 0.08], 0.28, random);
  });
  stage.named('shelf', () =>
    wallShelf(stage, [-0.55, 1.45, BACK], 0.6, { kinds: ['bottle', 'jar', 'bottle'], random }),
  );
  stage.named('beam', () => {
    // Hooks screwed up into the cross beam, bright against the wall behind, big enough to read as holding.
    for (const x of [-1.4, -0.3, 0.9, 2.0]) ceilingHook(stage, [x, CEILING - 0.26, 5.02], { drop: 0.45 });
  });
  stage.named('wall', () => {
    // Two hooks in the wall between the shelves, for whatever is hung up out of the way, and a shelf of crocks.
    forgedHook(stage, [-0.95, 2.35, BACK], { drop: 0.5 });
    forgedHook(stage, [0.1, 2.35, BACK], { drop: 0.5 });
    wallShelf(stage, [-0.42, 2.05, BACK], 0.62, { kinds: ['jar', 'pot', 'bottle'], random: stage.randomFor('crocks') });
  });
  stage.named('workbench', () => {
    // Under the bench, a crate of offcuts and a crock.
    crate(stage, [0.15, 0, BACK - 0.62], 0.36, 6);
    pot(stage, [0.95, 0, BACK - 0.55], 0.3, stage.randomFor('under the bench'));
  });
}

export default {
  number: 5,
  name: 'Basement',
  theme: 'basement',
  camera: {
    eye: 1.7,
    focal: 1500,
    horizon: 470,
    sky: '#706878',
    bounce: '#806040',
    ambient: 0.76,
    exposure: 1.45,
    saturation: 1.18,
  },
  async build(stage) {
    room(stage);
    grating(stage);
    stairway(stage);
    workshop(stage);
    preserves(stage);
    leftWall(stage);
    pipe(stage, [LEFT, CEILING - 0.35, BACK - 0.12], RIGHT - LEFT, 0.05);
    cobweb(stage, [LEFT + 0.01, CEILING, BACK - 0.01], [0.7, 0, 0], [0, -0.7, 0]);
    cobweb(stage, [RIGHT - 0.01, CEILING, BACK - 0.01], [-0.6, 0, 0], [0, -0.6, 0]);
    lantern(stage, [-0.2, 2.1, 4.1], 2.9, { chain: 0.6, soft: 3 });
    lantern(stage, [RIGHT - 0.5, 1.95, 3.0], 1.2, { chain: 0.75, soft: 3 });
    stage.light([0.3, 1.8, 1.0], '#d0a888', 1.5, { fill: true });
    // Lamplight thrown back off the stone, low down, so that the floor and the near crates can be searched.
    stage.light([-1.4, 0.9, 2.2], '#e0a070', 0.8, { fill: true });
    stage.light([1.9, 0.9, 2.4], '#d89868', 0.75, { fill: true });
    await clutter(stage);
  },
  sets: {
    // The keys are set C's hunt; what the house upstairs keeps as well is left to its rooms. No tin can is hidden:
    // the rack's lidded jars are a shelf of them already, and one would be lost among them.
    A: { count: 30, multiple: ['mouse-trap', 3], difficulty: 'easy', without: [...UPSTAIRS, 'canned-food'] },
    B: {
      count: 30,
      multiple: ['light-bulb', 2],
      difficulty: 'hard',
      // A magnifier is lost in the lantern's glare.
      without: [...UPSTAIRS, 'magnifying-glass-tilted-left', 'canned-food'],
    },
    C: {
      hunt: { icon: 'key', count: 20, tints: ['#d8a848', '#c87848', '#9a9aa4', '#e4e0d8', '#a87a48', '#8a9a7a'] },
    },
  },
};
