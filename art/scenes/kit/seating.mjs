// Whether a findable is seated where it is placed: a standing or lying thing needs a surface under its foot, and a
// hanging thing a hook, nail, peg, branch or string drawn where it hangs, standing out from what lies behind. Live
// things that cling (a snail, a butterfly, a spider) may sit on any surface, and those that swim keep station in the
// water where they are put.
import { hangGap } from './cards.mjs';

/** The look-alike groups of things that cling to walls, leaves and bark by themselves. */
export const CLINGING = new Set([
  'ant',
  'bat',
  'bee',
  'beetle',
  'bug',
  'butterfly',
  'caterpillar',
  'cricket',
  'fly',
  'ghost',
  'lizard',
  'snail',
  'spider',
  'web',
  'worm',
]);

/** The look-alike groups of things that swim, and need nothing under them where the water holds them. */
export const SWIMMING = new Set(['dolphin', 'fish', 'jellyfish', 'octopus', 'seal', 'shark', 'shrimp', 'squid']);

/** How far below a foot a surface may lie and still carry it, and how far above it (a foot sunk in sand), in metres. */
const BELOW = 0.06;
const ABOVE = 0.06;

/** The height of `prim` straight above or below (x, z), with how upward it faces there, or null if none. */
function heightAt(prim, x, z) {
  const [o, u, v] = [prim.origin, prim.u, prim.v];
  const det = u[0] * v[2] - u[2] * v[0];
  if (Math.abs(det) < 1e-9) return null;
  const [dx, dz] = [x - o[0], z - o[2]];
  const s = (dx * v[2] - dz * v[0]) / det;
  const t = (u[0] * dz - u[2] * dx) / det;
  if (s < -1e-4 || t < -1e-4 || (prim.triangle ? s + t : Math.max(s, t)) > 1 + 1e-4) return null;
  const normal = prim.normals
    ? [0, 1, 2].map((c) => prim.normals[0][c] + s * prim.normals[1][c] + t * prim.normals[2][c])
    : prim.normal;
  const up = Math.abs(normal[1]) / Math.hypot(...normal);
  return { y: o[1] + s * u[1] + t * v[1], up };
}

/**
 * The bounds of each of `prims` that could carry a thing (what is drawn solid, less the findables' own cards), six
 * numbers each (least and most x, y, z), and which they are.
 */
export function boundsOf(prims) {
  const carriers = prims.filter((prim) => !prim.ghost && !prim.pose);
  const bounds = new Float64Array(carriers.length * 6);
  carriers.forEach((prim, n) => {
    const { origin: o, u, v } = prim;
    for (let k = 0; k < 3; k++) {
      const ends = [o[k], o[k] + u[k], o[k] + v[k], prim.triangle ? o[k] : o[k] + u[k] + v[k]];
      bounds[n * 6 + k * 2] = Math.min(...ends);
      bounds[n * 6 + k * 2 + 1] = Math.max(...ends);
    }
  });
  return { carriers, bounds };
}

const supportsOf = new WeakMap();

/**
 * Finds what carries things on a stage's rest spots, once per stage however many sets ask. Each spot's nearby
 * surfaces are gathered once; `carries(spot, point)` then says whether a surface facing up lies just under `point`.
 */
export class Supports {
  static of(stage) {
    if (!supportsOf.has(stage)) supportsOf.set(stage, new Supports(stage));
    return supportsOf.get(stage);
  }

  constructor(stage) {
    this.stage = stage;
    this.near = new Map();
  }

  surfacesNear(spot) {
    if (!this.near.has(spot)) {
      this.all ??= boundsOf(this.stage.prims);
      const { carriers, bounds } = this.all;
      const reach = 0.25 + (spot.depth ?? 0);
      const span = (k, below = reach, above = reach) => [
        Math.min(spot.a[k], spot.b[k]) - below,
        Math.max(spot.a[k], spot.b[k]) + above,
      ];
      const box = [span(0), span(1, BELOW + 0.2, ABOVE), span(2)];
      this.near.set(
        spot,
        carriers.filter((_, n) =>
          box.every(([lo, hi], k) => bounds[n * 6 + k * 2 + 1] >= lo && bounds[n * 6 + k * 2] <= hi),
        ),
      );
    }
    return this.near.get(spot);
  }

  /** Whether something facing up lies within a few centimetres under `point`, near `spot`. */
  carries(spot, [x, y, z]) {
    return this.surfacesNear(spot).some((prim) => {
      const hit = heightAt(prim, x, z);
      return hit && hit.up > 0.5 && hit.y <= y + ABOVE && hit.y >= y - BELOW;
    });
  }
}

/** Where a world point lands in the camera's picture, in its pixels. */
const onScreen = (camera, [x, y, z]) => [
  camera.width / 2 + (camera.focal * x) / z,
  camera.horizon - (camera.focal * (y - camera.eye)) / z,
];

/** Least pixels of a holder, at render size, that must show round a thing hung from it, standing out in colour. */
const HOLDER_SEEN = 36;
/** How far apart in colour (0-255 a channel) a holder's pixel and the surface behind it must be to be seen. */
const HOLDER_CONTRAST = 24;
/** How much longer, in metres, a thing's cord may be than the gap its card is hung below what holds it. */
const SLACK = 0.06;

