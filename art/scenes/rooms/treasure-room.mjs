// Scene 27, the Treasure Room: the castle's vault by candlelight. Sun falls through a barred light-hole in the crown
// of the vault on the great chest, open and run over with gold; a red runner leads up to it between heaps of coin
// and stacked bars, gilt cups and plates line the shelves, and the garrison's banners, shields and spears hang on
// the slate walls.
import { nailPegs } from '../kit/outdoor.mjs';
import { barrel, chest } from '../kit/containers.mjs';
import { table } from '../kit/furniture.mjs';
import { IRON, plain, wood } from '../kit/materials.mjs';
import {
  banner,
  candleStand,
  candleWheel,
  goldHeap,
  goblet,
  ingots,
  openChest,
  runner,
  sideShelf,
  spearRack,
  vault,
  wallShield,
} from '../kit/vault.mjs';
import { box } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';

const [Z0, Z1, W, SPRING] = [-0.5, 10, 5.6, 2.3];
/** Where the great chest stands, and the light-hole in the vault above it. */
const HERO = [0.2, 0, 5.4];
const OCULUS = [0.15, 5.7];

/** What a castle keeps under lock: its regalia, its plate, its arms and its papers. */
const REGALIA = [
  'crown',
  'trophy',
  'sports-medal',
  'military-medal',
  'money-bag',
  'old-key',
  'locked',
  'scroll',
  'hourglass-done',
  'crossed-swords',
  'dagger',
  'shield',
  'bow-and-arrow',
  'candle',
  'crystal-ball',
  'mirror',
  'wine-glass',
  'amphora',
  'balance-scale',
  'ledger',
  'closed-book',
  'envelope',
  'magnifying-glass-tilted-left',
  'rat',
  'mouse',
  'spider',
  'bat',
  'owl',
  'black-cat',
  'skull',
  'bell',
  'harp',
  'violin',
  'globe-showing-europe-africa',
  'telescope',
  'compass',
  'nesting-dolls',
  'chess-pawn',
  'game-die',
  'fountain-pen',
  'page-with-curl',
  'chains',
  'diya-lamp',
  'watch',
  'folding-hand-fan',
  'performing-arts',
  'magic-wand',
  'purse',
  'framed-picture',
  'rosette',
  'mantelpiece-clock',
  'jar',
  'beer-mug',
];

function room(stage) {
  // Slate-grey stone, so that the gold is the one warm thing in the vault besides the candles.
  vault(stage, { z0: Z0, z1: Z1, w: W, spring: SPRING, tone: [222, 12, 42] });
  // The grate over the door, and the night beyond it.
  const night = painted(64, 32, '<rect width="64" height="32" fill="#5a78b8"/>');
  stage.flat([-0.45, 3.5, Z1 - 0.01], [0.9, 0, 0], [0, -0.4, 0], night, { glow: 1.2 });
  for (let x = -0.4; x <= 0.41; x += 0.1) box(stage, [x, 3.1, Z1 - 0.04], [0.02, 0.4, 0.02], wood('#1a1a1a'));
  stage.named('oculus', () => {
    // A round light-hole in the crown of the vault, barred, and the sun falling through it on the great chest.
    const [x, z] = OCULUS;
    const day = painted(64, 64, '<circle cx="32" cy="32" r="32" fill="#fff2c8"/>');
    const mask = painted(64, 64, '<circle cx="32" cy="32" r="32" fill="#fff"/>');
    // Just below the crown, clear of the facets either side of it.
    const crown = SPRING + (W / 2) * 0.85 - 0.1;
    stage.flat([x - 0.32, crown, z - 0.32], [0.64, 0, 0], [0, 0, 0.64], day, { glow: 2.4, mask });
    for (const dx of [-0.15, 0, 0.15]) box(stage, [x + dx, crown - 0.04, z - 0.33], [0.03, 0.03, 0.66], plain(), IRON);
    stage.light([x + 0.1, crown - 0.06, z - 0.7], '#ffe2a0', 2.8, {
      aim: HERO,
      span: 2.8,
      outside: 0,
      shaft: 0.016,
      soft: 2,
    });
  });
}

