// Turns kit markup into finished pixels: drawn at twice the size and averaged down, which keeps the fine brass edges
// and engraved lines clean without the stair-steps of a direct render.
import { renderSvg } from '../lib/svg.mjs';
import { FONTS } from './measure.mjs';
const OVERSAMPLE = 2;

/** Straight RGBA of `markup` in a `width` by `height` space, one pixel to the unit. */
export function draw(width, height, markup) {
  const big = renderSvg(width, height, markup, OVERSAMPLE, FONTS);
  return shrink(big, OVERSAMPLE, Math.round(width), Math.round(height));
}

/** Averages each `factor` by `factor` block, weighting colour by alpha so that edges do not darken. */
function shrink(image, factor, width, height) {
  const data = Buffer.alloc(width * height * 4);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      let [r, g, b, a] = [0, 0, 0, 0];
      for (let dy = 0; dy < factor; dy++) {
        for (let dx = 0; dx < factor; dx++) {
          const at = ((y * factor + dy) * image.width + x * factor + dx) * 4;
          const alpha = image.data[at + 3];
          r += image.data[at] * alpha;
          g += image.data[at + 1] * alpha;
          b += image.data[at + 2] * alpha;
          a += alpha;
        }
      }
      const to = (y * width + x) * 4;
      if (a) [data[to], data[to + 1], data[to + 2]] = [r / a, g / a, b / a].map(Math.round);
      data[to + 3] = Math.round(a / factor ** 2);
    }
  }
  return { width, height, data };
}
