// The furniture of a bedroom: a four-poster with its canopy, a wardrobe, a chest of drawers, a dressing table with
// its glass, a clothes horse, a washstand with a jug in its basin, a bay window with its seat, and dolls.
import { curtain, window } from './interior.mjs';
import { BRASS, paint, plain, wood } from './materials.mjs';
import { smooth } from './parlour.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';

const WALNUT = () => wood('#6a3e24');

/** A quilt of patches in `colours`, for the top of a bed. */
const quilt = (colours) =>
  once(`quilt ${colours.join(' ')}`, () =>
    painted(
      256,
      256,
      Array.from({ length: 64 }, (_, i) => {
        const [x, y] = [(i % 8) * 32, ((i / 8) | 0) * 32];
        return `<rect x="${x}" y="${y}" width="32" height="32" fill="${colours[(i * 7 + ((i / 8) | 0)) % colours.length]}"/>`;
      }).join('') +
        Array.from(
          { length: 9 },
          (_, i) =>
            `<path d="M${i * 32} 0V256M0 ${i * 32}H256" stroke="#f4ead8" stroke-width="2" stroke-dasharray="4 3"/>`,
        ).join(''),
      [{ cells: [8, 8], octaves: 3, colour: '#2a1a14', strength: 0.5, offset: -0.3 }],
      { metres: 1.4, bump: 0.8 },
    ),
  );

/**
 * A four-poster bed `w` wide and `l` long, its head against the wall at z = l, its foot towards the viewer: turned
 * posts, a canopy with a valance, curtains tied back at the head, pillows and a quilt. The quilt, the pillows and
 * the headboard are places for things. Without `canopy` the posts stop at knob finials a little above the
 * headboard; with `sides` the quilt falls over the long sides as well as the foot; `timber` is the wood of its frame.
 */
export function fourPoster(
  stage,
  base,
  w,
  l,
  {
    hangings = '#7a3a4a',
    colours = ['#c87a8a', '#e8d0b0', '#8a4a5a', '#d8a0a8', '#a8b8a0'],
    canopy = true,
    sides = false,
    timber = WALNUT,
  } = {},
) {
  stage.at(base, [], () => {
    // Without a canopy the head posts stand a little above the headboard and the foot posts at the height of the
    // quilt's fall, each topped by a knob.
    const knobbed = (top) => [
      [0.05, 0],
      [0.06, 0.1],
      [0.04, 0.2],
      [0.055, 0.5],
      [0.035, 0.62],
      [0.03, top - 0.16],
      [0.05, top - 0.12],
      [0.055, top - 0.08],
      [0.03, top - 0.02],
      [0.001, top],
    ];
    const post = (z) =>
      canopy
        ? [
            [0.05, 0],
            [0.06, 0.1],
            [0.04, 0.2],
            [0.055, 0.5],
            [0.035, 0.62],
            [0.03, 2.1],
            [0.045, 2.15],
            [0.001, 2.25],
          ]
        : knobbed(z ? 1.82 : 1.1);
    for (const x of [-w / 2, w / 2]) for (const z of [0, l]) lathe(stage, [x, 0, z], 1, post(z), timber());
    box(stage, [0, 0.25, 0], [w, 0.3, l], timber());
    box(stage, [0, 0.55, 0.02], [w - 0.06, 0.22, l - 0.04], smooth(), paint('#f0e8dc'));
    stage.tiled([-w / 2 - 0.02, 0.78, l * 0.75], [w + 0.04, 0, 0], [0, 0, -l * 0.75 + 0.02], quilt(colours));
    stage.tiled([-w / 2 - 0.02, 0.78, 0.02], [w + 0.04, 0, 0], [0, -0.42, 0], quilt(colours));
    if (sides) {
      // The quilt falls over both long sides too, nearly to the floor.
      stage.tiled([w / 2 + 0.02, 0.78, 0.02], [0, 0, l - 0.1], [0, -0.42, 0], quilt(colours));
      stage.tiled([-w / 2 - 0.02, 0.78, l - 0.08], [0, 0, -(l - 0.1)], [0, -0.42, 0], quilt(colours));
    }
    for (const x of [-w / 4, w / 4])
      box(stage, [x, 0.78, l - 0.5], [w / 2 - 0.08, 0.16, 0.4], smooth(), { ...paint('#f8f0e4'), wrap: 0.5 });
    box(stage, [0, 0.78, l - 0.06], [w, 0.9, 0.06], timber());
    stage.rest([-w / 2 + 0.2, 0.8, l * 0.3], [w / 2 - 0.2, 0.8, l * 0.3], { room: 0.6, tag: 'table' });
    stage.rest([-w / 2 + 0.2, 0.96, l - 0.3], [w / 2 - 0.2, 0.96, l - 0.3], { room: 0.5, tag: 'table' });
    stage.rest([-w / 2 + 0.15, 0.8, 0.1], [w / 2 - 0.15, 0.8, 0.1], { room: 0.4, tag: 'table' });
    stage.rest([-w / 2 + 0.15, 1.68, l - 0.06], [w / 2 - 0.15, 1.68, l - 0.06], { room: 0.3, tag: 'table' });
    if (!canopy) return;
    const valance = { ...paint(hangings, 0.1), wrap: 0.5 };
    box(stage, [0, 2.02, -0.06], [w + 0.14, 0.22, 0.04], smooth(), valance);
    box(stage, [0, 2.2, -0.05], [w + 0.14, 0.06, 0.06], timber());
    stage.tiled([-w / 2 - 0.05, 2.2, l], [w + 0.1, 0, 0], [0, 0, -l], smooth(), valance);
    curtain(stage, [-w / 2 - 0.02, 2.0, l - 0.1], 0.45, 1.9, hangings, true);
    curtain(stage, [w / 2 + 0.02, 2.0, l - 0.1], -0.45, 1.9, hangings, true);
    for (const x of [-w / 2, w / 2]) stage.peg([x, 1.5, -0.06], { drop: 0.7, width: 0.3 });
  });
}

