// Tinder Gulch by moonlight, with one lamp left burning in the opera house.
import { box, cloud, fill, flecks, halo, line, oval, placed, times, wash } from './strokes.mjs';

const DARK = '#181428';

/** A false-fronted wooden house, standing on the origin. */
function storefront(width, height, color, windowColor = DARK) {
  const boards = times(Math.floor(height / 9), (i) => line('#0005', 1, `M0 ${-4 - i * 9}H${width}`));
  const windows = times(3, (i) => box(windowColor, width * (0.12 + i * 0.29), -height * 0.78, width * 0.17, 24));
  const posts = times(4, (i) => line('#9088a8', 3, `M${-4 + (i * (width + 8)) / 3} 2V-44`));
  return `${box(color, 0, -height, width, height)}${box(color, width * 0.25, -height - 16, width / 2, 18)}${boards}
    ${line('#b4b0d0', 3, `M-3 ${-height}H${width / 4}V${-height - 16}H${width * 0.75}V${-height}H${width + 3}`)}
    ${windows}${box('#0006', 0, -46, width, 46)}${box(windowColor, width * 0.4, -36, width * 0.2, 36)}
    ${fill('#342c48', `M0 -58H${width}L${width + 10} -44H-10Z`)}${posts}`;
}

const waterTower = () =>
  line(DARK, 3, 'M-20 0-13 -70M20 0 13 -70M-19 -8 15 -42-13 -70M19 -8-15 -42 13 -70') +
  box('#342c4c', -20, -104, 40, 36) +
  fill(DARK, 'M-25 -104 0 -122 25 -104Z');

const cactus = () => line('#1c3434', 13, 'M0 0V-100M0 -40H-22V-72M0 -56H22V-86') + line('#4c7468', 2, 'M4 -4V-100');

const wheel = () =>
  `<circle r="26" fill="none" stroke="#7c6c78" stroke-width="5"/>` +
  times(6, (i) => `<g transform="rotate(${i * 30})">${line('#7c6c78', 2.4, 'M-25 0H25')}</g>`);

export default function ghostTown(random) {
  const stars = times(70, () => oval('#f4f0ff', random(0, 600), random(0, 170), random(0.6, 1.6)));
  return `${wash(0, 270, ['#14183c', '#3c3874', '#b87484'])}${stars}
    ${halo('#c8d4ff', 420, 84, 120)}${oval('#f8f4dc', 420, 84, 34)}${oval('#d8d4c0', 410, 78, 8)}
    ${cloud(random, 480, 118, 64, ['#3c386c', '#8884b4'])}${cloud(random, 130, 60, 60, ['#282854', '#545088'])}
    ${fill('#4c3c68', 'M0 230 30 170H110L130 226 270 232 292 186H340L352 214 380 236 500 222 520 160H600V300H0Z')}
    ${wash(252, 400, ['#7c6484', '#54446c', '#2c2440'])}
    ${flecks(random, 400, [258, 400], ['#9480a0', '#3c3054', '#6c5880'], [14, 0])}
    ${line('#30284480', 4, 'M340 258Q330 320 250 400M356 258Q380 330 380 400')}
    ${placed(392, 262, 0.9, waterTower())}${placed(272, 268, 0.5, storefront(100, 110, '#54486c'))}
    ${placed(408, 276, 0.62, storefront(100, 116, '#4c5474'))}${placed(474, 306, 1, storefront(120, 124, '#584868'))}
    ${placed(-20, 326, 1, storefront(96, 130, '#444864'))}
    ${fill('#ffc060', 'M160 308H196L270 400H130Z', 0.3)}${placed(92, 308, 1.16, storefront(148, 150, '#7c5058', '#ffcc70'))}
    ${halo('#ffc868', 178, 284, 70)}${box('#d8c49c', 118, 212, 120, 20)}
    <text x="178" y="228" font-size="16" font-weight="700" text-anchor="middle" fill="#401c1c">OPERA HOUSE</text>
    ${placed(552, 404, 1.15, cactus())}${placed(60, 366, 1, wheel())}`;
}
