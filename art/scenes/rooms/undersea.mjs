// Scene 30, Undersea: the sea bed off the point, where an old ship lies heeled over in the sand among the corals.
// Sunlight comes down in shafts through blue water; kelp sways, bubbles rise, and the wreck's cargo is strewn about.
import { hanger } from '../kit/hangers.mjs';
import { dress } from '../kit/icons.mjs';
import { barrel } from '../kit/containers.mjs';
import { plain, wood } from '../kit/materials.mjs';
import { boulder, hull, rockFace } from '../kit/seaside.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { cannonBarrel } from '../kit/ship.mjs';
import {
  amphora,
  brainCoral,
  branchCoral,
  brokenMast,
  bubbles,
  distantWhale,
  kelp,
  mainmast,
  openWater,
  reefMound,
  ribs,
  seaFan,
  seaGrass,
  seabed,
  shafts,
  sunkCrate,
  tubeSponges,
} from '../kit/undersea.mjs';
import { add } from '../kit/vector.mjs';

/**
 * What the sea keeps: the wreck's gear and her passengers' things of her own day, and those who live here now. No
 * toys, games or kitchenware of a later age, and no cutlery to be lost among the grey coral.
 */
const WRECKAGE = [
  'turtle',
  'coin',
  'ring',
  'key',
  'military-medal',
  'crab',
  'skull',
  'money-bag',
  'old-key',
  'chains',
  'bell',
  'compass',
  'telescope',
  'hourglass-done',
  'dagger',
  'crossed-swords',
  'bottle-with-popping-cork',
  'locked',
  'knot',
  'diya-lamp',
  'nazar-amulet',
  'closed-umbrella',
  'link',
  'scroll',
  'gem-stone',
];
const TREASURE = [
  'hook',
  'military-medal',
  'trumpet',
  'coin',
  'ring',
  'crossed-swords',
  'bell',
  'chains',
  'skull',
  'crab',
  'spiral-shell',
  'old-key',
  'hourglass-done',
  'net-with-handle',
  '1st-place-medal',
  '3rd-place-medal',
  'sponge',
];

/** What swims here, and so is never laid on the sand or stood on a rock as if landed. */
const SWIMMERS = ['fish', 'shark', 'dolphin', 'jellyfish', 'squid', 'seal'];

/**
 * What neither list hides here: a bone the picture draws as a yellow shoe, and a die, which no one plays on the sea
 * bed; a crown, whose gold the blue water turns to weed, and a magnifier, whose lens takes the water's blue and reads
 * as a shell or a bubble.
 */
const NOT_HERE = ['bone', 'game-die', 'crown', 'magnifying-glass-tilted-left'];

/** The reef fish is one of the hunt's fish, and neither list's. */
const HUNTED = ['reef-fish'];

/**
 * How high the sand lies at (x, z): low dunes the currents have piled, falling away beyond the wreck. Near the eye
 * the bed is flat, where the sand's mesh is too coarse to follow a dune's curve closely enough to set things on it.
 */
const bedHeight = (x, z) =>
  0.25 * Math.min(1, Math.max(0, (z - 7) / 5)) * Math.sin(x * 0.7) * Math.sin(z * 0.5) +
  (z > 14 ? -(z - 14) * 0.12 : 0);

/**
 * A place on the sand from (x0, z0) to (x1, z1), a little longer either way, lying on the dunes rather than under
 * them: the things a set puts there lie in a drift against what stands beside it.
 */
function onSand(stage, [x0, z0, x1, z1]) {
  const [a, b] = [
    [x0 - 0.15, z0],
    [x1 + 0.15, z1],
  ];
  stage.rest([a[0], bedHeight(...a), a[1]], [b[0], bedHeight(...b), b[1]], { room: 1, tag: 'floor' });
}

