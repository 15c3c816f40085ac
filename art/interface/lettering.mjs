// The game's title and the studio's logo, lettered in Judson: brass letters with a dark edge, lit like the buttons.
import { COLORS } from './materials.mjs';
import { fittedSize } from './measure.mjs';

/** Brass lettering: a dark edge under a brass fill, a cast shadow and a lit bevel. */
export function brassText(text, { x, y, size, weight = 700, italic = false, spacing = 0, anchor = 'middle' }) {
  const attributes = `x="${x}" y="${y}" font-family="Judson" font-size="${size}" font-weight="${weight}"
    ${italic ? 'font-style="italic"' : ''} letter-spacing="${spacing}" text-anchor="${anchor}"`;
  const edge = Math.max(2, size * 0.07);
  return `<text ${attributes} fill="#000" stroke="#000" stroke-width="${edge * 2}" stroke-linejoin="round"
      filter="url(#shadow-m)">${text}</text>
    <text ${attributes} fill="${COLORS.darkWood}" stroke="${COLORS.darkWood}" stroke-width="${edge * 2}"
      stroke-linejoin="round">${text}</text>
    <text ${attributes} fill="url(#brass-letter)" stroke="${COLORS.brassDark}" stroke-width="${edge * 0.35}"
      filter="url(#bevel-1)">${text}</text>`;
}

/** A thin brass rule ending in a diamond, from `x1` to `x2` at `y`. */
function flourish(x1, x2, y) {
  const end = (x) => `<path d="M${x - 5} ${y}L${x} ${y - 5}L${x + 5} ${y}L${x} ${y + 5}Z"/>`;
  return `<g fill="url(#brass)" stroke="${COLORS.darkWood}" stroke-width="1" filter="url(#bevel-1)">
    <rect x="${Math.min(x1, x2)}" y="${y - 1.5}" width="${Math.abs(x2 - x1)}" height="3"/>${end(x1)}${end(x2)}</g>`;
}

export const TITLE_SIZE = { width: 600, height: 230 };

/** "Hidden Objects" over "Hollowmere", with the 2 on a brass medallion. */
export function titleLettering() {
  const medallion = { x: 536, y: 128, r: 44 };
  return `${flourish(96, 196, 46)}${flourish(404, 504, 46)}
    ${brassText('Hidden Objects', { x: 300, y: 58, size: 36, weight: 400, italic: true, spacing: 1 })}
    ${brassText('Hollowmere', { x: 250, y: 160, size: fittedSize('Hollowmere', 440, { size: 100 }) })}
    <circle cx="${medallion.x}" cy="${medallion.y + 4}" r="${medallion.r}" fill="#000" filter="url(#shadow-m)"/>
    <circle cx="${medallion.x}" cy="${medallion.y}" r="${medallion.r}" fill="url(#brass)"
      stroke="${COLORS.darkWood}" stroke-width="2" filter="url(#bevel-2)"/>
    <circle cx="${medallion.x}" cy="${medallion.y}" r="${medallion.r - 8}" fill="url(#bronze)"/>
    <circle cx="${medallion.x}" cy="${medallion.y}" r="${medallion.r - 8}" fill="#000" filter="url(#recess-s)"/>
    <text x="${medallion.x}" y="${medallion.y + 23}" font-family="Judson" font-weight="700" font-size="66"
      text-anchor="middle" fill="#000" opacity=".7" transform="translate(2 3)">2</text>
    <text x="${medallion.x}" y="${medallion.y + 23}" font-family="Judson" font-weight="700" font-size="66"
      text-anchor="middle" fill="#f6e5b8">2</text>
    ${flourish(90, 510, 196)}`;
}

export const LOGO_SIZE = { width: 280, height: 170 };

/** The studio's mark: a crescent moon over the lake in a brass ring, and the studio's name beneath. */
export function studioLogo() {
  const [cx, cy, r] = [140, 62, 52];
  const ripples = [0, 1, 2]
    .map(
      (i) => `<path d="M${cx - 34 + i * 6} ${cy + 18 + i * 9}Q${cx} ${cy + 12 + i * 9} ${cx + 34 - i * 6}
       ${cy + 18 + i * 9}" fill="none" stroke="#e9d4a0" stroke-width="${3.2 - i * 0.7}" stroke-linecap="round"
       opacity="${0.95 - i * 0.25}"/>`,
    )
    .join('');
  return `<radialGradient id="night-pool" cx=".45" cy=".35" r=".8"><stop stop-color="#2f4f5a"/>
      <stop offset="1" stop-color="#0f1e26"/></radialGradient>
    <circle cx="${cx}" cy="${cy + 3}" r="${r}" fill="#000" filter="url(#shadow-m)"/>
    <circle cx="${cx}" cy="${cy}" r="${r}" fill="url(#brass)" stroke="${COLORS.darkWood}" stroke-width="2"
      filter="url(#bevel-2)"/>
    <circle cx="${cx}" cy="${cy}" r="${r - 9}" fill="url(#night-pool)"/>
    <circle cx="${cx}" cy="${cy}" r="${r - 9}" fill="#000" filter="url(#recess-s)"/>
    <path d="M${cx + 4} ${cy - 34}A22 22 0 1 0 ${cx + 22} ${cy + 4}A17 17 0 1 1 ${cx + 4} ${cy - 34}Z"
      fill="#f6e3ae"/>
    <circle cx="${cx - 22}" cy="${cy - 22}" r="1.8" fill="#f6e3ae"/><circle cx="${cx + 26}" cy="${cy - 26}" r="1.4"
      fill="#f6e3ae"/>
    ${ripples}
    ${brassText('CORRANDEL', { x: cx, y: 152, size: fittedSize('CORRANDEL', 250, { size: 34, spacing: 3 }), spacing: 3 })}`;
}
