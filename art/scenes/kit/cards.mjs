// A findable is a picture card set into the lit scene: standing, lying back or hanging flat on a wall. It is lit
// with the scene's lamps and shadows but drawn on its own, whole, so that it can be found, listed and shown as a
// silhouette; whatever of the scene stands in front of it becomes a separate covering picture.
import { luma } from './fairness.mjs';
import { scan } from './raster.mjs';
import { blurred } from './textures.mjs';
import { add, scale } from './vector.mjs';

/**
 * How far below its holder a hung thing's card begins, in metres at `depth` metres from the eye: far enough that the
 * nail, peg or hook shows above the thing, with the cord it hangs by between them.
 */
export const hangGap = (depth) => 0.02 + 0.006 * depth;

/**
 * The card of `texture` `size` metres long at world point `foot` (the middle of its bottom edge, or for a hanging
 * thing the point it hangs from), in `pose` 's', 'l' or 'h', its face along `across` (a unit vector in world space).
 * A live thing that `clings` sits on its spot itself rather than hanging below it by a cord; one `afloat` keeps
 * station in the water, touching nothing, and casts no shadow at its foot.
 */
export function card(stage, texture, { foot, size, pose, across = [1, 0, 0], clings = false, afloat = false }) {
  const k = size / Math.max(texture.width, texture.height);
  const [w, h] = [texture.width * k, texture.height * k];
  // A lying thing leans back on what it lies on, away from its face, so that the camera above still sees its face.
  const up = pose === 'l' ? [-(h * 0.83) * across[2], h * 0.55, h * 0.83 * across[0]] : [0, h, 0];
  const top = pose === 'h' ? add(foot, [0, clings ? 0 : -hangGap(foot[2]), -0.012]) : add(foot, up);
  const prim = stage.primitive(add(top, across, -w / 2), scale(across, w), scale(up, -1), texture, {
    wrap: 0.25,
    tint: [0.7, 0.67, 0.62],
    metres: Math.max(w, h),
  });
  prim.pose = pose;
  if (afloat) prim.afloat = true;
  return prim;
}

/** The stage box of the card's corners as the camera of `render` sees them: cheap, to rule a spot out early. */
export function outline(render, prim) {
  const cam = render.cam;
  let [x0, x1, y0, y1] = [1e9, -1e9, 1e9, -1e9];
  for (const [a, b] of [
    [0, 0],
    [1, 0],
    [0, 1],
    [1, 1],
  ]) {
    const p = prim.origin.map((x, k) => x + prim.u[k] * a + prim.v[k] * b - cam.origin[k]);
    const z = p[0] * cam.forward[0] + p[1] * cam.forward[1] + p[2] * cam.forward[2];
    if (z < 0.1) return null;
    const x = cam.cx + (cam.focal * (p[0] * cam.right[0] + p[1] * cam.right[1] + p[2] * cam.right[2])) / z;
    const y = cam.cy - (cam.focal * (p[0] * cam.up[0] + p[1] * cam.up[1] + p[2] * cam.up[2])) / z;
    [x0, x1, y0, y1] = [Math.min(x0, x), Math.max(x1, x), Math.min(y0, y), Math.max(y1, y)];
  }
  return { x: 200 + x0 / 2, y: y0 / 2, width: (x1 - x0) / 2, height: (y1 - y0) / 2 };
}

/**
 * Everything about `prim` as the camera of `render` sees it: its pixels (at render size) with whether the scene
 * hides each, the box they make, and the share seen.
 */
