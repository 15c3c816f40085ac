// The woods of the grounds and the cabin in them: a cabin of round logs notched at the corners under a shingle
// roof, with its porch, lit window and stone chimney; tree stumps, a chopping block, a sawhorse, tall trunks
// going off into the haze, and ground deep in fallen leaves.
import { seededRandom } from '../../lib/random.mjs';
import { logRuns } from './cabin.mjs';
import { boards, hsl, leaves, paint, plain, stone, wood } from './materials.mjs';
import { box, lathe, rod } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add, cross, length, sub, unit } from './vector.mjs';

const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** Bark in ridges along v, for trunks, logs and stumps. */
export const bark = (h = 26, l = 30) =>
  once(`bark ${h} ${l}`, () => {
    const random = seededRandom(`bark ${h} ${l}`);
    return painted(
      256,
      256,
      `<rect width="256" height="256" fill="${hsl(h, 22, l * 0.45)}"/>` +
        repeat(60, () => {
          const [x, w] = [random(0, 256), random(3, 9)];
          return `<rect x="${x}" y="0" width="${w}" height="256" fill="${hsl(h + random(-6, 6), 20, l + random(-8, 10))}"/>`;
        }) +
        repeat(40, () => {
          const [x, y] = [random(0, 256), random(0, 256)];
          return `<path d="M${x} ${y}l${random(-3, 3)} ${random(8, 20)}" stroke="#1a120a" stroke-width="2"/>`;
        }),
      [{ cells: [24, 2], octaves: 3, colour: '#140c06', strength: 0.9, offset: -0.3 }],
      { metres: 0.6, bump: 1.4 },
    );
  });

/** The cut end of a log: growth rings round a dark heart, split by a crack or two. */
export const endGrain = () =>
  once('end grain', () =>
    painted(
      128,
      128,
      '<rect width="128" height="128" fill="#5a3a20"/><circle cx="64" cy="64" r="62" fill="#c89a64"/>' +
        repeat(
          9,
          (k) => `<circle cx="64" cy="64" r="${56 - k * 6}" fill="none" stroke="#8a6038" stroke-width="1.5"/>`,
        ) +
        '<circle cx="64" cy="64" r="4" fill="#6a4224"/><path d="M64 64L100 30M64 64L30 90" stroke="#4a2a14" stroke-width="2"/>',
      [{ cells: [8, 8], octaves: 3, colour: '#3a2410', strength: 0.4, offset: -0.15 }],
      { metres: 0.3, bump: 0.8 },
    ),
  );

/** Earth under a deep fall of leaves in the colours of autumn. */
export const leafLitter = (h = 30) =>
  once(`leaf litter ${h}`, () => {
    const random = seededRandom(`leaf litter ${h}`);
    return painted(
      512,
      512,
      `<rect width="512" height="512" fill="${hsl(h - 6, 30, 18)}"/>` +
        repeat(1500, () => {
          const [x, y, a, s] = [random(0, 512), random(0, 512), random(0, 360), random(0.8, 1.6)];
          const colour = hsl(h + random(-16, 18), random(38, 58), random(24, 38));
          return `<path transform="translate(${x} ${y}) rotate(${a}) scale(${s})" d="M-8 0Q0 -7 8 0Q0 7 -8 0" fill="${colour}"/>`;
        }),
      [{ cells: [5, 5], octaves: 4, colour: '#1a1008', strength: 0.9, offset: -0.45, name: 'shade' }],
      { metres: 2.2, bump: 0.9 },
    );
  });

/** Cedar shingles in overlapping courses. */
const shingles = () =>
  once('shingles', () => {
    const random = seededRandom('shingles');
    return painted(
      256,
      256,
      '<rect width="256" height="256" fill="#2a1a12"/>' +
        repeat(12, (r) => {
          let x = -random(0, 20);
          let row = '';
          while (x < 256) {
            const w = random(14, 28);
            row += `<rect x="${x + 1}" y="${r * 21.3}" width="${w - 2}" height="20" fill="${hsl(random(16, 30), random(18, 30), random(22, 34))}"/>`;
            x += w;
          }
          return row;
        }),
      [{ cells: [4, 4], octaves: 3, colour: '#3a4a20', strength: 0.7, offset: -0.35, name: 'moss' }],
      { metres: 1.2, bump: 1.1 },
    );
  });