/** Drawer fronts with brass knobs over a face `w` by `h` at z, in `rows` and `columns`. */
function drawers(stage, [x, y, z], w, h, rows, columns = 1) {
  for (let r = 0; r < rows; r++)
    for (let c = 0; c < columns; c++) {
      const [dw, dh] = [w / columns, h / rows];
      const [cx, cy] = [x - w / 2 + dw * (c + 0.5), y + dh * r];
      box(stage, [cx, cy + 0.015, z - 0.02], [dw - 0.03, dh - 0.03, 0.02], wood('#7a4a2c'));
      for (const k of columns > 1 ? [0] : [-0.25, 0.25])
        lathe(
          stage,
          [cx + k * dw, cy + dh / 2, z - 0.02],
          1,
          [
            [0.001, 0],
            [0.02, -0.005],
            [0.018, -0.03],
            [0.001, -0.032],
          ],
          plain(),
          BRASS,
        );
    }
}

/** A chest of drawers `w` wide and `h` high against a wall, its top a place for things. */
export function chestOfDrawers(stage, base, w, h, yaw = 0) {
  stage.at(base, [yaw], () => {
    box(stage, [0, 0.08, 0], [w, h - 0.08, 0.5], WALNUT());
    box(stage, [0, h, -0.03], [w + 0.06, 0.04, 0.56], WALNUT());
    for (const side of [-1, 1]) box(stage, [(side * (w - 0.06)) / 2, 0, 0.02], [0.06, 0.08, 0.46], WALNUT());
    drawers(stage, [0, 0.1, 0], w - 0.08, h - 0.14, 4);
    stage.rest([-w / 2 + 0.1, h + 0.04, 0.12], [w / 2 - 0.1, h + 0.04, 0.12], { room: 0.5, tag: 'table' });
  });
}

/**
 * A tall wardrobe with two doors and a drawer below; its top and the knobs of its doors take things. With `open` (an
 * angle in degrees) one door (the left where `side` is -1, the right where it is 1) stands open on its hinge,
 * showing the dresses on the rail inside (in `dresses`),
 * a shelf above them and the floor of the wardrobe under them, both of which take things.
 */
