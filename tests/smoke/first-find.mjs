// Drives the app in a real X window as a new player would, from the first start through the story's opening to the
// first objects found, then closes it and checks that the finds were kept. Needs a display (run it under xvfb-run),
// xdotool and ImageMagick. Screenshots of each step go to the gallery folder.
//
//   node tests/smoke/first-find.mjs APP GALLERY
import { Player, sleep } from './player.mjs';

const [app, gallery] = process.argv.slice(2);
if (!app || !gallery) {
  console.error('usage: node tests/smoke/first-find.mjs APP GALLERY');
  process.exit(2);
}
const player = new Player(app, gallery);
const level = await player.toFirstLevel();
// The story opens in the basement. Tap every findable in turn: those on the list are found, the rest are wrong taps.
// The list strip shows what was found: while it is as the level began, the taps came too early for the level (a
// loaded machine may still be opening it), and the round is tapped again.
const list = [30, 95, 125, 350];
for (let round = 0; ; round++) {
  for (const [x, y] of player.findables(5, 'A')) await player.tap(x, y, 0.3);
  await sleep(1);
  const found = player.screenshot(round === 0 ? 'found' : `found-${round}`);
  if (Player.changedPixels(level, found, list) > 0) break;
  if (round === 2) player.fail('first find: three rounds of taps found nothing');
}
await player.close();
const found = player.saved().itemFoundArStory?.[0] ?? [];
if (!found.length) player.fail('first find: the app closed, but no find was kept');
console.log(`first find: ${found.length} objects found and kept`);
player.forget();