function bed(stage) {
  const random = stage.randomFor('bed');
  stage.named('sand', () => {
    // The bed falls away gently into the distance, with low dunes the currents have piled.
    stage.mesh(
      24,
      20,
      (u, v) => {
        const [x, z] = [(u - 0.5) * 70, 1 + v * 60];
        return [x, bedHeight(x, z), z];
      },
      seabed(44, 30, 58),
      { repeatU: 70 / 3, repeatV: 60 / 3 },
    );
  });
  openWater(stage, { fog: '#0e4a7a', deep: '#041a2e', glare: '#3a98cc', eye: 1.9 });
  stage.named('water', () => {
    // Open water where only swimmers go: fish, jellyfish, sharks, dolphins, squid and octopuses keep station here,
    // nothing else is ever put.
    for (let k = 0; k < 18; k++) {
      const z = random(3.4, 8.5);
      stage.peg([random(-0.9, 0.9) * z * 0.55, random(0.9, 2.4), z], {
        drop: 0.4,
        width: 0.4,
        groups: ['fish', 'jellyfish', 'shark', 'dolphin', 'squid', 'octopus'],
      });
    }
    // Further out and higher, room for the big swimmers.
    for (let k = 0; k < 5; k++) {
      const z = random(8, 12);
      stage.peg([random(-0.8, 0.8) * z * 0.5, random(1.6, 3.0) + 0.8, z], {
        drop: 2.0,
        width: 1.6,
        groups: ['shark', 'dolphin', 'seal'],
      });
    }
    for (const p of [
      [-2.2, 1.6, 6.2],
      [2.4, 1.8, 6.6],
      [-1.2, 2.6, 9.4],
      [3.0, 2.4, 10.2],
    ])
      stage.peg(add(p, [0, 0.8, 0]), { drop: 1.8, width: 1.4, groups: ['shark', 'dolphin', 'seal'] });
  });
  stage.named('rocks', () => {
    const face = rockFace(200, 10, 34);
    for (const [x, z, rx, ry, rz] of [
      [-3.6, 5.6, 0.7, 0.45, 0.6],
      [-5.2, 9.5, 1.4, 1.1, 1.0],
      [4.0, 6.8, 0.8, 0.5, 0.6],
      [6.0, 12, 1.8, 1.6, 1.4],
      [-7.5, 16, 2.2, 2.4, 1.8],
      [2.4, 17, 1.2, 0.8, 0.9],
    ])
      boulder(stage, [x, -0.15, z], [rx, ry, rz], random, { texture: face, flat: 0.92, wrap: 0.2 });
  });
  return random;
}

function wreck(stage) {
  const random = stage.randomFor('wreck');
  stage.named('wreck', () => {
    hull(stage, [0.7, -0.4, 8.6], {
      length: 8.5,
      beam: 3,
      depth: 1.7,
      turn: [64, 4, 40],
      frames: 9,
      colour: '#5a4a34',
      rim: '#3a2a1a',
      thwarts: [-0.5, 0.1, 0.55],
      sheer: 0.4,
    });
    brokenMast(stage, [0.7, 0.2, 8.7], 3.0, [64, -22, 40]);
    // Her mainmast still stands, heeled with her, its rigging run down to her rails and its sail in rags.
    mainmast(stage, [2.0, 0.2, 9.8], [2.9, 5.9, 10.4], {
      chains: [
        [
          [0.6, 1.4, 8.0],
          [1.1, 1.45, 8.4],
        ],
        [
          [3.9, 1.3, 10.8],
          [4.3, 1.25, 11.2],
        ],
      ],
      hooks: [0.3, 0.44, 0.57],
      random: stage.randomFor('mainmast'),
    });
    // The iron hoops of her foremast's stump, each with its hook for the gear that was made fast there.
    stage.at([0.7, 0.2, 8.7], [64, -22, 40], () => {
      for (const [y, a] of [
        [0.9, 0],
        [1.6, 90],
        [2.2, 180],
        [1.2, 270],
      ])
        stage.at([0, y, 0], [a], () => hanger(stage, [0, 0, -0.17], { kind: 'hook', drop: 0.9, width: 0.4 }));
    });
    // What caught on the iron hooks of her raised rail as she went down.
    stage.at([0.7, -0.4, 8.6], [64, 4, 40], () => {
      for (const t of [-0.55, -0.25, 0.15, 0.45]) {
        const [x, y] = [-1.5 * (1 - t * t) ** 0.55, 1.7 * (1 + 0.4 * t * t)];
        hanger(stage, [x - 0.05, y + 0.02, t * 4.25], { kind: 'hook', drop: 1.0, width: 0.4 });
      }
    });
    brokenMast(stage, [-2.4, 0, 8.8], 1.6, [20, -75, 0], 0.12);
    // Planks and a spar sprung from her side, lying in the sand.
    for (const [x, z, yaw, l] of [
      [-1.2, 7.6, 25, 1.4],
      [2.8, 8.4, -40, 1.1],
      [-0.2, 5.8, 70, 0.9],
    ])
      stage.at([x, 0.02, z], [yaw, 0, 4], () => {
        box(stage, [0, 0, 0], [l, 0.05, 0.22], wood('#5a5a48'));
        stage.rest([-l / 2 + 0.1, 0.05, 0.11], [l / 2 - 0.1, 0.05, 0.11], { room: 0.8, tag: 'table' });
      });
  });
  stage.named('amphorae', () => {
    amphora(stage, [-1.6, -0.05, 8.3], 0.55, 20, 80, '#a8603a');
    amphora(stage, [2.1, 0, 9.2], 0.6, -30, 0, '#b87a4a');
    amphora(stage, [2.5, -0.05, 8.9], 0.5, 60, 75, '#9a5a3a');
  });
  stage.shows('vase');
  return random;
}

