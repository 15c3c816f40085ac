// Scene 2, the Mansion Front: the great house seen from its gravel sweep in the blue hour after sunset, the moon
// up, the lamps at the door just lit and a few rooms glowing; clipped box hedges, stone urns and a lamp post in
// front, old trees dark against the sky at either side.
import { pot } from '../kit/containers.mjs';
import { lantern } from '../kit/fixtures.mjs';
import { dress } from '../kit/icons.mjs';
import {
  ashlar,
  balustrade,
  column,
  dormer,
  frontDoor,
  paperLabel,
  pediment,
  pierced,
  sash,
  steps,
  urn,
  wallLamp,
} from '../kit/mansion.mjs';
import { HUNG, coatStand, hungOnly } from '../kit/furniture.mjs';
import { forgedHook } from '../kit/ironwork.mjs';
import { boards, ground, plain, sacking, stone } from '../kit/materials.mjs';
import { bench, foliage, grass, hedge, pillar, wheelbarrow } from '../kit/outdoor.mjs';
import { moved } from '../kit/vector.mjs';
import { broadleaf } from '../kit/woodland.mjs';
import { box, lathe } from '../kit/shapes.mjs';
import { painted } from '../kit/textures.mjs';

const FRONT = 12;
const [LEFT, RIGHT] = [-7.6, 7.6];
const FLOOR = 1.02;
const CORNICE = 7.3;

/** The ground floor's windows, the first floor's, and the door, as openings in the front. */
const LOWER = [-6.3, -4.3, 4.3, 6.3].map((x) => ({ x, y: FLOOR + 0.55, w: 1.1, h: 2.3 }));
const UPPER = [-6.3, -4.3, -2.3, 2.3, 4.3, 6.3].map((x) => ({ x, y: 4.7, w: 1.05, h: 1.85 }));
const DOOR = { x: 0, y: FLOOR, w: 1.5, h: 2.55 };
const openings = [...LOWER, ...UPPER, { ...DOOR, h: DOOR.h + DOOR.w / 2 }].map(({ x, y, w, h }) => ({
  x0: x - w / 2,
  x1: x + w / 2,
  y0: y,
  y1: y + h,
}));

function blueHour(stage) {
  const random = stage.randomFor('sky');
  const stars = Array.from(
    { length: 60 },
    () =>
      `<circle cx="${random(0, 1400) | 0}" cy="${random(0, 420) | 0}" r="${random(0.8, 2)}" fill="#fff" opacity="${random(0.4, 0.9)}"/>`,
  ).join('');
  // The card spans 200 m across and 100 m down to -10 m at 90 m away: the horizon falls at 89% of its height, the moon above the roof.
  const texture = painted(
    1400,
    1030,
    '<linearGradient id="s" x2="0" y2="1"><stop offset="0" stop-color="#101638"/><stop offset=".45" stop-color="#283a7a"/>' +
      '<stop offset=".72" stop-color="#5a66a0"/><stop offset=".84" stop-color="#c8907e"/></linearGradient>' +
      '<radialGradient id="m"><stop offset=".28" stop-color="#fffbe8"/><stop offset=".34" stop-color="#dfe6ff" stop-opacity=".55"/><stop offset="1" stop-color="#8090d0" stop-opacity="0"/></radialGradient>' +
      '<rect width="1400" height="1030" fill="#101638"/>' +
      `<g transform="translate(0 280)"><rect width="1400" height="750" fill="url(#s)"/>${stars}` +
      '<circle cx="1025" cy="122" r="90" fill="url(#m)"/>' +
      '<path d="M0 750V630Q200 610 420 625T900 615T1400 628V750z" fill="#2a2a44"/></g>',
    [{ cells: [3, 30], octaves: 4, colour: '#8a90c0', strength: 1.6, offset: -1.2, name: 'cloud light' }],
    { bump: 0 },
  );
  stage.named('sky', () => stage.flat([-100, 100, 90], [200, 0, 0], [0, -110, 0], texture, { glow: 0.9 }));
  // The moon's light, cool and low from the upper right; the sky's fill; a last warmth from the west.
  stage.light([40, 40, -10], '#8ea4e8', 0.75, { aim: [0, 1, FRONT - 2], span: 22, soft: 2 });
  stage.light([0, 8, -6], '#6a78b0', 0.45, { fill: true });
  stage.light([-30, 3, 20], '#c88a70', 0.25, { fill: true });
}

