// Under the sea: the sandy bed with the sun's ripples on it, the deep water fading to blue, the bright surface far
// overhead, branching, brain, fan and tube corals, kelp, bubbles rising, and a wreck gone down on its side.
import { seededRandom } from '../../lib/random.mjs';
import { hsl, plain, wood } from './materials.mjs';
import { hanger } from './hangers.mjs';
import { tube } from './jungle.mjs';
import { lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

const made = (name, make) => once(`undersea ${name}`, () => make(seededRandom(`undersea ${name}`)));
const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** The sea bed: pale sand in low ripples, with the bright net the sunlight casts through the waves laid over it. */
export const seabed = (h = 44, s = 30, l = 64) =>
  made(`seabed ${h} ${s} ${l}`, (random) => {
    const cells = [];
    // The net of light: a jittered grid of cells whose edges are bright, drawn again across each edge of the tile.
    const n = 11;
    const points = Array.from({ length: (n + 1) * (n + 1) }, (_, k) => {
      const [i, j] = [k % (n + 1), Math.floor(k / (n + 1))];
      const edge = i === 0 || j === 0 || i === n || j === n;
      return [(i * 512) / n + (edge ? 0 : random(-18, 18)), (j * 512) / n + (edge ? 0 : random(-18, 18))];
    });
    for (let j = 0; j < n; j++) {
      for (let i = 0; i < n; i++) {
        const [a, b, c, d] = [j * (n + 1) + i, j * (n + 1) + i + 1, (j + 1) * (n + 1) + i + 1, (j + 1) * (n + 1) + i];
        const path = [a, b, c, d].map(
          (k, m) => `${m ? 'L' : 'M'}${points[k][0].toFixed(1)} ${points[k][1].toFixed(1)}`,
        );
        cells.push(
          `<path d="${path.join('')}z" fill="none" stroke="#f0fff8" stroke-width="${random(1.5, 5).toFixed(1)}" stroke-linejoin="round" opacity="${random(0.1, 0.32).toFixed(2)}"/>`,
        );
      }
    }
    return painted(
      512,
      512,
      `<rect width="512" height="512" fill="${hsl(h, s, l)}"/>` +
        repeat(1200, () => {
          const [x, y, r] = [random(4, 508), random(4, 508), random(0.8, 2)];
          return `<circle cx="${x}" cy="${y}" r="${r}" fill="${hsl(h + random(-10, 10), s - 8, l + random(-20, 12))}"/>`;
        }) +
        `<g filter="url(#b)">${cells.join('')}</g>` +
        '<filter id="b"><feGaussianBlur stdDeviation="3.5"/></filter>',
      [
        { cells: [3, 3], octaves: 4, colour: '#5a6a60', strength: 1.2, offset: -0.55, name: 'seabed drift' },
        { cells: [2, 12], octaves: 3, colour: '#8a8a70', strength: 0.9, offset: -0.4, name: 'seabed ripple' },
      ],
      { metres: 5, bump: 0.8 },
    );
  });

/**
 * The water round about: the bright, rippled surface overhead out to `z`, and there a curtain that carries on from
 * the surface's glare down through the blue at eye height (`fog`) to the dark below. Both give their own light, as
 * the sea does to someone looking up through it.
 */
export function openWater(stage, { z = 32, width = 120, surface = 14, eye = 1.9, glare = '#7ac8ea', fog, deep }) {
  const level = ((surface - eye) / (surface + 8)).toFixed(3);
  const curtain = made(`curtain ${glare} ${fog} ${deep} ${level}`, () =>
    painted(
      64,
      256,
      `<linearGradient id="g" x2="0" y2="1"><stop stop-color="${glare}"/><stop offset="${level}" stop-color="${fog}"/>` +
        `<stop offset="1" stop-color="${deep}"/></linearGradient><rect width="64" height="256" fill="url(#g)"/>`,
      [],
      { bump: 0 },
    ),
  );
  stage.named('water', () =>
    stage.flat([-width / 2, surface, z], [width, 0, 0], [0, -surface - 8, 0], curtain, { glow: 1 }),
  );
  const ripples = made(`surface ${glare}`, (random) =>
    painted(
      512,
      512,
      `<rect width="512" height="512" fill="${glare}"/>` +
        repeat(70, () => {
          const [x, y, r] = [random(40, 472), random(40, 472), random(14, 40)];
          return `<ellipse cx="${x}" cy="${y}" rx="${r}" ry="${r * 0.6}" fill="none" stroke="#dcf6ff" stroke-width="${random(2, 5).toFixed(1)}" opacity=".45"/>`;
        }),
      [{ cells: [4, 4], octaves: 3, colour: '#2a80b0', strength: 1.2, offset: -0.35, name: 'surface shade' }],
      { metres: 8, bump: 0 },
    ),
  );
  stage.named('surface', () =>
    stage.tiled([-width / 2, surface, 1], [width, 0, 0], [0, 0, z - 1], ripples, { glow: 0.7, ghost: true }),
  );
}

const polyps = (tint) =>
  made(`polyps ${tint}`, (random) =>
    painted(
      128,
      128,
      `<rect width="128" height="128" fill="${tint}"/>` +
        repeat(
          180,
          () =>
            `<circle cx="${random(0, 128)}" cy="${random(0, 128)}" r="${random(1, 2.6)}" fill="#fff" opacity="${random(0.15, 0.5).toFixed(2)}"/>`,
        ),
      [{ cells: [4, 4], octaves: 3, colour: '#201018', strength: 0.9, offset: -0.4, name: 'polyp shade' }],
      { metres: 0.3, bump: 1.2 },
    ),
  );

/**
 * Branching coral at `base`, `size` tall: a stem forking `forks` times (three unless given), each fork thinner,
 * in `tint`.
 */
export function branchCoral(stage, base, size, random, tint = '#e87a6a', forks = 3) {
  const texture = polyps(tint);
  const grow = (at, length, radius, depth, turn) =>
    stage.at(at, turn, () => {
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [radius, 0],
          [radius * 0.72, length],
          [radius * 0.3, length + radius * 0.6],
        ],
        texture,
        { wrap: 0.4 },
      );
      if (!depth) return;
      for (let k = 0; k < 3; k++)
        grow([0, length * random(0.7, 0.95), 0], length * random(0.6, 0.8), radius * 0.7, depth - 1, [
          k * 120 + random(-30, 30),
          random(22, 42),
          0,
        ]);
    });
  grow(base, size * 0.4, size * 0.08, forks, [random(0, 90), 0, 0]);
}

