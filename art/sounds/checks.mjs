// What every shipped sound has to measure up to. Each check returns a list of complaints.
import { leadingSilence, level, levelsOver, loudestMoment, peak, samplesIn, secondsOf } from './samples.mjs';

const HIGHEST_PEAK = -0.5;
const LONGEST_LEAD_SECONDS = 0.015;
const LOUDNESS_TOLERANCE = 1.5;
const SHORTEST_MUSIC_SECONDS = 90;
const PASSAGE_SECONDS = 8;
const WIDEST_RANGE = 7;
const SEAM_SECONDS = 0.05;
const QUIETEST_SEAM = -48;

const complaints = (rules) => rules.filter(([broken]) => broken).map(([, complaint]) => complaint);

function commonRules(sound, measured, wanted) {
  const off = !(Math.abs(measured - wanted) <= LOUDNESS_TOLERANCE);
  return [
    [peak(sound) > HIGHEST_PEAK, `clips, with a peak of ${peak(sound).toFixed(1)} dB`],
    [leadingSilence(sound) > LONGEST_LEAD_SECONDS, 'begins with silence'],
    [off, `is at ${measured.toFixed(1)} dB, not ${wanted} dB`],
  ];
}

export const effectFaults = (sound, loudness) => complaints(commonRules(sound, loudestMoment(sound), loudness));

export function musicFaults(sound, loudness) {
  const passages = levelsOver(sound, PASSAGE_SECONDS);
  const range = Math.max(...passages) - Math.min(...passages);
  return complaints([
    ...commonRules(sound, level(sound), loudness),
    [secondsOf(sound.length) < SHORTEST_MUSIC_SECONDS, `is shorter than ${SHORTEST_MUSIC_SECONDS} seconds`],
    [range > WIDEST_RANGE, `has passages ${range.toFixed(1)} dB apart`],
    [level(sound.subarray(-samplesIn(SEAM_SECONDS))) < QUIETEST_SEAM, 'leaves a gap where it loops'],
  ]);
}
