// Scene 29, the Ship: below deck on a night at sea, looking forward along the gun deck to the bow. A great lantern
// hangs low by the ladder and lights the deck, the stores waiting by the hatch and the hammocks slung overhead;
// smaller lanterns make pools over the cannon, the mess table with its chart and the stores stowed up into the bow,
// and a little moonlight falls down the hatch.
import { nailPegs } from '../kit/outdoor.mjs';
import { barrel, chest, crate, sack } from '../kit/containers.mjs';
import { candle, lantern } from '../kit/fixtures.mjs';
import { table, wallShelf } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { boards, plain, wood } from '../kit/materials.mjs';
import { ropeCoil } from '../kit/seaside.mjs';
import { cannon, gunPort, hammock, hold, hungCoil, ladder, signalFlags } from '../kit/ship.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';

/** What the crew keep about them below deck: the watch's tools, their music and their games, their dinner. */
const CREW = [
  'compass',
  'telescope',
  'hourglass-done',
  'knot',
  'bell',
  'parrot',
  'rat',
  'beer-mug',
  'cheese-wedge',
  'bread',
  'dagger',
  'accordion',
  'violin',
  'broom',
  'bucket',
  'feather',
  'flower-playing-cards',
  'game-die',
  'lemon',
  'bowl-with-spoon',
  'scissors',
  'triangular-ruler',
];
/** What the ship carries in her hold and her officers keep in their chests. */
const CARGO = [
  'money-bag',
  'scroll',
  'chains',
  'black-cat',
  'carpentry-saw',
  'closed-book',
  'magnifying-glass-tilted-left',
  'potato',
  'onion',
  'chess-pawn',
  'watch',
  'skull',
  'crown',
  'globe-showing-europe-africa',
  'fountain-pen',
  'envelope',
  'balance-scale',
  'sewing-needle',
  'yarn',
  'red-apple',
  'kitchen-knife',
  'straight-ruler',
  'mouse',
];

const HEIGHT = 2.25;
/** Old sailcloth, weathered darker than new canvas. */
const CANVAS = '#b0a080';
const HATCH = [-0.65, 0.65, 5.6, 7.0];

function structure(stage) {
  const { side } = hold(stage, { z0: -1, z1: 15, beam: 5.6, height: HEIGHT, narrowFrom: 7, hatch: HATCH });
  stage.named('gun ports', () => {
    for (const [sign, z] of [
      [-1, 3.4],
      [-1, 6.4],
      [1, 4.6],
    ]) {
      const p = side(sign, z, 0.78);
      gunPort(stage, [p[0] - sign * 0.02, 0.78, z], sign);
    }
  });
  stage.named('mast', () => {
    lathe(
      stage,
      [0.1, 0, 10.2],
      1,
      [
        [0.3, 0],
        [0.27, HEIGHT + 0.3],
      ],
      wood('#6a4a2e'),
      { repeatU: 2 },
    );
    for (const y of [0.5, 1.3]) {
      lathe(
        stage,
        [0.1, y, 10.2],
        1,
        [
          [0.305, 0],
          [0.305, 0.08],
        ],
        wood('#2a2a2c'),
        { spec: 0.4 },
      );
    }
    for (const [x, y] of [
      [-0.05, 1.75],
      [0.25, 1.6],
    ]) {
      box(stage, [x, y, 9.89], [0.03, 0.04, 0.04], wood('#2a2a2c'));
      stage.peg([x, y - 0.02, 9.86], { drop: 0.7, width: 0.3 });
    }
  });
  stage.named('hung rope', () => {
    // Spare line coiled and hung on the frames above the stringer.
    for (const [sign, z] of [
      [-1, 1.7],
      [-1, 4.9],
      [1, 3.1],
      [1, 6.2],
    ]) {
      const p = side(sign, z, 1.95);
      stage.at([p[0] - sign * 0.09, 1.95, z], [sign * 90], () => hungCoil(stage, [0, 0, 0], 0.2));
    }
  });
  stage.named('signal flags', () => {
    // The spare signal flags, strung under the beams to dry.
    signalFlags(stage, [-2.1, HEIGHT - 0.02, 4.5], [0.5, HEIGHT - 0.02, 5.3], 9, { sag: 0.35 });
    signalFlags(stage, [-1.7, HEIGHT - 0.02, 9.0], [1.6, HEIGHT - 0.02, 9.8], 11, { sag: 0.2 });
  });
  stage.named('ladder', () => ladder(stage, [0.05, 0, 5.75], HEIGHT + 0.2, 20, 0.6));
  // Moonlight down the hatch, and the night air above it.
  const sky = painted(
    64,
    64,
    '<radialGradient id="m" cx=".7" cy=".3"><stop stop-color="#c8d8ff"/><stop offset=".25" stop-color="#4a6aa8"/>' +
      '<stop offset="1" stop-color="#101830"/></radialGradient><rect width="64" height="64" fill="url(#m)"/>',
  );
  stage.flat([HATCH[0] - 0.5, HEIGHT + 1.6, HATCH[3] + 0.5], [HATCH[1] - HATCH[0] + 1, 0, 0], [0, 0, -3], sky, {
    glow: 1.2,
  });
  stage.light([0.9, 12, 9.5], '#a8c0ff', 1.5, {
    aim: [0, 0, 6.0],
    span: 6,
    outside: 0,
    shaft: 0.01,
    soft: 2,
  });
}