function house(stage) {
  const random = stage.randomFor('house');
  const face = ashlar(38, 16, 60);
  stage.named('house', () => {
    pierced(stage, [LEFT, RIGHT], [FLOOR, CORNICE], FRONT, openings, face);
    // A rusticated plinth below the ground floor, a band between the floors, a cornice under the roof.
    box(stage, [0, 0, FRONT - 0.08], [RIGHT - LEFT, FLOOR, 0.1], stone(34, 10, 46, { rows: 3, metres: 2 }));
    box(stage, [0, 4.2, FRONT - 0.14], [RIGHT - LEFT, 0.2, 0.16], stone(38, 8, 72, { rows: 2, metres: 1 }));
    box(
      stage,
      [0, CORNICE - 0.1, FRONT - 0.35],
      [RIGHT - LEFT + 0.6, 0.45, 0.4],
      stone(38, 8, 72, { rows: 2, metres: 1 }),
    );
    const slate = boards(228, 14, 24, 24);
    stage.tiled([LEFT - 0.2, 10.3, FRONT + 3.2], [RIGHT - LEFT + 0.4, 0, 0], [0, CORNICE + 0.35 - 10.3, -3.4], slate, {
      turn: true,
    });
    for (const x of [-5.3, 5.3])
      box(stage, [x, 8.6, FRONT + 1.3], [1.0, 2.6, 0.7], stone(14, 26, 36, { rows: 12, metres: 2 }));
    // Dormers in the slates, one of them lit: the servants' floor under the roof.
    for (const [x, lit] of [
      [-3.2, false],
      [0, true],
      [3.2, false],
    ])
      dormer(stage, [x, CORNICE + 0.5, FRONT + 0.45], 1.0, 1.05, 1.2, { lit, slate });
    for (const side of [LEFT, RIGHT])
      box(stage, [side, 0, FRONT - 0.2], [0.4, CORNICE, 0.3], stone(38, 10, 68, { rows: 16, metres: 2 }));
  });
  stage.named('windows', () => {
    const lit = new Set(['-4.3 1.57', '4.3 4.7', '-2.3 4.7', '6.3 1.57']);
    for (const { x, y, w, h } of [...LOWER, ...UPPER]) {
      const on = lit.has(`${x} ${y}`);
      sash(stage, [x, y, FRONT], w, h, {
        lit: on,
        curtain: random.pick(['#7a2a2a', '#6a3a5a', '#8a5a2a']),
        shutters: y < 4 ? '#24382e' : null,
        // Of the upper sills only the two over the portico are near enough to take a thing seen from the drive.
        sill: y < 4 || Math.abs(x) < 3,
      });
    }
  });
  stage.named('door', () => {
    frontDoor(stage, [DOOR.x, DOOR.y, FRONT], DOOR.w, DOOR.h);
    // Everything in the house is labelled in the same careful hand, the front door too.
    paperLabel(stage, [0.38, DOOR.y + 1.5, FRONT], 0.5, 0.14, 'This is home.');
  });
  stage.named('lamps', () => {
    wallLamp(stage, [-1.25, FLOOR + 1.9, FRONT], 1.1);
    wallLamp(stage, [1.25, FLOOR + 1.9, FRONT], 1.1);
  });
}

