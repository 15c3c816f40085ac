// A page being turned: filtered noise that brightens as the sheet lifts, crinkles, crosses from right to left and lands.
import { CHANNELS, RATE } from './samples.mjs';

const SECONDS = 0.55;
const CRINKLES_PER_SECOND = 70;
const CRINKLE_DECAY = 0.996;
const RUMBLE_CUT = 0.04;

const swell = (time, centre, width) => Math.exp(-(((time - centre) / width) ** 2));

/** `random` gives numbers from 0 up to 1. */
export function pageTurn(random) {
  const frames = Math.round(SECONDS * RATE);
  const sound = new Float32Array(frames * CHANNELS);
  let [hiss, rumble, crinkle] = [0, 0, 0];
  for (let frame = 0; frame < frames; frame++) {
    const time = frame / RATE;
    const [lift, sweep, landing] = [swell(time, 0.04, 0.04), swell(time, 0.21, 0.09), swell(time, 0.4, 0.025)];
    crinkle = random() < CRINKLES_PER_SECOND / RATE ? random() : crinkle * CRINKLE_DECAY;
    hiss += (0.12 + 0.3 * lift + 0.25 * sweep) * (2 * random() - 1 - hiss);
    rumble += RUMBLE_CUT * (hiss - rumble);
    const sample = (hiss - rumble) * (0.5 * lift + sweep + landing) * (0.6 + crinkle) + 2 * rumble * landing;
    const left = 0.35 + (0.3 * time) / SECONDS;
    sound.set([sample * left, sample * (1 - left)], frame * CHANNELS);
  }
  return sound;
}
