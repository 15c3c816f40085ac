// The scenes this kit bakes, by their number in the game.
import attic from './rooms/attic.mjs';
import basement from './rooms/basement.mjs';
import beach from './rooms/beach.mjs';
import bedroom from './rooms/bedroom.mjs';
import farmhouse from './rooms/farmhouse.mjs';
import gate from './rooms/gate.mjs';
import livingRoom from './rooms/living-room.mjs';
import mansionFront from './rooms/mansion-front.mjs';
import pumpkinField from './rooms/pumpkin-field.mjs';
import ship from './rooms/ship.mjs';
import medievalGate from './rooms/medieval-gate.mjs';
import townsquare from './rooms/townsquare.mjs';
import treasureRoom from './rooms/treasure-room.mjs';
import undersea from './rooms/undersea.mjs';
import windmill from './rooms/windmill.mjs';

export const SCENES = Object.fromEntries(
  [
    gate,
    mansionFront,
    livingRoom,
    bedroom,
    basement,
    attic,
    farmhouse,
    pumpkinField,
    windmill,
    medievalGate,
    townsquare,
    treasureRoom,
    beach,
    ship,
    undersea,
  ].map((scene) => [scene.number, scene]),
);
