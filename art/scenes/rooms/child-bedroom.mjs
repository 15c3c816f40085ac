// Scene 7, the Child Bedroom: the children's room of the house late at night. A full moon looks in through the
// casement over the window seat, under its frilled pelmet, and lays a cold pool of light round the rocking horse; a
// little lamp burns by the bed, and the dolls' house in the corner has its windows lit. Blue striped walls with
// stars up to a painted night sky, bunting, pictures in painted frames, a toy chest, cushions and toys on the floor.
import { bookPile, pot } from '../kit/containers.mjs';
import { HUNG, nails, pegRail, table, wallShelf } from '../kit/furniture.mjs';
import { rug, window } from '../kit/interior.mjs';
import { boards, paint, plain, wood } from '../kit/materials.mjs';
import { dress } from '../kit/icons.mjs';
import {
  bunting,
  childBed,
  dollsHouse,
  letterBlocks,
  rockingHorse,
  roundRug,
  starStripes,
  toyChest,
} from '../kit/nursery.mjs';
import { giltFrame, lampTable, smooth } from '../kit/parlour.mjs';
import { wardrobe } from '../kit/bedroom.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { moved } from '../kit/vector.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.5, 2.6, 5.2, 2.8];
const PANE = { x0: 0.0, x1: 1.1, y0: 0.85, y1: 2.25 };
const PAINT = '#f0e8d8';

function room(stage) {
  const paper = starStripes('#5a7898', '#6a88a8', '#e8d8a0');
  stage.named('wall', () => {
    const { x0, x1, y0, y1 } = PANE;
    for (const [a, b, top, bottom] of [
      [LEFT, x0, CEILING, 0],
      [x1, RIGHT, CEILING, 0],
      [x0, x1, CEILING, y1],
      [x0, x1, y0, 0],
    ])
      stage.tiled([a, top, BACK], [b - a, 0, 0], [0, bottom - top, 0], paper);
    for (const x of [LEFT, RIGHT]) stage.tiled([x, CEILING, 0.8], [0, 0, BACK - 0.8], [0, -CEILING, 0], paper);
    const trim = paint(PAINT, 0.2);
    box(stage, [0, 0, BACK - 0.03], [RIGHT - LEFT, 0.14, 0.03], smooth(), trim);
    for (const x of [LEFT + 0.015, RIGHT - 0.015]) {
      box(stage, [x, 0, 0.8], [0.03, 0.14, BACK - 0.8], smooth(), trim);
      box(stage, [x, 1.05, 0.8], [0.03, 0.04, BACK - 0.8], smooth(), trim);
    }
    box(stage, [0, 1.05, BACK - 0.03], [RIGHT - LEFT, 0.04, 0.03], smooth(), trim);
  });
  stage.named('floor', () =>
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.6], boards(30, 34, 40, 10), { turn: true }),
  );
  // Someone painted the ceiling as a night sky for the children.
  const stars = painted(
    256,
    256,
    '<rect width="256" height="256" fill="#34466e"/>' +
      Array.from({ length: 9 }, (_, i) => {
        const [x, y, k] = [(i * 83 + 20) % 256, (i * 57 + 30) % 256, 0.6 + (i % 3) * 0.3];
        return `<path transform="translate(${x} ${y}) scale(${k})" d="M0 -12L3.5 -4L12 -3.7L5.5 2L7.5 10.5L0 6L-7.5 10.5L-5.5 2L-12 -3.7L-3.5 -4z" fill="#e8d090"/>`;
      }).join('') +
      Array.from(
        { length: 30 },
        (_, i) => `<circle cx="${(i * 41) % 256}" cy="${(i * 97) % 256}" r="1.5" fill="#d8d8c0"/>`,
      ).join(''),
    [{ cells: [3, 3], octaves: 3, colour: '#101830', strength: 0.4, offset: -0.15 }],
    { metres: 1.6, bump: 0.1 },
  );
  stage.named('ceiling', () => stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.6], stars));
}