const grooves = (tint) =>
  made(`grooves ${tint}`, (random) => {
    let d = '';
    for (let k = 0; k < 40; k++) {
      let [x, y] = [random(0, 256), random(0, 256)];
      d += `M${x.toFixed(1)} ${y.toFixed(1)}`;
      for (let m = 0; m < 6; m++)
        d += `Q${(x += random(-20, 20)).toFixed(1)} ${(y += random(-20, 20)).toFixed(1)} ${(x += random(-20, 20)).toFixed(1)} ${(y += random(-20, 20)).toFixed(1)}`;
    }
    return painted(
      256,
      256,
      `<rect width="256" height="256" fill="${tint}"/><path d="${d}" fill="none" stroke="#3a2a20" stroke-width="5" opacity=".55"/>`,
      [],
      { metres: 0.5, bump: 1.6 },
    );
  });

/** A brain coral: a low dome `r` across, furrowed all over; its crown is a place to set things. */
export function brainCoral(stage, base, r, tint = '#c8b070') {
  stage.mesh(
    18,
    8,
    (u, v) => {
      const [a, b] = [u * 2 * Math.PI, v * Math.PI * 0.5];
      return add(base, [
        r * Math.sin(b) * Math.cos(a),
        r * 0.7 * Math.cos(b) - r * 0.12,
        r * Math.sin(b) * Math.sin(a),
      ]);
    },
    grooves(tint),
    { repeatU: 3, repeatV: 1, wrap: 0.3 },
  );
  stage.rest(add(base, [-r * 0.3, r * 0.52, -r * 0.2]), add(base, [r * 0.3, r * 0.52, -r * 0.2]), {
    room: 0.5,
    tag: 'table',
  });
}

const lattice = (tint) =>
  made(`lattice ${tint}`, (random) => {
    let d = '';
    for (let k = 0; k < 26; k++) {
      const a = -Math.PI / 2 + (k / 25 - 0.5) * 2.6;
      d += `M128 250Q${(128 + Math.cos(a) * 90 + random(-10, 10)).toFixed(1)} ${(250 + Math.sin(a) * 120).toFixed(1)} ${(128 + Math.cos(a) * 128).toFixed(1)} ${(250 + Math.sin(a) * 240).toFixed(1)}`;
    }
    for (let k = 1; k < 10; k++)
      d += `M${128 - k * 13} ${250 - k * 24}Q128 ${250 - k * 30} ${128 + k * 13} ${250 - k * 24}`;
    return painted(256, 256, `<path d="${d}" fill="none" stroke="${tint}" stroke-width="4.5"/>`, [], { bump: 0.6 });
  });

