import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';
import { textWidth } from '../../art/interface/measure.mjs';

// The story's words: the conversations, the talk before the paintings, Ambrose's journal and the ending's notes.

const source = (name) => readFileSync(new URL(`../../data/${name}`, import.meta.url), 'utf8');

/**
 * The spoken lines of a story file: a `data` root holding `group` elements, each holding `line` elements with the
 * attributes `char` and `confirm` and a text. Anything else fails with the file and line.
 */
function readTalk(file, group, line) {
  const text = source(file);
  const lineOf = (at) => text.slice(0, at).split('\n').length;
  const body = text.replace(/<!--[\s\S]*?-->/g, (comment) => comment.replace(/[^\n]/g, ' '));
  const groups = [];
  const tag = /<(\/?)([A-Za-z]+)((?:\s+[a-z]+="[^"]*")*)\s*>([^<]*)/g;
  let match;
  while ((match = tag.exec(body))) {
    const [, closing, name, attributes, after] = match;
    const where = `${file}:${lineOf(match.index)}`;
    if (closing || name === 'data') continue;
    if (name === group) {
      groups.push([]);
      continue;
    }
    assert.equal(name, line, `${where}: <${name}>`);
    assert.ok(groups.length, `${where}: a <${line}> outside any <${group}>`);
    const fields = Object.fromEntries(
      [...attributes.matchAll(/([a-z]+)="([^"]*)"/g)].map(([, key, value]) => [key, value]),
    );
    groups.at(-1).push({ speaker: fields.char, caption: fields.confirm, text: after.trim(), where });
  }
  return groups;
}

const conversations = () => readTalk('conversation.xml', 'scene', 'conversation');
const paintings = () => readTalk('paintingDialog.xml', 'painting', 'paintDialog');

/** The journal pages and the ending's notes, by key. */
function journal() {
  const table = source('English.xml');
  const keys = [1, 2, 3, 4, 5, 6].map((n) => `diary_pages_${n}`);
  for (let n = 7; n <= 15; n++) keys.push(`Ending_note_${n}`);
  return keys.map((key) => {
    const found = new RegExp(`<${key}>([^<]*)</${key}>`).exec(table);
    assert.ok(found, `English.xml has no ${key}`);
    return { key, text: found[1] };
  });
}

test('every conversation and painting scene has lines, each with a speaker, a caption and words', () => {
  for (const [groups, count] of [
    [conversations(), 43],
    [paintings(), 11],
  ]) {
    assert.equal(groups.length, count);
    groups.forEach((lines, index) => assert.ok(lines.length, `scene ${index} is empty`));
    for (const { speaker, caption, text, where } of groups.flat()) {
      assert.ok(['E', 'G'].includes(speaker), `${where}: speaker "${speaker}"`);
      assert.ok(caption, `${where}: no caption`);
      assert.ok(text, `${where}: no words`);
      // A spoken line knows the double and the single quote; the journal's own escape would be shown as it stands.
      const unknown = text.replace(/_QUOTE1?_/g, '').match(/_[A-Z0-9]+_/);
      assert.equal(unknown, null, `${where}: ${unknown}`);
    }
  }
  for (const { key, text } of journal()) {
    assert.doesNotMatch(text, /_QUOTE1?_/, `${key} writes a double quote as _QUOTE2_`);
  }
});

test('the paintings that are entered say the cue that brings in their keepsake, before their last line', () => {
  // By painting scene: the line after which the keepsake floats in. It is matched word for word.
  const cues = {
    1: 'Let me take a look at the pendant once again, Greg.',
    3: 'Ready to get into the painting, Greg?',
    5: 'Here, Greg! We’re about to enter the painting!',
    7: 'Just kidding. Ready to go now?',
    9: 'That sounds more like you, Greg!',
  };
  const all = paintings();
  for (const [index, cue] of Object.entries(cues)) {
    const texts = all[index].map(({ text }) => text);
    const at = texts.indexOf(cue);
    assert.ok(at >= 0 && at < texts.length - 1, `painting scene ${index} says "${cue}" before its last line`);
  }
  // The pendant waits by Emma until this, the last line before the farm, sends it to the middle.
  assert.equal(
    all[1].at(-1).text,
    'No I don’t think so. Let’s step closer to see if there’s any clue in the painting.',
  );
});

/** How many lines `text` takes when wrapped at `width` in Judson of `size`. */
function linesTaken(text, width, size) {
  const fits = (words) => textWidth(words.replace(/&/g, '&amp;').replace(/</g, '&lt;'), { size, weight: 400 }) <= width;
  return text.split('\\n').reduce((count, paragraph) => {
    let lines = 1;
    let current = '';
    for (const word of paragraph.split(' ')) {
      const longer = current ? `${current} ${word}` : word;
      if (current && !fits(longer)) {
        lines += 1;
        current = word;
      } else current = longer;
    }
    return count + lines;
  }, 0);
}

test('every spoken line fits the speech box, and every journal page fits the page', () => {
  // The box holds three lines of 570 in the 30-point type, which is drawn at 26; a page holds 550 x 550 at 18.
  const spoken = (text) => text.replace(/_QUOTE_/g, '"').replace(/_QUOTE1_/g, "'");
  const overflowing = [...conversations(), ...paintings()]
    .flat()
    .filter(({ text }) => linesTaken(spoken(text), 570, 26) > 3)
    .map(({ where, text }) => `${where}: ${text}`);
  assert.deepEqual(overflowing, []);
  const pageLines = Math.floor(550 / (18 * 1.15));
  for (const { key, text } of journal().filter(({ key }) => key.startsWith('diary'))) {
    assert.ok(linesTaken(text.replace(/_QUOTE2_/g, '"'), 550, 18) <= pageLines, `${key} runs off the page`);
  }
});
