// Scene 8, the Bathroom: the house's tiled bathroom on a summer afternoon, seen from the door as one comes in. The
// bath on its claw feet stands in a tiled alcove under a small window of frosted glass, its curtain drawn back;
// white tiles run high up every wall under a green band, the floor is laid in small octagons, a washstand of
// marble stands under a looking-glass, bottles and jars crowd a cabinet and the shelves, and towels dry on an
// airer hauled up under the ceiling.
import {
  airer,
  beadboard,
  bathRack,
  bathStool,
  bottleCabinet,
  clawBath,
  glazedTiles,
  hamper,
  radiator,
  laundryBasket,
  linenShelves,
  marbleWashstand,
  octagons,
  slippers,
  towel,
  towelRail,
} from '../kit/bathroom.mjs';
import { bottle, jar } from '../kit/containers.mjs';
import { HUNG, pegRail, table, wallShelf } from '../kit/furniture.mjs';
import { chair, curtain, window } from '../kit/interior.mjs';
import { forgedHook } from '../kit/ironwork.mjs';
import { BRASS, paint, plain, plaster, wood } from '../kit/materials.mjs';
import { giltFrame, smooth } from '../kit/parlour.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';
import { moved } from '../kit/vector.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.3, 2.3, 4.2, 2.85];
// The tiling's height, and the alcove the bath stands in: its sides, its depth behind the back wall and its head.
const TILED = 2.0;
const NOOK = { x0: -0.75, x1: 1.15, back: BACK + 0.8, head: 2.3 };
const PANE = { x0: -0.1, x1: 0.5, y0: 1.6, y1: 2.15 };

function room(stage) {
  const tiles = glazedTiles('#eeeee6', '#b8bab0');
  const band = glazedTiles('#3a7a6a');
  const upper = plaster('#c8dcd0', { stain: 0.2, pits: 0.15 });
  const wall = (origin, u, top, bottom) => {
    // One stretch of wall: plaster above the tiling, a band of green tiles, and white tiles to the floor.
    const [x, , z] = origin;
    const at = (y) => [x, y, z];
    if (top > TILED) stage.tiled(at(top), u, [0, TILED - top, 0], upper);
    stage.tiled(at(Math.min(top, TILED)), u, [0, Math.max(bottom, 1.2) - Math.min(top, TILED), 0], tiles);
    if (bottom < 1.2) {
      stage.tiled(at(1.2), u, [0, -0.12, 0], band);
      stage.tiled(at(1.08), u, [0, bottom - 1.08, 0], tiles);
    }
  };
  stage.named('wall', () => {
    wall([LEFT, 0, BACK], [NOOK.x0 - LEFT, 0, 0], CEILING, 0);
    wall([NOOK.x1, 0, BACK], [RIGHT - NOOK.x1, 0, 0], CEILING, 0);
    // Over the alcove's mouth, down to its head.
    stage.tiled([NOOK.x0, CEILING, BACK], [NOOK.x1 - NOOK.x0, 0, 0], [0, NOOK.head - CEILING, 0], upper);
    box(stage, [(NOOK.x0 + NOOK.x1) / 2, NOOK.head - 0.05, BACK - 0.02], [NOOK.x1 - NOOK.x0, 0.05, 0.04], smooth(), {
      ...paint('#2a5a4e', 0.6),
    });
    // The alcove: its back round the window, its sides and its ceiling.
    const { x0, x1, y0, y1 } = PANE;
    for (const [a, b, top, bottom] of [
      [NOOK.x0, x0, NOOK.head, 0],
      [x1, NOOK.x1, NOOK.head, 0],
      [x0, x1, NOOK.head, y1],
      [x0, x1, y0, 0],
    ])
      wall([a, 0, NOOK.back], [b - a, 0, 0], top, bottom);
    for (const x of [NOOK.x0, NOOK.x1]) wall([x, 0, BACK], [0, 0, NOOK.back - BACK], NOOK.head, 0);
    stage.tiled([NOOK.x0, NOOK.head, BACK], [NOOK.x1 - NOOK.x0, 0, 0], [0, 0, NOOK.back - BACK], upper);
    for (const x of [LEFT, RIGHT]) wall([x, 0, 0.6], [0, 0, BACK - 0.6], CEILING, 0);
    // A rail of dark green along the top of the tiling.
    const rail = { ...paint('#2a5a4e', 0.6) };
    box(stage, [(LEFT + RIGHT) / 2, TILED - 0.02, BACK - 0.03], [RIGHT - LEFT, 0.05, 0.03], smooth(), rail);
    for (const x of [LEFT + 0.015, RIGHT - 0.015])
      box(stage, [x, TILED - 0.02, 0.6], [0.03, 0.05, BACK - 0.6], smooth(), rail);
    // A cornice where the walls meet the ceiling.
    box(
      stage,
      [(LEFT + RIGHT) / 2, CEILING - 0.08, BACK - 0.06],
      [RIGHT - LEFT, 0.08, 0.06],
      smooth(),
      paint('#f0ead8'),
    );
  });
  stage.named('floor', () => {
    stage.tiled([LEFT, 0, NOOK.back], [RIGHT - LEFT, 0, 0], [0, 0, -(NOOK.back - 0.2)], octagons());
    // A border of plain dark tiles round the edge of the room.
    const edge = { ...paint('#24403a', 0.3) };
    for (const [origin, u, v] of [
      [
        [LEFT, 0.002, BACK],
        [RIGHT - LEFT, 0, 0],
        [0, 0, -0.12],
      ],
      [
        [LEFT, 0.002, BACK],
        [0.12, 0, 0],
        [0, 0, -(BACK - 0.6)],
      ],
      [
        [RIGHT - 0.12, 0.002, BACK],
        [0.12, 0, 0],
        [0, 0, -(BACK - 0.6)],
      ],
    ])
      stage.flat(origin, u, v, smooth(), edge);
  });
  stage.named('ceiling', () =>
    stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.4], beadboard(), { turn: true }),
  );
}

