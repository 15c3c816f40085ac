// The title background: the manor on its knoll above the lake in the last hour of the sun. One warm light comes low
// from the sun behind the hills and from the lit windows; the sky gives the cool fill to every shaded side. The
// right is kept in the shade of big trees, where the menu's buttons stand, and the near bank in the lower left is
// dark for the greeting.

export const STAGE = { width: 1024, height: 600 };
const WATERLINE = 400;
const SUN = { x: 176, y: 322 };

const times = (count, make) => Array.from({ length: count }, (_, i) => make(i)).join('');
const poly = (points, fill, extra = '') => `<path d="M${points.join('L')}Z" fill="${fill}" ${extra}/>`;
const oval = (color, x, y, rx, ry = rx, opacity = 1) =>
  `<ellipse cx="${x.toFixed(1)}" cy="${y.toFixed(1)}" rx="${rx.toFixed(1)}" ry="${ry.toFixed(1)}" fill="${color}"
    opacity="${opacity}"/>`;

/** Rounds a flat mass into a lit volume: its outline, blurred, is lit by the low sun from the left. */
const volume = (id, brightness) => `<filter id="${id}" x="-10%" y="-10%" width="120%" height="120%"
    color-interpolation-filters="sRGB">
    <feGaussianBlur in="SourceAlpha" stdDeviation="7" result="height"/>
    <feDiffuseLighting in="height" surfaceScale="9" diffuseConstant="${brightness}" lighting-color="#fff2d8"
      result="light"><feDistantLight azimuth="200" elevation="32"/></feDiffuseLighting>
    <feComposite in="SourceGraphic" in2="light" operator="arithmetic" k1="1" result="lit"/>
    <feComposite in="lit" in2="SourceAlpha" operator="in"/>
  </filter>`;
const VOLUME = volume('volume', 1.6) + volume('cloud-volume', 2);

/** A mass of leaves whose `colors` run from the shade at its lower right to the sun at its upper left. */
function foliage(random, x, y, size, colors, squash = 0.8) {
  return `<g filter="url(#volume)">${colors
    .map((color, depth) =>
      times(26, () => {
        const [turn, reach] = [random(0, Math.PI * 2), size * random(0.05, 0.9 - depth * 0.18)];
        const shift = depth * size * 0.14;
        const r = size * random(0.14, 0.3 - depth * 0.05);
        return oval(color, x - shift + Math.cos(turn) * reach, y - shift + Math.sin(turn) * reach * squash, r);
      }),
    )
    .join('')}</g>`;
}

function cloud(random, x, y, size) {
  const puff = (color, lift, opacity) =>
    times(9, () =>
      oval(
        color,
        x + random(-size, size),
        y - lift + random(-5, 5),
        size * random(0.3, 0.55),
        size * random(0.12, 0.22),
        opacity,
      ),
    );
  return `<g filter="url(#cloud-volume)" opacity=".95">${puff('#c89aa4', 0, 1)}${puff('#f6c8a8', size * 0.1, 1)}
    ${puff('#fff0d8', size * 0.18, 0.8)}</g>`;
}

function sky(random) {
  const clouds = [
    [130, 70, 90],
    [560, 54, 110],
    [900, 120, 80],
    [300, 170, 60],
    [740, 210, 70],
  ];
  return `<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#3f5f9a"/><stop offset=".32" stop-color="#8aa2c6"/>
      <stop offset=".6" stop-color="#efc4a0"/><stop offset=".8" stop-color="#ffd68c"/>
      <stop offset="1" stop-color="#ffe8b4"/></linearGradient>
    <radialGradient id="sun-halo"><stop stop-color="#fffbe6"/><stop offset=".12" stop-color="#fff0c0" stop-opacity=".9"/>
      <stop offset=".45" stop-color="#ffd080" stop-opacity=".35"/><stop offset="1" stop-color="#ffb060" stop-opacity="0"/>
    </radialGradient>
    <rect width="1024" height="${WATERLINE}" fill="url(#sky)"/>
    <circle cx="${SUN.x}" cy="${SUN.y}" r="260" fill="url(#sun-halo)"/>
    ${clouds.map(([x, y, size]) => cloud(random, x, y, size)).join('')}`;
}

