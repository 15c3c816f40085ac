// Bakes the hidden-object scenes (from the shared bake cache when nothing changed) and checks that every list is
// fair to the player: what it must hold, and where and how each findable lies.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';
import {
  LINEUP,
  RULES,
  band,
  blending,
  boxFault,
  glare,
  lineUp,
  likeness,
  overlaps,
  silhouette,
  SOLID_ALPHA,
  solidBox,
  thickness,
} from '../../art/scenes/kit/fairness.mjs';
import { nails } from '../../art/scenes/kit/furniture.mjs';
import { fitsTheList } from '../../art/scenes/kit/lettering.mjs';
import { itemListXml, kindOf, readAtlas, readFaults, readItemList, wordOf } from '../../art/scenes/kit/item-list.mjs';
import { readPicture } from '../../art/lib/pictures.mjs';
import { unpackPicture } from '../../art/lib/packed.mjs';
import { ENDING_SCENES, TRAINING_SCENES } from '../../art/scenes/kit/bake-scene.mjs';
import { SCENES } from '../../art/scenes/scenes.mjs';
import { jobCount } from '../../art/lib/bake/jobs.mjs';
import { CATALOGUE } from '../../art/scenes/kit/catalogue.mjs';
import { composeScene } from '../../art/scenes/kit/compose.mjs';
import { plain } from '../../art/scenes/kit/materials.mjs';
import { OPEN_GROUND, OUT_OF_SCALE } from '../../art/scenes/kit/placement.mjs';
import { VARIETY } from '../../art/scenes/kit/variety.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
/** Any key will do: the bake packs with it and the checks unpack with it. */
const KEY = 'scene_check';
const out = fs.mkdtempSync(path.join(os.tmpdir(), 'scenes-test-'));
const HD = path.join(out, 'baked-only/graphic/hd');
const run = promisify(execFile);
/** Bakes the scenes that `only` names into `folder`. */
const bake = (only, folder) =>
  run(process.execPath, [
    path.join(ROOT, 'art/bake.mjs'),
    ...['--out', path.join(folder, 'data'), '--only', only, '--asset-key', KEY],
  ]);
/**
 * The most things each set may still hold that break how a thing is seated, lined up, blended or lit, by scene and
 * set ("12B"): the sets not yet mended, at the counts they have now. A set not named may hold none.
 */
const WAIVED = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/art/waived.json'), 'utf8'));
/**
 * The most things each set may still hold that are laid out on open ground with nothing drawn beside them, or drawn
 * far out of scale with what lies beside them, by set ("11A"): the sets not yet given better places, at the counts
 * they have now. A set not named may hold none.
 */
const LAID_OUT = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/art/layout.json'), 'utf8'));
/**
 * The most things each set may still set out evenly along one band of the picture (see `band`), by set ("18A"):
 * the sets whose things still stand in such a row, at the counts they have now. A set not named may hold none.
 */
const BANDED = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/art/bands.json'), 'utf8'));
/**
 * How many things each set that was checked holds that break a waived rule, how many are laid out badly, and how
 * many stand in its longest even band.
 */
const waivedIn = new Map();
const laidOutIn = new Map();
const bandedIn = new Map();
/** Matches the one text `words`, as a pattern would. */
const exactly = (words) => ({ test: (text) => text === words });
/** The rules the bake may waive, as its item list words them, and the check of the baked list each one turns off. */
const WAIVABLE = [
  [/^nothing under it to stand or lie on$|^nothing is drawn|^it hangs |^what it hangs from /, 'seated'],
  [/^it lines up with others along a row$/, 'lined up'],
  [/^too like the scenery round it$/, 'blended'],
  [/^brighter than the light round it allows$/, 'lit'],
  [exactly(OPEN_GROUND), 'open ground'],
  [exactly(OUT_OF_SCALE), 'out of scale'],
];
/** Why each scene that could not be baked failed, by its number. */
const unbaked = new Map();
try {
  await bake('scenes/scene', out);
} catch {
  // The first scene that cannot be filled fairly stops the bake. Each is then baked alone, from what the first bake
  // left in the cache, so that the others are still checked and each failure is told against its own scene.
  fs.mkdirSync(HD, { recursive: true });
  const numbers = Object.keys(SCENES);
  const alone = async () => {
    for (let number = numbers.shift(); number; number = numbers.shift()) {
      const folder = path.join(out, `scene ${number}`);
      try {
        await bake(`scenes/scene ${number}`, folder);
        fs.cpSync(path.join(folder, 'baked-only/graphic/hd'), HD, {
          recursive: true,
        });
      } catch (error) {
        const said = error.stderr.split('\n').find((line) => line.startsWith('The bake failed: '));
        unbaked.set(number, said?.replace(/^The bake failed: scenes\/scene \d+: /, '') ?? error.message);
      }
    }
  };
  // As many scenes at once as the bake would run parts.
  await Promise.all(Array.from({ length: jobCount() }, alone));
}
test.after(() => fs.rmSync(out, { recursive: true, force: true }));

