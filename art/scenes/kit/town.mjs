// A walled medieval town: cobbles, timber-framed houses with jettied upper storeys and steep tiled roofs, the well
// in the square, market stalls under striped awnings, bunting strung across the street.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { seededRandom } from '../../lib/random.mjs';
import { renderSvg } from '../../lib/svg.mjs';
import { IRON, hsl, plain, stone, straw, wood } from './materials.mjs';
import { box, lathe, rod } from './shapes.mjs';
import { once, painted, textureOf } from './textures.mjs';
import { add } from './vector.mjs';

const JUDSON = ['Judson_400Regular.ttf', 'Judson_700Bold.ttf'].map((file) =>
  path.join(path.dirname(fileURLToPath(import.meta.url)), '../../node_modules/@expo-google-fonts/judson', file),
);

/**
 * A painted board or plaque with words on it, `width` by `height` in its own pixels: `markup` may letter in Judson,
 * regular or bold. Made once under `name`.
 */
export const lettered = (name, width, height, markup, { bump = 0.6 } = {}) =>
  made(`lettered ${name}`, () =>
    textureOf(renderSvg(width, height, markup, 1, { fontFiles: JUDSON, defaultFont: 'Judson' }), { bump }),
  );

const made = (name, make) => once(`town ${name}`, () => make(seededRandom(`town ${name}`)));
const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** Cobbles seen from above: rounded setts in rows, worn pale on top, dark in the joints. */
export const cobbles = (h = 30, s = 10, l = 52) =>
  made(`cobbles ${h} ${s} ${l}`, (random) => {
    let markup = `<rect width="512" height="512" fill="${hsl(h, s, l * 0.6)}"/>`;
    for (let row = 0; row < 16; row++) {
      const y = row * 32 + 16;
      for (let x = (row % 2) * 16; x < 528; x += random(26, 34)) {
        const [rx, ry] = [random(10, 15), random(9, 14)];
        const tone = hsl(h + random(-6, 6), s + random(-3, 3), l + random(-5, 4));
        // Drawn again beyond the right edge, so the rows run on across the seam.
        for (const dx of x + rx > 512 ? [0, -512] : [0])
          markup += `<ellipse cx="${(x + dx + random(-2, 2)).toFixed(1)}" cy="${(y + random(-2, 2)).toFixed(1)}" rx="${rx.toFixed(1)}" ry="${ry.toFixed(1)}" fill="${tone}"/>`;
      }
    }
    return painted(
      512,
      512,
      markup,
      [
        { cells: [4, 4], octaves: 4, colour: '#2a2418', strength: 1.1, offset: -0.5, name: 'cobble dirt' },
        { cells: [3, 3], octaves: 3, colour: '#4a5a24', strength: 0.8, offset: -0.55, name: 'cobble moss' },
      ],
      { metres: 1.5, bump: 0.7 },
    );
  });

/** Clay roof tiles in overlapping courses, running down the texture. */
export const roofTiles = (h = 14, s = 44, l = 36) =>
  made(`roof tiles ${h} ${s} ${l}`, (random) =>
    painted(
      256,
      256,
      `<rect width="256" height="256" fill="${hsl(h, s, l * 0.5)}"/>` +
        repeat(12, (row) =>
          repeat(9, (k) => {
            const x = k * 32 - (row % 2) * 16;
            const tone = hsl(h + random(-5, 5), s + random(-8, 8), l + random(-8, 8));
            return `<path d="M${x} ${row * 22}h30v18q-15 6 -30 0z" fill="${tone}"/>`;
          }),
        ),
      [{ cells: [4, 4], octaves: 3, colour: '#2a2a20', strength: 1, offset: -0.45, name: 'tile weather' }],
      { metres: 1.6, bump: 1.1 },
    ),
  );

/**
 * One storey of a timber-framed front, `w` by `h` metres: limewashed panels of `colour` between dark oak posts,
 * rails and braces, with `windows` ([centre across 0..1, width in metres]) of leaded glass.
 */
