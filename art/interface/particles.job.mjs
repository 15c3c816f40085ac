// The particle picture and its settings, "FireParticle" and "FireConfig", beside the pictures in both sizes: the
// settings are in stage points, so the two sizes share them.
import { SIZES, writePicture } from '../lib/pictures.mjs';
import { glint, PARTICLE, particleXml } from './particles.mjs';
import { draw } from './pixels.mjs';

export default async function bake(job) {
  await writePicture(job, PARTICLE.name, draw(PARTICLE.width, PARTICLE.height, glint()));
  for (const { folder } of SIZES) job.write(`${folder}/FireConfig.pex`, particleXml());
}