function guns(stage) {
  stage.named('cannon', () => {
    cannon(stage, [-1.55, 0, 3.4], -90, 1);
    cannon(stage, [-1.3, 0, 6.4], -90, 1);
    cannon(stage, [1.45, 0, 4.6], 90, 1);
  });
  stage.named('shot', () => {
    const random = stage.randomFor('shot');
    for (let i = 0; i < 7; i++) {
      const [x, z] = [-1.0 + (i % 3) * 0.2 + random(-0.02, 0.02), 4.6 + Math.floor(i / 3) * 0.2];
      lathe(
        stage,
        [x, Math.floor(i / 6) * 0.14, z],
        1,
        [
          [0.001, 0],
          [0.06, 0.015],
          [0.075, 0.075],
          [0.06, 0.135],
          [0.001, 0.15],
        ],
        wood('#1e1e20'),
        { spec: 0.5 },
      );
    }
  });
}

function quarters(stage) {
  const random = stage.randomFor('quarters');
  stage.named('hammocks', () => {
    hammock(stage, [0.45, HEIGHT - 0.05, 8.2], [2.15, HEIGHT - 0.05, 8.9], { sag: 0.7, w: 0.8, tint: CANVAS });
    hammock(stage, [-2.2, HEIGHT - 0.05, 8.7], [-0.55, HEIGHT - 0.05, 8.1], { sag: 0.65, w: 0.8, tint: CANVAS });
    hammock(stage, [-1.8, HEIGHT - 0.05, 11.6], [-0.2, HEIGHT - 0.05, 11.9], { sag: 0.6, w: 0.8, tint: CANVAS });
    // One more slung fore and aft along the starboard side, over the stores.
    hammock(stage, [1.75, HEIGHT - 0.05, 5.6], [1.6, HEIGHT - 0.05, 7.5], { sag: 0.5, w: 0.75, tint: CANVAS });
  });
  stage.named('mess table', () => {
    stage.at([1.05, 0, 2.7], [-8], () => table(stage, 1.25, 0.8, 0.78, wood('#6a4a2e')));
    // A keg for a stool.
    barrel(stage, [0.7, 0, 2.3], 0.48);
    const chart = painted(
      200,
      140,
      '<rect width="200" height="140" fill="#d8c49a"/><path d="M20 100Q60 40 100 70T180 30" fill="none" stroke="#6a4a2a" stroke-width="3"/>' +
        '<path d="M40 30l10 10M150 110l12 -8" stroke="#7a2a20" stroke-width="3"/><circle cx="120" cy="60" r="22" fill="none" stroke="#6a4a2a" stroke-width="1.5"/>',
      [{ cells: [3, 3], octaves: 3, colour: '#7a5a30', strength: 0.9, offset: -0.4, name: 'chart stain' }],
    );
    stage.at([1.05, 0.785, 2.8], [-14], () => stage.flat([-0.35, 0, 0.24], [0.7, 0, 0], [0, 0, -0.48], chart));
    candle(stage, [1.55, 0.78, 2.95], 0.12, 0.6);
  });
  stage.named('sea chest', () => {
    chest(stage, [-1.75, 0, 8.9], [0.9, 0.55, 0.5], 70);
    chest(stage, [2.0, 0, 6.9], [0.8, 0.5, 0.45], -75);
  });
  stage.named('lanterns', () => {
    // The great lantern by the ladder is the light of the hold; the others make pools fore and aft of it.
    lantern(stage, [0.3, 1.2, 4.3], 2.6, { chain: 0.85, size: 1.7, soft: 3 });
    lantern(stage, [-0.9, 1.55, 3.6], 1.5, { chain: 0.5 });
    lantern(stage, [1.55, 1.62, 4.1], 1.1, { chain: 0.48 });
    lantern(stage, [0.2, 1.6, 12.2], 2.2, { chain: 0.45 });
  });
  stage.named('rope', () => {
    ropeCoil(stage, [0.9, 0, 4.2], 0.26, 5, '#a8885a');
    ropeCoil(stage, [-0.6, 0, 10.8], 0.3, 4, '#8a7048');
  });
  stage.shows('candle');
  return random;
}