export function wardrobe(
  stage,
  base,
  w,
  h,
  yaw = 0,
  { open = 0, side = -1, dresses = ['#c87a8a', '#e8d8c0', '#7a8aa8'] } = {},
) {
  stage.at(base, [yaw], () => {
    const panel = once('wardrobe door', () =>
      painted(
        100,
        240,
        '<rect width="100" height="240" fill="#6a3e24"/><rect x="12" y="14" width="76" height="212" rx="30" fill="none" stroke="#000" stroke-opacity=".4" stroke-width="5"/>' +
          '<rect x="18" y="20" width="64" height="200" rx="26" fill="none" stroke="#fff" stroke-opacity=".15" stroke-width="2"/>',
        [{ cells: [3, 12], octaves: 3, colour: '#1a0c06', strength: 0.8, offset: -0.3 }],
        { bump: 1 },
      ),
    );
    const knob = (x, z) =>
      lathe(
        stage,
        [x, h * 0.55, z],
        1,
        [
          [0.001, 0],
          [0.022, -0.006],
          [0.02, -0.035],
          [0.001, -0.037],
        ],
        plain(),
        BRASS,
      );
    if (open) {
      // The carcass is hollow behind the open door: its back, sides, top, floor and the partition down the middle.
      // `side` is -1 where the left door stands open and 1 where the right one does; the other stays shut.
      const inside = wood('#3a2214');
      box(stage, [0, 0, 0.57], [w, h, 0.03], inside);
      for (const end of [-1, 1]) box(stage, [(end * (w - 0.03)) / 2, 0, 0], [0.03, h, 0.6], WALNUT());
      box(stage, [0, h - 0.03, 0], [w, 0.03, 0.6], WALNUT());
      box(stage, [0, 0, 0], [w, 0.42, 0.6], WALNUT());
      box(stage, [0, 0.42, 0.02], [0.03, h - 0.42, 0.58], WALNUT());
      box(stage, [(-side * w) / 4, 0.42, 0], [w / 2, h - 0.42, 0.03], WALNUT());
      stage.flat([side < 0 ? 0.01 : -w / 2 + 0.04, h - 0.06, -0.005], [w / 2 - 0.05, 0, 0], [0, -(h - 0.5), 0], panel, {
        spec: 0.25,
      });
      knob(-side * 0.06, -0.01);
      stage.peg([-side * 0.06, h * 0.55 - 0.02, -0.05], { drop: 1.0, width: w / 2 - 0.1 });
      // The open door, swung out on its hinge at the wardrobe's edge towards the room, its inside face to the viewer.
      stage.at([side * (w / 2 - 0.02), 0, -0.01], [side * open], () => {
        box(stage, [-side * (w / 4 - 0.01), 0.44, 0.0], [w / 2 - 0.04, h - 0.5, 0.03], WALNUT());
        knob(-side * (w / 2 - 0.07), -0.01);
        knob(-side * (w / 2 - 0.07), 0.06);
      });
      const shelf = h - 0.42;
      const [near, far] = [side * 0.08, side * (w / 2 - 0.1)];
      box(stage, [(side * w) / 4, shelf, 0.05], [w / 2 - 0.04, 0.03, 0.52], WALNUT());
      stage.rest([Math.min(near, far), shelf + 0.03, 0.12], [Math.max(near, far), shelf + 0.03, 0.12], {
        room: 0.36,
        tag: 'shelf',
      });
      const rail = shelf - 0.1;
      box(stage, [(side * w) / 4, rail, 0.3], [w / 2 - 0.04, 0.02, 0.02], plain(), BRASS);
      // Dresses on their hangers, each narrow at the shoulders and full at the hem, in soft folds.
      dresses.forEach((colour, i) => {
        const x = side * (w / 2 - 0.12 - (i * (w / 2 - 0.24)) / Math.max(1, dresses.length - 1));
        const z = 0.18 + i * 0.09;
        const long = 0.95 - (i % 2) * 0.25;
        box(stage, [x, rail - 0.05, z], [0.3, 0.015, 0.015], plain(), wood('#c8a070'));
        stage.mesh(
          10,
          8,
          (u, v) => {
            const half = 0.09 + 0.1 * v * v + 0.03 * v;
            return [
              x + (u - 0.5) * 2 * half,
              rail - 0.06 - v * long,
              z - 0.03 * Math.sin(u * 14 + i) * v - 0.02 * Math.sin(Math.PI * u),
            ];
          },
          plain(),
          { ...paint(colour, 0.05), wrap: 0.5 },
        );
      });
      const [a, b] = [side * 0.06, side * (w / 2 - 0.08)];
      stage.rest([Math.min(a, b), 0.42, 0.1], [Math.max(a, b), 0.42, 0.1], { room: 0.5, tag: 'shelf' });
    } else {
      box(stage, [0, 0, 0], [w, h, 0.6], WALNUT());
      for (const side of [-1, 1])
        stage.flat(
          [side < 0 ? -w / 2 + 0.04 : 0.01, h - 0.06, -0.005],
          [w / 2 - 0.05, 0, 0],
          [0, -(h - 0.5), 0],
          panel,
          {
            spec: 0.25,
          },
        );
    }
    box(stage, [0, h, -0.05], [w + 0.1, 0.12, 0.7], WALNUT());
    drawers(stage, [0, 0.08, 0], w - 0.1, 0.34, 1, 2);
    if (!open)
      for (const side of [-1, 1]) {
        knob(side * 0.06, -0.01);
        stage.peg([side * 0.06, h * 0.55 - 0.02, -0.05], { drop: 1.0, width: w / 2 - 0.1 });
      }
    stage.rest([-w / 2 + 0.1, h + 0.12, 0.05], [w / 2 - 0.1, h + 0.12, 0.05], { room: 0.5 });
  });
}

