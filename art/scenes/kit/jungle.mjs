// The rain forest: broad leaves, palms, ferns and lianas modelled as leaf cards that let the light through their
// gaps; great trunks on buttress roots; mossy boulders and logs; still and running water; a roof of leaves overhead
// that breaks the sun into shafts; the painted haze of the forest far off.
import { seededRandom } from '../../lib/random.mjs';
import { hsl, stone } from './materials.mjs';
import { drooping, lathe, rod } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** Bark of a forest giant: long fissures, lichen and moss, running along v. */
export const bark = (h = 28, s = 18, l = 30) =>
  once(`bark ${h} ${s} ${l}`, () => {
    const random = seededRandom(`bark ${h}`);
    let markup = `<rect width="256" height="512" fill="${hsl(h, s, l)}"/>`;
    for (let i = 0; i < 70; i++) {
      const x = random(0, 256);
      let d = `M${x} 0`;
      for (let y = 32; y <= 512; y += 32) d += `L${x + random(-6, 6)} ${y}`;
      markup += `<path d="${d}" stroke="${hsl(h, s, l * random(0.35, 0.6))}" stroke-width="${random(2, 6)}" fill="none"/>`;
    }
    for (let i = 0; i < 50; i++)
      markup += `<ellipse cx="${random(0, 256)}" cy="${random(0, 512)}" rx="${random(4, 14)}" ry="${random(8, 30)}" fill="${hsl(h + random(-6, 10), s, l * random(1.1, 1.4))}" opacity=".5"/>`;
    return painted(
      256,
      512,
      markup,
      [
        { cells: [3, 6], octaves: 4, colour: '#3a4a1a', strength: 1.3, offset: -0.55, name: 'bark moss' },
        { cells: [8, 16], octaves: 3, colour: '#8a9a80', strength: 0.8, offset: -0.45, name: 'bark lichen' },
      ],
      { metres: 1.6, bump: 1.6 },
    );
  });

/** Moss over bark or stone, seen close. */
export const mossCover = () =>
  once('moss cover', () => {
    const random = seededRandom('moss cover');
    let markup = `<rect width="128" height="128" fill="${hsl(84, 40, 20)}"/>`;
    for (let i = 0; i < 500; i++)
      markup += `<circle cx="${random(0, 128)}" cy="${random(0, 128)}" r="${random(1, 3)}" fill="${hsl(random(70, 100), random(36, 56), random(16, 36))}"/>`;
    return painted(128, 128, markup, [], { metres: 0.4, bump: 1.4 });
  });

/** Forest floor: dark earth under fallen leaves, twigs and moss. */
export const litter = (h = 30, l = 22) =>
  once(`litter ${h} ${l}`, () => {
    const random = seededRandom(`litter ${h} ${l}`);
    let markup = `<rect width="512" height="512" fill="${hsl(h, 30, l * 0.7)}"/>`;
    for (let i = 0; i < 900; i++) {
      const [x, y, a, r] = [random(0, 512), random(0, 512), random(0, 360), random(5, 13)];
      const colour = hsl(h + random(-12, 22), random(18, 40), l + random(-8, 14));
      markup += `<path transform="translate(${x} ${y}) rotate(${a})" d="M${-r} 0Q0 ${-r * 0.6} ${r} 0Q0 ${r * 0.6} ${-r} 0" fill="${colour}"/>`;
    }
    for (let i = 0; i < 60; i++) {
      const [x, y] = [random(0, 512), random(0, 512)];
      markup += `<path d="M${x} ${y}l${random(-30, 30)} ${random(-12, 12)}" stroke="${hsl(28, 30, 18)}" stroke-width="2"/>`;
    }
    return painted(
      512,
      512,
      markup,
      [{ cells: [5, 5], octaves: 4, colour: '#3a4a18', strength: 1.2, offset: -0.6, name: 'litter moss' }],
      { metres: 2.4, bump: 1 },
    );
  });

/**
 * One leaf or frond drawn with its stalk end at the top of the picture and its tip at the bottom, so that a strip
 * bent from base (v = 0) to tip (v = 1) shows it the right way up. Kinds: `heart` (the elephant ear), `split` (the
 * cut leaf of a climbing aroid), `palm` (a feather palm's frond), `fern`, `blade` (a banana's long leaf).
 */