/** A window lit from inside: four panes of warm light. */
const litWindow = () =>
  once('cabin window', () =>
    painted(
      80,
      100,
      '<rect width="80" height="100" fill="#ffc46a"/><rect x="8" y="10" width="30" height="36" fill="#ffe2a0"/>' +
        '<path d="M40 0V100M0 50H80" stroke="#3a2414" stroke-width="7"/>',
    ),
  );

/** A plank door with iron strap hinges. */
const plankDoor = () =>
  once('plank door', () =>
    painted(
      100,
      200,
      '<rect width="100" height="200" fill="#4a6a6a"/>' +
        repeat(5, (i) => `<path d="M${i * 20} 0V200" stroke="#2a180c" stroke-width="3"/>`) +
        [40, 150].map((y) => `<rect x="0" y="${y}" width="80" height="9" fill="#2a2624"/>`).join('') +
        '<circle cx="82" cy="104" r="5" fill="#2a2624"/>',
      [{ cells: [4, 24], octaves: 3, colour: '#1a0c06', strength: 0.8, offset: -0.3 }],
      { bump: 0.8 },
    ),
  );

/**
 * One wall of round logs along x from `x0` to `x1` at depth z (in the current frame), `courses` logs high from
 * `y0`, each `r` in radius; `openings` ([x0, x1, y0, y1]) are left clear for a door or window. `ends` lets each
 * log run past the corners as notched log cabins do.
 */
function logWall(stage, [x0, x1], z, y0, courses, r, openings, { ends = 0.16, texture } = {}) {
  for (let k = 0; k < courses; k++) {
    const y = y0 + r + k * r * 1.9;
    // Where the log runs along this course: the wall's length less the openings it crosses.
    const pieces = logRuns([x0 - ends, x1 + ends], y, r, openings);
    for (const [p, q] of pieces)
      rod(stage, [p, y, z], q - p, r, texture, { repeatV: Math.max(1, Math.round((q - p) / 1.2)) });
  }
}

/**
 * A log cabin at `base` with its gable end and door facing the viewer: `w` wide, `d` deep and `h` to the eaves.
 * A porch of boards runs along the front under the roof's overhang; the window beside the door is lit, and a
 * stone chimney stands at the right-hand side. The porch, the sill and nails in the logs take things.
 */
