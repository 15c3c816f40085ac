// The illustrations of the help pages: one small scene for each, showing what its two sentences ask the player to do.
// Each is a strip of parchment on which the game's own pieces act it out: a list card, objects, the hint glass.
import { COLORS, notoPicture, parchmentSheet, roundedRect, starPath } from '../interface/kit.mjs';
import { silhouetteFilter } from '../interface/noto.mjs';

export const HELP_PICTURE = { width: 420, height: 150 };
const { width: W, height: H } = HELP_PICTURE;
const INK = COLORS.ink;

const icon = (name, x, y, size = 56, options = {}) =>
  notoPicture(name, size, { x: x - size / 2, y: y - size / 2, ...options });
const word = (text, x, y, size = 22, colour = INK) =>
  `<text x="${x}" y="${y}" font-family="Judson" font-size="${size}" text-anchor="middle" fill="${colour}">${text}</text>`;

/** The card of the find list, as the play screen shows it, holding `slots` drawn by the caller. */
function listCard(x, y, width, height) {
  return `<path d="${roundedRect(x, y, width, height, 10)}" fill="#3a2212" stroke="#c9a24a" stroke-width="3"
    filter="url(#bevel-2)"/><path d="${roundedRect(x + 6, y + 6, width - 12, height - 12, 7)}" fill="#5a3a22"/>`;
}

/** A tick over something found. */
const tick = (x, y) =>
  `<path d="M${x - 14} ${y}l10 11l20 -24" fill="none" stroke="#3f7a2e" stroke-width="7" stroke-linecap="round"
    stroke-linejoin="round"/>`;

/** The finger that taps. */
const tap = (x, y) => `${icon('backhand-index-pointing-up', x, y + 30, 50)}
  <circle cx="${x}" cy="${y}" r="16" fill="none" stroke="#f6e3ae" stroke-width="3" opacity=".9"/>`;

const arrowRight = (x, y, length = 50) =>
  `<path d="M${x} ${y}h${length}m-12 -10l12 10l-12 10" fill="none" stroke="${INK}" stroke-width="4"
    stroke-linecap="round" stroke-linejoin="round"/>`;

const scene = (random, body) => `${parchmentSheet(W, H, random, { edge: 8 })}${body}`;

const LIST = ['old-key', 'candle', 'teapot'];

function pictureList(x, options = {}) {
  return `${listCard(x, 22, 110, 106)}${LIST.map((name, i) => icon(name, x + 30 + (i % 2) * 48, 50 + Math.floor(i / 2) * 50, 40, options)).join('')}`;
}

