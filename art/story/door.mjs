// The door from the end of the bedtime story: two oak leaves banded in brass, the sun's socket in the left and the
// moon's and the star's in the right, between stone walls with a candle on each. The leaves meet at x 496 and
// stand from y 40 to 560; the stone over and under them belongs to the laboratory's picture.
import { COLORS } from '../interface/kit.mjs';

export const LEAF = { width: 248, height: 520 };
export const WALLS = { left: 252, right: 284, height: 600 };
export const EMBLEM = 112;
/** Where the emblems sit on their leaves, from the leaf's centre, as the screen lays them. */
const SOCKETS = {
  pintuKiri: [['sun', 45]],
  pintuKanan: [
    ['moon', -20],
    ['star', 110],
  ],
};

const polar = (r, turn) => [r * Math.sin(turn), -r * Math.cos(turn)];
const points = (list) => list.map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`).join('L');

function starShape(r) {
  return `M${points(Array.from({ length: 10 }, (_, i) => polar(i % 2 ? r * 0.42 : r, (i * Math.PI) / 5)))}Z`;
}
/** A crescent: the disc of radius `r` less a disc of 0.8 `r` set half a radius to its right. */
function moonShape(r) {
  const [x, y] = [0.61 * r, 0.792 * r];
  return `M${x} ${-y}A${r} ${r} 0 1 0 ${x} ${y}A${0.8 * r} ${0.8 * r} 0 1 1 ${x} ${-y}Z`;
}
function sunShape(r) {
  const rays = Array.from({ length: 24 }, (_, i) => polar(i % 2 ? r * 0.68 : r, (i * Math.PI) / 12));
  return `M${points(rays)}Z`;
}
const SHAPES = { sun: sunShape, moon: moonShape, star: starShape };

/** Oak planks running down the leaf, two raised panels, brass bands and studs. */
function leaf(name) {
  const { width, height } = LEAF;
  const hingeSide = name === 'pintuKiri' ? 0 : width;
  const meeting = width - hingeSide;
  const planks = Array.from({ length: 5 }, (_, i) => {
    const x = (i * width) / 5;
    return `<rect x="${x}" y="0" width="${width / 5}" height="${height}" fill="hsl(${24 + (i % 2) * 3} 42% ${
      20 + ((i * 7) % 5)
    }%)"/><path d="M${x} 0V${height}" stroke="#120804" stroke-width="2.5"/>`;
  }).join('');
  const panel = (y, h) => `<rect x="26" y="${y}" width="${width - 52}" height="${h}" rx="6" fill="#000" opacity=".25"
      filter="url(#recess-l)"/><rect x="34" y="${y + 8}" width="${width - 68}" height="${h - 16}" rx="4"
      fill="#5a3418" filter="url(#wood-y)"/><rect x="34" y="${y + 8}" width="${width - 68}" height="${h - 16}" rx="4"
      fill="none" stroke="#c89060" stroke-width="1.5" opacity=".35"/>`;
  const band = (y) => `<rect x="0" y="${y}" width="${width}" height="16" fill="url(#brass)" stroke="${COLORS.brassDark}"
      filter="url(#bevel-2)"/>${[18, width / 2, width - 18]
        .map((x) => `<circle cx="${x}" cy="${y + 8}" r="4" fill="#fff0b8" stroke="${COLORS.brassDark}"/>`)
        .join('')}`;
  const hinge = (y) => `<path d="M${hingeSide} ${y}H${Math.abs(hingeSide - 120)}l${hingeSide ? -18 : 18} 11
      l${hingeSide ? 18 : -18} 11H${hingeSide}Z" fill="#2e2a26" stroke="#0c0a08" stroke-width="1.5" filter="url(#bevel-2)"/>`;
  const ring = `<g transform="translate(${meeting ? meeting - 30 : 30} ${height * 0.5 + 120})">
      <circle r="13" fill="url(#brass)" stroke="${COLORS.brassDark}" filter="url(#bevel-2)"/>
      <circle cy="22" r="20" fill="none" stroke="#6e4a1c" stroke-width="7"/>
      <circle cy="22" r="20" fill="none" stroke="url(#brass)" stroke-width="4.5"/></g>`;
  const sockets = SOCKETS[name]
    .map(([shape, offset]) => {
      const y = height / 2 + offset;
      return `<g transform="translate(${width / 2} ${y})"><circle r="${EMBLEM / 2 + 8}" fill="#000" filter="url(#shadow-m)"/>
        <circle r="${EMBLEM / 2 + 8}" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.5"
          filter="url(#bevel-4)"/><circle r="${EMBLEM / 2 - 1}" fill="#2a1a0c"/>
        <path d="${SHAPES[shape](EMBLEM * 0.42)}" fill="#120a04" filter="url(#recess-s)"/></g>`;
    })
    .join('');
  const edge = `<rect x="${meeting ? width - 6 : 0}" width="6" height="${height}" fill="#0a0402" opacity=".7"/>`;
  return `<g filter="url(#wood-flat-y)">${planks}</g>${panel(36, 150)}${panel(height - 186, 150)}
    <rect width="${width}" height="${height}" fill="url(#vignette)" opacity=".5"/>
    ${band(14)}${band(height - 30)}${hinge(70)}${hinge(height - 92)}${sockets}${ring}${edge}
    <rect width="${width}" height="${height}" fill="none" stroke="#0a0402" stroke-width="3"/>`;
}

