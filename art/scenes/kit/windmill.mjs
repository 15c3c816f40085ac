// A smock windmill: an eight-sided boarded tower on a brick base, a gallery round its waist, a boat-shaped cap
// and four lattice sails on the windshaft; the millstones and flour sacks about its foot; and the farmyard's hen
// house, trough and pump, and the stooks drying in the field.
import { IRON, boards, plain, stone, straw, wood } from './materials.mjs';
import { hanger } from './hangers.mjs';
import { hookBoard } from './ironwork.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

/** An eight-sided frustum from radius `r0` at `y0` to `r1` at `y1`, its faces flat, one of them to the front. */
function octagon(stage, [r0, y0], [r1, y1], texture, options = {}) {
  stage.mesh(
    8,
    1,
    (u, v) => {
      const a = u * 2 * Math.PI + Math.PI / 8 + Math.PI / 2;
      const r = r0 + (r1 - r0) * v;
      return [r * Math.cos(a), y0 + (y1 - y0) * v, -r * Math.sin(a)];
    },
    texture,
    { repeatU: 8 * ((r0 + r1) / 2) * 0.77, repeatV: (y1 - y0) / 2, metres: 1, ...options },
  );
}

/** A glazed window or a door lit from within, set on the tower's front face at height `y`. */
function opening(stage, [x, y, z], w, h, lit) {
  const pane = once(`mill window ${lit}`, () =>
    painted(
      64,
      96,
      `<rect width="64" height="96" fill="${lit ? '#ffcf80' : '#2a2a30'}"/>` +
        '<path d="M32 0V96M0 48H64" stroke="#3a2a1a" stroke-width="7"/><rect width="64" height="96" fill="none" stroke="#e8e0d0" stroke-width="8"/>',
    ),
  );
  stage.flat([x - w / 2, y + h, z], [w, 0, 0], [0, -h, 0], pane, lit ? { glow: 1.2 } : {});
}

/** One sail: a whip along the arm with a lattice of bars and, over part of it, cloth. */
function sail(stage, length, { cloth = 0.7 } = {}) {
  const timber = wood('#5a4434');
  box(stage, [0, 0, -0.05], [0.12, length, 0.1], timber);
  const [inner, width] = [length * 0.2, length * 0.22];
  for (const x of [0.06, width]) box(stage, [x, inner, -0.03], [0.05, length - inner, 0.05], timber);
  for (let y = inner; y <= length + 0.01; y += (length - inner) / 9)
    box(stage, [width / 2 + 0.04, y, -0.04], [width, 0.04, 0.04], timber);
  const canvas = once('sail cloth', () =>
    painted(
      64,
      256,
      '<rect width="64" height="256" fill="#efe4cc"/><path d="M0 0V256M64 0V256" stroke="#b8a888" stroke-width="6"/>',
      [{ cells: [2, 8], octaves: 3, colour: '#8a7a60', strength: 0.8, offset: -0.3, name: 'sail stain' }],
      { bump: 0.5, metres: 2 },
    ),
  );
  const top = inner + (length - inner) * cloth;
  stage.flat([0.08, top, 0.0], [width - 0.06, 0, 0], [0, -(top - inner), 0], canvas, { wrap: 0.5 });
}

/**
 * The mill at `base`, its tower `height` metres to the cap, its sails `sails` of that long and turned `turn` degrees; gives the places it
 * declares places on the gallery rail and floor (unless `gallery` is false), the sills and the door step, and pegs
 * beside the door.
 */
