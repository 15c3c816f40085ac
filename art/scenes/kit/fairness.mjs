// The rules that keep a hunt fair, shared by the placement (which tries again until a spot passes) and by the tests
// (which check the baked lists). Coordinates are the game's: the 1024 x 600 stage, the scene at x 200 to 1024.
export const STAGE = { width: 1024, height: 600, sceneLeft: 200 };

export const RULES = {
  /** The longest side of a findable, in stage pixels: big enough to tap, small enough not to look like a sticker. */
  shortestLong: 28,
  longest: 90,
  /** Share of a findable's own picture that must be seen, nothing in front of it. */
  leastVisible: 0.7,
  /** Empty pixels kept between two findables. */
  gap: 3,
  /** Mean difference (0-255 per channel, as a distance) from what lies behind it, and the least brightness. */
  leastContrast: 34,
  leastBrightness: 50,
  /**
   * The least mean thickness of a findable, in stage pixels: its solid pixels over the diagonal of their box. A key
   * or a pencil drawn long enough but a few pixels wide can be neither seen nor tapped.
   */
  thinnest: 5,
  /**
   * The most of the scenery round a findable that may share its colour (see `blending`), in an easy set; a hard set
   * and a hunt allow more, since some things there should take a hunt.
   */
  mostBlending: 0.3,
  /**
   * The brightest a findable may be against the scenery round it (see `glare`): a thing lit by the same light as
   * what lies about it is never twice as bright as the brightest of it.
   */
  mostGlare: 2,
  /** Two silhouettes this alike (share of their masks in common) are too easily taken for each other. */
  mostAlike: 0.86,
};

/**
 * Where the interface lies over the scene. The strip on the left is 200 wide, drawn at 1.01 of its width, and its
 * clock, hint, pause and journal buttons all lie within it; a few pixels more keep its shadowed edge clear too.
 */
export const HUD = [{ x: 200, y: 0, width: 10, height: 600 }];

export const overlaps = (a, b, gap = 0) =>
  a.x < b.x + b.width + gap && b.x < a.x + a.width + gap && a.y < b.y + b.height + gap && b.y < a.y + a.height + gap;

/** How thick a thing is on the whole: `solid` pixels spread over a box `width` by `height`, along its diagonal. */
export const thickness = (solid, width, height) => solid / Math.hypot(width, height);

/** What is wrong with a findable's box on the stage, or null. */
export function boxFault(box) {
  const { width, height, sceneLeft } = STAGE;
  if (box.x < sceneLeft || box.y < 0 || box.x + box.width > width || box.y + box.height > height) {
    return 'it is not wholly inside the scene';
  }
  if (HUD.some((zone) => overlaps(zone, box))) return 'it lies under the interface';
  return null;
}

/** The share of two masks (equal-sized arrays of 0..1) that they have in common. */
export function likeness(a, b) {
  let [both, either] = [0, 0];
  for (let i = 0; i < a.length; i++) {
    both += Math.min(a[i], b[i]);
    either += Math.max(a[i], b[i]);
  }
  return either ? both / either : 1;
}

/** A picture's alpha squeezed into a 16 x 16 mask, for comparing silhouettes whatever their size. */
export function silhouette({ width, height, data }) {
  const side = 16;
  const mask = new Float32Array(side * side);
  const counts = new Float32Array(side * side);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const cell = Math.min(side - 1, ((y / height) * side) | 0) * side + Math.min(side - 1, ((x / width) * side) | 0);
      mask[cell] += data[(y * width + x) * 4 + 3] > 200 ? 1 : 0;
      counts[cell] += 1;
    }
  }
  return mask.map((v, i) => v / (counts[i] || 1));
}

/** The least alpha (of 255) of a pixel that a player counts as part of a thing, not its soft edge or its shadow. */
export const SOLID_ALPHA = 160;

/**
 * The stage box of a cut picture's solid pixels, with the picture's top left at `at`, and how many they are: what a
 * player measures a thing by, and what its row, its size and its thickness are judged on.
 */
export function solidBox(picture, at) {
  let [x0, x1, y0, y1, count] = [1e9, -1, 1e9, -1, 0];
  for (let py = 0; py < picture.height; py++) {
    for (let px = 0; px < picture.width; px++) {
      if (picture.data[(py * picture.width + px) * 4 + 3] < SOLID_ALPHA) continue;
      [x0, x1, y0, y1] = [Math.min(x0, px), Math.max(x1, px), Math.min(y0, py), Math.max(y1, py)];
      count += 1;
    }
  }
  return { x: at.x + x0, y: at.y + y0, width: x1 - x0 + 1, height: y1 - y0 + 1, count };
}

/**
 * Things lined up: this many or more along one line, each near the next, make a catalogue's row rather than a
 * scene. `tolerance` is how far off the line a foot may be, `steepest` the line's steepest slope, and `spacing` the
 * widest gap between neighbours, in their own widths.
 */
export const LINEUP = { least: 4, tolerance: 4, steepest: 0.25, spacing: 1.5 };

/**
 * The longest run of boxes, each near the next, whose feet (the middles of their bottom edges), or whose tops, lie
 * along one nearly level line: things set out along a rail, a rim or a band of ground. Returns their indices.
 */
