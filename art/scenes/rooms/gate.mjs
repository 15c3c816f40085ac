// Scene 1, the Gate: the iron gate in the garden wall of the old house at sunset, a gardener's lean-to at its
// side, a bench under the hedge, the house itself beyond the trees.
import { barrel, crate, pot, sack } from '../kit/containers.mjs';
import { lantern } from '../kit/fixtures.mjs';
import { HUNG, hungOnly, table } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { forgedHook } from '../kit/ironwork.mjs';
import { boards, ground, plain, stone, wood } from '../kit/materials.mjs';
import { box } from '../kit/shapes.mjs';
import {
  bench,
  border,
  foliage,
  grass,
  distantHouse,
  gateLeaf,
  hedge,
  leanTo,
  pillar,
  planter,
  sky,
  wall,
} from '../kit/outdoor.mjs';
import { painted } from '../kit/textures.mjs';
import { broadleaf } from '../kit/woodland.mjs';

const WALL_Z = 6.2;
const STREET = ['top-hat', 'handbag', 'glasses', 'watch', 'compass', 'backpack', 'old-key', 'envelope'];

function grounds(stage) {
  stage.named('ground', () => {
    stage.tiled([-30, 0, 60], [60, 0, 0], [0, 0, -58], ground(80, 28, 26));
    const path = painted(
      100,
      800,
      '<path d="M30 0H70Q66 300 62 560Q60 700 78 800H22Q40 700 38 560Q34 300 30 0z" fill="#fff"/>',
    );
    stage.tiled([-1.4, 0.004, 40], [2.8, 0, 0], [0, 0, -38], ground(30, 14, 48, { mud: 0.9 }), { mask: path });
    // Things lie where the grass meets the path, along the foot of the wall and in the shed, not in the open.
    for (const [x0, x1, z] of [
      [-1.7, -1.2, 4.0],
      [1.0, 1.4, 4.3],
      [-3.4, -1.9, 5.9],
      [0.9, 2.0, 5.9],
      [2.2, 3.4, 5.2],
      [-3.0, -2.2, 4.6],
      [-2.2, -1.4, 3.3],
      // Under the bench and at the foot of the potting table, and where the path meets the step.
      [-3.3, -2.8, 3.9],
      [2.3, 2.7, 4.1],
      [-1.15, -0.8, 5.6],
      [0.8, 1.15, 5.6],
      [3.0, 3.4, 3.7],
      [-0.75, -0.45, 4.6],
    ]) {
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
    }
  });
}

