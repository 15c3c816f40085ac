// Small things the icon package has no picture of, drawn here in its manner: flat colours with a gradient for form
// and a darker outline. Each is kept within 36 units of (32, 32), where a turn of up to 45 degrees about the
// square's middle leaves it inside the first drawing that finds a picture's bounds.
export const DRAWN = {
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