export function windmill(
  stage,
  base,
  {
    height = 11,
    radius = 3.2,
    turn = 20,
    sails = 0.78,
    brick = stone(8, 40, 40, { rows: 14, metres: 2, mortar: 0.6 }),
    lit = true,
    gallery = true,
  } = {},
) {
  const tower = once('weatherboard', () =>
    painted(
      256,
      256,
      '<rect width="256" height="256" fill="#5a4a3a"/>' +
        Array.from(
          { length: 8 },
          (_, i) =>
            `<rect y="${i * 32 + 2}" width="256" height="29" fill="hsl(${38 + (i % 3)},${22 + (i % 2) * 4}%,${80 - (i % 4) * 2}%)"/>` +
            `<rect y="${i * 32 + 24}" width="256" height="6" fill="#a89880" opacity=".7"/>`,
        ).join(''),
      [{ cells: [3, 6], octaves: 4, colour: '#6a5a48', strength: 0.6, offset: -0.3, name: 'weatherboard stain' }],
      { metres: 2, bump: 0.8 },
    ),
  );
  const plinth = height * 0.3;
  const top = radius * 0.55;
  const rAt = (y) => radius + ((top - radius) * (y - plinth)) / (height - plinth);
  stage.at(base, [], () => {
    stage.named('mill', () => {
      octagon(stage, [radius * 1.05, 0], [radius * 1.02, plinth], brick);
      octagon(stage, [radius, plinth], [top, height], tower);
      // The cap: a boarded hood like an upturned boat, its ridge along the windshaft.
      stage.mesh(
        16,
        6,
        (u, v) => {
          const a = u * Math.PI;
          const along = (v - 0.5) * top * 2.6;
          const r = top * 1.12 * Math.sqrt(Math.max(0.05, 1 - (along / (top * 1.5)) ** 2));
          return [r * Math.cos(a), height + r * Math.sin(a) * 1.2, along];
        },
        boards(8, 40, 30, 8),
        { repeatU: 3, repeatV: 2, metres: 1 },
      );
      lathe(
        stage,
        [0, height - 0.05, 0],
        1,
        [
          [top * 1.15, 0],
          [top * 1.15, 0.12],
          [0.001, 0.12],
        ],
        boards(8, 40, 30, 8),
      );
      // The gallery round the tower's waist, on brackets, with a rail.
      const g = plinth;
      octagon(stage, [radius * 1.45, g], [radius * 1.45, g + 0.12], boards(28, 30, 36, 6));
      stage.mesh(
        8,
        1,
        (u, v) => {
          const a = u * 2 * Math.PI + Math.PI / 8 + Math.PI / 2;
          const r = radius * 1.02 + radius * 0.43 * v;
          return [r * Math.cos(a), g + 0.12, -r * Math.sin(a)];
        },
        boards(28, 30, 40, 8),
        { repeatU: 6, metres: 1 },
      );
      octagon(stage, [radius * 1.44, g + 1.0], [radius * 1.44, g + 1.08], wood('#4a3a2a'));
      for (let k = 0; k < 16; k++) {
        const a = (k / 16) * 2 * Math.PI;
        const r = radius * 1.4;
        box(stage, [r * Math.cos(a), g + 0.12, -r * Math.sin(a)], [0.06, 0.95, 0.06], wood('#4a3a2a'));
      }
      const front = -radius * 1.44 * Math.cos(Math.PI / 8);
      // Something set down on the rail here and there, never a row of them, and a little on the boards; none where
      // the gallery stands so high above the eye that neither its rail's top nor its boards can be seen (`gallery`).
      if (gallery) {
        for (const [x0, x1] of [
          [-0.7, -0.52],
          [0.38, 0.56],
        ])
          stage.rest([radius * x0, g + 1.08, front + 0.2], [radius * x1, g + 1.08, front + 0.2], {
            room: 0.5,
            tag: 'table',
          });
        stage.rest([-radius * 0.3, g + 0.12, front + 0.35], [radius * 0.1, g + 0.12, front + 0.35], {
          room: 0.9,
          tag: 'floor',
        });
      }
      // Door and windows on the front faces.
      const faceZ = (y) => -rAt(y) * Math.cos(Math.PI / 8) - 0.02;
      const doorZ = -radius * 1.05 * Math.cos(Math.PI / 8) - 0.02;
      const door = once('mill door', () =>
        painted(
          128,
          256,
          '<rect width="128" height="256" fill="#4a3020"/>' +
            [0, 32, 64, 96].map((x) => `<rect x="${x + 3}" y="4" width="26" height="248" fill="#6a4a30"/>`).join('') +
            '<path d="M10 60H118M10 190H118" stroke="#2a2a2a" stroke-width="10"/>',
          [{ cells: [2, 16], octaves: 3, colour: '#1a120a', strength: 1, offset: -0.4, name: 'door grain' }],
          { bump: 0.8 },
        ),
      );
      stage.flat([-0.55, 2.1, doorZ], [1.1, 0, 0], [0, -2.1, 0], door);
      box(stage, [0, 0, doorZ - 0.5], [1.6, 0.18, 0.5], stone(30, 10, 50, { rows: 2 }));
      stage.rest([-0.6, 0.18, doorZ - 0.3], [0.6, 0.18, doorZ - 0.3], { room: 0.6, tag: 'floor' });
      for (const x of [-0.85, 0.85]) hanger(stage, [x, 1.7, doorZ - 0.01], { drop: 0.6, width: 0.35 });
      opening(stage, [0, plinth * 0.62, doorZ - 0.005], 0.5, 0.45, lit);
      for (const [x, y] of [
        [0.2, plinth + 1.6],
        [-0.25, plinth + 4.2],
      ]) {
        const z = faceZ(y + 0.4);
        opening(stage, [x, y, z], 0.55, 0.8, lit);
        box(stage, [x, y - 0.06, z - 0.14], [0.72, 0.06, 0.16], wood('#e8e0d0'));
        stage.rest([x - 0.25, y, z - 0.08], [x + 0.25, y, z - 0.08], { room: 0.4, tag: 'table' });
      }
    });
    // The windshaft comes out of the cap's front; the stocks cross on it.
    const hub = [0, height + top * 0.5, -top * 1.45];
    stage.named('sails', () => {
      stage.at(hub, [0, -6, 0], () => {
        lathe(
          stage,
          [0, 0, 0],
          1,
          [
            [0.22, 0],
            [0.26, 0.3],
            [0.001, 0.45],
          ],
          plain(),
          { ...IRON, tint: '#3a3836' },
        );
        stage.at([0, 0, -0.35], [], () => {
          for (let k = 0; k < 4; k++)
            stage.at([0, 0, -0.1 * (k % 2)], [0, 0, turn + k * 90], () =>
              sail(stage, height * sails, { cloth: k % 2 ? 0.85 : 0.6 }),
            );
        });
      });
    });
  });
}

