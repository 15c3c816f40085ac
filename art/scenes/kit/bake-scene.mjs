// Writes a composed scene as the game loads it: the background, and per set its atlas and its item list.
import { SIZES, writeAtlas, writePicture } from '../../lib/pictures.mjs';
import { composeScene } from './compose.mjs';
import { itemListXml } from './item-list.mjs';

export async function bakeScene(job, scene) {
  const { background, sets } = await composeScene(scene);
  const n = scene.number;
  await writePicture(job, `HO${n}_BG`, background, { format: 'jpg' });
  for (const [letter, entries] of Object.entries(sets)) {
    const pictures = Object.fromEntries(entries.map(({ name, picture }) => [name, picture]));
    await writeAtlas(job, `HO${n}_${letter}`, pictures);
    const list = itemListXml(
      entries,
      `-------- scene ${n} (${scene.name}), set ${letter} -- ${entries.length} items --`,
    );
    for (const { folder } of SIZES) job.write(`${folder}/HO${n}_data_${letter}.xml`, list);
  }
}