/** The emblems as Ambrose cast them: a brass sun, a silver moon and a gold star, each with a spot of the blue. */
function emblem(name) {
  const c = EMBLEM / 2;
  const metal = {
    sun: ['#fff0b0', '#d49a30', '#6a3e0c'],
    moon: ['#ffffff', '#b8c4d0', '#4a5460'],
    star: ['#fff6c8', '#e8b840', '#7a4a08'],
  }[name];
  const shape = SHAPES[name](c * 0.86);
  return `<linearGradient id="metal-${name}" x2="1" y2="1"><stop stop-color="${metal[0]}"/>
      <stop offset=".5" stop-color="${metal[1]}"/><stop offset="1" stop-color="${metal[2]}"/></linearGradient>
    <radialGradient id="blue-${name}" cx=".4" cy=".35"><stop stop-color="#e4fbff"/><stop offset=".4" stop-color="#48b4ff"/>
      <stop offset="1" stop-color="#14308c"/></radialGradient>
    <g transform="translate(${c} ${c})"><path d="${shape}" fill="#000" opacity=".5" transform="translate(2 3)"/>
      <path d="${shape}" fill="url(#metal-${name})" stroke="${metal[2]}" stroke-width="1.5" stroke-linejoin="round"
        filter="url(#bevel-4)"/>
      ${name === 'sun' ? `<circle r="${c * 0.5}" fill="url(#metal-sun)" stroke="${metal[2]}" filter="url(#bevel-2)"/>` : ''}
      <circle cx="${name === 'moon' ? -c * 0.5 : 0}" r="${c * 0.16}" fill="url(#blue-${name})" stroke="${metal[2]}"/></g>`;
}

