// Lights a stage as one picture: every surface, prop and placed object under the same lamps, with cast shadows,
// ambient occlusion in the corners, haze and a little bloom. Works at twice the game's size; the caller scales down.
import { castInto, scan, view } from './raster.mjs';
import { blurred, linear, mipChain, mipFor } from './textures.mjs';
import { length, sub } from './vector.mjs';

/** Points on a disc, for soft shadows and occlusion: a different start per pixel hides the pattern. */
const DISC = Array.from({ length: 64 }, (_, i) => {
  const r = Math.sqrt(((i % 8) + 0.5) / 8);
  return [Math.cos(i * 2.4) * r, Math.sin(i * 2.4) * r];
});
const CUBE = [
  [1, 0, 0],
  [-1, 0, 0],
  [0, 1, 0],
  [0, -1, 0],
  [0, 0, 1],
  [0, 0, -1],
];

/** The shadow maps of a light: one view for an aimed light, six (a cube) for a lamp. */
function shadowMaps(light, prims) {
  if (light.fill) return null;
  const maps = light.aim
    ? [view(light.at, sub(light.aim, light.at), (1280 * length(sub(light.aim, light.at))) / light.span, 1280, 1280)]
    : CUBE.map((f) => view(light.at, f, 256, 528, 528));
  for (const map of maps) castInto(map, prims);
  return maps;
}

/** 1 where the point (x, y, z) sees `light`, 0 where something stands between; `jx`, `jy` jitter the look-up. */
function sees(light, x, y, z, jx, jy) {
  x -= light.at[0];
  y -= light.at[1];
  z -= light.at[2];
  const [ax, ay, az] = [Math.abs(x), Math.abs(y), Math.abs(z)];
  const face = ax > ay && ax > az ? +(x < 0) : ay > az ? 2 + (y < 0) : 4 + (z < 0);
  const map = light.aim ? light.maps[0] : light.maps[face];
  const d = x * map.forward[0] + y * map.forward[1] + z * map.forward[2];
  const X = map.cx + (map.focal * (x * map.right[0] + y * map.right[1] + z * map.right[2])) / d + jx;
  const Y = map.cy - (map.focal * (x * map.up[0] + y * map.up[1] + z * map.up[2])) / d + jy;
  if (X < 0 || Y < 0 || X >= map.width || Y >= map.height) return light.outside ?? 1;
  return map.depth[(Y | 0) * map.width + (X | 0)] > d - 0.025 ? 1 : 0;
}

/**
 * How a cut-out picture (a findable, or the same picture set in as dressing) takes the light as a thing with volume
 * rather than as a flat card.
 */
export const FORM = {
  /** The outline's dome is worked out on a grid this many cells across. */
  side: 64,
  /** How far in from the outline the dome rises to its top, as a share of the grid. */
  radius: 0.16,
  /** How far the dome turns the card's normal towards its edges. */
  tilt: 1.8,
  /** How much darker the rim is, where the form turns away, than the top. */
  rim: 0.2,
  /** How brightly a light behind a thing catches its rim, against what the same light gives a face turned to it. */
  backlight: 1.1,
  /** The share of the picture's own relief kept: its grain, not its form. */
  relief: 0.35,
  /** The share of the occlusion of the scenery behind a findable that it takes as its own. */
  occlusion: 0.5,
  /** The share of the scenery's bloom laid over a findable. */
  bloom: 0.4,
};

/** The most texture reads a `filter`ed primitive takes along what one pixel covers of it. */
export const FILTER_TAPS = 8;

