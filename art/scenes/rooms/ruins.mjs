// Scene 22, the Ruins: the sunken court of the lost city's temple in the middle of the morning. Sun breaks through
// the canopy in shafts and falls on the great stair, where the shrine's doorway waits in shadow at the top; a
// broken colonnade runs down the left, a ragged wall with a carved frieze closes the right, and the forest has
// taken back the flagstones with ferns, roots and hanging vines.
import { jar } from '../kit/containers.mjs';
import { bark, boulder, boulders, limb } from '../kit/frontier.mjs';
import { lathe, box } from '../kit/shapes.mjs';
import {
  brokenColumn,
  cityBackdrop,
  cityFerns,
  fallenDrum,
  flagstones,
  carvedBand,
  hangingVines,
  leafLitter,
  mossyStone,
  overgrownRuins,
  ruinedWall,
  templeStair,
  weatheredStone,
} from '../kit/ruins.mjs';
import { plain } from '../kit/materials.mjs';
import { lettered } from '../kit/town.mjs';
import { canopy, giantTree, hangingFronds, leafClump, liana, litter, thicket } from '../kit/jungle.mjs';

const STAIR = [0.6, 0, 14];
/**
 * What wants water, and the creatures of the deep jungle: the court's own are the lizards, snakes, bats, scorpions
 * and snails of warm stone, and the llamas the old city kept.
 */
const WITHOUT = [
  ...['flamingo', 'swan', 'otter', 'crocodile', 'crab', 'hippopotamus', 'rhinoceros'],
  ...['leopard', 'monkey', 'parrot', 'sloth', 'owl', 'orangutan', 'tiger', 'gorilla', 'eagle', 'peacock'],
];

function morning(stage) {
  const random = stage.randomFor('morning');
  // The forest beyond the temple: bright haze where the sun stands, dark ranks of leaves before it.
  // The city's far temples stand above the forest in the morning mist, under a clear, pale sky.
  cityBackdrop(stage, {
    z: 60,
    width: 150,
    height: 55,
    sky: ['#7aa8c8', '#b8d0c8', '#e8dcb0'],
    sun: [0.66, 0.22],
    skyline: 'temples',
    crowns: [104, 22],
    glow: 0.62,
  });
  overgrownRuins(stage, [-34, 34], 34, 5.5, random, { light: 18, stone: 40 });
  overgrownRuins(stage, [-18, -6], 22, 5, random, { light: 20, hue: 90 });
  overgrownRuins(stage, [8, 20], 20, 5, random, { light: 20, hue: 104 });
  // Deep shade close behind the temple, against which its sunlit stone stands out.
  thicket(stage, [-7, 8], 25, 9, random, { light: 12, hue: 100 });
  stage.named('canopy', () =>
    canopy(stage, [-18, 18], [4, 34], 9.5, random, { sheets: 90, light: 18, gap: [2.5, 13, 5, 6] }),
  );
  // The sun high on the right through a gap in the canopy, in shafts onto the great stair; the green shade under
  // the leaves; warm light thrown up from the sunlit stone.
  stage.light([14, 28, 8], '#ffd48a', 3.4, { aim: [0.5, 1, 12], span: 30, soft: 1.5, shaft: 0.0018, shaftTo: 34 });
  stage.light([-4, 8, -6], '#7a9a88', 0.4, { fill: true });
  stage.light([2, 1, 4], '#b8905c', 0.25, { fill: true });
}

