// The band: each player's General MIDI program, how hard they play (to 127) and where they sit (-1 left to 1 right).

export const INSTRUMENTS = {
  celesta: { program: 8, velocity: 88, pan: 0.1 },
  glockenspiel: { program: 9, velocity: 52, pan: 0.3 },
  musicBox: { program: 10, velocity: 56, pan: 0.35 },
  marimba: { program: 12, velocity: 92, pan: 0.1 },
  guitar: { program: 24, velocity: 56, pan: -0.4 },
  bass: { program: 32, velocity: 68, pan: 0 },
  pizzicato: { program: 45, velocity: 58, pan: 0.4 },
  harp: { program: 46, velocity: 62, pan: -0.35 },
  strings: { program: 49, velocity: 42, pan: 0.2 },
  bassoon: { program: 70, velocity: 64, pan: -0.2 },
  clarinet: { program: 71, velocity: 70, pan: -0.1 },
  flute: { program: 73, velocity: 68, pan: 0.1 },
  drums: { percussion: true, velocity: 44, pan: -0.2 },
};
