// Ambrose's laboratory, down the steps behind the last painting, as it shows through the secret door: a stone
// vault with his paints racked along the walls, a bench of notebooks, the easel, and in the middle, on a plinth
// under the lamp he left burning, the last jar of the blue.
import { halved } from '../scenes/kit/compose.mjs';
import { bookPile, bottle, jar, pot } from '../scenes/kit/containers.mjs';
import { candle, cobweb, lantern } from '../scenes/kit/fixtures.mjs';
import { rack, wallShelf, workbench } from '../scenes/kit/furniture.mjs';
import { BRASS, boards, paint, plain, stone, wood } from '../scenes/kit/materials.mjs';
import { Render } from '../scenes/kit/renderer.mjs';
import { box, lathe } from '../scenes/kit/shapes.mjs';
import { Stage } from '../scenes/kit/stage.mjs';
import { painted } from '../scenes/kit/textures.mjs';

const [LEFT, RIGHT, BACK, CEILING] = [-2.4, 2.4, 5.2, 3.0];
const PLINTH = [0, 0, 3.4];

function vault(stage) {
  const wall = stone(30, 12, 34, { rows: 9, pits: 0.3, damp: 0.9 });
  stage.tiled([LEFT, 0, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.2], stone(30, 10, 34, { metres: 3, rows: 5 }));
  stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, -CEILING, 0], wall);
  for (const x of [LEFT, RIGHT]) stage.tiled([x, CEILING, 1.0], [0, 0, BACK - 1.0], [0, -CEILING, 0], wall);
  stage.tiled([LEFT, CEILING, BACK], [RIGHT - LEFT, 0, 0], [0, 0, -4.2], boards(24, 28, 24, 10), { turn: true });
  for (const z of [1.8, 3.0, 4.2]) box(stage, [0, CEILING - 0.22, z], [RIGHT - LEFT, 0.22, 0.2], wood('#3e2c1e'));
}

/** Paints: jars and bottles on the racks either side, and on a long shelf along the back wall. */
function paints(stage) {
  const random = stage.randomFor('paints');
  stage.at([LEFT + 0.25, 0, 3.6], [90], () =>
    rack(stage, 1.9, 2.3, 5, { kinds: ['jar', 'bottle', 'jar', 'pot', 'jar'], random }),
  );
  stage.at([RIGHT - 0.25, 0, 3.4], [-90], () =>
    rack(stage, 1.9, 2.3, 5, { kinds: ['bottle', 'jar', 'pot', 'jar', 'gap'], random }),
  );
  wallShelf(stage, [0, 2.15, BACK], 2.6, { kinds: ['jar', 'bottle', 'jar', 'pot'], random });
  wallShelf(stage, [0, 1.7, BACK], 2.6, { kinds: ['bottle', 'jar', 'gap', 'jar'], random });
}

/** The bench of notebooks on the left, with a candle burnt low, and the easel with a canvas begun on the right. */
function work(stage) {
  const random = stage.randomFor('bench');
  stage.at([-1.15, 0, BACK - 0.6], [], () => workbench(stage, 1.5, 0.6, 0.86));
  for (const [x, count] of [
    [-1.6, 5],
    [-1.25, 3],
    [-0.75, 4],
  ])
    bookPile(stage, [x, 0.86, BACK - 0.4], count, random, 0.9);
  bottle(stage, [-1.0, 0.86, BACK - 0.35], 0.24, random);
  candle(stage, [-0.5, 0.86, BACK - 0.45], 0.1, 0.5);
  for (const [x, z] of [
    [-1.7, 3.2],
    [-1.45, 3.0],
  ])
    bookPile(stage, [x, 0, z], 6, random, 1.1);
  // His notes on memory, pinned up over the bench, and a stool pushed back from it.
  const sheet = painted(
    64,
    84,
    `<rect width="64" height="84" fill="#e4d6b0"/>${[14, 24, 34, 44, 54, 64]
      .map((y) => `<path d="M8 ${y}h${40 + (y % 3) * 5}" stroke="#5a4a3a" stroke-width="2" opacity=".55"/>`)
      .join('')}`,
  );
  for (const [x, y, lean] of [
    [-1.85, 1.5, 0.04],
    [-1.5, 1.42, -0.05],
    [-1.15, 1.55, 0.02],
    [-0.8, 1.38, 0.06],
    [-1.3, 1.12, -0.03],
  ])
    stage.flat([x, y, BACK - 0.02], [0.24, lean, 0], [-lean * 0.6, -0.3, 0], sheet);
  const seat = wood('#5a3c24');
  box(stage, [-0.9, 0.55, BACK - 1.1], [0.4, 0.05, 0.4], seat);
  for (const [dx, dz] of [
    [-0.16, 0.02],
    [0.16, 0.02],
    [-0.16, 0.34],
    [0.16, 0.34],
  ])
    box(stage, [-0.9 + dx, 0, BACK - 1.1 + dz], [0.04, 0.55, 0.04], seat);
  pot(stage, [1.7, 0, 2.9], 0.4, random);
  jar(stage, [1.45, 0, 2.75], 0.22, random);

  const canvas = painted(
    256,
    200,
    // A kitchen begun in pencil, with its window and the table, and the first blue laid in the sky outside.
    `<rect width="256" height="200" fill="#7e725e"/><path d="M0 130H256M40 130V200M216 130V200" stroke="#7a6a58"
      stroke-width="2" opacity=".6"/><rect x="150" y="30" width="70" height="60" fill="#5a8ad0" opacity=".75"/>
     <path d="M150 30h70v60h-70zM185 30v60M150 60h70" fill="none" stroke="#6a5038" stroke-width="3"/>
     <path d="M30 150h120l-10 20H40Z" fill="#a07040" opacity=".55"/><circle cx="60" cy="60" r="18" fill="none"
      stroke="#7a6a58" stroke-width="2" opacity=".6"/>`,
  );
  stage.at([1.05, 0, BACK - 0.9], [-18], () => {
    const leg = wood('#6a4a2e');
    box(stage, [-0.3, 0, 0.05], [0.05, 1.7, 0.05], leg);
    box(stage, [0.3, 0, 0.05], [0.05, 1.7, 0.05], leg);
    box(stage, [0, 0, 0.45], [0.05, 1.6, 0.05], leg);
    box(stage, [0, 0.78, 0], [0.8, 0.05, 0.1], leg);
    stage.flat([-0.42, 1.55, -0.01], [0.84, 0, 0], [0, -0.72, 0], canvas);
  });
}

