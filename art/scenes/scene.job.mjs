// Bakes the hidden-object scenes: per scene its background and, for each of its three sets, the atlas of its
// pictures and its item list. Each scene is a part of its own, so scenes bake side by side and one edit re-bakes one.
import { bakeScene } from './kit/bake-scene.mjs';
import { SCENES } from './scenes.mjs';

export const parts = Object.keys(SCENES);

export default async function bake(job, part) {
  const scene = SCENES[part];
  if (!scene) throw new Error(`there is no scene ${part}`);
  await bakeScene(job, scene);
}
