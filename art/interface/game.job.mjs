// The play screen's atlas: the strip on the left with its meters and buttons, and the magic lens.
import { writeAtlas } from '../lib/pictures.mjs';
import { atlasPictures } from './catalogue.mjs';

export default async function bake(job) {
  await writeAtlas(job, 'game', atlasPictures('game'));
}
