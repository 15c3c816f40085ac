// Farmland out of doors: a sky for any hour, rolling hills, ploughed and stubbled fields, split-rail fences,
// pumpkins on their vines, hay bales, a scarecrow and a farm cart.
import { seededRandom } from '../../lib/random.mjs';
import { boards, hsl, plain, sacking, straw, wood } from './materials.mjs';
import { hanger } from './hangers.mjs';
import { CLINGING } from './seating.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';
import { foliage } from './outdoor.mjs';
import { broadleaf, leafMass } from './woodland.mjs';

/**
 * A sky on a far card, lit by itself: `colours` from the top down to the horizon, a sun at `sun` ([0..1 across,
 * 0..1 down]) with a halo of `halo`, and clouds lit by `cloudLight` on their tops and shaded by `cloudShade`.
 */
export function daySky(
  stage,
  {
    z = 90,
    width = 160,
    height = 60,
    colours,
    sun = [0.7, 0.6],
    halo = '#fff0c8',
    cloudLight,
    cloudShade,
    clouds = 2.2,
  },
) {
  const name = `sky ${colours.join(' ')} ${sun.join(' ')} ${width} ${height}`;
  const texture = once(name, () => {
    const stops = colours
      .map((colour, k) => `<stop offset="${(k / (colours.length - 1)).toFixed(2)}" stop-color="${colour}"/>`)
      .join('');
    return painted(
      1400,
      420,
      `<linearGradient id="s" x2="0" y2="1">${stops}</linearGradient>` +
        `<radialGradient id="g"><stop stop-color="#fffaf0"/><stop offset=".12" stop-color="${halo}"/>` +
        `<stop offset="1" stop-color="${halo}" stop-opacity="0"/></radialGradient>` +
        `<rect width="1400" height="420" fill="url(#s)"/>` +
        `<ellipse cx="${1400 * sun[0]}" cy="${420 * sun[1]}" rx="220" ry="${(220 * 0.3 * width) / height}" fill="url(#g)"/>`,
      [
        { cells: [3, 16], octaves: 5, colour: cloudLight, strength: clouds, offset: -1.25, name: `${name} light` },
        { cells: [3, 14], octaves: 4, colour: cloudShade, strength: clouds * 0.8, offset: -1.2, name: `${name} shade` },
      ],
      { bump: 0 },
    );
  });
  stage.named('sky', () =>
    stage.flat([-width / 2, height * 0.75, z], [width, 0, 0], [0, -height, 0], texture, { glow: 0.9 }),
  );
}

/**
 * A ridge of hills across the view at depth `z`, `rise` metres at its highest, modelled so that the sun and the
 * haze of distance fall on it; `texture` clothes it (fields, woods).
 */
export function hills(stage, z, rise, texture, { seed = 'hills', width = 160, tint } = {}) {
  const random = seededRandom(`hills ${seed}`);
  const phases = [random(0, 6), random(0, 6), random(0, 6)];
  const height = (u) =>
    rise *
    (0.55 +
      0.25 * Math.sin(u * 7 + phases[0]) +
      0.15 * Math.sin(u * 17 + phases[1]) +
      0.05 * Math.sin(u * 41 + phases[2]));
  stage.named('hills', () =>
    stage.mesh(
      90,
      3,
      (u, v) => {
        const x = (u - 0.5) * width;
        // The slope falls away towards the viewer, so that the light models its face.
        return [x, height(u) * (1 - v), z - v * rise * 1.4];
      },
      texture,
      { repeatU: width / 12, repeatV: 1, tint },
    ),
  );
}

/** Rows of furrowed earth seen from above, running away from the viewer. */
export const furrows = (h = 26, s = 30, l = 26) =>
  once(`furrows ${h} ${s} ${l}`, () => {
    const random = seededRandom('furrows');
    let markup = `<rect width="512" height="512" fill="${hsl(h, s, l)}"/>`;
    for (let i = 0; i < 8; i++) {
      const x = i * 64;
      markup +=
        `<rect x="${x + random(-4, 4)}" width="${random(20, 30)}" height="512" fill="${hsl(h, s - 4, l - 5)}" opacity=".5"/>` +
        `<rect x="${x + 32 + random(-4, 4)}" width="${random(14, 22)}" height="512" fill="${hsl(h + 4, s, l + 5)}" opacity=".45"/>`;
    }
    for (let i = 0; i < 900; i++) {
      const [x, y, r] = [random(0, 512), random(0, 512), random(2, 7)];
      markup += `<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 0.7}" fill="${hsl(h + random(-8, 8), s, l + random(-10, 12))}"/>`;
    }
    return painted(
      512,
      512,
      markup,
      [{ cells: [5, 5], octaves: 4, colour: '#4a5a24', strength: 1.1, offset: -0.7, name: 'furrow moss' }],
      { metres: 5, bump: 1.2 },
    );
  });

