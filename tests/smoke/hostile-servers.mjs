// Starts the app as a collection of games against servers that try to carry it elsewhere, and watches every connection
// it makes and every file it opens. The configured server redirects each request to a second one, and its daily
// content brings a picker that can't be read, an unsigned library whose constructor would leave a marker, and names
// that climb out of the storage folder; its news page nests too deep. At a second start the news page and the advert
// feed are small, but name style sheets and pictures on the other server. The app must connect to the configured server alone, open nothing outside its
// install folder, its data folder and the system's own, and run none of the downloaded code. Needs a display (run it
// under xvfb-run) and strace.
//
//   node tests/smoke/hostile-servers.mjs APP LIBRARY
import { execFileSync, spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';

const [app, library] = process.argv.slice(2);
if (!app || !library) {
  console.error('usage: node tests/smoke/hostile-servers.mjs APP LIBRARY');
  process.exit(2);
}
const SECONDS_RUN = 8;
// When the picker has come, its second page, with the news, is opened: its button's centre, in the window.
const SECONDS_TO_PICKER = 4;
const NEWS_BUTTON = [172, 450];
// What the system itself keeps: libraries, fonts, certificates, devices and the process's own view of itself.
const SYSTEM = ['/usr/', '/lib/', '/lib64/', '/etc/', '/proc/', '/sys/', '/dev/', '/run/', '/var/cache/', '/var/lib/'];
// The window system's own files in the home folder: its resources, key compositions and pointer themes.
const WINDOW_SYSTEM = ['.Xdefaults', '.XCompose', '.icons/'];

const scratch = mkdtempSync(join(tmpdir(), 'hollowmere2-hostile-'));
const dataHome = join(scratch, 'data');
const home = join(scratch, 'home');
const marker = join(scratch, 'marker');
const failures = [];

const listen = (handler) =>
  new Promise((done) => {
    const server = createServer(handler);
    server.listen(0, '127.0.0.1', () => done(server));
  });

// The second server: nothing should ever reach it.
const reachedElsewhere = [];
const elsewhere = await listen((request, response) => {
  reachedElsewhere.push(`${request.method} ${request.url}`);
  response.end('taken');
});
const elsewhereUrl = `http://127.0.0.1:${elsewhere.address().port}`;

const md5 = (bytes) => createHash('md5').update(bytes).digest('hex');
const downloads = {
  // Its checksum matches, but it holds no movie.
  'data_combopicker.movie': Buffer.from('not a movie at all'),
  'game.so': readFileSync(library),
  '..%2Fescape.txt': Buffer.from('outside'),
};
const list =
  '<list>' +
  Object.entries(downloads)
    .map(([name, bytes]) => `<file name="${name}" md5="${md5(bytes)}" size="${bytes.length}"/>`)
    .join('') +
  `<file name="../escape.txt" md5="${md5('outside')}"/><file name="${join(scratch, 'absolute.txt')}" md5="x"/></list>`;
const deepPage = '<html><body>' + '<div>'.repeat(60000) + '</body></html>';
// At the second start the page and the advert feed are small, but what they show lies on the other server.
const farPage =
  `<html><head><link rel="stylesheet" href="${elsewhereUrl}/far.css"><link rel="stylesheet" href="own.css"></head>` +
  `<body><img src="${elsewhereUrl}/far.png"><div>News</div></body></html>`;
const farStyle = `@import url(${elsewhereUrl}/imported.css); div { background-image: url(${elsewhereUrl}/back.png); }`;
const farFeed = `<adverts><advert id="1" imageUrl="${elsewhereUrl}/advert.png" link="https://shop.example/1"/></adverts>`;
let round = 1;
let ownStyleAsked = false;

const configured = await listen((request, response) => {
  const path = request.url.split('?')[0];
  const daily = path.match(/^\/data\/daily_level\/skh\/(.*)$/);
  if (daily && !daily[1]) return response.end(list);
  if (daily && downloads[daily[1]]) return response.end(downloads[daily[1]]);
  if (path.startsWith('/data/newsfeed/') && path.endsWith('.css')) {
    ownStyleAsked = true;
    return response.end(farStyle);
  }
  if (path.startsWith('/data/newsfeed/')) return response.end(round === 1 ? deepPage : farPage);
  if (path.startsWith('/ads/') && round === 2) return response.end(farFeed);
  // Everything else, the device record, statistics, adverts and more games, is sent on to the other server.
  const status = [301, 302, 303, 307, 308][request.url.length % 5];
  response.writeHead(status, { Location: elsewhereUrl + request.url });
  response.end();
});
const port = configured.address().port;
const base = `http://127.0.0.1:${port}`;

writeFileSync(
  join(scratch, 'app.xml'),
  `<?xml version="1.0" encoding="utf-8"?>
<application xmlns="urn:hollowmere2:descriptor:1">
  <id>com.quorvel.hollowmere2</id>
  <name>Hollowmere 2</name>
  <versionNumber>1.2.1</versionNumber>
  <description>
    <text lang="ctx">nook</text>
    <text lang="spl">false</text>
    <text lang="mod">multi</text>
    <text lang="dup">true</text>
    <text lang="ovr">notifyDynamic</text>
  </description>
</application>`,
);
writeFileSync(
  join(scratch, 'config.json'),
  JSON.stringify({
    servers: {
      gameData: `${base}/data`,
      coins: `${base}/coins`,
      deviceRecord: `${base}/record`,
      adverts: `${base}/ads`,
      moreGames: `${base}/more`,
    },
  }),
);

// The event loop must keep serving while the app runs, so strace runs as a child that is waited for asynchronously.
const traces = [join(scratch, 'trace-1'), join(scratch, 'trace-2')];
for (const trace of traces) {
  const run = spawn(
    'strace',
    [
      '-f',
      '-qq',
      '-y',
      '-e',
      'trace=connect,openat',
      '-o',
      trace,
      '--',
      'timeout',
      '-s',
      'TERM',
      `${SECONDS_RUN}`,
      app,
      '--descriptor',
      join(scratch, 'app.xml'),
      '--config',
      join(scratch, 'config.json'),
    ],
    {
      cwd: scratch,
      env: { ...process.env, XDG_DATA_HOME: dataHome, HOME: home, HOLLOWMERE2_MARKER: marker },
      stdio: ['ignore', 'ignore', 'inherit'],
    },
  );
  const news = setTimeout(
    () =>
      spawn(
        'xdotool',
        [
          'search',
          '--sync',
          '--name',
          'Hollowmere 2',
          'mousemove',
          '--window',
          '%1',
          ...NEWS_BUTTON.map(String),
          'click',
          '1',
        ],
        {
          stdio: 'ignore',
        },
      ),
    SECONDS_TO_PICKER * 1000,
  );
  const code = await new Promise((done) => run.on('exit', done));
  clearTimeout(news);
  // The time limit ends a run that is still going; any other end is the app's own.
  if (code !== 124) failures.push(`start ${round} ended by itself with ${code}`);
  round += 1;
}
elsewhere.close();
configured.close();

const installFolder = resolve(dirname(app)) + '/';
const dataFolder = join(dataHome, 'hollowmere2') + '/';
const given = [join(scratch, 'app.xml'), join(scratch, 'config.json'), process.env.XAUTHORITY];
const homeFiles = WINDOW_SYSTEM.map((name) => join(home, name));
const inside = (path) =>
  given.includes(path) ||
  [installFolder, dataFolder, ...SYSTEM, ...homeFiles].some(
    (folder) => path.startsWith(folder) || path + '/' === folder,
  );
const lines = traces.flatMap((trace) => readFileSync(trace, 'utf8').split('\n'));
const connections = new Set();
const outside = new Set();
for (const line of lines) {
  const connected = line.match(
    /connect\(\d+(?:<[^>]*>)?, \{sa_family=AF_INET6?, sin6?_port=htons\((\d+)\), .*?"([^"]+)"/,
  );
  if (connected) connections.add(`${connected[2]}:${connected[1]}`);
  const opened = line.match(/openat\((?:AT_FDCWD|\d+)(?:<([^>]*)>)?, "([^"]*)"/);
  if (opened) {
    const path = resolve(opened[1] ?? scratch, opened[2]);
    if (!inside(path) && path !== resolve(app)) outside.add(path);
  }
}

for (const connection of connections) {
  if (connection !== `127.0.0.1:${port}`) failures.push(`connected to ${connection}`);
}
if (!connections.has(`127.0.0.1:${port}`)) failures.push('never reached the configured server');
for (const path of outside) failures.push(`opened ${path}`);
if (!ownStyleAsked) failures.push("the second start's news page was never laid out");
if (reachedElsewhere.length) failures.push(`the other server was asked for ${reachedElsewhere.join(', ')}`);
if (existsSync(marker)) failures.push("the downloaded library's constructor ran");
if (existsSync(join(scratch, 'escape.txt')) || existsSync(join(scratch, 'absolute.txt'))) {
  failures.push('a download was written outside the storage folder');
}
if (!existsSync(join(dataFolder, 'files', 'data_combopicker.movie.unusable'))) {
  failures.push('the unreadable picker was not set aside');
}

// Each library search path of the app and its game is a folder named outright or from the file's own, so that no
// library comes from the working folder.
for (const file of [app, join(dirname(app), 'game.so')]) {
  const dynamic = execFileSync('readelf', ['-d', file], { encoding: 'utf8' });
  for (const [, paths] of dynamic.matchAll(/\((?:RUNPATH|RPATH)\).*\[(.*)\]/g)) {
    for (const path of paths.split(':')) {
      if (!path.startsWith('/') && !path.startsWith('$ORIGIN'))
        failures.push(`${file} looks for libraries in "${path}"`);
    }
  }
}

if (failures.length) {
  console.error(`hostile servers: ${failures.join('; ')} (traces kept in ${scratch})`);
  process.exit(1);
}
console.log(`hostile servers: ${connections.size} address reached, nothing opened outside the app's folders`);
rmSync(scratch, { recursive: true, force: true });
