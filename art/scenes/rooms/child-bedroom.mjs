// Scene 7, the Child Bedroom: the children's room under the eaves, late at night. The ceiling, painted as a night
// sky, slopes down on the right to a low wall where the bed is tucked in, with a mobile of stars over it and a
// little lamp burning by its head. A full moon looks in at the small casement over the toy chest, whose lid stands
// open, and lays a cold pool of light round the rocking horse; it looks in at the roof window in the slope too, whose
// rafters carry bunting and toys on cords. The dolls' house in the corner has its windows lit, and a drum and a cart
// of blocks lie on a rag rug before the bed.
import { bookPile, pot } from '../kit/containers.mjs';
import { HUNG, hungOnly, nails, pegRail, rack, table, wallShelf } from '../kit/furniture.mjs';
import { chair, rug, window } from '../kit/interior.mjs';
import { hanger } from '../kit/hangers.mjs';
import { paint, plain, wood } from '../kit/materials.mjs';
import { dress } from '../kit/icons.mjs';
import {
  bunting,
  childBed,
  dollsHouse,
  floorCushion,
  letterBlocks,
  mobile,
  paintedBoards,
  rockingHorse,
  roofWindow,
  roundRug,
  starStripes,
  toyCart,
  toyChest,
  toyDrum,
} from '../kit/nursery.mjs';
import { giltFrame, lampTable, smooth } from '../kit/parlour.mjs';
import { wardrobe } from '../kit/bedroom.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { moved } from '../kit/vector.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.5, 2.6, 5.2, 2.7];
/** The ceiling is flat as far as the purlin at BREAK, and slopes from there down to a knee wall KNEE high. */
const [BREAK, KNEE] = [0.7, 1.0];
const under = (x) => CEILING - ((x - BREAK) * (CEILING - KNEE)) / (RIGHT - BREAK);
const RUN = Math.hypot(RIGHT - BREAK, CEILING - KNEE);
const PITCH = (Math.atan2(CEILING - KNEE, RIGHT - BREAK) * 180) / Math.PI;
/** The rafters, where they stand along the room, and the roof window between two of them, down the slope and along. */
const RAFTERS = [1.5, 2.85, 4.0];
const ROOF = { x: [0.8, 1.5], z: [1.85, 2.65] };
const PANE = { x0: -0.05, x1: 0.65, y0: 1.1, y1: 1.85 };
const PAINT = '#f0e8d8';
const QUILT = ['#5a7ab0', '#e8d8b8', '#b8566a', '#8ab0a0'];

