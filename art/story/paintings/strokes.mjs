// What the five paintings are drawn with, and the brushwork that turns a flat drawing into oils.
import { seededRandom } from '../../lib/random.mjs';
import { renderSvg } from '../../lib/svg.mjs';

export const CANVAS = { width: 600, height: 400 };

export const fill = (color, d, opacity = 1) => `<path d="${d}" fill="${color}" opacity="${opacity}"/>`;
export const line = (color, width, d) =>
  `<path d="${d}" fill="none" stroke="${color}" stroke-width="${width}" stroke-linecap="round"/>`;
export const box = (color, x, y, width, height) =>
  `<rect x="${x}" y="${y}" width="${width}" height="${height}" fill="${color}"/>`;
export const oval = (color, x, y, rx, ry = rx, opacity = 1) =>
  `<ellipse cx="${x}" cy="${y}" rx="${rx}" ry="${ry}" fill="${color}" opacity="${opacity}"/>`;
export const placed = (x, y, scale, markup) => `<g transform="translate(${x} ${y}) scale(${scale})">${markup}</g>`;
export const times = (count, draw) => Array.from({ length: count }, (_, index) => draw(index)).join('');

/** A band from `top` to `bottom` that runs through `colors`. */
export function wash(top, bottom, colors) {
  const id = `wash-${colors.join('').replaceAll('#', '')}`;
  const stops = colors.map((color, i) => `<stop offset="${i / (colors.length - 1)}" stop-color="${color}"/>`);
  return `<linearGradient id="${id}" x2="0" y2="1">${stops.join('')}</linearGradient>
    ${box(`url(#${id})`, 0, top, CANVAS.width, bottom - top)}`;
}

export function halo(color, x, y, radius) {
  const id = `halo-${color.slice(1)}`;
  return `<radialGradient id="${id}"><stop stop-color="${color}" stop-opacity=".9"/>
    <stop offset="1" stop-color="${color}" stop-opacity="0"/></radialGradient>${oval(`url(#${id})`, x, y, radius)}`;
}

export function cloud(random, x, y, size, [under, lit]) {
  const puff = (color, lift) => () =>
    oval(
      color,
      x + random(-size, size),
      y - lift + random(-6, 6),
      size * random(0.3, 0.5),
      size * random(0.1, 0.2),
      0.8,
    );
  return times(8, puff(under, 0)) + times(7, puff(lit, size * 0.14));
}

/** A mass of leaves: `colors` run from the shade at its lower right to the light at its upper left. */
export function foliage(random, x, y, size, colors) {
  const layer = (color, depth) =>
    times(22, () => {
      const [turn, reach] = [random(0, Math.PI * 2), size * random(0.1, 0.9 - depth * 0.15)];
      const shift = depth * size * 0.13;
      const radius = size * random(0.14, 0.3 - depth * 0.05);
      return oval(color, x - shift + Math.cos(turn) * reach, y - shift + Math.sin(turn) * reach * 0.75, radius);
    });
  return colors.map(layer).join('');
}

/** Short marks all over a band, longer towards the bottom: stubble, grass or ripples, according to `lean`. */
export function flecks(random, count, [top, bottom], colors, [leanX, leanY]) {
  return times(count, () => {
    const y = random(top, bottom);
    const near = 0.4 + (y - top) / (bottom - top);
    const d = `M${random(0, CANVAS.width)} ${y}l${(leanX + random(-2, 2)) * near} ${leanY * near}`;
    return line(random.pick(colors), 1.6 * near, d);
  });
}

// Broad strokes go on first; finer ones follow only where the drawing has detail.
const BRUSHES = [
  { count: 3500, width: 6, length: 16, tolerance: 14 },
  { count: 9000, width: 2.6, length: 8, tolerance: 40 },
];

/** Repaints a drawing stroke by stroke, each in the colour under it and a little off, as a hand would mix it. */
export function inOils(name, drawing) {
  const { width, height } = CANVAS;
  const random = seededRandom(`${name} brushwork`);
  const { data } = renderSvg(width, height, drawing);
  const within = (value, limit) => Math.min(limit - 1, Math.max(0, Math.round(value)));
  const colorAt = (x, y) => {
    const start = (within(y, height) * width + within(x, width)) * 4;
    return [...data.subarray(start, start + 3)];
  };
  const stroke = (brush) => {
    const [x, y] = [random(0, width), random(0, height)];
    const turn = Math.sin(x / 70 + y / 45) * 0.5 + random(-0.25, 0.25);
    const [dx, dy] = [Math.cos(turn), Math.sin(turn)].map((part) => (part * brush.length) / 2);
    const color = colorAt(x, y);
    const differs = (other) => other.some((value, channel) => Math.abs(value - color[channel]) > brush.tolerance);
    if (differs(colorAt(x - dx, y - dy)) || differs(colorAt(x + dx, y + dy))) return '';
    const lightness = random(-11, 11);
    const mixed = color.map((value) => within(value + lightness + random(-5, 5), 256));
    return line(`rgb(${mixed})`, brush.width, `M${x - dx} ${y - dy}L${x + dx} ${y + dy}`);
  };
  const strokes = BRUSHES.map((brush) => times(brush.count, () => stroke(brush))).join('');
  return `${drawing}<g opacity=".8">${strokes}</g>`;
}