function gateway(stage) {
  stage.named('wall', () => {
    const texture = stone(30, 22, 56, { rows: 6 });
    wall(stage, [-9, -1.75], WALL_Z, 1.7, 0.5, { texture, top: [-3.9, -1.75] });
    wall(stage, [1.75, 9], WALL_Z, 1.7, 0.5, { texture, top: null });
    // Forged hooks in the wall's face, big enough to read from the path, put in where each was wanted, not in a row.
    for (const [x, y] of [
      [-3.55, 1.42],
      [-2.6, 1.12],
      [-2.1, 1.5],
      [2.3, 1.3],
    ])
      forgedHook(stage, [x, y, WALL_Z], { size: 1.3, drop: 0.6, groups: HUNG });
  });
  stage.named('creeper', () => {
    // Creeper over the top of the wall, hanging down its face here and there.
    const random = stage.randomFor('creeper');
    for (const [x, hang] of [
      [-3.45, 0.12],
      [-2.8, 0.1],
      [-2.25, 0.14],
      [2.15, 0.1],
    ])
      foliage(
        stage,
        [x + random(-0.2, 0.2), 1.78 - hang / 2, WALL_Z - 0.05],
        [0.45, hang / 2 + 0.12, 0.12],
        84 + random(-8, 8),
        random,
      );
  });
  stage.named('pillar', () => {
    // Nothing hangs on the pillars' dressed faces: the gate's own hooks and the wall's take what hangs here.
    hungOnly(
      stage,
      () => {
        for (const x of [-1.5, 1.5]) pillar(stage, [x, 0, WALL_Z - 0.05], 0.55, 2.5);
      },
      { keep: [] },
    );
    for (const x of [-1.5, 1.5])
      stage.rest([x - 0.15, 2.6, WALL_Z + 0.05], [x + 0.15, 2.6, WALL_Z + 0.05], { room: 0.4, tag: 'table' });
  });
  stage.named('gate', () => {
    hungOnly(stage, () => {
      gateLeaf(stage, [-1.22, 0, WALL_Z + 0.25], 1.2, 2.1, -8, { pegs: 3, hooks: true });
      gateLeaf(stage, [1.22, 0, WALL_Z + 0.25], 1.2, 2.1, -25, { mirrored: true, pegs: 2, hooks: true });
    });
    // Beyond the gate, seen between its bars.
    stage.rest([-0.9, 0, WALL_Z + 1.2], [0.9, 0, WALL_Z + 1.2], { room: 1, tag: 'floor' });
    stage.rest([-1.2, 0, WALL_Z + 0.6], [-0.4, 0, WALL_Z + 0.6], { room: 1, tag: 'floor' });
  });
  // A lantern on an iron bracket at the front of each pillar, lit for the evening.
  stage.named('pillar', () => {
    for (const x of [-1.5, 1.5]) {
      box(stage, [x, 2.3, WALL_Z - 0.32], [0.035, 0.035, 0.3], plain(), { tint: '#2a2826', spec: 0.4 });
      lantern(stage, [x, 1.98, WALL_Z - 0.28], 1.8, { chain: 0.34, fill: true });
    }
  });
  stage.named('step', () => {
    box(stage, [0, 0, WALL_Z - 0.15], [2.3, 0.12, 0.5], stone(30, 8, 60, { rows: 3 }));
    // Things stand at the step's ends: its middle stays clear, so the walk up to the lit door shows.
    for (const [x0, x1] of [
      [-0.85, -0.42],
      [0.42, 0.85],
    ])
      stage.rest([x0, 0.12, WALL_Z - 0.1], [x1, 0.12, WALL_Z - 0.1], { room: 0.6, tag: 'table' });
    // A pot of flowers at each end of the step.
    const random = stage.randomFor('step pots');
    for (const x of [-1.02, 1.02]) pot(stage, [x, 0.12, WALL_Z - 0.05], 0.24, random);
  });
  stage.named('pots', () => {
    // A stack of flower pots by the right pillar, and a birdhouse on a pole by the bench.
    const random = stage.randomFor('stacked pots');
    for (const [x, y, z, size] of [
      [1.95, 0, 6.55, 0.3],
      [2.25, 0, 6.6, 0.28],
      [2.1, 0.27, 6.6, 0.26],
    ])
      pot(stage, [x, y, z], size, random);
    stage.rest([1.9, 0.54, 6.5], [2.3, 0.54, 6.5], { room: 0.4, tag: 'table' });
  });
  stage.named('birdhouse', () => {
    box(stage, [-1.95, 0, 3.85], [0.07, 1.5, 0.07], wood('#6a4a30'));
    box(stage, [-1.95, 1.5, 3.75], [0.36, 0.3, 0.3], boards(20, 40, 40, 3));
    box(stage, [-1.95, 1.8, 3.7], [0.46, 0.04, 0.4], wood('#5a3a2a'));
    stage.rest([-2.1, 1.84, 3.75], [-1.8, 1.84, 3.75], { room: 0.4, tag: 'table' });
    stage.rest([-2.1, 1.5, 3.72], [-1.8, 1.5, 3.72], { room: 0.3, tag: 'table' });
    forgedHook(stage, [-1.95, 1.25, 3.815], { size: 0.9, drop: 0.6, groups: HUNG });
  });
  // Tall things lean against the wall beside the right pillar, clear of the border.
  stage.named('wall', () =>
    stage.rest([1.8, 0, 5.95], [2.15, 0, 5.95], {
      room: 1.4,
      tag: 'floor',
      groups: ['ladder', 'broom', 'shovel', 'scooter', 'board'],
    }),
  );
  stage.shows('box');
}

