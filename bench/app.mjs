// Measures the running app from outside, in a real window on the software renderer: how long it takes to reach the
// main menu beyond the waits its start-up is given, the share of a core it takes at the idle menu and in a level
// while the player only looks, and the most memory it held. Prints one JSON line.
//
//   xvfb-run -a -s "-screen 0 1024x600x24" node bench/app.mjs build/release/hollowmere2
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { Player, sleep } from '../tests/smoke/player.mjs';

const SAMPLE_SECONDS = 10;
const TICKS = 100; // clock ticks a second, as /proc counts them on Linux
// What the start-up is given to wait, in milliseconds: the shell's delayed start-up comes a second after its
// immediate one, and the start screen fades out over eleven frames at 30 a second before the menu starts. The
// menu's own fade-in follows the line that says it is there, so it is not counted either. Whatever the immediate
// start-up does holds back the delayed one, so the time is taken from the start as a whole, less these waits.
const DELAYED_STARTUP_MS = 1000;
const FADE_OUT_MS = (11 * 1000) / 30;

const app = process.argv[2];
if (!app) {
  console.error('usage: node bench/app.mjs APP');
  process.exit(2);
}
const gallery = fs.mkdtempSync(path.join(os.tmpdir(), 'bench-app-'));
const player = new Player(app, gallery, { HOLLOWMERE2_TRACE: '1', HOLLOWMERE2_RENDERER: 'software' });

/** The CPU time the app has used, in seconds. */
function cpuSeconds() {
  const fields = fs.readFileSync(`/proc/${player.process.pid}/stat`, 'utf8').split(') ')[1].split(' ');
  return (Number(fields[11]) + Number(fields[12])) / TICKS;
}
async function shareOfACore() {
  const [cpu, wall] = [cpuSeconds(), performance.now()];
  await sleep(SAMPLE_SECONDS);
  return (cpuSeconds() - cpu) / ((performance.now() - wall) / 1000);
}
const peakMemory = () => Number(/VmHWM:\s+(\d+) kB/.exec(fs.readFileSync(`/proc/${player.process.pid}/status`))[1]);

await player.open();
let menu;
for (let waited = 0; !(menu = player.heard('Game state is:main_menu')); waited++) {
  if (waited === 300) player.fail('the main menu never came');
  await sleep(0.05);
}
await sleep(3);
const idleMenu = await shareOfACore();
await player.toFirstLevel();
await sleep(3);
const lookingInALevel = await shareOfACore();
const peak = peakMemory();
await player.close();
player.forget();
fs.rmSync(gallery, { recursive: true, force: true });
console.log(
  JSON.stringify({
    startToMenuMs: Math.round(menu - DELAYED_STARTUP_MS - FADE_OUT_MS),
    startToMenuWithWaitsMs: Math.round(menu),
    idleMenuCore: +idleMenu.toFixed(4),
    levelLookingCore: +lookingInALevel.toFixed(4),
    peakMemoryMb: +(peak / 1024).toFixed(1),
  }),
);
