// Chance that repeats itself: the same name always gives the same stream, so one edit moves only what it touches.
import { createHash } from 'node:crypto';

/**
 * A stream of numbers seeded by `name`. `random()` is in [0, 1), `random(low, high)` in [low, high);
 * `random.int(low, high)` includes both ends, and `random.pick(list)` takes one entry.
 */
export function seededRandom(name) {
  const seed = createHash('sha256').update(String(name)).digest();
  let [a, b, c, d] = [0, 4, 8, 12].map((at) => seed.readUInt32LE(at));
  // xoshiro128**: small, fast, and good enough for placing props and shaking notes.
  const next = () => {
    const result = Math.imul(rotate(Math.imul(b, 5), 7), 9) >>> 0;
    const t = b << 9;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= t;
    d = rotate(d, 11);
    return result / 2 ** 32;
  };
  const random = (low = 0, high = 1) => low + (high - low) * next();
  random.int = (low, high) => Math.floor(random(low, high + 1));
  random.pick = (list) => list[Math.floor(next() * list.length)];
  random.chance = (probability) => next() < probability;
  random.shuffled = (list) => {
    const copy = [...list];
    for (let i = copy.length - 1; i > 0; i--) {
      const j = Math.floor(next() * (i + 1));
      [copy[i], copy[j]] = [copy[j], copy[i]];
    }
    return copy;
  };
  return random;
}

const rotate = (value, bits) => ((value << bits) | (value >>> (32 - bits))) >>> 0;