function hills(random) {
  const ridge = (base, height, color, seed, step = 28) => {
    const points = [`0 ${WATERLINE}`];
    for (let x = 0; x <= 1024 + step; x += step) {
      points.push(`${x} ${(base - height * (0.5 + 0.5 * Math.sin(x / 140 + seed)) - random(0, 6)).toFixed(1)}`);
    }
    points.push(`1024 ${WATERLINE}`);
    return poly(points, color);
  };
  return `${ridge(336, 50, '#a4a6c0', 1)}${ridge(360, 36, '#7e8e98', 4)}
    ${times(8, (i) => foliage(random, 60 + i * 130 + random(-30, 30), 368, random(14, 24), ['#56684e', '#74845c']))}`;
}

/** Courses of stones, each a little different, and the grime of years over them. */
const STONEWORK = `<pattern id="stones" patternUnits="userSpaceOnUse" width="24" height="12">
    <rect width="24" height="12" fill="#b08a66"/>
    <rect x=".8" y=".8" width="10.4" height="4.6" rx="1.2" fill="#d2aa80"/>
    <rect x="12.8" y=".8" width="10.4" height="4.6" rx="1.2" fill="#c89e74"/>
    <rect x="-5.2" y="6.8" width="10.4" height="4.6" rx="1.2" fill="#caa27a"/>
    <rect x="6.8" y="6.8" width="10.4" height="4.6" rx="1.2" fill="#d6b088"/>
    <rect x="18.8" y="6.8" width="10.4" height="4.6" rx="1.2" fill="#caa27a"/></pattern>
  <filter id="grime" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
    <feTurbulence type="fractalNoise" baseFrequency=".03 .08" numOctaves="3" seed="12"/>
    <feColorMatrix type="matrix" values="0 0 0 0 .2 0 0 0 0 .16 0 0 0 0 .12 1.3 0 0 0 -0.45"/></filter>
  <linearGradient id="sunlit" x2="1"><stop stop-color="#fff0c0" stop-opacity=".3"/>
    <stop offset=".5" stop-color="#fff0c0" stop-opacity="0"/><stop offset="1" stop-color="#30304c" stop-opacity=".45"/>
  </linearGradient>
  <linearGradient id="window-light" x2="0" y2="1"><stop stop-color="#fff0b0"/><stop offset="1" stop-color="#f4a040"/>
  </linearGradient>
  <pattern id="slates" patternUnits="userSpaceOnUse" width="10" height="7">
    <rect width="10" height="7" fill="#5a5c76"/><path d="M0 6.5H10M5 0V6.5" stroke="#2e2e44" stroke-width=".9"/>
    <path d="M.5 .8H4.5" stroke="#8a8ca8" stroke-width=".8" opacity=".6"/></pattern>`;

/** A wall of stone from `x`, `top` to `x + w`, `bottom`, lit from the left. */
const wall = (x, top, w, bottom) =>
  `<rect x="${x}" y="${top}" width="${w}" height="${bottom - top}" fill="url(#stones)"/>
   <rect x="${x}" y="${top}" width="${w}" height="${bottom - top}" filter="url(#grime)"/>
   <rect x="${x}" y="${top}" width="${w}" height="${bottom - top}" fill="url(#sunlit)"/>`;

