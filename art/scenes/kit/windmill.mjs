// A smock windmill: an eight-sided boarded tower on a brick base, a gallery round its waist, a boat-shaped cap
// and four lattice sails on the windshaft; and the millstones and flour sacks about its foot.
import { IRON, boards, plain, stone, wood } from './materials.mjs';
import { hanger } from './hangers.mjs';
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
 * declares places on the gallery rail and floor, the sills and the door step, and pegs beside the door.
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
      // Something set down on the rail here and there, never a row of them, and a little on the boards.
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
