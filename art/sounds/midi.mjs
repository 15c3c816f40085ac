// Writes a piece, { tempo, beats, parts: { instrument: notes } }, as a standard MIDI file.
import { INSTRUMENTS } from './instruments.mjs';

const TICKS_PER_BEAT = 480;
const PERCUSSION_CHANNEL = 9;
const [NOTE_OFF, NOTE_ON, CONTROL, PROGRAM] = [0x80, 0x90, 0xb0, 0xc0];
const [PAN, REVERB] = [10, 91];
const REVERB_SEND = 70;
const SET_TEMPO = [0xff, 0x51, 3];
const END_OF_TRACK = [0xff, 0x2f, 0];
/** A note lets go just before the next, so that a repeated one is struck again. */
const RELEASE_TICKS = 8;

const ticks = (beats) => Math.round(beats * TICKS_PER_BEAT);
const bigEndian = (value, size) => Array.from({ length: size }, (_, at) => (value >> (8 * (size - 1 - at))) & 0xff);
const chunk = (name, bytes) => Buffer.from([...Buffer.from(name), ...bigEndian(bytes.length, 4), ...bytes]);

function variableLength(value) {
  const bytes = [value & 0x7f];
  for (let rest = value >> 7; rest > 0; rest >>= 7) bytes.unshift(0x80 | (rest & 0x7f));
  return bytes;
}

function partEvents([name, notes], index) {
  if (!INSTRUMENTS[name]) throw new Error(`there is no instrument "${name}"`);
  const { program = 0, percussion, velocity, pan } = INSTRUMENTS[name];
  const channel = percussion ? PERCUSSION_CHANNEL : index + Number(index >= PERCUSSION_CHANNEL);
  return [
    { tick: 0, bytes: [PROGRAM | channel, program] },
    { tick: 0, bytes: [CONTROL | channel, PAN, Math.round(64 + 63 * pan)] },
    { tick: 0, bytes: [CONTROL | channel, REVERB, REVERB_SEND] },
    ...notes.flatMap(({ beat, length, key, strength }) => [
      { tick: ticks(beat), bytes: [NOTE_ON | channel, key, Math.round(velocity * strength)] },
      { tick: ticks(beat + length) - RELEASE_TICKS, bytes: [NOTE_OFF | channel, key, 0] },
    ]),
  ];
}

/** The file goes on for `ringSeconds` after the last beat, to let the room die away. */
export function midiFile({ tempo, beats, parts }, ringSeconds) {
  const events = [
    { tick: 0, bytes: [...SET_TEMPO, ...bigEndian(Math.round(60e6 / tempo), 3)] },
    ...Object.entries(parts).flatMap(partEvents),
    { tick: ticks(beats + (ringSeconds * tempo) / 60), bytes: END_OF_TRACK },
  ].sort((a, b) => a.tick - b.tick);
  const track = events.flatMap(({ tick, bytes }, at) => [
    ...variableLength(tick - (events[at - 1]?.tick ?? 0)),
    ...bytes,
  ]);
  const oneTrack = [0, 0, 0, 1, ...bigEndian(TICKS_PER_BEAT, 2)];
  return Buffer.concat([chunk('MThd', oneTrack), chunk('MTrk', track)]);
}