function moonlight(stage) {
  const view = painted(
    200,
    300,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#0a1430"/><stop offset=".7" stop-color="#24406a"/><stop offset="1" stop-color="#3a5a80"/></linearGradient>' +
      '<rect width="200" height="300" fill="url(#s)"/>' +
      Array.from(
        { length: 40 },
        (_, i) => `<circle cx="${(i * 67) % 200}" cy="${(i * 113) % 190}" r="${i % 3 ? 0.8 : 1.4}" fill="#e8f0ff"/>`,
      ).join('') +
      '<circle cx="128" cy="82" r="34" fill="#f4f0dc"/><circle cx="118" cy="74" r="6" fill="#d8d4c0"/><circle cx="140" cy="94" r="8" fill="#dcd8c4"/>' +
      '<path d="M0 250Q30 215 60 236Q90 200 120 230Q160 205 200 228V300H0z" fill="#14203a"/>' +
      '<path d="M14 300V210Q0 190 18 160Q38 190 24 210V300z" fill="#0c1428"/><path d="M160 300V226h30V300z" fill="#0c1428"/>' +
      '<rect x="168" y="236" width="6" height="8" fill="#ffd080"/>',
  );
  stage.named('window', () => {
    const { x0, x1, y0, y1 } = PANE;
    window(stage, [(x0 + x1) / 2, y0, BACK], x1 - x0, y1 - y0, {
      view,
      colour: '#d86a7a',
      panes: [3, 4],
      frame: '#f8f0e0',
      dress: 'pelmet',
    });
  });
  // The moon, high beyond the window, laying its light on the floor round the rocking horse.
  stage.light([2.6, 7.5, BACK + 9], '#b8ccff', 2.6, {
    aim: [0.3, 0.2, 3.4],
    span: 3.4,
    outside: 0,
    shaft: 0.012,
    shaftTo: BACK - 0.05,
    soft: 2,
  });
  stage.light([0.2, 2.3, 0.8], '#5a6a9a', 0.55, { fill: true });
  stage.light([-1.5, 1.6, 2.0], '#7a6a8a', 0.25, { fill: true });
}

