// How many parts the bake runs at once.
import os from 'node:os';

/** What one baking process may take at its height. */
const MEMORY_PER_WORKER = 1.5 * 2 ** 30;

/** A count of processes given as `text` by `source`, which names it in the error. */
function processCount(text, source) {
  const count = Number(text);
  if (!Number.isInteger(count) || count < 1)
    throw new Error(`${source} should be a number of processes, not "${text}"`);
  return count;
}

/**
 * As many processes as `given` (the bake's --jobs) says. Without it, as many as the cores and the free memory allow,
 * and no more than the build's own limit, CMAKE_BUILD_PARALLEL_LEVEL in `environment`, when that is set.
 */
export function jobCount(given, environment = process.env) {
  if (given !== undefined) return processCount(given, '--jobs');
  const own = Math.max(1, Math.min(os.availableParallelism(), Math.floor(os.freemem() / MEMORY_PER_WORKER)));
  const limit = environment.CMAKE_BUILD_PARALLEL_LEVEL;
  return limit ? Math.min(own, processCount(limit, 'CMAKE_BUILD_PARALLEL_LEVEL')) : own;
}