function portico(stage) {
  const landing = ashlar(34, 8, 64);
  stage.named('portico', () => {
    box(stage, [0, 0, 10.16], [5.2, FLOOR, FRONT - 10.16], landing);
    steps(stage, [0, 8.0], 4.4, 6);
    // Some things are left on the steps, by the pots that stand on them; the middle is the way up.
    for (const [k, x0, x1] of [
      [0, 0.35, 1.6],
      [0, -1.9, -0.6],
      [1, -1.75, -0.35],
      [1, 0.5, 1.5],
      [2, 0.4, 1.45],
      [2, -1.6, -0.9],
      [3, -1.45, -0.4],
      [3, 0.3, 1.3],
      [4, 0.35, 1.35],
      [5, -1.3, -0.35],
      [5, 0.35, 1.2],
    ])
      stage.rest([x0, (k + 1) * 0.17, 8.1 + k * 0.36], [x1, (k + 1) * 0.17, 8.1 + k * 0.36], {
        room: 0.8,
        tag: 'floor',
      });
    // And on the landing, between the columns and by the door.
    for (const [x0, x1, z] of [
      [-2.3, -1.6, 10.9],
      [1.6, 2.3, 10.9],
      [-1.0, -0.4, 11.5],
      [0.4, 1.0, 11.5],
      [-1.45, -1.0, 11.75],
      [1.0, 1.45, 11.75],
    ])
      stage.rest([x0, FLOOR, z], [x1, FLOOR, z], { room: 1, tag: 'floor' });
    for (const x of [-2.05, -1.3, 1.3, 2.05]) column(stage, [x, FLOOR, 10.55], 3.4, 0.17);
    box(stage, [0, FLOOR + 3.4, 10.25], [4.9, 0.5, FRONT - 10.25], ashlar(38, 8, 72));
    pediment(stage, [0, FLOOR + 3.9, 10.25], 5.1, 1.15);
    // Hooks in the wall beside the door, in the lamplight, and coat stands on the landing, for what is left there.
    for (const x of [-1.0, 1.0]) forgedHook(stage, [x, FLOOR + 1.55, FRONT], { size: 1.6, drop: 0.8, groups: HUNG });
    for (const x of [-2.05, 2.05]) forgedHook(stage, [x, FLOOR + 2.1, 10.38], { size: 1.4, drop: 0.9, groups: HUNG });
    for (const x of [-1.3, 1.3]) forgedHook(stage, [x, FLOOR + 1.9, 10.38], { size: 1.4, drop: 0.8, groups: HUNG });
    // And hooks on the front between the windows, where the gardener hangs what he works with.
    for (const x of [-5.0, 4.7]) forgedHook(stage, [x, FLOOR + 1.5, FRONT], { size: 1.6, drop: 0.8, groups: HUNG });
    coatStand(stage, [-1.7, FLOOR, 11.3], 1.85, { drop: 1.5 });
    coatStand(stage, [1.75, FLOOR, 11.35], 1.85, { drop: 1.5 });
  });
  stage.named('step pots', () => {
    // Pots of clipped box up the steps, a scraper for boots and a mat at the door: the way in is lived in.
    const random = stage.randomFor('step pots');
    for (const [k, x, size] of [
      [0, 1.85, 0.42],
      [1, -1.95, 0.4],
      [2, 1.75, 0.34],
      [3, -1.7, 0.36],
      [4, 1.6, 0.3],
      [5, -1.55, 0.32],
    ]) {
      const y = (k + 1) * 0.17;
      pot(stage, [x, y, 8.18 + k * 0.36], size, random);
      foliage(stage, [x, y + size * 1.1, 8.18 + k * 0.36], [size * 0.55, size * 0.55, size * 0.5], 100, random);
    }
    box(stage, [0, FLOOR, 11.35], [1.3, 0.015, 0.6], sacking(), { tint: '#8a6a44' });
    const iron = { tint: '#26241f', spec: 0.5 };
    for (const x of [-0.75, -0.45]) box(stage, [x, 0, 7.75], [0.03, 0.25, 0.03], plain(), iron);
    box(stage, [-0.6, 0.18, 7.75], [0.33, 0.025, 0.03], plain(), iron);
    paperLabel(stage, [0, 0.1, 7.99], 0.5, 0.12, 'Steps');
    stage.rest([-1.1, 0, 7.7], [-0.4, 0, 7.7], { room: 0.8, tag: 'floor' });
    stage.rest([-0.5, FLOOR + 0.015, 11.2], [0.5, FLOOR + 0.015, 11.2], { room: 0.9, tag: 'floor' });
  });
  stage.named('balustrade', () => {
    balustrade(stage, [-2.6, -0.9], FLOOR, 10.2, 0.75);
    balustrade(stage, [0.9, 2.6], FLOOR, 10.2, 0.75);
  });
  lantern(stage, [0, FLOOR + 2.95, 11.3], 2.2, { chain: 0.45, soft: 3 });
}

