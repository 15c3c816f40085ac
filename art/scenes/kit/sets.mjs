// Fills one item set of a scene: tries each thing at the places the props declared until a spot passes every
// rule of fairness, then cuts its picture and the picture of whatever covers it. Each thing draws its chances from
// a stream of its own, so that changing one leaves the others where they were.
import { seededRandom } from '../../lib/random.mjs';
import {
  airedPixels,
  card,
  contrastOf,
  cordPicture,
  cutOut,
  lightScale,
  litPixels,
  measure,
  outline,
  ringRound,
} from './cards.mjs';
import { CATALOGUE, entry, outOfWorld } from './catalogue.mjs';
import {
  LINEUP,
  RULES,
  SOLID_ALPHA,
  band,
  blending,
  boxFault,
  glare,
  lineUp,
  likeness,
  overlaps,
  silhouette,
  solidBox,
  thickness,
} from './fairness.mjs';
import { LOGO_WORD, logoMarkup } from './logo.mjs';
import {
  DEPTH_GROWTH,
  OPEN_GROUND,
  OUT_OF_SCALE,
  depthsOf,
  outOfScaleBeside,
  placesFor,
  propose,
  tucked,
} from './placement.mjs';
import { iconLook } from './icons.mjs';
import { CLINGING, SWIMMING, Supports, cordFrom, hangingFault } from './seating.mjs';
import { painted } from './textures.mjs';
import { VARIETY, checkPlans, rowsFor } from './variety.mjs';
import { kindOf, wordOf } from './item-list.mjs';

/** How a set's difficulty changes placement: size against life, the least share seen, the least contrast. */
const DIFFICULTY = {
  easy: { sizeScale: 1.1, leastVisible: 0.86, leastContrast: 44, coverChance: 0.15, mostBlending: RULES.mostBlending },
  // The covering picture is grown by a pixel round its edge, so a player sees a little less than the card's share.
  hard: {
    sizeScale: 0.85,
    leastVisible: RULES.leastVisible + 0.07,
    leastContrast: RULES.leastContrast,
    coverChance: 0.5,
    mostBlending: RULES.mostBlending + 0.15,
  },
  hunt: {
    sizeScale: 1,
    leastVisible: RULES.leastVisible + 0.06,
    leastContrast: 40,
    coverChance: 0.5,
    mostBlending: RULES.mostBlending + 0.2,
  },
};
const TRIES = 160;
/**
 * The share of the tries in which a thing holds out for a better place: tucked in beside something drawn rather
 * than out on open ground, in no even row with the others, and for a hunt's things beside one of their kind.
 */
const CHOOSY = 0.5;
/**
 * How a hunt's things gather, as such things do: the chance that one joins a cluster already placed, the most a
 * cluster holds, and how far from a thing of its cluster it may lie, in that thing's own lengths.
 */
const GATHER = { join: 0.6, most: 3, reach: 2.5 };
/**
 * How a hunt's twenty things differ from one another where they lie: how many stage pixels larger the least of them
 * is drawn at the front than at the back (an easy list's grow by `DEPTH_GROWTH`), the most a standing or lying one is
 * turned about the upright, in degrees, so that it is seen a little from one side, how high above the ground a thing
 * that swims keeps station, in metres, and how many of them may stand along one level line, each near the next.
 */
const SPREAD = { growth: DEPTH_GROWTH * 2, yaw: 40, rise: [0.25, 1.3], inLine: 3 };
/** The most a hunt's thing that came out too small to tap is drawn larger for it, against the size it was given. */
const BOOST = 1.25;
/**
 * Where a hunt's things are looked for first, as such things are found: what flies or climbs up in the scenery (on
 * shelves, sills, beams and boughs, off the floor), and what hangs hanging. Each such place is that many times as
 * likely to be tried as another, and a place on the ground for what flies that share as likely.
 */
const HAUNTS = { up: 3, hung: 2, ground: 0.4 };
/** The look-alike groups of things that fly or climb, and are found up in the scenery more than on the ground. */
const ALOFT = new Set(['bat', 'bird', 'butterfly', 'lizard', 'owl', 'parrot', 'spider']);

/**
 * `places` (see `placesFor`) weighted for a hunt of `row` by where such a thing is found (see `HAUNTS`): off the
 * ground for what flies or climbs, and on a peg for what can hang.
 */
