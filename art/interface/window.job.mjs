// The window atlas, and the cross-promotion card that the window layer loads beside it.
import { writePackedPicture } from '../lib/packed.mjs';
import { writeAtlas } from '../lib/pictures.mjs';
import { atlasPictures, picture, pictureOf } from './catalogue.mjs';

export const parts = ['atlas', 'cross promo'];

export default async function bake(job, part) {
  if (part === 'atlas') return writeAtlas(job, 'window', atlasPictures('window'));
  return writePackedPicture(job, 'cross_promo', pictureOf(picture('cross_promo')));
}
