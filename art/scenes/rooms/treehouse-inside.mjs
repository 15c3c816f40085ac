// Scene 14, the Treehouse Inside: the one room of the treehouse at dusk, lit by its hanging lamp, the great trunk
// rising through its corner with a shelf round it, the bunk under the left window, the blue evening in the windows.
import { chest, crate, jar, pot, stock } from '../kit/containers.mjs';
import { lantern } from '../kit/fixtures.mjs';
import { nails, table, wallShelf } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { rug } from '../kit/interior.mjs';
import { boards, paint, plain, sacking, wood } from '../kit/materials.mjs';
import { hanger } from '../kit/hangers.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { once, painted } from '../kit/textures.mjs';
import { BACK_WINDOW, HOUSE, SIDE_WINDOW, TRUNK, basket, bunting, deck, house, trunk } from '../kit/treehouse.mjs';
import { seededRandom } from '../../lib/random.mjs';

/** The house's frame: the eye in its doorway, its front wall left off. */
const AT = [-0.2, 0, 0.7];

/** The canopy at dusk as the windows frame it: crowns against a sky going from rose to deep blue. */
const dusk = () =>
  once('treehouse dusk', () => {
    const random = seededRandom('treehouse dusk');
    let crowns = '';
    for (let x = -40; x < 640; x += random(30, 60))
      crowns += `<ellipse cx="${x}" cy="${random(250, 330)}" rx="${random(40, 80)}" ry="${random(30, 60)}" fill="#1e3038"/>`;
    return painted(
      600,
      400,
      '<linearGradient id="d" x2="0" y2="1"><stop stop-color="#2a3a6a"/><stop offset=".55" stop-color="#8a6a8a"/><stop offset=".8" stop-color="#e8a080"/></linearGradient>' +
        `<rect width="600" height="400" fill="url(#d)"/><circle cx="420" cy="90" r="3" fill="#fff"/><circle cx="150" cy="60" r="2" fill="#fff"/>${crowns}` +
        '<rect y="330" width="600" height="70" fill="#16242a"/>',
      [],
      { bump: 0 },
    );
  });

function room(stage) {
  const random = stage.randomFor('room');
  stage.at(AT, [], () => {
    stage.named('walls', () => {
      deck(stage, random);
      house(stage, random, { front: false });
      trunk(stage, -0.2, HOUSE.ridge + 0.4);
      // Purlins under the thatch on both slopes, the ridge beam, and a tie beam across.
      const rise = (z) =>
        HOUSE.wall + (HOUSE.ridge - HOUSE.wall) * (1 - Math.abs(z - HOUSE.depth / 2) / (HOUSE.depth / 2));
      for (const z of [0.55, 1.05, HOUSE.depth / 2, 1.95, 2.45])
        box(stage, [0, rise(z) - 0.16, z - 0.05], [HOUSE.right - HOUSE.left, 0.1, 0.1], wood('#5a3a22'));
      box(
        stage,
        [0, HOUSE.wall - 0.05, HOUSE.depth / 2 - 0.06],
        [HOUSE.right - HOUSE.left, 0.12, 0.12],
        wood('#5a3a22'),
      );
      // Nails along the tie beam for what dries or is kept out of reach.
      for (const x of [-1.6, -1.0, -0.5, 0.3, 0.7, -1.3])
        hanger(stage, [x, HOUSE.wall - 0.1, HOUSE.depth / 2 - 0.14], { drop: 0.7, width: 0.3 });
      // Hooks under the back purlin, and the inner sills of the side windows.
      for (const x of [-1.5, -0.9, -0.3, 0.4])
        hanger(stage, [x, rise(2.45) - 0.22, 2.36], { kind: 'hook', drop: 0.6, width: 0.3 });
      for (const side of [-1, 1]) {
        const x = side * (HOUSE.right - 0.12);
        stage.rest(
          [x, SIDE_WINDOW.sill, SIDE_WINDOW.z - SIDE_WINDOW.half + 0.1],
          [x, SIDE_WINDOW.sill, SIDE_WINDOW.z + SIDE_WINDOW.half - 0.1],
          { room: 0.5, tag: 'table' },
        );
      }
    });
    // The evening beyond the windows, and leaves close outside them.
    stage.named('view', () => {
      stage.flat([-7, 4, HOUSE.depth + 5], [12, 0, 0], [0, -6, 0], dusk(), { glow: 0.9 });
      for (const side of [-1, 1])
        stage.flat(
          [side * (HOUSE.right + 3), 3.4, side < 0 ? -2 : 12],
          [0, 0, side < 0 ? 14 : -14],
          [0, -3.6, 0],
          dusk(),
          { glow: 0.8 },
        );
    });
  });
}