/** A millstone `r` in radius leaning at `base`, its face to the viewer, tipped back by `lean` degrees. */
export function millstone(stage, base, r, lean = 12) {
  const face = once('millstone', () =>
    painted(
      256,
      256,
      '<rect width="256" height="256" fill="#9a948a"/>' +
        Array.from({ length: 10 }, (_, i) => {
          const a = (i / 10) * 2 * Math.PI;
          return `<path d="M${128 + 30 * Math.cos(a)} ${128 + 30 * Math.sin(a)}L${128 + 124 * Math.cos(a + 0.35)} ${128 + 124 * Math.sin(a + 0.35)}" stroke="#5a564e" stroke-width="7"/>`;
        }).join('') +
        '<circle cx="128" cy="128" r="24" fill="#2a2622"/>',
      [{ cells: [24, 24], octaves: 3, colour: '#3a342c', strength: 0.9, offset: -0.3, name: 'millstone pits' }],
      { bump: 1.2 },
    ),
  );
  stage.at(add(base, [0, r, 0]), [0, -(90 - lean)], () => {
    lathe(
      stage,
      [0, -0.12, 0],
      1,
      [
        [r, 0],
        [r, 0.24],
      ],
      stone(30, 6, 52, { rows: 2, metres: 1 }),
    );
  });
  const tilt = (lean * Math.PI) / 180;
  stage.flat(
    add(base, [-r, r + 0.025 + r * Math.cos(tilt), -0.127 + r * Math.sin(tilt)]),
    [2 * r, 0, 0],
    [0, -2 * r * Math.cos(tilt), -2 * r * Math.sin(tilt)],
    face,
    { mask: once('disc', () => painted(64, 64, '<circle cx="32" cy="32" r="32" fill="#fff"/>')) },
  );
}