const forms = new WeakMap();
/** The dome of `texture`'s outline: its height (0 at the edge, 1 well inside) and slope, `FORM.side` across. */
function formOf(texture) {
  if (!forms.has(texture)) {
    const k = FORM.side / Math.max(texture.width, texture.height);
    const [w, h] = [Math.max(2, Math.round(texture.width * k)), Math.max(2, Math.round(texture.height * k))];
    const alpha = new Float32Array(w * h);
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        const [tx, ty] = [((x + 0.5) / k) | 0, ((y + 0.5) / k) | 0];
        alpha[y * w + x] = texture.colour[(Math.min(texture.height - 1, ty) * texture.width + tx) * 4 + 3];
      }
    }
    const soft = blurred(alpha, w, h, Math.max(2, Math.round(FORM.side * FORM.radius)), 2);
    // Half-way up the blurred outline is the outline itself: from there the form rises in a round profile, steep at
    // the edge and flat on top.
    const height = soft.map((v, i) => {
      const t = alpha[i] > 0.5 ? Math.min(1, Math.max(0, (v - 0.5) / 0.45)) : 0;
      return Math.sqrt(t * (2 - t));
    });
    const slope = new Float32Array(w * h * 2);
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        const at = (px, py) => height[Math.min(h - 1, Math.max(0, py)) * w + Math.min(w - 1, Math.max(0, px))];
        slope[(y * w + x) * 2] = ((at(x + 1, y) - at(x - 1, y)) * FORM.side) / 16;
        slope[(y * w + x) * 2 + 1] = ((at(x, y + 1) - at(x, y - 1)) * FORM.side) / 16;
      }
    }
    forms.set(texture, { w, h, height, slope });
  }
  return forms.get(texture);
}

export class Render {
  /**
   * `camera`: `{ width, height, eye, focal, horizon, sky, bounce, ambient, fog, fogFrom, fogRate, exposure,
   * saturation }`, the eye standing at (0, eye, 0) looking along +z with the horizon at row `horizon`; `saturation`
   * above 1 makes every lit colour richer.
   */
  constructor(stage, camera) {
    Object.assign(this, { stage, camera, prims: stage.prims, lights: stage.lights });
    const { width, height } = camera;
    this.cam = view([0, camera.eye, 0], [0, 0, 1], camera.focal, width, height, camera.horizon);
    this.sky = linear(camera.sky).map((c) => c * camera.ambient);
    this.ground = linear(camera.bounce).map((c) => c * camera.ambient);
    this.fog = linear(camera.fog ?? '#000000');
    this.sample = new Float32Array(10);
    this.slope = new Float32Array(2);
    this.colour = new Float32Array(3);
    this.face = new Float32Array(3);
    this.outward = new Float32Array(3);
    this.edge = 0;
  }

  /** Where each pixel sees what, the shadow maps, and the picture itself. */
  draw() {
    const { width, height } = this.camera;
    const n = width * height;
    const depth = this.cam.depth;
    this.ids = new Int32Array(n).fill(-1);
    this.hitU = new Float32Array(n);
    this.hitV = new Float32Array(n);
    this.prims.forEach((prim, id) => {
      prim.sampled = this.textureFor(prim);
      scan(this.cam, prim, (i, z, u, v) => {
        if (z < depth[i]) {
          depth[i] = z;
          this.ids[i] = id;
          this.hitU[i] = u;
          this.hitV[i] = v;
        }
      });
    });
    for (const light of this.lights) {
      light.maps = shadowMaps(light, this.prims);
      light.strength = Math.max(...light.colour);
    }
    this.occlusion = this.ambientOcclusion();
    this.linear = [0, 1, 2].map(() => new Float32Array(n));
    for (let i = 0; i < n; i++) {
      const id = this.ids[i];
      if (id < 0) continue;
      this.shade(this.prims[id], this.hitU[i], this.hitV[i], i, this.occlusion[i]);
      for (let c = 0; c < 3; c++) this.linear[c][i] = this.colour[c];
    }
    this.bloom = this.glowOf(this.linear);
    this.rgb = Buffer.alloc(n * 3);
    for (let i = 0; i < n; i++) for (let c = 0; c < 3; c++) this.rgb[i * 3 + c] = this.tone(this.linear[c][i], c, i);
    return this;
  }

