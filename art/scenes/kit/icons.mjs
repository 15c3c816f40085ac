// Small-object pictures as the scene uses them: toned, turned and recoloured, each made once per bake; and the
// same pictures set into the background as dressing, where they count as scenery of their group.
import { card } from './cards.mjs';
import { entry } from './catalogue.mjs';
import { preparePicture, toneOf } from './pictures.mjs';
import { iconPixels, recoloured, textureOf, tinted } from './textures.mjs';
import { direction } from './vector.mjs';

const textures = new Map();

/** A straight RGBA picture facing the other way, left for right. */
function mirrored({ width, height, data }) {
  const out = Buffer.alloc(data.length);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const from = (y * width + x) * 4;
      out.set(data.subarray(from, from + 4), (y * width + width - 1 - x) * 4);
    }
  }
  return { width, height, data: out };
}

/** The toned texture of an icon, turned, mirrored and recoloured as asked; made once per bake. */
export async function iconLook(icon, { turn = 0, hue = 0, brightness = 1, tint = null, mirror = false } = {}) {
  const key = `${icon} ${turn} ${hue} ${brightness} ${tint} ${mirror}`;
  if (!textures.has(key)) {
    await preparePicture(icon);
    // Drawn a little larger than the largest a findable is shown at the render's double size.
    const drawn = iconPixels(icon, { turn, pixels: 168 });
    const pixels = mirror ? mirrored(drawn) : drawn;
    const shaded = tint ? tinted(pixels, tint) : pixels;
    const coloured = hue || brightness !== 1 ? recoloured(shaded, hue, brightness) : shaded;
    textures.set(key, textureOf(coloured, toneOf(icon)));
  }
  return textures.get(key);
}

/**
 * Puts the catalogue's `icon` into the background at `foot` (see `card`), `size` metres long: a string of garlic
 * on a beam, a basket on the floor. No set then lists anything of its group.
 */
export async function dress(stage, icon, foot, { size, pose = 's', across, turn = 0, tint, group } = {}) {
  // Pictures the catalogue does not list (blossoms, grass) can dress a scene too, under a group given here.
  const row = group ? { turn: 0, size, alike: [group] } : entry(icon);
  const texture = await iconLook(icon, { turn: row.turn + turn });
  const prim = card(stage, texture, {
    foot: stage.point(foot),
    size: size ?? row.size,
    pose,
    across: direction(stage.frame, across ?? [1, 0, 0]),
  });
  if (tint) prim.tint = tint;
  stage.prims.push(prim);
  stage.shows(...row.alike);
}
