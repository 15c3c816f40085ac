// Scene 23, the Tree: the great fig of the lost city in the late afternoon, grown over the gate of a ruined shrine.
// Its roots pour down over the lintel and the walls like wax; a beam of sun comes through the canopy onto the
// doorway it has swallowed, and butterflies drift in the green shade among the ferns.
import { jar } from '../kit/containers.mjs';
import { dress } from '../kit/icons.mjs';
import { bark, boulder, limb } from '../kit/frontier.mjs';
import { ground } from '../kit/materials.mjs';
import { foliage } from '../kit/outdoor.mjs';
import { box } from '../kit/shapes.mjs';
import {
  fallenDrum,
  ferns,
  forestBackdrop,
  greatTree,
  hangingVines,
  jungleTree,
  mossyStone,
  ruinedWall,
  stoneDoorway,
} from '../kit/ruins.mjs';

const TREE = [1.5, 0, 9.6];
const DOOR = [-1.9, 0, 8.7];
const CREEPERS = ['butterfly', 'bug', 'beetle', 'snail', 'spider', 'lizard', 'snake', 'bee'];

function afternoon(stage) {
  forestBackdrop(stage, { z: 60, width: 140, height: 80, horizon: 0.75 });
  // A beam of late sun through a gap in the canopy onto the swallowed doorway; the green shade; warm bounce.
  stage.light([-14, 24, 2], '#ffd890', 2.5, { aim: [-1, 0.5, 8.5], span: 14, soft: 2, shaft: 0.003, shaftTo: 20 });
  stage.light([3, 9, -4], '#88a890', 0.55, { fill: true });
  stage.light([0, 1, 5], '#b89a68', 0.3, { fill: true });
}

function shrine(stage) {
  const random = stage.randomFor('shrine');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 80], [80, 0, 0], [0, 0, -78], ground(44, 30, 28, { mud: 1.0 }));
  });
  stage.named('walls', () => {
    ruinedWall(stage, [-7.5, -3.2], 10.6, 0.8, [1.4, 3.2], random);
    ruinedWall(stage, [4.2, 8.5], 11.0, 0.8, [1.0, 2.6], random);
  });
  stage.named('doorway', () => stage.at(DOOR, [8], () => stoneDoorway(stage, 1.3, 2.3)));
  stage.named('tree', () =>
    greatTree(stage, TREE, 1.3, 6.5, random, {
      // Over the lintel and down the jambs of the doorway, and out across the ground towards the viewer.
      reaching: [
        [[DOOR[0] - 0.9, 0.1, DOOR[2] - 0.2], 2.4],
        [[DOOR[0] + 0.6, 2.9, DOOR[2] - 0.4], 0.6],
        [[DOOR[0] + 0.95, 0.1, DOOR[2] - 0.5], 1.2],
        [[-0.4, 0.02, 4.8], 0.1],
        [[2.6, 0.02, 4.0], 0.15],
        [[4.8, 0.02, 6.0], 0.1],
      ],
    }),
  );
  stage.named('trees', () => {
    jungleTree(stage, [-9, 0, 20], 12, random, { girth: 0.55, hue: 98 });
    jungleTree(stage, [10.5, 0, 19], 11, random, { girth: 0.5, hue: 90 });
  });
  stage.named('blocks', () => {
    // Stones the roots have pushed out of the walls.
    for (const [x, z, s, yaw] of [
      [-3.6, 8.6, 0.55, 18],
      [-4.3, 8.1, 0.45, -20],
      [4.4, 9.0, 0.6, 10],
      [5.2, 8.4, 0.45, 34],
      [-0.9, 7.6, 0.4, -8],
    ]) {
      stage.at([x, 0, z], [yaw], () =>
        box(stage, [0, 0, 0], [s, s * 0.7, s * 0.8], mossyStone(62, { rows: 1, metres: 1 })),
      );
      stage.rest([x - s * 0.3, s * 0.7, z - 0.05], [x + s * 0.3, s * 0.7, z - 0.05], { room: 0.6, tag: 'table' });
    }
    fallenDrum(stage, [3.2, 0, 6.4], 0.3, 1.1, -22);
    for (const [x, z, s] of [
      [-2.9, 6.8, 0.5],
      [-2.5, 7.1, 0.38],
    ])
      jar(stage, [x, 0, z], s, random);
  });
}

