// Brass buttons of any size, in the states a button goes through: at rest, lit under the finger, pressed, and off.
import { COLORS } from './materials.mjs';
import { rivet, roundedRect } from './panel.mjs';

export const STATES = ['up', 'lit', 'down', 'off'];

/** Room left round a button for its shadow, so that the shadow is part of the picture. */
export const SHADOW_ROOM = { side: 4, top: 3, bottom: 7 };

/** The pressed button sinks and its shadow shrinks; the one that is off loses its colour. */
function stateLook(state) {
  return {
    sink: state === 'down' ? 2.5 : 0,
    shadow: state === 'down' ? 'shadow-s' : 'shadow-m',
    face: state === 'down' ? 0.72 : state === 'lit' ? 1.18 : 1,
    gloss: state === 'down' ? 0.12 : 0.38,
    grey: state === 'off',
  };
}

/** Lamp glow over a lit face, shadow over a pressed one; `shape` is the face's element, open for its paint. */
function shade(shape, brightness) {
  if (brightness > 1) return `${shape} fill="${COLORS.glow}" opacity="${(brightness - 1).toFixed(2)}"/>`;
  if (brightness < 1) return `${shape} fill="#000" opacity="${(1 - brightness).toFixed(2)}"/>`;
  return '';
}

const greyFilter = `<filter id="button-off" color-interpolation-filters="sRGB">
  <feColorMatrix type="saturate" values=".15"/><feComponentTransfer><feFuncR type="linear" slope=".8"/>
  <feFuncG type="linear" slope=".8"/><feFuncB type="linear" slope=".8"/></feComponentTransfer></filter>`;

/** Markup of a brass-rimmed button with a dark bronze face, filling `width` by `height` with its shadow. */
export function brassButton(width, height, { state = 'up', radius } = {}) {
  const look = stateLook(state);
  const [x, y] = [SHADOW_ROOM.side, SHADOW_ROOM.top + look.sink];
  const [w, h] = [width - 2 * SHADOW_ROOM.side, height - SHADOW_ROOM.top - SHADOW_ROOM.bottom];
  const r = radius ?? h * 0.34;
  const rim = Math.max(3, Math.round(h * 0.1));
  const outer = roundedRect(x, y, w, h, r);
  const face = roundedRect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, r - rim * 0.7);
  const glossBand = roundedRect(x + rim + 3, y + rim + 1.5, w - 2 * rim - 6, (h - 2 * rim) * 0.46, r - rim);
  const body = `<path d="${outer}" fill="#000" filter="url(#${look.shadow})"/>
    <path d="${outer}" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.2" filter="url(#bevel-2)"/>
    <path d="${face}" fill="url(#bronze-face)"/>${shade(`<path d="${face}"`, look.face)}
    <path d="${face}" fill="#000" filter="url(#recess-s)" opacity="${state === 'down' ? 1 : 0.7}"/>
    <path d="${glossBand}" fill="url(#gloss)" opacity="${look.gloss}"/>
    <path d="${face}" fill="none" stroke="#1e1005" stroke-width="1" opacity=".6"/>
    ${w > h * 2.5 ? [x + rim / 2, x + w - rim / 2].map((cx) => rivet(cx, y + h / 2, rim * 0.36)).join('') : ''}`;
  return look.grey ? `${greyFilter}<g filter="url(#button-off)">${body}</g>` : body;
}

/** A round brass button `size` across with `icon` (markup in a 100 by 100 box) standing out of its face. */
export function roundButton(size, icon, { state = 'up' } = {}) {
  const look = stateLook(state);
  const c = size / 2;
  const r = c - SHADOW_ROOM.side;
  const cy = c - 1.5 + look.sink;
  const rim = Math.max(3, r * 0.16);
  const iconScale = ((r - rim) * 1.62) / 100;
  const body = `<circle cx="${c}" cy="${cy}" r="${r}" fill="#000" filter="url(#${look.shadow})"/>
    <circle cx="${c}" cy="${cy}" r="${r}" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.2"
      filter="url(#bevel-2)"/>
    <circle cx="${c}" cy="${cy}" r="${r - rim}" fill="url(#bronze)"/>
    ${shade(`<circle cx="${c}" cy="${cy}" r="${r - rim}"`, look.face)}
    <circle cx="${c}" cy="${cy}" r="${r - rim}" fill="#000" filter="url(#recess-s)" opacity=".8"/>
    <ellipse cx="${c}" cy="${cy - r * 0.42}" rx="${r * 0.6}" ry="${r * 0.3}" fill="url(#gloss)"
      opacity="${look.gloss}"/>
    <g transform="translate(${c - 50 * iconScale} ${cy - 50 * iconScale}) scale(${iconScale})">${icon}</g>`;
  return look.grey ? `${greyFilter}<g filter="url(#button-off)">${body}</g>` : body;
}
