// How varied the lists are across the game. A player who meets the same owl in every scene stops looking, so no
// word is hunted in more than a few scenes, a scene's harder list is mostly new, and each item hunt is its own.
// The scene files only say what could be hidden; the allotment here decides, once for all thirty, which scenes may
// list each word, so that every scene's sets, baked on their own, keep the rules together.
import { seededRandom } from '../../lib/random.mjs';
import { belongingTo, entry, outOfWorld } from './catalogue.mjs';
import { SCENES } from '../scenes.mjs';

export const VARIETY = {
  /** The most scenes whose lists hunt one word, the item hunts included. */
  mostScenes: 8,
  /** The most words a scene's set B shares with its set A. */
  mostShared: 10,
  /** The fewest different words the sets A and B of all the scenes hunt together. */
  leastDifferent: 400,
};

/** The rows set `letter` of `scene` could list before the allotment: its theme's, its extras, less its withouts. */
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

const label = (scene, letter) => `scene ${scene.number} (${scene.name}) set ${letter}`;

/**
 * Whatever in the plans of `scenes` no placement can mend, each `{ scenes, message }` with a message that names the
 * set and the thing: a thing out of its scene's world, a word named outright by more scenes than may hunt it, and an
 * item hunt that another scene's also hunts.
 */
export function planFaults(scenes) {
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
      }
    }
  }
  for (const [word, named] of naming) {
    if (named.size <= VARIETY.mostScenes) continue;
    const numbers = [...named].map((scene) => scene.number).join(', ');
    faults.push({
      scenes: [...named],
      message: `${word} is named outright by the sets of ${named.size} scenes (${numbers}); at most ${VARIETY.mostScenes} may hunt it`,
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
  return faults;
}

/**
 * For each of `scenes`, the words its sets A and B may list: no word in more than `mostScenes` scenes (those that
 * name it outright first, then those short of words, then those whose extras ask for it, then those with the fewest
 * words to spare, then those it belongs to by theme). The choice
 * is seeded by the words and scene numbers, so it stays put. How much set B shares with set A is kept to as B is
 * made, knowing A's list.
 */
export function allot(scenes) {
  const open = new Map();
  const named = new Map();
  for (const scene of scenes) {
    const words = (letter) => new Set(plannedRows(scene, letter).map((row) => row.word));
    open.set(scene, { A: words('A'), B: words('B') });
    named.set(
      scene,
      Object.fromEntries(
        Object.entries(scene.sets).map(([letter, plan]) => [letter, namedIcons(plan).map((icon) => entry(icon).word)]),
      ),
    );
  }
  const huntsIn = (scene, word) => Object.values(named.get(scene)).some((words) => words.includes(word));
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

  const where = new Map();
  for (const scene of scenes) {
    const { A, B } = open.get(scene);
    for (const word of [...A, ...B, ...Object.values(named.get(scene)).flat()])
      where.set(word, (where.get(word) ?? new Set()).add(scene));
  }
  // The most sought-after words first, while every scene still has the most to spare.
  const crowded = [...where].filter(([, found]) => found.size > VARIETY.mostScenes);
  crowded.sort(([a, x], [b, y]) => y.size - x.size || (a < b ? -1 : 1));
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
    for (const scene of ranked.slice(VARIETY.mostScenes)) {
      if (huntsIn(scene, word)) continue; // named outright: a fault the plans must mend
      open.get(scene).A.delete(word);
      open.get(scene).B.delete(word);
    }
  }

  return open;
}

let allotted = null;
let faults = null;

/** The messages of the faults of the game's plans that concern `scene`; all of them, for a scene the game lacks. */
export function checkPlans(scene) {
  const scenes = Object.values(SCENES);
  if (!scenes.includes(scene)) return planFaults([scene]).map((fault) => fault.message);
  faults ??= planFaults(scenes);
  return faults.filter((fault) => fault.scenes.includes(scene)).map((fault) => fault.message);
}

/**
 * The rows set `letter` (A or B) of `scene` draws from, in the plan's order: those of its planned rows whose words
 * the allotment leaves it; a scene the game does not hold keeps all of them. Fails, naming the set and the thing,
 * when the plans break a rule that no placement can mend.
 */
export function rowsFor(scene, letter) {
  const own = checkPlans(scene);
  if (own.length) throw new Error(own.join('; '));
  const rows = plannedRows(scene, letter);
  const scenes = Object.values(SCENES);
  if (!scenes.includes(scene)) return rows;
  allotted ??= allot(scenes);
  const words = allotted.get(scene)[letter];
  return rows.filter((row) => words.has(row.word));
}