function framedFront(w, h, colour, windows, seed) {
  return made(`front ${w} ${h} ${colour} ${windows.join(' ')} ${seed}`, () => {
    const [W, H] = [Math.round(w * 100), Math.round(h * 100)];
    const beam = 14;
    let markup = `<rect width="${W}" height="${H}" fill="${colour}"/>`;
    const oak = '#3a2616';
    const posts = Math.max(2, Math.round(w / 0.9));
    for (let i = 0; i <= posts; i++) {
      const x = Math.min(W - beam, (i * W) / posts - beam / 2 + (i === 0 ? beam / 2 : 0));
      markup += `<rect x="${x}" width="${beam}" height="${H}" fill="${oak}"/>`;
    }
    markup += `<rect width="${W}" height="${beam}" fill="${oak}"/><rect y="${H - beam * 1.3}" width="${W}" height="${beam * 1.3}" fill="${oak}"/>`;
    markup += `<rect y="${H * 0.55}" width="${W}" height="${beam * 0.8}" fill="${oak}"/>`;
    // Braces in the end bays, leaning in towards the middle.
    const bay = W / posts;
    markup += `<path d="M${beam} ${H - beam}L${bay} ${beam}" stroke="${oak}" stroke-width="${beam * 0.9}"/>`;
    markup += `<path d="M${W - beam} ${H - beam}L${W - bay} ${beam}" stroke="${oak}" stroke-width="${beam * 0.9}"/>`;
    for (const [at, ww] of windows) {
      const [cx, ww2, top, hh] = [at * W, ww * 100, H * 0.22, H * 0.5];
      markup +=
        `<rect x="${cx - ww2 / 2 - 6}" y="${top - 6}" width="${ww2 + 12}" height="${hh + 12}" fill="${oak}"/>` +
        `<rect x="${cx - ww2 / 2}" y="${top}" width="${ww2}" height="${hh}" fill="#2a3a48"/>` +
        `<g stroke="#9aa8a8" stroke-width="1.3" opacity=".8">${repeat(8, (k) => `<path d="M${cx - ww2 / 2 + k * 14} ${top}l${hh * 0.6} ${hh}M${cx + ww2 / 2 - k * 14} ${top}l${-hh * 0.6} ${hh}"/>`)}</g>` +
        `<rect x="${cx - ww2 / 2}" y="${top}" width="${ww2}" height="${hh}" fill="none" stroke="${oak}" stroke-width="4"/>` +
        `<path d="M${cx} ${top}v${hh}" stroke="${oak}" stroke-width="5"/>`;
    }
    return painted(
      W,
      H,
      markup,
      [
        { cells: [3, 3], octaves: 4, colour: '#8a7250', strength: 0.5, offset: -0.25, name: 'front stain' },
        { cells: [40, 40], octaves: 2, colour: '#2a2018', strength: 0.35, offset: -0.15, name: 'front pits' },
      ],
      { bump: 0.5 },
    );
  });
}

/**
 * A town house, its gable to the street: a stone ground floor with a door and a shop window, a jettied timber
 * upper storey, a framed gable and a steep tiled roof. `base` is the middle of its front at the ground, `w` wide and
 * `d` deep; its sills, its bench and its sign bracket are places for things.
 */