function furnishing(stage) {
  const random = stage.randomFor('furnishing');
  stage.at(AT, [], () => {
    stage.named('bunk', () => {
      // A bunk under the left window: a plank frame, a straw mattress and a patchwork quilt.
      const x = HOUSE.left + 0.45;
      box(stage, [x, 0, 0.5], [0.8, 0.42, 2.2], boards(28, 36, 36, 4));
      box(stage, [x, 0.42, 0.52], [0.74, 0.12, 2.14], sacking(), { tint: '#d8c8a0' });
      const quilt = once('quilt', () => {
        const r = seededRandom('quilt');
        const colours = ['#8a4a3a', '#b89a60', '#4a6a6a', '#c8b8a0', '#5a4a6a', '#6a7a4a'];
        let markup = '';
        for (let i = 0; i < 8; i++)
          for (let j = 0; j < 6; j++)
            markup += `<rect x="${j * 32}" y="${i * 32}" width="32" height="32" fill="${r.pick(colours)}"/>`;
        return painted(
          192,
          256,
          markup + '<path d="M0 0H192V256H0z" fill="none" stroke="#3a2a20" stroke-width="3"/>',
          [{ cells: [16, 16], octaves: 2, colour: '#3a2a20', strength: 0.6, offset: -0.2 }],
          { metres: 1.4, bump: 0.8 },
        );
      });
      stage.flat([x - 0.4, 0.56, 1.5], [0.82, 0, 0], [0, 0, -1.0], quilt, { wrap: 0.4 });
      stage.flat([x + 0.42, 0.56, 1.5], [0, -0.3, 0], [0, 0, -1.0], quilt, { wrap: 0.4 });
      lathe(
        stage,
        [x, 0.54, 2.3],
        1,
        [
          [0.001, 0],
          [0.22, 0.02],
          [0.24, 0.1],
          [0.001, 0.16],
        ],
        sacking(),
        { tint: '#f0e8d8' },
      );
      stage.rest([x - 0.2, 0.56, 0.8], [x + 0.2, 0.56, 1.4], { room: 0.6, tag: 'table' });
      stage.rest([x - 0.25, 0.56, 1.9], [x + 0.25, 0.56, 2.2], { room: 0.5, tag: 'table' });
    });
    stage.named('shelves', () => {
      // The back wall: two long shelves of jars and books, hooks below the lower one.
      wallShelf(stage, [0.05, 1.75, HOUSE.depth - 0.02], 1.1, {
        kinds: ['books', 'jar', 'gap', 'books', 'pot'],
        random,
      });
      wallShelf(stage, [0.05, 1.25, HOUSE.depth - 0.02], 1.1, {
        kinds: ['jar', 'gap', 'bottle', 'gap', 'books'],
        random,
      });
      nails(
        stage,
        [
          [-0.35, 0.95, HOUSE.depth - 0.02],
          [0.15, 0.95, HOUSE.depth - 0.02],
          [-1.75, 1.55, HOUSE.depth - 0.02],
          [-1.85, 0.8, HOUSE.depth - 0.02],
        ],
        { drop: 0.5, hook: true },
      );
    });
    stage.named('trunk', () => {
      // A round shelf built about the trunk, the trunk's own stubs for hooks.
      lathe(
        stage,
        [TRUNK.x, 0.95, TRUNK.z],
        1,
        [
          [TRUNK.r + 0.02, 0],
          [TRUNK.r + 0.42, 0],
          [TRUNK.r + 0.42, 0.05],
          [TRUNK.r + 0.02, 0.05],
        ],
        wood('#8a6844'),
      );
      for (const a of [170, 200, 240, 280, 310]) {
        const rad = (a * Math.PI) / 180;
        const [cx, cz] = [TRUNK.x + Math.cos(rad) * (TRUNK.r + 0.22), TRUNK.z + Math.sin(rad) * (TRUNK.r + 0.22)];
        stage.rest([cx - 0.12, 1.0, cz], [cx + 0.12, 1.0, cz], { room: 0.7, tag: 'table' });
      }
      // Hook boards lashed to the trunk, pale planks that the hooks are screwed into, so that nothing is hung on
      // the bare bark.
      for (const [a, y0, hooks] of [
        [222, 1.3, [1.95, 1.6]],
        [262, 1.25, [1.75]],
      ]) {
        const rad = (a * Math.PI) / 180;
        const r = TRUNK.r * 1.06;
        const [x, z] = [TRUNK.x + Math.cos(rad) * r, TRUNK.z + Math.sin(rad) * r];
        // Turned so that the board's face looks out from the trunk.
        stage.at([x, 0, z], [(Math.atan2(Math.cos(rad), -Math.sin(rad)) * 180) / Math.PI], () => {
          box(stage, [0, y0, -0.03], [0.14, 0.85, 0.03], wood('#b08a58'));
          for (const y of [y0 + 0.12, y0 + 0.73])
            box(stage, [0, y, -0.045], [0.17, 0.035, 0.02], plain(), { tint: '#c8b088' });
          for (const y of hooks) hanger(stage, [0, y, -0.035], { kind: 'hook', drop: 0.5, width: 0.3 });
        });
      }
    });
    stage.named('table', () => {
      stage.at([0.1, 0, 1.4], [6], () => table(stage, 1.0, 0.7, 0.72));
      for (const [x, z] of [
        [-0.35, 0.9],
        [0.6, 1.0],
      ])
        box(stage, [x, 0, z], [0.36, 0.44, 0.36], wood('#6a4a2c'));
      stage.rest([-0.45, 0.45, 0.85], [-0.25, 0.45, 0.85], { room: 0.5, tag: 'table' });
      stage.rest([0.5, 0.45, 0.95], [0.7, 0.45, 0.95], { room: 0.5, tag: 'table' });
    });
    stage.named('chest', () => {
      chest(stage, [1.35, 0, 0.75], [0.8, 0.45, 0.45], -20);
      crate(stage, [-1.6, 0, 2.65], 0.5, 6);
      crate(stage, [1.75, 0, 1.55], 0.45, -14);
      for (const [x, z, r] of [
        [-0.5, 2.75, 0.22],
        [-0.1, 2.75, 0.2],
      ])
        pot(stage, [x, 0, z], r, random);
      jar(stage, [0.3, 0, 2.78], 0.26, random);
    });
    stage.named('rug', () => {
      rug(stage, [0.1, 0, 1.3], 1.8, 1.2, 4);
      // A basket of playthings left on the rug before the table.
      basket(stage, [0.15, 0, 0.98], 0.18, 0.2, { tint: '#b89860' });
    });
    stage.named('floor', () => {
      for (const [x0, x1, z] of [
        [-0.9, -0.3, 0.5],
        [0.6, 1.0, 0.45],
        [-0.9, 0.9, 2.3],
        [1.0, 1.5, 1.2],
        [-1.2, -0.7, 1.9],
        [-0.4, 0.4, 0.2],
        [0.9, 1.6, 0.3],
        [-1.0, -0.6, 0.15],
      ])
        stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: 0.8, tag: 'floor' });
    });
    stage.named('bunting', () => {
      // The same bunting as hangs outside, strung across under the roof.
      bunting(
        stage,
        [HOUSE.left + 0.1, HOUSE.wall + 0.2, 2.6],
        [TRUNK.x - 0.5, HOUSE.wall + 0.35, TRUNK.z - 0.2],
        0.25,
        random,
      );
    });
    stage.named('shelves', () => {
      // A shelf on the left wall, above the bunk.
      stage.at([HOUSE.left + 0.02, 0, 2.2], [-90], () => {
        wallShelf(stage, [0, 1.7, 0], 1.0, { kinds: ['books', 'gap', 'jar', 'pot'], random });
      });
    });
    stage.named('walls', () => {
      // Glazing bars across the back window.
      const { x, half, sill, head } = BACK_WINDOW;
      box(stage, [x, (sill + head) / 2 - 0.02, HOUSE.depth - 0.03], [half * 2, 0.04, 0.04], wood('#7a3a2a'));
      box(stage, [x, sill, HOUSE.depth - 0.03], [0.04, head - sill, 0.04], wood('#7a3a2a'));
      stage.rest([x - half + 0.08, sill, HOUSE.depth - 0.1], [x + half - 0.08, sill, HOUSE.depth - 0.1], {
        room: 0.4,
        tag: 'table',
      });
    });
    stage.named('lamp', () => {
      box(stage, [0.1, HOUSE.wall - 0.35, 1.35], [0.02, 0.35, 0.02], plain(), paint('#2a2826'));
      lantern(stage, [0.1, 1.6, 1.35], 1.3, { chain: 0.36, soft: 3 });
    });
  });
  stage.shows('bottle', 'jar', 'book', 'pot', 'box', 'chest', 'lantern', 'lamp', 'flag');
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  for (const [x, y, z] of [
    [0.45, 1.75, 2.74],
    [-0.35, 1.25, 2.74],
  ])
    await dress(stage, 'potted-plant', [x + AT[0], y + AT[1], z + AT[2]], {
      size: 0.24,
      pose: 's',
      turn: random(-10, 10),
    });
  // The last of the evening through the left window, cool; the lamp does the rest.
  const [wx, wz] = [BACK_WINDOW.x + AT[0], HOUSE.depth + AT[2]];
  stage.light([wx - 3, 4.2, wz + 9], '#9aa8e8', 1.2, {
    aim: [wx + 1, 0.4, wz - 2],
    span: 10,
    soft: 2,
    shaft: 0.012,
    shaftTo: wz,
  });
  stage.light([0.2, 1.6, 0.6], '#7a6a80', 0.5, { fill: true });
}

