// Scene 8, the Bathroom: the house's bathroom on a summer afternoon, seen from the door as one comes in. Sun
// through the tall leaded window of frosted glass, its blind pulled part way down, falls on a bath just run;
// sea-green tiles under pale distemper, a chequered floor, a basin under a looking-glass, towels on brass rails and
// brass hooks, a fern on its stand, the shelves of soaps and bottles, and prints in black frames.
import { bottle, jar, pot } from '../kit/containers.mjs';
import {
  chequer,
  bathRack,
  clawBath,
  glazedTiles,
  hamper,
  linenShelves,
  pedestalBasin,
  radiator,
  towel,
  towelRail,
  waterCloset,
} from '../kit/bathroom.mjs';
import { HUNG, pegRail, wallShelf } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { chair, window } from '../kit/interior.mjs';
import { forgedHook } from '../kit/ironwork.mjs';
import { BRASS, paint, plain, plaster, wood } from '../kit/materials.mjs';
import { foliage } from '../kit/outdoor.mjs';
import { giltFrame, smooth } from '../kit/parlour.mjs';
import { roundRug } from '../kit/nursery.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { moved } from '../kit/vector.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.1, 2.3, 4.8, 3.1];
const TILED = 1.45;
const PANE = { x0: -0.55, x1: 0.55, y0: 1.25, y1: 2.75 };

function room(stage) {
  const tiles = glazedTiles('#5a9a8a');
  const upper = plaster('#dce6dc', { stain: 0.15, pits: 0.12 });
  stage.named('wall', () => {
    const { x0, x1, y0, y1 } = PANE;
    for (const [a, b, top, bottom] of [
      [LEFT, x0, CEILING, TILED],
      [x1, RIGHT, CEILING, TILED],
      [x0, x1, CEILING, y1],
      [x0, x1, y0, TILED],
    ])
      stage.tiled([a, top, BACK], [b - a, 0, 0], [0, bottom - top, 0], upper);
    stage.tiled([LEFT, TILED, BACK], [RIGHT - LEFT, 0, 0], [0, -TILED, 0], tiles);
    for (const x of [LEFT, RIGHT]) {
      stage.tiled([x, CEILING, 0.6], [0, 0, BACK - 0.6], [0, TILED - CEILING, 0], upper);
      stage.tiled([x, TILED, 0.6], [0, 0, BACK - 0.6], [0, -TILED, 0], tiles);
    }
    // A border of darker tiles and a rail along the top of the tiling.
    const rail = { ...paint('#2a5a4e', 0.6) };
    box(stage, [0, TILED - 0.02, BACK - 0.04], [RIGHT - LEFT, 0.06, 0.04], smooth(), rail);
    for (const x of [LEFT + 0.02, RIGHT - 0.02])
      box(stage, [x, TILED - 0.02, 0.6], [0.04, 0.06, BACK - 0.6], smooth(), rail);
  });
  stage.named('floor', () =>
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.6], chequer('#ece6da', '#2a2a2e')),
  );
  stage.named('ceiling', () =>
    stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.6], smooth(), paint('#f0ead8')),
  );
}

function afternoon(stage) {
  // Frosted glass: the light comes through, the garden is only a blur of green and sky.
  const view = painted(
    200,
    300,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#d8e8f0"/><stop offset=".55" stop-color="#f4eccc"/><stop offset="1" stop-color="#a8c098"/></linearGradient>' +
      '<rect width="200" height="300" fill="url(#s)"/><circle cx="150" cy="90" r="40" fill="#fff8e0" opacity=".8"/>' +
      Array.from({ length: 6 }, (_, i) => `<path d="M${i * 40} 0V300" stroke="#c8b070" stroke-width="3"/>`).join('') +
      Array.from({ length: 8 }, (_, i) => `<path d="M0 ${i * 42}H200" stroke="#c8b070" stroke-width="3"/>`).join(''),
    [{ cells: [24, 36], octaves: 3, colour: '#b8c8c0', strength: 0.5, offset: -0.2 }],
  );
  stage.named('window', () => {
    const { x0, x1, y0, y1 } = PANE;
    window(stage, [(x0 + x1) / 2, y0, BACK], x1 - x0, y1 - y0, {
      view,
      colour: '#efe4c8',
      panes: [1, 2],
      frame: '#2a5a4e',
      dress: 'blind',
      drawn: 0.28,
    });
  });
  stage.light([4, 6.5, BACK + 8], '#ffd8a0', 2.4, {
    aim: [-0.3, 0.6, 3.9],
    span: 3.2,
    outside: 0,
    shaft: 0.018,
    shaftTo: BACK - 0.05,
    soft: 2.5,
  });
  stage.light([0.5, 2.6, 1.0], '#b8c8c8', 0.7, { fill: true });
  stage.light([-1.6, 2.0, 3.5], '#d8c0a0', 0.3, { fill: true });
}