function haunts(places, row) {
  const aloft = ALOFT.has(row.group);
  const hangs = row.poses.includes('h') && !aloft;
  if (!aloft && !hangs) return places;
  return places.map((place) => {
    const { spot } = place;
    const ground = spot.tag === 'floor';
    const k = aloft ? (ground ? HAUNTS.ground : HAUNTS.up) : spot.kind === 'peg' ? HAUNTS.hung : 1;
    return { ...place, weight: place.weight * k };
  });
}
/** The most a hunt's thing that can stand is tipped from upright, in degrees. */
const STANDING_TIP = 20;

/** A card's outline less the empty margins its picture usually has. */
const shrunk = ({ x, y, width, height }) => ({
  x: x + width * 0.2,
  y: y + height * 0.2,
  width: width * 0.6,
  height: height * 0.6,
});

/** A picture's mean thickness over its length: how much longer than the least a slender thing must be drawn. */
function slenderness(texture) {
  texture.slenderness ??= (() => {
    const { width, height, colour } = texture;
    let [count, x0, x1, y0, y1] = [0, width, -1, height, -1];
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        if (colour[(y * width + x) * 4 + 3] <= 0.7) continue;
        count += 1;
        [x0, x1, y0, y1] = [Math.min(x0, x), Math.max(x1, x), Math.min(y0, y), Math.max(y1, y)];
      }
    }
    const [w, h] = [x1 - x0 + 1, y1 - y0 + 1];
    return count ? thickness(count, w, h) / Math.max(w, h) : 1;
  })();
  return texture.slenderness;
}

/**
 * A lit card's own colours (see `litPixels`) and those of the scenery in a ring round it, half its size wide: every
 * other pixel of the stage each way is enough to measure by.
 */
function colouring(render, measured) {
  const own = new Set(measured.pixels.map((p) => p.i));
  const colours = ownColours(measured);
  const { x0, x1, y0, y1 } = measured.box;
  const ring = [];
  ringRound(render, measured.box, Math.round(Math.max(x1 - x0, y1 - y0) / 2), 4, (i) => {
    if (!own.has(i)) ring.push([render.rgb[i * 3], render.rgb[i * 3 + 1], render.rgb[i * 3 + 2]]);
  });
  return { colours, ring };
}

/** A lit card's own colours, as it is drawn now. */
const ownColours = (measured) => measured.pixels.filter((p) => p.a > 0.5 && p.rgb).map((p) => p.rgb);

/**
 * The catalogue's pictures of the thing `row` shows, itself first: the rows of the same word and the same own
 * look-alike group that belong in a scene of `theme`.
 */
const variantsOf = (row, theme) => [
  row,
  ...[...CATALOGUE.values()].filter(
    (other) => other !== row && other.word === row.word && other.group === row.group && !outOfWorld(other.icon, theme),
  ),
];

/**
 * The share of a cut thing's solid pixels that the picture of what covers it leaves to be seen, at the size the game
 * shows them: the covering is grown by a pixel round its edge, which takes more of a small thing than the render
 * showed.
 */
function shareSeen({ item, cover }) {
  if (!cover) return 1;
  let [all, seen] = [0, 0];
  for (let i = 3; i < item.data.length; i += 4) {
    if (item.data[i] < SOLID_ALPHA) continue;
    all += 1;
    if (cover.data[i] <= 128) seen += 1;
  }
  return all ? seen / all : 0;
}

const logoTexture = () => painted(256, 256, logoMarkup(), [], { bump: 1.4, saturation: 0.85 });

class SetBuilder {
  /**
   * With `choosy` false, each thing takes the first place that will do, wanting no cover, and a hunt's things lie
   * where they fall; `shrink` draws every thing that much smaller.
   */
  constructor(render, stage, scene, letter, difficulty, { choosy = true, shrink = 1 } = {}) {
    const rules = DIFFICULTY[difficulty];
    Object.assign(this, { render, stage, scene, letter, rules: { ...rules, sizeScale: rules.sizeScale * shrink } });
    this.groups = new Set(stage.scenery);
    this.placed = [];
    this.covers = [];
    this.decorations = [];
    this.cords = [];
    this.label = `scene ${scene.number} (${scene.name}) set ${letter}`;
    this.supports = Supports.of(stage);
    this.choosy = choosy;
    this.afloat = [];
    // A hunt's things lie in clusters, each the feet and sizes of things placed near one another.
    this.hunt = difficulty === 'hunt';
    this.clusters = this.hunt && choosy ? [] : null;
  }