export const leafShape = (kind, wantedHue = 100, wantedLight = 34) => {
  // Leaves a few degrees or shades apart share one texture: painting them is slow, and nobody sees the difference.
  const [hue, light] = [Math.round(wantedHue / 8) * 8, Math.round(wantedLight / 5) * 5];
  return once(`leaf ${kind} ${hue} ${light}`, () => {
    const random = seededRandom(`leaf ${kind} ${hue}`);
    const base = hsl(hue, 46, light);
    const dark = hsl(hue + 4, 50, light * 0.62);
    const vein = hsl(hue - 14, 36, light * 1.55);
    const gradient =
      `<linearGradient id="g" x2="1"><stop stop-color="${dark}"/><stop offset=".45" stop-color="${base}"/>` +
      `<stop offset=".55" stop-color="${base}"/><stop offset="1" stop-color="${dark}"/></linearGradient>`;
    if (kind === 'heart' || kind === 'split') {
      const [w, h] = [160, 224];
      const outline = 'M80 18C60 -4 10 4 6 52C2 104 40 170 80 222C120 170 158 104 154 52C150 4 100 -4 80 18z';
      let cuts = '';
      if (kind === 'split') {
        for (const side of [-1, 1]) {
          for (let k = 0; k < 4; k++) {
            const y = 50 + k * 38;
            cuts += `<path d="M${80 + side * 22} ${y + 8}L${80 + side * 90} ${y - 6}L${80 + side * 90} ${y + 6}L${80 + side * 24} ${y + 14}z" fill="#000"/>`;
            cuts += `<ellipse cx="${80 + side * 40}" cy="${y + 26}" rx="5" ry="8" fill="#000"/>`;
          }
        }
      }
      const veins = repeat(
        6,
        (k) =>
          `<path d="M80 ${40 + k * 28}Q${80 - 40} ${30 + k * 26} ${14 + k * 6} ${30 + k * 30}M80 ${40 + k * 28}Q${80 + 40} ${30 + k * 26} ${146 - k * 6} ${30 + k * 30}" stroke="${vein}" stroke-width="2" fill="none" opacity=".55"/>`,
      );
      return painted(
        w,
        h,
        `<defs>${gradient}<mask id="m"><path d="${outline}" fill="#fff"/>${cuts}</mask></defs>` +
          `<g mask="url(#m)"><rect width="${w}" height="${h}" fill="url(#g)"/>${veins}` +
          `<path d="M80 10V222" stroke="${vein}" stroke-width="4"/></g>`,
        [{ cells: [6, 8], octaves: 3, colour: '#283a10', strength: 0.8, offset: -0.35, name: `leaf ${kind}` }],
        { metres: 0.8, bump: 0.7 },
      );
    }
    if (kind === 'blade') {
      const [w, h] = [96, 512];
      let tears = '';
      for (let k = 0; k < 7; k++) {
        const y = random(60, 480);
        const side = random.chance(0.5) ? -1 : 1;
        tears += `<path d="M${48 + side * 60} ${y - 3}L${48 + side * 6} ${y + 10}L${48 + side * 60} ${y + 6}z" fill="#000"/>`;
      }
      const ribs = repeat(
        40,
        (k) =>
          `<path d="M48 ${k * 13}L4 ${k * 13 + 18}M48 ${k * 13}L92 ${k * 13 + 18}" stroke="${vein}" stroke-width="1" opacity=".35"/>`,
      );
      return painted(
        w,
        h,
        `<defs>${gradient}<mask id="m"><path d="M48 0C90 40 94 300 80 440Q64 500 48 512Q32 500 16 440C2 300 6 40 48 0z" fill="#fff"/>${tears}</mask></defs>` +
          `<g mask="url(#m)"><rect width="${w}" height="${h}" fill="url(#g)"/>${ribs}<path d="M48 0V512" stroke="${vein}" stroke-width="5"/></g>`,
        [{ cells: [2, 10], octaves: 3, colour: '#5a5a20', strength: 0.9, offset: -0.45, name: 'leaf blade' }],
        { metres: 2, bump: 0.6 },
      );
    }
    // Palm and fern fronds: a midrib with leaflets either side, longest in the middle of the frond.
    const [w, h] = [192, 512];
    const fern = kind === 'fern';
    const count = fern ? 26 : 34;
    let leaflets = '';
    for (let k = 1; k < count; k++) {
      const t = k / count;
      const y = 12 + t * 490;
      const reach = (fern ? 88 : 94) * Math.sin(Math.PI * (0.15 + 0.85 * t)) ** (fern ? 0.8 : 0.6) * random(0.9, 1);
      const droop = fern ? 10 : 34;
      for (const side of [-1, 1]) {
        const colour = hsl(hue + random(-8, 8), random(40, 54), light * random(0.8, 1.15));
        const tipX = 96 + side * reach;
        const width = fern ? 9 : 6;
        leaflets += fern
          ? `<path d="M96 ${y}Q${96 + side * reach * 0.5} ${y - 6} ${tipX} ${y + droop}Q${96 + side * reach * 0.5} ${y + width + 4} 96 ${y + width}z" fill="${colour}"/>`
          : `<path d="M96 ${y}Q${96 + side * reach * 0.6} ${y - 2} ${tipX} ${y + droop}Q${96 + side * reach * 0.6} ${y + width} 96 ${y + width}z" fill="${colour}"/>`;
      }
    }
    return painted(
      w,
      h,
      `${leaflets}<path d="M96 0Q98 256 96 512" stroke="${hsl(hue - 20, 40, light * 0.9)}" stroke-width="5" fill="none"/>`,
      [],
      { metres: 1.6, bump: 0.8 },
    );
  });
};

