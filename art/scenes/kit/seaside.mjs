// The shore and the sea: sand with its ripples and wet edge, open water and the foam where it breaks, rocks and
// boulders, clinker-built boats, a timber jetty, a lighthouse, nets hung to dry, driftwood, weed and dune grass.
import { seededRandom } from '../../lib/random.mjs';
import { hsl, plain, wood } from './materials.mjs';
import { box, lathe, ring, rod } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { add } from './vector.mjs';

/** Makes a seaside texture once per bake, with a random stream of its own. */
const made = (name, make) => once(`seaside ${name}`, () => make(seededRandom(`seaside ${name}`)));
const repeat = (n, f) => Array.from({ length: n }, (_, i) => f(i)).join('');

/** Marks drawn so that they wrap round a tile `size` across: each is drawn again wherever it crosses an edge. */
const wrapped = (size, marks) =>
  marks
    .map(([x, y, r, markup]) => {
      let out = '';
      for (const dx of [-size, 0, size]) {
        for (const dy of [-size, 0, size]) {
          if (x + dx + r < 0 || x + dx - r > size || y + dy + r < 0 || y + dy - r > size) continue;
          out += `<g transform="translate(${x + dx} ${y + dy})">${markup}</g>`;
        }
      }
      return out;
    })
    .join('');

/** Sand seen from above: fine grains, the ripples the tide leaves, a few darker drifts of grit. */
export const sand = (h = 36, s = 46, l = 62, { ripples = 1 } = {}) =>
  made(`sand ${h} ${s} ${l} ${ripples}`, (random) => {
    const count = Math.round(18 * ripples);
    const waves = repeat(count, (i) => {
      const y = (i * 512) / count + random(-4, 4);
      const [k, phase, rise] = [random.int(2, 4), random(0, 6.28), random(3, 8)];
      let d = '';
      for (let x = 0; x <= 512; x += 8)
        d += `${x ? 'L' : 'M'}${x} ${(y + Math.sin((x / 512) * k * 2 * Math.PI + phase) * rise).toFixed(1)}`;
      const ridge =
        `<path d="${d}" fill="none" stroke="${hsl(h, s - 6, l - 12)}" stroke-width="${random(3, 5).toFixed(1)}" opacity=".35"/>` +
        `<path d="${d}" transform="translate(0 -4)" fill="none" stroke="${hsl(h + 4, s, l + 10)}" stroke-width="2" opacity=".4"/>`;
      // A ripple is periodic across the tile; one near the top or bottom edge is drawn again beyond the other.
      return [-512, 0, 512].map((dy) => `<g transform="translate(0 ${dy})">${ridge}</g>`).join('');
    });
    const grains = wrapped(
      512,
      Array.from({ length: 1400 }, () => {
        const [x, y, r] = [random(0, 512), random(0, 512), random(0.8, 2)];
        return [x, y, r, `<circle r="${r}" fill="${hsl(h + random(-14, 10), s - 10, l + random(-20, 14))}"/>`];
      }),
    );
    return painted(
      512,
      512,
      `<rect width="512" height="512" fill="${hsl(h, s, l)}"/>${waves}${grains}`,
      [
        { cells: [3, 3], octaves: 4, colour: '#7a6040', strength: 1.3, offset: -0.6, name: 'sand drift' },
        { cells: [48, 48], octaves: 2, colour: '#f8ecd0', strength: 0.5, offset: -0.3, name: 'sand glint' },
      ],
      { metres: 4, bump: 0.9 },
    );
  });

/** Open water seen low across it: long swells broken into glints and troughs, pale enough to take a tint. */
export const water = (calm = 1) =>
  made(`water ${calm}`, (random) =>
    painted(
      512,
      512,
      '<rect width="512" height="512" fill="#c8dce4"/>' +
        wrapped(
          512,
          Array.from({ length: Math.round(220 / calm) }, () => {
            const [x, y, w] = [random(0, 512), random(0, 512), random(18, 70)];
            const light = random.chance(0.45);
            const stroke = light ? '#ffffff' : '#5a7a8c';
            const mark = `<path d="M${-w / 2} 0q${w / 2} ${light ? -5 : 4} ${w} 0" fill="none" stroke="${stroke}" stroke-width="${random(2, 5).toFixed(1)}" opacity="${random(0.3, 0.8).toFixed(2)}"/>`;
            return [x, y, w / 2 + 6, mark];
          }),
        ),
      [{ cells: [6, 10], octaves: 4, colour: '#4a6a80', strength: 1.2, offset: -0.45, name: 'water swell' }],
      { metres: 5, bump: 0.6 },
    ),
  );