/** One baked set: its entries with their pictures cut from the atlas, and the background behind them. */
async function bakedSet(number, letter) {
  const list = fs.readFileSync(path.join(HD, `HO${number}_data_${letter}.xml`), 'utf8');
  const entries = readItemList(list);
  const rects = readAtlas(fs.readFileSync(path.join(HD, `HO${number}_${letter}.xml`), 'utf8'));
  const atlas = await readPicture(fs.readFileSync(path.join(HD, `HO${number}_${letter}.png`)));
  const background = await readPicture(fs.readFileSync(path.join(HD, `HO${number}_BG.jpg`)));
  const cut = ({ x, y, width, height }) => {
    const data = Buffer.alloc(width * height * 4);
    for (let row = 0; row < height; row++)
      atlas.data.copy(
        data,
        row * width * 4,
        ((y + row) * atlas.width + x) * 4,
        ((y + row) * atlas.width + x + width) * 4,
      );
    return { width, height, data };
  };
  return {
    background,
    faults: readFaults(list),
    entries: entries.map((entry) => {
      const rect = rects.get(entry.name);
      assert.ok(rect, `scene ${number} set ${letter}: "${entry.name}" has no picture in the atlas`);
      return {
        ...entry,
        kind: kindOf(entry.name),
        word: wordOf(entry.name),
        picture: cut(rect),
      };
    }),
  };
}

/** The stage box of an entry's solid pixels, and how many they are. */
const solidBoxOf = ({ x, y, picture }) => solidBox(picture, { x, y });

/** How much of a findable's solid picture the later entries leave to be seen. */
function shareSeen(entries, index) {
  const item = entries[index];
  const { picture } = item;
  let [all, seen] = [0, 0];
  for (let py = 0; py < picture.height; py++) {
    for (let px = 0; px < picture.width; px++) {
      const alpha = picture.data[(py * picture.width + px) * 4 + 3];
      if (alpha < SOLID_ALPHA) continue;
      all += 1;
      const [sx, sy] = [item.x + px, item.y + py];
      const covered = entries.slice(index + 1).some((other) => {
        const [ox, oy] = [sx - other.x, sy - other.y];
        if (ox < 0 || oy < 0 || ox >= other.picture.width || oy >= other.picture.height) return false;
        return other.picture.data[(oy * other.picture.width + ox) * 4 + 3] > 128;
      });
      if (!covered) seen += 1;
    }
  }
  return seen / all;
}

/** Mean colour distance between a findable's solid pixels and the background behind them. */
function contrast({ x, y, picture }, background) {
  let [sum, count] = [0, 0];
  for (let py = 0; py < picture.height; py++) {
    for (let px = 0; px < picture.width; px++) {
      const i = (py * picture.width + px) * 4;
      if (picture.data[i + 3] < 200) continue;
      const j = ((y + py) * background.width + (x - 200 + px)) * 4;
      sum += Math.hypot(...[0, 1, 2].map((c) => picture.data[i + c] - background.data[j + c]));
      count += 1;
    }
  }
  return sum / count;
}

/** A findable's own solid colours and those of the background in a ring round it, half its size wide. */
function colouring(item, box, background) {
  const { x, y, picture } = item;
  const colours = [];
  for (let i = 0; i < picture.data.length; i += 4)
    if (picture.data[i + 3] >= 200) colours.push([...picture.data.subarray(i, i + 3)]);
  const own = (px, py) => {
    const [ox, oy] = [px - x, py - y];
    if (ox < 0 || oy < 0 || ox >= picture.width || oy >= picture.height) return false;
    return picture.data[(oy * picture.width + ox) * 4 + 3] > 20;
  };
  const reach = Math.round(Math.max(box.width, box.height) / 2);
  const ring = [];
  for (let py = Math.max(0, box.y - reach); py < Math.min(600, box.y + box.height + reach); py++) {
    for (let px = Math.max(200, box.x - reach); px < Math.min(1024, box.x + box.width + reach); px++) {
      const j = (py * background.width + px - 200) * 4;
      if (!own(px, py)) ring.push([...background.data.subarray(j, j + 3)]);
    }
  }
  return { colours, ring };
}