/** Mown stubble or ripe grain seen from above: short strokes of straw over earth. */
export const stubble = (h = 44, l = 52) =>
  once(`stubble ${h} ${l}`, () => {
    const random = seededRandom(`stubble ${h}`);
    let markup = `<rect width="512" height="512" fill="${hsl(h - 6, 40, l * 0.5)}"/>`;
    for (let i = 0; i < 2600; i++) {
      const [x, y] = [random(0, 512), random(0, 512)];
      markup += `<path d="M${x} ${y}l${random(-3, 3)} ${-random(6, 16)}" stroke="${hsl(h + random(-6, 6), random(40, 64), l + random(-16, 14))}" stroke-width="2"/>`;
    }
    return painted(512, 512, markup, [], { metres: 2, bump: 0.8 });
  });

/**
 * A pumpkin `r` metres in radius at `base`: lobed, squat, its stalk a little askew. `squash` (its height over its
 * width, drawn at random between 0.7 and 0.85 when not given), `depth` (how deep the grooves between its lobes run),
 * `spec` (how glossy its skin is) and `skin` (a texture in place of its ribbed one) make the field's kinds: a tall
 * one, a flat one deeply grooved, a dull grey-blue one.
 */
export function pumpkin(
  stage,
  base,
  r,
  random,
  { tint = '#e8782a', lobes = 10, squash: shape = null, depth = 0.09, spec = 0.12, skin = null } = {},
) {
  const ribs = once('pumpkin ribs', () =>
    painted(
      256,
      128,
      `<linearGradient id="r"><stop stop-color="#8a8070"/><stop offset=".5" stop-color="#fff"/>` +
        `<stop offset="1" stop-color="#8a8070"/></linearGradient>` +
        Array.from({ length: 4 }, (_, i) => `<rect x="${i * 64}" width="64" height="128" fill="url(#r)"/>`).join(''),
      [{ cells: [8, 4], octaves: 3, colour: '#6a5a20', strength: 0.8, offset: -0.35, name: 'pumpkin blotch' }],
      { bump: 0.4 },
    ),
  );
  const drawn = random(0.7, 0.85);
  const squash = shape ?? drawn;
  const phase = random(0, 6);
  stage.mesh(
    lobes * 4,
    10,
    (u, v) => {
      const a = u * 2 * Math.PI;
      const b = v * Math.PI;
      const lobe = 1 - depth * Math.abs(Math.sin((a * lobes) / 2));
      const k = lobe * (1 + 0.03 * Math.sin(a * 2 + phase));
      // Dimpled at the bottom and the top, where the lobes meet.
      const y = r * squash * (1 - Math.cos(b)) * (1 - 0.08 * Math.sin(b * 2) ** 2);
      return add(base, [r * k * Math.sin(b) * Math.cos(a), y, r * k * Math.sin(b) * Math.sin(a)]);
    },
    skin ?? ribs,
    { repeatU: lobes / 4, tint, spec },
  );
  const top = add(base, [0, r * squash * 2 - r * 0.06, 0]);
  stage.at(top, [0, random(-12, 12), random(-15, 15)], () =>
    lathe(
      stage,
      [0, 0, 0],
      r,
      [
        [0.16, 0],
        [0.1, 0.15],
        [0.08, 0.35],
        [0.06, 0.42],
      ],
      wood('#5a6a30'),
      { tint: '#a0a070' },
    ),
  );
  return top;
}

