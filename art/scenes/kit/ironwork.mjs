// Forged iron that holds things up, made big enough to read from across a room: wall hooks on a plate, and a
// board of them for a workshop or a kitchen.
import { IRON, plain, wood } from './materials.mjs';
import { box, lathe } from './shapes.mjs';

/**
 * A forged hook on a wall at z (the wall's face, things in front at smaller z): a back plate with two rivets, an arm
 * that reaches out, and a tip that turns up. What hangs from it hangs from the tip. `size` scales the whole hook;
 * 1 is a plate 11 cm high, made for a cellar or a kitchen seen from four or five metres. Without `peg`, it holds
 * only the dressing of the scene, and no findable is hung there.
 */
export function forgedHook(
  stage,
  [x, y, z],
  { size = 1, drop = 0.5, groups = null, tint = '#34302c', peg = true } = {},
) {
  const iron = { tint, spec: 0.6 };
  const s = size;
  box(stage, [x, y - 0.11 * s, z - 0.008 * s], [0.055 * s, 0.11 * s, 0.008 * s], plain(), iron);
  for (const dy of [-0.025, -0.085]) {
    lathe(
      stage,
      [x, y + dy * s, z - 0.016 * s],
      s,
      [
        [0.008, 0],
        [0.006, 0.006],
        [0.001, 0.008],
      ],
      plain(),
      IRON,
    );
  }
  // The arm leaves the plate low down, runs out and turns up at its end.
  box(stage, [x, y - 0.075 * s, z - 0.075 * s], [0.018 * s, 0.018 * s, 0.07 * s], plain(), iron);
  box(stage, [x, y - 0.075 * s, z - 0.09 * s], [0.018 * s, 0.05 * s, 0.016 * s], plain(), iron);
  if (peg) stage.peg([x, y - 0.06 * s, z - 0.09 * s], { drop, groups });
}

/** A board along a wall at z, from x0 to x1 at height y, with a forged hook every so often along it. */
export function hookBoard(stage, [x0, x1], y, z, count, { drop = 0.5, groups = null, texture = wood('#4a3424') } = {}) {
  box(stage, [(x0 + x1) / 2, y - 0.14, z - 0.025], [x1 - x0, 0.14, 0.025], texture);
  for (let i = 0; i < count; i++) {
    const x = x0 + ((i + 0.5) * (x1 - x0)) / count;
    forgedHook(stage, [x, y - 0.02, z - 0.025], { size: 0.85, drop, groups });
  }
}

/**
 * A hook screwed up into the underside of a beam at (x, y, z): a bright iron shank and a curl that opens to the
 * room, seen against whatever lies behind it. What hangs from it hangs from the curl.
 */
export function ceilingHook(stage, [x, y, z], { size = 1, drop = 0.5, groups = null, peg = true } = {}) {
  const iron = { tint: '#6a625a', spec: 0.9 };
  const s = size;
  box(stage, [x, y - 0.012 * s, z - 0.02 * s], [0.04 * s, 0.012 * s, 0.04 * s], plain(), iron);
  box(stage, [x, y - 0.1 * s, z - 0.007 * s], [0.014 * s, 0.09 * s, 0.014 * s], plain(), iron);
  box(stage, [x + 0.02 * s, y - 0.114 * s, z - 0.007 * s], [0.054 * s, 0.014 * s, 0.014 * s], plain(), iron);
  box(stage, [x + 0.04 * s, y - 0.114 * s, z - 0.007 * s], [0.014 * s, 0.04 * s, 0.014 * s], plain(), iron);
  if (peg) stage.peg([x + 0.02 * s, y - 0.105 * s, z - 0.02 * s], { drop, groups });
}