/** A sea fan: a lace of coral spread flat across the current, `h` tall, turned by `yaw`, gently bowed. */
export function seaFan(stage, base, h, yaw = 0, tint = '#b05a9a') {
  stage.at(base, [yaw], () =>
    stage.mesh(6, 4, (u, v) => [(u - 0.5) * h, h * (1 - v), 0.08 * h * Math.sin(u * Math.PI)], lattice(tint), {
      wrap: 0.8,
    }),
  );
}

/** A clump of tube sponges at `base`: open tubes of different heights leaning out from one root. */
export function tubeSponges(stage, base, h, random, tint = '#d89a40') {
  const texture = polyps(tint);
  for (let k = 0; k < 5; k++) {
    const t = h * random(0.5, 1);
    const r = h * random(0.09, 0.13);
    stage.at(base, [k * 72 + random(-20, 20), random(4, 16), 0], () =>
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [r * 0.7, 0],
          [r, t * 0.8],
          [r * 1.1, t],
          [r * 0.8, t],
          [r * 0.6, t * 0.85],
        ],
        texture,
        { wrap: 0.4 },
      ),
    );
  }
}

const frond = () =>
  made('kelp', (random) =>
    painted(
      64,
      512,
      '<linearGradient id="k" x2="1"><stop stop-color="#3a4a18"/><stop offset=".5" stop-color="#7a8a30"/><stop offset="1" stop-color="#3a4a18"/></linearGradient>' +
        `<path d="M6 512${repeat(8, (i) => `Q${i % 2 ? 0 : 14} ${512 - i * 64 - 32} 6 ${512 - (i + 1) * 64}`)}L32 0L58 0${repeat(8, (i) => `Q${i % 2 ? 64 : 50} ${i * 64 + 32} 58 ${(i + 1) * 64}`)}z" fill="url(#k)"/>` +
        repeat(
          30,
          () =>
            `<path d="M32 ${random(0, 512)}l${random(-20, 20)} ${random(-10, 10)}" stroke="#2a3410" stroke-width="1.5"/>`,
        ),
      [],
      { bump: 0.6 },
    ),
  );

/** Kelp: a few tall fronds swaying from one holdfast at `base`, up to `h` tall. */
export function kelp(stage, base, h, random) {
  for (let k = 0; k < 4; k++) {
    const [tall, sway, phase, lean] = [h * random(0.6, 1), random(0.15, 0.35), random(0, 6), random(-0.3, 0.3)];
    const w = random(0.22, 0.34);
    stage.at(base, [random(-40, 40)], () =>
      stage.mesh(
        1,
        12,
        (u, v) => [(u - 0.5) * w + Math.sin(v * 5 + phase) * sway * v + lean * v, v * tall, 0.02 * Math.sin(v * 9)],
        frond(),
        { wrap: 0.8 },
      ),
    );
  }
}

const bubble = () =>
  made('bubble', () =>
    painted(
      64,
      64,
      '<radialGradient id="b" cx=".4" cy=".35"><stop stop-color="#ffffff" stop-opacity=".9"/><stop offset=".35" stop-color="#c8f0ff" stop-opacity=".55"/>' +
        '<stop offset=".8" stop-color="#a0d8f0" stop-opacity=".55"/><stop offset="1" stop-color="#e8ffff"/></radialGradient><circle cx="32" cy="32" r="30" fill="url(#b)"/>',
      [],
      { bump: 0 },
    ),
  );

/** A thread of bubbles rising from `base`, `count` of them up to `h`, the higher ones larger. */
export function bubbles(stage, base, h, count, random) {
  for (let k = 0; k < count; k++) {
    const t = (k + random(0, 0.6)) / count;
    const r = 0.012 + t * 0.03;
    const at = add(base, [Math.sin(t * 9 + random(0, 1)) * 0.12, t * h, 0]);
    stage.flat(add(at, [-r, r, 0]), [2 * r, 0, 0], [0, -2 * r, 0], bubble(), { glow: 0.9, ghost: true });
  }
}

