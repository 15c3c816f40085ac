// Outdoor props: sky, ground, trees and hedges modelled in leaves, stone walls and pillars, an iron gate, a bench,
// a lean-to shed, a distant house.
import { hookAt } from './furniture.mjs';
import { CLINGING } from './seating.mjs';
import { box, lathe } from './shapes.mjs';
import { IRON, boards, ground, leaves, plain, stone, wood } from './materials.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';
import { seededRandom } from '../../lib/random.mjs';

const paintingRandom = (name) => seededRandom(`outdoor ${name}`);

/**
 * An evening sky on a far card, lit by itself: gradient, streaks of cloud, a low sun and distant hills. `sun` is how
 * far across the sun is, `sunHeight` how far down, each as a share of the card.
 */
export function sky(stage, { z = 80, width = 140, height = 50, sun = 0.55, sunHeight = 300 / 420 } = {}) {
  const random = stage.randomFor('sky');
  const hills = ['#8a7890', '#6c6480', '#4e5068']
    .map((colour, k) => {
      let d = 'M0 420';
      for (let i = 0; i <= 140; i++)
        d += `L${i * 10} ${300 + k * 24 + Math.sin(i * 0.13 + k * 2) * 14 + Math.sin(i * 0.41 + k) * 5 + random(0, 2)}`;
      return `<path fill="${colour}" d="${d}V420z"/>`;
    })
    .join('');
  const texture = painted(
    1400,
    420,
    '<linearGradient id="s" x2="0" y2="1"><stop offset=".1" stop-color="#3a4078"/><stop offset=".4" stop-color="#b07890"/>' +
      '<stop offset=".62" stop-color="#f8a070"/><stop offset=".8" stop-color="#ffdc90"/></linearGradient>' +
      '<radialGradient id="g"><stop stop-color="#fff6d8"/><stop offset=".15" stop-color="#ffe0a0"/><stop offset="1" stop-color="#fb6" stop-opacity="0"/></radialGradient>' +
      `<rect width="1400" height="420" fill="url(#s)"/><circle cx="${1400 * sun}" cy="${420 * sunHeight}" r="200" fill="url(#g)"/>${hills}`,
    [
      { cells: [3, 24], octaves: 4, colour: '#ffc4a0', strength: 2.4, offset: -1.3, name: 'cloud light' },
      { cells: [2, 20], octaves: 4, colour: '#584878', strength: 2.4, offset: -1.4, name: 'cloud dark' },
    ],
    { bump: 0 },
  );
  stage.named('sky', () =>
    stage.flat([-width / 2, height * 0.72, z], [width, 0, 0], [0, -height, 0], texture, { glow: 0.9 }),
  );
}

/** A rounded clump of leaves: a squashed sphere, rippled so its outline is not smooth. */
export function foliage(stage, centre, [rx, ry, rz], hue = 92, random, { detail = 1 } = {}) {
  const phase = random(0, 6);
  stage.mesh(
    Math.round(14 * detail),
    Math.round(8 * detail),
    (u, v) => {
      const [a, b] = [u * 2 * Math.PI, v * Math.PI];
      const k = 1 + 0.08 * Math.sin(a * 5 + phase) * Math.sin(b * 4) + 0.05 * Math.sin(a * 11 + b * 7);
      return add(centre, [
        rx * k * Math.sin(b) * Math.cos(a),
        -ry * k * Math.cos(b),
        rz * k * Math.sin(b) * Math.sin(a),
      ]);
    },
    leaves(hue),
    { repeatU: 4, repeatV: 2, wrap: 0.4 },
  );
}

/** A tree: a turned trunk and a crown of clumps; `clumps` more than six give a crown less like one soft ball. */
export function tree(stage, base, height, random, hue = 92, { clumps = 6 } = {}) {
  lathe(
    stage,
    base,
    height,
    [
      [0.05, 0],
      [0.035, 0.1],
      [0.03, 0.5],
      [0.02, 0.7],
    ],
    wood('#4a3424'),
    { repeatV: 3 },
  );
  const crown = height * 0.32;
  const spread = clumps > 6 ? 6 / clumps : 1;
  for (let i = 0; i < clumps; i++) {
    const a = (i / clumps) * 2 * Math.PI * (clumps > 6 ? 2.6 : 1) + random(-0.3, 0.3);
    const r = crown * random(0.45, 0.7) * Math.sqrt(spread);
    const out = clumps > 6 ? 0.35 + (i % 3) * 0.25 : 0.5;
    foliage(
      stage,
      add(base, [Math.cos(a) * crown * out, height * random(0.6, 0.86), Math.sin(a) * crown * 0.4]),
      [r, r * 0.85, r],
      hue + random(-8, 8),
      random,
      { detail: 0.7 },
    );
  }
  // Trees stand far off: coarser clumps do.
  foliage(stage, add(base, [0, height * 0.85, 0]), [crown * 0.7, crown * 0.6, crown * 0.7], hue, random, {
    detail: 0.7,
  });
}

