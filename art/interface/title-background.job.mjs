// The main menu's background: the manor above the lake.
import { writePicture } from '../lib/pictures.mjs';
import { picture, pictureOf } from './catalogue.mjs';

export default async function bake(job) {
  await writePicture(job, 'title_BG', pictureOf(picture('title_BG')), { format: 'jpg' });
}