/** The stump of a broken mast at `base`, leaning by `[yaw, pitch]`, `length` long, splintered at its top. */
export function brokenMast(stage, base, length, turn, r = 0.16) {
  stage.at(base, turn, () =>
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [r, 0],
        [r * 0.85, length],
        [r * 0.4, length + 0.12],
        [r * 0.6, length + 0.05],
        [r * 0.1, length + 0.25],
      ],
      wood('#4a4a3a'),
      { repeatV: 2 },
    ),
  );
}

/** A jar of the old kind, sunk with the ship: narrow foot, round belly, two handles' worth of neck. */
export function amphora(stage, base, size, yaw = 0, tip = 0, tint = '#a8603a') {
  stage.at(base, [yaw, 0, tip], () =>
    lathe(
      stage,
      [0, 0, 0],
      size,
      [
        [0.02, 0],
        [0.08, 0.08],
        [0.2, 0.35],
        [0.19, 0.6],
        [0.07, 0.8],
        [0.06, 0.95],
        [0.09, 1],
        [0.06, 1],
      ],
      plain(),
      { tint, wrap: 0.2 },
    ),
  );
}

/**
 * A reef mound: a rock at `base`, `r` across, grown over with coral of the given tints, fans at its back and
 * sponges at its foot; its top is a place to set things.
 */
export function reefMound(stage, base, r, random, { texture, tints = ['#e8786a', '#f0a050', '#d86a9a', '#e8b060'] }) {
  const rock = (at, size) => {
    const p = [random(0, 6), random(0, 6)];
    stage.mesh(
      14,
      8,
      (u, v) => {
        const [a, b] = [u * 2 * Math.PI, v * Math.PI];
        const k = 1 + 0.15 * Math.sin(a * 3 + p[0]) * Math.sin(b * 2 + p[1]);
        return add(at, [
          size[0] * k * Math.sin(b) * Math.cos(a),
          Math.min(size[1] * 0.85, -size[1] * k * Math.cos(b)),
          size[2] * k * Math.sin(b) * Math.sin(a),
        ]);
      },
      texture,
      { repeatU: 2, repeatV: 1, wrap: 0.2 },
    );
  };
  rock(add(base, [0, r * 0.15, 0]), [r, r * 0.55, r * 0.8]);
  const top = r * 0.15 + r * 0.55 * 0.85;
  for (let k = 0; k < 8; k++) {
    const a = random(0, 2 * Math.PI);
    const d = random(0.15, 0.8) * r;
    const at = add(base, [Math.cos(a) * d, top - 0.02 - (d / r) * r * 0.2, Math.sin(a) * d * 0.7]);
    // Leave the front of the crown clear, where things are set down.
    if (Math.sin(a) < -0.2 && d < 0.5 * r) continue;
    // Seen from a little way off, two forks read as well as three and cost a third as much.
    branchCoral(stage, at, r * random(0.7, 1.1), random, random.pick(tints), base[2] > 6 ? 2 : 3);
  }
  brainCoral(
    stage,
    add(base, [r * random(-0.6, 0.6), 0, -r * 0.75]),
    r * random(0.22, 0.3),
    random.pick(['#c8b070', '#a8c070', '#d0a868']),
  );
  seaFan(
    stage,
    add(base, [random(-0.3, 0.3) * r, top - 0.05, r * 0.5]),
    r * random(0.9, 1.3),
    random(-25, 25),
    random.pick(['#b05a9a', '#8a5ab0', '#c06a8a']),
  );
  stage.rest(add(base, [-r * 0.25, top, -r * 0.35]), add(base, [r * 0.25, top, -r * 0.35]), {
    room: 0.5,
    tag: 'table',
  });
  // At its foot, in the lee of the rock.
  stage.rest(add(base, [-r * 0.6, 0, -r * 0.95]), add(base, [r * 0.6, 0, -r * 0.95]), { room: 1, tag: 'floor' });
}

