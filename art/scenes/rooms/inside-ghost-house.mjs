// Scene 20, Inside the Ghost House: the front parlour behind the open door. Moonlight falls through the torn
// curtains across the floor to the card table, where two candles still burn over a game nobody finished; the
// piano waits by the wall, the chandelier hangs askew under its cobwebs, and the stairs climb into the dark.
import { barrel, bookPile, chest, crate } from '../kit/containers.mjs';
import { cobweb } from '../kit/fixtures.mjs';
import { nails, pegRail, stairs, wallShelf } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { curtain } from '../kit/interior.mjs';
import { dustSheet, leaningPicture } from '../kit/attic.mjs';
import { candle } from '../kit/fixtures.mjs';
import { IRON, plain, wood } from '../kit/materials.mjs';
import { longcaseClock, medallionRug } from '../kit/parlour.mjs';
import { box, ring } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { moved } from '../kit/vector.mjs';
import { planks, rockingChair } from '../kit/frontier.mjs';
import {
  chandelier,
  hungFrame,
  oldFloor,
  portrait,
  roundTable,
  spindleChair,
  stoneChimney,
  uprightPiano,
  wallpaper,
} from '../kit/haunted.mjs';

const [LEFT, RIGHT, FRONT, BACK, CEILING] = [-3.0, 3.0, 1.0, 6.2, 3.1];
const DADO = 1.0;
const WINDOW = { z0: 3.3, z1: 4.8, y0: 0.9, y1: 2.6 };
const TABLE = [0.35, 0, 3.7];

function room(stage) {
  const paper = wallpaper('#7a6e58', '#5e5444', '#9a8258');
  const lower = planks(28, 14, 30, 6);
  stage.named('wall', () => {
    stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, DADO - CEILING, 0], paper);
    stage.tiled([LEFT, DADO, BACK], [RIGHT - LEFT, 0, 0], [0, -DADO, 0], lower, { turn: true });
    stage.tiled([LEFT, CEILING, FRONT], [0, 0, BACK - FRONT], [0, DADO - CEILING, 0], paper);
    stage.tiled([LEFT, DADO, FRONT], [0, 0, BACK - FRONT], [0, -DADO, 0], lower, { turn: true });
    // The right wall round its window.
    const { z0, z1, y0, y1 } = WINDOW;
    for (const [a, b] of [
      [FRONT, z0],
      [z1, BACK],
    ]) {
      stage.tiled([RIGHT, CEILING, a], [0, 0, b - a], [0, DADO - CEILING, 0], paper);
      stage.tiled([RIGHT, DADO, a], [0, 0, b - a], [0, -DADO, 0], lower, { turn: true });
    }
    stage.tiled([RIGHT, CEILING, z0], [0, 0, z1 - z0], [0, y1 - CEILING, 0], paper);
    stage.tiled([RIGHT, y0, z0], [0, 0, z1 - z0], [0, -y0, 0], lower, { turn: true });
    // A chair rail along the top of the boards, and a skirting.
    const trim = wood('#4a3828');
    box(stage, [0, DADO - 0.02, BACK - 0.04], [RIGHT - LEFT, 0.06, 0.04], trim);
    stage.at([LEFT + 0.04, 0, FRONT], [90], () =>
      box(stage, [-(BACK - FRONT) / 2, DADO - 0.02, 0], [BACK - FRONT, 0.06, 0.04], trim),
    );
  });
  stage.named('floor', () =>
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, FRONT - BACK], oldFloor(), { turn: true }),
  );
  stage.named('ceiling', () => {
    stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, 0, FRONT - BACK], planks(30, 10, 24, 12), {
      turn: true,
    });
    for (const z of [2.0, 3.6, 5.2]) {
      box(stage, [0, CEILING - 0.18, z], [RIGHT - LEFT, 0.18, 0.16], wood('#3a2c20'));
      // Bats roost along the beams, and spiders hang from them.
      for (let x = LEFT + 0.5; x < RIGHT - 0.3; x += 0.7)
        stage.peg([x, CEILING - 0.18, z - 0.01], { drop: 0.8, width: 0.35, groups: ['bat', 'spider', 'ghost'] });
    }
  });
  stage.named('cobwebs', () => {
    cobweb(stage, [LEFT + 0.02, CEILING - 0.18, BACK - 0.02], [0.9, 0, 0], [0, -0.9, -0.3]);
    cobweb(stage, [RIGHT - 0.02, CEILING - 0.18, BACK - 0.02], [-0.9, 0, 0], [0, -0.9, -0.3]);
    cobweb(stage, [LEFT + 0.02, CEILING - 0.18, 2.1], [0, 0, 0.8], [0.3, -0.8, 0]);
    cobweb(stage, [0.3, CEILING - 0.2, 3.5], [0.6, 0, 0], [0, -0.5, 0.2]);
  });
}

