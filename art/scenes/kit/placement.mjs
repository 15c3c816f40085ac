// Where a thing could go: one of the places the props declared, a point along it, a pose that suits both, and a
// size true to life but never so small it cannot be tapped nor so large it looks pasted on.
import { length, sub } from './vector.mjs';
import { RULES } from './fairness.mjs';
import { boundsOf } from './seating.mjs';

/** Stage pixels across per metre at depth `z`, for a camera drawing at twice the stage's size. */
const pixelsPerMetre = (camera, z) => camera.focal / z / 2;

function fits(spot, row) {
  if (spot.groups && !spot.groups.includes(row.group)) return false;
  if (spot.kind === 'peg') return row.poses.includes('h');
  if (spot.tag === 'floor') return row.poses.includes('s') || row.poses.includes('l');
  return row.poses.includes('s') ? spot.room >= row.size * 0.6 : row.poses.includes('l');
}

/** Where a world point lands in the camera's picture, in its pixels. */
const onScreen = (camera, [x, y, z]) => [
  camera.width / 2 + (camera.focal * x) / z,
  camera.horizon - (camera.focal * (y - camera.eye)) / z,
];

/** Whether any of a spot can be seen, clear of the interface at the scene's left. */
function inView(camera, spot) {
  return [spot.a, spot.b ?? spot.a].some((p) => {
    if (p[2] < 0.3) return false;
    const [x, y] = onScreen(camera, p);
    return x > 80 && x < camera.width - 20 && y > 20 && y < camera.height - 10;
  });
}

/** The places in `spots` that suit `row` and can be seen, each with its weight: how long it looks on screen. */
export function placesFor(spots, row, camera) {
  return spots
    .filter((spot) => fits(spot, row) && inView(camera, spot))
    .map((spot) => ({ spot, weight: (length(sub(spot.b ?? spot.a, spot.a)) + 0.3) / Math.max(0.5, spot.a[2]) }));
}

/** How many stage pixels longer than at the back a small thing drawn past life is drawn at the front of a scene. */
export const DEPTH_GROWTH = 7;

/** The point along `spot` nearest to world point `p`: how far along it (0 to 1), how long it is, and how far off. */
function nearestAlong(spot, p) {
  const b = spot.b ?? spot.a;
  const d = sub(b, spot.a);
  const long = length(d);
  const t = long ? Math.min(1, Math.max(0, d.reduce((sum, v, k) => sum + v * (p[k] - spot.a[k]), 0) / long ** 2)) : 0;
  const at = spot.a.map((x, k) => x + d[k] * t);
  return { t, long, distance: length(sub(p, at)) };
}

/** The nearest and the furthest depths that `places` reach, for sizes that follow the scene's depth. */
export function depthsOf(places) {
  const zs = places.flatMap(({ spot }) => [spot.a[2], (spot.b ?? spot.a)[2]]);
  return zs.length ? [Math.min(...zs), Math.max(...zs)] : null;
}

/**
 * A proposal for `row` at one of `places`, or null when the chosen place cannot take it: `{ foot, size, pose,
 * across, spot }`. `sizeScale` makes a set's things a little larger or smaller than life; `least` is the shortest
 * a slender thing may be drawn, in stage pixels, and still be thick enough to see; `enlarge`, when given, stands for
 * the scene's own limit on how far past life a small thing may be drawn; `near` and `reach`, when given, a world
 * point the thing should lie within `reach` metres of, and `depths` the nearest and furthest depths of the places
 * (see `depthsOf`), for a least size that follows them, `growth` stage pixels larger at the front than at the back.
 * With `spread`, `sizeScale` makes that least size smaller as well as larger, so that things drawn past life are
 * not all drawn at it. `yaw`, the most in degrees a standing or lying card is turned about the upright, shows it
 * from a little to one side; `rise`, `[low, high]` metres, lifts a thing that swims that far above the ground it
 * keeps station over.
 */
