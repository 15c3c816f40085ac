// The match-3 board's frame, laid over the stage round the 8 x 8 cells, and the dark wood that stands in for a scene
// whose picture is not there.
import { COLORS, materials, woodPanel } from '../interface/kit.mjs';

export const STAGE = { width: 1024, height: 600 };
/** The story board's cells, which the game lays its tiles on: centres 68.5 apart from (400, 59), rows 69.2 apart. */
const CELL = { width: 68.5, height: 69.2 };
const CELLS = { x: 400 - CELL.width / 2, y: 59 - CELL.height / 2, width: 8 * CELL.width, height: 8 * CELL.height };
const FRAME = 18;

/** The well of the board, darkened so that the tiles read over any scene, and its frame of wood and brass. */
export function boardFrame() {
  const { x, y, width, height } = CELLS;
  const cells = [];
  for (let col = 0; col < 8; col++) {
    for (let row = 0; row < 8; row++) {
      const light = (col + row) % 2 === 0;
      cells.push(`<rect x="${x + col * CELL.width + 1}" y="${y + row * CELL.height + 1}" width="${CELL.width - 2}"
        height="${CELL.height - 2}" rx="6" fill="${light ? '#3a2414' : '#24150b'}" opacity="${light ? 0.62 : 0.7}"/>`);
    }
  }
  const outer = {
    x: Math.floor(x - FRAME),
    y: Math.floor(y - FRAME),
    width: Math.ceil(width + 2 * FRAME),
    height: Math.ceil(height + 2 * FRAME),
  };
  return `${materials()}
    <rect x="${x}" y="${y}" width="${width}" height="${height}" fill="${COLORS.darkWood}" opacity=".6"/>
    ${cells.join('')}
    <rect x="${x}" y="${y}" width="${width}" height="${height}" fill="#000" filter="url(#recess-l)" opacity=".8"/>
    <g filter="url(#shadow-m)" opacity=".8"><rect x="${outer.x}" y="${outer.y}" width="${outer.width}"
      height="${outer.height}" rx="14" fill="none" stroke="#000" stroke-width="${FRAME}"/></g>
    <g transform="translate(${outer.x} ${outer.y})">
      ${woodPanel(outer.width, outer.height, { frame: FRAME, radius: 14, body: 'none', corners: true })}</g>`;
}

/** Plain dark wood under a soft vignette, for a board whose scene has no picture. */
export function backdrop() {
  const { width, height } = STAGE;
  return `${materials()}
    <rect width="${width}" height="${height}" fill="${COLORS.darkWood}" filter="url(#wood-flat)"/>
    <rect width="${width}" height="${height}" fill="url(#vignette)"/>`;
}
