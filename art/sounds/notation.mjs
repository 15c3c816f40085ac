// Reads music written as text. A melody is bars between "|"; a note is "F#5" (one beat) or "F#5:1.5", a rest is "-".
// A note comes out as { beat, length, key, strength }, with `key` a MIDI number and `strength` from 0 to 1.

const SEMITONES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };
const ACCIDENTALS = { '': 0, '#': 1, b: -1 };
const CHORD_STEPS = { '': [0, 4, 7], m: [0, 3, 7], 7: [0, 4, 10] };
const OCTAVE = 12;
const OFFBEAT_STRENGTH = 0.84;

const words = (text) => text.split(/\s+/).filter(Boolean);
const pitchClass = (letter, accidental) => SEMITONES[letter] + ACCIDENTALS[accidental];

export function keyOf(name) {
  const [, letter, accidental, octave] = /^([A-G])([#b]?)(\d)$/.exec(name) ?? [];
  if (!letter) throw new Error(`"${name}" is not a note`);
  return pitchClass(letter, accidental) + OCTAVE * (Number(octave) + 1);
}

/** The notes of one bar that starts at beat `start`. `keysOf` gives the keys that a name stands for. */
function readBar(text, start, beatsPerBar, keysOf) {
  const notes = [];
  let offset = 0;
  for (const word of words(text)) {
    const [name, beats = 1] = word.split(':');
    const length = Number(beats);
    const strength = offset === 0 ? 1 : OFFBEAT_STRENGTH;
    if (name !== '-') notes.push(...keysOf(name).map((key) => ({ beat: start + offset, length, key, strength })));
    offset += length;
  }
  if (offset !== beatsPerBar) throw new Error(`the bar "${text.trim()}" has ${offset} beats, not ${beatsPerBar}`);
  return notes;
}

/** Notes joined by "+" sound together. */
export function melody(text, beatsPerBar, { octaves = 0 } = {}) {
  const keysOf = (name) => name.split('+').map((note) => keyOf(note) + OCTAVE * octaves);
  return text.split('|').flatMap((bar, index) => readBar(bar, index * beatsPerBar, beatsPerBar, keysOf));
}

/** What a pattern's letters mean for one chord ("Am", "E7", "Am/G"), voiced upward from the key `lowest`. */
function voicing(chord, lowest) {
  const [, letter, accidental, kind, bass] = /^([A-G])([#b]?)(m|7|)(?:\/([A-G]))?$/.exec(chord) ?? [];
  if (!letter) throw new Error(`"${chord}" is not a chord`);
  const root = pitchClass(letter, accidental);
  const fold = (pitch) => lowest + ((pitch - lowest + 10 * OCTAVE) % OCTAVE);
  const [low, middle, high] = CHORD_STEPS[kind].map((step) => fold(root + step)).sort((a, b) => a - b);
  return {
    R: fold(bass ? SEMITONES[bass] : root),
    V: fold(root + 7),
    a: low,
    b: middle,
    c: high,
    d: low + OCTAVE,
    e: middle + OCTAVE,
  };
}

/**
 * Plays one bar's `pattern` on each chord in turn. In a pattern R is the bass note, V the fifth, and a to e are the
 * notes of the chord from the bottom up; "abc" sounds three at once. Keeping every chord close above the note `from`
 * makes the voices move by small steps.
 */
export function accompaniment(chords, beatsPerBar, pattern, from) {
  return words(chords).flatMap((chord, index) => {
    const keys = voicing(chord, keyOf(from));
    return readBar(pattern, index * beatsPerBar, beatsPerBar, (name) => [...name].map((letter) => keys[letter]));
  });
}

/** Puts sections of `beats` beats, each { instrument: notes }, one after the other. */
export function inSequence(beats, sections) {
  const parts = {};
  sections.forEach((section, index) => {
    for (const [instrument, notes] of Object.entries(section)) {
      (parts[instrument] ??= []).push(...notes.map((note) => ({ ...note, beat: note.beat + index * beats })));
    }
  });
  return { beats: beats * sections.length, parts };
}