/**
 * The sand between the reefs and the wreck is no bare floor: what spilled from her hold as she heeled over lies
 * there half buried (a cannon off its carriage, barrels, a broken crate, cannon balls), with the ribs of an older
 * wreck showing through the sand, heaps of rubble stone, and sea grass in tufts. What a set hides here lies against
 * these, never alone out on the open sand.
 */
function spill(stage) {
  const random = stage.randomFor('spill');
  stage.named('spill', () => {
    // The cannon, tipped off its carriage and lying in the sand, muzzle towards the wreck.
    stage.at([-0.7, 0.08, 5.6], [0, -86, 14], () => cannonBarrel(stage, 0.9, { tint: '#3a4a4a', spec: 0.4 }));
    onSand(stage, [-0.9, 5.35, -0.3, 5.3]);
    // Its balls, rolled together in a hollow.
    for (const [x, z] of [
      [0.35, 5.2],
      [0.5, 5.3],
      [0.42, 5.42],
      [0.6, 5.15],
    ])
      lathe(
        stage,
        [x, 0, z],
        0.07,
        [
          [0.001, 0],
          [0.8, 0.3],
          [1, 1],
          [0.8, 1.7],
          [0.001, 2],
        ],
        plain(),
        { tint: '#2e3a3a', spec: 0.3 },
      );
    onSand(stage, [0.75, 5.0, 1.0, 4.95]);
    // Barrels, one standing and one sunk on its side, and a broken crate.
    barrel(stage, [1.9, -0.1, 6.5], 0.7);
    onSand(stage, [1.5, 6.25, 1.7, 6.2]);
    stage.at([-1.9, 0.2, 6.9], [30, 0, 90], () => barrel(stage, [0, -0.3, 0], 0.6));
    onSand(stage, [-1.6, 6.5, -1.3, 6.45]);
    stage.at([1.1, -0.05, 7.6], [-18, 6, 0], () => {
      box(stage, [0, 0, 0], [0.6, 0.35, 0.55], wood('#5a5444'));
      box(stage, [0.1, 0.35, 0.1], [0.4, 0.03, 0.3], wood('#6a6450'));
      stage.rest([-0.2, 0.37, 0.15], [0.2, 0.37, 0.15], { room: 0.6, tag: 'table' });
    });
    // The ribs of a far older boat, black and furred, curving up out of the sand, with the sand drifted in between
    // them and in their lee.
    ribs(stage, [1.05, 0, 3.15], { length: 1.5, h: 0.55, yaw: -24, count: 5, beam: 0.8, random, nails: [1, 3] });
    onSand(stage, [0.8, 3.35, 1.05, 3.3]);
    onSand(stage, [1.45, 3.75, 1.7, 3.8]);
    onSand(stage, [1.85, 4.5, 2.05, 4.55]);
    // Crates broken out of her hold, sunk to their middles.
    sunkCrate(stage, [0.45, 0, 2.75], 0.42, { yaw: -18 });
    sunkCrate(stage, [-2.1, 0, 5.4], 0.5, { yaw: 25, sunk: 0.14 });
    // Rubble in heaps, where stone ballast burst from her: stones near at hand, standing proud of the sand and lit
    // as the solid things they are, so that what rolled among them lies against them.
    const face = rockFace(200, 8, 36);
    for (const [x, z, r] of [
      [-1.2, 3.3, 0.16],
      [-1.0, 3.45, 0.11],
      [-1.35, 3.5, 0.1],
      [0.2, 7.2, 0.18],
      [0.45, 7.35, 0.12],
      [-0.4, 4.2, 0.12],
      [2.3, 4.8, 0.15],
      [0.35, 2.75, 0.13],
      [0.55, 2.9, 0.09],
      [1.95, 3.05, 0.14],
      [-0.35, 2.6, 0.1],
      // Further out, where the open sand lay bare between the spill and the reef.
      [-1.7, 4.9, 0.14],
      [1.35, 5.7, 0.15],
      [-1.05, 6.25, 0.13],
      [2.55, 5.9, 0.16],
      [-2.0, 4.3, 0.12],
      [-0.9, 7.0, 0.15],
      [2.0, 7.4, 0.16],
      [0.9, 4.6, 0.13],
      [-2.6, 6.0, 0.15],
      [3.0, 4.6, 0.14],
      [-0.2, 8.0, 0.16],
    ])
      boulder(stage, [x, 0, z], [r * 1.15, r, r * 0.9], random, { texture: face, flat: 0.9 });
    for (const [x0, x1, z] of [
      [-0.8, -0.55, 3.15],
      [-1.7, -1.45, 3.4],
      [-0.3, 0.0, 7.0],
      [-0.1, 0.2, 4.05],
      [2.0, 2.2, 4.6],
      [-0.9, -0.6, 2.95],
      [0.0, 0.3, 3.05],
      [0.6, 0.9, 3.9],
      [-0.7, -0.4, 3.75],
      [-1.5, -1.2, 3.9],
      [0.05, 0.3, 2.6],
      [0.7, 0.95, 2.75],
      [1.6, 1.85, 2.9],
      [-0.6, -0.4, 2.5],
      [1.15, 1.45, 4.3],
      [0.8, 1.1, 7.3],
      [-0.3, 0.0, 5.9],
      [-2.0, -1.75, 4.75],
      [1.05, 1.3, 5.55],
      [-1.4, -1.15, 6.1],
      [2.2, 2.45, 5.75],
      [-2.3, -2.05, 4.15],
      [-1.25, -1.0, 6.85],
      [1.65, 1.9, 7.25],
      [0.6, 0.85, 4.45],
      [-2.95, -2.7, 5.85],
      [2.7, 2.95, 4.45],
      [-0.55, -0.3, 7.85],
    ])
      onSand(stage, [x0, z, x1, z]);
    // Sea grass in tufts across the sand.
    for (const [x, z] of [
      [-0.2, 2.9],
      [0.5, 3.3],
      [-1.8, 4.4],
      [1.2, 4.4],
      [-0.3, 6.4],
      [0.8, 6.2],
      [2.6, 6.9],
      [-1.1, 7.8],
      [0.1, 8.2],
      [-2.4, 5.3],
      [1.7, 5.5],
    ])
      seaGrass(stage, [x, 0, z], random(0.3, 0.5), random, { tint: random.pick(['#6a9a4a', '#8aa84a', '#5a8a5a']) });
    onSand(stage, [0.3, 6.0, 0.6, 6.0]);
    onSand(stage, [-2.1, 5.1, -1.9, 5.1]);
    onSand(stage, [-1.0, 7.6, -0.7, 7.6]);
    // At the feet of the reefs and corals either side.
    for (const [x0, z0, x1, z1] of [
      [-2.2, 4.2, -1.5, 4.6],
      [1.6, 5.0, 2.4, 5.4],
      [-2.8, 7.2, -2.0, 7.0],
      [2.4, 7.6, 3.2, 7.9],
      [-2.9, 5.6, -2.3, 5.9],
      [2.2, 6.3, 2.8, 6.0],
      [-2.3, 2.8, -1.7, 2.7],
      [1.6, 2.7, 2.2, 2.9],
      [-2.6, 3.0, -2.1, 3.2],
      [2.0, 3.3, 2.5, 3.5],
      [-1.9, 3.9, -1.3, 4.1],
      [1.5, 3.9, 2.0, 4.2],
      [-2.2, 8.8, -1.4, 9.2],
    ])
      onSand(stage, [x0, z0, x1, z1]);
  });
  stage.shows('barrel', 'box', 'rock', 'log');
}