export function townHouse(
  stage,
  base,
  { w = 4, d = 6, colour = '#e8dcc0', roof = '#9a4a30', pitch = 1.25, sign = false, yaw = 0, upper = 2.5 },
) {
  const [h1, h2, jetty] = [2.7, upper, 0.35];
  const rise = (w / 2 + 0.3) * pitch;
  stage.at(base, [yaw], () => {
    const masonry = stone(34, 12, 58, { rows: 6, metres: 2.2, pits: 0.4, damp: 0.8 });
    box(stage, [0, 0, 0], [w, h1, d], masonry);
    // The upper storey overhangs the street.
    stage.flat(
      [-w / 2, h1 + h2, -jetty],
      [w, 0, 0],
      [0, -h2, 0],
      framedFront(
        w,
        h2,
        colour,
        [
          [0.3, 0.9],
          [0.72, 0.9],
        ],
        base.join(' '),
      ),
      { uv: [0, 0, 1, 0, 0, 1] },
    );
    stage.flat([-w / 2, h1, -jetty], [w, 0, 0], [0, 0, jetty], wood('#3a2616'));
    box(stage, [0, h1 - 0.12, -jetty], [w + 0.04, 0.12, jetty], wood('#3a2616'));
    for (const side of [-1, 1])
      stage.flat(
        [(side * w) / 2, h1 + h2, -jetty],
        [0, 0, d + jetty],
        [0, -h2, 0],
        framedFront(d + jetty, h2, colour, [], `${base.join(' ')} side`),
        { uv: [0, 0, 1, 0, 0, 1] },
      );
    // The gable: a triangle of the same framing, and the roof over it.
    const gable = made('gable mask', () => painted(200, 100, '<path d="M0 100L100 0L200 100z" fill="#fff"/>'));
    stage.flat(
      [-w / 2 - 0.3, h1 + h2 + rise, -jetty - 0.02],
      [w + 0.6, 0, 0],
      [0, -rise, 0],
      framedFront(w + 0.6, rise, colour, [[0.5, 0.5]], `${base.join(' ')} gable`),
      { mask: gable, uv: [0, 0, 1, 0, 0, 1] },
    );
    for (const side of [-1, 1]) {
      stage.tiled(
        [0, h1 + h2 + rise + 0.05, -jetty - 0.35],
        [side * (w / 2 + 0.45), -rise - 0.1, 0],
        [0, 0, d + jetty + 0.5],
        roofTiles(...(roof === '#9a4a30' ? [14, 44, 36] : [24, 30, 30])),
        { turn: true },
      );
    }
    box(stage, [0, h1 + h2 + rise - 0.02, -jetty - 0.35], [0.18, 0.12, d + jetty + 0.5], roofTiles());
    // Door, shop window with its sill board, and a bench beneath.
    box(stage, [-w * 0.22, 0, -0.04], [0.95, 2.05, 0.06], wood('#4a2e1a'));
    lathe(
      stage,
      [-w * 0.22 + 0.32, 1.0, -0.09],
      1,
      [
        [0.001, 0],
        [0.03, 0.01],
        [0.001, 0.03],
      ],
      plain(),
      IRON,
    );
    box(stage, [w * 0.22, 0.95, -0.03], [1.2, 1.1, 0.05], plain(), { tint: '#2a3440', spec: 0.6 });
    for (const x of [-0.6, 0, 0.6]) box(stage, [w * 0.22 + x, 0.95, -0.06], [0.06, 1.1, 0.04], wood('#3a2616'));
    box(stage, [w * 0.22, 2.05, -0.08], [1.34, 0.06, 0.08], wood('#3a2616'));
    box(stage, [w * 0.22, 0.88, -0.32], [1.5, 0.07, 0.34], wood('#6a4a2c'));
    stage.rest([w * 0.22 - 0.6, 0.95, -0.2], [w * 0.22 + 0.6, 0.95, -0.2], { room: 0.9, tag: 'table' });
    for (const x of [w * 0.22 - 0.65, w * 0.22 + 0.65]) box(stage, [x, 0, -0.3], [0.06, 0.88, 0.06], wood('#4a3420'));
    // Upper window boxes.
    for (const at of [0.3, 0.72]) {
      const x = -w / 2 + at * w;
      box(stage, [x, h1 + h2 * 0.2, -jetty - 0.2], [1.0, 0.16, 0.2], wood('#5a3a22'));
      stage.rest([x - 0.4, h1 + h2 * 0.2 + 0.16, -jetty - 0.12], [x + 0.4, h1 + h2 * 0.2 + 0.16, -jetty - 0.12], {
        room: 0.5,
        tag: 'table',
      });
    }
    // Hooks in the posts by the door.
    for (const [x, y] of [
      [-w * 0.22 - 0.7, 1.8],
      [-w * 0.22 + 0.7, 1.65],
    ]) {
      box(stage, [x, y, -0.05], [0.02, 0.05, 0.05], plain(), IRON);
      stage.peg([x, y - 0.02, -0.09], { drop: 0.8, width: 0.35 });
    }
    if (sign) {
      rod(stage, [w / 2 - 0.1, h1 + 0.4, -0.45], 0.9, 0.02, plain(), IRON);
      box(stage, [w / 2 + 0.45, h1 - 0.2, -0.45], [0.6, 0.5, 0.04], wood('#7a5a34'));
      for (const x of [w / 2 + 0.22, w / 2 + 0.68]) box(stage, [x, h1 + 0.3, -0.45], [0.01, 0.1, 0.01], plain(), IRON);
    }
  });
}

/** The town well: a round stone kerb, a timber frame with a windlass and a little tiled roof; its kerb takes things. */
export function well(stage, base, r = 0.8) {
  stage.at(base, [], () => {
    const kerb = stone(30, 12, 46, { rows: 5, metres: 1.2, pits: 0.7, damp: 1.4 });
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [r, 0],
        [r, 0.75],
        [r * 0.82, 0.8],
        [r * 0.8, 0.2],
      ],
      kerb,
      { repeatU: 4 },
    );
    lathe(
      stage,
      [0, 0.2, 0],
      1,
      [
        [r * 0.8, 0],
        [0.001, 0],
      ],
      plain(),
      { tint: '#0a0c10' },
    );
    for (const x of [-r * 0.9, r * 0.9]) box(stage, [x, 0.75, -0.06], [0.12, 1.65, 0.12], wood('#5a3e26'));
    rod(stage, [-r * 0.9, 1.75, 0], r * 1.8, 0.06, wood('#6a4a2c'));
    lathe(
      stage,
      [0, 1.2, 0],
      1,
      [
        [0.008, 0],
        [0.008, 0.55],
      ],
      plain(),
      { tint: '#8a7450' },
    );
    for (const side of [-1, 1])
      stage.tiled([0, 2.75, -0.45], [side * (r + 0.35), -0.5, 0], [0, 0, 1.0], roofTiles(), { turn: true });
    stage.rest([-r * 0.55, 0.8, -r * 0.92], [r * 0.55, 0.8, -r * 0.92], { room: 0.5, tag: 'table' });
    stage.peg([-r * 0.9, 1.4, -0.13], { drop: 0.55, width: 0.3 });
  });
}

