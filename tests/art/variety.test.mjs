// The rules that keep the lists varied and every thing in its world, checked on the plans alone: what the game's
// scene files ask for, and small plans made to break each rule.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { CATALOGUE, outOfWorld } from '../../art/scenes/kit/catalogue.mjs';
import {
  VARIETY,
  gameShareOut,
  parseShareOut,
  planFaults,
  rankShareOut,
  shareOut,
  shareOutText,
} from '../../art/scenes/kit/variety.mjs';
import { SCENES } from '../../art/scenes/scenes.mjs';

/** A picture of its own for each scene's hunt. */
const ownHunt = (number) => [...CATALOGUE.keys()][300 + number];

/** A plan of scene `number`: its theme, the multiples of its sets A and B, their extras, and what set C hunts. */
const plan = (number, theme, { a = 'jar', b = 'candle', extra = [], hunt = ownHunt(number) } = {}) => ({
  number,
  name: `Place ${number}`,
  theme,
  sets: {
    A: { count: 30, multiple: [a, 2], difficulty: 'easy', extra },
    B: { count: 30, multiple: [b, 2], difficulty: 'hard', extra },
    C: { hunt: { icon: hunt, count: 20 } },
  },
});

test('a thing out of its scene world is a fault that names the set and the thing', () => {
  const faults = (scene) => planFaults([scene]).map((fault) => fault.message);
  const cases = [
    // [theme, extra, multiple of set A, what the message says, or null when it belongs]
    ['sea', 'accordion', 'jar', /scene 1 \(Place 1\) set A: an accordion does not belong on the sea floor/],
    ['sea', 'roller-skate', 'jar', /set B: a roller skate does not belong on the sea floor/],
    ['sea', 'anchor', 'crab', null],
    ['vault', 'television', 'coin', /set A: a television is out of its time in a castle's treasure room/],
    ['town', 'canned-food', 'jar', /a tin can is out of its time in a walled town/],
    ['sea', 'spoon', 'jar', /set A: a spoon does not belong on the sea floor \("spoon"\)/],
    ['lostcity', 'camera', 'jar', /set A: a camera is out of its time in a lost city \("camera"\)/],
    ['lostcity', 'hiking-boot', 'jar', null],
    ['jungle', 'sunglasses', 'jar', /set A: sunglasses are out of their time in the jungle/],
    ['vault', 'joker', 'coin', /set A: a joker does not belong in a castle's treasure room/],
    ['vault', 'salt', 'coin', /set B: salt does not belong in a castle's treasure room/],
    ['vault', 'ghost', 'coin', /set A: a ghost does not belong in a castle's treasure room/],
    ['towngate', 'ghost', 'jar', /set A: a ghost does not belong at a frontier town's gate/],
    ['graveyard', 'ghost', 'jar', null],
    ['house', 'socks', 'jar', /set A: socks do not belong in a farm kitchen/],
    ['pumpkin field', 'pie', 'jar', /set A: a pie does not belong in a pumpkin field/],
    ['ghosttown', 'dollar-banknote', 'jar', null],
    ['ghosttown', 'video-game', 'jar', /a game controller is out of its time in a frontier town/],
    ['basement', 'television', 'jar', null],
    ['jungle', 'teacup-without-handle', 'jar', /set A: a cup does not belong in the jungle/],
    ['jungle', 'elephant', 'jar', /set A: an elephant does not belong in the jungle/],
    ['ghosttown', 'mushroom', 'jar', /set A: a mushroom does not belong in a frontier town/],
    ['ghosttown', 'wrapped-gift', 'jar', /set A: a present does not belong in a frontier town/],
    ['ghosthouse', 'teapot', 'jar', null],
  ];
  for (const [theme, extra, a, expected] of cases) {
    const found = faults(plan(1, theme, { a, b: a, extra: [extra], hunt: a }));
    if (expected)
      assert.ok(
        found.some((message) => expected.test(message)),
        `${theme}, ${extra}: ${found}`,
      );
    else assert.deepEqual(found, [], `${extra} belongs in a scene of ${theme}`);
  }
  // What a set names outright is checked as its extras are.
  const hunted = faults(plan(2, 'vault', { a: 'coin', b: 'coin', hunt: 'floppy-disk' }));
  assert.ok(hunted.some((message) => /scene 2 \(Place 2\) set C: a floppy disk is out of its time/.test(message)));
  assert.equal(outOfWorld('money-bag', 'vault'), null, 'the money bag is drawn without a currency sign');
});

test('a word named outright by more scenes than may hunt it, or a hunt two scenes share, is a fault', () => {
  const crowd = Array.from({ length: VARIETY.mostScenes + 1 }, (_, k) => plan(k + 1, 'basement', { a: 'owl' }));
  const [over] = planFaults(crowd).map((fault) => fault.message);
  assert.match(over, /owl is named outright by the sets of 9 scenes \(1, 2, 3, 4, 5, 6, 7, 8, 9\)/);
  assert.deepEqual(planFaults(crowd.slice(1)), [], 'eight scenes may name it');

  // Two rows with one word are one hunt: "apple" is "apple" whichever picture.
  const hunts = [plan(16, 'house', { hunt: 'red-apple' }), plan(26, 'town', { a: 'coin', hunt: 'red-apple' })];
  const [twice] = planFaults(hunts).map((fault) => fault.message);
  assert.match(twice, /scene 16 \(Place 16\) set C and scene 26 \(Place 26\) set C all hunt the apple/);
  assert.equal(planFaults([hunts[0], plan(26, 'town', { a: 'coin', hunt: 'pear' })]).length, 0);
});

test('the ranking shares each crowded word out to as many scenes as may hunt it, keeping the scenes that name it', () => {
  // Twelve scenes could all list the owl; three of them name it, and the rest have less or more else to choose from.
  const scenes = Array.from({ length: 12 }, (_, k) =>
    plan(k + 1, k % 2 ? 'basement' : 'house', {
      a: k < 3 ? 'owl' : 'jar',
      extra: ['owl', ...(k >= 9 ? [...CATALOGUE.keys()].slice(0, 200) : [])],
    }),
  );
  const { owl } = rankShareOut(scenes);
  assert.equal(owl.length, VARIETY.mostScenes);
  for (const number of [1, 2, 3]) assert.ok(owl.includes(number), `scene ${number} names the owl`);
  for (const number of [10, 11, 12]) assert.ok(!owl.includes(number), `scene ${number} has most to spare`);
  assert.deepEqual(rankShareOut(scenes), rankShareOut(scenes), 'the same plans give the same share-out');
});

/**
 * Ten scenes of a theme with no rows of its own that could all list the owl and the anchor, scene 1 naming the owl
 * outright, and the first five the jar; less the owl in the scenes `drop` names.
 */
const owlScenes = (drop = []) =>
  Array.from({ length: 10 }, (_, k) => {
    const own = (at) => [...CATALOGUE.keys()][at + k];
    const scene = plan(k + 1, 'nowhere', {
      a: k === 0 ? 'owl' : own(200),
      b: own(250),
      extra: ['owl', 'anchor', ...(k < 5 ? ['jar'] : [])],
    });
    if (drop.includes(k + 1)) for (const letter of ['A', 'B']) scene.sets[letter].without = ['owl'];
    return scene;
  });
const listing = (open, word) =>
  [...open].filter(([, { A, B }]) => A.has(word) || B.has(word)).map(([scene]) => scene.number);

test('the share-out keeps each crowded word to the scenes it names, and a scene that drops one moves no other', () => {
  const given = { owl: [1, 2, 3, 4, 5, 6, 7, 8], anchor: [3, 4, 5, 6, 7, 8, 9, 10] };
  const open = shareOut(owlScenes(), given);
  assert.deepEqual(listing(open, 'owl'), given.owl);
  assert.deepEqual(listing(open, 'anchor'), given.anchor);
  assert.deepEqual(listing(open, 'jar'), [1, 2, 3, 4, 5], 'a word it does not name stays with all');

  // Scene 4 gives up the owl: its place stays free, where a new ranking would hand it to scene 9 or 10.
  const dropped = owlScenes([4]);
  const after = shareOut(dropped, given);
  assert.deepEqual(listing(after, 'owl'), [1, 2, 3, 5, 6, 7, 8]);
  for (const [k, scene] of dropped.entries())
    for (const letter of ['A', 'B']) {
      const words = [...after.get(scene)[letter]].filter((word) => word !== 'owl');
      assert.deepEqual(
        words,
        [...open.get([...open.keys()][k])[letter]].filter((word) => word !== 'owl'),
      );
    }
  assert.ok(
    rankShareOut(dropped).owl.some((number) => number > 8),
    'ranked anew, the freed place goes to another scene',
  );
  assert.deepEqual(planFaults(dropped, given), [], 'a freed place is no fault');
});

test('a share-out that breaks a rule with the plans is a fault that names the set and the word', () => {
  const eight = [1, 2, 3, 4, 5, 6, 7, 8];
  const anchor = [3, 4, 5, 6, 7, 8, 9, 10];
  const cases = [
    // [share-out, what a message says, or null when it keeps every rule]
    [{ owl: eight, anchor }, null],
    [
      { owl: eight },
      /scene 3 \(Place 3\) set A: the anchor could be listed by 10 scenes \(1, .*, 10\), .* gives it to none/,
    ],
    [{ owl: [...eight, 9], anchor }, /scene 9 \(Place 9\) set B: the share-out gives the owl to 9 scenes \(1, .*, 9\)/],
    [
      { owl: [2, 3, 4, 5, 6, 7, 8, 9], anchor },
      /scene 1 \(Place 1\) set A names the owl outright, but the share-out gives it only to scenes 2, /,
    ],
    [{ owl: eight, anchor, wombat: [1] }, /the share-out gives "wombat", which no row of the catalogue shows/],
  ];
  for (const [given, expected] of cases) {
    const found = planFaults(owlScenes(), given).map((fault) => fault.message);
    if (expected)
      assert.ok(
        found.some((message) => expected.test(message)),
        `${JSON.stringify(given)}: ${found}`,
      );
    else assert.deepEqual(found, []);
  }
});

test('a share-out file that is missing or past reading is refused with what is wrong with it', () => {
  const cases = [
    ['{"owl": [1, 2', /shares.json is not JSON .*write it anew/],
    ['[1, 2]', /shares.json should give, for each word, the numbers of the scenes that keep it/],
    ['{"owl": "1 2"}', /shares.json gives the owl to "1 2", not a list of scene numbers/],
    ['{"owl": [0, 1.5]}', /shares.json gives the owl to \[0,1.5\], not a list/],
  ];
  for (const [text, message] of cases) assert.throws(() => parseShareOut(text, 'shares.json'), message, text);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'share-out-'));
  try {
    const file = path.join(folder, 'shares.json');
    assert.throws(
      () => gameShareOut(file, 'shares.json'),
      /shares.json is missing; write it with node art\/scenes\/allot.mjs/,
    );
    const given = { anchor: [3, 9], owl: [1, 2] };
    fs.writeFileSync(file, shareOutText(given));
    assert.deepEqual(gameShareOut(file, 'shares.json'), given, 'what is written reads back');
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});

test("the game's plans and its share-out keep every rule that no placement can mend", () => {
  const scenes = Object.values(SCENES);
  const given = gameShareOut();
  assert.deepEqual(
    planFaults(scenes, given).map((fault) => fault.message),
    [],
  );
  const open = shareOut(scenes, given);
  const scenesOf = new Map();
  for (const scene of scenes) {
    const words = new Set([...open.get(scene).A, ...open.get(scene).B]);
    for (const word of words) scenesOf.set(word, [...(scenesOf.get(word) ?? []), scene.number]);
  }
  for (const [word, numbers] of scenesOf)
    assert.ok(numbers.length <= VARIETY.mostScenes, `${word} is open to scenes ${numbers.join(', ')}`);
});