/** Broad pumpkin leaves, lighter and larger than a hedge's, veined. */
const vineLeaves = (hue) =>
  once(`vine leaves ${hue}`, () => {
    const random = seededRandom(`vine leaves ${hue}`);
    let markup = `<rect width="256" height="256" fill="${hsl(hue + 6, 36, 16)}"/>`;
    for (let i = 0; i < 90; i++) {
      const [x, y, a, r] = [random(0, 256), random(0, 256), random(0, 360), random(14, 24)];
      const colour = hsl(hue + random(-14, 10), random(34, 50), random(28, 48));
      markup +=
        `<g transform="translate(${x} ${y}) rotate(${a})"><path d="M0 ${r}C${-r * 1.3} ${r * 0.2} ${-r} ${-r} 0 ${-r * 0.7}C${r} ${-r} ${r * 1.3} ${r * 0.2} 0 ${r}z" fill="${colour}" stroke="#1a2a0a" stroke-width="1"/>` +
        `<path d="M0 ${r}V${-r * 0.6}M0 0L${-r * 0.5} ${-r * 0.4}M0 0L${r * 0.5} ${-r * 0.4}" stroke="${hsl(hue, 30, 62)}" stroke-width="1.2" opacity=".6"/></g>`;
    }
    return painted(256, 256, markup, [], { metres: 0.8, bump: 1.2 });
  });

/** Leaves of a vine along the ground at each of `points` ([x, z]): low mounds of broad leaves, lit from above. */
export function vines(stage, points, random, hue = 96) {
  for (const [x, z] of points) {
    const r = random(0.16, 0.28);
    const phase = random(0, 6);
    stage.mesh(
      14,
      6,
      (u, v) => {
        const [a, b] = [u * 2 * Math.PI, (v * Math.PI) / 2];
        const k = 1 + 0.14 * Math.sin(a * 5 + phase) + 0.06 * Math.sin(a * 9 + b * 5);
        return [
          x + r * k * Math.sin(b) * Math.cos(a),
          r * 0.45 * Math.cos(b),
          z + r * 0.8 * k * Math.sin(b) * Math.sin(a),
        ];
      },
      vineLeaves(hue),
      { repeatU: 3, wrap: 0.5 },
    );
  }
}

/** A curling tendril of stem from `from`, `length` metres along the ground. */
export function tendril(stage, from, length, random) {
  const turns = random(1.5, 3);
  const phase = random(0, 6);
  const dir = random(0, 2 * Math.PI);
  stage.mesh(
    24,
    4,
    (u, v) => {
      const t = u * length;
      const [cx, cz] = [Math.cos(dir) * t, Math.sin(dir) * t];
      const wiggle = 0.05 * Math.sin(u * turns * 2 * Math.PI + phase);
      const a = v * 2 * Math.PI;
      return add(from, [
        cx + wiggle * Math.sin(dir) + 0.012 * Math.cos(a),
        0.02 + 0.012 * Math.sin(a),
        cz - wiggle * Math.cos(dir),
      ]);
    },
    wood('#4a6a28'),
    { tint: '#90a060' },
  );
}

/** A rectangular bale of hay `[w, h, d]` at `base`, turned by `yaw`, bound with twine; its top is a place. */
export function hayBale(stage, base, [w, h, d], yaw = 0) {
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, -d / 2], [w, h, d], straw(), { tint: '#f0d8a0' });
    for (const x of [-w * 0.28, w * 0.28])
      box(stage, [x, -0.005, -d / 2 - 0.006], [0.025, h + 0.012, d + 0.012], plain(), { tint: '#6a5030' });
    stage.rest([-w * 0.38, h, -d * 0.2], [w * 0.38, h, -d * 0.2], { room: 0.5, tag: 'table' });
  });
}

/** A round bale of hay `r` in radius and `w` wide, lying with its face to the viewer when `yaw` is 0. */
export function roundBale(stage, base, r, w, yaw = 0) {
  stage.at(base, [yaw], () => {
    stage.at([0, r, 0], [0, 90], () =>
      lathe(
        stage,
        [0, -w / 2, 0],
        1,
        [
          [0.001, 0],
          [r * 0.94, 0],
          [r, 0.05],
          [r, w - 0.05],
          [r * 0.94, w],
          [0.001, w],
        ],
        straw(),
        { tint: '#f0d098', repeatU: 3 },
      ),
    );
  });
}

/**
 * A split-rail fence through `points` ([x, z] on the ground), `h` high: posts, two rails between each pair, a place
 * on each post's top and a nail on its face. A `spaced` fence offers the top of every third post and a drawn nail in
 * every other one, so that what is left on it never stands in a row.
 */
