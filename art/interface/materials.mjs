// The three materials of the interface, as SVG paint: dark wood, brass and parchment, all lit from the upper left by
// the same warm lamp. Every picture of the kit puts `materials()` into its document once and then paints with the ids.

/** Light from the upper left, a little above the surface: the lamp of the whole interface. */
const LAMP = '<feDistantLight azimuth="225" elevation="38"/>';

/** Raised edges: the shape's alpha, blurred by `depth`, is lit as a height map and laid over the shape. */
function bevel(id, depth, shine) {
  return `<filter id="${id}" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">
    <feGaussianBlur in="SourceAlpha" stdDeviation="${depth}" result="height"/>
    <feDiffuseLighting in="height" surfaceScale="${depth * 1.6}" diffuseConstant="1.15" lighting-color="#fff3dc"
      result="diffuse">${LAMP}</feDiffuseLighting>
    <feSpecularLighting in="height" surfaceScale="${depth * 1.6}" specularConstant="${shine}" specularExponent="18"
      lighting-color="#fff1c8" result="specular">${LAMP}</feSpecularLighting>
    <feComposite in="SourceGraphic" in2="diffuse" operator="arithmetic" k1="1.1" result="shaded"/>
    <feComposite in="specular" in2="SourceAlpha" operator="in" result="shine"/>
    <feComposite in="shaded" in2="shine" operator="arithmetic" k2="1" k3="1" result="lit"/>
    <feComposite in="lit" in2="SourceAlpha" operator="in"/>
  </filter>`;
}

/** Grain that runs along x (`along` "x") or y, darkening the shape it is put on, then the bevel of `depth`. */
function woodGrain(id, along, depth) {
  const frequency = along === 'x' ? '0.0035 0.075' : '0.075 0.0035';
  return `<filter id="${id}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
    <feTurbulence type="fractalNoise" baseFrequency="${frequency}" numOctaves="4" seed="${along === 'x' ? 7 : 11}"/>
    <feColorMatrix type="matrix" values="0 0 0 0 .09 0 0 0 0 .045 0 0 0 0 .02 2.2 0 0 0 -0.78" result="streaks"/>
    <feTurbulence type="fractalNoise" baseFrequency="${frequency
      .split(' ')
      .map((f) => f * 6)
      .join(' ')}"
      numOctaves="2" seed="3"/>
    <feColorMatrix type="matrix" values="0 0 0 0 .95 0 0 0 0 .7 0 0 0 0 .42 1.4 0 0 0 -0.62" result="sheen"/>
    <feMerge result="grain"><feMergeNode in="SourceGraphic"/><feMergeNode in="streaks"/><feMergeNode in="sheen"/>
    </feMerge>
    <feComposite in="grain" in2="SourceAlpha" operator="in" result="board"/>
    <feGaussianBlur in="SourceAlpha" stdDeviation="${depth}" result="height"/>
    <feDiffuseLighting in="height" surfaceScale="${depth * 1.4}" diffuseConstant="1.2" lighting-color="#ffeacc"
      result="diffuse">${LAMP}</feDiffuseLighting>
    <feSpecularLighting in="height" surfaceScale="${depth * 1.4}" specularConstant=".35" specularExponent="12"
      lighting-color="#ffe2b0" result="specular">${LAMP}</feSpecularLighting>
    <feComposite in="board" in2="diffuse" operator="arithmetic" k1="1.05" result="shaded"/>
    <feComposite in="specular" in2="SourceAlpha" operator="in" result="shine"/>
    <feComposite in="shaded" in2="shine" operator="arithmetic" k2="1" k3="1" result="lit"/>
    <feComposite in="lit" in2="SourceAlpha" operator="in"/>
  </filter>`;
}

/** Mottling and fibres of old paper, over the shape's own colour; `stain` sets how dark the mottling gets. */
function paperTexture(id, stain = 1) {
  return `<filter id="${id}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
    <feTurbulence type="fractalNoise" baseFrequency=".009" numOctaves="4" seed="5"/>
    <feColorMatrix type="matrix" values="0 0 0 0 .42 0 0 0 0 .26 0 0 0 0 .1 ${1.1 * stain} 0 0 0 ${-0.42 * stain}" result="stains"/>
    <feTurbulence type="fractalNoise" baseFrequency=".7" numOctaves="2" seed="9"/>
    <feColorMatrix type="matrix" values="0 0 0 0 .35 0 0 0 0 .22 0 0 0 0 .1 .9 0 0 0 -0.38" result="fibres"/>
    <feTurbulence type="fractalNoise" baseFrequency=".006" numOctaves="2" seed="2"/>
    <feColorMatrix type="matrix" values="0 0 0 0 1 0 0 0 0 .94 0 0 0 0 .8 .7 0 0 0 -0.3" result="light"/>
    <feMerge result="paper"><feMergeNode in="SourceGraphic"/><feMergeNode in="stains"/><feMergeNode in="fibres"/>
      <feMergeNode in="light"/></feMerge>
    <feComposite in="paper" in2="SourceAlpha" operator="in"/>
  </filter>`;
}