/** Foam left by a spent wave: lace along one edge, fraying into bubbles; transparent elsewhere. */
export const foam = () =>
  made('foam', (random) => {
    let d = 'M0 0';
    for (let x = 0; x <= 1024; x += 16) d += `L${x} ${30 + Math.sin(x * 0.02) * 10 + random(-8, 8)}`;
    return painted(
      1024,
      128,
      `<path d="${d}V0z" fill="#f4f8f8" opacity=".92"/>` +
        repeat(420, () => {
          const [x, y] = [random(0, 1024), random(20, 110)];
          return `<ellipse cx="${x}" cy="${y}" rx="${random(3, 14)}" ry="${random(1.5, 4)}" fill="#eef4f4" opacity="${random(0.55, 1).toFixed(2)}"/>`;
        }),
      [],
      { metres: 4, bump: 0.3 },
    );
  });

/** Weathered stone for rocks: grey-brown, cracked, lichened, darker where the sea reaches. */
export const rockFace = (h = 30, s = 10, l = 46) =>
  made(`rock ${h} ${s} ${l}`, (random) =>
    painted(
      512,
      512,
      `<rect width="512" height="512" fill="${hsl(h, s, l)}"/>` +
        repeat(40, () => {
          let [x, y] = [random(0, 512), random(0, 512)];
          let d = `M${x} ${y}`;
          for (let k = 0; k < 5; k++) d += `L${(x += random(-40, 40))} ${(y += random(-10, 40))}`;
          return `<path d="${d}" fill="none" stroke="${hsl(h, s, l * 0.55)}" stroke-width="${random(1, 2.5).toFixed(1)}" opacity=".7"/>`;
        }) +
        repeat(160, () => {
          const [x, y, r] = [random(0, 512), random(0, 512), random(2, 7)];
          return `<circle cx="${x}" cy="${y}" r="${r}" fill="${hsl(random(50, 80), 24, random(46, 60))}" opacity=".35"/>`;
        }),
      [
        { cells: [8, 8], octaves: 5, colour: '#2a2620', strength: 1.4, offset: -0.5, name: 'rock shade' },
        { cells: [3, 3], octaves: 3, colour: '#c8c0b0', strength: 0.8, offset: -0.5, name: 'rock bleach' },
        { cells: [4, 2], octaves: 3, colour: '#3a3a26', strength: 1, offset: -0.45, name: 'rock weed' },
      ],
      { metres: 2, bump: 1.6 },
    ),
  );

/**
 * A rock `rx` by `ry` by `rz` metres, sunk a little into what it stands on at `base`, its top worn flat where
 * things can be put down (unless `rest` is false).
 */
export function boulder(
  stage,
  base,
  [rx, ry, rz],
  random,
  { texture = rockFace(), flat = 0.78, rest = true, wrap = 0 } = {},
) {
  const p = [random(0, 6), random(0, 6), random(0, 6), random(0, 6)];
  const centre = add(base, [0, ry * 0.3, 0]);
  stage.mesh(
    18,
    10,
    (u, v) => {
      const [a, b] = [u * 2 * Math.PI, v * Math.PI];
      const k =
        1 +
        0.16 * Math.sin(a * 2 + p[0]) * Math.sin(b * 2 + p[1]) +
        0.08 * Math.sin(a * 5 + p[2]) * Math.sin(b * 3) +
        0.04 * Math.sin(a * 11 + p[3]);
      const y = Math.min(ry * flat, -ry * k * Math.cos(b));
      return add(centre, [rx * k * Math.sin(b) * Math.cos(a), y, rz * k * Math.sin(b) * Math.sin(a)]);
    },
    texture,
    // A stone is lit as the solid thing it is and shelters what rolls against it; `wrap` softens the light round
    // one seen through water, which then shelters nothing.
    { repeatU: 3, repeatV: 2, wrap },
  );
  if (rest) {
    const top = ry * flat + ry * 0.3 - 0.01;
    stage.rest(add(base, [-rx * 0.3, top, -rz * 0.15]), add(base, [rx * 0.3, top, -rz * 0.15]), {
      room: 0.6,
      tag: 'table',
    });
  }
}

/** Overlapping strakes of a clinker hull, running along the boat, each with its lapped edge and its rivets. */
export const strakes = (colour = '#7a5a3a', count = 8) =>
  made(`strakes ${colour} ${count}`, (random) => {
    const step = 512 / count;
    return painted(
      512,
      512,
      `<rect width="512" height="512" fill="#20140c"/>` +
        repeat(count, (i) => {
          const [y, tone] = [i * step, random(-0.12, 0.12)];
          return (
            `<rect y="${y + 1}" width="512" height="${step - 2}" fill="${colour}" opacity="${0.88 + tone}"/>` +
            `<rect y="${y + step - 7}" width="512" height="5" fill="#000" opacity=".35"/>` +
            `<rect y="${y + 1}" width="512" height="3" fill="#fff" opacity=".18"/>` +
            repeat(16, (k) => `<circle cx="${k * 32 + 12}" cy="${y + step - 10}" r="1.8" fill="#2a2a2a"/>`)
          );
        }),
      [
        { cells: [2, 40], octaves: 3, colour: '#24180e', strength: 1.2, offset: -0.45, name: 'strake grain' },
        { cells: [6, 6], octaves: 3, colour: '#d8d0b8', strength: 0.9, offset: -0.55, name: 'strake salt' },
      ],
      { metres: 2, bump: 0.9 },
    );
  });