/** A low border of shrubs and flowers along z from z0 to z1, with gaps among them where small things lie. */
export function border(stage, [x, z0, z1], random, hue = 100) {
  for (let z = z0; z < z1; z += random(0.35, 0.5)) {
    const r = random(0.18, 0.28);
    foliage(stage, [x + random(-0.08, 0.08), r * 0.7, z], [r, r * 0.8, r], hue + random(-10, 10), random);
  }
  for (const side of [-0.28, 0.28]) stage.rest([x + side, 0.01, z0], [x + side, 0.01, z1], { room: 0.5, tag: 'floor' });
}

/** A clipped hedge along x, `w` long. */
export function hedge(stage, base, [w, h, d], random, hue = 96) {
  for (let x = -w / 2 + d / 2; x < w / 2; x += d * 0.7) {
    foliage(stage, add(base, [x, h * 0.55, d / 2]), [d * 0.6, h * 0.55, d * 0.55], hue + random(-6, 6), random);
    // Twigs at the front where small creatures cling.
    const groups = ['butterfly', 'bug', 'bee', 'spider', 'snail'];
    stage.peg(add(base, [x + random(-0.1, 0.1), h * random(0.55, 0.8), -0.06]), { drop: 0.3, groups });
  }
  stage.rest(add(base, [-w / 2 + 0.3, h * 1.02, d * 0.3]), add(base, [w / 2 - 0.3, h * 1.02, d * 0.3]), {
    room: 0.4,
    tag: 'table',
  });
}

/** A stone wall along x from x0 to x1, h high and d thick, its front at z; its top is a place for things. */
export function wall(stage, [x0, x1], z, h, d, { texture = stone(32, 12, 50, { rows: 6 }), top = [x0, x1] } = {}) {
  box(stage, [(x0 + x1) / 2, 0, z], [x1 - x0, h, d], texture);
  box(stage, [(x0 + x1) / 2, h, z - 0.04], [x1 - x0, 0.08, d + 0.08], stone(30, 8, 60, { rows: 3 }));
  if (top)
    stage.rest([top[0] + 0.1, h + 0.08, z + 0.05], [top[1] - 0.1, h + 0.08, z + 0.05], { room: 0.5, tag: 'table' });
}

/** A square stone pillar with a cap and a ball on top; with `hooks`, its pegs are iron hooks that show. */
export function pillar(stage, base, w, h, { hooks = false } = {}) {
  stage.at(base, [], () => {
    box(stage, [0, 0, 0], [w, h, w], stone(30, 10, 56, { rows: 8, metres: 1.2 }));
    box(stage, [0, h, -0.06], [w + 0.12, 0.1, w + 0.12], stone(30, 8, 60, { rows: 3 }));
    lathe(
      stage,
      [0, h + 0.1, w / 2],
      1,
      [
        [0.12, 0],
        [0.05, 0.06],
        [0.16, 0.2],
        [0.12, 0.34],
        [0.001, 0.38],
      ],
      stone(30, 6, 60, { rows: 3 }),
    );
    for (const [y, drop] of [
      [0.95, 0.7],
      [1.7, 0.45],
    ]) {
      if (hooks) hookAt(stage, [0, y + 0.02, 0]);
      stage.peg([0, y - (hooks ? 0.01 : 0), hooks ? -0.03 : -0.02], { drop });
    }
  });
}

/**
 * A wrought-iron gate leaf `w` wide and `h` high, hinged at its left, swung open by `open` degrees. Its `pegs` are
 * places on the middle rail to hang things; with `hooks`, an iron S-hook over the rail shows at each.
 */
export function gateLeaf(stage, base, w, h, open = 0, { pegs = 0, drop = 0.5, mirrored = false, hooks = false } = {}) {
  const iron = { tint: '#2a2826', spec: 0.5 };
  stage.at(base, [mirrored ? 180 + open : open], () => {
    for (const y of [0.12, h * 0.55, h - 0.05]) box(stage, [w / 2, y, 0], [w, 0.05, 0.04], plain(), iron);
    for (let x = 0.04; x <= w; x += 0.11) {
      const top = h + 0.14 * Math.sin((x / w) * Math.PI);
      box(stage, [x, 0.05, -0.011], [0.022, top, 0.022], plain(), iron);
      lathe(
        stage,
        [x, top + 0.05, 0.015],
        1,
        [
          [0.001, 0],
          [0.03, 0.04],
          [0.001, 0.12],
        ],
        plain(),
        iron,
      );
    }
    for (let i = 0; i < pegs; i++) {
      const x = 0.15 + ((w - 0.3) * (i + 0.5)) / pegs;
      if (hooks) box(stage, [x, h * 0.55 - 0.06, -0.025], [0.016, 0.13, 0.09], plain(), iron);
      stage.peg([x, h * 0.55 - 0.03, mirrored ? 0.07 : -0.05], { drop });
    }
  });
}