function beyond(stage) {
  const random = stage.randomFor('beyond');
  // The house stands at the end of the walk, framed by the pillars, the sun going down just to its right.
  sky(stage, { z: 90, width: 150, height: 60, sun: 0.568, sunHeight: 0.5 });
  distantHouse(stage, [0.2, 0, 28], [7, 6.2, 5], random);
  stage.named('house', () => {
    // Its door stands open on a lit hall.
    stage.flat([-0.35, 2.3, 27.97], [1.1, 0, 0], [0, -2.3, 0], plain(), { tint: '#ffc070', glow: 1.6 });
    box(stage, [0.2, 2.3, 27.9], [1.5, 0.15, 0.1], stone(30, 10, 62, { rows: 1 }));
  });
  stage.named('far garden', () => {
    // Clipped yews each side of the walk beyond the gate, the gap between them open to the sunset.
    const yews = stage.randomFor('yews');
    for (const [x, z, r, h] of [
      [-2.3, 12, 0.7, 1.2],
      [-3.6, 12.5, 0.8, 1.1],
      [2.6, 12, 0.7, 1.25],
      [3.9, 12.6, 0.8, 1.05],
      [-1.7, 17, 0.6, 1.0],
      [2.2, 17.5, 0.6, 1.0],
    ])
      foliage(stage, [x, h, z], [r, h, r], 86 + yews(-6, 6), yews);
  });
  stage.named('trees', () => {
    for (const [x, z, h] of [
      [-8, 16, 9],
      [-12, 24, 14],
      [8, 18, 10],
      [13, 26, 14],
    ]) {
      // Limes and beeches of the old grounds, crowned against the sunset.
      broadleaf(stage, [x, 0, z], h, random, { hues: [88, 80, 100], spread: h * 0.34, masses: 48 });
    }
  });
}

function shed(stage) {
  const random = stage.randomFor('shed');
  // Of the shed's pegs, only a few have anything on them.
  stage.named('shed', () =>
    hungOnly(stage, () => leanTo(stage, [2.75, 0, 4.5], 1.9, 2.5, 1.1), { keep: [0, 3, 4, 7, 10], hook: 1.2 }),
  );
  stage.named('potting table', () => stage.at([2.7, 0, 4.45], [-6], () => table(stage, 1.4, 0.55, 0.8)));
  stage.named('pots', () => {
    for (const [x, y, z, s] of [
      [2.25, 0.8, 4.75, 0.2],
      [3.2, 0.8, 4.7, 0.24],
      [2.8, 0, 5.0, 0.35],
      [2.35, 0, 4.15, 0.4],
    ])
      pot(stage, [x, y, z], s, random);
  });
  stage.named('barrel', () => {
    barrel(stage, [3.75, 0, 4.7], 0.9);
    // Its lid, which takes a thing or two.
    stage.rest([3.6, 0.9, 4.6], [3.9, 0.9, 4.6], { room: 0.5, tag: 'table' });
  });
  // A lantern hung under the roof by the corner post, lit against the dusk.
  stage.named('shed', () => lantern(stage, [1.98, 2.02, 4.62], 0.7, { chain: 0.3 }));
  stage.named('sacks', () => sack(stage, [3.25, 0, 5.3], 0.5));
  stage.named('crate', () => crate(stage, [3.4, 0, 3.8], 0.45, 20));
  stage.named('shed', () => {
    for (const [x, y] of [
      [1.85, 1.55],
      [1.85, 1.05],
      [3.65, 1.55],
      [3.65, 1.0],
    ])
      forgedHook(stage, [x, y, 3.94], { drop: 0.8 });
  });
}