function front(stage) {
  const random = stage.randomFor('front');
  stage.named('ground', () => {
    stage.tiled([-30, 0, 40], [60, 0, 0], [0, 0, -38], ground(34, 12, 46, { mud: 0.7 }));
    const lawn = ground(92, 30, 24, { mud: 1 });
    stage.tiled([-14, 0.003, FRONT], [9.6, 0, 0], [0, 0, -3.2], lawn);
    stage.tiled([4.4, 0.003, FRONT], [9.6, 0, 0], [0, 0, -3.2], lawn);
    // Where things lie: along the hedges and the urns, at the foot of the steps and under the bench.
    for (const [x0, x1, z] of [
      [-4.1, -3.1, 7.55],
      [3.2, 4.0, 7.6],
      [-2.6, -2.15, 7.7],
      [2.2, 2.55, 7.8],
      [-5.6, -4.6, 8.6],
      [4.7, 5.6, 8.5],
      [-3.9, -2.0, 4.98],
      [-5.3, -4.2, 4.98],
      [2.0, 3.9, 4.98],
      [5.9, 7.0, 6.3],
      [6.2, 7.4, 7.6],
      // At the feet of the lamp posts, the bird bath, the urns and the wheelbarrow.
      [4.25, 4.45, 7.45],
      [-5.25, -5.05, 8.05],
      [-2.05, -1.8, 6.7],
      [-3.15, -2.95, 7.9],
      [2.95, 3.15, 7.9],
      [4.55, 4.95, 6.35],
      // Along the foot of the portico's sides, under the balustrade, in the bed's edge.
      [-3.4, -2.7, 9.6],
      [2.7, 3.4, 9.7],
      // Beside the drive where it comes through the piers, and at the foot of the steps.
      [-1.05, -0.7, 5.0],
      [0.7, 1.05, 5.05],
      [-2.35, -2.0, 7.85],
      [2.0, 2.35, 7.85],
      [-1.6, -1.25, 5.3],
      [1.25, 1.6, 5.3],
      // Along the hedges' far ends.
      [-6.6, -5.9, 7.4],
      [5.9, 6.6, 5.4],
    ])
      stage.rest([x0, 0, z], [x1, 0, z], { room: 1, tag: 'floor' });
  });
  stage.named('beds', () => {
    // Low shrubs in the beds along the house, with the lit windows above them.
    for (let x = LEFT + 0.4; x < RIGHT; x += random(0.6, 0.8)) {
      if (Math.abs(x) < 2.8) continue;
      const r = random(0.35, 0.5);
      foliage(stage, [x, r * 0.8, FRONT - 0.6], [r, r * 0.9, r * 0.7], 100 + random(-10, 10), random);
    }
    for (const [x0, x1] of [
      [-6.8, -3.2],
      [3.2, 6.8],
    ])
      stage.rest([x0, 0, FRONT - 1.3], [x1, 0, FRONT - 1.3], { room: 1, tag: 'floor' });
  });
  stage.named('urns', () => {
    for (const x of [-2.85, 2.85]) {
      urn(stage, [x, 0, 8.1], 0.75);
      foliage(stage, [x, 1.45, 8.45], [0.3, 0.32, 0.3], 104, random);
    }
  });
  stage.named('hedges', () => {
    hedge(stage, [-4.6, 0, 7.7], [2.4, 0.9, 0.7], random, 104);
    hedge(stage, [4.6, 0, 7.8], [2.2, 0.9, 0.7], random, 100);
  });
  stage.named('bench', () => bench(stage, [-3.4, 0, 6.6], 1.4, -6));
  // Lanterns set down on the bench and the garden table for the evening, so that the forecourt is not all dark.
  lantern(stage, [-3.95, 0.49, 6.65], 0.7, { chain: 0.34, soft: 3 });
  lantern(stage, [2.45, 0.76, 7.05], 0.7, { chain: 0.34, soft: 3 });
  stage.named('potting', () => {
    // The gardener's corner on the right: a second bench, a stack of clay pots and a box of bulbs beside it.
    bench(stage, [5.9, 0, 5.9], 1.2, 12);
    const clay = stage.randomFor('potting');
    for (const [x, y, z, size] of [
      [6.75, 0, 5.75, 0.34],
      [6.75, 0.3, 5.75, 0.3],
      [5.2, 0, 5.55, 0.28],
    ])
      pot(stage, [x, y, z], size, clay);
    box(stage, [-6.1, 0, 6.2], [0.6, 0.3, 0.4], boards(30, 30, 30, 4));
    stage.rest([-6.3, 0.3, 6.3], [-5.9, 0.3, 6.3], { room: 0.6, tag: 'table' });
    stage.rest([5.0, 0, 5.35], [5.45, 0, 5.35], { room: 0.8, tag: 'floor' });
    stage.rest([-6.9, 0, 6.0], [-6.5, 0, 6.0], { room: 0.8, tag: 'floor' });
  });
  stage.named('wheelbarrow', () => wheelbarrow(stage, [4.1, 0, 6.6], 30));
  stage.named('bird bath', () => {
    const bath = ashlar(34, 8, 70);
    lathe(
      stage,
      [-2.3, 0, 6.9],
      1,
      [
        [0.22, 0],
        [0.2, 0.08],
        [0.09, 0.16],
        [0.07, 0.7],
        [0.12, 0.78],
        [0.36, 0.86],
        [0.38, 0.92],
        [0.001, 0.9],
      ],
      bath,
    );
    stage.rest([-2.6, 0.92, 6.62], [-2.0, 0.92, 6.62], { room: 0.6, tag: 'table' });
  });
  stage.named('plinth', () => {
    // A plinth on the lawn where a statue once stood, and the dark box balls beside it.
    box(stage, [6.7, 0, 8.6], [0.7, 1.25, 0.7], ashlar(36, 10, 64));
    box(stage, [6.7, 1.25, 8.55], [0.82, 0.08, 0.8], ashlar(36, 8, 72));
    stage.rest([6.45, 1.33, 8.58], [6.95, 1.33, 8.58], { room: 0.7, tag: 'table' });
    for (const x of [6.0, 7.4]) foliage(stage, [x, 0.35, 9.0], [0.38, 0.36, 0.38], 100, random);
  });
  stage.named('garden table', () => {
    const iron = { tint: '#2e3430', spec: 0.5 };
    lathe(
      stage,
      [2.7, 0, 7.2],
      1,
      [
        [0.25, 0],
        [0.04, 0.06],
        [0.03, 0.7],
        [0.45, 0.72],
        [0.45, 0.75],
        [0.001, 0.75],
      ],
      plain(),
      iron,
    );
    stage.rest([2.35, 0.75, 6.85], [3.05, 0.75, 6.85], { room: 0.6, tag: 'table' });
    for (const [x, yaw] of [
      [2.0, 30],
      [3.4, -30],
    ])
      stage.at([x, 0, 7.3], [yaw], () => {
        box(stage, [0, 0.45, 0], [0.42, 0.03, 0.4], plain(), iron);
        box(stage, [0, 0.48, 0.38], [0.42, 0.5, 0.03], plain(), iron);
      });
  });
  stage.named('lamp post', () => {
    const iron = { tint: '#1e1e22', spec: 0.5 };
    box(stage, [4.55, 0, 7.6], [0.1, 2.7, 0.1], plain(), iron);
    box(stage, [4.55, 0, 7.55], [0.26, 0.35, 0.2], plain(), iron);
    box(stage, [4.3, 2.62, 7.6], [0.6, 0.05, 0.05], plain(), iron);
    forgedHook(stage, [4.55, 1.6, 7.55], { size: 1.4, drop: 0.9, groups: HUNG });
  });
  lantern(stage, [4.05, 2.12, 7.62], 1.0, { chain: 0.5, soft: 3 });
  stage.named('lamp post', () => {
    const iron = { tint: '#1e1e22', spec: 0.5 };
    box(stage, [-4.95, 0, 8.2], [0.1, 2.7, 0.1], plain(), iron);
    box(stage, [-4.95, 0, 8.15], [0.26, 0.35, 0.2], plain(), iron);
    box(stage, [-4.7, 2.62, 8.2], [0.6, 0.05, 0.05], plain(), iron);
    forgedHook(stage, [-4.95, 1.8, 8.15], { size: 1.4, drop: 0.9, groups: HUNG });
  });
  lantern(stage, [-4.45, 2.12, 8.22], 1.0, { chain: 0.5, soft: 3 });
  stage.named('forecourt', () => {
    // The low wall that closes the forecourt, with piers where the drive comes in: the foreground.
    balustrade(stage, [-5.4, -1.6], 0, 5.2, 0.7, ashlar(36, 12, 66));
    balustrade(stage, [1.6, 5.4], 0, 5.2, 0.7, ashlar(36, 12, 66));
    for (const x of [-1.35, 1.35]) {
      // The piers' own pegs have nothing drawn at them: nothing hangs there.
      hungOnly(stage, () => pillar(stage, [x, 0, 5.1], 0.5, 0.95), { keep: [] });
      stage.rest([x - 0.2, 1.05, 5.05], [x + 0.2, 1.05, 5.05], { room: 0.5, tag: 'table' });
    }
  });
  stage.named('shrubs', () => {
    foliage(stage, [-4.7, 0.4, 4.95], [0.8, 0.6, 0.45], 96, random);
    foliage(stage, [4.8, 0.35, 4.9], [0.75, 0.55, 0.45], 108, random);
    // Twigs at the front of the shrubs, where snails and beetles cling.
    for (const [x, y] of [
      [-4.4, 0.55],
      [-4.9, 0.35],
      [-5.2, 0.6],
      [4.5, 0.5],
      [5.0, 0.3],
      [4.3, 0.25],
    ])
      stage.peg([x, y, 4.48], { drop: 0.3, groups: ['butterfly', 'bug', 'bee', 'spider', 'snail'] });
  });
  stage.named('grass', () => {
    const points = [];
    for (let i = 0; i < 40; i++) points.push([random.pick([-1, 1]) * random(3.6, 6.5), random(5.0, 8.5)]);
    grass(stage, points, 0.3);
  });
  stage.named('pots', () => {
    pot(stage, [-2.2, FLOOR, 11.6], 0.45, random);
    pot(stage, [2.2, FLOOR, 11.6], 0.45, random);
  });
  stage.shows('pot', 'plant');
}

