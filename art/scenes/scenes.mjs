// The scenes this kit bakes, by their number in the game.
import attic from './rooms/attic.mjs';
import basement from './rooms/basement.mjs';
import bedroom from './rooms/bedroom.mjs';
import farmhouse from './rooms/farmhouse.mjs';
import gate from './rooms/gate.mjs';
import insideGhostHouse from './rooms/inside-ghost-house.mjs';
import ghostHouse from './rooms/ghost-house.mjs';
import livingRoom from './rooms/living-room.mjs';
import mansionFront from './rooms/mansion-front.mjs';
import pumpkinField from './rooms/pumpkin-field.mjs';
import ruins from './rooms/ruins.mjs';
import townGate from './rooms/town-gate.mjs';
import tree from './rooms/tree.mjs';
import waterfall from './rooms/waterfall.mjs';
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
    ghostHouse,
    insideGhostHouse,
    townGate,
    ruins,
    tree,
    waterfall,
  ].map((scene) => [scene.number, scene]),
);