async function fittings(stage) {
  const random = stage.randomFor('fittings');
  stage.named('bath', () => clawBath(stage, [-0.05, 0, BACK - 0.6], 1.75, 0.8));
  stage.named('basin', () =>
    stage.at([LEFT, 0, 3.7], [90], () =>
      pedestalBasin(stage, [0, 0, -0.5], 0, {
        glassView: painted(
          100,
          130,
          '<linearGradient id="g" x2="1" y2="1"><stop stop-color="#a8c8c0"/><stop offset=".5" stop-color="#f0f0e8"/><stop offset="1" stop-color="#5a8a80"/></linearGradient><rect width="100" height="130" fill="url(#g)"/>',
        ),
      }),
    ),
  );
  stage.named('bath rack', () => bathRack(stage, [-0.35, 0.83, BACK - 0.6], 0.86));
  stage.named('hamper', () => hamper(stage, [-1.45, 0, 2.45], 0.24, 0.6));
  stage.named('water closet', () => stage.at([RIGHT, 0, 3.55], [-90], () => waterCloset(stage, [0, 0, -0.55])));
  stage.named('towel rail', () => towelRail(stage, [LEFT + 0.25, 0, 4.3], 0.7, 90, ['#f0e8d8', '#c86a5a']));
  stage.named('radiator', () => stage.at([LEFT, 0, 2.7], [90], () => radiator(stage, [0, 0, 0], 12)));
  stage.named('towels', () =>
    stage.at([LEFT, 0, 2.7], [90], () => towel(stage, [-0.15, 0.72, -0.14], 0.34, 0.3, '#e8d8a8')),
  );
  stage.named('linen shelves', () =>
    stage.at([1.55, 0, BACK - 0.4], [], () =>
      linenShelves(stage, 0.95, 1.8, 4, ['#f0e8d8', '#c86a5a', '#e8d8a8', '#8ab8b0', '#f4f0e8'], random),
    ),
  );
  stage.named('chair', () => chair(stage, [1.25, 0, 2.45], -35));
  stage.named('fern', () => {
    lathe(
      stage,
      [-1.75, 0, BACK - 0.4],
      1,
      [
        [0.12, 0],
        [0.06, 0.05],
        [0.04, 0.7],
        [0.14, 0.75],
        [0.14, 0.78],
      ],
      wood('#3a2418'),
    );
    pot(stage, [-1.75, 0.78, BACK - 0.4], 0.24, random);
    foliage(stage, [-1.75, 1.2, BACK - 0.4], [0.38, 0.26, 0.3], 96, random, { detail: 1.4 });
  });
  stage.named('shelves', () => {
    wallShelf(stage, [-1.45, 1.95, BACK], 0.8, {
      kinds: ['jar', 'gap', 'bottle', 'gap'],
      random,
      texture: wood('#e8e0d0'),
    });
    stage.at([LEFT, 0, 4.45], [90], () =>
      wallShelf(stage, [0, 1.7, 0], 0.5, { kinds: ['bottle', 'gap', 'jar'], random, texture: wood('#e8e0d0') }),
    );
    // Soaps and scent by the taps.
    for (const [x, size] of [
      [0.82, 0.12],
      [0.9, 0.09],
    ])
      bottle(stage, [x, 0.68, BACK - 0.25], size, random);
    jar(stage, [-0.95, 0.0, BACK - 0.2], 0.16, random);
  });
  stage.named('bath mat', () => {
    const mat = painted(
      128,
      64,
      '<rect width="128" height="64" rx="6" fill="#e8dcc0"/>' +
        [10, 20, 44, 54].map((y) => `<rect x="4" y="${y}" width="120" height="4" fill="#5a9a8a"/>`).join(''),
      [{ cells: [32, 16], octaves: 2, colour: '#302820', strength: 0.5, offset: -0.25 }],
      { bump: 0.9 },
    );
    stage.flat([-0.75, 0.006, BACK - 0.95], [1.3, 0, 0], [0, 0, -0.7], mat);
  });
  stage.named('rug', () =>
    roundRug(stage, [0.15, 0, 2.35], 0.7, ['#d8ccb0', '#8ab8b0', '#e8dcc0', '#b89878', '#e8dcc0', '#8ab8b0']),
  );
  stage.named('left picture', () =>
    stage.at([LEFT, 0, 2.6], [90], () =>
      giltFrame(
        stage,
        [0, 1.95, 0],
        0.42,
        0.52,
        painted(
          90,
          120,
          // Bulrushes by a pond: a painted flower or boat would pass for something on the list.
          '<rect width="90" height="120" fill="#e8e0cc"/><path d="M0 96Q45 88 90 96V120H0z" fill="#8ab0b0"/>' +
            '<path d="M30 104V40M45 100V30M60 104V46M38 102Q30 70 20 52M54 102Q64 76 74 60" stroke="#5a7a3a" stroke-width="2.5" fill="none"/>' +
            '<path d="M27 42h6v18h-6zM42 32h6v18h-6zM57 48h6v16h-6z" fill="#7a4a2a"/>',
        ),
        { moulding: paint('#1e1a18', 0.6), rail: 0.045 },
      ),
    ),
  );
  stage.named('picture', () =>
    giltFrame(
      stage,
      [-1.35, 2.45, BACK],
      0.5,
      0.38,
      painted(
        120,
        90,
        '<rect width="120" height="90" fill="#b8d0d8"/><path d="M0 60Q30 50 60 58T120 52V90H0z" fill="#4a7a8a"/>' +
          '<path d="M62 62Q80 48 100 60z" fill="#5a5048"/><path d="M77 56V24h8v32z" fill="#f4ecd8"/>' +
          '<path d="M77 32h8v5h-8zM77 44h8v5h-8z" fill="#b84a3a"/><path d="M75 24h12l-6-8z" fill="#6a3a2a"/>',
      ),
      { moulding: paint('#1e1a18', 0.6), rail: 0.045 },
    ),
  );
  stage.named('pegs', () => {
    stage.at([RIGHT, 0, 2.3], [-90], () =>
      pegRail(stage, [0, 2.0, 0], 0.9, 3, { drop: 1.0, texture: wood('#e8e0d0'), groups: HUNG }),
    );
    // Brass hooks on the tiles by the bath and the fern, and one beside the looking-glass.
    const brass = '#a8782e';
    for (const x of [-0.95, 0.95, -1.9])
      forgedHook(stage, [x, 1.38, BACK], { size: 0.75, drop: 0.5, tint: brass, groups: HUNG });
    stage.at([LEFT, 0, 3.7], [90], () =>
      forgedHook(stage, [-0.5, 1.98, 0], { size: 0.75, drop: 0.6, tint: brass, groups: HUNG }),
    );
  });
  stage.named('lamp', () => {
    box(stage, [0.0, 2.55, 3.4], [0.012, CEILING - 2.55, 0.012], plain(), BRASS);
    lathe(
      stage,
      [0.0, 2.3, 3.4],
      0.28,
      [
        [0.05, 0],
        [0.42, 0.2],
        [0.5, 0.5],
        [0.4, 0.8],
        [0.12, 0.95],
        [0.1, 1],
      ],
      smooth(),
      { tint: '#f0ece0', spec: 0.8, wrap: 0.6 },
    );
  });
  stage.named('stool', () => {
    lathe(
      stage,
      [0.55, 0, 3.35],
      1,
      [
        [0.16, 0],
        [0.12, 0.04],
        [0.05, 0.1],
        [0.05, 0.4],
        [0.18, 0.42],
        [0.18, 0.46],
        [0.001, 0.46],
      ],
      wood('#6a3e24'),
    );
    stage.rest([0.45, 0.46, 3.3], [0.65, 0.46, 3.3], { room: 0.4, tag: 'table' });
  });
  stage.named('floor', () => {
    for (const [x0, x1, z] of [
      [-1.2, -0.8, 3.95],
      [0.75, 1.2, 4.1],
      [-1.85, -1.5, 3.6],
      [-1.7, -1.3, 3.0],
      [1.6, 2.0, 3.95],
      [0.0, 0.4, 3.1],
      [-0.6, -0.1, 2.5],
      [-1.9, -1.6, 4.5],
      [0.7, 1.1, 2.3],
      [-0.9, -0.4, 1.9],
      [1.5, 1.9, 2.7],
      [-1.8, -1.5, 2.0],
      [-0.3, 0.2, 3.7],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  // The laundry basket is the room's own.
  await dress(stage, 'basket', [0.75, 0, 4.2], { size: 0.4 });
  stage.shows('basket', 'bottle', 'jar', 'pot', 'picture', 'mirror', 'plant');
}

export default {
  number: 8,
  name: 'Bathroom',
  theme: 'bathroom',
  camera: {
    eye: 1.7,
    focal: 990,
    horizon: 450,
    enlarge: 4.0,
    sky: '#c0d0d0',
    bounce: '#a09080',
    ambient: 0.65,
    exposure: 1.2,
  },
  async build(stage) {
    // Seen from the doorway, standing, a little to the right of the bath.
    const square = stage.frame;
    stage.frame = moved(square, [0.1, 0, 0.2], [-2]);
    try {
      room(stage);
      afternoon(stage);
      await fittings(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is washing and the bath; set B is dressing, grooming and the summer's swimming things.
    A: {
      count: 30,
      multiple: ['soap', 2],
      difficulty: 'easy',
      extra: [
        'sponge',
        'sailboat',
        'lotion-bottle',
        'scissors',
        'razor',
        'hair-pick',
        'candle',
        'closed-book',
        'hot-beverage',
        'glasses',
        'watch',
        'alarm-clock',
        'rose',
        'tulip',
        'butterfly',
        'spider',
        'snail',
        'mouse',
        'black-cat',
        'socks',
        'ribbon',
        'adhesive-bandage',
        'old-key',
        'feather',
        'bellhop-bell',
        'teddy-bear',
        'turtle',
        'bouquet',
        'closed-umbrella',
        'glass-of-milk',
        'yarn',
      ],
      without: ['one-piece-swimsuit', 'goggles', 'thong-sandal'],
    },
    B: {
      count: 30,
      multiple: ['spiral-shell', 3],
      difficulty: 'hard',
      extra: [
        'lipstick',
        'nail-polish',
        'womans-clothes',
        't-shirt',
        'necktie',
        'womans-sandal',
        'high-heeled-shoe',
        'womans-hat',
        'scarf',
        'gloves',
        'purse',
        'safety-pin',
        'sewing-needle',
        'thread',
        'sunflower',
        'hyacinth',
        'potted-plant',
        'lady-beetle',
        'honeybee',
        'lizard',
        'teacup-without-handle',
        'wine-glass',
        'lemon',
        'cherries',
        'envelope',
        'fountain-pen',
        'magnifying-glass-tilted-left',
        'hourglass-done',
        'crown',
        'billed-cap',
        'flower-playing-cards',
        'clutch-bag',
        'ballet-shoes',
        'rosette',
        'pear',
      ],
      // A shower head is grey on the grey wall beside the shelf.
      without: ['roll-of-paper', 'shower'],
    },
    // Bath ducks of painted rubber, in the colours a toy-shop sells them.
    C: {
      hunt: {
        icon: 'duck',
        count: 20,
        tints: ['#ffe030', '#ffb020', '#ff7040', '#60b0ff', '#80e070', '#ff90d0', '#ffffff'],
        size: 0.13,
      },
    },
  },
};