/** A thick mass of small leaves with gaps between, for canopy, climbing plants and far crowns. */
export const leafMass = (wantedHue = 100, wantedLight = 30) => {
  const [hue, light] = [Math.round(wantedHue / 10) * 10, Math.round(wantedLight / 6) * 6];
  return once(`leaf mass ${hue} ${light}`, () => {
    const random = seededRandom(`leaf mass ${hue} ${light}`);
    let markup = '';
    for (let i = 0; i < 900; i++) {
      const [x, y] = [random(0, 512), random(0, 512)];
      // Clumps of leaves, thinning out towards the edge of the picture.
      const edge = Math.min(x, 512 - x, y, 512 - y) / 256;
      const clump = 0.5 + 0.5 * Math.sin(x * 0.025 + Math.sin(y * 0.021) * 2) * Math.cos(y * 0.03);
      if (random() > Math.min(1, edge * 2.6) * (0.35 + clump)) continue;
      const [a, r] = [random(0, 360), random(9, 18)];
      const colour = hsl(hue + random(-16, 12), random(34, 56), light * random(0.55, 1.4));
      markup += `<path transform="translate(${x} ${y}) rotate(${a})" d="M${-r} 0Q0 ${-r * 0.7} ${r} 0Q0 ${r * 0.7} ${-r} 0" fill="${colour}"/>`;
    }
    return painted(512, 512, markup, [], { metres: 2.5, bump: 1.3 });
  });
};

/**
 * One leaf or frond on a bent strip from `base` out along `heading` (degrees round the vertical, 0 towards the
 * viewer's right) rising at `rise` degrees and drooping towards its tip by `droop`, `length` by `width` metres,
 * twisted by `twist` degrees.
 */
export function leaf(
  stage,
  base,
  { kind = 'heart', hue = 100, light = 34, length, width, heading = 0, rise = 40, droop = 1.2, twist = 0, tint },
) {
  // A leaf narrows to its stalk.
  drooping(stage, base, leafShape(kind, hue, light), {
    length,
    width,
    heading,
    rise,
    droop,
    twist,
    tint,
    steps: 12,
    quads: [3, 8],
    stalk: 0.35,
    cup: 0.22,
  });
}

/** Palm fronds hanging in over the view from `height` metres: one for each `[x, z, heading]` of `spots`. */
export function hangingFronds(stage, height, spots, { light = 26, length = 2.6, rise = 25 } = {}) {
  for (const [x, z, heading] of spots) {
    leaf(stage, [x, height, z], {
      kind: 'palm',
      hue: 92,
      light,
      length,
      width: 1.0,
      heading,
      rise,
      droop: 2.2,
      twist: 20,
    });
  }
}

const stalkTexture = () =>
  once('stalk', () =>
    painted(
      32,
      128,
      '<rect width="32" height="128" fill="#6a8040"/><path d="M10 0V128M22 0V128" stroke="#4a6028" stroke-width="3"/>',
      [],
      {
        metres: 0.5,
        bump: 0.4,
      },
    ),
  );

/** A clump of broad leaves on stalks from the ground: elephant ears or split leaves, `size` metres tall. */
export function leafClump(
  stage,
  base,
  size,
  random,
  { kind = 'heart', hue = 100, count = 7, light = 34, spread = 1 } = {},
) {
  for (let i = 0; i < count; i++) {
    const heading = (i / count) * 360 + random(-25, 25);
    const stalk = size * random(0.45, 0.8);
    const [hx, hz] = [Math.cos((heading * Math.PI) / 180), Math.sin((heading * Math.PI) / 180)];
    const top = add(base, [hx * stalk * 0.3 * spread, stalk, hz * stalk * 0.3 * spread]);
    tube(
      stage,
      (v) => add(base, [hx * stalk * 0.3 * spread * v * v, stalk * v, hz * stalk * 0.3 * spread * v * v]),
      () => 0.012 + size * 0.008,
      stalkTexture(),
      { sides: 4, steps: 4 },
    );
    leaf(stage, top, {
      kind,
      hue: hue + random(-6, 6),
      light,
      length: size * random(0.5, 0.7),
      width: size * random(0.36, 0.5),
      heading,
      rise: random(10, 40),
      droop: random(1.2, 2.2),
      twist: random(-20, 20),
    });
  }
}

