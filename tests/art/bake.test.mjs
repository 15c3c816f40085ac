import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { jobCount } from '../../art/lib/bake/jobs.mjs';
import { bakePart } from '../../art/lib/bake/part.mjs';
import { labelMatches, stillAsRead } from '../../art/lib/bake/sources.mjs';
import { readPicture } from '../../art/lib/pictures.mjs';
import { sizesInSettings, sizesNamed } from '../../art/lib/sizes.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

/** A job file of the given source, with a cache beside it. */
function fixture(source, { sizes = ['hd', 'sd'] } = {}) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bake-test-'));
  const file = path.join(folder, 'sample.job.mjs');
  fs.writeFileSync(file, source);
  fs.writeFileSync(path.join(folder, 'input.txt'), 'grain');
  const settings = { cache: path.join(folder, 'cache'), 'asset-key': 'lumpy_wren', sizes };
  const unit = { file, part: 'only', label: 'sample only', codeKey: 'k1' };
  return { folder, settings, unit, bake: () => bakePart(unit, settings, folder) };
}

test('a finished part leaves its files and what it read in the cache', async () => {
  const { settings, bake } = fixture(
    "export default (job, part) => job.write(`out/${part}.txt`, Buffer.concat([job.read('input.txt'), Buffer.from(job.assetKey)]));",
  );
  await bake();
  const record = JSON.parse(fs.readFileSync(path.join(settings.cache, 'k1', 'record.json'), 'utf8'));
  assert.deepEqual(Object.keys(record.files), ['out/only.txt']);
  assert.deepEqual(Object.keys(record.reads), ['input.txt']);
  assert.equal(fs.readFileSync(path.join(settings.cache, 'k1', 'files', 'out', 'only.txt'), 'utf8'), 'grainlumpy_wren');
});

test('a part that read entries of a JSON file is baked again when one of those changes, and not for the others', async () => {
  const { folder, settings, bake } = fixture(
    "export default (job) => job.write('owl.txt', JSON.stringify([job.readEntry('shares.json', 'owl'), job.readEntry('shares.json', 'bat')]));",
  );
  const shares = path.join(folder, 'shares.json');
  const original = { owl: [1, 2], anchor: [3] };
  fs.writeFileSync(shares, JSON.stringify(original));
  await bake();
  const record = JSON.parse(fs.readFileSync(path.join(settings.cache, 'k1', 'record.json'), 'utf8'));
  assert.deepEqual(fs.readFileSync(path.join(settings.cache, 'k1', 'files', 'owl.txt'), 'utf8'), '[[1,2],null]');
  const cases = [
    // [what the file holds now, whether the part's result still stands]
    [JSON.stringify(original), true],
    [JSON.stringify({ anchor: [3, 4], owl: [1, 2] }), true],
    ['{"owl":[1,2],"anchor":[3]} ', true],
    [JSON.stringify({ owl: [1, 3], anchor: [3] }), false],
    [JSON.stringify({ anchor: [3] }), false],
    [JSON.stringify({ ...original, bat: [5] }), false],
    ['{"owl": [1, 2', false],
    [null, false],
  ];
  for (const [text, stands] of cases) {
    if (text === null) fs.rmSync(shares);
    else fs.writeFileSync(shares, text);
    assert.equal(stillAsRead(record, folder), stands, `${text}`);
  }
  fs.writeFileSync(shares, '{"owl": [1');
  await assert.rejects(bake, /shares.json is not JSON/);
});

test('a part that fails halfway leaves nothing to be taken for done', async () => {
  const { settings, bake } = fixture(
    "export default (job) => { job.write('a.txt', 'half'); throw new Error('no room'); };",
  );
  await assert.rejects(bake, /no room/);
  assert.deepEqual(fs.existsSync(settings.cache) ? fs.readdirSync(settings.cache) : [], []);
});

test('a missing tool, a file written twice and a path outside the data are refused by name', async () => {
  const cases = [
    ["job.run('no-such-tool-here', [])", /no-such-tool-here is not installed/],
    ["job.write('a.txt', 'x'); job.write('a.txt', 'y')", /a.txt is written twice/],
    ["job.write('../escape.txt', 'x')", /escape.txt is outside the data/],
  ];
  for (const [body, message] of cases) {
    const { bake } = fixture(`export default (job) => { ${body}; };`);
    await assert.rejects(bake, message);
  }
});

test('--only picks the parts whose labels hold every word whole', () => {
  const cases = [
    ['scenes/scene 1', 'scene 1', true],
    ['scenes/scene 16', 'scene 1', false],
    ['scenes/scene 16', 'scene 16', true],
    ['scenes/scene 16', 'scenes/scene', true],
    ['interface/title-background', 'title', true],
    ['interface/title-background', 'title-background', true],
    ['interface/title-background', 'back', false],
    ['scenes/scene 5', 'Scene  5', true],
  ];
  for (const [label, only, picked] of cases) assert.equal(labelMatches(label, only), picked, `"${only}" in "${label}"`);
});

