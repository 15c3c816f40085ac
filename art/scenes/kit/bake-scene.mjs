// Writes a composed scene as the game loads it: the background, and per set its atlas and its item list.
// The ending pans over the backgrounds of the first fifteen scenes, which it loads as packed pictures, and training
// plays their sets from packed atlases.
import { writePackedAtlas, writePackedPicture } from '../../lib/packed.mjs';
import { writeAtlas, writePicture } from '../../lib/pictures.mjs';
import { composeScene } from './compose.mjs';
import { itemListXml } from './item-list.mjs';
import { SHARE_OUT, wordsOf } from './variety.mjs';

export const ENDING_SCENES = 15;
export const TRAINING_SCENES = 15;

export async function bakeScene(job, scene) {
  // The scene's lists hang on the share-out of the words it could list, and on no other word's.
  for (const word of wordsOf(scene)) job.readEntry(SHARE_OUT, word);
  const { background, sets } = await composeScene(scene);
  const n = scene.number;
  await writePicture(job, `HO${n}_BG`, background, { format: 'jpg' });
  if (n <= ENDING_SCENES) await writePackedPicture(job, `HO${n}_BG`, background);
  for (const [letter, entries] of Object.entries(sets)) {
    const pictures = Object.fromEntries(entries.map(({ name, picture }) => [name, picture]));
    if (n <= TRAINING_SCENES) await writePackedAtlas(job, `HO${n}_${letter}`, pictures, { plain: true });
    else await writeAtlas(job, `HO${n}_${letter}`, pictures);
    const list = itemListXml(
      entries,
      `-------- scene ${n} (${scene.name}), set ${letter} -- ${entries.length} items --`,
    );
    for (const { folder } of job.sizes) job.write(`${folder}/HO${n}_data_${letter}.xml`, list);
  }
}