/**
 * A market stall `w` wide and `d` deep at `base`, turned by `yaw`: a trestle counter, four poles and an awning of
 * striped cloth (`stripes`, two colours) sagging between them; its counter and its front rail are places for things.
 */
export function stall(stage, base, w, d, { yaw = 0, stripes = ['#b83a30', '#ecdcb8'] } = {}) {
  const cloth = made(`awning ${stripes.join(' ')}`, () =>
    painted(
      256,
      64,
      repeat(8, (i) => `<rect x="${i * 32}" width="32" height="64" fill="${stripes[i % 2]}"/>`) +
        `<path d="M0 56${repeat(8, (i) => `q16 14 32 0`)}V64H0z" fill="${stripes[0]}"/>`,
      [{ cells: [6, 2], octaves: 3, colour: '#3a2a18', strength: 0.8, offset: -0.4, name: 'awning wear' }],
      { metres: 1, bump: 0.4 },
    ),
  );
  stage.at(base, [yaw], () => {
    const counter = 0.85;
    box(stage, [0, counter - 0.06, 0], [w, 0.06, d * 0.55], wood('#8a6a44'));
    box(stage, [0, 0.05, 0.02], [w - 0.1, counter - 0.12, 0.04], wood('#6a4a2c'));
    for (const x of [-w / 2 + 0.05, w / 2 - 0.05])
      for (const z of [0, d]) box(stage, [x, 0, z - 0.03], [0.06, z ? 2.35 : 2.1, 0.06], wood('#5a3e26'));
    stage.mesh(
      10,
      4,
      (u, v) => [(u - 0.5) * (w + 0.1), 2.1 + v * 0.25 - Math.sin(u * Math.PI) * 0.08 * (1 - v), v * d - 0.05],
      cloth,
      { repeatU: w, repeatV: 1, wrap: 0.6 },
    );
    // The valance along the front, hanging down.
    stage.flat([-(w + 0.1) / 2, 2.1, -0.06], [w + 0.1, 0, 0], [0, -0.22, 0], cloth, { uv: [0, 0, w, 0, 0, 1] });
    rod(stage, [-w / 2, 1.95, -0.04], w, 0.018, wood('#5a3e26'));
    for (const k of [0.18, 0.42])
      stage.rest([-w / 2 + 0.15, counter, d * k], [w / 2 - 0.15, counter, d * k], { room: 0.7, tag: 'table' });
    for (let i = 0; i < 3; i++)
      stage.peg([-w / 2 + 0.3 + ((w - 0.6) * i) / 2, 1.93, -0.06], { drop: 0.6, width: 0.35 });
  });
}

/** Bunting strung from `a` to `b`, sagging `sag`, with `count` pennants of the given colours. */
export function bunting(stage, a, b, count, colours, sag = 0.6) {
  const pennant = (colour) =>
    made(`pennant ${colour}`, () => painted(64, 64, `<path d="M0 0H64L32 64z" fill="${colour}"/>`, [], { bump: 0.2 }));
  const at = (t) =>
    add(add(a, [(b[0] - a[0]) * t, (b[1] - a[1]) * t, (b[2] - a[2]) * t]), [0, -Math.sin(t * Math.PI) * sag, 0]);
  for (let k = 0; k < 24; k++) {
    const [p, q] = [at(k / 24), at((k + 1) / 24)];
    stage.mesh(
      1,
      1,
      (u, v) => add(add(p, [(q[0] - p[0]) * u, (q[1] - p[1]) * u, (q[2] - p[2]) * u]), [0, v * 0.015, 0]),
      plain(),
      {
        tint: '#d8c8a0',
        ghost: true,
      },
    );
  }
  for (let k = 0; k < count; k++) {
    const p = at((k + 0.5) / count);
    const across = [(b[0] - a[0]) / count, 0, (b[2] - a[2]) / count];
    const size = 0.26;
    const len = Math.hypot(across[0], across[2]);
    const u = [(across[0] / len) * size, 0, (across[2] / len) * size];
    stage.flat(add(p, u, -0.5), u, [0, -size * 1.2, 0], pennant(colours[k % colours.length]), {
      wrap: 0.8,
      ghost: true,
    });
  }
}