test('pictures are written in the sizes the bake is given, sd at 0.8 of hd', async () => {
  const pictures = pathToFileURL(path.join(ROOT, 'art/lib/pictures.mjs'));
  const source = `import { writePicture } from '${pictures}';
    export default (job) => writePicture(job, 'tile', { width: 10, height: 5, data: Buffer.alloc(200, 255) });`;
  for (const [sizes, made] of [
    [['hd'], { 'graphic/hd/tile.png': [10, 5] }],
    [['sd'], { 'graphic/sd/tile.png': [8, 4] }],
    [['hd', 'sd'], { 'graphic/hd/tile.png': [10, 5], 'graphic/sd/tile.png': [8, 4] }],
  ]) {
    const { settings, bake } = fixture(source, { sizes });
    await bake();
    const record = JSON.parse(fs.readFileSync(path.join(settings.cache, 'k1', 'record.json'), 'utf8'));
    assert.deepEqual(Object.keys(record.files).sort(), Object.keys(made), `${sizes}`);
    for (const [file, size] of Object.entries(made)) {
      const picture = await readPicture(fs.readFileSync(path.join(settings.cache, 'k1', 'files', file)));
      assert.deepEqual([picture.width, picture.height], size, file);
    }
  }
});

test('a bake without sd takes away the sd files that an earlier bake left, and the folder they were in', () => {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'bake-sizes-'));
  const bake = (sizes) =>
    execFileSync(
      process.execPath,
      [
        path.join(ROOT, 'art/bake.mjs'),
        '--out',
        path.join(out, 'data'),
        '--only',
        'interface/particles',
        '--sizes',
        sizes,
      ],
      { stdio: ['ignore', 'ignore', 'pipe'] },
    );
  const graphic = path.join(out, 'baked-only', 'graphic');
  try {
    bake('hd,sd');
    assert.deepEqual(fs.readdirSync(path.join(graphic, 'sd')).sort(), ['FireConfig.pex', 'FireParticle.png']);
    bake('hd');
    assert.deepEqual(fs.readdirSync(graphic), ['hd']);
    assert.deepEqual(fs.readdirSync(path.join(graphic, 'hd')).sort(), ['FireConfig.pex', 'FireParticle.png']);
  } finally {
    fs.rmSync(out, { recursive: true, force: true });
  }
});

test("the game's settings choose the sizes, and a size that the game has not is refused by name", () => {
  const settings = (size) => `<Settings><Product><TextureSize>${size}</TextureSize></Product></Settings>`;
  for (const [setting, sizes] of [
    ['hd', ['hd']],
    [' sd ', ['sd']],
    ['all', ['hd', 'sd']],
  ]) {
    assert.deepEqual(sizesInSettings(settings(setting), 'settings.xml'), sizes, setting);
  }
  assert.throws(() => sizesInSettings(settings('big'), 'settings.xml'), /settings.xml: the TextureSize "big" is none/);
  assert.throws(() => sizesInSettings('<Settings/>', 'settings.xml'), /settings.xml has no TextureSize/);
  assert.deepEqual(sizesNamed('sd, hd'), ['hd', 'sd']);
  for (const list of ['hd,xl', '', 'toString']) assert.throws(() => sizesNamed(list), /--sizes takes hd and sd/, list);
});

test("the bake runs as many processes as it is asked, and by itself no more than the build's limit", () => {
  assert.equal(jobCount('3', {}), 3);
  assert.equal(jobCount('3', { CMAKE_BUILD_PARALLEL_LEVEL: '1' }), 3, '--jobs is obeyed over the build');
  assert.equal(jobCount(undefined, { CMAKE_BUILD_PARALLEL_LEVEL: '1' }), 1);
  assert.ok(jobCount(undefined, { CMAKE_BUILD_PARALLEL_LEVEL: '' }) >= 1, 'an empty limit is no limit');
  for (const given of ['0', 'two', '1.5', '-2']) {
    assert.throws(() => jobCount(given, {}), new RegExp(`--jobs should be a number of processes, not "${given}"`));
  }
  assert.throws(() => jobCount(undefined, { CMAKE_BUILD_PARALLEL_LEVEL: 'many' }), /CMAKE_BUILD_PARALLEL_LEVEL should/);
});

/** The baked data of a build, which the build's tests are handed; by hand, the release build's. */
const DATA = process.env.HOLLOWMERE_DATA || path.join(ROOT, 'build/release/data');
/** What the game may ship, all its data together. */
const SHIPPED_LIMIT = 80e6;

/** The bytes of `file`, and of every file under it when it is a folder. */
function bytesOf(file) {
  const stats = fs.statSync(file);
  if (!stats.isDirectory()) return stats.size;
  return fs.readdirSync(file).reduce((sum, name) => sum + bytesOf(path.join(file, name)), 0);
}

test(
  'the data that the game ships stays under 80 MB',
  { skip: !process.env.HOLLOWMERE_DATA && !fs.existsSync(DATA) && `no build at ${DATA}` },
  () => {
    assert.ok(fs.existsSync(DATA), `${DATA} holds no bake`);
    const parts = Object.fromEntries(fs.readdirSync(DATA).map((name) => [name, bytesOf(path.join(DATA, name))]));
    const total = Object.values(parts).reduce((sum, bytes) => sum + bytes, 0);
    const largest = Object.entries(parts)
      .sort(([, a], [, b]) => b - a)
      .slice(0, 3)
      .map(([name, bytes]) => `${name} ${(bytes / 1e6).toFixed(1)} MB`);
    assert.ok(
      total < SHIPPED_LIMIT,
      `the data is ${(total / 1e6).toFixed(1)} MB; the most is in ${largest.join(', ')}`,
    );
  },
);
