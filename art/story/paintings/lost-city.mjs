// The stepped temple in the jungle, where the blue comes from.
import { box, fill, flecks, foliage, halo, line, oval, placed, times, wash } from './strokes.mjs';

const FAR_LEAVES = ['#4c8474', '#6ca07c', '#9cc08c'];
const NEAR_LEAVES = ['#0e2c20', '#245430', '#5c9038'];

function temple() {
  const tier = (i) => {
    const [half, y] = [150 - i * 24, -i * 28];
    const carvings = times(Math.floor(half / 9), (n) => box('#38b4f4', -half + 16 + n * 17, y - 17, 7, 6));
    return `${fill('#c8b07c', `M${-half} ${y}l7 -28H${half - 7}l7 28Z`)}
      ${fill('#54543c', `M24 ${y}v-28H${half - 7}l7 28Z`, 0.55)}${carvings}
      ${line('#ecdca4', 3, `M${-half + 5} ${y - 27}H${half - 5}`)}`;
  };
  const steps = times(20, (i) => line('#7c6c48', 1.6, `M${-33 + i * 0.8} ${-3 - i * 7}H${33 - i * 0.8}`));
  return `${times(5, tier)}${fill('#e4d098', 'M-36 0-18 -140H18L36 0Z')}${steps}
    ${box('#c8b07c', -34, -180, 68, 40)}${box('#847850', 16, -180, 18, 40)}${box('#a89060', -40, -188, 80, 9)}
    ${halo('#58c8ff', 0, -156, 54)}${box('#b8f0ff', -10, -170, 20, 30)}`;
}

function frond(turn, color) {
  const leaflets = times(14, (i) => line(color, 4, `M${i * 8} ${(i * i) / 6}l10 ${-20 + i}m-10 ${20 - i}l6 ${22 - i}`));
  return `<g transform="rotate(${turn})">${leaflets}</g>`;
}

export default function lostCity(random) {
  const ferns = [-110, -80, -50, -22].map((turn, i) => frond(turn, i % 2 ? '#3c7c34' : '#164428')).join('');
  const vine = () => line('#1c4024', 2, `M${random(0, 600)} 0q${random(-14, 14)} 40 0 ${random(30, 90)}`);
  return `${wash(0, 300, ['#6cb0b0', '#d8e4b0', '#f4ecb8'])}${halo('#fffcd8', 190, 60, 170)}
    ${fill('#84b0a4', 'M0 200 70 110 130 170 220 130 330 190 420 90 470 110 600 60V320H0Z')}
    ${fill('#547c70', 'M440 320 456 140Q520 110 600 120V320Z')}
    ${times(26, () => line(random.pick(['#e8fcff', '#a4dcec']), 3, `M${random(486, 522)} ${random(126, 200)}v110`))}
    ${times(12, (i) => foliage(random, i * 40, random(225, 265), 46, FAR_LEAVES))}
    ${wash(300, 400, ['#68b8b0', '#1c6474', '#103c48'])}${flecks(random, 260, [316, 400], ['#a4e4e0', '#2c8490'], [18, 0])}
    ${oval('#f0ffff', 504, 304, 46, 12, 0.7)}${oval('#3c6430', 270, 314, 196, 16)}${placed(276, 312, 1, temple())}
    ${[
      [136, 298],
      [178, 258],
      [404, 300],
      [352, 228],
    ]
      .map(([x, y]) => foliage(random, x, y, 20, NEAR_LEAVES))
      .join('')}
    ${fill('#fff8c8', 'M120 0H170L330 330H220Z', 0.14)}${line('#241c14', 26, 'M20 400Q50 200 14 0')}${times(16, vine)}
    ${foliage(random, 20, 20, 96, NEAR_LEAVES)}${foliage(random, 590, 6, 84, NEAR_LEAVES)}
    ${placed(30, 410, 1.3, ferns)}${placed(580, 414, '-1.2 1.2', ferns)}
    ${[
      [400, 70],
      [426, 56],
      [378, 52],
    ]
      .map(([x, y]) => line('#d8402c', 3, `M${x - 9} ${y - 4}l9 5 9 -6`))
      .join('')}`;
}