/**
 * What is wrong with hanging the card `measured` (see `measure`) from peg `spot`, as the camera of `render` sees
 * it, or null; without a card, what is wrong with the peg itself. Something must be drawn at the peg, standing at
 * least a centimetre and a half out from what is seen a hand's breadth below it (or with nothing close behind, as
 * under a branch); enough of it must show round the thing, in the picture as drawn, in a colour that stands out
 * from what lies behind; and the thing must hang near enough below it for a short cord to reach: `cord`, the one
 * `cordFrom` traced to the card, or null when none reaches.
 */
export function hangingFault(render, spot, measured = null, cord = null) {
  const { camera } = render;
  const Z = render.cam.depth;
  const rgb = render.rgb;
  const W = camera.width;
  const [cx, cy] = onScreen(camera, spot.a);
  // The square round the peg, within the picture: a peg at the eye's own depth would make it endless.
  const around = (radius, fn) => {
    const r = Math.max(2, (camera.focal * radius) / spot.a[2]);
    const [top, bottom] = [Math.max(0, Math.floor(cy - r)), Math.min(camera.height - 1, cy + r)];
    const [left, right] = [Math.max(0, Math.floor(cx - r)), Math.min(W - 1, cx + r)];
    for (let y = top; y <= bottom; y++) {
      for (let x = left; x <= right; x++) fn(y * W + x, x, y);
    }
  };
  let holder = Infinity;
  around(0.015, (i) => (holder = Math.min(holder, Z[i])));
  if (!(Math.abs(holder - spot.a[2]) < 0.06)) return 'nothing is drawn to hang it from';
  const behind = [];
  for (const drop of [0.08, 0.11, 0.14]) {
    for (const side of [-0.02, 0, 0.02]) {
      const p = [0, 1, 2].map((k) => spot.a[k] + spot.across[k] * side);
      p[1] -= drop;
      const [x, y] = onScreen(camera, p).map(Math.round);
      if (x >= 0 && y >= 0 && x < W && y < camera.height) behind.push(y * W + x);
    }
  }
  behind.sort((a, b) => Z[a] - Z[b]);
  const backing = behind.length ? Z[behind[behind.length >> 1]] : Infinity;
  if (!(backing - holder > 0.015)) return 'it hangs on a bare surface, from nothing drawn';
  // The colour of what lies behind the holder, where the eye meets the surface itself.
  const back = [0, 0, 0];
  const wall = behind.filter((i) => Z[i] >= backing - 0.01);
  for (const i of wall) for (let c = 0; c < 3; c++) back[c] += rgb[i * 3 + c] / wall.length;
  // What a player sees of the holder: its pixels that the card's own solid ones leave bare, and that stand out from
  // the wall in colour; a dark nail on dark stone is not seen, however far it stands out.
  const solid = new Set(measured?.pixels.filter((p) => p.a > 0.5).map((p) => p.i));
  let seen = 0;
  around(0.035, (i) => {
    if (!(Z[i] < backing - 0.01) || solid.has(i)) return;
    const d = Math.hypot(rgb[i * 3] - back[0], rgb[i * 3 + 1] - back[1], rgb[i * 3 + 2] - back[2]);
    if (d >= HOLDER_CONTRAST) seen += 1;
  });
  if (seen < HOLDER_SEEN) return 'what it hangs from is hidden or too small to see';
  if (!measured) return null;
  return cord ? null : 'it hangs clear of what should hold it';
}

/**
 * The cord a thing hangs by, at render size: from the peg's point in the picture to the nearest solid pixel of the
 * card `measured`, or null when that lies further than a short cord reaches past the gap it hangs below its holder.
 */
export function cordFrom(render, spot, measured) {
  const { camera } = render;
  const W = camera.width;
  const [cx, cy] = onScreen(camera, spot.a);
  let [best, reach] = [null, Infinity];
  for (const p of measured.pixels) {
    if (p.a <= 0.5 || p.hidden) continue;
    const d = Math.hypot((p.i % W) - cx, ((p.i / W) | 0) - cy);
    if (d < reach) [best, reach] = [p.i, d];
  }
  const longest = Math.max(8, (camera.focal * (hangGap(spot.a[2]) + SLACK)) / spot.a[2]);
  if (best === null || reach > longest) return null;
  const to = [best % W, (best / W) | 0];
  // The loop it hangs by: two strands from the holder down to either side of the thing's top, where the top is
  // broad enough to take them apart, each no longer than the short cord allows.
  const span = Math.max(3, (camera.focal * 0.03) / spot.a[2]);
  let [left, right] = [to, to];
  for (const p of measured.pixels) {
    if (p.a <= 0.5 || p.hidden) continue;
    const [x, y] = [p.i % W, (p.i / W) | 0];
    if (y > to[1] + span * 0.6 || Math.abs(x - cx) > span || Math.hypot(x - cx, y - cy) > longest) continue;
    if (x < left[0] || (x === left[0] && y < left[1])) left = [x, y];
    if (x > right[0] || (x === right[0] && y < right[1])) right = [x, y];
  }
  const ends = right[0] - left[0] >= span ? [left, right] : [to];
  return { from: [cx, cy], to, ends, depth: spot.a[2] };
}
