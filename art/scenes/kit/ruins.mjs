// The lost city: mossy blocks of pale limestone, carved friezes, flagstones split by roots, broken columns and
// fallen drums, ragged walls, a temple front over a great stair, hanging vines, ferns, and the green haze of the
// forest behind, lit by warm sun through the canopy.
import { seededRandom } from '../../lib/random.mjs';
import { hsl } from './materials.mjs';
import { foliage } from './outdoor.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';
import { limb } from './frontier.mjs';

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

/** A band of carved glyphs: faces, spirals and stepped frets in relief, worn and mossy. */
export const frieze = (l = 60) =>
  once(`frieze ${l}`, () => {
    const stoneColour = hsl(40, 18, l);
    const dark = hsl(40, 18, l * 0.55);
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
      [r * 0.5, h + random(-0.05, 0.1)],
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
 * A temple front at z = 0 of its frame: a great stair of `steps` rising from the ground to a platform, a stepped
 * body with a frieze and a dark doorway at the top; `w` wide at its foot. The stair's treads take things.
 */
export function templeStair(stage, { w, steps = 12, rise = 0.3, run = 0.42, doorway = [1.4, 2.2] }, random) {
  const stoneTexture = mossyStone(64, { rows: 3, metres: 2 });
  const stairW = w * 0.42;
  for (let k = 0; k < steps; k++) {
    box(stage, [0, k * rise, k * run], [stairW, rise + 0.01, run + 0.02], mossyStone(70, { rows: 1, metres: 1.4 }));
    if (k % 2 === 0)
      stage.rest(
        [-stairW / 2 + 0.2, (k + 1) * rise, k * run + 0.12],
        [stairW / 2 - 0.2, (k + 1) * rise, k * run + 0.12],
        {
          room: 0.8,
          tag: 'floor',
        },
      );
  }
  const top = steps * rise;
  const back = steps * run;
  // The stepped body either side of the stair.
  for (let tier = 0; tier < 4; tier++) {
    const tw = w - tier * 0.9;
    const y = tier * (top / 4);
    for (const side of [-1, 1]) {
      const span = (tw - stairW) / 2;
      box(
        stage,
        [side * (stairW / 2 + span / 2), y, tier * 0.9],
        [span, top / 4 + 0.01, back + 3 - tier * 0.9],
        stoneTexture,
      );
      stage.rest(
        [side * (stairW / 2 + 0.3), y + top / 4, tier * 0.9 + 0.15],
        [side * (stairW / 2 + span - 0.3), y + top / 4, tier * 0.9 + 0.15],
        {
          room: 0.8,
          tag: 'table',
        },
      );
    }
  }
  // The shrine on the platform, its doorway dark, a frieze over it.
  const [dw, dh] = doorway;
  const sw = stairW + 1.6;
  const sh = dh + 1.6;
  stage.at([0, top, back + 0.2], [], () => {
    for (const side of [-1, 1])
      box(stage, [side * (dw / 2 + (sw - dw) / 4), 0, 0], [(sw - dw) / 2, dh, 2.4], stoneTexture);
    box(stage, [0, dh, 0], [sw, sh - dh, 2.4], stoneTexture);
    stage.tiled([-sw / 2, dh + 0.95, -0.02], [sw, 0, 0], [0, -0.7, 0], frieze());
    box(stage, [0, sh, -0.15], [sw + 0.3, 0.25, 2.7], stoneTexture);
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
    stage.rest([-dw / 2 - 0.6, 0.01, -0.3], [-dw / 2 - 0.1, 0.01, -0.3], { room: 1, tag: 'floor' });
    stage.rest([dw / 2 + 0.1, 0.01, -0.3], [dw / 2 + 0.6, 0.01, -0.3], { room: 1, tag: 'floor' });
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
  stage.tiled([-w / 2 - 0.7, h + 0.5, -0.06], [w + 1.4, 0, 0], [0, -0.4, 0], frieze(60));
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

/** Water pouring in ropes over a lip: white streaks, dense in the middle and parting at the edges to show the rock. */
const cascadeWater = () =>
  once('cascade water', () => {
    const random = seededRandom('cascade water');
    const ropes = repeat(140, () => {
      // Fewer and thinner ropes towards the edges, where the sheet breaks up.
      const edge = random() ** 0.6 * (random.chance(0.5) ? 1 : -1);
      const [x, w] = [128 + edge * 124, random(2, 9) * (1 - 0.6 * Math.abs(edge))];
      const light = random(78, 98);
      return `<rect x="${x.toFixed(1)}" y="0" width="${w.toFixed(1)}" height="512" fill="${hsl(176, 30, light)}" opacity="${random(0.45, 0.95).toFixed(2)}"/>`;
    });
    return painted(
      256,
      512,
      '<linearGradient id="c" x2="1"><stop stop-color="#9ac8c0" stop-opacity="0"/><stop offset=".18" stop-color="#9ac8c0" stop-opacity=".8"/>' +
        '<stop offset=".82" stop-color="#9ac8c0" stop-opacity=".8"/><stop offset="1" stop-color="#9ac8c0" stop-opacity="0"/></linearGradient>' +
        `<rect width="256" height="512" fill="url(#c)"/>${ropes}`,
      [{ cells: [24, 3], octaves: 3, colour: '#4a7a74', strength: 0.8, offset: -0.4, name: 'cascade depth' }],
      { bump: 0.3 },
    );
  });

/** Spray rising where falling water strikes the pool: a soft white cloud standing upright. */
const sprayCloud = () =>
  once('spray', () => {
    const random = seededRandom('spray');
    const puffs = repeat(60, () => {
      const [cx, cy, r] = [random(30, 226), random(60, 128), random(14, 36)];
      return `<circle cx="${cx.toFixed(1)}" cy="${cy.toFixed(1)}" r="${r.toFixed(1)}" fill="#f4fcfa" opacity="${random(0.12, 0.35).toFixed(2)}"/>`;
    });
    return painted(256, 128, puffs, [], { bump: 0 });
  });

/**
 * Falls pouring from a lip at `top` (x, y, z of the lip's middle) `w` wide down to the pool at y = 0: the sheet
 * curves out from the lip and widens as it drops, breaking into ropes at its edges, with spray at its foot.
 */
export function cascade(stage, [x, top, z], w, { reach = 0.9, spread = 0.4 } = {}) {
  stage.mesh(
    6,
    14,
    (u, v) => {
      // Out from the lip fast at first, then falling nearly plumb.
      const out = reach * Math.sqrt(v);
      const half = w / 2 + spread * v;
      return [x + (u - 0.5) * 2 * half, top * (1 - v) + 0.04, z - out];
    },
    cascadeWater(),
    { glow: 1.0, repeatV: Math.max(1, Math.round(top / 2.5)) },
  );
  for (const [k, s] of [
    [0, 1],
    [1, 0.7],
  ])
    stage.flat(
      [x - (w / 2 + spread) * 1.3 * s, 1.1 * s, z - reach - 0.15 - k * 0.3],
      [(w + 2 * spread) * 1.3 * s, 0, 0],
      [0, -1.1 * s, 0],
      sprayCloud(),
      { glow: 0.9 },
    );
}
