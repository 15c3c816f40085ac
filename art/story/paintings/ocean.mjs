// The ship that Ambrose always promised, and two deck chairs on the beach.
import { cloud, fill, flecks, halo, line, oval, placed, times, wash } from './strokes.mjs';

function mast(x, height) {
  const sail = (i) => {
    const [half, top, drop] = [34 - i * 8, -34 - height * 0.29 * (i + 1), height * 0.26];
    const belly = `M${x - half} ${top}H${x + half}q14 ${drop / 2} 4 ${drop}q${-half} -9 ${-2 * half - 4} 0q10 ${-drop / 2} 0 ${-drop}`;
    return fill(i % 2 ? '#fff0d4' : '#f4d4b0', belly) + line('#40241c', 2, `M${x - half - 3} ${top}H${x + half + 3}`);
  };
  return (
    line('#40241c', 3.5, `M${x} -20V${-40 - height}`) +
    times(3, sail) +
    fill('#c83830', `M${x} ${-40 - height}l24 4-24 6Z`)
  );
}

function ship() {
  return `${line('#40241c', 1, 'M-96 -44-40 -170 30 -190 140 -50')}${mast(-40, 130)}${mast(30, 150)}
    ${fill('#ffe8c8', 'M74 -132Q104 -90 128 -52L76 -44Q86 -90 74 -132Z')}${line('#40241c', 3, 'M90 -28 142 -50')}
    ${fill('#54281c', 'M-100 -48H-62V-30Q20 -18 104 -36Q92 0 66 8H-78Q-98 -10-100 -48Z')}
    ${line('#e8b450', 3, 'M-94 -22Q10 -6 96 -24')}${times(3, (i) => oval('#ffd878', -90 + i * 10, -36, 2.6, 4))}`;
}

const deckChair = (stripe) =>
  oval('#8c6448', -4, 2, 30, 4, 0.5) +
  line('#5c3820', 3, 'M-20 -46 22 0M-22 0 20 -22M-14 -38-24 0') +
  line('#fff4e0', 11, 'M-16 -44Q-6 -14 18 -21') +
  line(stripe, 4, 'M-16 -44Q-6 -14 18 -21');

export default function ocean(random) {
  const glitter = () => {
    const y = random(232, 340);
    return line('#fff0b4', 2, `M${160 + random(-1, 1) * (y - 205) * 0.55} ${y}h${random(6, 20)}`);
  };
  const shore = 'M0 318Q120 322 220 352T460 400';
  return `${wash(0, 232, ['#34508c', '#c888a0', '#ffc880'])}${halo('#fff0b4', 170, 206, 160)}${oval('#fff8dc', 170, 208, 28)}
    ${[
      [90, 90, 74],
      [300, 50, 56],
      [540, 120, 70],
    ]
      .map((at) => cloud(random, ...at, ['#9c7098', '#ffd0b0']))
      .join('')}
    ${wash(230, 400, ['#7c84a4', '#24749c', '#1c8c98'])}
    ${flecks(random, 900, [234, 400], ['#58b0c4', '#185484', '#e4b0a0', '#2c84ac'], [16, 0])}${times(80, glitter)}
    ${oval('#143c5c', 404, 296, 96, 12, 0.6)}${placed(404, 284, 1.08, ship())}
    ${line('#e8f8f8', 3, 'M300 292q20 6 40 0t40 2 40 -1 40 0 34 -4')}
    ${fill('#e8c490', `${shore}H0Z`)}${line('#c49c74', 14, shore)}${placed(4, -7, 1, line('#f8fcf4', 6, shore))}
    ${placed(62, 378, 1, deckChair('#c83830'))}${placed(128, 386, 1, deckChair('#2c64b4'))}
    ${[
      [250, 120],
      [276, 104],
      [228, 100],
    ]
      .map(([x, y]) => line('#fff8ec', 2, `M${x - 9} ${y}q5 -6 9 1q4 -7 9 -1`))
      .join('')}`;
}