/** A fern: fronds arching out of a crown on the ground, `size` metres long. */
export function fern(stage, base, size, random, { hue = 96, count = 9, light = 32 } = {}) {
  for (let i = 0; i < count; i++) {
    const heading = (i / count) * 360 + random(-20, 20);
    leaf(stage, base, {
      kind: 'fern',
      hue: hue + random(-6, 6),
      light,
      length: size * random(0.75, 1.05),
      width: size * 0.36,
      heading,
      rise: random(35, 60),
      droop: random(1.6, 2.4),
      twist: random(-30, 30),
    });
  }
}

/** A curved tube along `path(t)` (t 0..1) with radius `radius(t)`: palm stems, lianas, roots, branches. */
export function tube(stage, path, radius, texture, { sides = 8, steps = 16, ...options } = {}) {
  stage.mesh(
    sides,
    steps,
    (u, v) => {
      const p = path(v);
      const q = path(Math.min(1, v + 0.01));
      const o = path(Math.max(0, v - 0.01));
      const d = [q[0] - o[0], q[1] - o[1], q[2] - o[2]];
      const n = Math.hypot(...d) || 1;
      const t = d.map((x) => x / n);
      // Any two directions square to the tube's own.
      const ref = Math.abs(t[1]) < 0.9 ? [0, 1, 0] : [1, 0, 0];
      let a = [t[1] * ref[2] - t[2] * ref[1], t[2] * ref[0] - t[0] * ref[2], t[0] * ref[1] - t[1] * ref[0]];
      const m = Math.hypot(...a);
      a = a.map((x) => x / m);
      const b = [t[1] * a[2] - t[2] * a[1], t[2] * a[0] - t[0] * a[2], t[0] * a[1] - t[1] * a[0]];
      const angle = u * 2 * Math.PI;
      const r = radius(v);
      return add(p, [
        r * (Math.cos(angle) * a[0] + Math.sin(angle) * b[0]),
        r * (Math.cos(angle) * a[1] + Math.sin(angle) * b[1]),
        r * (Math.cos(angle) * a[2] + Math.sin(angle) * b[2]),
      ]);
    },
    texture,
    options,
  );
}

/** A palm: a ringed stem leaning by `lean` ([x, z] metres at the top) and a crown of arching fronds. */
export function palm(stage, base, height, random, { lean = [0, 0], hue = 92, fronds = 11, frond = 2.6 } = {}) {
  const rings = once('palm rings', () =>
    painted(
      128,
      256,
      `<rect width="128" height="256" fill="#6a5a44"/>` +
        repeat(
          16,
          (k) =>
            `<path d="M0 ${k * 16 + 8}H128" stroke="#3a2e22" stroke-width="4"/><path d="M0 ${k * 16 + 12}H128" stroke="#9a8a6a" stroke-width="2" opacity=".6"/>`,
        ),
      [{ cells: [4, 8], octaves: 3, colour: '#2a2a18', strength: 1, offset: -0.4, name: 'palm rings' }],
      { metres: 1, bump: 1.4 },
    ),
  );
  const path = (t) => add(base, [lean[0] * t * t, height * t, lean[1] * t * t]);
  tube(stage, path, (t) => 0.16 - 0.06 * t + 0.08 * Math.max(0, 0.08 - t) * 10, rings, {
    repeatV: height * 1.4,
    tint: '#d0c0a0',
  });
  const top = path(1);
  for (let i = 0; i < fronds; i++) {
    const heading = (i / fronds) * 360 + random(-15, 15);
    leaf(stage, add(top, [0, -0.05, 0]), {
      kind: 'palm',
      hue: hue + random(-8, 8),
      light: random(28, 38),
      length: frond * random(0.8, 1.1),
      width: frond * 0.42,
      heading,
      rise: random(10, 55),
      droop: random(1.4, 2.4),
      twist: random(-25, 25),
    });
  }
  return top;
}

/** A banana plant: a soft green stem and a few long torn leaves. */
export function banana(stage, base, height, random, { hue = 84 } = {}) {
  const stem = once('banana stem', () =>
    painted(
      64,
      256,
      '<rect width="64" height="256" fill="#7a8a4a"/>' +
        repeat(8, (k) => `<path d="M${k * 8} 0V256" stroke="#5a6a30" stroke-width="3"/>`),
      [],
      {
        metres: 0.6,
        bump: 0.6,
      },
    ),
  );
  tube(
    stage,
    (t) => add(base, [0, height * t, 0]),
    (t) => 0.12 - 0.05 * t,
    stem,
    { repeatV: 3 },
  );
  for (let i = 0; i < 6; i++) {
    leaf(stage, add(base, [0, height * random(0.9, 1), 0]), {
      kind: 'blade',
      hue: hue + random(-6, 6),
      light: random(32, 42),
      length: height * random(0.9, 1.2),
      width: height * 0.28,
      heading: (i / 6) * 360 + random(-20, 20),
      rise: random(40, 70),
      droop: random(1.6, 2.6),
      twist: random(-20, 20),
    });
  }
}

