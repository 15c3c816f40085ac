// What a job's result depends on: its own code and all the code it imports from the project.
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

export const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex');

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