async function trees(stage) {
  const random = stage.randomFor('trees');
  stage.named('trees', () => {
    for (const [x, z, h, hue] of [
      [-10.5, 15, 12, 96],
      [10.8, 16, 13, 102],
      [-14, 22, 12, 90],
      [15, 24, 12, 92],
      // Old elms behind the house, their crowns over the roof against the evening sky.
      [-3.5, 27, 17, 94],
      [4.5, 30, 18, 98],
    ])
      broadleaf(stage, [x, 0, z], h, random, { hues: [hue, hue + 12, hue - 10], spread: h * 0.32, masses: 44 });
  });
  stage.named('climber', () => {
    // A climbing rose up the right-hand corner, its twigs a place for creatures.
    for (let k = 0; k < 7; k++) {
      const r = random(0.28, 0.42);
      const [x, y] = [RIGHT - 0.5 - random(0, 0.6), 0.6 + k * 0.8];
      foliage(stage, [x, y, FRONT - 0.35], [r, r * 1.2, 0.25], 110, random);
      stage.peg([x, y - 0.1, FRONT - 0.62], {
        drop: 0.35,
        groups: ['butterfly', 'bug', 'bee', 'spider', 'snail', 'bat', 'web', 'chime', 'bird'],
      });
    }
  });
  stage.named('ivy', () => {
    for (let k = 0; k < 9; k++) {
      const r = random(0.3, 0.5);
      const [x, y] = [LEFT + 0.3 + random(0, 0.9), 0.5 + k * 0.75];
      foliage(stage, [x, y, FRONT - 0.3], [r, r * 1.2, 0.25], 92, random);
      stage.peg([x, y, FRONT - 0.58], {
        drop: 0.3,
        groups: ['butterfly', 'bug', 'bee', 'spider', 'snail', 'bat', 'web', 'chime', 'bird'],
      });
    }
  });
  for (let i = 0; i < 9; i++) {
    await dress(stage, 'fallen-leaf', [random(-2, 2), 0.005, random(5.2, 7.8)], {
      size: 0.14,
      pose: 'l',
      turn: random(-60, 60),
    });
  }
  stage.named('gravel', () => box(stage, [0, 0, 7.7], [4.6, 0.02, 0.3], stone(30, 8, 60, { rows: 1, metres: 1 })));
}

