// The achievement screen: seven badges, each as won (an enamelled medal on ribbons) and as not yet won (a dull iron
// disc with the emblem only as a shadow, and a padlock), the BACK button and the trophy wall behind them.
import { brassButton } from './button.mjs';
import { COLORS } from './materials.mjs';
import { notoPicture } from './noto.mjs';
import { rivet, roundedRect } from './panel.mjs';

export const BADGE = { width: 140, height: 170 };
export const LOCKED_BADGE = { width: 124, height: 124 };

/** The studio's crescent over the lake, as the logo draws it, for the badge of the logos found. */
const crescent = (size, x, y) => `<g transform="translate(${x} ${y}) scale(${size / 100})">
    <path d="M54 16A30 30 0 1 0 80 66A23 23 0 1 1 54 16Z" fill="#f6e3ae"/>
    <path d="M24 74Q50 66 76 74M32 86Q50 80 68 86" fill="none" stroke="#e9d4a0" stroke-width="5" stroke-linecap="round"/>
  </g>`;

export const BADGES = [
  { name: 'item_hunter', emblem: 'magnifying-glass-tilted-left', enamel: '#7a2a24', ribbon: '#a8322a' },
  { name: 'addicted', emblem: 'gem-stone', enamel: '#24456a', ribbon: '#2e5a8a' },
  { name: 'puzzler', emblem: 'puzzle-piece', enamel: '#7a5218', ribbon: '#3a7a44' },
  { name: 'pro', emblem: 'crown', enamel: '#4a2a5a', ribbon: '#6a3a7a' },
  { name: 'game_complete', emblem: 'chequered-flag', enamel: '#2a5656', ribbon: '#3a7474' },
  { name: 'corrander', emblem: null, enamel: '#1a3440', ribbon: '#28485a' },
  { name: 'grand_cup', emblem: 'trophy', enamel: '#5a1a2a', ribbon: '#b8862a', laurel: true },
];

function emblemOf(badge, size, x, y, dark) {
  if (!badge.emblem)
    return dark
      ? `<g opacity=".5">${crescent(size, x, y).replaceAll(/#f6e3ae|#e9d4a0/g, '#0c0a08')}</g>`
      : crescent(size, x, y);
  return dark
    ? `<g opacity=".45">${notoPicture(badge.emblem, size, { x, y, dark: true })}</g>`
    : notoPicture(badge.emblem, size, { x, y });
}

const silhouette = `<filter id="silhouette" color-interpolation-filters="sRGB">
  <feColorMatrix type="matrix" values="0 0 0 0 .05 0 0 0 0 .04 0 0 0 0 .03 0 0 0 1 0"/></filter>`;

/** Two leaves of a laurel, round the lower half of a circle of `r` about (`cx`, `cy`). */
function laurel(cx, cy, r) {
  const leaves = [];
  for (let i = 0; i < 9; i++) {
    const turn = 200 - i * 13;
    for (const side of [1, -1]) {
      const a = ((side === 1 ? turn : 180 - turn) * Math.PI) / 180;
      const [x, y] = [cx + Math.cos(a) * r, cy - Math.sin(a) * r];
      leaves.push(`<ellipse cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" rx="9" ry="4" fill="url(#brass-letter)"
        stroke="${COLORS.brassDark}" stroke-width=".8" transform="rotate(${(-((a * 180) / Math.PI) + 90 * side).toFixed(1)}
        ${x.toFixed(1)} ${y.toFixed(1)})"/>`);
    }
  }
  return `<g filter="url(#bevel-1)">${leaves.join('')}</g>`;
}

/** A won badge: ribbons behind, a brass ring round the enamel, the emblem on it. */
export function badge(entry) {
  const [cx, cy, r] = [70, 66, 56];
  const ribbon = (flip) => {
    const s = flip ? -1 : 1;
    const x0 = cx + s * 14;
    return `<path d="M${x0} ${cy + 20}L${x0 + s * 26} ${cy + 100}L${x0 + s * 12} ${cy + 92}L${x0 + s * 4} ${cy + 104}
      L${x0 - s * 18} ${cy + 30}Z" fill="${entry.ribbon}" stroke="#1a0e08" stroke-width="1.2" filter="url(#bevel-2)"/>`;
  };
  return `${silhouette}<radialGradient id="enamel" cx=".4" cy=".32" r=".8"><stop stop-color="#fff" stop-opacity=".28"/>
      <stop offset=".5" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity=".35"/>
    </radialGradient>
    ${ribbon(false)}${ribbon(true)}
    <circle cx="${cx}" cy="${cy + 3}" r="${r}" fill="#000" filter="url(#shadow-m)"/>
    ${entry.laurel ? laurel(cx, cy, r + 2) : ''}
    <circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.5"
      filter="url(#bevel-4)"/>
    <circle cx="${cx}" cy="${cy}" r="${r - 10}" fill="${entry.enamel}"/>
    <circle cx="${cx}" cy="${cy}" r="${r - 10}" fill="url(#enamel)"/>
    <circle cx="${cx}" cy="${cy}" r="${r - 10}" fill="#000" filter="url(#recess-s)"/>
    ${emblemOf(entry, 62, cx - 31, cy - 31, false)}`;
}