function afternoon(stage) {
  // Frosted glass: the light comes through, the garden is only a blur of green and sky.
  const view = painted(
    120,
    120,
    '<linearGradient id="s" x2="0" y2="1"><stop stop-color="#e0ecf0"/><stop offset=".6" stop-color="#f4eccc"/><stop offset="1" stop-color="#b8c8a0"/></linearGradient>' +
      '<rect width="120" height="120" fill="url(#s)"/><circle cx="80" cy="40" r="26" fill="#fff8e0" opacity=".8"/>',
    [{ cells: [24, 24], octaves: 3, colour: '#b8c8c0', strength: 0.5, offset: -0.2 }],
  );
  stage.named('window', () => {
    const { x0, x1, y0, y1 } = PANE;
    window(stage, [(x0 + x1) / 2, y0, NOOK.back], x1 - x0, y1 - y0, {
      view,
      panes: [2, 2],
      frame: '#2a5a4e',
      dress: 'none',
    });
  });
  // The sun through the frosted glass, low over the bath, and the cooler light from the landing behind the viewer.
  stage.light([1.7, 7.6, NOOK.back + 4.2], '#ffd49a', 3.4, {
    aim: [-0.3, 0, 3.6],
    span: 2.6,
    outside: 0,
    shaft: 0.02,
    shaftTo: NOOK.back - 0.05,
    soft: 3,
  });
  // The frosted panes glow: a soft warm light spread from the alcove over the bath and into the room.
  stage.light([(PANE.x0 + PANE.x1) / 2, (PANE.y0 + PANE.y1) / 2, NOOK.back - 0.35], '#ffe2b4', 2.2, { soft: 8 });
  stage.light([0.4, 2.3, 0.6], '#a8b8c4', 0.4, { fill: true });
  stage.light([-1.2, 1.8, 3.4], '#e0c8a0', 0.2, { fill: true });
}

