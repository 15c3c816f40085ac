// Writes the share-out of the crowded words anew from the ranking of today's plans, and says which words it moved:
//
//   node art/scenes/allot.mjs
//
// The bake only reads the share-out, so that a scene that gives up a word frees its place and moves no other list;
// writing it anew may move many lists at once, which the scene checks then show.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { SCENES } from './scenes.mjs';
import { SHARE_OUT, parseShareOut, planFaults, rankShareOut, shareOutText } from './kit/variety.mjs';

const file = path.join(path.dirname(fileURLToPath(import.meta.url)), '../..', SHARE_OUT);
let before = {};
try {
  before = parseShareOut(fs.readFileSync(file, 'utf8'));
} catch {
  // None yet, or one past reading: every word is new.
}
const scenes = Object.values(SCENES);
const after = rankShareOut(scenes);
fs.writeFileSync(file, shareOutText(after));

const moved = [...new Set([...Object.keys(before), ...Object.keys(after)])]
  .sort()
  .filter((word) => `${before[word] ?? ''}` !== `${after[word] ?? ''}`)
  .map((word) => `  ${word}: ${before[word]?.join(' ') || 'none'} -> ${after[word]?.join(' ') || 'none'}`);
console.log(`${SHARE_OUT}: ${Object.keys(after).length} words shared out, ${moved.length} of them anew`);
if (moved.length) console.log(moved.join('\n'));
for (const { message } of planFaults(scenes, after)) console.log(`still to mend in the plans: ${message}`);