export function fence(
  stage,
  points,
  { h = 1.05, rails = 2, texture = wood('#7a6046'), pegs = true, spaced = false } = {},
) {
  const grey = wood('#8a7a64');
  for (const [k, [x, z]] of points.entries()) {
    box(stage, [x, 0, z - 0.06], [0.12, h + 0.12, 0.12], texture);
    if (!spaced || k % 3 === 1)
      stage.rest([x - 0.04, h + 0.12, z - 0.04], [x + 0.04, h + 0.12, z - 0.04], { room: 0.45, tag: 'table' });
    if (pegs && !spaced) hanger(stage, [x, h * 0.45, z - 0.07], { drop: 0.4, width: 0.3 });
    if (pegs && spaced && k % 2 === 0)
      hanger(stage, [x, h * (0.45 + 0.1 * (k % 3)), z - 0.07], { drop: 0.4, width: 0.3 });
    const next = points[k + 1];
    if (!next) continue;
    const [dx, dz] = [next[0] - x, next[1] - z];
    const span = Math.hypot(dx, dz);
    const yaw = (Math.atan2(dz, dx) * 180) / Math.PI;
    for (let r = 0; r < rails; r++) {
      const y = h * (0.42 + (0.5 * r) / Math.max(1, rails - 1));
      stage.at([x, y, z - 0.09], [yaw], () => box(stage, [span / 2, 0, 0], [span + 0.1, 0.09, 0.05], grey));
    }
  }
}

/** A farm cart `w` wide and `d` long, turned by `yaw`, its bed a place for things and its wheels spoked. */
export function cart(stage, base, w, d, yaw = 0) {
  stage.at(base, [yaw], () => {
    const side = boards(26, 30, 36, 3);
    const bed = 0.7;
    box(stage, [0, bed, 0], [w, 0.06, d], boards(28, 30, 40, 5));
    for (const x of [-w / 2, w / 2 - 0.05]) box(stage, [x + 0.025, bed, 0], [0.05, 0.35, d], side);
    box(stage, [0, bed, 0], [w, 0.3, 0.05], side);
    box(stage, [0, bed, d - 0.05], [w, 0.3, 0.05], side);
    for (const x of [-0.2, 0.2])
      stage.at([x, bed + 0.05, -0.1], [0, -8], () => box(stage, [0, 0, -1.2], [0.06, 0.06, 1.2], wood('#6a4a30')));
    for (const [x, z] of [
      [-w / 2 - 0.06, d * 0.2],
      [w / 2 + 0.06, d * 0.2],
      [-w / 2 - 0.06, d * 0.8],
      [w / 2 + 0.06, d * 0.8],
    ])
      wheel(stage, [x, 0, z], 0.42);
    stage.rest([-w * 0.35, bed + 0.06, 0.25], [w * 0.35, bed + 0.06, 0.25], { room: 0.6, tag: 'table' });
  });
}

/** A spoked wooden wheel `r` in radius standing at `base`, its axle along x. */
export function wheel(stage, base, r) {
  const rim = wood('#5a4028');
  stage.at(add(base, [0, r, 0]), [0, 0, 90], () => {
    lathe(
      stage,
      [0, -0.04, 0],
      1,
      [
        [r * 0.86, 0],
        [r, 0],
        [r, 0.08],
        [r * 0.86, 0.08],
        [r * 0.86, 0],
      ],
      rim,
    );
    lathe(
      stage,
      [0, -0.07, 0],
      1,
      [
        [0.001, 0],
        [0.08, 0],
        [0.08, 0.14],
        [0.001, 0.14],
      ],
      rim,
    );
  });
  for (let i = 0; i < 6; i++) {
    stage.at(add(base, [0, r, 0]), [90, 0, 0], () =>
      stage.at([0, 0, 0], [0, 0, i * 30], () => box(stage, [0, -r * 0.9, -0.015], [0.04, r * 1.8, 0.03], rim)),
    );
  }
}

