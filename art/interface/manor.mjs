// The title background: the manor on its rise above the lake at dusk, lit from within. One warm light falls from the
// windows, the lanterns and the last of the sunset behind the hills; the moon gives the cool fill. The right side is
// kept dark under the trees, where the menu's buttons stand, and the bottom left dark for the greeting.

export const STAGE = { width: 1024, height: 600 };
const WATERLINE = 388;

const times = (count, make) => Array.from({ length: count }, (_, i) => make(i)).join('');
const poly = (points, fill, extra = '') => `<path d="M${points.join('L')}Z" fill="${fill}" ${extra}/>`;

function sky(random) {
  const stars = times(90, () => {
    const [x, y] = [random(0, 1024), random(0, 230) ** 1.1 / 1.3];
    return `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="${random(0.4, 1.3).toFixed(2)}" fill="#fff6e0"
      opacity="${random(0.3, 0.9).toFixed(2)}"/>`;
  });
  const streaks = times(9, (i) => {
    const y = 200 + i * 14 + random(-6, 6);
    const x = random(-100, 700);
    return `<ellipse cx="${x + 200}" cy="${y}" rx="${random(140, 300)}" ry="${random(5, 10)}" fill="url(#cloud-lit)"
      opacity="${random(0.35, 0.7).toFixed(2)}"/>`;
  });
  return `<linearGradient id="sky" x2="0" y2="1">
      <stop stop-color="#111a33"/><stop offset=".3" stop-color="#28305a"/><stop offset=".52" stop-color="#6a4a68"/>
      <stop offset=".64" stop-color="#c8705a"/><stop offset=".7" stop-color="#f0a860"/></linearGradient>
    <radialGradient id="sunset" cx=".4" cy=".64" r=".55"><stop stop-color="#ffe0a0" stop-opacity="1"/>
      <stop offset=".4" stop-color="#f09050" stop-opacity=".45"/><stop offset="1" stop-color="#f09050" stop-opacity="0"/>
    </radialGradient>
    <linearGradient id="cloud-lit" x2="0" y2="1"><stop stop-color="#5a4064"/><stop offset="1" stop-color="#f0a070"/>
    </linearGradient>
    <radialGradient id="moon-halo"><stop stop-color="#dfe8ff" stop-opacity=".5"/>
      <stop offset="1" stop-color="#dfe8ff" stop-opacity="0"/></radialGradient>
    <rect width="1024" height="${WATERLINE}" fill="url(#sky)"/>
    <rect width="1024" height="${WATERLINE}" fill="url(#sunset)"/>
    ${stars}
    <circle cx="700" cy="92" r="70" fill="url(#moon-halo)"/>
    <circle cx="700" cy="92" r="20" fill="#f4f0dc"/><circle cx="706" cy="88" r="17" fill="#e6e0c6" opacity=".5"/>
    ${streaks}`;
}

/** Two ranges of hills, paler with distance. */
function hills(random) {
  const ridge = (base, height, color, seed) => {
    const points = [`0 ${WATERLINE}`];
    for (let x = 0; x <= 1024; x += 32) {
      points.push(`${x} ${(base - height * (0.5 + 0.5 * Math.sin(x / 130 + seed)) - random(0, 8)).toFixed(1)}`);
    }
    points.push(`1024 ${WATERLINE}`);
    return poly(points, color);
  };
  return `${ridge(352, 46, '#4a3a5a', 1)}${ridge(372, 34, '#2c2540', 4)}`;
}