function moonlight(stage) {
  const night = painted(
    200,
    260,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#141c44"/><stop offset=".7" stop-color="#4a4a80"/><stop offset="1" stop-color="#8a6a80"/></linearGradient>' +
      '<rect width="200" height="260" fill="url(#s)"/><circle cx="130" cy="70" r="28" fill="#fff6dc"/>' +
      '<path d="M0 260V200L30 198L36 180H80L84 198L140 196L150 176H196L200 196V260z" fill="#241c30"/>' +
      '<path d="M20 30L40 0M150 140L170 120L186 150" stroke="#fff" stroke-width="1" opacity=".5"/>',
  );
  const { z0, z1, y0, y1 } = WINDOW;
  stage.named('window', () =>
    stage.at([RIGHT, 0, (z0 + z1) / 2], [-90], () => {
      const w = z1 - z0;
      const h = y1 - y0;
      stage.flat([-w / 2, y1, 0.6], [w, 0, 0], [0, -h, 0], night, { glow: 0.9 });
      const frame = wood('#c8c0a8');
      for (const dx of [-w / 2, 0, w / 2]) box(stage, [dx, y0, -0.02], [0.06, h, 0.06], frame);
      for (const dy of [0, h / 2, h]) box(stage, [0, y0 + dy - 0.03, -0.02], [w, 0.06, 0.06], frame);
      box(stage, [0, y0 - 0.06, -0.25], [w + 0.3, 0.06, 0.3], wood('#6a5440'));
      stage.rest([-w / 2 + 0.05, y0, -0.14], [w / 2 - 0.05, y0, -0.14], { room: h / 2 - 0.05 });
      box(stage, [0, y1 + 0.15, -0.1], [w + 0.8, 0.03, 0.03], plain(), { tint: '#2a2624' });
      // The curtains, one torn short and one still tied back.
      curtain(stage, [-w / 2 - 0.4, y1 + 0.15, -0.12], 0.55, h * 0.7, '#5a3440');
      curtain(stage, [w / 2 + 0.4, y1 + 0.15, -0.12], -0.5, h + 0.6, '#5a3440', true);
    }),
  );
  // The moon through the window, across the floor to the table; the night's cool fill; the candles' warmth.
  stage.light([RIGHT + 9, 5.5, 5.9], '#a8b8f0', 3.4, {
    aim: [0.2, 0, 2.9],
    span: 3,
    outside: 0,
    shaft: 0.018,
    shaftTo: RIGHT - 0.05,
    soft: 2,
  });
  stage.light([0, 2.4, 0.8], '#6a76b0', 0.7, { fill: true });
  stage.light([TABLE[0], 1.25, TABLE[2] - 0.1], '#ffb060', 1.1, { soft: 3 });
}

function backWall(stage) {
  const random = stage.randomFor('back wall');
  stage.named('chimney', () => stoneChimney(stage, [-1.55, BACK], 1.6, CEILING));
  stage.named('portrait', () => hungFrame(stage, [-1.55, 1.65, BACK - 0.45], 0.6, 0.78, portrait(), -3));
  stage.named('mantel', () => {
    candle(stage, [-2.15, 1.35, BACK - 0.6], 0.12, 0);
    candle(stage, [-0.95, 1.35, BACK - 0.6], 0.08, 0);
  });
  stage.named('clock', () => longcaseClock(stage, [-0.15, 0, BACK - 0.36]));
  stage.named('stairs', () => {
    stairs(stage, [RIGHT - 0.1, 0, BACK - 0.95], {
      steps: 8,
      run: 0.26,
      rise: 0.22,
      w: 0.9,
      open: true,
      tread: '#6a5a48',
    });
    // The landing at the top, and the dark of the floor above.
    box(stage, [RIGHT - 2.45 - 0.35, 1.72, BACK - 0.95], [0.7, 0.04, 0.95], wood('#6a5a48'));
    stage.rest([RIGHT - 3.05, 1.76, BACK - 0.8], [RIGHT - 2.2, 1.76, BACK - 0.8], { room: 0.6, tag: 'floor' });
    // What was pushed under the stairs.
    chest(stage, [RIGHT - 0.55, 0, BACK - 0.55], [0.7, 0.42, 0.5], 0);
    crate(stage, [RIGHT - 1.35, 0, BACK - 0.5], 0.45, 8);
  });
  stage.named('wall', () => {
    nails(
      stage,
      [
        [0.55, 2.25, BACK],
        [0.85, 1.55, BACK],
        [-2.6, 2.3, BACK],
      ],
      { drop: 0.6 },
    );
    hungFrame(stage, [0.75, 2.25, BACK], 0.45, 0.36, portrait(), 9);
  });
  stage.named('shelf', () =>
    wallShelf(stage, [1.6, 2.55, BACK], 0.7, { kinds: ['bottle', 'jar', 'gap'], random, texture: wood('#4a3828') }),
  );
}

