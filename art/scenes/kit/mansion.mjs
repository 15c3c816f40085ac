// The outside of a great house: a dressed-stone front with its openings cut out, tall sash windows lit or dark,
// a panelled double door under a fanlight, columns, a pediment, a flight of steps, a balustrade and stone urns.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { renderSvg } from '../../lib/svg.mjs';
import { BRASS, plain, stone } from './materials.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted, textureOf } from './textures.mjs';

/** Dressed stone: wide, even blocks in courses, the stone of a house that was built to be looked at. */
export const ashlar = (h = 36, s = 14, l = 62) => stone(h, s, l, { rows: 8, metres: 2.4, mortar: 0.7 });

/**
 * A wall in the plane z from x0 to x1 and y0 to y1, less the rectangular `openings` ({ x0, x1, y0, y1 }): cut in
 * upright strips between the openings' edges, so that no piece of it covers a window.
 */
export function pierced(stage, [x0, x1], [y0, y1], z, openings, texture) {
  const edges = [...new Set([x0, x1, ...openings.flatMap((o) => [o.x0, o.x1])])]
    .filter((x) => x >= x0 && x <= x1)
    .sort((a, b) => a - b);
  for (let i = 0; i + 1 < edges.length; i++) {
    const [a, b] = [edges[i], edges[i + 1]];
    const holes = openings.filter((o) => o.x0 <= a && o.x1 >= b).sort((p, q) => p.y0 - q.y0);
    let bottom = y0;
    for (const hole of [...holes, { y0: y1, y1 }]) {
      if (hole.y0 > bottom) stage.tiled([a, hole.y0, z], [b - a, 0, 0], [0, bottom - hole.y0, 0], texture);
      bottom = Math.max(bottom, hole.y1);
    }
  }
}

/** A lit room seen through glass: warm light, a curtain at each side, a lamp's glow; or a dark pane with the sky in it. */
const pane = (lit, curtain) =>
  once(`pane ${lit} ${curtain}`, () =>
    painted(
      120,
      200,
      lit
        ? '<radialGradient id="g" cy=".7" r=".8"><stop stop-color="#ffe6a8"/><stop offset=".6" stop-color="#f0a050"/><stop offset="1" stop-color="#8a4a24"/></radialGradient>' +
            `<rect width="120" height="200" fill="url(#g)"/><path d="M0 0H34Q24 100 30 200H0z" fill="${curtain}"/>` +
            `<path d="M120 0H86Q96 100 90 200H120z" fill="${curtain}"/><path d="M0 0H120V10H0z" fill="${curtain}"/>`
        : '<linearGradient id="g" x2=".3" y2="1"><stop stop-color="#2a3a5c"/><stop offset=".5" stop-color="#4a5a7c"/><stop offset="1" stop-color="#1a2034"/></linearGradient>' +
            '<rect width="120" height="200" fill="url(#g)"/><path d="M10 0L60 200H80L30 0z" fill="#8a9ac0" opacity=".25"/>',
      [],
      { bump: 0 },
    ),
  );

/**
 * A tall sash window in a wall at z, its foot at (x, y): the pane, glazing bars, a stone surround with a keystone,
 * a sill that takes things (unless `sill` is false), and shutters if asked. `lit` makes the room behind it glow.
 */
