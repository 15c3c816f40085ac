// The five keepsakes that open the paintings. Each is drawn in a square of 128 and holds a spot of Ambrose's blue.
import { FONTS } from '../interface/measure.mjs';
import { renderSvg } from '../lib/svg.mjs';

const SIZE = 128;

export const KEEPSAKE_PAINTS = `
  <linearGradient id="keepsake-gold" x2="1" y2="1">
    <stop stop-color="#fff0b0"/><stop offset=".4" stop-color="#dca63c"/><stop offset="1" stop-color="#7c4a14"/>
  </linearGradient>
  <radialGradient id="keepsake-blue" cx=".42" cy=".4" r=".7">
    <stop stop-color="#e4fbff"/><stop offset=".35" stop-color="#48b4ff"/><stop offset="1" stop-color="#14308c"/>
  </radialGradient>
  <radialGradient id="keepsake-garnet" cx=".35" cy=".3" r=".8">
    <stop stop-color="#ff8a80"/><stop offset=".4" stop-color="#c8142c"/><stop offset="1" stop-color="#48040e"/>
  </radialGradient>
  <linearGradient id="keepsake-pearl" x2="0" y2="1">
    <stop stop-color="#fff4e4"/><stop offset=".55" stop-color="#f4b8a0"/><stop offset="1" stop-color="#c87868"/>
  </linearGradient>`;
const GOLD = 'fill="url(#keepsake-gold)" stroke="#40240c" stroke-width="1.5" stroke-linejoin="round"';
const BLUE = 'fill="url(#keepsake-blue)"';

const wire = (d, width, extra = '') =>
  `<g fill="none" stroke-linecap="round"><path d="${d}" stroke="#40240c" stroke-width="${width + 2}" ${extra}/>
   <path d="${d}" stroke="#e8bc54" stroke-width="${width}" ${extra}/></g>`;
const gleam = (d) =>
  `<path d="${d}" fill="none" stroke="#fff" stroke-width="2.5" stroke-linecap="round" opacity=".75"/>`;
const around = (count, x, y, markup) =>
  Array.from({ length: count }, (_, i) => `<g transform="rotate(${(i * 360) / count} ${x} ${y})">${markup}</g>`).join(
    '',
  );

function pendant() {
  const grains = [68, 77, 86].flatMap((y) =>
    [-1, 1].map(
      (side) => `<ellipse rx="3.2" ry="6" transform="translate(${64 + side * 5} ${y}) rotate(${side * 35})"/>`,
    ),
  );
  return `${wire('M62 38Q20 26 30 10Q64 -2 98 10Q108 26 66 38', 3, 'stroke-dasharray="3 4"')}
    ${around(16, 64, 82, `<circle cx="64" cy="46" r="5" ${GOLD}/>`)}
    <circle cx="64" cy="82" r="35" ${GOLD}/><rect x="58" y="32" width="12" height="16" rx="4" ${GOLD}/>
    <circle cx="64" cy="82" r="27" ${BLUE} stroke="#40240c" stroke-width="1.5"/>
    ${wire('M64 66V103', 1.5)}<g ${GOLD}>${grains.join('')}<ellipse cx="64" cy="63" rx="3.2" ry="6"/></g>
    ${gleam('M43 78Q45 66 54 62')}`;
}

function lantern() {
  return `${wire('M46 30Q42 5 64 5Q86 5 82 30', 3)}
    <path d="M40 44H88L94 100H34Z" ${BLUE}/>
    <path d="M64 54Q78 74 72 86Q64 96 56 86Q50 74 64 54Z" fill="#f4feff"/>
    ${wire('M40 44 34 100M88 44 94 100M52 44 49 100M76 44 79 100', 2.5)}
    <path d="M56 20H72L76 28 96 42V47H32V42L52 28Z" ${GOLD}/>
    <path d="M29 98H99V106L92 110 98 121H30L36 110 29 106Z" ${GOLD}/>
    <path d="M36 110H92M52 28H76" stroke="#40240c" stroke-width="1.2"/>${gleam('M44 54 42 78')}`;
}

function hourglass() {
  const glass = 'M42 20H86Q88 48 67 64Q88 80 86 108H42Q40 80 61 64Q40 48 42 20Z';
  return `<path d="${glass}" fill="#cfe8f8" fill-opacity=".55" stroke="#eaf8ff" stroke-width="1.5"/>
    <path d="M43 21H85L84 32Q72 34 65 46V88Q74 98 84 100L85 107H43L44 100Q54 98 63 88V46Q56 34 44 32Z" ${BLUE}/>
    ${wire('M33 20V108M95 20V108', 4)}
    ${[33, 95].flatMap((x) => [40, 64, 88].map((y) => `<circle cx="${x}" cy="${y}" r="4.5" ${GOLD}/>`)).join('')}
    <rect x="24" y="8" width="80" height="13" rx="5" ${GOLD}/><rect x="24" y="107" width="80" height="13" rx="5" ${GOLD}/>
    ${gleam('M48 38Q50 48 56 54M48 92Q50 82 55 76')}`;
}