/** A scarecrow on its post at `base`, facing the viewer: a checked shirt, patched trousers, a sack head and a hat. */
export function scarecrow(stage, base, random, { shirt = '#a84a34' } = {}) {
  const cloth = once(`check ${shirt}`, () =>
    painted(
      128,
      128,
      `<rect width="128" height="128" fill="${shirt}"/>` +
        [0, 32, 64, 96]
          .map(
            (x) =>
              `<rect x="${x}" width="12" height="128" fill="#f0d8b0" opacity=".35"/><rect y="${x}" width="128" height="12" fill="#f0d8b0" opacity=".35"/>`,
          )
          .join(''),
      [{ cells: [6, 6], octaves: 3, colour: '#302018', strength: 0.7, offset: -0.3, name: 'worn cloth' }],
      { metres: 0.5, bump: 0.5 },
    ),
  );
  const denim = plain();
  stage.at(base, [random(-8, 8)], () => {
    box(stage, [0, 0, 0.05], [0.09, 2.1, 0.09], wood('#6a5038'));
    box(stage, [0, 1.55, 0.06], [1.7, 0.08, 0.08], wood('#6a5038'));
    // Trousers hang from the waist, stuffed with straw that sticks out at the cuffs.
    for (const x of [-0.12, 0.12]) {
      stage.at([x, 0.55, 0], [0, 0, x * 25], () =>
        box(stage, [0, 0, -0.06], [0.18, 0.62, 0.16], denim, { tint: '#3a5078' }),
      );
      lathe(
        stage,
        [x * 1.4, 0.42, 0.02],
        1,
        [
          [0.1, 0],
          [0.001, 0.16],
        ],
        straw(),
        { tint: '#f0d8a0' },
      );
    }
    box(stage, [0, 1.05, -0.08], [0.42, 0.6, 0.22], cloth);
    for (const x of [-1, 1]) {
      box(stage, [x * 0.42, 1.47, -0.05], [0.46, 0.18, 0.18], cloth);
      stage.at([x * 0.68, 1.56, 0.04], [0, 0, x * -90], () =>
        lathe(
          stage,
          [0, 0, 0],
          1,
          [
            [0.09, 0],
            [0.02, 0.18],
          ],
          straw(),
          { tint: '#f0d8a0' },
        ),
      );
      stage.peg([x * 0.55, 1.46, -0.07], { drop: 0.35, width: 0.2 });
    }
    stage.mesh(
      16,
      10,
      (u, v) => {
        const [a, b] = [u * 2 * Math.PI, v * Math.PI];
        return [0.17 * Math.sin(b) * Math.cos(a), 1.86 - 0.2 * Math.cos(b), 0.03 + 0.16 * Math.sin(b) * Math.sin(a)];
      },
      sacking(),
      { repeatU: 2 },
    );
    const face = once('scarecrow face', () =>
      painted(
        128,
        128,
        '<g fill="none" stroke="#2a1a10" stroke-width="6" stroke-linecap="round">' +
          '<path d="M36 50l14 14M50 50l-14 14M78 50l14 14M92 50l-14 14"/><path d="M34 92q30 18 60 0"/>' +
          '<path d="M44 90v10M56 96v8M68 97v8M80 94v9"/></g>',
        [],
        { bump: 0.6 },
      ),
    );
    stage.flat([-0.13, 2.0, -0.14], [0.26, 0, 0], [0, -0.26, 0.05], face, { mask: face });
    stage.at([0, 2.0, 0.03], [0, -6, 8], () =>
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [0.36, 0],
          [0.34, 0.03],
          [0.15, 0.04],
          [0.14, 0.2],
          [0.001, 0.22],
        ],
        straw(),
        { tint: '#e8c890' },
      ),
    );
  });
}

/** What climbs, crawls or perches on a pumpkin: nothing else is left lying on top of one. */
const ON_PUMPKINS = [...CLINGING, 'bird', 'crow', 'rodent'];

/**
 * A pumpkin patch: pumpkins in `spots` ([x, z, r]) among vines, each big one's top a perch for the creatures that
 * climb or land on it.
 */
export function patch(stage, spots, random, { tints = ['#e8782a', '#f09030', '#d86820', '#e8a040'] } = {}) {
  for (const [x, z, r] of spots) {
    const tint = random.pick(tints);
    const top = pumpkin(stage, [x, 0, z], r, random, { tint });
    if (r > 0.2)
      stage.rest(add(top, [-r * 0.35, -r * 0.08, -r * 0.3]), add(top, [r * 0.35, -r * 0.08, -r * 0.3]), {
        room: 0.35,
        tag: 'table',
        groups: ON_PUMPKINS,
      });
  }
}

