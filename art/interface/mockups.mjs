// The baked pictures put together as the screens lay them out, with lettering of the sizes and colours the screens
// use, so that a sheet shows whether texts read and pieces meet.
import fs from 'node:fs';
import path from 'node:path';
import sharp from 'sharp';
import { draw } from './pixels.mjs';
import { notoPicture } from './noto.mjs';

const raw = ({ width, height }) => ({ raw: { width, height, channels: 4 } });

async function dataUri(picture) {
  const png = await sharp(picture.data, raw(picture)).png().toBuffer();
  return `data:image/png;base64,${png.toString('base64')}`;
}

/** `<image>` markup for each picture, placed by its top left corner. */
async function placer(pictures) {
  const uris = {};
  for (const [name, picture] of Object.entries(pictures)) uris[name] = await dataUri(picture);
  return (name, x, y, { scaleX = 1, scaleY = scaleX, centred = false, clip } = {}) => {
    const { width, height } = pictures[name];
    const [left, top] = centred ? [x - (width * scaleX) / 2, y - (height * scaleY) / 2] : [x, y];
    const image = `<image href="${uris[name]}" x="${left}" y="${top}" width="${width * scaleX}"
      height="${height * scaleY}" preserveAspectRatio="none"/>`;
    return clip
      ? `<svg x="${clip.x}" y="${clip.y}" width="${clip.width}" height="${clip.height}" overflow="hidden">
      <g transform="translate(${-clip.x} ${-clip.y})">${image}</g></svg>`
      : image;
  };
}

/** A text field's lettering: drawn 4 points below the size asked, as the game's text fields are. */
const words = (text, x, y, size, color, { anchor = 'middle', weight = 400, field = true } = {}) =>
  `<text x="${x}" y="${y}" font-size="${field ? size - 4 : size}" font-weight="${weight}" fill="${color}"
    text-anchor="${anchor}" dominant-baseline="central">${text}</text>`;

const WHITE = '#ffffff';
const INK = '#381b0e';

async function playScreen(at, background) {
  const scene = background ? at('title_BG', 200, 0, { scaleX: 824 / 1024, scaleY: 1 }) : '';
  const shown = 0.62;
  const hint = 1;
  const icons = ['old-key', 'teapot', 'candle']
    .map((name, k) => notoPicture(name, 80, { x: 56, y: 110 + 120 * k }))
    .join('');
  return `<rect width="1024" height="600" fill="#3a3028"/>${scene}
    ${at('bingkaiSenter', 612, 300, { centred: true })}
    ${at('ui_bg', 0, 0, { scaleX: 1.01, scaleY: 1 })}${icons}
    ${at('hint_fill', 18 - 168 * (1 - hint), 517, { clip: { x: 18, y: 517, width: 168, height: 24 } })}
    ${at('hint_glass', 102, 529, { centred: true })}${words('HINT', 102, 532, 22, '#000')}
    ${at('timer_fill', 165, 110 + 378 * (1 - shown), { clip: { x: 165, y: 110, width: 14, height: 378 } })}
    ${at('timer_glass', 157, 99)}
    ${words('12,450', 97, 21, 30, WHITE, { field: false })}
    ${at('pauseBtn', 80, 578, { centred: true })}${at('diaryIcon', 130, 578, { centred: true, scaleX: 1.1 })}`;
}

async function windows(at) {
  const rows = ['EMMA', 'GREG', 'EMPTY', 'EMPTY', 'EMPTY']
    .map(
      (name, i) =>
        `${words(name, 512, 190 + 66 * i, 34, i === 0 ? WHITE : '#743410')}
         <rect x="287" y="${214 + 66 * i}" width="450" height="3" fill="#743410" opacity=".6"/>`,
    )
    .join('');
  return `<rect width="1024" height="600" fill="#4a3a2a"/><rect width="1024" height="600" opacity=".8"/>
    ${at('widget_BG', 512, 300, { centred: true })}
    ${at('close_button', 512 + 340 - 30, 300 - 270 + 30, { centred: true })}
    ${words('WHO IS PLAYING?', 512, 96, 40, INK, { weight: 700 })}
    ${words('Tap a name, then choose.', 512, 136, 26, WHITE)}${rows}
    ${['DELETE', 'SELECT', 'CREATE']
      .map(
        (caption, i) => `${at('button', 280 + i * 232, 520, { centred: true })}
      ${words(caption, 280 + i * 232, 518, 28, WHITE)}`,
      )
      .join('')}
    ${at('arrow', 152, 300, { centred: true, scaleX: -1 })}${at('arrow', 872, 300, { centred: true })}`;
}

