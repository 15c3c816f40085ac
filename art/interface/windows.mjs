// The pieces of the modal windows that are not panels or buttons: the page arrow, the star counter, the tutorial's
// speech box, the journal page, the find-mode samples and the cross-promotion card.
import { COLORS } from './materials.mjs';
import { starPath } from './icons.mjs';
import { studioLogo, brassText } from './lettering.mjs';
import { notoPicture, silhouetteFilter } from './noto.mjs';
import { parchmentSheet, rivet, roundedRect, woodPanel } from './panel.mjs';
import { fittedSize } from './measure.mjs';

/** A brass arrow pointing right, its tip at the middle of its right edge (where the pointer's anchor lies). */
export function arrow(width, height) {
  const [w, h] = [width, height];
  const shaft = h * 0.36;
  const head = w * 0.42;
  const d = `M3 ${h / 2 - shaft / 2}H${w - head}V3L${w - 1} ${h / 2}L${w - head} ${h - 3}V${h / 2 + shaft / 2}H3
    Q1 ${h / 2} 3 ${h / 2 - shaft / 2}Z`;
  return `<path d="${d}" fill="#000" filter="url(#shadow-s)"/>
    <path d="${d}" fill="url(#brass)" stroke="${COLORS.darkWood}" stroke-width="1.6" stroke-linejoin="round"
      filter="url(#bevel-2)"/>
    <path d="M8 ${h / 2}H${w - head - 4}" stroke="#fff3c8" stroke-width="1.5" opacity=".5"/>`;
}

/** A raised gold star, with room in its middle for the count written over it. */
export function star(width, height) {
  const [cx, cy] = [width / 2, height * 0.54];
  const outer = Math.min(width, height * 1.05) / 2 - 3;
  const d = starPath(cx, cy, outer, outer * 0.52);
  return `<path d="${d}" fill="#000" filter="url(#shadow-s)"/>
    <path d="${d}" fill="url(#brass-letter)" stroke="${COLORS.brassDark}" stroke-width="1.5" stroke-linejoin="round"
      filter="url(#bevel-4)"/>
    <circle cx="${cx}" cy="${cy}" r="${outer * 0.36}" fill="#fff6d0" opacity=".35"/>`;
}

/** The tutorial's box: a parchment card in a thin brass frame, lettered dark brown over it. */
export function speechBox(width, height) {
  const outer = roundedRect(3, 3, width - 6, height - 9, 18);
  const inner = roundedRect(9, 9, width - 18, height - 21, 13);
  const corners = [
    [16, 16],
    [width - 16, 16],
    [16, height - 22],
    [width - 16, height - 22],
  ];
  return `<path d="${outer}" fill="#000" filter="url(#shadow-m)"/>
    <path d="${outer}" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.2" filter="url(#bevel-2)"/>
    <path d="${inner}" fill="${COLORS.parchment}" filter="url(#paper-light)"/>
    <path d="${inner}" fill="url(#vignette)" opacity=".35"/>
    <path d="${inner}" fill="#000" filter="url(#recess-s)"/>
    ${corners.map(([x, y]) => rivet(x, y, 2.6)).join('')}`;
}

/** A page of the journal: parchment with a burnt edge, a ribbon and a faint compass in its corner. */
export function journalPage(width, height, random) {
  const compass = `<g transform="translate(${width - 92} ${height - 92})" opacity=".13" stroke="#4a2a10" fill="none"
      stroke-width="2"><circle r="44"/><circle r="36"/>
      <path d="M0 -52L7 0L0 52L-7 0ZM-52 0L0 -7L52 0L0 7Z" fill="#4a2a10"/></g>`;
  return `${parchmentSheet(width, height, random, { edge: 14 })}${compass}
    <path d="M${width - 40} 6V${height * 0.2}L${width - 29} ${height * 0.2 - 11}L${width - 18}
      ${height * 0.2}V6Z" fill="#7c2a28" stroke="#3e1210" stroke-width="1.2" filter="url(#bevel-1)"/>`;
}

/** The find-mode samples: the apple as a picture, and the same apple as its silhouette. */
export const applePicture = (size) => notoPicture('red-apple', size - 6, { x: 3, y: 3 });
export const appleSilhouette = (size) =>
  `${silhouetteFilter('#1b120c')}${notoPicture('red-apple', size - 6, { x: 3, y: 3, dark: true })}`;

/** The card that invites the player to the studio's other games: the logo, and the invitation beside it. */
export function crossPromoCard(width, height) {
  const [left, right] = [212, width - 30];
  const middle = (left + right) / 2;
  const line = (words, y, size) =>
    brassText(words, { x: middle, y, size: fittedSize(words, right - left - 16, { size }) });
  return `${woodPanel(width, height, { frame: 20, radius: 14, body: 'parchment' })}
    <g transform="translate(34 ${height / 2 - 54}) scale(.64)">${studioLogo()}</g>
    ${line('More games', height / 2 - 22, 38)}${line('from Corrandel', height / 2 + 22, 34)}
    <text x="${middle}" y="${height / 2 + 62}" font-family="Judson" font-size="22" text-anchor="middle"
      fill="${COLORS.ink}">Tap to see them</text>`;
}