/** The manor: a hall of two floors with gables, a wing each side and a round tower, its windows lit. */
function manor(random) {
  const wall = 'url(#stone)';
  const roof = '#1c1824';
  const rim = '#f0a868';
  const windowsOf = (left, right, rows, width = 11, height = 17) =>
    rows
      .map((y) => {
        let markup = '';
        for (let x = left; x + width <= right; x += width + 12) {
          const lit = random.chance(0.8);
          markup += `<rect x="${x}" y="${y}" width="${width}" height="${height}" rx="${width / 2}"
            fill="${lit ? 'url(#window-light)' : '#1a1420'}" stroke="#120c10" stroke-width="1.5"/>`;
          if (lit)
            markup += `<rect x="${x + width / 2 - 0.6}" y="${y}" width="1.2" height="${height}" fill="#5a2c10"/>`;
        }
        return markup;
      })
      .join('');
  const gable = (x, y, w, h) =>
    `${poly([`${x - 6} ${y}`, `${x + w / 2} ${y - h}`, `${x + w + 6} ${y}`], roof)}
     ${poly([`${x - 6} ${y}`, `${x + w / 2} ${y - h}`, `${x + w + 6} ${y}`], 'url(#tiles)')}
     <path d="M${x - 6} ${y}L${x + w / 2} ${y - h}" stroke="${rim}" stroke-width="2" opacity=".7"/>
     <path d="M${x + w / 2} ${y - h}L${x + w + 6} ${y}" stroke="#9ab0e0" stroke-width="1.2" opacity=".35"/>`;
  const chimney = (x, y) =>
    `<rect x="${x}" y="${y}" width="12" height="34" fill="${roof}"/><rect x="${x - 2}" y="${y}" width="16" height="5"
      fill="#2a2430"/><path d="M${x + 6} ${y - 4}q-12 -20 4 -36q14 -16 -2 -34" fill="none" stroke="#8a8098"
      stroke-width="6" opacity=".18" stroke-linecap="round"/>`;
  const courses = times(
    14,
    (i) => `<path d="M226 ${254 + i * 8}H596" stroke="#15111c" stroke-width=".8" opacity=".5"/>`,
  );
  return `<linearGradient id="window-light" x2="0" y2="1"><stop stop-color="#ffe49a"/>
      <stop offset="1" stop-color="#f08a30"/></linearGradient>
    <pattern id="tiles" patternUnits="userSpaceOnUse" width="9" height="6">
      <path d="M0 5.5H9M4.5 0V5.5" stroke="#0c0a12" stroke-width=".8" opacity=".8"/></pattern>
    <linearGradient id="lawn" x2="0" y2="1"><stop stop-color="#2a3020"/><stop offset="1" stop-color="#12160e"/>
    </linearGradient>
    <linearGradient id="stone-light" x2="1" y2="0"><stop stop-color="#4e3a3e"/><stop offset=".5" stop-color="#2c2634"/>
      <stop offset="1" stop-color="#1e1e2c"/></linearGradient>
    <pattern id="stone" patternUnits="userSpaceOnUse" width="1024" height="600">
      <rect x="200" y="120" width="420" height="260" fill="url(#stone-light)"/>
      <rect x="200" y="120" width="420" height="260" filter="url(#stone-grain)"/></pattern>
    <filter id="stone-grain" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
      <feTurbulence type="fractalNoise" baseFrequency=".06 .12" numOctaves="3" seed="12"/>
      <feColorMatrix type="matrix" values="0 0 0 0 .08 0 0 0 0 .06 0 0 0 0 .1 1.2 0 0 0 -0.35"/></filter>
    <path d="M60 ${WATERLINE}Q220 334 400 334Q580 334 760 ${WATERLINE}Z" fill="url(#lawn)"/>
    ${chimney(330, 206)}${chimney(436, 212)}
    <rect x="230" y="282" width="74" height="80" fill="${wall}"/>${gable(230, 282, 74, 38)}
    <rect x="222" y="286" width="8" height="76" fill="#3a2a2c"/>
    <rect x="300" y="250" width="176" height="112" fill="${wall}"/>
    ${gable(300, 250, 86, 48)}${gable(390, 250, 86, 48)}
    <rect x="520" y="292" width="72" height="70" fill="${wall}"/>${gable(520, 292, 72, 34)}
    <rect x="592" y="296" width="9" height="66" fill="#12121a"/>
    <linearGradient id="tower" x2="1" y2="0"><stop stop-color="#5a4040"/><stop offset=".35" stop-color="#3a3040"/>
      <stop offset="1" stop-color="#141420"/></linearGradient>
    <rect x="474" y="198" width="50" height="164" fill="url(#tower)"/>
    <rect x="474" y="198" width="50" height="164" filter="url(#stone-grain)"/>
    ${poly(['468 200', '499 128', '530 200'], roof)}
    <path d="M468 200L499 128" stroke="${rim}" stroke-width="2" opacity=".8"/>
    <path d="M499 128V112" stroke="#2a2430" stroke-width="2"/><circle cx="499" cy="111" r="2.4" fill="#d8a050"/>
    <path d="M230 282V362M300 250V362" stroke="${rim}" stroke-width="1.5" opacity=".45"/>
    ${windowsOf(242, 300, [298, 330])}${windowsOf(312, 470, [266, 312])}
    ${windowsOf(488, 524, [214, 252, 290, 328])}${windowsOf(532, 590, [306, 336])}
    <path d="M378 362V336Q388 322 398 336V362Z" fill="url(#window-light)" stroke="#120c10" stroke-width="2"/>
    <rect x="296" y="300" width="182" height="4" fill="#1a1620"/>
    <g opacity=".55">${courses}</g>
    ${times(
      16,
      (i) => `<ellipse cx="${236 + i * 23 + random(-4, 4)}" cy="${364 + random(-2, 3)}" rx="${random(12, 18)}"
      ry="${random(7, 11)}" fill="${random.pick(['#141c12', '#1a2416', '#10160e'])}"/>`,
    )}
    <radialGradient id="spill"><stop stop-color="#ffb860" stop-opacity=".35"/>
      <stop offset="1" stop-color="#ffb860" stop-opacity="0"/></radialGradient>
    ${[262, 340, 420, 505, 560].map((x) => `<ellipse cx="${x}" cy="376" rx="34" ry="8" fill="url(#spill)"/>`).join('')}
    <path d="M380 362Q350 376 330 386H320Q344 374 392 362Z" fill="#6a5440" opacity=".8"/>
    ${[
      [352, 370],
      [436, 368],
    ]
      .map(
        ([x, y]) => `<path d="M${x} ${y}V${y - 18}" stroke="#141018" stroke-width="2"/>
        <circle cx="${x}" cy="${y - 20}" r="3" fill="#ffd070"/><ellipse cx="${x}" cy="${y + 2}" rx="16" ry="4" fill="url(#spill)"/>`,
      )
      .join('')}`;
}

