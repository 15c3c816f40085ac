// Wood panels of any size: four mitred boards round a body, a brass bead inside them and brass plates on the corners.
import { COLORS } from './materials.mjs';

const BODIES = {
  // Mid-toned, so that both the dark brown and the white lettering of the windows read on it.
  leather: COLORS.leather,
  parchment: COLORS.parchment,
  wood: '#5a3820',
};

/** A rounded rectangle's path. */
export function roundedRect(x, y, width, height, radius) {
  const r = Math.min(radius, width / 2, height / 2);
  return `M${x + r} ${y}H${x + width - r}A${r} ${r} 0 0 1 ${x + width} ${y + r}V${y + height - r}
    A${r} ${r} 0 0 1 ${x + width - r} ${y + height}H${x + r}A${r} ${r} 0 0 1 ${x} ${y + height - r}V${y + r}
    A${r} ${r} 0 0 1 ${x + r} ${y}Z`;
}

/** A round brass rivet. */
export const rivet = (x, y, r = 3.2) =>
  `<circle cx="${x}" cy="${y}" r="${r}" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width=".8"
     filter="url(#bevel-1)"/>`;

/** A brass plate over a corner, drawn for the top left and turned for the others. */
function cornerPlate(size) {
  const s = size;
  const d = `M0 0H${s}Q${s * 0.92} ${s * 0.22} ${s * 0.62} ${s * 0.26}Q${s * 0.3} ${s * 0.3} ${s * 0.26} ${s * 0.62}
    Q${s * 0.22} ${s * 0.92} 0 ${s}Z`;
  return `<path d="${d}" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.2" filter="url(#bevel-2)"/>
    ${rivet(s * 0.14, s * 0.14, s * 0.07)}${rivet(s * 0.62, s * 0.11, s * 0.055)}${rivet(s * 0.11, s * 0.62, s * 0.055)}`;
}

/**
 * A panel `width` by `height`: a frame of boards `frame` wide round a body of `body` ("leather", "parchment", "wood",
 * or "none" for an open frame), with `corners` brass plates when asked.
 */
export function woodPanel(width, height, { frame = 30, radius = 18, body = 'leather', corners = true } = {}) {
  const [w, h, f] = [width, height, frame];
  const outline = roundedRect(0, 0, w, h, radius);
  const board = (points, along) =>
    `<path d="M${points.join('L')}Z" fill="${COLORS.wood}" filter="url(#wood-${along})"/>`;
  const seams = `<path d="M0 0L${f} ${f}M${w} 0L${w - f} ${f}M0 ${h}L${f} ${h - f}M${w} ${h}L${w - f} ${h - f}"
    stroke="${COLORS.darkWood}" stroke-width="1.5" opacity=".8"/>`;
  const inner = roundedRect(f, f, w - 2 * f, h - 2 * f, radius * 0.4);
  const plates = corners
    ? [
        [0, 0, 0],
        [w, 0, 90],
        [w, h, 180],
        [0, h, 270],
      ]
        .map(([x, y, turn]) => `<g transform="translate(${x} ${y}) rotate(${turn})">${cornerPlate(f * 1.9)}</g>`)
        .join('')
    : '';
  // With no body the middle stays open, and the boards frame whatever lies under the picture.
  const clip = body === 'none' ? `${outline} ${inner}` : outline;
  const id = `panel-${w}-${h}-${body}`;
  return `<clipPath id="${id}"><path d="${clip}" clip-rule="evenodd"/></clipPath>
    <g clip-path="url(#${id})">
      ${board([`0 0`, `${w} 0`, `${w - f} ${f}`, `${f} ${f}`], 'x')}
      ${board([`0 ${h}`, `${w} ${h}`, `${w - f} ${h - f}`, `${f} ${h - f}`], 'x')}
      ${board([`0 0`, `${f} ${f}`, `${f} ${h - f}`, `0 ${h}`], 'y')}
      ${board([`${w} 0`, `${w - f} ${f}`, `${w - f} ${h - f}`, `${w} ${h}`], 'y')}
      ${seams}
      ${
        body === 'none'
          ? ''
          : `<path d="${inner}" fill="${BODIES[body]}" filter="url(#paper)"/>
      <path d="${inner}" fill="url(#vignette)" opacity=".7"/>
      <path d="${inner}" fill="#000" filter="url(#recess-l)"/>`
      }
      <path d="${roundedRect(f - 4, f - 4, w - 2 * f + 8, h - 2 * f + 8, radius * 0.5)}" fill="none"
        stroke="url(#brass)" stroke-width="4" filter="url(#bevel-1)"/>
    </g>
    <path d="${outline}" fill="none" stroke="${COLORS.darkWood}" stroke-width="2"/>
    ${plates}`;
}

/** A sheet of parchment with a torn, darkened edge, `width` by `height`. */
export function parchmentSheet(width, height, random, { edge = 10 } = {}) {
  const points = [];
  const wobble = () => random(-edge * 0.35, edge * 0.35);
  const steps = (length) => Math.max(4, Math.round(length / 26));
  const side = (count, at) => Array.from({ length: count }, (_, i) => at(i / count));
  points.push(...side(steps(width), (t) => [edge + t * (width - 2 * edge), edge * 0.6 + wobble()]));
  points.push(...side(steps(height), (t) => [width - edge * 0.6 + wobble(), edge + t * (height - 2 * edge)]));
  points.push(...side(steps(width), (t) => [width - edge - t * (width - 2 * edge), height - edge * 0.6 + wobble()]));
  points.push(...side(steps(height), (t) => [edge * 0.6 + wobble(), height - edge - t * (height - 2 * edge)]));
  const d = `M${points.map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`).join('L')}Z`;
  return `<radialGradient id="sheet-burn" cx=".5" cy=".5" r=".75">
      <stop offset=".62" stop-color="#6b3c14" stop-opacity="0"/><stop offset="1" stop-color="#6b3c14" stop-opacity=".75"/>
    </radialGradient>
    <path d="${d}" fill="#000" filter="url(#shadow-m)"/>
    <path d="${d}" fill="${COLORS.parchment}" filter="url(#paper-light)"/>
    <path d="${d}" fill="url(#sheet-burn)"/>
    <path d="${d}" fill="none" stroke="#7a4a1e" stroke-width="1.4" opacity=".6"/>`;
}
