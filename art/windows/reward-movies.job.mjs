// The three movies of the rewarded video, laid over the game by the shell: the opt-in, which offers a video for
// tripled stars over three frames (the offer, the claim and the decline), and the success and failure that follow the
// video. Each comes for the landscape and the portrait stage. Their named children are what the shell binds: the text
// fields `achievementText`, `rewardText` and `finalRewardText`, and the buttons `btn_claimReward`, `btn_cancel`,
// `btn_closeConfirmation` and `btn_closeFailure`; the other buttons only move the opt-in between its frames.
import sharp from 'sharp';
import { brassButton, COLORS, draw, materials, starPath, woodPanel } from '../interface/kit.mjs';

const DENSITY = 2;
const STAGES = {
  l: { width: 1024, height: 600, panel: { width: 620, height: 400 } },
  p: { width: 600, height: 1024, panel: { width: 540, height: 640 } },
};
const BUTTON = { width: 230, height: 66 };
const MEDALLION = 120;
const STARS = { width: 260, height: 96 };
const CREAM = '0xf6e7c4';
const GOLD = '0xf8e6a8';
const EDGE = '0x24140b';

const png = ({ width, height, data }) =>
  sharp(data, { raw: { width, height, channels: 4 } })
    .png()
    .toBuffer();
const drawn = (width, height, markup) =>
  png(draw(width * DENSITY, height * DENSITY, `${materials()}<g transform="scale(${DENSITY})">${markup}</g>`));

/** Three stars on a brass rule; `lit` of them gold, the rest dull bronze. */
function stars(lit) {
  const [w, h] = [STARS.width, STARS.height];
  const star = (i) => {
    const [x, r] = [w / 2 + (i - 1) * 84, i === 1 ? 40 : 32];
    const y = i === 1 ? h / 2 - 2 : h / 2 + 6;
    const fill = lit === 3 || i === 1 ? 'url(#brass)' : COLORS.bronze;
    const shine = fill === 'url(#brass)';
    return `<path d="${starPath(x, y + 3, r)}" fill="#000" filter="url(#shadow-m)"/>
      <path d="${starPath(x, y, r)}" fill="${fill}" stroke="${COLORS.darkWood}" stroke-width="2"
        stroke-linejoin="round" filter="url(#bevel-2)" ${shine ? '' : 'opacity=".85"'}/>
      ${shine ? `<path d="${starPath(x, y, r * 0.5)}" fill="${COLORS.brassLight}" opacity=".35"/>` : ''}`;
  };
  const glow =
    lit > 1
      ? `<radialGradient id="star-glow"><stop stop-color="${COLORS.glow}" stop-opacity=".5"/>
        <stop offset="1" stop-color="${COLORS.glow}" stop-opacity="0"/></radialGradient>
       <ellipse cx="${w / 2}" cy="${h / 2}" rx="${w / 2}" ry="${h / 2}" fill="url(#star-glow)"/>`
      : '';
  return `${glow}${[0, 2, 1].map(star).join('')}`;
}

/** The opt-in's emblem: a brass medallion with a film frame round a star, for "a video that gives stars". */
function medallion() {
  const c = MEDALLION / 2;
  const r = c - 6;
  const holes = Array.from({ length: 5 }, (_, i) => {
    const y = c - 26 + i * 13;
    return `<rect x="${c - 33}" y="${y - 3}" width="7" height="6" rx="1.5"/>
      <rect x="${c + 26}" y="${y - 3}" width="7" height="6" rx="1.5"/>`;
  }).join('');
  return `<circle cx="${c}" cy="${c + 3}" r="${r}" fill="#000" filter="url(#shadow-m)"/>
    <circle cx="${c}" cy="${c}" r="${r}" fill="url(#brass)" stroke="${COLORS.darkWood}" stroke-width="2.5"
      filter="url(#bevel-2)"/>
    <circle cx="${c}" cy="${c}" r="${r - 9}" fill="url(#bronze)"/>
    <circle cx="${c}" cy="${c}" r="${r - 9}" fill="#000" filter="url(#recess-s)"/>
    <rect x="${c - 38}" y="${c - 34}" width="76" height="68" rx="6" fill="#1c1008" stroke="url(#brass)"
      stroke-width="3"/>
    <g fill="${COLORS.parchment}" opacity=".8">${holes}</g>
    <path d="${starPath(c, c + 1, 20)}" fill="url(#brass)" stroke="${COLORS.darkWood}" stroke-width="1.5"
      filter="url(#bevel-1)"/>`;
}

