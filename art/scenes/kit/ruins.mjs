// The lost city: mossy blocks of pale limestone, carved friezes, flagstones split by roots, broken columns and
// fallen drums, ragged walls, a temple front over a great stair, hanging vines, ferns, and the green haze of the
// forest behind, lit by warm sun through the canopy.
import { seededRandom } from '../../lib/random.mjs';
import { dress } from './icons.mjs';
import { hsl } from './materials.mjs';
import { foliage } from './outdoor.mjs';
import { box, drooping, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add, length } from './vector.mjs';
import { limb } from './frontier.mjs';

/** `a` mixed with `b`, `share` of it `a`, as a hex colour. */
const mix = (a, b, share) => {
  const channel = (hex, at) => parseInt(hex.slice(at, at + 2), 16);
  return `#${[1, 3, 5]
    .map((at) =>
      Math.round(channel(a, at) * share + channel(b, at) * (1 - share))
        .toString(16)
        .padStart(2, '0'),
    )
    .join('')}`;
};
const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** Big limestone blocks in courses, weathered, green with moss along their tops and in the joints. */
export const mossyStone = (l = 62, { rows = 4, metres = 2.4 } = {}) =>
  once(`mossy stone ${l} ${rows} ${metres}`, () => {
    const random = seededRandom(`mossy stone ${l}`);
    const size = 512;
    const course = size / rows;
    let markup = `<rect width="${size}" height="${size}" fill="${hsl(80, 20, l * 0.32)}"/>`;
    for (let r = 0; r < rows; r++) {
      let x = -random(0, 120);
      while (x < size) {
        const w = random(1.2, 2.4) * course;
        markup += `<rect x="${x + 3}" y="${r * course + 3}" width="${w - 6}" height="${course - 6}" rx="6" fill="${hsl(38 + random(-6, 8), 16 + random(-4, 6), l + random(-8, 6))}"/>`;
        // Moss along the block's top edge.
        markup += `<path d="M${x + 3} ${r * course + 4}h${w - 6}v${random(4, 14)}q${-(w - 6) / 2} ${random(4, 18)} ${-(w - 6)} 0z" fill="${hsl(90, 40, 30)}" opacity=".7"/>`;
        x += w;
      }
    }
    return painted(
      size,
      size,
      markup,
      [
        { cells: [4, 4], octaves: 4, colour: '#3e5a24', strength: 1.5, offset: -0.75, name: 'moss' },
        { cells: [32, 32], octaves: 3, colour: '#3a3020', strength: 0.6, offset: -0.25, name: 'pits' },
        { cells: [3, 1], octaves: 3, colour: '#2a2418', strength: 0.8, offset: -0.45, name: 'rain streaks' },
      ],
      { metres, bump: 1.2 },
    );
  });

/**
 * Old temple stone: blocks darker and more worn than the court's, chipped at their corners, blackened in long
 * streaks where rain has run down the face for centuries, and green with moss along every ledge.
 */
export const weatheredStone = (l = 54, { rows = 3, metres = 2 } = {}) =>
  once(`weathered stone ${l} ${rows} ${metres}`, () => {
    const random = seededRandom(`weathered stone ${l}`);
    const size = 512;
    const course = size / rows;
    let markup = `<rect width="${size}" height="${size}" fill="${hsl(60, 18, l * 0.28)}"/>`;
    for (let r = 0; r < rows; r++) {
      let x = -random(0, 120);
      while (x < size) {
        const w = random(1.1, 2.2) * course;
        const [x0, y0, bw, bh] = [x + 4, r * course + 4, w - 8, course - 8];
        markup += `<rect x="${x0}" y="${y0}" width="${bw}" height="${bh}" rx="${random(4, 14)}" fill="${hsl(36 + random(-6, 8), 14 + random(-4, 6), l + random(-10, 6))}"/>`;
        // A chipped corner, and the shadow under the block's worn top edge.
        if (random.chance(0.4))
          markup += `<path d="M${x0 + bw} ${y0}l${-random(12, 30)} 0l${random(8, 24)} ${random(12, 30)}z" fill="${hsl(50, 16, l * 0.45)}"/>`;
        markup += `<rect x="${x0}" y="${y0 + bh - 6}" width="${bw}" height="6" fill="${hsl(40, 16, l * 0.6)}" opacity=".7"/>`;
        markup += `<path d="M${x0} ${y0 + 1}h${bw}v${random(5, 16)}q${-bw / 2} ${random(4, 20)} ${-bw} 0z" fill="${hsl(92, 42, 26)}" opacity=".8"/>`;
        x += w;
      }
    }
    // Rain streaks, dark and narrow, running down from the ledges.
    markup += repeat(34, () => {
      const [x, y, len] = [random(0, size), random(0, size * 0.6), random(60, 260)];
      return `<path d="M${x.toFixed(0)} ${y.toFixed(0)}q${random(-6, 6).toFixed(0)} ${(len / 2).toFixed(0)} ${random(-4, 4).toFixed(0)} ${len.toFixed(0)}" stroke="${hsl(50, 20, l * 0.35)}" stroke-width="${random(3, 12).toFixed(0)}" stroke-linecap="round" opacity="${random(0.3, 0.6).toFixed(2)}" fill="none"/>`;
    });
    return painted(
      size,
      size,
      markup,
      [
        { cells: [4, 4], octaves: 4, colour: '#34501e', strength: 1.5, offset: -0.7, name: 'old moss' },
        { cells: [32, 32], octaves: 3, colour: '#2a2418', strength: 0.7, offset: -0.25, name: 'old pits' },
        { cells: [6, 1], octaves: 3, colour: '#1e1a12', strength: 0.9, offset: -0.45, name: 'old streaks' },
      ],
      { metres, bump: 1.5 },
    );
  });

/**
 * A band of carved glyphs: faces, spirals and stepped frets in relief, worn and mossy, and the blue the carvers laid
 * in every groove still wet and bright in them.
 */
export const frieze = (l = 60) =>
  once(`frieze ${l}`, () => {
    const stoneColour = hsl(40, 18, l);
    const dark = '#1e5ab8';
    const glyph = (x, k) =>
      [
        `<rect x="${x + 8}" y="14" width="64" height="72" rx="14" fill="none" stroke="${dark}" stroke-width="6"/><circle cx="${x + 28}" cy="40" r="7" fill="${dark}"/><circle cx="${x + 52}" cy="40" r="7" fill="${dark}"/><path d="M${x + 26} 64h28" stroke="${dark}" stroke-width="6"/>`,
        `<path d="M${x + 40} 50m-4 0a4 4 0 1 1 8 0a12 12 0 1 1 -24 0a20 20 0 1 1 40 0a28 28 0 1 1 -56 0" fill="none" stroke="${dark}" stroke-width="5"/>`,
        `<path d="M${x + 6} 86V58H${x + 22}V38H${x + 40}V18H${x + 58}V38H${x + 74}" fill="none" stroke="${dark}" stroke-width="6"/>`,
      ][k % 3];
    return painted(
      480,
      100,
      `<rect width="480" height="100" fill="${stoneColour}"/><path d="M0 4H480M0 96H480" stroke="${dark}" stroke-width="6"/>` +
        repeat(6, (i) => glyph(i * 80, i)),
      [
        { cells: [6, 2], octaves: 4, colour: '#3e5a24', strength: 1.6, offset: -0.85, name: 'frieze moss' },
        { cells: [24, 6], octaves: 3, colour: '#2a2418', strength: 0.6, offset: -0.25, name: 'frieze pits' },
      ],
      { metres: 2.4, bump: 1.8 },
    );
  });

/**
 * A band of the carved frieze on the face from `origin` along `u` and down `v`, its glyphs the band's full height and
 * in their true proportion however long the band is; `upright` runs it up a standing stone instead, across `u`.
 */
