// "Odds and Ends": the music of match-3, a skipping tune in C major with a sly middle in A minor. A beat is a quaver.
import { accompaniment, inSequence, melody } from './notation.mjs';
import { shipMusic } from './studio.mjs';

const BEATS_PER_BAR = 8;
const BARS_PER_SECTION = 16;

const THEME = {
  chords: `C Am F G   C Am D7 G   C C7 F Fm   C G7 C G7`,
  tune: `
    E5 G5 - E5 G5:2 C6:2  | B5 A5 - E5 A5:3 -    | F5 A5 - F5 A5 C6 B5 A5    | G5:3 D5 G5:2 -:2       |
    E5 G5 - E5 G5:2 C6:2  | E6 D6 - C6 A5:3 -    | F#5 A5 - D6 C6:2 A5:2     | B5:2 G5:2 D5 E5 F5 D5  |
    E5 G5 - E5 G5:2 C6:2  | E6 D6 - C6 Bb5:2 G5:2 | A5 C6 - F6 E6 D6 C6 A5   | Ab5:3 C6 F5:2 -:2      |
    G5 C6 - E6 C6:2 G5:2  | F5 B5 - D6 B5:2 G5:2 | C6:2 G5 E5 C5:2 -:2       | -:3 G4 B4 D5 F5 D5`,
};

const MIDDLE = {
  chords: `Am E7 Am Am/G   Dm Am B7 E7   F G Em Am   Dm D7 G G7`,
  tune: `
    A4:2 - C5 E5 D#5 E5:2 | D5:2 B4:2 G#4:2 E4:2 | A4:2 - C5 E5 D#5 E5:2 | A5:4 G5:2 E5:2       |
    F5:2 - E5 D5:2 A4:2   | E5:2 - D5 C5:2 A4:2  | B4 D#5 F#5 D#5 B4:2 A4:2 | G#4:4 -:2 E4:2    |
    A4:3 C5 F5:4          | G5:3 F5 D5:4         | E5:3 G5 B5:2 G5:2     | A5:4 E5:4            |
    F5:3 E5 D5:2 F5:2     | F#5:3 E5 D5:2 A5:2   | G5:6 D5:2             | F5:2 D5:2 B4:2 G4:2`,
};

// On the drum kit these keys are a shaker and two wood blocks.
const [SHAKER, HIGH_BLOCK, LOW_BLOCK] = ['Bb4', 'E5', 'F5'];
const TICK_TOCK = `${SHAKER} ${SHAKER} ${HIGH_BLOCK} ${SHAKER} ${SHAKER} ${SHAKER} ${LOW_BLOCK} ${SHAKER}`;

const sing = (text, octaves = 0) => melody(text, BEATS_PER_BAR, { octaves });
const strum = ({ chords }, pattern, from) => accompaniment(chords, BEATS_PER_BAR, pattern, from);
const everyBar = (bar) => sing(Array(BARS_PER_SECTION).fill(bar).join('|'));

const rhythm = (section) => ({
  bass: strum(section, 'R:3 R V:2 R:2', 'E2'),
  pizzicato: strum(section, '-:2 abc:2 -:2 abc abc', 'G3'),
  drums: everyBar(TICK_TOCK),
});

const SECTIONS = [
  { ...rhythm(THEME), marimba: sing(THEME.tune), guitar: strum(THEME, 'a c d c b c d c', 'E3') },
  {
    ...rhythm(MIDDLE),
    clarinet: sing(MIDDLE.tune),
    bassoon: strum(MIDDLE, 'a - b - c - b -', 'C3'),
    strings: strum(MIDDLE, 'abc:8', 'G3'),
  },
  {
    ...rhythm(THEME),
    flute: sing(THEME.tune),
    marimba: sing(THEME.tune, -1),
    glockenspiel: strum(THEME, 'c:6 b:2', 'C6'),
    harp: strum(THEME, 'a b c d e d c b', 'E3'),
  },
];

export default function bake(job) {
  shipMusic(job, 'Minigame1.mp3', { tempo: 232, ...inSequence(BEATS_PER_BAR * BARS_PER_SECTION, SECTIONS) });
}
