// The particle picture and its settings, "FireParticle" and "FireConfig", beside the pictures in both sizes: the
// settings are in stage points, so the two sizes share them.
import { SIZES, writePicture } from '../lib/pictures.mjs';
import { picture, pictureOf } from './catalogue.mjs';
import { PARTICLE, particleXml } from './particles.mjs';

export default async function bake(job) {
  await writePicture(job, PARTICLE.name, pictureOf(picture(PARTICLE.name)));
  for (const { folder } of SIZES) job.write(`${folder}/FireConfig.pex`, particleXml());
}