async function fittings(stage) {
  const random = stage.randomFor('fittings');
  const mid = (NOOK.x0 + NOOK.x1) / 2;
  stage.named('bath', () => clawBath(stage, [mid, 0, BACK + 0.4], 1.75, 0.76, { outside: '#5a2226' }));
  stage.named('bath rack', () => bathRack(stage, [mid - 0.35, 0.71, BACK + 0.4], 0.8));
  // Only what floats rides on the bath water: the toy boats and the bath ducks.
  for (const [x0, x1, dz] of [
    [mid + 0.05, mid + 0.45, -0.1],
    [mid - 0.55, mid - 0.5, 0.05],
  ])
    stage.rest([x0, 0.6, BACK + 0.4 + dz], [x1, 0.6, BACK + 0.4 + dz], {
      room: 0.4,
      tag: 'table',
      groups: ['duck', 'boat'],
    });
  stage.named('upper shelf', () => {
    // A second glass shelf higher on the alcove's back, of bath salts and a brush.
    box(stage, [mid + 0.6, 1.48, NOOK.back - 0.14], [0.5, 0.015, 0.14], plain(), { tint: '#d8e8e4', spec: 1.2 });
    for (const dx of [0.38, 0.82]) box(stage, [mid + dx, 1.43, NOOK.back - 0.03], [0.02, 0.06, 0.03], plain(), BRASS);
    jar(stage, [mid + 0.75, 1.495, NOOK.back - 0.07], 0.09, random);
    stage.rest([mid + 0.4, 1.495, NOOK.back - 0.08], [mid + 0.62, 1.495, NOOK.back - 0.08], {
      room: 0.3,
      tag: 'shelf',
    });
  });
  stage.named('ledge', () => {
    // A tiled ledge along the alcove's back, behind the bath.
    box(stage, [mid, 0.86, NOOK.back - 0.14], [NOOK.x1 - NOOK.x0, 0.04, 0.14], smooth(), { ...paint('#3a7a6a', 0.6) });
    jar(stage, [mid + 0.62, 0.9, NOOK.back - 0.07], 0.1, random);
    bottle(stage, [mid - 0.7, 0.9, NOOK.back - 0.07], 0.18, random);
    bottle(stage, [mid - 0.45, 0.9, NOOK.back - 0.06], 0.13, random);
    jar(stage, [mid - 0.3, 0.9, NOOK.back - 0.07], 0.08, random);
  });
  stage.named('curtain', () => {
    // A rail across the alcove's mouth, and its curtain drawn back to the left.
    box(stage, [mid, NOOK.head - 0.12, BACK - 0.06], [NOOK.x1 - NOOK.x0, 0.02, 0.02], plain(), BRASS);
    curtain(stage, [NOOK.x0 + 0.02, NOOK.head - 0.12, BACK - 0.08], 0.3, 1.9, '#d8e4dc', true);
  });
  stage.named('soap shelf', () => {
    // A glass shelf on the alcove's right side, within reach of the bath's taps.
    stage.at([NOOK.x1, 0, BACK + 0.5], [-90], () => {
      box(stage, [0, 1.28, -0.16], [0.5, 0.015, 0.16], plain(), { tint: '#d8e8e4', spec: 1.2 });
      for (const dx of [-0.22, 0.22]) box(stage, [dx, 1.23, -0.03], [0.02, 0.06, 0.03], plain(), BRASS);
      bottle(stage, [0.15, 1.295, -0.09], 0.16, random);
      jar(stage, [-0.16, 1.295, -0.08], 0.1, random);
      stage.rest([-0.06, 1.295, -0.1], [0.06, 1.295, -0.1], { room: 0.3, tag: 'table' });
    });
  });
  stage.named('corner shelf', () => {
    // A small glass shelf between the washstand and the alcove, for the tooth mugs and the powder.
    box(stage, [-0.9, 1.08, BACK - 0.14], [0.26, 0.015, 0.14], plain(), { tint: '#d8e8e4', spec: 1.2 });
    for (const dx of [-0.11, 0.11]) box(stage, [-0.9 + dx, 1.03, BACK - 0.03], [0.02, 0.06, 0.03], plain(), BRASS);
    jar(stage, [-0.97, 1.095, BACK - 0.07], 0.07, random);
    stage.rest([-0.88, 1.095, BACK - 0.08], [-0.82, 1.095, BACK - 0.08], { room: 0.3, tag: 'shelf' });
  });
  stage.named('washstand', () => marbleWashstand(stage, [-1.5, 0, BACK - 0.52], 0, { w: 0.95, random }));
  stage.named('looking-glass', () =>
    stage.at([-1.5, 0, BACK], [], () => {
      const frame = wood('#5a2a1c');
      box(stage, [0, 1.3, -0.03], [0.56, 0.68, 0.03], frame);
      stage.flat(
        [-0.24, 1.94, -0.035],
        [0.48, 0, 0],
        [0, -0.58, 0],
        painted(
          100,
          130,
          '<linearGradient id="g" x2="1" y2="1"><stop stop-color="#b8d0c8"/><stop offset=".5" stop-color="#f0f0e8"/><stop offset="1" stop-color="#6a9a90"/></linearGradient><rect width="100" height="130" fill="url(#g)"/>',
        ),
        { spec: 1.2, glow: 0.3 },
      );
      // The glass shelf below it, over the splashback.
      box(stage, [0, 1.22, -0.14], [0.6, 0.015, 0.12], plain(), { tint: '#d8e8e4', spec: 1.2 });
      for (const dx of [-0.27, 0.27]) box(stage, [dx, 1.17, -0.03], [0.02, 0.06, 0.03], plain(), BRASS);
      bottle(stage, [-0.2, 1.235, -0.08], 0.12, random);
      stage.rest([-0.05, 1.235, -0.09], [0.18, 1.235, -0.09], { room: 0.3, tag: 'shelf' });
      // A hook beside the glass for a sponge bag or a flannel.
      forgedHook(stage, [0.48, 1.62, 0], { size: 0.75, drop: 0.5, tint: '#a8782e', groups: HUNG });
    }),
  );
  stage.named('shelf', () => {
    // Spare bottles and jars on a shelf over the glass, above the eye: seen from below, nothing can be seen to lie
    // on it, so it is only the room's dressing.
    const before = stage.spots.length;
    wallShelf(stage, [-1.5, 2.22, BACK], 0.9, {
      kinds: ['jar', 'bottle', 'gap', 'jar', 'bottle'],
      random,
      texture: wood('#e8e0d0'),
    });
    stage.spots.splice(before);
  });
  stage.named('high shelves', () => {
    // Spare jars and bottles on shelves above the eye on either side wall: seen from below, nothing can be seen to
    // lie on them, so they are only the room's dressing.
    const before = stage.spots.length;
    stage.at([LEFT, 0, 2.95], [90], () =>
      wallShelf(stage, [0, 2.32, 0], 0.6, {
        kinds: ['jar', 'bottle', 'jar', 'gap', 'bottle'],
        random,
        texture: wood('#e8e0d0'),
      }),
    );
    stage.at([RIGHT, 0, 3.0], [-90], () =>
      wallShelf(stage, [0, 2.36, 0], 0.6, {
        kinds: ['bottle', 'jar', 'gap', 'bottle', 'jar', 'jar'],
        random,
        texture: wood('#e8e0d0'),
      }),
    );
    stage.spots.splice(before);
  });
  stage.named('towel rail', () => towelRail(stage, [LEFT + 0.25, 0, 3.55], 0.7, 90, ['#f0e8d8', '#c86a5a']));
  stage.named('hamper', () => hamper(stage, [-1.55, 0, 2.75], 0.24, 0.85, { weave: 12 }));
  stage.named('linen shelves', () =>
    stage.at([1.75, 0, BACK - 0.4], [], () => {
      // Its shelves are stacked with linen; a thing is put down only in a gap here and there, one to a shelf and
      // each at its own end, so that the shelves hold no grid of things.
      const before = stage.spots.length;
      linenShelves(stage, 0.9, 1.6, 3, ['#f0e8d8', '#c86a5a', '#e8d8a8', '#8ab8b0', '#f4f0e8'], random);
      stage.spots.splice(before);
      for (const [x0, x1, y, room] of [
        [0.14, 0.3, 0.08, 0.45],
        [-0.32, -0.18, 0.587, 0.45],
        [0.1, 0.28, 1.093, 0.45],
        [-0.12, 0.04, 1.64, 0.4],
      ])
        stage.rest([x0, y, 0.04], [x1, y, 0.04], { room });
    }),
  );
  stage.named('cabinet', () =>
    stage.at([RIGHT, 0, 3.0], [-90], () => bottleCabinet(stage, [0, 1.2, 0], 0.55, 0.8, 3, random)),
  );
  stage.named('left cabinet', () =>
    // A second cabinet over the radiator, of medicines and tooth powder.
    stage.at([LEFT, 0, 2.3], [90], () =>
      bottleCabinet(stage, [0, 1.15, 0], 0.5, 0.72, 3, random, { paintColour: '#e6e0d0' }),
    ),
  );
  stage.named('hooks', () => {
    // Brass hooks over the chair, and a shelf of scent and powder on the left wall by the door.
    stage.at([RIGHT, 0, 3.85], [-90], () =>
      forgedHook(stage, [0, 1.45, 0], { size: 0.8, drop: 0.5, tint: '#a8782e', groups: HUNG }),
    );
    stage.at([LEFT, 0, 3.25], [90], () =>
      wallShelf(stage, [0, 1.42, 0], 0.45, { kinds: ['bottle', 'gap', 'jar'], random, texture: wood('#e8e0d0') }),
    );
  });
  stage.named('pegs', () => {
    stage.at([LEFT, 0, 3.0], [90], () =>
      pegRail(stage, [0, 1.75, 0], 0.6, 2, { drop: 0.9, texture: wood('#e8e0d0'), groups: HUNG }),
    );
    stage.at([LEFT, 0, 3.0], [90], () => towel(stage, [0.15, 1.73, -0.06], 0.3, 0.55, '#8ab8b0'));
  });
  stage.named('airer', () => {
    // Hauled up over the washstand, clear of the window.
    const hang = airer(stage, [-1.8, -0.25], 2.4, 3.1, CEILING, {
      towels: [
        { slat: 0, at: -1.45, w: 0.4, drop: 0.35, colour: '#f0e8d8' },
        { slat: 2, at: -0.55, w: 0.5, drop: 0.42, colour: '#c86a5a' },
        { slat: 1, at: -1.0, w: 0.3, drop: 0.28, colour: '#e8d8a8' },
      ],
      groups: HUNG,
    });
    hang(1, -0.45);
    hang(0, -1.05);
    hang(3, -1.6);
    hang(3, -0.8);
    hang(2, -1.25);
    hang(1, -0.3);
  });
  stage.named('small airer', () => {
    // A second, shorter airer nearer the door, for the flannels and the things brought in to dry.
    const hang = airer(stage, [0.3, 0.95], 2.45, 2.6, CEILING, {
      slats: 3,
      towels: [{ slat: 1, at: 0.8, w: 0.22, drop: 0.26, colour: '#8ab8b0' }],
      groups: HUNG,
    });
    hang(0, 0.45);
    hang(2, 0.6);
  });
  stage.named('lamp', () => {
    box(stage, [0.2, 2.4, 3.6], [0.012, CEILING - 2.4, 0.012], plain(), BRASS);
    lathe(
      stage,
      [0.2, 2.17, 3.6],
      0.26,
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
      [1.05, 0, BACK - 0.45],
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
    stage.rest([0.97, 0.46, BACK - 0.5], [1.13, 0.46, BACK - 0.5], { room: 0.4, tag: 'table' });
  });
  stage.named('chair', () => chair(stage, [1.85, 0, 3.6], -100));
  stage.named('chair towel', () => towel(stage, [1.9, 0.95, 3.85], 0.36, 0.3, '#e8d8a8'));
  stage.named('pail', () => {
    // A zinc pail by the door with a scrubbing brush across it.
    lathe(
      stage,
      [0.95, 0, 2.75],
      1,
      [
        [0.11, 0],
        [0.115, 0.01],
        [0.14, 0.26],
        [0.15, 0.27],
        [0.13, 0.27],
        [0.1, 0.04],
      ],
      plain(),
      { ...paint('#a8acaa', 0.9), wrap: 0.3 },
    );
    stage.at([0.95, 0.27, 2.75], [30], () => {
      box(stage, [0, 0.005, -0.03], [0.34, 0.04, 0.07], wood('#a87a4a'));
      for (let k = 0; k < 6; k++)
        box(stage, [-0.12 + k * 0.05, -0.02, -0.02], [0.02, 0.025, 0.05], plain(), paint('#e8d8a0'));
    });
  });
  stage.named('side table', () =>
    // A small mahogany table by the door, where the towels and the tea are put down.
    stage.at([-0.8, 0, 2.75], [12], () => table(stage, 0.55, 0.42, 0.76, wood('#7a4a2c'))),
  );
  stage.named('rug', () => {
    // A cotton rug before the bath, its ends fringed.
    const rug = painted(
      160,
      96,
      '<rect width="160" height="96" fill="#c8b89a"/><rect x="8" y="6" width="144" height="84" fill="#3a6a6a"/>' +
        '<rect x="16" y="14" width="128" height="68" fill="#d8ccb0"/>' +
        [24, 40, 56, 72].map((y) => `<rect x="24" y="${y}" width="112" height="3" fill="#a84a3a"/>`).join('') +
        Array.from(
          { length: 30 },
          (_, k) => `<path d="M${6 + k * 5} 0v6M${6 + k * 5} 90v6" stroke="#e8dcc0" stroke-width="2"/>`,
        ).join(''),
      [{ cells: [40, 24], octaves: 2, colour: '#2a2018', strength: 0.5, offset: -0.25 }],
      { bump: 0.7 },
    );
    stage.at([-0.05, 0.005, 2.78], [6], () => stage.flat([-0.8, 0, 0.6], [1.6, 0, 0], [0, 0, -1.2], rug));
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
    stage.flat([mid - 0.6, 0.006, BACK - 0.05], [1.1, 0, 0], [0, 0, -0.55], mat);
  });
  stage.named('slippers', () => slippers(stage, [mid - 0.5, 0.006, BACK - 0.3], 15));
  stage.named('bath step', () => {
    // A low step of teak boards before the bath, on the mat.
    const teak = wood('#8a5a34');
    for (let k = 0; k < 4; k++) box(stage, [mid + 0.05, 0.13, BACK - 0.52 + k * 0.075], [0.55, 0.025, 0.06], teak);
    for (const dx of [-0.24, 0.24]) box(stage, [mid + 0.05 + dx, 0.006, BACK - 0.52], [0.04, 0.125, 0.29], teak);
    stage.rest([mid - 0.12, 0.155, BACK - 0.4], [mid + 0.22, 0.155, BACK - 0.4], { room: 0.4, tag: 'table' });
  });
  stage.named('jug', () => {
    // A can of hot water left by the bath's foot.
    lathe(
      stage,
      [mid + 0.55, 0, BACK - 0.08],
      0.3,
      [
        [0.3, 0],
        [0.32, 0.5],
        [0.22, 0.8],
        [0.12, 0.92],
        [0.14, 1],
      ],
      plain(),
      { ...paint('#c8c8c0', 0.8), wrap: 0.3 },
    );
  });
  stage.named('picture', () =>
    giltFrame(
      stage,
      [1.75, 2.45, BACK],
      0.42,
      0.3,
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
  stage.named('left picture', () =>
    stage.at([LEFT, 0, 3.7], [90], () =>
      giltFrame(
        stage,
        [0, 2.2, 0],
        0.34,
        0.44,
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
  stage.named('radiator', () => {
    // A radiator on the left wall by the door, a flannel drying over it.
    stage.at([LEFT, 0, 2.5], [90], () => {
      radiator(stage, [0, 0, 0], 8, '#e4e0d6');
      towel(stage, [0.12, 0.7, -0.09], 0.22, 0.25, '#c86a5a');
    });
  });
  stage.named('bath stool', () => bathStool(stage, [-1.1, 0, 2.3], 10, ['#f0e8d8', '#8ab8b0', '#e8d8a8']));
  stage.named('laundry basket', () =>
    laundryBasket(stage, [1.3, 0, 2.35], 0.27, 0.42, ['#f4f0e8', '#c86a5a', '#8ab8b0', '#e8d8a8'], random),
  );
  stage.named('floor', () => {
    // A few places on the floor, each against something standing there: the bath's foot, the washstand's leg, the
    // pail, the chair, the stool, the bath stool and the laundry basket.
    for (const [x0, x1, z] of [
      [mid - 0.85, mid - 0.7, BACK - 0.15],
      [-1.85, -1.6, BACK - 0.6],
      [0.7, 0.8, 2.7],
      [1.65, 1.8, 3.0],
      [0.9, 1.0, BACK - 0.75],
      [-0.82, -0.74, 2.18],
      [0.92, 0.98, 2.3],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 0.8, tag: 'floor' });
  });
  stage.shows('basket', 'bottle', 'jar', 'picture', 'mirror', 'bucket', 'shoe');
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
    ambient: 0.42,
    exposure: 1.25,
    vignette: 1.25,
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
        'yarn',
      ],
      // The glass of milk reads as a jar of rice.
      without: ['one-piece-swimsuit', 'goggles', 'thong-sandal', 'glass-of-milk'],
    },
    B: {
      count: 30,
      multiple: ['lotion-bottle', 3],
      difficulty: 'hard',
      extra: [
        'lipstick',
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
      // The bottle of nail varnish, drawn large enough to see, is out of scale beside the clothes.
      without: ['roll-of-paper', 'shower', 'nail-polish'],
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
