// The match-3 tiles and goal items. Each tile kind is an object on a bevelled token of its own shape and colour, so
// that two kinds that can share a board differ in outline and in hue, and not only in the object on them.
import { COLORS, materials, notoPicture } from '../interface/kit.mjs';
import { KEEPSAKE_PAINTS, keepsake, STORY_FINDS } from '../story/magic-items.mjs';

export const TILE = 64;
const TOKEN = 58;
const ICON = 40;

/** The outlines of the tokens, in a 100 by 100 box. */
const SHAPES = {
  circle: '<circle cx="50" cy="50" r="47"/>',
  square: '<rect x="6" y="6" width="88" height="88" rx="16"/>',
  diamond: '<path d="M50 1L99 50L50 99L1 50Z" stroke-linejoin="round"/>',
  clover: `<path d="M50 4C66 4 72 20 68 32C80 28 96 34 96 50C96 66 80 72 68 68C72 80 66 96 50 96C34 96 28 80 32 68
    C20 72 4 66 4 50C4 34 20 28 32 32C28 20 34 4 50 4Z"/>`,
  hexagon: '<path d="M27 6H73L97 50L73 94H27L3 50Z" stroke-linejoin="round"/>',
  shield: '<path d="M8 8H92V46C92 72 72 88 50 97C28 88 8 72 8 46Z" stroke-linejoin="round"/>',
  octagon: '<path d="M31 3H69L97 31V69L69 97H31L3 69V31Z" stroke-linejoin="round"/>',
  triangle: '<path d="M50 3L98 92Q99 96 94 96H6Q1 96 2 92Z" stroke-linejoin="round"/>',
  arch: '<path d="M8 96V44C8 20 27 4 50 4C73 4 92 20 92 44V96Z" stroke-linejoin="round"/>',
};

/**
 * Every tile picture the boards ask for: its object from the emoji package, its token and the token's colour. Kinds
 * that never meet on one board (the hat and the football, the pot and the lighter) may share a token.
 */
export const TILES = {
  camera: { icon: 'camera', shape: 'circle', color: '#3d6db4' },
  candle: { icon: 'candle', shape: 'square', color: '#d2742a' },
  flashlight: { icon: 'flashlight', shape: 'diamond', color: '#d7b13c' },
  flower: { icon: 'tulip', shape: 'clover', color: '#8f3a6c' },
  football: { icon: 'soccer-ball', shape: 'hexagon', color: '#4c9745' },
  hat: { icon: 'top-hat', shape: 'hexagon', color: '#4c9745' },
  light_bulb: { icon: 'light-bulb', shape: 'shield', color: '#2b9496' },
  love: { icon: 'red-heart', shape: 'octagon', color: '#d8c9a6' },
  poison_bottle: { icon: 'test-tube', shape: 'triangle', color: '#7a4cb0', iconY: 8 },
  pot: { icon: 'amphora', shape: 'arch', color: '#5b6473', iconY: 4 },
  zippo: { icon: 'fire', shape: 'arch', color: '#5b6473', iconY: 4 },
  paper_note_clipped: { icon: 'memo', shape: 'square', color: '#9c8058' },
};

/** Which tile pictures can lie on one board: one of each group, story and arcade alike. */
export const BOARDS = {
  story: [
    ['camera'],
    ['candle', 'flashlight', 'flower'],
    ['football', 'hat'],
    ['light_bulb', 'love', 'poison_bottle'],
    ['pot', 'zippo'],
  ],
  arcade: [['camera', 'hat'], ['love'], ['flashlight'], ['flower', 'light_bulb'], ['candle', 'poison_bottle'], ['pot']],
};

/** The story's goal items, one for each chapter: the keepsakes and finds that the story shows. */
export const GOAL_ITEMS = STORY_FINDS;

/** Fails by name when two tiles that can meet on a board share a token's shape or colour. */
export function checkTilesApart() {
  for (const [board, groups] of Object.entries(BOARDS)) {
    groups.forEach((group, i) =>
      groups.slice(i + 1).forEach((other) => {
        for (const a of group) {
          for (const b of other) {
            const [first, second] = [TILES[a], TILES[b]];
            if (first.shape === second.shape || first.color === second.color) {
              throw new Error(`the ${board} tiles "${a}" and "${b}" can meet and look alike`);
            }
          }
        }
      }),
    );
  }
}

const shade = (color, by) => {
  const channels = [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16));
  const mixed = channels.map((c) => Math.round(by > 0 ? c + (255 - c) * by : c * (1 + by)));
  return `#${mixed.map((c) => c.toString(16).padStart(2, '0')).join('')}`;
};

/** An object with the soft shadow that it casts on what it stands on. */
const standing = (picture) => `<g filter="url(#shadow-s)">${picture}</g>${picture}`;

/** A tile: its token, lit from the upper left, with the object standing on it. */
export function tile(name) {
  const { icon, shape, color, iconY = 0 } = TILES[name];
  const id = `token-${name}`;
  const offset = (TILE - TOKEN) / 2;
  return `${materials()}
    <radialGradient id="${id}" cx=".36" cy=".3" r=".8">
      <stop stop-color="${shade(color, 0.45)}"/><stop offset=".55" stop-color="${color}"/>
      <stop offset="1" stop-color="${shade(color, -0.45)}"/></radialGradient>
    <g transform="translate(${offset} ${offset}) scale(${TOKEN / 100})">
      <g fill="#000" filter="url(#shadow-s)" transform="translate(1 3)">${SHAPES[shape]}</g>
      <g fill="url(#${id})" stroke="${shade(color, -0.6)}" stroke-width="4" filter="url(#bevel-2)">${SHAPES[shape]}</g>
      <g fill="none" stroke="${shade(color, 0.6)}" stroke-width="2" opacity=".55"
        transform="translate(50 50) scale(.86) translate(-50 -50)">${SHAPES[shape]}</g>
    </g>
    ${standing(notoPicture(icon, ICON, { x: (TILE - ICON) / 2, y: (TILE - ICON) / 2 + iconY * 0.4 }))}`;
}

/** A goal item: the chapter's object on a glowing brass medal, which no tile has, so it is seen at once. */
export function goalItem(name) {
  const size = 48;
  return `${materials()}
    <radialGradient id="goal-glow" r=".5"><stop stop-color="${COLORS.glow}" stop-opacity=".95"/>
      <stop offset=".7" stop-color="${COLORS.glow}" stop-opacity=".35"/><stop offset="1" stop-color="${COLORS.glow}" stop-opacity="0"/>
    </radialGradient>
    <circle cx="32" cy="32" r="32" fill="url(#goal-glow)"/>
    <circle cx="32" cy="32" r="25" fill="url(#bronze)" stroke="url(#brass)" stroke-width="4" filter="url(#bevel-2)"/>
    ${KEEPSAKE_PAINTS}${standing(keepsake(name, { x: TILE / 2, y: TILE / 2, size }))}`;
}