export function logCabin(stage, base, { w = 4.6, d = 4.2, h = 2.3, random }) {
  stage.at(base, [], () => {
    const r = 0.12;
    const courses = Math.round(h / (r * 1.9));
    const logs = wood('#7a5434');
    const door = [-0.95, -0.05, 0, 1.95];
    const glass = [0.45, 1.45, 0.9, 1.75];
    const side = [-0.6, 0.6, 0.9, 1.6];
    stage.named('cabin', () => {
      logWall(stage, [-w / 2, w / 2], 0, 0, courses, r, [door, glass], { texture: logs });
      logWall(stage, [-w / 2, w / 2], d, 0, courses, r, [], { texture: logs });
      for (const x of [-w / 2, w / 2])
        stage.at([x, 0, 0], [90], () =>
          logWall(
            stage,
            [0, d],
            0,
            r * 0.95,
            courses,
            r,
            x > 0 ? [] : [[d / 2 + side[0], d / 2 + side[1], side[2], side[3]]],
            {
              texture: logs,
            },
          ),
        );
      // The gable of upright boards, and the roof of shingles over a deep overhang.
      const top = courses * r * 1.9;
      const rise = w * 0.36;
      stage.flat([-w / 2, top, 0.02], [w, 0, 0], [w / 2, rise, 0], boards(24, 28, 30, 10), { triangle: true });
      stage.flat([-w / 2, top, d], [w, 0, 0], [w / 2, rise, 0], boards(24, 28, 30, 10), { triangle: true });
      for (const s of [-1, 1]) {
        const over = 0.45;
        const [ex, ey] = [s * (w / 2 + over), top - over * (rise / (w / 2))];
        stage.tiled([ex, ey, -1.3], [-ex, top + rise - ey, 0], [0, 0, d + 1.6], shingles());
        stage.tiled([ex, ey - 0.06, -1.3], [-ex, top + rise - ey, 0], [0, 0, d + 1.6], wood('#3a2416'));
        box(stage, [ex * 0.985, ey - 0.08, -1.32], [0.08, 0.1, d + 1.64], wood('#4a3020'));
      }
      box(stage, [0, top + rise - 0.04, -1.34], [0.14, 0.12, d + 1.68], wood('#4a3020'));
      // Porch: a deck of boards one step up, two posts holding the overhang.
      box(stage, [0, 0, -1.25], [w + 0.3, 0.24, 1.25], boards(28, 30, 34, 6));
      box(stage, [0, 0, -1.55], [1.2, 0.12, 0.3], boards(28, 30, 34, 3));
      for (const x of [-w / 2 - 0.05, w / 2 + 0.05])
        lathe(
          stage,
          [x, 0.24, -1.15],
          1,
          [
            [0.08, 0],
            [0.07, 1.2],
            [0.075, top - 0.4],
          ],
          bark(28, 34),
        );
      box(stage, [0, top - 0.45, -1.22], [w + 0.4, 0.16, 0.14], wood('#5a3a22'));
    });
    stage.named('door', () => {
      stage.flat([door[0], door[3], -0.02], [door[1] - door[0], 0, 0], [0, -door[3] + 0.24, 0], plankDoor());
      box(stage, [(door[0] + door[1]) / 2, door[3], -0.06], [door[1] - door[0] + 0.16, 0.1, 0.1], wood('#4a3020'));
    });
    stage.named('window', () => {
      stage.flat([glass[0], glass[3], 0.05], [glass[1] - glass[0], 0, 0], [0, glass[2] - glass[3], 0], litWindow(), {
        glow: 1.3,
      });
      box(
        stage,
        [(glass[0] + glass[1]) / 2, glass[2] - 0.06, -0.2],
        [glass[1] - glass[0] + 0.2, 0.06, 0.24],
        wood('#5a3a22'),
      );
      for (const x of [glass[0] - 0.04, glass[1] + 0.04])
        box(stage, [x, glass[2], -0.05], [0.07, glass[3] - glass[2], 0.08], wood('#4a3020'));
      box(stage, [(glass[0] + glass[1]) / 2, glass[3], -0.06], [glass[1] - glass[0] + 0.2, 0.08, 0.1], wood('#4a3020'));
      stage.light([(glass[0] + glass[1]) / 2, 1.4, 0.6], '#ffb060', 0.9, { soft: 5 });
      stage.rest([glass[0] + 0.05, glass[2], -0.16], [glass[1] - 0.05, glass[2], -0.16], { room: 0.5 });
      // Red shutters folded back beside the glass.
      for (const [x, dir] of [
        [glass[0] - 0.1, -1],
        [glass[1] + 0.1, 1],
      ])
        box(
          stage,
          [x + dir * 0.2, glass[2] - 0.02, -0.17],
          [0.4, glass[3] - glass[2] + 0.06, 0.03],
          boards(4, 46, 40, 4),
        );
    });
    stage.named('chimney', () => {
      const masonry = stone(24, 16, 46, { rows: 8, metres: 1.4 });
      box(stage, [w / 2 + 0.35, 0, d * 0.35], [0.7, 1.6, 0.9], masonry);
      box(stage, [w / 2 + 0.3, 1.6, d * 0.4], [0.5, 3.2, 0.6], masonry);
    });
    stage.rest([-w / 2 + 0.15, 0.24, -0.95], [door[0] - 0.15, 0.24, -0.95], { room: 1.2, tag: 'floor' });
    stage.rest([door[1] + 0.2, 0.24, -0.95], [w / 2 - 0.15, 0.24, -0.95], { room: 1.2, tag: 'floor' });
    stage.rest([-0.5, 0.24, -1.5], [0.5, 0.24, -1.5], { room: 1, tag: 'floor' });
    for (const [x, y] of [
      [-w / 2 + 0.35, 1.85],
      [-w / 2 + 0.85, 1.5],
      [1.9, 1.85],
      [0.25, 1.6],
    ]) {
      lathe(
        stage,
        [x, y - 0.005, -0.12],
        1,
        [
          [0.008, 0],
          [0.008, 0.03],
          [0.001, 0.032],
        ],
        plain(),
        { tint: '#2a2624' },
      );
      stage.peg([x, y - 0.01, -0.13], { drop: 0.75, width: 0.35 });
    }
  });
}