const text = (attributes, words, { size = 24, color = CREAM, frames } = {}) =>
  `<text ${attributes} size="${size}" color="${color}" outline="${EDGE}"${frames ? ` frames="${frames}"` : ''}>${words}</text>`;

/** A brass button with its caption; `goto` moves the opt-in to a frame, `name` makes it one the shell binds. */
function button(name, caption, x, y, { frames, goto } = {}) {
  const extra = `${frames ? ` frames="${frames}"` : ''}${goto ? ` goto="${goto}"` : ''}`;
  return `<button name="${name}" x="${x}" y="${y}"${extra}>
    <image src="button.png" density="${DENSITY}"/>
    ${text(`width="${BUTTON.width}" height="${BUTTON.height - 8}"`, caption, { size: 24, color: GOLD })}
  </button>`;
}

/** Where the panel and its rows lie on one stage. */
function layout(stage) {
  const { width, height, panel } = STAGES[stage];
  const left = (width - panel.width) / 2;
  const top = (height - panel.height) / 2 + (stage === 'l' ? 16 : 30);
  const inner = { x: left + 44, width: panel.width - 88 };
  // Side by side on a wide stage; one above the other on a tall one, where two would not fit across.
  const twoButtons = () => {
    if (stage === 'p') {
      const x = width / 2 - BUTTON.width / 2;
      const y = top + panel.height * 0.67;
      return [
        [x, y],
        [x, y + BUTTON.height + 14],
      ];
    }
    const [gap, y] = [40, top + panel.height * 0.7];
    const x1 = width / 2 - gap / 2 - BUTTON.width;
    return [x1, width / 2 + gap / 2].map((x) => [x, y]);
  };
  return { width, height, panel, left, top, inner, twoButtons };
}

function frameOf(stage, body, { frames = 1 } = {}) {
  const { width, height, left, top } = layout(stage);
  return `<?xml version="1.0" encoding="utf-8"?>
<movie width="${width}" height="${height}" frames="${frames}">
  <quad name="shade" width="${width}" height="${height}" color="0x0b0704" alpha="0.7"/>
  <image name="panel" src="panel.png" density="${DENSITY}" x="${left}" y="${top}"/>
${body}
</movie>
`;
}