/**
 * A hull `length` long, `beam` wide and `depth` deep, double-ended, its keel along z from `base` in the frame
 * turned by `turn` ([yaw, pitch, roll]). Its inside is the same planking, its thwarts are places to put things
 * and its floor a place to lay them; `thwarts` lists their stations from -1 (stern) to 1 (bow).
 */
export function hull(
  stage,
  base,
  {
    length,
    beam,
    depth,
    turn = [],
    colour = '#7a5a3a',
    rim = '#3a2a1e',
    thwarts = [-0.45, 0.05, 0.5],
    sheer = 0.3,
    places = true,
    frames = 0,
  },
) {
  const halfBeam = (t) => (beam / 2) * Math.max(0, 1 - t * t) ** 0.55;
  const height = (t) => depth * (1 + sheer * t * t);
  // Across the hull, s runs from -1 (one gunwale) through 0 (the keel) to 1 (the other).
  const at = (t, s) => {
    const angle = (s * Math.PI) / 2;
    return [halfBeam(t) * Math.sin(angle), height(t) * (1 - Math.cos(angle)) ** 0.85, (t * length) / 2];
  };
  stage.at(base, turn, () => {
    stage.mesh(28, 14, (u, v) => at(u * 2 - 1, v * 2 - 1), strakes(colour), {
      repeatU: Math.max(1, Math.round(length / 2)),
      repeatV: 2,
    });
    // Frames: ribs standing proud of the planking inside, `frames` of them from stern to bow.
    for (let k = 1; k <= frames; k++) {
      const t = -0.85 + (1.7 * k) / (frames + 1);
      stage.mesh(
        10,
        1,
        (u, v) => {
          const [x, y, z] = at(t, u * 2 - 1);
          const inward = 0.9 - v * 0.05;
          return [x * inward, y + (1 - inward) * depth * 0.4, z + v * 0.004];
        },
        wood(rim),
        { repeatU: 1 },
      );
    }
    // The gunwale: a darker rail along each top edge.
    for (const side of [-1, 1]) {
      stage.mesh(24, 1, (u, v) => add(at(u * 2 - 1, side), [side * 0.012, 0.05 * v - 0.02, 0]), wood(rim), {
        repeatU: 2,
      });
    }
    for (const t of thwarts) {
      const y = height(t) * 0.72;
      const w = halfBeam(t) * 2 * 0.93;
      box(stage, [0, y - 0.035, (t * length) / 2 - 0.11], [w, 0.035, 0.22], wood('#8a6a46'));
      if (places)
        stage.rest([-w * 0.3, y, (t * length) / 2 - 0.05], [w * 0.3, y, (t * length) / 2 - 0.05], {
          room: 0.5,
          tag: 'table',
        });
    }
    if (places)
      stage.rest([0, depth * 0.12, -length * 0.3], [0, depth * 0.12, length * 0.3], { room: depth, tag: 'shelf' });
  });
}

/** An oar from `from` along its own frame's x, `length` long, turned by `turn`. */
export function oar(stage, from, length, turn = []) {
  stage.at(from, turn, () => {
    rod(stage, [0, 0, 0], length * 0.72, 0.022, wood('#a8865a'));
    stage.mesh(
      8,
      1,
      (u, v) => [length * (0.7 + u * 0.3), (v - 0.5) * 0.14 * Math.sin(0.4 + u * 2.4), 0],
      wood('#a8865a'),
    );
  });
}

/**
 * A timber jetty running away from the viewer from `[x, z0]` to `z1`, `w` wide, its deck `h` above the sand and
 * sea: piles in pairs, a deck of planks, a low rail on one side whose posts take hooks, and a lamp post at its end.
 */
