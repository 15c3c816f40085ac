// The studio's emblem as it hides in a scene: the same roundel as the studio's logo on the title screen, so that a
// player knows it, drawn without the lettering, which would be too small to read at the size it is found.
import { studioEmblem } from '../../interface/lettering.mjs';
import { materials } from '../../interface/materials.mjs';

export const LOGO_WORD = 'studio logo';

/** The emblem filling a square of 256, its cast shadow inside the square. */
export const logoMarkup = () =>
  `${materials()}<g transform="translate(128 124) scale(2.15) translate(-140 -62)">${studioEmblem()}</g>`;