export function carvedBand(stage, origin, u, v, l = 60, { upright = false } = {}) {
  // The frieze is drawn 4.8 times as long as it is high.
  const [across, down] = [length(u), length(v)];
  const uv = upright ? [0, 0, 0, 1, down / across / 4.8, 0] : [0, 0, across / down / 4.8, 0, 0, 1];
  stage.flat(origin, u, v, frieze(l), { uv, metres: Math.max(across, down) });
}

/** Flagstones seen from above, lifted and split, with grass and moss in every joint. */
export const flagstones = (l = 58) =>
  once(`flagstones ${l}`, () => {
    const random = seededRandom(`flagstones ${l}`);
    let markup = `<rect width="512" height="512" fill="${hsl(90, 34, 22)}"/>`;
    for (let r = 0; r < 5; r++) {
      let x = -random(0, 60);
      while (x < 512) {
        const w = random(70, 150);
        markup += `<rect x="${x + 5}" y="${r * 102 + 5}" width="${w - 10}" height="92" rx="8" fill="${hsl(40 + random(-6, 6), 14, l + random(-10, 8))}"/>`;
        if (random.chance(0.3))
          markup += `<path d="M${x + random(10, w - 10)} ${r * 102 + 6}l${random(-20, 20)} ${random(30, 90)}" stroke="#2a3018" stroke-width="3"/>`;
        x += w;
      }
    }
    return painted(
      512,
      512,
      markup,
      [
        { cells: [5, 5], octaves: 4, colour: '#3e5a24', strength: 1.4, offset: -0.7, name: 'flag moss' },
        { cells: [24, 24], octaves: 3, colour: '#2a2418', strength: 0.6, offset: -0.25, name: 'flag pits' },
      ],
      { metres: 2, bump: 1.0 },
    );
  });

/** A column of stacked drums, `r` thick, broken off at `h` with a jagged top; its top takes things. */
export function brokenColumn(stage, base, r, h, random, texture = mossyStone(66, { rows: 2, metres: 1.2 })) {
  lathe(
    stage,
    base,
    1,
    [
      [r * 1.45, 0],
      [r * 1.45, 0.25],
      [r * 1.15, 0.32],
      [r, 0.45],
      [r * 0.96, h * 0.9],
      [r * 0.94, h],
      [r * 0.5, h + random(-0.03, 0.04)],
      [0.001, h - 0.02],
    ],
    texture,
    { repeatV: 2 },
  );
  for (let y = 0.45 + 0.6; y < h - 0.1; y += 0.6)
    lathe(
      stage,
      add(base, [0, y, 0]),
      1,
      [
        [r * 0.99, 0],
        [r * 0.97, 0.02],
      ],
      texture,
      { tint: '#807060' },
    );
  stage.rest(add(base, [-r * 0.5, h, -r * 0.3]), add(base, [r * 0.5, h, -r * 0.3]), { room: 0.6, tag: 'table' });
}

/** A column drum fallen on its side, `r` thick and `len` long, lying along x, turned by `yaw`. */
export function fallenDrum(stage, base, r, len, yaw = 0, texture = mossyStone(64, { rows: 2, metres: 1.2 })) {
  stage.at(add(base, [0, r, 0]), [yaw, 0, 90], () =>
    lathe(
      stage,
      [0, -len / 2, 0],
      1,
      [
        [0.001, 0],
        [r, 0.01],
        [r, len - 0.01],
        [0.001, len],
      ],
      texture,
    ),
  );
  stage.at(base, [yaw], () =>
    stage.rest([-len * 0.3, r * 2, -r * 0.2], [len * 0.3, r * 2, -r * 0.2], { room: 0.6, tag: 'table' }),
  );
}

/**
 * A ruined wall along x from x0 to x1 at z, `d` thick, its courses tumbling to a ragged top between `low` and
 * `high`; the top of each standing block takes things.
 */
export function ruinedWall(stage, [x0, x1], z, d, [low, high], random, texture = mossyStone()) {
  const block = 0.6;
  for (let x = x0; x < x1 - 0.05; x += block) {
    const w = Math.min(block, x1 - x);
    const t = (x - x0) / (x1 - x0);
    const h = low + (high - low) * (0.5 + 0.5 * Math.sin(t * 5 + random(0, 1))) * random(0.7, 1);
    box(stage, [x + w / 2, 0, z + random(-0.03, 0.03)], [w + 0.01, h, d], texture);
    if (random.chance(0.5))
      box(stage, [x + w / 2 + random(-0.1, 0.1), h, z + 0.05], [w * 0.7, block * 0.5, d * 0.8], texture);
    stage.rest([x + 0.1, h + 0.005, z + 0.05], [x + w - 0.1, h + 0.005, z + 0.05], { room: 0.6, tag: 'table' });
  }
}

/**
 * A stepped temple at z = 0 of the frame, `w` wide: a great stair up its middle between cheek walls, four tiers of
 * weathered stone either side, each under a jutting cornice that throws a line of shadow, and on the platform a
 * shrine with pilasters beside its dark doorway, a frieze, and a stepped roof whose crest has partly fallen. The
 * stair's treads and the tiers' tops take things.
 */
export function templeStair(stage, { w, steps = 12, rise = 0.3, run = 0.42, doorway = [1.4, 2.2] }, random) {
  // Darker, older stone than the court's, streaked by rain down its faces.
  const stoneTexture = weatheredStone(54, { rows: 3, metres: 2 });
  const treads = weatheredStone(62, { rows: 1, metres: 1.4 });
  const stairW = w * 0.42;
  for (let k = 0; k < steps; k++) {
    // Worn treads, a few cracked and sunk out of true.
    const sink = random.chance(0.2) ? random(0.02, 0.06) : 0;
    box(stage, [random(-0.03, 0.03), k * rise - sink, k * run], [stairW, rise + 0.01, run + 0.02], treads);
    if (k % 2 === 0)
      stage.rest(
        [-stairW / 2 + 0.45, (k + 1) * rise, k * run + 0.12],
        [stairW / 2 - 0.45, (k + 1) * rise, k * run + 0.12],
        {
          room: 0.8,
          tag: 'floor',
        },
      );
  }
  const top = steps * rise;
  const back = steps * run;
  // Cheek walls either side of the stair, stepping up with it, their tops a little proud of the treads.
  for (const side of [-1, 1])
    for (let k = 0; k < steps; k += 2)
      box(stage, [side * (stairW / 2 + 0.16), 0, k * run], [0.32, (k + 2) * rise + 0.12, run * 2 + 0.02], stoneTexture);
  // The stepped body either side of the stair, each tier under a jutting cornice.
  for (let tier = 0; tier < 4; tier++) {
    const tw = w - tier * 0.9;
    const y = tier * (top / 4);
    for (const side of [-1, 1]) {
      const span = (tw - stairW) / 2 - 0.32;
      const inner = stairW / 2 + 0.32;
      // The top tier on the left has lost its outer blocks.
      const lost = tier === 3 && side === -1 ? 0.9 : 0;
      const mid = side * (inner + (span - lost) / 2);
      box(stage, [mid, y, tier * 0.9], [span - lost, top / 4 + 0.01, back + 3 - tier * 0.9], stoneTexture);
      box(stage, [mid, y + top / 4 - 0.16, tier * 0.9 - 0.14], [span - lost + 0.12, 0.18, 0.3], treads);
      stage.rest(
        [side * (inner + 0.3), y + top / 4 + 0.02, tier * 0.9 + 0.3],
        [side * (inner + span - lost - 0.3), y + top / 4 + 0.02, tier * 0.9 + 0.3],
        {
          room: 0.8,
          tag: 'table',
        },
      );
    }
  }
  // Blocks fallen from the broken tier, lying at the temple's foot.
  for (const [x, z, s, yaw] of [
    [-w / 2 + 0.6, -0.6, 0.55, 18],
    [-w / 2 + 1.5, -0.9, 0.42, -24],
  ])
    stage.at([x, 0, z], [yaw], () => box(stage, [0, 0, 0], [s * 1.3, s * 0.7, s], stoneTexture));
  // The shrine on the platform, its doorway dark between pilasters, a frieze over it, a stepped roof.
  const [dw, dh] = doorway;
  const sw = stairW + 1.6;
  const sh = dh + 1.6;
  stage.at([0, top, back + 0.2], [], () => {
    for (const side of [-1, 1]) {
      box(stage, [side * (dw / 2 + (sw - dw) / 4), 0, 0], [(sw - dw) / 2, dh, 2.4], stoneTexture);
      // Pilasters standing proud of the front, either side of the door and at the corners.
      for (const x of [dw / 2 + 0.18, sw / 2 - 0.18]) box(stage, [side * x, 0, -0.12], [0.36, dh, 0.26], treads);
    }
    box(stage, [0, dh, 0], [sw, sh - dh, 2.4], stoneTexture);
    carvedBand(stage, [-sw / 2, dh + 0.95, -0.02], [sw, 0, 0], [0, -0.7, 0], 52);
    // The roof in three receding slabs, and what is left of its crest.
    for (const [k, inset] of [0, 0.35, 0.75].entries())
      box(stage, [0, sh + k * 0.28, -0.2 + inset], [sw + 0.4 - inset * 2, 0.28, 2.8 - inset * 2], treads);
    box(stage, [-sw * 0.18, sh + 0.84, 0.9], [sw * 0.36, 0.5, 0.6], stoneTexture);
    box(stage, [sw * 0.12, sh + 0.84, 0.9], [0.3, 0.28, 0.6], stoneTexture);
    stage.rest([-sw * 0.3, sh + 1.34, 0.7], [-sw * 0.05, sh + 1.34, 0.7], { room: 0.6, tag: 'table' });
    stage.tiled(
      [-dw / 2, dh, 1.6],
      [dw, 0, 0],
      [0, -dh, 0],
      once('dark doorway', () =>
        painted(
          64,
          64,
          '<radialGradient id="d" cy=".8"><stop stop-color="#1a140c"/><stop offset="1" stop-color="#060402"/></radialGradient><rect width="64" height="64" fill="url(#d)"/>',
        ),
      ),
    );
    for (const side of [-1, 1]) stage.tiled([(side * dw) / 2, dh, 0], [0, 0, 1.6], [0, -dh, 0], stoneTexture);
    stage.rest([-dw / 2 - 0.6, 0.01, -0.4], [-dw / 2 - 0.1, 0.01, -0.4], { room: 1, tag: 'floor' });
    stage.rest([dw / 2 + 0.1, 0.01, -0.4], [dw / 2 + 0.6, 0.01, -0.4], { room: 1, tag: 'floor' });
  });
}

