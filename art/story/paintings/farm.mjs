// Nell's farm at harvest time, with the windmill and her swing.
import { box, cloud, fill, flecks, foliage, halo, line, oval, placed, times, wash } from './strokes.mjs';

const LEAVES = ['#35481e', '#62782a', '#b4a83c'];

function windmill() {
  const slats = times(7, (i) => line('#5a3a20', 1.2, `M0 ${-28 - i * 12}H22`));
  const sail = `${box('#f4e4bc', 0, -102, 22, 76)}${slats}${line('#4a2c18', 3.5, 'M0 0V-106')}`;
  return `${fill('#eedab0', 'M-20 -112H20L36 0H-36Z')}${fill('#a88460', 'M6 -112H20L36 0H12Z')}
    ${fill('#7c3422', 'M-26 -110Q0 -156 26 -110Z')}${fill('#4a2c18', 'M-12 0V-20Q-4 -32 4 -20V0Z')}
    ${box('#4a2c18', -8, -66, 9, 13)}
    <g transform="translate(-4 -112)">${times(4, (i) => `<g transform="rotate(${28 + i * 90})">${sail}</g>`)}</g>`;
}

function farmhouse() {
  return `${box('#f2e2bc', -50, -44, 62, 44)}${fill('#b89a70', 'M12 0V-44L36 -76 60 -44V0Z')}
    ${box('#7a4430', -30, -92, 11, 24)}${fill('#a83c24', 'M-58 -42-34 -78H36L12 -42Z')}
    ${line('#5c2416', 4, 'M36 -77 64 -40')}${box('#3c5a58', -26, -28, 14, 28)}
    ${[-44, -4, 30].map((x) => box('#503420', x, -32, 12, 15) + box('#ffd870', x + 2, -30, 8, 11)).join('')}`;
}

const haystack = () =>
  oval('#7c5418', 14, 0, 34, 5, 0.6) +
  fill('#e8b84c', 'M-24 0Q-22 -40 0 -44Q22 -40 24 0Z') +
  fill('#a87424', 'M0 -44Q22 -40 24 0H6Q12 -24 0 -44Z');

const pumpkin = () =>
  oval('#a8400c', 0, 0, 17, 13) +
  oval('#e87818', -2, -1, 11, 12) +
  oval('#ffa440', -4, -2, 4, 10) +
  line('#3c4818', 3, 'M0 -12 3 -18');

export default function farm(random) {
  const sky = wash(0, 260, ['#4c84b4', '#a8c4c4', '#ffe0a0']) + halo('#fff4c8', 250, 170, 130);
  const clouds = [
    [210, 60, 60],
    [520, 50, 70],
    [340, 110, 40],
  ];
  const posts = times(7, (i) => line('#54341c', 5 - i * 0.4, `M${590 - i * 34} ${384 - i * 12}v${-44 + i * 4}`));
  return `${sky}${oval('#fffbe8', 250, 172, 20)}
    ${clouds.map(([x, y, size]) => cloud(random, x, y, size, ['#d8b8a8', '#fff2dc'])).join('')}
    ${fill('#8c9ca4', 'M0 214Q90 180 190 208T400 196T600 190V400H0Z')}
    ${fill('#8c9c48', 'M0 236Q120 214 270 234Q440 196 600 222V400H0Z')}
    ${times(7, (i) => foliage(random, 100 + i * 42 + random(-9, 9), 230, random(10, 18), LEAVES))}
    ${fill('#d8a43c', 'M0 268Q200 244 360 252Q480 226 600 250V400H0Z')}
    ${flecks(random, 1300, [262, 400], ['#f4d070', '#b47c24', '#e8bc50', '#946420'], [2, -11])}
    ${fill('#ecd4a0', 'M218 270Q300 290 250 330Q200 370 214 400H340Q290 366 318 330Q346 286 236 270Z')}
    ${placed(456, 256, 1, windmill())}${placed(236, 272, 0.9, farmhouse())}
    ${[
      [372, 284, 0.6],
      [540, 290, 0.75],
      [150, 300, 0.8],
    ]
      .map((at) => placed(...at, haystack()))
      .join('')}
    ${posts}${line('#6c4424', 3, 'M600 352 386 296M600 372 386 306')}
    ${fill('#3c2614', 'M8 400Q40 300 24 130H58Q52 300 82 400Z')}${line('#3c2614', 11, 'M44 170Q90 130 150 128')}
    ${line('#e8d8a8', 1.6, 'M102 136V322M132 130V322')}${line('#5c3418', 6, 'M96 324H138')}
    ${foliage(random, 40, 70, 100, LEAVES)}${foliage(random, 130, 96, 42, LEAVES)}
    ${[
      [400, 372, 1],
      [446, 388, 1.3],
      [372, 392, 0.9],
      [150, 384, 1.1],
    ]
      .map((at) => placed(...at, pumpkin()))
      .join('')}`;
}