  /** The halving of a primitive's texture that suits its size on screen. */
  textureFor(prim) {
    const centre = prim.origin.map((x, k) => x + (prim.u[k] + prim.v[k]) / (prim.triangle ? 3 : 2));
    const z = Math.max(0.3, centre[2]);
    return mipFor(prim.texture, (this.camera.focal * prim.metres) / z);
  }

  /**
   * Adds `weight` of `t`'s colour at texture point (a, b) to `this.sample`, bilinearly, and of its slope to
   * `this.slope`, from the texel nearest.
   */
  texel(t, a, b, weight) {
    const o = this.sample;
    a = Math.max(0, (a - Math.floor(a)) * t.width - 0.5);
    b = Math.max(0, (b - Math.floor(b)) * t.height - 0.5);
    const x = a | 0;
    const y = b | 0;
    const fx = a - x;
    const fy = b - y;
    const i = y * t.width + x;
    const dx = x < t.width - 1 ? 4 : 0;
    const dy = y < t.height - 1 ? t.width * 4 : 0;
    const d = t.colour;
    for (let c = 0, j = i * 4; c < 4; c++, j++) {
      o[c] +=
        weight * ((d[j] * (1 - fx) + d[j + dx] * fx) * (1 - fy) + (d[j + dy] * (1 - fx) + d[j + dx + dy] * fx) * fy);
    }
    this.slope[0] += weight * t.slope[i * 2];
    this.slope[1] += weight * t.slope[i * 2 + 1];
  }

  /**
   * Samples a `filter`ed primitive's texture over what one pixel covers of it at (u, v): a floor or a rug seen
   * slantwise covers a long, thin patch of its texture at each pixel, long the further off it lies. The patch is
   * walked in up to `FILTER_TAPS` steps along its length, each read at the halving that suits the patch's width,
   * and blended between two halvings, so that nothing streaks where the halving changes.
   */
  filtered(prim, u, v) {
    const o = this.sample;
    const m = prim.uv;
    const t = prim.texture;
    const eye = this.cam.origin;
    const n = prim.normal;
    const [rx, ry, rz] = [0, 1, 2].map((c) => prim.origin[c] + u * prim.u[c] + v * prim.v[c] - eye[c]);
    const far = Math.hypot(rx, ry, rz);
    const along = (rx * n[0] + ry * n[1] + rz * n[2]) / far;
    const slant = Math.max(0.03, Math.abs(along));
    // One pixel's width at this distance; the patch is as wide, and longer by the slant along the surface.
    const width = far / this.camera.focal;
    // The way the patch runs: the eye's ray laid into the surface, or any way in the surface when seen square on.
    let [lx, ly, lz] = [rx / far - along * n[0], ry / far - along * n[1], rz / far - along * n[2]];
    let l = Math.hypot(lx, ly, lz);
    if (l < 1e-4) [lx, ly, lz, l] = [...prim.tangent, 1];
    [lx, ly, lz] = [lx / l, ly / l, lz / l];
    const [sx, sy, sz] = [n[1] * lz - n[2] * ly, n[2] * lx - n[0] * lz, n[0] * ly - n[1] * lx];
    // A step in the surface, in the primitive's own (u, v) and then in texels of the whole texture.
    const U = prim.u;
    const V = prim.v;
    const uu = U[0] * U[0] + U[1] * U[1] + U[2] * U[2];
    const uv = U[0] * V[0] + U[1] * V[1] + U[2] * V[2];
    const vv = V[0] * V[0] + V[1] * V[1] + V[2] * V[2];
    const det = uu * vv - uv * uv || 1e-12;
    const inTexture = (wx, wy, wz, size) => {
      const wu = (wx * U[0] + wy * U[1] + wz * U[2]) * size;
      const wv = (wx * V[0] + wy * V[1] + wz * V[2]) * size;
      const du = (vv * wu - uv * wv) / det;
      const dv = (uu * wv - uv * wu) / det;
      return [du * m[2] + dv * m[4], du * m[3] + dv * m[5]];
    };
    const long = inTexture(lx, ly, lz, width / slant);
    const across = inTexture(sx, sy, sz, width);
    const texels = (w) => Math.hypot(w[0] * t.width, w[1] * t.height);
    const [major, minor] = [texels(long), texels(across)];
    const taps = Math.min(FILTER_TAPS, Math.max(1, Math.ceil(major / Math.max(minor, 1e-6))));
    const lod = Math.max(0, Math.log2(Math.max(minor, major / taps, 1e-6)));
    const chain = mipChain(t);
    const level = Math.min(chain.length - 1, Math.floor(lod));
    const finer = chain[level];
    const coarser = chain[Math.min(chain.length - 1, level + 1)];
    const blend = level + 1 < chain.length ? Math.min(1, lod - level) : 0;
    o[0] = o[1] = o[2] = o[3] = 0;
    this.slope[0] = this.slope[1] = 0;
    const a = m[0] + u * m[2] + v * m[4];
    const b = m[1] + u * m[3] + v * m[5];
    const share = 1 / taps;
    for (let k = 0; k < taps; k++) {
      const f = (k + 0.5) / taps - 0.5;
      const [ta, tb] = [a + long[0] * f, b + long[1] * f];
      this.texel(finer, ta, tb, share * (1 - blend));
      if (blend > 0) this.texel(coarser, ta, tb, share * blend);
    }
  }