  /**
   * Tries `thing` (`{ name, group, row, texture, word }`) until it sits fairly; true when it does. With `waive`, a
   * spot that keeps every rule but how the thing is seated, lined up, blended or lit takes it all the same, and the
   * rules it breaks go with it into the item list for the scene checks to name; such a try takes the first place
   * that will do, holding out for no better one. A hunt's thing, which holds out against standing in a row or along
   * a band with its kind even so, gives that up too only when `loose`.
   */
  place(thing, { decoration = false, waive = false, loose = false } = {}) {
    const random = seededRandom(`${this.scene.number} ${this.letter} ${thing.name}`);
    // A thing that clings sits on whatever it is put, and one that swims where the water holds it; any other hangs
    // only from what is drawn to hold it, and stands only on what can carry it.
    const clings = CLINGING.has(thing.row.group) || SWIMMING.has(thing.row.group);
    // A swimmer the set keeps afloat keeps station in the water, whatever else it could rest on.
    const afloat = this.afloat.includes(thing.row.group);
    const places = afloat
      ? placesFor(this.stage.spots, { ...thing.row, poses: ['h'] }, this.render.camera).filter(
          ({ spot }) => spot.kind === 'peg',
        )
      : placesFor(this.stage.spots, thing.row, this.render.camera);
    // A hunt's thing looks first where such a thing is found, while it holds out for a better place.
    const haunted = this.hunt && !decoration && thing.alike ? haunts(places, thing.row) : places;
    const aspect = thing.texture.width / thing.texture.height;
    const wantsCover = this.choosy && random.chance(this.rules.coverChance);
    // A hunt's thing sizes follow the scene's depth, and most of them join a cluster of their kind.
    const depths = this.clusters && !waive ? depthsOf(places) : null;
    const gathering = this.clusters?.filter((cluster) => cluster.length < GATHER.most) ?? [];
    const cluster =
      !decoration && !waive && gathering.length && random.chance(GATHER.join) ? random.pick(gathering) : null;
    const anchor = cluster ? random.pick(cluster) : null;
    // Why the tries failed, so that a scene that cannot take a thing says what stood in its way.
    const why = {};
    const fail = (reason) => (why[reason] = (why[reason] ?? 0) + 1);
    // The two commonest reasons: where the first is crowding, the second often says why the free places would not do.
    this.lastFailure = () =>
      Object.entries(why)
        .sort((a, b) => b[1] - a[1])
        .slice(0, 2)
        .map(([reason]) => reason)
        .join('; ') || 'no place suits it';
    // The shortest a slender thing is drawn, from how thick its picture is; longer each time it comes out too thin,
    // lying foreshortened or turned across.
    let least = decoration ? 0 : (RULES.thinnest * 1.1) / slenderness(thing.texture);
    // A hunt's thing drawn at the least of its sizes may come out too small to tap: each time, a little larger.
    let boost = 1;
    const spread = this.hunt && !decoration && Boolean(thing.alike);
    // A hunt's thing holds out against rows and bands even with its other rules waived, unless let `loose` at last.
    const strict = spread && this.choosy && !loose;
    // A hunt's swimmer rises off the ground it is given, unless the set already keeps it at a place in the water.
    const swims = spread && SWIMMING.has(thing.row.group) && !afloat;
    // The rules waived for the try in hand; any other fault rules the try out. Without `waive`, whether one of those
    // rules stood in the way: where none did, trying again with them waived would only fail the same way. A choosy
    // search passes over places that the waived one, which is not choosy, may take, so it is always worth a retry.
    const waived = [];
    this.waivable = Boolean(this.choosy && !decoration);
    const breaks = (reason) => {
      if (waive) waived.push(reason);
      else {
        fail(reason);
        this.waivable = true;
      }
      return !waive;
    };
    // Passing over a place on open ground or in a band costs no try, up to as many times as there are tries.
    for (let attempt = 0, spare = TRIES; attempt < TRIES; attempt++) {
      waived.length = 0;
      const choosy = this.choosy && !decoration && !waive && attempt < TRIES * CHOOSY;
      const proposal = propose(choosy ? haunted : places, thing.row, random, {
        camera: this.render.camera,
        sizeScale: this.rules.sizeScale * (thing.sizeScale ?? 1) * boost,
        aspect,
        least,
        enlarge: this.enlarge,
        depths,
        ...(spread ? { growth: SPREAD.growth, spread: true, yaw: SPREAD.yaw, rise: swims ? SPREAD.rise : null } : {}),
        ...(anchor && choosy ? { near: anchor.foot, reach: anchor.size * GATHER.reach } : {}),
      });
      if (!proposal) {
        fail('no place of its size');
        continue;
      }
      if (choosy && !clings && proposal.spot.tag === 'floor' && !tucked(this.stage, proposal.foot, proposal.size)) {
        fail('nothing beside it on open ground');
        if (spare-- > 0) attempt--;
        continue;
      }
      const unsupported = !clings && proposal.pose !== 'h' && !this.supports.carries(proposal.spot, proposal.foot);
      if (unsupported && breaks('nothing under it to stand or lie on')) continue;
      const prim = card(this.stage, thing.texture, { ...proposal, clings, afloat: swims });
      // The card's corners rule out most bad spots before its pixels are looked at.
      const rough = outline(this.render, prim);
      if (!rough || (boxFault(rough) && boxFault(shrunk(rough)))) {
        fail(rough ? boxFault(rough) : 'out of sight');
        continue;
      }
      if ([...this.placed, ...this.decorations].some((other) => overlaps(other.box, shrunk(rough), RULES.gap))) {
        fail('no room beside the others');
        continue;
      }
      const measured = measure(this.render, prim);
      if (!measured.pixels.length) {
        fail('out of sight');
        continue;
      }
      const { x0, x1, y0, y1 } = measured.box;
      const box = { x: 200 + (x0 >> 1), y: y0 >> 1, width: (x1 - x0 + 2) >> 1, height: (y1 - y0 + 2) >> 1 };
      const solid = measured.solid;
      const long = Math.max(solid.x1 - solid.x0 - 1, solid.y1 - solid.y0 - 1) / 2;
      // A little margin: halving the picture softens its edge, and the game measures what is left.
      if (long < RULES.shortestLong + 2 || long > RULES.longest - 2) {
        fail(long < RULES.shortestLong + 2 ? 'too small' : 'too large');
        if (spread && long < RULES.shortestLong + 2) boost = Math.min(BOOST, boost * 1.08);
        continue;
      }
      const width = (solid.x1 - solid.x0 + 1) / 2;
      const height = (solid.y1 - solid.y0 + 1) / 2;
      if (!decoration && thickness(solid.count / 4, width, height) < RULES.thinnest + 0.5) {
        fail('too thin to see or tap');
        least *= 1.12;
        continue;
      }
      if (boxFault(box)) {
        fail(boxFault(box));
        continue;
      }
      const taken = [...this.placed, ...this.decorations];
      if (taken.some((other) => overlaps(other.box, box, RULES.gap))) {
        fail('no room beside the others');
        continue;
      }
      // The cord a hung thing hangs by, traced once: to see that it reaches, and to draw it.
      const hung = !clings && proposal.pose === 'h';
      const cord = hung && cordFrom(this.render, proposal.spot, measured);
      const hanging = hung && hangingFault(this.render, proposal.spot, measured, cord);
      if (hanging && breaks(hanging)) continue;
      const leastVisible = decoration ? 0.9 : this.rules.leastVisible;
      if (measured.visible < leastVisible) {
        fail('too hidden');
        continue;
      }
      if (wantsCover && attempt < TRIES * (this.hunt ? 0.4 : 1 / 3) && measured.visible > 0.93 && !decoration) continue;
      const { contrast, brightness } = litPixels(this.render, prim, measured);
      if (!decoration && (contrast < this.rules.leastContrast || brightness < RULES.leastBrightness)) {
        fail(contrast < this.rules.leastContrast ? 'too like what is behind it' : 'too dark');
        continue;
      }
      const { colours, ring } = colouring(this.render, measured);
      const blend = blending(colours, ring);
      if (!decoration && blend > this.rules.mostBlending && breaks('too like the scenery round it')) continue;
      if (!decoration && glare(colours, ring) > RULES.mostGlare && breaks('brighter than the light round it allows'))
        continue;
      // Found fair here, it takes the air it stands in and is dimmed to the light round it, as far as it stays fair.
      const lit = decoration
        ? { contrast, blend }
        : this.dimToLight(measured, this.airIn(measured, { contrast, blend }, ring), ring);
      const cut = cutOut(this.render, prim, measured);
      if (!decoration && shareSeen(cut) < RULES.leastVisible) {
        fail('too hidden');
        continue;
      }
      const at = { x: 200 + cut.frame.left / 2, y: cut.frame.top / 2 };
      // Feet and tops, size and thickness, are measured on the picture as it is cut, as a player sees it, with a
      // pixel to spare on the row.
      const feet = solidBox(cut.item, at);
      if (!decoration && thickness(feet.count, feet.width, feet.height) < RULES.thinnest) {
        fail('too thin to see or tap');
        least *= 1.12;
        continue;
      }
      const cutLong = Math.max(feet.width, feet.height);
      if (!decoration && (cutLong < RULES.shortestLong || cutLong > RULES.longest)) {
        fail(cutLong < RULES.shortestLong ? 'too small' : 'too large');
        if (spread && cutLong < RULES.shortestLong) boost = Math.min(BOOST, boost * 1.08);
        continue;
      }
      const feetSoFar = this.placed.map((other) => other.feet);
      const lined = lineUp([...feetSoFar, feet], { tolerance: LINEUP.tolerance + 1 });
      // A hunt's things hold out for places that set no three of them along one level line, and never take one that
      // sets four, waived or not.
      if (strict && lined.length >= (choosy ? SPREAD.inLine : LINEUP.least)) {
        fail('it stands in a row with others');
        if (choosy && spare-- > 0) attempt--;
        continue;
      }
      if (!decoration && lined.length >= LINEUP.least && breaks('it lines up with others along a row')) continue;
      // A hunt's things, twenty of a kind to strew, never stand dealt out along a band, waived or not, whether the
      // band runs through this one's foot or only near it.
      const banded = strict
        ? band([...feetSoFar, feet]).length
        : choosy && band([...feetSoFar, feet], { through: feetSoFar.length }).length;
      if (banded) {
        fail('it stands in an even row with others');
        if (spare-- > 0) attempt--;
        continue;
      }
      const shape = silhouette(cut.item);
      if (!decoration && !thing.alike && this.placed.some((other) => likeness(other.shape, shape) > RULES.mostAlike)) {
        fail('its outline is like another');
        continue;
      }
      const { visible } = measured;
      // A thing set down on the floor with nothing drawn beside it is laid out on open ground: the list says so.
      const open =
        !decoration && !clings && proposal.spot.tag === 'floor' && !tucked(this.stage, proposal.foot, proposal.size);
      // How many times its real size it is drawn, against the things already beside it at much its depth.
      const stretch = proposal.size / thing.row.size;
      const depth = proposal.foot[2];
      const outOfScale = !decoration && this.placed.some((other) => outOfScaleBeside({ box, stretch, depth }, other));
      const notes = [...(open ? [OPEN_GROUND] : []), ...(outOfScale ? [OUT_OF_SCALE] : [])];
      const placed = {
        ...thing,
        box,
        feet,
        shape,
        at,
        picture: cut.item,
        visible,
        ...lit,
        stretch,
        depth,
        faults: [...waived, ...notes],
      };
      if (decoration) this.decorations.push(placed);
      else this.placed.push(placed);
      if (this.clusters && !decoration) {
        const member = { foot: proposal.foot, size: proposal.size };
        const joins =
          anchor && Math.hypot(...anchor.foot.map((v, k) => v - member.foot[k])) <= anchor.size * GATHER.reach;
        if (joins) cluster.push(member);
        else this.clusters.push([member]);
      }
      // A hung thing hangs by a cord from its holder, drawn under the findables, so that its own top and any thing
      // before it cover the cord's end, and letting taps through.
      if (cord) {
        const { frame, item } = cordPicture(this.render, cord);
        const where = { x: 200 + frame.left / 2, y: frame.top / 2 };
        this.cords.push({ name: `hanging cord ${this.cords.length + 1},bg2`, at: where, picture: item });
      }
      if (cut.cover) {
        const owner = this.render.prims[this.render.ids[measured.pixels.find((p) => p.hidden).i]]?.owner ?? 'scenery';
        this.covers.push({ owner, at, picture: cut.cover });
      }
      return true;
    }
    return false;
  }

