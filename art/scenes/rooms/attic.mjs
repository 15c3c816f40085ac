// Scene 6, the Attic: the roof space of the old house at dusk, the last of the sun coming in through the round
// gable window, lighting the dust and laying a pool on the rug beside the children's old doll's house; a lantern
// hangs from the collar beam over the family's things put away for good, and over what is left of the old act: the
// sword cabinet, the floating table and half of the box for sawing a lady in two.
import { bookPile, chest, crate } from '../kit/containers.mjs';
import { candle, cobweb, lantern } from '../kit/fixtures.mjs';
import { HUNG, pegRail, rack, table, wallShelf } from '../kit/furniture.mjs';
import { ceilingHook, forgedHook } from '../kit/ironwork.mjs';
import { chair, rug } from '../kit/interior.mjs';
import {
  birdcage,
  dollsHouse,
  dressForm,
  floatingTable,
  hatbox,
  leaningPicture,
  roofSpace,
  sawingBox,
  suitcase,
  swordCabinet,
} from '../kit/attic.mjs';
import { painted } from '../kit/textures.mjs';

const [LEFT, RIGHT, EAVES, RIDGE, BACK] = [-3.2, 3.2, 0.7, 3.4, 6.4];
const COLLAR = RIDGE - 0.45;
const WINDOW = [0.2, 2.0, 0.5];

/** The height of the roof over `x`, for keeping things under it. */
const headroom = (x) => EAVES + (RIDGE - EAVES) * (1 - Math.abs(x) / RIGHT);

function shell(stage) {
  const dusk = painted(
    300,
    300,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#5a5a9a"/><stop offset=".5" stop-color="#e89a70"/>' +
      '<stop offset=".75" stop-color="#ffd890"/></linearGradient><rect width="300" height="300" fill="url(#s)"/>' +
      '<circle cx="170" cy="200" r="30" fill="#fff0c0"/>' +
      '<path d="M0 230q30-26 60-10t60-8 70 4 60-14 50 10V300H0z" fill="#4a3a4a"/>' +
      '<path d="M40 232v-30l14-12 14 12v30zM200 226l4-40h5l4 40z" fill="#3a2a3a"/>',
  );
  roofSpace(stage, { left: LEFT, right: RIGHT, eaves: EAVES, ridge: RIDGE, back: BACK, window: WINDOW, view: dusk });
  stage.named('roof', () => {
    for (const x of [-1.2, 1.4]) ceilingHook(stage, [x, COLLAR - 0.01, 2.95], { size: 1.4, drop: 0.7, groups: HUNG });
  });
  stage.named('cobwebs', () => {
    cobweb(stage, [LEFT + 0.2, EAVES + 0.4, BACK - 0.05], [0.8, 0, 0], [0, 0.5, 0]);
    cobweb(stage, [0.05, RIDGE - 0.2, 3.2], [0.7, -0.3, 0], [0, 0, 0.6]);
  });
  stage.light([0.5, 5.5, BACK + 5], '#ffb070', 3.0, {
    aim: [0.2, 0, 3.5],
    span: 4,
    outside: 0,
    shaft: 0.013,
    shaftTo: BACK - 0.05,
    soft: 2,
  });
  lantern(stage, [-1.15, COLLAR - 0.8, 3.02], 1.6, { chain: 0.8, soft: 3 });
  stage.light([0.5, 1.8, 0.6], '#8a90b8', 0.6, { fill: true });
}

