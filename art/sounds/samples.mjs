// Sound as a Float32Array of left and right samples in turn: measuring it and shaping it.

export const RATE = 44100;
export const CHANNELS = 2;

const AUDIBLE = 0.004;
const FADE_OUT_SECONDS = 0.08;
/** The ear judges a short sound by its loudest stretch of about this length. */
const LOUDNESS_WINDOW_SECONDS = 0.2;

export const samplesIn = (seconds) => Math.round(seconds * RATE) * CHANNELS;
export const secondsOf = (sampleCount) => sampleCount / CHANNELS / RATE;
const decibels = (amplitude) => 20 * Math.log10(amplitude);
const isAudible = (sample) => Math.abs(sample) > AUDIBLE;
const wholeFrames = (index) => index - (index % CHANNELS);

export const peak = (sound) => decibels(sound.reduce((most, sample) => Math.max(most, Math.abs(sample)), 0));

/** The mean level in decibels. */
export const level = (sound) => decibels(Math.sqrt(sound.reduce((sum, sample) => sum + sample ** 2, 0) / sound.length));

export function levelsOver(sound, seconds) {
  const size = samplesIn(seconds);
  const count = Math.max(1, Math.floor(sound.length / size));
  return Array.from({ length: count }, (_, index) => level(sound.subarray(index * size, (index + 1) * size)));
}

export const loudestMoment = (sound) => Math.max(...levelsOver(sound, LOUDNESS_WINDOW_SECONDS));

export function leadingSilence(sound) {
  const first = sound.findIndex(isAudible);
  return secondsOf(first < 0 ? sound.length : first);
}

export const amplified = (sound, gain) => sound.map((sample) => sample * 10 ** (gain / 20));

/** Without the silence at either end, and at most `longest` seconds. */
export function trimmed(sound, longest) {
  const start = wholeFrames(sound.findIndex(isAudible));
  const end = Math.min(wholeFrames(sound.findLastIndex(isAudible)), start + samplesIn(longest));
  const fade = samplesIn(FADE_OUT_SECONDS);
  return sound.slice(start, end).map((sample, at) => sample * Math.min(1, (end - start - at) / fade));
}

/** What rings on after `seconds` is laid over the beginning, so that the end runs into it without a seam. */
export function looped(sound, seconds) {
  const loop = sound.slice(0, samplesIn(seconds));
  sound.subarray(loop.length).forEach((sample, at) => (loop[at] += sample));
  return loop;
}
