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
  // A worn iron horseshoe, open end up, its nail holes along the groove.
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
};