/** A dressing table with an oval glass on a stand, drawers at either side; its top takes things. */
export function dressingTable(stage, base, w, yaw = 0, { glassView }) {
  stage.at(base, [yaw], () => {
    box(stage, [0, 0.7, 0], [w, 0.05, 0.5], WALNUT());
    for (const side of [-1, 1]) {
      box(stage, [(side * (w - 0.36)) / 2, 0.1, 0.02], [0.36, 0.6, 0.46], WALNUT());
      drawers(stage, [(side * (w - 0.36)) / 2, 0.12, 0.02], 0.32, 0.56, 3);
      for (const z of [0.04, 0.44]) box(stage, [(side * (w - 0.08)) / 2, 0, z], [0.04, 0.1, 0.04], WALNUT());
    }
    const oval = once('oval', () => painted(100, 130, '<ellipse cx="50" cy="65" rx="48" ry="63" fill="#fff"/>'));
    stage.flat([-0.3, 1.55, 0.32], [0.6, 0, 0], [0, -0.78, 0], glassView, { mask: oval, spec: 1.2, glow: 0.35 });
    stage.flat([-0.34, 1.6, 0.34], [0.68, 0, 0], [0, -0.88, 0], plain(), { mask: oval, ...paint('#6a3e24', 0.4) });
    for (const side of [-1, 1]) box(stage, [side * 0.36, 0.75, 0.3], [0.04, 0.55, 0.04], WALNUT());
    stage.rest([-w / 2 + 0.1, 0.75, 0.12], [w / 2 - 0.1, 0.75, 0.12], { room: 0.5, tag: 'table' });
    stage.rest([-w / 2 + 0.08, 0.75, 0.3], [-0.42, 0.75, 0.3], { room: 0.5, tag: 'table' });
    stage.rest([0.42, 0.75, 0.3], [w / 2 - 0.08, 0.75, 0.3], { room: 0.5, tag: 'table' });
  });
}

/** A folding clothes horse of three rails, `w` wide; each rail is a place where washing hangs. */
export function clothesHorse(stage, base, w, yaw = 0) {
  stage.at(base, [yaw], () => {
    const pine = wood('#c8a070');
    for (const x of [-w / 2, w / 2]) box(stage, [x, 0, 0], [0.035, 1.25, 0.035], pine);
    for (const [y, count] of [
      [1.2, 3],
      [0.82, 3],
      [0.45, 2],
    ]) {
      box(stage, [0, y, 0.0], [w, 0.025, 0.025], pine);
      for (let i = 0; i < count; i++)
        stage.peg([-w / 2 + (w * (i + 0.5)) / count, y, -0.02], { drop: 0.36, width: w / count });
    }
  });
}

/** A washstand with a marble top, a basin and a tall jug in it. */
export function washstand(stage, base, yaw = 0) {
  stage.at(base, [yaw], () => {
    box(stage, [0, 0, 0], [0.8, 0.75, 0.45], WALNUT());
    box(stage, [0, 0.75, -0.02], [0.86, 0.04, 0.5], smooth(), paint('#e8e4dc', 0.6));
    box(stage, [0, 0.79, 0.4], [0.86, 0.3, 0.04], smooth(), paint('#e8e4dc', 0.6));
    const china = { tint: '#f4f0ea', spec: 0.9 };
    lathe(
      stage,
      [0.05, 0.79, 0.2],
      1,
      [
        [0.1, 0],
        [0.2, 0.05],
        [0.26, 0.1],
        [0.25, 0.11],
      ],
      plain(),
      china,
    );
    lathe(
      stage,
      [0.05, 0.8, 0.2],
      0.42,
      [
        [0.2, 0],
        [0.28, 0.3],
        [0.25, 0.6],
        [0.16, 0.8],
        [0.2, 0.95],
        [0.22, 1],
      ],
      plain(),
      china,
    );
    stage.rest([-0.38, 0.79, 0.1], [-0.2, 0.79, 0.1], { room: 0.4, tag: 'table' });
    stage.rest([0.28, 0.79, 0.1], [0.38, 0.79, 0.1], { room: 0.4, tag: 'table' });
    stage.peg([0.43, 0.7, 0.2], { drop: 0.5, width: 0.3 });
  });
}