function bloodring() {
  return `<path fill-rule="evenodd" d="M64 46a38 38 0 1 0 .1 0ZM64 59a27 27 0 1 1 -.1 0Z" ${GOLD}/>
    <path d="M36 52Q64 76 92 52L84 36H44Z" ${GOLD}/>
    <circle cx="35" cy="55" r="6" ${BLUE} stroke="#40240c"/><circle cx="93" cy="55" r="6" ${BLUE} stroke="#40240c"/>
    <path d="M50 8H78L92 24V42L78 58H50L36 42V24Z" fill="url(#keepsake-garnet)" stroke="#38040a" stroke-width="1.5"/>
    <path d="M55 19H73L81 28V38L73 47H55L47 38V28ZM50 8 55 19M78 8 73 19M92 24 81 28M92 42 81 38M78 58 73 47M50 58 55 47
      M36 42 47 38M36 24 47 28" fill="#ff5060" fill-opacity=".25" stroke="#ffb0a8" stroke-opacity=".6"/>
    ${around(4, 64, 33, `<circle cx="45" cy="14" r="4" ${GOLD}/>`)}${gleam('M53 29 58 23M34 92Q38 106 50 113')}`;
}

function seashell() {
  const rib = (turn) =>
    `<path transform="rotate(${turn} 64 106)" d="M64 106 52 ${28 + Math.abs(turn) * 0.42}q12 -20 24 0Z"
      fill="url(#keepsake-pearl)" stroke="#7c4038" stroke-width="1.3" stroke-linejoin="round"/>`;
  return `<path d="M38 96H90L86 118H42Z" fill="#e0a08c" stroke="#7c4038" stroke-width="1.5" stroke-linejoin="round"/>
    ${[-54, 54, -41, 41, -28, 28, -14, 14, 0].map(rib).join('')}
    <circle cx="64" cy="100" r="12" ${GOLD}/><circle cx="64" cy="100" r="9" ${BLUE}/>${gleam('M60 26Q62 22 66 22')}`;
}

/** Ambrose's tin prop box, in which each painting keeps a page of his journal: "A.H." on the lid. */
function box() {
  const rivets = [24, 44, 64, 84, 104].map((x) => `<circle cx="${x}" cy="98" r="2.4" ${GOLD}/>`).join('');
  return `<linearGradient id="keepsake-tin" x2="0" y2="1"><stop stop-color="#d8dce0"/><stop offset=".5"
      stop-color="#8c949c"/><stop offset="1" stop-color="#4a5058"/></linearGradient>
    <path d="M14 58H114V112Q64 120 14 112Z" fill="url(#keepsake-tin)" stroke="#2a2e34" stroke-width="1.5"/>
    <path d="M10 40Q64 26 118 40V62Q64 70 10 62Z" fill="#a0282c" stroke="#3a0c0e" stroke-width="1.5"/>
    <path d="M10 40Q64 26 118 40" fill="none" stroke="#ff8a80" stroke-width="2" opacity=".6"/>
    <text x="64" y="56" text-anchor="middle" font-family="Judson" font-size="20" font-weight="700"
      fill="#f6e5b8">A.H.</text>
    <rect x="56" y="62" width="16" height="18" rx="3" ${GOLD}/>${rivets}
    <path d="M14 86H114" stroke="#2a2e34" stroke-width="1.2" opacity=".5"/>${gleam('M20 66V104')}`;
}

/** The scroll that shows the way out of a painting: rolled at both ends, tied, and sealed in the blue. */
function scroll() {
  const roll = (x) => `<rect x="${x - 9}" y="14" width="18" height="100" rx="9" fill="url(#keepsake-pearl)"
      stroke="#6a4030" stroke-width="1.5"/><ellipse cx="${x}" cy="14" rx="9" ry="4" fill="#c89a70" stroke="#6a4030"/>`;
  return `<path d="M26 20H102V108H26Z" fill="#f0dcb0" stroke="#8a5a30" stroke-width="1.5"/>
    ${[40, 52, 64, 76, 88]
      .map(
        (y) => `<path d="M38 ${y}H${y % 24 ? 90 : 80}" stroke="#8a6a4a" stroke-width="2"
      opacity=".55"/>`,
      )
      .join('')}
    ${roll(24)}${roll(104)}<path d="M20 70H108" stroke="#a0282c" stroke-width="4"/>
    <circle cx="64" cy="70" r="12" ${BLUE} stroke="#14308c" stroke-width="1.5"/>
    ${gleam('M58 64Q61 61 65 61')}`;
}

const DRAWINGS = { pendant, lantern, hourglass, bloodring, seashell, box, scroll_portal: scroll };

/** The five keepsakes that open the paintings; the box and the scroll are the story's other finds. */
export const MAGIC_ITEMS = ['pendant', 'lantern', 'hourglass', 'bloodring', 'seashell'];
export const STORY_FINDS = Object.keys(DRAWINGS);

/** The item in a square of `size`, centred on `x`, `y`, without the paints it is drawn in (`KEEPSAKE_PAINTS`). */
export function keepsake(name, { x = 0, y = 0, size = SIZE } = {}) {
  const place = `translate(${x} ${y}) scale(${size / SIZE}) translate(-64 -64)`;
  return `<g transform="${place}">${DRAWINGS[name]()}</g>`;
}

/** Markup of the item in a square of `size`, centred on `x`, `y`. */
export function magicItem(name, place = {}) {
  return `${KEEPSAKE_PAINTS}${keepsake(name, place)}`;
}

export function magicItemPicture(name, size) {
  return renderSvg(size, size, magicItem(name, { x: size / 2, y: size / 2, size }), 1, FONTS);
}
