// Turns SVG markup into pixels.
import { Resvg } from '@resvg/resvg-js';

const NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"';

/** Wraps drawing markup in a document whose user space is `width` by `height`. */
export function svgDocument(width, height, markup, zoom = 1) {
  const [w, h] = [Math.round(width * zoom), Math.round(height * zoom)];
  return `<svg ${NAMESPACES} width="${w}" height="${h}" viewBox="0 0 ${width} ${height}">${markup}</svg>`;
}

/**
 * Draws `markup` in a space of `width` by `height`, `zoom` pixels to the unit. Gives straight (not premultiplied)
 * RGBA: `{ width, height, data }`. Text is set only in the faces of `fontFiles`, with `defaultFont` where the markup
 * names none, so that no machine's own fonts ever change a picture.
 */
export function renderSvg(width, height, markup, zoom = 1, { fontFiles = [], defaultFont } = {}) {
  const faces = fontFiles.length ? { fontFiles, defaultFontFamily: defaultFont } : {};
  const rendered = new Resvg(svgDocument(width, height, markup, zoom), {
    font: { loadSystemFonts: false, ...faces },
    shapeRendering: 2,
    imageRendering: 0,
  }).render();
  const data = Buffer.from(rendered.pixels);
  for (let at = 0; at < data.length; at += 4) {
    const alpha = data[at + 3];
    if (alpha === 0 || alpha === 255) continue;
    for (let channel = 0; channel < 3; channel++) {
      data[at + channel] = Math.min(255, Math.round((data[at + channel] * 255) / alpha));
    }
  }
  return { width: rendered.width, height: rendered.height, data };
}
