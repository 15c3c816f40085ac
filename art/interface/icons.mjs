// Icons drawn from simple shapes in a 100 by 100 box, for the faces of round buttons. Each stands out of the bronze
// as a cream inlay with a shadow under it, so that it reads at 40 pixels as well as at 80.

const INLAY = '#f4e4ba';
const INLAY_SHADE = '#c9a86a';

/** Paints `shapes` (filled outlines) as the raised inlay. */
export function inlay(shapes, { strokes = '' } = {}) {
  const body = (fill, stroke) => `<g fill="${fill}" stroke="${stroke}">${shapes}${strokes}</g>`;
  return `<linearGradient id="inlay" x2="0" y2="1"><stop stop-color="#fff6da"/><stop offset="1" stop-color="${INLAY_SHADE}"/>
    </linearGradient>
    <g transform="translate(2 3)" opacity=".75">${body('#140a03', '#140a03')}</g>
    ${body('url(#inlay)', 'url(#inlay)')}`;
}

const bar = (x, y, w, h, r = 4) => `<rect x="${x}" y="${y}" width="${w}" height="${h}" rx="${r}"/>`;
const speaker = '<path d="M16 38H32L52 20V80L32 62H16Z" stroke-linejoin="round"/>';
const waves = `<path d="M62 36Q70 50 62 64" fill="none" stroke-width="7" stroke-linecap="round"/>
  <path d="M72 26Q86 50 72 74" fill="none" stroke-width="7" stroke-linecap="round"/>`;

export const ICONS = {
  pause: () => inlay(bar(26, 20, 16, 60) + bar(58, 20, 16, 60)),
  sound: () => inlay(speaker, { strokes: waves }),
  mute: () =>
    inlay(speaker, {
      strokes: '<path d="M62 38L84 62M84 38L62 62" fill="none" stroke-width="8" stroke-linecap="round"/>',
    }),
  help: () =>
    inlay(`<text x="50" y="86" font-family="Judson" font-weight="700" font-size="104" text-anchor="middle">?</text>`),
  achievement: () =>
    inlay(`<path d="M28 16H72V30Q72 60 54 66V76H66V86H34V76H46V66Q28 60 28 30Z"/>
      <path d="M28 22H14Q12 44 32 50L33 44Q21 40 21 29H28Z"/><path d="M72 22H86Q88 44 68 50L67 44Q79 40 79 29H72Z"/>`),
  credits: () =>
    inlay(
      `<path d="M24 22Q24 12 34 12H78Q88 12 88 22Q88 30 80 30H76V78Q76 88 66 88H22Q12 88 12 78Q12 70 20 70H24Z"/>`,
      {
        strokes: `<path d="M34 34H64M34 46H64M34 58H58" fill="none" stroke="#6b4a22" stroke-width="5" stroke-linecap="round"/>`,
      },
    ),
  journal: () =>
    inlay(`<path d="M20 14H74Q82 14 82 22V80Q82 88 74 88H20Z"/>`, {
      strokes: `<path d="M30 14V88" fill="none" stroke="#6b4a22" stroke-width="4"/>
        <rect x="70" y="42" width="18" height="16" rx="3" fill="#8a5a22" stroke="none"/>
        <path d="M42 36H70M42 48H64" fill="none" stroke="#6b4a22" stroke-width="4" stroke-linecap="round"/>`,
    }),
  close: () =>
    inlay('', {
      strokes: '<path d="M28 28L72 72M72 28L28 72" fill="none" stroke-width="15" stroke-linecap="round"/>',
    }),
};

/** A five-pointed star's path, centred on (`x`, `y`), with points `outer` from the centre. */
export function starPath(x, y, outer, inner = outer * 0.48) {
  const points = Array.from({ length: 10 }, (_, i) => {
    const [r, turn] = [i % 2 ? inner : outer, (Math.PI / 5) * i - Math.PI / 2];
    return `${(x + r * Math.cos(turn)).toFixed(2)} ${(y + r * Math.sin(turn)).toFixed(2)}`;
  });
  return `M${points.join('L')}Z`;
}