/**
 * A hen house at `base`, turned by `yaw`: a boarded coop `w` wide and `d` deep on four legs `legs` high, under a
 * pent roof falling to the back, its pop-hole in the front with a landing board and a slatted ramp down to the grass,
 * and a nest box on its left side under a flat lid. Gives places in the shade under it between the legs, on the
 * landing board, on the nest box's lid and at the ramp's foot, a hook on its front right corner post and a board of
 * two hooks on its front.
 */
export function henHouse(stage, base, yaw = 0, { w = 1.1, d = 0.7, h = 0.6, legs = 0.45 } = {}) {
  const board = boards(24, 26, 40, 6);
  const frame = wood('#5a4230');
  const hole = once('pop hole', () =>
    painted(
      64,
      64,
      '<rect width="64" height="64" fill="#5a4230"/><path d="M10 64V26Q32 0 54 26V64z" fill="#120c08"/>',
      [],
      { bump: 0.3 },
    ),
  );
  stage.at(base, [yaw], () => {
    for (const x of [-w / 2 + 0.05, w / 2 - 0.05])
      for (const z of [0.03, d - 0.09]) box(stage, [x, 0, z], [0.07, legs, 0.07], frame);
    box(stage, [0, legs, 0], [w, h, d], board);
    for (const x of [-w / 2, w / 2]) box(stage, [x, legs - 0.03, -0.025], [0.07, h + 0.08, 0.07], frame);
    // The roof overhangs front and sides and falls to the back, with a fascia board along its front edge.
    const [front, back] = [legs + h + 0.14, legs + h - 0.02];
    stage.tiled([-w / 2 - 0.12, front, -0.16], [0, back - front, d + 0.32], [w + 0.24, 0, 0], boards(10, 14, 30, 5));
    box(stage, [0, front - 0.07, -0.18], [w + 0.26, 0.08, 0.03], frame);
    // The pop-hole right of centre, the landing board before it and the ramp down to the ground.
    const px = w * 0.18;
    stage.flat([px - 0.13, legs + 0.3, -0.006], [0.26, 0, 0], [0, -0.3, 0], hole);
    box(stage, [px, legs - 0.03, -0.2], [0.34, 0.03, 0.2], frame);
    const run = 0.62;
    stage.at([px, legs - 0.03, -0.2], [0, -Math.atan2(legs - 0.03, run) * (180 / Math.PI), 0], () => {
      const along = Math.hypot(legs, run);
      box(stage, [0, -0.02, -along], [0.28, 0.02, along], wood('#7a6048'));
      for (let s = 0.1; s < along; s += 0.12) box(stage, [0, 0, -s], [0.28, 0.018, 0.022], frame);
    });
    // The nest box on the left, its lid flat so that the eggs' basket can be set on it.
    const nx = -w / 2 - 0.2;
    box(stage, [nx, legs + 0.04, 0.12], [0.4, 0.34, 0.46], board);
    box(stage, [nx - 0.01, legs + 0.38, 0.09], [0.44, 0.035, 0.5], wood('#6a5038'));
    stage.rest([nx - 0.1, legs + 0.415, 0.2], [nx + 0.1, legs + 0.415, 0.2], { room: 0.8, tag: 'table' });
    stage.rest([px - 0.08, legs, -0.1], [px + 0.08, legs, -0.1], { room: 0.34, tag: 'table' });
    stage.rest([-w * 0.32, 0.01, d * 0.35], [w * 0.05, 0.01, d * 0.35], { room: legs - 0.05, tag: 'floor' });
    stage.rest([px + 0.22, 0.01, -0.72], [px + 0.4, 0.01, -0.66], { room: 0.9, tag: 'floor' });
    hanger(stage, [w / 2, legs + h * 0.75, -0.06], { kind: 'hook', drop: 0.45, width: 0.3 });
    // A board of hooks on the front left of the pop-hole, for the egg basket and the feed scoop.
    hookBoard(stage, [-w / 2 + 0.08, px - 0.2], legs + h * 0.92, -0.004, 2, { drop: 0.5 });
  });
}