  /**
   * Lays the light in the air over the lit card `measured` as far as it stands in it (see `airedPixels`), where it is
   * left as fair as it was `found`, as `dimToLight` asks, and glares no more than the rules allow; else leaves it as
   * it was. Gives its contrast and blending as it is left.
   */
  airIn(measured, found, ring) {
    const lit = measured.pixels.map((p) => p.rgb);
    const { contrast, brightness } = airedPixels(this.render, measured);
    const colours = ownColours(measured);
    const blend = blending(colours, ring);
    const fair =
      contrast >= this.rules.leastContrast &&
      brightness >= RULES.leastBrightness &&
      blend <= Math.max(found.blend, this.rules.mostBlending - 0.05) &&
      glare(colours, ring) <= RULES.mostGlare;
    if (fair) return { contrast, blend };
    measured.pixels.forEach((p, k) => (p.rgb = lit[k]));
    return found;
  }

  /**
   * Dims the lit card `measured` towards the light round it, all alike (see `lightScale`), to the dimmest of a few
   * steps that keeps it as fair as it was `found`: as clear of what lies behind it as its set asks, and melting into
   * the scenery round it no more than its set allows, with a little to spare, or than it already did where that rule
   * was waived. The scenery's `ring` round it stays as it was measured. Gives its contrast and blending as it is left.
   */
  dimToLight(measured, found, ring) {
    const target = lightScale(this.render, measured);
    if (target >= 1) return found;
    const lit = measured.pixels.map((p) => p.rgb);
    const mostBlending = Math.max(found.blend, this.rules.mostBlending - 0.05);
    for (const scale of [target, (2 * target + 1) / 3, (target + 2) / 3]) {
      measured.pixels.forEach((p, k) => (p.rgb = lit[k].map((v) => v * scale)));
      const { contrast, brightness } = contrastOf(this.render, measured);
      const blend = blending(ownColours(measured), ring);
      const clear = contrast >= this.rules.leastContrast * 1.1 && brightness >= RULES.leastBrightness * 1.1;
      if (clear && blend <= mostBlending) return { contrast, blend };
    }
    measured.pixels.forEach((p, k) => (p.rgb = lit[k]));
    return found;
  }

