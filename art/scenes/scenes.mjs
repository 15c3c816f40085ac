// The scenes this kit bakes, by their number in the game.
import attic from './rooms/attic.mjs';
import basement from './rooms/basement.mjs';
import bedroom from './rooms/bedroom.mjs';
import farmhouse from './rooms/farmhouse.mjs';
import gate from './rooms/gate.mjs';
import jungle from './rooms/jungle.mjs';
import treehouseFront from './rooms/treehouse-front.mjs';
import treehouseInside from './rooms/treehouse-inside.mjs';
import treehouseOutside from './rooms/treehouse-outside.mjs';
import livingRoom from './rooms/living-room.mjs';
import mansionFront from './rooms/mansion-front.mjs';
import pumpkinField from './rooms/pumpkin-field.mjs';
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
    jungle,
    treehouseFront,
    treehouseInside,
    treehouseOutside,
  ].map((scene) => [scene.number, scene]),
);
