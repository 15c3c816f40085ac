// Scene 11, the Graveyard: the old burial ground of the estate at first light. Mist lies between the stones and the
// sky behind the yews goes from lilac to pale gold; the lamp over the family tomb at the end of the path still
// burns. Leaning headstones, crosses and an obelisk, a railed plot, a dead tree, a grave fresh-dug for a newcomer.
import { dress } from '../kit/icons.mjs';
import { daySky, hills, treeLine } from '../kit/farmland.mjs';
import {
  deadTree,
  fallenBough,
  fallenStone,
  graveCross,
  headstone,
  kerb,
  lampPost,
  leafDrift,
  mound,
  obelisk,
  posy,
  railings,
  tomb,
  turf,
  weathered,
  yew,
} from '../kit/graveyard.mjs';
import { urn } from '../kit/mansion.mjs';
import { IRON, ground, leaves, plain, stone, wood } from '../kit/materials.mjs';
import { box } from '../kit/shapes.mjs';
import { bench, grass, wall, wheelbarrow } from '../kit/outdoor.mjs';
import { trunk } from '../kit/woodland.mjs';
import { painted } from '../kit/textures.mjs';
import { hanger } from '../kit/hangers.mjs';
import { forgedHook } from '../kit/ironwork.mjs';
import { moved } from '../kit/vector.mjs';

const TOMB = [0.2, 0, 10.2];

function land(stage) {
  const random = stage.randomFor('land');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 60], [80, 0, 0], [0, 0, -59], turf());
    // The walk to the tomb, worn to the gravel down its middle, grass creeping in at its edges.
    const path = painted(
      100,
      800,
      '<path d="M40 0H60Q66 300 62 520Q60 700 76 800H24Q40 700 38 520Q34 300 40 0z" fill="#fff"/>',
    );
    stage.tiled([-0.9, 0.004, TOMB[2] - 0.6], [2.2, 0, 0], [0, 0, -(TOMB[2] - 1.2)], ground(34, 10, 46, { mud: 1.1 }), {
      mask: path,
    });
  });
  daySky(stage, {
    colours: ['#3a4878', '#6a6a9a', '#b08aa0', '#e8a890', '#ffd8a8'],
    sun: [0.32, 0.88],
    halo: '#fff0d0',
    cloudLight: '#f8c0a8',
    cloudShade: '#50507a',
    clouds: 1.0,
    height: 80,
  });
  hills(stage, 55, 6, leaves(110), { seed: 'graveyard far', tint: '#7a7a90' });
  stage.named('trees', () => treeLine(stage, [-40, 40], 26, 4, random, 120));
  // The moon going down in the west as the day comes.
  stage.named('moon', () =>
    stage.flat(
      [-19, 22, 70],
      [4, 0, 0],
      [0, -4, 0],
      painted(64, 64, '<circle cx="32" cy="32" r="30" fill="#f4ecd8"/><circle cx="24" cy="26" r="5" fill="#e0d8c4"/>'),
      {
        glow: 0.8,
      },
    ),
  );
  stage.named('wall', () => wall(stage, [-9, 9], 14.5, 1.3, 0.5, { top: null }));
}

