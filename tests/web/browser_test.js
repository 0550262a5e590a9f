#!/usr/bin/env node
// SPDX-FileCopyrightText: 2026 The Snovari developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's headless Chromium, checked as a player sees it: the
// title screen's bands and the scrolling page title, Enter starts a game, a
// key moves the column, a lost game leads to the name entry, and the name
// survives a reload and shows on the high-score page.  Screenshots go to
// OUT_DIR.
//   node browser_test.js BUILD_WEB_DIR OUT_DIR   (exit 77: skipped)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const {spawn} = require('child_process');

const chromium = '/usr/bin/chromium';
const [webDir, outDir] = process.argv.slice(2);
if (!webDir || !outDir) {
  console.log('usage: node browser_test.js BUILD_WEB_DIR OUT_DIR');
  process.exit(2);
}
function skip(why) {
  console.log('SKIPPED: ' + why);
  process.exit(77);
}
if (!fs.existsSync(path.join(webDir, 'index.html'))) skip('no web build in ' + webDir + ' (scripts/web.sh)');
if (!fs.existsSync(chromium)) skip('no ' + chromium);
let puppeteer, PNG;
try {
  puppeteer = require('puppeteer-core');
  PNG = require('pngjs').PNG;
} catch (e) {
  skip('npm packages missing in ' + __dirname + ' (scripts/web.sh installs them)');
}

const dataDir = '/home/web_user/.local/share/snovari';
const failures = [];
function check(what, ok, detail) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what + (detail ? ': ' + detail : ''));
  if (!ok) failures.push(what);
}
const sleep = ms => new Promise(r => setTimeout(r, ms));

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
                         {stdio: ['ignore', 'pipe', 'ignore']});
    server.stdout.on('data', d => {
      const m = /port (\d+)/.exec(String(d));
      if (m) resolve({server, port: +m[1]});
    });
    server.on('exit', code => reject(new Error('http.server ended with ' + code)));
  });
}

async function shot(page, name) {
  const buffer = await page.screenshot({path: path.join(outDir, name + '.png')});
  return PNG.sync.read(buffer);
}
function pixel(img, x, y) {
  const i = (y * img.width + x) * 4;
  return [img.data[i], img.data[i + 1], img.data[i + 2]];
}
// Share of x positions from x0 to x1 where test(colour) holds on row y.
function rowShare(img, y, test, x0 = 0, x1 = 1000) {
  let hits = 0, all = 0;
  for (let x = x0; x < x1; x += 4, all++)
    if (test(pixel(img, x, y))) hits++;
  return hits / all;
}
const gold = ([r, g, b]) => r >= 185 && g >= 145 && b <= 160 && r > b + 60;
const dark = ([r, g, b]) => r < 70 && g < 80 && b < 110;

// The title's two bands: gold rules at their edges (between the dancing
// penguins), dark inside.
function titleBands(img) {
  const rules = [290, 579, 600, 663].map(y => rowShare(img, y, gold, 140, 860));
  const inside = [300, 400, 500, 570, 610, 650].every(y => [2, 6, 994].every(x => dark(pixel(img, x, y))));
  return {ok: rules.every(s => s > 0.9) && inside, detail: 'gold share of rules ' + rules.map(s => s.toFixed(2)).join(' ')};
}
// The game screen: the well's opaque top rim at y 76-79 (dx: where the
// picture starts in a wider window).
const wellRim = (img, dx = 0) => rowShare(img, 77, ([r, g, b]) =>
  Math.abs(r - 255) < 8 && Math.abs(g - 220) < 8 && Math.abs(b - 140) < 8, 352 + dx, 648 + dx);
// The well column (0-5) holding the most bright (bauble) pixels in the top
// half of the well, or null while less than half a column is in view.
function columnCell(img) {
  const counts = [0, 0, 0, 0, 0, 0];
  for (let y = 86; y < 86 + 46 * 6; y += 2)
    for (let x = 362; x < 638; x += 2) {
      const [r, g, b] = pixel(img, x, y);
      if (Math.max(r, g, b) > 140) counts[Math.floor((x - 362) / 46)]++;
    }
  const best = counts.indexOf(Math.max(...counts));
  return counts[best] > 300 ? best : null;
}
// White text pixels of a high-score row's name cell.
function nameMask(img, rank) {
  const mask = [];
  for (let y = 346 + 22 * rank; y < 366 + 22 * rank; y++)
    for (let x = 300; x < 480; x++) {
      const [r, g, b] = pixel(img, x, y);
      mask.push(Math.min(r, g, b) > 200 ? 1 : 0);
    }
  return mask;
}
function overlap(a, b) {
  let both = 0, either = 0;
  for (let i = 0; i < a.length; i++) {
    both += a[i] & b[i];
    either += a[i] | b[i];
  }
  return either ? both / either : 0;
}

async function waitFor(page, what, test, timeoutMs) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    if (await test()) return true;
    await sleep(200);
  }
  check(what, false, 'not within ' + timeoutMs / 1000 + ' s');
  return false;
}

