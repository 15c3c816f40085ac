// How varied the lists are across the game. A player who meets the same owl in every scene stops looking, so no
// word is hunted in more than a few scenes, a scene's harder list is mostly new, and each item hunt is its own.
// The scene files only say what could be hidden. Which scenes keep each word that more of them could list than may
// hunt it is written down in the share-out file, so that every scene's sets, baked on their own, keep the rules
// together, and a scene that gives up a word moves no other scene's list. The share-out changes only when it is
// written anew from the ranking here (art/scenes/allot.mjs) or edited by hand.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { seededRandom } from '../../lib/random.mjs';
import { CATALOGUE, belongingTo, entry, outOfWorld } from './catalogue.mjs';
import { SCENES } from '../scenes.mjs';

export const VARIETY = {
  /** The most scenes whose lists hunt one word, the item hunts included. */
  mostScenes: 8,
  /** The most words a scene's set B shares with its set A. */
  mostShared: 10,
  /** The fewest different words the sets A and B of all the scenes hunt together. */
  leastDifferent: 400,
};

/** The rows set `letter` of `scene` could list before the share-out: its theme's, its extras, less its withouts. */
export function plannedRows(scene, letter) {
  const plan = scene.sets[letter];
  const without = new Set(plan.without ?? []);
  const rows = [...belongingTo(scene.theme), ...(plan.extra ?? []).map(entry)].filter((row) => !without.has(row.icon));
  return [...new Set(rows)];
}

/** The pictures a set names outright: the search sets' multiples, and whatever set C hunts. */
function namedIcons(plan) {
  if (plan.hunt) return plan.hunt.icons ?? [plan.hunt.icon];
  return [plan.multiple[0]];
}

/** Every picture set `letter` of `scene` may show, scenery dressing included. */
const iconsOf = (scene, letter) => {
  const plan = scene.sets[letter];
  const rows = plan.hunt ? [] : plannedRows(scene, letter);
  return [...new Set([...namedIcons(plan), ...(plan.decorations ?? []), ...rows.map((row) => row.icon)])];
};

/** The numbers of the scenes that `shareOut` gives `word` to, or undefined where it does not name the word. */
const keepersOf = (shareOut, word) => (Object.hasOwn(shareOut, word) ? shareOut[word] : undefined);

const label = (scene, letter) => `scene ${scene.number} (${scene.name}) set ${letter}`;
const numbersOf = (scenes) => [...scenes].map((scene) => scene.number).join(', ');

/** The words that the sets A and B of `scene` could list, and those its sets name outright, by set. */
function wordsBySet(scene) {
  return Object.entries(scene.sets).map(([letter, plan]) => {
    const words = new Set(namedIcons(plan).map((icon) => entry(icon).word));
    if (!plan.hunt) for (const row of plannedRows(scene, letter)) words.add(row.word);
    return [letter, words];
  });
}

/** Every word that a set of `scene` could list or names outright: those whose share the scene's lists depend on. */
export const wordsOf = (scene) => [...new Set(wordsBySet(scene).flatMap(([, words]) => [...words]))].sort();

/** For each word, the scenes of `scenes` whose sets could list it or name it. */
function candidates(scenes) {
  const where = new Map();
  for (const scene of scenes)
    for (const word of wordsOf(scene)) where.set(word, (where.get(word) ?? new Set()).add(scene));
  return where;
}

/**
 * Whatever in the plans of `scenes`, and in the `shareOut` of their crowded words, no placement can mend, each
 * `{ scenes, message }` with a message that names the set and the thing: a thing out of its scene's world, a word
 * named outright by more scenes than may hunt it, an item hunt that another scene's also hunts, a word more scenes
 * could list than may hunt it that the share-out leaves out, a share-out that gives a word to too many scenes, and one
 * that leaves out a scene whose set names the word outright.
 */
