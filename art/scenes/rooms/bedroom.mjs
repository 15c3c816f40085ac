// Scene 4, the Bedroom: a girl's bedroom at dawn. Pink first light comes in at the three windows of the bay, over
// the cushioned seat where she reads, and falls across the rug to the bed with its patchwork quilt. Striped paper
// under a garland border and a coved ceiling with a plaster rose; a dressing table with its oval glass, shelves of
// books and dolls over the bed, the wardrobe standing open on her dresses, and hatboxes, baskets and a trunk about
// the floor.
import { bookPile, bottle, chest, jar, pot } from '../kit/containers.mjs';
import { book } from '../kit/containers.mjs';
import { candle } from '../kit/fixtures.mjs';
import { HUNG, pegRail, wallShelf } from '../kit/furniture.mjs';
import {
  bayWindow,
  chestOfDrawers,
  doll,
  dressingTable,
  fourPoster,
  garlandBorder,
  sampler,
  silhouette,
  stripedPaper,
  wardrobe,
} from '../kit/bedroom.mjs';
import { curtain, rug } from '../kit/interior.mjs';
import { hatbox } from '../kit/attic.mjs';
import { hamper } from '../kit/bathroom.mjs';
import { hanger } from '../kit/hangers.mjs';
import { boards, paint, wood, IRON } from '../kit/materials.mjs';
import { giltFrame, landscape, medallionRug, ovalFrame, panelling, smooth } from '../kit/parlour.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { moved } from '../kit/vector.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.4, 2.5, 5.0, 3.0];
const DADO = 0.9;
/** The bay opens in the back wall between these, and stands out beyond it. */
const BAY = { x0: -1.85, x1: -0.25, depth: 0.55, sill: 0.92, head: 2.2, top: 2.35 };
const COVE = 0.28;
const PAPER = () => stripedPaper('#c89a94', '#b8868a', '#f0e0d0');
const SEAT = 0.45;
const ROSE = '#7a3a4a';

function room(stage) {
  const paper = PAPER();
  const lower = panelling('#e4d8c4');
  const border = garlandBorder('#efe2d4', '#c87a8a');
  const top = CEILING - COVE;
  stage.named('wall', () => {
    const { x0, x1 } = BAY;
    for (const [a, b, low] of [
      [LEFT, x0, DADO],
      [x1, RIGHT, DADO],
      [x0, x1, BAY.top],
    ])
      stage.tiled([a, top - 0.2, BACK], [b - a, 0, 0], [0, low - top + 0.2, 0], paper);
    for (const [a, b] of [
      [LEFT, x0],
      [x1, RIGHT],
    ]) {
      stage.tiled([a, DADO, BACK], [b - a, 0, 0], [0, -DADO, 0], lower);
      box(stage, [(a + b) / 2, DADO - 0.03, BACK - 0.04], [b - a, 0.05, 0.04], smooth(), paint('#f0e8da', 0.2));
    }
    stage.tiled([LEFT, top, BACK], [RIGHT - LEFT, 0, 0], [0, -0.2, 0], border);
    for (const x of [LEFT, RIGHT]) {
      stage.tiled([x, top - 0.2, 1.0], [0, 0, BACK - 1.0], [0, DADO - top + 0.2, 0], paper);
      stage.tiled([x, DADO, 1.0], [0, 0, BACK - 1.0], [0, -DADO, 0], lower);
      stage.tiled([x, top, 1.0], [0, 0, BACK - 1.0], [0, -0.2, 0], border);
    }
    // The jambs of the bay's opening, cased in the joinery's cream.
    for (const x of [x0, x1]) box(stage, [x, 0, BACK - 0.06], [0.1, BAY.top, 0.12], smooth(), paint('#f0e8da', 0.2));
    box(stage, [(x0 + x1) / 2, BAY.top - 0.08, BACK - 0.06], [x1 - x0 + 0.1, 0.1, 0.12], smooth(), paint('#f0e8da'));
  });
  stage.named('ceiling', () => {
    // A plaster cove curves from the walls up to the flat of the ceiling, with a rose in its middle.
    const plaster = { ...paint('#e8dcd0', 0.1), wrap: 0.3 };
    const cove = (u, v, [ax, az], [bx, bz], [nx, nz]) => {
      const a = (v * Math.PI) / 2;
      const out = COVE * (1 - Math.cos(a));
      return [ax + (bx - ax) * u + nx * out, top + COVE * Math.sin(a), az + (bz - az) * u + nz * out];
    };
    stage.mesh(6, 6, (u, v) => cove(u, v, [LEFT, BACK], [RIGHT, BACK], [0, -1]), smooth(), plaster);
    stage.mesh(6, 6, (u, v) => cove(u, v, [LEFT, 1.0], [LEFT, BACK], [1, 0]), smooth(), plaster);
    stage.mesh(6, 6, (u, v) => cove(u, v, [RIGHT, BACK], [RIGHT, 1.0], [-1, 0]), smooth(), plaster);
    stage.tiled(
      [LEFT + COVE, CEILING, BACK - COVE],
      [RIGHT - LEFT - 2 * COVE, 0, 0],
      [0, 0, -(BACK - COVE - 1.0)],
      smooth(),
      paint('#c8b4aa'),
    );
    lathe(
      stage,
      [0.2, CEILING - 0.05, 3.2],
      1,
      [
        [0.001, 0],
        [0.1, 0.005],
        [0.24, 0.02],
        [0.3, 0.04],
        [0.3, 0.05],
      ],
      smooth(),
      plaster,
    );
  });
  // Pale waxed boards, for a room where the sun comes in.
  stage.named('floor', () =>
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.0], boards(30, 42, 50, 11), { turn: true }),
  );
}