/** A whale's hide: dark slate along the back, mottled and scarred, paling to a grooved white throat and belly. */
const whaleHide = () =>
  made('whale hide', (random) =>
    painted(
      512,
      256,
      // Across the texture from nose to tail; down it from the spine, round the belly and back to the spine.
      '<linearGradient id="h" x2="0" y2="1"><stop stop-color="#1c3444"/><stop offset=".28" stop-color="#34525e"/>' +
        '<stop offset=".36" stop-color="#9ab4b8"/><stop offset=".5" stop-color="#e4eeea"/><stop offset=".72" stop-color="#c8d8d6"/>' +
        '<stop offset=".84" stop-color="#3a5868"/><stop offset="1" stop-color="#1c3444"/></linearGradient>' +
        '<rect width="512" height="256" fill="url(#h)"/>' +
        // The long grooves of the throat, running back from the chin under the front half.
        repeat(16, (k) => {
          const y = 104 + k * 3;
          return `<path d="M10 ${y}Q120 ${y + (k - 8) * 0.6} ${230 + random(-20, 20)} ${y + (k - 8) * 0.4}" stroke="#6a8890" stroke-width="1.4" fill="none" opacity=".8"/>`;
        }) +
        // The long line of the mouth curving up to the small eye, on the side turned to the eye.
        '<path d="M0 166Q40 170 74 158" stroke="#24404c" stroke-width="3" fill="none"/><circle cx="82" cy="154" r="3.5" fill="#101c24"/>' +
        // Pale scars and barnacle patches on the dark hide.
        repeat(70, () => {
          const [x, y] = [random(0, 512), random.chance(0.5) ? random(0, 90) : random(166, 256)];
          return `<ellipse cx="${x.toFixed(0)}" cy="${y.toFixed(0)}" rx="${random(1.5, 7).toFixed(1)}" ry="${random(1, 3).toFixed(1)}" fill="${hsl(195, 12, random(50, 72))}" opacity="${random(0.4, 0.9).toFixed(2)}"/>`;
        }),
      [{ cells: [8, 4], octaves: 3, colour: '#142430', strength: 0.8, offset: -0.3, name: 'whale mottle' }],
      { bump: 0.6 },
    ),
  );

/**
 * A whale passing above in the blue, `length` long with its middle at `base`, swimming towards +x: a long body,
 * deepest behind the head and tapering to the tail, lit from the surface so that its back is dark and its belly
 * catches the light off the sand; long pale flippers and its flukes tipped up at the end of a stroke.
 */
export function distantWhale(stage, base, length, { tint = '#ffffff', haze = 0.5 } = {}) {
  const L = length;
  const hide = whaleHide();
  // Half the body's depth along it, from the tail stock (0) to the blunt snout (1).
  const PROFILE = [
    [0, 0.16],
    [0.1, 0.26],
    [0.25, 0.44],
    [0.45, 0.66],
    [0.62, 0.94],
    [0.74, 1],
    [0.86, 0.9],
    [0.95, 0.74],
    [0.985, 0.52],
    [0.997, 0.26],
    [1, 0],
  ];
  const girth = (s) => {
    const k = PROFILE.findIndex(([at]) => at >= s);
    if (k <= 0) return L * 0.1 * PROFILE[0][1];
    const [[s0, r0], [s1, r1]] = [PROFILE[k - 1], PROFILE[k]];
    return L * 0.1 * (r0 + ((r1 - r0) * (s - s0)) / (s1 - s0));
  };
  // The spine: level along the body, rising a little to the tail in the stroke.
  const spine = (s) => [(s - 0.5) * L, L * 0.05 * Math.max(0, 0.4 - s) ** 2 * 6, 0];
  stage.mesh(
    32,
    12,
    (u, v) => {
      const s = 1 - u;
      const a = v * 2 * Math.PI;
      const [x, y, z] = spine(s);
      const r = girth(s);
      // A flattened belly and a lower jaw a little fuller than the back.
      const down = Math.cos(a) < 0 ? 1.05 : 0.92;
      return add(base, [x, y + r * Math.cos(a) * down, z + r * 0.82 * Math.sin(a)]);
    },
    hide,
    { tint, wrap: 0.3, spec: 0.4, haze },
  );
  // The flippers: long pale blades from behind the head, angled down and back.
  const fin = made('whale flipper', () =>
    painted(
      256,
      64,
      '<path d="M0 26C60 6 150 4 230 18C250 22 256 30 248 38C200 52 90 58 0 40z" fill="#b8c8c8"/>' +
        repeat(6, (k) => `<circle cx="${40 + k * 34}" cy="${14 + (k % 2) * 3}" r="4" fill="#e0ece8"/>`),
      [],
      { bump: 0.4 },
    ),
  );
  const shoulder = add(base, add(spine(0.7), [0, -girth(0.7) * 0.6, 0]));
  for (const side of [1, -1])
    stage.flat(
      add(shoulder, [0, 0, -side * girth(0.7) * 0.7]),
      [-L * 0.24, -L * 0.12, -side * L * 0.06],
      [L * 0.02, L * 0.045, side * L * 0.02],
      fin,
      { tint, wrap: 0.6, haze },
    );
  // The flukes, tipped up at the end of a stroke so that they show broad from the side.
  const flukes = made('whale flukes', () =>
    painted(
      256,
      128,
      '<path d="M128 70C100 40 40 10 4 20C30 34 60 60 96 96C110 106 120 110 128 110C136 110 146 106 160 96' +
        'C196 60 226 34 252 20C216 10 156 40 128 70z" fill="#2a4656"/>',
      [],
      { bump: 0.3 },
    ),
  );
  const stock = add(base, spine(0));
  const [span, reach] = [
    [0, L * 0.16, L * 0.12],
    [-L * 0.15, 0, 0],
  ];
  stage.flat(add(stock, [reach[0], -span[1] / 2, -span[2] / 2]), span, [-reach[0] * 1.15, 0, 0], flukes, {
    tint,
    wrap: 0.5,
    haze,
  });
  // Light thrown up off the sand finds the pale belly.
  stage.light(add(base, [0, -4, -1]), '#c8e8f0', 6, { fill: true });
}

