// What a thing hangs from. A place to hang is declared with what holds it drawn, so that nothing in the picture
// hangs on nothing: a forged nail, a peg of pale wood, an iron hook, or a cord tied to a branch or a beam above.
import { IRON, paint, plain, wood } from './materials.mjs';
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
  const far = Math.min(2.5, Math.max(1, stage.point(p)[2] / 4));
  const s = 0.03 * far;
  // Each holder stands just above the card's top edge, at the point it hangs from, so that it shows round the thing
  // and never covers it.
  if (kind === 'nail') {
    box(stage, [x, y, z - s], [s, s, s], plain(), { ...IRON, tint: tint ?? IRON.tint });
  } else if (kind === 'peg') {
    box(stage, [x, y, z - s * 3], [s * 1.3, s * 1.3, s * 3], wood(tint ?? '#b89466'));
  } else if (kind === 'hook') {
    box(stage, [x, y + s * 0.6, z - s * 0.4], [s * 1.1, s * 1.1, s * 0.4], plain(), IRON);
    box(stage, [x, y, z - s * 1.5], [s * 0.5, s * 1.2, s * 1.1], plain(), IRON);
  } else if (kind === 'cord') {
    box(stage, [x, y, z - s * 0.8], [s * 0.5, reach, s * 0.5], plain(), tint ? paint(tint) : TWINE);
    box(stage, [x, y, z - s], [s, s * 0.9, s * 0.9], plain(), tint ? paint(tint) : TWINE);
  } else {
    throw new Error(`a thing can hang from a nail, peg, hook or cord, not a ${kind}`);
  }
  stage.peg(p, peg);
}
