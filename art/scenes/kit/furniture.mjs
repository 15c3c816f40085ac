// Furniture that declares where things can go: shelves, racks, tables, benches, stairs, peg rails.
import { stock } from './containers.mjs';
import { IRON, boards, plain, straw, wood } from './materials.mjs';
import { forgedHook } from './ironwork.mjs';
import { box, lathe } from './shapes.mjs';
import { once, painted } from './textures.mjs';
import { cross } from './vector.mjs';

const OAK = () => wood('#8a6844');
const DARK = () => wood('#5a4230');

/** A wall shelf `w` wide at height y on brackets, stocked, its front edge a place to stand things. */
export function wallShelf(stage, [x, y, z], w, { kinds = ['bottle', 'jar', 'pot', 'gap'], random, texture = OAK() }) {
  box(stage, [x, y - 0.05, z - 0.3], [w, 0.05, 0.3], texture);
  for (const side of [-1, 1]) {
    stage.at([x + side * (w / 2 - 0.14), y - 0.27, z], [0, -45], () =>
      box(stage, [0, 0, -0.02], [0.04, 0.3, 0.04], texture),
    );
  }
  stock(stage, { x0: x - w / 2, x1: x + w / 2, y, z: z - 0.2, room: 0.36, kinds, random });
  stage.rest([x - w / 2 + 0.08, y, z - 0.26], [x + w / 2 - 0.08, y, z - 0.26], { room: 0.34 });
}

/** An open rack of `levels` shelves, `w` wide and `h` high, standing with its back at depth `d` behind z=0. */
export function rack(stage, w, h, levels, { kinds, random, depth = 0.4 }) {
  box(stage, [0, 0, depth - 0.02], [w, h, 0.02], DARK());
  for (const side of [-1, 1]) box(stage, [(side * w) / 2, 0, -0.02], [0.08, h, depth], OAK());
  box(stage, [0, h, -0.05], [w + 0.14, 0.06, depth + 0.06], OAK());
  const gap = (h - 0.1) / levels;
  for (let i = 0; i < levels; i++) {
    const y = 0.1 + i * gap;
    box(stage, [0, y - 0.04, 0], [w, 0.04, depth], OAK());
    stock(stage, { x0: -w / 2 + 0.04, x1: w / 2 - 0.02, y, z: depth * 0.3, room: gap - 0.07, kinds, random });
    stage.rest([-w / 2 + 0.12, y, 0.03], [w / 2 - 0.12, y, 0.03], { room: gap - 0.08 });
  }
  stage.rest([-w / 2 + 0.1, h + 0.06, 0], [w / 2 - 0.1, h + 0.06, 0], { room: 0.5 });
}

/** A table `w` by `d`, `h` high, on turned legs; its top is a place for things. */
export function table(stage, w, d, h, texture = OAK()) {
  box(stage, [0, h - 0.06, 0], [w, 0.06, d], texture);
  box(stage, [0, h - 0.18, 0.05], [w - 0.14, 0.12, d - 0.1], DARK());
  const leg = [
    [0.05, 0],
    [0.07, 0.05],
    [0.045, 0.12],
    [0.06, 0.3],
    [0.09, 0.52],
    [0.09, 0.62],
    [0.05, 0.7],
    [0.07, 0.75],
    [0.07, 1],
  ];
  for (const x of [-1, 1])
    for (const z of [0.08, d - 0.08]) lathe(stage, [x * (w / 2 - 0.09), 0, z], h - 0.1, leg, texture);
  for (const k of [0.12, 0.4])
    stage.rest([-w / 2 + 0.15, h, d * k], [w / 2 - 0.15, h, d * k], { room: 0.5, tag: 'table' });
}

/** A plain workbench of planks on square legs, with a shelf below. */
export function workbench(stage, w, d, h) {
  box(stage, [0, h - 0.07, 0], [w, 0.07, d], wood('#9a7a50'));
  for (const x of [-1, 1])
    for (const z of [0.04, d - 0.1]) box(stage, [x * (w / 2 - 0.08), 0, z], [0.08, h - 0.07, 0.08], DARK());
  box(stage, [0, 0.18, 0.06], [w - 0.1, 0.04, d - 0.12], wood('#7a5a3a'));
  stage.rest([-w / 2 + 0.12, h, 0.08], [w / 2 - 0.12, h, 0.08], { room: 0.5, tag: 'table', depth: 0.05 });
  stage.rest([-w / 2 + 0.15, h, d * 0.45], [w / 2 - 0.15, h, d * 0.45], { room: 0.5, tag: 'table' });
  stage.rest([-w / 2 + 0.15, 0.22, 0.1], [w / 2 - 0.15, 0.22, 0.1], { room: h - 0.35, tag: 'shelf' });
}

