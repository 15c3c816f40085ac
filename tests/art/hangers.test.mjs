import assert from 'node:assert/strict';
import test from 'node:test';
import { composeScene } from '../../art/scenes/kit/compose.mjs';
import { solidBox } from '../../art/scenes/kit/fairness.mjs';
import { box } from '../../art/scenes/kit/shapes.mjs';
import { hanger } from '../../art/scenes/kit/hangers.mjs';
import { itemListXml, kindOf, readFaults } from '../../art/scenes/kit/item-list.mjs';
import { plain } from '../../art/scenes/kit/materials.mjs';

// A thing hung from a drawn holder is seated, at the distances a scene hangs things: close by and across a yard.

/** A bare painted wall `far` metres off, with one place to hang a bell from, held by a holder of `kind`. */
const wall = (kind, far) => ({
  number: 99,
  name: 'Shed',
  theme: 'basement',
  camera: { eye: 1.4, focal: 1100, horizon: 600, enlarge: 4, sky: '#808080', bounce: '#806040', ambient: 0.8 },
  build(stage) {
    stage.tiled([-4, 3, far], [8, 0, 0], [0, -3, 0], plain(), { tint: '#5a6a80' });
    const p = [0.3, 1.5, far - 0.03];
    if (kind) hanger(stage, p, { kind, drop: 0.8 });
    else stage.peg(p, { drop: 0.8 });
    stage.light([0, 3, 0], '#ffffff', 2, { fill: true });
  },
  sets: { C: { hunt: { icons: ['bell'] } } },
});

test('a thing hung from each kind of drawn holder is seated, near and in the middle distance', async () => {
  for (const far of [2, 7]) {
    for (const kind of ['nail', 'peg', 'hook', 'cord']) {
      const { sets } = await composeScene(wall(kind, far), ['C']);
      assert.equal(sets.C.filter((e) => kindOf(e.name) === 'findable').length, 1, `${kind} at ${far} m`);
      assert.deepEqual(readFaults(itemListXml(sets.C, kind)), [], `${kind} at ${far} m`);
    }
    // With nowhere better, the bell is hung all the same, and the list says that nothing holds it.
    const { sets } = await composeScene(wall(null, far), ['C']);
    assert.match(
      itemListXml(sets.C, 'bare'),
      /^<!-- unfair: bell,nm: (nothing is drawn|it hangs on a bare surface|what it hangs from)/m,
      `a bare peg at ${far} m`,
    );
  }
  assert.throws(() => hanger({ point: (p) => p }, [0, 1, 1], { kind: 'nothing' }), /not a nothing/);
});

/**
 * A grey wall 6 m off, as across a yard at dusk, with the plate of a nail of `colour` standing out of it, the place to
 * hang a bell from.
 */
const nailed = (colour) => ({
  ...wall(null, 6),
  build(stage) {
    stage.tiled([-4, 3, 6], [8, 0, 0], [0, -3, 0], plain(), { tint: '#6a625a' });
    box(stage, [0.3, 1.46, 5.975], [0.08, 0.08, 0.025], plain(), { tint: colour });
    stage.peg([0.3, 1.5, 5.972], { drop: 0.8 });
    stage.light([0, 3, 0], '#ffffff', 2, { fill: true });
  },
});

test('a thing hangs only from a holder the player can see, and hangs by a cord drawn from it', async () => {
  for (const [colour, fault, why] of [
    ['#d8b060', null, 'a brass nail on a grey wall'],
    ['#6a625a', /^<!-- unfair: bell,nm: what it hangs from is hidden or too small to see -->$/m, 'a grey nail'],
  ]) {
    const { sets } = await composeScene(nailed(colour), ['C']);
    const list = itemListXml(sets.C, why);
    if (fault) assert.match(list, fault, why);
    else assert.deepEqual(readFaults(list), [], why);
    // The cord runs from the nail, above the bell, down to the bell's top.
    const bell = sets.C.find((e) => kindOf(e.name) === 'findable');
    const cord = sets.C.find((e) => e.name.startsWith('hanging cord'));
    assert.ok(cord && kindOf(cord.name) === 'decoration', `${why}: a cord is drawn, and lets taps through`);
    const top = solidBox(bell.picture, bell).y;
    assert.ok(
      top - cord.y >= 4 && cord.y + cord.picture.height >= top,
      `${why}: the cord runs from above down to the bell`,
    );
  }
});