function court(stage) {
  stage.named('ground', () => {
    stage.tiled([-40, 0, 80], [80, 0, 0], [0, 0, -78], litter(34, 24));
    // The paving runs right to the eye, under the fallen block and the roots.
    stage.tiled([-6, 0.004, STAIR[2] + 0.2], [12, 0, 0], [0, 0, -STAIR[2] + 0.6], flagstones(50));
  });
  stage.named('temple', () => stage.at(STAIR, [], () => templeStair(stage, { w: 11 }, stage.randomFor('temple'))));
  stage.named('fig', () => {
    // A fig has seeded itself on the shrine's roof, up in the leaves: its roots pour down over the corners to the
    // platform and the tiers below.
    const [x, z] = [STAIR[0], STAIR[2] + 5.3];
    const rootBark = bark('#4e4232');
    for (const [from, to, r, bow] of [
      [[-2.4, 7.5, 0.6], [-3.3, 3.6, -0.3], 0.22, [-0.4, 0, -0.5]],
      [[-2.0, 7.5, 0.4], [-2.5, 3.6, -0.4], 0.16, [-0.2, 0, -0.5]],
      [[-2.6, 7.4, 0.9], [-4.2, 2.7, 0.2], 0.18, [-0.5, 0.2, -0.4]],
      [[-1.3, 7.6, 0.5], [-1.5, 5.6, -0.3], 0.1, [0, 0, -0.3]],
      [[-0.6, 7.6, 0.5], [-0.9, 6.4, -0.2], 0.07, [0, 0, -0.2]],
      [[2.3, 7.5, 0.6], [3.4, 3.6, -0.2], 0.18, [0.4, 0, -0.5]],
      [[2.6, 7.4, 1.0], [4.6, 1.8, 0.6], 0.15, [0.6, 0.3, -0.3]],
      [[1.7, 7.6, 0.5], [2.1, 5.2, -0.3], 0.09, [0.1, 0, -0.3]],
    ])
      limb(stage, [x + from[0], from[1], z + from[2]], [x + to[0], to[1], z + to[2]], r, r * 0.4, rootBark, { bow });
  });
}

function colonnade(stage) {
  const random = stage.randomFor('colonnade');
  stage.named('columns', () => {
    for (const [x, z, h] of [
      [-4.4, 6.6, 2.2],
      [-4.6, 9.2, 3.6],
      [-4.7, 11.8, 1.3],
      [-4.9, 14.4, 4.2],
      [-5.0, 17.0, 2.8],
    ])
      brokenColumn(stage, [x, 0, z], 0.32, h, random);
    fallenDrum(stage, [-3.1, 0, 8.2], 0.3, 1.1, 24);
    fallenDrum(stage, [-2.6, 0, 10.6], 0.3, 0.9, -40);
    // The architrave that once ran along the columns, fallen in two pieces.
    stage.at([-3.6, 0, 12.6], [58, 0, 6], () =>
      box(stage, [0, 0, 0], [2.6, 0.45, 0.5], mossyStone(60, { rows: 2, metres: 1.5 })),
    );
    stage.rest([-3.9, 0.46, 12.4], [-3.3, 0.46, 12.9], { room: 0.6, tag: 'table' });
  });
}

function rightWall(stage) {
  const random = stage.randomFor('right wall');
  stage.named('wall', () => {
    ruinedWall(stage, [2.8, 7.6], 9.4, 0.7, [1.2, 2.8], random);
    // The frieze still in place along the wall's best-kept stretch.
    carvedBand(stage, [3.0, 1.2, 9.38], [2.4, 0, 0], [0, -0.5, 0], 58);
    // A carved stone standing alone in front of it.
    box(stage, [3.4, 0, 7.0], [0.7, 1.9, 0.35], mossyStone(66, { rows: 2, metres: 1.4 }));
    carvedBand(stage, [3.08, 1.75, 6.99], [0.64, 0, 0], [0, -1.3, 0], 66, { upright: true });
    stage.rest([3.15, 1.9, 7.1], [3.65, 1.9, 7.1], { room: 0.6, tag: 'table' });
    // Fallen blocks at the wall's foot.
    for (const [x, z, s, yaw] of [
      [4.6, 8.4, 0.6, 20],
      [5.4, 8.0, 0.5, -12],
      [4.9, 7.7, 0.4, 40],
    ]) {
      stage.at([x, 0, z], [yaw], () => {
        box(stage, [0, 0, 0], [s, s * 0.7, s * 0.8], mossyStone(62, { rows: 1, metres: 1 }));
        stage.rest([-s * 0.3, s * 0.7, s * 0.32], [s * 0.3, s * 0.7, s * 0.32], { room: 0.6, tag: 'table' });
      });
    }
  });
}