/**
 * What breaks the sunlight as the waves do: a sheet high above the view, from `x0` to `x1` and `z0` to `z1` at
 * height `y`, solid in rounded cells packed edge to edge and open in the narrow, wandering net between them, so that
 * the sand below lies in a dapple of bright threads and soft shade rather than in round pools. It casts shadow but
 * lies above everything the eye can see.
 */
export function shafts(stage, [x0, x1], [z0, z1], y) {
  const sheet = made('dapple sheet', (random) => {
    // A jittered grid of cells, each drawn again across the tile's edges so that the net runs on from tile to tile.
    const n = 13;
    const step = 256 / n;
    const cells = [];
    for (let j = 0; j < n; j++) {
      for (let i = 0; i < n; i++) {
        const [cx, cy] = [(i + 0.5) * step + random(-5, 5), (j + 0.5) * step + random(-5, 5)];
        const [rx, ry, turn] = [step * random(0.54, 0.62), step * random(0.48, 0.56), random(0, 180)];
        for (const ox of [-256, 0, 256])
          for (const oy of [-256, 0, 256])
            cells.push(
              `<ellipse transform="translate(${(cx + ox).toFixed(1)} ${(cy + oy).toFixed(1)}) rotate(${turn.toFixed(0)})" rx="${rx.toFixed(1)}" ry="${ry.toFixed(1)}" fill="#fff"/>`,
            );
      }
    }
    return painted(
      256,
      256,
      `<mask id="m"><rect width="256" height="256" fill="#000"/>${cells.join('')}</mask>` +
        '<rect width="256" height="256" fill="#202020" mask="url(#m)"/>',
      [],
      { metres: 4, bump: 0 },
    );
  });
  stage.named('shafts', () => stage.tiled([x0, y, z1], [x1 - x0, 0, 0], [0, 0, z0 - z1], sheet));
}

/** Sea grass: a tuft of `count` thin ribbons from `base`, up to `h` tall, leaning with the current. */
export function seaGrass(stage, base, h, random, { count = 9, tint = '#6a9a4a' } = {}) {
  for (let k = 0; k < count; k++) {
    const [tall, sway, phase, lean] = [h * random(0.5, 1), random(0.04, 0.12), random(0, 6), random(-0.15, 0.25)];
    const w = random(0.02, 0.035);
    stage.at(add(base, [random(-0.08, 0.08), 0, random(-0.05, 0.05)]), [random(-60, 60)], () =>
      stage.mesh(
        1,
        6,
        (u, v) => [(u - 0.5) * w * (1 - v * 0.6) + Math.sin(v * 4 + phase) * sway * v + lean * v * v, v * tall, 0],
        plain(),
        { tint, wrap: 0.8 },
      ),
    );
  }
}

/**
 * The ribs of a boat long gone, `count` of them curving up out of the sand along a keel from `base` for `length`
 * metres at `yaw` degrees, `h` high, black and furred, with a strake or two still fast to them and others fallen,
 * and an iron hook still in the head of each near rib listed in `nails`. Places lie between and behind them, where
 * the sand has drifted in.
 */
