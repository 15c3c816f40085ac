// Scene 23, the Tree: the great fig of the lost city at the end of a rainy day, grown over the gate of a ruined
// shrine. Its roots pour down over the lintel and the walls like wax; a pale beam of the clearing sky comes through
// the canopy onto the doorway it has swallowed, and butterflies drift in the cool blue-green shade among the ferns
// and the grey, rain-dark stones.
import { jar } from '../kit/containers.mjs';
import { boulder, boulders, limb } from '../kit/frontier.mjs';
import { foliage } from '../kit/outdoor.mjs';
import { plain } from '../kit/materials.mjs';
import { box } from '../kit/shapes.mjs';
import {
  bark as forestBark,
  bracket,
  canopy,
  giantTree,
  hangingFronds,
  leafClump,
  liana,
  litter,
  tube,
} from '../kit/jungle.mjs';
import {
  cityBackdrop,
  cityFerns,
  fallenDrum,
  hangingVines,
  jungleTree,
  leafLitter,
  mossyStone,
  overgrownRuins,
  ruinedWall,
  stoneDoorway,
} from '../kit/ruins.mjs';

const TREE = [1.5, 0, 9.6];
/** What belongs by water, and the creatures of the deep jungle: neither lives at the fig. */
const SHORE = ['flamingo', 'crocodile', 'swan', 'otter', 'crab', 'spiral-shell', 'coral', 'hippopotamus'];
const FOREST = [
  ...['leopard', 'monkey', 'parrot', 'sloth', 'owl', 'orangutan', 'tiger', 'gorilla', 'eagle', 'rhinoceros'],
  'llama',
  'dodo',
];
const [GIRTH, HEIGHT] = [1.25, 24];
const DOOR = [-1.9, 0, 8.7];
const CREEPERS = ['butterfly', 'bug', 'beetle', 'snail', 'spider', 'lizard', 'snake', 'bee'];
const figBark = () => forestBark(34, 14, 36);

/** How far the fig's trunk stands out from its axis at height y, at the ridges of its flutes. */
const trunkRadius = (y) => GIRTH * (1 + 1.6 * Math.exp(-y / (GIRTH * 1.3))) * (1 - (0.3 * y) / HEIGHT) * 1.1;

/** A root of the fig from `a` to `b`, bowed through `c`, thinning from `r` to a quarter of it. */
function root(stage, a, c, b, r) {
  const at = (t) => a.map((v, i) => (1 - t) ** 2 * v + 2 * (1 - t) * t * c[i] + t * t * b[i]);
  tube(stage, at, (t) => r * (1 - 0.75 * t), figBark(), { sides: 7, steps: 14, repeatV: 3 });
  // Butterflies settle and beetles climb along its top.
  for (const t of [0.3, 0.55, 0.8]) {
    const p = at(t);
    stage.peg([p[0], p[1] + r * (1 - 0.75 * t) * 0.6, p[2] - r * (1 - 0.75 * t) - 0.03], {
      drop: 0.7,
      width: 0.3,
      groups: CREEPERS,
    });
  }
}

function afternoon(stage) {
  const random = stage.randomFor('afternoon');
  // The city behind: its broken towers stand dark against a grey-blue sky clearing after the rain, and the walls of
  // its outer courts lie buried under leaves between the fig and them.
  cityBackdrop(stage, {
    z: 50,
    width: 130,
    height: 50,
    sky: ['#58788e', '#8aa6ae', '#c4d2c4'],
    sun: [0.3, 0.55],
    skyline: 'towers',
    crowns: [132, 18],
    base: 0.86,
    glow: 0.75,
  });
  overgrownRuins(stage, [-30, 30], 30, 5, random, { light: 18, hue: 128, stone: 40 });
  overgrownRuins(stage, [-16, -4], 17, 4, random, { light: 20, hue: 124, stone: 42 });
  overgrownRuins(stage, [6, 18], 16, 4.5, random, { light: 20, hue: 132, stone: 42 });
  stage.named('canopy', () =>
    canopy(stage, [-16, 16], [4, 30], 9, random, { sheets: 80, light: 18, gap: [-4, 10, 5, 5] }),
  );
  // A beam of the clearing sky through the gap in the canopy onto the swallowed doorway, pale and cool; the
  // blue-green shade under the wet leaves; a little bounce off the dark, wet earth.
  stage.light([-16, 26, 12], '#e8f0e0', 3.2, { aim: [-1.5, 0, 8.0], span: 30, soft: 1.5, shaft: 0.007, shaftTo: 30 });
  stage.light([3, 9, -4], '#6a8ca8', 0.5, { fill: true });
  stage.light([0, 1, 5], '#6a6a50', 0.22, { fill: true });
}