function forest(stage) {
  const random = stage.randomFor('forest');
  stage.named('trees', () => {
    // Forest giants on their buttress roots close round the court, trunk behind trunk into the haze.
    const left = giantTree(stage, [-8.0, 0, 18], 0.9, 24, random, { fins: 6 });
    const right = giantTree(stage, [9.0, 0, 16], 1.0, 24, random, { fins: 7 });
    for (const [x, z, r] of [
      [-3.0, 30, 0.7],
      [6.5, 32, 0.7],
      [-14, 27, 0.8],
      [14, 30, 0.8],
    ])
      giantTree(stage, [x, 0, z], r, 22, random, { fins: 5 });
    // Lianas hang from the giants' boughs across the top of the court.
    liana(stage, left[0], [-2.0, 6.8, 9.0], 2.0, random, { leaves: 14 });
    liana(stage, right[0], [3.6, 7.0, 9.5], 2.2, random, { leaves: 14 });
  });
  stage.named('vines', () => {
    // Vines hang from the branch that crosses the top of the view, and down the temple's front.
    hangingVines(stage, [-2.6, 6.2, 7.5], 3.2, 3.2, random);
    hangingVines(stage, [4.2, 6.4, 8.4], 2.6, 2.6, random, { hue: 102, strands: 5 });
    hangingVines(stage, [STAIR[0] - 3.2, 4.4, STAIR[2] + 1.8], 1.6, 2.4, random, { strands: 3 });
    hangingVines(stage, [STAIR[0] + 3.4, 4.6, STAIR[2] + 2.2], 1.8, 2.6, random, { strands: 3 });
  });
  stage.named('shrubs', () => {
    for (const [x, z, r, kind] of [
      [-2.2, 5.2, 0.45, 'heart'],
      [2.6, 5.6, 0.4, 'split'],
      [-5.6, 8.0, 0.6, 'split'],
      [6.6, 10.4, 0.7, 'heart'],
      [-3.8, 15.6, 0.7, 'heart'],
      [4.8, 15.0, 0.8, 'split'],
    ])
      leafClump(stage, [x, 0, z], r * 2.4, random, { kind, count: 7, hue: 98 + random(-10, 10), light: 30 });
  });
  stage.named('plants', () => {
    // Broad leaves crowd in at the sides of the court; palm fronds hang in over the top corners.
    leafClump(stage, [-4.6, 0, 4.4], 1.7, random, { kind: 'heart', count: 9, hue: 96, light: 28 });
    leafClump(stage, [4.9, 0, 4.6], 1.6, random, { kind: 'split', count: 8, hue: 104, light: 28 });
    leafClump(stage, [7.6, 0, 12.5], 1.8, random, { kind: 'heart', count: 7, hue: 92 });
    leafClump(stage, [-7.0, 0, 12.0], 1.8, random, { kind: 'split', count: 7, hue: 100 });
    for (const [x, z, size] of [
      [-6.2, 7.0, 1.1],
      [6.4, 7.4, 1.1],
      [-6.0, 16.5, 1.4],
      [7.0, 17.0, 1.4],
    ])
      cityFerns(stage, [[x, z]], size * 1.1, random, { kind: 'sword', hue: 112, light: 26 });
    hangingFronds(stage, 3.0, [
      [-3.2, 3.6, -15],
      [-2.8, 4.2, 15],
      [3.2, 3.7, 195],
      [3.6, 4.3, 165],
    ]);
  });
  stage.named('ferns', () => {
    const points = [];
    for (let i = 0; i < 44; i++) {
      const z = random(4, 14);
      const x = random(-0.8, 0.8) * z;
      if (Math.abs(x) > 1.2) points.push([x, z]);
    }
    points.sort((a, b) => b[1] - a[1]);
    // Maidenhair in the joints of the flags, where the rain stands longest.
    cityFerns(stage, points, 0.6, random, { kind: 'maidenhair', hue: 96, light: 30 });
  });
}

/**
 * The altar before the temple stair: a block of old stone with offerings on it (fruit heaped in clay bowls, small
 * pots), and cut into its face in rough new letters, "GO HOME, YOU FOOL".
 */