export function ribs(stage, base, { length, h, yaw = 0, count = 6, beam = 0.9, random, nails = [] }) {
  const timber = wood('#4a4234');
  const furred = { tint: '#a89a80' };
  stage.at(base, [yaw], () => {
    stage.tiled([-0.06, 0.08, 0], [0.12, 0, 0], [0, 0, length], timber, { tint: '#8a8070' });
    for (let k = 0; k < count; k++) {
      const z = (length * (k + 0.5)) / count;
      for (const side of [-1, 1]) {
        // Broken off short here and there, the far side more than the near.
        const tall = h * (side > 0 ? random(0.45, 0.85) : random(0.7, 1));
        // An iron spike still standing out of a rib's head, where what drifted against it caught.
        if (side < 0 && nails.includes(k))
          hanger(stage, [-beam * 0.5 * Math.sin(Math.PI / 2.4) * 0.97, tall * 0.88, z - 0.05], {
            kind: 'hook',
            drop: 0.45,
            width: 0.35,
          });
        stage.at([0, 0, z], [], () =>
          stage.mesh(
            4,
            8,
            (u, v) => {
              const a = (v * Math.PI) / 2.4;
              const [cx, cy] = [
                side * beam * 0.5 * Math.sin(a),
                (tall * (1 - Math.cos(a))) / (1 - Math.cos(Math.PI / 2.4)),
              ];
              const s = u * 2 * Math.PI;
              return [
                cx + 0.035 * Math.cos(s) * Math.cos(a),
                cy + 0.035 * Math.cos(s) * -Math.sin(a) * side,
                0.04 * Math.sin(s),
              ];
            },
            timber,
            furred,
          ),
        );
      }
    }
    // A strake still fast along the near side, and one fallen into the sand.
    stage.at([-beam * 0.4, h * 0.35, length * 0.1], [0, 0, 50], () =>
      stage.tiled([0, 0, 0], [0.16, 0, 0], [0, 0, length * 0.7], wood('#5a5a48'), furred),
    );
    stage.at([beam * 0.75, 0.02, length * 0.2], [-14, 0, 4], () =>
      stage.tiled([0, 0.03, 0], [0.18, 0, 0], [0, 0, length * 0.6], wood('#5a5a48'), furred),
    );
  });
}

/**
 * A ship's crate sunk at `base` to `sunk` metres of its height in the sand, `size` on a side: its lid slid off and
 * leaning on it, one slat stove in. Its top takes a thing, and so does the sand at one end and in its lee.
 */
export function sunkCrate(stage, base, size, { yaw = 0, sunk = 0.1 } = {}) {
  const planks = wood('#7a6a50');
  const s = size;
  const top = s * 0.7 - sunk;
  stage.at(base, [yaw], () => {
    for (const z of [0, s]) stage.tiled([-s / 2, top, z], [s, 0, 0], [0, -top, 0], planks);
    for (const x of [-s / 2, s / 2]) stage.tiled([x, top, 0], [0, 0, s], [0, -top, 0], planks);
    stage.tiled([-s / 2, top, 0], [s, 0, 0], [0, 0, s * 0.6], planks, { tint: '#b0a890' });
    // The stove slat: a dark gap across the front.
    stage.flat([-s * 0.3, top * 0.7, -0.004], [s * 0.5, 0, 0], [0, -s * 0.09, 0], plain(), { tint: '#1a1a14' });
    // The lid, slid off and leaning against its side.
    stage.at([s / 2 + 0.06, 0, s * 0.15], [0, 0, 18], () =>
      stage.tiled([0, top + 0.1, 0], [0, 0, s * 0.9], [0, -top - 0.1, 0], planks, { tint: '#a09a80' }),
    );
    stage.rest([-s * 0.3, top, s * 0.3], [s * 0.15, top, s * 0.3], { room: 0.5, tag: 'table' });
    stage.rest([-s / 2 - 0.28, 0.01, s * 0.2], [-s / 2 - 0.08, 0.01, s * 0.2], { room: 0.8, tag: 'floor' });
    stage.rest([-s * 0.2, 0.01, s + 0.12], [s * 0.25, 0.01, s + 0.12], { room: 0.8, tag: 'floor' });
  });
}

/** Old hemp rope, weed-furred, and the canvas of a sail rotted to rags: both drawn once. */
const hemp = () =>
  made('hemp', (random) =>
    painted(
      64,
      64,
      '<rect width="64" height="64" fill="#b0a078"/>' +
        repeat(
          24,
          (k) =>
            `<path d="M0 ${k * 2.8}L64 ${k * 2.8 + 10}" stroke="${hsl(42, 20, random(28, 48))}" stroke-width="1.4"/>`,
        ),
      [],
      { bump: 0.8 },
    ),
  );
