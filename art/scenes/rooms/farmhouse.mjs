// Scene 16, the Farm House: the kitchen of the farm in the late afternoon, sun through the window, the fire lit,
// herbs drying from the beams, the dresser full of plates and the table laid.
import { bottle, crate, jar, pot, sack, stock, woodpile } from '../kit/containers.mjs';
import { candle, lantern } from '../kit/fixtures.mjs';
import { broom, table, wallShelf } from '../kit/furniture.mjs';
import { dress } from '../kit/icons.mjs';
import { ceilingHook, forgedHook, hookBoard } from '../kit/ironwork.mjs';
import { chair, churn, dresser, hearth, milkCan, rug, window } from '../kit/interior.mjs';
import { IRON, boards, paint, plain, plaster, wood } from '../kit/materials.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.35, 2.35, 5.4, 2.8];
const PANE = { x0: 0.75, x1: 1.65, y0: 1.15, y1: 2.05 };
const OUT_OF_PLACE = ['sunflower', 'glasses', 'gloves', 'scarf', 'womans-hat', 'closed-book', 'old-key', 'pencil'];
/** What hangs from a kitchen beam: bunches and strings of food. */
const BEAM = ['onion', 'garlic', 'pretzel', 'carrot', 'corn', 'cherry', 'grapes', 'wheat'];

function room(stage) {
  // Old limewash, warm in the firelight, smoked a little and worn where hands and shoulders have rubbed it.
  const wall = plaster('#dccbaa', { stain: 0.26, pits: 0.18 });
  const lower = boards(26, 32, 34, 6);
  stage.named('wall', () => {
    // The back wall in four pieces round the window.
    const { x0, x1, y0, y1 } = PANE;
    for (const [a, b, top, bottom] of [
      [LEFT, x0, CEILING, 0],
      [x1, RIGHT, CEILING, 0],
      [x0, x1, CEILING, y1],
      [x0, x1, y0, 0],
    ]) {
      stage.tiled([a, top, BACK], [b - a, 0, 0], [0, bottom - top, 0], wall);
    }
    for (const x of [LEFT, RIGHT]) stage.tiled([x, CEILING, 1.5], [0, 0, BACK - 1.5], [0, -CEILING, 0], wall);
    box(stage, [0, 0, BACK - 0.04], [RIGHT - LEFT, 0.9, 0.04], lower, { turn: true });
    for (const x of [LEFT + 0.02, RIGHT - 0.06])
      stage.at([x, 0, 1.5], [90], () =>
        box(stage, [-(BACK - 1.5) / 2, 0, 0], [BACK - 1.5, 0.9, 0.04], lower, { turn: true }),
      );
  });
  stage.named('floor', () => {
    stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4], boards(28, 38, 36, 10), { turn: true });
  });
  stage.named('ceiling', () => {
    stage.tiled(
      [LEFT, CEILING, BACK],
      [RIGHT - LEFT, 0, 0],
      [0, 0, -4.5],
      plaster('#d0bc96', { stain: 0.12, pits: 0.1 }),
    );
    for (const z of [3.3, 4.5]) box(stage, [0, CEILING - 0.22, z], [RIGHT - LEFT, 0.22, 0.2], wood('#4a3626'));
  });
}

function view(stage) {
  const fields = painted(
    300,
    300,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#8ab0e0"/><stop offset=".55" stop-color="#f8e0a8"/></linearGradient>' +
      '<rect width="300" height="300" fill="url(#s)"/><path d="M0 170q80-30 160-8t140-6V300H0z" fill="#8a9a50"/>' +
      '<path d="M0 210q100-24 300 0V300H0z" fill="#b89a40"/><circle cx="230" cy="120" r="26" fill="#fff4c8"/>' +
      '<path d="M40 180v-40l20-16 20 16v40z" fill="#8a3a2a"/><path d="M200 176l6-50h6l6 50z" fill="#e8e0d0"/>',
  );
  stage.named('window', () =>
    window(stage, [(PANE.x0 + PANE.x1) / 2, PANE.y0, BACK], PANE.x1 - PANE.x0, PANE.y1 - PANE.y0, { view: fields }),
  );
  stage.light([6, 5, BACK + 8], '#ffd8a0', 2.1, {
    aim: [-0.6, 0.2, 3.4],
    span: 5,
    outside: 0,
    shaft: 0.045,
    shaftTo: BACK - 0.05,
    soft: 2,
  });
}

