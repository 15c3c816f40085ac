// A painting where the heroes stand before it: on the landing's papered wall, in its gilt frame under a picture
// lamp, with the hollow for its keepsake carved in the top rail. The speech box covers the foot of the frame.
import { COLORS } from '../interface/kit.mjs';
import { magicItem } from './magic-items.mjs';
import { seededRandom } from '../lib/random.mjs';
import { PAINTINGS, paint } from './paintings/index.mjs';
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
  [0, '#3a2206'],
  [0.06, '#f8e0a0'],
  [0.2, '#d09a3c'],
  [0.34, '#5a3608'],
  [0.44, '#3e2404'],
  [0.56, '#c08a30'],
  [0.68, '#fff0c0'],
  [0.8, '#a87428'],
  [1, '#2a1604'],
];

/** Four mitred sides round `opening`, each shaded across its width, with leaves, beads and corner rosettes. */
function frame(opening, id) {
  const { left, top, right, bottom } = opening;
  const [x0, y0, x1, y1] = [left - FRAME, top - FRAME, right + FRAME, bottom + FRAME];
  const stops = PROFILE.map(([offset, color]) => `<stop offset="${offset}" stop-color="${color}"/>`).join('');
  const sides = [
    ['top', [x0, y0, x1, y0, right, top, left, top], [0, y0, 0, top]],
    ['bottom', [x0, y1, x1, y1, right, bottom, left, bottom], [0, y1, 0, bottom]],
    ['left', [x0, y0, left, top, left, bottom, x0, y1], [x0, 0, left, 0]],
    ['right', [x1, y0, right, top, right, bottom, x1, y1], [x1, 0, right, 0]],
  ].map(([name, corners, [gx1, gy1, gx2, gy2]]) => {
    const points = corners.join(' ');
    return `<linearGradient id="gilt-${id}-${name}" gradientUnits="userSpaceOnUse" x1="${gx1}" y1="${gy1}" x2="${gx2}"
        y2="${gy2}">${stops}</linearGradient>
      <polygon points="${points}" fill="url(#gilt-${id}-${name})" stroke="#4a2c0c" stroke-width=".8"/>`;
  });
  const beads = (ax, ay, bx, by) => {
    const count = Math.round(Math.hypot(bx - ax, by - ay) / 9);
    return Array.from({ length: count + 1 }, (_, i) => {
      const [x, y] = [ax + ((bx - ax) * i) / count, ay + ((by - ay) * i) / count];
      return `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="2.6"/>`;
    }).join('');
  };
  const [e0, f0, e1, f1] = [left - 7, top - 7, right + 7, bottom + 7];
  // Leaves along the dark cove of the moulding, and a rosette over each mitre.
  const leaves = (ax, ay, bx, by, turn) => {
    const count = Math.round(Math.hypot(bx - ax, by - ay) / 22);
    return Array.from({ length: count }, (_, i) => {
      const [x, y] = [ax + ((bx - ax) * (i + 0.5)) / count, ay + ((by - ay) * (i + 0.5)) / count];
      return `<ellipse cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" rx="8" ry="3.6"
        transform="rotate(${turn} ${x.toFixed(1)} ${y.toFixed(1)})"/>`;
    }).join('');
  };
  const cove = FRAME * 0.39;
  const [c0, d0, c1, d1] = [x0 + cove, y0 + cove, x1 - cove, y1 - cove];
  const rosette = (x, y) => `<g transform="translate(${x} ${y})" fill="url(#brass)" stroke="${COLORS.brassDark}"
      stroke-width="1" filter="url(#bevel-2)">${Array.from(
        { length: 8 },
        (_, i) => `<ellipse cx="0" cy="-11" rx="5" ry="10" transform="rotate(${i * 45})"/>`,
      ).join('')}<circle r="7"/></g>`;
  return `<rect x="${x0}" y="${y0}" width="${x1 - x0}" height="${y1 - y0}" fill="#000" filter="url(#shadow-l)"/>
    ${sides.join('')}
    <g fill="#e8c070" stroke="#5a3608" stroke-width=".8" filter="url(#bevel-1)">
      ${leaves(c0, d0, c1, d0, 0)}${leaves(c0, d1, c1, d1, 0)}${leaves(c0, d0, c0, d1, 90)}${leaves(c1, d0, c1, d1, 90)}</g>
    <g fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width=".8">
      ${beads(e0, f0, e1, f0)}${beads(e0, f1, e1, f1)}${beads(e0, f0, e0, f1)}${beads(e1, f0, e1, f1)}</g>
    ${[
      [x0 + 20, y0 + 20],
      [x1 - 20, y0 + 20],
      [x0 + 20, y1 - 20],
      [x1 - 20, y1 - 20],
    ]
      .map(([x, y]) => rosette(x, y))
      .join('')}`;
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
    <filter id="soft-cone" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="18"/></filter>
    <path d="M372 ${top}H652L760 ${top + 260}H264Z" fill="url(#lamp-cone)" filter="url(#soft-cone)"/>
    <g fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.2" filter="url(#bevel-2)">
      <path d="M300 2H724V12Q512 20 300 12Z"/><rect x="340" y="0" width="10" height="14"/>
      <rect x="674" y="0" width="10" height="14"/></g>
    <path d="M310 12Q512 22 714 12" fill="none" stroke="#fff2c0" stroke-width="3" opacity=".8"/>`;
}

/** The whole picture: wall, frame, painting and lamp, for `painting` of the paintings' list. */
/** The paintings hung either side, half seen at the edges and out of the lamp's light. */
function neighbours(painting) {
  const at = PAINTINGS.indexOf(painting);
  const sides = [
    [PAINTINGS[at - 1], { left: -150, top: 104, right: 104, bottom: 330 }],
    [PAINTINGS[at + 1], { left: 920, top: 104, right: 1174, bottom: 330 }],
  ];
  return sides
    .filter(([neighbour]) => neighbour)
    .map(([neighbour, opening], side) => {
      const { left, top, right, bottom } = opening;
      const [width, height] = [right - left, bottom - top];
      const scale = Math.max(width / CANVAS.width, height / CANVAS.height);
      return `${frame(opening, `side${side}`)}<clipPath id="side-opening-${side}"><rect x="${left}" y="${top}"
          width="${width}" height="${height}"/></clipPath><g clip-path="url(#side-opening-${side})">
          <g transform="translate(${left} ${top}) scale(${scale})">${neighbour.draw(seededRandom(neighbour.name))}</g>
          <rect x="${left}" y="${top}" width="${width}" height="${height}" fill="#1a0c06" opacity=".35"/></g>`;
    })
    .join('');
}

export function gallery(painting) {
  return `${wall()}${neighbours(painting)}${frame(OPENING, 'main')}${canvas(painting)}${hollow(painting.item)}${pictureLamp()}
    <rect width="${STAGE.width}" height="${STAGE.height}" fill="url(#corners)"/>`;
}
