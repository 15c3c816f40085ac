import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import { bakePart } from '../../art/lib/bake/part.mjs';

/** A job file of the given source, with a cache beside it. */
function fixture(source) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'bake-test-'));
  const file = path.join(folder, 'sample.job.mjs');
  fs.writeFileSync(file, source);
  fs.writeFileSync(path.join(folder, 'input.txt'), 'grain');
  const settings = { cache: path.join(folder, 'cache'), 'asset-key': 'lumpy_wren' };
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