export function planFaults(scenes, shareOut = {}) {
  const faults = [];
  const naming = new Map();
  const hunts = new Map();
  for (const scene of scenes) {
    for (const [letter, plan] of Object.entries(scene.sets)) {
      for (const icon of iconsOf(scene, letter)) {
        const why = outOfWorld(icon, scene.theme);
        if (why) faults.push({ scenes: [scene], message: `${label(scene, letter)}: ${why} ("${icon}")` });
      }
      for (const icon of namedIcons(plan)) {
        const { word } = entry(icon);
        naming.set(word, (naming.get(word) ?? new Set()).add(scene));
        if (plan.hunt?.icon) hunts.set(word, [...(hunts.get(word) ?? []), [scene, letter]]);
        const keepers = keepersOf(shareOut, word);
        if (keepers && !keepers.includes(scene.number))
          faults.push({
            scenes: [scene],
            message: `${label(scene, letter)} names the ${word} outright, but the share-out gives it only to scenes ${keepers.join(', ')}`,
          });
      }
    }
  }
  for (const [word, named] of naming) {
    if (named.size <= VARIETY.mostScenes) continue;
    faults.push({
      scenes: [...named],
      message: `${word} is named outright by the sets of ${named.size} scenes (${numbersOf(named)}); at most ${VARIETY.mostScenes} may hunt it`,
    });
  }
  for (const [word, sets] of hunts) {
    if (sets.length < 2) continue;
    const which = sets.map(([scene, letter]) => label(scene, letter)).join(' and ');
    faults.push({
      scenes: sets.map(([scene]) => scene),
      message: `${which} all hunt the ${word}: each hunt is its own`,
    });
  }
  // Each set that could list a word, when the share-out breaks the rule for it.
  const where = candidates(scenes);
  const perSet = (word, among, why) => {
    for (const scene of among)
      for (const [letter, words] of wordsBySet(scene))
        if (words.has(word)) faults.push({ scenes: [scene], message: `${label(scene, letter)}: ${why}` });
  };
  for (const [word, found] of where) {
    const keepers = keepersOf(shareOut, word);
    if (!keepers && found.size > VARIETY.mostScenes)
      perSet(
        word,
        found,
        `the ${word} could be listed by ${found.size} scenes (${numbersOf(found)}), and the share-out ` +
          `(${SHARE_OUT}) gives it to none of them; at most ${VARIETY.mostScenes} may hunt it`,
      );
    if (keepers?.length > VARIETY.mostScenes)
      perSet(
        word,
        [...found].filter((scene) => keepers.includes(scene.number)),
        `the share-out gives the ${word} to ${keepers.length} scenes (${keepers.join(', ')}); at most ${VARIETY.mostScenes} may hunt it`,
      );
  }
  for (const word of Object.keys(shareOut))
    if (![...CATALOGUE.values()].some((row) => row.word === word))
      faults.push({ scenes: [], message: `the share-out gives "${word}", which no row of the catalogue shows` });
  return faults;
}

/**
 * For each of `scenes`, the words its sets A and B may list: those of its planned rows that the `shareOut` leaves
 * it. A word the share-out names is kept by the scenes it gives the word to and by no other; a word it does not name
 * is kept by every scene that could list it. How much set B shares with set A is kept to as B is made, knowing A's
 * list.
 */
export function shareOut(scenes, given) {
  const open = new Map();
  for (const scene of scenes) {
    const keeps = (row) => keepersOf(given, row.word)?.includes(scene.number) ?? true;
    const words = (letter) =>
      new Set(
        plannedRows(scene, letter)
          .filter(keeps)
          .map((row) => row.word),
      );
    open.set(scene, { A: words('A'), B: words('B') });
  }
  return open;
}

/**
 * The share-out ranked afresh from the plans of `scenes`: for each word more than `mostScenes` scenes could list,
 * the numbers of the scenes that keep it. Those that name it outright come first, then those short of words, then
 * those whose extras ask for it, then those with the fewest words to spare, then those it belongs to by theme; the
 * last ties are broken by a draw seeded by the word and the scene's number. The most sought-after words are shared
 * out first, while every scene still has the most to spare.
 */
