// Turns the art sources into the game's pictures, sounds and fonts.
//
//   node art/bake.mjs --out DATA [--asset-key KEY] [--only WORDS] [--jobs N] [--sizes hd,sd] [--cache DIR]
//
// Every `*.job.mjs` under art/ is a job: its default export `bake(job, part)` makes files with `job.write`. A job
// that exports `parts` (a list of names) is baked part by part, each on its own core. A part is baked again only when
// its code, the packages, the asset key, the sizes or a file it read has changed; the results wait in a cache keyed by
// content, which several checkouts can share.
//
// --out      the data folder that the game reads, such as build/release/data.
// --jobs     how many parts bake at once. Without it, as many as the cores and the free memory allow, and no more
//            than CMAKE_BUILD_PARALLEL_LEVEL when the build is run with that set.
// --sizes    the texture sizes to make pictures in. Without it, those that game/settings.xml has the game load.
// --cache    where the results wait; HOLLOWMERE_BAKE_CACHE, or the user's cache folder, without it.
import { fork } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { parseArgs } from 'node:util';
import { contentKey, hashOf, labelMatches, sourcesOf } from './lib/bake/sources.mjs';
import { jobCount } from './lib/bake/jobs.mjs';
import { bakePart } from './lib/bake/part.mjs';
import { SIZES, sizesInSettings, sizesNamed } from './lib/sizes.mjs';

const ART = path.dirname(fileURLToPath(import.meta.url));
const ROOT = path.dirname(ART);
/** Raise it whenever the bake's own way of writing results changes. */
const FORMAT = 1;

function options() {
  const { values } = parseArgs({
    options: {
      out: { type: 'string' },
      'asset-key': { type: 'string', default: '' },
      only: { type: 'string' },
      jobs: { type: 'string' },
      sizes: { type: 'string' },
      cache: { type: 'string' },
    },
  });
  const cacheHome = process.env.XDG_CACHE_HOME || path.join(os.homedir(), '.cache');
  const settingsFile = path.join(ROOT, 'game', 'settings.xml');
  return {
    ...values,
    cache: values.cache || process.env.HOLLOWMERE_BAKE_CACHE || path.join(cacheHome, 'hollowmere2', 'bake'),
    jobs: jobCount(values.jobs),
    sizes:
      values.sizes === undefined
        ? sizesInSettings(fs.readFileSync(settingsFile, 'utf8'), path.relative(ROOT, settingsFile))
        : sizesNamed(values.sizes),
  };
}

function jobFiles(folder = ART) {
  return fs
    .readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.name !== 'node_modules' && !entry.name.startsWith('.'))
    .flatMap((entry) => {
      const file = path.join(folder, entry.name);
      if (entry.isDirectory()) return jobFiles(file);
      return entry.name.endsWith('.job.mjs') ? [file] : [];
    })
    .sort();
}

/**
 * The parts a job declares. Importing a job loads its packages, which costs more than a whole bake with nothing to
 * do, so the list is kept beside the results under the key of the job's code.
 */
async function partsOf(settings, file, code) {
  const known = path.join(settings.cache, 'parts', `${code}.json`);
  try {
    return JSON.parse(fs.readFileSync(known, 'utf8'));
  } catch {
    // Not yet listed: ask the job itself.
  }
  const job = await import(pathToFileURL(file));
  if (typeof job.default !== 'function') throw new Error(`${path.relative(ROOT, file)} exports no bake function`);
  const parts = job.parts ?? [null];
  fs.mkdirSync(path.dirname(known), { recursive: true });
  fs.writeFileSync(`${known}.${process.pid}.part`, JSON.stringify(parts));
  fs.renameSync(`${known}.${process.pid}.part`, known);
  return parts;
}

/** Every part of every job, with the key of its code. */
async function partsToBake(settings) {
  const packages = hashOf(fs.readFileSync(path.join(ART, 'package-lock.json')));
  const sizes = JSON.stringify(settings.sizes.map((name) => SIZES[name]));
  const units = [];
  for (const file of jobFiles()) {
    const code = contentKey([FORMAT, packages, settings['asset-key'], sizes, ...sourcesOf(file)]);
    const name = path.relative(ART, file).replace(/\.job\.mjs$/, '');
    for (const part of await partsOf(settings, file, code)) {
      units.push({ file, part, label: part ? `${name} ${part}` : name, codeKey: contentKey([code, part]) });
    }
  }
  return settings.only ? units.filter(({ label }) => labelMatches(label, settings.only)) : units;
}

/** The cached result of a unit, when every file it read is still as it was. */
function cached(settings, unit) {
  const folder = path.join(settings.cache, unit.codeKey);
  let record;
  try {
    record = JSON.parse(fs.readFileSync(path.join(folder, 'record.json'), 'utf8'));
  } catch {
    return null;
  }
  const unchanged = Object.entries(record.reads).every(([file, hash]) => {
    try {
      return hashOf(fs.readFileSync(path.join(ROOT, file))) === hash;
    } catch {
      return false;
    }
  });
  return unchanged ? { folder, ...record } : null;
}

