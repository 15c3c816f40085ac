// What the shell shows of the game itself when it cross-promotes offline: the house adverts of the local advert lists
// ("ads/*.png", 300 x 250, one for each way to play) and the more-games page's pictures for the landscape and the
// portrait stage ("moregamesL.jpg", "moregamesP.jpg"), which close at a tap.
import sharp from 'sharp';
import { picture, pictureOf } from '../interface/catalogue.mjs';
import { TITLE_SIZE, titleLettering } from '../interface/lettering.mjs';
import {
  brassText,
  COLORS,
  draw,
  fittedSize,
  materials,
  notoPicture,
  parchmentSheet,
  woodPanel,
} from '../interface/kit.mjs';
import { seededRandom } from '../lib/random.mjs';

export const parts = ['adverts', 'moregames'];

const ADVERT = { width: 300, height: 250 };
const ADVERTS = [
  { file: 'ads/hollowmere2-story.png', icon: 'open-book', line: 'A story in 75 levels' },
  { file: 'ads/hollowmere2-arcade.png', icon: 'hourglass-not-done', line: '300 arcade levels' },
  { file: 'ads/hollowmere2-extras.png', icon: 'crystal-ball', line: 'Ten ways to play' },
];
const PAGES = {
  L: { width: 1024, height: 600 },
  P: { width: 600, height: 1024 },
};
const WAYS = [
  {
    icon: 'open-book',
    title: 'Story',
    text: 'Seventy-five levels through the manor, with a match-3 puzzle at every fifth.',
  },
  {
    icon: 'hourglass-not-done',
    title: 'Arcade',
    text: 'Three hundred levels against the clock, in every kind of search.',
  },
  {
    icon: 'crystal-ball',
    title: 'Extras',
    text: 'Ten ways to play: classic, memory, survival, memory flash, mirrored, magic lens, negative, half baked, night and mystery.',
  },
];

const pixels = ({ width, height }) => ({ width, height, channels: 4 });
const raw = (size) => ({ raw: pixels(size) });

/** The manor at night, covering `width` by `height` and darkened by `shade`. */
async function backdrop(width, height, shade) {
  const manor = pictureOf(picture('title_BG'));
  const covered = await sharp(manor.data, raw(manor))
    .resize(width, height, { fit: 'cover', position: 'left' })
    .raw()
    .toBuffer();
  const veil = draw(
    width,
    height,
    `<rect width="${width}" height="${height}" fill="${COLORS.darkWood}" opacity="${shade}"/>`,
  );
  return sharp(covered, raw({ width, height }))
    .composite([{ input: veil.data, raw: pixels(veil) }])
    .raw()
    .toBuffer();
}

/** Lays straight RGBA `image` over the backdrop and encodes it. */
async function finished(base, { width, height }, image, format) {
  const layered = sharp(base, raw({ width, height })).composite([{ input: image.data, raw: pixels(image) }]);
  return format === 'jpg'
    ? layered.flatten().jpeg({ quality: 90, chromaSubsampling: '4:4:4' }).toBuffer()
    : layered.png().toBuffer();
}

const title = (x, y, width) =>
  `<g transform="translate(${x} ${y}) scale(${width / TITLE_SIZE.width})">${titleLettering()}</g>`;

function advertFace({ icon, line }) {
  const { width: w, height: h } = ADVERT;
  const size = fittedSize(line, w - 40, { size: 26 });
  return `${materials()}${title(14, 14, w - 28)}
    ${notoPicture(icon, 64, { x: w / 2 - 32, y: 124 })}
    <rect x="0" y="${h - 58}" width="${w}" height="58" fill="${COLORS.wood}" opacity=".92"/>
    ${brassText(line, { x: w / 2, y: h - 20, size })}
    ${woodPanel(w, h, { frame: 9, radius: 10, body: 'none', corners: false })}`;
}

/** Wraps `text` into lines of at most `chars` characters. */
function lines(text, chars) {
  const out = [''];
  for (const word of text.split(' ')) {
    const next = out.at(-1) ? `${out.at(-1)} ${word}` : word;
    if (next.length > chars && out.at(-1)) out.push(word);
    else out[out.length - 1] = next;
  }
  return out;
}

function pageFace({ width: w, height: h }) {
  const portrait = h > w;
  const titleWidth = portrait ? 500 : 520;
  const sheet = portrait ? { x: 40, y: 270, width: 520, height: 590 } : { x: 172, y: 214, width: 680, height: 330 };
  const row = portrait ? 185 : 100;
  const chars = portrait ? 38 : 62;
  const ways = WAYS.map(({ icon, title: name, text }, i) => {
    const y = sheet.y + 36 + i * row;
    const body = lines(text, chars)
      .map(
        (lineText, j) =>
          `<text x="${sheet.x + 112}" y="${y + 58 + j * 24}" font-family="Judson" font-size="19" fill="${COLORS.ink}">${lineText}</text>`,
      )
      .join('');
    return `${notoPicture(icon, 68, { x: sheet.x + 28, y: y + 6 })}
      <text x="${sheet.x + 112}" y="${y + 30}" font-family="Judson" font-weight="700" font-size="28"
        fill="${COLORS.ink}">${name}</text>${body}`;
  }).join('');
  return `${materials()}${title((w - titleWidth) / 2, portrait ? 40 : 6, titleWidth)}
    <g transform="translate(${sheet.x} ${sheet.y})">${parchmentSheet(sheet.width, sheet.height, seededRandom(`moregames ${w}`))}</g>
    ${ways}
    ${brassText('Tap anywhere to return', { x: w / 2, y: h - (portrait ? 44 : 22), size: 28 })}`;
}

export default async function bake(job, part) {
  if (part === 'adverts') {
    const base = await backdrop(ADVERT.width, ADVERT.height, 0.35);
    for (const advert of ADVERTS) {
      job.write(
        advert.file,
        await finished(base, ADVERT, draw(ADVERT.width, ADVERT.height, advertFace(advert)), 'png'),
      );
    }
    return;
  }
  for (const [orientation, size] of Object.entries(PAGES)) {
    const base = await backdrop(size.width, size.height, 0.55);
    job.write(
      `moregames${orientation}.jpg`,
      await finished(base, size, draw(size.width, size.height, pageFace(size)), 'jpg'),
    );
  }
}
