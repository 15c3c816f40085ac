// The story's pictures: the atlases of the conversations, of the paintings, of the secret door and of the ending,
// the five paintings on their wall, and the laboratory behind the door.
import sharp from 'sharp';
import { seededRandom } from '../lib/random.mjs';
import { writePackedAtlas } from '../lib/packed.mjs';
import { writeAtlas, writePicture } from '../lib/pictures.mjs';
import { draw, materials, studioLogo, titleLettering } from '../interface/kit.mjs';
import { LOGO_SIZE, TITLE_SIZE } from '../interface/lettering.mjs';
import { DOOR_PICTURES, doorway } from './door.mjs';
import { NOTE, SHADE, note, shade } from './ending.mjs';
import { STAGE, gallery } from './gallery.mjs';
import { heroFigures } from './heroes.mjs';
import { MAGIC_ITEMS, magicItemPicture } from './magic-items.mjs';
import { laboratory } from './laboratory.mjs';
import { PAINTINGS } from './paintings/index.mjs';
import { INNER_RING, LIGHT, OUTER_RING, glow, light, ring } from './portal.mjs';
import { SPEECH_BOX, speechBox } from './speech.mjs';

const KEEPSAKE = 120;
/** The logo is shown at 0.8 of its picture, so it is drawn larger than the splash's. */
const LOGO_ZOOM = 1.2;

const kit = (width, height, markup) => draw(width, height, `${materials()}${markup}`);

/** Emma, Greg and their speech box, which every talking screen shares. */
const talk = () => ({ ...heroFigures(), dialog_box: kit(SPEECH_BOX.width, SPEECH_BOX.height, speechBox()) });

const PARTS = {
  async dialog(job) {
    await writeAtlas(job, 'dialog', {
      ...talk(),
      outer_Circle: kit(OUTER_RING, OUTER_RING, ring('outer')),
      outer_Glow: kit(OUTER_RING, OUTER_RING, glow('outer')),
      inner_Circle: kit(INNER_RING, INNER_RING, ring('inner')),
      inner_Glow: kit(INNER_RING, INNER_RING, glow('inner')),
      light_effect: kit(LIGHT, LIGHT, light()),
    });
  },
  async canvas(job) {
    const keepsakes = Object.fromEntries(MAGIC_ITEMS.map((name) => [name, magicItemPicture(name, KEEPSAKE)]));
    await writeAtlas(job, 'canvas', { ...talk(), ...keepsakes, light_effect: kit(LIGHT, LIGHT, light()) });
  },
  async paintings(job) {
    for (const painting of PAINTINGS) {
      await writePicture(job, `${painting.name}_BG`, kit(STAGE.width, STAGE.height, gallery(painting)), {
        format: 'jpg',
      });
    }
  },
  async door(job) {
    const pieces = Object.entries(DOOR_PICTURES).map(([name, [width, height, drawing]]) => [
      name,
      kit(width, height, drawing()),
    ]);
    await writeAtlas(job, 'secret_door', { ...talk(), ...Object.fromEntries(pieces) });
  },
  async laboratory(job) {
    const room = laboratory();
    const stone = kit(STAGE.width, STAGE.height, doorway());
    const raw = ({ width, height }) => ({ raw: { width, height, channels: 4 } });
    const stoneLayer = await sharp(stone.data, raw(stone)).png().toBuffer();
    const data = await sharp(room.data, raw(room))
      .composite([{ input: stoneLayer }])
      .raw()
      .toBuffer();
    await writePicture(job, 'laboratory_BG', { ...room, data }, { format: 'jpg' });
  },
  async ending(job) {
    const [logoWidth, logoHeight] = [LOGO_SIZE.width * LOGO_ZOOM, LOGO_SIZE.height * LOGO_ZOOM];
    await writePackedAtlas(job, 'ending', {
      diary_content: kit(NOTE.width, NOTE.height, note(seededRandom('ending note'))),
      title: kit(TITLE_SIZE.width, TITLE_SIZE.height, titleLettering()),
      corrandellogo: kit(logoWidth, logoHeight, `<g transform="scale(${LOGO_ZOOM})">${studioLogo()}</g>`),
      shade: kit(SHADE.width, SHADE.height, shade()),
    });
  },
};

export const parts = Object.keys(PARTS);

export default async function bake(job, part) {
  await PARTS[part](job);
}
