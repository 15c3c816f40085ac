import assert from 'node:assert/strict';
import test from 'node:test';
import { pictureOf } from '../../art/interface/catalogue.mjs';
import { fittedSize, textWidth } from '../../art/interface/measure.mjs';

test('a line too long for its room is set smaller until it fits, and a short one keeps its size', () => {
  const cases = [
    ['Hollowmere', 200, { size: 100 }],
    ['More games from Corrandel', 150, { size: 30, spacing: 3 }],
    ['OK', 300, { size: 40 }],
  ];
  for (const [words, room, style] of cases) {
    const size = fittedSize(words, room, style);
    assert.ok(textWidth(words, { ...style, size }) <= room, `${words} at ${size} is wider than ${room}`);
    if (textWidth(words, style) <= room) assert.equal(size, style.size);
  }
});

test('lettering whose ink reaches the edge of its picture is refused by name', () => {
  const lettered = (x, size) => ({
    name: 'sign',
    width: 120,
    height: 40,
    lettered: true,
    draw: () => `<text x="${x}" y="30" font-size="${size}" text-anchor="middle">Sign</text>`,
  });
  assert.throws(() => pictureOf(lettered(60, 80)), /lettering of sign runs off/);
  assert.throws(() => pictureOf(lettered(0, 20)), /lettering of sign runs off/);
  assert.equal(pictureOf(lettered(60, 20)).width, 120);
});