export function jetty(stage, [x, z0], z1, w, h, { rail = 1, step = 2.2 } = {}) {
  const piles = wood('#4a3a2c');
  const deck = made('jetty planks', (random) =>
    painted(
      256,
      512,
      '<rect width="256" height="512" fill="#1a120c"/>' +
        repeat(16, (i) => {
          const tone = hsl(30 + random(-4, 4), 18 + random(-4, 4), 40 + random(-8, 8));
          return (
            `<rect y="${i * 32 + 2}" width="256" height="28" fill="${tone}"/>` +
            `<circle cx="12" cy="${i * 32 + 16}" r="2" fill="#222"/><circle cx="244" cy="${i * 32 + 16}" r="2" fill="#222"/>`
          );
        }),
      [{ cells: [2, 24], octaves: 3, colour: '#24180e', strength: 1.2, offset: -0.4, name: 'jetty grain' }],
      { metres: w, bump: 0.8 },
    ),
  );
  stage.tiled([x - w / 2, h, z0], [w, 0, 0], [0, 0, z1 - z0], deck, { turn: false });
  box(stage, [x, h - 0.12, z0], [w, 0.12, 0.04], piles);
  for (const side of [-1, 1]) box(stage, [x + (side * w) / 2, h - 0.2, z0], [0.08, 0.2, z1 - z0], piles);
  for (let z = z0 + 0.1; z <= z1; z += step) {
    for (const side of [-1, 1]) {
      const px = x + side * (w / 2 + 0.05);
      const top = side === rail ? h + 0.95 : h + 0.05;
      lathe(
        stage,
        [px, -0.6, z],
        1,
        [
          [0.11, 0],
          [0.1, top + 0.6],
          [0.06, top + 0.64],
        ],
        piles,
        { repeatV: 2 },
      );
      if (side === rail) stage.peg([px, h + 0.8, z - 0.12], { drop: 0.7, width: 0.3 });
    }
    box(stage, [x, h - 0.32, z - 0.05], [w + 0.2, 0.1, 0.1], piles);
  }
  const railX = x + rail * (w / 2 + 0.05);
  stage.at([railX, h + 0.85, z0], [0, 0, 0], () => box(stage, [0, 0, 0], [0.07, 0.07, z1 - z0], wood('#5a4634')));
  stage.rest([x - w * 0.3, h, z0 + 0.4], [x - w * 0.3, h, Math.min(z1, z0 + 6)], { room: 0.8, tag: 'table' });
  stage.rest([x + w * 0.25, h, z0 + 0.4], [x + w * 0.25, h, Math.min(z1, z0 + 6)], { room: 0.8, tag: 'table' });
}

const stripes = (bands, colours) =>
  made(`stripes ${bands} ${colours.join(' ')}`, () =>
    painted(
      64,
      512,
      repeat(
        bands,
        (i) =>
          `<rect y="${(i * 512) / bands}" width="64" height="${512 / bands + 1}" fill="${colours[i % colours.length]}"/>`,
      ),
      [{ cells: [4, 16], octaves: 3, colour: '#5a5048', strength: 0.9, offset: -0.4, name: 'lighthouse weather' }],
      { bump: 0.4 },
    ),
  );

/** A lighthouse `h` tall on `base`: a banded tapering tower, a railed gallery, the lit lantern and its cap. */
export function lighthouse(stage, base, h, { bands = ['#ece6dc', '#b8342c'], power = 0 } = {}) {
  const r = h * 0.1;
  stage.at(base, [], () => {
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [r, 0],
        [r * 0.62, h],
      ],
      stripes(6, bands),
      { wrap: 0.3 },
    );
    lathe(
      stage,
      [0, h, 0],
      1,
      [
        [r * 0.62, 0],
        [r * 0.95, 0.05],
        [r * 0.95, 0.2],
        [r * 0.5, 0.22],
      ],
      plain(),
      { tint: '#2a2a2e', spec: 0.3 },
    );
    lathe(
      stage,
      [0, h + 0.2, 0],
      1,
      [
        [r * 0.46, 0],
        [r * 0.46, h * 0.09],
      ],
      plain(),
      { tint: '#fff0b8', glow: 6 },
    );
    lathe(
      stage,
      [0, h + 0.2 + h * 0.09, 0],
      1,
      [
        [r * 0.55, 0],
        [r * 0.02, h * 0.08],
      ],
      plain(),
      { tint: '#6a2a24', spec: 0.4 },
    );
    if (power) stage.light([0, h + 0.2 + h * 0.045, -r], '#ffe0a0', power, { fill: true });
  });
}

const mesh = () =>
  made('net', () =>
    painted(
      256,
      256,
      '<g fill="none" stroke="#8a7a5a" stroke-width="3">' +
        repeat(9, (i) => `<path d="M${i * 32 - 128} 0l256 256M${i * 32 + 128} 0l-256 256"/>`) +
        '</g>',
      [],
      { bump: 0.4 },
    ),
  );

/**
 * A net hung to dry over a bar between two poles, `w` apart at `base`, the bar `h` high: it sags between them and
 * falls in folds; the bar's pegs take what a fisherman hangs there too.
 */
export function netRack(stage, base, w, h, random, { pegs = 3 } = {}) {
  stage.at(base, [], () => {
    for (const x of [-w / 2, w / 2]) {
      lathe(
        stage,
        [x, 0, 0],
        1,
        [
          [0.05, 0],
          [0.04, h + 0.15],
        ],
        wood('#6a5440'),
      );
    }
    rod(stage, [-w / 2 - 0.1, h, -0.04], w + 0.2, 0.03, wood('#7a6448'));
    const folds = random(0, 6);
    stage.mesh(
      30,
      8,
      (u, v) => [
        (u - 0.5) * (w - 0.2),
        h - v * h * (0.72 - 0.12 * Math.sin(u * Math.PI)) - 0.02,
        0.03 + 0.06 * Math.sin(u * 18 + folds) * v,
      ],
      mesh(),
      { repeatU: w * 2, repeatV: h * 1.6, wrap: 0.6 },
    );
    for (let i = 0; i < pegs; i++) {
      const x = -w / 2 + 0.35 + ((w - 0.7) * i) / Math.max(1, pegs - 1);
      stage.peg([x, h - 0.02, -0.08], { drop: 0.55, width: 0.35 });
    }
  });
}

