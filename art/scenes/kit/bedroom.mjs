// The furniture of a bedroom: a four-poster with its canopy, a wardrobe, a chest of drawers, a dressing table with
// its glass, a clothes horse and a washstand with a jug in its basin.
import { curtain } from './interior.mjs';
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
 * the headboard are places for things.
 */
export function fourPoster(
  stage,
  base,
  w,
  l,
  { hangings = '#7a3a4a', colours = ['#c87a8a', '#e8d0b0', '#8a4a5a', '#d8a0a8', '#a8b8a0'] } = {},
) {
  stage.at(base, [], () => {
    const post = [
      [0.05, 0],
      [0.06, 0.1],
      [0.04, 0.2],
      [0.055, 0.5],
      [0.035, 0.62],
      [0.03, 2.1],
      [0.045, 2.15],
      [0.001, 2.25],
    ];
    for (const x of [-w / 2, w / 2]) for (const z of [0, l]) lathe(stage, [x, 0, z], 1, post, WALNUT());
    box(stage, [0, 0.25, 0], [w, 0.3, l], WALNUT());
    box(stage, [0, 0.55, 0.02], [w - 0.06, 0.22, l - 0.04], smooth(), paint('#f0e8dc'));
    stage.tiled([-w / 2 - 0.02, 0.78, l * 0.75], [w + 0.04, 0, 0], [0, 0, -l * 0.75 + 0.02], quilt(colours));
    stage.tiled([-w / 2 - 0.02, 0.78, 0.02], [w + 0.04, 0, 0], [0, -0.42, 0], quilt(colours));
    for (const x of [-w / 4, w / 4])
      box(stage, [x, 0.78, l - 0.5], [w / 2 - 0.08, 0.16, 0.4], smooth(), { ...paint('#f8f0e4'), wrap: 0.5 });
    box(stage, [0, 0.78, l - 0.06], [w, 0.9, 0.06], WALNUT());
    const valance = { ...paint(hangings, 0.1), wrap: 0.5 };
    box(stage, [0, 2.02, -0.06], [w + 0.14, 0.22, 0.04], smooth(), valance);
    box(stage, [0, 2.2, -0.05], [w + 0.14, 0.06, 0.06], WALNUT());
    stage.tiled([-w / 2 - 0.05, 2.2, l], [w + 0.1, 0, 0], [0, 0, -l], smooth(), valance);
    curtain(stage, [-w / 2 - 0.02, 2.0, l - 0.1], 0.45, 1.9, hangings, true);
    curtain(stage, [w / 2 + 0.02, 2.0, l - 0.1], -0.45, 1.9, hangings, true);
    stage.rest([-w / 2 + 0.2, 0.8, l * 0.3], [w / 2 - 0.2, 0.8, l * 0.3], { room: 0.6, tag: 'table' });
    stage.rest([-w / 2 + 0.2, 0.96, l - 0.3], [w / 2 - 0.2, 0.96, l - 0.3], { room: 0.5, tag: 'table' });
    stage.rest([-w / 2 + 0.15, 0.8, 0.1], [w / 2 - 0.15, 0.8, 0.1], { room: 0.4, tag: 'table' });
    stage.rest([-w / 2 + 0.15, 1.68, l - 0.06], [w / 2 - 0.15, 1.68, l - 0.06], { room: 0.3, tag: 'table' });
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

/** A tall wardrobe with two doors and a drawer below; its top and the knobs of its doors take things. */
export function wardrobe(stage, base, w, h, yaw = 0) {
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
    box(stage, [0, 0, 0], [w, h, 0.6], WALNUT());
    box(stage, [0, h, -0.05], [w + 0.1, 0.12, 0.7], WALNUT());
    for (const side of [-1, 1])
      stage.flat([side < 0 ? -w / 2 + 0.04 : 0.01, h - 0.06, -0.005], [w / 2 - 0.05, 0, 0], [0, -(h - 0.5), 0], panel, {
        spec: 0.25,
      });
    drawers(stage, [0, 0.08, 0], w - 0.1, 0.34, 1, 2);
    for (const side of [-1, 1]) {
      lathe(
        stage,
        [side * 0.06, h * 0.55, -0.01],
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
