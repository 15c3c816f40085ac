// Brushwork over a flat drawing: short strokes, each in the colour under it and a little off, laid only where the
// drawing is even, so that edges and lit windows stay sharp while skies, water and walls take on a painted surface.
import { renderSvg } from '../lib/svg.mjs';

const BRUSHES = [
  { count: 6000, width: 6, length: 16, tolerance: 10 },
  { count: 16000, width: 3, length: 9, tolerance: 30 },
];

export function brushwork(markup, random, { width, height }) {
  const { data } = renderSvg(width, height, markup);
  const clamp = (value, limit) => Math.min(limit - 1, Math.max(0, Math.round(value)));
  const colorAt = (x, y) => {
    const at = (clamp(y, height) * width + clamp(x, width)) * 4;
    return [data[at], data[at + 1], data[at + 2]];
  };
  const stroke = (brush) => {
    const [x, y] = [random(0, width), random(0, height)];
    // Strokes follow a slow swirl, mostly level, as water and sky are painted.
    const turn = Math.sin(x / 90 + y / 60) * 0.35 + random(-0.2, 0.2);
    const [dx, dy] = [Math.cos(turn), Math.sin(turn)].map((part) => (part * brush.length) / 2);
    const color = colorAt(x, y);
    const differs = (other) => other.some((value, channel) => Math.abs(value - color[channel]) > brush.tolerance);
    if (differs(colorAt(x - dx, y - dy)) || differs(colorAt(x + dx, y + dy))) return '';
    const shift = random(-9, 9);
    const mixed = color.map((value) => clamp(value + shift + random(-4, 4), 256));
    return `<path d="M${(x - dx).toFixed(1)} ${(y - dy).toFixed(1)}L${(x + dx).toFixed(1)} ${(y + dy).toFixed(1)}"
      stroke="rgb(${mixed})" stroke-width="${brush.width}" stroke-linecap="round"/>`;
  };
  const strokes = BRUSHES.map((brush) => Array.from({ length: brush.count }, () => stroke(brush)).join('')).join('');
  return `${markup}<g opacity=".65">${strokes}</g>`;
}