export function sash(stage, [x, y, z], w, h, { lit = false, curtain = '#7a2a2a', shutters = null, sill = true } = {}) {
  stage.flat([x - w / 2, y + h, z + 0.12], [w, 0, 0], [0, -h, 0], pane(lit, curtain), { glow: lit ? 1.15 : 0.5 });
  const bar = { tint: '#e8e0d0' };
  for (const dx of [-w / 2, -w / 6, w / 6, w / 2]) box(stage, [x + dx, y, z + 0.06], [0.035, h, 0.03], plain(), bar);
  for (let k = 0; k <= 4; k++) box(stage, [x, y + (h * k) / 4 - 0.02, z + 0.06], [w, 0.035, 0.03], plain(), bar);
  const surround = stone(38, 10, 74, { rows: 3, metres: 1 });
  for (const side of [-1, 1]) box(stage, [x + (side * (w + 0.16)) / 2, y, z - 0.06], [0.16, h, 0.18], surround);
  box(stage, [x, y + h, z - 0.08], [w + 0.4, 0.22, 0.2], surround);
  box(stage, [x, y + h - 0.02, z - 0.12], [0.18, 0.3, 0.1], surround);
  box(stage, [x, y - 0.1, z - 0.2], [w + 0.36, 0.1, 0.3], surround);
  if (sill) stage.rest([x - w / 2 + 0.05, y, z - 0.12], [x + w / 2 - 0.05, y, z - 0.12], { room: h * 0.45 });
  if (shutters) {
    const slats = once(`shutter ${shutters}`, () =>
      painted(
        60,
        200,
        `<rect width="60" height="200" fill="${shutters}"/>` +
          Array.from(
            { length: 18 },
            (_, i) => `<path d="M4 ${8 + i * 10.5}H56" stroke="#000" stroke-opacity=".35" stroke-width="3"/>`,
          ).join('') +
          '<rect x="2" y="2" width="56" height="196" fill="none" stroke="#000" stroke-opacity=".4" stroke-width="4"/>',
        [{ cells: [4, 12], octaves: 3, colour: '#201810', strength: 0.6, offset: -0.3 }],
        { bump: 0.8 },
      ),
    );
    for (const side of [-1, 1]) {
      const x0 = x + side * (w / 2 + 0.16);
      stage.flat([x0, y + h, z - 0.07], [side * w * 0.48, 0, 0], [0, -h, 0], slats, { spec: 0.2 });
    }
  }
}

/** A panelled double door in a wall at z, with a glowing fanlight over it, brass knobs and a knocker to hang from. */
export function frontDoor(stage, [x, y, z], w, h, colour = '#1e3a2e') {
  const panels = once(`door ${colour}`, () =>
    painted(
      100,
      240,
      `<rect width="100" height="240" fill="${colour}"/>` +
        [
          [12, 14, 76, 66],
          [12, 96, 76, 56],
          [12, 168, 76, 60],
        ]
          .map(
            ([px, py, pw, ph]) =>
              `<rect x="${px}" y="${py}" width="${pw}" height="${ph}" fill="none" stroke="#000" stroke-opacity=".45" stroke-width="5"/>` +
              `<rect x="${px + 4}" y="${py + 4}" width="${pw - 8}" height="${ph - 8}" fill="none" stroke="#fff" stroke-opacity=".12" stroke-width="2"/>`,
          )
          .join(''),
      [{ cells: [3, 10], octaves: 3, colour: '#0a120e', strength: 0.7, offset: -0.3 }],
      { bump: 1.2 },
    ),
  );
  for (const side of [-1, 1])
    stage.flat([x + (side < 0 ? -w / 2 : 0), y + h, z], [w / 2, 0, 0], [0, -h, 0], panels, { spec: 0.35 });
  const fan = once('fanlight', () =>
    painted(
      200,
      100,
      '<path d="M0 100A100 100 0 0 1 200 100z" fill="#ffd890"/>' +
        Array.from({ length: 7 }, (_, i) => {
          const a = Math.PI * (1 - (i + 1) / 8);
          return `<path d="M100 100L${100 + 100 * Math.cos(a)} ${100 - 100 * Math.sin(a)}" stroke="#2a2018" stroke-width="5"/>`;
        }).join('') +
        '<path d="M30 100A70 70 0 0 1 170 100" fill="none" stroke="#2a2018" stroke-width="5"/>',
    ),
  );
  const fanMask = once('fanlight mask', () =>
    painted(200, 100, '<path d="M0 100A100 100 0 0 1 200 100z" fill="#fff"/>'),
  );
  stage.flat([x - w / 2, y + h + w / 2, z + 0.05], [w, 0, 0], [0, -w / 2, 0], fan, { glow: 1.6, mask: fanMask });
  for (const side of [-1, 1])
    lathe(
      stage,
      [x + side * 0.08, y + h * 0.47, z],
      1,
      [
        [0.001, 0],
        [0.035, -0.01],
        [0.03, -0.05],
        [0.001, -0.06],
      ],
      plain(),
      BRASS,
    );
  stage.peg([x + w / 4, y + h * 0.7, z - 0.03], { drop: 0.6, width: w / 2 - 0.1 });
}