/**
 * The look-alike groups of things that people hang up on a hook, a nail or a peg by a loop, a handle, a strap or a
 * brim. Give it as a wall's `groups` so that a butterfly, a paper plane or a pair of glasses is never hung there as
 * if pinned to the plaster.
 */
export const HUNG = [
  'key',
  'lock',
  'picture',
  'mirror',
  'clock',
  'calendar',
  'hat',
  'helmet',
  'scarf',
  'glove',
  'coat',
  'dress',
  'trousers',
  'shirt',
  'sock',
  'swimsuit',
  'tie',
  'shoe',
  'skate',
  'ribbon',
  'medal',
  'mask',
  'fan',
  'umbrella',
  'bag',
  'sack',
  'basket',
  'pan',
  'spoon',
  'knife',
  'scissors',
  'broom',
  'garlic',
  'onion',
  'herb',
  'corn',
  'wheat',
  'meat',
  'sausage',
  'strings',
  'horn',
  'bow',
  'shield',
  'lantern',
  'label',
  'map',
  'board',
  'chain',
  'saw',
  'axe',
  'hammer',
  'wrench',
  'shovel',
  'pickaxe',
  'horseshoe',
  'stick',
  'cricket',
  'rope',
  'net',
  'racket',
  'rod',
  'reel',
  'shower',
  'sponge',
  'flag',
  'target',
  'chime',
];

/** A rail of `count` pegs along x, `w` long, at height y on a wall at depth z: each peg takes one hanging thing. */
export function pegRail(stage, [x, y, z], w, count, { drop = 0.6, texture = DARK(), groups = null } = {}) {
  box(stage, [x, y - 0.05, z - 0.03], [w, 0.1, 0.03], texture);
  for (let i = 0; i < count; i++) {
    const px = x - w / 2 + (w * (i + 0.5)) / count;
    stage.at([px, y, z - 0.03], [0, 90], () =>
      lathe(
        stage,
        [0, 0, 0],
        1,
        [
          [0.012, 0],
          [0.012, 0.06],
          [0.02, 0.065],
          [0.001, 0.07],
        ],
        texture,
      ),
    );
    stage.peg([px, y - 0.01, z - 0.05], { drop, width: w / count, groups });
  }
}

/**
 * Nails in a wall: a single peg each, barely seen, for pictures, tools and horseshoes. With `hook`, each is a
 * forged hook with a loop of cord below it, seen from across the room; `groups` limits what may hang there.
 */
export function nails(stage, points, { drop = 0.5, hook = false, groups = null } = {}) {
  for (const [x, y, z] of points) {
    if (hook) {
      hookAt(stage, [x, y, z]);
      stage.peg([x, y - 0.03, z - 0.03], { drop, groups });
      continue;
    }
    lathe(
      stage,
      [x, y - 0.006, z - 0.02],
      1,
      [
        [0.006, 0],
        [0.006, 0.02],
        [0.001, 0.022],
      ],
      plain(),
      IRON,
    );
    stage.peg([x, y - 0.01, z - 0.02], { drop, groups });
  }
}

/** A hook of dark iron on a wall at z, its plate at (x, y), and a short cord hanging from it. */
export function hookAt(stage, [x, y, z], { tint = '#2e2a28' } = {}) {
  const iron = { tint, spec: 0.5 };
  box(stage, [x, y - 0.02, z - 0.006], [0.03, 0.05, 0.006], plain(), iron);
  box(stage, [x, y - 0.035, z - 0.03], [0.012, 0.012, 0.03], plain(), iron);
  box(stage, [x, y - 0.055, z - 0.03], [0.012, 0.03, 0.012], plain(), iron);
  box(stage, [x, y - 0.085, z - 0.025], [0.006, 0.05, 0.006], plain(), { tint: '#8a7450' });
}

/**
 * Stairs rising along -x from `base`: `steps` treads `run` deep and `rise` high, `w` wide (in z). `open` leaves out
 * the boarded side, so that what is stored under the stairs shows between the treads.
 */