export function propose(
  places,
  row,
  random,
  {
    camera,
    sizeScale = 1,
    aspect = 1,
    least = 0,
    enlarge = camera.enlarge,
    near = null,
    reach = 0,
    depths = null,
    growth = DEPTH_GROWTH,
    spread = false,
    yaw = 0,
    rise = null,
  },
) {
  if (!places.length) return null;
  // Beside a thing already placed, when one is given: a place that reaches within `reach` of it, at the point along
  // it nearest to it, give or take the reach.
  const beside = near ? places.filter(({ spot }) => nearestAlong(spot, near).distance <= reach) : [];
  const from = beside.length ? beside : places;
  let pick = random() * from.reduce((sum, place) => sum + place.weight, 0);
  const { spot } = from.find((place) => (pick -= place.weight) <= 0) ?? from[from.length - 1];
  let foot;
  let pose;
  if (spot.kind === 'peg') {
    foot = spot.a;
    pose = 'h';
  } else {
    let t = random();
    if (beside.length) {
      const { t: nearest, long } = nearestAlong(spot, near);
      t = Math.min(1, Math.max(0, nearest + ((t * 2 - 1) * reach) / Math.max(long, 1e-6)));
    }
    foot = spot.a.map((x, k) => x + (spot.b[k] - x) * t);
    foot[2] -= random(0, spot.depth);
    const stands = row.poses.includes('s') && (!row.poses.includes('l') || random() < 0.5);
    pose = stands ? 's' : 'l';
    if (rise) {
      foot[1] += random(...rise);
      pose = 's';
    }
  }
  const perMetre = pixelsPerMetre(camera, foot[2]);
  // A set scales what it shows on screen; the scene says how far past life a small thing may be enlarged.
  const natural = row.size * random(0.92, 1.08) * perMetre;
  const grow = Math.max(1, sizeScale);
  // Drawn larger than life, a small thing is drawn no smaller than can be tapped; across a deep scene, with `depths`
  // (the nearest and the furthest its places reach), that least size grows towards the front as life's would.
  const nearness = depths ? Math.min(1, Math.max(0, (depths[1] - foot[2]) / (depths[1] - depths[0] || 1))) : null;
  const smallest = RULES.shortestLong + 8 + (depths ? growth * nearness : 0);
  const floor = spread ? Math.max(RULES.shortestLong + 4, smallest * sizeScale) : smallest * grow;
  const target = Math.min(RULES.longest - 18, Math.max(floor, least, natural * sizeScale));
  const stretch = target / natural;
  // A slender thing may be enlarged past the scene's limit as far as it must be to be thick enough to see.
  const slender = Math.max(1, least / ((RULES.shortestLong + 8) * grow));
  if (stretch > (enlarge ?? 2.4) * grow * slender || stretch < 0.45) return null;
  const size = target / perMetre;
  // The card's height against the room above a shelf, or the wall below a peg.
  const tall = size * Math.min(1, 1 / aspect) * (pose === 'l' ? 0.55 : 1);
  if (spot.kind === 'peg' ? tall > spot.drop : tall > spot.room) return null;
  const turn = spot.kind === 'peg' || !yaw ? 0 : (random(-yaw, yaw) * Math.PI) / 180;
  const across = spot.kind === 'peg' ? spot.across : [Math.cos(turn), 0, Math.sin(turn)];
  return { foot, size, pose, across, spot };
}

/**
 * How near, in metres, something drawn must stand to a thing set down on the floor for it to be tucked in (against,
 * beside or half under it) rather than laid out on open ground: a reach beyond the thing's own half size.
 */
export const TUCK = { reach: 0.3, rise: 0.1 };

/** What the item list notes of a thing on the floor that is not tucked in. */
export const OPEN_GROUND = 'it lies on open ground with nothing beside it';

const tuckersOf = new WeakMap();

/**
 * The bounds of each primitive that a thing on the floor could be tucked against, six numbers each (least and most
 * x, y, z): solid things that rise from the floor, not the floor itself, the see-through cards of grass and leaves,
 * nor the findables' own cards.
 */
function tuckers(stage) {
  if (!tuckersOf.has(stage)) tuckersOf.set(stage, boundsOf(stage.prims.filter((prim) => !prim.wrap)).bounds);
  return tuckersOf.get(stage);
}

/**
 * Whether a thing `size` metres long with its foot at `[x, y, z]` on the floor is tucked in: something drawn that
 * rises at least `TUCK.rise` above the floor stands within reach of it. A thing on open lawn, dirt, sand or planks
 * with nothing beside it is a catalogue's layout, not a thing dropped where it lies.
 */
export function tucked(stage, [x, y, z], size) {
  const bounds = tuckers(stage);
  const reach = TUCK.reach + size / 2;
  for (let n = 0; n < bounds.length; n += 6) {
    if (bounds[n + 3] < y + TUCK.rise || bounds[n + 2] > y + 0.5) continue;
    const dx = Math.max(bounds[n] - x, 0, x - bounds[n + 1]);
    const dz = Math.max(bounds[n + 4] - z, 0, z - bounds[n + 5]);
    if (dx * dx + dz * dz <= reach * reach) return true;
  }
  return false;
}

/**
 * How far apart two things side by side may be drawn against their real sizes: a safety pin drawn four times its
 * size beside a suitcase drawn at half of its is as big as the suitcase, and reads as a toy's.
 */
export const SCALE = { mostApart: 3, beside: 0.5, depth: 1.5 };

/** What the item list notes of a thing drawn far out of scale with a thing beside it. */
export const OUT_OF_SCALE = 'it is drawn out of scale with what lies beside it';

/**
 * Whether two placed things, each `{ box, stretch, depth }` (its stage box, how many times its real size it is
 * drawn, and how far off its foot stands), lie side by side, within half their size of each other on the stage and
 * at much the same depth, while drawn more than `SCALE.mostApart` times apart against their real sizes.
 */
export function outOfScaleBeside(a, b) {
  const near = (p, q) => {
    const reach = Math.max(p.width, p.height, q.width, q.height) * SCALE.beside;
    return (
      p.x < q.x + q.width + reach &&
      q.x < p.x + p.width + reach &&
      p.y < q.y + q.height + reach &&
      q.y < p.y + p.height + reach
    );
  };
  if (!near(a.box, b.box) || Math.max(a.depth / b.depth, b.depth / a.depth) > SCALE.depth) return false;
  return Math.max(a.stretch / b.stretch, b.stretch / a.stretch) > SCALE.mostApart;
}