/** A badge not yet won: iron, the emblem a shadow, a padlock hung on it. */
export function lockedBadge(entry) {
  const [cx, cy, r] = [62, 60, 54];
  return `${silhouette}<linearGradient id="iron" x2="0" y2="1"><stop stop-color="#8a8a8e"/>
      <stop offset=".5" stop-color="#4a4a50"/><stop offset="1" stop-color="#6a6a70"/></linearGradient>
    <circle cx="${cx}" cy="${cy + 3}" r="${r}" fill="#000" filter="url(#shadow-m)"/>
    <circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#iron)" stroke="#222" stroke-width="1.5" filter="url(#bevel-4)"/>
    <circle cx="${cx}" cy="${cy}" r="${r - 10}" fill="#2a2a2e"/>
    <circle cx="${cx}" cy="${cy}" r="${r - 10}" fill="#000" filter="url(#recess-s)"/>
    ${emblemOf(entry, 58, cx - 29, cy - 29, true)}
    ${notoPicture('locked', 40, { x: cx + 16, y: cy + 14 })}`;
}

export const backButton = (width, height) => brassButton(width, height);

/** The wall of the trophy room: panelled wood, a baize board for the badges, and the lamp from the upper left. */
export function trophyWall(width, height) {
  const board = { x: 56, y: 84, width: width - 112, height: 360 };
  const boardPath = roundedRect(board.x, board.y, board.width, board.height, 16);
  const panels = [0, 1, 2, 3]
    .map((i) => {
      const w = (width - 100) / 4;
      const d = roundedRect(50 + i * w + 8, 470, w - 16, 110, 8);
      return `<path d="${d}" fill="${COLORS.wood}" filter="url(#wood-x)"/>
        <path d="${d}" fill="none" stroke="#120a04" stroke-width="2" opacity=".7"/>`;
    })
    .join('');
  return `<rect width="${width}" height="${height}" fill="${COLORS.wood}" filter="url(#wood-y)"/>
    <rect width="${width}" height="${height}" fill="#1a0e06" opacity=".35"/>
    ${panels}
    <path d="M0 456H${width}" stroke="url(#brass)" stroke-width="6" filter="url(#bevel-1)"/>
    <path d="${boardPath}" fill="#000" filter="url(#shadow-l)"/>
    <path d="${roundedRect(board.x - 14, board.y - 14, board.width + 28, board.height + 28, 24)}" fill="${COLORS.wood}"
      filter="url(#wood-x)"/>
    <filter id="felt" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
      <feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="2" seed="3"/>
      <feColorMatrix type="matrix" values="0 0 0 0 .1 0 0 0 0 .2 0 0 0 0 .14 .6 0 0 0 -0.2"/>
      <feComposite in2="SourceGraphic" operator="atop"/></filter>
    <path d="${boardPath}" fill="#24432f"/><path d="${boardPath}" fill="#24432f" filter="url(#felt)"/>
    <path d="${boardPath}" fill="url(#vignette)" opacity=".8"/>
    <path d="${boardPath}" fill="#000" filter="url(#recess-l)"/>
    <path d="${boardPath}" fill="none" stroke="url(#brass)" stroke-width="4" filter="url(#bevel-1)"/>
    ${[
      [board.x - 4, board.y - 4],
      [board.x + board.width + 4, board.y - 4],
      [board.x - 4, board.y + board.height + 4],
      [board.x + board.width + 4, board.y + board.height + 4],
    ]
      .map(([x, y]) => rivet(x, y, 5))
      .join('')}
    <path d="${roundedRect(width / 2 - 170, 18, 340, 56, 12)}" fill="url(#brass)" stroke="${COLORS.brassDark}"
      stroke-width="1.5" filter="url(#bevel-2)"/>
    <path d="${roundedRect(width / 2 - 160, 26, 320, 40, 8)}" fill="url(#bronze-face)"/>
    <text x="${width / 2}" y="56" font-family="Judson" font-weight="700" font-size="28" letter-spacing="4"
      text-anchor="middle" fill="#f6e5b8">ACHIEVEMENTS</text>
    ${rivet(width / 2 - 158, 46, 3)}${rivet(width / 2 + 158, 46, 3)}
    <radialGradient id="room-lamp" cx=".22" cy=".05" r=".9"><stop stop-color="#ffc870" stop-opacity=".28"/>
      <stop offset=".5" stop-color="#ffc870" stop-opacity=".05"/><stop offset="1" stop-color="#000" stop-opacity=".55"/>
    </radialGradient>
    <rect width="${width}" height="${height}" fill="url(#room-lamp)"/>`;
}