export function stairs(stage, base, { steps, run, rise, w, open = false, tread = '#8a6a44' }) {
  stage.at(base, [], () => {
    for (let i = 0; i < steps; i++) {
      box(stage, [-i * run - run / 2, (i + 1) * rise - 0.04, 0], [run + 0.03, 0.04, w], wood(tread));
      if (!open) box(stage, [-i * run - run / 2, i * rise, 0.01], [run, rise - 0.04, 0.02], DARK());
      if (i % 2 === 0) {
        stage.rest([-i * run - run * 0.8, (i + 1) * rise, 0.06], [-i * run - run * 0.2, (i + 1) * rise, 0.06], {
          room: 0.5,
          tag: 'floor',
        });
      }
    }
    // The stringer and the rail.
    const len = Math.hypot(steps * run, steps * rise);
    const angle = (Math.atan2(steps * rise, steps * run) * 180) / Math.PI;
    stage.at([0, 0, -0.04], [0, 0, angle], () => box(stage, [-len / 2, -0.12, 0], [len, 0.22, 0.05], DARK()));
    const panel = once('stair side', () => painted(64, 64, '<path d="M0 0L64 64H0z" fill="#fff"/>'));
    if (!open)
      stage.tiled(
        [-steps * run, steps * rise, -0.035],
        [steps * run, 0, 0],
        [0, -steps * rise, 0],
        boards(28, 30, 30, 8),
        {
          mask: panel,
        },
      );
    for (let i = 0; i <= steps; i += 3) box(stage, [-i * run, i * rise, -0.02], [0.05, 0.95, 0.05], OAK());
    stage.at([0, 0.95, -0.02], [0, 0, angle], () => box(stage, [-len / 2, 0, 0], [len, 0.06, 0.06], OAK()));
  });
}

/** A broom leaning on a wall at `base`, tipped by `lean` degrees. */
export function broom(stage, base, lean) {
  stage.at(base, [0, 0, lean], () => {
    lathe(
      stage,
      [0, 0.25, 0],
      1,
      [
        [0.015, 0],
        [0.015, 1.1],
      ],
      wood('#a07a4a'),
    );
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.13, 0],
        [0.09, 0.2],
        [0.03, 0.3],
      ],
      straw(),
      { repeatU: 2 },
    );
  });
}

/**
 * A coat stand of turned wood `h` high at `base`: a weighted foot, a pole, and a crown of curled hooks whose ends are
 * pegs for `groups` of things, two facing the room and one to each side.
 */
export function coatStand(stage, base, h, { texture = DARK(), groups = HUNG, drop = 0.9 } = {}) {
  stage.at(base, [], () => {
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [0.2, 0],
        [0.22, 0.03],
        [0.06, 0.07],
        [0.025, 0.12],
        [0.022, h - 0.05],
        [0.04, h - 0.02],
        [0.001, h + 0.04],
      ],
      texture,
    );
    for (const [yaw, y] of [
      [-30, h - 0.12],
      [30, h - 0.12],
      [-100, h - 0.3],
      [100, h - 0.3],
    ]) {
      stage.at([0, y, 0], [yaw], () => {
        box(stage, [0, 0, -0.16], [0.025, 0.025, 0.16], texture);
        box(stage, [0, 0, -0.175], [0.025, 0.07, 0.02], texture);
        stage.peg([0, 0.06, -0.17], { drop, width: 0.3, groups });
      });
    }
  });
}

/**
 * Builds what `build` adds to `stage`, its pegs taking only the things that people hang up (`HUNG`). With `keep`, only
 * the pegs whose place in the order they were made is listed in it are kept, so that a rail of many pegs has only a
 * thing here and there on it, not one on each; with `hook`, each kept peg gets a forged hook of that size drawn at it,
 * for props whose own nails are too small to see.
 */
export function hungOnly(stage, build, { keep = null, hook = 0 } = {}) {
  const before = stage.spots.length;
  const result = build();
  const added = stage.spots.splice(before);
  let k = 0;
  for (const spot of added) {
    if (spot.kind === 'peg') {
      if (keep && !keep.includes(k++)) continue;
      spot.groups ??= HUNG;
      if (hook) {
        // A frame at the peg, facing the way the peg's wall faces, so that the hook's tip lies just where it hangs.
        const old = stage.frame;
        stage.frame = { origin: spot.a, x: spot.across, y: [0, 1, 0], z: cross(spot.across, [0, 1, 0]) };
        try {
          forgedHook(stage, [0, 0.06 * hook, 0.09 * hook], { size: hook, peg: false });
        } finally {
          stage.frame = old;
        }
      }
    }
    stage.spots.push(spot);
  }
  return result;
}