/** Wood long in the sea: silver-grey, its grain running along the log and opened into cracks. */
const bleached = () =>
  made('bleached wood', () =>
    painted(
      128,
      256,
      '<rect width="128" height="256" fill="#8a7e70"/>',
      [
        { cells: [24, 2], octaves: 3, colour: '#3a3028', strength: 1.8, offset: -0.45, name: 'drift grain' },
        { cells: [3, 3], octaves: 3, colour: '#c8beb0', strength: 0.9, offset: -0.45, name: 'drift bleach' },
      ],
      { metres: 0.6, bump: 1.2 },
    ),
  );

/** A bleached log thrown up by the tide, lying along x from `from`, knotted and tapering, with a broken branch. */
export function driftwood(stage, from, length, radius, yaw = 0) {
  const grey = bleached();
  const knots = [1, 1.15, 0.9, 1.05, 0.95, 0.8, 0.85, 0.6];
  stage.at(from, [yaw], () => {
    stage.at([0, radius * 0.85, 0], [0, 0, -90], () =>
      lathe(
        stage,
        [0, 0, 0],
        1,
        knots.map((k, i) => [radius * k, (length * i) / (knots.length - 1)]),
        grey,
      ),
    );
    stage.at([length * 0.62, radius * 1.2, 0], [20, 0, 40], () =>
      stage.at([0, 0, 0], [0, 0, -90], () =>
        lathe(
          stage,
          [0, 0, 0],
          1,
          [
            [radius * 0.5, 0],
            [radius * 0.35, length * 0.25],
            [radius * 0.2, length * 0.3],
          ],
          grey,
        ),
      ),
    );
    stage.rest([length * 0.12, radius * 1.8, -0.02], [length * 0.45, radius * 1.8, -0.02], { room: 0.4, tag: 'table' });
  });
}

/**
 * A fisherman's hut of tarred boards, `w` wide, `h` to its eaves and `d` deep, its front at `base`: a door, a
 * shuttered window, a roof of boards, and hooks on the front wall beside the door.
 */
export function hut(stage, base, [w, h, d], { yaw = 0, hooks = [] } = {}) {
  const tarred = made('tarred boards', (random) =>
    painted(
      512,
      512,
      '<rect width="512" height="512" fill="#120c08"/>' +
        repeat(
          10,
          (i) => `<rect x="${i * 51.2 + 2}" width="47" height="512" fill="${hsl(24, 20, 18 + random(-4, 5))}"/>`,
        ),
      [
        { cells: [24, 2], octaves: 3, colour: '#3a2a1a', strength: 1.3, offset: -0.4, name: 'tar grain' },
        { cells: [4, 4], octaves: 3, colour: '#8a7a68', strength: 0.9, offset: -0.5, name: 'tar salt' },
      ],
      { metres: 2.5, bump: 0.9 },
    ),
  );
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, 0], [w, h, d], tarred);
    const rise = d * 0.45;
    // A pitched roof, its ridge running front to back, overhanging the walls.
    for (const side of [-1, 1]) {
      stage.tiled(
        [0, h + rise, -0.3],
        [side * (w / 2 + 0.3), -rise - 0.12, 0],
        [0, 0, d + 0.6],
        made('roof', () =>
          painted(
            256,
            256,
            repeat(8, (i) => `<rect y="${i * 32}" width="256" height="30" fill="${hsl(20, 14, 24 + (i % 3) * 4)}"/>`),
            [{ cells: [4, 12], octaves: 3, colour: '#101010', strength: 1, offset: -0.4, name: 'roof weather' }],
            { metres: 1.5, bump: 0.8 },
          ),
        ),
      );
    }
    const gable = made('gable', () => painted(200, 100, '<path d="M0 100L100 0L200 100z" fill="#fff"/>'));
    stage.tiled([-w / 2, h + rise, -0.005], [w, 0, 0], [0, -rise, 0], tarred, { mask: gable });
    box(stage, [-w * 0.18, 0, -0.03], [w * 0.34, h * 0.85, 0.04], wood('#5a3a24'));
    box(stage, [w * 0.28, h * 0.45, -0.03], [w * 0.26, h * 0.3, 0.04], plain(), { tint: '#2a3a48', spec: 0.6 });
    for (const side of [-1, 1])
      box(stage, [w * 0.28 + side * w * 0.19, h * 0.43, -0.05], [w * 0.11, h * 0.34, 0.03], wood('#4a6a70'));
    for (const [x, y] of hooks) {
      lathe(
        stage,
        [x, y, -0.07],
        1,
        [
          [0.012, 0],
          [0.012, 0.02],
          [0.001, 0.024],
        ],
        plain(),
        { tint: '#2a2826' },
      );
      stage.peg([x, y - 0.01, -0.05], { drop: 0.7, width: 0.4 });
    }
  });
}