/** The copper kettle kept warm on the hearthstone: a squat turned body, its lid and knob, a spout and a bail. */
function kettle(stage, base) {
  const copper = { tint: '#b8683a', spec: 0.9 };
  lathe(
    stage,
    base,
    1,
    [
      [0.001, 0],
      [0.1, 0],
      [0.125, 0.05],
      [0.12, 0.11],
      [0.08, 0.16],
      [0.04, 0.175],
      [0.04, 0.19],
      [0.015, 0.2],
      [0.015, 0.215],
      [0.001, 0.22],
    ],
    plain(),
    copper,
  );
  // The spout rises from low on the body towards the fire.
  stage.at([base[0] - 0.1, base[1] + 0.06, base[2]], [0, 0, 55], () =>
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.022, 0],
        [0.014, 0.1],
        [0.011, 0.15],
      ],
      plain(),
      copper,
    ),
  );
  // The bail, a half hoop over the lid, its grip blackened with use.
  stage.at([base[0], base[1] + 0.17, base[2]], [0, 90, 0], () =>
    stage.mesh(
      12,
      4,
      (u, v) => {
        const a = u * Math.PI;
        const b = v * 2 * Math.PI;
        const r = 0.095 + 0.007 * Math.cos(b);
        return [r * Math.cos(a), 0.007 * Math.sin(b), -r * Math.sin(a)];
      },
      plain(),
      IRON,
    ),
  );
}