/** A curtain of hanging vines from `top` along x for `w`, trailing down by `drop`: strips of leaves on thin stems. */
export function hangingVines(stage, top, w, drop, random, { hue = 96, strands = 6 } = {}) {
  const strip = once(`vine strip ${hue}`, () => {
    const r = seededRandom(`vine strip ${hue}`);
    let markup = '<path d="M32 0Q26 128 34 256T30 512" stroke="#3a4a24" stroke-width="3" fill="none"/>';
    for (let y = 6; y < 500; y += r(9, 15)) {
      const side = r.chance(0.5) ? 1 : -1;
      const [len, colour] = [r(12, 22) * (1 - y / 900), hsl(hue + r(-12, 12), r(38, 52), r(24, 42))];
      markup += `<ellipse cx="${32 + side * len * 0.6}" cy="${y}" rx="${len * 0.65}" ry="${len * 0.3}" transform="rotate(${side * r(20, 50)} ${32 + side * len * 0.6} ${y})" fill="${colour}"/>`;
    }
    return painted(64, 512, markup, [], { bump: 0.6 });
  });
  for (let k = 0; k < strands; k++) {
    const x = -w / 2 + (w * (k + random(0.2, 0.8))) / strands;
    const length = drop * random(0.55, 1);
    const width = length / 7;
    stage.flat(add(top, [x - width / 2, 0, random(-0.1, 0.1)]), [width, 0, 0], [random(-0.1, 0.1), -length, 0], strip, {
      wrap: 0.5,
      uv: [0, 0, 1, 0, 0, length / drop],
    });
  }
}

/** Fern fronds in a fan, standing on the ground at each of `points` ([x, z]), `size` metres across. */
export function ferns(stage, points, size = 0.6) {
  const frond = once('fern', () => {
    const random = seededRandom('fern');
    const fronds = repeat(9, (i) => {
      const a = -80 + i * 20 + random(-6, 6);
      const len = random(70, 100);
      const leaflets = repeat(11, (k) => {
        const t = (k + 1) / 12;
        const w = (1 - t) * 16 + 4;
        const colour = `hsl(${(96 + random(-8, 8)) | 0},${(46 + random(-6, 6)) | 0}%,${(30 + random(-6, 12)) | 0}%)`;
        return [-1, 1]
          .map(
            (side) =>
              `<ellipse cx="${side * w * 0.55}" cy="${-len * t - w * 0.2}" rx="${w * 0.6}" ry="${Math.max(2.5, w * 0.22)}" transform="rotate(${side * -28} ${side * w * 0.55} ${-len * t - w * 0.2})" fill="${colour}"/>`,
          )
          .join('');
      });
      return `<g transform="translate(128 126) rotate(${a})"><path d="M0 0V${-len}" stroke="#3a5024" stroke-width="2.5"/>${leaflets}</g>`;
    });
    return painted(256, 128, fronds, [], { bump: 0.4 });
  });
  for (const [x, z] of points)
    stage.flat([x - size / 2, size * 0.5, z], [size, 0, 0], [0, -size * 0.5, 0], frond, { wrap: 0.6 });
}

/**
 * The forest behind, on a far card lit by itself: a pale green haze of distant crowns under a warm sky, darker
 * crowns nearer, and shafts of sun between them.
 */
export function forestBackdrop(stage, { z = 60, width = 120, height = 60, horizon = 0.7 } = {}) {
  const random = stage.randomFor('forest backdrop');
  const [W, H] = [1400, 700];
  const crowns = (base, r, colour, count, seed) => {
    const rr = seededRandom(`crowns ${seed}`);
    return repeat(count, () => {
      const [x, y, s] = [rr(-40, W + 40), base + rr(-40, 40), r * rr(0.6, 1.3)];
      return `<ellipse cx="${x}" cy="${y}" rx="${s}" ry="${s * 0.8}" fill="${colour}"/>`;
    });
  };
  const hy = H * horizon;
  const texture = painted(
    W,
    H,
    '<linearGradient id="s" x2="0" y2="1"><stop offset="0" stop-color="#8ab8d8"/><stop offset=".5" stop-color="#d8e8c8"/><stop offset="1" stop-color="#f0e0a8"/></linearGradient>' +
      `<rect width="${W}" height="${H}" fill="url(#s)"/>` +
      crowns(hy * 0.5, 70, '#9ab888', 60, 'far') +
      crowns(hy * 0.64, 80, '#6a8a58', 60, 'middle') +
      crowns(hy * 0.8, 90, '#4a6a3a', 60, 'near') +
      crowns(hy * 0.92, 80, '#34502a', 50, 'nearest') +
      `<rect y="${hy * 0.9}" width="${W}" height="${H}" fill="#3a5230"/>` +
      repeat(5, () => {
        const x = random(100, W - 100);
        return `<path d="M${x} 0L${x + 60} 0L${x + 240} ${H}L${x + 120} ${H}z" fill="#fff4d0" opacity=".12"/>`;
      }),
    [
      { cells: [40, 20], octaves: 3, colour: '#2a3a20', strength: 1.1, offset: -0.45, name: 'canopy texture' },
      { cells: [40, 20], octaves: 3, colour: '#d8e8a0', strength: 0.9, offset: -0.55, name: 'canopy light' },
    ],
    { bump: 0 },
  );
  stage.named('forest', () =>
    stage.flat([-width / 2, height * horizon, z], [width, 0, 0], [0, -height, 0], texture, { glow: 0.9 }),
  );
}