/** The most blending each kind of set allows, with a little room for the halving and the JPEG. */
const MOST_BLENDING = {
  easy: RULES.mostBlending,
  hard: RULES.mostBlending + 0.15,
  hunt: RULES.mostBlending + 0.2,
};

const WORDS = new Set([...CATALOGUE.values()].map((row) => row.word));
/** The catalogue rows that a word can stand for. */
const ROWS_BY_WORD = new Map();
for (const row of CATALOGUE.values()) ROWS_BY_WORD.set(row.word, [...(ROWS_BY_WORD.get(row.word) ?? []), row]);
/** Whether whatever two words stand for would be taken for each other. */
const lookAlike = (a, b) =>
  ROWS_BY_WORD.get(a).every((x) => ROWS_BY_WORD.get(b).every((y) => x.alike.some((g) => y.alike.includes(g))));

for (const [number, scene] of Object.entries(SCENES)) {
  for (const letter of ['A', 'B', 'C']) {
    test(`scene ${number} (${scene.name}) set ${letter} is fair to the player`, async () => {
      assert.ok(!unbaked.has(number), unbaked.get(number));
      const { entries, background, faults } = await bakedSet(number, letter);
      // What the placement could only put where it is not seated, or lined up, melting in or glowing: no more such
      // things than the set's bound, and no other rule broken.
      const waived = new Map();
      for (const fault of faults) {
        const [, name, rule] = fault.match(/^(.*?): (.*)$/) ?? [null, fault, ''];
        const kind = WAIVABLE.find(([pattern]) => pattern.test(rule))?.[1];
        assert.ok(kind, `scene ${number} set ${letter}: ${fault}, a rule that is never waived`);
        waived.set(name, new Set([...(waived.get(name) ?? []), kind]));
      }
      const LAYOUT = ['open ground', 'out of scale'];
      const broken = [...waived].filter(([, kinds]) => [...kinds].some((kind) => !LAYOUT.includes(kind)));
      const laidOut = [...waived].filter(([, kinds]) => LAYOUT.some((kind) => kinds.has(kind)));
      waivedIn.set(`${number}${letter}`, broken.length);
      laidOutIn.set(`${number}${letter}`, laidOut.length);
      const bound = WAIVED[`${number}${letter}`] ?? 0;
      assert.ok(
        broken.length <= bound,
        `scene ${number} set ${letter} has ${broken.length} things that break a rule, ${bound} allowed:\n` +
          faults.map((fault) => `scene ${number} set ${letter}: ${fault}`).join('\n'),
      );
      const laidOutBound = LAID_OUT[`${number}${letter}`] ?? 0;
      assert.ok(
        laidOut.length <= laidOutBound,
        `scene ${number} set ${letter} has ${laidOut.length} things laid out on open ground or out of scale, ` +
          `${laidOutBound} allowed:\n` +
          laidOut.map(([name, kinds]) => `scene ${number} set ${letter}: ${name}: ${[...kinds].join(', ')}`).join('\n'),
      );
      /** Whether `item` was placed knowing that it breaks the rule `kind`. */
      const excused = (item, kind) => waived.get(item.name)?.has(kind) ?? false;
      const findables = entries.filter((e) => ['findable', 'multiple', 'logo'].includes(e.kind));
      const label = (e) => `scene ${number} set ${letter}: ${e.name}`;
      assert.ok(
        entries.every((e) => e.kind),
        'every entry has a kind the game knows',
      );
      // What the set must hold.
      const plain = findables.filter((e) => e.kind === 'findable');
      if (letter === 'C') {
        assert.equal(plain.length, 20, 'the hunt has twenty things');
      } else {
        assert.ok(new Set(plain.map((e) => e.word)).size >= 30, 'at least thirty findables with different words');
        const groups = new Map();
        for (const e of findables.filter((e) => e.kind === 'multiple'))
          groups.set(e.word, (groups.get(e.word) ?? 0) + 1);
        assert.ok(
          [...groups.values()].some((n) => n >= 2),
          'a multiple group of two or more',
        );
        assert.equal(findables.filter((e) => e.kind === 'logo').length, 1, 'one studio logo');
        const words = [...new Set(findables.filter((e) => e.kind !== 'logo').map((e) => e.word))];
        for (const [k, a] of words.entries())
          for (const b of words.slice(k + 1))
            assert.ok(!lookAlike(a, b), `scene ${number} set ${letter} lists both ${a} and ${b}, look-alikes`);
        assert.ok(
          entries.findIndex((e) => e.kind === 'occluder') >
            entries.findLastIndex((e) => e.kind !== 'occluder' && e.kind !== 'decoration'),
          'coverings come after what they cover',
        );
      }
      // Where and how each findable lies.
      const boxes = findables.map(solidBoxOf);
      const inLine = findables.filter((item) => !excused(item, 'lined up'));
      const row = lineUp(inLine.map(solidBoxOf));
      assert.ok(
        row.length < LINEUP.least,
        `scene ${number} set ${letter}: ${row.map((k) => inLine[k].name).join(', ')} are lined up along a row`,
      );
      const banded = band(boxes);
      bandedIn.set(`${number}${letter}`, banded.length);
      const bandBound = BANDED[`${number}${letter}`] ?? 0;
      assert.ok(
        banded.length <= bandBound,
        `scene ${number} set ${letter}: ${banded.map((k) => findables[k].name).join(', ')} are set out evenly ` +
          `along one band, ${bandBound} allowed`,
      );
      const plan = scene.sets[letter];
      const mostBlending = MOST_BLENDING[plan.hunt ? 'hunt' : plan.difficulty] + 0.08;
      findables.forEach((item, k) => {
        const box = boxes[k];
        const long = Math.max(box.width, box.height);
        assert.ok(long >= RULES.shortestLong && long <= RULES.longest, `${label(item)} is ${long} px long`);
        const thick = thickness(box.count, box.width, box.height);
        assert.ok(thick >= RULES.thinnest, `${label(item)} is only ${thick.toFixed(1)} px thick`);
        assert.equal(boxFault(box), null, `${label(item)}: ${boxFault(box)}`);
        const seen = shareSeen(entries, entries.indexOf(item));
        assert.ok(seen >= RULES.leastVisible - 0.03, `${label(item)} is only ${(seen * 100) | 0}% visible`);
        assert.ok(
          contrast(item, background) >= RULES.leastContrast * 0.8,
          `${label(item)} hardly stands out from the scene`,
        );
        const { colours, ring } = colouring(item, box, background);
        const blend = blending(colours, ring);
        assert.ok(
          blend <= mostBlending || excused(item, 'blended'),
          `${label(item)} melts into the scenery round it: ${(blend * 100) | 0}% of it is the thing's colour`,
        );
        const bright = glare(colours, ring);
        assert.ok(
          bright <= RULES.mostGlare + 0.15 || excused(item, 'lit'),
          `${label(item)} is ${bright.toFixed(1)} times as bright as the light round it gives the scenery`,
        );
        boxes.forEach((other, j) => {
          if (j !== k) assert.ok(!overlaps(box, other), `${label(item)} overlaps ${findables[j].name}`);
        });
        if (item.kind === 'findable' && letter !== 'C') {
          const shape = silhouette(item.picture);
          for (const other of plain) {
            if (other !== item)
              assert.ok(
                likeness(shape, silhouette(other.picture)) <= RULES.mostAlike + 0.04,
                `${label(item)} looks like ${other.name}`,
              );
          }
        }
        if (item.kind !== 'logo' && letter !== 'C')
          assert.ok(WORDS.has(item.word), `${label(item)}: its word is in the catalogue`);
      });
    });
  }
}