/**
 * A forest giant on buttress roots: a trunk of radius `r` rising `height` metres from `base`, the fins of its roots
 * running out over the ground, and boughs near its top. Returns points on its face where things can hang.
 */
export function giantTree(stage, base, r, height, random, { fins = 6, texture = bark() } = {}) {
  const phase = random(0, 6);
  stage.mesh(
    24,
    12,
    (u, v) => {
      const a = u * 2 * Math.PI;
      const y = height * v;
      // Flared at the foot, fluted along the trunk.
      const flare = 1 + 1.6 * Math.exp(-y / (r * 1.3));
      const flute = 1 + 0.07 * Math.sin(a * 7 + phase) + 0.04 * Math.sin(a * 13 + y);
      const k = r * flare * flute * (1 - 0.3 * v);
      return add(base, [k * Math.cos(a), y, k * Math.sin(a)]);
    },
    texture,
    { repeatU: Math.max(2, Math.round(r * 4)), repeatV: Math.max(2, Math.round(height / 1.6)) },
  );
  for (let i = 0; i < fins; i++) {
    const a = (i / fins) * 2 * Math.PI + random(-0.3, 0.3);
    const reach = r * random(2.2, 3.6);
    const tall = r * random(2.2, 3.4);
    const [cx, cz] = [Math.cos(a), Math.sin(a)];
    // A fin is a thin slab curving down from high on the trunk to the ground far out.
    stage.mesh(
      8,
      6,
      (u, v) => {
        const out = r * 0.8 + reach * u;
        const top = tall * (1 - u) ** 1.7;
        const y = top * v;
        const side = (0.07 * r + 0.04) * (v - 0.5) * (1 - u * 0.5);
        const wander = 0.15 * r * Math.sin(u * 3 + phase + i);
        return add(base, [cx * out - cz * (side + wander), y, cz * out + cx * (side + wander)]);
      },
      texture,
      { repeatU: 2, repeatV: 1 },
    );
  }
  const boughs = [];
  for (let i = 0; i < 4; i++) {
    const a = random(0, 2 * Math.PI);
    const from = add(base, [0, height * random(0.7, 0.95), 0]);
    const reach = height * random(0.25, 0.4);
    const end = add(from, [Math.cos(a) * reach, reach * random(0.2, 0.5), Math.sin(a) * reach * 0.6]);
    tube(
      stage,
      (t) =>
        add(from, [
          (end[0] - from[0]) * t,
          (end[1] - from[1]) * t - Math.sin(t * Math.PI) * -0.3 * reach * 0.3,
          (end[2] - from[2]) * t,
        ]),
      (t) => r * 0.45 * (1 - 0.7 * t),
      texture,
      { sides: 8, steps: 8, repeatV: 3 },
    );
    boughs.push(end);
  }
  return boughs;
}

/** A liana hanging between two points with `sag` metres of slack, as a rope of stem with leaves along it. */
export function liana(
  stage,
  from,
  to,
  sag,
  random,
  { radius = 0.025, leaves = 10, hue = 96, texture = bark(34, 22, 34) } = {},
) {
  const path = (t) => [
    from[0] + (to[0] - from[0]) * t,
    from[1] + (to[1] - from[1]) * t - sag * 4 * t * (1 - t),
    from[2] + (to[2] - from[2]) * t,
  ];
  tube(stage, path, () => radius, texture, { sides: 6, steps: 20, repeatV: 4 });
  for (let i = 0; i < leaves; i++) {
    const p = path(random(0.05, 0.95));
    leaf(stage, p, {
      kind: 'heart',
      hue: hue + random(-8, 8),
      light: random(28, 40),
      length: random(0.12, 0.22),
      width: random(0.1, 0.16),
      heading: random(0, 360),
      rise: random(-60, 20),
      droop: 0.6,
    });
  }
  return path;
}

/** Vines hanging straight down from `top` points, each `length` metres, with small leaves along them. */
export function hangingVines(stage, tops, random, { hue = 96, radius = 0.012 } = {}) {
  const stem = bark(60, 20, 30);
  for (const [x, y, z, length] of tops) {
    const swing = random(-0.2, 0.2);
    const path = (t) => [x + swing * t * t, y - length * t, z];
    tube(stage, path, () => radius, stem, { sides: 4, steps: 8, repeatV: 3 });
    for (let s = 0.1; s < 1; s += random(0.06, 0.14)) {
      leaf(stage, path(s), {
        kind: 'heart',
        hue: hue + random(-10, 10),
        light: random(28, 42),
        length: random(0.1, 0.17),
        width: random(0.08, 0.13),
        heading: random(-120, -60) + (random.chance(0.5) ? 180 : 0),
        rise: random(-30, 10),
        droop: 0.4,
      });
    }
  }
}

