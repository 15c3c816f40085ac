// Emma and Greg. Their faces come from the ToonHead package, in its square of 768, and their clothes are drawn below.
import { createAvatar } from '@dicebear/core';
import * as toonHead from '@dicebear/toon-head';
import { renderSvg } from '../lib/svg.mjs';

const INK = '#24140e';
const FIGURE = { left: 34, top: 70, width: 700, height: 1230 };
const FIGURE_ZOOM = 0.345;
const BUST = { left: 74, top: 80, width: 620, height: 760 };

function face({ hair, rearHair, beard, eyebrows, hairColor, skin }) {
  const avatar = createAvatar(toonHead, {
    size: 768,
    hair: [hair],
    rearHair: [rearHair ?? 'neckHigh'],
    rearHairProbability: rearHair ? 100 : 0,
    beard: [beard ?? 'chin'],
    beardProbability: beard ? 100 : 0,
    eyes: ['happy'],
    mouth: ['smile'],
    eyebrows: [eyebrows],
    clothes: ['tShirt'],
    hairColor: [hairColor],
    skinColor: [skin],
  });
  return avatar.toString().replace(/<metadata.*<\/metadata>/s, '');
}

const shape = (fill, d) => `<path d="${d}" fill="${fill}" stroke="${INK}" stroke-width="3" stroke-linejoin="round"/>`;
const crease = (d, width = 5) =>
  `<path d="${d}" fill="none" stroke="${INK}" stroke-opacity=".35" stroke-width="${width}" stroke-linecap="round"/>`;
const shade = (d) => `<path d="${d}" fill="${INK}" opacity=".22"/>`;
const bothSides = (markup) => `${markup}<g transform="matrix(-1 0 0 1 768 0)">${markup}</g>`;
const button = (x, y, fill) =>
  `<circle cx="${x}" cy="${y}" r="12" fill="${fill}" stroke="${INK}" stroke-width="3"/>
   <circle cx="${x - 3}" cy="${y - 4}" r="4" fill="#fff" opacity=".5"/>`;

/** A belted green raincoat, a mustard scarf, and the notebook that she is never without. */
function emmaClothes(skin) {
  const [coat, facing, scarf] = ['#2f6b58', '#3f836c', '#d9a03a'];
  const coatHalf = `
    ${shape(coat, 'M385 640 325 622Q240 640 190 682Q160 712 168 790L226 1090 176 1310H385')}
    ${shape(facing, 'M326 612 262 648 246 730 292 738 268 776 384 900V800Z')}
    ${crease('M260 1170 238 1300M318 1175 308 1300')}`;
  const hangingArm = `
    ${shape(coat, 'M572 678Q620 700 634 800Q664 980 644 1100L590 1230 520 1200 556 1060 540 820Z')}
    ${crease('M566 1040Q600 1050 630 1030M560 1076Q590 1090 622 1078')}
    ${shape(facing, 'M498 1168 606 1212 596 1246 486 1200Z')}
    ${shape(coat, 'M492 1202 590 1244 574 1310H480Z')}`;
  const belt = `
    ${shape('#5a3820', 'M222 1086Q384 1110 546 1086L552 1140Q384 1166 216 1140Z')}
    <rect x="352" y="1092" width="64" height="66" rx="10" fill="none" stroke="#e2b656" stroke-width="11"/>`;
  const neckwear = `
    ${shape(scarf, 'M352 690 330 850 372 836 384 800 398 850 440 838 416 690Z')}
    ${shape(scarf, 'M326 606Q384 640 442 606L458 650Q430 712 384 722Q338 712 310 650Z')}
    ${crease('M328 646Q384 690 440 646M384 724V796')}`;
  const notebook = `<g transform="rotate(10 370 930)">
    ${shape('#eadcb8', 'M296 826H468V1044H296Z')}${shape('#7c2a28', 'M280 818H456V1036H280Z')}
    ${shade('M280 818H304V1036H280Z')}
    <rect x="320" y="846" width="112" height="58" rx="6" fill="#e6d2a0" stroke="#c89a40" stroke-width="5"/>
    ${crease('M336 866H416M336 884H396')}${shape('#e8b838', 'M424 770 432 748 440 770V818H424Z')}</g>`;
  const holdingArm = `
    ${shape(coat, 'M196 678Q146 700 134 800Q104 950 112 1030Q124 1104 200 1090L320 1040 296 950 220 968 232 820Z')}
    ${crease('M220 968Q190 976 164 1000M206 940 170 950')}
    ${shape(facing, 'M274 950 310 940 338 1038 300 1054Z')}
    ${shape(skin, 'M314 956Q334 924 366 920Q384 922 372 940L418 940Q436 950 420 962Q440 974 422 986Q436 1000 416 1008Q420 1024 400 1026L334 1026Z')}
    ${crease('M420 962 380 964M422 986 382 986M416 1008 382 1006', 3)}`;
  const buttons = [930, 1020].map((y) => button(492, y, '#e2b656')).join('');
  return bothSides(coatHalf) + belt + buttons + hangingArm + neckwear + notebook + holdingArm;
}