function reef(stage, random) {
  stage.named('coral', () => {
    for (const [x, z, s, tint] of [
      [-2.7, 3.6, 0.55, '#e8786a'],
      [-2.2, 3.3, 0.4, '#f0b060'],
      [2.9, 4.0, 0.5, '#f0a050'],
      [2.3, 3.5, 0.38, '#e86a8a'],
      [-3.9, 6.6, 0.7, '#d86a9a'],
      [-3.1, 6.0, 0.5, '#f08a5a'],
      [3.2, 7.2, 0.6, '#e86a5a'],
      [3.7, 5.9, 0.45, '#d8a0d0'],
      [-1.0, 11.5, 0.8, '#e89a6a'],
      [4.6, 10.6, 0.9, '#e87a7a'],
      [-4.4, 11.2, 0.9, '#f0a070'],
    ])
      branchCoral(stage, [x, 0, z], s, random, tint);
    for (const [x, z, r, tint] of [
      [-1.9, 4.9, 0.34, '#c8b070'],
      [1.9, 6.1, 0.4, '#a8c070'],
      [-3.0, 9.2, 0.5, '#d0a868'],
      [0.9, 3.9, 0.26, '#b8a0c8'],
    ])
      brainCoral(stage, [x, 0, z], r, tint);
    for (const [x, z, h, yaw, tint] of [
      [-4.1, 7.8, 1.4, 20, '#b05a9a'],
      [4.4, 9.5, 1.6, -25, '#8a5ab0'],
      [-2.2, 12.6, 1.3, 10, '#c06a8a'],
    ])
      seaFan(stage, [x, 0, z], h, yaw, tint);
    for (const [x, z, h, tint] of [
      [2.6, 2.9, 0.45, '#d89a40'],
      [-3.2, 4.4, 0.4, '#c87ab0'],
      [3.9, 5.5, 0.55, '#e8b050'],
      [-2.6, 7.6, 0.5, '#d8b040'],
      [2.8, 10.8, 0.7, '#c86aa0'],
    ])
      tubeSponges(stage, [x, 0, z], h, random, tint);
  });
  stage.named('far kelp', () => {
    // Beyond the wreck, forests of it rising to the light.
    const random = stage.randomFor('far kelp');
    for (const [x, z, h] of [
      [-3.2, 12.5, 8],
      [6.4, 14, 10],
      [0.4, 16, 9],
    ])
      kelp(stage, [x, 0, z], h, random);
  });
  stage.named('kelp', () => {
    for (const [x, z, h] of [
      [-2.6, 3.4, 2.6],
      [2.9, 3.8, 3.0],
      [-3.4, 5.2, 3.2],
      [-4.6, 9.8, 6.5],
      [5.2, 11.5, 8],
      [-1.8, 14, 8.5],
      [3.6, 15, 9.5],
      [3.4, 6.4, 3.4],
    ])
      kelp(stage, [x, 0, z], h, random);
  });
  stage.named('reef', () => {
    const face = rockFace(190, 12, 30);
    reefMound(stage, [-2.75, 0, 3.9], 0.85, random, { texture: face });
    reefMound(stage, [2.85, 0, 4.1], 0.8, random, { texture: face, tints: ['#f0a050', '#e86a8a', '#e8786a'] });
    reefMound(stage, [-3.6, 0, 7.0], 1.1, random, { texture: face, tints: ['#d86a9a', '#f08a5a'] });
    reefMound(stage, [3.4, 0, 8.2], 1.2, random, { texture: face });
  });
  stage.named('near reef', () => {
    // Dark heads of coral close in front, in shadow, framing the lit sand beyond.
    const face = rockFace(205, 18, 20);
    reefMound(stage, [-2.35, -0.1, 2.55], 0.6, random, { texture: face, tints: ['#a04a6a', '#b0603a'] });
    reefMound(stage, [2.45, -0.1, 2.6], 0.62, random, { texture: face, tints: ['#8a4a8a', '#b05a4a'] });
  });
  stage.named('far reef', () => {
    const face = rockFace(190, 10, 28);
    for (const [x, z, r] of [
      [-1.6, 13.5, 1.3],
      [4.6, 14.5, 1.5],
      [-5.2, 12.5, 1.4],
    ])
      reefMound(stage, [x, 0, z], r, random, { texture: face, tints: ['#d86a9a', '#e8786a', '#f0a050'] });
    for (const [x, z, h, yaw] of [
      [-0.6, 10.8, 1.6, 15],
      [2.6, 11.6, 1.4, -20],
    ])
      seaFan(stage, [x, 0, z], h, yaw, '#c06a8a');
  });
  stage.named('far rocks', () => {
    // Stacks of rock far off, grey-blue in the water, where the bed climbs again towards the point.
    const face = rockFace(205, 12, 30);
    for (const [x, z, rx, ry, rz] of [
      [-10, 22, 2.6, 5.5, 2.2],
      [-4.5, 25, 3.5, 2.4, 2.5],
      [7.5, 21, 2.2, 4.2, 2],
      [12, 24, 3, 6.5, 2.5],
      [2.5, 27, 4.5, 1.8, 2.5],
    ])
      boulder(stage, [x, -0.5, z], [rx, ry, rz], random, { texture: face, flat: 0.95, rest: false, wrap: 0.2 });
  });
  // A whale passing high over the wreck, near enough for the light off the sand to find her belly.
  stage.named('whale', () => distantWhale(stage, [-3.5, 5.6, 15], 8));
  shafts(stage, [-18, 18], [0, 22], 11.5);
  stage.named('bubbles', () => {
    bubbles(stage, [0.9, 0.3, 9.6], 3.5, 14, random);
    bubbles(stage, [-2.6, 0.2, 4.0], 2.2, 9, random);
  });
  stage.shows('coral');
}

