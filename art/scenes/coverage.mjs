// Says how many of the catalogue's words the rendered picture set that HOLLOWMERE_PICTURES names would draw, and
// which things keep the emoji package's picture or ours:   HOLLOWMERE_PICTURES=FOLDER node art/scenes/coverage.mjs
import { CATALOGUE } from './kit/catalogue.mjs';
import { DRAWN } from './kit/drawn.mjs';
import { fromRenderedSet, usingRenderedSet } from './kit/pictures.mjs';

if (!usingRenderedSet()) throw new Error('HOLLOWMERE_PICTURES names no rendered picture set to count');
const rows = [...CATALOGUE.values()];
const words = new Set(rows.map((row) => row.word));
const drawnThere = new Set(rows.filter((row) => fromRenderedSet(row.icon)).map((row) => row.word));
const kept = rows.filter((row) => !fromRenderedSet(row.icon));
console.log(
  `the rendered set draws ${drawnThere.size} of the catalogue's ${words.size} words, from ${rows.length} rows`,
);
console.log(
  `kept from our drawings: ${kept
    .filter((row) => DRAWN[row.icon])
    .map((row) => row.icon)
    .join(' ')}`,
);
console.log(
  `kept from the emoji package: ${kept
    .filter((row) => !DRAWN[row.icon])
    .map((row) => row.icon)
    .join(' ')}`,
);
