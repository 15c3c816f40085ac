// The scenes this kit bakes, by their number in the game.
import attic from './rooms/attic.mjs';
import basement from './rooms/basement.mjs';
import bathroom from './rooms/bathroom.mjs';
import beach from './rooms/beach.mjs';
import bedroom from './rooms/bedroom.mjs';
import cabin from './rooms/cabin.mjs';
import cabinFront from './rooms/cabin-front.mjs';
import farmhouse from './rooms/farmhouse.mjs';
import gate from './rooms/gate.mjs';
import ghostHouse from './rooms/ghost-house.mjs';
import insideGhostHouse from './rooms/inside-ghost-house.mjs';
import jungle from './rooms/jungle.mjs';
import livingRoom from './rooms/living-room.mjs';
import mansionFront from './rooms/mansion-front.mjs';
import pumpkinField from './rooms/pumpkin-field.mjs';
import ship from './rooms/ship.mjs';
import medievalGate from './rooms/medieval-gate.mjs';
import townsquare from './rooms/townsquare.mjs';
import treasureRoom from './rooms/treasure-room.mjs';
import treehouseFront from './rooms/treehouse-front.mjs';
import undersea from './rooms/undersea.mjs';
import windmill from './rooms/windmill.mjs';

export const SCENES = Object.fromEntries(
  [
    attic,
    basement,
    bathroom,
    beach,
    bedroom,
    cabin,
    cabinFront,
    farmhouse,
    gate,
    ghostHouse,
    insideGhostHouse,
    jungle,
    livingRoom,
    mansionFront,
    medievalGate,
    pumpkinField,
    ship,
    townsquare,
    treasureRoom,
    treehouseFront,
    undersea,
    windmill,
  ].map((scene) => [scene.number, scene]),
);