/** A great tree of the forest: a buttressed trunk `h` tall and a broad crown of many clumps. */
export function jungleTree(stage, base, h, random, { hue = 96, girth = 0.5 } = {}) {
  const trunk = once('smooth bark', () =>
    painted(
      128,
      256,
      '<rect width="128" height="256" fill="#6a5a48"/>',
      [
        { cells: [8, 2], octaves: 4, colour: '#3a3024', strength: 1.2, offset: -0.5, name: 'smooth bark furrows' },
        { cells: [4, 4], octaves: 3, colour: '#5a6a3a', strength: 1.2, offset: -0.6, name: 'bark moss' },
      ],
      { metres: 1.5, bump: 1.2 },
    ),
  );
  lathe(
    stage,
    base,
    1,
    [
      [girth * 2.2, 0],
      [girth * 1.3, 0.6],
      [girth, 1.6],
      [girth * 0.8, h * 0.7],
      [girth * 0.6, h * 0.85],
    ],
    trunk,
    { repeatV: 4 },
  );
  for (let k = 0; k < 5; k++) {
    const a = (k / 5) * 2 * Math.PI + random(-0.3, 0.3);
    limb(
      stage,
      add(base, [0, 1.4, 0]),
      add(base, [Math.cos(a) * girth * 3.2, 0, Math.sin(a) * girth * 2.4]),
      girth * 0.35,
      girth * 0.12,
      trunk,
      { sides: 6 },
    );
  }
  for (let k = 0; k < 4; k++) {
    const a = (k / 4) * 2 * Math.PI + random(-0.4, 0.4);
    limb(
      stage,
      add(base, [0, h * 0.7, 0]),
      add(base, [Math.cos(a) * h * 0.3, h * random(0.85, 0.95), Math.sin(a) * h * 0.15]),
      girth * 0.45,
      girth * 0.2,
      trunk,
      { sides: 6 },
    );
  }
  for (let k = 0; k < 14; k++) {
    const a = random(0, 2 * Math.PI);
    const d = random(0, h * 0.32);
    const r = h * random(0.1, 0.16);
    foliage(
      stage,
      add(base, [Math.cos(a) * d, h * random(0.82, 1.02), Math.sin(a) * d * 0.5]),
      [r, r * 0.7, r],
      hue + random(-8, 8),
      random,
      { detail: 0.7 },
    );
  }
}

/**
 * The great fig grown into the ruins at `base`: a vast fluted trunk `r` in radius flaring into roots that climb
 * over the stones round it, limbs reaching out of view, aerial roots hanging from them, and a crown of clumps.
 * Its roots take what creeps, and the ledges of its flare take what is set there.
 */
export function greatTree(stage, base, r, h, random, { hue = 94, reaching = [] } = {}) {
  const trunk = once('fig bark', () =>
    painted(
      128,
      256,
      '<rect width="128" height="256" fill="#6a6050"/>',
      [
        { cells: [12, 1], octaves: 4, colour: '#3a3226', strength: 1.4, offset: -0.55, name: 'fig flutes' },
        { cells: [4, 6], octaves: 3, colour: '#5a6a34', strength: 1.3, offset: -0.6, name: 'fig moss' },
        { cells: [6, 3], octaves: 3, colour: '#b0a68a', strength: 1.0, offset: -0.6, name: 'fig pale' },
      ],
      { metres: 2, bump: 1.6 },
    ),
  );
  // The trunk, fluted by many narrower stems fused together.
  lathe(
    stage,
    base,
    1,
    [
      [r * 1.6, 0],
      [r * 1.15, 0.8],
      [r, 2],
      [r * 0.9, h * 0.6],
      [r * 0.8, h],
    ],
    trunk,
    { repeatV: 4, repeatU: 3 },
  );
  for (let k = 0; k < 14; k++) {
    const a = (k / 14) * 2 * Math.PI + random(-0.15, 0.15);
    const [cx, cz] = [Math.cos(a), Math.sin(a)];
    // Each stem winds a little round the trunk as it climbs.
    const [ta, tr] = [a + random(0.3, 0.7), r * random(0.78, 0.9)];
    limb(
      stage,
      add(base, [Math.cos(ta) * tr, h * 0.75, Math.sin(ta) * tr]),
      add(base, [cx * r * 1.05, 0.4, cz * r * 1.05]),
      r * random(0.16, 0.24),
      r * random(0.26, 0.34),
      trunk,
      {
        sides: 7,
        bow: [cx * r * 0.15, 0, cz * r * 0.15],
      },
    );
  }
  for (let k = 0; k < 9; k++) {
    const a = (k / 9) * 2 * Math.PI + random(-0.2, 0.2);
    const [cx, cz] = [Math.cos(a), Math.sin(a)];
    // A root snaking out over the ground and the stones.
    const reach = r * random(2.6, 4);
    const end = add(base, [cx * reach, 0, cz * reach * 0.8]);
    limb(stage, add(base, [cx * r * 1.1, 1.0, cz * r * 1.1]), end, r * 0.28, r * 0.07, trunk, {
      sides: 7,
      bow: [0, random(0.3, 0.7), 0],
    });
    stage.peg(add(base, [cx * reach * 0.55, 0.55, cz * reach * 0.44 - 0.2]), {
      drop: 0.8,
      width: 0.3,
      groups: ['snake', 'lizard', 'snail', 'butterfly', 'bug', 'beetle', 'spider'],
    });
  }
  // Roots reaching far out to the given points, over whatever stands in their way.
  for (const [to, lift] of reaching) {
    // In two lengths: down from the trunk's flare, then along the ground or over the stones to the end.
    const from = add(base, [(to[0] - base[0]) * 0.12, 1.3, (to[2] - base[2]) * 0.12]);
    const knee = add(base, [
      (to[0] - base[0]) * 0.4,
      Math.max(0.12, to[1] * 0.7 + lift * 0.4),
      (to[2] - base[2]) * 0.4,
    ]);
    limb(stage, from, knee, r * 0.32, r * 0.2, trunk, { sides: 7, bow: [0, lift * 0.3, 0] });
    limb(stage, knee, add(to, [0, 0.04, 0]), r * 0.2, r * 0.05, trunk, { sides: 7, bow: [0, lift * 0.5, 0] });
  }
  // Limbs going up out of view, with aerial roots hanging from them.
  const strand = once('aerial root', () => painted(16, 64, '<rect width="16" height="64" fill="#8a7a62"/>'));
  for (let k = 0; k < 5; k++) {
    const a = ((k - 2) / 2) * 1.1 + random(-0.2, 0.2);
    const from = add(base, [Math.sin(a) * r * 0.5, h * 0.8, 0]);
    const to = add(base, [Math.sin(a) * h * 0.7, h * random(1.1, 1.4), random(-1, 1)]);
    limb(stage, from, to, r * 0.45, r * 0.18, trunk, { sides: 7 });
    for (let s = 0; s < 4; s++) {
      const t = random(0.3, 0.9);
      const top = add(from, [(to[0] - from[0]) * t, (to[1] - from[1]) * t, (to[2] - from[2]) * t]);
      limb(
        stage,
        top,
        add(top, [random(-0.2, 0.2), -top[1] + random(0.3, 2.5), random(-0.2, 0.2)]),
        0.03,
        0.02,
        strand,
        { sides: 4 },
      );
    }
  }
  for (let k = 0; k < 18; k++) {
    const a = random(-1.4, 1.4);
    const r0 = h * random(0.14, 0.22);
    foliage(
      stage,
      add(base, [Math.sin(a) * h * 0.75, h * random(1.15, 1.5), random(-1.5, 1.5)]),
      [r0, r0 * 0.7, r0],
      hue + random(-8, 8),
      random,
      { detail: 0.7 },
    );
  }
  // A ledge in the flare of the trunk either side, where offerings were once left.
  for (const side of [-1, 1])
    stage.rest(add(base, [side * r * 1.25, 0.9, -r * 0.95]), add(base, [side * r * 0.7, 1.05, -r * 1.2]), {
      room: 0.6,
      tag: 'table',
    });
}