/**
 * A stone water trough `l` long at `base`, turned by `yaw`, brimming, with a cast-iron pump at its right end whose
 * spout runs out over the water. Gives places at its foot, before it and at both ends, and a hook under the spout
 * where a pail hangs to fill.
 */
export function troughAndPump(stage, base, yaw = 0, { l = 1.3, w = 0.5, h = 0.45 } = {}) {
  const slab = stone(34, 8, 52, { rows: 2, metres: 0.8, mortar: 0.5 });
  const water = once('trough water', () =>
    painted(
      64,
      64,
      '<rect width="64" height="64" fill="#4a6a80"/><path d="M6 20h22M30 40h26M10 52h14" stroke="#d8e8f8" stroke-width="2" opacity=".5"/>',
      [],
      { bump: 0.1 },
    ),
  );
  const t = 0.07;
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, 0], [l, 0.08, w], slab);
    box(stage, [0, 0, 0], [l, h, t], slab);
    box(stage, [0, 0, w - t], [l, h, t], slab);
    for (const x of [-l / 2 + t / 2, l / 2 - t / 2]) box(stage, [x, 0, t], [t, h, w - 2 * t], slab);
    stage.flat([-l / 2 + t, h - 0.06, w - t], [l - 2 * t, 0, 0], [0, 0, -(w - 2 * t)], water, { spec: 0.8 });
    // The pump on its block behind the trough's right end.
    const [px, pz] = [l / 2 - 0.12, w + 0.16];
    box(stage, [px + 0.04, 0, pz - 0.14], [0.42, 0.28, 0.34], slab);
    const iron = { ...IRON, tint: '#3a4a48' };
    lathe(
      stage,
      [px, 0.28, pz],
      1,
      [
        [0.085, 0],
        [0.07, 0.06],
        [0.065, 0.9],
        [0.09, 0.94],
        [0.09, 1.0],
        [0.03, 1.06],
        [0.001, 1.08],
      ],
      plain(),
      iron,
    );
    // The spout, stepping forward and down over the water.
    box(stage, [px, 0.28 + 0.72, pz - 0.32], [0.06, 0.07, 0.3], plain(), iron);
    box(stage, [px, 0.28 + 0.63, pz - 0.34], [0.06, 0.16, 0.05], plain(), iron);
    // The handle, raised, on its pivot at the top of the barrel.
    stage.at([px + 0.06, 0.28 + 0.98, pz], [0, 0, 28], () =>
      box(stage, [0.3, -0.02, -0.02], [0.6, 0.04, 0.04], plain(), iron),
    );
    stage.rest([-l / 2 - 0.28, 0.01, w * 0.3], [-l / 2 - 0.12, 0.01, w * 0.5], { room: 0.9, tag: 'floor' });
    stage.rest([-l * 0.38, 0.01, -0.12], [-l * 0.05, 0.01, -0.14], { room: 0.9, tag: 'floor' });
    stage.rest([l / 2 + 0.12, 0.01, 0.05], [l / 2 + 0.3, 0.01, 0.1], { room: 0.9, tag: 'floor' });
    hanger(stage, [px, 0.28 + 0.6, pz - 0.36], { kind: 'hook', drop: 0.3, width: 0.25 });
  });
}

/**
 * A stook at `base`: sheaves of cut wheat stood together, heads up, in a ragged cone `h` high, to dry at the field's
 * edge. Gives a place at its foot on the side towards the viewer.
 */
