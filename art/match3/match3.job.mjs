// The match-3 boards' pictures: the atlas of tiles and goal items, the board's frame, and the dark wood that stands in
// for a missing scene.
import { draw } from '../interface/kit.mjs';
import { writeAtlas, writePicture } from '../lib/pictures.mjs';
import { backdrop, boardFrame, STAGE } from './board.mjs';
import { checkTilesApart, GOAL_ITEMS, goalItem, tile, TILE, TILES } from './tiles.mjs';

export const parts = ['atlas', 'frame', 'backdrop'];

export default async function bake(job, part) {
  if (part === 'atlas') {
    checkTilesApart();
    const pictures = {};
    for (const name of Object.keys(TILES)) pictures[name] = draw(TILE, TILE, tile(name));
    for (const name of GOAL_ITEMS) pictures[name] = draw(TILE, TILE, goalItem(name));
    await writeAtlas(job, 'match3', pictures);
  } else if (part === 'frame') {
    await writePicture(job, 'match3_BG', draw(STAGE.width, STAGE.height, boardFrame()));
  } else {
    await writePicture(job, 'match3_backdrop', draw(STAGE.width, STAGE.height, backdrop()), { format: 'jpg' });
  }
}