export function measure(render, prim) {
  const { width: W } = render.camera;
  const Z = render.cam.depth;
  prim.sampled = render.textureFor(prim);
  const t = prim.sampled;
  const pixels = [];
  let [all, seen, far, sum] = [0, 0, 0, 0];
  let [x0, x1, y0, y1] = [W, -1, 1e9, -1];
  // The solid part alone, which is what a player measures a thing by.
  let [s0, s1, t0, t1, solidCount] = [W, -1, 1e9, -1, 0];
  scan(
    render.cam,
    prim,
    (i, z, u, v) => {
      // A card's texture spans it once, so its alpha is read straight from where the pixel falls.
      const a =
        t.colour[
          (Math.min(t.height - 1, (v * t.height) | 0) * t.width + Math.min(t.width - 1, (u * t.width) | 0)) * 4 + 3
        ];
      if (a < 0.02) return;
      const hidden = z > Z[i] + 0.008;
      pixels.push({ i, u, v, a, hidden });
      all += a;
      if (!hidden) seen += a;
      far = Math.max(far, z);
      sum += z;
      const [x, y] = [i % W, (i / W) | 0];
      x0 = Math.min(x0, x);
      x1 = Math.max(x1, x);
      y0 = Math.min(y0, y);
      y1 = Math.max(y1, y);
      if (a > 0.7) {
        [s0, s1, t0, t1] = [Math.min(s0, x), Math.max(s1, x), Math.min(t0, y), Math.max(t1, y)];
        solidCount += 1;
      }
    },
    0.02,
  );
  const depth = sum / (pixels.length || 1);
  const solid = { x0: s0, x1: s1, y0: t0, y1: t1, count: solidCount };
  return { pixels, visible: all ? seen / all : 0, box: { x0, x1, y0, y1 }, solid, depth, far };
}

/** How colourful an sRGB colour is, 0 (grey) to 1, and how bright. */
const chroma = (r, g, b) => (Math.max(r, g, b) - Math.min(r, g, b)) / 255;

/**
 * Calls `visit(i, x, y)` for every `step`th pixel each way, at render size, from `reach` pixels before a card's box
 * `{ x0, x1, y0, y1 }` (its least and most pixels) to `reach` past it, within the picture, box and all: the ring of
 * scenery round the card, for its caller to leave out what the card covers.
 */
export function ringRound(render, { x0, x1, y0, y1 }, reach, step, visit) {
  const { width: W, height: H } = render.camera;
  for (let y = Math.max(0, y0 - reach); y <= Math.min(H - 1, y1 + reach); y += step) {
    for (let x = Math.max(0, x0 - reach); x <= Math.min(W - 1, x1 + reach); x += step) visit(y * W + x, x, y);
  }
}

/**
 * The `share` quantile of `measure(r, g, b)` over what is seen in a ring half a card's box wide round the box, at
 * render size, or `none` when nothing is seen there. The ring stops a pixel short of its reach to the right and below.
 */
function ringQuantile(render, box, measure, share, none) {
  const { x0, x1, y0, y1 } = box;
  const reach = Math.max(8, Math.max(x1 - x0, y1 - y0) >> 1);
  const bg = render.rgb;
  const seen = [];
  ringRound(render, { x0, x1: x1 - 1, y0, y1: y1 - 1 }, reach, 3, (i, x, y) => {
    if (x >= x0 && x <= x1 && y >= y0 && y <= y1) return;
    seen.push(measure(bg[i * 3], bg[i * 3 + 1], bg[i * 3 + 2]));
  });
  seen.sort((a, b) => a - b);
  return seen.length ? seen[Math.floor(seen.length * share)] : none;
}

/**
 * How colourful what is seen round a card's box is: the colour of the strongest fifth of the scenery in its ring,
 * which is what the scene's light and air leave of its colours there.
 */
const ringChroma = (render, box) => ringQuantile(render, box, chroma, 0.8, 1);

/**
 * How far a findable may be more colourful than the scenery round it: by so much, plus a little, so that it still
 * reads; in a grey dusk, fog or moonlight it loses as much of its colour as the scenery has, down to `least`.
 */
export const COLOUR_MATCH = { over: 1.4, plus: 0.12, least: 0.55 };