async function firstFrame(page) {
  await page.waitForFunction('window.snovariFirstFrameMs !== undefined', {timeout: 30000});
  return page.evaluate('window.snovariFirstFrameMs');
}

async function main() {
  fs.mkdirSync(outDir, {recursive: true});
  const {server, port} = await serve(webDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'snovari-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', e => errors.push(String(e)));
    page.on('console', m => {
      if (m.type() === 'error') errors.push(m.text());
    });
    await page.setViewport({width: 1000, height: 736});
    const url = `http://127.0.0.1:${port}/index.html?sprog=en`;

    // First visit: the title screen, then a high-score table of small scores
    // is stored so that a short game qualifies.
    await page.goto(url);
    const firstMs = await firstFrame(page);
    console.log(`first title frame after ${Math.round(firstMs)} ms (fresh load)`);
    await sleep(1500);
    const title = await shot(page, '1-title');
    const bands = titleBands(title);
    check('title screen shows its two bands', bands.ok, bands.detail);
    const titles = new Set();
    for (let i = 0; i < 12; i++, await sleep(100)) titles.add(await page.evaluate('document.title'));
    // The English title line, twice as the marquee runs through it; the
    // browser collapses runs of spaces in document.title.
    const line = 'Snovari • Left and right: move the column Up or space: swap the baubles Down: drop faster • ' +
                 'P: pause F11: full screen M: music • L: language – English';
    const looped = line + ' ' + line;
    check('page title is the scrolling title line',
          titles.size >= 2 && [...titles].every(t => t.length > 20 && looped.includes(t)),
          [...titles].slice(0, 2).join(' | '));
    // F11 puts the game's canvas in full screen and takes it out again.
    const fullScreen = () => page.evaluate('document.fullscreenElement ? document.fullscreenElement.id : ""');
    // Held as a hand holds a key: the browser grants full screen inside the
    // key's events, and the game acts on the press in its next frame.
    const pressF11 = async () => {
      await page.keyboard.down('F11');
      await sleep(100);
      await page.keyboard.up('F11');
      await sleep(600);
    };
    await pressF11();
    const fullOn = await fullScreen();
    await pressF11();
    const fullOff = await fullScreen();
    check('F11 switches full screen on and off', fullOn === 'canvas' && fullOff === '',
          `full screen element "${fullOn}", then "${fullOff}"`);

    await page.evaluate(dir => new Promise((resolve, reject) => {
      let table = '';
      for (let i = 0; i < 10; i++) table += `${9 - i} 1 Sne${i}\n`;
      Module.FS.writeFile(dir + '/rekorder.txt', table);
      Module.FS.syncfs(false, e => (e ? reject(e) : resolve()));
    }), dataDir);

    // Second visit: the stored table is read back before start-up.
    await page.reload();
    const reloadMs = await firstFrame(page);
    console.log(`first title frame after ${Math.round(reloadMs)} ms (reload, cached)`);
    const stored = await page.evaluate(dir => Module.FS.readFile(dir + '/rekorder.txt', {encoding: 'utf8'}), dataDir);
    check('a stored table is loaded after a reload', stored.startsWith('9 1 Sne0\n'), stored.split('\n')[0]);

    // The synthesizer plays through Web Audio.  (A browser driven over
    // DevTools counts as touched already, so the wait for the first key that
    // ordinary pages see cannot be watched here.)
    await page.keyboard.press('Enter');
    await sleep(300);
    const audio = await page.evaluate(
      'Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state + " at " + Module.SDL2.audioContext.sampleRate + " Hz" : "none"');
    check('sound plays through Web Audio', audio.startsWith('running'), audio);
    let game;
    await waitFor(page, 'Enter starts a game', async () => wellRim(game = await shot(page, '2-game')) > 0.9, 5000);
    check('Enter starts a game', wellRim(game) > 0.9);

    // A column appears after the door's opening pause; Left twice moves it
    // two cells to the left.
    let before = null;
    await waitFor(page, 'a column falls', async () => {
      const img = await shot(page, '3-column');
      before = columnCell(img);
      return before !== null && rowShare(img, 400, gold, 140, 860) < 0.5; // the door's band has gone
    }, 15000);
    for (let i = 0; i < 2; i++) {
      await page.keyboard.press('ArrowLeft');
      await sleep(150);
    }
    const after = columnCell(await shot(page, '4-moved'));
    check('Left moves the column two cells', before !== null && after === before - 2,
          `from well column ${before} to ${after}`);

    // The page losing focus pauses the running game (the pause band at
    // y 300-379); P resumes it.
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
    let pausedShot;
    const pausedOk = await waitFor(page, 'losing focus pauses the game', async () => {
      pausedShot = await shot(page, '4b-paused');
      return rowShare(pausedShot, 300, gold, 140, 860) > 0.9 && rowShare(pausedShot, 379, gold, 140, 860) > 0.9;
    }, 3000);
    if (pausedOk) check('losing focus pauses the game', true);
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    await page.keyboard.press('p');

    // Holding Down drops every column at once: the well fills and the game
    // is over within seconds; a score above the stored table asks for a name.
    await page.keyboard.down('ArrowDown');
    let entry;
    const entered = await waitFor(page, 'a lost game leads to the name entry', async () => {
      entry = await shot(page, '5-name-entry');
      return rowShare(entry, 220, gold) > 0.9 && rowShare(entry, 479, gold) > 0.9;
    }, 45000);
    await page.keyboard.up('ArrowDown');
    if (entered) check('a lost game leads to the name entry', true);
    await page.keyboard.type('Nisse Web');
    await sleep(300);
    await shot(page, '6-name-typed');
    await page.keyboard.press('Enter');
    await sleep(800);
    const scores = await shot(page, '7-high-scores');
    const saved = await page.evaluate(dir => Module.FS.readFile(dir + '/rekorder.txt', {encoding: 'utf8'}), dataDir);
    check('the name is saved first in the table', /^\d+ 1 Nisse Web\n9 1 Sne0\n/.test(saved), saved.split('\n')[0]);

    // Third visit: the name is still there and the high-score page shows it
    // as before (the page comes after the instructions, 420 ticks in).
    await page.reload();
    await firstFrame(page);
    const reloaded = await page.evaluate(dir => Module.FS.readFile(dir + '/rekorder.txt', {encoding: 'utf8'}), dataDir);
    check('the name survives a reload', reloaded === saved);
    await sleep(7600);
    const scoresAgain = await shot(page, '8-high-scores-after-reload');
    const a = nameMask(scores, 0), b = nameMask(scoresAgain, 0), other = nameMask(scoresAgain, 1);
    const inked = b.reduce((s, v) => s + v, 0);
    check('the high-score page shows the name after the reload',
          inked > 60 && overlap(a, b) > 0.8 && overlap(b, other) < 0.5,
          `${inked} text pixels, overlap with before ${overlap(a, b).toFixed(2)}, with the next row ${overlap(b, other).toFixed(2)}`);

    // Without ?sprog the browser's languages choose, matched as the desktop
    // matches its locale: Faroese is shown in Danish.  A wide window keeps
    // the picture's shape, bars at the sides.
    const second = await browser.newPage();
    second.on('pageerror', e => errors.push(String(e)));
    await second.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', {get: () => ['fo-FO', 'en-US']});
      // A game controller as the Gamepad API shows it, in the standard layout.
      const pad = {id: 'Test pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: 1,
                   buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
                   axes: [0, 0, 0, 0]};
      window.testPad = pad;
      navigator.getGamepads = () => [pad, null, null, null];
    });
    await second.setViewport({width: 1472, height: 736});
    await second.goto(`http://127.0.0.1:${port}/index.html`);
    await firstFrame(second);
    await sleep(1500);
    const danish = await second.evaluate('document.title');
    check('the browser\'s languages choose the language', /Venstre og højre|Stjernekuglen|P: pause F11: fuld skærm|L: sprog/.test(danish), danish);
    const wide = await shot(second, '9-wide-danish');
    const bars = [10, 1462].map(x => pixel(wide, x, 300).join(','));
    check('a wide window shows the picture in its own shape', bars[0] === '0,0,0' && bars[1] === '0,0,0' &&
          rowShare(wide, 600, gold, 400, 1000) > 0.9, 'edge pixels ' + bars.join(' / '));

    // L switches to the next language (Swedish after Danish); the choice is
    // stored and outranks the browser's languages after a reload.
    await second.keyboard.press('l');
    await sleep(800);
    await second.reload();
    await firstFrame(second);
    await sleep(500);
    const swedish = await second.evaluate('document.title');
    check('L switches the language and the choice survives a reload', /Vänster och höger|P: paus|L: språk/.test(swedish),
          swedish);

    // A controller plugged in while the title shows; its Start starts a game.
    await second.evaluate(() => {
      const plugged = new Event('gamepadconnected');
      plugged.gamepad = window.testPad;
      window.dispatchEvent(plugged);
    });
    await sleep(300);
    const setStart = down => second.evaluate(d => {
      window.testPad.buttons[9] = {pressed: d, touched: d, value: d ? 1 : 0}; // Start
      window.testPad.timestamp++;
    }, down);
    await setStart(true);
    await sleep(300);
    await setStart(false);
    await sleep(500);
    check('a game controller\'s Start starts a game', wellRim(await shot(second, '10-controller-start'), 236) > 0.9);
    check('no script errors', errors.length === 0, errors.slice(0, 3).join(' | '));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, {recursive: true, force: true});
  }
  if (failures.length) {
    console.log('FAILED: ' + failures.join(', '));
    process.exit(1);
  }
  console.log('the page works in Chromium');
}

main().catch(e => {
  console.log('FAIL ' + (e && e.stack || e));
  process.exit(1);
});