function manor(random) {
  const beam = '#4a2e1c';
  const window = (x, y, w = 12, h = 18) => {
    const lit = random.chance(0.82);
    const shutters = random.chance(0.3)
      ? `<rect x="${x - 6}" y="${y}" width="5" height="${h}" fill="#3e5e4c" stroke="#1e2e24" stroke-width=".8"/>
         <rect x="${x + w + 1}" y="${y}" width="5" height="${h}" fill="#3e5e4c" stroke="#1e2e24" stroke-width=".8"/>`
      : '';
    return `${shutters}<rect x="${x - 1.5}" y="${y - 1.5}" width="${w + 3}" height="${h + 3}" fill="#e8d6b0"/>
      <rect x="${x}" y="${y}" width="${w}" height="${h}" fill="${lit ? 'url(#window-light)' : '#2a2a3a'}"/>
      <path d="M${x + w / 2} ${y}V${y + h}M${x} ${y + h * 0.45}H${x + w}" stroke="#3a2414" stroke-width="1.4"/>
      <rect x="${x - 2.5}" y="${y + h + 1}" width="${w + 5}" height="3" fill="#d8c6a0"/>`;
  };
  const row = (from, to, y, gap = 24) => times(Math.floor((to - from) / gap) + 1, (i) => window(from + i * gap, y));
  /** A gable of plaster and beams under a slate roof, its ridge at the top. */
  const gable = (x, y, w, h) => `${poly([`${x} ${y}`, `${x + w / 2} ${y - h}`, `${x + w} ${y}`], '#efdcb4')}
    <path d="M${x + w / 2} ${y - h}V${y}M${x + w * 0.25} ${y - h / 2}V${y}M${x + w * 0.75} ${y - h / 2}V${y}
      M${x + w * 0.2} ${y - h * 0.4}L${x + w / 2} ${y - h * 0.2}L${x + w * 0.8} ${y - h * 0.4}" stroke="${beam}"
      stroke-width="3" fill="none"/>
    ${poly([`${x - 8} ${y + 2}`, `${x + w / 2} ${y - h - 8}`, `${x + w / 2 + 8} ${y - h - 8}`, `${x + w / 2} ${y - h - 2}`, `${x + 4} ${y + 2}`], 'url(#slates)')}
    ${poly([`${x + w + 8} ${y + 2}`, `${x + w / 2} ${y - h - 8}`, `${x + w / 2 - 8} ${y - h - 8}`, `${x + w / 2} ${y - h - 2}`, `${x + w - 4} ${y + 2}`], 'url(#slates)')}
    <path d="M${x - 8} ${y + 2}L${x + w / 2} ${y - h - 8}" stroke="#ffd8a0" stroke-width="2" opacity=".8"/>`;
  const roof = (
    x,
    y,
    w,
    h,
  ) => `${poly([`${x - 6} ${y}`, `${x + 18} ${y - h}`, `${x + w - 18} ${y - h}`, `${x + w + 6} ${y}`], 'url(#slates)')}
    ${poly([`${x - 6} ${y}`, `${x + 18} ${y - h}`, `${x + w - 18} ${y - h}`, `${x + w + 6} ${y}`], 'url(#sunlit)')}
    <path d="M${x - 6} ${y}L${x + 18} ${y - h}H${x + w - 18}" stroke="#ffd8a0" stroke-width="1.6" opacity=".7" fill="none"/>`;
  const chimney = (x, y) => `${wall(x, y, 14, y + 30)}<rect x="${x - 2}" y="${y}" width="18" height="4" fill="#8a6a50"/>
    <path d="M${x + 7} ${y - 4}q-14 -18 2 -34q16 -16 -4 -36" fill="none" stroke="#f4ece0" stroke-width="8"
      stroke-linecap="round" opacity=".28"/>`;
  const ivy = times(40, () => {
    const [x, y] = [random(214, 262), random(300, 372)];
    return oval(random.pick(['#3e5a26', '#5a7a30', '#7a9a3a']), x, y, random(3, 6), random(2.5, 4));
  });
  return `${STONEWORK}
    ${chimney(318, 218)}${chimney(452, 222)}
    ${roof(300, 262, 190, 38)}${wall(300, 262, 190, 378)}
    ${gable(300, 262, 70, 44)}${gable(420, 262, 70, 44)}
    ${row(312, 480, 278)}${row(312, 480, 326)}
    <path d="M380 378V346Q394 330 408 346V378Z" fill="#5a3420" stroke="#2a160a" stroke-width="2"/>
    <path d="M385 378V350Q394 340 403 350V378Z" fill="url(#window-light)" opacity=".8"/>
    ${roof(208, 300, 92, 26)}${wall(208, 300, 92, 378)}${gable(214, 300, 80, 34)}${row(222, 290, 314, 26)}
    ${ivy}
    ${wall(548, 308, 80, 378)}${roof(548, 308, 80, 24)}${row(560, 610, 326, 24)}
    <linearGradient id="tower" x2="1"><stop stop-color="#fff0c0" stop-opacity=".35"/>
      <stop offset=".4" stop-color="#fff0c0" stop-opacity="0"/><stop offset="1" stop-color="#282844" stop-opacity=".6"/>
    </linearGradient>
    <rect x="490" y="206" width="58" height="172" fill="url(#stones)"/>
    <rect x="490" y="206" width="58" height="172" filter="url(#grime)"/>
    <rect x="490" y="206" width="58" height="172" fill="url(#tower)"/>
    ${poly(['482 208', '519 126', '556 208'], 'url(#slates)')}${poly(['482 208', '519 126', '556 208'], 'url(#tower)')}
    <path d="M482 208L519 126" stroke="#ffd8a0" stroke-width="2" opacity=".8"/>
    <path d="M519 126V100" stroke="#3a2a1a" stroke-width="2"/><circle cx="519" cy="110" r="2.6" fill="#c8943e"/>
    <path d="M519 101L534 105L519 109Z" fill="#c8943e" stroke="#3a2a1a" stroke-width=".8"/>
    ${window(513, 224)}${window(513, 266)}${window(513, 308)}${window(513, 346)}`;
}