/** The plinth, the jar on it with its blue shining through the glass, and the light it throws round the room. */
function lastJar(stage) {
  const [x, , z] = PLINTH;
  box(stage, [x, 0, z], [0.7, 0.12, 0.7], stone(30, 8, 52));
  box(stage, [x, 0.12, z + 0.08], [0.52, 0.78, 0.52], stone(32, 10, 48));
  box(stage, [x, 0.9, z], [0.66, 0.08, 0.66], stone(30, 8, 56));
  const glass = [
    [0.09, 0],
    [0.12, 0.03],
    [0.125, 0.17],
    [0.1, 0.21],
    [0.06, 0.23],
    [0.06, 0.26],
  ];
  // The will, under the jar and over the edge, so that whoever takes the paint finds the paper first.
  const will = painted(
    128,
    96,
    `<rect width="128" height="96" fill="#e8dcc0"/><path d="M64 0V96" stroke="#b8a888" stroke-width="2"/>
     ${[20, 32, 44, 56].map((y) => `<path d="M12 ${y}h40M76 ${y}h40" stroke="#6a5a48" stroke-width="2.5" opacity=".6"/>`).join('')}
     <circle cx="96" cy="76" r="10" fill="#a0282c"/>`,
  );
  stage.flat([x - 0.16, 0.99, z + 0.34], [0.32, 0, 0], [0, 0, -0.33], will);
  stage.flat([x - 0.16, 0.99, z - 0.005], [0.32, 0, 0], [0, -0.1, 0], will);
  lathe(stage, [x, 0.98, z + 0.3], 1, glass, plain(), { ...paint('#1c5cd0', 0.6), glow: 2.2 });
  lathe(
    stage,
    [x, 1.24, z + 0.3],
    1,
    [
      [0.07, 0],
      [0.075, 0.03],
      [0.001, 0.04],
    ],
    plain(),
    BRASS,
  );
  stage.light([x, 1.3, z + 0.05], '#5aa8ff', 1.6, { fill: true });
}

const CAMERA = {
  width: 2048,
  height: 1200,
  eye: 1.5,
  focal: 1700,
  horizon: 600,
  sky: '#5a5868',
  bounce: '#7a5a3a',
  ambient: 0.5,
  exposure: 1.15,
  saturation: 1.15,
};

/** The rendered vault at the stage's size, 1024 x 600, straight RGBA. */
export function laboratory() {
  const stage = new Stage('laboratory');
  vault(stage);
  paints(stage);
  work(stage);
  lastJar(stage);
  cobweb(stage, [LEFT + 0.01, CEILING, BACK - 0.01], [0.7, 0, 0], [0, -0.7, 0]);
  lantern(stage, [0, 2.3, PLINTH[2] + 0.2], 2.6, { chain: 0.55, soft: 3 });
  stage.light([0.2, 1.7, 0.8], '#d0a888', 0.9, { fill: true });
  const { rgb } = new Render(stage, CAMERA).draw();
  return halved(rgb, CAMERA.width, CAMERA.height);
}