/**
 * How far a findable's bright parts may outshine the bright parts of the scenery round it: by so much, plus a
 * little, so that a thing in a dim corner is as dim as the corner and one under the lamp as bright as the lamp
 * leaves the shelf; in deep shade it keeps at least `least` of its light, so that it can still be seen. A set dims a
 * thing so only once the place is found fair for it, and no further than keeps it as fair (see `sets.mjs`).
 */
export const LIGHT_MATCH = { over: 1.25, plus: 14, least: 0.6 };

/** The strongest fifth of `measure(r, g, b)` over the lit card `measured`'s solid pixels, or 0 where it has none. */
function ownStrongest(measured, measure) {
  const own = measured.pixels
    .filter((p) => p.a > 0.5)
    .map((p) => measure(...p.rgb))
    .sort((a, b) => a - b);
  return own.length ? own[Math.floor(own.length * 0.8)] : 0;
}

/** The brightness (0-255) of the brightest tenth of what is seen in the ring round a card's box. */
const ringLight = (render, box) => ringQuantile(render, box, luma, 0.9, 255);

/**
 * How much the lit card `measured` (see `litPixels`) is to be dimmed, all alike, so that its bright parts are no
 * brighter than `LIGHT_MATCH` allows against the scenery round it: 1 where it is lit no brighter than that.
 */
export function lightScale(render, measured) {
  const bright = ownStrongest(measured, luma);
  const allowed = ringLight(render, measured.box) * LIGHT_MATCH.over + LIGHT_MATCH.plus;
  return bright > allowed ? Math.max(LIGHT_MATCH.least, allowed / bright) : 1;
}

/**
 * Lights the card `measured` pixel by pixel as the scene is lit (each pixel's `rgb`), its colour held near what the
 * scene's light leaves the scenery round it; gives the mean colour distance (0-255) between the lit card and the
 * scene behind it, and the card's brightness.
 */
export function litPixels(render, prim, measured) {
  for (const p of measured.pixels) {
    const ao = 0.04 + 0.35 * p.v ** 4 * (prim.pose === 's' && !prim.afloat ? 1 : 0.3);
    render.shade(prim, p.u, p.v, p.i, ao);
    p.lin = [...render.colour];
    p.rgb = [0, 1, 2].map((c) => render.toneFindable(p.lin[c], c, p.i));
  }
  const strongest = ownStrongest(measured, chroma);
  const allowed = ringChroma(render, measured.box) * COLOUR_MATCH.over + COLOUR_MATCH.plus;
  measured.keep = strongest > allowed ? Math.max(COLOUR_MATCH.least, allowed / strongest) : 1;
  keepColour(measured);
  return contrastOf(render, measured);
}

/** Greys the lit card `measured` to the share of its colour that `litPixels` found the scenery round it leaves. */
function keepColour(measured) {
  const { keep } = measured;
  if (keep >= 1) return;
  for (const p of measured.pixels) {
    const grey = luma(...p.rgb);
    p.rgb = p.rgb.map((v) => Math.min(255, Math.max(0, grey + (v - grey) * keep)));
  }
}

/**
 * Lays the shafts of light in the air over the card `measured`, lit by `litPixels`, as far as it stands in them at
 * its depth (see `toneFindable`): a thing deep in a sunlit haze is as hazy as the scenery there, one near the eye
 * clear of it. Gives its contrast and brightness as `contrastOf` does.
 */
export function airedPixels(render, measured) {
  for (const p of measured.pixels) p.rgb = [0, 1, 2].map((c) => render.toneFindable(p.lin[c], c, p.i, measured.depth));
  keepColour(measured);
  return contrastOf(render, measured);
}

/**
 * The mean colour distance (0-255) between the lit card `measured` (each pixel's `rgb`) and the scene behind it, and
 * the card's brightness.
 */