/** A soft shadow `blur` wide, `drop` below the shape, as cast by the lamp. */
function castShadow(id, blur, drop, strength) {
  return `<filter id="${id}" x="-20%" y="-20%" width="140%" height="150%" color-interpolation-filters="sRGB">
    <feGaussianBlur in="SourceAlpha" stdDeviation="${blur}"/>
    <feOffset dx="${drop * 0.4}" dy="${drop}"/>
    <feColorMatrix type="matrix" values="0 0 0 0 .06 0 0 0 0 .03 0 0 0 0 .01 0 0 0 ${strength} 0"/>
  </filter>`;
}

/** Shade inside a shape's edge, as in a recess. */
function innerShadow(id, blur) {
  return `<filter id="${id}" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">
    <feGaussianBlur in="SourceAlpha" stdDeviation="${blur}"/>
    <feOffset dx="${blur * 0.5}" dy="${blur * 0.7}" result="blurred"/>
    <feComposite in="SourceAlpha" in2="blurred" operator="out"/>
    <feColorMatrix type="matrix" values="0 0 0 0 .08 0 0 0 0 .04 0 0 0 0 .01 0 0 0 .85 0"/>
    <feComposite in2="SourceAlpha" operator="in"/>
  </filter>`;
}

const stops = (list) =>
  list
    .map(([offset, color, opacity = 1]) => `<stop offset="${offset}" stop-color="${color}" stop-opacity="${opacity}"/>`)
    .join('');

/** The colours the interface is painted in, for markup that needs them directly. */
export const COLORS = {
  ink: '#381b0e',
  wood: '#3d2416',
  darkWood: '#24140b',
  leather: '#a4744c',
  parchment: '#e8d3a4',
  brass: '#d2a24a',
  brassLight: '#f8e6a8',
  brassDark: '#6e4a1c',
  bronze: '#563614',
  glow: '#ffc25a',
};

/** Every filter and gradient of the kit. */
export function materials() {
  return `<defs>
    ${bevel('bevel-1', 1, 0.8)}${bevel('bevel-2', 2, 0.9)}${bevel('bevel-4', 4, 0.7)}${bevel('bevel-8', 8, 0.5)}
    ${woodGrain('wood-x', 'x', 5)}${woodGrain('wood-y', 'y', 5)}${woodGrain('wood-flat', 'x', 1.5)}${woodGrain('wood-flat-y', 'y', 1.5)}
    ${paperTexture('paper')}${paperTexture('paper-light', 0.45)}
    ${castShadow('shadow-s', 1.5, 2, 0.55)}${castShadow('shadow-m', 4, 5, 0.6)}${castShadow('shadow-l', 9, 10, 0.55)}
    ${innerShadow('recess-s', 3)}${innerShadow('recess-l', 9)}
    <linearGradient id="brass" x2="0" y2="1">${stops([
      [0, '#fff0b8'],
      [0.22, '#e2b55a'],
      [0.5, '#9a6a28'],
      [0.78, '#c8943e'],
      [1, '#f2d285'],
    ])}</linearGradient>
    <linearGradient id="brass-letter" x2="0" y2="1">${stops([
      [0, '#fff6cc'],
      [0.35, '#f0c66c'],
      [0.62, '#b8832f'],
      [1, '#f6d68a'],
    ])}</linearGradient>
    <linearGradient id="brass-side" x2="1" y2="0">${stops([
      [0, '#f7e1a0'],
      [0.3, '#cf9d45'],
      [0.7, '#8d5f22'],
      [1, '#d9ad5a'],
    ])}</linearGradient>
    <radialGradient id="bronze" cx=".42" cy=".3" r=".85">${stops([
      [0, '#8a5c26'],
      [0.55, '#5a3814'],
      [1, '#2e1a08'],
    ])}</radialGradient>
    <linearGradient id="bronze-face" x2="0" y2="1">${stops([
      [0, '#8b5e2a'],
      [0.45, '#5e3b17'],
      [1, '#3a2109'],
    ])}</linearGradient>
    <linearGradient id="gloss" x2="0" y2="1">${stops([
      [0, '#fff4d0', 0.55],
      [1, '#fff4d0', 0],
    ])}</linearGradient>
    <radialGradient id="vignette" cx=".5" cy=".45" r=".72">${stops([
      [0.55, '#2a1408', 0],
      [1, '#2a1408', 0.55],
    ])}</radialGradient>
    <radialGradient id="lamp-glow" cx=".5" cy=".5" r=".5">${stops([
      [0, '#fff2c0', 1],
      [0.35, '#ffc860', 0.75],
      [1, '#ff9a2a', 0],
    ])}</radialGradient>
  </defs>`;
}