/** A stone column `h` high with a moulded base and capital, standing at `base`. */
export function column(stage, base, h, r = 0.2, texture = ashlar(36, 10, 72)) {
  lathe(
    stage,
    base,
    1,
    [
      [r * 1.5, 0],
      [r * 1.5, 0.12],
      [r * 1.25, 0.18],
      [r * 1.1, 0.26],
      [r, 0.34],
      [r * 0.88, h - 0.36],
      [r * 1.1, h - 0.28],
      [r * 1.4, h - 0.14],
      [r * 1.5, h - 0.12],
      [r * 1.5, h],
      [0.001, h],
    ],
    texture,
    { repeatU: 3 },
  );
}

/** A triangular pediment `w` wide and `rise` high, its foot at height y in the plane z, with a moulded edge. */
export function pediment(stage, [x, y, z], w, rise, texture = ashlar()) {
  const gable = once('pediment', () => painted(200, 100, '<path d="M0 100L100 0L200 100z" fill="#fff"/>'));
  stage.tiled([x - w / 2, y + rise, z], [w, 0, 0], [0, -rise, 0], texture, { mask: gable });
  const angle = (Math.atan2(rise, w / 2) * 180) / Math.PI;
  const slope = Math.hypot(w / 2, rise);
  const edge = stone(38, 8, 78, { rows: 2, metres: 1 });
  for (const side of [-1, 1])
    stage.at([x + (side * w) / 2, y, z - 0.05], [0, 0, -side * angle], () =>
      box(stage, [(-side * slope) / 2, 0, -0.12], [slope + 0.2, 0.16, 0.3], edge),
    );
  box(stage, [x, y - 0.2, z - 0.2], [w + 0.3, 0.22, 0.4], edge);
}

/** A flight of `count` stone steps, `w` wide, rising away from the viewer from its front edge at (x, 0, z). */
export function steps(stage, [x, z], w, count, { rise = 0.17, run = 0.36, texture = ashlar(34, 8, 66) } = {}) {
  for (let i = 0; i < count; i++) box(stage, [x, 0, z + i * run], [w - i * 0.06, (i + 1) * rise, run + 0.02], texture);
}

/** A stone balustrade along x from x0 to x1 at depth z, `h` high: turned balusters under a rail that takes things. */
export function balustrade(stage, [x0, x1], y, z, h = 0.85, texture = ashlar(36, 10, 72)) {
  box(stage, [(x0 + x1) / 2, y, z], [x1 - x0, 0.12, 0.3], texture);
  box(stage, [(x0 + x1) / 2, y + h - 0.1, z - 0.02], [x1 - x0 + 0.06, 0.12, 0.34], texture);
  for (let bx = x0 + 0.12; bx < x1 - 0.06; bx += 0.2)
    lathe(
      stage,
      [bx, y + 0.12, z + 0.15],
      h - 0.22,
      [
        [0.06, 0],
        [0.05, 0.08],
        [0.1, 0.35],
        [0.05, 0.75],
        [0.07, 0.9],
        [0.07, 1],
      ],
      texture,
    );
  stage.rest([x0 + 0.1, y + h + 0.02, z + 0.1], [x1 - 0.1, y + h + 0.02, z + 0.1], { room: 0.6, tag: 'table' });
}

/** A stone urn on a square plinth, with a clipped bush in it (`bush` builds the leaves); its plinth takes things. */
export function urn(stage, base, size, texture = ashlar(34, 8, 70)) {
  stage.at(base, [], () => {
    box(stage, [0, 0, 0], [size * 0.9, size * 0.9, size * 0.9], texture);
    box(stage, [0, size * 0.9, -0.03], [size, size * 0.08, size + 0.06], texture);
    lathe(
      stage,
      [0, size * 0.98, size * 0.45],
      size,
      [
        [0.18, 0],
        [0.12, 0.08],
        [0.1, 0.18],
        [0.34, 0.42],
        [0.42, 0.62],
        [0.38, 0.66],
        [0.001, 0.64],
      ],
      texture,
    );
    stage.rest([-size * 0.42, size * 0.98, 0.02], [size * 0.42, size * 0.98, 0.02], { room: 0.6, tag: 'table' });
  });
}

