// What a shared prop's pegs may hold once a scene limits them: only what people hang up, only on the pegs it keeps,
// each with a hook drawn where the thing hangs.
import assert from 'node:assert/strict';
import test from 'node:test';
import { HUNG, hungOnly } from '../../art/scenes/kit/furniture.mjs';
import { Stage } from '../../art/scenes/kit/stage.mjs';
import { add, length, sub, unit } from '../../art/scenes/kit/vector.mjs';

/** A board on a wall at z = 0 with five bare pegs along it, a shelf under it, and one peg kept for the butterflies. */
function board(stage) {
  for (let i = 0; i < 5; i++) stage.peg([i * 0.2, 1.5, -0.02]);
  stage.rest([0, 1.0, -0.1], [0.8, 1.0, -0.1]);
  stage.peg([1.2, 1.5, -0.02], { groups: ['butterfly'] });
}

const pegs = (stage) => stage.spots.filter((spot) => spot.kind === 'peg');

test('a prop built hung-only keeps the pegs it is told to, each for hung things, and leaves its rests and own limits', () => {
  const stage = new Stage('hooks');
  stage.rest([5, 0, 5], [6, 0, 5]);
  hungOnly(stage, () => board(stage), { keep: [1, 3, 5] });
  assert.deepEqual(
    pegs(stage).map((spot) => spot.a[0].toFixed(1)),
    ['0.2', '0.6', '1.2'],
  );
  assert.deepEqual(
    pegs(stage).map((spot) => spot.groups),
    [HUNG, HUNG, ['butterfly']],
  );
  assert.equal(stage.spots.filter((spot) => spot.kind === 'rest').length, 2);
  assert.ok(!HUNG.includes('plane') && !HUNG.includes('glasses') && !HUNG.includes('cup'));
});

test('the hook drawn at a kept peg has its tip at the peg and its plate against the wall, however the wall is turned', () => {
  for (const yaw of [0, 90, -118]) {
    const stage = new Stage('hooks');
    let wall;
    stage.at([2, 0, 4], [yaw], () => {
      hungOnly(stage, () => stage.peg([0, 1.4, -0.02]), { hook: 1.2 });
      wall = stage.point([0, 1.4, 0]);
    });
    const [peg] = pegs(stage);
    const corners = stage.prims.flatMap((prim) => [prim.origin, add(prim.origin, prim.u), add(prim.origin, prim.v)]);
    const nearest = Math.min(...corners.map((corner) => length(sub(corner, peg.a))));
    assert.ok(nearest < 0.03, `turned ${yaw}: the hook is drawn ${nearest.toFixed(3)} m from its peg`);
    // The wall lies along the frame's +z; the hook reaches out from it to the peg, so it is all on the wall's side.
    const out = unit(sub(peg.a, wall));
    const behind = corners.filter((corner) => sub(corner, peg.a).reduce((sum, d, k) => sum + d * out[k], 0) > 0.01);
    assert.equal(behind.length, 0, `turned ${yaw}: part of the hook stands out past its peg, away from the wall`);
  }
});
