// The scenes this kit bakes, by their number in the game.
import basement from './rooms/basement.mjs';

export const SCENES = Object.fromEntries([basement].map((scene) => [scene.number, scene]));
