// Ambrose's five paintings, in the order in which the story enters them.
import { seededRandom } from '../../lib/random.mjs';
import farm from './farm.mjs';
import ghostTown from './ghost-town.mjs';
import lostCity from './lost-city.mjs';
import medieval from './medieval.mjs';
import ocean from './ocean.mjs';
import { inOils } from './strokes.mjs';

export const PAINTINGS = [
  { name: 'Farm', title: 'The Farm', item: 'pendant', draw: farm },
  { name: 'GhostTown', title: 'Tinder Gulch', item: 'lantern', draw: ghostTown },
  { name: 'LostCity', title: 'The Lost City', item: 'hourglass', draw: lostCity },
  { name: 'Medieval', title: 'The Kingdom', item: 'bloodring', draw: medieval },
  { name: 'Ocean', title: 'The Sea', item: 'seashell', draw: ocean },
];

/** The finished painting as markup, the size of `CANVAS`. */
export function paint({ name, draw }) {
  return inOils(name, draw(seededRandom(name)));
}
