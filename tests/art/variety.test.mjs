// The rules that keep the lists varied and every thing in its world, checked on the plans alone: what the game's
// scene files ask for, and small plans made to break each rule.
import assert from 'node:assert/strict';
import test from 'node:test';
import { CATALOGUE, outOfWorld } from '../../art/scenes/kit/catalogue.mjs';
import { VARIETY, allot, planFaults, plannedRows } from '../../art/scenes/kit/variety.mjs';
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
    ['lostcity', 'camera', 'jar', null],
    ['ghosttown', 'dollar-banknote', 'jar', null],
    ['ghosttown', 'video-game', 'jar', /a game controller is out of its time in a frontier town/],
    ['basement', 'television', 'jar', null],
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

test('the allotment opens no word to more scenes than may hunt it, keeping the scenes that name it', () => {
  // Twelve scenes could all list the owl; three of them name it, and the rest have less or more else to choose from.
  const scenes = Array.from({ length: 12 }, (_, k) =>
    plan(k + 1, k % 2 ? 'basement' : 'house', {
      a: k < 3 ? 'owl' : 'jar',
      extra: ['owl', ...(k >= 9 ? [...CATALOGUE.keys()].slice(0, 200) : [])],
    }),
  );
  const open = allot(scenes);
  const listing = scenes.filter((scene) => open.get(scene).A.has('owl') || open.get(scene).B.has('owl'));
  assert.equal(listing.length, VARIETY.mostScenes);
  for (const scene of scenes.slice(0, 3)) assert.ok(listing.includes(scene), `scene ${scene.number} names the owl`);
  for (const scene of scenes.slice(9)) assert.ok(!listing.includes(scene), `scene ${scene.number} has most to spare`);
  assert.deepEqual(allot(scenes), open, 'the same plans give the same allotment');
});

test("the game's plans keep every rule that no placement can mend", () => {
  const scenes = Object.values(SCENES);
  assert.deepEqual(
    planFaults(scenes).map((fault) => fault.message),
    [],
  );
  const open = allot(scenes);
  const scenesOf = new Map();
  for (const scene of scenes) {
    const words = new Set([...open.get(scene).A, ...open.get(scene).B]);
    for (const word of words) scenesOf.set(word, [...(scenesOf.get(word) ?? []), scene.number]);
    // Only words the scene's own plans could list.
    const planned = new Set([...plannedRows(scene, 'A'), ...plannedRows(scene, 'B')].map((row) => row.word));
    for (const word of words) assert.ok(planned.has(word), `scene ${scene.number} is given ${word}, not in its plans`);
  }
  for (const [word, numbers] of scenesOf)
    assert.ok(numbers.length <= VARIETY.mostScenes, `${word} is open to scenes ${numbers.join(', ')}`);
});
