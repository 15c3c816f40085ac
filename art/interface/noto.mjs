// Pictures taken from the emoji package, toned down to sit with the painted interface: less saturated, darker at
// their edges, and with a little grain.
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const NOTO = require('@iconify-json/noto/icons.json');

const TONED = `<filter id="toned" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">
  <feColorMatrix type="saturate" values=".7" result="muted"/>
  <feGaussianBlur in="SourceAlpha" stdDeviation="5"/><feOffset dx="-2" dy="-3" result="lifted"/>
  <feComposite in="SourceAlpha" in2="lifted" operator="out"/>
  <feColorMatrix type="matrix" values="0 0 0 0 .1 0 0 0 0 .05 0 0 0 0 .02 0 0 0 .55 0" result="edge"/>
  <feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="1" seed="4"/>
  <feColorMatrix type="matrix" values="0 0 0 0 .2 0 0 0 0 .12 0 0 0 0 .05 .5 0 0 0 -0.2" result="grain"/>
  <feMerge result="all"><feMergeNode in="muted"/><feMergeNode in="edge"/><feMergeNode in="grain"/></feMerge>
  <feComposite in="all" in2="SourceAlpha" operator="in"/>
</filter>`;

/** The markup of emoji `name`, toned down, fitted to a `size` square at (`x`, `y`); `dark` gives its silhouette. */
export function notoPicture(name, size, { x = 0, y = 0, dark } = {}) {
  const icon = NOTO.icons[name];
  if (!icon) throw new Error(`the emoji package has no picture "${name}"`);
  const side = icon.width ?? NOTO.width ?? 128;
  const body = `<g transform="translate(${x} ${y}) scale(${size / side})">${icon.body}</g>`;
  if (dark) return `<g filter="url(#silhouette)">${body}</g>`;
  return `${TONED}<g filter="url(#toned)">${body}</g>`;
}

/** Every pixel of what it is put on turned to `color`, keeping the outline and its soft edge. */
export const silhouetteFilter = (color) => {
  const [r, g, b] = [1, 3, 5].map((at) => parseInt(color.slice(at, at + 2), 16) / 255);
  return `<filter id="silhouette" color-interpolation-filters="sRGB">
    <feColorMatrix type="matrix" values="0 0 0 0 ${r} 0 0 0 0 ${g} 0 0 0 0 ${b} 0 0 0 1 0"/></filter>`;
};