/** Coursed stone for walls and towers: squared blocks, weathered, a little green at the foot. */
export const ashlarWall = (h = 36, s = 8, l = 46) =>
  stone(h, s, l, { rows: 7, metres: 2.6, mortar: 0.55, pits: 0.5, damp: 0.9 });

/** A row of merlons along x from `x0` to `x1` on a wall top at `y`, its front at `z`, `d` thick. */
function merlons(stage, [x0, x1], y, z, d, texture) {
  for (let x = x0 + 0.35; x < x1 - 0.3; x += 1.1) box(stage, [x, y, z], [0.65, 0.75, d], texture);
}

/** A curtain wall from `x0` to `x1` with its face at `z`, `h` high and `d` thick, crenellated along its top. */
export function curtainWall(stage, [x0, x1], z, h, d = 2, texture = ashlarWall()) {
  box(stage, [(x0 + x1) / 2, 0, z], [x1 - x0, h, d], texture);
  box(stage, [(x0 + x1) / 2, h - 0.1, z - 0.12], [x1 - x0, 0.2, 0.14], stone(30, 8, 56, { rows: 2 }));
  merlons(stage, [x0, x1], h, z, 0.5, texture);
}

/**
 * A round tower at `base`, `r` across and `h` tall to its parapet: slit windows, a corbelled crenellated top
 * and a tall conical roof of slate with a pennant; `slits` lists their heights.
 */
export function tower(stage, base, r, h, { slits = [2.6, 5.2], pennant = '#b83030' } = {}) {
  const texture = ashlarWall();
  stage.at(base, [], () => {
    const around = Math.round((2 * Math.PI * r) / 2.6);
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [r * 1.08, 0],
        [r, 1.2],
        [r, h],
      ],
      texture,
      { repeatU: around, repeatV: h / 2.6 },
    );
    lathe(
      stage,
      [0, h, 0],
      1,
      [
        [r, 0],
        [r * 1.12, 0.35],
        [r * 1.12, 0.5],
      ],
      texture,
      { repeatU: around, repeatV: 0.2 },
    );
    for (let k = 0; k < 10; k++) {
      const a = (k / 10) * 2 * Math.PI + 0.3;
      stage.at([Math.cos(a) * r * 1.02, h + 0.5, Math.sin(a) * r * 1.02], [(-a * 180) / Math.PI + 90], () =>
        box(stage, [0, 0, -0.2], [0.55, 0.7, 0.4], texture),
      );
    }
    const slate = roofTiles(220, 12, 30);
    lathe(
      stage,
      [0, h + 0.5, 0],
      1,
      [
        [r * 1.05, 0],
        [r * 0.5, r * 1.1],
        [0.02, r * 2.2],
      ],
      slate,
      { repeatU: 3 },
    );
    for (const y of slits) box(stage, [0, y, -r - 0.005], [0.12, 0.7, 0.02], plain(), { tint: '#0e0c0a' });
    lathe(
      stage,
      [0, h + 0.5 + r * 2.2, 0],
      1,
      [
        [0.02, 0],
        [0.02, 1.2],
      ],
      plain(),
      IRON,
    );
    const flag = made(`pennant flag ${pennant}`, () =>
      painted(128, 48, `<path d="M0 0H128L96 24L128 48H0z" fill="${pennant}"/>`, [], { bump: 0.2 }),
    );
    stage.mesh(6, 1, (u, v) => [u * 1.1, h + 0.5 + r * 2.2 + 1.15 - v * 0.4 - u * 0.1, 0.1 * Math.sin(u * 6)], flag, {
      wrap: 0.8,
    });
  });
}

/**
 * The gatehouse front between two towers, `w` wide and `h` high with its face at z, pierced by an arch `aw` wide
 * rising to `ah`: the passage runs back `depth` under a barrel vault, the portcullis hangs raised in it to
 * `raised` above the road, and the oak gates stand open against the passage walls.
 */