async function strewn(stage) {
  // The wreck's anchor lying in the sand beyond her bow.
  await dress(stage, 'anchor', [-0.6, 0.0, 12.6], { size: 1.1, pose: 'l', turn: 30 });
}

export default {
  number: 30,
  name: 'Undersea',
  theme: 'sea',
  camera: {
    eye: 1.9,
    focal: 1000,
    horizon: 400,
    enlarge: 4.2,
    sky: '#3a8cc4',
    bounce: '#2a5060',
    ambient: 0.6,
    fog: '#0e4a7a',
    fogFrom: 4,
    fogRate: 0.095,
    exposure: 1.12,
    saturation: 1.3,
    vignette: 1.6,
  },
  async build(stage) {
    const random = bed(stage);
    wreck(stage);
    spill(stage);
    reef(stage, random);
    await strewn(stage);
    // Where the fish swim, at every depth: in among the near kelp either side, low over the spill and the rubble,
    // round the wreck and over her, and by the corals further out.
    stage.named('water', () => {
      const random = stage.randomFor('shoal');
      for (const [count, [x0, x1], [y0, y1], [z0, z1]] of [
        [14, [-3.0, -1.8], [0.4, 2.4], [3.6, 6.0]],
        [14, [2.0, 3.6], [0.4, 2.4], [3.8, 7.0]],
        [12, [-1.5, 1.8], [0.4, 1.6], [4.2, 7.0]],
        [10, [-2.4, 3.4], [1.7, 4.0], [8.0, 11.0]],
        [5, [-4.8, -3.4], [0.8, 3.0], [7.0, 11.5]],
        [5, [3.4, 4.8], [0.8, 3.0], [7.0, 11.5]],
      ])
        for (let k = 0; k < count; k++) {
          const z = random(z0, z1);
          // Room for a fish drawn large enough to see at that depth.
          stage.peg([random(x0, x1), random(y0, y1), z], { drop: 0.1 * z, width: 0.1 * z, groups: ['fish'] });
        }
    });
    stage.light([3, 30, 14], '#d8f4ff', 2.6, { aim: [0.4, 0, 8], span: 22, shaft: 0.012, shaftTo: 16, soft: 8 });
    // A lantern still burning warm in the wreck's hold draws the eye to her.
    stage.light([0.9, 0.9, 8.3], '#ffb860', 5, { fill: true });
  },
  sets: {
    A: {
      count: 30,
      multiple: ['shrimp', 3],
      difficulty: 'easy',
      afloat: SWIMMERS,
      extra: [...WRECKAGE, 'broken-chain', 'fishing-pole', 'skull-and-crossbones'],
      // The octopus is left to set B, and so are a passenger's mirror and chessmen, where it has less else to hide.
      // Pale paper fades into the blue water: no scroll. A blue gem is lost in the blue light on the sand.
      without: [
        ...['jellyfish', 'trident-emblem', 'telescope', 'closed-umbrella', 'octopus', 'scroll', 'mirror'],
        ...['chess-pawn', 'gem-stone', ...NOT_HERE, ...HUNTED],
      ],
    },
    B: {
      count: 30,
      multiple: ['jellyfish', 2],
      difficulty: 'hard',
      afloat: SWIMMERS,
      // What the wreck flew, carried and fished with and her surgeon's flask, beside her treasure; and a turtle come
      // to look.
      extra: [
        ...TREASURE,
        'skull-and-crossbones',
        'pirate-flag',
        'ring-buoy',
        'locked-with-key',
        'fishing-pole',
        'funeral-urn',
        'axe',
        'abacus',
        'horseshoe',
        'alembic',
        'turtle',
        'honey-pot',
      ],
      without: ['shrimp', ...NOT_HERE, ...HUNTED],
    },
    // The fish swim, among the kelp and round the wreck; none lies on the sand as if dead.
    C: { hunt: { icon: 'fish', count: 20, hues: [-170, 170], afloat: ['fish'] } },
  },
};
