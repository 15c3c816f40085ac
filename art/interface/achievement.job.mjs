// The achievement screen's packed atlas of badges and its packed background.
import { writePackedAtlas, writePackedPicture } from '../lib/packed.mjs';
import { atlasPictures, picture, pictureOf } from './catalogue.mjs';

export const parts = ['atlas', 'background'];

export default async function bake(job, part) {
  if (part === 'atlas') return writePackedAtlas(job, 'achievement', atlasPictures('achievement'));
  return writePackedPicture(job, 'achievement_BG', pictureOf(picture('achievement_BG')));
}