/** The bloom of everything lit, added over the picture. */
const bloom = (markup) => `<filter id="bloom" x="-20%" y="-20%" width="140%" height="140%">
    <feGaussianBlur stdDeviation="6"/></filter>
  <g filter="url(#bloom)" style="mix-blend-mode:screen" opacity=".6">${markup}</g>`;

function trees(random) {
  const tree = (x, base, height, color) => {
    const layers = times(7, (i) => {
      const y = base - (height * i) / 7;
      const spread = (height * (7 - i)) / 22 + random(-4, 4);
      return poly([`${x - spread} ${y}`, `${x + random(-3, 3)} ${y - height / 4}`, `${x + spread} ${y}`], color);
    });
    return `<rect x="${x - 3}" y="${base - 10}" width="6" height="14" fill="${color}"/>${layers}`;
  };
  const left = times(5, (i) => tree(40 + i * 38 + random(-8, 8), 372 + random(0, 10), random(110, 170), '#0e1014'));
  const right = times(9, (i) => tree(640 + i * 46 + random(-10, 10), 378 + random(0, 8), random(150, 260), '#0b0d10'));
  const rightBack = times(8, (i) => tree(620 + i * 52, 372, random(100, 150), '#181622'));
  return `${rightBack}${left}${right}`;
}

/** The lake: the sky and the manor again, upside down, broken by ripples. */
function lake(random, reflected) {
  const ripples = times(70, () => {
    const y = random(WATERLINE + 4, 600);
    const near = (y - WATERLINE) / (600 - WATERLINE);
    const x = random(0, 1024);
    const length = 20 + near * 90;
    return `<path d="M${x} ${y}h${length}" stroke="${random.chance(0.5) ? '#f6c890' : '#0c1020'}" stroke-width="${(
      0.6 +
      near * 1.6
    ).toFixed(2)}" opacity="${(0.18 + near * 0.2).toFixed(2)}"/>`;
  });
  return `<filter id="water" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency=".004 .09" numOctaves="2" seed="6"/>
      <feDisplacementMap in="SourceGraphic" scale="14" xChannelSelector="R" yChannelSelector="G"/>
      <feGaussianBlur stdDeviation="1.2 2.5"/></filter>
    <linearGradient id="lake-shade" x2="0" y2="1"><stop stop-color="#0a0c18" stop-opacity=".25"/>
      <stop offset="1" stop-color="#05060c" stop-opacity=".85"/></linearGradient>
    <g filter="url(#water)"><g transform="translate(-30 ${WATERLINE * 2}) scale(1.06 -1)">${reflected}</g></g>
    <rect y="${WATERLINE}" width="1024" height="${600 - WATERLINE}" fill="url(#lake-shade)"/>
    ${ripples}
    <path d="M0 ${WATERLINE - 2}H1024V${WATERLINE + 3}Q512 ${WATERLINE + 7} 0 ${WATERLINE + 3}Z" fill="#0c0c12"/>`;
}