function kitchen(stage) {
  const random = stage.randomFor('kitchen');
  stage.named('hearth', () => {
    hearth(stage, [-0.95, BACK], 1.6, CEILING, { random, hooks: true });
    kettle(stage, [-1.12, 0, BACK - 0.66]);
    stage.shows('kettle');
  });
  stage.named('pans', () => {
    // Copper pans on a rail above the table, catching the firelight.
    box(stage, [0.25, 2.2, 3.25], [1.6, 0.03, 0.03], plain(), IRON);
    for (let i = 0; i < 5; i++) {
      // Each pan hangs by its handle, its round copper bottom to the room.
      const [x, r] = [-0.4 + i * 0.32, 0.09 + (i % 3) * 0.025];
      const copper = { tint: '#c87a4a', spec: 1 };
      box(stage, [x, 2.2 - 0.22, 3.28], [0.025, 0.2, 0.015], plain(), copper);
      stage.at([x, 2.2 - 0.22 - r, 3.3], [0, 90, 0], () =>
        lathe(
          stage,
          [0, -0.02, 0],
          1,
          [
            [0.001, 0],
            [r * 0.8, 0],
            [r, 0.04],
            [r * 1.05, 0.06],
          ],
          plain(),
          copper,
        ),
      );
    }
  });
  stage.shows('pot', 'pan');
  stage.named('dresser', () =>
    stage.at([RIGHT - 0.3, 0, 4.75], [-90], () =>
      dresser(stage, 1.3, 2.3, {
        random: stage.randomFor('dresser'),
        hooks: true,
        kinds: ['gap', 'jar', 'bottle', 'jar'],
      }),
    ),
  );
  stage.named('shelf', () =>
    stage.at([LEFT, 0, 4.75], [90], () => {
      wallShelf(stage, [0, 1.65, 0], 1.1, { kinds: ['jar', 'pot', 'jar', 'gap'], random });
      for (const x of [-0.3, 0.1, 0.45]) forgedHook(stage, [x, 1.32, 0], { drop: 0.55 });
    }),
  );
  stage.named('hooks', () =>
    // Nearer the room, a board of hooks for aprons, baskets and bunches.
    stage.at([LEFT, 0, 3.85], [90], () => hookBoard(stage, [-0.3, 0.3], 1.45, 0, 3, { drop: 0.55 })),
  );
  stage.named('shelf', () =>
    // A low shelf of crocks over the churn.
    stage.at([LEFT, 0, 4.3], [90], () =>
      wallShelf(stage, [0, 1.02, 0], 0.6, { kinds: ['pot', 'jar', 'pot'], random: stage.randomFor('low shelf') }),
    ),
  );
  stage.named('table', () =>
    // Drawn a little to the right of the hearth, so that its fire shows past the table's end.
    stage.at([0.5, 0, 3.1], [3], () => {
      table(stage, 1.9, 0.95, 0.8, wood('#9a7a50'));
      box(stage, [0, 0.8, 0.3], [1.0, 0.005, 0.5], plain(), paint('#c8d0d8'));
      pot(stage, [-0.55, 0.8, 0.55], 0.22, random);
      jar(stage, [0.62, 0.8, 0.62], 0.14, random);
      bottle(stage, [0.75, 0.8, 0.7], 0.26, random);
      candle(stage, [-0.2, 0.8, 0.7], 0.14, 0.4);
      stage.rest([-0.8, 0.8, 0.05], [0.8, 0.8, 0.05], { room: 0.5, tag: 'table', depth: 0.04 });
      // Further back, between the crock and the candle, so that what is left on the table is not all in a row.
      stage.rest([-0.85, 0.8, 0.42], [0.1, 0.8, 0.42], { room: 0.5, tag: 'table', depth: 0.04 });
      for (const [x, z] of [
        [-0.2, 0.25],
        [0.35, 0.35],
      ])
        lathe(
          stage,
          [x, 0.8, z],
          0.1,
          [
            [0.5, 0],
            [0.9, 0.3],
            [1.1, 0.6],
            [1.05, 0.62],
            [0.001, 0.5],
          ],
          plain(),
          paint('#e0d4bc', 0.3),
        );
    }),
  );
  stage.named('bench', () =>
    stage.at([0.5, 0, 2.55], [3], () => {
      box(stage, [0, 0.42, 0], [1.6, 0.05, 0.3], wood('#8a6a44'));
      // A folded cloth and a crock left on the bench, so that what lies there lies among things.
      box(stage, [-0.3, 0.47, 0.02], [0.34, 0.04, 0.22], plain(), paint('#b8c4cc', 0.3));
      pot(stage, [0.42, 0.47, 0.05], 0.2, stage.randomFor('bench crock'));
      stage.rest([-0.65, 0.47, 0.12], [0.65, 0.47, 0.12], { room: 0.4, tag: 'table' });
      for (const x of [-0.65, 0.65]) box(stage, [x, 0, 0.05], [0.06, 0.42, 0.2], wood('#6a4a30'));
    }),
  );
}

