// Textures: linear, premultiplied colour plus a slope map that lights them as if they had relief. Painted from SVG
// with noise laid over it, or taken from the small-object icons and toned down to sit in a painted scene.
import { Resvg } from '@resvg/resvg-js';
import { renderSvg, svgDocument } from '../../lib/svg.mjs';
import { noiseTile } from './noise.mjs';
import { FRAME, pictureOf } from './pictures.mjs';

const LINEAR = Float32Array.from({ length: 256 }, (_, i) => (i / 255) ** 2.2);
/** A colour written `#rrggbb` or `#rgb`, as linear light. */
export function linear(hex) {
  if (!/^#([0-9a-f]{3}){1,2}$/i.test(hex)) throw new Error(`"${hex}" is not a colour written #rrggbb or #rgb`);
  const full = hex.length === 4 ? `#${[...hex.slice(1)].map((digit) => digit + digit).join('')}` : hex;
  return [1, 3, 5].map((at) => LINEAR[parseInt(full.slice(at, at + 2), 16)]);
}

const kept = new Map();
/** Makes the texture `name` once per bake, however many props ask for it. */
export function once(name, make) {
  if (!kept.has(name)) kept.set(name, make());
  return kept.get(name);
}

/** A box blur of `passes` passes, radius `r`, on a single-channel image. */
export function blurred(source, width, height, r, passes = 2) {
  r = Math.max(1, r | 0);
  let a = Float32Array.from(source);
  let b = new Float32Array(a.length);
  const run = (from, to, count, lines, step, lineStep) => {
    for (let line = 0; line < lines; line++) {
      const base = line * lineStep;
      let sum = 0;
      for (let i = 0; i < Math.min(r, count); i++) sum += from[base + i * step];
      for (let i = 0; i < count; i++) {
        if (i + r < count) sum += from[base + (i + r) * step];
        to[base + i * step] = sum / (2 * r + 1);
        if (i >= r) sum -= from[base + (i - r) * step];
      }
    }
  };
  for (let p = 0; p < passes; p++) {
    run(a, b, width, height, 1, width);
    run(b, a, height, width, width, 1);
  }
  return a;
}

/** One pass of a box blur of radius `r` that wraps round the edges, as a repeated tile does. */
function wrappedBlur(source, width, height, r) {
  const across = new Float32Array(source.length);
  const out = new Float32Array(source.length);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      let sum = 0;
      for (let k = -r; k <= r; k++) sum += source[y * width + ((x + k + width) % width)];
      across[y * width + x] = sum / (2 * r + 1);
    }
  }
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      let sum = 0;
      for (let k = -r; k <= r; k++) sum += across[((y + k + height) % height) * width + x];
      out[y * width + x] = sum / (2 * r + 1);
    }
  }
  return out;
}

/**
 * Straight sRGB pixels to a texture. `bump` lifts relief from brightness, `puff` from the outline (for cut-out
 * pictures), `saturation` and `grain` tone a picture down, `metres` is the size of one tile in the scene.
 */
export function textureOf({ width, height, data }, options = {}) {
  const { bump = 1, puff = 0, saturation = 1, grain = 0, metres = 1, edge = 0 } = options;
  const n = width * height;
  const colour = new Float32Array(n * 4);
  const light = new Float32Array(n);
  const alpha = new Float32Array(n);
  const speckle = grain ? noiseTile(Math.max(width, height) <= 256 ? 256 : 512, [64, 64], 2, 'grain') : null;
  const side = speckle ? Math.sqrt(speckle.length) : 0;
  let holes = false;
  for (let i = 0; i < n; i++) {
    const a = data[i * 4 + 3] / 255;
    const [r, g, b] = [LINEAR[data[i * 4]], LINEAR[data[i * 4 + 1]], LINEAR[data[i * 4 + 2]]];
    const grey = 0.3 * r + 0.55 * g + 0.15 * b;
    const x = i % width;
    const y = (i / width) | 0;
    const k = speckle ? 1 + (speckle[(y % side) * side + (x % side)] - 0.5) * grain : 1;
    colour[i * 4] = (grey + (r - grey) * saturation) * k * a;
    colour[i * 4 + 1] = (grey + (g - grey) * saturation) * k * a;
    colour[i * 4 + 2] = (grey + (b - grey) * saturation) * k * a;
    colour[i * 4 + 3] = alpha[i] = a;
    light[i] = Math.sqrt(grey * k);
    if (a < 0.5) holes = true;
  }
  const radius = Math.max(width, height) / 22;
  const body = puff ? blurred(alpha, width, height, radius) : null;
  const soft = wrappedBlur(light, width, height, puff ? 2 : 1);
  const slope = new Float32Array(n * 2);
  // Neighbours wrap round the edges, so that a tile repeated across a floor shows no seam in its relief.
  for (let y = 0; y < height; y++) {
    const [up, down] = [((y + height - 1) % height) * width, ((y + 1) % height) * width];
    for (let x = 0; x < width; x++) {
      const i = y * width + x;
      const [left, right] = [y * width + ((x + width - 1) % width), y * width + ((x + 1) % width)];
      slope[i * 2] = (soft[left] - soft[right]) * bump * 6 + (body ? (body[left] - body[right]) * radius * puff : 0);
      slope[i * 2 + 1] =
        (soft[up + x] - soft[down + x]) * bump * 6 + (body ? (body[up + x] - body[down + x]) * radius * puff : 0);
      if (body) {
        // Darker towards the outline, as a rounded thing is.
        const shade = Math.min(1, 0.3 + edge + body[i] * 0.8);
        for (let c = 0; c < 3; c++) colour[i * 4 + c] *= shade;
      }
    }
  }
  return { width, height, colour, slope, metres, holes };
}

