import { composeScene } from './kit/compose.mjs';
import { SCENES } from './scenes.mjs';
const t = performance.now();
await composeScene(SCENES[process.argv[2]], [process.argv[3]], { lenient: true });
console.log('total', (performance.now() - t) | 0);
