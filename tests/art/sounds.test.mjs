import assert from 'node:assert/strict';
import test from 'node:test';
import { effectFaults, musicFaults } from '../../art/sounds/checks.mjs';
import { accompaniment, keyOf, melody } from '../../art/sounds/notation.mjs';
import { amplified, samplesIn } from '../../art/sounds/samples.mjs';

/** A buzz whose peak and mean are both `loudness`. */
function buzz(seconds, loudness) {
  const square = new Float32Array(samplesIn(seconds)).map((_, at) => (at % 200 < 100 ? 1 : -1));
  return amplified(square, loudness);
}

test('a sound that is not fit to ship is told what is wrong with it', () => {
  assert.deepEqual(effectFaults(buzz(1, -18), -18), []);
  assert.match(effectFaults(buzz(1, -18).fill(1, 500, 501), -18).join(), /clips/);
  assert.match(effectFaults(buzz(1, -18).fill(0, 0, samplesIn(0.05)), -18).join(), /begins with silence/);
  assert.match(effectFaults(buzz(1, -24), -18).join(), /not -18 dB/);
  const faltering = buzz(10, -23).fill(0, -samplesIn(0.1));
  assert.match(musicFaults(faltering, -23).join(), /shorter than.*gap where it loops/);
});

test('written music is read bar by bar, and a miscounted bar is refused', () => {
  const beatsAndKeys = (notes) => notes.map(({ beat, key }) => [beat, key]).flat();
  assert.deepEqual(beatsAndKeys(melody('C4:1.5 -:.5 F#4 | Bb3:3', 3)), [0, 60, 2, 66, 3, 58]);
  const keys = accompaniment('Am/G', 2, 'R abc', 'E3').map(({ key }) => key);
  assert.deepEqual(keys, ['G3', 'E3', 'A3', 'C4'].map(keyOf));
  assert.throws(() => melody('C4 D4 E4 | C4 D4', 3), /"C4 D4" has 2 beats/);
});
