// The three overlay packs: each a folder "overlays/<name>.pack" holding its promotion XML (written by hand beside
// this job), its pictures and "assets.xml", the list of its assets in the order they are registered.
import sharp from 'sharp';
import { COLORS, draw, ICONS, materials, notoPicture, roundButton } from '../interface/kit.mjs';

const SOURCES = 'art/promotion/overlays';
/** The toggle's pictures stand beside the question; the mist lies behind it. */
const BELL = { width: 103, height: 120 };
const MIST = { width: 300, height: 130 };
const CLOSE = 46;

const PACKS = {
  notifyDynamic: ['smallSmoke.png', 'smallHappy.png', 'smallSad.png', 'closeButton.png', 'notifyDynamic.xml'],
  notifyHiddenObject: ['notifyHiddenObject.xml', 'smallHappy.png', 'smallSad.png', 'smallSmoke.png'],
  quickLaunch: ['quickLaunch.xml', 'smallHappy.png', 'smallSad.png', 'smallSmoke.png'],
};

const png = ({ width, height, data }) =>
  sharp(data, { raw: { width, height, channels: 4 } })
    .png()
    .toBuffer();

/** A bell on a warm glow, ringing when `on`; struck through and dimmed when not. */
function bell(on) {
  const [w, h] = [BELL.width, BELL.height];
  const glow = `<radialGradient id="bell-glow"><stop stop-color="${on ? COLORS.glow : '#9a8a70'}" stop-opacity=".55"/>
      <stop offset="1" stop-color="${COLORS.glow}" stop-opacity="0"/></radialGradient>
    <ellipse cx="${w / 2}" cy="${h / 2 + 4}" rx="${w / 2}" ry="${h / 2 - 6}" fill="url(#bell-glow)"/>`;
  const rings = on
    ? `<g fill="none" stroke="${COLORS.bronze}" stroke-width="4" stroke-linecap="round" opacity=".8">
        <path d="M14 40Q6 58 14 76"/><path d="M89 40Q97 58 89 76"/></g>`
    : '';
  const picture = notoPicture(on ? 'bell' : 'bell-with-slash', 76, { x: (w - 76) / 2, y: 22 });
  const dimmed = on ? picture : `<g opacity=".85">${picture}</g>`;
  return draw(w, h, `${materials()}${glow}${rings}${dimmed}`);
}

/** A faint swirl of mist in the parchment's own browns. */
function mist() {
  const [w, h] = [MIST.width, MIST.height];
  const wisps = ['M10 96Q60 60 120 84T240 70T296 48', 'M0 112Q70 84 140 102T268 92', 'M30 70Q80 36 150 58T270 36']
    .map(
      (d, i) =>
        `<path d="${d}" fill="none" stroke="${COLORS.leather}" stroke-width="${14 - i * 3}" stroke-linecap="round"
          opacity="${0.22 - i * 0.04}" filter="url(#mist-blur)"/>`,
    )
    .join('');
  return draw(w, h, `<filter id="mist-blur"><feGaussianBlur stdDeviation="5"/></filter>${wisps}`);
}

export default async function bake(job) {
  const pictures = {
    'smallHappy.png': await png(bell(true)),
    'smallSad.png': await png(bell(false)),
    'smallSmoke.png': await png(mist()),
    'closeButton.png': await png(draw(CLOSE, CLOSE, `${materials()}${roundButton(CLOSE, ICONS.close())}`)),
  };
  for (const [pack, names] of Object.entries(PACKS)) {
    const folder = `overlays/${pack}.pack`;
    for (const name of names) {
      job.write(`${folder}/${name}`, name.endsWith('.xml') ? job.read(`${SOURCES}/${name}`) : pictures[name]);
    }
    const list = names.map((name) => `  <asset name="${name}"/>`).join('\n');
    job.write(
      `${folder}/assets.xml`,
      Buffer.from(`<?xml version="1.0" encoding="utf-8"?>\n<assets>\n${list}\n</assets>\n`),
    );
  }
}
