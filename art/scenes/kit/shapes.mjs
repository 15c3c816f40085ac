// Solid shapes from flat pieces and meshes: boxes, turned shapes (a profile spun round an axis), rings and the bent
// strips of leaves.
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

/**
 * A leaf or frond on a strip bent from `base` out along `heading` (degrees round the vertical, 0 towards the
 * viewer's right), `length` by `width` metres, in `texture` drawn stalk end at the top: its midrib is thrown up at
 * `rise` degrees and falls away by `droop` as the tip gets heavy, walked in `steps` short steps, and the blade twists
 * by `twist` degrees towards its tip. The strip is `quads` ([across, along]) of the mesh; the blade starts at `stalk`
 * of its width and widens to the whole of it within the first third of its length, and cups about its midrib by
 * `cup` of its width at its edges, so that the light models it.
 */
export function drooping(
  stage,
  base,
  texture,
  { length, width, heading, rise, droop, twist = 0, steps, quads: [nu, nv], stalk, cup, tint },
) {
  const [h, r] = [(heading * Math.PI) / 180, (rise * Math.PI) / 180];
  const along = [Math.cos(h), 0, Math.sin(h)];
  const side = [-Math.sin(h), 0, Math.cos(h)];
  const rib = [[0, 0]];
  for (let k = 1; k <= steps; k++) {
    const v = (k - 0.5) / steps;
    const angle = r - droop * v * v;
    const [a, y] = rib[k - 1];
    rib.push([a + (Math.cos(angle) * length) / steps, y + (Math.sin(angle) * length) / steps]);
  }
  const ribAt = (v) => {
    const k = Math.min(steps - 1, Math.floor(v * steps));
    const f = v * steps - k;
    return [rib[k][0] + (rib[k + 1][0] - rib[k][0]) * f, rib[k][1] + (rib[k + 1][1] - rib[k][1]) * f];
  };
  const t = (twist * Math.PI) / 180;
  stage.mesh(
    nu,
    nv,
    (u, v) => {
      const [out, up] = ribAt(v);
      const across = (u - 0.5) * width * Math.min(1, stalk + v * 3);
      const tw = t * v;
      return add(base, [
        along[0] * out + side[0] * across * Math.cos(tw),
        up + across * Math.sin(tw) - Math.abs(u - 0.5) * width * cup,
        along[2] * out + side[2] * across * Math.cos(tw),
      ]);
    },
    texture,
    { wrap: 0.5, tint, metres: Math.max(length, width) },
  );
}