export function gatehouse(stage, base, { w, h, aw, ah, depth = 3, raised = 1.8 }) {
  const texture = ashlarWall(34, 9, 50);
  const spring = ah - aw / 2;
  stage.at(base, [], () => {
    // The front: the piers either side, the wall over the arch, and the voussoirs round it.
    for (const side of [-1, 1]) box(stage, [(side * (w + aw)) / 4, 0, 0], [(w - aw) / 2, h, depth], texture);
    box(stage, [0, ah, 0], [aw, h - ah, depth], texture);
    // The arch: stone fills the corners between its curve and the square opening, front and back.
    for (const side of [-1, 1]) {
      for (const z of [0, depth])
        stage.mesh(
          8,
          1,
          (u, v) => {
            const a = (u * Math.PI) / 2;
            const [x, y] = [side * (aw / 2) * Math.cos(a), spring + (aw / 2) * Math.sin(a)];
            return [x + ((side * aw) / 2 - x) * v, y + (ah - y) * v, z];
          },
          texture,
        );
    }
    // The vault of the passage.
    stage.mesh(
      10,
      3,
      (u, v) => {
        const a = u * Math.PI;
        return [(aw / 2) * Math.cos(a), spring + (aw / 2) * Math.sin(a), v * depth];
      },
      texture,
      { repeatU: 2 },
    );
    box(stage, [0, h - 0.1, -0.12], [w, 0.2, 0.14], stone(30, 8, 56, { rows: 2 }));
    merlons(stage, [-w / 2, w / 2], h, 0, 0.5, texture);
    // The portcullis: a grid of iron-shod oak hanging in its groove just inside the arch, spiked at its foot.
    const iron = { tint: '#2a2826', spec: 0.5 };
    const top = ah + 0.5;
    for (let x = -aw / 2 + 0.2; x < aw / 2 - 0.1; x += 0.32) {
      box(stage, [x, raised, 0.35], [0.07, top - raised, 0.07], plain(), iron);
      lathe(
        stage,
        [x, raised - 0.18, 0.385],
        1,
        [
          [0.001, 0],
          [0.035, 0.18],
        ],
        plain(),
        iron,
      );
    }
    for (let y = raised + 0.25; y < top; y += 0.4) box(stage, [0, y, 0.33], [aw - 0.2, 0.06, 0.05], plain(), iron);
    // The gates, open back against the passage walls.
    for (const side of [-1, 1]) {
      stage.at([side * (aw / 2 - 0.1), 0, 1.0], [side * 88], () => {
        box(stage, [side * -0.8, 0, 0], [1.6, spring + 0.2, 0.12], wood('#5a3a22'));
        for (const y of [0.5, 1.6, 2.6]) box(stage, [side * -0.8, y, -0.02], [1.58, 0.08, 0.02], plain(), iron);
      });
    }
  });
}

/** A torch in an iron bracket on a wall at `at`, its face to -z, lit with `power`. */
export function wallTorch(stage, at, power = 0.8) {
  const flame = made('torch flame', () =>
    painted(
      32,
      64,
      '<path d="M16 2Q34 40 16 62Q-2 40 16 2" fill="#ff9a30"/><path d="M16 22Q26 46 16 60Q6 46 16 22" fill="#fff0b0"/>',
      [],
    ),
  );
  stage.at(at, [], () => {
    box(stage, [0, -0.1, -0.2], [0.04, 0.04, 0.2], plain(), IRON);
    lathe(
      stage,
      [0, -0.25, -0.22],
      1,
      [
        [0.02, 0],
        [0.045, 0.25],
        [0.05, 0.3],
      ],
      wood('#3a2616'),
    );
    stage.flat([-0.07, 0.28, -0.22], [0.14, 0, 0], [0, -0.24, 0], flame, { glow: 7 });
    stage.light([0, 0.2, -0.4], '#ffa860', power, { soft: 4 });
  });
}

/** A banner `w` wide and `h` long hanging from a wall top at `at`: a field of `field` with a `charge` colour cross. */
export function banner(stage, at, w, h, [field, charge] = ['#8a2424', '#e8c040']) {
  const cloth = made(`banner ${field} ${charge}`, () =>
    painted(
      128,
      320,
      `<path d="M0 0H128V290L64 320L0 290z" fill="${field}"/><path d="M54 0h20v320h-20zM0 110h128v20H0z" fill="${charge}"/>` +
        `<path d="M0 0H128V12H0z" fill="#2a1a10"/>`,
      [{ cells: [2, 8], octaves: 3, colour: '#1a0a08', strength: 0.8, offset: -0.35, name: 'banner folds' }],
      { bump: 0.6 },
    ),
  );
  stage.mesh(6, 6, (u, v) => add(at, [(u - 0.5) * w, -v * h, -0.05 - 0.04 * Math.sin(u * Math.PI * 3) * v]), cloth, {
    wrap: 0.6,
  });
}