/** Wallpaper in broad stripes of two shades, with a small sprig of flowers down each pale one. */
export const stripedPaper = (ground, stripe, sprig) =>
  once(`striped paper ${ground} ${stripe}`, () =>
    painted(
      128,
      256,
      `<rect width="128" height="256" fill="${ground}"/><rect x="64" width="64" height="256" fill="${stripe}"/>` +
        '<path d="M62 0V256M128 0V256" stroke="#fff" stroke-opacity=".25" stroke-width="3"/>' +
        [40, 168]
          .map(
            (y) =>
              `<g transform="translate(32 ${y})" fill="${sprig}"><circle r="6"/><circle cx="-9" cy="9" r="4"/><circle cx="9" cy="9" r="4"/>` +
              '<path d="M0 6V30" stroke="#6a7a5a" stroke-width="2.5"/><path d="M0 20Q8 14 12 20Q6 26 0 22z" fill="#6a7a5a"/></g>',
          )
          .join(''),
      [{ cells: [6, 12], octaves: 3, colour: '#3a2a24', strength: 0.3, offset: -0.15 }],
      { metres: 0.55, bump: 0.15 },
    ),
  );

/** A paper border of looped garlands, pasted along the top of a wall under the cornice. */
export const garlandBorder = (ground, garland) =>
  once(`garland border ${ground}`, () =>
    painted(
      256,
      48,
      `<rect width="256" height="48" fill="${ground}"/><path d="M0 6H256M0 42H256" stroke="${garland}" stroke-width="3"/>` +
        '<path d="M0 12Q32 40 64 12T128 12T192 12T256 12" stroke="#6a7a5a" stroke-width="5" fill="none"/>' +
        [0, 64, 128, 192, 256].map((x) => `<circle cx="${x}" cy="12" r="6" fill="${garland}"/>`).join(''),
      [],
      { metres: 0.9, bump: 0.2 },
    ),
  );

/** A cut-paper silhouette of a lady's head on cream, for an oval frame. */
export const silhouette = () =>
  once('silhouette', () =>
    painted(
      100,
      130,
      '<rect width="100" height="130" fill="#efe4cc"/>' +
        '<path d="M42 112Q40 100 46 94Q34 90 36 80L30 76L34 70Q30 62 34 56Q34 36 52 32Q70 28 74 46Q80 56 72 66Q76 80 66 92Q74 100 78 112z" fill="#1e1814"/>' +
        '<path d="M60 34Q76 22 80 40Q74 36 66 40z" fill="#1e1814"/>',
      [{ cells: [8, 10], octaves: 2, colour: '#8a7a5a', strength: 0.3, offset: -0.15 }],
    ),
  );

/** A needlework sampler: rows of cross-stitch letters inside a stitched border, and a little house below. */
export const sampler = () =>
  once('sampler', () =>
    painted(
      120,
      150,
      '<rect width="120" height="150" fill="#e8dcc0"/><rect x="8" y="8" width="104" height="134" fill="none" stroke="#8a3a3a" stroke-width="4" stroke-dasharray="4 3"/>' +
        ['#3a5a6a', '#8a3a3a', '#5a6a3a', '#3a5a6a']
          .map((colour, row) =>
            Array.from({ length: 7 }, (_, k) => {
              // Each letter is a little block of stitches with a gap of its own, so that the rows read as words.
              const [x, y] = [18 + k * 12, 22 + row * 18];
              const gap = (k * 5 + row * 3) % 4;
              return (
                `<path d="M${x} ${y}h8v10h-8z" fill="${colour}"/>` +
                `<path d="M${x + 2 + gap} ${y + 2}v6" stroke="#e8dcc0" stroke-width="2"/>`
              );
            }).join(''),
          )
          .join('') +
        '<path d="M44 136V118h32v18z" fill="#8a3a3a"/><path d="M40 120l20-14 20 14z" fill="#5a6a3a"/>' +
        '<path d="M56 136v-9h8v9z" fill="#e8dcc0"/>',
      [{ cells: [30, 36], octaves: 1, colour: '#6a5a40', strength: 0.3, offset: -0.15 }],
    ),
  );