function altar(stage) {
  const random = stage.randomFor('altar');
  stage.named('altar', () => {
    const carving = lettered(
      'go home',
      400,
      90,
      '<rect width="400" height="90" fill="#8a8066"/>' +
        '<text x="200" y="60" font-family="Judson" font-weight="700" font-size="44" text-anchor="middle" fill="#2e2a20" stroke="#c8bc98" stroke-width="1.5">GO HOME, YOU FOOL</text>',
      { bump: 1.2 },
    );
    stage.at([1.4, 0, 7.7], [-8], () => {
      box(stage, [0, 0, 0], [1.3, 0.16, 0.8], weatheredStone(50, { rows: 1, metres: 1 }));
      box(stage, [0, 0.16, 0.06], [1.16, 0.72, 0.68], weatheredStone(58, { rows: 2, metres: 1.2 }));
      box(stage, [0, 0.88, 0.02], [1.26, 0.1, 0.76], weatheredStone(62, { rows: 1, metres: 1 }));
      stage.flat([-0.5, 0.66, 0.055], [1.0, 0, 0], [0, -0.22, 0], carving);
      for (const [x, z, colours] of [
        [-0.38, 0.42, ['#d8a030', '#c8602a', '#e8c040']],
        [0.3, 0.5, ['#8a3a5a', '#6a2a4a', '#a84a6a']],
      ]) {
        lathe(
          stage,
          [x, 0.98, z],
          0.2,
          [
            [0.5, 0],
            [0.9, 0.25],
            [1, 0.5],
            [0.001, 0.5],
          ],
          plain(),
          { tint: '#a0583a' },
        );
        for (let k = 0; k < 5; k++)
          lathe(
            stage,
            [x + random(-0.06, 0.06), 1.05 + (k > 2 ? 0.04 : 0), z + random(-0.05, 0.05)],
            0.04,
            [
              [0.001, 0],
              [1, 0.6],
              [0.9, 1.4],
              [0.001, 1.8],
            ],
            plain(),
            { tint: random.pick(colours), spec: 0.3 },
          );
      }
      for (const x of [-0.05, 0.48]) jar(stage, [x, 0.98, 0.62], 0.18, random);
      stage.rest([-0.45, 0.98, 0.2], [0.45, 0.98, 0.2], { room: 0.6, tag: 'table' });
    });
  });
}

