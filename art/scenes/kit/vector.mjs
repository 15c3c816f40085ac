// Three-component vectors in metres: x to the right, y up, z away from the viewer.
export const add = (a, b, k = 1) => [a[0] + b[0] * k, a[1] + b[1] * k, a[2] + b[2] * k];
export const sub = (a, b) => [a[0] - b[0], a[1] - b[1], a[2] - b[2]];
export const scale = (a, k) => [a[0] * k, a[1] * k, a[2] * k];
export const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
export const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
export const length = (a) => Math.sqrt(dot(a, a));
export const unit = (a) => scale(a, 1 / (length(a) || 1));
export const lerp = (a, b, t) => add(a, sub(b, a), t);

/** A placed coordinate system: where its origin is and where its axes point, in world space. */
export const WORLD = Object.freeze({ origin: [0, 0, 0], x: [1, 0, 0], y: [0, 1, 0], z: [0, 0, 1] });

/** `frame` moved to `offset` (in its own axes) and turned by yaw, pitch and roll, in degrees. */
export function moved(frame, offset, [yaw = 0, pitch = 0, roll = 0] = []) {
  const next = { ...frame, origin: point(frame, offset) };
  for (const [a, b, degrees] of [
    ['x', 'z', yaw],
    ['y', 'z', pitch],
    ['x', 'y', roll],
  ]) {
    if (!degrees) continue;
    const [c, s] = [Math.cos((degrees * Math.PI) / 180), Math.sin((degrees * Math.PI) / 180)];
    const [axisA, axisB] = [next[a], next[b]];
    next[a] = add(scale(axisA, c), axisB, s);
    next[b] = add(scale(axisB, c), axisA, -s);
  }
  return next;
}

/** A direction given in the frame's axes, in world space. */
export const direction = (frame, v) => add(add(scale(frame.x, v[0]), frame.y, v[1]), frame.z, v[2]);
export const point = (frame, v) => add(frame.origin, direction(frame, v));