function room(stage) {
  const paper = starStripes('#5a7898', '#6a88a8', '#e8d8a0');
  stage.named('wall', () => {
    // The back wall, cut away under the slope and round the casement.
    const [W, H] = [(RIGHT - LEFT) * 100, CEILING * 100];
    const X = (x) => ((x - LEFT) * 100).toFixed(1);
    const Y = (y) => ((CEILING - y) * 100).toFixed(1);
    const { x0, x1, y0, y1 } = PANE;
    const shape = painted(
      W,
      H,
      `<path fill-rule="evenodd" fill="#fff" d="M0 0H${X(BREAK)}L${W} ${Y(KNEE)}V${H}H0z` +
        `M${X(x0)} ${Y(y1)}H${X(x1)}V${Y(y0)}H${X(x0)}z"/>`,
    );
    stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, -CEILING, 0], paper, { mask: shape });
    stage.tiled([LEFT, CEILING, 0.8], [0, 0, BACK - 0.8], [0, -CEILING, 0], paper);
    stage.tiled([RIGHT, KNEE, 0.8], [0, 0, BACK - 0.8], [0, -KNEE, 0], paper);
    const trim = paint(PAINT, 0.2);
    box(stage, [0, 0, BACK - 0.03], [RIGHT - LEFT, 0.14, 0.03], smooth(), trim);
    for (const x of [LEFT + 0.015, RIGHT - 0.015]) box(stage, [x, 0, 0.8], [0.03, 0.14, BACK - 0.8], smooth(), trim);
    box(stage, [LEFT + 0.015, 1.05, 0.8], [0.03, 0.04, BACK - 0.8], smooth(), trim);
    for (const [a, b] of [
      [LEFT, x0 - 0.2],
      [x1 + 0.2, 2.3],
    ])
      box(stage, [(a + b) / 2, 1.05, BACK - 0.03], [b - a, 0.04, 0.03], smooth(), trim);
  });
  // Painted boards, scrubbed pale where the children play.
  stage.named('floor', () =>
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.6], paintedBoards('#968a78'), {
      turn: true,
      filter: true,
    }),
  );
  // Someone painted the ceiling as a night sky for the children, down the slope as well.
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
  stage.named('ceiling', () => {
    stage.tiled([LEFT, CEILING, BACK], [BREAK - LEFT, 0, 0], [0, 0, -4.4], stars);
    // The slope, with the opening for its roof window.
    const [run, depth] = [RUN * 100, (BACK - 0.8) * 100];
    const opening = painted(
      Math.round(run),
      Math.round(depth),
      `<path fill-rule="evenodd" fill="#fff" d="M0 0H${run}V${depth}H0z` +
        `M${ROOF.x[0] * 100} ${(ROOF.z[0] - 0.8) * 100}H${ROOF.x[1] * 100}V${(ROOF.z[1] - 0.8) * 100}H${ROOF.x[0] * 100}z"/>`,
    );
    stage.tiled([BREAK, CEILING, 0.8], [RIGHT - BREAK, KNEE - CEILING, 0], [0, 0, BACK - 0.8], stars, {
      mask: opening,
    });
    // The purlin where the slope begins, and the rafters standing proud of the slope.
    const beam = wood('#e8dccc');
    box(stage, [BREAK, CEILING - 0.12, 0.8], [0.14, 0.12, BACK - 0.8], beam);
    onSlope(stage, () => {
      for (const z of RAFTERS) box(stage, [RUN / 2, -0.1, z], [RUN, 0.1, 0.1], beam);
    });
  });
}

/** Builds `fn` in the slope's frame: x down the slope from the purlin, y out through the roof, z along the room. */
function onSlope(stage, fn) {
  stage.at([BREAK, CEILING - 0.02, 0], [0, 0, -PITCH], fn);
}

