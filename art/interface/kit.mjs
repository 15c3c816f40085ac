// The interface kit in one place, for any picture that needs the game's look. Every drawing below is SVG markup in
// its own units; put `materials()` in front of it once and give the whole to `draw(width, height, markup)`.
//
//   woodPanel(width, height, { frame, radius, body, corners })  dark wood boards, brass bead and corner plates
//   parchmentSheet(width, height, random, { edge })             a torn, burnt-edged sheet
//   brassButton(width, height, { state, radius })               state: "up", "lit", "down" or "off"
//   roundButton(size, icon, { state })                          an icon from ICONS on a round brass button
//   ICONS, inlay(shapes), starPath(x, y, outer)                 shapes raised as cream inlay
//   notoPicture(name, size, { x, y, dark })                      an emoji, toned down, or as its silhouette
//   brassText(text, { x, y, size, ... }), fittedSize(...)       brass lettering in Judson, fitted to its room
//   titleLettering(), studioLogo()                              the game's title and the studio's logo
//   lensFrame(size, opening), speechBox(width, height)          a brass bezel; a parchment box in brass
export { brassButton, roundButton, STATES } from './button.mjs';
export { ICONS, inlay, starPath } from './icons.mjs';
export { brassText, studioLogo, titleLettering } from './lettering.mjs';
export { COLORS, materials } from './materials.mjs';
export { fittedSize, textWidth } from './measure.mjs';
export { notoPicture } from './noto.mjs';
export { parchmentSheet, rivet, roundedRect, woodPanel } from './panel.mjs';
export { draw } from './pixels.mjs';
export { lensFrame } from './hud.mjs';
export { speechBox } from './windows.mjs';
