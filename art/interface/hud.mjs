// The play screen's strip on the left: the list, the clock, the hint meter, the pause and journal buttons, and the
// frame of the magic lens. Positions follow the play screen's layout: the clock's fill sits in a window at (165, 110)
// under a frame placed at (157, 99), the hint fill in a window at (18, 517) under a button centred on (102, 529),
// the score at the top, and three list slots at y 150, 270 and 390. The arcade board's targets stand on the same strip
// with its slots closer together, 100 apart, and a little lower each so that they stay clear of one another.
import { roundButton } from './button.mjs';
import { ICONS } from './icons.mjs';
import { COLORS } from './materials.mjs';
import { rivet, roundedRect } from './panel.mjs';

export const HUD = {
  strip: { width: 200, height: 600 },
  slots: [150, 270, 390],
  slot: { x: 33, width: 114, height: 104 },
  targetSlots: [150, 250, 350],
  targetSlotHeight: 90,
  timerGlass: { x: 157, y: 99, width: 30, height: 400 },
  timerFill: { x: 165, y: 110, width: 14, height: 378 },
  hintGlass: { x: 102, y: 529, width: 184, height: 40 },
  hintFill: { x: 18, y: 517, width: 168, height: 24 },
  score: { x: 16, y: 4, width: 162, height: 38 },
};

/** A brass rule ending in two studs. */
const flourish = (x1, x2, y) =>
  `<rect x="${x1}" y="${y - 1.5}" width="${x2 - x1}" height="3" fill="url(#brass)" filter="url(#bevel-1)"/>
   ${rivet(x1, y, 3.2)}${rivet(x2, y, 3.2)}${rivet((x1 + x2) / 2, y, 4)}`;

/** A magnifying glass carved into the wood: not a button, only the mark of what the strip is for. */
const carved = (x, y) => {
  const glass = `<circle cx="${x - 5}" cy="${y - 5}" r="12" fill="none" stroke-width="4.5"/>
    <path d="M${x + 4} ${y + 4}L${x + 15} ${y + 15}" stroke-width="6" stroke-linecap="round"/>`;
  return `<g stroke="#d9a866" opacity=".22" transform="translate(.8 1)">${glass}</g>
    <g stroke="#0e0603" opacity=".7">${glass}</g>`;
};

/** A recess cut into the wood, with a brass bead round it. */
function recess(d, fill, { bead = true } = {}) {
  return `<path d="${d}" fill="${fill}"/><path d="${d}" fill="#000" filter="url(#recess-l)"/>
    ${bead ? `<path d="${d}" fill="none" stroke="url(#brass)" stroke-width="2.5" filter="url(#bevel-1)"/>` : ''}`;
}

/** The strip, with its slots centred on `slotYs`, each `slotHeight` high, and a stud between each two. */
export function hudStrip(slotYs = HUD.slots, slotHeight = HUD.slot.height) {
  const { width, height } = HUD.strip;
  const { slot, timerGlass: clock, hintGlass: hint, score } = HUD;
  const slots = slotYs
    .map((y) => {
      const d = roundedRect(slot.x, y - slotHeight / 2, slot.width, slotHeight, 14);
      return `${recess(d, COLORS.parchment)}<path d="${d}" fill="${COLORS.parchment}" filter="url(#paper-light)"
        opacity=".85"/><path d="${d}" fill="#000" filter="url(#recess-l)" opacity=".7"/>`;
    })
    .join('');
  const studs = slotYs
    .slice(1)
    .map((y, at) => rivet(slot.x + slot.width / 2, (y + slotYs[at]) / 2, 3.5))
    .join('');
  const clockGroove = roundedRect(clock.x - 4, clock.y - 4, clock.width + 8, clock.height + 8, 12);
  const hintGroove = roundedRect(
    hint.x - hint.width / 2 - 2,
    hint.y - hint.height / 2 - 2,
    hint.width + 4,
    hint.height + 4,
    20,
  );
  const scorePlate = roundedRect(score.x, score.y, score.width, score.height, 10);
  return `<rect width="${width - 6}" height="${height}" fill="${COLORS.wood}" filter="url(#wood-flat-y)"/>
    <rect width="${width - 6}" height="${height}" fill="url(#vignette)" opacity=".6"/>
    <rect x="${width - 8}" width="8" height="${height}" fill="url(#brass-side)" stroke="${COLORS.brassDark}"
      stroke-width="1" filter="url(#bevel-1)"/>
    ${[30, 300, 570].map((y) => rivet(width - 4, y, 2.6)).join('')}
    ${recess(scorePlate, '#1c1008')}
    ${slots}${studs}
    ${recess(clockGroove, '#1a0e06')}
    ${flourish(slot.x + 6, slot.x + slot.width - 6, 70)}
    ${carved(slot.x + slot.width / 2, 470)}
    ${recess(hintGroove, '#1a0e06')}`;
}

