// The kingdom of Greg's bedtime story, with its dragon.
import { box, cloud, fill, flecks, foliage, halo, line, oval, placed, times, wash } from './strokes.mjs';

const LEAVES = ['#24401c', '#48702c', '#8ca844'];
const [STONE, SHADED_STONE] = ['#ecd4b0', '#a08490'];

const battlements = (left, top, count) => times(count, (i) => box(STONE, left + i * 14, top - 8, 8, 9));

function tower(height, roof) {
  return `${box(STONE, -18, -height, 36, height)}${box(SHADED_STONE, 6, -height, 12, height)}
    ${fill(roof, `M-25 ${-height}L0 ${-height - 54}L25 ${-height}Z`)}
    ${fill('#201038', `M8 ${-height}L0 ${-height - 54}L25 ${-height}Z`, 0.35)}
    ${line('#40281c', 1.5, `M0 ${-height - 52}v-20`)}${fill('#f4c030', `M0 ${-height - 72}l22 5-22 6Z`)}
    ${line('#40283c', 6, `M-5 ${-height + 18}v9`)}`;
}

function castle() {
  const teeth = times(5, (i) => fill('#f8f0dc', `M${-17 + i * 7} -34l3.5 12 3.5 -12Z`));
  return `${placed(-46, 0, 1, tower(130, '#38589c'))}${placed(52, 0, 1, tower(112, '#38589c'))}
    ${placed(4, 0, 1.15, tower(138, '#b43c34'))}${box('#dcc0a0', -104, -62, 208, 62)}${battlements(-102, -62, 15)}
    ${placed(-108, 4, 1, tower(84, '#b43c34'))}${placed(108, 4, 1, tower(84, '#b43c34'))}
    ${fill('#38202c', 'M-19 0V-30Q0 -58 19 -30V0Z')}${teeth}
    ${[-62, 48].map((x) => fill('#b43c34', `M${x} -54h15v30l-7.5 -7-7.5 7Z`)).join('')}`;
}

const cottage = () =>
  box('#f4e4c4', -22, -30, 44, 30) +
  line('#54341c', 2, 'M-22 -15H22M-8 0V-30M8 0V-30M-22 0-8 -15M22 0 8 -15') +
  fill('#9c5428', 'M-28 -29-14 -52H14L28 -29Z');

const dragon = () =>
  fill('#2c6c4c', 'M-4 0-30 -44Q-14 -34-8 -42Q2 -30 12 -36L14 0Z') +
  line('#3c8c58', 10, 'M-22 6Q6 14 22 -2Q28 -12 38 -10') +
  line('#3c8c58', 4, 'M-22 6Q-44 0-52 16L-62 12') +
  fill('#ff9c30', 'M44 -10 70 -18 62 -9 72 -2Z');

export default function medieval(random) {
  return `${wash(0, 290, ['#4864ac', '#c0a4c8', '#ffd0a0'])}${halo('#fff0c0', 110, 210, 150)}
    ${cloud(random, 470, 130, 84, ['#b890b4', '#ffe4d0'])}${cloud(random, 90, 140, 56, ['#d8a8b4', '#fff0d8'])}
    ${fill('#8880b4', 'M0 250 60 200 120 240 190 190 420 230 500 176 600 236V320H0Z')}
    ${fill('#f4ecf8', 'M478 191 500 176 526 192 506 188 498 196Z')}
    ${fill('#6c9440', 'M0 290Q130 270 190 256H450Q520 276 600 280V400H0Z')}
    ${flecks(random, 800, [284, 400], ['#98b850', '#48702c', '#7ca444'], [1, -8])}
    ${oval('#7c5430', 320, 272, 168, 19)}${placed(320, 262, 1, castle())}
    ${fill('#e4c898', 'M302 262H338Q350 310 300 340Q250 370 290 400H150Q170 350 250 322Q306 300 302 262Z')}
    ${[
      [110, 304, 0.8],
      [160, 318, 1],
      [440, 328, 1],
      [494, 314, 0.8],
      [396, 348, 1.15],
    ]
      .map((at) => placed(...at, cottage()))
      .join('')}
    ${foliage(random, 24, 330, 72, LEAVES)}${foliage(random, 580, 350, 70, LEAVES)}
    ${times(60, () => oval(random.pick(['#e8402c', '#fff0c0']), random(330, 540), random(362, 398), 2.2))}
    ${placed(120, 76, 1, dragon())}`;
}
