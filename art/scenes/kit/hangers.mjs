// What a thing hangs from. A place to hang is declared with what holds it drawn, so that nothing in the picture
// hangs on nothing: a forged nail, a peg of pale wood, an iron hook, or a cord tied to a branch or a beam above.
import { BRASS, IRON, paint, plain, wood } from './materials.mjs';
import { box } from './shapes.mjs';

const TWINE = paint('#b8a27a');

/**
 * A place to hang a thing at `p`, in the stage's frame, with what holds it: `kind` 'nail' (a forged nail head
 * standing out of the wall), 'peg' (a stub of pale wood standing out of the wall or bark), 'hook' (an iron hook on
 * its plate) or 'cord' (a cord knotted at `p`, running `reach` metres straight up to whatever bears it). The holder
 * is drawn larger the further it stands, so that it shows at every depth. The rest of the options are the peg's.
 */
export function hanger(stage, p, { kind = 'nail', reach = 0.3, tint, ...peg } = {}) {
  const [x, y, z] = p;
  const far = Math.min(3, Math.max(1, stage.point(p)[2] / 3));
  const s = 0.045 * far;
  // Each holder is centred on the point the thing hangs from, standing a few centimetres out from what it is driven
  // into, so that it shows above the thing. Each is two-toned, a dark plate or shank and a bright head, so that one
  // part or the other stands out from a pale wall and from a dark one.
  const iron = { ...IRON, tint: tint ?? IRON.tint };
  if (kind === 'nail') {
    box(stage, [x, y - s * 0.5, z - 0.012], [s * 1.1, s * 1.4, 0.012], plain(), iron);
    box(stage, [x, y - s * 0.28, z - 0.04], [s * 0.55, s * 0.55, 0.04], plain(), BRASS);
  } else if (kind === 'peg') {
    box(stage, [x, y - s * 0.75, z - 0.012], [s * 1.5, s * 1.6, 0.012], plain(), iron);
    box(stage, [x, y - s * 0.55, z - 0.045], [s * 1.2, s * 1.2, 0.045 + s], wood(tint ?? '#c8a476'));
  } else if (kind === 'hook') {
    box(stage, [x, y - s * 0.3, z - 0.01], [s * 0.9, s * 1.5, 0.01], plain(), iron);
    box(stage, [x, y - s * 0.6, z - 0.04], [s * 0.4, s * 0.9, 0.03], plain(), BRASS);
  } else if (kind === 'cord') {
    const cord = tint ? paint(tint) : TWINE;
    box(stage, [x, y, z - 0.02], [s * 0.5, reach, s * 0.5], plain(), cord);
    box(stage, [x, y - s * 0.5, z - 0.035], [s, s, 0.035], plain(), cord);
  } else {
    throw new Error(`a thing can hang from a nail, peg, hook or cord, not a ${kind}`);
  }
  stage.peg(p, peg);
}
