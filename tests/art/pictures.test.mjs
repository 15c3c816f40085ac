// Where the findables' pictures come from: a rendered picture set named by HOLLOWMERE_PICTURES gives each thing it
// has, and the emoji package and our drawings give the rest.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import sharp from '../../art/node_modules/sharp/lib/index.js';

const KIT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../art/scenes/kit');
const run = promisify(execFile);

/**
 * What the kit draws with HOLLOWMERE_PICTURES set to `folder`: for each name, the picture's width over its height,
 * its mean colour, and where it came from (its own set's markup or the emoji package's), as the bake would see it.
 */
async function drawnWith(folder, names) {
  const script = `
    import { fromRenderedSet, pictureOf, preparePicture } from ${JSON.stringify(pathToFileURL(`${KIT}/pictures.mjs`).href)};
    import { iconPixels } from ${JSON.stringify(pathToFileURL(`${KIT}/textures.mjs`).href)};
    const seen = {};
    for (const name of ${JSON.stringify(names)}) {
      await preparePicture(name);
      const { width, data } = iconPixels(name, { pixels: 96 });
      const [sum, xs, ys] = [[0, 0, 0, 0], [], []];
      for (let i = 0; i < data.length; i += 4) {
        for (let c = 0; c < 4; c++) sum[c] += c < 3 ? data[i + c] * data[i + 3] : data[i + 3];
        if (data[i + 3] >= 128) xs.push((i / 4) % width), ys.push(Math.floor(i / 4 / width));
      }
      const span = (v) => Math.max(...v) - Math.min(...v) + 1;
      seen[name] = { aspect: span(xs) / span(ys), colour: sum.slice(0, 3).map((v) => Math.round(v / sum[3])),
        other: fromRenderedSet(name), body: pictureOf(name).body.slice(0, 80) };
    }
    console.log(JSON.stringify(seen));`;
  const { stdout } = await run(process.execPath, ['--input-type=module', '-e', script], {
    env: { ...process.env, HOLLOWMERE_PICTURES: folder },
  });
  return JSON.parse(stdout);
}

const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'pictures-test-'));
test.after(() => fs.rmSync(scratch, { recursive: true, force: true }));

/** A folder of rendered pictures, named by code points as the emoji package knows them, one with the selector. */
async function renderedSet() {
  const folder = path.join(scratch, 'rendered');
  fs.mkdirSync(path.join(folder, 'assets'), { recursive: true });
  const block = (points, width, height, colour) =>
    sharp({ create: { width, height, channels: 4, background: colour } })
      .webp({ lossless: true })
      .toFile(path.join(folder, 'assets', `${points}.webp`));
  await block('1f5dd-fe0f', 96, 32, '#e03020');
  await block('1f4b0', 32, 32, '#20e050');
  return folder;
}

test('a rendered set gives its image of a thing, found by its code points with or without the selector', async () => {
  const seen = await drawnWith(await renderedSet(), ['old-key', 'money-bag', 'candle', 'scroll']);
  // Its key, a red block three times as wide as it is high, filled to the frame and not stretched.
  assert.ok(Math.abs(seen['old-key'].aspect - 3) < 0.15, `the key is ${seen['old-key'].aspect} wide to 1 high`);
  assert.deepEqual(seen['old-key'].colour, [224, 48, 32]);
  assert.equal(seen['old-key'].other, true);
  // What it lacks falls back: the candle to the emoji package, the scroll to our drawing.
  assert.equal(seen.candle.other, false);
  assert.equal(seen.scroll.other, false);
  assert.match(seen.scroll.body, /drawn-/);
  // Its money bag bears a currency sign: ours stays.
  assert.equal(seen['money-bag'].other, false);
  assert.match(seen['money-bag'].body, /drawn-sack/);
});

test('a folder that holds no rendered pictures is named in one message', async () => {
  const empty = path.join(scratch, 'empty');
  fs.mkdirSync(empty, { recursive: true });
  await assert.rejects(drawnWith(empty, ['candle']), (error) => {
    assert.match(error.stderr, new RegExp(`HOLLOWMERE_PICTURES names ${empty}, which holds no assets folder`));
    return true;
  });
});
