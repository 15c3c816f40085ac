// How wide a line of Judson is, found by drawing it, so that lettering can be fitted to the room it has.
import { renderSvg } from '../lib/svg.mjs';

const JUDSON = new URL('../node_modules/@expo-google-fonts/judson/', import.meta.url).pathname;
const FONTS = {
  fontFiles: ['Judson_400Regular.ttf', 'Judson_700Bold.ttf', 'Judson_400Regular_Italic.ttf'].map((f) => JUDSON + f),
  defaultFont: 'Judson',
};
const known = new Map();

/** The inked width of `text` at `size`, in units. */
export function textWidth(text, { size, weight = 700, italic = false, spacing = 0 }) {
  const key = JSON.stringify([text, size, weight, italic, spacing]);
  if (known.has(key)) return known.get(key);
  const room = Math.ceil(size * text.length * 1.2 + 40);
  const { width, data } = renderSvg(
    room,
    size * 2,
    `<text x="20" y="${size * 1.4}" font-family="Judson" font-size="${size}" font-weight="${weight}"
      ${italic ? 'font-style="italic"' : ''} letter-spacing="${spacing}">${text}</text>`,
    1,
    FONTS,
  );
  let [left, right] = [width, -1];
  for (let at = 3; at < data.length; at += 4) {
    if (!data[at]) continue;
    const x = ((at - 3) / 4) % width;
    [left, right] = [Math.min(left, x), Math.max(right, x)];
  }
  known.set(key, right < left ? 0 : right - left + 1);
  return known.get(key);
}

/** The largest whole size up to `size` at which `text` fits in `room` units (letter spacing does not shrink). */
export function fittedSize(text, room, style) {
  let size = style.size;
  while (size > 1 && textWidth(text, { ...style, size }) > room) {
    size = Math.min(size - 1, Math.floor((size * room) / textWidth(text, { ...style, size })));
  }
  return size;
}

export { FONTS };
