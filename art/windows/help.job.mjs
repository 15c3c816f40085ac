// The atlas "help": the illustration of every help page, "help_1" to "help_16", loaded with the window atlas.
import { seededRandom } from '../lib/random.mjs';
import { writeAtlas } from '../lib/pictures.mjs';
import { draw, materials } from '../interface/kit.mjs';
import { HELP_PICTURE, HELP_SCENES } from './help-pictures.mjs';

export default async function bake(job) {
  const pictures = {};
  for (const [number, scene] of Object.entries(HELP_SCENES)) {
    const name = `help_${number}`;
    pictures[name] = draw(HELP_PICTURE.width, HELP_PICTURE.height, materials() + scene(seededRandom(name)));
  }
  await writeAtlas(job, 'help', pictures);
}
