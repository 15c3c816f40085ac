// Tileable fractal noise, made in plain arithmetic: drawing it with an SVG turbulence filter costs half a second a
// tile, this costs a few milliseconds, and every tile is kept once made.
import { seededRandom } from '../../lib/random.mjs';

const tiles = new Map();

/** Value noise on a lattice of `cellsX` by `cellsY` cells that wraps at the tile's edges. */
function octave(size, cellsX, cellsY, random) {
  const lattice = Float32Array.from({ length: cellsX * cellsY }, () => random());
  const out = new Float32Array(size * size);
  const smooth = (t) => t * t * (3 - 2 * t);
  for (let y = 0; y < size; y++) {
    const gy = (y / size) * cellsY;
    const y0 = Math.floor(gy);
    const ty = smooth(gy - y0);
    const [row0, row1] = [(y0 % cellsY) * cellsX, ((y0 + 1) % cellsY) * cellsX];
    for (let x = 0; x < size; x++) {
      const gx = (x / size) * cellsX;
      const x0 = Math.floor(gx);
      const tx = smooth(gx - x0);
      const [c0, c1] = [x0 % cellsX, (x0 + 1) % cellsX];
      const top = lattice[row0 + c0] + (lattice[row0 + c1] - lattice[row0 + c0]) * tx;
      const bottom = lattice[row1 + c0] + (lattice[row1 + c1] - lattice[row1 + c0]) * tx;
      out[y * size + x] = top + (bottom - top) * ty;
    }
  }
  return out;
}

/**
 * A square tile of noise in [0, 1]: `cells` is the coarsest lattice across and down (stretch one to get grain),
 * each further octave twice as fine and half as strong.
 */
export function noiseTile(size, [cellsX, cellsY], octaves, name) {
  const key = `${size} ${cellsX} ${cellsY} ${octaves} ${name}`;
  if (tiles.has(key)) return tiles.get(key);
  const random = seededRandom(`noise ${key}`);
  const sum = new Float32Array(size * size);
  let [weight, total] = [1, 0];
  for (let o = 0; o < octaves; o++) {
    const layer = octave(size, cellsX << o, cellsY << o, random);
    for (let i = 0; i < sum.length; i++) sum[i] += layer[i] * weight;
    total += weight;
    weight /= 2;
  }
  // Stretch the middle of the range out again, which summing octaves squeezes towards one half.
  for (let i = 0; i < sum.length; i++) sum[i] = Math.min(1, Math.max(0, (sum[i] / total - 0.5) * 2.2 + 0.5));
  tiles.set(key, sum);
  return sum;
}