function grounds(random) {
  const flowers = times(90, () => {
    const x = random(200, 640);
    const y = random(378, 396);
    return oval(random.pick(['#f4e0e8', '#ffd86a', '#e88aa0', '#fff6e8']), x, y, random(1, 1.9));
  });
  return `<linearGradient id="lawn" x2="0" y2="1"><stop stop-color="#8aa848"/><stop offset="1" stop-color="#4e6e2c"/>
    </linearGradient>
    <path d="M120 ${WATERLINE}Q200 372 420 370Q620 370 720 ${WATERLINE}Z" fill="url(#lawn)"/>
    ${oval('#ffe8a0', 400, 384, 160, 10, 0.25)}
    <path d="M388 378Q372 390 340 ${WATERLINE}H358Q384 390 402 378Z" fill="#e0cca0"/>
    ${times(18, (i) => foliage(random, 214 + i * 24 + random(-4, 4), 376 + random(-2, 2), random(9, 13), ['#2e4a22', '#4e6e2a', '#7a9a3a']))}
    ${flowers}`;
}

function trees(random) {
  const LIT = ['#2a4220', '#4e6e2a', '#86a23e', '#c0c860'];
  const SHADE = ['#142014', '#1e3020', '#2e4628'];
  const trunk = (x, base, height, color, girth = 5) =>
    `<path d="M${x - girth} ${base}Q${x - girth / 2} ${base - height / 2} ${x} ${base - height}
      Q${x + girth / 2} ${base - height / 2} ${x + girth} ${base}Z" fill="${color}"/>
     <path d="M${x} ${base - height * 0.45}l${girth * 3} ${-height * 0.25}M${x} ${base - height * 0.6}l${-girth * 2.4}
      ${-height * 0.2}" stroke="${color}" stroke-width="${girth * 0.6}" stroke-linecap="round"/>`;
  const left = [
    [60, 250, 90],
    [112, 300, 60],
    [14, 320, 60],
  ]
    .map(([x, y, size]) => `${trunk(x, 390, 390 - y, '#3a2a1a', size * 0.08)}${foliage(random, x, y, size, LIT)}`)
    .join('');
  const poplars = [590, 612]
    .map((x) => `${trunk(x, 372, 150, '#2a2a1a')}${foliage(random, x, 260, 30, LIT, 2.6)}`)
    .join('');
  const right = [
    [770, 200, 120],
    [900, 150, 150],
    [1000, 230, 110],
    [700, 300, 70],
  ]
    .map(
      ([x, y, size]) =>
        `${trunk(x, 400, 400 - y, '#1a1410', size * 0.09)}${foliage(random, x, y + size * 0.2, size * 1.1, SHADE)}`,
    )
    .join('');
  const rim = [
    [750, 170, 40],
    [870, 110, 50],
  ]
    .map(([x, y, size]) => foliage(random, x, y, size, ['#3e5a2c', '#6a8a3a']))
    .join('');
  return `${poplars}${left}${right}${rim}`;
}

