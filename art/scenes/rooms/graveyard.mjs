// Scene 11, the Graveyard: the old burial ground of the estate at first light. Mist lies between the stones and the
// sky behind the yews goes from lilac to pale gold; the lamp over the family tomb at the end of the path still
// burns. Leaning headstones, crosses and an obelisk, a railed plot, a dead tree, a grave fresh-dug for a newcomer.
import { dress } from '../kit/icons.mjs';
import { daySky, hills, treeLine } from '../kit/farmland.mjs';
import {
  deadTree,
  graveCross,
  headstone,
  lampPost,
  mound,
  obelisk,
  railings,
  tomb,
  weathered,
  yew,
} from '../kit/graveyard.mjs';
import { urn } from '../kit/mansion.mjs';
import { ground, leaves, stone } from '../kit/materials.mjs';
import { bench, grass, wall } from '../kit/outdoor.mjs';
import { trunk } from '../kit/woodland.mjs';
import { painted } from '../kit/textures.mjs';
import { hanger } from '../kit/hangers.mjs';
import { moved } from '../kit/vector.mjs';

const TOMB = [0.2, 0, 10.2];

function land(stage) {
  const random = stage.randomFor('land');
  stage.named('ground', () => {
    stage.tiled([-40, 0, 60], [80, 0, 0], [0, 0, -59], ground(84, 18, 30, { mud: 0.9 }));
    const path = painted(
      100,
      800,
      '<path d="M38 0H62Q70 300 66 520Q64 700 90 800H10Q34 700 34 520Q30 300 38 0z" fill="#fff"/>',
    );
    stage.tiled([-0.9, 0.004, TOMB[2] - 0.6], [2.2, 0, 0], [0, 0, -(TOMB[2] - 1.2)], ground(34, 10, 52, { mud: 0.8 }), {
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
  stage.named('railings', () => railings(stage, [2.1, 6.1], [3.8, 7.8]));
  stage.named('dead tree', () => {
    deadTree(stage, [-4.0, 0, 7.9], 5.2);
    for (const [x, y, z] of [
      [-4.0, 1.6, 7.68],
      [-4.05, 2.2, 7.7],
    ])
      hanger(stage, [x, y, z], { drop: 0.6, width: 0.3 });
  });
  stage.named('lamp', () => lampPost(stage, [1.25, 0, 5.2], 2.3, 1.2));
  stage.named('sexton', () => {
    // Nails on the lamp post and the tomb's side where the sexton hangs what he carries.
    for (const [x, y, z] of [
      [1.25, 1.0, 5.16],
      [1.25, 1.75, 5.16],
      [TOMB[0] - 1.55, 1.2, TOMB[2] + 0.3],
      [TOMB[0] + 1.55, 1.2, TOMB[2] + 0.3],
    ])
      hanger(stage, [x, y, z], { drop: 0.7, width: 0.35 });
  });
  stage.named('fresh grave', () => mound(stage, [2.4, 0, 3.4], 1.6));
  stage.named('near stones', () => {
    // Stones near at hand, at the edges of the way in.
    headstone(stage, [2.05, 0, 2.5], [0.7, 1.05, 0.1], { shape: 'arch', lean: 6, tilt: -4, yaw: -12, l: 50 });
    headstone(stage, [-1.45, 0, 2.2], [0.55, 0.7, 0.09], { shape: 'square', lean: -3, tilt: 5, yaw: 10, l: 58 });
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
    });
    headstone(stage, [1.65, 0, 3.2], [0.58, 0.85, 0.1], {
      shape: 'shoulder',
      yaw: -10,
      l: 66,
      words: ['AMBROSE', 'With Nell'],
    });
  });
  stage.named('bench', () => {
    bench(stage, [-2.3, 0, 2.7], 1.2, 12);
    // Hooks screwed into the bench's back rail, for a coat or a bag while the visitor sits.
    stage.at([-2.3, 0, 2.7], [12], () => {
      for (const x of [-0.3, 0.35]) hanger(stage, [x, 0.76, 0.385], { kind: 'hook', drop: 0.5, width: 0.3 });
    });
  });
  stage.named('old tree', () => {
    // An old lime at the left, its crown above the picture, framing the way in.
    trunk(stage, [-3.3, 0, 4.6], 0.34, 12);
    for (const y of [1.55, 2.75]) hanger(stage, [-3.25, y, 4.26], { drop: 0.7, width: 0.4 });
  });
  stage.named('sky', () => {
    // Bats flying home to the tomb and the yews as the light comes: places in the air for bats alone.
    for (let k = 0; k < 30; k++) {
      const [x, z] = [random(-6, 6), random(4.5, 12)];
      stage.peg([x, random(2.7, 5.4), z], { drop: 1.0, width: 0.6, groups: ['bat'] });
    }
  });
  stage.named('tomb eaves', () => {
    // Where the bats roost: under the tomb's cornice and along the coping of the wall.
    for (let k = 0; k < 7; k++) stage.peg([TOMB[0] - 1.3 + k * 0.43, 2.65, TOMB[2] - 0.45], { drop: 0.4, width: 0.35 });
    for (let x = -7.5; x <= 7.5; x += 1.25)
      stage.peg([x, 1.25, 14.45], { drop: 0.6, width: 0.5, groups: ['bat', 'spider', 'web'] });
  });
  stage.named('ground', () => {
    for (const [x0, x1, z] of [
      [-1.9, -1.5, 3.6],
      [1.5, 1.9, 3.8],
      [-3.4, -2.9, 4.6],
      [3.2, 3.7, 4.8],
      [-1.6, -1.2, 5.4],
      [1.7, 2.1, 5.5],
      [-2.8, -2.4, 7.2],
      [0.9, 1.3, 7.4],
      [-1.4, -1.0, 8.9],
      [1.5, 1.9, 9.1],
      [-3.3, -2.9, 9.8],
      [3.1, 3.5, 9.4],
      [-0.9, -0.5, 2.6],
      [0.7, 1.1, 2.8],
      [-4.4, -3.9, 5.6],
      [3.9, 4.4, 6.2],
      [-1.0, -0.6, 1.9],
      [0.6, 1.0, 2.0],
      [2.6, 3.1, 2.9],
      [-2.4, -1.9, 4.0],
      [1.1, 1.5, 4.4],
      [-1.2, -0.8, 6.6],
      [0.8, 1.2, 6.4],
      [-0.9, -0.6, 9.3],
      [2.6, 3.0, 8.6],
      [-1.3, -0.85, 2.9],
      [0.85, 1.3, 3.1],
      [-0.95, -0.8, 4.6],
      [0.8, 0.95, 5.6],
      [-2.0, -1.6, 3.3],
      [1.5, 2.0, 3.0],
      [0.8, 1.0, 8.2],
      [-1.0, -0.8, 7.6],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.named('ground', () => {
    // At the edges of the worn path, where the walkers' dropped things lie in plain sight or at the verge.
    for (const [x0, x1, z] of [
      [-0.75, -0.45, 2.4],
      [0.5, 0.8, 2.9],
      [-0.7, -0.4, 3.9],
      [0.45, 0.75, 4.6],
      [-0.65, -0.35, 5.7],
      [0.4, 0.7, 6.8],
      [-0.6, -0.3, 7.9],
      [0.45, 0.75, 3.7],
      [-0.75, -0.45, 3.1],
      [0.4, 0.7, 5.6],
      [-0.65, -0.35, 4.8],
      [0.35, 0.65, 8.6],
      [-0.55, -0.25, 9.2],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 1, tag: 'floor', depth: 0.3 });
  });
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 60; i++) {
      const [x, z] = [random(-5.5, 5.5), random(2.2, 12)];
      if (Math.abs(x) < 0.75) continue;
      points.push([x, z]);
    }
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
        'spoon',
        'ledger',
        'fly',
        'four-leaf-clover',
        'wrapped-gift',
        'magic-wand',
        'folding-hand-fan',
        'owl',
        'black-bird',
        'black-cat',
        'rat',
        'spider',
        'snail',
        'worm',
        'snake',
        'lizard',
        'hedgehog',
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
        'chipmunk',
        'crown',
        'dagger',
        'rock',
        'fallen-leaf',
        'nest-with-eggs',
        'badger',
        'rabbit',
        'bird',
        'beetle',
        'mouse-trap',
        'turtle',
        'raccoon',
        'dove',
        'closed-umbrella',
        'glasses',
        'envelope',
      ],
      // A squirrel on the lawn is lost against the grey-green stones.
      without: ['funeral-urn', 'wilted-flower', 'chipmunk'],
    },
    B: {
      count: 30,
      multiple: ['rose', 3],
      difficulty: 'hard',
      extra: [
        'hyacinth',
        'wine-glass',
        'ticket',
        'rosette',
        'teacup-without-handle',
        'tulip',
        'hyacinth',
        'sunflower',
        'envelope',
        'closed-umbrella',
        'glasses',
        'watch',
        'top-hat',
        'womans-hat',
        'gloves',
        'scarf',
        'handbag',
        'purse',
        'teddy-bear',
        'ribbon',
        'shovel',
        'pick',
        'bucket',
        'fountain-pen',
        'notebook-with-decorative-cover',
        'magnifying-glass-tilted-left',
        'hot-beverage',
        'flashlight',
        'basket',
        'military-medal',
        'rosette',
        'ticket',
        'compass',
        'womans-boot',
        'dove',
        'butterfly',
        'mouse',
        'rolled-up-newspaper',
        'billed-cap',
        'necktie',
        'candle',
        'feather',
      ],
      without: ['nazar-amulet', 'diya-lamp'],
    },
    C: { hunt: { icon: 'bat', count: 20, hues: [-20, 20] } },
  },
};
