// Every picture of the interface that the game asks for by name: which atlas holds it, its size at hd (the
// 1024 x 600 stage), what it is, who asks for it, and how it is drawn. The jobs bake from this list and the contact
// sheets show it, so a picture is added here once and appears in both.
import { seededRandom } from '../lib/random.mjs';
import { BADGE, BADGES, backButton, badge, LOCKED_BADGE, lockedBadge, trophyWall } from './achievements.mjs';
import { heroBusts } from '../story/heroes.mjs';
import { brassButton, roundButton } from './button.mjs';
import {
  hintFill,
  hintGlass,
  HUD,
  hudStrip,
  journalButton,
  lensFrame,
  pauseButton,
  timerFill,
  timerGlass,
} from './hud.mjs';
import { ICONS } from './icons.mjs';
import { LOGO_SIZE, studioLogo, TITLE_SIZE, titleLettering } from './lettering.mjs';
import { brushwork } from './brushwork.mjs';
import { STAGE, titleBackground } from './manor.mjs';
import { materials } from './materials.mjs';
import { glint, PARTICLE } from './particles.mjs';
import { woodPanel } from './panel.mjs';
import { draw } from './pixels.mjs';
import { applePicture, appleSilhouette, arrow, crossPromoCard, journalPage, speechBox, star } from './windows.mjs';

const PORTRAIT_HEIGHT = 150;
let drawnPortraits;
const portraits = () => (drawnPortraits ??= heroBusts(PORTRAIT_HEIGHT));
const bust = (name) => {
  const { width, height } = portraits()[name];
  return { width, height, image: () => portraits()[name] };
};

const MENU_ICON = 76;

export const ATLASES = {
  window: {
    loadedBy: 'the window layer, once at start, into the store that is never purged; every screen with windows',
    pictures: [
      {
        name: 'widget_BG',
        width: 680,
        height: 540,
        what: 'the large panel: boards 30 wide round a 620 x 480 body of lamp-lit parchment',
        draw: () => woodPanel(680, 540),
      },
      {
        name: 'small_widget_bg',
        width: 560,
        height: 380,
        what: 'the small panel, boards 26 wide round a 508 x 328 body; also the achievement toast, shown at 0.6 x 0.4',
        draw: () => woodPanel(560, 380, { frame: 26, radius: 16 }),
      },
      {
        name: 'button',
        width: 220,
        height: 64,
        what: 'the window button (its shadow takes 4 at the sides, 3 above, 7 below); also the story screens\u2019 Next and CLOSE',
        draw: () => brassButton(220, 64),
      },
      {
        name: 'close_button',
        width: 56,
        height: 56,
        what: 'the close button at a panel\u2019s top right corner',
        draw: () => roundButton(56, ICONS.close()),
      },
      {
        name: 'arrow',
        width: 100,
        height: 50,
        what: 'the page arrows (the previous one mirrored) and the tutorial\u2019s pointer, tip at (100, 25)',
        draw: () => arrow(100, 50),
      },
      {
        name: 'star_',
        width: 100,
        height: 96,
        what: 'the star counter, its count written over it',
        draw: () => star(100, 96),
      },
      {
        name: 'dialog_box',
        width: 480,
        height: 150,
        what: 'the tutorial\u2019s speech box, shown 1.2 times as wide',
        draw: () => speechBox(480, 150),
      },
      { name: 'emma', ...bust('emma'), what: 'Emma\u2019s portrait in the tutorial box' },
      { name: 'gary', ...bust('gary'), what: 'Greg\u2019s portrait in the tutorial box' },
      {
        name: 'diary_content',
        width: 630,
        height: 596,
        what: 'a journal page, its 550 x 550 text centred on it',
        draw: (random) => journalPage(630, 596, random),
      },
      { name: 'apple', width: 90, height: 90, what: 'the "By Picture" sample', draw: () => applePicture(90) },
      {
        name: 'silhouette',
        width: 90,
        height: 90,
        what: 'the "By Silhouette" sample',
        draw: () => appleSilhouette(90),
      },
    ],
  },
  game: {
    loadedBy: 'the play screen, with each level, into the store purged when the level ends',
    pictures: [
      {
        name: 'ui_bg',
        ...HUD.strip,
        what: 'the strip left of the scene: score plate, three list slots, clock and hint grooves',
        draw: () => hudStrip(),
      },
      {
        name: 'ui_bg_targets',
        ...HUD.strip,
        what: 'the strip beside the arcade board: its three target slots stand 100 apart',
        draw: () => hudStrip(HUD.targetSlots, HUD.targetSlotHeight),
      },
      {
        name: 'hint_fill',
        ...HUD.hintFill,
        what: 'the hint meter\u2019s glow, shown from the left as it fills',
        draw: hintFill,
      },
      {
        name: 'hint_glass',
        ...HUD.hintGlass,
        what: 'the hint button: a brass-rimmed glass over the fill',
        draw: hintGlass,
      },
      { name: 'timer_fill', ...HUD.timerFill, what: 'the clock\u2019s glow, drained from the top', draw: timerFill },
      { name: 'timer_glass', ...HUD.timerGlass, what: 'the clock\u2019s brass-rimmed glass', draw: timerGlass },
      { name: 'pauseBtn', width: 44, height: 44, what: 'the pause button', draw: () => pauseButton(44) },
      {
        name: 'diaryIcon',
        width: 40,
        height: 40,
        what: 'the journal button, shown at 1.1',
        draw: () => journalButton(40),
      },
      {
        name: 'bingkaiSenter',
        width: 240,
        height: 240,
        what: 'the magic lens\u2019s frame, round a 196 x 196 window centred on it',
        draw: () => lensFrame(240, 196),
      },
    ],
  },
  title: {
    loadedBy: 'the main menu, into the store purged when the menu ends; the credits take the logo from it',
    pictures: [
      { name: 'title', ...TITLE_SIZE, lettered: true, what: 'the game\u2019s title', draw: titleLettering },
      {
        name: 'corrandellogo',
        ...LOGO_SIZE,
        lettered: true,
        what: 'the studio\u2019s logo, in the credits at 1.2',
        draw: studioLogo,
      },
      {
        name: 'play_button',
        width: 300,
        height: 84,
        what: 'the STORY button, the largest caption',
        draw: () => brassButton(300, 84, { radius: 30 }),
      },
      {
        name: 'game_button',
        width: 250,
        height: 64,
        what: 'ARCADE, EXTRAS, MORE GAMES and EXIT',
        draw: () => brassButton(250, 64),
      },
      ...['sound', 'mute', 'help', 'achievement', 'credits'].map((name) => ({
        name,
        width: MENU_ICON,
        height: MENU_ICON,
        what: `the menu\u2019s ${name} button`,
        draw: () => roundButton(MENU_ICON, ICONS[name]()),
      })),
    ],
  },
};

