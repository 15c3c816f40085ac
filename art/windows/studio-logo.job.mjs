// The studio's logo for the splash: the still picture "logo1", and the clip "logocorrandel1", a movie of 89 frames in
// which the moon's glow rises behind the emblem as it comes up out of the dark, and stops on the whole logo.
import sharp from 'sharp';
import { writePicture } from '../lib/pictures.mjs';
import { draw, materials, studioLogo } from '../interface/kit.mjs';

const LOGO = { width: 280, height: 170 };
const DENSITY = 2;
const FRAMES = 89;
const CLIP = 'movies/logocorrandel1';
/** The clip's origin lies 66 points left of and 52 above the stage's centre; the logo is centred there. */
const CENTRE = { x: 66, y: 52 };
const GLOW = 360;

const logoAt = (scale) =>
  draw(LOGO.width * scale, LOGO.height * scale, `${materials()}<g transform="scale(${scale})">${studioLogo()}</g>`);

function glow(size) {
  return draw(
    size,
    size,
    `<radialGradient id="moonlight"><stop stop-color="#f6e3ae" stop-opacity=".85"/>
      <stop offset=".45" stop-color="#c9a24a" stop-opacity=".35"/><stop offset="1" stop-color="#c9a24a" stop-opacity="0"/>
     </radialGradient><circle cx="${size / 2}" cy="${size / 2}" r="${size / 2}" fill="url(#moonlight)"/>`,
  );
}

const png = ({ width, height, data }) =>
  sharp(data, { raw: { width, height, channels: 4 } })
    .png()
    .toBuffer();

function movieXml() {
  const [x, y] = [CENTRE.x, CENTRE.y];
  return `<?xml version="1.0" encoding="utf-8"?>
<movie width="${2 * CENTRE.x}" height="${2 * CENTRE.y}" frames="${FRAMES}" play="true">
  <image name="glow" src="glow.png" density="${DENSITY}" x="${x}" y="${y - 20}" pivotX="${GLOW / 2}" pivotY="${GLOW / 2}">
    <key frame="1" scale="0.3" alpha="0"/>
    <key frame="30" scale="1" alpha="1"/>
    <key frame="70" scale="1.15" alpha="0.8"/>
    <key frame="${FRAMES}" scale="1.1" alpha="0.7"/>
  </image>
  <image name="logo" src="logo.png" density="${DENSITY}" x="${x}" y="${y}" pivotX="${LOGO.width / 2}"
    pivotY="${LOGO.height / 2}">
    <key frame="1" scale="0.82" alpha="0"/>
    <key frame="28" scale="1.04" alpha="1"/>
    <key frame="40" scale="1" alpha="1"/>
    <key frame="${FRAMES}" scale="1" alpha="1"/>
  </image>
</movie>
`;
}

export default async function bake(job) {
  await writePicture(job, 'logo1', logoAt(1));
  job.write(`${CLIP}/logo.png`, await png(logoAt(DENSITY)));
  job.write(`${CLIP}/glow.png`, await png(glow(GLOW * DENSITY)));
  job.write(`${CLIP}/movie.xml`, Buffer.from(movieXml()));
}
