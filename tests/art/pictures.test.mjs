// Where the findables' pictures come from: the catalogue's rows marked `rendered` from the rendered picture set, the
// rest from the emoji package or our drawings.
import assert from 'node:assert/strict';
import test from 'node:test';
import sharp from '../../art/node_modules/sharp/lib/index.js';
import { CATALOGUE } from '../../art/scenes/kit/catalogue.mjs';
import { pictureOf, preparePicture, renderedFile } from '../../art/scenes/kit/pictures.mjs';
import { iconPixels } from '../../art/scenes/kit/textures.mjs';

/** The mean colour of the opaque part of straight RGBA pixels, and the width over the height of that part. */
function seen({ width, data }, channels = 4) {
  const [sum, xs, ys] = [[0, 0, 0, 0], [], []];
  for (let i = 0; i < data.length; i += channels) {
    for (let c = 0; c < 3; c++) sum[c] += data[i + c] * data[i + 3];
    sum[3] += data[i + 3];
    if (data[i + 3] >= 128) (xs.push((i / channels) % width), ys.push(Math.floor(i / channels / width)));
  }
  const span = (v) => Math.max(...v) - Math.min(...v) + 1;
  return { colour: sum.slice(0, 3).map((v) => v / sum[3]), aspect: span(xs) / span(ys) };
}

const rendered = [...CATALOGUE.values()].filter((row) => row.rendered).map((row) => row.icon);

test('each thing the catalogue marks rendered is drawn from its rendered picture, in its colours and unstretched', async () => {
  assert.ok(rendered.length > 0, 'the catalogue marks no thing rendered');
  for (const name of rendered) {
    await preparePicture(name);
    const { data, info } = await sharp(renderedFile(name)).ensureAlpha().raw().toBuffer({ resolveWithObject: true });
    const own = seen({ width: info.width, data });
    const drawn = seen(iconPixels(name, { pixels: 96 }));
    for (let c = 0; c < 3; c++)
      assert.ok(Math.abs(drawn.colour[c] - own.colour[c]) < 6, `${name}: ${drawn.colour} is not ${own.colour}`);
    assert.ok(Math.abs(drawn.aspect / own.aspect - 1) < 0.08, `${name}: ${drawn.aspect} wide to 1, not ${own.aspect}`);
  }
});

test('the things not marked rendered keep our drawing or the emoji package picture', () => {
  // Our money bag, and the emoji package's candle; neither is an embedded raster.
  assert.match(pictureOf('money-bag').body, /drawn-sack/);
  for (const name of ['money-bag', 'candle']) assert.doesNotMatch(pictureOf(name).body, /<image/);
});

test('a thing that the rendered set has no picture of is named in one message', () => {
  // The emoji package has no kettle, so there are no code points to find it by.
  assert.throws(
    () => renderedFile('kettle'),
    /the catalogue draws "kettle" from the rendered picture set, which has no picture of it/,
  );
});