  /** Places `thing` keeping every rule, or else with the waivable ones waived when one of them kept it out. */
  placeOrWaive(thing) {
    return this.place(thing) || (this.waivable && this.place(thing, { waive: true }));
  }

  /** Whether the set, scenery included, already shows something `row` could be taken for. */
  shows(row) {
    return row.alike.some((group) => this.groups.has(group));
  }

  /** Counts `row`'s groups as shown. */
  showing(row) {
    for (const group of row.alike) this.groups.add(group);
  }

  async findable(icon, how = {}) {
    const row = entry(icon);
    if (this.shows(row)) return false;
    const thing = { name: `${row.word},nm`, word: row.word, row, texture: await iconLook(icon, { turn: row.turn }) };
    if (!this.place(thing, how)) return false;
    this.showing(row);
    return true;
  }

  /** Two or three of one thing listed together under its plural. */
  async multiple(icon, count) {
    const row = entry(icon);
    if (this.shows(row)) throw new Error(`${this.label}: the scenery already shows a look-alike of ${icon}`);
    for (let k = 1; k <= count; k++) {
      const texture = await iconLook(icon, { turn: row.turn + (k - 2) * 12 });
      const thing = { name: `${row.word}_${k},nm,mul`, word: row.word, plural: row.plural, row, texture, alike: true };
      if (!this.placeOrWaive(thing)) {
        throw new Error(
          `${this.label}: ${row.word} number ${k} of ${count} found no fair spot (${this.lastFailure()})`,
        );
      }
    }
    this.showing(row);
  }

