// The sound effects. They share the scale of both themes, so that they fall in with whichever is playing.
import { seededRandom } from '../lib/random.mjs';
import { melody } from './notation.mjs';
import { pageTurn } from './page-turn.mjs';
import { perform, shipEffect } from './studio.mjs';

const BEATS = 8;
const phrase = (tempo, lines) => ({
  tempo,
  beats: BEATS,
  parts: Object.fromEntries(Object.entries(lines).map(([instrument, text]) => [instrument, melody(text, BEATS)])),
});

/** A run of finds climbs this scale. */
const FIND_SCALE = ['C5', 'D5', 'E5', 'G5', 'A5', 'C6', 'D6', 'E6'];

const FINDS = FIND_SCALE.map((note, step) => ({
  file: `0${step + 2}_SFX_gameplay_click_0${step + 1}.mp3`,
  piece: phrase(480, { celesta: `${note}:8`, harp: `${note}:8`, marimba: `${note}:2 -:6` }),
  loudness: -18,
  longest: 1.1,
}));

const EFFECTS = [
  ...FINDS,
  {
    file: '03_SFX_level_level_complete.mp3',
    piece: phrase(230, {
      harp: 'C4:.25 E4:.25 G4:.25 C5:.25 F4:.25 A4:.25 C5:.25 F5:.25 G4:.25 B4:.25 D5:.25 G5:.25 C4+G4+E5+C6:5',
      flute: 'E5:.5 G5:.5 A5:.5 C6:.5 B5:.5 D6:.5 C6:5',
      glockenspiel: '-:3 C6:.5 E6:.5 G6:.5 C7:3.5',
      strings: '-:2 G3+B3+D4 C3+G3+E4+C5:5',
    }),
    loudness: -16,
    longest: 3.2,
  },
  {
    file: '05_SFX_level_level_fail.mp3',
    piece: phrase(200, {
      clarinet: 'E5 C5 B4 G#4 A4:4',
      bassoon: 'A3:2 E3:2 A2:4',
      harp: 'A3+C4+E4:2 G#3+B3+E4:2 A2+E3+C4:4',
    }),
    loudness: -19,
    longest: 3.2,
  },
  {
    file: '10_SFX_gameplay_wrong_click.mp3',
    piece: phrase(560, { marimba: 'E4 C4:3 -:4', pizzicato: 'E3 C3:3 -:4' }),
    loudness: -24,
    longest: 0.55,
  },
];

export default function bake(job) {
  for (const effect of EFFECTS) shipEffect(job, effect.file, perform(job, effect.piece), effect);
  shipEffect(job, 'Paper_turn.mp3', pageTurn(seededRandom('page turn')), { loudness: -24, longest: 1 });
}
