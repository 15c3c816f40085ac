// The ending's own pictures: the torn-out journal note that rises over each scene, and the dark that deepens
// towards the bottom of the screen so that the note's words stand out.
import { parchmentSheet } from '../interface/kit.mjs';

/** Wide and low: only its top 290 units rise above the screen's edge, and its words start 80 from the top. */
export const NOTE = { width: 820, height: 300 };

export function note(random) {
  const { width, height } = NOTE;
  const tape = (x, turn) => `<g transform="translate(${x} 14) rotate(${turn})">
      <rect x="-46" y="-15" width="92" height="30" fill="#f4ecd0" opacity=".55"/>
      <path d="M-46 -15V15M46 -15V15" stroke="#c8b88a" stroke-dasharray="3 3" opacity=".6"/></g>`;
  const rule = `<path d="M40 64H${width - 40}" stroke="#8a5a2a" stroke-width="1.2" opacity=".45"/>
    <path d="M40 68H${width - 40}" stroke="#8a5a2a" stroke-width=".6" opacity=".35"/>`;
  const sprig = `<g transform="translate(${width - 88} 40) rotate(-18)" opacity=".55">
      <path d="M-30 0Q0 -4 34 0" stroke="#5a6a2a" stroke-width="2" fill="none"/>
      ${[-20, -8, 4, 16]
        .map(
          (x, i) => `<ellipse cx="${x}" cy="${i % 2 ? 6 : -6}" rx="7" ry="3.2" fill="#6a7a30"
        transform="rotate(${i % 2 ? 30 : -30} ${x} ${i % 2 ? 6 : -6})"/>`,
        )
        .join('')}
      <circle cx="36" cy="0" r="5" fill="#c87858"/></g>`;
  return `${parchmentSheet(width, height, random, { edge: 12 })}${rule}${sprig}${tape(120, -5)}${tape(width - 230, 4)}`;
}

/** Black that is faint at the top and whole at the bottom, stretched over the screen. */
export const SHADE = { width: 8, height: 256 };

export function shade() {
  return `<linearGradient id="shade" x2="0" y2="1"><stop stop-color="#000" stop-opacity=".1"/>
      <stop offset="1" stop-color="#000"/></linearGradient>
    <rect width="${SHADE.width}" height="${SHADE.height}" fill="url(#shade)"/>`;
}