function stones(stage) {
  const random = stage.randomFor('stones');
  stage.named('tomb', () => tomb(stage, TOMB, 2.8, 2.7));
  stage.named('yews', () => {
    yew(stage, [TOMB[0] - 2.6, 0, TOMB[2] + 0.6], 4.2, random);
    yew(stage, [TOMB[0] + 2.7, 0, TOMB[2] + 0.5], 3.9, random);
  });
  stage.named('headstones', () => {
    // Loose rows each side of the path, older and leaning further the further back they stand; a few gaps
    // where stones have gone.
    const shapes = ['round', 'arch', 'shoulder', 'square'];
    for (const side of [-1, 1]) {
      for (let row = 0; row < 6; row++) {
        const z = 3.4 + row * 1.15;
        for (let k = 0; k < 4; k++) {
          if (random.chance(0.28)) continue;
          const x = side * (1.3 + k * 1.05 + random(-0.18, 0.18) + (row % 2) * 0.4);
          if (Math.abs(x) > 5.2 || (side > 0 && x > 1.8 && x < 4.0 && z > 5.8 && z < 8.0)) continue;
          const [w, h] = [random(0.42, 0.66), random(0.6, 1.05)];
          const at = z + random(-0.2, 0.2);
          headstone(stage, [x, 0, at], [w, h, 0.09], {
            shape: random.pick(shapes),
            lean: random(-4, 10) * (row / 5 + 0.3),
            tilt: random(-6, 6) * (row / 5 + 0.2),
            yaw: random(-10, 10),
            l: random(44, 62),
            // Things dropped in the grass lie at one corner or the other of a stone's foot, some nearer than others;
            // the back rows' feet lie in one band of grass to the eye, and keep nothing.
            foot: row > 3 ? 0 : row < 3 && k % 2 ? 2 : (row + k) % 2 ? -1 : 1,
            out: 0.1 + ((row * 3 + k) % 4) * 0.05,
            // and the flat tops of the further stones run back in one slant to the eye.
            top: row < 6,
          });
        }
      }
    }
  });
  stage.named('crosses', () => {
    graveCross(stage, [-3.3, 0, 6.2], 1.3, { lean: 4 });
    graveCross(stage, [2.95, 0, 7.0], 1.1, { lean: -3, yaw: 8 });
    graveCross(stage, [-1.6, 0, 8.6], 1.0, { lean: 2, yaw: -6 });
  });
  stage.named('obelisk', () => obelisk(stage, [-2.4, 0, 9.6], 2.8));
  stage.named('railings', () => railings(stage, [2.1, 6.1], [3.8, 7.8], 0.75, { hooks: false }));
  stage.named('dead tree', () => {
    deadTree(stage, [-4.0, 0, 7.9], 5.2);
  });
  stage.named('lamp', () => lampPost(stage, [1.25, 0, 5.2], 2.3, 1.2));
  stage.named('sexton', () => {
    // Forged hooks on the lamp post and in the tomb's front each side of its door, where the sexton hangs what he
    // carries.
    for (const [x, y, z] of [
      [1.25, 1.0, 5.16],
      [1.25, 1.45, 5.16],
      [1.25, 1.9, 5.16],
      [TOMB[0] - 0.95, 1.3, TOMB[2]],
      [TOMB[0] + 0.95, 1.3, TOMB[2]],
    ])
      forgedHook(stage, [x, y, z], { size: 1.3, drop: 0.7 });
  });
  stage.named('fresh grave', () => mound(stage, [2.4, 0, 3.4], 1.6));
  stage.named('near stones', () => {
    // Stones near at hand, at the edges of the way in.
    headstone(stage, [2.05, 0, 2.5], [0.7, 1.05, 0.1], { shape: 'arch', lean: 6, tilt: -4, yaw: -12, l: 50, foot: -1 });
    headstone(stage, [-1.45, 0, 2.2], [0.55, 0.7, 0.09], {
      shape: 'square',
      lean: -3,
      tilt: 5,
      yaw: 10,
      l: 58,
      foot: 1,
      out: 0.22,
      // Its flat top would hold a row of keepsakes right at the eye, like a shelf.
      top: false,
    });
    urn(stage, [-3.1, 0, 3.4], 0.55, weathered(58));
  });
  stage.named('their stones', () => {
    // By the path, where the walk from the house ends: Nell's stone, and beside it Ambrose's, newer, with the words
    // he had cut for them both.
    headstone(stage, [0.95, 0, 3.05], [0.62, 0.92, 0.1], {
      shape: 'arch',
      yaw: -6,
      l: 60,
      words: ['NELL', 'Now you see her'],
      foot: 0,
    });
    headstone(stage, [1.65, 0, 3.2], [0.58, 0.85, 0.1], {
      shape: 'shoulder',
      yaw: -10,
      l: 66,
      words: ['AMBROSE', 'With Nell'],
      foot: 1,
      out: 0.2,
    });
  });
  stage.named('bench', () => {
    // Room at each end of the seat for what a visitor sets down beside him.
    bench(stage, [-2.3, 0, 2.7], 1.2, 12, {
      seats: [
        [0, 0.22],
        [0.7, 0.9],
      ],
    });
    // Hooks screwed into the bench's back rail, for a coat or a bag while the visitor sits.
    stage.at([-2.3, 0, 2.7], [12], () => {
      for (const x of [-0.3, 0.35]) hanger(stage, [x, 0.76, 0.385], { kind: 'hook', drop: 0.5, width: 0.3 });
    });
  });
  stage.named('old tree', () => {
    // An old lime at the left, its crown above the picture, framing the way in.
    trunk(stage, [-3.3, 0, 4.6], 0.34, 12);
  });
  stage.named('sky', () => {
    // The last bats flying home to the tomb and the yews as the light comes: places in the air for bats alone,
    // close about their roosts.
    const roosts = [
      [-4.0, 7.9],
      [TOMB[0] - 2.6, TOMB[2] + 0.2],
      [TOMB[0] + 2.7, TOMB[2] + 0.1],
      [TOMB[0], TOMB[2] - 0.8],
    ];
    for (let k = 0; k < 52; k++) {
      const [rx, rz] = roosts[k % roosts.length];
      const [x, z] = [rx + random(-1.8, 1.8), rz + random(-1.5, 0.6)];
      stage.peg([x, random(1.6, 4.4), z], { drop: 1.0, width: 0.6, groups: ['bat'] });
    }
  });
  stage.named('tomb eaves', () => {
    // Where the bats roost: under the tomb's cornice and along the coping of the wall.
    for (let k = 0; k < 7; k++)
      stage.peg([TOMB[0] - 1.3 + k * 0.43, 2.65, TOMB[2] - 0.45], {
        drop: 0.4,
        width: 0.35,
        groups: ['bat', 'spider', 'web'],
      });
    for (let x = -7.5; x <= 7.5; x += 1.25)
      stage.peg([x, 1.25, 14.45], { drop: 0.6, width: 0.5, groups: ['bat', 'spider', 'web'] });
  });
  stage.named('lawn', () => {
    // What lies about between the graves: kerbed plots, a bough down from the lime, an old stone fallen flat, drifts
    // of leaves, flowers left in stone vases, and the sexton's barrow by the new grave with his spade in the earth.
    kerb(stage, [-0.95, 3.0], 0.56, 0.95, { yaw: 4 });
    kerb(stage, [0.98, 4.0], 0.58, 0.9, { yaw: -5, l: 54 });
    kerb(stage, [-2.05, 5.0], 0.6, 1.0, { yaw: 8, l: 62 });
    fallenBough(stage, [-2.2, 4.15], 1.25, 18);
    fallenStone(stage, [-1.05, 5.3], [0.5, 0.78], 12);
    for (const [x, z, w] of [
      [-0.72, 3.35, 0.7],
      [-1.7, 5.75, 0.9],
      [0.72, 4.25, 0.55],
      [-0.62, 6.3, 0.8],
      [-1.5, 2.7, 0.6],
      [1.2, 2.75, 0.5],
      [0.3, 2.3, 0.45],
      [-0.25, 3.7, 0.4],
      [0.2, 5.2, 0.4],
    ])
      leafDrift(stage, [x, z], w);
    posy(stage, [-0.66, 4.35], 330, random);
    posy(stage, [-1.55, 6.5], 48, random);
    posy(stage, [0.68, 5.5], 276, random);
    posy(stage, [-1.2, 2.55], 0, random);
    posy(stage, [-2.95, 8.3], 48, random);
    posy(stage, [-1.0, 7.45], 276, random);
    posy(stage, [-2.6, 5.6], 330, random);
    posy(stage, [1.45, 2.65], 0, random);
    posy(stage, [-0.85, 2.6], 48, random);
    posy(stage, [2.55, 4.15], 276, random);
    posy(stage, [0.55, 3.45], 330, random);
    fallenStone(stage, [-1.35, 6.3], [0.45, 0.7], 14);
    wheelbarrow(stage, [-1.8, 0, 3.6], 28);
    // The spade left standing in the new earth.
    stage.at([2.0, 0, 3.5], [0, 0, -12], () => {
      box(stage, [0, 0.1, -0.01], [0.18, 0.24, 0.02], plain(), IRON);
      box(stage, [0, 0.34, -0.015], [0.035, 0.7, 0.03], wood('#6a4a30'));
      box(stage, [0, 1.02, -0.02], [0.16, 0.04, 0.04], wood('#6a4a30'));
    });
    stage.rest([1.7, 0.01, 3.4], [1.88, 0.01, 3.4], { room: 0.8, tag: 'floor' });
    // Rough stones set along the walk's edges, some sunk and some gone.
    for (const [x, z] of [
      [-0.62, 2.35],
      [0.66, 2.6],
      [-0.56, 3.9],
      [0.55, 3.4],
      [-0.52, 5.05],
      [0.5, 5.9],
    ]) {
      box(stage, [x, 0, z], [0.16, 0.11, 0.14], weathered(56));
      stage.rest([x - 0.2 * Math.sign(x), 0.01, z - 0.06], [x - 0.02 * Math.sign(x), 0.01, z - 0.06], {
        room: 0.8,
        tag: 'floor',
        depth: 0.3,
      });
    }
  });
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 60; i++) {
      const [x, z] = [random(-5.5, 5.5), random(2.2, 12)];
      if (Math.abs(x) < 0.75) continue;
      points.push([x, z]);
    }
    // Longer grass where the mower does not reach: at the feet of the stones, kerbs and vases.
    for (const [x, z] of [
      [-1.5, 2.15],
      [-0.7, 3.0],
      [-1.2, 3.95],
      [-2.35, 4.95],
      [-0.55, 4.4],
      [0.7, 3.95],
      [1.3, 4.9],
      [-1.35, 5.2],
      [-1.85, 6.45],
      [0.85, 5.45],
      [2.3, 2.45],
      [0.6, 2.95],
    ])
      points.push([x + random(-0.08, 0.08), z]);
    points.sort((a, b) => b[1] - a[1]);
    grass(stage, points, 0.22);
  });
}