/** Glowing amber in a glass tube, brighter along its middle. */
function glowingFill(width, height, along) {
  const [x2, y2] = along === 'x' ? [0, 1] : [1, 0];
  return `<linearGradient id="fill-core" x2="${x2}" y2="${y2}">
      <stop stop-color="#8a3c08"/><stop offset=".3" stop-color="#f0a030"/><stop offset=".5" stop-color="#fff0a0"/>
      <stop offset=".7" stop-color="#f0a030"/><stop offset="1" stop-color="#7a3206"/></linearGradient>
    <linearGradient id="fill-run" x2="${along === 'x' ? 1 : 0}" y2="${along === 'x' ? 0 : 1}">
      <stop stop-color="#ffd070" stop-opacity=".0"/><stop offset="1" stop-color="#ff8a20" stop-opacity=".35"/>
    </linearGradient>
    <rect width="${width}" height="${height}" fill="url(#fill-core)"/>
    <rect width="${width}" height="${height}" fill="url(#fill-run)"/>`;
}

export const hintFill = () => glowingFill(HUD.hintFill.width, HUD.hintFill.height, 'x');
export const timerFill = () => glowingFill(HUD.timerFill.width, HUD.timerFill.height, 'y');

/** A brass frame with a clear window of `window` at its `inset`, and glass that catches the lamp. */
function glassFrame(width, height, window, radius) {
  const outer = roundedRect(0, 0, width, height, radius);
  const hole = roundedRect(window.x, window.y, window.width, window.height, Math.min(window.width, window.height) / 2);
  const glint =
    window.width > window.height
      ? `<rect x="${window.x + 8}" y="${window.y + 3}" width="${window.width - 16}" height="${window.height * 0.28}"
          rx="${window.height * 0.14}" fill="#fff" opacity=".32"/>`
      : `<rect x="${window.x + 2.5}" y="${window.y + 8}" width="${window.width * 0.3}" height="${window.height - 16}"
          rx="${window.width * 0.15}" fill="#fff" opacity=".3"/>`;
  return `<path d="${outer} ${hole}" fill-rule="evenodd" fill="url(#brass)" stroke="${COLORS.brassDark}"
      stroke-width="1.2" filter="url(#bevel-2)"/>
    <path d="${hole}" fill="none" stroke="#2a1606" stroke-width="1.5"/>
    ${glint}`;
}

export function hintGlass() {
  const { width, height } = HUD.hintGlass;
  const window = { x: 8, y: 8, width: HUD.hintFill.width, height: HUD.hintFill.height };
  return `${glassFrame(width, height, window, height / 2)}${rivet(4.5, height / 2, 2.4)}${rivet(width - 4.5, height / 2, 2.4)}`;
}

export function timerGlass() {
  const { width, height } = HUD.timerGlass;
  const fill = HUD.timerFill;
  const window = { x: fill.x - HUD.timerGlass.x, y: fill.y - HUD.timerGlass.y, width: fill.width, height: fill.height };
  return `${glassFrame(width, height, window, 10)}${rivet(width / 2, 5.5, 2.4)}${rivet(width / 2, height - 5.5, 2.4)}
    ${[0.25, 0.5, 0.75]
      .map(
        (t) => `<rect x="${window.x + window.width - 4}" y="${window.y + window.height * t}"
      width="6" height="1.5" fill="#2a1606" opacity=".7"/>`,
      )
      .join('')}`;
}

export const pauseButton = (size) => roundButton(size, ICONS.pause());
export const journalButton = (size) => roundButton(size, ICONS.journal());

/** The magic lens: a brass bezel round a square window `opening` wide, with the glass's glint on its inside. */
export function lensFrame(size, opening) {
  const inset = (size - opening) / 2;
  const outer = roundedRect(0, 0, size, size, 26);
  const hole = roundedRect(inset, inset, opening, opening, 6);
  const rivets = [
    [13, 13],
    [size - 13, 13],
    [13, size - 13],
    [size - 13, size - 13],
  ]
    .map(([x, y]) => rivet(x, y, 4))
    .join('');
  return `<path d="${outer} ${hole}" fill-rule="evenodd" fill="#000" filter="url(#shadow-m)" opacity=".6"/>
    <path d="${outer} ${hole}" fill-rule="evenodd" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.5"
      filter="url(#bevel-4)"/>
    <path d="${roundedRect(inset - 7, inset - 7, opening + 14, opening + 14, 10)}" fill="none" stroke="#5a3a14"
      stroke-width="1.5" opacity=".7"/>
    <path d="${hole}" fill="none" stroke="#1a0d04" stroke-width="2"/>
    <path d="M${inset + 10} ${inset + opening * 0.4}Q${inset + 12} ${inset + 12} ${inset + opening * 0.4} ${inset + 10}"
      fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".14"/>
    ${rivets}`;
}