export function contrastOf(render, measured) {
  const bg = render.rgb;
  let [difference, brightness, weight] = [0, 0, 0];
  for (const p of measured.pixels) {
    const e = Math.hypot(p.rgb[0] - bg[p.i * 3], p.rgb[1] - bg[p.i * 3 + 1], p.rgb[2] - bg[p.i * 3 + 2]);
    difference += e * p.a;
    brightness += luma(...p.rgb) * p.a;
    weight += p.a;
  }
  return { contrast: difference / weight, brightness: brightness / weight };
}

/** Rounds a box at render size out to even edges, with `margin` pixels round it, so it halves exactly. */
export function evenBox({ x0, x1, y0, y1 }, margin, { width, height }) {
  const left = Math.max(0, (x0 - margin) & ~1);
  const top = Math.max(0, (y0 - margin) & ~1);
  const right = Math.min(width, (x1 + margin + 2) & ~1);
  const bottom = Math.min(height, (y1 + margin + 2) & ~1);
  return { left, top, width: right - left, height: bottom - top };
}

/** Premultiplied float RGBA at render size to straight 8-bit RGBA at half size. */
export function halfPicture(rgba, width, height) {
  const [w, h] = [width >> 1, height >> 1];
  const data = Buffer.alloc(w * h * 4);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const s = [0, 0, 0, 0];
      for (const [dx, dy] of [
        [0, 0],
        [1, 0],
        [0, 1],
        [1, 1],
      ]) {
        const i = ((y * 2 + dy) * width + x * 2 + dx) * 4;
        for (let c = 0; c < 4; c++) s[c] += rgba[i + c];
      }
      const a = s[3] / 4;
      const o = (y * w + x) * 4;
      for (let c = 0; c < 3; c++) data[o + c] = a ? Math.min(255, Math.round((s[c] / 4 / a) * 255)) : 0;
      data[o + 3] = Math.round(a * 255);
    }
  }
  return { width: w, height: h, data };
}

/**
 * The finished picture of a placed card at half size, with a faint shadow where it touches the scene; and the
 * picture of what covers it, cut from the background, or null when nothing does.
 */
export function cutOut(render, prim, measured) {
  const W = render.camera.width;
  const frame = evenBox(measured.box, 14, render.camera);
  const { left, top, width, height } = frame;
  const own = new Float32Array(width * height);
  const hiddenMask = new Float32Array(width * height);
  const at = (i) => (((i / W) | 0) - top) * width + (i % W) - left;
  for (const p of measured.pixels) {
    own[at(p.i)] = p.a;
    if (p.hidden) hiddenMask[at(p.i)] = 1;
  }
  // The shadow: the outline blurred and dropped down-right onto whatever lies just behind; a thing afloat in the
  // water casts its shadow far below it, out of its picture.
  const soft = blurred(own, width, height, 4);
  const shadow = new Float32Array(width * height);
  const [dx, dy] = prim.pose === 'h' ? [4, 6] : [3, 4];
  const Z = render.cam.depth;
  for (let y = dy; y < height; y++) {
    for (let x = dx; x < width; x++) {
      const i = (y + top) * W + x + left;
      const near = prim.afloat ? 0 : Math.max(0, 1 - Math.abs(Z[i] - measured.depth) * 2);
      shadow[y * width + x] = soft[(y - dy) * width + x - dx] * 0.45 * near;
    }
  }
  if (prim.pose === 's' && !prim.afloat) {
    // Where a standing thing meets the shelf: a soft ellipse under its foot.
    const { x0, x1, y1 } = measured.box;
    const [cx, half] = [(x0 + x1) / 2 - left, (x1 - x0) / 2 + 2];
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const e = Math.exp(-(((x - cx) / half) ** 4) - ((y - (y1 - top) + 1) / 5) ** 2) * 0.5;
        shadow[y * width + x] = Math.max(shadow[y * width + x], e);
      }
    }
  }
  const picture = new Float32Array(width * height * 4);
  for (let k = 0; k < width * height; k++) picture[k * 4 + 3] = shadow[k];
  for (const p of measured.pixels) {
    const k = at(p.i);
    const a = p.a + shadow[k] * (1 - p.a);
    for (let c = 0; c < 3; c++) picture[k * 4 + c] = (p.rgb[c] / 255) * p.a;
    picture[k * 4 + 3] = a;
  }
  const item = halfPicture(picture, width, height);

  let cover = null;
  if (measured.pixels.some((p) => p.hidden)) {
    // What hides the card, grown by a pixel so no edge of the card peeps round it, cut from the background.
    const grown = blurred(hiddenMask, width, height, 1, 1);
    const covering = new Float32Array(width * height * 4);
    const bg = render.rgb;
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const k = y * width + x;
        if (!(grown[k] > 0.01 && (own[k] > 0 || shadow[k] > 0.02))) continue;
        const i = (y + top) * W + x + left;
        if (!(Z[i] < measured.far)) continue;
        for (let c = 0; c < 3; c++) covering[k * 4 + c] = bg[i * 3 + c] / 255;
        covering[k * 4 + 3] = 1;
      }
    }
    cover = halfPicture(covering, width, height);
  }
  return { frame, item, cover };
}