/** What a young explorer keeps in a room in the trees. */
const KEEPSAKES = [
  'compass',
  'magnifying-glass-tilted-left',
  'telescope',
  'globe-showing-europe-africa',
  'hourglass-done',
  'candle',
  'teapot',
  'hot-beverage',
  'honey-pot',
  'scissors',
  'yarn',
  'pencil',
  'scroll',
  'envelope',
  'glasses',
  'alarm-clock',
  'violin',
  'flute',
  'kite',
  'teddy-bear',
  'yo-yo',
  'game-die',
  'chess-pawn',
  'parrot',
  'owl',
];
const TREASURES = [
  'old-key',
  'locked',
  'camera',
  'flashlight',
  'backpack',
  'womans-hat',
  'hiking-boot',
  'knot',
  'bell',
  'spoon',
  'bowl-with-spoon',
  'mushroom',
  'spider',
  'bat',
  'snail',
  'butterfly',
  'maracas',
  'drum',
  'crystal-ball',
  'trophy',
  'crown',
  'watch',
  'puzzle-piece',
  'roller-skate',
];

export default {
  number: 14,
  name: 'Treehouse Inside',
  theme: 'treehouse',
  camera: {
    eye: 1.4,
    focal: 800,
    horizon: 540,
    sky: '#8a90b8',
    bounce: '#8a6040',
    ambient: 0.55,
    exposure: 1.15,
    saturation: 1.1,
  },
  async build(stage) {
    room(stage);
    furnishing(stage);
    await dressing(stage);
  },
  sets: {
    // Each set keeps some of the treehouse's own things to itself, so that the two hunt mostly different things.
    A: {
      count: 30,
      multiple: ['banana', 3],
      difficulty: 'easy',
      extra: [
        'strawberry',
        'ledger',
        'mirror',
        'folding-hand-fan',
        'fly',
        'lady-beetle',
        ...KEEPSAKES,
        'sandwich',
        'bagel',
        'abacus',
        'musical-score',
      ],
      without: ['shield', 'bento-box', 'pineapple', 'avocado', 'hibiscus', 'gem-stone'],
    },
    B: {
      count: 30,
      multiple: ['tangerine', 3],
      difficulty: 'hard',
      extra: [...TREASURES, 'cookie', 'pancakes', 'baseball', 'magic-wand'],
      // A coil of rope vanishes into the thatch, and the camera reads as a dark block on the bench.
      without: [
        'eraser',
        'robot',
        'party-popper',
        'bow-and-arrow',
        'ginger-root',
        'tropical-fish',
        'banana',
        'knot',
        'camera',
      ],
    },
    C: { hunt: { icon: 'feather', count: 20, hues: [-180, 180], smallest: 1.4, enlarge: 6 } },
  },
};