/** A pumpkin's ribbed skin, mottled and scarred as a field's are, with a dull bloom rather than a shine. */
const fieldSkin = () =>
  once('field pumpkin skin', () => {
    const random = seededRandom('field pumpkin skin');
    return painted(
      256,
      128,
      `<linearGradient id="r"><stop stop-color="#6a6050"/><stop offset=".5" stop-color="#fff"/>` +
        `<stop offset="1" stop-color="#6a6050"/></linearGradient>` +
        Array.from({ length: 4 }, (_, i) => `<rect x="${i * 64}" width="64" height="128" fill="url(#r)"/>`).join('') +
        Array.from(
          { length: 70 },
          () =>
            `<ellipse cx="${random(0, 256).toFixed(1)}" cy="${random(0, 128).toFixed(1)}" rx="${random(1, 4).toFixed(1)}" ry="${random(0.6, 2).toFixed(1)}" fill="${random.chance(0.5) ? '#f8e8b0' : '#5a4a20'}" opacity="${random(0.2, 0.5).toFixed(2)}"/>`,
        ).join(''),
      [
        { cells: [8, 4], octaves: 3, colour: '#5a4a18', strength: 1.1, offset: -0.35, name: 'pumpkin blotch' },
        { cells: [32, 16], octaves: 2, colour: '#3a3010', strength: 0.5, offset: -0.3, name: 'pumpkin pits' },
      ],
      { bump: 0.7 },
    );
  });

/**
 * The kinds of pumpkin a patch grows, for `fieldPatch`: the common orange, a tall one, a flat deep-grooved red-orange
 * one, a white one and a dull grey-blue one, each with its own lobes and colours.
 */
export const PUMPKIN_KINDS = [
  { share: 0.4, tints: ['#e8782a', '#f09030', '#d86820'], lobes: 10, squash: null, depth: 0.09 },
  { share: 0.2, tints: ['#e89a34', '#f0a848'], lobes: 12, squash: 0.82, depth: 0.07 },
  { share: 0.2, tints: ['#d0581e', '#c44a1c'], lobes: 12, squash: 0.52, depth: 0.17 },
  { share: 0.1, tints: ['#ecd8a8', '#e0cc98'], lobes: 10, squash: 0.5, depth: 0.13 },
  { share: 0.1, tints: ['#8a9a98', '#9aa4a0'], lobes: 9, squash: 0.62, depth: 0.15 },
];

/**
 * A patch of pumpkins of mixed kinds (`PUMPKIN_KINDS`) at `spots` ([x, z, r]), dull-skinned and mottled as field
 * pumpkins are; the top of each big one is a perch for what climbs or lands there, as in `patch`.
 */
export function fieldPatch(stage, spots, random, kinds = PUMPKIN_KINDS) {
  for (const [x, z, r] of spots) {
    let pick = random(0, 1);
    const kind = kinds.find((k) => (pick -= k.share) < 0) ?? kinds[0];
    const top = pumpkin(stage, [x, 0, z], r, random, {
      tint: random.pick(kind.tints),
      lobes: kind.lobes,
      squash: kind.squash ?? null,
      depth: kind.depth,
      spec: 0.04,
      skin: fieldSkin(),
    });
    if (r > 0.2)
      stage.rest(add(top, [-r * 0.35, -r * 0.08, -r * 0.3]), add(top, [r * 0.35, -r * 0.08, -r * 0.3]), {
        room: 0.35,
        tag: 'table',
        groups: ON_PUMPKINS,
      });
  }
}

/**
 * An open harvest crate `size` across, turned by `yaw`: narrow slats with gaps between them nailed to corner posts,
 * heaped inside with `fill` (a function given the crate's heap height that draws what lies in it). What is put in it
 * lies in among the heap, its lower part behind the slats.
 */
export function harvestCrate(stage, base, size, yaw, fill = null) {
  stage.at(base, [yaw], () => {
    const h = size * 0.7;
    const slat = wood('#b08a58');
    const post = wood('#8a6a40');
    const slats = 4;
    const gap = 0.015;
    const step = h / slats;
    for (let i = 0; i < slats; i++) {
      const y = i * step + gap / 2;
      for (const z of [-size / 2, size / 2 - 0.012]) box(stage, [0, y, z], [size, step - gap, 0.012], slat);
      for (const x of [-size / 2 + 0.006, size / 2 - 0.006])
        box(stage, [x, y, -size / 2], [0.012, step - gap, size], slat);
    }
    for (const x of [-1, 1])
      for (const z of [-1, 1])
        box(stage, [x * (size / 2 - 0.025), 0, z * (size / 2 - 0.025) - 0.025], [0.05, h + 0.02, 0.05], post);
    box(stage, [0, 0.01, -size / 2], [size - 0.03, 0.012, size - 0.03], plain(), { tint: '#3a2a18' });
    const heap = h * 0.85;
    if (fill) fill(heap);
    stage.rest([-size * 0.3, heap, -size * 0.25], [size * 0.3, heap, -size * 0.25], { room: 0.5, tag: 'table' });
  });
}