/** The near bank: reeds, a jetty running out into the water and its lantern. */
function foreground(random) {
  const reeds = times(120, () => {
    const x = random(0, 1024) ** 1 * 1;
    const base = 600 - random(0, 40) + (x > 420 ? 0 : 8);
    const h = random(30, 90);
    const lean = random(-14, 14);
    return `<path d="M${x} ${base}q${lean / 2} ${-h / 2} ${lean} ${-h}" stroke="#0a0a0c" stroke-width="${random(
      1.2,
      2.6,
    ).toFixed(1)}" fill="none"/>`;
  });
  const planks = times(18, (i) => {
    const t = (i / 18) ** 1.3;
    const y = 432 + t * 168;
    const [left, right] = [286 - t * 66, 326 + t * 94];
    return `<path d="M${left} ${y}H${right}" stroke="#140a04" stroke-width="${(0.8 + t * 2).toFixed(2)}"/>`;
  });
  return `<path d="M0 560Q200 520 420 570L460 600H0Z" fill="#07080a"/>
    <path d="M640 600Q820 540 1024 548V600Z" fill="#07080a"/>
    <linearGradient id="boards" x2="0" y2="1"><stop stop-color="#6a4428"/><stop offset="1" stop-color="#2a180c"/>
    </linearGradient>
    <g>${poly(['286 430', '326 430', '420 600', '220 600'], 'url(#boards)')}${planks}
      <path d="M286 430L220 600M326 430L420 600" stroke="#140a04" stroke-width="3"/></g>
    <path d="M292 430V470M320 430V466M250 560V600M400 560V600" stroke="#1a0e06" stroke-width="6"/>
    <linearGradient id="lantern-streak" x2="0" y2="1"><stop stop-color="#ffc060" stop-opacity=".55"/>
      <stop offset="1" stop-color="#ffc060" stop-opacity="0"/></linearGradient>
    <path d="M316 400Q326 500 318 600H342Q330 500 334 400Z" fill="url(#lantern-streak)"/>
    <path d="M324 428V380" stroke="#1a0e06" stroke-width="3"/>
    <path d="M318 382h14l-2 18h-10z" fill="url(#window-light)" stroke="#1a0e06" stroke-width="2"/>
    ${reeds}`;
}

function fireflies(random) {
  return times(26, () => {
    const [x, y] = [random(60, 700), random(380, 560)];
    return `<circle cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" r="${random(1, 2.2).toFixed(1)}" fill="#ffe890"/>`;
  });
}

export function titleBackground(random) {
  const house = manor(random);
  const hillsBehind = hills(random);
  const land = `${hillsBehind}${house}`;
  const lights = `<g>${house
    .match(/<rect[^>]*url\(#window-light\)[^>]*\/>/g)
    .join('')
    .replaceAll('url(#window-light)', '#ff9a40')}
    <path d="M318 382h14l-2 18h-10z" fill="#ffd070"/>${fireflies(random)}
    <circle cx="352" cy="350" r="3" fill="#ffd070"/><circle cx="436" cy="348" r="3" fill="#ffd070"/></g>`;
  const lanternPool = `<radialGradient id="pool"><stop stop-color="#ffb860" stop-opacity=".55"/>
      <stop offset="1" stop-color="#ffb860" stop-opacity="0"/></radialGradient>
    <ellipse cx="326" cy="420" rx="90" ry="50" fill="url(#pool)"/>
    <radialGradient id="house-glow"><stop stop-color="#ffb050" stop-opacity=".12"/>
      <stop offset="1" stop-color="#ffb050" stop-opacity="0"/></radialGradient>
    <ellipse cx="420" cy="300" rx="240" ry="110" fill="url(#house-glow)"/>`;
  const skyAbove = sky(random);
  const vignette = `<radialGradient id="dark-corners" cx=".42" cy=".5" r=".75"><stop offset=".5" stop-opacity="0"/>
      <stop offset="1" stop-color="#020204" stop-opacity=".8"/></radialGradient>
    <linearGradient id="right-shade" x2="1"><stop offset=".58" stop-opacity="0"/>
      <stop offset="1" stop-color="#04050a" stop-opacity=".55"/></linearGradient>
    <rect width="1024" height="600" fill="url(#right-shade)"/><rect width="1024" height="600" fill="url(#dark-corners)"/>`;
  const grain = `<filter id="grain" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
      <feTurbulence type="fractalNoise" baseFrequency=".8" numOctaves="2" seed="8"/>
      <feColorMatrix type="matrix" values="0 0 0 0 .5 0 0 0 0 .4 0 0 0 0 .3 .5 0 0 0 -0.18"/></filter>
    <rect width="1024" height="600" filter="url(#grain)" opacity=".5"/>`;
  return `${skyAbove}${lake(random, `${skyAbove}${land}`)}${land}${trees(random)}${lanternPool}
    ${foreground(random)}${bloom(lights)}${vignette}${grain}`;
}
