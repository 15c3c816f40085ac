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
// The second between the shell's immediate and its delayed start-up is a wait it is given, not work.
const immediate = player.heard('QVGameWrapper: immediateStartup');
const delayed = player.heard('QVGameWrapper: delayedStartup');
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
    startToMenuMs: Math.round(immediate + (menu - delayed)),
    startToMenuWithWaitsMs: Math.round(menu),
    idleMenuCore: +idleMenu.toFixed(4),
    levelLookingCore: +lookingInALevel.toFixed(4),
    peakMemoryMb: +(peak / 1024).toFixed(1),
  }),
);