/** A stone doorway of two jambs and a lintel, `w` wide and `h` high, at z = 0 of the frame; its lintel takes things. */
export function stoneDoorway(stage, w, h, { depth = 0.7 } = {}) {
  const texture = mossyStone(62, { rows: 3, metres: 1.6 });
  for (const side of [-1, 1]) box(stage, [side * (w / 2 + 0.3), 0, 0], [0.6, h, depth], texture);
  box(stage, [0, h, -0.05], [w + 1.5, 0.6, depth + 0.1], texture);
  carvedBand(stage, [-w / 2 - 0.7, h + 0.5, -0.06], [w + 1.4, 0, 0], [0, -0.4, 0], 60);
  stage.rest([-w / 2 - 0.5, h + 0.6, 0.1], [w / 2 + 0.5, h + 0.6, 0.1], { room: 0.6, tag: 'table' });
}

/** Falling water: bright streaks over a deeper green-white, to hang as a sheet from a lip of rock. */
export const fallingWater = () =>
  once('falling water', () => {
    const random = seededRandom('falling water');
    const streaks = repeat(90, () => {
      const [x, w] = [random(0, 256), random(2, 7)];
      return `<rect x="${x}" y="0" width="${w}" height="512" fill="#f4fbff" opacity="${random(0.25, 0.7).toFixed(2)}"/>`;
    });
    return painted(
      256,
      512,
      '<linearGradient id="w" x2="0" y2="1"><stop stop-color="#a8d0c8"/><stop offset="1" stop-color="#e8f4f0"/></linearGradient>' +
        `<rect width="256" height="512" fill="url(#w)"/>${streaks}`,
      [{ cells: [16, 2], octaves: 3, colour: '#5a8a84', strength: 0.9, offset: -0.35, name: 'water depth' }],
      { bump: 0.2 },
    );
  });

/** Still water of a pool, green in the shallows and dark in the deep, rippled with light, lying at `y`. */
export function pool(stage, [x0, x1], [z0, z1], y, { colour = '#3a6a60' } = {}) {
  const water = once(`pool ${colour}`, () =>
    painted(
      512,
      512,
      `<rect width="512" height="512" fill="${colour}"/>` +
        repeat(60, (i) => {
          const [x, yy, w] = [(i * 97) % 512, (i * 53) % 512, 20 + (i % 5) * 12];
          return `<path d="M${x} ${yy}q${w / 2} -4 ${w} 0" stroke="#d8f0e8" stroke-width="2" fill="none" opacity=".45"/>`;
        }),
      [{ cells: [4, 4], octaves: 3, colour: '#16302c', strength: 1.2, offset: -0.5, name: 'pool depth' }],
      { bump: 0.1, metres: 3 },
    ),
  );
  stage.tiled([x0, y, z1], [x1 - x0, 0, 0], [0, 0, z0 - z1], water, { spec: 0.7 });
}

/**
 * The falls mirrored in the pool below them, broken by ripples: bright dashes lying on the water from (x, z) towards
 * the eye, `w` across and `length` long, thinning as they come away from the falls.
 */
export function reflection(stage, [x, y, z], w, length) {
  const dashes = once('falls reflection', () => {
    const random = seededRandom('falls reflection');
    return painted(
      128,
      256,
      repeat(60, () => {
        const far = random() ** 1.6;
        const [cy, half] = [far * 250 + 3, (0.35 + 0.65 * (1 - far)) * random(0.3, 1) * 60];
        const cx = 64 + random(-1, 1) * (60 - half);
        return `<rect x="${(cx - half).toFixed(1)}" y="${cy.toFixed(1)}" width="${(half * 2).toFixed(1)}" height="${random(5, 10).toFixed(1)}" rx="3" fill="${hsl(172, 30, random(70, 92))}"/>`;
      }),
      [],
      { bump: 0 },
    );
  });
  stage.flat([x - w / 2, y, z], [w, 0, 0], [0, 0, -length], dashes, { glow: 0.7 });
}

/** Rings spreading on still water, lying at (x, y, z), `w` across. */
export function ripples(stage, [x, y, z], w) {
  const rings = once('ripples', () =>
    painted(
      256,
      128,
      repeat(4, (k) => {
        const r = 30 + k * 26;
        return `<ellipse cx="128" cy="64" rx="${r}" ry="${r * 0.48}" fill="none" stroke="${hsl(170, 25, 80 - k * 6)}" stroke-width="${9 - k * 1.5}"/>`;
      }),
      [],
      { bump: 0 },
    ),
  );
  stage.flat([x - w / 2, y, z + w * 0.25], [w, 0, 0], [0, 0, -w * 0.5], rings, { glow: 0.5 });
}

/** Foam where falling water meets the pool: white blobs lying on the water round (x, z), `w` across. */
export function foam(stage, [x, y, z], w) {
  const froth = once('foam', () => {
    const random = seededRandom('foam');
    return painted(
      256,
      128,
      repeat(70, () => {
        const [cx, cy, r] = [random(20, 236), random(20, 108), random(6, 20)];
        return `<ellipse cx="${cx}" cy="${cy}" rx="${r}" ry="${r * 0.6}" fill="${hsl(170, 30, random(84, 97))}"/>`;
      }),
      [],
      { bump: 0.3 },
    );
  });
  stage.flat([x - w / 2, y, z + w * 0.3], [w, 0, 0], [0, 0, -w * 0.6], froth, { glow: 0.9 });
}

/**
 * Water pouring over a lip, as ropes with gaps between them that show what lies behind: glassy green in each rope's
 * core, white where it breaks, with pulses of foam running down it. `gaps` is the share of the width left open.
 */
const ropeWater = (name, { gaps, light }) =>
  once(`rope water ${name}`, () => {
    const random = seededRandom(`rope water ${name}`);
    const ropes = [];
    // Ropes close together in the middle of the sheet, thinning and parting towards its edges.
    for (let x = -4; x < 260; ) {
      const edge = Math.abs(x - 128) / 128;
      const w = random(5, 16) * (1 - 0.55 * edge);
      if (!random.chance(gaps * (0.4 + edge))) ropes.push([x + w / 2, w]);
      x += w * random(0.75, 1.05);
    }
    const markup = ropes.map(([cx, w]) => {
      // Each edge sways a little, with a period that divides the tile so that it repeats down the fall.
      const sway = random(0.6, 2.4);
      const phase = random(0, 6.3);
      const edge = (side) =>
        Array.from({ length: 17 }, (_, k) => {
          const y = k * 32;
          const x = cx + side * w * 0.5 + sway * Math.sin((y / 512) * Math.PI * 4 + phase + side);
          return `${k ? 'L' : 'M'}${x.toFixed(1)} ${y}`;
        });
      const outline = [...edge(-1), ...edge(1).reverse()].join('') + 'Z';
      const body = hsl(172 + random(-6, 6), 34, light + random(-10, 6));
      let rope = `<path d="${outline}" fill="${body}"/>`;
      // A bright core down the rope, and darker water at its edges where it turns from the light.
      rope += `<rect x="${(cx - w * 0.18).toFixed(1)}" y="0" width="${(w * 0.36).toFixed(1)}" height="512" fill="${hsl(170, 30, light + 22)}" opacity=".8"/>`;
      rope += `<rect x="${(cx + w * 0.3).toFixed(1)}" y="0" width="${(w * 0.2).toFixed(1)}" height="512" fill="${hsl(176, 40, light - 18)}" opacity=".7"/>`;
      // Pulses of white foam, drawn twice where they cross the tile's end so that the fall runs on unbroken.
      for (let k = 0; k < 6; k++) {
        const [y, h] = [random(0, 512), random(10, 40)];
        for (const dy of [0, -512, 512])
          rope += `<ellipse cx="${cx.toFixed(1)}" cy="${(y + dy).toFixed(1)}" rx="${(w * 0.48).toFixed(1)}" ry="${h.toFixed(1)}" fill="${hsl(176, 24, random(88, 97))}" opacity="${random(0.55, 0.9).toFixed(2)}"/>`;
      }
      return rope;
    });
    return painted(
      256,
      512,
      markup.join(''),
      [{ cells: [24, 3], octaves: 3, colour: '#2e5e58', strength: 0.7, offset: -0.35, name: 'rope depth' }],
      { bump: 0.5 },
    );
  });

