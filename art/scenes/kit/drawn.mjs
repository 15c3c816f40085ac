// Small things drawn here in the icon package's manner: flat colours with a gradient for form and a darker outline.
// Some the package has no picture of; others it draws as something a player takes for another thing (its oil lamp
// for a croissant, its bell for a cheese dome) or marks with what is out of the scene's world (a currency sign on
// a bag of gold), and those drawn here are used in place of its own. Each lies within the package's 128-unit square.
const gradient = (id, stops, [x1, y1, x2, y2] = [0, 0, 1, 1]) =>
  `<linearGradient id="${id}" x1="${x1}" y1="${y1}" x2="${x2}" y2="${y2}">` +
  stops.map(([at, colour]) => `<stop offset="${at}" stop-color="${colour}"/>`).join('') +
  '</linearGradient>';

export const DRAWN = {
  // A sack of coarse cloth tied at the neck with cord, gold coins spilling at its foot.
  'money-bag': {
    body:
      gradient('drawn-sack', [
        [0, '#d8b078'],
        [0.55, '#a8783e'],
        [1, '#6a4620'],
      ]) +
      gradient('drawn-coin', [
        [0, '#fff0a0'],
        [0.5, '#e8b830'],
        [1, '#9a6a10'],
      ]) +
      '<path d="M50 30Q38 22 42 12Q54 18 64 14Q74 18 86 12Q90 22 78 30Q104 50 108 84Q110 116 64 118Q18 116 20 84Q24 50 50 30Z" ' +
      'fill="url(#drawn-sack)" stroke="#4a2e12" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M40 60Q34 80 38 104M88 60Q96 80 90 104M64 40Q60 70 64 112" fill="none" stroke="#7a5228" stroke-width="2" opacity=".6"/>' +
      '<path d="M46 32Q64 40 82 32" fill="none" stroke="#5a3a18" stroke-width="6" stroke-linecap="round"/>' +
      '<path d="M80 34Q92 44 88 56" fill="none" stroke="#5a3a18" stroke-width="3.5" stroke-linecap="round"/>' +
      [
        [20, 112],
        [36, 118],
        [104, 114],
      ]
        .map(
          ([x, y]) =>
            `<ellipse cx="${x}" cy="${y}" rx="11" ry="6" fill="url(#drawn-coin)" stroke="#7a5208" stroke-width="2"/>`,
        )
        .join(''),
  },
  // A brass oil lamp: a low round belly, a long spout with its flame, a curled handle and a lid.
  'diya-lamp': {
    body:
      gradient('drawn-brass', [
        [0, '#fff0b0'],
        [0.45, '#d8a840'],
        [1, '#7a5210'],
      ]) +
      gradient(
        'drawn-flame',
        [
          [0, '#fff8d0'],
          [0.5, '#ffc030'],
          [1, '#e86010'],
        ],
        [0, 0, 0, 1],
      ) +
      '<path d="M104 50Q114 38 108 26Q104 34 98 38Q102 44 104 50Z" fill="url(#drawn-flame)"/>' +
      '<path d="M30 70Q28 54 50 50Q64 48 78 52L100 50Q106 50 104 56L86 74Q84 92 62 94Q36 94 30 78Z" ' +
      'fill="url(#drawn-brass)" stroke="#5a3a08" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M32 68Q10 62 12 78Q14 90 32 84" fill="none" stroke="#7a5210" stroke-width="6" stroke-linecap="round"/>' +
      '<ellipse cx="56" cy="50" rx="14" ry="5" fill="#b88a28" stroke="#5a3a08" stroke-width="2.5"/>' +
      '<circle cx="56" cy="42" r="5" fill="url(#drawn-brass)" stroke="#5a3a08" stroke-width="2"/>' +
      '<path d="M38 94Q62 102 84 94L88 104Q62 110 34 104Z" fill="#9a6e20" stroke="#5a3a08" stroke-width="2.5" stroke-linejoin="round"/>' +
      '<path d="M40 62Q52 58 66 60" fill="none" stroke="#fff4c8" stroke-width="3" stroke-linecap="round" opacity=".8"/>',
  },
  // A brass hand bell with a turned wooden handle, its clapper showing under the rim.
  'bellhop-bell': {
    body:
      gradient(
        'drawn-bell',
        [
          [0, '#fff2b8'],
          [0.4, '#e0b040'],
          [1, '#7a5410'],
        ],
        [0, 0, 1, 0],
      ) +
      gradient(
        'drawn-handle',
        [
          [0, '#c08850'],
          [1, '#6a3e18'],
        ],
        [0, 0, 1, 0],
      ) +
      '<path d="M56 8Q64 2 72 8L74 36Q64 40 54 36Z" fill="url(#drawn-handle)" stroke="#3e2410" stroke-width="3" stroke-linejoin="round"/>' +
      '<ellipse cx="64" cy="38" rx="14" ry="5" fill="#8a5a24" stroke="#3e2410" stroke-width="2.5"/>' +
      '<circle cx="64" cy="114" r="8" fill="#6a4a10" stroke="#3e2a08" stroke-width="2.5"/>' +
      '<path d="M52 42Q40 46 38 70Q36 92 20 104Q20 112 64 112Q108 112 108 104Q92 92 90 70Q88 46 76 42Z" ' +
      'fill="url(#drawn-bell)" stroke="#5a3a08" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M22 104Q64 116 106 104" fill="none" stroke="#5a3a08" stroke-width="3"/>' +
      '<path d="M48 52Q44 74 34 96" fill="none" stroke="#fff6d0" stroke-width="4" stroke-linecap="round" opacity=".75"/>',
  },
  // A coin purse of brown leather with a brass kiss clasp.
  purse: {
    body:
      gradient('drawn-leather', [
        [0, '#c07848'],
        [0.6, '#8a4a24'],
        [1, '#5a2e14'],
      ]) +
      '<path d="M22 46Q22 38 30 38H98Q106 38 106 46Q114 84 100 106Q92 116 64 116Q36 116 28 106Q14 84 22 46Z" ' +
      'fill="url(#drawn-leather)" stroke="#3a1c0a" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M28 50Q64 60 100 50" fill="none" stroke="#c89058" stroke-width="2" stroke-dasharray="4 4"/>' +
      '<path d="M24 42Q24 30 36 30H92Q104 30 104 42" fill="none" stroke="#b08a30" stroke-width="6" stroke-linecap="round"/>' +
      '<circle cx="56" cy="22" r="7" fill="#e8c050" stroke="#6a4a10" stroke-width="2.5"/>' +
      '<circle cx="72" cy="22" r="7" fill="#e8c050" stroke="#6a4a10" stroke-width="2.5"/>' +
      '<path d="M36 70Q40 96 56 104" fill="none" stroke="#d09060" stroke-width="3" stroke-linecap="round" opacity=".6"/>',
  },
  // A glass flask with a wide foot and a narrow neck, stoppered with cork, half full of green liquid.
  alembic: {
    body:
      gradient(
        'drawn-glass',
        [
          [0, '#f0fbff'],
          [0.5, '#b8d8e4'],
          [1, '#7898a8'],
        ],
        [0, 0, 1, 0],
      ) +
      gradient(
        'drawn-potion',
        [
          [0, '#b8f060'],
          [1, '#3a8a20'],
        ],
        [0, 0, 0, 1],
      ) +
      '<path d="M52 16H76V46L108 104Q112 116 98 116H30Q16 116 20 104L52 46Z" fill="url(#drawn-glass)" opacity=".85" ' +
      'stroke="#3a5868" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M38 78H90L106 106Q108 112 98 112H30Q20 112 22 106Z" fill="url(#drawn-potion)" opacity=".9"/>' +
      '<path d="M50 6H78L76 20H52Z" fill="#b07a44" stroke="#5a3818" stroke-width="2.5" stroke-linejoin="round"/>' +
      '<path d="M58 50L34 98" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity=".7"/>' +
      '<ellipse cx="64" cy="78" rx="26" ry="3" fill="#d8ff90" opacity=".6"/>',
  },
  // A rolled parchment tied with a red ribbon and sealed with wax.
  scroll: {
    body:
      gradient(
        'drawn-parchment',
        [
          [0, '#f6e4bc'],
          [0.5, '#e2c48c'],
          [1, '#a8844c'],
        ],
        [0, 0, 0, 1],
      ) +
      '<path d="M14 40Q14 30 24 30H104Q114 30 114 40V88Q114 98 104 98H24Q14 98 14 88Z" fill="url(#drawn-parchment)" ' +
      'stroke="#6a4a20" stroke-width="3"/>' +
      '<ellipse cx="24" cy="64" rx="10" ry="34" fill="#caa468" stroke="#6a4a20" stroke-width="3"/>' +
      '<ellipse cx="24" cy="64" rx="4" ry="14" fill="#8a6430"/>' +
      '<path d="M40 36V92M100 36V92" stroke="#c8a470" stroke-width="2" opacity=".7"/>' +
      '<rect x="58" y="28" width="12" height="72" fill="#b02828" stroke="#5a0e0e" stroke-width="2"/>' +
      '<path d="M60 98L52 120L62 114L66 122L70 98Z" fill="#b02828" stroke="#5a0e0e" stroke-width="2" stroke-linejoin="round"/>' +
      '<circle cx="64" cy="64" r="11" fill="#c83030" stroke="#5a0e0e" stroke-width="2.5"/>' +
      '<circle cx="64" cy="64" r="5" fill="none" stroke="#ff8080" stroke-width="2" opacity=".7"/>',
  },
  // A scallop shell: a fan of ridges from a hinge with two small ears.
  'spiral-shell': {
    body:
      gradient(
        'drawn-shell',
        [
          [0, '#fff4e8'],
          [0.5, '#f4c0a0'],
          [1, '#c87860'],
        ],
        [0, 0, 0, 1],
      ) +
      '<path d="M64 110L44 112Q40 104 48 100L24 80Q6 56 22 34Q40 12 64 12Q88 12 106 34Q122 56 104 80L80 100Q88 104 84 112Z" ' +
      'fill="url(#drawn-shell)" stroke="#8a4a34" stroke-width="3" stroke-linejoin="round"/>' +
      [-52, -34, -17, 0, 17, 34, 52]
        .map((angle) => {
          const r = (angle * Math.PI) / 180;
          const [x, y] = [64 + Math.sin(r) * 50, 104 - Math.cos(r) * 88];
          return `<path d="M64 104L${x.toFixed(1)} ${y.toFixed(1)}" stroke="#b86a50" stroke-width="3" stroke-linecap="round"/>`;
        })
        .join('') +
      '<path d="M30 40Q48 24 70 22" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity=".6"/>',
  },
  // A stove-top kettle of black enamelled iron: a round body, a curved spout, a knob on its lid and a wire handle.
  kettle: {
    body:
      gradient('drawn-kettle', [
        [0, '#8a8c90'],
        [0.45, '#45474c'],
        [1, '#18191c'],
      ]) +
      '<path d="M34 34Q64 0 94 34" fill="none" stroke="#2a2a2c" stroke-width="5" stroke-linecap="round"/>' +
      '<path d="M90 74Q112 60 118 40Q122 36 124 42Q118 70 96 92Z" fill="url(#drawn-kettle)" stroke="#0e0e10" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M40 44Q64 36 88 44Q108 66 104 96Q100 116 64 116Q28 116 24 96Q20 66 40 44Z" fill="url(#drawn-kettle)" ' +
      'stroke="#0e0e10" stroke-width="3" stroke-linejoin="round"/>' +
      '<ellipse cx="64" cy="44" rx="22" ry="6" fill="#3a3b3f" stroke="#0e0e10" stroke-width="2.5"/>' +
      '<circle cx="64" cy="36" r="6" fill="#b08a50" stroke="#4a3210" stroke-width="2.5"/>' +
      '<path d="M36 60Q30 80 38 100" fill="none" stroke="#c8ccd4" stroke-width="5" stroke-linecap="round" opacity=".55"/>' +
      '<path d="M26 104Q64 112 102 104" fill="none" stroke="#0e0e10" stroke-width="3"/>',
  },
  // A white china cup with a blue band and a loop handle, on its saucer, tea in it.
  'teacup-without-handle': {
    body:
      gradient('drawn-china', [
        [0, '#ffffff'],
        [0.55, '#e4e6ea'],
        [1, '#a4a8b0'],
      ]) +
      '<ellipse cx="62" cy="104" rx="58" ry="14" fill="url(#drawn-china)" stroke="#5a5e68" stroke-width="3"/>' +
      '<ellipse cx="62" cy="102" rx="34" ry="7" fill="#c8ccd4" opacity=".8"/>' +
      '<path d="M96 56Q124 52 122 70Q120 88 92 88" fill="none" stroke="#5a5e68" stroke-width="11" stroke-linecap="round"/>' +
      '<path d="M96 56Q124 52 122 70Q120 88 92 88" fill="none" stroke="#f4f4f6" stroke-width="6" stroke-linecap="round"/>' +
      '<path d="M20 44H104Q104 92 62 100Q20 92 20 44Z" fill="url(#drawn-china)" stroke="#5a5e68" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M22 58Q62 68 102 58" fill="none" stroke="#3a68b8" stroke-width="5"/>' +
      '<ellipse cx="62" cy="44" rx="42" ry="10" fill="#f8f8fa" stroke="#5a5e68" stroke-width="3"/>' +
      '<ellipse cx="62" cy="45" rx="35" ry="6.5" fill="#9a5a28"/>' +
      '<path d="M30 64Q32 82 48 92" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity=".8"/>',
  },
  // A hen's egg: chalk white, narrower at the top, shaded to grey where it turns from the light.
  egg: {
    body:
      '<radialGradient id="drawn-egg" cx=".38" cy=".34" r=".75">' +
      '<stop offset="0" stop-color="#ffffff"/><stop offset=".55" stop-color="#f0ece2"/><stop offset="1" stop-color="#b4aea4"/>' +
      '</radialGradient>' +
      '<path d="M64 6C92 6 110 56 108 84C106 110 88 122 64 122C40 122 22 110 20 84C18 56 36 6 64 6Z" ' +
      'fill="url(#drawn-egg)" stroke="#7a746a" stroke-width="3"/>' +
      '<ellipse cx="48" cy="40" rx="8" ry="14" transform="rotate(20 48 40)" fill="#ffffff" opacity=".9"/>',
  },
  // A wooden cotton reel standing on end: two flanged ends of turned beech, red thread wound between, its end loose.
  thread: {
    body:
      gradient(
        'drawn-beech',
        [
          [0, '#f4dcb0'],
          [0.5, '#d8ac6c'],
          [1, '#8a6030'],
        ],
        [0, 0, 1, 0],
      ) +
      gradient(
        'drawn-thread',
        [
          [0, '#f07060'],
          [0.45, '#c8302a'],
          [1, '#6a1410'],
        ],
        [0, 0, 1, 0],
      ) +
      '<path d="M28 104V112A36 10 0 0 0 100 112V104Z" fill="url(#drawn-beech)" stroke="#4a3012" stroke-width="3"/>' +
      '<ellipse cx="64" cy="104" rx="36" ry="10" fill="#e8c890" stroke="#4a3012" stroke-width="3"/>' +
      '<path d="M40 26H88V104H40Z" fill="url(#drawn-thread)" stroke="#4a1008" stroke-width="3"/>' +
      [38, 50, 62, 74, 86, 98]
        .map(
          (y) =>
            `<path d="M41 ${y}Q64 ${y + 5} 87 ${y}" fill="none" stroke="#5a100c" stroke-width="1.6" opacity=".6"/>`,
        )
        .join('') +
      '<path d="M28 20V28A36 10 0 0 0 100 28V20Z" fill="url(#drawn-beech)" stroke="#4a3012" stroke-width="3"/>' +
      '<ellipse cx="64" cy="20" rx="36" ry="10" fill="#f0d8a8" stroke="#4a3012" stroke-width="3"/>' +
      '<ellipse cx="64" cy="20" rx="7" ry="2.6" fill="#3a2410"/>' +
      '<path d="M88 66Q110 70 112 90Q113 100 120 104" fill="none" stroke="#a82820" stroke-width="3" stroke-linecap="round"/>',
  },
  // A cake of soap, pale green, its maker's oval pressed into the top and a little lather on it.
  soap: {
    body:
      gradient('drawn-soap', [
        [0, '#f4fff6'],
        [0.55, '#bfe6cc'],
        [1, '#7aae8e'],
      ]) +
      '<path d="M10 66Q8 58 18 54L84 36Q94 34 102 40L120 58Q124 64 118 70V84Q118 90 110 92L40 112Q32 114 26 108L10 86Z" ' +
      'fill="#8abca0" stroke="#2e5a40" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M10 66Q8 58 18 54L84 36Q94 34 102 40L120 58Q124 64 116 68L44 90Q34 92 28 86Z" fill="url(#drawn-soap)" ' +
      'stroke="#2e5a40" stroke-width="3" stroke-linejoin="round"/>' +
      '<ellipse cx="66" cy="63" rx="28" ry="12" transform="rotate(-16 66 63)" fill="none" stroke="#7aae8e" stroke-width="3"/>' +
      '<circle cx="30" cy="58" r="8" fill="#ffffff" stroke="#a8c8d8" stroke-width="1.5" opacity=".9"/>' +
      '<circle cx="42" cy="52" r="5" fill="#ffffff" stroke="#a8c8d8" stroke-width="1.5" opacity=".9"/>' +
      '<circle cx="22" cy="48" r="4" fill="#ffffff" stroke="#a8c8d8" stroke-width="1.5" opacity=".9"/>',
  },
  // A wooden rule with a brass edge: a pale face, short ticks along one side only, longer at each inch, a hole for
  // its nail at one end; long ticks on both sides would read as a comb's teeth.
  'straight-ruler': {
    body:
      gradient(
        'drawn-rule',
        [
          [0, '#fbe8b0'],
          [0.6, '#e2bc6c'],
          [1, '#a87c3a'],
        ],
        [0, 0, 0, 1],
      ) +
      '<g transform="rotate(45 64 64)">' +
      '<rect x="-2" y="50" width="132" height="28" rx="2.5" fill="url(#drawn-rule)" stroke="#5a3c14" stroke-width="3"/>' +
      '<path d="M-1 74H129" stroke="#c8a040" stroke-width="5"/>' +
      '<path d="M-1 76.5H129" stroke="#7a5a1c" stroke-width="1.5"/>' +
      Array.from({ length: 25 }, (_, k) => 6 + k * 5)
        .map(
          (x, k) =>
            `<path d="M${x} 51.5V${k % 5 === 0 ? 63 : 57}" stroke="#3a2a10" stroke-width="${k % 5 === 0 ? 2 : 1.3}"/>`,
        )
        .join('') +
      [6, 31, 56, 81, 106]
        .map((x) => `<rect x="${x + 3}" y="63" width="4" height="6" rx="1" fill="#3a2a10"/>`)
        .join('') +
      '<circle cx="122" cy="64" r="3" fill="#5a3c14"/>' +
      '<path d="M2 53H126" stroke="#fff8dc" stroke-width="1.5" opacity=".7"/>' +
      '</g>',
  },
  // A little bottle of red nail varnish: a square of thick glass, the colour showing through, under a tall black cap
  // that holds its brush.
  'nail-polish': {
    body:
      gradient('drawn-varnish', [
        [0, '#ff7088'],
        [0.5, '#d01838'],
        [1, '#6a0818'],
      ]) +
      gradient(
        'drawn-cap',
        [
          [0, '#5a5a60'],
          [0.35, '#1e1e22'],
          [1, '#060608'],
        ],
        [0, 0, 1, 0],
      ) +
      '<path d="M30 70Q30 60 40 60H88Q98 60 98 70V112Q98 122 88 122H40Q30 122 30 112Z" fill="#f4eef0" ' +
      'fill-opacity=".55" stroke="#4a2028" stroke-width="3"/>' +
      '<path d="M35 74Q35 66 43 66H85Q93 66 93 74V110Q93 117 85 117H43Q35 117 35 110Z" fill="url(#drawn-varnish)"/>' +
      '<rect x="50" y="52" width="28" height="10" fill="#d8d0d4" stroke="#4a2028" stroke-width="2.5"/>' +
      '<path d="M46 14Q46 6 54 6H74Q82 6 82 14V54H46Z" fill="url(#drawn-cap)" stroke="#000" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M54 12V50M62 10V50M70 10V50" stroke="#6a6a72" stroke-width="1.5" opacity=".6"/>' +
      '<path d="M42 72V108" stroke="#ffffff" stroke-width="5" stroke-linecap="round" opacity=".65"/>',
  },
  // A wind chime: a wooden crown on its cord, five brass tubes of falling lengths hung on threads, a striker disc
  // and a leaf-shaped sail below them to catch the wind.
  'wind-chime': {
    body:
      gradient(
        'drawn-chime',
        [
          [0, '#fff2c0'],
          [0.45, '#d8b048'],
          [1, '#7a5a14'],
        ],
        [0, 0, 1, 0],
      ) +
      '<path d="M64 2V18" stroke="#4a3418" stroke-width="2.5"/>' +
      '<circle cx="64" cy="6" r="4" fill="none" stroke="#4a3418" stroke-width="2.5"/>' +
      [
        [24, 74],
        [44, 88],
        [64, 96],
        [84, 84],
        [104, 68],
      ]
        .map(
          ([x, end]) =>
            `<path d="M64 24L${x} 34" stroke="#4a3418" stroke-width="1.5"/>` +
            `<rect x="${x - 5}" y="34" width="10" height="${end - 34}" rx="3" fill="url(#drawn-chime)" stroke="#4a3410" stroke-width="2.5"/>`,
        )
        .join('') +
      '<ellipse cx="64" cy="22" rx="30" ry="7" fill="#a06a30" stroke="#3a2410" stroke-width="3"/>' +
      '<path d="M64 29V118" stroke="#4a3418" stroke-width="1.5"/>' +
      '<ellipse cx="64" cy="66" rx="11" ry="4" fill="#8a5a28" stroke="#3a2410" stroke-width="2.5"/>' +
      '<path d="M64 104Q76 110 64 126Q52 110 64 104Z" fill="#b07a3a" stroke="#3a2410" stroke-width="2.5" stroke-linejoin="round"/>',
  },
  // A folded newspaper lying flat: its name in black across the top, a headline, a photograph and columns of print.
  'rolled-up-newspaper': {
    body:
      gradient('drawn-newsprint', [
        [0, '#faf8f0'],
        [0.6, '#e4e0d4'],
        [1, '#b8b4a8'],
      ]) +
      '<path d="M12 22L104 14L118 104L26 114Z" fill="#c8c4b8" stroke="#4a4840" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M8 18L100 10L112 100L20 110Z" fill="url(#drawn-newsprint)" stroke="#4a4840" stroke-width="3" stroke-linejoin="round"/>' +
      '<g transform="rotate(-5 60 60)">' +
      '<rect x="18" y="22" width="84" height="14" fill="#1e1e20"/>' +
      '<path d="M18 42H102" stroke="#1e1e20" stroke-width="2"/>' +
      '<rect x="18" y="46" width="56" height="7" fill="#3a3a3e"/>' +
      '<rect x="18" y="58" width="34" height="26" fill="#8a8a90" stroke="#3a3a3e" stroke-width="1.5"/>' +
      '<path d="M22 78L30 68L38 74L46 64L50 78Z" fill="#5a5a60"/>' +
      [58, 64, 70, 76, 82, 88, 94].map((y) => `<path d="M58 ${y}H102" stroke="#6a6a70" stroke-width="2.2"/>`).join('') +
      [90, 96].map((y) => `<path d="M18 ${y}H52" stroke="#6a6a70" stroke-width="2.2"/>`).join('') +
      '<path d="M80 48H102M80 52H102" stroke="#6a6a70" stroke-width="1.8"/>' +
      '</g>',
  },
  // A worn iron horseshoe, open end up, its nail holes along the groove.
  // A slim reef fish, side on: a blue back paling to a silver belly, a yellow stripe from eye to tail, a tall dorsal
  // fin and a forked tail, so that the hunt's fish are not one picture recoloured.
  'reef-fish': {
    body:
      gradient(
        'drawn-reef-fish',
        [
          [0, '#2a5a9a'],
          [0.45, '#5a9ad0'],
          [0.62, '#d8e4ec'],
          [1, '#f4f4f0'],
        ],
        [0, 0, 0, 1],
      ) +
      '<path d="M50 40Q58 14 84 22Q80 32 80 42Z" fill="#2a5a9a" stroke="#142a44" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M56 86Q62 104 76 104Q72 94 74 86Z" fill="#4a7ab0" stroke="#142a44" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M104 58L124 30Q116 64 124 98L104 70Z" fill="#3a6aa8" stroke="#142a44" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M8 64Q26 36 62 36Q92 36 108 58L108 70Q92 92 62 92Q26 92 8 64Z" fill="url(#drawn-reef-fish)" ' +
      'stroke="#142a44" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M22 58Q60 52 106 63" fill="none" stroke="#f0c830" stroke-width="6" stroke-linecap="round"/>' +
      '<path d="M38 46Q32 64 40 80" fill="none" stroke="#1e3a5a" stroke-width="2.5" opacity=".7"/>' +
      '<circle cx="24" cy="58" r="6" fill="#f8f8f0" stroke="#142a44" stroke-width="2"/><circle cx="23" cy="58" r="3" fill="#101418"/>',
  },
  horseshoe: {
    body:
      '<g transform="translate(-6 -6) scale(.6)">' +
      '<linearGradient id="drawn-horseshoe" x1="0" y1="0" x2="1" y2="1">' +
      '<stop offset="0" stop-color="#b8b4ac"/><stop offset=".5" stop-color="#7a7670"/><stop offset="1" stop-color="#4a4642"/></linearGradient>' +
      '<path d="M22 14Q6 62 20 94Q34 122 64 122Q94 122 108 94Q122 62 106 14H82Q94 56 88 80Q82 98 64 98Q46 98 40 80Q34 56 46 14Z" ' +
      'fill="url(#drawn-horseshoe)" stroke="#2e2c2a" stroke-width="4" stroke-linejoin="round"/>' +
      '<path d="M33 20Q22 62 32 88Q42 110 64 110Q86 110 96 88Q106 62 95 20" fill="none" stroke="#3a3836" stroke-width="3" opacity=".7"/>' +
      [
        [31, 36],
        [27, 58],
        [30, 80],
        [42, 100],
        [97, 36],
        [101, 58],
        [98, 80],
        [86, 100],
      ]
        .map(([x, y]) => `<rect x="${x - 3}" y="${y - 4}" width="6" height="8" rx="1" fill="#1e1c1a"/>`)
        .join('') +
      '</g>',
  },
  // A plain bagel seen from above and a little to the side: a fat ring of glossy baked dough round a wide hole, pale
  // where it rose and split, seeds on its crown. Without the hole showing it was taken for a bun or a doughnut.
  bagel: {
    body:
      gradient('drawn-crust', [
        [0, '#f0c070'],
        [0.5, '#c07a2a'],
        [1, '#6e3e10'],
      ]) +
      '<path d="M64 28C100 28 122 46 122 68C122 92 98 108 64 108C30 108 6 92 6 68C6 46 28 28 64 28Z' +
      'M64 56C52 56 44 60 44 66C44 72 52 76 64 76C76 76 84 72 84 66C84 60 76 56 64 56Z" fill="url(#drawn-crust)" ' +
      'fill-rule="evenodd" stroke="#4a2608" stroke-width="3"/>' +
      '<path d="M44 66C44 74 52 80 64 80C76 80 84 74 84 66" fill="none" stroke="#5a3008" stroke-width="4"/>' +
      '<path d="M18 60Q30 38 64 36Q96 36 110 56" fill="none" stroke="#fbe0a0" stroke-width="5" stroke-linecap="round" opacity=".6"/>' +
      '<path d="M14 80Q24 100 64 102Q102 100 114 80" fill="none" stroke="#8a4e16" stroke-width="4" opacity=".5"/>' +
      [
        [34, 50, 20],
        [52, 42, -10],
        [80, 42, 15],
        [98, 52, -25],
        [28, 74, 40],
        [102, 76, -40],
        [70, 94, 5],
        [46, 92, -15],
        [92, 90, 30],
      ]
        .map(
          ([x, y, turn]) =>
            `<ellipse cx="${x}" cy="${y}" rx="3.5" ry="1.8" transform="rotate(${turn} ${x} ${y})" fill="#fff4d8" stroke="#8a6030" stroke-width=".8"/>`,
        )
        .join(''),
  },
  // A luggage label of brown card: clipped corners at its eyelet end, the eyelet ringed, a loop of red string
  // through it, and a name and an address written across it in ink.
  label: {
    body:
      '<path d="M30 40L48 24H118V104H48L30 88Z" fill="#d4a868" stroke="#5a3a14" stroke-width="3" stroke-linejoin="round"/>' +
      '<path d="M34 44L50 30H112V98" fill="none" stroke="#f0d098" stroke-width="3" opacity=".7"/>' +
      '<circle cx="46" cy="64" r="8" fill="#f2e6c8" stroke="#6a4a1c" stroke-width="3"/>' +
      '<circle cx="46" cy="64" r="3.5" fill="#3a2810"/>' +
      '<path d="M46 64Q24 52 10 30Q4 20 14 14Q24 10 26 24Q28 44 46 64" fill="none" stroke="#c02828" stroke-width="4" stroke-linecap="round"/>' +
      '<path d="M64 48Q72 42 80 48T96 46T110 48M64 66Q74 60 84 66T104 64M64 84Q72 78 82 84T98 82" fill="none" ' +
      'stroke="#2a2440" stroke-width="3" stroke-linecap="round"/>',
  },
};