/** A lobster pot: a half-round cage of netting over hoops on a wooden base, `size` long; its top takes things. */
export function lobsterPot(stage, base, size, yaw = 0) {
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, -size * 0.3], [size, 0.04, size * 0.6], wood('#6a5038'));
    stage.mesh(
      16,
      6,
      (u, v) => {
        const a = u * Math.PI;
        return [(v - 0.5) * size, 0.04 + Math.sin(a) * size * 0.32, -Math.cos(a) * size * 0.3];
      },
      mesh(),
      { repeatU: 3, repeatV: 2 },
    );
    for (const x of [-0.45, 0, 0.45])
      stage.mesh(
        12,
        1,
        (u, v) => {
          const a = u * Math.PI;
          return [x * size + v * 0.02, 0.04 + Math.sin(a) * size * 0.32, -Math.cos(a) * size * 0.3];
        },
        wood('#7a6040'),
      );
    stage.rest([-size * 0.2, size * 0.36, 0], [size * 0.2, size * 0.36, 0], { room: 0.4, tag: 'table' });
  });
}

/** Cork floats strung along a rope that sags from `a` to `b`, `count` of them, painted `colour`. */
export function floats(stage, a, b, count, colour = '#c8582a') {
  for (let i = 0; i < count; i++) {
    const t = (i + 0.5) / count;
    const p = add(add(a, [(b[0] - a[0]) * t, (b[1] - a[1]) * t, (b[2] - a[2]) * t]), [
      0,
      -Math.sin(t * Math.PI) * 0.12,
      0,
    ]);
    lathe(
      stage,
      add(p, [0, -0.06, 0]),
      1,
      [
        [0.001, 0],
        [0.05, 0.015],
        [0.06, 0.06],
        [0.05, 0.105],
        [0.001, 0.12],
      ],
      plain(),
      { tint: colour, spec: 0.3 },
    );
  }
}

const weed = () =>
  made('weed', (random) =>
    painted(
      256,
      128,
      repeat(34, () => {
        const [x, y] = [random(40, 216), random(40, 90)];
        const colour = hsl(random(40, 80), random(30, 50), random(16, 30));
        return `<path d="M${x} ${y}q${random(-40, 40)} ${random(-30, 30)} ${random(-70, 70)} ${random(-30, 30)}" fill="none" stroke="${colour}" stroke-width="${random(7, 14).toFixed(1)}" stroke-linecap="round"/>`;
      }),
      [],
      { bump: 1 },
    ),
  );

/** Wrack left by the tide, lying on the sand round `[x, z]`, `size` metres across. */
export function wrack(stage, [x, z], size, turn = 0) {
  stage.at([x, 0.006, z], [turn], () => stage.flat([-size / 2, 0, size / 4], [size, 0, 0], [0, 0, -size / 2], weed()));
}

const marram = () =>
  made('marram', (random) =>
    painted(
      128,
      128,
      repeat(40, () => {
        const x = random(24, 104);
        const lean = (x - 64) * random(0.4, 1.4);
        return `<path d="M${x - 1.5} 128q${lean * 0.2} -60 ${lean} -${random(60, 124)}Q${x + 2} 70 ${x + 1.5} 128" fill="${hsl(random(44, 70), random(24, 40), random(36, 62))}"/>`;
      }),
      [],
      { bump: 0.2 },
    ),
  );

/** Tufts of dune grass at `points` ([x, z]) on ground `y` high, `size` metres across. */
export function duneGrass(stage, points, size = 0.5, y = 0) {
  for (const [x, z] of points)
    stage.flat([x - size / 2, y + size, z], [size, 0, 0], [0, -size, 0], marram(), { wrap: 0.7 });
}

const canvas = () =>
  made('sailcloth', () =>
    painted(
      128,
      128,
      '<rect width="128" height="128" fill="#efe4cc"/>' +
        repeat(6, (i) => `<path d="M0 ${i * 21 + 10}H128" stroke="#b8a888" stroke-width="1.5"/>`),
      [{ cells: [3, 3], octaves: 3, colour: '#a89070', strength: 0.9, offset: -0.4, name: 'sail weather' }],
      { bump: 0.3 },
    ),
  );

/**
 * A square sail bellied by the wind: `w` wide at its head, `h` deep, hung from a yard at `top` in the current
 * frame, bowed towards -z by `belly`.
 */