/** A round of cheese in its waxed rind, `r` across and `h` deep, lying flat. */
function cheeseRound(stage, base, r, h, colour) {
  lathe(
    stage,
    base,
    1,
    [
      [r * 0.9, 0],
      [r, h * 0.15],
      [r, h * 0.85],
      [r * 0.9, h],
      [0.001, h],
    ],
    plain(),
    { tint: colour, spec: 0.25 },
  );
}

/** A loaf, an oval squashed on its base, crusted darker on top. */
function loaf(stage, base, [rx, ry, rz], yaw, random) {
  const crust = random.pick(['#a8682e', '#c08040', '#8a5428']);
  stage.at(base, [yaw], () =>
    stage.mesh(
      12,
      6,
      (u, v) => {
        const [a, b] = [u * 2 * Math.PI, (v * Math.PI) / 2];
        return [rx * Math.cos(b) * Math.cos(a), ry * Math.sin(b), rz * Math.cos(b) * Math.sin(a)];
      },
      plain(),
      { tint: crust, spec: 0.1 },
    ),
  );
}

/** A heap of round things: `count` balls of `r` piled on a patch `w` by `d`, colours picked from `colours`. */
function heap(stage, base, w, d, r, count, colours, random) {
  for (let k = 0; k < count; k++) {
    const layer = Math.floor(k / 6);
    const spread = 1 - layer * 0.3;
    const p = add(base, [random(-w / 2, w / 2) * spread, r * 0.8 + layer * r * 1.4, random(-d / 2, d / 2) * spread]);
    lathe(
      stage,
      add(p, [0, -r, 0]),
      r,
      [
        [0.001, 0],
        [0.7, 0.15],
        [1, 0.6],
        [0.95, 1.2],
        [0.6, 1.7],
        [0.001, 1.9],
      ],
      plain(),
      { tint: random.pick(colours), spec: 0.35 },
    );
  }
}

/** A shallow wicker basket, `r` across, of the kind that stands on a counter full of produce. */
function trug(stage, base, r) {
  lathe(
    stage,
    base,
    r,
    [
      [0.7, 0],
      [0.95, 0.25],
      [1, 0.45],
      [0.001, 0.45],
    ],
    straw(),
    { tint: '#b08850' },
  );
}

/**
 * Wares on a stall's counter and stock below it, so that no stall stands bare: `kind` is `dairy` (cheese rounds and
 * pale crocks), `bakery` (loaves heaped in trugs) or `greens` (baskets of roots and bunches hung from the rail). They
 * stand along the back of the counter, leaving its front for what a set hides, and in crates under it. The stall's
 * frame is the one `stall` was given.
 */
export function stallWares(stage, base, w, d, { yaw = 0, kind = 'greens' } = {}, random) {
  const counter = 0.85;
  const back = d * 0.4;
  stage.at(base, [yaw], () => {
    if (kind === 'dairy') {
      for (let x = -w / 2 + 0.25; x < w / 2 - 0.2; x += random(0.28, 0.36)) {
        const r = random(0.1, 0.14);
        const high = random.chance(0.5) ? 2 : 1;
        for (let k = 0; k < high; k++)
          cheeseRound(stage, [x, counter + k * 0.09, back], r, 0.085, random.pick(['#e8c050', '#d8a838', '#c8482e']));
      }
    } else if (kind === 'bakery') {
      for (let x = -w / 2 + 0.3; x < w / 2 - 0.2; x += 0.45) {
        trug(stage, [x, counter, back], 0.2);
        for (let k = 0; k < 3; k++)
          loaf(
            stage,
            [x + random(-0.08, 0.08), counter + 0.07, back + random(-0.06, 0.06)],
            [0.09, 0.06, 0.05],
            random(0, 180),
            random,
          );
      }
    } else {
      for (let x = -w / 2 + 0.3; x < w / 2 - 0.2; x += 0.5) {
        trug(stage, [x, counter, back], 0.2);
        heap(
          stage,
          [x, counter + 0.05, back],
          0.2,
          0.14,
          0.035,
          8,
          ['#c85a2a', '#e8a040', '#8a3a5a', '#6a8a2a'],
          random,
        );
      }
      // Bunches of greens hung head down from the rail along the front.
      for (let x = -w / 2 + 0.25; x < w / 2 - 0.2; x += random(0.25, 0.4))
        lathe(
          stage,
          [x, 1.62, -0.04],
          0.3,
          [
            [0.05, 0],
            [0.3, 0.35],
            [0.2, 0.9],
            [0.04, 1.1],
          ],
          leavesFor(),
          { tint: '#6a9a3a' },
        );
    }
    // Stock in open crates on the cobbles behind the counter's front board, showing over its top.
    for (const x of [-w / 4, w / 4]) {
      box(stage, [x, 0, 0.1], [w * 0.4, 0.35, d * 0.4], wood('#8a6a44'));
      heap(stage, [x, 0.3, 0.1 + d * 0.2], w * 0.35, d * 0.3, 0.05, 10, ['#b8482a', '#d8b040', '#7a9a3a'], random);
    }
  });
}

