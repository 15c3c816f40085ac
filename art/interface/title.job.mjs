// The main menu's atlas: the title, the studio's logo and the menu's buttons.
import { writeAtlas } from '../lib/pictures.mjs';
import { atlasPictures } from './catalogue.mjs';

export default async function bake(job) {
  await writeAtlas(job, 'title', atlasPictures('title'));
}