  /** Fills `this.sample` with colour, alpha, normal and position of `prim` at (u, v). */
  surface(prim, u, v) {
    const o = this.sample;
    const m = prim.uv;
    if (prim.filter) {
      this.filtered(prim, u, v);
    } else {
      o[0] = o[1] = o[2] = o[3] = 0;
      this.slope[0] = this.slope[1] = 0;
      this.texel(prim.sampled ?? prim.texture, m[0] + u * m[2] + v * m[4], m[1] + u * m[3] + v * m[5], 1);
    }
    const eye = this.cam.origin;
    let facing = 0;
    for (let c = 0; c < 3; c++) {
      o[c] *= prim.tint[c] / (o[3] || 1);
      o[7 + c] = prim.origin[c] + u * prim.u[c] + v * prim.v[c];
      o[4 + c] = prim.normals ? prim.normals[0][c] + u * prim.normals[1][c] + v * prim.normals[2][c] : prim.normal[c];
      facing += o[4 + c] * (eye[c] - o[7 + c]);
    }
    // Relief: the slope map tilts the normal along the texture's axes, whichever way the texture is turned.
    // A picture card's own relief is its drawing's grain; its form comes from its outline (see `rounded`).
    const relief = prim.pose ? FORM.relief : 1;
    const sx = (m[2] ? this.slope[0] : this.slope[1]) * relief;
    const sy = (m[2] ? this.slope[1] : this.slope[0]) * relief;
    const side = facing < 0 ? -1 : 1;
    let sum = 0;
    for (let c = 0; c < 3; c++) {
      o[4 + c] = o[4 + c] * side + sx * prim.tangent[c] + sy * prim.bitangent[c];
      sum += o[4 + c] ** 2;
    }
    const k = 1 / Math.sqrt(sum || 1);
    o[4] *= k;
    o[5] *= k;
    o[6] *= k;
  }

  /** Gives the picture card `prim` its volume at (u, v): tilts the normal in `this.sample` and darkens its edge. */
  rounded(prim, u, v) {
    const o = this.sample;
    const form = formOf(prim.texture);
    const [x, y] = [Math.min(form.w - 1, (u * form.w) | 0), Math.min(form.h - 1, (v * form.h) | 0)];
    const i = y * form.w + x;
    const [sx, sy] = [form.slope[i * 2], form.slope[i * 2 + 1]];
    // The face as drawn, and the way the form's edge turns out from it, for a light behind to catch.
    const { face, outward } = this;
    let [sum, out] = [0, 0];
    for (let c = 0; c < 3; c++) {
      face[c] = o[4 + c];
      outward[c] = -(sx * prim.tangent[c] + sy * prim.bitangent[c]);
      out += outward[c] ** 2;
      o[4 + c] += outward[c] * FORM.tilt;
      sum += o[4 + c] ** 2;
    }
    const k = 1 / Math.sqrt(sum || 1);
    const edge = 1 - form.height[i];
    const rim = 1 - FORM.rim * edge;
    out = 1 / Math.sqrt(out || 1);
    for (let c = 0; c < 3; c++) {
      o[4 + c] *= k;
      o[c] *= rim;
      outward[c] *= out;
    }
    this.edge = edge;
  }