export const HELP_SCENES = {
  // 1: everything on the list is in the scene; tap each before time runs out.
  1: (r) =>
    scene(
      r,
      `${pictureList(24)}${arrowRight(150, 75)}${icon('candle', 260, 75, 64)}${tap(268, 70)}
      ${icon('alarm-clock', 360, 70, 54)}`,
    ),
  // 2: a picture of each thing.
  2: (r) =>
    scene(
      r,
      `${pictureList(24)}${arrowRight(150, 75)}${icon('teapot', 250, 75, 70)}${tick(250, 75)}
      ${icon('old-key', 350, 80, 56)}`,
    ),
  // 3: learn the list, then find it from memory.
  3: (r) =>
    scene(
      r,
      `${pictureList(24)}${arrowRight(150, 75, 40)}${listCard(210, 22, 110, 106)}
      ${word('?', 240, 66, 40, '#e9d4a0')}${word('?', 288, 66, 40, '#e9d4a0')}${word('?', 240, 116, 40, '#e9d4a0')}
      ${icon('light-bulb', 370, 75, 56)}`,
    ),
  // 4: item hunt: many of one kind.
  4: (r) =>
    scene(
      r,
      `${listCard(24, 40, 110, 70)}${icon('old-key', 60, 75, 44)}${word('x 5', 104, 84, 24, '#e9d4a0')}
      ${[0, 1, 2, 3, 4].map((i) => icon('old-key', 180 + i * 48, 60 + (i % 2) * 34, 44)).join('')}`,
    ),
  // 5: a bonus level: find all you can, you cannot lose.
  5: (r) =>
    scene(
      r,
      `<path d="${starPath(90, 75, 50)}" fill="url(#brass)" stroke="${COLORS.darkWood}" stroke-width="2"
      filter="url(#bevel-2)"/>${icon('hourglass-done', 200, 75, 60)}${icon('sparkles', 300, 70, 56)}${icon('glowing-star', 370, 80, 48)}`,
    ),
  // 6: match-3: swap neighbours to line up three alike.
  6: (r) => {
    const tiles = [
      ['lemon', 'pear', 'lemon'],
      ['pear', 'lemon', 'pear'],
      ['lemon', 'lemon', 'pear'],
    ];
    const grid = tiles.flatMap((row, y) => row.map((name, x) => icon(name, 150 + x * 44, 30 + y * 44, 40))).join('');
    return scene(
      r,
      `<rect x="126" y="8" width="136" height="134" rx="8" fill="#3a2212" opacity=".85"/>${grid}
      <path d="M172 118 q22 -22 44 0" fill="none" stroke="#f6e3ae" stroke-width="4"/>${arrowRight(290, 75, 40)}
      ${icon('sparkles', 370, 75, 56)}`,
    );
  },
  // 7: express: a few seconds for each thing.
  7: (r) =>
    scene(
      r,
      `${icon('stopwatch', 80, 75, 80)}${arrowRight(140, 75)}${icon('bell', 250, 75, 64)}${tap(258, 70)}
      ${word('6 s', 360, 86, 34)}`,
    ),
  // 8: anagram: the letters of the name, in another order.
  8: (r) => {
    const letters = ['L', 'D', 'C', 'E', 'N', 'A'];
    const chips = letters
      .map(
        (l, i) => `<rect x="${18 + i * 40}" y="52" width="34" height="44" rx="6" fill="#5a3a22" stroke="#c9a24a"
        stroke-width="2"/>${word(l, 35 + i * 40, 84, 28, '#f6e3ae')}`,
      )
      .join('');
    return scene(r, `${chips}${arrowRight(266, 75, 40)}${icon('candle', 360, 75, 64)}`);
  },
  // 9: memory flash: the list shows for a moment.
  9: (r) =>
    scene(
      r,
      `${pictureList(24)}${icon('high-voltage', 200, 75, 60)}${listCard(250, 22, 110, 106)}
      ${word('...', 305, 86, 40, '#e9d4a0')}`,
    ),
  // 10: magic lens: only the lens shows things as they are.
  10: (r) =>
    scene(
      r,
      `<rect x="20" y="16" width="380" height="118" rx="10" fill="#1a1410" opacity=".55"/>
      <circle cx="210" cy="75" r="54" fill="#f2e2bc" stroke="url(#brass)" stroke-width="10"/>${icon('teapot', 210, 75, 66)}
      ${icon('magnifying-glass-tilted-left', 340, 80, 50)}`,
    ),
  // 11: negative: the scene in reversed colours.
  11: (r) =>
    scene(
      r,
      `<filter id="reversed"><feColorMatrix type="matrix"
      values="-1 0 0 0 1 0 -1 0 0 1 0 0 -1 0 1 0 0 0 1 0"/></filter>${icon('teapot', 100, 75, 74)}
      ${arrowRight(170, 75)}<g filter="url(#reversed)">${icon('teapot', 300, 75, 74)}</g>`,
    ),
  // 12: mirrored: the scene turned left for right.
  12: (r) =>
    scene(
      r,
      `${icon('old-key', 130, 75, 74)}<path d="M210 18V132" stroke="${INK}" stroke-width="3"
      stroke-dasharray="8 7"/><g transform="translate(420 0) scale(-1 1)">${icon('old-key', 130, 75, 74)}</g>`,
    ),
  // 13: zoom: pinch or wheel, then drag.
  13: (r) =>
    scene(
      r,
      `${icon('pinching-hand', 90, 75, 70)}${icon('magnifying-glass-tilted-left', 210, 75, 70)}
      <path d="M290 75h100M340 25v100" stroke="${INK}" stroke-width="4" stroke-linecap="round"/>
      <path d="M300 65l-10 10l10 10M380 65l10 10l-10 10M330 35l10 -10l10 10M330 115l10 10l10 -10" fill="none"
      stroke="${INK}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>`,
    ),
  // 14: hint: the full glass shows where one thing is.
  14: (r) =>
    scene(
      r,
      `<circle cx="80" cy="75" r="46" fill="url(#brass)" filter="url(#bevel-2)"/>
      <circle cx="80" cy="75" r="36" fill="#6fb7c9" opacity=".85"/>${icon('light-bulb', 80, 75, 44)}
      <path d="M130 75 Q220 10 300 70" fill="none" stroke="#f6e3ae" stroke-width="4" stroke-dasharray="6 8"/>
      ${icon('sparkles', 300, 60, 40)}${icon('old-key', 340, 90, 56)}`,
    ),
  // 15: silhouette: the list shows each thing's shadow.
  15: (r) =>
    scene(
      r,
      `${silhouetteFilter('#1b120c')}${listCard(24, 22, 110, 106)}
      ${LIST.map((name, i) => icon(name, 54 + (i % 2) * 48, 50 + Math.floor(i / 2) * 50, 40, { dark: true })).join('')}
      ${arrowRight(150, 75)}${icon('teapot', 270, 75, 70)}${tick(270, 75)}`,
    ),
  // 16: word: the list names each thing.
  16: (r) =>
    scene(
      r,
      `${listCard(24, 22, 150, 106)}${word('Key', 99, 56, 24, '#f6e3ae')}
      ${word('Candle', 99, 86, 24, '#f6e3ae')}${word('Teapot', 99, 116, 24, '#f6e3ae')}
      ${arrowRight(190, 75)}${icon('candle', 310, 75, 70)}${tick(310, 75)}`,
    ),
};
