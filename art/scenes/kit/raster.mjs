// Drawing primitives into views: the camera and the lights' shadow maps are all pinhole views that keep a depth
// per pixel; the camera also keeps which primitive it saw there and where on it.
import { cross, dot, sub, unit } from './vector.mjs';

/** A pinhole view from `origin` looking along `forward`, `focal` pixels to the unit of depth. */
export function view(origin, forward, focal, width, height, centreY = height / 2) {
  const f = unit(forward);
  const right = unit(cross(Math.abs(f[1]) > 0.99 ? [0, 0, 1] : [0, 1, 0], f));
  return {
    origin,
    forward: f,
    right,
    up: cross(f, right),
    focal,
    width,
    height,
    cx: width / 2,
    cy: centreY,
    depth: new Float32Array(width * height).fill(1e9),
  };
}

const NEAR = 0.05;

function alphaAt(texture, u, v) {
  const x = ((u - Math.floor(u)) * texture.width) | 0;
  const y = ((v - Math.floor(v)) * texture.height) | 0;
  return texture.colour[(y * texture.width + x) * 4 + 3];
}

/**
 * Calls `hit(pixel, depth, u, v)` for every pixel of `cam` that `prim` covers, where its texture (and mask) is at
 * least `cut` opaque.
 */
export function scan(cam, prim, hit, cut = 0.5) {
  const inView = (v) => [dot(v, cam.right), dot(v, cam.up), dot(v, cam.forward)];
  const o = inView(sub(prim.origin, cam.origin));
  const u = inView(prim.u);
  const v = inView(prim.v);
  const corners = prim.triangle
    ? [o, o.map((x, i) => x + u[i]), o.map((x, i) => x + v[i])]
    : [o, o.map((x, i) => x + u[i]), o.map((x, i) => x + u[i] + v[i]), o.map((x, i) => x + v[i])];
  let [x0, x1, y0, y1] = [1e9, -1e9, 1e9, -1e9];
  const extend = (q) => {
    const x = cam.cx + (cam.focal * q[0]) / q[2];
    const y = cam.cy - (cam.focal * q[1]) / q[2];
    x0 = Math.min(x0, x);
    x1 = Math.max(x1, x);
    y0 = Math.min(y0, y);
    y1 = Math.max(y1, y);
  };
  corners.forEach((a, i) => {
    const b = corners[(i + 1) % corners.length];
    if (a[2] > NEAR) extend(a);
    if (a[2] > NEAR !== b[2] > NEAR) extend(a.map((x, k) => x + (b[k] - x) * ((NEAR - a[2]) / (b[2] - a[2]))));
  });
  x0 = Math.max(0, Math.floor(x0));
  y0 = Math.max(0, Math.floor(y0));
  x1 = Math.min(cam.width - 1, x1);
  y1 = Math.min(cam.height - 1, y1);
  if (x0 > x1 || y0 > y1) return;
  // Solve the ray through each pixel against the plane of the primitive, in the primitive's own (u, v).
  const n = cross(u, v);
  const a = cross(v, o);
  const b = cross(o, u);
  const k = dot(o, n);
  const m = prim.uv;
  const texture = prim.texture;
  const holes = texture.holes;
  const mask = prim.mask;
  const triangle = prim.triangle;
  for (let y = y0; y <= y1; y++) {
    const ry = (cam.cy - y - 0.5) / cam.focal;
    for (let x = x0; x <= x1; x++) {
      const rx = (x + 0.5 - cam.cx) / cam.focal;
      const d = 1 / (rx * n[0] + ry * n[1] + n[2]);
      const pu = (rx * a[0] + ry * a[1] + a[2]) * d;
      if (!(pu >= 0 && pu <= 1)) continue;
      const pv = (rx * b[0] + ry * b[1] + b[2]) * d;
      const z = k * d;
      if (!(pv >= 0 && (triangle ? pu + pv : pv) <= 1.0001 && z > NEAR)) continue;
      if (mask && alphaAt(mask, pu, pv) < 0.5) continue;
      if (holes && alphaAt(texture, m[0] + pu * m[2] + pv * m[4], m[1] + pu * m[3] + pv * m[5]) < cut) continue;
      hit(y * cam.width + x, z, pu, pv);
    }
  }
}

/** Fills the depth of a shadow-map view with every primitive that casts a shadow. */
export function castInto(cam, prims) {
  const depth = cam.depth;
  for (const prim of prims) {
    if (prim.ghost || prim.glow) continue;
    scan(cam, prim, (i, z) => {
      if (z < depth[i]) depth[i] = z;
    });
  }
}
