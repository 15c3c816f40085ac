// Plays pieces on the sampled instruments and writes finished sounds as mp3, checked as the game will hear them.
import fs from 'node:fs';
import path from 'node:path';
import { effectFaults, musicFaults } from './checks.mjs';
import { midiFile } from './midi.mjs';
import { RATE, amplified, level, looped, loudestMoment, trimmed } from './samples.mjs';

const SOUND_BANK = '/usr/share/sounds/sf3/MuseScore_General_Lite.sf3';
const SYNTH_SETTINGS = [
  'synth.dynamic-sample-loading=1',
  'synth.chorus.active=0',
  'synth.reverb.room-size=0.62',
  'synth.reverb.damp=0.35',
  'synth.reverb.level=0.75',
];
const RING_SECONDS = 4;
const MUSIC_LOUDNESS = -23;
const FULL_SCALE = 32767;

const RAW_FORMAT = ['-r', '-s', `${RATE / 1000}`, '--little-endian'];
const bytesOf = (samples) => Buffer.from(samples.buffer);
const bufferOf = (bytes) => Uint8Array.from(bytes).buffer;

export function perform(job, piece) {
  if (!fs.existsSync(SOUND_BANK)) throw new Error('the package musescore-general-soundfont-small is not installed');
  fs.writeFileSync(path.join(job.scratch, 'piece.mid'), midiFile(piece, RING_SECONDS));
  const settings = SYNTH_SETTINGS.flatMap((setting) => ['-o', setting]);
  const output = ['-r', `${RATE}`, '-T', 'raw', '-O', 'float', '-F', 'piece.raw'];
  job.run('fluidsynth', ['-niq', '-g', '1', ...settings, ...output, SOUND_BANK, 'piece.mid']);
  return new Float32Array(bufferOf(fs.readFileSync(path.join(job.scratch, 'piece.raw'))));
}

/** Encodes to a file, not a pipe: only then does the encoder note its padding, which lets a player loop exactly. */
function ship(job, file, sound, faultsOf) {
  const whole = Int16Array.from(sound, (sample) => Math.round(FULL_SCALE * Math.max(-1, Math.min(1, sample))));
  job.run('lame', ['--quiet', ...RAW_FORMAT, '-b', '128', '--noreplaygain', '-', file], bytesOf(whole));

  const decoded = new Int16Array(bufferOf(job.run('lame', ['--quiet', '--decode', '-t', file, '-'])));
  const faults = faultsOf(Float32Array.from(decoded, (sample) => sample / FULL_SCALE));
  if (decoded.length !== whole.length) faults.push('changes its length when it is encoded');
  if (faults.length) throw new Error(`${file} ${faults.join(' and ')}`);
  job.write(`sounds/${file}`, fs.readFileSync(path.join(job.scratch, file)));
}

export function shipMusic(job, file, piece) {
  const loop = looped(perform(job, piece), (piece.beats * 60) / piece.tempo);
  ship(job, file, amplified(loop, MUSIC_LOUDNESS - level(loop)), (heard) => musicFaults(heard, MUSIC_LOUDNESS));
}

/** `loudness` is in decibels below full scale, `longest` in seconds. */
export function shipEffect(job, file, sound, { loudness, longest }) {
  const normalised = (samples) => amplified(samples, loudness - loudestMoment(samples));
  ship(job, file, normalised(trimmed(normalised(sound), longest)), (heard) => effectFaults(heard, loudness));
}