/** Dark wet stone patched with moss, for boulders and banks. */
export const mossyStone = (l = 34) =>
  once(`mossy stone ${l}`, () => {
    const random = seededRandom(`mossy stone ${l}`);
    let markup = `<rect width="256" height="256" fill="${hsl(40, 8, l)}"/>`;
    for (let i = 0; i < 120; i++)
      markup += `<ellipse cx="${random(0, 256)}" cy="${random(0, 256)}" rx="${random(6, 22)}" ry="${random(4, 14)}" fill="${hsl(random(30, 60), random(4, 12), l * random(0.7, 1.25))}"/>`;
    for (let i = 0; i < 30; i++)
      markup += `<path d="M${random(0, 256)} ${random(0, 256)}l${random(-30, 30)} ${random(-20, 20)}" stroke="${hsl(30, 10, l * 0.4)}" stroke-width="2"/>`;
    return painted(
      256,
      256,
      markup,
      [
        { cells: [4, 4], octaves: 4, colour: '#3e5a1c', strength: 1.9, offset: -0.85, name: 'stone moss' },
        { cells: [16, 16], octaves: 3, colour: '#6a8a2a', strength: 1.2, offset: -0.75, name: 'stone moss light' },
      ],
      { metres: 1, bump: 1.4 },
    );
  });

/** A boulder `r` across: a rough squashed ball of wet stone, moss in patches; returns the top of it. */
export function boulder(stage, centre, r, random, { squash = 0.7, texture = mossyStone() } = {}) {
  const phases = [random(0, 6), random(0, 6), random(0, 6)];
  const shape = (u, v) => {
    const [a, b] = [u * 2 * Math.PI, v * Math.PI];
    const k =
      1 + 0.14 * Math.sin(a * 3 + phases[0]) * Math.sin(b * 2 + phases[1]) + 0.07 * Math.sin(a * 7 + b * 5 + phases[2]);
    return [r * k * Math.sin(b) * Math.cos(a), -r * squash * k * Math.cos(b), r * k * Math.sin(b) * Math.sin(a)];
  };
  const at = add(centre, [0, r * squash * 0.75, 0]);
  stage.mesh(18, 10, (u, v) => add(at, shape(u, v)), texture, {
    repeatU: Math.max(1, Math.round(r * 5)),
    repeatV: Math.max(1, Math.round(r * 2.5)),
  });
  return add(at, [0, r * squash, 0]);
}

/** A fallen log along x from `from`, `length` long and `r` thick, turned by `yaw`. */
export function log(stage, from, length, r, { yaw = 0 } = {}) {
  stage.at(from, [yaw], () => {
    rod(stage, [0, 0, 0], length, r, bark(26, 16, 30), { repeatV: 3 });
    rod(stage, [length * 0.06, r * 0.42, 0], length * 0.88, r * 0.66, mossCover(), { repeatV: 6 });
  });
  // Its broken ends show pale wood.
  for (const x of [0, length]) {
    stage.at(from, [yaw], () =>
      stage.at([x, 0, 0], [0, 0, -90], () =>
        lathe(
          stage,
          [0, 0, 0],
          1,
          [
            [0.001, 0],
            [r * 1.01, 0],
          ],
          bark(34, 30, 46),
          {},
        ),
      ),
    );
  }
}

/**
 * Water lying in the hollow round `points` ([x, z] on a loop), at height `y`: dark in the depths, bright where it
 * takes the sky, with ripples; `sky` is the colour it reflects.
 */
export function water(stage, [x0, z0, x1, z1], y, { sky = '#a8c898', deep = '#1a3a30', shape, bank } = {}) {
  const texture = once(`water ${sky} ${deep}`, () => {
    const random = seededRandom(`water ${sky}`);
    // Water at a low angle mirrors the bright haze far off and shows its dark depth close by, broken by ripples.
    let markup =
      `<linearGradient id="w" x2="0" y2="1"><stop stop-color="${sky}"/><stop offset=".75" stop-color="${sky}"/>` +
      `<stop offset=".86" stop-color="#5a8a68"/><stop offset="1" stop-color="${deep}"/></linearGradient><rect width="256" height="1024" fill="url(#w)"/>`;
    for (let i = 0; i < 160; i++) {
      const [x, yy, w] = [random(0, 256), random(0, 1024), random(8, 40)];
      const bright = random.chance(0.5);
      markup += `<path d="M${x} ${yy}q${w / 2} -2 ${w} 0" stroke="${bright ? '#f0ffe8' : deep}" stroke-width="${random(1, 3).toFixed(1)}" fill="none" opacity="${random(0.2, 0.5).toFixed(2)}"/>`;
    }
    return painted(256, 1024, markup, [], { metres: 20, bump: 0.15 });
  });
  stage.named('water', () => {
    if (bank)
      stage.flat([x0, y - 0.004, z1], [x1 - x0, 0, 0], [0, 0, z0 - z1], mud(), {
        mask: bank,
        uv: [0, 0, (x1 - x0) / 2, 0, 0, (z1 - z0) / 2],
      });
    // What the water mirrors shines of itself, whatever the shade on it.
    stage.flat([x0, y, z1], [x1 - x0, 0, 0], [0, 0, z0 - z1], texture, { mask: shape, glow: 0.55 });
  });
}