export default {
  number: 11,
  name: 'Graveyard',
  theme: 'graveyard',
  camera: {
    eye: 1.65,
    focal: 1050,
    horizon: 480,
    enlarge: 5,
    sky: '#a8a8c0',
    bounce: '#605a50',
    ambient: 0.75,
    fog: '#b8b4c0',
    fogFrom: 6,
    fogRate: 0.045,
    exposure: 1.3,
  },
  async build(stage) {
    // The sun not yet up behind the stones: a low, pale light from beyond the tomb, cool everywhere else.
    stage.light([-12, 4, 40], '#ffd0a0', 1.4, { aim: [0, 0.5, 7], span: 18, soft: 3 });
    stage.light([4, 6, 0], '#8a90b0', 0.45, { fill: true });
    const square = stage.frame;
    stage.frame = moved(square, [0, 0, 0], [-3]);
    try {
      land(stage);
      stones(stage);
      // The flowerpot at the foot of Nell's stone, where the lists were left for her.
      await dress(stage, 'potted-plant', [0.72, 0.03, 2.9], { size: 0.3 });
      // The urn on the grave and the lamp over the tomb door.
      stage.shows('vase', 'lamp');
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is the creatures and the night's leavings; set B what mourners and the sexton bring and forget.
    A: {
      count: 30,
      multiple: ['candle', 3],
      difficulty: 'easy',
      extra: [
        'mirror',
        'ledger',
        'four-leaf-clover',
        'wrapped-gift',
        'magic-wand',
        'owl',
        'black-bird',
        'black-cat',
        'rat',
        'spider',
        'snail',
        'worm',
        'snake',
        'lizard',
        'mushroom',
        'bone',
        'jack-o-lantern',
        'skull',
        'old-key',
        'locked',
        'chains',
        'crystal-ball',
        'broom',
        'hourglass-done',
        'scroll',
        'closed-book',
        'bell',
        'feather',
        'dagger',
        'fallen-leaf',
        'rabbit',
        'bird',
        'mouse-trap',
        'turtle',
        'closed-umbrella',
        'envelope',
        'ring',
        'mouse',
        'watch',
      ],
      // A squirrel, a skunk, a badger, a raccoon or a fly is lost against the grey-green stones, and a stone among
      // them; a hedgehog, a beetle or a nest among the brown leaves; a spoon, a crown, a fan and a cartoon ghost are
      // not the graveyard's.
      without: [
        'funeral-urn',
        'wilted-flower',
        'chipmunk',
        'rock',
        'hedgehog',
        'beetle',
        'nest-with-eggs',
        'skunk',
        'badger',
        'raccoon',
        'fly',
        'ghost',
        'spoon',
        'crown',
        'folding-hand-fan',
      ],
    },
    B: {
      count: 30,
      multiple: ['rose', 3],
      difficulty: 'hard',
      extra: [
        'hyacinth',
        'wine-glass',
        'ticket',
        'tulip',
        'hyacinth',
        'sunflower',
        'envelope',
        'closed-umbrella',
        'glasses',
        'watch',
        'top-hat',
        'gloves',
        'scarf',
        'handbag',
        'purse',
        'teddy-bear',
        'pick',
        'fountain-pen',
        'notebook-with-decorative-cover',
        'magnifying-glass-tilted-left',
        'flashlight',
        'ticket',
        'compass',
        'womans-boot',
        'dove',
        'butterfly',
        'mouse',
        'billed-cap',
        'candle',
        'feather',
        'spiral-notepad',
        'old-key',
        'hourglass-done',
      ],
      // A skunk and a cobweb are lost on the grey stones; a coffin is the tomb's, not the lawn's; a bucket, a sun
      // hat, a teacup and a bow are a picnic's.
      without: [
        'nazar-amulet',
        'diya-lamp',
        'skunk',
        'spider-web',
        'coffin',
        'bucket',
        'womans-hat',
        'ribbon',
        'hot-beverage',
        'necktie',
      ],
    },
    C: { hunt: { icon: 'bat', count: 20, hues: [-20, 20] } },
  },
};
