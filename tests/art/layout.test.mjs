// Whether a thing set down on the floor is tucked in beside something drawn there, or laid out on open ground, and
// whether two things side by side are drawn in scale with each other.
import assert from 'node:assert/strict';
import test from 'node:test';
import { composeScene } from '../../art/scenes/kit/compose.mjs';
import { crate } from '../../art/scenes/kit/containers.mjs';
import { itemListXml, kindOf, readFaults } from '../../art/scenes/kit/item-list.mjs';
import { plain } from '../../art/scenes/kit/materials.mjs';
import { box } from '../../art/scenes/kit/shapes.mjs';
import { grass } from '../../art/scenes/kit/outdoor.mjs';
import { depthsOf, outOfScaleBeside, placesFor, propose, tucked } from '../../art/scenes/kit/placement.mjs';
import { seededRandom } from '../../art/lib/random.mjs';
import { Stage } from '../../art/scenes/kit/stage.mjs';

/** A yard of bare ground with a crate on it at x = 0, a grass tuft at x = 3, and a wall along z = 8. */
function yard() {
  const stage = new Stage('yard');
  stage.tiled([-6, 0, 10], [12, 0, 0], [0, 0, -10], plain());
  crate(stage, [0, 0, 4], 0.5, 0);
  grass(stage, [[3, 4]], 0.3);
  stage.flat([-6, 2, 8], [12, 0, 0], [0, -2, 0], plain());
  return stage;
}

test('a thing on the floor is tucked against a prop or a wall, and not beside only a tuft or on open ground', () => {
  const stage = yard();
  for (const [foot, size, expected, why] of [
    [[0.4, 0, 3.6], 0.2, true, 'beside the crate'],
    [[0, 0, 3.0], 0.2, false, 'a metre out from the crate'],
    [[0, 0, 3.0], 1.6, true, 'a big thing a metre out, reaching the crate'],
    [[1.5, 0, 7.8], 0.2, true, 'against the wall'],
    [[3, 0, 3.9], 0.2, false, 'beside a grass tuft only'],
    [[-3, 0, 2], 0.2, false, 'out on the open ground'],
  ])
    assert.equal(tucked(stage, foot, size), expected, why);
});

test('a thing on a shelf above a prop is not tucked by the prop far below it', () => {
  const stage = yard();
  assert.equal(tucked(stage, [0.4, 2.5, 3.6], 0.2), false);
});

/** A yard seen close up, with a chest on the right and one floor line: out on the open ground, or beside the chest. */
const closeYard = (line) => ({
  number: 99,
  name: 'Yard',
  theme: 'basement',
  camera: {
    width: 400,
    height: 300,
    eye: 0.8,
    focal: 600,
    horizon: 60,
    sky: '#808080',
    bounce: '#806040',
    ambient: 0.8,
  },
  build(stage) {
    stage.tiled([-3, 0, 6], [6, 0, 0], [0, 0, -5], plain(), { tint: '#4a6a3a' });
    box(stage, [0.75, 0, 3.2], [0.4, 0.35, 0.4], plain(), { tint: '#8a6a48' });
    stage.rest(...line, { room: 0.6, tag: 'floor' });
    stage.light([0, 2, 1], '#ffffff', 2, { fill: true });
  },
  sets: { C: { hunt: { icons: ['jar'] } } },
});

test('the list notes a thing laid out on open ground, and not one set down beside a chest', async () => {
  for (const [line, fault, why] of [
    [
      [
        [-0.9, 0, 3],
        [-0.4, 0, 3],
      ],
      /^<!-- unfair: jar,nm: it lies on open ground with nothing beside it -->$/m,
      'out on the open ground',
    ],
    [
      [
        [0.3, 0, 3],
        [0.5, 0, 3],
      ],
      null,
      'beside the chest',
    ],
  ]) {
    const { sets } = await composeScene(closeYard(line), ['C']);
    assert.equal(sets.C.filter((entry) => kindOf(entry.name) === 'findable').length, 1, why);
    const list = itemListXml(sets.C, why);
    if (fault) assert.match(list, fault, why);
    else assert.deepEqual(readFaults(list), [], why);
  }
});

test('a thing on a floor line that runs from open ground to a chest is set down beside the chest', async () => {
  const scene = closeYard([
    [-1.2, 0, 3],
    [0.5, 0, 3],
  ]);
  const { sets } = await composeScene({ ...scene, sets: { C: { hunt: { icon: 'jar', count: 1 } } } }, ['C']);
  assert.equal(sets.C.filter((entry) => kindOf(entry.name) === 'findable').length, 1);
  assert.deepEqual(readFaults(itemListXml(sets.C, 'yard')), []);
});