/** The lake: sky and land again, upside down and broken by ripples, with the sun's glitter down its middle. */
function lake(random, reflected) {
  const ripples = times(90, () => {
    const y = random(WATERLINE + 4, 600);
    const near = (y - WATERLINE) / (600 - WATERLINE);
    return `<path d="M${random(0, 1024).toFixed(1)} ${y.toFixed(1)}h${(16 + near * 80).toFixed(1)}"
      stroke="${random.chance(0.5) ? '#fff0d0' : '#2a3a50'}" stroke-width="${(0.6 + near * 1.4).toFixed(2)}"
      opacity="${(0.2 + near * 0.2).toFixed(2)}"/>`;
  });
  const glitter = times(70, () => {
    const y = random(WATERLINE + 2, 560);
    const spread = 20 + (y - WATERLINE) * 0.5;
    return `<path d="M${(SUN.x + random(-spread, spread)).toFixed(1)} ${y.toFixed(1)}h${random(4, 16).toFixed(1)}"
      stroke="#fff8d8" stroke-width="1.6" opacity="${random(0.4, 0.9).toFixed(2)}"/>`;
  });
  const pads = times(10, () => {
    const [x, y] = [random(460, 700), random(470, 560)];
    const r = random(8, 14);
    return `${oval('#4a6a2a', x, y, r, r * 0.35)}${oval('#7a9a3a', x - 1, y - 1, r * 0.8, r * 0.26)}`;
  });
  return `<filter id="water" x="0" y="0" width="100%" height="100%">
      <feTurbulence type="fractalNoise" baseFrequency=".004 .09" numOctaves="2" seed="6"/>
      <feDisplacementMap in="SourceGraphic" scale="14" xChannelSelector="R" yChannelSelector="G"/>
      <feGaussianBlur stdDeviation="1.2 2.5"/></filter>
    <linearGradient id="lake-tint" x2="0" y2="1"><stop stop-color="#2a4a6a" stop-opacity=".2"/>
      <stop offset="1" stop-color="#142a3a" stop-opacity=".65"/></linearGradient>
    <g filter="url(#water)"><g transform="translate(-30 ${WATERLINE * 2}) scale(1.06 -1)">${reflected}</g></g>
    <rect y="${WATERLINE}" width="1024" height="${600 - WATERLINE}" fill="url(#lake-tint)"/>
    ${ripples}${glitter}${pads}
    <path d="M0 ${WATERLINE - 1}H1024V${WATERLINE + 2}Q512 ${WATERLINE + 5} 0 ${WATERLINE + 2}Z" fill="#2a3420" opacity=".8"/>`;
}