function foreground(stage) {
  const random = stage.randomFor('foreground');
  stage.named('basin', () => {
    // A stone basin on a low foot, rainwater in it, at the court's near edge.
    lathe(
      stage,
      [-0.9, 0, 5.4],
      1,
      [
        [0.3, 0],
        [0.22, 0.1],
        [0.2, 0.35],
        [0.55, 0.5],
        [0.6, 0.62],
        [0.001, 0.6],
      ],
      mossyStone(66, { rows: 1, metres: 1 }),
    );
    stage.rest([-1.2, 0.62, 5.0], [-0.6, 0.62, 5.0], { room: 0.6, tag: 'table' });
  });
  stage.named('rocks', () => {
    boulders(
      stage,
      [
        [1.6, 4.6, 0.36],
        [-3.0, 4.4, 0.4],
        [3.6, 5.2, 0.3],
        [0.4, 9.5, 0.28],
      ],
      random,
      { height: 0.7, top: 0.95, texture: mossyStone(58, { rows: 1, metres: 1 }) },
    );
  });
  stage.named('near', () => {
    // At the near edge of the court: a drum fallen from the colonnade, roots lifting the flags, ferns.
    fallenDrum(stage, [2.4, 0, 3.9], 0.28, 1.0, -18);
    for (const [a, b] of [
      [
        [-4.2, 0.25, 4.6],
        [-1.6, 0.02, 3.7],
      ],
      [
        [-4.0, 0.2, 4.8],
        [-2.4, 0.02, 5.6],
      ],
    ])
      limb(stage, a, b, 0.09, 0.04, bark('#5a4a38'), { bow: [0, 0.1, 0] });
    cityFerns(
      stage,
      [
        [-2.0, 3.6],
        [-1.1, 3.9],
        [3.4, 4.2],
        [0.2, 4.0],
        [-3.2, 5.1],
      ],
      0.7,
      random,
      { kind: 'maidenhair', hue: 92, light: 32 },
    );
  });
  stage.named('ledge', () => {
    // The court's near edge: a low kerb of blocks, some fallen out of line, with ferns in the gaps.
    for (const [x, w, y, yaw] of [
      [-2.9, 0.9, 0, 4],
      [-1.8, 0.8, 0, -6],
      [-0.55, 1.0, 0, 2],
      [0.7, 0.7, -0.08, 14],
      [2.9, 1.0, 0, -3],
    ]) {
      stage.at([x, y, 3.9], [yaw], () => {
        box(stage, [0, 0, 0], [w, 0.26, 0.4], mossyStone(64, { rows: 2, metres: 0.8 }));
        stage.rest([-w / 2 + 0.12, 0.26, 0.12], [w / 2 - 0.12, 0.26, 0.12], { room: 0.8, tag: 'table' });
      });
    }
    cityFerns(
      stage,
      [
        [1.6, 3.8],
        [-3.6, 3.9],
      ],
      0.6,
      random,
      { kind: 'maidenhair', hue: 92, light: 32 },
    );
  });
  stage.named('near paving', () => {
    // The flags nearest the eye are no bare floor: a carved block fallen from the frieze lies across them, a root
    // from the left-hand giant has heaved them up, rubble lies heaped by the right, and rain stands in a hollow.
    stage.at([0.35, 0, 2.95], [-16, 0, 0], () => {
      box(stage, [0, 0, 0], [0.9, 0.3, 0.42], mossyStone(60, { rows: 1, metres: 0.9 }));
      carvedBand(stage, [-0.44, 0.27, -0.211], [0.88, 0, 0], [0, -0.24, 0], 62);
      stage.rest([-0.3, 0.3, 0.02], [0.3, 0.3, 0.02], { room: 0.5, tag: 'table' });
    });
    const root = bark('#3e342a');
    for (const [a, b, r] of [
      [[-2.6, 0.08, 3.4], [-0.9, 0.02, 2.7], 0.05],
      [[-1.4, 0.05, 3.05], [-1.1, 0.02, 3.6], 0.03],
      [[2.2, 0.04, 2.7], [3.4, 0.07, 3.3], 0.04],
    ])
      limb(stage, a, b, r, r * 0.5, root, { bow: [0, 0.06, 0] });
    // Lifted and broken flags by the root, tipped up on their edges.
    for (const [x, z, yaw, tilt] of [
      [-1.6, 3.0, 18, 14],
      [-1.2, 2.75, -10, 9],
      [-0.55, 3.3, 30, 6],
    ])
      stage.at([x, 0, z], [yaw, tilt, 0], () =>
        box(stage, [0, 0, 0], [0.5, 0.07, 0.38], mossyStone(56, { rows: 1, metres: 0.7 })),
      );
    stage.rest([-1.5, 0.08, 2.95], [-1.1, 0.1, 2.95], { room: 0.5, tag: 'floor' });
    boulders(
      stage,
      [
        [2.5, 3.1, 0.2],
        [2.85, 2.85, 0.15],
        [2.2, 2.7, 0.12],
      ],
      random,
      { height: 0.7, top: 0.9, texture: mossyStone(52, { rows: 1, metres: 0.8 }) },
    );
    // Against the fallen block, the roots and the rubble.
    for (const [x0, x1, z] of [
      [1.8, 2.1, 2.95],
      [-0.5, -0.1, 2.75],
      [0.95, 1.3, 3.3],
      [-1.05, -0.7, 3.45],
      [2.3, 2.7, 2.6],
      [1.45, 1.8, 3.6],
      [-1.95, -1.6, 3.2],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 0.5, tag: 'floor' });
    cityFerns(
      stage,
      [
        [-0.9, 2.6],
        [0.9, 3.35],
        [1.95, 2.6],
        [3.1, 3.0],
        [-1.9, 3.5],
      ],
      0.5,
      random,
      { kind: 'maidenhair', hue: 90, light: 30 },
    );
  });
  stage.named('pots', () => {
    // Jars of the old city, cracked, by the colonnade.
    for (const [x, z, s] of [
      [-3.6, 6.0, 0.5],
      [-3.2, 6.3, 0.4],
    ])
      jar(stage, [x, 0, z], s, random);
  });
  stage.named('ground', () => {
    // Along the columns, the wall, the stair and the rocks: never out in the open court.
    for (const [x0, x1, z] of [
      [-4.0, -3.3, 7.0],
      [-4.1, -3.5, 9.8],
      [-4.2, -3.6, 12.0],
      [-4.4, -3.8, 14.8],
      [-2.6, -1.8, 4.3],
      [0.9, 1.3, 4.4],
      [2.0, 2.6, 4.7],
      [3.0, 3.6, 6.7],
      [3.9, 4.3, 7.6],
      [2.9, 3.4, 9.0],
      [5.8, 6.6, 9.0],
      [-1.6, -1.2, 5.2],
      [-0.3, 0.2, 5.6],
      [-1.6, -0.8, 13.6],
      [2.0, 2.8, 13.6],
      [-0.4, 0.9, 9.2],
      [-2.3, -1.8, 8.0],
      [1.6, 2.2, 7.4],
      [-1.4, -0.6, 3.5],
      [0.7, 1.5, 3.8],
      [-2.8, -2.2, 5.2],
      [3.2, 3.8, 3.9],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1.5, tag: 'floor' });
  });
}

