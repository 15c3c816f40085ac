// The scenes this kit bakes, by their number in the game.
import basement from './rooms/basement.mjs';
import bedroom from './rooms/bedroom.mjs';
import farmhouse from './rooms/farmhouse.mjs';
import gate from './rooms/gate.mjs';
import livingRoom from './rooms/living-room.mjs';
import mansionFront from './rooms/mansion-front.mjs';

export const SCENES = Object.fromEntries(
  [gate, mansionFront, livingRoom, bedroom, basement, farmhouse].map((scene) => [scene.number, scene]),
);