test('a thing proposed beside another lies within reach of it, and a small thing is drawn larger at the front', () => {
  const camera = { width: 1648, height: 1200, focal: 1400, horizon: 400, eye: 1.6, enlarge: 10 };
  const floor = { kind: 'rest', tag: 'floor', a: [-3, 0, 3], b: [3, 0, 9], room: 0.5, depth: 0 };
  const shelf = { kind: 'rest', tag: 'shelf', a: [-2, 1, 6], b: [2, 1, 6], room: 0.5, depth: 0 };
  const row = { size: 0.06, poses: ['l'] };
  const places = placesFor([floor, shelf], row, camera);
  const random = seededRandom('beside');
  const near = [0.5, 0, 6.5];
  for (let k = 0; k < 40; k++) {
    const { foot } = propose(places, row, random, { camera, near, reach: 0.4 });
    assert.ok(Math.hypot(...foot.map((v, c) => v - near[c])) <= 0.4 + 1e-9, `try ${k} lies beside the other`);
  }
  const depths = depthsOf(places);
  const drawn = (z) => {
    const spot = { ...floor, a: [0, 0, z], b: [0.01, 0, z] };
    const { size, foot } = propose([{ spot, weight: 1 }], row, seededRandom('size'), { camera, depths });
    return (size * camera.focal) / foot[2];
  };
  assert.ok(drawn(3) > drawn(9) * 1.1, 'a die at the front is drawn larger on screen than one at the back');
});

test('a hunt spreads its things: smaller and larger than the least size, turned a little, and swimmers off the ground', () => {
  const camera = { width: 1648, height: 1200, focal: 1400, horizon: 400, eye: 1.6, enlarge: 10 };
  const spot = { kind: 'rest', tag: 'floor', a: [0, 0, 5], b: [0.01, 0, 5], room: 0.5, depth: 0 };
  const places = [{ spot, weight: 1 }];
  const drawn = (options) =>
    propose(places, { size: 0.06, poses: ['s'] }, seededRandom('spread'), { camera, ...options });
  // Drawn past life, every thing once stood at the least size, however small its set asked for it.
  const depths = [5, 9];
  const [small, even] = [
    drawn({ sizeScale: 0.8, spread: true, depths }),
    drawn({ sizeScale: 1, spread: true, depths }),
  ];
  assert.ok(small.size < even.size * 0.95, `asked for 0.8, drawn ${(small.size / even.size).toFixed(2)} of the least`);
  assert.equal(drawn({ sizeScale: 0.8 }).size, drawn({ sizeScale: 1 }).size, 'a list that does not spread keeps to it');
  const random = seededRandom('turns');
  const turns = Array.from({ length: 60 }, () => {
    const { across } = propose(places, { size: 0.06, poses: ['s'] }, random, { camera, yaw: 40 });
    assert.ok(Math.abs(Math.hypot(...across) - 1) < 1e-9, 'its face stays a unit across');
    return (Math.asin(across[2]) * 180) / Math.PI;
  });
  assert.ok(Math.max(...turns.map(Math.abs)) <= 40 + 1e-9, 'turned no further than asked');
  assert.ok(Math.min(...turns) < -20 && Math.max(...turns) > 20, 'turned both ways');
  for (let k = 0; k < 20; k++) {
    const fish = propose(places, { size: 0.25, poses: ['l', 's'] }, random, { camera, rise: [0.25, 1.3] });
    assert.ok(fish.foot[1] >= 0.25 && fish.foot[1] <= 1.3, `a fish keeps station ${fish.foot[1].toFixed(2)} m up`);
    assert.equal(fish.pose, 's', 'upright in the water, not lying on the sand');
  }
});

test('a thing drawn many times its size beside one drawn at life size is out of scale; apart or far behind, it is not', () => {
  const at = (x, stretch, depth = 4, y = 300) => ({ box: { x, y, width: 40, height: 40 }, stretch, depth });
  for (const [a, b, expected, why] of [
    [at(400, 4), at(450, 0.6), true, 'a safety pin as big as the suitcase beside it'],
    [at(400, 1.8), at(450, 0.8), false, 'a key a little large beside a book a little small'],
    [at(400, 4), at(700, 0.6), false, 'the same two across the room from each other'],
    [at(400, 4, 3), at(450, 0.6, 9), false, 'the suitcase far behind the pin'],
    [at(400, 0.5), at(400, 2, 4, 350), true, 'a dog drawn at half its size just under a hen drawn at twice hers'],
  ])
    assert.equal(outOfScaleBeside(a, b), expected, why);
});