/** A garden bench, `w` long; its seat, or the stretches of it in `seats` (shares of its length), is a place for things. */
export function bench(stage, base, w, yaw = 0, { seats = [[0, 1]] } = {}) {
  stage.at(base, [yaw], () => {
    const slat = wood('#8a6a44');
    for (const z of [0, 0.13, 0.26]) box(stage, [0, 0.44, z], [w, 0.04, 0.11], slat);
    for (const y of [0.62, 0.78]) box(stage, [0, y, 0.4], [w, 0.1, 0.03], slat);
    const iron = { tint: '#2a2826', spec: 0.4 };
    for (const x of [-w / 2 + 0.1, w / 2 - 0.1]) {
      box(stage, [x, 0, 0.02], [0.05, 0.44, 0.05], plain(), iron);
      box(stage, [x, 0, 0.36], [0.05, 0.9, 0.05], plain(), iron);
    }
    // The seat, or the stretches of it given as shares of its length, where a visitor's things are set down.
    const along = (t) => (-w / 2 + 0.15) * (1 - t) + (w / 2 - 0.15) * t;
    for (const [a, b] of seats) stage.rest([along(a), 0.48, 0.1], [along(b), 0.48, 0.1], { room: 0.5, tag: 'table' });
  });
}

/** A house far off: walls, a steep roof, a chimney and lit windows. */
export function distantHouse(stage, base, [w, h, d], random) {
  stage.named('house', () =>
    stage.at(base, [], () => {
      box(stage, [0, 0, 0], [w, h, d], stone(34, 14, 54, { rows: 14, metres: 4 }));
      const roof = boards(8, 22, 26, 16);
      const rise = d * 0.8;
      stage.tiled([-w / 2 - 0.3, h + rise, d / 2], [w + 0.6, 0, 0], [0, -rise, -d / 2 - 0.4], roof, { turn: true });
      const gable = once('gable', () => painted(200, 100, '<path d="M0 100L100 0L200 100z" fill="#fff"/>'));
      for (const x of [-w / 2, w / 2])
        stage.tiled([x, h + rise, -0.4], [0, 0, d + 0.8], [0, -rise, 0], stone(34, 14, 54, { rows: 14, metres: 4 }), {
          mask: gable,
        });
      box(stage, [w * 0.3, h, d * 0.3], [0.8, rise + 1.2, 0.8], stone(34, 14, 54, { rows: 14, metres: 4 }));
      const window = once('window', () =>
        painted(
          60,
          90,
          '<rect width="60" height="90" fill="#ffc870"/><path d="M30 0V90M0 45H60" stroke="#3a2a1a" stroke-width="6"/>',
        ),
      );
      for (let row = 0; row < 2; row++) {
        for (let i = 0; i < 5; i++) {
          const lit = random.chance(0.7);
          const x = -w / 2 + (w * (i + 0.5)) / 5;
          stage.flat(
            [x - 0.4, 1.6 + row * 2.6 + 1.3, -0.02],
            [0.8, 0, 0],
            [0, -1.3, 0],
            window,
            lit ? { glow: 1.4 } : { tint: '#303848' },
          );
        }
      }
    }),
  );
}

/**
 * A lean-to shed `w` wide against its back wall at depth `d` behind `base`: a board wall with peg rails for
 * tools, a shelf, posts and a sloping roof of boards.
 */