test('the sets hold no more waived things than their bounds, and each bound is what its set still holds', (t) => {
  assert.deepEqual([...unbaked.keys()], [], 'the bounds are weighed once every scene bakes');
  const sets = Object.keys(SCENES).flatMap((number) => ['A', 'B', 'C'].map((letter) => `${number}${letter}`));
  for (const [file, bounds, counts, what] of [
    ['waived.json', WAIVED, waivedIn, 'waived things'],
    ['layout.json', LAID_OUT, laidOutIn, 'things laid out on open ground or out of scale'],
    ['bands.json', BANDED, bandedIn, 'things set out evenly along one band'],
  ]) {
    for (const set of Object.keys(bounds)) assert.ok(sets.includes(set), `${file} names ${set}, not a set`);
    for (const set of sets) {
      const [bound, count] = [bounds[set] ?? 0, counts.get(set)];
      if (bound || count) t.diagnostic(`${set}: ${what}, bound ${bound}, ${count ?? 'not checked'}`);
    }
    const total = [...counts.values()].reduce((sum, count) => sum + count, 0);
    t.diagnostic(`${total} ${what} in all`);
    // A mended set lowers its bound, so that what was mended stays mended; at 0 its line goes.
    for (const set of sets) {
      const [bound, count] = [bounds[set] ?? 0, counts.get(set)];
      if (count !== undefined)
        assert.ok(count >= bound, `set ${set} holds ${count} ${what}: lower its bound of ${bound} in ${file}`);
      assert.ok(!(set in bounds) || bounds[set] > 0, `${file} keeps a line for ${set} at 0`);
    }
  }
});