/** The flagged path up to the gate: worn stones, tufts at its edges, and what was dropped beside it. */
async function path(stage) {
  const random = stage.randomFor('path');
  stage.named('path', () => {
    for (let z = 2.9, row = 0; z < WALL_Z - 0.5; z += random(0.42, 0.5), row++) {
      const across = row % 2 ? [-0.25, 0.24] : [-0.3, 0.2];
      for (const x of across) {
        const [w, d] = [random(0.38, 0.46), random(0.3, 0.38)];
        box(
          stage,
          [x + random(-0.06, 0.06), 0, z],
          [w, 0.035, d],
          stone(32, 10, 58 + random(-6, 6), { rows: 2, metres: 0.6 }),
        );
      }
    }
    for (const side of [-1, 1]) {
      for (let z = 2.9; z < WALL_Z - 0.4; z += 0.32)
        box(
          stage,
          [side * (0.62 + random(-0.03, 0.03)), 0, z],
          [0.16, 0.08, 0.3],
          stone(30, 8, 50, { rows: 1, metres: 0.5 }),
        );
    }
    // Along the kerb of the path, in the tufts between its edging stones and the borders: never out on the flags.
    for (const [x0, x1, z] of [
      [-0.84, -0.68, 3.35],
      [0.68, 0.84, 3.9],
      [-0.84, -0.68, 4.7],
      [0.68, 0.84, 5.3],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  // Loose stones kicked to the path's edges, tufts round them and leaves blown against them.
  const kerb = stage.randomFor('kerb');
  stage.named('kerb', () => {
    for (let i = 0; i < 16; i++) {
      const side = i % 2 ? 1 : -1;
      const [w, z] = [kerb(0.08, 0.16), kerb(3.0, 5.8)];
      box(stage, [side * kerb(0.66, 0.8), 0, z], [w, w * 0.5, w * 0.8], stone(30, 8, 46 + kerb(-8, 8), { rows: 1 }));
    }
    const tufts = [];
    for (let i = 0; i < 22; i++) tufts.push([(i % 2 ? 1 : -1) * kerb(0.64, 0.86), kerb(3.0, 5.9)]);
    grass(stage, tufts, 0.2);
  });
  // The near flags, least swept: moss in their joints and the first leaves of autumn.
  const near = stage.randomFor('near flags');
  stage.named('grass', () => {
    const tufts = [];
    for (let i = 0; i < 10; i++) tufts.push([near(-0.5, 0.5), near(2.8, 3.9)]);
    grass(stage, tufts, 0.16);
  });
  for (let i = 0; i < 7; i++) {
    await dress(stage, near.pick(['fallen-leaf', 'maple-leaf']), [near(-0.5, 0.5), 0.04, near(2.8, 4.0)], {
      size: 0.13,
      pose: 'l',
      turn: near(-70, 70),
      group: 'leaf',
    });
  }
  for (let i = 0; i < 10; i++) {
    const side = i % 2 ? 1 : -1;
    await dress(stage, kerb.pick(['fallen-leaf', 'maple-leaf']), [side * kerb(0.64, 0.8), 0.03, kerb(3.0, 5.6)], {
      size: 0.12,
      pose: 'l',
      turn: kerb(-60, 60),
      group: 'leaf',
    });
  }
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 26; i++) points.push([random.pick([-1, 1]) * random(0.55, 0.82), random(2.9, 5.8)]);
    grass(stage, points, 0.24);
    // Tufts between the flags too, where the path is least walked.
    const between = stage.randomFor('tufts between the flags');
    const more = [];
    for (let i = 0; i < 10; i++) more.push([between(-0.45, 0.45), between(3.0, 5.6)]);
    grass(stage, more, 0.14);
  });
  stage.named('crate', () => {
    // A crate left by the path's near end, and pots of flowers beside it.
    // Low enough that only small things stand on it: a scooter up on a crate would look put there for show.
    crate(stage, [1.5, 0, 3.05], 0.5, 10, { room: 0.3 });
    const random = stage.randomFor('near pots');
    pot(stage, [1.95, 0, 3.35], 0.3, random);
  });
  for (let i = 0; i < 6; i++) {
    await dress(stage, random.pick(['fallen-leaf', 'maple-leaf']), [random(-0.45, 0.45), 0.04, random(3.0, 5.5)], {
      size: 0.12,
      pose: 'l',
      turn: random(-60, 60),
      group: 'leaf',
    });
  }
}

async function garden(stage) {
  const random = stage.randomFor('garden');
  stage.named('hedge', () => {
    // Yellower than the borders: the low sun catches the hedge tops.
    hedge(stage, [-3.5, 0, 5.3], [3.0, 1.3, 0.8], random, 80);
    hedge(stage, [-4.0, 0, 3.6], [1.2, 1.1, 0.8], random, 84);
  });
  stage.named('bench', () => bench(stage, [-2.5, 0, 4.5], 1.3, 8));
  // Tall things lean against the hedge at the bench's end, clear of the border.
  stage.named('hedge', () =>
    stage.rest([-1.74, 0, 4.95], [-1.6, 0, 4.95], {
      room: 1.4,
      tag: 'floor',
      groups: ['ladder', 'broom', 'shovel', 'scooter', 'board'],
    }),
  );
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 70; i++) {
      const z = random(3.0, 6.0);
      const side = random.pick([-1, 1]);
      points.push([side * random(1.25, 4.2) + random(-0.1, 0.1), z]);
    }
    grass(stage, points, 0.28);
  });
  stage.named('shrubs', () => {
    foliage(stage, [-2.95, 0.3, 3.5], [0.5, 0.45, 0.4], 96, random);
    foliage(stage, [2.3, 0.25, 2.9], [0.55, 0.45, 0.4], 104, random);
  });
  stage.named('border', () => {
    border(stage, [-1.15, 2.75, 5.8], random);
    border(stage, [1.15, 3.45, 5.3], random, 110);
  });
  for (let i = 0; i < 26; i++) {
    const side = random.pick([-1, 1]);
    const [x, z] = [side * 1.15 + random(-0.12, 0.12), random(side < 0 ? 2.8 : 3.5, side < 0 ? 5.8 : 5.3)];
    await dress(stage, random.pick(['blossom', 'hibiscus']), [x, random(0.25, 0.4), z - 0.2], {
      size: random(0.1, 0.14),
      group: 'blossom',
    });
  }
  stage.named('flower bed', () => planter(stage, [-2.1, 0, 3.0], 1.1, 0.35));
  for (let i = 0; i < 12; i++) {
    const icon = random.pick(['blossom', 'hibiscus', 'tulip', 'herb']);
    await dress(stage, icon, [-2.58 + i * 0.088, 0.3, 3.05 + random(0, 0.2)], {
      size: random(0.12, 0.18),
      group: icon === 'tulip' ? 'flower' : 'blossom',
    });
  }
  stage.named('pots', () => {
    for (const [x, z, s] of [
      [-1.85, 5.4, 0.42],
      [-3.3, 4.2, 0.36],
      [1.3, 5.7, 0.38],
    ])
      pot(stage, [x, 0, z], s, random);
  });
  stage.named('urn', () => pot(stage, [-2.2, 1.78, WALL_Z + 0.2], 0.4, random));
  for (const [x, z] of [
    [-1.9, 4.1],
    [0.7, 3.8],
    [1.2, 5.2],
    [-0.4, 5.6],
    [-3.2, 5.0],
    [0.2, 3.2],
    [-0.8, 4.5],
  ]) {
    await dress(stage, 'fallen-leaf', [x, 0.005, z], { size: 0.12, pose: 'l', turn: random(-60, 60) });
  }
  stage.light([-14, 5, 1], '#ffb070', 2.6, { aim: [0, 0.5, 6], span: 16, soft: 2 });
  // The sun itself, low beyond the gate: it rims the bars and lays long light up the path.
  stage.light([14, 8, 80], '#ffa860', 1.3, { aim: [0, 0.5, 5], span: 12, soft: 2 });
  stage.light([2, 6, -4], '#7888c0', 0.4, { fill: true });
  // The lanterns and the lit walk warm the gateway itself.
  stage.light([0, 2.6, 5.2], '#ffc080', 0.9, { soft: 3 });
}