export function rankShareOut(scenes) {
  const open = shareOut(scenes, {});
  const named = new Map(
    scenes.map((scene) => [
      scene,
      new Set(Object.values(scene.sets).flatMap((plan) => namedIcons(plan).map((icon) => entry(icon).word))),
    ]),
  );
  const huntsIn = (scene, word) => named.get(scene).has(word);
  // A scene's extras are chosen for its places, where a theme's rows only may suit them.
  const asks = (scene, word) =>
    Object.values(scene.sets).some((plan) => (plan.extra ?? []).some((icon) => entry(icon).word === word));
  const belongs = (scene, word) => belongingTo(scene.theme).some((row) => row.word === word);
  // What set B of a scene will have to choose from once set A has taken its thirty and lent it a few.
  const spare = (scene) => {
    const { A, B } = open.get(scene);
    return Math.min(A.size, new Set([...A, ...B]).size - 30 + VARIETY.mostShared, B.size);
  };
  // Below this many, a set may run out before its places are filled.
  const ENOUGH = 55;
  const tieBreak = (scene, word) => seededRandom(`${word} in scene ${scene.number}`)();

  const crowded = [...candidates(scenes)].filter(([, found]) => found.size > VARIETY.mostScenes);
  crowded.sort(([a, x], [b, y]) => y.size - x.size || (a < b ? -1 : 1));
  const shares = {};
  for (const [word, found] of crowded) {
    const ranked = [...found].sort(
      (x, y) =>
        huntsIn(y, word) - huntsIn(x, word) ||
        (spare(x) >= ENOUGH) - (spare(y) >= ENOUGH) ||
        asks(y, word) - asks(x, word) ||
        spare(x) - spare(y) ||
        belongs(y, word) - belongs(x, word) ||
        tieBreak(x, word) - tieBreak(y, word),
    );
    // A scene that names the word keeps it even past the most: a fault the plans must mend.
    const keepers = ranked.filter((scene, rank) => rank < VARIETY.mostScenes || huntsIn(scene, word));
    for (const scene of ranked)
      if (!keepers.includes(scene)) for (const letter of ['A', 'B']) open.get(scene)[letter].delete(word);
    shares[word] = keepers.map((scene) => scene.number).sort((a, b) => a - b);
  }
  return Object.fromEntries(Object.entries(shares).sort(([a], [b]) => (a < b ? -1 : 1)));
}

/** The share-out file, from the project's root. */
export const SHARE_OUT = 'art/scenes/allotment.json';
const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

/** The share-out in `text`, read from `file`, or an error that says what is wrong with it. */
export function parseShareOut(text, file = SHARE_OUT) {
  let given;
  try {
    given = JSON.parse(text);
  } catch (error) {
    throw new Error(`${file} is not JSON (${error.message}); write it anew with node art/scenes/allot.mjs`);
  }
  if (!given || typeof given !== 'object' || Array.isArray(given))
    throw new Error(`${file} should give, for each word, the numbers of the scenes that keep it`);
  for (const [word, numbers] of Object.entries(given))
    if (!Array.isArray(numbers) || !numbers.every((number) => Number.isInteger(number) && number > 0))
      throw new Error(`${file} gives the ${word} to ${JSON.stringify(numbers)}, not a list of scene numbers`);
  return given;
}

/** The share-out as the file is written: one word a line, in the order of the words. */
export const shareOutText = (given) =>
  `{\n${Object.entries(given)
    .map(([word, numbers]) => `  ${JSON.stringify(word)}: [${numbers.join(', ')}]`)
    .join(',\n')}\n}\n`;

/** The game's share-out, as its file holds it (or `file`, named `name` in what it says). */
export function gameShareOut(file = path.join(ROOT, SHARE_OUT), name = SHARE_OUT) {
  let text;
  try {
    text = fs.readFileSync(file, 'utf8');
  } catch (error) {
    if (error.code !== 'ENOENT') throw error;
    throw new Error(`${name} is missing; write it with node art/scenes/allot.mjs`);
  }
  return parseShareOut(text, name);
}

let shared = null;
let faults = null;
/** The game's own share-out, read once for the plans' checks and the rows. */
let given = null;

/** The messages of the faults of the game's plans that concern `scene`; all of them, for a scene the game lacks. */
export function checkPlans(scene) {
  const scenes = Object.values(SCENES);
  if (!scenes.includes(scene)) return planFaults([scene]).map((fault) => fault.message);
  faults ??= planFaults(scenes, (given ??= gameShareOut()));
  return faults.filter((fault) => fault.scenes.includes(scene)).map((fault) => fault.message);
}

/**
 * The rows set `letter` (A or B) of `scene` draws from, in the plan's order: those of its planned rows whose words
 * the share-out leaves it; a scene the game does not hold keeps all of them. Fails, naming the set and the thing,
 * when the plans or the share-out break a rule that no placement can mend.
 */
export function rowsFor(scene, letter) {
  const own = checkPlans(scene);
  if (own.length) throw new Error(own.join('; '));
  const rows = plannedRows(scene, letter);
  const scenes = Object.values(SCENES);
  if (!scenes.includes(scene)) return rows;
  shared ??= shareOut(scenes, (given ??= gameShareOut()));
  const words = shared.get(scene)[letter];
  return rows.filter((row) => words.has(row.word));
}
