// The sparkle that the hint flies with and that bursts from a found item: a white glint, so that the settings can
// colour it, and the settings of the particles it is drawn as.

export const PARTICLE = { name: 'FireParticle', width: 32, height: 32 };

/** A soft round glow with a four-pointed glint in it. */
export function glint() {
  const c = 16;
  const ray = (turn, length, width) =>
    `<path d="M${c} ${c - length}Q${c + width} ${c} ${c} ${c + length}Q${c - width} ${c} ${c} ${c - length}Z"
      fill="#fff" transform="rotate(${turn} ${c} ${c})"/>`;
  return `<radialGradient id="halo"><stop stop-color="#fff" stop-opacity=".95"/><stop offset=".3" stop-color="#fff"
      stop-opacity=".45"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
    <circle cx="${c}" cy="${c}" r="${c}" fill="url(#halo)"/>
    ${ray(0, 15, 2.4)}${ray(90, 15, 2.4)}${ray(45, 8, 1.6)}${ray(135, 8, 1.6)}`;
}

const SETTINGS = {
  maxParticles: { value: 120 },
  particleLifeSpan: { value: 0.7 },
  particleLifespanVariance: { value: 0.3 },
  speed: { value: 30 },
  speedVariance: { value: 20 },
  angle: { value: 270 },
  angleVariance: { value: 360 },
  sourcePositionVariance: { x: 6, y: 6 },
  gravity: { x: 0, y: -20 },
  startParticleSize: { value: 26 },
  startParticleSizeVariance: { value: 8 },
  finishParticleSize: { value: 6 },
  finishParticleSizeVariance: { value: 2 },
  rotationStart: { value: 0 },
  rotationStartVariance: { value: 180 },
  rotationEnd: { value: 90 },
  startColor: { red: 1, green: 0.84, blue: 0.45, alpha: 0.95 },
  startColorVariance: { red: 0, green: 0.08, blue: 0.12, alpha: 0.05 },
  finishColor: { red: 1, green: 0.45, blue: 0.12, alpha: 0 },
  finishColorVariance: { red: 0, green: 0, blue: 0, alpha: 0 },
  // Added light, as embers give it.
  blendFuncSource: { value: 770 },
  blendFuncDestination: { value: 1 },
};

/** The particle XML, naming the particle picture. */
export function particleXml() {
  const rows = Object.entries(SETTINGS).map(
    ([name, attributes]) =>
      `  <${name} ${Object.entries(attributes)
        .map(([key, value]) => `${key}="${value}"`)
        .join(' ')}/>`,
  );
  return `<?xml version="1.0"?>\n<particleEmitterConfig>\n  <texture name="${PARTICLE.name}.png"/>\n${rows.join(
    '\n',
  )}\n</particleEmitterConfig>\n`;
}
