import assert from 'node:assert/strict';
import test from 'node:test';
import { composeScene } from '../../art/scenes/kit/compose.mjs';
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