export function leanTo(stage, base, w, h, d, { pegs = 6 } = {}) {
  stage.at(base, [], () => {
    const back = boards(26, 30, 40, 6);
    stage.tiled([-w / 2, h, d], [w, 0, 0], [0, -h, 0], back, { turn: true });
    for (const x of [-w / 2, w / 2]) box(stage, [x, 0, 0.02], [0.1, h - 0.1, 0.1], wood('#5a4230'));
    stage.at([0, h, -0.2], [0, 18, 0], () => box(stage, [0, 0, 0], [w + 0.3, 0.06, d + 0.45], boards(18, 24, 34, 5)));
    for (const [y, count] of [
      [1.75, pegs],
      [1.25, pegs - 1],
    ]) {
      box(stage, [0, y - 0.05, d - 0.03], [w - 0.2, 0.1, 0.03], wood('#5a4230'));
      for (let i = 0; i < count; i++) {
        const x = -w / 2 + 0.2 + ((w - 0.4) * (i + 0.5)) / count;
        lathe(
          stage,
          [x, y - 0.01, d - 0.09],
          1,
          [
            [0.012, 0],
            [0.012, 0.01],
            [0.001, 0.012],
          ],
          plain(),
          { tint: '#2a2826' },
        );
        stage.peg([x, y - 0.01, d - 0.05], { drop: y > 1.5 ? 0.45 : 0.5 });
      }
    }
    for (const y of [2.05, 0.55]) {
      box(stage, [0, y, d - 0.28], [w - 0.2, 0.04, 0.28], wood('#8a6a44'));
      stage.rest([-w / 2 + 0.2, y + 0.04, d - 0.16], [w / 2 - 0.2, y + 0.04, d - 0.16], { room: 0.35 });
    }
  });
}

/** A raised bed of boards filled with earth, along x; its rim is a place for things. */
export function planter(stage, base, w, h) {
  stage.at(base, [], () => {
    box(stage, [0, 0, 0], [w, h, 0.5], boards(28, 30, 36, 3));
    stage.tiled([-w / 2 + 0.04, h - 0.04, 0.46], [w - 0.08, 0, 0], [0, 0, -0.42], ground(24, 30, 18));
    stage.rest([-w / 2 + 0.1, h, 0.02], [w / 2 - 0.1, h, 0.02], { room: 0.4, tag: 'table' });
  });
}

/** A wooden wheelbarrow, its tray a place for things. */
export function wheelbarrow(stage, base, yaw) {
  stage.at(base, [yaw], () => {
    const tray = boards(30, 30, 42, 4);
    box(stage, [0, 0.35, 0], [0.6, 0.3, 0.8], tray);
    for (const x of [-0.25, 0.25])
      stage.at([x, 0.45, 0.7], [0, 20, 0], () => box(stage, [0, 0, 0], [0.05, 0.05, 0.9], wood('#6a4a30')));
    stage.at([0, 0.2, -0.1], [0, 0, 90], () =>
      lathe(
        stage,
        [0, -0.04, 0],
        1,
        [
          [0.001, 0],
          [0.2, 0],
          [0.2, 0.08],
          [0.001, 0.08],
        ],
        wood('#5a4230'),
      ),
    );
    for (const x of [-0.22, 0.22]) box(stage, [x, 0, 0.55], [0.04, 0.36, 0.04], wood('#5a4230'));
    stage.rest([-0.15, 0.65, 0.25], [0.15, 0.65, 0.25], { room: 0.4, tag: 'table' });
  });
}

const tuft = () =>
  once('tuft', () => {
    const random = paintingRandom('tuft');
    const blades = Array.from({ length: 34 }, () => {
      const x = random(30, 98);
      const lean = (x - 64) * random(0.3, 1.1);
      return `<path d="M${x - 2} 96q0 -40 ${lean} -${random(40, 94)}Q${x + 3} 60 ${x + 2} 96" fill="hsl(${random(60, 95) | 0},42%,${random(22, 44) | 0}%)"/>`;
    });
    return painted(128, 96, blades.join(''), [], { bump: 0.2 });
  });

/** Tufts of grass standing on the ground at each of `points` ([x, z]), facing the viewer, `size` metres wide. */
export function grass(stage, points, size = 0.3) {
  for (const [x, z] of points)
    stage.flat([x - size / 2, size * 0.75, z], [size, 0, 0], [0, -size * 0.75, 0], tuft(), { wrap: 0.6 });
}

/**
 * Draws a nail at every peg of the stage that has none yet (`from`, the index of the first place to look at, leaves
 * earlier ones alone): a dark iron shank standing out towards the viewer with a flat head, so that
 * what hangs there hangs from something. Pegs kept for things that cling by themselves are left bare.
 */
export function nailPegs(stage, { from = 0 } = {}) {
  const bare = CLINGING;
  for (const spot of stage.spots.slice(from)) {
    if (spot.kind !== 'peg' || (spot.groups && spot.groups.every((group) => bare.has(group)))) continue;
    const [x, y, z] = spot.a;
    // Far off, a nail is drawn stouter, a forged spike, so that it still shows round what hangs from it.
    const r = Math.max(0.006, z * 0.0035);
    stage.at([x, y, z + 0.02], [0, -90, 0], () =>
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [r, 0],
          [r, 0.03],
          [r * 1.8, 0.032],
          [r * 1.8, 0.044],
          [0.001, 0.046],
        ],
        plain(),
        IRON,
      ),
    );
  }
}