async function smallWindows(at) {
  return `<rect width="1024" height="600" fill="#4a3a2a"/><rect width="1024" height="600" opacity=".8"/>
    ${at('small_widget_bg', 300, 300, { centred: true })}
    ${words('LEAVE HOLLOWMERE?', 300, 170, 34, INK, { weight: 700 })}
    ${words('Your progress is saved.', 300, 250, 30, INK)}${words('Come back soon!', 300, 290, 30, INK)}
    ${at('button', 185, 420, { centred: true })}${words('YES', 185, 418, 30, WHITE)}
    ${at('button', 415, 420, { centred: true })}${words('NO', 415, 418, 30, WHITE)}
    ${at('close_button', 300 + 280 - 26, 300 - 190 + 26, { centred: true })}
    ${at('small_widget_bg', 800, 90, { centred: true, scaleX: 0.6, scaleY: 0.4 })}
    ${words('ITEM HUNTER', 800, 40, 30, '#d8b71e')}${words('You\u2019ve found 2000 Hidden Objects!', 800, 100, 20, INK)}
    ${at('star_', 800, 250, { centred: true, scaleX: 0.6 })}${words('240', 800, 253, 30 * 0.6 + 2.4, '#000')}
    ${at('dialog_box', 560, 360, { scaleX: 1.2, scaleY: 1 })}${at('emma', 560, 360)}
    ${words('Tap the journal to read the pages you found.', 690, 420, 22, INK, { anchor: 'start' })}
    ${at('button', 1000, 490, { centred: true, scaleX: 0.7 })}${words('OK', 1000, 488, 25, WHITE)}
    ${at('apple', 620, 180, { centred: true })}${at('silhouette', 720, 180, { centred: true })}
    ${at('cross_promo', 20, 490, { scaleX: 0.38 })}`;
}

async function mainMenu(at) {
  const column = [
    ['play_button', 'STORY', 40],
    ['game_button', 'ARCADE', 34],
    ['game_button', 'EXTRAS', 34],
    ['game_button', 'MORE GAMES', 28],
    ['game_button', 'EXIT', 30],
  ];
  let y = 150;
  const buttons = column
    .map(([picture, caption, size]) => {
      const markup = `${at(picture, 840, y, { centred: true })}${words(caption, 840, y - 2, size, WHITE)}`;
      y += picture === 'play_button' ? 86 : 70;
      return markup;
    })
    .join('');
  const small = ['sound', 'help', 'achievement', 'credits']
    .map((name, i) => at(name, 80 + (i % 2) * 86, 420 + Math.floor(i / 2) * 86, { centred: true }))
    .join('');
  return `${at('title_BG', 0, 0)}${at('title', 330, 120, { centred: true })}${buttons}${small}
    ${words('Welcome,', 40, 540, 28, WHITE, { anchor: 'start' })}
    ${words('Adventurer!', 40, 566, 32, WHITE, { anchor: 'start' })}
    ${words('Please tap here to create New Profile!', 40, 590, 20, '#d8b71e', { anchor: 'start' })}`;
}

async function achievementScreen(at) {
  const names = ['item_hunter', 'addicted', 'puzzler', 'pro', 'game_complete', 'corrander', 'grand_cup'];
  const badges = names
    .map((name, i) => {
      const [row, column] = i < 4 ? [0, i] : [1, i - 4];
      const x = row === 0 ? 212 + column * 200 : 312 + column * 200;
      const y = row === 0 ? 170 : 350;
      return at(i % 3 === 2 ? `not_${name}` : name, x, y, { centred: true });
    })
    .join('');
  return `${at('achievement_BG', 0, 0)}${badges}
    ${at('back_button', 120, 550, { centred: true })}${words('BACK', 120, 548, 30, WHITE, { weight: 700 })}
    ${words('ITEM HUNTER', 600, 500, 34, '#d8b71e')}${words('You’ve found 2000 Hidden Objects!', 600, 545, 28, WHITE)}`;
}

async function journal(at) {
  const text = [
    'October. The lamps went out in every room at once,',
    'and Grandfather only laughed and lit his pipe.',
    '"They will come back," he said, "when the house',
    'has finished counting what it keeps."',
    '',
    'I counted too: eleven keys, four clocks, a bird',
    'that was never alive, and one door with no handle.',
  ];
  const lines = text.map((line, i) => words(line, 325, 70 + i * 28, 22, INK, { anchor: 'start' })).join('');
  return `${at('title_BG', 0, 0)}<rect width="1024" height="600" opacity=".6"/>
    ${at('diary_content', 600, 300, { centred: true })}${lines}`;
}

/** The mock screens, as pictures by file name. */
export async function mockups(sets, folder, backdrops) {
  const pictures = { ...sets.window, ...sets.game, ...sets.title, ...sets.achievement, ...backdrops };
  const background = path.join(folder, 'title_BG.jpg');
  if (fs.existsSync(background)) {
    const { data, info } = await sharp(fs.readFileSync(background))
      .ensureAlpha()
      .raw()
      .toBuffer({ resolveWithObject: true });
    pictures.title_BG = { width: info.width, height: info.height, data };
  }
  const at = await placer(pictures);
  const screens = {
    'mock-play.png': await playScreen(at, pictures.title_BG),
    'mock-windows.png': await windows(at),
    'mock-small-windows.png': await smallWindows(at),
  };
  if (pictures.title_BG) screens['mock-menu.png'] = await mainMenu(at);
  screens['mock-achievements.png'] = await achievementScreen(at);
  if (pictures.title_BG) screens['mock-journal.png'] = await journal(at);
  return Object.fromEntries(Object.entries(screens).map(([file, markup]) => [file, draw(1024, 600, markup)]));
}