async function things(stage) {
  const random = stage.randomFor('things');
  stage.named('churn', () => churn(stage, [-1.95, 0, 4.75], 0.85));
  stage.named('milk can', () => milkCan(stage, [-1.55, 0, 3.9], 0.55));
  stage.named('sacks', () => {
    sack(stage, [1.2, 0, 5.0], 0.6);
    sack(stage, [0.8, 0, 5.1], 0.5);
  });
  stage.named('crate', () => crate(stage, [-1.8, 0, 3.2], 0.5, 15));
  stage.named('shelf', () => {
    wallShelf(stage, [-2.0, 1.75, BACK], 0.55, { kinds: ['pot', 'jar'], random });
    wallShelf(stage, [2.05, 1.55, BACK], 0.5, { kinds: ['jar', 'gap'], random });
  });
  stage.named('floor', () => rug(stage, [-0.6, 0, 4.15], 1.6, 0.9, 4));
  stage.named('chair', () => chair(stage, [1.7, 0, 2.4], -35));
  stage.named('chair', () => chair(stage, [-1.05, 0, 2.55], 30));
  stage.named('stool', () =>
    stage.at([1.85, 0, 3.6], [20], () => {
      lathe(
        stage,
        [0, 0.45, 0.15],
        1,
        [
          [0.2, 0],
          [0.2, 0.05],
          [0.001, 0.05],
        ],
        wood('#8a6a44'),
      );
      for (const a of [0, 120, 240])
        stage.at([0, 0, 0.15], [a, 0, 0], () =>
          stage.at([0.14, 0, 0], [0, 0, 8], () => box(stage, [0, 0, 0], [0.04, 0.46, 0.04], wood('#6a4a30'))),
        );
      stage.rest([-0.08, 0.5, 0.05], [0.08, 0.5, 0.05], { room: 0.4, tag: 'table' });
    }),
  );
  stage.named('broom', () => broom(stage, [0.55, 0, BACK - 0.08], 8));
  // Logs stacked by the hearth for the evening, and a shelf of crocks and a rail of hooks on the side wall by the
  // door, where the room would otherwise show bare wall.
  stage.named('woodpile', () => woodpile(stage, [-1.42, 0, 4.68], 0.45, 3, stage.randomFor('logs')));
  stage.shows('log');
  stage.named('shelf', () =>
    stage.at([LEFT, 0, 3.3], [90], () => {
      wallShelf(stage, [0, 2.0, 0], 0.8, { kinds: ['pot', 'jar', 'pot'], random: stage.randomFor('side shelf') });
      hookBoard(stage, [-0.35, 0.35], 1.62, 0, 3, { drop: 0.5 });
    }),
  );
  stage.named('floor', () => {
    // Along the hearth, beside the sacks and the churn, under the table: never out on the open boards.
    for (const [x0, x1, z] of [
      [-1.75, -1.45, 4.95],
      [0.75, 1.05, 4.7],
      [1.45, 1.75, 4.9],
      [-1.3, -1.05, 4.3],
      [-0.15, 1.05, 3.5],
      [-1.45, -1.2, 3.1],
      [-1.3, -1.1, 3.85],
    ]) {
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
    }
  });
  stage.named('beam', () => {
    // Hooks screwed up into the beam over the table, what hangs there seen against the wall behind.
    for (const x of [-1.8, -0.9, 0.6, 1.6]) ceilingHook(stage, [x, CEILING - 0.22, 3.4], { drop: 0.5, groups: BEAM });
  });
  for (const [x, icon] of [
    [-1.6, 'herb'],
    [-1.4, 'garlic'],
    [-0.2, 'herb'],
    [1.1, 'onion'],
    [1.3, 'herb'],
    [1.9, 'garlic'],
  ]) {
    // Each bunch on a hook of its own in the far beam, tied to it by a loop of twine.
    stage.named('beam', () => {
      ceilingHook(stage, [x, CEILING - 0.22, 4.6], { size: 0.8, peg: false });
      box(stage, [x + 0.016, CEILING - 0.42, 4.58], [0.012, 0.16, 0.012], plain(), { tint: '#b8a27a' });
    });
    await dress(stage, icon, [x + 0.016, CEILING - 0.3, 4.57], {
      size: 0.2,
      pose: 'h',
      group: icon === 'herb' ? 'herb' : undefined,
    });
  }
  await dress(stage, 'basket', [1.0, 0, 4.7], { size: 0.4 });
  stage.named('basket', () => stage.rest([0.9, 0.28, 4.66], [1.1, 0.28, 4.66], { room: 0.4, tag: 'table' }));
  await dress(stage, 'basket', [-1.8, 0.4, 3.0], { size: 0.32 });
  await dress(stage, 'basket', [0.8, 0, 2.3], { size: 0.4 });
  stage.named('floor', () => {
    // A rag rug in front of the bench, and a crock and a pail kept under it, so that the nearest boards are not bare.
    const near = stage.randomFor('near floor');
    rug(stage, [0.45, 0, 2.3], 1.7, 0.45, -2);
    pot(stage, [0, 0, 2.68], 0.3, near);
    milkCan(stage, [1.07, 0, 2.72], 0.36);
    for (const [x0, x1, z] of [
      [0.25, 0.7, 2.62],
      [-0.25, -0.1, 2.4],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 0.4, tag: 'floor' });
  });
  for (let i = 0; i < 5; i++)
    await dress(stage, 'potato', [0.68 + i * 0.06, 0.26 + (i % 2) * 0.02, 2.28], { size: 0.09 });
  stage.shows('potato');
  stage.shows('bottle', 'jar', 'basket', 'broom', 'sack', 'candle', 'box');
  stage.light([0.5, 1.8, 0.8], '#d8c0a0', 1.0, { fill: true });
  stage.light([-1.6, 1.2, 2.2], '#d8b088', 0.5, { fill: true });
  // A lantern over the table: the warm heart of the room, and a glint on every pan.
  lantern(stage, [0, 1.95, 2.85], 0.9, { chain: 0.85, soft: 3 });
  // The fire's glow thrown out into the room, warm on the floor and the near side of the table.
  stage.light([-0.95, 0.45, BACK - 0.7], '#ff8a48', 0.9, { fill: true });
  // The firelight reaching the corner by the churn and the crate, so that the left of the room reads.
  stage.light([-1.7, 0.7, 2.9], '#ffb070', 0.55, { fill: true });
}

