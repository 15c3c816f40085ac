// Drives the app in a real X window as a new player would, from the first start through the story's opening to the
// first objects found, then closes it and checks that the finds were kept. Needs a display (run it under xvfb-run),
// xdotool and ImageMagick. Screenshots of each step go to the gallery folder.
//
//   node tests/smoke/first-find.mjs APP GALLERY
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [app, gallery] = process.argv.slice(2);
if (!app || !gallery) {
  console.error('usage: node tests/smoke/first-find.mjs APP GALLERY');
  process.exit(2);
}
fs.mkdirSync(gallery, { recursive: true });
const home = fs.mkdtempSync(path.join(os.tmpdir(), 'first-find-'));
const saves = path.join(home, 'data/hollowmere2/stores/Hollowmere2.json');
const data = path.join(path.dirname(fs.realpathSync(app)), 'data/graphic/hd');

const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));
const run = (command, ...args) => execFileSync(command, args, { encoding: 'utf8' }).trim();

function fail(why) {
  console.error(`first find: ${why} (screenshots in ${gallery})`);
  player?.kill('SIGKILL');
  process.exit(1);
}

const player = spawn(app, [], {
  env: { ...process.env, HOME: home, XDG_DATA_HOME: path.join(home, 'data'), SDL_AUDIODRIVER: 'dummy' },
  stdio: ['ignore', 'inherit', 'inherit'],
});
player.on('exit', (code, signal) => {
  if (!closing) fail(`the app stopped by itself (${signal ?? `exit code ${code}`})`);
});
let closing = false;

let window;
for (let tries = 0; !window; tries++) {
  if (tries === 100) fail('no window opened');
  await sleep(0.1);
  try {
    window = run('xdotool', 'search', '--onlyvisible', '--name', '^Hollowmere 2$').split('\n')[0];
  } catch {
    // not mapped yet
  }
}

let shot = 0;
function screenshot(name) {
  const file = path.join(gallery, `smoke-${String(++shot).padStart(2, '0')}-${name}.png`);
  run('import', '-window', window, file);
  return file;
}
async function tap(x, y, wait = 1) {
  run('xdotool', 'mousemove', '--window', window, String(x), String(y), 'click', '1');
  await sleep(wait);
}
/** The mean colour of a rectangle of the window, each channel from 0 to 1. */
function meanColour(file, [x, y, width, height]) {
  const pixel = run(
    'convert',
    file,
    '-crop',
    `${width}x${height}+${x}+${y}`,
    '-resize',
    '1x1!',
    '-format',
    '%[fx:r] %[fx:g] %[fx:b]',
    'info:',
  );
  return pixel.split(' ').map(Number);
}

await sleep(2.5);
screenshot('menu');
await tap(840, 148, 2); // STORY: a new player is asked for a name first
screenshot('new-profile');
run('xdotool', 'type', '--window', window, '--delay', '60', 'Robin');
await tap(637, 417, 1.5); // DONE
await tap(512, 505, 1.5); // SELECT
await tap(840, 148, 2); // STORY
screenshot('story');
await tap(548, 418, 3); // PLAY!

// The opening conversation and painting: their Next buttons sit at the top or the bottom, and a help window
// closes with its button in between. The level has begun when the play screen's hint bar shows.
for (let step = 0; ; step++) {
  if (step === 80) fail('the opening never reached the level');
  const file = screenshot(`opening-${step}`);
  const [r, g, b] = meanColour(file, [20, 520, 150, 20]);
  if (r > 0.7 && g > 0.5 && b < 0.5) break;
  fs.rmSync(file);
  for (const y of [186, 567, 505]) await tap(512, y, 0.3);
}
screenshot('level');

// Tap every findable of the level's set in turn: those on the list are found, the rest are wrong taps.
const set = fs.readFileSync(path.join(data, 'HO5_data_A.xml'), 'utf8');
const atlas = fs.readFileSync(path.join(data, 'HO5_A.xml'), 'utf8');
const sizes = new Map(
  [...atlas.matchAll(/name="([^"]+)" x="\d+" y="\d+" width="(\d+)" height="(\d+)"/g)].map((m) => [
    m[1],
    [+m[2], +m[3]],
  ]),
);
for (const [, name, x, y] of set.matchAll(/<item name="([^",]+)[^"]*,nm[^"]*" locX="(\d+)" locY="(\d+)"/g)) {
  const [width, height] = sizes.get(name) ?? [0, 0];
  await tap(+x + width / 2, +y + height / 2, 0.3);
}
screenshot('found');

closing = true;
const ended = new Promise((done) => player.on('exit', done));
player.kill('SIGTERM');
await ended;
const store = JSON.parse(fs.readFileSync(saves, 'utf8'));
const found = store.itemFoundArStory?.[0] ?? [];
if (!found.length) fail('the app closed, but no find was kept');
console.log(`first find: ${found.length} objects found and kept`);
fs.rmSync(home, { recursive: true, force: true });