export function lineUp(
  boxes,
  { tolerance = LINEUP.tolerance, steepest = LINEUP.steepest, spacing = LINEUP.spacing } = {},
) {
  let best = [];
  for (const edge of [(b) => b.y + b.height, (b) => b.y]) {
    const points = boxes.map((b) => [b.x + b.width / 2, edge(b)]);
    for (let i = 0; i < points.length; i++) {
      for (let j = i + 1; j < points.length; j++) {
        const [[xa, ya], [xb, yb]] = [points[i], points[j]];
        if (Math.abs(xb - xa) < 1) continue;
        const slope = (yb - ya) / (xb - xa);
        if (Math.abs(slope) > steepest) continue;
        const on = points
          .flatMap(([x, y], k) => (Math.abs(ya + slope * (x - xa) - y) <= tolerance ? [k] : []))
          .sort((a, b) => boxes[a].x - boxes[b].x);
        // Split the line where two neighbours stand further apart than their widths allow.
        let run = [on[0]];
        for (const k of on.slice(1)) {
          const [last, next] = [boxes[run[run.length - 1]], boxes[k]];
          const gap = next.x - (last.x + last.width);
          if (gap > spacing * Math.max(last.width, next.width)) run = [];
          run.push(k);
          if (run.length > best.length) best = [...run];
        }
      }
    }
  }
  return best;
}

/**
 * Things set out along one band: this many or more whose feet lie within `tolerance` of one nearly level line (its
 * slope at most `steepest`), one after another across it at steps of which the longest is at most `ratio` times the
 * shortest, however far apart. A row of things dealt out across a lawn or a floor at even steps reads as a
 * catalogue's page even when none stands near the next.
 */
export const BAND = { least: 5, tolerance: 8, steepest: 0.12, ratio: 3 };

/**
 * The longest run of `boxes` set out evenly along one band (see `BAND`), by their feet, the middles of their
 * bottom edges; returns their indices, left to right. With `through`, only the bands that hold that box are
 * weighed: what one more thing would make of those already placed.
 */
export function band(
  boxes,
  { least = BAND.least, tolerance = BAND.tolerance, steepest = BAND.steepest, ratio = BAND.ratio, through } = {},
) {
  const points = boxes.map((b) => [b.x + b.width / 2, b.y + b.height]);
  let best = [];
  for (let i = 0; i < points.length; i++) {
    if (through !== undefined && i !== through) continue;
    for (let j = through === undefined ? i + 1 : 0; j < points.length; j++) {
      const [[xa, ya], [xb, yb]] = [points[i], points[j]];
      if (j === i || Math.abs(xb - xa) < 1) continue;
      const slope = (yb - ya) / (xb - xa);
      if (Math.abs(slope) > steepest) continue;
      const on = points
        .flatMap(([x, y], k) => (Math.abs(ya + slope * (x - xa) - y) <= tolerance ? [k] : []))
        .sort((a, b) => points[a][0] - points[b][0]);
      if (on.length < Math.max(least, best.length + 1)) continue;
      // From each foot along the line, as far on as the steps stay even: the longest step at most `ratio` times
      // the shortest.
      for (let start = 0; start + Math.max(least, best.length + 1) <= on.length; start++) {
        let [shortest, longest] = [Infinity, 0];
        for (let end = start + 1; end < on.length; end++) {
          const step = points[on[end]][0] - points[on[end - 1]][0];
          [shortest, longest] = [Math.min(shortest, step), Math.max(longest, step)];
          if (!(longest <= ratio * shortest)) break;
          const run = on.slice(start, end + 1);
          if (run.length >= least && run.length > best.length && (through === undefined || run.includes(through)))
            best = run;
        }
      }
    }
  }
  return best;
}

/**
 * How far a findable melts into the scenery round it: the share of `ring`, the colours (0-255 RGB) about it, that lie
 * within `near` of the mean of `colours`, its own. A gold key among gold coins, or a bell among yellow candles, scores
 * high; the ring reaches half the thing's size out from its box.
 */
export function blending(colours, ring, near = 30) {
  if (!colours.length || !ring.length) return 0;
  const mean = [0, 1, 2].map((c) => colours.reduce((sum, colour) => sum + colour[c], 0) / colours.length);
  const alike = ring.filter((colour) => Math.hypot(...mean.map((v, c) => v - colour[c])) < near).length;
  return alike / ring.length;
}

/** The brightness of a colour as the eye weighs its channels. */
export const luma = (r, g, b) => 0.3 * r + 0.55 * g + 0.15 * b;
const brightness = (colour) => luma(...colour);

/**
 * How much brighter a findable is than the scenery round it: the mean brightness of `colours`, its own, over that of
 * the brightest twentieth of `ring`, the colours about it (0-255 RGB). A flat bright card in a dim corner scores
 * high; a thing lit as the scenery is stays near or below one, however pale its paint.
 */
export function glare(colours, ring) {
  if (!colours.length || !ring.length) return 0;
  const around = ring.map(brightness).sort((a, b) => a - b);
  const mean = colours.reduce((sum, colour) => sum + brightness(colour), 0) / colours.length;
  return mean / (around[Math.floor(around.length * 0.95)] + 8);
}