/**
 * A texture painted in SVG at `width` by `height`, with noise laid over it. Each layer of `noise` is
 * `{ cells: [x, y], octaves, colour, strength, offset }`: its opacity is noise x strength + offset, clamped.
 */
export function painted(width, height, markup, noise = [], options = {}) {
  const image = renderSvg(width, height, markup);
  for (const [index, layer] of noise.entries()) {
    const side = 512;
    const tile = noiseTile(side, layer.cells, layer.octaves ?? 4, layer.name ?? `layer ${index}`);
    const tint = [1, 3, 5].map((at) => parseInt(layer.colour.slice(at, at + 2), 16));
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        const i = y * width + x;
        const k = Math.min(1, Math.max(0, tile[(y % side) * side + (x % side)] * layer.strength + layer.offset));
        for (let c = 0; c < 3; c++) image.data[i * 4 + c] += (tint[c] - image.data[i * 4 + c]) * k;
      }
    }
  }
  return textureOf(image, options);
}

/** The same texture at half its size, made once. */
export function halved(texture) {
  if (texture.half) return texture.half;
  const [w, h] = [texture.width >> 1, texture.height >> 1];
  const shrink = (source, channels) => {
    const out = new Float32Array(w * h * channels);
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        for (let c = 0; c < channels; c++) {
          const i = (y * 2 * texture.width + x * 2) * channels + c;
          const down = texture.width * channels;
          out[(y * w + x) * channels + c] =
            (source[i] + source[i + channels] + source[i + down] + source[i + down + channels]) / 4;
        }
      }
    }
    return out;
  };
  texture.half = {
    ...texture,
    width: w,
    height: h,
    colour: shrink(texture.colour, 4),
    slope: shrink(texture.slope, 2),
  };
  delete texture.half.half;
  delete texture.half.chain;
  return texture.half;
}

/** The texture and each of its halvings down to the smallest `mipFor` makes, made once. */
export function mipChain(texture) {
  if (!texture.chain) {
    const chain = [texture];
    while (Math.min(chain.at(-1).width, chain.at(-1).height) > 8) chain.push(halved(chain.at(-1)));
    texture.chain = chain;
  }
  return texture.chain;
}

/** The smallest halving of `texture` that still has about `pixels` across where it is drawn. */
export function mipFor(texture, pixels) {
  let t = texture;
  while (Math.max(t.width, t.height) > pixels * 2 && Math.min(t.width, t.height) > 8) t = halved(t);
  return t;
}

const framed = new Map();

/** The markup's top-level elements, each whole with what it holds. */
function topLevel(markup) {
  const pieces = [];
  let [depth, start] = [0, 0];
  for (const tag of markup.matchAll(/<(\/?)[^>]*?(\/?)>/g)) {
    if (depth === 0) start = tag.index;
    if (tag[1]) depth--;
    else if (!tag[2]) depth++;
    if (depth === 0) pieces.push(markup.slice(start, tag.index + tag[0].length));
  }
  return pieces;
}

const meetsFrame = (box) => !box || (box.x < FRAME && box.y < FRAME && box.x + box.width > 0 && box.y + box.height > 0);
const boundsOf = (markup) => new Resvg(svgDocument(FRAME, FRAME, markup)).getBBox();

/**
 * An icon's drawing less whatever of it lies wholly outside its frame. Some pictures keep their artist's spare
 * drafts beside the frame, and a see-through group drawn wholly off the canvas makes the rasteriser give up, so
 * they go before the picture is drawn.
 */
