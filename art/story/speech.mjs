// The box the heroes talk in: a parchment card in a brass rim, with a tail at its lower right that points down at
// Greg. The screens mirror it for Emma, and turn it upside down when it stands at the bottom of the screen, at 0.8
// of its height. Either way its card holds three lines of the 30-point type, and the tail clears the button.
import { COLORS, rivet } from '../interface/kit.mjs';

export const SPEECH_BOX = { width: 700, height: 196 };

/** The card's outline, tail included: the body runs from `top` to `bottom`, the tail's tip is at (`tipX`, `tipY`). */
function outline({ left, top, right, bottom, radius, tail }) {
  const [from, to, tipX, tipY] = tail;
  return `M${left + radius} ${top}H${right - radius}Q${right} ${top} ${right} ${top + radius}
    V${bottom - radius}Q${right} ${bottom} ${right - radius} ${bottom}H${to}L${tipX} ${tipY}L${from} ${bottom}
    H${left + radius}Q${left} ${bottom} ${left} ${bottom - radius}V${top + radius}Q${left} ${top} ${left + radius} ${top}Z`;
}

export function speechBox() {
  const { width } = SPEECH_BOX;
  const rim = outline({ left: 5, top: 5, right: width - 5, bottom: 143, radius: 20, tail: [596, 646, 688, 192] });
  const card = outline({ left: 12, top: 12, right: width - 12, bottom: 136, radius: 14, tail: [605, 638, 676, 181] });
  const corners = [
    [22, 22],
    [width - 22, 22],
    [22, 126],
    [width - 22, 126],
  ];
  return `<path d="${rim}" fill="#000" filter="url(#shadow-m)"/>
    <path d="${rim}" fill="url(#brass)" stroke="${COLORS.brassDark}" stroke-width="1.4" filter="url(#bevel-2)"/>
    <path d="${card}" fill="${COLORS.parchment}" filter="url(#paper-light)"/>
    <path d="${card}" fill="url(#vignette)" opacity=".3"/>
    <path d="${card}" fill="#000" filter="url(#recess-s)"/>
    ${corners.map(([x, y]) => rivet(x, y, 2.8)).join('')}`;
}