/** A bare room with one short shelf (or what `build` puts there): too small for a full set. */
const tinyScene = (sets, build) => ({
  number: 99,
  name: 'Cupboard',
  theme: 'basement',
  camera: {
    width: 400,
    height: 300,
    eye: 1.2,
    focal: 600,
    horizon: 150,
    sky: '#808080',
    bounce: '#806040',
    ambient: 0.8,
  },
  build(stage) {
    if (build) build(stage);
    else {
      stage.tiled([-2, 2.5, 3], [4, 0, 0], [0, -2.5, 0], plain());
      stage.rest([-0.3, 1, 2.9], [0.3, 1, 2.9], { room: 0.5 });
    }
    stage.light([0, 2, 1], '#ffffff', 2, { fill: true });
  },
  sets,
});

test('a scene that cannot be filled fairly, or asks for a thing nobody drew, fails by name', async () => {
  await assert.rejects(
    composeScene(tinyScene({ A: { count: 30, multiple: ['jar', 2], difficulty: 'easy' } })),
    /scene 99 \(Cupboard\) set A: .*(found no fair spot|could be placed fairly)/,
  );
  await assert.rejects(
    composeScene(
      tinyScene({
        A: { count: 1, multiple: ['dragon-egg', 2], difficulty: 'easy' },
      }),
    ),
    /"dragon-egg" is not in the catalogue/,
  );
  await assert.rejects(
    composeScene(tinyScene({ C: { hunt: { icons: ['hammer', 'sonic-screwdriver'] } } }), ['C']),
    /"sonic-screwdriver" is not in the catalogue/,
  );
});

/**
 * A wall close up with one place to put things: a peg on the bare wall, a peg with a hook drawn on it, a rest in
 * the air, or a rest on a drawn shelf.
 */
const porch = (place) => {
  const scene = tinyScene({ C: { hunt: { icons: [place.startsWith('peg') ? 'old-key' : 'jar'] } } }, (stage) => {
    stage.tiled([-2, 2.5, 1.6], [4, 0, 0], [0, -2.5, 0], plain(), {
      tint: '#6a7a8a',
    });
    if (place === 'peg on a bare wall') stage.peg([0, 1.3, 1.58], { drop: 0.8 });
    if (place === 'peg with a hook') nails(stage, [[0, 1.33, 1.6]], { hook: true, drop: 0.8 });
    if (place === 'rest on a shelf')
      stage.flat([-0.4, 1.1, 1.6], [0.8, 0, 0], [0, 0, -0.25], plain(), {
        tint: '#6a4a30',
      });
    if (place.startsWith('rest')) stage.rest([-0.1, 1.1, 1.5], [0.1, 1.1, 1.5], { room: 0.5 });
  });
  // Close enough that a hook shows as many pixels as one across a room in the game.
  return { ...scene, camera: { ...scene.camera, focal: 1200 } };
};

test('a thing is seated: it hangs only from what is drawn to hold it, and stands only on a surface', async () => {
  // With nowhere better, the thing is placed all the same, and the list says what is wrong with it, by name.
  for (const [place, fault] of [
    ['peg on a bare wall', /^<!-- unfair: key,nm: (nothing is drawn|it hangs on a bare surface)/m],
    ['rest in the air', /^<!-- unfair: jar,nm: nothing under it to stand or lie on -->$/m],
    ['peg with a hook', null],
    ['rest on a shelf', null],
  ]) {
    const { sets } = await composeScene(porch(place), ['C']);
    assert.equal(sets.C.filter((e) => kindOf(e.name) === 'findable').length, 1, place);
    const list = itemListXml(sets.C, place);
    if (fault) assert.match(list, fault, place);
    else assert.deepEqual(readFaults(list), [], place);
  }
});