/** Strings of garlic hung from the beams to keep; `frame` places the ship as the rest of it was placed. */
async function provisions(stage, frame) {
  let hooks = [];
  frame(() => {
    hooks = [
      [-0.55, 4.5],
      [0.85, 9.6],
      [-1.1, 9.4],
    ].map(([x, z]) => stage.point([x, HEIGHT - 0.02, z]));
  });
  for (const hook of hooks) await dress(stage, 'garlic', hook, { size: 0.32, pose: 'h' });
}

function stores(stage, random) {
  stage.named('shelf', () => {
    // A shelf of crocks and jars fixed across two frames on the starboard side, above the mess table.
    stage.at([2.2, 0, 3.3], [72], () =>
      wallShelf(stage, [0, 1.72, 0], 1.3, { kinds: ['jar', 'pot', 'jar', 'gap'], random, texture: wood('#6a4a2e') }),
    );
  });
  stage.named('barrels', () => {
    for (const [x, y, z, s] of [
      [2.05, 0, 2.6, 0.85],
      [1.95, 0, 3.5, 0.85],
      [-1.6, 0, 10.6, 0.8],
      [-1.0, 0, 11.4, 0.75],
      [1.3, 0, 11.0, 0.8],
      [1.55, 0, 10.3, 0.75],
    ])
      barrel(stage, [x, y, z], s);
  });
  stage.named('cargo', () => {
    // Stores waiting to be struck down into the hold, under the great lantern.
    crate(stage, [0.95, 0, 6.4], 0.55, 12);
    crate(stage, [1.0, 0.45, 6.45], 0.45, -4);
    barrel(stage, [1.55, 0, 6.0], 0.8);
    sack(stage, [0.55, 0, 6.9], 0.5);
    barrel(stage, [-0.45, 0, 5.35], 0.7);
  });
  stage.named('crates', () => {
    crate(stage, [-2.05, 0, 2.4], 0.6, 10);
    crate(stage, [-2.0, 0.48, 2.45], 0.5, -6);
    crate(stage, [1.1, 0, 12.3], 0.55, 15);
    crate(stage, [0.5, 0, 12.9], 0.5, -10);
  });
  stage.named('sacks', () => {
    sack(stage, [-0.4, 0, 12.4], 0.6);
    sack(stage, [-0.1, 0, 13.1], 0.55);
    sack(stage, [0.35, 0, 11.7], 0.5);
  });
  stage.named('spare sail', () => {
    // A spare sail rolled and lashed, laid along the port side.
    stage.at([-2.0, 0.2, 6.9], [0, 0, 90], () =>
      lathe(
        stage,
        [0, -0.1, 0],
        1,
        [
          [0.12, 0],
          [0.2, 0.15],
          [0.2, 1.9],
          [0.12, 2.05],
        ],
        plain(),
        { tint: '#c8b896', wrap: 0.4 },
      ),
    );
    for (const z of [7.3, 7.9, 8.5]) box(stage, [-2.0, 0, z], [0.44, 0.42, 0.03], plain(), { tint: '#6a5030' });
  });
  stage.named('deck', () => {
    for (const [x0, z0, x1, z1] of [
      [-0.6, 2.6, 0.2, 2.9],
      [-0.3, 3.8, 0.5, 3.5],
      [0.3, 5.0, 1.0, 5.4],
      [-0.9, 7.3, -0.2, 7.6],
      [0.4, 7.4, 1.0, 7.0],
      [-0.4, 9.2, 0.5, 9.5],
      [0.6, 10.0, 1.2, 9.6],
      [-1.3, 10.1, -0.7, 9.8],
      [-0.1, 2.0, 0.5, 2.2],
      [0.1, 3.2, 0.7, 3.0],
      [-1.5, 5.5, -1.0, 5.7],
      [0.8, 1.6, 1.3, 1.8],
      [-0.9, 1.5, -0.4, 1.7],
      [-0.1, 7.8, 0.4, 8.0],
    ])
      stage.rest([x0, 0, z0], [x1, 0, z1], { room: 1, tag: 'floor' });
    // Spare planks laid along the side, and the foot of the stem post at the bow.
    box(stage, [-1.0, 0, 8.2], [0.3, 0.05, 1.8], boards(30, 26, 40, 2));
    box(stage, [0, 0, 14.2], [0.35, HEIGHT, 0.35], wood('#3a2818'));
  });
  return random;
}