function undergrowth(stage) {
  const random = stage.randomFor('undergrowth');
  stage.named('vines', () => {
    hangingVines(stage, [-1.6, 5.6, 8.6], 3.0, 3.4, random, { strands: 7 });
    hangingVines(stage, [4.6, 5.4, 9.6], 2.4, 3.0, random, { hue: 102, strands: 5 });
  });
  stage.named('shrubs', () => {
    for (const [x, z, r] of [
      [-3.4, 5.0, 0.5],
      [2.4, 4.6, 0.42],
      [-5.2, 9.6, 0.7],
      [6.3, 10.6, 0.7],
      [0.4, 8.2, 0.4],
      [-1.2, 4.2, 0.32],
    ]) {
      foliage(stage, [x, r * 0.7, z], [r, r * 0.8, r * 0.8], 98 + random(-10, 10), random);
      // Twigs at the front where butterflies settle and beetles climb.
      for (const dx of [-0.5, 0, 0.5])
        stage.peg([x + dx * r, r * random(0.6, 1.1), z - r * 0.82], { drop: 0.9, width: 0.3, groups: CREEPERS });
    }
  });
  stage.named('ferns', () => {
    const points = [];
    for (let i = 0; i < 40; i++) {
      const z = random(3, 12);
      const x = random(-0.85, 0.85) * z * 0.9;
      if (Math.abs(x - TREE[0]) > 2.2 || z < 8) points.push([x, z]);
    }
    points.sort((a, b) => b[1] - a[1]);
    ferns(stage, points, 0.75);
    for (const [x, z] of points.filter((_, k) => k % 3 === 0))
      stage.peg([x, 0.3, z - 0.02], { drop: 0.8, width: 0.3, groups: CREEPERS });
  });
  stage.named('near', () => {
    // The near ground: a fallen limb of the fig, mossy stones, and ferns crowding in from the sides.
    limb(stage, [-4.2, 0.12, 3.6], [0.0, 0.08, 2.8], 0.1, 0.06, bark('#6a5a48'), { bow: [0, 0.1, 0.3] });
    stage.rest([-2.4, 0.2, 3.25], [-0.8, 0.17, 2.95], { room: 1.2, tag: 'table' });
    for (const x of [-1.9, -1.2, -0.5])
      stage.peg([x, 0.16, 3.0 + (x + 0.5) * -0.1], { drop: 0.8, width: 0.3, groups: CREEPERS });
    ferns(
      stage,
      [
        [-3.3, 2.6],
        [-2.5, 2.4],
        [2.3, 2.5],
        [3.2, 2.9],
        [1.0, 2.3],
      ],
      0.9,
    );
    for (const [x, z] of [
      [-1.6, 2.6],
      [1.3, 2.5],
      [2.2, 2.9],
    ])
      stage.peg([x, 0.35, z - 0.02], { drop: 0.8, width: 0.3, groups: CREEPERS });
    for (const [x0, x1, z] of [
      [-1.9, -1.3, 2.6],
      [0.2, 0.7, 2.5],
      [1.5, 2.0, 2.9],
      [-0.4, 0.1, 3.3],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
  });
  stage.named('tree', () => {
    // On the face of the trunk, the walls and the doorway, where butterflies settle in the sun.
    for (let y = 1.2; y < 4.6; y += 0.8)
      for (const a of [-0.9, -0.45, 0, 0.45, 0.9])
        stage.peg([TREE[0] + Math.sin(a) * 1.9, y, TREE[2] - Math.cos(a) * 1.9], {
          drop: 0.7,
          width: 0.3,
          groups: CREEPERS,
        });
    for (const [x, y, z] of [
      [-6.6, 1.2, 10.55],
      [-5.6, 2.0, 10.55],
      [-4.4, 1.0, 10.55],
      [-3.7, 2.2, 10.55],
      [4.8, 1.0, 10.95],
      [5.8, 1.8, 10.95],
      [6.9, 1.1, 10.95],
      [7.8, 1.6, 10.95],
      [DOOR[0] - 0.9, 1.3, DOOR[2] - 0.05],
      [DOOR[0] + 0.9, 1.6, DOOR[2] - 0.05],
    ])
      stage.peg([x, y, z], { drop: 0.7, width: 0.3, groups: CREEPERS });
  });
  stage.named('rocks', () => {
    for (const [x, z, r] of [
      [-2.2, 4.0, 0.36],
      [1.2, 3.6, 0.3],
      [3.6, 4.6, 0.4],
      [-0.2, 6.0, 0.26],
    ]) {
      boulder(stage, [x, r * 0.3, z], [r, r * 0.7, r * 0.8], random, mossyStone(56, { rows: 1, metres: 1 }));
      stage.rest([x - r * 0.35, r * 0.95, z - r * 0.2], [x + r * 0.35, r * 0.95, z - r * 0.2], {
        room: 0.5,
        tag: 'table',
      });
    }
  });
  stage.named('ground', () => {
    // Among the roots, at the foot of the stones and beside the rocks: never out on the open ground.
    for (const [x0, x1, z] of [
      [-3.4, -2.6, 3.8],
      [0.6, 1.0, 3.3],
      [2.8, 3.3, 4.4],
      [-1.0, -0.4, 5.8],
      [-3.3, -2.9, 8.2],
      [-4.6, -3.9, 7.8],
      [3.8, 4.6, 8.6],
      [4.9, 5.6, 8.0],
      [-1.4, -0.6, 7.3],
      [0.0, 0.6, 8.0],
      [2.2, 2.8, 8.4],
      [-2.5, -1.5, 9.6],
      [2.6, 3.4, 6.0],
      [-0.6, 0.2, 4.6],
      [1.8, 2.4, 5.4],
      [-4.2, -3.6, 6.2],
      [5.6, 6.2, 7.0],
      [-5.4, -4.8, 7.0],
      [3.6, 4.2, 3.6],
      [-4.4, -3.8, 4.6],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  for (let i = 0; i < 18; i++) {
    const z = random(3.5, 11);
    await dress(
      stage,
      random.pick(['fallen-leaf', 'leaf-fluttering-in-wind']),
      [random(-0.8, 0.8) * z * 0.7, 0.005, z],
      {
        size: 0.14,
        pose: 'l',
        turn: random(-60, 60),
        group: 'leaf',
      },
    );
  }
  stage.shows('leaf', 'rock', 'jar', 'vase', 'plant');
}

export default {
  number: 23,
  name: 'Tree',
  theme: 'lostcity',
  camera: {
    eye: 1.5,
    focal: 950,
    horizon: 470,
    enlarge: 10,
    sky: '#a8c8a0',
    bounce: '#6a5a38',
    ambient: 0.62,
    fog: '#8aa878',
    fogFrom: 18,
    fogRate: 0.005,
    exposure: 1.05,
    saturation: 1.1,
  },
  async build(stage) {
    afternoon(stage);
    shrine(stage);
    undergrowth(stage);
    await dressing(stage);
  },
  sets: {
    // Set A is what the forest's creatures gathered at the tree; set B what the old city left in its roots.
    A: {
      count: 30,
      multiple: ['parrot', 2],
      difficulty: 'easy',
      without: ['flamingo', 'crocodile'],
      extra: [
        'snake',
        'lizard',
        'turtle',
        'mushroom',
        'owl',
        'bird',
        'bat',
        'spider',
        'lady-beetle',
        'honeybee',
        'feather',
        'nest-with-eggs',
        'seedling',
        'worm',
        'rabbit',
        'chipmunk',
        'hedgehog',
        'rose',
        'tulip',
        'cherries',
        'strawberry',
        'grapes',
        'pear',
        'chestnut',
        'egg',
      ],
    },
    B: {
      count: 30,
      multiple: ['snail', 2],
      difficulty: 'hard',
      without: ['flamingo'],
      extra: [
        'crown',
        'dagger',
        'trophy',
        'military-medal',
        'old-key',
        'locked',
        'hourglass-done',
        'candle',
        'scroll',
        'closed-book',
        'compass',
        'magnifying-glass-tilted-left',
        'telescope',
        'flute',
        'drum',
        'maracas',
        'money-bag',
        'skull',
        'bone',
        'knot',
        'glasses',
        'watch',
        'camera',
        'backpack',
        'billed-cap',
      ],
    },
    C: { hunt: { icon: 'butterfly', count: 20, hues: [-150, 150], largest: 1.0 } },
  },
};