function hoard(stage) {
  const random = stage.randomFor('hoard');
  stage.named('great chest', () => {
    // The chest the vault was built to hold, open under the light, its gold run out across the floor.
    const [x, , z] = HERO;
    openChest(stage, [x, 0, z + 0.15], [1.3, 0.68, 0.78], -8);
    goldHeap(stage, [x - 0.1, 0, z - 0.45], 0.6, 0.36, random);
    goldHeap(stage, [x + 0.75, 0, z - 0.35], 0.35, 0.2, random);
    goldHeap(stage, [x - 0.8, 0, z - 0.2], 0.4, 0.24, random);
    ingots(stage, [x - 1.0, 0, z + 0.5], 4, 12);
    ingots(stage, [x + 1.0, 0, z + 0.55], 3, -20);
  });
  stage.named('gold', () => {
    for (const [x, z, r, h] of [
      [-1.4, 3.9, 0.7, 0.45],
      [1.5, 7.1, 0.8, 0.5],
      [-0.8, 8.0, 0.8, 0.5],
      [1.75, 3.3, 0.5, 0.3],
      [-2.0, 6.4, 0.5, 0.35],
      [-0.5, 1.7, 0.42, 0.2],
    ])
      goldHeap(stage, [x, 0, z], r, h, random);
    ingots(stage, [-1.55, 0, 2.1], 3, 30);
    ingots(stage, [2.2, 0, 5.9], 2, -10);
  });
  stage.named('runner', () => runner(stage, 0.2, [0.2, HERO[2] - 0.9], 0.9));
  stage.named('chests', () => {
    openChest(stage, [1.65, 0, 4.6], [0.9, 0.5, 0.55], -25);
    openChest(stage, [-1.9, 0, 8.6], [1.0, 0.55, 0.6], 20);
    chest(stage, [-2.0, 0, 3.0], [0.9, 0.55, 0.5], 75);
    chest(stage, [2.2, 0, 7.9], [0.8, 0.5, 0.45], -80);
    chest(stage, [2.15, 0.5, 7.9], [0.7, 0.4, 0.4], -74);
  });
  stage.named('shelves', () => {
    sideShelf(stage, -W / 2, 1, [1.0, 3.6], 1.6, random);
    sideShelf(stage, W / 2, -1, [5.0, 7.4], 1.5, random);
    sideShelf(stage, -W / 2, 1, [5.6, 7.8], 1.1, random);
  });
  stage.named('table', () => {
    stage.at([2.05, 0, 2.2], [-78], () => table(stage, 1.3, 0.7, 0.78, wood('#5a3a22')));
    goblet(stage, [2.15, 0.78, 2.6], 0.22);
    goblet(stage, [2.3, 0.78, 1.9], 0.18);
  });
  stage.named('arms', () => {
    for (const [side, z, y, colours] of [
      [-1, 2.0, 1.9, ['#8a2424', '#e8c040']],
      [1, 3.0, 2.0, ['#2a4a8a', '#e8e0d0']],
      [-1, 4.7, 1.95, ['#2a6a3a', '#e8c040']],
      [1, 8.3, 1.9, ['#6a2a6a', '#e8e0d0']],
    ])
      stage.at([side * (W / 2 - 0.02), 0, z], [side * -90], () =>
        wallShield(stage, [0, y + 0.35, -0.01], 0.35, colours),
      );
    spearRack(stage, [1.6, 0, Z1 - 0.1], 6);
    spearRack(stage, [-1.6, 0, Z1 - 0.1], 5);
  });
  stage.named('banners', () => {
    for (const [side, z, colours] of [
      [-1, 5.6, ['#7a1a1a', '#d8a840']],
      [1, 5.7, ['#1a2a6a', '#d8a840']],
      [-1, 7.4, ['#1a2a6a', '#d8a840']],
      [1, 3.8, ['#7a1a1a', '#d8a840']],
    ])
      stage.at([side * (W / 2 - 0.04), 0, z], [side * -90], () => banner(stage, [0, 3.4, -0.01], 0.5, 1.3, colours));
  });
  stage.named('barrels', () => {
    barrel(stage, [2.3, 0, 9.2], 0.85);
    barrel(stage, [-2.3, 0, 9.4], 0.8);
  });
  stage.named('candles', () => {
    candleStand(stage, [-0.95, 0, 2.5], 1.3, 0.8);
    candleStand(stage, [1.45, 0, 5.9], 1.4, 0.6);
    candleStand(stage, [-1.35, 0, 6.9], 1.35, 0.6, { shadows: false });
    candleStand(stage, [0.6, 0, 8.8], 1.3, 0.6, { shadows: false });
    // A wheel of candles hung from the crown of the first bay.
    candleWheel(stage, [0.05, 2.75, 3.4], 0.42, 8, 0.55, 0.7);
  });
  stage.named('floor', () => {
    for (const [x0, z0, x1, z1] of [
      [-0.9, 2.8, -0.2, 3.0],
      [0.4, 2.7, 1.2, 2.9],
      [-0.4, 3.6, 0.4, 3.9],
      [-1.6, 3.0, -1.1, 3.3],
      [0.6, 3.4, 1.1, 3.7],
      [1.1, 2.5, 1.5, 2.8],
      [-1.3, 5.0, -0.9, 5.4],
      [-0.2, 6.9, 0.5, 7.2],
      [0.6, 8.2, 1.2, 8.4],
      [-1.0, 9.0, -0.2, 9.3],
      [-0.1, 0.9, 0.5, 1.1],
      [0.9, 1.2, 1.4, 1.4],
      [-1.3, 1.1, -0.8, 1.3],
      [1.0, 3.9, 1.3, 4.1],
      [-0.4, 4.3, 0.0, 4.5],
      // Against the far heaps, the barrel, the table and the open chest at the back.
      [0.6, 6.45, 1.0, 6.55],
      [-1.65, 5.9, -1.3, 6.0],
      [1.6, 8.7, 1.95, 8.8],
      [1.35, 1.75, 1.7, 1.85],
      [-1.75, 7.9, -1.4, 8.1],
    ])
      stage.rest([x0, 0, z0], [x1, 0, z1], { room: 1, tag: 'floor' });
  });
  // The candles on their stands, the gilt cups and the painted shields on the walls would each be taken for a
  // listed one.
  stage.shows('coin', 'cup', 'candle', 'trophy', 'glass', 'shield');
}