function dawn(stage) {
  const view = painted(
    200,
    300,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#7a80b8"/><stop offset=".45" stop-color="#e8a0a8"/><stop offset=".7" stop-color="#ffd8a0"/></linearGradient>' +
      '<rect width="200" height="300" fill="url(#s)"/><circle cx="130" cy="205" r="20" fill="#fff2d0"/>' +
      '<path d="M0 215Q50 190 100 205T200 200V300H0z" fill="#8a6a8a"/><path d="M0 245Q90 225 200 240V300H0z" fill="#5a4a6a"/>' +
      '<path d="M30 250V170Q14 150 34 130Q56 150 42 172V250z" fill="#3a3048"/>',
  );
  stage.named('window', () => {
    bayWindow(stage, { ...BAY, z: BACK, view, paper: PAPER(), lower: panelling('#e4d8c4'), seat: SEAT });
    // Drapes on a pole across the bay's mouth, tied back to either side.
    const { x0, x1 } = BAY;
    box(stage, [(x0 + x1) / 2, BAY.top + 0.08, BACK - 0.16], [x1 - x0 + 0.9, 0.035, 0.035], smooth(), IRON);
    curtain(stage, [x0 - 0.42, BAY.top + 0.08, BACK - 0.18], 0.55, BAY.top + 0.06, ROSE, true);
    curtain(stage, [x1 + 0.42, BAY.top + 0.08, BACK - 0.18], -0.55, BAY.top + 0.06, ROSE, true);
  });
  stage.light([-5, 3.5, BACK + 8], '#ffc0a8', 1.7, {
    aim: [0.4, 0.6, 3.2],
    span: 3.4,
    outside: 0,
    shaft: 0.01,
    shaftTo: BACK - 0.05,
    soft: 2,
  });
  stage.light([0.3, 2.4, 0.6], '#9aa0c8', 0.75, { fill: true });
  stage.light([1.8, 2.2, 2.2], '#e0b8b0', 0.5, { fill: true });
}

