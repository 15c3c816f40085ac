// A new player at the app's real window, from outside: starts the built app with a home of its own, taps and types
// through xdotool, and looks through ImageMagick. Needs a display, xdotool and ImageMagick.
import { execFileSync, spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));
const run = (command, ...args) => execFileSync(command, args, { encoding: 'utf8' }).trim();

export class Player {
  /** Starts `app`; screenshots go to `gallery`. `env` is added to the app's environment. */
  constructor(app, gallery, env = {}) {
    Object.assign(this, { app, gallery, shots: 0, closing: false, lines: [] });
    fs.mkdirSync(gallery, { recursive: true });
    this.home = fs.mkdtempSync(path.join(os.tmpdir(), 'player-'));
    this.data = path.join(path.dirname(fs.realpathSync(app)), 'data/graphic/hd');
    this.startedAt = performance.now();
    this.process = spawn(app, [], {
      env: {
        ...process.env,
        HOME: this.home,
        XDG_DATA_HOME: path.join(this.home, 'data'),
        SDL_AUDIODRIVER: 'dummy',
        ...env,
      },
      stdio: ['ignore', 'inherit', 'pipe'],
    });
    // Each line the app writes to stderr, with the time it came, in milliseconds since the start.
    let partial = '';
    this.process.stderr.on('data', (chunk) => {
      process.stderr.write(chunk);
      const text = partial + chunk;
      const lines = text.split('\n');
      partial = lines.pop();
      const at = performance.now() - this.startedAt;
      for (const line of lines) this.lines.push({ at, line });
    });
    this.process.on('exit', (code, signal) => {
      if (!this.closing) this.fail(`the app stopped by itself (${signal ?? `exit code ${code}`})`);
    });
  }

  fail(why) {
    console.error(`${why} (screenshots in ${this.gallery})`);
    this.process.kill('SIGKILL');
    process.exit(1);
  }

  /** Waits for the window to be shown. */
  async open() {
    for (let tries = 0; !this.window; tries++) {
      if (tries === 100) this.fail('no window opened');
      await sleep(0.1);
      try {
        this.window = run('xdotool', 'search', '--onlyvisible', '--name', '^Hollowmere 2$').split('\n')[0];
      } catch {
        // not mapped yet
      }
    }
  }

  /** When the app first wrote a line that starts with `text`, or undefined. */
  heard(text) {
    return this.lines.find(({ line }) => line.startsWith(text))?.at;
  }

  screenshot(name) {
    const file = path.join(this.gallery, `smoke-${String(++this.shots).padStart(2, '0')}-${name}.png`);
    run('import', '-window', this.window, file);
    return file;
  }

  async tap(x, y, wait = 1) {
    run('xdotool', 'mousemove', '--window', this.window, String(x), String(y), 'click', '1');
    await sleep(wait);
  }

  type(text) {
    run('xdotool', 'type', '--window', this.window, '--delay', '60', text);
  }

  /** The mean colour of a rectangle of a screenshot, each channel from 0 to 1. */
  static meanColour(file, [x, y, width, height]) {
    const format = '%[fx:r] %[fx:g] %[fx:b]';
    const crop = `${width}x${height}+${x}+${y}`;
    return run('convert', file, '-crop', crop, '-resize', '1x1!', '-format', format, 'info:').split(' ').map(Number);
  }

  /** How many pixels of a rectangle differ between two screenshots, beyond a little noise. */
  static changedPixels(before, after, [x, y, width, height]) {
    const crop = `${width}x${height}+${x}+${y}`;
    const images = [before, after].map((file) => `${file}[${crop}]`);
    // compare exits with 1 when the pictures differ; the count goes to stderr either way.
    const result = spawnSync('compare', ['-metric', 'AE', '-fuzz', '5%', ...images, 'null:'], { encoding: 'utf8' });
    if (result.status > 1) throw new Error(`compare failed: ${result.stderr}`);
    return Number.parseFloat(result.stderr);
  }

  /** Whether the play screen's hint bar shows undimmed, with no window over the level. */
  static playing(file) {
    const [r, g, b] = Player.meanColour(file, [20, 520, 150, 20]);
    return r > 0.7 && g > 0.5 && b < 0.5;
  }

  /** From the first start to the story's first level: a new profile, the opening conversation and painting. */
  async toFirstLevel() {
    await this.open();
    await sleep(2.5);
    this.screenshot('menu');
    await this.tap(840, 190, 2); // STORY: a new player is asked for a name first
    this.screenshot('new-profile');
    this.type('Robin');
    await this.tap(637, 417, 1.5); // DONE
    await this.tap(512, 505, 1.5); // SELECT
    await this.tap(840, 190, 2); // STORY
    this.screenshot('story');
    await this.tap(548, 418, 3); // PLAY!
    // The Next buttons of the conversation and the painting sit at the top or the bottom, and a help window closes
    // with its button in between. The level has begun when the play screen's hint bar shows, and still shows a
    // second later: the level's first window dims it as it opens, and a slow machine draws a frame or two first.
    for (let step = 0; ; step++) {
      if (step === 80) this.fail('the opening never reached the level');
      const file = this.screenshot(`opening-${step}`);
      const shown = Player.playing(file);
      fs.rmSync(file);
      if (shown) {
        await sleep(1);
        const again = this.screenshot(`opening-${step}-again`);
        const stays = Player.playing(again);
        fs.rmSync(again);
        if (stays) break;
      }
      for (const y of [186, 567, 505]) await this.tap(512, y, 0.3);
    }
    return this.screenshot('level');
  }

  /** The centre of each findable of a scene's set, as the bake placed them. */
  findables(scene, set) {
    const list = fs.readFileSync(path.join(this.data, `HO${scene}_data_${set}.xml`), 'utf8');
    const atlas = fs.readFileSync(path.join(this.data, `HO${scene}_${set}.xml`), 'utf8');
    const sizes = new Map(
      [...atlas.matchAll(/name="([^"]+)" x="\d+" y="\d+" width="(\d+)" height="(\d+)"/g)].map((m) => [
        m[1],
        [+m[2], +m[3]],
      ]),
    );
    return [...list.matchAll(/<item name="([^",]+)[^"]*,nm[^"]*" locX="(\d+)" locY="(\d+)"/g)].map(([, name, x, y]) => {
      const [width, height] = sizes.get(name) ?? [0, 0];
      return [+x + width / 2, +y + height / 2];
    });
  }

  /** Closes the app as the system would, and waits for it to end. */
  async close() {
    this.closing = true;
    const ended = new Promise((done) => this.process.on('exit', done));
    this.process.kill('SIGTERM');
    await ended;
  }

  /** What the app saved, once it is closed. */
  saved() {
    return JSON.parse(fs.readFileSync(path.join(this.home, 'data/hollowmere2/stores/Hollowmere2.json'), 'utf8'));
  }

  forget() {
    fs.rmSync(this.home, { recursive: true, force: true });
  }
}