test('things set out along a row are told apart from things strewn about', () => {
  const box = (x, y, width = 30, height = 30) => ({ x, y, width, height });
  for (const [boxes, lined, why] of [
    [[box(300, 100), box(340, 101), box(380, 99), box(420, 100)], true, 'four feet on a shelf'],
    [[box(300, 100), box(340, 110), box(380, 120), box(420, 130)], true, 'four feet on a sloping rim'],
    [[box(300, 100, 30, 20), box(340, 90, 30, 30), box(380, 80, 30, 40), box(420, 100, 30, 20)], true, 'four tops'],
    [[box(300, 100), box(340, 112), box(380, 99), box(420, 113)], false, 'feet up and down'],
    [[box(300, 100), box(340, 100), box(700, 100), box(760, 100)], false, 'two pairs far apart'],
    [[box(300, 100), box(300, 200), box(300, 300), box(300, 400)], false, 'a column'],
  ])
    assert.equal(lineUp(boxes).length >= LINEUP.least, lined, why);
});

test('things dealt out at even steps along one band are told apart from things strewn about', () => {
  const at = (x, foot, width = 30) => ({ x, y: foot - 30, width, height: 30 });
  const row = (feet, xs = [250, 340, 420, 520, 600, 700, 790, 880, 960]) => xs.map((x, k) => at(x, feet[k] ?? feet[0]));
  for (const [boxes, lined, why] of [
    [row([570, 566, 575, 571, 568, 577, 573, 569, 574]), 9, 'nine things across the foot of a lawn'],
    [row([400, 395, 390, 385, 380], [300, 360, 430, 490, 560]), 5, 'five along a gently sloping rim'],
    [row([570, 520, 575, 470, 500, 420, 573, 380, 440]), 0, 'feet up and down the lawn'],
    [row([570], [250, 300, 350, 400, 900]), 0, 'four together and one far off'],
    [row([400, 400, 400, 400, 400], [300, 330, 500, 520, 900]), 0, 'a pair, a pair and one, at uneven steps'],
    [row([300, 350, 400, 450, 500], [300, 400, 500, 600, 700]), 0, 'a steep diagonal'],
  ])
    assert.equal(band(boxes).length, lined, why);
  // Four at even steps along a shelf among others higher up: where a fifth goes decides whether they make a band.
  const four = [...row([400], [300, 400, 500, 600]), ...row([300, 250, 200], [350, 450, 700])];
  assert.deepEqual(band([...four, at(960, 401)], { through: 7 }), [], 'a fifth far along the shelf');
  assert.deepEqual(band([...four, at(700, 401)], { through: 7 }), [0, 1, 2, 3, 7], 'a fifth at the next step');
});

test('a thing that melts into the scenery round it, or glows brighter than its light, is told from a fair one', () => {
  const many = (colour, count = 40) => Array.from({ length: count }, () => colour);
  const [gold, blue, dim, white] = [
    [200, 160, 60],
    [60, 80, 150],
    [40, 34, 30],
    [235, 230, 220],
  ];
  const mixed = [...many(blue, 30), ...many(dim, 30), ...many(gold, 10)];
  for (const [thing, ring, melts, glows, why] of [
    [many(gold), many(gold), true, false, 'a gold key on gold coins'],
    [many(gold), mixed, false, false, 'a gold key among blue and dark things'],
    [many(white), many(dim), false, true, 'a white card in a dark corner'],
    [many(white), [...many(dim, 90), ...many(white, 10)], false, false, 'a white thing beside a lit candle'],
  ]) {
    assert.equal(blending(thing, ring) > RULES.mostBlending, melts, `${why} melts into the scenery`);
    assert.equal(glare(thing, ring) > RULES.mostGlare, glows, `${why} glows`);
  }
});