export default {
  number: 29,
  name: 'Ship',
  theme: 'ship',
  camera: {
    eye: 1.45,
    focal: 1050,
    horizon: 500,
    sky: '#3a7080',
    bounce: '#8a5a2a',
    ambient: 0.6,
    exposure: 1.95,
    saturation: 1.15,
    vignette: 1.1,
    // Lamplight is dim and the deck is long: small things are drawn a little larger than life to be found.
    enlarge: 3.2,
  },
  async build(stage) {
    // The ship lies a little askew to the eye, so that the starboard side opens out on the right.
    const askew = (fn) => stage.at([0.35, 0, 0], [-9], fn);
    askew(() => {
      structure(stage);
      guns(stage);
      stores(stage, quarters(stage));
    });
    await provisions(stage, askew);
    // Whatever hangs in the scene hangs from a nail that is drawn.
    nailPegs(stage);
  },
  sets: {
    A: {
      count: 30,
      multiple: ['banana', 3],
      difficulty: 'easy',
      extra: CREW,
      // A bomb would be taken for the cannon balls by the guns.
      without: ['stopwatch', 'fork-and-knife', 'nazar-amulet', 'mango', 'bomb'],
    },
    B: {
      count: 30,
      multiple: ['old-key', 2],
      difficulty: 'hard',
      extra: CARGO,
      without: ['coconut', 'pineapple', 'world-map', 'ring-buoy', 'meat-on-bone', 'bomb'],
    },
    C: { hunt: { icon: 'bottle-with-popping-cork', count: 20, hues: [-80, 80], turn: 30 } },
  },
};