/** The smooth glassy tongue of water as it leaves the lip, before it breaks into ropes. */
const lipWater = () =>
  once('lip water', () =>
    painted(
      256,
      64,
      '<linearGradient id="g" x2="0" y2="1"><stop stop-color="#3e7a70"/><stop offset=".6" stop-color="#7ab8a8"/>' +
        '<stop offset="1" stop-color="#d8f0ea"/></linearGradient><rect width="256" height="64" fill="url(#g)"/>' +
        repeat(40, (i) => {
          const x = (i * 53) % 256;
          return `<rect x="${x}" y="0" width="${2 + (i % 3)}" height="64" fill="#e8fff8" opacity="${0.2 + (i % 4) * 0.12}"/>`;
        }),
      [],
      { bump: 0.2 },
    ),
  );

/**
 * Spray: a cloud of fine drops, thick at its foot and thinning upwards and outwards. Each drop is solid, so that the
 * cloud stands as a stipple over whatever is behind it and softens into mist when the picture is halved.
 */
const sprayCloud = () =>
  once('spray', () => {
    const random = seededRandom('spray');
    const drops = repeat(2600, () => {
      // Most drops low and near the middle; a few flung high and wide.
      const up = random() ** 1.8;
      const out = (random() - 0.5) * (0.55 + up * 0.5) * 2;
      const [cx, cy] = [128 + out * 124, 250 - up * 240];
      return `<circle cx="${cx.toFixed(1)}" cy="${cy.toFixed(1)}" r="${random(0.8, 2.4 - up).toFixed(2)}" fill="${hsl(180, 30, random(86, 98))}"/>`;
    });
    // A solid white boil where the falls strike, under the drops.
    const boil = repeat(26, () => {
      const [cx, r] = [128 + random(-70, 70), random(10, 28)];
      return `<ellipse cx="${cx.toFixed(1)}" cy="${(256 - r * 0.5).toFixed(1)}" rx="${r.toFixed(1)}" ry="${(r * 0.8).toFixed(1)}" fill="${hsl(178, 22, random(88, 97))}"/>`;
    });
    return painted(256, 256, boil + drops, [], { bump: 0 });
  });

/**
 * Falls pouring from a lip at `top` (x, y, z of the lip's middle) `w` wide down to the pool at y = 0: a glassy tongue
 * at the lip, then two sheets of ropes, the one behind darker, that curve out and widen as they drop, and a boil of
 * white water and spray at their foot.
 */
export function cascade(stage, [x, top, z], w, { reach = 0.9, spread = 0.4 } = {}) {
  // A sheet begins `v0` down the fall, and raggedly when `ragged`: its columns start at heights of their own.
  const sheet = (v0, push, grow, texture, options, ragged = 0) =>
    stage.mesh(
      ragged ? 12 : 6,
      14,
      (u, v) => {
        const start = v0 + ragged * Math.sin(u * 29.3 + 0.7) * Math.cos(u * 9.1);
        const t = start + (1 - start) * v;
        // Out from the lip fast at first, then falling nearly plumb.
        const out = reach * push * Math.sqrt(t);
        const half = w / 2 + spread * grow * t;
        return [x + (u - 0.5) * 2 * half, top * (1 - t) + 0.04, z - out];
      },
      texture,
      options,
    );
  const repeatV = Math.max(1, Math.round(top / 2));
  sheet(0.02, 0.82, 0.6, ropeWater('behind', { gaps: 0.08, light: 46 }), { glow: 0.35, wrap: 0.6, repeatV });
  sheet(0.06, 1, 1, ropeWater('front', { gaps: 0.3, light: 64 }), { glow: 0.5, wrap: 0.5, spec: 0.6, repeatV });
  // Lower down the water has broken up and caught the air: whiter, in looser ropes, a little in front.
  sheet(0.45, 1.06, 1.15, ropeWater('broken', { gaps: 0.45, light: 80 }), { glow: 0.6, wrap: 0.5, repeatV }, 0.14);
  // The tongue over the lip, curving down into the ropes.
  stage.mesh(
    6,
    3,
    (u, v) => {
      const t = 0.09 * v;
      return [
        x + (u - 0.5) * (w + 0.06),
        top * (1 - t) + 0.05 + 0.1 * Math.sin(v * 1.6),
        z - reach * Math.sqrt(t) + 0.15 * (1 - v),
      ];
    },
    lipWater(),
    { glow: 0.4, spec: 0.9, wrap: 0.4 },
  );
  // Spray in three veils, the widest nearest, rising from the boil round the falls' foot.
  const foot = z - reach;
  for (const [k, s, h] of [
    [0, 1.5, 1.6],
    [1, 1.15, 2.6],
    [2, 1.9, 1.1],
  ])
    stage.flat(
      [x - (w / 2 + spread) * s, h, foot + 0.35 - k * 0.35],
      [(w + 2 * spread) * s, 0, 0],
      [0, -h - 0.05, 0],
      sprayCloud(),
      { glow: 0.85 },
    );
}

/**
 * Dead leaves strewn over the near ground, `count` of them between `near` and `far` metres deep, each at most
 * `spread` times `width(z)` either side of the middle; no set lists a leaf then.
 */
export async function leafLitter(stage, { count, near, far, spread, width }) {
  const random = stage.randomFor('dressing');
  for (let i = 0; i < count; i++) {
    const z = random(near, far);
    await dress(
      stage,
      random.pick(['fallen-leaf', 'leaf-fluttering-in-wind']),
      [random(-spread, spread) * width(z), 0.005, z],
      {
        size: 0.14,
        pose: 'l',
        turn: random(-60, 60),
        group: 'leaf',
      },
    );
  }
}

/**
 * The lost city far off, on a card lit by itself: its sky, the sun's glow, a `skyline` rising out of the forest
 * (`temples`, stepped pyramids with a shrine on top; `towers`, tall broken towers and a fallen arch; `gorge`, the
 * cliffs of a river gorge with a far fall of water between them), the forest crowns before it in ranks, darker as
 * they come nearer, and level bands of mist between the ranks. `sky` is its top, middle and horizon colours;
 * `crowns` the hue and lightness of the nearest crowns.
 */
