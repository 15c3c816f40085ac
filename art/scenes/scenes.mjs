// The scenes this kit bakes, by their number in the game.
import attic from './rooms/attic.mjs';
import basement from './rooms/basement.mjs';
import bedroom from './rooms/bedroom.mjs';
import farmhouse from './rooms/farmhouse.mjs';
import gate from './rooms/gate.mjs';
import livingRoom from './rooms/living-room.mjs';
import mansionFront from './rooms/mansion-front.mjs';
import pumpkinField from './rooms/pumpkin-field.mjs';
import windmill from './rooms/windmill.mjs';
import childBedroom from './rooms/child-bedroom.mjs';
import bathroom from './rooms/bathroom.mjs';
import cabinFront from './rooms/cabin-front.mjs';
import cabin from './rooms/cabin.mjs';
import graveyard from './rooms/graveyard.mjs';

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
    childBedroom,
    bathroom,
    cabinFront,
    cabin,
    graveyard,
  ].map((scene) => [scene.number, scene]),
);