const rags = () =>
  made('sail rags', (random) => {
    // The foot of the sail torn away in tongues, and holes rotted through it.
    let edge = 'M0 0L256 0';
    for (let x = 256; x >= 0; x -= 16) edge += `L${x} ${(150 + random(-40, 90)).toFixed(0)}`;
    const holes = repeat(
      9,
      () =>
        `<ellipse cx="${random(20, 236).toFixed(0)}" cy="${random(20, 150).toFixed(0)}" rx="${random(5, 16).toFixed(0)}" ry="${random(4, 12).toFixed(0)}" fill="#000"/>`,
    );
    const seams = repeat(5, (k) => `<path d="M${30 + k * 48} 0V256" stroke="#9a9074" stroke-width="2" opacity=".6"/>`);
    return painted(
      256,
      256,
      `<mask id="m"><path d="${edge}z" fill="#fff"/>${holes}</mask>` +
        `<g mask="url(#m)"><rect width="256" height="256" fill="#c8c0a0"/>${seams}</g>`,
      [{ cells: [4, 4], octaves: 3, colour: '#5a6a4a', strength: 0.9, offset: -0.35, name: 'sail rot' }],
      { bump: 0.3 },
    );
  });

/**
 * A rope hanging slack from `a` to `b` (world points), sagging `sag` metres at its middle, `r` thick. Fine ropes
 * are drawn only where they show against the water.
 */
export function slackRope(stage, a, b, sag = 0.15, r = 0.02) {
  tube(
    stage,
    (t) => [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t - sag * 4 * t * (1 - t), a[2] + (b[2] - a[2]) * t],
    () => r,
    hemp(),
    { sides: 5, steps: 10 },
  );
}

/**
 * The wreck's mainmast, still standing from `foot` to `top` (world points), with iron hooks in its face at `hooks`
 * of its height, the stump of its yard hanging askew from the cap and the rags of its sail, its shrouds run down to `chains` on either rail with ratlines across
 * them, and a loose line or two streaming up into the water.
 */
export function mainmast(stage, foot, top, { chains, yard = 2.6, hooks = [], random }) {
  const timber = wood('#4a4a3a');
  const along = [top[0] - foot[0], top[1] - foot[1], top[2] - foot[2]];
  const at = (t) =>
    add(
      foot,
      along.map((v) => v * t),
    );
  tube(stage, at, (t) => 0.17 - 0.07 * t, timber, { sides: 10, steps: 6 });
  // Iron hooks still in her mast's face at `hooks` of its height, where the crew hung their gear.
  for (const t of hooks) hanger(stage, add(at(t), [0, 0, -0.19 + 0.07 * t]), { kind: 'hook', drop: 1.1, width: 0.5 });
  // The yard, fallen from its sling at one end and hanging from the other, and the sail's rags hanging off it.
  const cap = at(0.86);
  const [y0, y1] = [add(cap, [-yard * 0.45, 0.1, -0.1]), add(cap, [yard * 0.5, -yard * 0.55, 0.15])];
  tube(
    stage,
    (t) => add(y0, [(y1[0] - y0[0]) * t, (y1[1] - y0[1]) * t, (y1[2] - y0[2]) * t]),
    () => 0.07,
    timber,
    {
      sides: 8,
      steps: 4,
    },
  );
  stage.mesh(
    6,
    6,
    (u, v) => {
      const p = add(y0, [(y1[0] - y0[0]) * u, (y1[1] - y0[1]) * u, (y1[2] - y0[2]) * u]);
      // The cloth hangs straight down from the yard, billowing a little with the current.
      return add(p, [0.12 * Math.sin(v * 3 + u * 2), -v * yard * 0.7, 0.18 * Math.sin(u * Math.PI) * v]);
    },
    rags(),
    { wrap: 0.7 },
  );
  // The shrouds, from the mast's head down to the chains at each rail, with ratlines from one to the next.
  const head = at(0.8);
  for (const side of chains) {
    for (const end of side) slackRope(stage, add(head, [0, -0.1 * random(), 0]), end, 0.1, 0.04);
    for (let k = 1; k < side.length; k++)
      for (let s = 0.2; s < 0.9; s += 0.14) {
        const [p, q] = [side[k - 1], side[k]].map((end) => head.map((v, i) => v + (end[i] - v) * s));
        slackRope(stage, p, q, 0.02, 0.022);
      }
  }
  // A halyard parted at the cap, streaming up and away in the current.
  const loose = at(0.95);
  slackRope(stage, loose, add(loose, [1.2, 1.1, 0.4]), -0.3, 0.03);
}
