// Whether a peg can hold what hangs from it, asked of places the camera sees badly.
import assert from 'node:assert/strict';
import test from 'node:test';
import { hangingFault } from '../../art/scenes/kit/seating.mjs';

/** A small picture of an empty room: every pixel far away and grey. */
function emptyPicture(width = 64, height = 48) {
  return {
    camera: { width, height, focal: 60, horizon: height / 2, eye: 1.5 },
    cam: { depth: new Float32Array(width * height).fill(10) },
    rgb: new Uint8Array(width * height * 3).fill(128),
  };
}

test('a peg at or next to the eye has nothing drawn to hang from, and asking says so at once', () => {
  for (const depth of [0, 1e-9, -0.2]) {
    const spot = { a: [0.3, 1.4, depth], across: [1, 0, 0] };
    assert.equal(hangingFault(emptyPicture(), spot), 'nothing is drawn to hang it from', `at depth ${depth}`);
  }
});