  /**
   * How much of a light from direction (x, y, z) a card's rim catches at the point `rounded` last shaded: none from
   * a light before it; from one behind it, most along the edge that turns towards the light, as a sunset outlines
   * what stands before it.
   */
  backlit(x, y, z) {
    const { face, outward } = this;
    const back = -(x * face[0] + y * face[1] + z * face[2]);
    if (back <= 0 || !this.edge) return 0;
    const towards = Math.max(0, x * outward[0] + y * outward[1] + z * outward[2]);
    // Only a light well behind grazes the rim; one overhead leaves it to the form's own turn towards the sky.
    return back * back * this.edge * (0.3 + 0.7 * towards) * FORM.backlight;
  }

  /** How much each pixel's nearby geometry hides it from the sky, from the depth the camera saw. */
  ambientOcclusion() {
    const { width: W, height: H, focal: F, eye, horizon } = this.camera;
    const Z = this.cam.depth;
    const o = this.sample;
    // Occlusion is soft: it is found for one pixel in four and blurred, which hides the sampling too.
    const [w, h] = [W >> 1, H >> 1];
    const half = new Float32Array(w * h);
    for (let k = 0; k < w * h; k++) {
      const [x, y] = [(k % w) * 2, ((k / w) | 0) * 2];
      const i = y * W + x;
      const id = this.ids[i];
      if (id < 0 || this.prims[id].glow) continue;
      this.surface(this.prims[id], this.hitU[i], this.hitV[i]);
      const start = (((x >> 1) % 4) + ((y >> 1) % 2) * 4) * 8;
      let sum = 0;
      for (let n = 0; n < 8; n++) {
        const r = ((n < 4 ? 0.07 : 0.3) * F) / Z[i];
        const p = DISC[start + ((n * 2 + (n >> 2)) % 8)];
        const X = (x + p[0] * r) | 0;
        const Y = (y + p[1] * r) | 0;
        if (X < 0 || Y < 0 || X >= W || Y >= H) continue;
        const z = Z[Y * W + X];
        const a = ((X + 0.5 - W / 2) * z) / F - o[7];
        const b = eye + ((horizon - Y - 0.5) * z) / F - o[8];
        const c = z - o[9];
        const q = a * a + b * b + c * c + 1e-5;
        sum += Math.max(0, (a * o[4] + b * o[5] + c * o[6]) / Math.sqrt(q) - 0.2) / (1 + q * 5);
      }
      half[k] = Math.min(0.9, (sum / 8) * 3.4);
    }
    const soft = blurred(half, w, h, 1, 1);
    const ao = new Float32Array(W * H);
    for (let i = 0; i < W * H; i++) ao[i] = soft[Math.min(h - 1, ((i / W) | 0) >> 1) * w + Math.min(w - 1, i % W >> 1)];
    return ao;
  }