export default {
  number: 2,
  name: 'Mansion Front',
  theme: 'mansion',
  camera: {
    eye: 1.85,
    focal: 900,
    horizon: 860,
    enlarge: 4.5,
    sky: '#6070b0',
    bounce: '#605040',
    ambient: 0.55,
    fog: '#404a78',
    fogFrom: 14,
    fogRate: 0.02,
    exposure: 1.2,
  },
  async build(stage) {
    blueHour(stage);
    // The house is seen a little from its left, so that its right wing comes forward.
    const square = stage.frame;
    stage.frame = moved(square, [0.6, 0, -2.5], [7]);
    try {
      house(stage);
      portico(stage);
      front(stage);
      await trees(stage);
    } finally {
      stage.frame = square;
    }
  },
  sets: {
    // Set A is what comes and goes by the door; set B what lives about the grounds. Both share a few things.
    A: {
      count: 30,
      // Letters dropped on the way to the door; the carved lanterns are set C's.
      multiple: ['envelope', 3],
      difficulty: 'easy',
      extra: [
        'briefcase',
        'black-bird',
        'ticket',
        'billed-cap',
        'womans-boot',
        'goose',
        'old-key',
        'owl',
        'lady-beetle',
        'hedgehog',
        'top-hat',
        'closed-umbrella',
        'gloves',
        'rose',
        'butterfly',
        'glasses',
        'backpack',
        'soccer-ball',
        'bouquet',
        'sunflower',
        'basket',
        'womans-hat',
        'bird',
        'compass',
        // Left by the door, or hung on the stands there.
        'package',
        'tennis',
        'flashlight',
        'clutch-bag',
        'teddy-bear',
        'candle',
        'luggage',
        'lipstick',
        'bookmark',
        'horseshoe',
        'label',
        'rosette',
        'flying-disc',
      ],
    },
    B: {
      count: 30,
      multiple: ['dove', 2],
      difficulty: 'hard',
      extra: [
        'turtle',
        'snake',
        'badger',
        'skunk',
        'spider-web',
        'skull',
        'peacock',
        'locked',
        'spider',
        'rabbit',
        'chipmunk',
        'mushroom',
        'feather',
        'scarf',
        'watch',
        'rolled-up-newspaper',
        'handbag',
        'tulip',
        'honeybee',
        'black-cat',
        'bone',
        'shovel',
        'bucket',
        'wood',
        'rock',
        'nest-with-eggs',
        'badminton',
        'worm',
        'axe',
        'hiking-boot',
        'chestnut',
      ],
      // A ladder small enough for a sill would look like a toy.
      without: ['ladder'],
    },
    // The lanterns carved for the evening, set out wherever one will stand.
    C: { hunt: { icon: 'jack-o-lantern', count: 20, hues: [-20, 15] } },
  },
};
