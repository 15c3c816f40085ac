// A painting where the heroes stand before it: on the landing's papered wall, in its gilt frame under a picture
// lamp, with the hollow for its keepsake carved in the top rail. The speech box covers the foot of the frame.
import { COLORS } from '../interface/kit.mjs';
import { magicItem } from './magic-items.mjs';
import { paint } from './paintings/index.mjs';
import { CANVAS } from './paintings/strokes.mjs';

export const STAGE = { width: 1024, height: 600 };
const OPENING = { left: 222, top: 66, right: 802, bottom: 414 };
const FRAME = 40;
const HOLLOW = { x: 512, y: 42, r: 33 };

/** Deep red damask, a dado rail and dark panelling, warm where the lamp falls and brown in the corners. */
function wall() {
  const motif = `<path d="M24 6Q32 18 24 30Q16 18 24 6ZM24 30Q36 34 40 46Q28 44 24 30ZM24 30Q12 34 8 46Q20 44 24 30Z
      M24 30V52" fill="#d8a060" stroke="#d8a060" stroke-width="1.2"/>`;
  return `<pattern id="damask" width="48" height="64" patternUnits="userSpaceOnUse">
      <rect width="48" height="64" fill="#6a1e1c"/><g opacity=".16">${motif}
      <g transform="translate(24 32)">${motif}</g><g transform="translate(-24 32)">${motif}</g></g></pattern>
    <radialGradient id="lamp-fall" cx=".5" cy=".28" r=".62"><stop stop-color="#ffd9a0" stop-opacity=".5"/>
      <stop offset=".5" stop-color="#ffb060" stop-opacity=".14"/><stop offset="1" stop-color="#ffb060" stop-opacity="0"/>
    </radialGradient>
    <radialGradient id="corners" cx=".5" cy=".38" r=".75"><stop offset=".45" stop-color="#140806" stop-opacity="0"/>
      <stop offset="1" stop-color="#140806" stop-opacity=".82"/></radialGradient>
    <rect width="${STAGE.width}" height="${STAGE.height}" fill="url(#damask)"/>
    <rect y="470" width="${STAGE.width}" height="130" fill="${COLORS.wood}" filter="url(#wood-x)"/>
    ${[40, 300, 560, 820].map(
      (x) => `<rect x="${x}" y="498" width="200" height="120" rx="4" fill="none"
      stroke="#1a0c06" stroke-width="3" opacity=".6"/><rect x="${x + 2}" y="500" width="200" height="120" rx="4"
      fill="none" stroke="#8a5a34" stroke-width="1.5" opacity=".35"/>`,
    )}
    <rect y="462" width="${STAGE.width}" height="14" fill="#4e2e1a" filter="url(#bevel-2)"/>
    <rect y="474" width="${STAGE.width}" height="5" fill="#000" opacity=".35"/>
    <rect width="${STAGE.width}" height="${STAGE.height}" fill="url(#lamp-fall)"/>`;
}

/** The gilt moulding's profile from its outer edge to the painting: a dark lip, a bright round, a cove, a bead. */
const PROFILE = [
  [0, '#5a3810'],
  [0.08, '#f4d88a'],
  [0.26, '#c8963c'],
  [0.42, '#6e4616'],
  [0.56, '#b8842e'],
  [0.72, '#ffeab0'],
  [0.84, '#9a6a24'],
  [1, '#3a2208'],
];