export function stook(stage, base, h, random) {
  const r = h * 0.36;
  const sway = random(-0.06, 0.06);
  stage.mesh(
    14,
    5,
    (u, v) => {
      const a = u * 2 * Math.PI;
      const rag = 1 + 0.12 * Math.sin(a * 5 + sway * 40) * (1 - v);
      const k = v < 0.75 ? 1 - v * 0.75 : 0.44 + (v - 0.75) * 0.8;
      const rr = r * k * rag * (v > 0.95 ? 0.3 : 1);
      return add(base, [rr * Math.cos(a) + sway * v, v * h, rr * Math.sin(a) * 0.8]);
    },
    straw(),
    { tint: '#f4dca0', repeatU: 2, repeatV: 1 },
  );
  for (const side of [-1, 1])
    stage.rest(add(base, [side * r * 0.95, 0.01, -r * 0.7]), add(base, [side * r * 0.5, 0.01, -r * 0.85]), {
      room: 0.9,
      tag: 'floor',
    });
}

/** A milk churn `h` tall at `base`: a tinned steel body, a shoulder, a neck and a lid, two handles. Its lid is a place. */
export function churn(stage, base, h) {
  const steel = { tint: '#a8acb0', spec: 0.6 };
  lathe(
    stage,
    base,
    h,
    [
      [0.2, 0],
      [0.21, 0.04],
      [0.21, 0.6],
      [0.19, 0.66],
      [0.12, 0.78],
      [0.11, 0.9],
      [0.13, 0.92],
      [0.13, 0.97],
      [0.06, 1.0],
      [0.001, 1.0],
    ],
    plain(),
    steel,
  );
  for (const y of [0.1, 0.55])
    lathe(
      stage,
      add(base, [0, y * h, 0]),
      h,
      [
        [0.216, 0],
        [0.216, 0.03],
      ],
      plain(),
      IRON,
    );
  for (const x of [-1, 1]) box(stage, add(base, [x * h * 0.2, h * 0.68, -0.015]), [0.02, h * 0.1, 0.03], plain(), IRON);
  stage.rest(add(base, [-h * 0.03, h, -h * 0.03]), add(base, [h * 0.03, h, -h * 0.03]), { room: 0.8, tag: 'table' });
}

/**
 * A duck house at `base`, turned by `yaw`, on the pond's bank: a little boarded hut with a pitched roof and an arched
 * door, on a low platform that runs out before it. Gives a place on the platform before the door.
 */
export function duckHouse(stage, base, yaw = 0, { w = 0.6, h = 0.5, d = 0.55 } = {}) {
  const board = boards(20, 30, 44, 5);
  const hole = once('duck door', () =>
    painted(64, 64, '<rect width="64" height="64" fill="#6a4a30"/><path d="M16 64V30Q32 8 48 30V64z" fill="#140e0a"/>'),
  );
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, -0.3], [w + 0.12, 0.1, d + 0.36], wood('#6a5038'));
    box(stage, [0, 0.1, 0], [w, h, d], board);
    stage.flat([-w * 0.22, 0.1 + h * 0.7, -0.006], [w * 0.44, 0, 0], [0, -h * 0.7, 0], hole);
    // The roof: two slopes meeting at a ridge from front to back.
    const [eave, ridge] = [0.1 + h, 0.1 + h + w * 0.42];
    const roof = boards(8, 30, 28, 4);
    for (const side of [-1, 1])
      stage.tiled(
        [side * (w / 2 + 0.06), eave - 0.03, -0.06],
        [0, 0, d + 0.12],
        [-side * (w / 2 + 0.06), ridge - eave + 0.03, 0],
        roof,
      );
    stage.flat([-w / 2, eave, -0.002], [w, 0, 0], [w / 2, ridge - eave, 0], board, { triangle: true });
    stage.rest([w * 0.2, 0.1, -0.18], [w * 0.42, 0.1, -0.2], { room: 0.8, tag: 'table' });
  });
}

/**
 * A dovecote at `base`: a boarded house of pigeonholes `w` wide on a post `h` high, under a pitched roof, with two
 * landing ledges across its front. Gives a perch for birds on each ledge, at either end so that they never stand in
 * a row, and a hook on the post.
 */