export function withinFrame(body) {
  const whole = boundsOf(body);
  if (!whole || (whole.x >= 0 && whole.y >= 0 && whole.x + whole.width <= FRAME && whole.y + whole.height <= FRAME))
    return body;
  return topLevel(body)
    .filter((piece) => meetsFrame(boundsOf(piece)))
    .join('');
}

/** The icon `name`, turned by `turn` degrees, trimmed and drawn to fit `pixels`, as straight RGBA. */
export function iconPixels(name, { turn = 0, pixels = 256 } = {}) {
  if (!framed.has(name)) framed.set(name, withinFrame(pictureOf(name).body));
  const turned = `<g transform="rotate(${turn} 64 64)">${framed.get(name)}</g>`;
  // A small first drawing finds the picture's bounds once turned; the second draws just that, at full size. Turned
  // about its middle, the 128-unit picture reaches at most 64 * sqrt(2) < 96 units from it: 192 units hold it all.
  const probe = renderSvg(192, 192, `<g transform="translate(32 32)">${turned}</g>`, 0.5);
  let [x0, x1, y0, y1] = [1e9, -1, 1e9, -1];
  for (let y = 0; y < probe.height; y++) {
    for (let x = 0; x < probe.width; x++) {
      if (probe.data[(y * probe.width + x) * 4 + 3] < 8) continue;
      [x0, x1, y0, y1] = [Math.min(x0, x), Math.max(x1, x), Math.min(y0, y), Math.max(y1, y)];
    }
  }
  const [left, top] = [x0 * 2 - 32 - 1, y0 * 2 - 32 - 1];
  const [w, h] = [(x1 - x0 + 1) * 2 + 2, (y1 - y0 + 1) * 2 + 2];
  const zoom = (pixels - 4) / Math.max(w, h);
  const margin = 2 / zoom;
  return solidWithin(
    renderSvg(
      w + 2 * margin,
      h + 2 * margin,
      `<g transform="translate(${margin - left} ${margin - top})">${turned}</g>`,
      zoom,
    ),
  );
}

/**
 * Makes the see-through inside of a picture solid (the lenses of glasses, the glass of a jar), so that a tap
 * anywhere on the thing finds it: the game counts only solid pixels. Its soft outer edge stays as it was.
 */
function solidWithin(picture, reach = 3) {
  const { width, height, data } = picture;
  const covered = Float32Array.from({ length: width * height }, (_, i) => (data[i * 4 + 3] >= 64 ? 1 : 0));
  const around = blurred(covered, width, height, reach, 1);
  for (let i = 0; i < around.length; i++) if (around[i] > 0.999) data[i * 4 + 3] = 255;
  return picture;
}

/** An icon toned for the scene: less saturated, grained, rounded from its outline, darker at its edges. */
export function iconTexture(name, options = {}) {
  return textureOf(iconPixels(name, options), { puff: 2.2, bump: 1.2, saturation: 0.7, grain: 0.5 });
}

/** Any RGBA picture shifted in hue (degrees) and scaled in brightness, for colour variants. */
export function recoloured({ width, height, data }, hue = 0, brightness = 1) {
  const out = Buffer.from(data);
  const [c, s] = [Math.cos((hue * Math.PI) / 180), Math.sin((hue * Math.PI) / 180)];
  // Rotation about the grey axis, in the YIQ plane.
  for (let i = 0; i < out.length; i += 4) {
    const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
    const y = 0.299 * r + 0.587 * g + 0.114 * b;
    const iq = [0.596 * r - 0.274 * g - 0.322 * b, 0.211 * r - 0.523 * g + 0.312 * b];
    const [i2, q2] = [iq[0] * c - iq[1] * s, iq[0] * s + iq[1] * c];
    const rgb = [y + 0.956 * i2 + 0.621 * q2, y - 0.272 * i2 - 0.647 * q2, y - 1.106 * i2 + 1.703 * q2];
    for (let k = 0; k < 3; k++) out[i + k] = Math.max(0, Math.min(255, rgb[k] * brightness));
  }
  return { width, height, data: out };
}

/** A picture in the shades of one colour (`tint`, '#rrggbb'), its light and dark kept: brass, copper or iron keys. */
export function tinted({ width, height, data }, tint) {
  const out = Buffer.from(data);
  const colour = [1, 3, 5].map((at) => parseInt(tint.slice(at, at + 2), 16));
  for (let i = 0; i < out.length; i += 4) {
    const y = (0.299 * data[i] + 0.587 * data[i + 1] + 0.114 * data[i + 2]) / 255;
    for (let k = 0; k < 3; k++) out[i + k] = Math.min(255, colour[k] * y * 1.35);
  }
  return { width, height, data: out };
}
