// The scenes this kit bakes, by their number in the game.
import basement from './rooms/basement.mjs';
import gate from './rooms/gate.mjs';

export const SCENES = Object.fromEntries([gate, basement].map((scene) => [scene.number, scene]));