/**
 * A bay window: the wall at z opens from x0 to x1 and the bay stands out `depth` beyond it in three faces, the middle
 * one square to the room and the two sides at 45 degrees, each glazed from `sill` to `head` and looking out on
 * `view`. Its walls are papered with `paper` above the glass and `lower` below it, under a flat ceiling at `top`, and
 * a seat with a long cushion of `cushion` fills it under the sills. The seat's cushion and the sills take things.
 */
export function bayWindow(
  stage,
  { x0, x1, z, depth, sill, head, top, view, paper, lower, frame = '#f4ece0', seat = 0.45, cushion = '#c87a8a' },
) {
  const faces = [
    [[x0, z], 45, depth * Math.SQRT2],
    [[x0 + depth, z + depth], 0, x1 - x0 - 2 * depth],
    [[x1 - depth, z + depth], -45, depth * Math.SQRT2],
  ];
  for (const [[fx, fz], yaw, length] of faces)
    stage.at([fx, 0, fz], [yaw], () => {
      stage.tiled([0, sill, 0], [length, 0, 0], [0, -sill, 0], lower);
      stage.tiled([0, top, 0], [length, 0, 0], [0, head - top, 0], paper);
      for (const [a, b] of [
        [0, 0.08],
        [length - 0.08, length],
      ])
        stage.tiled([a, head, 0], [b - a, 0, 0], [0, sill - head, 0], paper);
      window(stage, [length / 2, sill, 0], length - 0.16, head - sill, {
        view,
        panes: [2, 3],
        frame,
        dress: 'none',
        beyond: 0.35,
        spread: 2,
      });
    });
  stage.tiled([x0, top, z], [x1 - x0, 0, 0], [0, 0, depth], smooth(), paint('#e8dcd0', 0.1));
  // The seat follows the bay round; its cushion is plump along the middle and rolls over at the front edge.
  const back = (u, y) => {
    const x = x0 + (x1 - x0) * u;
    return [x, y, z + Math.min(x - x0, depth, x1 - x) - 0.04];
  };
  const front = (u, y) => [x0 + (x1 - x0) * u, y, z - 0.12];
  stage.tiled([x0, seat, z - 0.12], [x1 - x0, 0, 0], [0, -seat, 0], lower);
  stage.mesh(
    24,
    6,
    (u, v) => {
      const [b, f] = [back(u, 0), front(u, 0)];
      const rise = 0.02 + 0.07 * Math.sqrt(Math.max(0, Math.sin(Math.PI * (0.5 + 0.5 * v))));
      return [b[0] + (f[0] - b[0]) * v, seat + rise, b[2] + (f[2] - b[2]) * v - 0.02 * v];
    },
    plain(),
    { ...paint(cushion, 0.05), wrap: 0.6 },
  );
}

/**
 * A doll `h` tall standing at `base`, turned by `yaw`: a full skirt of `colour`, a bodice, arms at her sides, a
 * china face and hair of `hair`.
 */
export function doll(stage, base, h, colour, { hair = '#6a3a1e', yaw = 0 } = {}) {
  stage.at(base, [yaw], () => {
    const dress = { ...paint(colour, 0.05), wrap: 0.5 };
    lathe(
      stage,
      [0, 0, 0],
      h,
      [
        [0.2, 0],
        [0.22, 0.04],
        [0.18, 0.2],
        [0.1, 0.42],
        [0.07, 0.48],
        [0.075, 0.62],
        [0.05, 0.68],
        [0.001, 0.7],
      ],
      plain(),
      dress,
    );
    const round = [
      [0.001, -1],
      [0.5, -0.87],
      [0.87, -0.5],
      [1, 0],
      [0.87, 0.5],
      [0.5, 0.87],
      [0.001, 1],
    ];
    const r = h * 0.12;
    lathe(
      stage,
      [0, h * 0.8, 0],
      1,
      round.map(([a, b]) => [a * r, b * r]),
      plain(),
      { tint: '#f4dccc', spec: 0.4 },
    );
    lathe(
      stage,
      [0, h * 0.8 + r * 0.15, r * 0.35],
      1,
      round.slice(2).map(([a, b]) => [a * r * 1.12, b * r * 1.12]),
      plain(),
      paint(hair, 0.1),
    );
    for (const side of [-1, 1])
      stage.at([side * h * 0.09, h * 0.66, 0], [0, 0, side * 12], () =>
        box(stage, [0, -h * 0.26, 0], [h * 0.05, h * 0.26, h * 0.05], plain(), { tint: '#f4dccc' }),
      );
  });
}