function keepsakes(stage) {
  const random = stage.randomFor('keepsakes');
  stage.named('dress form', () => dressForm(stage, [-0.85, 0, 4.5]));
  // The old doll's house, carried up when the children grew, stands on the rug at the edge of the sun.
  stage.named('dolls house', () => dollsHouse(stage, [-0.5, 0, 3.75], [0.62, 0.5, 0.4], 0.28, 14));
  stage.named('chest', () => {
    chest(stage, [-2.0, 0, 3.4], [0.9, 0.55, 0.5], 14);
    // A patchwork quilt folded over the lid.
    const quilt = painted(
      160,
      160,
      Array.from({ length: 25 }, (_, i) => {
        const colour = ['#a83a34', '#d8a040', '#3a6a8a', '#6a8a4a', '#e8d8b8', '#8a4a6a'][(i * 7) % 6];
        return `<rect x="${(i % 5) * 32}" y="${((i / 5) | 0) * 32}" width="32" height="32" fill="${colour}" stroke="#3a2a1a" stroke-width="2"/>`;
      }).join(''),
      [{ cells: [4, 4], octaves: 3, colour: '#2a1a10', strength: 0.5, offset: -0.2, name: 'quilt wear' }],
      { metres: 0.8, bump: 0.6 },
    );
    stage.at([-2.0, 0, 3.4], [14], () => {
      stage.flat([-0.3, 0.6, -0.27], [0.5, 0, 0], [0, 0, 0.5], quilt);
      stage.flat([-0.3, 0.6, -0.27], [0.5, 0, 0], [0, -0.4, -0.02], quilt);
    });
  });
  stage.named('suitcases', () => {
    suitcase(stage, [-2.3, 0, 5.6], [0.75, 0.2, 0.5], 6);
    suitcase(stage, [-2.25, 0.2, 5.62], [0.65, 0.18, 0.45], -4, '#4a5a6a');
    hatbox(stage, [-2.35, 0.38, 5.45], 0.18, 0.2);
  });
  stage.named('hatboxes', () => {
    hatbox(stage, [-2.6, 0, 4.4], 0.2, 0.22, '#6a7a9a');
    hatbox(stage, [-2.6, 0.22, 4.4], 0.16, 0.18);
  });
  stage.named('sword cabinet', () => swordCabinet(stage, [1.95, 0, 5.15], [0.75, 1.55, 0.32], -12));
  stage.named('floating table', () => floatingTable(stage, [0.95, 0, 4.85], 0.3, 0.78));
  stage.named('sawing box', () => sawingBox(stage, [-1.05, 0, 1.85], [0.95, 0.42, 0.42], 12));
  stage.named('shelves', () => {
    stage.at([-1.75, 0, BACK - 0.42], [], () =>
      rack(stage, 0.9, 1.5, 3, { kinds: ['books', 'jar', 'bottle', 'gap'], random }),
    );
    wallShelf(stage, [1.45, 1.45, BACK], 0.8, { kinds: ['jar', 'books', 'gap'], random });
    pegRail(stage, [1.4, 1.05, BACK], 0.9, 3, { drop: 0.55, groups: HUNG });
    wallShelf(stage, [-0.75, 1.75, BACK], 0.6, { kinds: ['pot', 'gap', 'jar'], random });
    // Hooks driven into the gable wall, the posts at the eaves and, higher up, a rafter; the high ones are big
    // enough to read from the floor.
    for (const [at, size] of [
      [[-0.95, 1.35, BACK], 1.2],
      [[-0.45, 1.2, BACK], 1.2],
      [[2.45, 1.2, 3.7], 1.2],
      [[-2.45, 1.2, 3.9], 1.2],
      [[1.75, 1.85, 3.3], 1.9],
      [[-1.75, 1.85, 3.6], 1.9],
      [[-0.8, 2.45, 4.8], 1.9],
    ])
      forgedHook(stage, at, { size, drop: 0.55, groups: HUNG });
  });
  stage.named('shelves', () =>
    stage.at([2.25, 0, 6.0], [-8], () => rack(stage, 0.8, 1.1, 2, { kinds: ['books', 'bottle', 'gap'], random })),
  );
  stage.named('crate', () => {
    crate(stage, [1.5, 0, 2.2], 0.45, 18);
    hatbox(stage, [1.5, 0.36, 2.1], 0.17, 0.2, '#7a9a7a');
    crate(stage, [-1.55, 0, 2.3], 0.45, -20);
  });
  stage.named('table', () => {
    stage.at([0.25, 0, 5.75], [-4], () => table(stage, 1.3, 0.5, 0.72));
    stage.rest([-0.3, 0.72, 5.65], [0.8, 0.72, 5.65], { room: 0.6, tag: 'table' });
  });
  stage.named('chair', () => chair(stage, [1.0, 0, 3.4], -30));
  stage.named('pictures', () => {
    const landscape = painted(
      160,
      120,
      '<rect width="160" height="120" fill="#8aa0b0"/><path d="M0 80q40-30 80-6t80-10V120H0z" fill="#5a7a40"/>' +
        '<path d="M100 70l10-30 10 30z" fill="#2a4a2a"/><circle cx="40" cy="30" r="12" fill="#f0e0b0"/>',
      [{ cells: [6, 6], octaves: 3, colour: '#3a2a1a', strength: 0.5, offset: -0.2, name: 'old varnish' }],
    );
    const portrait = painted(
      120,
      160,
      '<rect width="120" height="160" fill="#3a3028"/><ellipse cx="60" cy="62" rx="24" ry="30" fill="#c8a080"/>' +
        '<path d="M20 160q0-60 40-60t40 60z" fill="#2a3a4a"/><path d="M36 50q24-34 48 0" fill="#4a3020"/>',
      [{ cells: [6, 6], octaves: 3, colour: '#1a120a', strength: 0.6, offset: -0.2, name: 'dark varnish' }],
    );
    leaningPicture(stage, [2.75, 0, 3.3], [0.7, 0.55], landscape, 14);
    leaningPicture(stage, [2.55, 0, 4.2], [0.5, 0.7], portrait, 10);
  });
  stage.named('crate', () => {
    crate(stage, [2.3, 0, 2.5], 0.5, -12);
    candle(stage, [2.2, 0.4, 2.35], 0.16, 0.35);
    crate(stage, [-0.2, 0, BACK - 0.55], 0.5, 4);
  });
  stage.named('books', () => {
    bookPile(stage, [0.55, 0, 4.2], 5, random);
    bookPile(stage, [-0.55, 0, 2.3], 3, random);
    bookPile(stage, [1.6, 0, 6.0], 6, random);
  });
  stage.named('floor', () => rug(stage, [0.1, 0, 3.6], 1.6, 1.0, 8));
  stage.named('birdcage', () => birdcage(stage, [1.0, COLLAR, 3.0], 0.42));
  stage.named('floor', () => {
    for (const [x0, x1, z] of [
      [-1.6, -0.9, 3.1],
      [0.3, 0.9, 2.05],
      [-2.3, -1.8, 2.6],
      [1.9, 2.3, 3.0],
      [-0.6, 0.4, 2.7],
      [1.3, 1.9, 2.9],
      [-1.0, -0.4, 4.4],
      [0.9, 1.4, 4.6],
      [-0.8, 0.6, 5.6],
      [-2.0, -1.6, 4.8],
      [1.5, 2.1, 4.1],
      // In the pool of sun on the rug.
      [-0.1, 0.45, 3.35],
      [0.25, 0.6, 3.95],
    ])
      stage.rest([x0, 0.01, z], [x1, 0.01, z], { room: Math.min(0.8, headroom(x1) - 0.1), tag: 'floor' });
  });
  // The swords behind the glass are blades enough: no dagger is hidden among them.
  stage.shows('box', 'picture', 'book', 'blade');
}