test('the lists are varied: few things in many scenes, a harder list mostly new, 400 things in all', () => {
  assert.deepEqual([...unbaked.keys()], [], 'the lists are compared once every scene bakes');
  const scenesOf = new Map();
  const different = new Set();
  for (const number of Object.keys(SCENES)) {
    const words = {};
    for (const letter of ['A', 'B', 'C']) {
      const list = readItemList(fs.readFileSync(path.join(HD, `HO${number}_data_${letter}.xml`), 'utf8'));
      words[letter] = new Set(
        list.filter(({ name }) => ['findable', 'multiple'].includes(kindOf(name))).map(({ name }) => wordOf(name)),
      );
    }
    for (const word of [...words.A, ...words.B]) different.add(word);
    for (const word of new Set([...words.A, ...words.B, ...words.C]))
      scenesOf.set(word, [...(scenesOf.get(word) ?? []), number]);
    const shared = [...words.B].filter((word) => words.A.has(word));
    assert.ok(shared.length <= VARIETY.mostShared, `scene ${number} set B shares ${shared.join(', ')} with set A`);
  }
  for (const [word, numbers] of scenesOf)
    assert.ok(numbers.length <= VARIETY.mostScenes, `${word} is hunted in scenes ${numbers.join(', ')}`);
  assert.ok(different.size >= VARIETY.leastDifferent, `sets A and B hunt only ${different.size} different things`);
});

test('every word a list can show fits the find list, two lines at most', () => {
  const title = (text) => text.replace(/(^|\s)\S/g, (letter) => letter.toUpperCase());
  for (const row of CATALOGUE.values()) assert.ok(fitsTheList(title(row.word)), `"${row.word}" does not fit the list`);
  for (const scene of Object.values(SCENES)) {
    for (const plan of Object.values(scene.sets).filter((plan) => plan.multiple)) {
      const plural = `3 ${title(CATALOGUE.get(plan.multiple[0]).plural)}`;
      assert.ok(fitsTheList(plural), `"${plural}" does not fit the list`);
    }
  }
  assert.ok(!fitsTheList('Grandfather Clockworks Mechanism'), 'a long name is told apart');
});

test("each scene's item hunt is named for what its set C hides", () => {
  const english = fs.readFileSync(path.join(ROOT, 'data/English.xml'), 'utf8');
  for (const [number, scene] of Object.entries(SCENES)) {
    const named = english.match(new RegExp(`<G_HO_Special_${number}>([^<]*)<`))?.[1];
    assert.ok(named, `scene ${number} has an item-hunt text`);
    const { icon } = scene.sets.C.hunt;
    if (!icon) continue; // a hunt of different things, named by what they have in common
    // "Bottles" may name a hunt for wine bottles.
    const { plural } = CATALOGUE.get(icon);
    const text = named.toLowerCase();
    assert.ok(
      text === plural || plural.endsWith(` ${text}`),
      `scene ${number} (${scene.name}) hunts ${plural}, not ${text}`,
    );
  }
});

test('training finds a packed atlas of each set of its scenes, described as the plain one is', () => {
  for (const number of Object.keys(SCENES).map(Number)) {
    for (const letter of ['A', 'B', 'C']) {
      const name = `HO${number}_${letter}`;
      assert.equal(fs.existsSync(path.join(HD, `${name}.ean`)), number <= TRAINING_SCENES, `${name}.ean`);
      if (number > TRAINING_SCENES) continue;
      const atlas = readAtlas(fs.readFileSync(path.join(HD, `${name}.xml`), 'utf8'));
      const sheet = unpackPicture(fs.readFileSync(path.join(HD, `${name}.ean`)), KEY);
      for (const [item, { x, y, width, height }] of atlas)
        assert.ok(x + width <= sheet.width && y + height <= sheet.height, `${name}: ${item} lies on the sheet`);
    }
  }
});

test('the ending finds a packed copy of each of its scenes, the same picture as the background', async () => {
  for (const number of Object.keys(SCENES).map(Number)) {
    const packed = path.join(HD, `HO${number}_BG.eag`);
    assert.equal(fs.existsSync(packed), number <= ENDING_SCENES, `HO${number}_BG.eag`);
    if (number > ENDING_SCENES) continue;
    const copy = unpackPicture(fs.readFileSync(packed), KEY);
    const background = await readPicture(fs.readFileSync(path.join(HD, `HO${number}_BG.jpg`)));
    assert.deepEqual([copy.width, copy.height], [background.width, background.height], `HO${number}_BG.eag`);
    let difference = 0;
    for (let i = 0; i < copy.data.length; i += 4) difference += Math.abs(copy.data[i + 1] - background.data[i + 1]);
    assert.ok(difference / (copy.data.length / 4) < 4, `HO${number}_BG.eag is the background`);
  }
});
