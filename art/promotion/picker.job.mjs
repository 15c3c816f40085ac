// The game picker: a movie of two pages over the manor at night, whose children the shell gives meaning by their
// names. Page 1 greets the player by name and offers the game, the news, more games, quitting, and a house advert
// that can be stepped on; page 2 frames the news page and leads back.
import sharp from 'sharp';
import { picture, pictureOf } from '../interface/catalogue.mjs';
import { TITLE_SIZE, titleLettering } from '../interface/lettering.mjs';
import { brassButton, COLORS, draw, materials, woodPanel } from '../interface/kit.mjs';

const MOVIE = 'combopicker.movie';
const DENSITY = 2;
const STAGE = { width: 1024, height: 600 };
const TITLE = { x: 40, y: 14, width: 480 };
const NAME = { x: 60, y: 222, width: 420, height: 76 };
const ADVERT = { x: 662, y: 196, width: 300, height: 250 };
const ADVERT_FRAME = { x: 636, y: 170, width: 352, height: 302 };
const NEWS = { x: 92, y: 70, width: 840, height: 410 };
const NEWS_FRAME = { x: 62, y: 40, width: 900, height: 470 };
const CREAM = '0xf6e7c4';
const EDGE = '0x24140b';

/** The buttons of the two pages: child name, label, place and size. */
const BUTTONS = {
  1: [
    { name: 'btn_loadgame_game', label: 'PLAY HOLLOWMERE 2', x: 80, y: 330, width: 380, height: 76, size: 30 },
    { name: 'btn_showpage_2', label: 'NEWS', x: 80, y: 420, width: 184, height: 60, size: 24 },
    { name: 'btn_moregames', label: 'MORE GAMES', x: 276, y: 420, width: 184, height: 60, size: 22 },
    { name: 'btn_quit', label: 'QUIT', x: 178, y: 500, width: 184, height: 60, size: 24 },
    { name: 'btn_showNextAd', label: 'NEXT', x: 752, y: 482, width: 120, height: 48, size: 20 },
  ],
  2: [{ name: 'btn_showpage_1', label: 'BACK', x: 420, y: 522, width: 184, height: 60, size: 24 }],
};

const pixels = ({ width, height }) => ({ width, height, channels: 4 });
const png = (image) =>
  sharp(image.data, { raw: pixels(image) })
    .png()
    .toBuffer();
const drawn = (width, height, markup) =>
  png(draw(width * DENSITY, height * DENSITY, `${materials()}<g transform="scale(${DENSITY})">${markup}</g>`));

async function backdrop() {
  const manor = pictureOf(picture('title_BG'));
  const veil = draw(
    STAGE.width,
    STAGE.height,
    `<rect width="1024" height="600" fill="${COLORS.darkWood}" opacity=".3"/>`,
  );
  return sharp(manor.data, { raw: pixels(manor) })
    .composite([{ input: veil.data, raw: pixels(veil) }])
    .jpeg({ quality: 90, chromaSubsampling: '4:4:4' })
    .toBuffer();
}

/** A wood frame with an open middle, for what the shell lays into it. */
const frame = ({ width, height }) => woodPanel(width, height, { frame: 26, radius: 16, body: 'none' });

function buttonXml({ name, label, x, y, width, height, size }) {
  return `    <button name="${name}" x="${x}" y="${y}">
      <image src="${name}.png" density="${DENSITY}"/>
      <text width="${width}" height="${height - 8}" size="${size}" color="${CREAM}" outline="${EDGE}">${label}</text>
    </button>`;
}

function movieXml() {
  const quad = (name, { x, y, width, height }) =>
    `<quad name="${name}" x="${x}" y="${y}" width="${width}" height="${height}" color="0x000000" alpha="0" touchable="false"/>`;
  return `<?xml version="1.0" encoding="utf-8"?>
<movie width="${STAGE.width}" height="${STAGE.height}">
  <image name="backdrop" src="backdrop.jpg"/>
  <group name="page_1">
    <image src="title.png" x="${TITLE.x}" y="${TITLE.y}" density="${DENSITY}"/>
    <image src="name.png" x="${NAME.x}" y="${NAME.y}" density="${DENSITY}"/>
    <input name="txt_playerName" x="${NAME.x + 24}" y="${NAME.y + 16}" width="${NAME.width - 48}" height="44" size="26"
      color="0x381b0e" align="left" maxChars="24"/>
    <text name="txt_deviceId" x="${NAME.x}" y="${NAME.y + NAME.height + 2}" width="${NAME.width}" height="22" size="14"
      color="${CREAM}" outline="${EDGE}"> </text>
    <image src="advert-frame.png" x="${ADVERT_FRAME.x}" y="${ADVERT_FRAME.y}" density="${DENSITY}"/>
${BUTTONS[1].map(buttonXml).join('\n')}
    ${quad('content_ad300x250_multiappcontroller', ADVERT)}
    ${quad('event_reportGameState_mainMenu', { x: 0, y: 0, width: 1, height: 1 })}
  </group>
  <group name="page_2" visible="false">
    <image src="news-frame.png" x="${NEWS_FRAME.x}" y="${NEWS_FRAME.y}" density="${DENSITY}"/>
    ${quad('content_webview_news', NEWS)}
${BUTTONS[2].map(buttonXml).join('\n')}
  </group>
</movie>
`;
}

export default async function bake(job) {
  job.write(`${MOVIE}/backdrop.jpg`, await backdrop());
  const scale = TITLE.width / TITLE_SIZE.width;
  job.write(
    `${MOVIE}/title.png`,
    await drawn(TITLE.width, TITLE_SIZE.height * scale, `<g transform="scale(${scale})">${titleLettering()}</g>`),
  );
  job.write(
    `${MOVIE}/name.png`,
    await drawn(
      NAME.width,
      NAME.height,
      woodPanel(NAME.width, NAME.height, { frame: 12, radius: 12, body: 'parchment' }),
    ),
  );
  job.write(`${MOVIE}/advert-frame.png`, await drawn(ADVERT_FRAME.width, ADVERT_FRAME.height, frame(ADVERT_FRAME)));
  job.write(`${MOVIE}/news-frame.png`, await drawn(NEWS_FRAME.width, NEWS_FRAME.height, frame(NEWS_FRAME)));
  for (const button of [...BUTTONS[1], ...BUTTONS[2]]) {
    job.write(
      `${MOVIE}/${button.name}.png`,
      await drawn(button.width, button.height, brassButton(button.width, button.height)),
    );
  }
  job.write(`${MOVIE}/movie.xml`, Buffer.from(movieXml()));
}