export function cityBackdrop(
  stage,
  {
    z = 60,
    width = 150,
    height = 55,
    y0 = -2,
    sky = ['#8ab0c0', '#c8d8b0', '#f0e0a8'],
    sun = [0.6, 0.3],
    skyline = 'temples',
    crowns = [100, 24],
    base = 0.82,
    glow = 0.8,
  },
) {
  const name = `city backdrop ${skyline} ${sky.join(' ')} ${sun.join(' ')} ${crowns.join(' ')} ${base}`;
  const texture = once(name, () => {
    const random = seededRandom(name);
    const [W, H] = [1400, 600];
    const haze = sky[2];
    let markup =
      `<linearGradient id="s" x2="0" y2="1"><stop stop-color="${sky[0]}"/><stop offset=".5" stop-color="${sky[1]}"/><stop offset="1" stop-color="${sky[2]}"/></linearGradient>` +
      `<radialGradient id="g"><stop stop-color="#fffae0"/><stop offset=".25" stop-color="#fff4c8" stop-opacity=".7"/><stop offset="1" stop-color="#fff0c0" stop-opacity="0"/></radialGradient>` +
      `<linearGradient id="m" x2="0" y2="1"><stop stop-color="${haze}" stop-opacity="0"/><stop offset=".5" stop-color="${haze}" stop-opacity=".85"/><stop offset="1" stop-color="${haze}" stop-opacity="0"/></linearGradient>` +
      `<rect width="${W}" height="${H}" fill="url(#s)"/>` +
      `<ellipse cx="${W * sun[0]}" cy="${H * sun[1]}" rx="360" ry="260" fill="url(#g)"/>`;
    // The skyline, pale with distance, in the colour of the haze darkened a little.
    const far = (k) => mix(haze, '#30402c', k / 100);
    const farColour = [far(78), far(68), far(58)];
    // `base` is where the skyline rises from the forest, as a share of the card's height from its top.
    const B = H * base;
    if (skyline === 'temples') {
      for (const [cx, lift, w, tiers, shade] of [
        [W * 0.2, 10, 200, 6, 0],
        [W * 0.5, 0, 300, 8, 1],
        [W * 0.82, 20, 160, 5, 0],
        [W * 0.66, 30, 110, 4, 2],
      ]) {
        let d = '';
        const step = 18;
        const foot = B - lift;
        for (let t = 0; t < tiers; t++) {
          const half = (w / 2) * (1 - t / (tiers + 1));
          d += `M${cx - half} ${foot - t * step}h${half * 2}v${-step}h${-half * 2}z`;
        }
        const top = foot - tiers * step;
        const shrine = w * 0.14;
        d += `M${cx - shrine} ${top}v${-step * 1.6}h${shrine * 2}v${step * 1.6}z`;
        markup += `<path d="${d}" fill="${farColour[shade]}"/>`;
        // The stair up the middle of the front, lighter than the tiers, and the shrine's dark door.
        markup += `<path d="M${cx - w * 0.06} ${foot}L${cx - shrine * 0.5} ${top}h${shrine}L${cx + w * 0.06} ${foot}z" fill="${far(86)}"/>`;
        markup += `<rect x="${cx - shrine * 0.35}" y="${top - step * 1.2}" width="${shrine * 0.7}" height="${step}" fill="${far(45)}"/>`;
      }
    } else if (skyline === 'towers') {
      for (const [cx, lift, w, h, shade] of [
        [W * 0.14, 0, 50, 170, 1],
        [W * 0.3, 10, 66, 120, 0],
        [W * 0.72, 5, 56, 190, 1],
        [W * 0.88, 15, 44, 110, 2],
      ]) {
        // A tower narrowing in stages, its top broken off at a slant.
        const foot = B - lift;
        let d = `M${cx - w / 2} ${foot}`;
        for (let k = 0; k < 3; k++) d += `v${-h / 3}h${w * 0.08}`;
        const bite = random(0.1, 0.3) * h;
        d += `l${w * 0.3} ${-random(4, 20)}l${w * 0.2} ${bite * 0.6}l${w * 0.14} ${-bite * 0.4}`;
        d += `L${cx + w / 2 - w * 0.24} ${foot - h + bite}`;
        for (let k = 0; k < 3; k++) d += `h${w * 0.08}v${h / 3}`;
        d += 'z';
        markup += `<path d="${d}" fill="${farColour[shade]}"/>`;
        for (let k = 0; k < 3; k++)
          markup += `<rect x="${cx - 4}" y="${foot - h * (0.3 + k * 0.22)}" width="8" height="14" rx="4" fill="${far(40)}"/>`;
      }
      // A great arch between them, one side broken short.
      markup += `<path d="M${W * 0.44} ${B}V${B - 100}A${W * 0.07} ${W * 0.07} 0 0 1 ${W * 0.575} ${B - 110}V${B - 70}h-22V${B - 98}A${W * 0.05} ${W * 0.05} 0 0 0 ${W * 0.466} ${B - 90}V${B}z" fill="${farColour[0]}"/>`;
    } else {
      // The gorge: walls of layered rock on both sides, ledges lit along their tops, and the far fall between.
      for (const side of [-1, 1]) {
        let d = side < 0 ? `M0 ${H}V0` : `M${W} ${H}V0`;
        for (let y = 0; y < B; y += random(30, 60)) {
          const x = side < 0 ? random(330, 470) - y * 0.25 : W - random(330, 470) + y * 0.25;
          d += `L${x} ${y}`;
        }
        d += side < 0 ? `L${W * 0.36} ${B}L${W * 0.36} ${H}z` : `L${W * 0.64} ${B}L${W * 0.64} ${H}z`;
        markup += `<path d="${d}" fill="${farColour[1]}"/>`;
        for (let y = 20; y < B; y += random(26, 50)) {
          const x = side < 0 ? 0 : W * 0.64;
          markup += `<rect x="${x}" y="${y}" width="${W * 0.36}" height="${random(2, 5)}" fill="${far(88)}" opacity=".5"/>`;
        }
      }
      markup += `<path d="M${W * 0.48} ${B - 260}Q${W * 0.5} ${B - 270} ${W * 0.52} ${B - 260}L${W * 0.535} ${B}H${W * 0.465}z" fill="#eef4ee" opacity=".75"/>`;
      markup += `<ellipse cx="${W * 0.5}" cy="${B}" rx="${W * 0.12}" ry="40" fill="#f4f8f0" opacity=".6"/>`;
    }
    // Ranks of crowns, each nearer one darker and greener, a band of mist lying in front of each. A crown is a
    // cluster of lobes, not one round ball.
    for (let rank = 0; rank < 3; rank++) {
      const top = B - 30 + rank * 40;
      const colour = hsl(crowns[0] + 14 - rank * 7, 20 + rank * 8, crowns[1] + 34 - rank * 14);
      let d = '';
      for (let x = -40; x < W + 60; x += random(40, 90)) {
        const r = random(22, 40) + rank * 6;
        for (let lobe = 0; lobe < 4; lobe++) {
          const [lx, ly, lr] = [x + random(-r, r), top + random(-r * 0.6, r * 0.3), r * random(0.4, 0.75)];
          d += `M${lx - lr} ${ly + 20}a${lr} ${lr * 0.85} 0 1 1 ${lr * 2} 0z`;
        }
      }
      markup += `<g fill="${colour}"><path d="${d}"/><rect y="${top + 18}" width="${W}" height="${H}"/></g>`;
      markup += `<rect y="${top - 14}" width="${W}" height="40" fill="url(#m)"/>`;
    }
    return painted(
      W,
      H,
      markup,
      [
        { cells: [10, 5], octaves: 4, colour: haze, strength: 1, offset: -0.55, name: `${name} mist` },
        { cells: [40, 20], octaves: 3, colour: '#1e2a18', strength: 0.8, offset: -0.45, name: `${name} leaves` },
      ],
      { bump: 0 },
    );
  });
  stage.named('forest', () =>
    stage.flat([-width / 2, y0 + height, z], [width, 0, 0], [0, -height, 0], texture, { glow }),
  );
}

/**
 * Ruins half swallowed by the forest, between the court and the far backdrop: from x0 to x1 at depth `z`, up to `h`
 * high, broken walls and mounds of fallen blocks under heaps of leaves, one card a stretch of 5 to 9 metres.
 */