/** A tweed jacket with leather elbows, a waistcoat, a bow tie that is never straight, and spectacles. */
function gregClothes(skin) {
  const [tweed, lapel, waistcoat, shirt] = ['url(#tweed)', '#96683a', '#34496c', '#efe6d2'];
  const weave = `<pattern id="tweed" width="56" height="56" patternUnits="userSpaceOnUse">
    <rect width="56" height="56" fill="#80552e"/>
    <path d="M0 14H56M14 0V56" stroke="#5e3a1e" stroke-width="9" opacity=".4"/>
    <path d="M0 42H56M42 0V56" stroke="#d8a860" stroke-width="2.5" opacity=".4"/></pattern>`;
  const underneath = `
    ${shape('#3a322e', 'M220 1150H548L560 1310H208Z')}${shape(shirt, 'M326 616H442L500 900H268Z')}
    ${shape(waistcoat, 'M300 660 384 850 468 660 530 1170 430 1226 384 1180 338 1226 238 1170Z')}
    ${crease('M384 850V1180')}${[900, 980, 1060, 1140].map((y) => button(398, y, '#e2b656')).join('')}
    <path d="M398 1060Q440 1120 490 1050" fill="none" stroke="#e2b656" stroke-width="7" stroke-dasharray="9 4"/>`;
  const jacketHalf = `
    ${shape(tweed, 'M326 618Q230 636 172 676Q146 720 160 820L196 1090 176 1310H262Q312 1200 314 1000Z')}
    ${shape(lapel, 'M328 610 268 644 244 738 282 750 252 790 314 1000Q330 800 328 610Z')}
    ${shape(shirt, 'M334 600 384 652 346 700 316 636Z')}`;
  const pocketedArm = `
    ${shape(tweed, 'M178 672Q124 696 108 810Q72 980 88 1060Q120 1160 176 1232L252 1186 186 1040 214 820Z')}
    ${shape('#4a2c18', 'M88 980Q128 990 132 1050Q132 1090 108 1110Q78 1060 88 980Z')}
    ${crease('M186 1040 148 1020M190 1000 158 990')}${shape(lapel, 'M170 1216 262 1166 274 1196 180 1248Z')}`;
  const lapelArm = `
    ${shape(tweed, 'M590 672Q644 696 660 810Q690 960 680 1040Q664 1110 596 1086L486 950 556 890 578 920 556 820Z')}
    ${shape('#4a2c18', 'M682 984Q640 990 628 1040Q626 1076 640 1088Q686 1064 682 984Z')}
    ${crease('M578 920 612 966')}${shape(shirt, 'M482 946 550 886 534 868 466 928Z')}
    ${shape(skin, 'M472 922Q436 902 428 880Q414 862 430 854Q420 834 440 830Q440 810 462 814L478 822Q474 792 492 794Q508 806 512 832L530 872Z')}
    ${crease('M430 854 462 874M440 830 476 852M436 888 456 898', 3)}`;
  const bowTie = `<g transform="rotate(-9 384 664)">
    ${bothSides(shape('#a8302c', 'M384 664 318 630Q304 664 318 700Z') + crease('M366 660 336 650M366 670 336 680', 3))}
    <rect x="368" y="646" width="32" height="38" rx="9" fill="#c03c34" stroke="${INK}" stroke-width="3"/></g>`;
  const spectacles = bothSides(`<g fill="none" stroke="#3a2414" stroke-width="10" stroke-linecap="round">
    <circle cx="304" cy="404" r="58" fill="#dff0ff" fill-opacity=".12"/><path d="M362 396Q372 386 384 386M246 396 222 388"/>
    </g>`);
  return weave + underneath + bothSides(jacketHalf) + pocketedArm + lapelArm + bowTie + spectacles;
}

const HEROES = {
  emma: {
    looks: { hair: 'sideComed', rearHair: 'longWavy', eyebrows: 'neutral', hairColor: '96401e', skin: 'f1c3a5' },
    clothes: emmaClothes,
  },
  gary: {
    looks: { hair: 'undercut', beard: 'chin', eyebrows: 'happy', hairColor: '4a3020', skin: 'e0ac8c' },
    clothes: gregClothes,
  },
};

// Warm light from the left and shadow on the right round the flat drawing, and a dark halo parts it from any scene.
const LIGHTING = `<filter id="lighting" x="-10%" y="-10%" width="120%" height="120%" color-interpolation-filters="sRGB">
  <feGaussianBlur in="SourceAlpha" stdDeviation="30"/><feOffset dx="-40" dy="-8" result="lit"/>
  <feFlood flood-color="#2a1030" flood-opacity=".55"/><feComposite in2="lit" operator="out"/>
  <feComposite in2="SourceGraphic" operator="atop"/>
  <feDropShadow dx="-5" dy="-3" stdDeviation="2" flood-color="#ffd890"/>
  <feDropShadow dx="0" dy="0" stdDeviation="12" flood-color="#100804" flood-opacity=".8"/></filter>`;

function draw(name, { left, top, width, height }, zoom) {
  const { looks, clothes } = HEROES[name];
  const hem = '<rect x="200" y="1304" width="368" height="120"/>'; // Keeps the shading off the cut at the bottom.
  const figure = `<g filter="url(#lighting)">${hem}${face(looks)}${clothes(`#${looks.skin}`)}</g>`;
  return renderSvg(width, height, `${LIGHTING}<g transform="translate(${-left} ${-top})">${figure}</g>`, zoom);
}

/** The pictures "emma" and "gary", down to the hips, to stand on the bottom edge of the screen. */
export function heroFigures() {
  return { emma: draw('emma', FIGURE, FIGURE_ZOOM), gary: draw('gary', FIGURE, FIGURE_ZOOM) };
}

/** The same two as head and shoulders, `height` pixels high. */
export function heroBusts(height) {
  return { emma: draw('emma', BUST, height / BUST.height), gary: draw('gary', BUST, height / BUST.height) };
}