/** A tree stump `r` in radius and `h` high with its roots spread, its cut top a place for things. */
export function stump(stage, base, r, h, { top = 'table' } = {}) {
  stage.at(base, [], () => {
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [r * 1.5, 0],
        [r * 1.15, h * 0.12],
        [r * 1.02, h * 0.35],
        [r, h],
      ],
      bark(),
    );
    lathe(
      stage,
      [0, h, 0],
      1,
      [
        [r, 0],
        [0.001, 0.001],
      ],
      endGrain(),
    );
    stage.rest([-r * 0.5, h, -r * 0.2], [r * 0.5, h, -r * 0.2], { room: 0.6, tag: top });
  });
}

/** A sawhorse of crossed legs, turned by `yaw`, with a log laid across it ready for the saw. */
export function sawhorse(stage, base, yaw = 0) {
  stage.at(base, [yaw], () => {
    const pine = wood('#9a7a50');
    for (const x of [-0.4, 0.4])
      for (const roll of [-25, 25])
        stage.at([x, 0, 0], [90, 0, roll], () => box(stage, [0, 0, -0.025], [0.05, 0.85, 0.05], pine));
    rod(stage, [-0.55, 0.72, 0], 1.1, 0.04, pine);
    stage.at([-0.7, 0.82, 0], [], () => rod(stage, [0, 0, 0], 1.4, 0.1, bark(28, 34), { repeatV: 2 }));
    stage.rest([-0.2, 0.92, -0.04], [0.2, 0.92, -0.04], { room: 0.4, tag: 'table' });
  });
}

/** A tall trunk whose crown is lost above the view, `r` at the foot, standing at `base`. */
export function trunk(stage, base, r, h, tint) {
  lathe(
    stage,
    base,
    1,
    [
      [r * 1.6, 0],
      [r * 1.1, 0.3],
      [r, 1],
      [r * 0.75, h],
    ],
    bark(),
    { repeatV: Math.round(h / 2), tint },
  );
}

/** A tub of staves bound with iron, `h` high, full of rainwater by the door. */
export function tub(stage, base, r, h) {
  lathe(
    stage,
    base,
    1,
    [
      [r * 0.85, 0],
      [r, h],
      [r * 0.94, h],
      [r * 0.8, h * 0.15],
    ],
    boards(28, 34, 34, 12),
  );
  for (const y of [0.2, 0.8])
    lathe(
      stage,
      [base[0], base[1] + h * y, base[2]],
      1,
      [
        [r * (0.87 + 0.13 * y) + 0.006, 0],
        [r * (0.87 + 0.13 * y) + 0.006, 0.03],
      ],
      plain(),
      paint('#2a2826', 0.3),
    );
}

/** A tapering limb from `a` to `b`, `r0` thick at `a` and `r1` at `b`: a root, a bough, a fallen branch. */
export function limb(stage, a, b, r0, r1, texture, options = {}) {
  const d = sub(b, a);
  const along = unit(d);
  const e1 = unit(cross(along, Math.abs(along[1]) > 0.9 ? [1, 0, 0] : [0, 1, 0]));
  const e2 = cross(along, e1);
  stage.mesh(
    8,
    3,
    (u, v) => {
      const [t, r] = [u * 2 * Math.PI, r0 + (r1 - r0) * v];
      return add(add(add(a, d, v), e1, r * Math.cos(t)), e2, r * Math.sin(t));
    },
    texture,
    { repeatV: Math.max(1, Math.round(length(d) / 0.6)), ...options },
  );
}

/**
 * One mass of leaves in a crown: a sphere so lumped that its outline breaks into smaller clusters, `tint` darkening
 * the masses deep in the crown and underneath.
 */
export function leafMass(stage, centre, [rx, ry, rz], hue, random, { tint, detail = 1 } = {}) {
  const [p, q, s] = [random(0, 6.3), random(0, 6.3), random(0.85, 1.15)];
  stage.mesh(
    Math.round(18 * detail),
    Math.round(11 * detail),
    (u, v) => {
      const [a, b] = [u * 2 * Math.PI, v * Math.PI];
      const k =
        1 +
        0.14 * Math.sin(a * 6 * s + p) * Math.sin(b * 5 + q) +
        0.07 * Math.sin(a * 13 + b * 9 + q) +
        0.04 * Math.sin(a * 23 + b * 17 + p);
      return add(centre, [
        rx * k * Math.sin(b) * Math.cos(a),
        -ry * k * Math.cos(b) * (v > 0.5 ? 0.8 : 1),
        rz * k * Math.sin(b) * Math.sin(a),
      ]);
    },
    leaves(hue),
    { repeatU: 4, repeatV: 2, wrap: 0.45, tint },
  );
}

