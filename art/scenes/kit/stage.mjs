// What a scene is built of: flat pieces and meshes in metres, each with a texture and a look, the lights, and the
// places where things can stand, lie or hang. Props add to a stage inside frames of their own.
import { WORLD, add, cross, direction, length, moved, point, sub, unit } from './vector.mjs';
import { seededRandom } from '../../lib/random.mjs';
import { linear } from './textures.mjs';

const fraction = (x) => x - Math.floor(x);

/** Turns a look given in words (`tint: '#aa8866'`) into what the renderer reads. */
function look(options = {}) {
  const tint = options.tint ? (typeof options.tint === 'string' ? linear(options.tint) : options.tint) : [1, 1, 1];
  return {
    tint,
    spec: options.spec ?? 0,
    glow: options.glow ?? 0,
    wrap: options.wrap ?? 0,
    mask: options.mask ?? null,
    ghost: Boolean(options.ghost),
    // A floor or rug seen slantwise reads its texture over what each pixel covers of it, not at one size for all.
    filter: Boolean(options.filter),
    // Below one, a thing stands clearer of the scene's haze than its distance alone would leave it.
    haze: options.haze ?? 1,
  };
}

export class Stage {
  /** `seed` names the scene: each prop draws its chances from `stage.randomFor(its name)`. */
  constructor(seed) {
    Object.assign(this, { seed, frame: WORLD, owner: 'wall', prims: [], lights: [], spots: [], scenery: new Set() });
  }

  randomFor(name) {
    return seededRandom(`${this.seed} ${name}`);
  }

  /** Builds `fn` in a frame moved by `offset` and turned by `[yaw, pitch, roll]` degrees. */
  at(offset, turn, fn) {
    const old = this.frame;
    this.frame = moved(old, offset, turn);
    try {
      fn();
    } finally {
      this.frame = old;
    }
  }

  /** Names what `fn` builds: a findable half behind it is covered by a picture of that name. */
  named(name, fn) {
    const old = this.owner;
    this.owner = name;
    try {
      fn();
    } finally {
      this.owner = old;
    }
  }

  point(v) {
    return point(this.frame, v);
  }

  /** A primitive in world space: the parallelogram (or triangle) from `origin` along `u` and `v`. */
  primitive(origin, u, v, texture, options = {}) {
    const normal = unit(cross(u, v));
    return {
      origin,
      u,
      v,
      texture,
      uv: options.uv ?? [0, 0, 1, 0, 0, 1],
      normals: options.normals ?? null,
      triangle: Boolean(options.triangle),
      tangent: unit(u),
      bitangent: unit(v),
      normal,
      metres: options.metres ?? Math.max(length(u), length(v)),
      owner: this.owner,
      ...look(options),
    };
  }

  /** A flat piece given in the current frame. */
  flat(origin, u, v, texture, options) {
    const prim = this.primitive(
      this.point(origin),
      direction(this.frame, u),
      direction(this.frame, v),
      texture,
      options,
    );
    this.prims.push(prim);
    return prim;
  }

  /** A flat piece covered by repeats of `texture`, one every `texture.metres`. */
  tiled(origin, u, v, texture, options = {}) {
    const [a, b] = [length(u) / texture.metres, length(v) / texture.metres];
    // Where the pattern starts follows from where the piece is, so that no other piece's edit moves it.
    const at = this.point(origin);
    const s = fraction(Math.sin(at[0] * 12.9898 + at[1] * 78.233 + at[2] * 37.719) * 43758.5453);
    const t = fraction(Math.sin(at[0] * 39.346 + at[1] * 11.135 + at[2] * 83.155) * 24634.6345);
    const uv = options.turn ? [s, t, 0, a, b, 0] : [s, t, a, 0, 0, b];
    return this.flat(origin, u, v, texture, { uv, metres: texture.metres, ...options });
  }

  /** A smooth surface `f(u, v)` in the current frame, made of `nu` by `nv` quads split in triangles. */
  mesh(nu, nv, f, texture, options = {}) {
    const [su, sv] = [options.repeatU ?? 1, options.repeatV ?? 1];
    const grid = [];
    for (let i = 0; i <= nu; i++) {
      grid[i] = [];
      for (let j = 0; j <= nv; j++) {
        const [u, v] = [i / nu, j / nv];
        const du = sub(f(Math.min(1, u + 0.004), v), f(Math.max(0, u - 0.004), v));
        const dv = sub(f(u, Math.min(1, v + 0.01)), f(u, Math.max(0, v - 0.01)));
        grid[i][j] = { p: this.point(f(u, v)), n: unit(direction(this.frame, cross(du, dv))), u: u * su, v: v * sv };
      }
    }
    const metres = options.metres ?? texture.metres ?? 1;
    const triangle = (a, b, c, sign) => {
      const prim = this.primitive(a.p, sub(b.p, a.p), sub(c.p, a.p), texture, {
        ...options,
        triangle: true,
        metres,
        uv: [a.u, a.v, b.u - a.u, b.v - a.v, c.u - a.u, c.v - a.v],
        normals: [a.n, sub(b.n, a.n), sub(c.n, a.n)],
      });
      prim.tangent = prim.tangent.map((x) => x * sign);
      prim.bitangent = prim.bitangent.map((x) => x * sign);
      this.prims.push(prim);
    };
    for (let i = 0; i < nu; i++) {
      for (let j = 0; j < nv; j++) {
        triangle(grid[i][j], grid[i + 1][j], grid[i][j + 1], 1);
        triangle(grid[i + 1][j + 1], grid[i][j + 1], grid[i + 1][j], -1);
      }
    }
  }

  /**
   * A light at `p`. Options: `aim` (a far light shining at that point over `span` metres, like the sun or a
   * window), `fill` (no shadows), `soft` (shadow blur in shadow-map pixels), `shaft` (strength of light in the air).
   */
  light(p, colour, power, options = {}) {
    const at = this.point(p);
    const aim = options.aim ? this.point(options.aim) : null;
    this.lights.push({ soft: 2.5, ...options, at, aim, colour: linear(colour).map((c) => c * power) });
  }

  /**
   * A line things can stand or lie on, with `room` metres of headroom; `tag` says what kind of place it is;
   * `groups`, when given, are the only catalogue groups that may go there (the birds on a bare branch).
   */
  rest(a, b, { room = 0.4, tag = 'shelf', depth = 0, groups = null } = {}) {
    this.spots.push({ kind: 'rest', a: this.point(a), b: this.point(b), room, tag, depth, groups, owner: this.owner });
  }

  /**
   * A nail or peg things can hang from, with `drop` metres of wall below it and `width` beside it; `groups`, when
   * given, are the only catalogue groups that may go there (the butterflies and spiders of a hedge).
   */
  peg(p, { drop = 0.6, width = 0.5, groups = null } = {}) {
    const across = unit(direction(this.frame, [1, 0, 0]));
    this.spots.push({ kind: 'peg', a: this.point(p), across, drop, width, groups, tag: 'peg', owner: this.owner });
  }

  /** Marks that the scene shows something of a catalogue group, so that no set lists a look-alike of it. */
  shows(...groups) {
    for (const group of groups) this.scenery.add(group);
  }
}

/** The midpoint of a rest spot, a convenience for props. */
export const middle = (spot) => add(spot.a, sub(spot.b, spot.a), 0.5);
