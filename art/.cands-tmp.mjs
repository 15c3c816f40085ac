import { SCENES } from './scenes/scenes.mjs';
import { plannedRows } from './scenes/kit/variety.mjs';
import { CATALOGUE, outOfWorld } from './scenes/kit/catalogue.mjs';
const count = new Map();
for (const s of Object.values(SCENES)) {
  const words = new Set();
  for (const L of ['A', 'B']) for (const r of plannedRows(s, L)) words.add(r.word);
  for (const w of words) count.set(w, (count.get(w) ?? 0) + 1);
}
const [n, letter] = process.argv.slice(2);
const scene = SCENES[n];
const mine = new Set([...plannedRows(scene, 'A'), ...plannedRows(scene, 'B')].map((r) => r.word));
const rows = [...new Set(CATALOGUE.values())].filter(
  (r) => !mine.has(r.word) && !outOfWorld(r.icon, scene.theme) && (count.get(r.word) ?? 0) <= 5 && r.size <= 0.45,
);
console.log(rows.map((r) => `${r.icon}:${r.word}:${count.get(r.word) ?? 0}:${r.poses.join('')}`).join('  '));