/**
 * A broad-leaved tree `height` tall: a flared trunk of bark whose roots run out into the ground, boughs forking up
 * into a crown `spread` wide of many leaf masses, the upper and outer ones lit, those deep in it and underneath
 * darker. `hues` are the leaves' hues, one picked for each mass; `masses` how many.
 */
export function broadleaf(stage, base, height, random, { hues = [92], spread = height * 0.3, masses = 26, r } = {}) {
  // More masses make a crown of smaller ones, so that a near tree breaks into clusters and a far one keeps its shape.
  const size = (26 / masses) ** 0.3;
  r ??= height * 0.022;
  const rough = bark(28, 30);
  stage.at(base, [random(0, 360)], () => {
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [r * 1.9, 0],
        [r * 1.3, r * 1.5],
        [r, height * 0.2],
        [r * 0.8, height * 0.5],
        [r * 0.45, height * 0.72],
      ],
      rough,
      { repeatV: Math.max(2, Math.round(height / 1.5)) },
    );
    for (let i = 0; i < 5; i++) {
      const a = (i / 5) * 2 * Math.PI + random(-0.4, 0.4);
      const reach = r * random(3, 5);
      limb(stage, [0, r * 1.2, 0], [Math.cos(a) * reach, -r * 0.3, Math.sin(a) * reach], r * 0.55, r * 0.12, rough);
    }
    const centre = [0, height * 0.66, 0];
    const [rx, ry] = [spread, height * 0.3];
    for (let i = 0; i < 4; i++) {
      const a = (i / 4) * 2 * Math.PI + random(-0.5, 0.5);
      limb(
        stage,
        [0, height * random(0.38, 0.5), 0],
        [Math.cos(a) * rx * 0.6, height * random(0.6, 0.75), Math.sin(a) * rx * 0.45],
        r * 0.5,
        r * 0.15,
        rough,
      );
    }
    // A dark heart of leaves, so that no sky shows through the middle of the crown.
    leafMass(stage, centre, [rx * 0.78, ry * 0.72, rx * 0.6], hues[0], random, { tint: '#807e60', detail: 0.8 });
    for (let i = 0; i < masses; i++) {
      // Spread over the crown's shell, a few inside to fill it; the top and the sunny side lit, the rest shaded.
      const a = random(0, 2 * Math.PI);
      const y = random(-0.5, 1);
      const out = i < masses * 0.2 ? random(0.2, 0.5) : random(0.7, 1);
      const ring = Math.sqrt(1 - y * y) * out;
      const m = spread * random(0.22, 0.34) * size;
      const light = Math.max(0, Math.min(1, 0.45 + y * 0.35 + (out - 0.6) * 0.6));
      // Shaded leaves keep their green under a coloured sky: the deeper the shade, the less blue they give back.
      const v = 135 + light * 120;
      const hex = (k) => Math.round(Math.min(255, k)).toString(16).padStart(2, '0');
      const tint = `#${hex(v * (0.92 + light * 0.08))}${hex(v)}${hex(v * (0.7 + light * 0.3))}`;
      leafMass(
        stage,
        add(centre, [Math.cos(a) * rx * ring, y * ry * out, Math.sin(a) * rx * 0.75 * ring]),
        [m, m * 0.78, m],
        random.pick(hues) + random(-6, 6),
        random,
        { tint, detail: 0.8 },
      );
    }
  });
}

/** A heap of fallen leaves raked or blown together, `r` across and `h` high: a low lumpy mound things sink into. */
export function leafPile(stage, base, r, h, random, { tint } = {}) {
  const [p, q] = [random(0, 6.3), random(0, 6.3)];
  stage.mesh(
    16,
    5,
    (u, v) => {
      const a = u * 2 * Math.PI;
      const k = 1 + 0.18 * Math.sin(a * 3 + p) + 0.08 * Math.sin(a * 7 + q);
      const rise = Math.cos((v * Math.PI) / 2);
      return add(base, [
        r * k * Math.sin((v * Math.PI) / 2) * Math.cos(a),
        h * rise * (1 + 0.15 * Math.sin(a * 5 + q)),
        r * 0.8 * k * Math.sin((v * Math.PI) / 2) * Math.sin(a),
      ]);
    },
    leafLitter(30),
    { tint },
  );
}
