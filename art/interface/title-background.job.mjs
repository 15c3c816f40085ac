// The main menu's background: the manor above the lake at dusk.
import { seededRandom } from '../lib/random.mjs';
import { writePicture } from '../lib/pictures.mjs';
import { brushwork } from './brushwork.mjs';
import { STAGE, titleBackground } from './manor.mjs';
import { draw } from './pixels.mjs';

export default async function bake(job) {
  const drawing = titleBackground(seededRandom('title_BG'));
  const picture = draw(STAGE.width, STAGE.height, brushwork(drawing, seededRandom('title_BG brushwork'), STAGE));
  await writePicture(job, 'title_BG', picture, { format: 'jpg' });
}