/** Four mitred sides, each shaded across its width, a bead along the sight edge and a shell at each corner. */
function frame() {
  const { left, top, right, bottom } = OPENING;
  const [x0, y0, x1, y1] = [left - FRAME, top - FRAME, right + FRAME, bottom + FRAME];
  const stops = PROFILE.map(([offset, color]) => `<stop offset="${offset}" stop-color="${color}"/>`).join('');
  const sides = [
    ['top', [x0, y0, x1, y0, right, top, left, top], [0, y0, 0, top]],
    ['bottom', [x0, y1, x1, y1, right, bottom, left, bottom], [0, y1, 0, bottom]],
    ['left', [x0, y0, left, top, left, bottom, x0, y1], [x0, 0, left, 0]],
    ['right', [x1, y0, right, top, right, bottom, x1, y1], [x1, 0, right, 0]],
  ].map(([name, corners, [gx1, gy1, gx2, gy2]]) => {
    const points = corners.join(' ');
    return `<linearGradient id="gilt-${name}" gradientUnits="userSpaceOnUse" x1="${gx1}" y1="${gy1}" x2="${gx2}"
        y2="${gy2}">${stops}</linearGradient>
      <polygon points="${points}" fill="url(#gilt-${name})" stroke="#4a2c0c" stroke-width=".8" filter="url(#bevel-1)"/>`;
  });
  const beads = (ax, ay, bx, by) => {
    const count = Math.round(Math.hypot(bx - ax, by - ay) / 9);
    return Array.from({ length: count + 1 }, (_, i) => {
      const [x, y] = [ax + ((bx - ax) * i) / count, ay + ((by - ay) * i) / count];
      return `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="2.6"/>`;
    }).join('');
  };
  const [e0, f0, e1, f1] = [left - 7, top - 7, right + 7, bottom + 7];
  const shell = (x, y, turn) => `<g transform="translate(${x} ${y}) rotate(${turn})" fill="url(#brass)"
      stroke="${COLORS.brassDark}" stroke-width="1.2" filter="url(#bevel-2)">
      <path d="M0 0Q-26 -4 -30 -30Q-4 -26 0 0ZM0 0Q-8 -30 8 -40Q14 -20 0 0ZM0 0Q-30 -8 -40 8Q-20 14 0 0Z"/>
      <circle r="7"/></g>`;
  return `<rect x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}" fill="#000" filter="url(#shadow-l)"/>
    ${sides.join('')}
    <g fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width=".8">
      ${beads(e0, f0, e1, f0)}${beads(e0, f1, e1, f1)}${beads(e0, f0, e0, f1)}${beads(e1, f0, e1, f1)}</g>
    ${shell(x0 + 12, y0 + 12, 135)}${shell(x1 - 12, y0 + 12, -135)}${shell(x0 + 12, y1 - 12, 45)}${shell(x1 - 12, y1 - 12, -45)}`;
}

/** The carved cartouche on the top rail, and in it the keepsake's shape, sunk into the gilt. */
function hollow(item) {
  const { x, y, r } = HOLLOW;
  return `<filter id="sunk" color-interpolation-filters="sRGB"><feColorMatrix type="matrix"
      values="0 0 0 0 .16  0 0 0 0 .08  0 0 0 0 .03  0 0 0 .9 0"/></filter>
    <ellipse cx="${x}" cy="${y + 3}" rx="${r + 14}" ry="${r + 4}" fill="#000" filter="url(#shadow-m)"/>
    <ellipse cx="${x}" cy="${y}" rx="${r + 14}" ry="${r + 4}" fill="url(#brass)" stroke="${COLORS.brassDark}"
      stroke-width="1.5" filter="url(#bevel-4)"/>
    <ellipse cx="${x}" cy="${y}" rx="${r + 4}" ry="${r - 4}" fill="#5a3a14" filter="url(#recess-l)"/>
    <g filter="url(#sunk)">${magicItem(item, { x, y, size: 2 * r * 1.05 })}</g>`;
}

/** The painting in its opening, a little wet blue shining at its edges where the paint is alive. */
function canvas(painting) {
  const { left, top, right, bottom } = OPENING;
  const [width, height] = [right - left, bottom - top];
  const scale = Math.max(width / CANVAS.width, height / CANVAS.height);
  const [dx, dy] = [(width - CANVAS.width * scale) / 2, (height - CANVAS.height * scale) / 2];
  return `<clipPath id="opening"><rect x="${left}" y="${top}" width="${width}" height="${height}"/></clipPath>
    <g clip-path="url(#opening)"><g transform="translate(${left + dx} ${top + dy}) scale(${scale})">${paint(painting)}</g>
      <rect x="${left}" y="${top}" width="${width}" height="${height}" fill="none" stroke="#7fd0ff" stroke-width="10"
        opacity=".3" filter="url(#recess-l)"/>
      <rect x="${left}" y="${top}" width="${width}" height="${height}" fill="#000" filter="url(#recess-l)" opacity=".7"/>
    </g>`;
}

/** The brass picture lamp on its arm over the frame, and the warm light it throws down the canvas. */
function pictureLamp() {
  const { top } = OPENING;
  return `<linearGradient id="lamp-cone" x2="0" y2="1"><stop stop-color="#fff0c8" stop-opacity=".3"/>
      <stop offset="1" stop-color="#fff0c8" stop-opacity="0"/></linearGradient>
    <path d="M372 ${top}H652L760 ${top + 260}H264Z" fill="url(#lamp-cone)"/>
    <g fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.2" filter="url(#bevel-2)">
      <path d="M300 2H724V12Q512 20 300 12Z"/><rect x="340" y="0" width="10" height="14"/>
      <rect x="674" y="0" width="10" height="14"/></g>
    <path d="M310 12Q512 22 714 12" fill="none" stroke="#fff2c0" stroke-width="3" opacity=".8"/>`;
}

/** The whole picture: wall, frame, painting and lamp, for `painting` of the paintings' list. */
export function gallery(painting) {
  return `${wall()}${frame()}${canvas(painting)}${hollow(painting.item)}${pictureLamp()}
    <rect width="${STAGE.width}" height="${STAGE.height}" fill="url(#corners)"/>`;
}