/** A wall lamp on an iron bracket, lit: a glass box with a warm light in it. */
export function wallLamp(stage, [x, y, z], power) {
  const iron = { tint: '#26241f', spec: 0.5 };
  box(stage, [x, y + 0.35, z - 0.3], [0.03, 0.03, 0.3], plain(), iron);
  box(stage, [x, y - 0.02, z - 0.34], [0.2, 0.04, 0.2], plain(), iron);
  box(stage, [x, y + 0.3, z - 0.36], [0.24, 0.06, 0.24], plain(), iron);
  box(stage, [x, y + 0.02, z - 0.32], [0.16, 0.28, 0.16], plain(), { tint: '#ffcf80', glow: 3.2 });
  stage.light([x, y + 0.16, z - 0.5], '#ffbe78', power, { soft: 3 });
}

const JUDSON = path.join(
  path.dirname(fileURLToPath(import.meta.url)),
  '../../node_modules/@expo-google-fonts/judson/Judson_400Regular.ttf',
);

/** A paper label in a careful hand, `w` by `h` metres, pasted flat on a door or a wall at z with its middle at (x, y). */
export function paperLabel(stage, [x, y, z], w, h, text) {
  const texture = once(`label ${text}`, () => {
    const [pw, ph] = [Math.round(w * 800), Math.round(h * 800)];
    const escaped = text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
    const image = renderSvg(
      pw,
      ph,
      `<rect width="${pw}" height="${ph}" fill="#efe6cc"/><rect x="3" y="3" width="${pw - 6}" height="${ph - 6}" fill="none" stroke="#8a7a5a" stroke-width="2"/>` +
        `<text x="${pw / 2}" y="${ph * 0.66}" text-anchor="middle" font-family="Judson" font-size="${ph * 0.5}" fill="#2a2018">${escaped}</text>`,
      1,
      { fontFiles: [JUDSON], defaultFont: 'Judson' },
    );
    return textureOf(image);
  });
  stage.flat([x - w / 2, y + h / 2, z - 0.012], [w, 0, 0], [0, -h, 0], texture, { spec: 0.05 });
}

/**
 * A dormer standing out of a roof: a front `w` wide and `h` high at z with a small lit window, cheeks running back
 * `d` into the slope, and a little pitched roof of slate over it.
 */
export function dormer(stage, [x, y, z], w, h, d, { lit = false, texture = ashlar(38, 10, 70), slate } = {}) {
  const window = { x0: x - w * 0.3, x1: x + w * 0.3, y0: y + 0.15, y1: y + h - 0.12 };
  stage.flat(
    [window.x0, window.y1, z + 0.1],
    [window.x1 - window.x0, 0, 0],
    [0, window.y0 - window.y1, 0],
    pane(lit, '#6a3a5a'),
    {
      glow: lit ? 1.1 : 0.45,
    },
  );
  for (const [a, b] of [
    [x - w / 2, window.x0],
    [window.x1, x + w / 2],
  ])
    stage.tiled([a, y + h, z], [b - a, 0, 0], [0, -h, 0], texture);
  stage.tiled([window.x0, window.y0, z], [window.x1 - window.x0, 0, 0], [0, y - window.y0, 0], texture);
  stage.tiled([window.x0, y + h, z], [window.x1 - window.x0, 0, 0], [0, window.y1 - y - h, 0], texture);
  const bar = { tint: '#e8e0d0' };
  box(stage, [x, window.y0, z + 0.04], [0.03, window.y1 - window.y0, 0.03], plain(), bar);
  box(stage, [x, (window.y0 + window.y1) / 2, z + 0.04], [window.x1 - window.x0, 0.03, 0.03], plain(), bar);
  for (const side of [x - w / 2, x + w / 2]) stage.tiled([side, y + h, z], [0, 0, d], [0, -h, 0], texture);
  const rise = w * 0.42;
  for (const side of [-1, 1])
    stage.tiled([x, y + h + rise, z - 0.12], [(side * (w + 0.24)) / 2, -rise - 0.04, 0], [0, 0, d + 0.12], slate);
  const gable = once('dormer gable', () => painted(200, 100, '<path d="M0 100L100 0L200 100z" fill="#fff"/>'));
  stage.tiled([x - w / 2, y + h + rise, z], [w, 0, 0], [0, -rise, 0], texture, { mask: gable });
}