/** Leaves of a tree line far off, a row of rounded crowns along x at depth `z`. */
export function treeLine(stage, [x0, x1], z, height, random, hue = 90) {
  for (let x = x0; x < x1; x += random(1.5, 3.5)) {
    const r = height * random(0.35, 0.6);
    foliage(
      stage,
      [x, height * random(0.5, 0.8), z + random(-1, 1)],
      [r, r * 0.9, r * 0.7],
      hue + random(-12, 12),
      random,
    );
  }
}

/** Tufts of ripe grain, straw-gold with heavy ears, standing at each of `points` ([x, z]), `size` metres wide. */
export function grain(stage, points, size = 0.4) {
  const tuft = once('grain tuft', () => {
    const random = seededRandom('grain tuft');
    const stalks = Array.from({ length: 40 }, () => {
      const x = random(20, 108);
      const top = random(10, 50);
      const lean = (x - 64) * random(0.2, 0.6);
      const colour = hsl(random(36, 50), random(50, 70), random(40, 66));
      return (
        `<path d="M${x} 96Q${x + lean * 0.3} 60 ${x + lean} ${top}" stroke="${colour}" stroke-width="1.6" fill="none"/>` +
        `<ellipse cx="${x + lean}" cy="${top - 5}" rx="2.6" ry="8" transform="rotate(${lean * 0.8} ${x + lean} ${top})" fill="${colour}"/>`
      );
    });
    return painted(128, 96, stalks.join(''), [], { bump: 0.3 });
  });
  for (const [x, z] of points)
    stage.flat([x - size / 2, size * 0.75, z], [size, 0, 0], [0, -size * 0.75, 0], tuft, { wrap: 0.6 });
}

/** A still pond, `rx` by `rz` metres, lying on the ground round `centre`, reflecting a sky of `colour`. */
export function pond(stage, [x, z], rx, rz, { colour = '#6a94c0' } = {}) {
  const water = once(`pond ${colour}`, () =>
    painted(
      256,
      256,
      `<radialGradient id="w"><stop stop-color="${colour}"/><stop offset=".8" stop-color="#3a5a70"/><stop offset="1" stop-color="#2a3a30"/></radialGradient>` +
        '<ellipse cx="128" cy="128" rx="128" ry="128" fill="url(#w)"/>' +
        Array.from(
          { length: 9 },
          (_, i) =>
            `<path d="M${40 + i * 20} ${60 + ((i * 37) % 140)}h${24 + (i % 3) * 10}" stroke="#e8f0ff" stroke-width="2" opacity=".5"/>`,
        ).join(''),
      [],
      { bump: 0.1 },
    ),
  );
  const mask = once('pond shape', () => painted(64, 64, '<ellipse cx="32" cy="32" rx="32" ry="32" fill="#fff"/>'));
  stage.flat([x - rx, 0.006, z + rz], [2 * rx, 0, 0], [0, 0, -2 * rz], water, { mask, spec: 0.8 });
}

/**
 * A field's hedgerow along x at depth z, `height` high: an uneven bank of leaf masses, some taller and some fallen
 * back, with a hedgerow tree standing out of it now and then. `hues` are its leaves' hues.
 */
export function hedgerow(stage, [x0, x1], z, height, random, hues = [90]) {
  let nextTree = x0 + random(3, 9);
  for (let x = x0; x < x1; x += random(0.7, 1.5)) {
    const r = height * random(0.3, 0.5) * (random.chance(0.2) ? 1.35 : 1);
    const top = random(0.4, 0.7);
    const grey = Math.min(255, Math.round(170 + top * 110))
      .toString(16)
      .padStart(2, '0');
    leafMass(
      stage,
      [x, height * top, z + random(-0.8, 0.8)],
      [r * 1.25, r, r * 0.8],
      random.pick(hues) + random(-8, 8),
      random,
      {
        tint: `#${grey}${grey}${grey}`,
        detail: 0.7,
      },
    );
    if (x > nextTree) {
      broadleaf(stage, [x, 0, z + random(0.5, 1.5)], height * random(2.2, 3.4), random, { hues, masses: 20 });
      nextTree = x + random(6, 16);
    }
  }
}