function shrine(stage) {
  const random = stage.randomFor('shrine');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 80], [80, 0, 0], [0, 0, -78], litter(62, 20));
  });
  stage.named('walls', () => {
    ruinedWall(stage, [-7.5, -3.2], 10.6, 0.8, [1.4, 3.2], random);
    ruinedWall(stage, [4.2, 8.5], 11.0, 0.8, [1.0, 2.6], random);
  });
  stage.named('doorway', () => stage.at(DOOR, [8], () => stoneDoorway(stage, 1.3, 2.3)));
  stage.named('tree', () => {
    const boughs = giantTree(stage, TREE, GIRTH, HEIGHT, random, { fins: 8, texture: figBark() });
    // The fig's roots pour over the lintel and down both jambs of the doorway it has swallowed.
    root(stage, [0.4, 3.4, 9.3], [-0.6, 3.8, 8.5], [-1.2, 2.98, 8.35], 0.2);
    root(stage, [-1.2, 2.98, 8.35], [-2.9, 3.4, 8.1], [-2.75, 0.05, 8.15], 0.12);
    root(stage, [-0.6, 3.3, 8.45], [-0.7, 1.8, 8.0], [-0.8, 0.05, 8.1], 0.1);
    root(stage, [0.2, 4.4, 9.1], [-1.8, 4.2, 8.4], [-2.2, 2.98, 8.3], 0.09);
    // And snake out over the ground towards the viewer.
    for (const [end, bend, r] of [
      [[-0.4, 0.04, 4.8], [-1.2, 0.5, 7.0], 0.22],
      [[2.6, 0.04, 4.0], [2.6, 0.4, 6.6], 0.2],
      [[4.8, 0.04, 6.0], [4.0, 0.5, 8.0], 0.2],
      [[-3.8, 0.04, 6.8], [-2.0, 0.3, 8.0], 0.14],
    ])
      root(stage, [TREE[0] + (end[0] - TREE[0]) * 0.15, 0.9, TREE[2] - 1.6], bend, end, r);
    // A tin box the roots have grown round: its rusted lid shows between two of them at the trunk's foot, a thin
    // root arched over it and holding it fast.
    stage.at([2.1, 0, 7.55], [-14], () => {
      box(stage, [0, 0, 0], [0.34, 0.14, 0.24], plain(), { tint: '#7a5a3a', spec: 0.5 });
      box(stage, [0, 0.14, -0.01], [0.36, 0.03, 0.26], plain(), { tint: '#8a6a48', spec: 0.6 });
    });
    root(stage, [2.5, 0.6, 8.1], [2.15, 0.32, 7.5], [1.7, 0.04, 7.2], 0.05);
    // Shelves of fungus on the trunk, and lianas hanging from its boughs.
    for (const [a, y, r] of [
      [-0.7, 1.9, 0.45],
      [0.5, 2.7, 0.4],
    ]) {
      const k = trunkRadius(y) * 0.92;
      bracket(stage, [TREE[0] + Math.sin(a) * k, y, TREE[2] - Math.cos(a) * k], r);
    }
    for (const end of boughs.slice(0, 2)) {
      const path = liana(stage, end, [-3.6, 6.2, 7.2], 2.4, random, { leaves: 14 });
      for (const t of [0.6, 0.75, 0.9]) stage.peg(path(t), { drop: 0.7, width: 0.3, groups: CREEPERS });
    }
  });
  stage.named('trees', () => {
    jungleTree(stage, [-9, 0, 20], 12, random, { girth: 0.55, hue: 98 });
    jungleTree(stage, [10.5, 0, 19], 11, random, { girth: 0.5, hue: 90 });
    giantTree(stage, [-6.5, 0, 15], 0.6, 20, random, { fins: 5 });
    giantTree(stage, [8.5, 0, 14], 0.7, 20, random, { fins: 5 });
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
      stage.at([x, 0, z], [yaw], () => {
        box(stage, [0, 0, 0], [s, s * 0.7, s * 0.8], mossyStone(62, { rows: 1, metres: 1 }));
        stage.rest([-s * 0.3, s * 0.7, s * 0.3], [s * 0.3, s * 0.7, s * 0.3], { room: 0.6, tag: 'table' });
      });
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
    // Nest ferns, their broad wavy straps catching the pale light.
    cityFerns(stage, points, 0.6, random, { kind: 'strap', hue: 102, light: 30 });
    // What creeps or flutters settles on the fronds' tips, in front of the crown.
    for (const [x, z] of points.filter((_, k) => k % 3 === 0))
      stage.peg([x, 0.42, z - 0.3], { drop: 0.8, width: 0.3, groups: CREEPERS });
  });
  stage.named('near', () => {
    // The near ground: a fallen limb of the fig, mossy stones, and ferns crowding in from the sides.
    limb(stage, [-4.2, 0.12, 3.6], [0.0, 0.08, 2.8], 0.1, 0.06, figBark(), { bow: [0, 0.1, 0.3] });
    // Against the limb, on the litter in front of it.
    stage.rest([-2.4, 0.01, 3.05], [-1.0, 0.01, 2.75], { room: 1.2, tag: 'floor' });
    for (const x of [-1.9, -1.2, -0.5])
      stage.peg([x, 0.16, 3.0 + (x + 0.5) * -0.1], { drop: 0.8, width: 0.3, groups: CREEPERS });
    cityFerns(
      stage,
      [
        [-3.3, 2.6],
        [-2.5, 2.4],
        [2.3, 2.5],
        [3.2, 2.9],
        [1.0, 2.3],
      ],
      0.75,
      random,
      { kind: 'strap', hue: 102, light: 30 },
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
        stage.peg([TREE[0] + Math.sin(a) * trunkRadius(y), y, TREE[2] - Math.cos(a) * trunkRadius(y)], {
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
  stage.named('plants', () => {
    // Broad leaves crowd in at both front corners and along the walls; palm fronds hang in over the top.
    leafClump(stage, [-3.1, 0, 3.3], 1.5, random, { kind: 'split', count: 8, hue: 138, light: 26 });
    leafClump(stage, [3.3, 0, 3.5], 1.4, random, { kind: 'split', count: 8, hue: 132, light: 26 });
    leafClump(stage, [-4.6, 0, 5.2], 1.5, random, { kind: 'split', count: 7, hue: 136, light: 24 });
    leafClump(stage, [5.0, 0, 5.0], 1.5, random, { kind: 'split', count: 7, hue: 130, light: 24 });
    leafClump(stage, [-6.4, 0, 8.6], 1.8, random, { kind: 'split', count: 7, hue: 134, light: 26 });
    leafClump(stage, [7.2, 0, 9.6], 1.7, random, { kind: 'split', count: 7, hue: 128, light: 26 });
    // On the broad leaves at the front, where a butterfly or a beetle sits in the light.
    for (const [x, y, z] of [
      [-2.7, 0.75, 3.0],
      [2.9, 0.7, 3.2],
      [-4.2, 0.8, 4.8],
    ])
      stage.peg([x, y, z], { drop: 0.5, width: 0.3, groups: CREEPERS });
    for (const [x, z, size] of [
      [-5.6, 6.6, 1.0],
      [5.8, 7.2, 1.0],
      [-2.0, 11.6, 1.2],
      [4.2, 12.0, 1.2],
      [-6.8, 12.5, 1.4],
      [8.0, 12.0, 1.4],
    ])
      cityFerns(stage, [[x, z]], size, random, { kind: 'strap', hue: 100, light: 26 });
    hangingFronds(stage, 2.7, [
      [-3.0, 3.4, -15],
      [-2.6, 4.0, 15],
      [3.0, 3.5, 195],
      [3.4, 4.1, 165],
    ]);
  });
  stage.named('rocks', () => {
    boulders(
      stage,
      [
        [-2.2, 4.0, 0.36],
        [1.2, 3.6, 0.3],
        [3.6, 4.6, 0.4],
        [-0.2, 6.0, 0.26],
      ],
      random,
      { height: 0.7, top: 0.95, texture: mossyStone(56, { rows: 1, metres: 1 }) },
    );
  });
  stage.named('near stones', () => {
    // Nearest the eye, a drum of the shrine's fallen column and two blocks tumbled from its wall.
    fallenDrum(stage, [1.7, 0, 3.0], 0.22, 0.9, 14);
    for (const [x, z, s, yaw] of [
      [-1.5, 2.9, 0.42, 16],
      [-0.9, 3.2, 0.32, -22],
    ]) {
      stage.at([x, 0, z], [yaw], () => {
        box(stage, [0, 0, 0], [s * 1.3, s * 0.7, s], mossyStone(54, { rows: 1, metres: 1 }));
        stage.rest([-s * 0.4, s * 0.7, s * 0.4], [s * 0.4, s * 0.7, s * 0.4], { room: 0.6, tag: 'table' });
      });
    }
    for (const [x0, x1, z] of [
      [-2.4, -1.9, 2.8],
      [0.2, 0.9, 2.9],
      [2.3, 2.8, 3.0],
      [-0.5, 0.0, 3.4],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
    // Nearest of all, a mossy stone and a root breaking the leaf litter, and things dropped among them.
    boulder(
      stage,
      [-0.6, 0.08, 2.35],
      [0.26, 0.2, 0.22],
      stage.randomFor('near stone'),
      mossyStone(56, { rows: 1, metres: 1 }),
    );
    limb(stage, [0.5, 0.12, 2.7], [2.2, 0.02, 2.2], 0.07, 0.03, figBark(), { bow: [0, 0.06, 0] });
    for (const [x0, x1, z] of [
      [-1.7, -1.2, 2.3],
      [-0.25, 0.2, 2.2],
      [0.8, 1.4, 2.35],
      [-2.0, -1.6, 2.6],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
    // Ferns round them all, so that what lies there lies among the fronds.
    cityFerns(
      stage,
      [
        [1.1, 3.05],
        [-2.55, 2.95],
        [2.1, 3.15],
        [-0.05, 2.95],
        [-0.7, 3.55],
        [-1.0, 2.25],
        [1.7, 2.3],
        [-2.2, 2.4],
      ],
      0.4,
      random,
      { kind: 'strap', hue: 102, light: 30 },
    );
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
      [-3.2, -2.6, 5.2],
      [3.9, 4.5, 5.6],
      [-1.9, -1.3, 6.8],
      [1.0, 1.6, 6.6],
      [-2.3, -1.5, 8.3],
      [0.9, 1.4, 3.6],
      [-2.6, -2.1, 3.8],
      [2.6, 3.1, 4.4],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
  });
}

async function dressing(stage) {
  await leafLitter(stage, { count: 18, near: 3.5, far: 11, spread: 0.8, width: (z) => z * 0.7 });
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
    enlarge: 4,
    sky: '#90aab4',
    bounce: '#4a5646',
    ambient: 0.52,
    fog: '#7c9290',
    fogFrom: 16,
    fogRate: 0.008,
    exposure: 1.12,
    saturation: 1.0,
  },
  async build(stage) {
    afternoon(stage);
    shrine(stage);
    undergrowth(stage);
    await dressing(stage);
    // The high tops of the far walls stand pale in the haze: a small grey thing up there is lost against it.
    stage.spots = stage.spots.filter(({ a, b }) => !b || !(a[1] > 1.8 && a[2] > 10));
  },
  sets: {
    // Set A is what the forest's creatures gathered at the tree; set B what the old city left in its roots.
    A: {
      count: 30,
      multiple: ['bird', 2],
      difficulty: 'easy',
      // Nothing of the sea shore here in the deep forest. The fig's own creatures are the birds, bees, squirrels and
      // hedgehogs that live on its fruit; the forest's monkeys, big cats, parrots and owls are elsewhere.
      without: [...SHORE, ...FOREST],
      extra: [
        // Small things of the wild for the places the traveller's litter left.
        'cockroach',
        'tangerine',
        'blueberries',
        'herb',
        'lizard',
        'turtle',
        'mushroom',
        'dove',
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
      // An ear of corn and a ladder melt into the sunlit bark.
      without: [...SHORE, ...FOREST, 'ear-of-corn', 'ladder'],
      extra: [
        // Carved beasts from the temple, a beetle and a crab of the forest floor, a chick hatching in the roots, wild
        // olives, beans, tomatoes and peppers and an old chain link, for its small places.
        'olive',
        'beans',
        'tomato',
        'crab',
        'hatching-chick',
        'bell-pepper',
        'link',
        'elephant',
        'dragon',
        'cockroach',
        'crown',
        'dagger',
        'military-medal',
        'old-key',
        'locked',
        'hourglass-done',
        'candle',
        'scroll',
        'closed-book',
        'compass',
        'magnifying-glass-tilted-left',
        'flute',
        'drum',
        'maracas',
        'money-bag',
        'skull',
        'bone',
        'knot',
        'glasses',
        'watch',
        'billed-cap',
      ],
    },
    // Twenty butterflies are small things: the hunt may draw them larger than the other sets may.
    C: { hunt: { icon: 'butterfly', count: 20, hues: [-150, 150], largest: 1.0, enlarge: 10 } },
  },
};