async function furniture(stage) {
  const random = stage.randomFor('furniture');
  // The bed along the left wall, its head in the corner under the shelf.
  stage.named('bed', () =>
    stage.at([LEFT + 1.75, 0, 3.95], [90], () => childBed(stage, [0, 0, 0], 0.95, 1.75, { colour: '#eae2d0' })),
  );
  stage.named('bedside', () => lampTable(stage, [LEFT + 0.42, 0, 4.85], 0.9));
  stage.named('window seat', () => {
    box(stage, [0.55, 0, BACK - 0.5], [1.5, 0.42, 0.5], plain(), paint(PAINT, 0.2));
    box(stage, [0.55, 0.42, BACK - 0.52], [1.54, 0.1, 0.52], smooth(), { ...paint('#b8566a', 0.1), wrap: 0.5 });
    for (const [x, colour] of [
      [0.05, '#e8c060'],
      [1.05, '#8ab0a0'],
    ])
      box(stage, [x, 0.52, BACK - 0.2], [0.34, 0.3, 0.14], smooth(), { ...paint(colour), wrap: 0.6 });
    stage.rest([0.25, 0.52, BACK - 0.34], [0.85, 0.52, BACK - 0.34], { room: 0.5, tag: 'table' });
  });
  stage.named('toy chest', () => toyChest(stage, [-1.05, 0, BACK - 0.3], [0.85, 0.5, 0.45], 0));
  stage.named('dolls house', () => {
    box(stage, [1.85, 0, BACK - 0.62], [0.95, 0.36, 0.55], wood('#6a4a30'));
    stage.rest([1.45, 0.36, BACK - 0.62], [2.25, 0.36, BACK - 0.62], { room: 0.35, tag: 'table' });
    dollsHouse(stage, [1.85, 0.36, BACK - 0.52], [0.78, 0.62, 0.42], 0);
  });
  stage.named('rocking horse', () => rockingHorse(stage, [0.05, 0, 3.55], 24, 0.85));
  stage.named('wardrobe', () => wardrobe(stage, [RIGHT - 0.32, 0, 2.7], 1.0, 1.9, -90));
  stage.named('rug', () =>
    roundRug(stage, [0.5, 0, 3.1], 0.95, ['#b8566a', '#e8d8b8', '#5a7ab0', '#e8c060', '#8ab0a0']),
  );
  stage.named('bunting', () => {
    bunting(stage, [LEFT, 2.5, BACK - 0.02], [-0.1, 2.45, BACK - 0.02], ['#b8566a', '#e8c060', '#8ab0d0', '#f0ece0'], {
      count: 9,
      sag: 0.2,
    });
    bunting(stage, [1.2, 2.45, BACK - 0.02], [RIGHT, 2.5, BACK - 0.02], ['#e8c060', '#8ab0d0', '#b8566a', '#f0ece0'], {
      count: 6,
      sag: 0.14,
    });
    stage.at([RIGHT, 0, 3.4], [-90], () =>
      bunting(stage, [-1.7, 2.5, -0.02], [1.7, 2.5, -0.02], ['#8ab0d0', '#b8566a', '#f0ece0', '#e8c060'], {
        count: 11,
        sag: 0.22,
      }),
    );
  });
  stage.named('shelves', () => {
    wallShelf(stage, [-1.05, 1.45, BACK], 0.95, {
      kinds: ['books', 'gap', 'pot', 'gap'],
      random,
      texture: wood('#e8dccc'),
    });
    wallShelf(stage, [-1.05, 2.05, BACK], 0.8, { kinds: ['gap', 'books', 'gap'], random, texture: wood('#e8dccc') });
    wallShelf(stage, [1.85, 1.55, BACK], 0.9, {
      kinds: ['gap', 'jar', 'gap', 'books'],
      random,
      texture: wood('#e8dccc'),
    });
    stage.at([LEFT, 0, 4.3], [90], () =>
      wallShelf(stage, [0, 1.5, 0], 0.8, { kinds: ['books', 'gap'], random, texture: wood('#e8dccc') }),
    );
  });
  stage.named('pictures', () => {
    giltFrame(
      stage,
      [-1.95, 1.65, BACK],
      0.42,
      0.34,
      painted(
        120,
        100,
        '<rect width="120" height="100" fill="#e8e0c8"/><path d="M10 80Q40 40 60 70T110 60V90H10z" fill="#8ab0a0"/>' +
          '<circle cx="88" cy="30" r="12" fill="#e8c060"/><path d="M30 70l10-30 10 30z" fill="#b8566a"/>',
      ),
      { moulding: paint('#d8a030', 0.3), rail: 0.05 },
    );
    stage.at([LEFT, 0, 3.0], [90], () =>
      giltFrame(
        stage,
        [0, 1.55, 0],
        0.5,
        0.4,
        painted(
          120,
          100,
          '<rect width="120" height="100" fill="#a8c0d8"/><path d="M0 70Q60 50 120 70V100H0z" fill="#5a8a5a"/>' +
            // A cottage under a tree, not the boat the list may ask for.
            '<path d="M42 66V48h30v18z" fill="#f0e4c8"/><path d="M38 50l19-16 19 16z" fill="#b8566a"/>' +
            '<path d="M54 66v-9h6v9z" fill="#6a4a2a"/><circle cx="94" cy="46" r="12" fill="#3a6a3a"/>' +
            '<path d="M92 56h4v12h-4z" fill="#6a4a2a"/>',
        ),
        { moulding: paint('#b8566a', 0.3), rail: 0.05 },
      ),
    );
  });
  stage.named('little table', () => {
    // A child's table with two stools, laid for a dolls' tea party.
    stage.at([1.35, 0, 3.1], [-10], () => {
      table(stage, 0.7, 0.5, 0.48, wood('#d8c8a8'));
      for (const [x, z] of [
        [-0.5, 0.25],
        [0.5, 0.2],
      ])
        box(stage, [x, 0, z - 0.14], [0.26, 0.28, 0.26], plain(), paint(x < 0 ? '#b8566a' : '#5a7ab0', 0.2));
      stage.rest([-0.58, 0.28, 0.17], [-0.42, 0.28, 0.17], { room: 0.4, tag: 'table' });
    });
  });
  stage.named('paper lamp', () => {
    box(stage, [0.4, 2.3, 3.6], [0.008, CEILING - 2.3, 0.008], plain(), paint('#e8e0d0'));
    lathe(
      stage,
      [0.4, 2.02, 3.6],
      0.3,
      [
        [0.04, 0],
        [0.36, 0.12],
        [0.5, 0.5],
        [0.36, 0.88],
        [0.04, 1],
      ],
      plain(),
      { tint: '#f4ecd8', wrap: 0.7 },
    );
  });
  stage.named('books', () => {
    bookPile(stage, [0.2, 0, 4.15], 3, random, 1.1);
    bookPile(stage, [-2.2, 0, 3.0], 2, random, 1.2);
    pot(stage, [RIGHT - 0.4, 1.9, 2.5], 0.2, random);
  });
  stage.named('pegs', () => {
    stage.at([RIGHT, 0, 4.4], [-90], () =>
      pegRail(stage, [0, 1.65, 0], 1.1, 4, { drop: 0.9, texture: wood('#e8dccc'), groups: HUNG }),
    );
    stage.at([LEFT, 0, 3.85], [90], () =>
      pegRail(stage, [0, 2.25, 0], 0.8, 3, { drop: 0.6, texture: wood('#e8dccc'), groups: HUNG }),
    );
    nails(
      stage,
      [
        [-0.45, 1.8, BACK],
        [1.55, 2.2, BACK],
        [2.3, 1.0, BACK],
        [-2.3, 2.3, BACK],
        [-0.25, 2.35, BACK],
      ],
      { drop: 0.45, hook: true, groups: HUNG },
    );
  });
  stage.named('floor', () => {
    // By the bed, the chest, the horse and the wardrobe: never out in the open.
    for (const [x0, x1, z] of [
      [-1.9, -1.3, 3.2],
      [-0.6, -0.1, 4.6],
      [-0.6, -0.2, 3.6],
      [0.0, 0.5, 2.5],
      [1.2, 1.6, 3.2],
      [1.5, 2.1, 4.3],
      [1.7, 2.1, 3.5],
      [-2.3, -1.9, 4.7],
      [0.4, 1.0, 4.55],
      [-1.0, -0.6, 2.7],
      [-1.6, -1.1, 2.2],
      [0.5, 1.3, 2.1],
      [1.9, 2.3, 3.0],
      [-0.2, 0.4, 1.9],
      // On the rag rug by the bed, among the cushions.
      [-1.0, -0.7, 2.35],
      [-1.6, -1.35, 2.75],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.named('cushions', () => {
    // Floor cushions and a rag rug by the bed, where the children sit to play; a low box of picture books.
    rug(stage, [-1.25, 0, 2.55], 1.3, 0.8, 8);
    for (const [x, z, colour, turn] of [
      [-1.7, 2.05, '#e8c060', 20],
      [-1.25, 1.75, '#8ab0a0', -15],
    ])
      stage.at([x, 0, z], [turn], () => {
        box(stage, [0, 0, -0.2], [0.5, 0.16, 0.4], smooth(), { ...paint(colour, 0.1), wrap: 0.6 });
        stage.rest([-0.12, 0.16, 0], [0.12, 0.16, 0], { room: 0.4, tag: 'table' });
      });
    stage.at([0.95, 0, 1.75], [-20], () => {
      box(stage, [0, 0, 0], [0.6, 0.3, 0.32], wood('#e8dccc'));
      bookPile(stage, [-0.12, 0.3, 0.12], 2, random, 0.9);
      stage.rest([0.1, 0.3, 0.14], [0.24, 0.3, 0.14], { room: 0.4, tag: 'table' });
    });
  });
  stage.named('blocks', () => {
    letterBlocks(stage, [-0.75, 0, 2.2], [4, 3, 2, 1], random);
    letterBlocks(stage, [-0.35, 0, 2.45], [2, 1], random);
    letterBlocks(stage, [-1.3, 0.5, BACK - 0.45], [3, 2], random);
    letterBlocks(stage, [2.15, 1.55, BACK - 0.2], [1, 1, 1], random);
  });
  // An old bear keeps the window seat; a second one would be a look-alike, so none is hidden.
  await dress(stage, 'teddy-bear', [0.55, 0.52, BACK - 0.24], { size: 0.32 });
  // The letter blocks could be taken for dice.
  stage.shows('bear', 'book', 'picture', 'pot', 'jar', 'lamp', 'horse', 'flag', 'dice');
}

export default {
  number: 7,
  name: 'Child Bedroom',
  theme: 'nursery',
  camera: {
    eye: 1.3,
    focal: 1000,
    horizon: 470,
    enlarge: 4.0,
    sky: '#6a80b8',
    bounce: '#6a5a68',
    ambient: 0.6,
    exposure: 1.45,
  },
  async build(stage) {
    // Seen from the doorway at a child's height, turned a little towards the bed.
    const square = stage.frame;
    stage.frame = moved(square, [0.15, 0, -0.2], [-5]);
    try {
      room(stage);
      moonlight(stage);
      await furniture(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is the toys; set B the things of school, dressing and going to bed.
    A: {
      count: 30,
      multiple: ['sailboat', 2],
      difficulty: 'easy',
      extra: [
        'bullseye',
        'shortcake',
        'rosette',
        'telephone',
        'kite',
        'yo-yo',
        'puzzle-piece',
        'chess-pawn',
        'nesting-dolls',
        'game-die',
        'drum',
        'trumpet',
        'maracas',
        'crown',
        'magic-wand',
        'soccer-ball',
        'roller-skate',
        'black-cat',
        'mouse',
        'candy',
        'cupcake',
        'crystal-ball',
        'bell',
        'owl',
        'rabbit',
        'turtle',
        'flower-playing-cards',
        'wrapped-gift',
        'feather',
        'ribbon',
        'elephant',
        'doughnut',
        'chocolate-bar',
      ],
      // The last of these are found in many other scenes, and the nursery has toys of its own.
      without: [
        'baby-bottle',
        'dress',
        'shorts',
        'running-shoe',
        'crayon',
        'notebook',
        'eraser',
        'owl',
        'feather',
        'cat',
        'bell',
        'mouse',
      ],
    },
    B: {
      count: 30,
      multiple: ['crayon', 3],
      difficulty: 'hard',
      extra: [
        'pencil',
        'straight-ruler',
        'paintbrush',
        'artist-palette',
        'scissors',
        'closed-book',
        'globe-showing-europe-africa',
        'abacus',
        'alarm-clock',
        'envelope',
        'socks',
        'scarf',
        'gloves',
        't-shirt',
        'hair-pick',
        'glass-of-milk',
        'cookie',
        'red-apple',
        'candle',
        'teddy-bear',
        'ice-skate',
        'baseball',
        'snail',
        'compass',
        'telescope',
        'radio',
        'camera',
      ],
      without: [
        'sauropod',
        'rocket',
        'locomotive',
        'racing-car',
        'lollipop',
        'basketball',
        'flying-disc',
        'guitar',
        'airplane',
        'helicopter',
        'fire-engine',
        'bus',
        'tractor',
        'kick-scooter',
        'skateboard',
        'dragon',
        'rugby-football',
        'bowling',
        'party-popper',
        'cricket-game',
      ],
    },
    C: { hunt: { icon: 'womans-hat', count: 20, hues: [-170, 170] } },
  },
};