const leavesFor = () =>
  made('hung greens', () =>
    painted(
      64,
      64,
      '<rect width="64" height="64" fill="#5a8a2a"/>',
      [{ cells: [8, 8], octaves: 3, colour: '#2a4a14', strength: 1.2, offset: -0.4, name: 'hung greens' }],
      { bump: 0.8 },
    ),
  );

/**
 * A statue of a knight on a plinth, in weathered stone: the figure stands with a sword raised in one hand and a
 * shield on the other arm, a little taller than life. The plinth's front has a small square door let into it, and a
 * lettered plaque above that; its ledge takes things. `h` is the plinth's height.
 */
export function knightStatue(stage, base, { h = 1.1, yaw = 0, plaque = null } = {}) {
  const carved = stone(38, 6, 62, { rows: 3, metres: 1, mortar: 0.9, pits: 0.9, damp: 1.3 });
  const figure = plain();
  const look = { tint: '#b8b0a0', spec: 0.1 };
  stage.at(base, [yaw], () => {
    // The plinth: a base course, the die, a cornice.
    box(stage, [0, 0, -0.55], [1.1, 0.2, 1.1], carved);
    box(stage, [0, 0.2, -0.45], [0.9, h - 0.35, 0.9], carved);
    box(stage, [0, h - 0.15, -0.52], [1.04, 0.15, 1.04], carved);
    // The little door of the box in the die, and its iron ring.
    box(stage, [0, 0.36, -0.47], [0.3, 0.3, 0.02], wood('#4a3424'));
    lathe(
      stage,
      [0, 0.5, -0.48],
      1,
      [
        [0.025, 0],
        [0.025, 0.01],
      ],
      plain(),
      IRON,
    );
    if (plaque) stage.flat([-0.34, h - 0.2, -0.455], [0.68, 0, 0], [0, -0.2, 0], plaque, { spec: 0.5 });
    stage.rest([-0.4, h, -0.5], [0.4, h, -0.5], { room: 0.5, tag: 'table' });
    const y = h;
    // Legs apart, armoured; a surcoat to the knee; the body and the helmed head.
    for (const x of [-0.12, 0.12]) box(stage, [x, y, -0.08], [0.12, 0.8, 0.16], figure, look);
    lathe(
      stage,
      [0, y + 0.55, 0],
      1,
      [
        [0.26, 0],
        [0.22, 0.35],
        [0.19, 0.7],
        [0.001, 0.72],
      ],
      figure,
      look,
    );
    lathe(
      stage,
      [0, y + 1.25, 0],
      1,
      [
        [0.1, 0],
        [0.18, 0.05],
        [0.22, 0.2],
        [0.24, 0.42],
        [0.16, 0.56],
        [0.001, 0.6],
      ],
      figure,
      look,
    );
    lathe(
      stage,
      [0, y + 1.6, 0],
      1,
      [
        [0.12, 0],
        [0.13, 0.15],
        [0.12, 0.26],
        [0.001, 0.3],
      ],
      figure,
      look,
    );
    // The sword arm up, the blade above the head; the shield on the other arm.
    stage.at([0.26, y + 1.7, 0], [0, 0, -150], () => box(stage, [0, 0, -0.05], [0.09, 0.45, 0.1], figure, look));
    stage.at([0.42, y + 2.05, -0.02], [0, 0, 12], () => {
      box(stage, [0, 0, -0.02], [0.05, 0.7, 0.03], figure, look);
      box(stage, [0, -0.02, -0.04], [0.24, 0.04, 0.07], figure, look);
    });
    stage.at([-0.3, y + 0.95, -0.1], [20], () =>
      stage.mesh(
        6,
        6,
        (u, v) => {
          const width = 0.32 * Math.sqrt(Math.max(0, 1 - (v * 0.9) ** 2.2));
          return [(u - 0.5) * width, 0.35 - v * 0.6, -Math.cos((u - 0.5) * 2) * 0.05];
        },
        figure,
        look,
      ),
    );
  });
  stage.shows('statue');
}