export function overgrownRuins(stage, [x0, x1], z, h, random, { hue = 96, light = 22, stone = 44 } = {}) {
  for (let x = x0, k = 0; x < x1; k++) {
    const w = random(5, 9);
    const variant = k % 4;
    const texture = once(`overgrown ruins ${variant} ${hue} ${light} ${stone}`, () => {
      const rr = seededRandom(`overgrown ruins ${variant} ${hue} ${light}`);
      const [W, H] = [640, 400];
      let markup = '';
      // The masonry: a wall with a ragged top, here and there a doorway or a stepped mound.
      let d = `M0 ${H}`;
      for (let px = 0; px <= W; px += rr(30, 80)) d += `L${px} ${rr(110, 250)}h${rr(10, 40)}`;
      d += `L${W} ${H}z`;
      markup += `<path d="${d}" fill="${hsl(40, 14, stone * 0.7)}"/>`;
      for (let row = 0; row < 8; row++)
        markup += `<path d="M0 ${130 + row * 34}H${W}" stroke="${hsl(40, 14, stone * 0.45)}" stroke-width="3" opacity=".6"/>`;
      if (variant % 2 === 0) {
        const dx = rr(160, 460);
        markup += `<path d="M${dx} ${H}V280a34 34 0 0 1 68 0V${H}z" fill="${hsl(60, 20, 8)}"/>`;
      }
      // Leaves heaped over the tops and pouring down the faces.
      for (let i = 0; i < 70; i++) {
        const [cx, cy, r] = [rr(-20, W + 20), rr(60, 260) + (i % 3) * 40, rr(24, 60)];
        markup += `<ellipse cx="${cx}" cy="${cy}" rx="${r}" ry="${r * 0.75}" fill="${hsl(hue + rr(-10, 10), rr(28, 44), light * rr(0.7, 1.3))}"/>`;
      }
      for (let i = 0; i < 14; i++) {
        const vx = rr(0, W);
        markup += `<path d="M${vx} ${rr(120, 220)}q${rr(-12, 12)} 80 ${rr(-6, 6)} ${rr(90, 170)}" stroke="${hsl(hue, 36, light * 0.9)}" stroke-width="${rr(6, 14)}" fill="none"/>`;
      }
      return painted(
        W,
        H,
        markup,
        [{ cells: [12, 8], octaves: 3, colour: '#1a2414', strength: 1, offset: -0.5, name: `ruin leaves ${variant}` }],
        { bump: 0.8 },
      );
    });
    const hh = h * random(0.75, 1.05);
    stage.flat([x, hh, z + random(-0.6, 0.6)], [w, 0, random(-0.5, 0.5)], [0, -hh - 0.1, 0], texture, {
      wrap: 0.6,
      metres: Math.max(w, hh),
    });
    x += w * random(0.75, 0.95);
  }
}

/**
 * One frond of the lost city's own plants, drawn stalk end at the top of the picture and tip at the bottom.
 * Kinds: `maidenhair` (fans of small round leaflets on a black wiry stem, the fern of wet stone), `sword` (a stiff
 * narrow frond of many fine leaflets, blue-green), `strap` (the undivided wavy leaf of a nest fern, apple green with a
 * dark midrib), `rush` (a slender stem with a seed head, for wet ground by water).
 */
const frondPicture = (kind, wantedHue, wantedLight) => {
  const [hue, light] = [Math.round(wantedHue / 8) * 8, Math.round(wantedLight / 5) * 5];
  return once(`city frond ${kind} ${hue} ${light}`, () => {
    const random = seededRandom(`city frond ${kind} ${hue}`);
    const [w, h] = [192, 512];
    const stem = kind === 'maidenhair' ? '#1c140e' : hsl(hue - 16, 40, light * 0.75);
    let markup = '';
    if (kind === 'maidenhair') {
      for (let k = 1; k < 16; k++) {
        const y = 20 + k * 30;
        const reach = 70 * Math.sin((Math.PI * k) / 16) + 10;
        for (const side of [-1, 1]) {
          markup += `<path d="M96 ${y}L${96 + side * reach * 0.7} ${y + 10}" stroke="${stem}" stroke-width="2"/>`;
          for (let f = 0; f < 3; f++) {
            const [fx, fy] = [96 + side * (reach * (0.3 + f * 0.3)), y + 8 + f * 3];
            markup += `<path d="M${fx} ${fy}a14 11 0 0 1 ${side * 18} 10q${-side * 10} 6 ${-side * 18} -10z" fill="${hsl(hue + random(-8, 8), random(44, 58), light * random(0.9, 1.3))}"/>`;
          }
        }
      }
    } else if (kind === 'sword') {
      for (let k = 1; k < 40; k++) {
        const y = 10 + k * 12.4;
        const reach = 60 * Math.sin(Math.PI * (0.2 + (0.8 * k) / 40)) ** 0.5;
        for (const side of [-1, 1])
          markup += `<path d="M96 ${y}Q${96 + side * reach * 0.6} ${y - 8} ${96 + side * reach} ${y - 4}Q${96 + side * reach * 0.6} ${y + 3} 96 ${y + 6}z" fill="${hsl(hue + random(-6, 6), random(26, 36), light * random(0.85, 1.15))}"/>`;
      }
    } else if (kind === 'strap') {
      // One whole blade, widest past its middle, glossy along the midrib and darker at its wavy edges.
      let left = 'M96 0';
      let right = '';
      for (let y = 24; y <= 488; y += 24) {
        const half = 50 * Math.sin((Math.PI * y) / 520) ** 0.7 + 4 * Math.sin(y / 18);
        left += `Q${96 - half - 6} ${y - 12} ${96 - half} ${y}`;
        right = `Q${96 + half + 6} ${y + 12} ${96 + half} ${y}` + right;
      }
      markup +=
        `<defs><linearGradient id="b" x2="1"><stop stop-color="${hsl(hue + 6, 50, light * 0.7)}"/>` +
        `<stop offset=".45" stop-color="${hsl(hue, 56, light * 1.35)}"/><stop offset=".55" stop-color="${hsl(hue, 56, light * 1.35)}"/>` +
        `<stop offset="1" stop-color="${hsl(hue + 6, 50, light * 0.7)}"/></linearGradient></defs>` +
        `<path d="${left}L96 512L${96 + 4} 496${right.replace(/^Q/, 'Q')}z" fill="url(#b)"/>`;
    } else {
      // The seed head sits at the tip, the bottom of the picture.
      markup += `<ellipse cx="96" cy="462" rx="9" ry="40" fill="${hsl(30, 44, 26)}"/>`;
    }
    markup += `<path d="M96 0Q98 256 96 512" stroke="${stem}" stroke-width="${kind === 'strap' ? 5 : kind === 'rush' ? 9 : 4}" fill="none"/>`;
    return painted(w, h, markup, [], { metres: 1.2, bump: 0.7 });
  });
};

/**
 * The lost city's ferns, one at each of `points` ([x, z]), about `size` metres across: a crown of fronds of `kind`
 * (see the fronds above), each plant a little larger or smaller and turned its own way. A `rush` makes a tuft of
 * upright stems.
 */
export function cityFerns(stage, points, size, random, { kind = 'sword', hue = 100, light = 30 } = {}) {
  const upright = kind === 'rush' || kind === 'sword';
  for (const [x, z] of points) {
    const s = size * random(0.75, 1.25);
    const count = kind === 'strap' ? 7 : kind === 'rush' ? 9 : 8;
    const spin = random(0, 360);
    for (let i = 0; i < count; i++) {
      drooping(stage, [x, 0, z], frondPicture(kind, hue + random(-8, 8), light * random(0.85, 1.15)), {
        length: s * random(0.7, 1.05) * (kind === 'rush' ? 1.3 : 1),
        width: kind === 'rush' ? s * 0.08 : kind === 'strap' ? s * 0.3 : s * 0.34,
        heading: spin + (i / count) * 360 + random(-20, 20),
        rise: upright ? random(60, 82) : random(30, 55),
        droop: kind === 'rush' ? random(0.2, 0.6) : upright ? random(0.8, 1.4) : random(1.6, 2.4),
        twist: random(-25, 25),
        // A frond is as wide at its stalk as anywhere.
        steps: 10,
        quads: [2, 6],
        stalk: 1,
        cup: 0.2,
      });
    }
  }
}
