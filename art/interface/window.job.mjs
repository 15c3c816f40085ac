// The window atlas, and the cross-promotion card that the window layer loads beside it.
import { writePackedPicture } from '../lib/packed.mjs';
import { writeAtlas } from '../lib/pictures.mjs';
import { atlasPictures, PICTURES, pictureOf } from './catalogue.mjs';

export const parts = ['atlas', 'cross promo'];

export default async function bake(job, part) {
  if (part === 'atlas') return writeAtlas(job, 'window', atlasPictures('window'));
  const card = PICTURES.find(({ name }) => name === 'cross_promo');
  return writePackedPicture(job, card.name, pictureOf(card));
}