  /** Lights `prim` at (u, v) seen at `pixel` with occlusion `ao`; the result is left in `this.colour`. */
  shade(prim, u, v, pixel, ao) {
    this.surface(prim, u, v);
    const o = this.sample;
    const C = this.colour;
    if (prim.glow) {
      for (let c = 0; c < 3; c++) C[c] = o[c] * prim.glow;
      return;
    }
    if (prim.pose) {
      this.rounded(prim, u, v);
      // A thing set into the scene lies as deep in its corner as the scenery round it.
      ao = Math.max(ao, this.occlusion[pixel] * FORM.occlusion);
    }
    const W = this.camera.width;
    const up = o[5] * 0.5 + 0.5;
    const start = ((pixel % 4) + ((pixel / W) & 1) * 4) * 8;
    for (let c = 0; c < 3; c++) C[c] = o[c] * (this.sky[c] * up + this.ground[c] * (1 - up)) * (1 - ao);
    for (const light of this.lights) {
      const from = light.aim ?? o.subarray(7, 10);
      let x = light.at[0] - from[0];
      let y = light.at[1] - from[1];
      let z = light.at[2] - from[2];
      const q = x * x + y * y + z * z;
      const d = 1 / Math.sqrt(q);
      x *= d;
      y *= d;
      z *= d;
      const k = Math.max(0, (x * o[4] + y * o[5] + z * o[6] + prim.wrap) / (1 + prim.wrap));
      const rim = prim.pose ? this.backlit(x, y, z) : 0;
      if (k <= 0 && rim <= 0) continue;
      let e = light.aim ? 1 : 1 / (0.5 + q);
      // A lamp too far off to matter here is not worth its shadow taps.
      if (e * light.strength < 0.004) continue;
      if (light.maps) {
        let s = 0;
        const px = o[7] + o[4] * 0.025;
        const py = o[8] + o[5] * 0.025;
        const pz = o[9] + o[6] * 0.025;
        // Four taps a pixel; neighbouring pixels tap elsewhere on the disc, and halving the picture averages them.
        for (let t = 0; t < 4; t++) {
          s += sees(light, px, py, pz, DISC[start + t * 2][0] * light.soft, DISC[start + t * 2][1] * light.soft);
        }
        e *= (s / 4) * (1 - ao * 0.5);
      } else {
        e *= 1 - ao;
      }
      let shine = 0;
      if (prim.spec) {
        const a = -o[7];
        const b = this.camera.eye - o[8];
        const c = -o[9];
        const r = 1 / Math.sqrt(a * a + b * b + c * c);
        const hx = x + a * r;
        const hy = y + b * r;
        const hz = z + c * r;
        shine =
          prim.spec * Math.max(0, (hx * o[4] + hy * o[5] + hz * o[6]) / Math.sqrt(hx * hx + hy * hy + hz * hz)) ** 50;
      }
      // A rim caught from behind glows with the light's own colour more than with the thing's.
      for (let c = 0; c < 3; c++) C[c] += light.colour[c] * e * (o[c] * k + shine + rim * (0.5 * o[c] + 0.12));
    }
    const { fogFrom = 1e9, fogRate = 0, saturation = 1 } = this.camera;
    const f = (1 - Math.exp(-Math.max(0, o[9] - fogFrom) * fogRate)) * prim.haze;
    for (let c = 0; c < 3; c++) C[c] += (this.fog[c] - C[c]) * f;
    if (saturation !== 1) {
      const grey = 0.25 * C[0] + 0.65 * C[1] + 0.1 * C[2];
      for (let c = 0; c < 3; c++) C[c] = Math.max(0, grey + (C[c] - grey) * saturation);
    }
  }