async function dressing(stage) {
  await leafLitter(stage, { count: 14, near: 4.5, far: 12, spread: 0.7, width: (z) => z * 0.6 });
  // Leaves blown in over the near flags too, into the corners the root and the fallen block make.
  await leafLitter(stage, { count: 10, near: 2.5, far: 3.8, spread: 0.9, width: (z) => z });
  stage.shows('leaf', 'rock', 'jar', 'vase', 'plant');
}

export default {
  number: 22,
  name: 'Ruins',
  theme: 'lostcity',
  camera: {
    eye: 1.6,
    focal: 1000,
    horizon: 560,
    enlarge: 4,
    sky: '#b8d0b0',
    bounce: '#8a7850',
    ambient: 0.5,
    fog: '#a0a478',
    fogFrom: 20,
    fogRate: 0.004,
    exposure: 1.0,
    saturation: 1.1,
  },
  async build(stage) {
    morning(stage);
    court(stage);
    colonnade(stage);
    rightWall(stage);
    forest(stage);
    altar(stage);
    foreground(stage);
    await dressing(stage);
    // The temple's upper tiers and the wall tops beside it sit in green haze, too far and dim for a small thing to
    // read as itself: things go on the lower tiers, the stair and the court.
    stage.spots = stage.spots.filter(({ a, b }) => !b || !(a[0] > 1 && a[1] > 1.7 && a[2] > 9));
  },
  sets: {
    // Set A is what the explorers brought and dropped; set B what the forest and its creatures hide.
    A: {
      count: 30,
      multiple: ['banana', 3],
      difficulty: 'easy',
      without: WITHOUT,
      extra: [
        'compass',
        'magnifying-glass-tilted-left',
        'scroll',
        'old-key',
        'locked',
        'hourglass-done',
        'candle',
        'billed-cap',
        'womans-hat',
        'hiking-boot',
        'glasses',
        'watch',
        'notebook-with-decorative-cover',
        'knot',
        'shovel',
        'pick',
        'axe',
        'bucket',
        'flute',
        'drum',
        'maracas',
        'crown',
        'dagger',
      ],
    },
    B: {
      count: 30,
      multiple: ['coconut', 2],
      difficulty: 'hard',
      without: WITHOUT,
      extra: [
        // Small things for the places the traveller's litter left: an old chain link, carved beasts of the temple, and
        // from the wild a beetle, oranges and berries.
        'link',
        'elephant',
        'dragon',
        'cockroach',
        'tangerine',
        'blueberries',
        'llama',
        'scorpion',
        'funeral-urn',
        'brick',
        'open-book',
        'maracas',
        'turtle',
        'lizard',
        'turtle',
        'snail',
        'butterfly',
        'lady-beetle',
        'spider',
        'bat',
        'dove',
        'mushroom',
        'feather',
        'nest-with-eggs',
        'seedling',
        'worm',
        'bone',
        'skull',
        'crown',
        'military-medal',
        'hourglass-done',
        'old-key',
        'closed-book',
        'candle',
      ],
    },
    C: {
      hunt: {
        icon: 'beetle',
        count: 20,
        hues: [-120, 120],
        // Twenty beetles are small things: the hunt may draw them larger than the other sets may.
        enlarge: 10,
      },
    },
  },
};