function optIn(stage) {
  const l = layout(stage);
  const { inner, top, panel, width } = l;
  const row = (share) => top + panel.height * share;
  const [yes, no] = l.twoButtons();
  return frameOf(
    stage,
    `  <image name="brandLogo" src="medallion.png" density="${DENSITY}" x="${width / 2 - MEDALLION / 2}"
    y="${top - MEDALLION / 2 + 4}"/>
  ${text(`name="achievementText" x="${inner.x}" y="${row(0.15)}" width="${inner.width}" height="52"`, 'Good job!', { size: 38, color: GOLD })}
  <image name="stars" src="stars.png" density="${DENSITY}" x="${width / 2 - STARS.width / 2}" y="${row(0.3)}"/>
  ${text(`name="offerLine" x="${inner.x}" y="${row(0.53)}" width="${inner.width}" height="64"`, 'Watch a short video and the stars\\nfor this level are tripled.', { frames: 1 })}
  ${button('sureButton', 'Yes, please', ...yes, { frames: 1, goto: 2 })}
  ${button('noThanksButton', 'No, thanks', ...no, { frames: 1, goto: 3 })}
  ${text(`name="rewardText" x="${inner.x}" y="${row(0.52)}" width="${inner.width}" height="40"`, 'Get a bonus!', { size: 30, frames: 2 })}
  ${text(`name="claimLine" x="${inner.x}" y="${row(0.61)}" width="${inner.width}" height="30"`, 'The video starts when you press Watch.', { size: 20, frames: 2 })}
  ${button('btn_claimReward', 'Watch', ...yes, { frames: 2 })}
  ${button('noThanksButton2', 'No, thanks', ...no, { frames: 2, goto: 3 })}
  ${text(`name="declineLine" x="${inner.x}" y="${row(0.53)}" width="${inner.width}" height="64"`, 'Skip the bonus? This level then\\ngives its usual single star.', { frames: 3 })}
  ${button('waitButton', 'I\u2019ll watch', ...yes, { frames: 3, goto: 2 })}
  ${button('btn_cancel', 'Skip it', ...no, { frames: 3 })}`,
    { frames: 3 },
  );
}

function result(stage, success) {
  const l = layout(stage);
  const { inner, top, panel, width } = l;
  const row = (share) => top + panel.height * share;
  const body = success
    ? `  ${text(`name="heading" x="${inner.x}" y="${row(0.1)}" width="${inner.width}" height="52"`, 'Stars tripled!', { size: 38, color: GOLD })}
  <image name="stars" src="stars.png" density="${DENSITY}" x="${width / 2 - STARS.width / 2}" y="${row(0.27)}"/>
  ${text(`name="finalRewardText" x="${inner.x}" y="${row(0.52)}" width="${inner.width}" height="44"`, 'Bonus Awarded!', { size: 32 })}
  ${text(`name="resultLine" x="${inner.x}" y="${row(0.63)}" width="${inner.width}" height="30"`, 'Thank you for watching.', { size: 20 })}
  ${button('btn_closeConfirmation', 'Continue', width / 2 - BUTTON.width / 2, row(0.76))}`
    : `  ${text(`name="heading" x="${inner.x}" y="${row(0.1)}" width="${inner.width}" height="52"`, 'No bonus this time', { size: 36, color: GOLD })}
  <image name="stars" src="stars.png" density="${DENSITY}" x="${width / 2 - STARS.width / 2}" y="${row(0.27)}"/>
  ${text(`name="resultLine" x="${inner.x}" y="${row(0.52)}" width="${inner.width}" height="64"`, 'The video did not play to its end,\\nso this level gives its usual star.')}
  ${button('btn_closeFailure', 'Continue', width / 2 - BUTTON.width / 2, row(0.76))}`;
  return frameOf(stage, body);
}

export const parts = ['l', 'p'];

export default async function bake(job, stage) {
  const { panel } = STAGES[stage];
  const board = await drawn(panel.width, panel.height, woodPanel(panel.width, panel.height, { frame: 34 }));
  const brass = await drawn(BUTTON.width, BUTTON.height, brassButton(BUTTON.width, BUTTON.height));
  const movies = [
    ['brandOptIn', optIn(stage), await drawn(STARS.width, STARS.height, stars(3))],
    ['rewardSuccess', result(stage, true), await drawn(STARS.width, STARS.height, stars(3))],
    ['rewardFailure', result(stage, false), await drawn(STARS.width, STARS.height, stars(1))],
  ];
  const emblem = await drawn(MEDALLION, MEDALLION, medallion());
  for (const [name, xml, starPicture] of movies) {
    const folder = `${name}-${stage}`;
    job.write(`${folder}/movie.xml`, Buffer.from(xml));
    job.write(`${folder}/panel.png`, board);
    job.write(`${folder}/button.png`, brass);
    job.write(`${folder}/stars.png`, starPicture);
    if (name === 'brandOptIn') job.write(`${folder}/medallion.png`, emblem);
  }
}