ATLASES.achievement = {
  loadedBy: 'the achievement screen, packed, into the store purged when the screen ends',
  packed: true,
  pictures: [
    ...BADGES.flatMap((entry) => [
      { name: entry.name, ...BADGE, what: `the ${entry.name} badge, won`, draw: () => badge(entry) },
      {
        name: `not_${entry.name}`,
        ...LOCKED_BADGE,
        what: `the ${entry.name} badge, not yet won`,
        draw: () => lockedBadge(entry),
      },
    ]),
    { name: 'back_button', width: 200, height: 60, what: 'the BACK button', draw: () => backButton(200, 60) },
  ],
};

/** Pictures of their own, outside the atlases. The particle picture's settings are FireConfig.pex beside it. */
export const PICTURES = [
  {
    name: 'title_BG',
    ...STAGE,
    format: 'jpg',
    what: 'the main menu\u2019s background: the manor above the lake; the right kept dark for the buttons',
    draw: (random) => brushwork(titleBackground(random), seededRandom('title_BG brushwork'), STAGE),
  },
  {
    name: PARTICLE.name,
    width: PARTICLE.width,
    height: PARTICLE.height,
    what: 'the sparkle of the hint\u2019s flight and of a find, white so that its settings colour it',
    draw: glint,
  },
  {
    name: 'cross_promo',
    width: 480,
    height: 270,
    packed: true,
    what: 'the card of the cross-promotion window, loaded packed with the window atlas',
    draw: () => crossPromoCard(480, 270),
  },
  {
    name: 'achievement_BG',
    width: 1024,
    height: 600,
    packed: true,
    what: 'the trophy wall behind the badges: a board from (56, 84) to (968, 444), dark below it for the two lines',
    draw: () => trophyWall(1024, 600),
  },
];

/** The entry of the picture `name` outside the atlases. */
export const picture = (name) => PICTURES.find((entry) => entry.name === name);

/** The pixels of a catalogue entry at hd size. Lettered pictures are refused when their ink reaches an edge. */
export function pictureOf(entry) {
  const image = entry.image?.() ?? draw(entry.width, entry.height, materials() + entry.draw(seededRandom(entry.name)));
  if (entry.lettered && inkOnEdge(image)) throw new Error(`the lettering of ${entry.name} runs off its picture`);
  return image;
}

function inkOnEdge({ width, height, data }) {
  const inked = (x, y) => data[(y * width + x) * 4 + 3] > 8;
  for (let x = 0; x < width; x++) if (inked(x, 0) || inked(x, height - 1)) return true;
  for (let y = 0; y < height; y++) if (inked(0, y) || inked(width - 1, y)) return true;
  return false;
}

/** The pictures of atlas `name`, by name. */
export function atlasPictures(name) {
  return Object.fromEntries(ATLASES[name].pictures.map((entry) => [entry.name, pictureOf(entry)]));
}
