// The game's texture sizes: hd for the 1024 x 600 stage and sd at 0.8 of it. The game is built to load one of them or
// both, as its settings' TextureSize says (hd, sd, or all), and the bake makes only what the game loads.

/** Each size by name, with the folder the game loads it from and its scale against hd. */
export const SIZES = {
  hd: { folder: 'graphic/hd', scale: 1 },
  sd: { folder: 'graphic/sd', scale: 0.8 },
};

const BY_SETTING = { hd: ['hd'], sd: ['sd'], all: ['hd', 'sd'] };

/** The names of the sizes that the game's settings, the text of `file`, have it load. */
export function sizesInSettings(text, file) {
  const setting = /<TextureSize>([^<]*)<\/TextureSize>/.exec(text)?.[1].trim();
  if (setting === undefined) throw new Error(`${file} has no TextureSize`);
  if (!Object.hasOwn(BY_SETTING, setting)) {
    throw new Error(`${file}: the TextureSize "${setting}" is none of ${Object.keys(BY_SETTING).join(', ')}`);
  }
  return BY_SETTING[setting];
}

/** The names in `list`, as in "hd,sd", each of them a known size. */
export function sizesNamed(list) {
  const names = [...new Set(list.split(',').map((name) => name.trim()))];
  const unknown = names.filter((name) => !Object.hasOwn(SIZES, name));
  if (unknown.length || !names.length) {
    throw new Error(`--sizes takes ${Object.keys(SIZES).join(' and ')}, not "${list}"`);
  }
  return Object.keys(SIZES).filter((name) => names.includes(name));
}
