// "The Painted House": the music of the menu and the search, a slow waltz in A minor with a warmer middle.
import { accompaniment, inSequence, melody } from './notation.mjs';
import { shipMusic } from './studio.mjs';

const BEATS_PER_BAR = 3;
const BARS_PER_SECTION = 16;

const THEME = {
  chords: `Am Am/G F E   Dm Am B7 E   Am Am/G F C   Dm Am E7 Am`,
  tune: `
    E5:1.5 A5:.5 B5 | C6:2 B5:.5 A5:.5 | A5:1.5 F5:.5 A5  | G#5:2 E5 |
    F5:1.5 A5:.5 D6 | C6:1.5 B5:.5 A5  | F#5 A5 D#5       | E5:3     |
    E5:1.5 A5:.5 B5 | C6:2 D6:.5 E6:.5 | F6:1.5 E6:.5 C6  | E6:2 G5  |
    A5:1.5 D6:.5 F6 | E6 C6 A5         | B5:1.5 D6:.5 G#5 | A5:3`,
  answer: `
    -:3 | -:3 | -:3 | - B5:.5 E6:.5 G#6:.5 B6:.5 |
    -:3 | -:3 | -:3 | - B6:.5 G#6:.5 E6:.5 B5:.5 |
    -:3 | -:3 | -:3 | - C6:.5 E6:.5 G6:.5 C7:.5  |
    -:3 | -:3 | -:3 | - A6:.5 E6:.5 C6:.5 B5:.5`,
};

const MIDDLE = {
  chords: `F G Em Am   Dm G C E7   F G Em A7   Dm Bb E7 E`,
  tune: `
    C5 F5 A5        | B5:2 A5:.5 G5:.5 | G5:2 E5         | E5:2 C5   |
    D5 F5 A5        | G5:2 F5          | E5:1.5 D5:.5 C5 | B4:3      |
    C5 F5 A5        | D6:2 C6:.5 B5:.5 | B5:2 G5         | A5 G5 C#5 |
    D5:1.5 F5:.5 A5 | Bb5:2 F5         | E5:1.5 D5:.5 B4 | G#4:2 -`,
};

const sing = (text, octaves = 0) => melody(text, BEATS_PER_BAR, { octaves });
const strum = ({ chords }, pattern, from) => accompaniment(chords, BEATS_PER_BAR, pattern, from);
const RIPPLE = 'a:.5 b:.5 c:.5 d:.5 c:.5 b:.5';

const ground = (section) => ({ bass: strum(section, 'R:3', 'E2'), strings: strum(section, 'abc:3', 'G3') });

const SECTIONS = [
  { ...ground(THEME), celesta: sing(THEME.tune), harp: strum(THEME, 'a bc cd', 'E3') },
  { ...ground(MIDDLE), flute: sing(MIDDLE.tune), harp: strum(MIDDLE, RIPPLE, 'E3') },
  {
    ...ground(THEME),
    clarinet: sing(THEME.tune, -1),
    musicBox: sing(THEME.answer),
    pizzicato: strum(THEME, '- ab bc', 'G3'),
    harp: strum(THEME, RIPPLE, 'E3'),
  },
];

export default function bake(job) {
  shipMusic(job, 'HO1.mp3', { tempo: 84, ...inSequence(BEATS_PER_BAR * BARS_PER_SECTION, SECTIONS) });
}