class Progress {
  constructor(total) {
    Object.assign(this, { total, done: 0, live: process.stderr.isTTY });
  }

  /** One more part is done, after `seconds`. */
  show(label, seconds) {
    this.done += 1;
    const line = `Baking ${this.done}/${this.total}: ${label} (${seconds.toFixed(1)} s)`;
    if (this.live) process.stderr.write(`\r\x1b[K${line}`);
    else process.stderr.write(`${line}\n`);
  }

  end() {
    if (this.live && this.done) process.stderr.write('\n');
  }
}

/** Bakes the units on up to `settings.jobs` processes at once. The first failure stops the rest. */
function bakeAll(settings, units) {
  const progress = new Progress(units.length);
  const waiting = [...units];
  const running = new Set();
  return new Promise((resolve, reject) => {
    let failure = null;
    const next = () => {
      if (failure) {
        if (!running.size) reject(failure);
        return;
      }
      if (!waiting.length && !running.size) {
        progress.end();
        resolve();
        return;
      }
      while (waiting.length && running.size < settings.jobs) {
        const unit = waiting.shift();
        const started = performance.now();
        const worker = fork(fileURLToPath(import.meta.url), [], { stdio: ['ignore', 'inherit', 'inherit', 'ipc'] });
        running.add(worker);
        worker.send({ unit, settings });
        let answered = false;
        worker.on('message', (answer) => {
          answered = true;
          if (answer.error) failure ??= new Error(`${unit.label}: ${answer.error}`);
          else progress.show(unit.label, (performance.now() - started) / 1000);
        });
        worker.on('exit', (code) => {
          running.delete(worker);
          if (!answered) failure ??= new Error(`${unit.label}: the baking process ended with code ${code}`);
          if (failure) for (const other of running) other.kill();
          next();
        });
      }
    };
    next();
  });
}

/** Removes `folder` under `out`, and each folder above it, for as long as they are empty. */
function removeEmptyFolders(out, folder) {
  for (let at = folder; at !== '.'; at = path.dirname(at)) {
    try {
      fs.rmdirSync(path.join(out, at));
    } catch {
      return;
    }
  }
}

/**
 * Copies the results into `out`, writing only what differs, and removes what an earlier bake left that is gone, with
 * the folders that it leaves empty.
 */
function deliver(out, results) {
  const ledgerFile = path.join(out, '.baked.json');
  let ledger = {};
  try {
    ledger = JSON.parse(fs.readFileSync(ledgerFile, 'utf8'));
  } catch {
    // A first bake, or a ledger lost: every file is checked by its contents.
  }
  const delivered = {};
  for (const { folder, files } of results) {
    for (const [file, hash] of Object.entries(files)) {
      if (delivered[file] && delivered[file] !== hash) throw new Error(`two jobs write ${file}`);
      delivered[file] = hash;
      const target = path.join(out, file);
      if (ledger[file] === hash && fs.existsSync(target)) continue;
      fs.mkdirSync(path.dirname(target), { recursive: true });
      fs.copyFileSync(path.join(folder, 'files', file), `${target}.part`);
      fs.renameSync(`${target}.part`, target);
    }
  }
  for (const file of Object.keys(ledger)) {
    if (delivered[file]) continue;
    fs.rmSync(path.join(out, file), { force: true });
    removeEmptyFolders(out, path.dirname(file));
  }
  fs.writeFileSync(`${ledgerFile}.part`, JSON.stringify(delivered, null, 1));
  fs.renameSync(`${ledgerFile}.part`, ledgerFile);
}

async function main() {
  const settings = options();
  if (!settings.out) throw new Error('say where the baked files go, with --out');
  const units = await partsToBake(settings);
  const toBake = units.filter((unit) => !cached(settings, unit));
  if (toBake.length) await bakeAll(settings, toBake);
  const results = units.map((unit) => {
    const result = cached(settings, unit);
    // Delivering nothing for a unit would remove its files from an earlier bake.
    if (!result) throw new Error(`${unit.label}: its results are not in the cache; bake again`);
    return result;
  });
  if (settings.only) {
    // A partial bake goes beside the full one, so that it never leaves the game with half its files.
    const folder = path.join(settings.out, '..', 'baked-only');
    fs.mkdirSync(folder, { recursive: true });
    deliver(folder, results);
    console.log(`Baked ${units.map(({ label }) => label).join(', ')} into ${folder}`);
  } else {
    deliver(settings.out, results);
  }
}

if (process.send) {
  // A worker: one part, then exit.
  process.once('message', async ({ unit, settings }) => {
    try {
      await bakePart(unit, settings, ROOT);
      process.send({ done: true }, () => process.exit(0));
    } catch (error) {
      process.send({ error: error.message }, () => process.exit(1));
    }
  });
} else {
  main().catch((error) => {
    console.error(`The bake failed: ${error.message}`);
    process.exit(1);
  });
}