  /** Light spilling round bright things, and the shafts of an aimed light with `shaft` set. */
  glowOf(image) {
    const { width: W, height: H, focal: F, eye, horizon } = this.camera;
    const shaftLight = this.lights.find((light) => light.shaft);
    let shaft = null;
    if (shaftLight) {
      // Light in the air is soft too: traced at half size, every other pixel each way.
      const [w, h] = [W >> 1, H >> 1];
      const half = new Float32Array(w * h);
      for (let k = 0; k < w * h; k++) {
        const [x, y] = [(k % w) * 2 + 1, ((k / w) | 0) * 2 + 1];
        const i = y * W + x;
        const a = (x - W / 2) / F;
        const b = (horizon - y) / F;
        const far = Math.min(this.cam.depth[i], shaftLight.shaftTo ?? 1e9);
        const jitter = ((x % 8) * 2 + ((y >> 1) & 3) + 0.5) / 16;
        let s = 0;
        for (let step = 0; step < 6; step++) {
          const z = 1 + ((far - 1) * (step + jitter)) / 6;
          s += sees(shaftLight, a * z, eye + b * z, z, 0, 0);
        }
        half[k] = (s / 6) * Math.max(0, far - 1) * shaftLight.shaft;
      }
      const soft = blurred(half, w, h, 2);
      shaft = new Float32Array(W * H);
      for (let i = 0; i < W * H; i++)
        shaft[i] = soft[Math.min(h - 1, ((i / W) | 0) >> 1) * w + Math.min(w - 1, i % W >> 1)];
      // Kept apart as well: it is light in the air before the scenery, which a findable stands in as far as it is deep.
      this.shaft = { light: shaftLight, glow: shaft };
    }
    // Bloom is soft, so it is blurred at half size and read back by the nearest pixel.
    const [w, h] = [W >> 1, H >> 1];
    return image.map((channel, c) => {
      const bright = new Float32Array(w * h);
      for (let y = 0; y < h; y++) {
        for (let x = 0; x < w; x++) {
          const i = y * 2 * W + x * 2;
          const v = (channel[i] + channel[i + 1] + channel[i + W] + channel[i + W + 1]) / 4;
          bright[y * w + x] = Math.min(3, Math.max(0, v - 0.6));
        }
      }
      const wide = blurred(bright, w, h, 20);
      const near = blurred(bright, w, h, 4);
      const out = new Float32Array(W * H);
      for (let i = 0; i < W * H; i++) {
        const k = Math.min(h - 1, ((i / W) | 0) >> 1) * w + Math.min(w - 1, i % W >> 1);
        out[i] = wide[k] * 0.45 + near[k] * 0.25 + (shaft ? shaft[i] * shaftLight.colour[c] : 0);
      }
      return out;
    });
  }

  /**
   * A findable's linear light to an sRGB byte, as `tone` does for the scenery but under only part of the bloom: a
   * thing before a bright window keeps its own colour, in the scene and in the find list alike. The shafts of light
   * in the air lie over it, given its `depth` in metres from the eye, as over the scenery behind it, for as much of
   * their depth as lies before it; without `depth`, as the rest of the bloom.
   */
  toneFindable(value, channel, pixel, depth = null) {
    if (!this.shaft || depth === null) return this.tone(value, channel, pixel, FORM.bloom);
    const { light, glow } = this.shaft;
    const air = glow[pixel] * light.colour[channel];
    const far = Math.min(this.cam.depth[pixel], light.shaftTo ?? 1e9);
    const before = far > 1 ? Math.min(1, Math.max(0, (depth - 1) / (far - 1))) : 1;
    return this.toned(value + (this.bloom[channel][pixel] - air) * FORM.bloom + air * before, channel, pixel);
  }

  /** Linear light to an sRGB byte: exposure, `bloom` (a share of the picture's), vignette and a filmic curve. */
  tone(value, channel, pixel, bloom = 1) {
    return this.toned(value + this.bloom[channel][pixel] * bloom, channel, pixel);
  }

  /** Linear light with its bloom to an sRGB byte: exposure, vignette and a filmic curve. */
  toned(value, channel, pixel) {
    if (!this.darkening) {
      const { width: W, height: H, exposure = 1, vignette = 1.05 } = this.camera;
      this.darkening = Float32Array.from({ length: W * H }, (_, i) => {
        const [x, y] = [(i % W) / W - 0.5, Math.floor(i / W) / H - 0.5];
        return exposure * (1 - (x * x + y * y) * vignette);
      });
    }
    const v = value * this.darkening[pixel];
    const curve = (v * (2.51 * v + 0.12)) / (v * (2.43 * v + 0.59) + 0.14) + [0.003, 0.003, 0.008][channel];
    return 255 * Math.min(1, Math.max(0, curve)) ** (1 / 2.2);
  }
}