export default {
  number: 1,
  name: 'Gate',
  theme: 'gate',
  camera: {
    eye: 1.7,
    focal: 1200,
    horizon: 500,
    // Small things out of doors are drawn larger than life, or nobody could find them.
    enlarge: 3.6,
    sky: '#9088b8',
    bounce: '#a07048',
    ambient: 0.5,
    fog: '#c89080',
    fogFrom: 9,
    fogRate: 0.008,
    exposure: 1.2,
    vignette: 1.35,
    saturation: 1.28,
  },
  async build(stage) {
    grounds(stage);
    beyond(stage);
    gateway(stage);
    shed(stage);
    await garden(stage);
    await path(stage);
  },
  sets: {
    // What is carried in the street more than dropped in a garden is left to other scenes.
    A: { count: 30, multiple: ['rock', 3], difficulty: 'easy', without: STREET },
    // A shovel fits no hiding place but the top of a pillar, where it lies behind the cap: the hunt has one.
    B: {
      count: 30,
      multiple: ['snail', 2],
      difficulty: 'hard',
      // The garden's own small things, so that the harder list is mostly new.
      extra: [
        'four-leaf-clover',
        'wind-chime',
        'horseshoe',
        'hyacinth',
        'wilted-flower',
        'baby-chick',
        'package',
        'tennis',
        'baseball',
        'flying-disc',
        // Left on the gate's hooks.
        'scarf',
        'billed-cap',
      ],
      without: [...STREET, 'shovel'],
    },
    // Twenty tools of the gardener's lean-to and the workshop, each a different one.
    C: {
      hunt: {
        icons: [
          'hammer',
          'magnifying-glass-tilted-left',
          'wrench',
          'fishing-pole',
          // No saw nor axe: their pictures hang too far below any hook to be seen held by it.
          'gear',
          'knot',
          'pick',
          'shovel',
          'clamp',
          'magnet',
          'flashlight',
          'paintbrush',
          'straight-ruler',
          'ladder',
          'plunger',
          'scissors',
          'bucket',
          'broom',
          'triangular-ruler',
          'toolbox',
        ],
      },
    },
  },
};