/** The near bank in shade, the jetty running out into the light, its lantern and the boat tied to it. */
function foreground(random) {
  const planks = times(18, (i) => {
    const t = (i / 18) ** 1.3;
    const y = 446 + t * 154;
    return `<path d="M${(288 - t * 70).toFixed(1)} ${y.toFixed(1)}H${(330 + t * 92).toFixed(1)}" stroke="#3a2010"
      stroke-width="${(0.8 + t * 2).toFixed(2)}"/>`;
  });
  const reeds = times(110, () => {
    const left = random.chance(0.6);
    const x = left ? random(0, 250) : random(600, 1024);
    const base = 600 - random(0, 30);
    const h = random(30, 100);
    const lean = random(-14, 14);
    const color = random.pick(['#2a3a1a', '#3a4a22', '#4a5a28']);
    const head = random.chance(0.15)
      ? `<ellipse cx="${(x + lean).toFixed(1)}" cy="${(base - h + 8).toFixed(1)}" rx="2.6" ry="8" fill="#5a3a1c"/>`
      : '';
    return `<path d="M${x.toFixed(1)} ${base.toFixed(1)}q${(lean / 2).toFixed(1)} ${(-h / 2).toFixed(1)}
      ${lean.toFixed(1)} ${(-h).toFixed(1)}" stroke="${color}" stroke-width="${random(1.4, 3).toFixed(1)}" fill="none"/>${head}`;
  });
  const boat = `<g transform="translate(470 520) rotate(-4)">
      <path d="M-58 0Q0 26 62 0L54 -10H-52Z" fill="#7a4a2a" stroke="#2a160a" stroke-width="2"/>
      <path d="M-52 -10H54" stroke="#c89a60" stroke-width="2"/><path d="M-30 -9V-2M10 -9V-2" stroke="#3a2010" stroke-width="3"/>
    </g><path d="M420 514Q380 500 356 492" stroke="#c8b080" stroke-width="1.4" fill="none"/>`;
  return `<linearGradient id="boards" x2="0" y2="1"><stop stop-color="#b8844c"/><stop offset="1" stop-color="#6a4024"/>
    </linearGradient>
    <path d="M0 540Q160 500 300 560L330 600H0Z" fill="#1c2814"/>
    <path d="M660 600Q800 530 1024 536V600Z" fill="#141e10"/>
    ${boat}
    <g>${poly(['288 446', '330 446', '422 600', '218 600'], 'url(#boards)')}${planks}
      <path d="M288 446L218 600M330 446L422 600" stroke="#2a160a" stroke-width="3"/></g>
    <path d="M294 446V486M326 446V482M252 560V600M398 560V600" stroke="#3a2010" stroke-width="6"/>
    <path d="M328 444V396" stroke="#2a160a" stroke-width="3"/>
    <path d="M322 398h14l-2 18h-10z" fill="url(#window-light)" stroke="#2a160a" stroke-width="2"/>
    ${reeds}`;
}

/** The bloom of everything lit, added over the picture. */
const bloom = (markup) => `<filter id="bloom" x="-20%" y="-20%" width="140%" height="140%">
    <feGaussianBlur stdDeviation="6"/></filter>
  <g filter="url(#bloom)" style="mix-blend-mode:screen" opacity=".7">${markup}</g>`;

export function titleBackground(random) {
  const skyAbove = sky(random);
  const land = `${hills(random)}${manor(random)}${grounds(random)}`;
  const lit = (land.match(/<rect[^>]*url\(#window-light\)[^>]*\/>/g) ?? [])
    .join('')
    .replaceAll('url(#window-light)', '#ffb050');
  const lights = `${lit}<path d="M322 398h14l-2 18h-10z" fill="#ffd070"/>
    <circle cx="${SUN.x}" cy="${SUN.y}" r="26" fill="#fff4d0"/>`;
  const warmth = `<radialGradient id="warmth" cx="${SUN.x / 1024}" cy="${SUN.y / 600}" r=".7">
      <stop stop-color="#ffc870" stop-opacity=".22"/><stop offset="1" stop-color="#ffc870" stop-opacity="0"/></radialGradient>
    <rect width="1024" height="600" fill="url(#warmth)" style="mix-blend-mode:screen"/>`;
  const shade = `<linearGradient id="right-shade" x2="1"><stop offset=".62" stop-opacity="0"/>
      <stop offset="1" stop-color="#0a0c08" stop-opacity=".45"/></linearGradient>
    <radialGradient id="dark-corners" cx=".42" cy=".48" r=".78"><stop offset=".6" stop-opacity="0"/>
      <stop offset="1" stop-color="#0a0806" stop-opacity=".65"/></radialGradient>
    <rect width="1024" height="600" fill="url(#right-shade)"/><rect width="1024" height="600" fill="url(#dark-corners)"/>`;
  return `${VOLUME}${skyAbove}${lake(random, `${skyAbove}${land}`)}${land}${trees(random)}${foreground(random)}
    ${bloom(lights)}${warmth}${shade}`;
}