const TOYS = [
  'boxing-glove',
  'carousel-horse',
  'clapper-board',
  'film-frames',
  'cricket-game',
  'ice-hockey',
  'trombone',
  'military-helmet',
  'nesting-dolls',
  'crown',
  'trophy',
  'mirror',
  'magic-wand',
  'performing-arts',
  'saxophone',
  'maracas',
  'telephone',
  'globe-showing-europe-africa',
  'folding-hand-fan',
  'necktie',
  'dagger',
  'high-heeled-shoe',
  'camera',
  'yo-yo',
  'puzzle-piece',
  'roller-skate',
  'alarm-clock',
  'chess-pawn',
  'game-die',
  'violin',
  'black-cat',
  'top-hat',
  'old-key',
  'candle',
  'kite',
  'glasses',
  'yarn',
  'spider',
  'badminton',
  'bellhop-bell',
  'teapot',
  'backpack',
  'bucket',
  'handbag',
  'hiking-boot',
  'bell',
  'chains',
];
const TRUNK = [
  'television',
  'videocassette',
  'floppy-disk',
  'movie-camera',
  'clipboard',
  'graduation-cap',
  'label',
  'love-letter',
  'hourglass-done',
  'crystal-ball',
  'banjo',
  'flute',
  'radio',
  'fountain-pen',
  'ribbon',
  'purse',
  'ballet-shoes',
  'film-projector',
  'coat',
  'lipstick',
  'accordion',
  'drum',
  'trumpet',
  'ice-skate',
  'mantelpiece-clock',
  'money-bag',
  'mouse',
  'owl',
  'womans-hat',
  'scarf',
  'gloves',
  'compass',
  'closed-umbrella',
  'magnifying-glass-tilted-left',
  'scissors',
  'sewing-needle',
  'watch',
  'locked',
  'feather',
  'soccer-ball',
  'mouse-trap',
  'beer-mug',
  'basket',
  'light-bulb',
  'teacup-without-handle',
];

export default {
  number: 6,
  name: 'Attic',
  theme: 'roof space',
  camera: {
    eye: 1.6,
    focal: 1150,
    horizon: 450,
    enlarge: 3.6,
    sky: '#7a78b0',
    bounce: '#8a6040',
    ambient: 0.5,
    exposure: 1.7,
  },
  build(stage) {
    shell(stage);
    keepsakes(stage);
  },
  sets: {
    A: {
      count: 30,
      multiple: ['teddy-bear', 3],
      difficulty: 'easy',
      extra: TOYS,
      // A film strip is a thin dark band in the attic's dusk, and the tie's picture is a whole shirt.
      without: ['film-frames', 'necktie'],
    },
    B: {
      count: 30,
      multiple: ['sports-medal', 2],
      difficulty: 'hard',
      extra: TRUNK,
      // Found in many other scenes: the trunk has things of its own.
      without: ['magnifying-glass-tilted-left', 'owl', 'feather', 'hourglass-done'],
    },
    C: {
      hunt: { icon: 'envelope', count: 20, tints: ['#f4ecdc', '#e8d0a0', '#c8d8ec', '#ecc8c8', '#d8e8c8', '#d8b888'] },
    },
  },
};