/** What fills the shelves: crocks on the mantel, cookery books and jars between the chimney and the window. */
function stores(stage) {
  stage.named('hearth', () =>
    stock(stage, {
      x0: -1.65,
      x1: -0.25,
      y: 1.53,
      z: BACK - 0.42,
      room: 0.3,
      kinds: ['jar', 'pot', 'bottle', 'gap', 'jar'],
      random: stage.randomFor('mantel'),
    }),
  );
  stage.named('shelf', () =>
    wallShelf(stage, [0.15, 2.36, BACK], 0.95, {
      kinds: ['books', 'jar', 'bottle', 'books', 'pot'],
      random: stage.randomFor('cookery shelf'),
    }),
  );
  stage.named('shelf', () =>
    stage.at([LEFT, 0, 4.45], [90], () =>
      wallShelf(stage, [0, 2.25, 0], 1.3, {
        kinds: ['jar', 'books', 'pot', 'bottle', 'jar'],
        random: stage.randomFor('high shelf'),
      }),
    ),
  );
  stage.shows('book');
}

export default {
  number: 16,
  name: 'Farm House',
  theme: 'house',
  camera: {
    eye: 1.65,
    focal: 1250,
    horizon: 470,
    enlarge: 3.2,
    sky: '#c0a888',
    bounce: '#b07850',
    ambient: 0.62,
    exposure: 1.2,
    saturation: 1.12,
  },
  async build(stage) {
    room(stage);
    view(stage);
    kitchen(stage);
    await things(stage);
    stores(stage);
  },
  sets: {
    // A sunflower lies on the boards like a dropped card: it hangs in the garden, not here; what is worn out of
    // doors is left to the garden too, and the kitchen keeps to its own things.
    // A letter among the white plates of the dresser is one more plate; butter beside a sponge is one of two yellow
    // blocks; a slipper under the table sits in its shadow. A waste bin finds room only up on the dresser's shelves,
    // and cutlery only on end on the rug.
    A: { count: 30, multiple: ['egg', 3], difficulty: 'easy', without: [...OUT_OF_PLACE, 'envelope', 'ginger-root'] },
    B: {
      count: 30,
      multiple: ['pear', 2],
      difficulty: 'hard',
      without: [...OUT_OF_PLACE, 'sponge', 'flat-shoe', 'spoon', 'wastebasket', 'fork-and-knife'],
    },
    C: { hunt: { icon: 'egg', count: 20, hues: [-12, 12], smallest: 1.2, enlarge: 5 } },
  },
};
