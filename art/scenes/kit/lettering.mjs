// Whether a word fits the find list, which letters each entry in Judson at 25 pixels in a box 120 wide and 90 high,
// wrapping at blanks.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Resvg } from '@resvg/resvg-js';

const JUDSON = path.join(
  path.dirname(fileURLToPath(import.meta.url)),
  '../../node_modules/@expo-google-fonts/judson/Judson_400Regular.ttf',
);
const BOX = { width: 120, lines: 2 };

/** How wide `text` is, in pixels, lettered as the find list letters it. */
export function letteredWidth(text) {
  const escaped = text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="800" height="40"><text x="0" y="30" font-family="Judson" font-size="25">${escaped}</text></svg>`;
  const { width, pixels } = new Resvg(svg, {
    font: { fontFiles: [JUDSON], loadSystemFonts: false, defaultFontFamily: 'Judson' },
  }).render();
  let right = 0;
  for (let i = 3; i < pixels.length; i += 4) if (pixels[i] > 0) right = Math.max(right, ((i - 3) / 4) % width);
  return right + 1;
}

/** True when `text` wraps into the list's box in no more than two lines. */
export function fitsTheList(text) {
  const lines = [];
  for (const word of text.split(' ')) {
    const longer = lines.length ? `${lines.at(-1)} ${word}` : word;
    if (lines.length && letteredWidth(longer) <= BOX.width) lines[lines.length - 1] = longer;
    else lines.push(word);
  }
  return lines.length <= BOX.lines && lines.every((line) => letteredWidth(line) <= BOX.width);
}
