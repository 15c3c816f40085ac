// Bakes one part of a job into the cache. What it writes is staged, and becomes the cached result only when the
// whole part has succeeded, so that an interrupted bake leaves nothing to be taken for done.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { SIZES } from '../sizes.mjs';
import { entryHash, entryOf, hashOf } from './sources.mjs';

/** What a job's bake function is handed. */
class Job {
  constructor(unit, settings, root, staging) {
    this.part = unit.part;
    this.assetKey = settings['asset-key'];
    /** The texture sizes to write pictures in: each has a `folder` under the data and a `scale` against hd. */
    this.sizes = settings.sizes.map((name) => SIZES[name]);
    this.scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'hollowmere2-bake-'));
    Object.assign(this, { root, staging, files: {}, reads: {}, entries: {} });
  }

  /** Puts a finished file at `file` under the data folder, as in "graphic/hd/game.png". */
  write(file, bytes) {
    if (path.isAbsolute(file) || path.normalize(file).startsWith('..')) throw new Error(`${file} is outside the data`);
    if (this.files[file]) throw new Error(`${file} is written twice`);
    const target = path.join(this.staging, 'files', file);
    fs.mkdirSync(path.dirname(target), { recursive: true });
    fs.writeFileSync(target, bytes);
    this.files[file] = hashOf(bytes);
  }

  /** Reads a file of the project, relative to its root; a change to it bakes the part again. */
  read(file) {
    const bytes = fs.readFileSync(path.join(this.root, file));
    this.reads[file] = hashOf(bytes);
    return bytes;
  }

  /**
   * Reads the entry `key` of a JSON file of the project that maps keys to values, or undefined where it has none;
   * a change to that entry bakes the part again, and a change to the file's other entries does not.
   */
  readEntry(file, key) {
    this.parsed ??= {};
    if (!(file in this.parsed)) {
      const text = fs.readFileSync(path.join(this.root, file), 'utf8');
      try {
        this.parsed[file] = JSON.parse(text);
      } catch (error) {
        throw new Error(`${file} is not JSON (${error.message})`);
      }
    }
    const value = entryOf(this.parsed[file], key);
    this.entries[file] ??= {};
    this.entries[file][key] = entryHash(value);
    return value;
  }

  /** Runs a tool in the scratch folder and gives what it printed. */
  run(command, args, input) {
    const result = spawnSync(command, args, { cwd: this.scratch, input, maxBuffer: 2 ** 30 });
    if (result.error?.code === 'ENOENT') throw new Error(`${command} is not installed`);
    if (result.status !== 0) {
      throw new Error(`${command} failed: ${(result.stderr ?? '').toString().trim() || `status ${result.status}`}`);
    }
    return result.stdout;
  }
}

export async function bakePart(unit, settings, root) {
  const folder = path.join(settings.cache, unit.codeKey);
  const staging = `${folder}.${process.pid}.part`;
  fs.rmSync(staging, { recursive: true, force: true });
  fs.mkdirSync(staging, { recursive: true });
  const job = new Job(unit, settings, root, staging);
  try {
    const { default: bake } = await import(pathToFileURL(unit.file));
    await bake(job, unit.part);
    fs.writeFileSync(
      path.join(staging, 'record.json'),
      JSON.stringify({ files: job.files, reads: job.reads, entries: job.entries }),
    );
    // Another bake sharing the cache may be putting the same unit in place at the same moment: the old entry is moved
    // aside rather than removed, and a newer one that beat this one to it is kept.
    const old = `${folder}.${process.pid}.old`;
    try {
      fs.renameSync(folder, old);
    } catch {
      // No old entry, or another bake moved it first.
    }
    try {
      fs.renameSync(staging, folder);
    } catch (error) {
      if (error.code !== 'ENOTEMPTY' && error.code !== 'EEXIST') throw error;
    }
    fs.rmSync(old, { recursive: true, force: true });
  } finally {
    fs.rmSync(job.scratch, { recursive: true, force: true });
    fs.rmSync(staging, { recursive: true, force: true });
  }
}