function squareSail(stage, top, w, h, belly) {
  stage.mesh(
    8,
    6,
    (u, v) => {
      const bow = Math.sin(u * Math.PI) * Math.sin(0.3 + v * 2.6) * belly;
      return add(top, [(u - 0.5) * w * (1 + v * 0.15), -v * h, -bow]);
    },
    canvas(),
    { wrap: 0.5 },
  );
}

/**
 * A sailing ship `length` long, seen from afar: a dark hull with a gilded rail, three masts with yards and bellied
 * square sails, its bow turned by `yaw` from straight away from the viewer, on the water at `base`.
 */
export function sailingShip(stage, base, length, yaw = 0) {
  const k = length / 10;
  stage.at(base, [yaw], () => {
    hull(stage, [0, -0.6 * k, 0], {
      length,
      beam: 2.8 * k,
      depth: 2 * k,
      colour: '#3a2a20',
      rim: '#c8a040',
      thwarts: [],
      sheer: 0.45,
      places: false,
    });
    for (const [z, h] of [
      [-2.8 * k, 7.5 * k],
      [0.2 * k, 9.5 * k],
      [3 * k, 7 * k],
    ]) {
      lathe(
        stage,
        [0, 0.6 * k, z],
        1,
        [
          [0.1 * k, 0],
          [0.05 * k, h],
        ],
        wood('#4a3424'),
      );
      for (const [y, w] of [
        [h * 0.95, 2.4 * k],
        [h * 0.62, 3.4 * k],
      ]) {
        rod(stage, [-w / 2, y, z - 0.12 * k], w, 0.05 * k, wood('#4a3424'));
        squareSail(stage, [0, y - 0.05 * k, z - 0.2 * k], w * 0.95, h * 0.3, 0.5 * k);
      }
    }
  });
}

/** A coil of rope lying on the ground at `base`, `turns` rings high, `r` across its middle. */
export function ropeCoil(stage, base, r, turns = 4, colour = '#b89868') {
  const rope = made(`rope ${colour}`, () =>
    painted(
      128,
      32,
      `<rect width="128" height="32" fill="${colour}"/>` +
        repeat(16, (i) => `<path d="M${i * 8} 0l12 32" stroke="#3a2a18" stroke-width="2.5" opacity=".55"/>`),
      [],
      { metres: 0.1, bump: 1.4 },
    ),
  );
  for (let k = 0; k < turns; k++) ring(stage, add(base, [0, 0.025 + k * 0.042, 0]), r * (1 - k * 0.06), 0.024, rope);
}

/** A pool left among the rocks by the tide, `rx` by `rz`, holding the sky. */
export function rockPool(stage, [x, z], rx, rz, random) {
  const pool = made('rock pool', () =>
    painted(
      128,
      128,
      '<radialGradient id="p"><stop stop-color="#7ab0b8"/><stop offset=".7" stop-color="#3a6a78"/>' +
        '<stop offset="1" stop-color="#2a4a50"/></radialGradient><ellipse cx="64" cy="64" rx="64" ry="64" fill="url(#p)"/>',
      [],
      { bump: 0.1 },
    ),
  );
  stage.flat([x - rx, 0.01, z + rz], [2 * rx, 0, 0], [0, 0, -2 * rz], pool, { spec: 1.2 });
  for (let a = 0; a < 2 * Math.PI; a += random(0.45, 0.75)) {
    const s = random(0.05, 0.11);
    boulder(stage, [x + Math.cos(a) * rx * 1.05, 0, z + Math.sin(a) * rz * 1.05], [s, s * 0.7, s * 0.8], random, {
      rest: false,
    });
  }
}

/** A checked blanket spread on the sand at `base`, `w` by `d`, turned by `yaw`, a little rucked; things lie on it. */
export function blanket(stage, base, w, d, yaw = 0, [ground, check] = ['#b83a34', '#f0e4c8']) {
  const cloth = made(`blanket ${ground} ${check}`, () =>
    painted(
      256,
      256,
      `<rect width="256" height="256" fill="${ground}"/>` +
        repeat(8, (i) => `<rect x="${i * 32 + 10}" width="12" height="256" fill="${check}" opacity=".55"/>`) +
        repeat(8, (i) => `<rect y="${i * 32 + 10}" width="256" height="12" fill="${check}" opacity=".55"/>`) +
        repeat(8, (i) => `<rect x="${i * 32 + 26}" width="2" height="256" fill="#1a1a3a" opacity=".5"/>`),
      [{ cells: [8, 8], octaves: 3, colour: '#4a3020', strength: 0.7, offset: -0.35, name: 'blanket wear' }],
      { metres: 0.8, bump: 0.5 },
    ),
  );
  stage.at(base, [yaw], () => {
    stage.mesh(
      10,
      8,
      (u, v) => [
        (u - 0.5) * w,
        0.012 + 0.025 * Math.max(0, Math.sin(u * 9 + v * 4)) * Math.sin(v * Math.PI),
        (v - 0.5) * d,
      ],
      cloth,
      { repeatU: w / 0.8, repeatV: d / 0.8, wrap: 0.4 },
    );
    stage.rest([-w * 0.3, 0.02, -d * 0.15], [w * 0.3, 0.02, d * 0.15], { room: 1, tag: 'floor' });
  });
}

