// The particle picture and its settings, "FireParticle" and "FireConfig", beside the pictures in each size: the
// settings are in stage points, so the sizes share them.
import { writePicture } from '../lib/pictures.mjs';
import { picture, pictureOf } from './catalogue.mjs';
import { PARTICLE, particleXml } from './particles.mjs';

export default async function bake(job) {
  await writePicture(job, PARTICLE.name, pictureOf(picture(PARTICLE.name)));
  for (const { folder } of job.sizes) job.write(`${folder}/FireConfig.pex`, particleXml());
}
