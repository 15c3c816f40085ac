// Solid shapes from flat pieces and meshes: boxes, turned shapes (a profile spun round an axis) and rings.
import { add } from './vector.mjs';

/** A box `w` wide, `h` high and `d` deep, centred on x, standing on y, its front face at z. */
export function box(stage, [x, y, z], [w, h, d], texture, options) {
  x -= w / 2;
  stage.tiled([x, y + h, z], [w, 0, 0], [0, -h, 0], texture, options);
  stage.tiled([x, y + h, z + d], [w, 0, 0], [0, -h, 0], texture, options);
  for (const side of [x, x + w]) stage.tiled([side, y + h, z], [0, 0, d], [0, -h, 0], texture, options);
  for (const level of [y, y + h]) stage.tiled([x, level, z], [w, 0, 0], [0, 0, d], texture, options);
}

/**
 * A turned shape standing at `base`: `profile` is a list of [radius, height] pairs from the bottom up, both
 * multiplied by `size`.
 */
export function lathe(stage, base, size, profile, texture, options = {}) {
  const steps = profile.length - 1;
  const widest = Math.max(...profile.map(([r]) => r)) * size;
  stage.mesh(
    widest > 0.12 ? 20 : 12,
    steps,
    (u, v) => {
      const k = Math.min(steps - 1, Math.floor(v * steps));
      const f = v * steps - k;
      const [r0, h0] = profile[k];
      const [r1, h1] = profile[k + 1];
      const r = (r0 + (r1 - r0) * f) * size;
      const a = u * 2 * Math.PI;
      return add(base, [r * Math.cos(a), (h0 + (h1 - h0) * f) * size, r * Math.sin(a)]);
    },
    texture,
    options,
  );
}

/** A ring of radius `R` and thickness `r`, lying flat round `centre`. */
export function ring(stage, centre, R, r, texture, options) {
  stage.mesh(
    24,
    6,
    (u, v) => {
      const [a, b] = [u * 2 * Math.PI, v * 2 * Math.PI];
      return add(centre, [(R + r * Math.cos(b)) * Math.cos(a), r * Math.sin(b), (R + r * Math.cos(b)) * Math.sin(a)]);
    },
    texture,
    options,
  );
}

/** A cylinder lying along x from `from` to `from + length`: beams, pipes, poles. */
export function rod(stage, from, length, radius, texture, options) {
  stage.at(from, [0, 0, -90], () =>
    lathe(
      stage,
      [0, 0, 0],
      1,
      [
        [radius, 0],
        [radius, length],
      ],
      texture,
      options,
    ),
  );
}
