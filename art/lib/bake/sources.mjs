// What a job's result depends on: its own code and all the code it imports from the project.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex');

/** The entry `key` of the parsed JSON `values`, or undefined where it has none. */
export const entryOf = (values, key) =>
  values && typeof values === 'object' && Object.hasOwn(values, key) ? values[key] : undefined;

/** The hash of one entry of a JSON file, as a part that read it records it: a missing entry has one too. */
export const entryHash = (value) => hashOf(JSON.stringify(value ?? null));

/**
 * Whether everything a part's `record` says it read under `root` is still as it was: each whole file it read, and
 * each entry it read of a JSON file.
 */
export function stillAsRead(record, root) {
  const read = (file) => {
    try {
      return fs.readFileSync(path.join(root, file));
    } catch {
      return null;
    }
  };
  const files = Object.entries(record.reads).every(([file, hash]) => {
    const bytes = read(file);
    return bytes !== null && hashOf(bytes) === hash;
  });
  return (
    files &&
    Object.entries(record.entries ?? {}).every(([file, entries]) => {
      const bytes = read(file);
      if (bytes === null) return false;
      let values;
      try {
        values = JSON.parse(bytes);
      } catch {
        return false;
      }
      return Object.entries(entries).every(([key, hash]) => entryHash(entryOf(values, key)) === hash);
    })
  );
}

/** One key for a list of texts, numbers and buffers. */
export function contentKey(parts) {
  const hash = createHash('sha256');
  for (const part of parts) {
    const bytes = Buffer.isBuffer(part) ? part : Buffer.from(String(part ?? ''));
    hash.update(`${bytes.length}:`).update(bytes);
  }
  return hash.digest('hex').slice(0, 32);
}

const IMPORT = /(?:^|[\s;])(?:import|export)\s[^'"`;]*?from\s*['"](\.[^'"]+)['"]|import\(\s*['"](\.[^'"]+)['"]\s*\)/g;

/** The contents of `file` and of every project module it reaches, in a fixed order. */
export function sourcesOf(file, seen = new Map()) {
  if (seen.has(file)) return [...seen.values()];
  const text = fs.readFileSync(file, 'utf8');
  seen.set(file, `${path.basename(file)}\n${text}`);
  for (const [, from, dynamic] of text.matchAll(IMPORT)) {
    sourcesOf(path.resolve(path.dirname(file), from ?? dynamic), seen);
  }
  return [...seen.values()];
}

/**
 * Whether a unit's label answers `--only WORDS`: every word must be a whole word of the label, so that "scene 1"
 * picks scene 1 and not scene 16. A label's words are split at spaces, and again at slashes and hyphens.
 */
export function labelMatches(label, only) {
  const words = new Set(
    label
      .toLowerCase()
      .split(/\s+/)
      .flatMap((word) => [word, ...word.split('/')])
      .flatMap((word) => [word, ...word.split('-')]),
  );
  return only
    .toLowerCase()
    .split(/\s+/)
    .filter(Boolean)
    .every((word) => words.has(word));
}