/**
 * A folding deck chair facing along +z when `yaw` is 0, as one sits to look out to sea: a wooden frame, and a sling
 * of striped canvas sagging from the seat's front rail to the top of its back.
 */
export function deckChair(stage, base, yaw = 0, stripes = ['#2a5a9a', '#f0e8d8']) {
  const canvas = made(`deck chair ${stripes.join(' ')}`, () =>
    painted(
      128,
      128,
      repeat(8, (i) => `<rect x="${i * 16}" width="16" height="128" fill="${stripes[i % 2]}"/>`),
      [{ cells: [4, 4], octaves: 3, colour: '#4a3a2a', strength: 0.6, offset: -0.4, name: 'deck chair wear' }],
      { metres: 0.6, bump: 0.3 },
    ),
  );
  const frame = wood('#b08a5a');
  const w = 0.56;
  stage.at(base, [yaw], () => {
    // The long rails, from the front feet up to the top of the back; the back legs; the seat's front rail.
    for (const side of [-1, 1]) {
      const x = (side * w) / 2;
      stage.at([x, 0, 0.45], [0, -68, 0], () => box(stage, [0, 0, -0.02], [0.035, 1.15, 0.04], frame));
      stage.at([x * 0.9, 0, -0.55], [0, 28, 0], () => box(stage, [0, 0, -0.02], [0.03, 0.72, 0.035], frame));
    }
    rod(stage, [-w / 2, 0.4, 0.34], w, 0.02, frame);
    rod(stage, [-w / 2, 1.04, -0.45], w, 0.02, frame);
    stage.mesh(
      4,
      8,
      (u, v) => [(u - 0.5) * (w - 0.04), 0.4 + v * 0.64 - Math.sin(v * Math.PI) * 0.16, 0.34 - v * 0.79],
      canvas,
      { repeatU: 1, repeatV: 1.4, wrap: 0.5 },
    );
  });
}

/** A cup of the kind taken out on a tray: a white china bowl on a foot, with its handle. */
export function cup(stage, base, size = 0.1, colour = '#f4f0e8') {
  lathe(
    stage,
    base,
    size,
    [
      [0.3, 0],
      [0.35, 0.08],
      [0.5, 0.25],
      [0.55, 0.8],
      [0.5, 0.8],
      [0.001, 0.2],
    ],
    plain(),
    { tint: colour, spec: 0.6 },
  );
  stage.at(add(base, [size * 0.55, size * 0.5, 0]), [0, 90, 0], () =>
    ring(stage, [0, 0, 0], size * 0.18, size * 0.04, plain(), { tint: colour, spec: 0.6 }),
  );
}

/**
 * Footprints pressed into the sand, walked along `path` (a list of [x, z] points) one step every `stride` metres,
 * left foot and right foot by turns. Two walkers side by side are two calls with paths a little apart.
 */
export function footprints(stage, path, { stride = 0.34, size = 0.25, tint = '#8a6a44' } = {}) {
  const print = made(`footprint ${tint}`, () =>
    painted(
      64,
      160,
      `<g fill="${tint}" opacity=".9"><ellipse cx="32" cy="100" rx="18" ry="34"/><ellipse cx="30" cy="146" rx="14" ry="12"/>` +
        repeat(
          5,
          (k) => `<ellipse cx="${14 + k * 9}" cy="${58 - Math.abs(k - 1.2) * 3}" rx="${5 - k * 0.5}" ry="6"/>`,
        ) +
        '</g>',
      [],
      { bump: -0.8 },
    ),
  );
  let left = true;
  for (let k = 0; k + 1 < path.length; k++) {
    const [a, b] = [path[k], path[k + 1]];
    const run = Math.hypot(b[0] - a[0], b[1] - a[1]);
    const d = [(b[0] - a[0]) / run, (b[1] - a[1]) / run];
    const n = [d[1], -d[0]];
    for (let t = 0; t < run; t += stride, left = !left) {
      const side = left ? -0.06 : 0.06;
      const [px, pz] = [a[0] + d[0] * t + n[0] * side, a[1] + d[1] * t + n[1] * side];
      // The toes point along the way: the picture's top is the toe end.
      const width = size * 0.4;
      stage.flat(
        [px + d[0] * size * 0.5 - (n[0] * width) / 2, 0.004, pz + d[1] * size * 0.5 - (n[1] * width) / 2],
        [n[0] * width, 0, n[1] * width],
        [-d[0] * size, 0, -d[1] * size],
        print,
        { wrap: 0.3 },
      );
    }
  }
}