function furniture(stage) {
  const random = stage.randomFor('furniture');
  const walnut = () => wood('#6a3e24');
  stage.named('window seat', () => {
    // Cushions against the glass, a pile of books and a doll who keeps the seat.
    const { x0, x1, depth } = BAY;
    for (const [x, z, yaw, colour] of [
      [x0 + 0.32, BACK + 0.2, 45, '#e8d0b0'],
      [x1 - 0.3, BACK + 0.22, -45, '#a8b8a0'],
      [(x0 + x1) / 2 + 0.15, BACK + depth - 0.14, 0, '#d8a0a8'],
    ])
      stage.at([x, SEAT + 0.08, z], [yaw, -12], () =>
        box(stage, [0, 0, 0], [0.38, 0.34, 0.12], smooth(), { ...paint(colour, 0.05), wrap: 0.6 }),
      );
    bookPile(stage, [(x0 + x1) / 2 - 0.3, SEAT + 0.09, BACK + 0.3], 3, random, 0.9);
    doll(stage, [x1 - 0.45, SEAT + 0.09, BACK + 0.12], 0.3, '#7a8aa8', { yaw: -20, hair: '#c8903a' });
    stage.rest([x0 + 0.35, SEAT + 0.1, BACK - 0.02], [x1 - 0.6, SEAT + 0.1, BACK - 0.02], { room: 0.6, tag: 'table' });
    stage.rest(
      [x0 + depth + 0.2, SEAT + 0.1, BACK + depth - 0.3],
      [x1 - depth - 0.05, SEAT + 0.1, BACK + depth - 0.3],
      {
        room: 0.5,
        tag: 'table',
      },
    );
  });
  stage.named('bed', () =>
    // Its head against the right wall, under the shelves; the quilt falls over both sides.
    stage.at([RIGHT - 2.03, 0, 3.65], [-90], () =>
      fourPoster(stage, [0, 0, 0], 1.35, 2.0, { canopy: false, sides: true }),
    ),
  );
  stage.named('dressing table', () => {
    const at = [0.3, 0, BACK - 0.52];
    dressingTable(stage, at, 0.95, 0, {
      glassView: painted(
        100,
        130,
        '<linearGradient id="g" x2="1" y2="1"><stop stop-color="#c8b0b8"/><stop offset=".5" stop-color="#f0e0e0"/><stop offset="1" stop-color="#8a7080"/></linearGradient><rect width="100" height="130" fill="url(#g)"/>',
      ),
    });
    // Scent bottles and a powder jar on the top, a lamp with a frilled shade, and her stool before it.
    stage.at(at, [], () => {
      for (const [x, size] of [
        [-0.4, 0.12],
        [-0.33, 0.09],
        [-0.26, 0.11],
      ])
        bottle(stage, [x, 0.75, 0.36], size, random);
      jar(stage, [0.38, 0.75, 0.36], 0.08, random);
    });
    stage.at([0.2, 0, BACK - 1.1], [12], () => {
      box(stage, [0, 0.05, 0], [0.45, 0.38, 0.35], smooth(), { ...paint('#8a4a5a', 0.2), wrap: 0.4 });
      for (const x of [-0.19, 0.19]) for (const z of [0.03, 0.32]) box(stage, [x, 0, z], [0.04, 0.06, 0.04], walnut());
      stage.rest([-0.12, 0.43, 0.12], [0.12, 0.43, 0.12], { room: 0.5, tag: 'table' });
    });
  });
  stage.named('pictures', () => {
    ovalFrame(stage, [0.3, 2.1, BACK], 0.34, 0.44, silhouette(), paint('#3a2418', 0.4));
    stage.at([RIGHT, 0, 2.2], [-90], () =>
      giltFrame(stage, [0, 1.6, 0], 0.46, 0.58, sampler(), { moulding: paint('#6a3e24', 0.3), rail: 0.06 }),
    );
  });
  stage.named('shelves', () => {
    // Two shelves over the bed's head: her books, and the dolls sitting up among them.
    const shelf = (y, w, plan) => {
      wallShelf(stage, [0, y, 0], w, { kinds: ['gap'], random, texture: wood('#e8dccc') });
      let x = -w / 2 + 0.06;
      for (const item of plan) {
        if (typeof item === 'number') {
          x += item;
        } else if (item.startsWith('books')) {
          for (let n = Number(item.slice(5)); n--; ) {
            const bw = random(0.035, 0.06);
            book(stage, [x, y, -0.2], bw, random(0.18, 0.27), random);
            x += bw + 0.004;
          }
        } else {
          const [colour, hair] = item.split(' ');
          doll(stage, [x + 0.07, y, -0.16], 0.26, colour, { hair, yaw: random(-15, 15) });
          x += 0.16;
        }
      }
    };
    stage.at([RIGHT, 0, 3.65], [-90], () => {
      shelf(1.95, 1.3, ['books6', 0.04, '#c87a8a #6a3a1e', 0.28, 'books5', 0.02, '#e8d8b0 #2a1a14']);
      shelf(2.45, 1.1, ['#a8b8a0 #c8903a', 0.22, 'books7', 0.06, 'books3']);
    });
  });
  stage.named('wardrobe', () =>
    wardrobe(stage, [1.6, 0, BACK - 0.64], 1.1, 2.1, 0, {
      open: 70,
      side: 1,
      dresses: ['#c87a8a', '#e8d8c0', '#8a9ab8'],
    }),
  );
  stage.named('trunk', () => chest(stage, [-0.05, 0, 3.65], [0.95, 0.4, 0.45], 90));
  stage.named('rug', () => medallionRug(stage, [-0.45, 0, 3.05], 2.5, 1.9, 0, ['#4a3a6a', '#c8a8a0', '#e8d0b0']));
  stage.named('hatboxes', () => {
    // Hatboxes stacked by the wardrobe and a linen basket by them; a rag rug where one steps out of bed.
    hatbox(stage, [-1.25, 0, 1.75], 0.22, 0.24, '#c8a0a8');
    hatbox(stage, [-1.27, 0.24, 1.77], 0.18, 0.2, '#7a8aa8');
    hatbox(stage, [-0.85, 0, 1.5], 0.16, 0.18, '#e8d8c0');
    hamper(stage, [-2.05, 0, 3.9], 0.2, 0.5);
    rug(stage, [0.55, 0, 3.4], 0.8, 0.5, 84);
  });
  stage.named('sewing basket', () => {
    // Her sewing basket by the chair in the near corner, and the chair itself, turned to the window.
    box(stage, [-1.45, 0, 2.75], [0.5, 0.26, 0.34], smooth(), { tint: '#a8804a' });
    box(stage, [-1.45, 0.26, 2.73], [0.54, 0.04, 0.38], smooth(), { tint: '#8a6a3a' });
    stage.rest([-1.65, 0.3, 2.77], [-1.25, 0.3, 2.77], { room: 0.5, tag: 'table' });
  });
  stage.named('bedside', () => {
    stage.at([0.5, 0, 4.45], [], () => {
      box(stage, [0, 0, 0], [0.42, 0.6, 0.38], walnut());
      box(stage, [0, 0.6, -0.02], [0.46, 0.03, 0.42], walnut());
      stage.rest([-0.1, 0.63, 0.1], [0.1, 0.63, 0.1], { room: 0.5, tag: 'table' });
    });
    candle(stage, [0.6, 0.63, 4.6], 0.06, 0.35);
  });
  stage.named('pots', () => pot(stage, [1.3, 2.22, BACK - 0.35], 0.26, random));
  stage.named('chest of drawers', () => {
    // Her chest of drawers against the left wall, a little picture over it and a pouffe by the bay.
    chestOfDrawers(stage, [LEFT + 0.27, 0, 4.15], 0.8, 0.95, 90);
    stage.at([LEFT, 0, 4.15], [90], () =>
      giltFrame(stage, [0, 1.75, 0], 0.42, 0.34, landscape('bedroom landscape'), {
        moulding: paint('#c8a878', 0.3),
        rail: 0.05,
      }),
    );
    lathe(
      stage,
      [-1.0, 0, 3.75],
      1,
      [
        [0.2, 0],
        [0.23, 0.05],
        [0.24, 0.2],
        [0.22, 0.3],
        [0.12, 0.34],
        [0.001, 0.345],
      ],
      smooth(),
      { ...paint('#a8b8a0', 0.05), wrap: 0.5 },
    );
    stage.rest([-1.08, 0.34, 3.7], [-0.92, 0.34, 3.7], { room: 0.5, tag: 'table' });
    bookPile(stage, [-0.05, 0, 4.75], 4, random, 1.2);
  });
  stage.named('pegs', () => {
    // A rail of pegs by the wardrobe for the day's things, and a peg beside the bay.
    stage.at([RIGHT, 0, 4.68], [-90], () =>
      pegRail(stage, [0, 1.62, 0], 0.5, 2, { drop: 0.9, texture: wood('#6a3e24'), groups: HUNG }),
    );
    hanger(stage, [-2.15, 1.75, BACK], { kind: 'peg', drop: 0.7, width: 0.25, groups: HUNG });
    stage.at([LEFT, 0, 4.75], [90], () => {
      hanger(stage, [0, 1.55, 0], { kind: 'peg', drop: 0.7, width: 0.25, groups: HUNG });
      hanger(stage, [-1.05, 1.6, 0], { kind: 'hook', drop: 0.7, width: 0.25, groups: HUNG });
    });
    hanger(stage, [-0.05, 1.65, BACK], { kind: 'hook', drop: 0.6, width: 0.25, groups: HUNG });
  });
  stage.named('floor', () => {
    // Beside the bed, the trunk, the wardrobe, the basket and the seat: never out in the middle.
    for (const [x0, x1, z] of [
      [-0.65, -0.55, 3.3],
      [-0.65, -0.55, 4.1],
      [0.2, 0.35, 2.9],
      [1.2, 1.5, 2.85],
      [-1.15, -0.95, 2.75],
      [-0.65, -0.45, 1.5],
      [-1.95, -1.7, 3.8],
      [-1.0, -0.7, 4.3],
      [0.75, 0.95, 4.3],
      [-2.0, -1.8, 4.75],
      [-1.45, -1.25, 3.85],
      [0.35, 0.5, 4.75],
      [-0.35, -0.2, 2.3],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.shows('pot', 'box', 'candle', 'picture', 'mirror', 'bottle', 'jar', 'basket', 'doll', 'book', 'dress');
}

export default {
  number: 4,
  name: 'Bedroom',
  theme: 'bedroom',
  camera: {
    eye: 1.5,
    focal: 1050,
    horizon: 500,
    enlarge: 4.2,
    sky: '#b0a0b8',
    bounce: '#a07868',
    ambient: 0.7,
    exposure: 1.3,
  },
  build(stage) {
    // Seen from the door, in the corner by the clothes horse, looking across to the window.
    const square = stage.frame;
    stage.frame = moved(square, [0.35, 0, -0.45], [4]);
    try {
      room(stage);
      dawn(stage);
      furniture(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is what is worn and put on; set B the small things of mending, mending oneself and keeping.
    A: {
      count: 30,
      multiple: ['ribbon', 3],
      difficulty: 'easy',
      extra: [
        't-shirt',
        'high-heeled-shoe',
        'nail-polish',
        'hair-pick',
        'purse',
        'scarf',
        'womans-hat',
        'glasses',
        'watch',
        'closed-umbrella',
        'teddy-bear',
        'alarm-clock',
        'rose',
        'black-cat',
        'yarn',
        'mouse',
        'hourglass-done',
        'envelope',
        'old-key',
        'bouquet',
        'nesting-dolls',
        'hot-beverage',
        'fountain-pen',
        'crown',
        'croissant',
        'glass-of-milk',
        'red-apple',
        'pear',
        'wrapped-gift',
        'potted-plant',
        'sunflower',
        'bell',
        'telephone',
        'flower-playing-cards',
        'yo-yo',
        'lemon',
        'grapes',
      ],
      // Stood on end, empty, a pair of jeans reads as a cut-out.
      without: ['jeans'],
    },
    B: {
      count: 30,
      multiple: ['thread', 2],
      difficulty: 'hard',
      extra: [
        'womans-clothes',
        'ballet-shoes',
        'razor',
        'straight-ruler',
        'adhesive-bandage',
        'safety-pin',
        'clutch-bag',
        'lipstick',
        'scissors',
        'sewing-needle',
        'scroll',
        'locked',
        'feather',
        'top-hat',
        'handbag',
        'closed-book',
        'crystal-ball',
        'camera',
        'soap',
        'bellhop-bell',
        'mouse-trap',
        'money-bag',
        'notebook-with-decorative-cover',
        'magnifying-glass-tilted-left',
        'tulip',
        'cherries',
        'compass',
        'billed-cap',
        'pencil',
        'sponge',
        'puzzle-piece',
        'game-die',
        'chess-pawn',
      ],
      without: ['jeans'],
    },
    C: { hunt: { icon: 'socks', count: 20, hues: [-160, 160] } },
  },
};
