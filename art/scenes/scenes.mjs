// The scenes this kit bakes, by their number in the game.
import attic from './rooms/attic.mjs';
import basement from './rooms/basement.mjs';
import bathroom from './rooms/bathroom.mjs';
import beach from './rooms/beach.mjs';
import bedroom from './rooms/bedroom.mjs';
import cabin from './rooms/cabin.mjs';
import cabinFront from './rooms/cabin-front.mjs';
import childBedroom from './rooms/child-bedroom.mjs';
import farmhouse from './rooms/farmhouse.mjs';
import gate from './rooms/gate.mjs';
import ghostHouse from './rooms/ghost-house.mjs';
import graveyard from './rooms/graveyard.mjs';
import insideGhostHouse from './rooms/inside-ghost-house.mjs';
import jungle from './rooms/jungle.mjs';
import livingRoom from './rooms/living-room.mjs';
import mansionFront from './rooms/mansion-front.mjs';
import medievalGate from './rooms/medieval-gate.mjs';
import pumpkinField from './rooms/pumpkin-field.mjs';
import ruins from './rooms/ruins.mjs';
import ship from './rooms/ship.mjs';
import townGate from './rooms/town-gate.mjs';
import townsquare from './rooms/townsquare.mjs';
import treasureRoom from './rooms/treasure-room.mjs';
import tree from './rooms/tree.mjs';
import treehouseFront from './rooms/treehouse-front.mjs';
import treehouseInside from './rooms/treehouse-inside.mjs';
import treehouseOutside from './rooms/treehouse-outside.mjs';
import undersea from './rooms/undersea.mjs';
import waterfall from './rooms/waterfall.mjs';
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
    childBedroom,
    farmhouse,
    gate,
    ghostHouse,
    graveyard,
    insideGhostHouse,
    jungle,
    livingRoom,
    mansionFront,
    medievalGate,
    pumpkinField,
    ruins,
    ship,
    townGate,
    townsquare,
    treasureRoom,
    tree,
    treehouseFront,
    treehouseInside,
    treehouseOutside,
    undersea,
    waterfall,
    windmill,
  ].map((scene) => [scene.number, scene]),
);