/** The cord's colour before it is lit: weathered twine. */
const TWINE = [176, 146, 104];

/**
 * The picture, at half size, of the cord a hung thing hangs by (`cordFrom` in `seating.mjs`): a knot round its
 * holder and a strand from there to each of `ends` on the thing (or to `to`), in the light the wall behind it takes,
 * paler than a dark wall and darker than a pale one, with a darker edge that shows it against either; cut where the
 * scenery stands in front.
 */
export function cordPicture(render, { from, to, ends = [to], depth }) {
  const { width: W, height: H, focal } = render.camera;
  const Z = render.cam.depth;
  const bg = render.rgb;
  const half = Math.max(1.4, (focal * 0.005) / depth);
  const knot = half * 2.2;
  const xs = [from[0], ...ends.map((p) => p[0])];
  const ys = [from[1], ...ends.map((p) => p[1])];
  const box = {
    x0: Math.floor(Math.min(...xs) - knot - 1),
    x1: Math.ceil(Math.max(...xs) + knot + 1),
    y0: Math.floor(Math.min(...ys) - knot - 1),
    y1: Math.ceil(Math.max(...ys) + knot + 1),
  };
  const frame = evenBox(box, 2, render.camera);
  const { left, top, width, height } = frame;
  const strands = ends.map((end) => {
    const [dx, dy] = [end[0] - from[0], end[1] - from[1]];
    return { dx, dy, long: Math.hypot(dx, dy) || 1 };
  });
  const picture = new Float32Array(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const [px, py] = [x + left + 0.5 - from[0], y + top + 0.5 - from[1]];
      // How far the pixel lies inside the cord's outline, and how far inside its pale core.
      let off = Math.hypot(px, py) - knot + half;
      for (const { dx, dy, long } of strands) {
        const t = Math.min(1, Math.max(0, (px * dx + py * dy) / long ** 2));
        off = Math.min(off, Math.hypot(px - t * dx, py - t * dy));
      }
      const a = Math.min(1, Math.max(0, half + 0.5 - off));
      const i = (y + top) * W + x + left;
      if (!a || i >= W * H || Z[i] < depth - 0.03) continue;
      const wall = [0, 1, 2].map((c) => bg[i * 3 + c]);
      const lum = luma(...wall);
      const light = lum < 100 ? Math.min(1.3, 0.55 + lum / 120) : Math.max(0.25, lum / 255 - 0.3);
      // The edge of the strand is a shade darker than its middle, as a round cord's is.
      const edge = off > half * 0.45 ? 0.6 : 1;
      const k = y * width + x;
      for (let c = 0; c < 3; c++) {
        picture[k * 4 + c] = (Math.min(255, (wall[c] * 0.25 + TWINE[c] * light) * edge) / 255) * a;
      }
      picture[k * 4 + 3] = a;
    }
  }
  return { frame, item: halfPicture(picture, width, height) };
}
