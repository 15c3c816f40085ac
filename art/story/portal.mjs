// The way into a painting and out of it: two rings of Ambrose's blue that turn against each other over a journal
// page, each with a glow that pulses, and the light that swallows the screen when the heroes go through.

export const OUTER_RING = 520;
export const INNER_RING = 360;
export const LIGHT = 256;

const BLUE = '#2f86e8';
const PALE = '#dff6ff';

const polar = (cx, r, turn) => [cx + r * Math.sin(turn), cx - r * Math.cos(turn)];
const around = (count, draw) => Array.from({ length: count }, (_, i) => draw((i * 2 * Math.PI) / count, i)).join('');
const degrees = (turn) => (turn * 180) / Math.PI;

function star(x, y, outer, inner, points = 5) {
  const corners = Array.from({ length: points * 2 }, (_, i) => {
    const [r, turn] = [i % 2 ? inner : outer, (i * Math.PI) / points];
    return `${(x + r * Math.sin(turn)).toFixed(1)} ${(y - r * Math.cos(turn)).toFixed(1)}`;
  });
  return `<path d="M${corners.join('L')}Z"/>`;
}

const crescent = (x, y, r) =>
  `<path d="M${x} ${y - r}A${r} ${r} 0 1 0 ${x} ${y + r}A${r * 0.72} ${r * 0.8} 0 1 1 ${x} ${y - r}Z"/>`;

function sun(x, y, r) {
  const rays = around(12, (turn) => {
    const [x1, y1] = polar(0, r * 1.25, turn);
    const [x2, y2] = polar(0, r * 1.75, turn);
    return `<path d="M${x + x1} ${y + y1}L${x + x2} ${y + y2}" stroke-width="${r * 0.22}" stroke-linecap="round"/>`;
  });
  return `<circle cx="${x}" cy="${y}" r="${r}"/><g fill="none" stroke="currentColor">${rays}</g>`;
}

/** The outer ring: a band between two circles holding twelve stars and twelve moons, with a tick between each. */
function outerMarks(size) {
  const c = size / 2;
  const [rim, band, mid] = [c - 14, c - 58, c - 36];
  const signs = around(24, (turn, i) => {
    const [x, y] = polar(c, mid, turn);
    const sign = i % 2 ? crescent(0, 0, 11) : star(0, 0, 13, 5.5);
    return `<g transform="translate(${x.toFixed(1)} ${y.toFixed(1)}) rotate(${degrees(turn)})">${sign}</g>`;
  });
  const ticks = around(48, (turn) => {
    const [x1, y1] = polar(c, rim - 2, turn + Math.PI / 48);
    const [x2, y2] = polar(c, rim - 9, turn + Math.PI / 48);
    return `<path d="M${x1.toFixed(1)} ${y1.toFixed(1)}L${x2.toFixed(1)} ${y2.toFixed(1)}"/>`;
  });
  return `<g fill="none" stroke="currentColor"><circle cx="${c}" cy="${c}" r="${rim}" stroke-width="5"/>
      <circle cx="${c}" cy="${c}" r="${rim - 12}" stroke-width="1.6"/><circle cx="${c}" cy="${c}" r="${band}" stroke-width="4"/>
      <circle cx="${c}" cy="${c}" r="${band - 9}" stroke-width="1.4" stroke-dasharray="3 7"/>
      <g stroke-width="2">${ticks}</g></g><g fill="currentColor">${signs}</g>`;
}

/** The inner ring: the sun, the moon and the star of the three emblems, joined by a six-pointed knot. */
function innerMarks(size) {
  const c = size / 2;
  const rim = c - 16;
  const knot = [0, 1].map((half) => {
    const corners = [0, 1, 2].map((k) => polar(c, rim - 34, ((k * 2 + half) * Math.PI) / 3));
    return `<path d="M${corners.map(([x, y]) => `${x.toFixed(1)} ${y.toFixed(1)}`).join('L')}Z"/>`;
  });
  const places = [0, 1, 2].map((k) => polar(c, rim - 2, (k * 2 * Math.PI) / 3 + Math.PI / 3));
  const seals = places.map(([x, y]) => `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="27"/>`);
  const emblems = [
    sun(places[0][0], places[0][1], 10),
    crescent(places[1][0], places[1][1], 15),
    star(places[2][0], places[2][1], 17, 7),
  ];
  return `<g fill="none" stroke="currentColor"><circle cx="${c}" cy="${c}" r="${rim}" stroke-width="4.5"
      stroke-dasharray="${(rim * 2 * Math.PI) / 3 - 64} 64" stroke-dashoffset="${(rim * 2 * Math.PI) / 12 - 32}"/>
      <circle cx="${c}" cy="${c}" r="${rim - 34}" stroke-width="1.6"/><g stroke-width="3">${knot.join('')}</g>
      <g stroke-width="3.5">${seals.join('')}</g><circle cx="${c}" cy="${c}" r="22" stroke-width="3"/></g>
    <g fill="currentColor" color="currentColor">${emblems.join('')}</g>
    <circle cx="${c}" cy="${c}" r="9" fill="currentColor"/>`;
}

const MARKS = { outer: [OUTER_RING, outerMarks], inner: [INNER_RING, innerMarks] };

/** A ring painted in wet blue, lit from its own core: a dark edge, the blue, and a pale line down its middle. */
export function ring(which) {
  const [size, marks] = MARKS[which];
  const drawn = marks(size);
  return `<filter id="paint-edge" x="-5%" y="-5%" width="110%" height="110%"><feMorphology operator="dilate" radius="1.6"/>
      <feGaussianBlur stdDeviation="1.2"/></filter>
    <filter id="paint-core" x="-5%" y="-5%" width="110%" height="110%"><feMorphology operator="erode" radius="0.9"/></filter>
    <g color="#0c2a66" filter="url(#paint-edge)" opacity=".8">${drawn}</g>
    <g color="${BLUE}">${drawn}</g><g color="${PALE}" filter="url(#paint-core)" opacity=".85">${drawn}</g>`;
}

/** The glow of a ring: its marks, blurred wide and pale, so that the glow turns with it. */
export function glow(which) {
  const [size, marks] = MARKS[which];
  return `<filter id="ring-glow" x="-10%" y="-10%" width="120%" height="120%"><feGaussianBlur stdDeviation="9"/></filter>
    <radialGradient id="ring-haze"><stop offset=".55" stop-color="#7fd0ff" stop-opacity="0"/>
      <stop offset=".85" stop-color="#7fd0ff" stop-opacity=".35"/><stop offset="1" stop-color="#7fd0ff" stop-opacity="0"/>
    </radialGradient><circle cx="${size / 2}" cy="${size / 2}" r="${size / 2}" fill="url(#ring-haze)"/>
    <g color="#a8e4ff" filter="url(#ring-glow)">${marks(size)}</g>`;
}

/** White at the heart and warm at the rim, opaque far enough out that at six times its size it fills the screen. */
export function light() {
  const r = LIGHT / 2;
  return `<radialGradient id="light"><stop stop-color="#ffffff"/><stop offset=".6" stop-color="#fffaf0"/>
      <stop offset=".8" stop-color="#ffefc4" stop-opacity=".9"/><stop offset="1" stop-color="#ffe2a0" stop-opacity="0"/>
    </radialGradient><circle cx="${r}" cy="${r}" r="${r}" fill="url(#light)"/>`;
}