  logo() {
    const row = { icon: 'logo', size: 0.16, poses: ['h', 's'], group: 'logo' };
    const thing = { name: `${LOGO_WORD},nm,logo`, word: LOGO_WORD, row, texture: logoTexture() };
    if (!this.placeOrWaive(thing))
      throw new Error(`${this.label}: the studio logo found no fair spot (${this.lastFailure()})`);
  }

  async decorate(icons) {
    let k = 0;
    for (const icon of icons) {
      const row = entry(icon);
      const thing = {
        name: `${row.word} ${++k},bg2`,
        word: row.word,
        row,
        texture: await iconLook(icon, { turn: row.turn }),
      };
      if (this.place(thing, { decoration: true })) this.showing(row);
    }
  }

  /**
   * The item list in drawing order: the cords things hang by, what can be found, then what covers it, then what only
   * lies over the scene.
   */
  entries() {
    const covers = this.covers.map((cover, k) => ({ name: `${cover.owner} ${k + 1},bg`, ...cover }));
    return [...this.cords, ...this.placed, ...covers, ...this.decorations].map(
      ({ name, plural, at, picture, visible, contrast, blend, faults }) => ({
        name,
        plural,
        x: Math.round(at.x),
        y: Math.round(at.y),
        picture,
        visible,
        contrast,
        blend,
        faults,
      }),
    );
  }
}