/** Dressed stone, its courses offset, with a carved jamb along the doorway side and a candle in a brass sconce. */
function wall(side) {
  const width = WALLS[side];
  const { height } = WALLS;
  const jamb = side === 'left' ? width - 40 : 0;
  const courses = Array.from({ length: 13 }, (_, row) => {
    const y = row * 48;
    const shift = row % 2 ? 40 : 0;
    return Array.from({ length: 5 }, (_, k) => {
      const x = k * 80 - shift;
      const tone = 30 + ((row * 3 + k * 5) % 7);
      return `<rect x="${x + 2}" y="${y + 2}" width="76" height="44" rx="5" fill="hsl(30 14% ${tone}%)"/>`;
    }).join('');
  }).join('');
  const carving = `<g transform="translate(${jamb} 0)"><rect width="40" height="${height}" fill="#6e6252"
      filter="url(#bevel-4)"/>${[
        ['sun', 80],
        ['moon', 300],
        ['star', 520],
      ]
        .map(
          ([sign, y]) => `<path d="${SHAPES[sign](12)}" transform="translate(20 ${y})" fill="#3e362c"
          filter="url(#recess-s)"/>`,
        )
        .join('')}<path d="M6 0V${height}M34 0V${height}" stroke="#3a3228" stroke-width="2" opacity=".6"/></g>`;
  const x = side === 'left' ? 120 : width - 130;
  const sconce = `<g transform="translate(${x} 96)">
      <ellipse cy="-10" rx="90" ry="110" fill="url(#lamp-glow)" opacity=".45"/>
      <path d="M-18 40H18L10 52H-10Z" fill="url(#brass)" stroke="${COLORS.brassDark}" filter="url(#bevel-2)"/>
      <path d="M-4 52V74" stroke="url(#brass)" stroke-width="6"/><rect x="-8" y="-4" width="16" height="44" rx="3"
        fill="#f2e2c0"/><path d="M0 -26Q9 -12 0 -4Q-9 -12 0 -26Z" fill="#ffd070"/>
      <path d="M0 -20Q4 -12 0 -7Q-4 -12 0 -20Z" fill="#fff8d8"/></g>`;
  return `<rect width="${width}" height="${height}" fill="#2a241e"/><g filter="url(#paper)">${courses}</g>
    <rect width="${width}" height="${height}" fill="#1a1008" opacity=".35"/>${carving}${sconce}`;
}

/** A soft puff, white, that the dust's settings colour and scale. */
function dust() {
  return `<radialGradient id="puff"><stop stop-color="#fff" stop-opacity=".9"/><stop offset=".5" stop-color="#fff"
      stop-opacity=".35"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
    <circle cx="32" cy="32" r="32" fill="url(#puff)"/>`;
}

/** The stone round the doorway, drawn over the laboratory: a lintel with a keystone above, a worn step below. */
export function doorway() {
  const [left, right] = [236, 760];
  const blocks = Array.from({ length: 7 }, (_, i) => {
    const x = left + (i * (right - left)) / 7;
    return `<rect x="${x + 2}" y="0" width="${(right - left) / 7 - 4}" height="38" rx="4" fill="hsl(30 14% ${32 + (i % 3) * 3}%)"/>`;
  }).join('');
  return `<rect x="${left}" y="0" width="${right - left}" height="44" fill="#2a241e"/><g filter="url(#paper)">${blocks}</g>
    <path d="M470 0H522L514 42H478Z" fill="#7a6c5a" stroke="#2a241e" stroke-width="2" filter="url(#bevel-4)"/>
    <rect x="${left}" y="40" width="${right - left}" height="6" fill="#000" opacity=".5"/>
    <rect x="${left - 10}" y="556" width="${right - left + 20}" height="44" fill="#5a5044" filter="url(#bevel-4)"/>
    <rect x="${left - 10}" y="556" width="${right - left + 20}" height="44" fill="url(#vignette)"/>`;
}

export const DOOR_PICTURES = {
  pintuKiri: [LEAF.width, LEAF.height, () => leaf('pintuKiri')],
  pintuKanan: [LEAF.width, LEAF.height, () => leaf('pintuKanan')],
  bgPintuKiri: [WALLS.left, WALLS.height, () => wall('left')],
  bgPintuKanan: [WALLS.right, WALLS.height, () => wall('right')],
  sun_emblem: [EMBLEM, EMBLEM, () => emblem('sun')],
  moon_emblem: [EMBLEM, EMBLEM, () => emblem('moon')],
  star_emblem: [EMBLEM, EMBLEM, () => emblem('star')],
  dust: [64, 64, dust],
};