export default {
  number: 27,
  name: 'Treasure_Room',
  theme: 'vault',
  camera: {
    eye: 1.6,
    focal: 1000,
    horizon: 560,
    enlarge: 4,
    sky: '#4a5a8a',
    bounce: '#8a6a30',
    ambient: 0.32,
    exposure: 1.6,
    saturation: 1.15,
    vignette: 1.2,
  },
  async build(stage) {
    room(stage);
    hoard(stage);
    // Whatever hangs in the scene hangs from a nail that is drawn.
    nailPegs(stage);
  },
  sets: {
    // Set A keeps the hoard's own gold: its medal and its key are the golden ones. A rosette is too like a medal.
    A: {
      count: 30,
      multiple: ['gem-stone', 3],
      difficulty: 'easy',
      extra: REGALIA,
      without: ['old-key', 'military-medal', 'sports-medal', '3rd-place-medal', 'rosette'],
    },
    B: {
      count: 30,
      multiple: ['old-key', 2],
      difficulty: 'hard',
      // An alchemist's flask, carved beasts and a stone head, a pirate's badge, a gilt star, a purse and a book's
      // ribbon for the small places on the shelves.
      extra: [...REGALIA, 'alembic', 'dragon', 'elephant', 'moai', 'skull-and-crossbones', 'star', 'purse', 'bookmark'],
      // The crown and the gold medal are set A's. A crow is lost among the dark ironwork.
      without: ['crown', '1st-place-medal', 'black-bird'],
    },
    C: { hunt: { icon: 'crown', count: 20, tints: ['#e8c040', '#d8d8e0', '#c8843a', '#f0d060', '#b8b8c8'] } },
  },
};