/** Wet dark mud at the water's edge. */
export const mud = () =>
  once('mud', () =>
    painted(
      256,
      256,
      '<rect width="256" height="256" fill="#221a10"/>',
      [
        { cells: [8, 8], octaves: 4, colour: '#4a3a24', strength: 1.2, offset: -0.4, name: 'mud light' },
        { cells: [6, 6], octaves: 3, colour: '#2a3a18', strength: 1.2, offset: -0.6, name: 'mud moss' },
      ],
      { metres: 2, bump: 1 },
    ),
  );

/**
 * The far forest as a painted backdrop, lit by itself: pale haze where the sun comes through, ranks of trunks and
 * crowns fading into it (crowns only when `seenFromAbove`). `glow` says how bright the haze is.
 */
export function forestHaze(
  stage,
  {
    z = 40,
    width = 90,
    height = 40,
    y0 = -2,
    colours = ['#c8d8a0', '#8ab078', '#4a7050'],
    sun = 0.6,
    glow = 0.85,
    seenFromAbove = false,
  } = {},
) {
  const name = `forest haze ${colours.join(' ')} ${sun}${seenFromAbove ? ' above' : ''}`;
  const texture = once(name, () => {
    const random = seededRandom(name);
    let markup =
      `<linearGradient id="s" x2="0" y2="1"><stop stop-color="${colours[2]}"/><stop offset=".45" stop-color="${colours[1]}"/><stop offset="1" stop-color="${colours[0]}"/></linearGradient>` +
      `<radialGradient id="g"><stop stop-color="#fff8d8"/><stop offset=".3" stop-color="#f0f0b8" stop-opacity=".7"/><stop offset="1" stop-color="#e8f0b0" stop-opacity="0"/></radialGradient>` +
      '<rect width="1400" height="600" fill="url(#s)"/>' +
      `<ellipse cx="${1400 * sun}" cy="180" rx="420" ry="320" fill="url(#g)"/>`;
    // Three ranks of trunks and crowns, each nearer one darker and less lost in the haze.
    for (let rank = 0; rank < 3; rank++) {
      // From above, the far crowns take the colour of the haze itself.
      const shade = seenFromAbove ? colours[2] : hsl(120 - rank * 8, 22 + rank * 6, 62 - rank * 12);
      const opacity = 0.45 + rank * 0.2;
      let trunks = '';
      // Seen from above the crowns, the forest far off is crowns only.
      for (let x = random(0, 60); !seenFromAbove && x < 1400; x += random(50, 140) - rank * 10) {
        const w = random(6, 20) + rank * 6;
        trunks += `<path d="M${x} 600L${x + random(-8, 8)} 0H${x + w}L${x + w + random(-4, 10)} 600z"/>`;
      }
      let crowns = '';
      for (let x = 0; x < 1400; x += random(30, 70))
        crowns += `<ellipse cx="${x}" cy="${random(-20, 90) + rank * 20}" rx="${random(60, 120)}" ry="${random(40, 80)}"/>`;
      markup += `<g fill="${shade}" opacity="${opacity.toFixed(2)}">${trunks}${crowns}</g>`;
    }
    return painted(
      1400,
      600,
      markup,
      [{ cells: [8, 4], octaves: 4, colour: '#e8f0c0', strength: 1, offset: -0.55, name: `${name} mist` }],
      { bump: 0 },
    );
  });
  stage.named('forest', () =>
    stage.flat([-width / 2, y0 + height, z], [width, 0, 0], [0, -height, 0], texture, { glow }),
  );
}

/** A roof of leaves overhead: broad sheets of leaf mass at heights round `y`, with gaps for the sun. */
export function canopy(stage, [x0, x1], [z0, z1], y, random, { hue = 96, light = 26, sheets = 30, gap = null } = {}) {
  for (let i = 0; i < sheets; i++) {
    const [x, z] = [random(x0, x1), random(z0, z1)];
    // A gap where a forest giant fell, or where the crowns part: the sun comes down through it.
    if (gap && Math.hypot((x - gap[0]) / gap[2], (z - gap[1]) / gap[3]) < 1) continue;
    const size = random(4, 8);
    const tilt = random(-0.6, 0.6);
    stage.flat(
      [x - size / 2, y + random(-1.5, 1.5), z + size / 2],
      [size, tilt, 0],
      [0, random(-0.6, 0.6), -size],
      leafMass(hue + random(-10, 10), light),
      { wrap: 0.6, metres: size },
    );
  }
}