function leftWall(stage) {
  const random = stage.randomFor('left wall');
  stage.at([LEFT, 0, 3.6], [90], () => {
    stage.named('piano', () => uprightPiano(stage, [0, 0, 0]));
    stage.named('shelf', () =>
      wallShelf(stage, [-1.0, 2.25, 0], 0.9, { kinds: ['books', 'bottle', 'gap'], random, texture: wood('#4a3828') }),
    );
    stage.named('wall', () => {
      pegRail(stage, [1.7, 1.75, 0], 0.9, 3, { drop: 0.9 });
      nails(
        stage,
        [
          [0.2, 2.2, 0],
          [-0.6, 1.5, 0],
          [-1.9, 1.7, 0],
        ],
        { drop: 0.6 },
      );
    });
    hungFrame(stage, [0.45, 1.75, 0], 0.5, 0.4, portrait(), -6);
  });
}

function middle(stage) {
  stage.named('rug', () => medallionRug(stage, [0.3, 0, 3.6], 2.6, 1.8, 6, ['#4a2a2a', '#2a2a3a', '#8a7a5a']));
  stage.named('table', () => {
    roundTable(stage, TABLE, 0.55);
    candle(stage, [TABLE[0] - 0.18, 0.76, TABLE[2] + 0.12], 0.14, 0.25);
    candle(stage, [TABLE[0] + 0.22, 0.76, TABLE[2] + 0.2], 0.09, 0.2);
  });
  stage.named('chandelier', () => chandelier(stage, [TABLE[0], CEILING - 0.18, TABLE[2] + 0.1], 0.85, { lit: [1] }));
  stage.named('chairs', () => {
    spindleChair(stage, [TABLE[0] - 0.9, 0, TABLE[2] - 0.05], 80);
    spindleChair(stage, [TABLE[0] + 0.95, 0, TABLE[2] + 0.15], -100, { fallen: true });
    spindleChair(stage, [TABLE[0] + 0.05, 0, TABLE[2] + 0.95], 180);
  });
  // An armchair under its dust sheet in the dark corner behind the piano.
  stage.named('armchair', () => dustSheet(stage, [-2.45, 0, 5.75], [0.75, 0.85, 0.7], 30, { tint: '#8a8478' }));
  stage.named('crates', () => {
    // Packing cases by the door, as if someone meant to come back for the rest.
    crate(stage, [2.1, 0, 2.6], 0.5, -18);
    crate(stage, [2.05, 0.42, 2.65], 0.4, 6);
    barrel(stage, [2.55, 0, 3.2], 0.75);
  });
  stage.named('fallen picture', () => leaningPicture(stage, [-0.55, 0, BACK - 0.75], [0.55, 0.45], portrait(), 18));
  stage.named('rocking chair', () => rockingChair(stage, [-1.85, 0, 2.9], 150));
  stage.named('sideboard', () => {
    // A sideboard by the window, and a little table under the sill.
    box(stage, [RIGHT - 0.3, 0, 5.55], [0.55, 0.85, 0.9], wood('#4a3020'));
    box(stage, [RIGHT - 0.32, 0.85, 5.55], [0.6, 0.04, 0.95], wood('#3a2418'));
    stage.at([RIGHT - 0.3, 0, 5.55], [-90], () =>
      stage.rest([-0.35, 0.89, -0.05], [0.35, 0.89, -0.05], { room: 0.45, tag: 'table' }),
    );
    roundTable(stage, [RIGHT - 0.55, 0, 3.9], 0.3, 0.62);
  });
  stage.named('books', () => {
    bookPile(stage, [-0.55, 0, 2.7], 4, stage.randomFor('books'), 1.1);
    bookPile(stage, [1.2, 0, 4.6], 3, stage.randomFor('more books'), 0.9);
  });
  stage.named('trunk', () => chest(stage, [-1.3, 0, 2.35], [0.75, 0.45, 0.45], 12));
  stage.named('trapdoor', () => {
    // The trapdoor down to the stage below, its boards cut square across the floor's, an iron ring to lift it by.
    const hatch = painted(
      256,
      256,
      '<rect width="256" height="256" fill="#0c0806"/>' +
        [0, 1, 2, 3].map((k) => `<rect x="14" y="${14 + k * 58}" width="228" height="54" fill="#7a5e42"/>`).join('') +
        '<path d="M44 14V242M212 14V242" stroke="#3a2a1c" stroke-width="16"/>',
      [{ cells: [4, 8], octaves: 3, colour: '#1a120a', strength: 0.7, offset: -0.25, name: 'trapdoor grain' }],
      { bump: 0.6 },
    );
    stage.tiled([0.2, 0.004, 3.15], [0.8, 0, 0], [0, 0, -0.8], hatch);
    ring(stage, [0.6, 0.012, 2.45], 0.05, 0.008, plain(), IRON);
  });
  stage.named('floor', () => {
    // Beside the furniture and along the walls: never out in the open floor.
    for (const [x0, x1, z] of [
      [-2.6, -2.2, 3.6],
      [-1.2, -0.8, 2.55],
      [-0.3, 0.0, 2.6],
      [-2.7, -2.4, 4.6],
      [-1.6, -1.1, 5.5],
      [0.2, 0.5, 5.75],
      [1.1, 1.5, 4.5],
      [1.7, 2.1, 2.3],
      [2.2, 2.6, 2.75],
      [0.75, 1.2, 3.3],
      [-1.4, -1.0, 3.9],
      [2.3, 2.8, 4.6],
      [-2.75, -2.3, 6.0],
      [-0.2, 0.3, 4.5],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
}

async function dressing(stage) {
  const random = stage.randomFor('dressing');
  // The game left on the table: cards fanned and scattered, a glass knocked over.
  for (let i = 0; i < 5; i++)
    await dress(
      stage,
      'flower-playing-cards',
      [TABLE[0] - 0.25 + i * 0.09, 0.765, TABLE[2] - 0.2 + random(-0.04, 0.04)],
      {
        size: 0.09,
        pose: 'l',
        turn: random(-30, 30),
      },
    );
  stage.shows('candle', 'web', 'clock', 'picture', 'book', 'bottle', 'jar', 'box', 'barrel', 'chest');
}

export default {
  number: 20,
  name: 'Inside Ghost House',
  theme: 'ghosthouse',
  camera: {
    eye: 1.5,
    focal: 950,
    horizon: 470,
    enlarge: 6,
    sky: '#7080b8',
    bounce: '#5a4030',
    ambient: 0.78,
    exposure: 1.75,
  },
  async build(stage) {
    // The room is seen from just inside the door, looking a little towards the piano.
    const square = stage.frame;
    stage.frame = moved(square, [0.1, 0, 0], [-3]);
    try {
      room(stage);
      moonlight(stage);
      backWall(stage);
      leftWall(stage);
      middle(stage);
      await dressing(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is what the family left behind; set B what the night has brought in since. Both share a few things.
    // Neither hides the lock and key: at its size the key is lost and it reads as one more padlock.
    A: {
      count: 30,
      multiple: ['old-key', 3],
      difficulty: 'easy',
      without: ['locked-with-key'],
      extra: [
        'ghost',
        'diya-lamp',
        'tumbler-glass',
        'dollar-banknote',
        'joker',
        'wilted-flower',
        'funeral-urn',
        'top-hat',
        'womans-hat',
        'closed-umbrella',
        'hiking-boot',
        'envelope',
        'scroll',
        'framed-picture',
        'mantelpiece-clock',
        'hourglass-done',
        'mirror',
        'crystal-ball',
        'violin',
        'banjo',
        'trumpet',
        'musical-score',
        'teapot',
        'teacup-without-handle',
        'wine-glass',
        'bottle-with-popping-cork',
        'glasses',
        'money-bag',
        'scissors',
        'yarn',
        'teddy-bear',
        'chess-pawn',
        'locked',
        'bellhop-bell',
        'accordion',
        'puzzle-piece',
        'yo-yo',
        'thread',
        'notebook-with-decorative-cover',
        'folding-hand-fan',
        'purse',
        'hair-pick',
        'balance-scale',
        'red-apple',
        'soap',
      ],
    },
    B: {
      count: 30,
      multiple: ['mouse', 2],
      difficulty: 'hard',
      without: ['locked-with-key'],
      extra: [
        'ghost',
        'diya-lamp',
        'joker',
        'firecracker',
        'skull',
        'spider',
        'rat',
        'bat',
        'black-cat',
        'owl',
        'mouse-trap',
        'snake',
        'bone',
        'broom',
        'bucket',
        'chains',
        'performing-arts',
        'crystal-ball',
        'hourglass-done',
        'compass',
        'watch',
        'magnifying-glass-tilted-left',
        'fountain-pen',
        'feather',
        'ribbon',
        'gloves',
        'scarf',
        'high-heeled-shoe',
        'nesting-dolls',
        'accordion',
        'beer-mug',
        'canned-food',
        'drum',
        'dagger',
        'abacus',
        'ledger',
        'lipstick',
        'razor',
        'cheese-wedge',
        'pretzel',
        'sponge',
        'trophy',
      ],
    },
    C: {
      hunt: {
        icon: 'game-die',
        count: 20,
        tints: ['#f4eee0', '#e8dcc0', '#c83828', '#f8f4ea', '#ece4d0', '#a82418'],
        turn: 35,
        largest: 1.1,
      },
    },
  },
};