/**
 * Set A or B: `{ count, multiple: [icon, members], difficulty, decorations, extra, without, afloat }`. Draws from the
 * catalogue rows of the scene's theme (and `extra` icons, less the `without` icons that would look out of place in
 * this scene), as far as the game's variety leaves them to it (`variety.mjs`), in an order of the set's own; of what
 * the scene's `earlier` list (entries) hunts, only a few things again. `afloat` names the look-alike groups of things
 * that swim ('fish', 'shark' and the like) that keep station in the water at the scene's pegs, none of them lying on a
 * floor or shelf as if landed there.
 */
export async function searchSet(render, stage, scene, letter, plan, earlier = []) {
  return fillOnce((how) =>
    fillSearch(new SetBuilder(render, stage, scene, letter, plan.difficulty, how), plan, earlier),
  );
}

/**
 * How a set is filled (see `SetBuilder`): holding out for better places; then, in a scene too crowded for that, with
 * its things drawn a little smaller; and at last taking the first place that will do for each, as a scene with few
 * good places must.
 */
const FILLS = [
  { choosy: true, shrink: 1 },
  { choosy: true, shrink: 0.88 },
  { choosy: false, shrink: 0.88 },
];

/** The set that `fill(how)` makes in the first of `fills` that can fill it. */
async function fillOnce(fill, [how, ...rest] = FILLS) {
  try {
    return await fill(how);
  } catch (error) {
    if (!error.partial || !rest.length) throw error;
    return fillOnce(fill, rest);
  }
}

async function fillSearch(set, plan, earlier) {
  const { scene, letter } = set;
  const rows = rowsFor(scene, letter);
  set.afloat = plan.afloat ?? [];
  await set.decorate(plan.decorations ?? []);
  try {
    await set.multiple(...plan.multiple);
    set.logo();
  } catch (error) {
    error.partial = set.entries();
    throw error;
  }
  const order = seededRandom(`${scene.number} ${letter} order`).shuffled(rows);
  // What the scene's earlier list hunts, of which this one may hunt only a few again.
  const before = new Set(
    earlier.filter(({ name }) => ['findable', 'multiple'].includes(kindOf(name))).map(({ name }) => wordOf(name)),
  );
  let again = before.has(entry(plan.multiple[0]).word) ? 1 : 0;
  const missed = [];
  // The things that one of the waivable rules kept out.
  const waivable = new Set();
  let count = 0;
  for (const row of order) {
    if (count === plan.count) break;
    if (before.has(row.word) && again >= VARIETY.mostShared) continue;
    if (set.shows(row)) continue;
    if (await set.findable(row.icon)) {
      count++;
      if (before.has(row.word)) again++;
    } else {
      missed.push(`${row.word} (${set.lastFailure()})`);
      if (set.waivable) waivable.add(row);
    }
  }
  // Short of things that keep every rule, the set takes what breaks only how a thing is seated, lined up, blended or
  // lit, so that the bake goes on and the scene checks name each such thing and what is wrong with it. A thing kept
  // out by crowding, size or sight alone is not tried again: with more things placed since, it would fail the same.
  for (const row of order) {
    if (count === plan.count) break;
    if (!waivable.has(row)) continue;
    if (before.has(row.word) && again >= VARIETY.mostShared) continue;
    if (set.shows(row)) continue;
    if (await set.findable(row.icon, { waive: true })) {
      count++;
      if (before.has(row.word)) again++;
    }
  }
  if (count < plan.count) {
    const error = new Error(
      `${set.label}: only ${count} of ${plan.count} findables could be placed fairly ` +
        `(no fair spot for: ${missed.join(', ') || 'nothing else left in the catalogue'})`,
    );
    error.partial = set.entries();
    throw error;
  }
  return set.entries();
}