/** Where a point `x` down the slope and `y` out from it (below it when less than 0) lies in the room. */
function slopePoint(x, y, z) {
  const a = (PITCH * Math.PI) / 180;
  return [BREAK + x * Math.cos(a) + y * Math.sin(a), CEILING - 0.02 - x * Math.sin(a) + y * Math.cos(a), z];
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
      '<circle cx="110" cy="100" r="40" fill="#f4f0dc"/><circle cx="100" cy="92" r="7" fill="#d8d4c0"/><circle cx="124" cy="112" r="9" fill="#dcd8c4"/>' +
      '<path d="M0 250Q30 215 60 236Q90 200 120 230Q160 205 200 228V300H0z" fill="#14203a"/>',
  );
  const sky = painted(
    200,
    200,
    '<radialGradient id="s" cx=".7" cy=".3" r=".9"><stop stop-color="#4a6a98"/><stop offset=".5" stop-color="#223a66"/><stop offset="1" stop-color="#0e1a38"/></radialGradient>' +
      '<rect width="200" height="200" fill="url(#s)"/>' +
      Array.from(
        { length: 30 },
        (_, i) => `<circle cx="${(i * 71) % 200}" cy="${(i * 43) % 200}" r="${i % 4 ? 0.9 : 1.6}" fill="#eef4ff"/>`,
      ).join(''),
  );
  stage.named('roof window', () => onSlope(stage, () => roofWindow(stage, ROOF.x, ROOF.z, sky)));
  // The moon stands high over the roof window too, and lays a second cold patch on the rug by the horse.
  const sill = slopePoint((ROOF.x[0] + ROOF.x[1]) / 2, 0, (ROOF.z[0] + ROOF.z[1]) / 2);
  const patch = [-0.5, 0, 2.9];
  stage.light(
    sill.map((x, c) => x + (x - patch[c]) * 3),
    '#aabfff',
    1.6,
    { aim: patch, span: 2.6, outside: 0, soft: 2.5 },
  );
  stage.named('window', () => {
    const { x0, x1, y0, y1 } = PANE;
    window(stage, [(x0 + x1) / 2, y0, BACK], x1 - x0, y1 - y0, {
      view,
      colour: '#d86a7a',
      panes: [2, 2],
      frame: '#f8f0e0',
      dress: 'pelmet',
    });
  });
  // The moon, beyond the casement, laying its light on the floor round the rocking horse.
  stage.light([1.6, 4.2, BACK + 6], '#b8ccff', 2.6, {
    aim: [-0.5, 0.1, 3.2],
    span: 3.0,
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
  // The bed tucked in under the slope, its head to the back wall, and the mobile over it.
  stage.named('bed', () => childBed(stage, [RIGHT - 0.55, 0, BACK - 1.8], 0.95, 1.75, { colour: '#eae2d0' }));
  stage.named('mobile', () =>
    mobile(stage, [RIGHT - 0.95, under(RIGHT - 0.95), BACK - 0.95], 0.2, [
      '#e8c060',
      '#f0ece0',
      '#8ab0d0',
      '#e8c060',
      '#b8566a',
    ]),
  );
  stage.named('bedside', () => lampTable(stage, [1.2, 0, BACK - 0.35], 0.9));
  stage.named('toy chest', () => toyChest(stage, [0.3, 0, BACK - 0.3], [0.85, 0.5, 0.45], 0, { open: true }));
  stage.named('dolls house', () => {
    box(stage, [-1.75, 0, BACK - 0.62], [0.95, 0.36, 0.55], wood('#6a4a30'));
    stage.rest([-2.15, 0.36, BACK - 0.62], [-1.35, 0.36, BACK - 0.62], { room: 0.35, tag: 'table' });
    dollsHouse(stage, [-1.75, 0.36, BACK - 0.52], [0.78, 0.62, 0.42], 0);
  });
  stage.named('rocking horse', () => rockingHorse(stage, [-0.8, 0, 3.3], 24, 0.85));
  stage.named('wardrobe', () => wardrobe(stage, [LEFT + 0.32, 0, 3.4], 1.0, 1.9, 90));
  stage.named('rug', () =>
    roundRug(stage, [-0.45, 0, 3.1], 1.05, ['#b8566a', '#e8d8b8', '#5a7ab0', '#e8c060', '#8ab0a0'], { filter: true }),
  );
  stage.named('bunting', () => {
    bunting(stage, [LEFT, 2.5, BACK - 0.02], [-0.3, 2.45, BACK - 0.02], ['#b8566a', '#e8c060', '#8ab0d0', '#f0ece0'], {
      count: 9,
      sag: 0.2,
    });
  });
  stage.named('eaves', () => {
    // Bunting strung from rafter to rafter down the slope, and toys hung from the rafters on cords.
    bunting(
      stage,
      slopePoint(1.05, -0.1, RAFTERS[1] + 0.05),
      slopePoint(1.05, -0.1, RAFTERS[2] + 0.05),
      ['#e8c060', '#b8566a', '#f0ece0', '#8ab0d0'],
      { count: 7, sag: 0.16 },
    );
    for (const [x, z, reach] of [
      [0.45, RAFTERS[0], 0.3],
      [1.45, RAFTERS[1], 0.22],
      [0.35, RAFTERS[2], 0.35],
    ]) {
      const [px, py, pz] = slopePoint(x, -0.1, z + 0.05);
      hanger(stage, [px, py - reach, pz + 0.02], { kind: 'cord', reach, drop: 0.45, width: 0.3, groups: HUNG });
    }
  });
  stage.named('shelves', () => {
    wallShelf(stage, [-1.75, 1.85, BACK], 0.95, {
      kinds: ['books', 'gap', 'pot', 'gap'],
      random,
      texture: wood('#e8dccc'),
    });
    wallShelf(stage, [-1.0, 2.2, BACK], 0.8, { kinds: ['gap', 'books', 'gap'], random, texture: wood('#e8dccc') });
    // A short shelf on brackets over the bed's head, where the slope comes down to meet the wall.
    wallShelf(stage, [1.85, 1.38, BACK], 0.5, { kinds: ['gap', 'books'], random, texture: wood('#e8dccc') });
    stage.at([LEFT, 0, 4.55], [90], () =>
      wallShelf(stage, [0, 1.15, 0], 0.8, { kinds: ['books', 'gap'], random, texture: wood('#e8dccc') }),
    );
  });
  stage.named('pictures', () => {
    giltFrame(
      stage,
      [-0.75, 1.55, BACK],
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
    giltFrame(
      stage,
      [1.3, 1.55, BACK],
      0.4,
      0.32,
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
    );
  });
  stage.named('little table', () => {
    // A child's table with two stools, laid for a dolls' tea party.
    stage.at([1.05, 0, 2.65], [-10], () => {
      table(stage, 0.7, 0.5, 0.48, wood('#d8c8a8'));
      for (const [x, z] of [
        [-0.5, 0.25],
        [0.5, 0.2],
      ])
        box(stage, [x, 0, z - 0.14], [0.26, 0.28, 0.26], smooth(), paint(x < 0 ? '#b8566a' : '#5a7ab0', 0.15));
      stage.rest([-0.58, 0.28, 0.17], [-0.42, 0.28, 0.17], { room: 0.4, tag: 'table' });
    });
  });
  stage.named('paper lamp', () => {
    box(stage, [-0.6, 2.3, 3.5], [0.008, CEILING - 2.3, 0.008], plain(), paint('#e8e0d0'));
    lathe(
      stage,
      [-0.6, 2.02, 3.5],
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
  stage.named('chair', () => chair(stage, [-1.75, 0, 4.0], 65));
  stage.named('hooks', () => {
    hanger(stage, [2.3, 1.3, BACK], { kind: 'hook', drop: 0.5, width: 0.25, groups: HUNG });
    stage.at([LEFT, 0, 2.5], [90], () =>
      hanger(stage, [0, 1.6, 0], { kind: 'peg', drop: 0.7, width: 0.3, groups: HUNG }),
    );
  });
  stage.named('low shelf', () => {
    // An open shelf against the knee wall, where the slope leaves room for nothing taller.
    stage.at([RIGHT - 0.36, 0, 2.35], [-90], () =>
      rack(stage, 0.9, 0.66, 2, { kinds: ['books', 'gap', 'books'], random, depth: 0.34 }),
    );
  });
  stage.named('books', () => {
    bookPile(stage, [0.75, 0, 4.6], 3, random, 1.1);
    bookPile(stage, [-2.2, 0, 2.6], 2, random, 1.2);
    pot(stage, [-1.95, 1.85, BACK - 0.2], 0.2, random);
  });
  stage.named('pegs', () => {
    // The rail's own pegs are lost seen along the wall, so each carries a forged hook that shows.
    stage.at([LEFT, 0, 4.55], [90], () =>
      hungOnly(stage, () => pegRail(stage, [0, 2.1, 0], 0.8, 3, { drop: 0.6, texture: wood('#e8dccc') }), {
        hook: 1.3,
      }),
    );
    nails(
      stage,
      [
        [-0.45, 1.95, BACK],
        [-2.3, 2.3, BACK],
      ],
      { drop: 0.45, hook: true, groups: HUNG },
    );
  });
  stage.named('floor', () => {
    // By the bed, the chest, the horse and the wardrobe: never out in the open.
    for (const [x0, x1, z] of [
      [-1.6, -1.3, 3.3],
      [0.9, 1.4, 4.5],
      [-0.9, -0.5, 4.55],
      [0.3, 0.6, 2.3],
      [1.6, 1.9, 3.1],
      [-1.9, -1.6, 2.9],
      [-2.2, -1.9, 4.3],
      [-0.3, 0.1, 4.6],
      [-0.3, -0.1, 3.45],
      [1.5, 1.9, 2.3],
      [-0.2, 0.2, 1.9],
      [-1.0, -0.7, 2.1],
      [-1.6, -1.35, 2.25],
      [2.0, 2.2, 1.75],
      [0.8, 1.0, 4.85],
      [-1.2, -1.0, 4.55],
      [1.3, 1.5, 3.35],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.named('cushions', () => {
    // Patchwork floor cushions and a rag rug where the children sit to play; a low box of picture books.
    rug(stage, [1.25, 0, 2.05], 1.2, 0.75, -8, { filter: true });
    for (const [x, z, colours, turn] of [
      [-1.65, 1.85, ['#e8c060', '#f0e4c0', '#b8566a', '#8ab0a0'], 20],
      [-1.15, 1.55, QUILT, -15],
    ])
      floorCushion(stage, [x, 0, z], [0.55, 0.16, 0.45], turn, colours);
    stage.at([0.55, 0, 1.95], [-20], () => {
      box(stage, [0, 0, 0], [0.6, 0.3, 0.32], smooth(), { ...paint('#4a78a8', 0.15), wrap: 0.2 });
      box(stage, [0, 0.3, -0.01], [0.62, 0.03, 0.34], smooth(), paint('#e8c060', 0.15));
      // Its front is painted with a border and a moon among stars, worn where little feet have kicked it.
      const front = painted(
        240,
        120,
        '<rect width="240" height="120" fill="#4a78a8"/>' +
          '<rect x="8" y="8" width="224" height="104" rx="8" fill="none" stroke="#f0e4c0" stroke-width="5"/>' +
          '<circle cx="118" cy="60" r="30" fill="#f0d070"/><circle cx="131" cy="53" r="26" fill="#4a78a8"/>' +
          [
            [40, 36, 1],
            [62, 82, 0.7],
            [176, 40, 0.8],
            [200, 84, 1.1],
          ]
            .map(
              ([x, y, k]) =>
                `<path transform="translate(${x} ${y}) scale(${k})" d="M0 -12L3.5 -4L12 -3.7L5.5 2L7.5 10.5L0 6L-7.5 10.5L-5.5 2L-12 -3.7L-3.5 -4z" fill="#f0e4c0"/>`,
            )
            .join(''),
        [{ cells: [6, 3], octaves: 3, colour: '#1a2030', strength: 0.45, offset: -0.25 }],
        { bump: 0.4 },
      );
      stage.flat([-0.3, 0.3, -0.003], [0.6, 0, 0], [0, -0.3, 0], front, { spec: 0.1 });
      bookPile(stage, [-0.12, 0.33, 0.12], 2, random, 0.9);
      stage.rest([0.1, 0.33, 0.14], [0.24, 0.33, 0.14], { room: 0.4, tag: 'table' });
    });
  });
  stage.named('playthings', () => {
    // A drum and a pull-along cart of blocks left on the striped rug before the bed.
    toyDrum(stage, [1.6, 0, 2.0], 0.13, 0.15);
    toyCart(stage, [0.95, 0, 2.3], 0.32, 25, random);
    for (const [x0, x1, z] of [
      [1.25, 1.42, 1.9],
      [1.1, 1.3, 2.45],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.named('blocks', () => {
    letterBlocks(stage, [-0.75, 0, 2.0], [4, 3, 2, 1], random);
    letterBlocks(stage, [-0.35, 0, 2.25], [2, 1], random);
    letterBlocks(stage, [0.05, 0.5, BACK - 0.45], [2, 1], random);
  });
  // An old bear keeps the bed; a second one would be a look-alike, so none is hidden.
  await dress(stage, 'teddy-bear', [RIGHT - 0.55, 0.62, BACK - 0.4], { size: 0.3 });
  // The letter blocks could be taken for dice.
  stage.shows('bear', 'book', 'picture', 'pot', 'jar', 'lamp', 'horse', 'flag', 'dice', 'ball', 'drum');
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
    // Seen from the doorway at a child's height, turned a little towards the bed under the slope.
    const square = stage.frame;
    stage.frame = moved(square, [-0.1, 0, -0.2], [6]);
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
        'shortcake',
        'rosette',
        'telephone',
        'kite',
        'yo-yo',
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
        // Its red and white cards melt into the patchwork and the rag rugs, and a dartboard is drawn too big for
        // the little shelves it would hang by.
        'flower-playing-cards',
        'bullseye',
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