/** A curtain of leaves standing upright: a thicket seen side on, at depth `z` from x0 to x1, `h` high. */
export function thicket(stage, [x0, x1], z, h, random, { hue = 96, light = 30 } = {}) {
  for (let x = x0; x < x1; x += random(1.2, 2.2)) {
    const w = random(2, 3.4);
    const hh = h * random(0.7, 1.1);
    stage.flat(
      [x - w / 2, hh, z + random(-0.5, 0.5)],
      [w, 0, random(-0.4, 0.4)],
      [0, -hh, 0],
      leafMass(hue + random(-10, 10), light),
      {
        wrap: 0.6,
        metres: Math.max(w, hh),
      },
    );
  }
}

/** Shelf fungus on a trunk: a pale half-disc bracket sticking out at `at`, `r` across, facing `heading` degrees. */
export function bracket(stage, at, r, heading = -90) {
  const texture = once('bracket fungus', () =>
    painted(
      128,
      64,
      '<path d="M0 0H128Q120 60 64 64Q8 60 0 0z" fill="#c8a878"/>' +
        [10, 22, 34, 46]
          .map(
            (y) =>
              `<path d="M${y / 3} ${y / 4}Q64 ${y + 8} ${128 - y / 3} ${y / 4}" stroke="#8a6a44" stroke-width="3" fill="none"/>`,
          )
          .join(''),
      [{ cells: [6, 3], octaves: 3, colour: '#5a4a2a', strength: 0.8, offset: -0.3, name: 'bracket' }],
      { metres: r, bump: 0.8 },
    ),
  );
  stage.at(at, [heading + 90], () =>
    stage.flat([-r / 2, 0, 0], [r, 0, 0], [0, -0.02, -r * 0.5], texture, { wrap: 0.4 }),
  );
}

/** What may hang from a vine or a liana: creatures that cling and things that dangle. */
export const CLINGING = [
  'butterfly',
  'caterpillar',
  'sloth',
  'spider',
  'bat',
  'bug',
  'bee',
  'flower',
  'banana',
  'lantern',
  'web',
];

/**
 * A bough from `from` to `to` sagging by `sag`, `r` thick at its root; mossed, a place for things along its top
 * (creatures perch there), with leaves sprouting along it.
 */
export function bough(stage, from, to, r, random, { sag = 0.2, hue = 96 } = {}) {
  const [p1, p2] = [random(0, 6), random(0, 6)];
  const path = (t) => [
    from[0] + (to[0] - from[0]) * t,
    from[1] + (to[1] - from[1]) * t - sag * 4 * t * (1 - t) + 0.06 * Math.sin(t * 9 + p1) * t,
    from[2] + (to[2] - from[2]) * t + 0.08 * Math.sin(t * 7 + p2) * t,
  ];
  const thick = (t) => r * (1 - 0.8 * t) * (1 + 0.08 * Math.sin(t * 23 + p1));
  tube(stage, path, thick, bark(), { sides: 8, steps: 16, repeatV: 3 });
  // Moss along its top, where the rain runs off slowest.
  tube(
    stage,
    (t) => add(path(t * 0.85), [0, thick(t * 0.85) * 0.45, 0]),
    (t) => thick(t * 0.85) * 0.62,
    mossCover(),
    {
      sides: 6,
      steps: 12,
      repeatV: 4,
    },
  );
  for (const [t0, t1] of [
    [0.12, 0.42],
    [0.5, 0.8],
  ]) {
    const [a, b] = [path(t0), path(t1)];
    stage.rest([a[0], a[1] + thick(t0) * 1.05, a[2]], [b[0], b[1] + thick(t1) * 1.05, b[2]], {
      room: 0.8,
      tag: 'table',
    });
  }
  // Leaves at its tip and ferns growing on it; strands of moss hanging under it.
  for (let i = 0; i < 8; i++) {
    const p = path(random(0.75, 1));
    leaf(stage, p, {
      kind: 'heart',
      hue: hue + random(-8, 8),
      light: random(28, 40),
      length: random(0.25, 0.4),
      width: 0.2,
      heading: random(0, 360),
      rise: random(-40, 30),
      droop: 0.8,
    });
  }
  for (const t of [0.3, 0.62]) fern(stage, add(path(t), [0, thick(t) * 0.9, 0]), r * 2.2, random, { count: 6 });
  hangingVines(
    stage,
    [0.2, 0.45, 0.7].map((t) => [...path(t), random(0.3, 0.7)]),
    random,
    { hue: 70 },
  );
  return path;
}