/**
 * Set C, the hunt: twenty of one kind, each its own size, turn and colour (`{ icon, count, hues: [low, high], turn }`,
 * hue turns in degrees; towards minus, red goes to yellow and green; or `tints`, colours to shade grey things in;
 * turn the most it tips either way, 40 unless given; smallest the least of its sizes, for a picture with wide
 * margins; largest the most, for a scene with little room; size, metres in place of the catalogue's; enlarge, how far
 * past life its things may be drawn, when twenty tiny things need more than the scene's other sets; afloat, the
 * look-alike groups of things that swim that keep station in the water at the scene's pegs, none lying on a floor
 * or shelf), or twenty different things of one family (`{ icons }`).
 */
export async function huntSet(render, stage, scene, letter, plan) {
  const faults = checkPlans(scene);
  if (faults.length) throw new Error(faults.join('; '));
  return fillOnce((how) => fillHunt(new SetBuilder(render, stage, scene, letter, 'hunt', how), plan));
}

/**
 * Fills `set` with the hunt `plan`; a set that holds out for better places also draws the thing's other pictures
 * and stands it nearly upright, while one that takes the first place that will do keeps to the thing's own picture
 * turned as the plan allows.
 */
async function fillHunt(set, plan) {
  const { scene, letter } = set;
  set.enlarge = plan.enlarge;
  set.afloat = plan.afloat ?? [];
  await set.decorate(plan.decorations ?? []);
  const things = [];
  if (plan.icons) {
    for (const icon of plan.icons) {
      const row = entry(icon);
      things.push({ name: `${row.word},nm`, word: row.word, row, texture: await iconLook(icon, { turn: row.turn }) });
    }
  } else {
    // The catalogue's other pictures of the same thing, where it has them (an old iron key beside a plain one), are
    // hunted with it; a toy of a live thing (a bath duck) is the size the plan gives, not the catalogue's.
    const own = entry(plan.icon);
    const rows = (set.choosy ? variantsOf(own, scene.theme) : [own]).map((row) =>
      plan.size ? { ...row, size: plan.size } : row,
    );
    const random = seededRandom(`${scene.number} ${letter} looks`);
    for (let k = 1; k <= plan.count; k++) {
      const row = random.pick(rows);
      // Each turned its own way, half of them facing the other way, and hardly brighter than the picture is; a thing
      // that can stand stands nearly upright, since one tipped far over on a shelf seems to float.
      const upright = set.choosy && row.poses.includes('s');
      const tips = upright ? Math.min(STANDING_TIP, plan.turn ?? 40) : (plan.turn ?? 40);
      const look = {
        turn: row.turn + Math.round(random(-tips, tips)),
        hue: Math.round(random(...(plan.hues ?? [0, 0]))),
        tint: plan.tints ? random.pick(plan.tints) : null,
        brightness: random(0.88, 1.02),
        mirror: random.chance(0.5),
      };
      const drawn = await iconLook(row.icon, look);
      // A thing that only lies is laid along what carries it, not stood on its end, where there is room for it so.
      const laid =
        set.choosy && row.poses.every((pose) => pose === 'l') && drawn.height > drawn.width * 1.15
          ? await iconLook(row.icon, { ...look, turn: look.turn + (random.chance(0.5) ? 90 : -90) })
          : null;
      things.push({
        name: `${row.word}_${k},nm`,
        word: row.word,
        row,
        texture: laid ?? drawn,
        ...(laid ? { endwise: drawn } : {}),
        alike: true,
        sizeScale: Math.min(plan.largest ?? 2, Math.max(plan.smallest ?? 0, random(0.75, 1.3))),
      });
    }
  }
  // Each miss is told with its own reason, asked before the next thing is tried.
  const missed = [];
  for (const thing of things) {
    if (set.place(thing) || (thing.endwise && set.place({ ...thing, texture: thing.endwise }))) continue;
    if (set.place(thing, { waive: true }) || set.place(thing, { waive: true, loose: true })) continue;
    missed.push(`${thing.name.split(',')[0]} (${set.lastFailure()})`);
  }
  if (missed.length) {
    const error = new Error(`${set.label}: no fair spot for ${missed.join(', ')}`);
    error.partial = set.entries();
    throw error;
  }
  return set.entries();
}
