// What a thing hangs from. A place to hang is declared with what holds it drawn, so that nothing in the picture
// hangs on nothing: a forged nail with a loop of twine, a peg of pale wood, an iron hook, or a cord tied to a
// branch or a beam above.
import { IRON, paint, plain, wood } from './materials.mjs';
import { box } from './shapes.mjs';

const TWINE = paint('#b8a27a');

/**
 * A place to hang a thing at `p`, in the stage's frame, with what holds it: `kind` 'nail' (a nail head just above,
 * the thing's loop of twine below it), 'peg' (a stub of pale wood standing out of the wall or bark, the thing on a loop below it), 'hook' (an iron
 * hook, its crook at `p`) or 'cord' (a cord running `reach` metres straight up to whatever bears it). The holder is
 * drawn larger the further it stands, so that it shows at every depth. The rest of the options are the peg's.
 */
export function hanger(stage, p, { kind = 'nail', reach = 0.3, tint, ...peg } = {}) {
  const [x, y, z] = p;
  const far = Math.min(3, Math.max(1, stage.point(p)[2] / 3));
  const s = 0.028 * far;
  // Each holder stands clear above the card's top edge, or behind its plane, so that it never covers the thing.
  if (kind === 'nail') {
    box(stage, [x, y + s * 0.9, z - s], [s, s, s], plain(), { ...IRON, tint: tint ?? IRON.tint });
    box(stage, [x, y - 0.01, z - 0.006], [s * 0.3, s * 1.3, 0.004], plain(), TWINE);
  } else if (kind === 'peg') {
    box(stage, [x, y + s * 1.2, z - s * 3.5], [s * 1.4, s * 1.4, s * 3.5], wood(tint ?? '#b89466'));
    box(stage, [x, y - 0.01, z - 0.006], [s * 0.3, s * 1.4, 0.004], plain(), TWINE);
  } else if (kind === 'hook') {
    box(stage, [x, y + s * 1.4, z - s * 0.5], [s * 1.2, s * 1.2, s * 0.5], plain(), IRON);
    box(stage, [x, y + s * 0.2, z - s * 1.6], [s * 0.4, s * 1.6, s * 0.4], plain(), IRON);
    box(stage, [x, y, z - s * 1.6], [s * 0.4, s * 0.4, s * 1.3], plain(), IRON);
  } else if (kind === 'cord') {
    box(stage, [x, y - 0.01, z - 0.006], [s * 0.35, reach + 0.01, 0.004], plain(), tint ? paint(tint) : TWINE);
  } else {
    throw new Error(`a thing can hang from a nail, peg, hook or cord, not a ${kind}`);
  }
  stage.peg(p, peg);
}