export function dovecote(stage, base, h, { w = 0.8, tall = 0.75 } = {}) {
  const board = boards(30, 18, 78, 6);
  const frame = wood('#5a4634');
  const holes = once('pigeonholes', () =>
    painted(
      128,
      128,
      '<rect width="128" height="128" fill="#e8e0d0"/>' +
        [
          [24, 52],
          [64, 52],
          [104, 52],
          [24, 112],
          [64, 112],
          [104, 112],
        ]
          .map(
            ([x, y]) => `<path d="M${x - 11} ${y}V${y - 18}Q${x} ${y - 34} ${x + 11} ${y - 18}V${y}z" fill="#1a1410"/>`,
          )
          .join(''),
      [{ cells: [3, 6], octaves: 3, colour: '#6a5a48', strength: 0.5, offset: -0.3, name: 'dovecote stain' }],
      { bump: 0.4 },
    ),
  );
  stage.at(base, [], () => {
    box(stage, [0, 0, -0.06], [0.12, h, 0.12], frame);
    for (const x of [-1, 1])
      stage.at([x * 0.05, h - 0.05, 0], [0, 0, x * 35], () => box(stage, [0, -0.5, -0.04], [0.06, 0.55, 0.06], frame));
    box(stage, [0, h, -w * 0.4], [w, tall, w * 0.8], board);
    stage.flat([-w / 2, h + tall, -w * 0.4 - 0.004], [w, 0, 0], [0, -tall, 0], holes);
    const ridge = h + tall + w * 0.38;
    const roof = boards(6, 26, 30, 4);
    for (const side of [-1, 1])
      stage.tiled(
        [side * (w / 2 + 0.08), h + tall - 0.05, -w * 0.5],
        [0, 0, w],
        [-side * (w / 2 + 0.08), ridge - h - tall + 0.05, 0],
        roof,
      );
    stage.flat([-w / 2, h + tall, -w * 0.4 - 0.004], [w, 0, 0], [w / 2, ridge - h - tall, 0], board, {
      triangle: true,
    });
    for (const [y, [a, b]] of [
      [h + tall * 0.08, [-0.48, -0.15]],
      [h + tall * 0.56, [0.12, 0.46]],
    ]) {
      box(stage, [0, y - 0.03, -w * 0.4 - 0.12], [w + 0.04, 0.03, 0.13], frame);
      stage.rest([w * a, y, -w * 0.4 - 0.06], [w * b, y, -w * 0.4 - 0.06], {
        room: 1.0,
        tag: 'table',
        groups: ['bird'],
      });
    }
    hanger(stage, [0, h * 0.55, -0.07], { kind: 'hook', drop: 0.5, width: 0.3 });
  });
}

/** A three-legged milking stool at `base`, its round seat `h` high: a place to put things, and one at its foot. */
export function stool(stage, base, h = 0.32) {
  const seat = wood('#7a5a3a');
  stage.at(base, [], () => {
    for (let k = 0; k < 3; k++) {
      const a = (k / 3) * 2 * Math.PI + 0.5;
      stage.at([Math.cos(a) * 0.08, 0, Math.sin(a) * 0.08], [0, 0, 0], () =>
        stage.at([0, 0, 0], [(-a * 180) / Math.PI, 10, 0], () => box(stage, [0, 0, -0.015], [0.03, h, 0.03], seat)),
      );
    }
    lathe(
      stage,
      [0, h - 0.04, 0],
      1,
      [
        [0.14, 0],
        [0.15, 0.02],
        [0.15, 0.04],
        [0.001, 0.045],
      ],
      seat,
    );
    stage.rest([-0.05, h + 0.005, -0.04], [0.05, h + 0.005, -0.04], { room: 0.8, tag: 'table' });
    stage.rest([0.18, 0.01, -0.05], [0.3, 0.01, 0.0], { room: 0.9, tag: 'floor' });
  });
}
