import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import test from 'node:test';

// The game's hand-written tables, read as the game reads them: each element's text without the white space around it.

/** Reads the flat XML of the data files: elements, text and comments. Anything else fails with the file and line. */
function parseXml(source, file) {
  const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
  let at = 0;
  let line = 1;
  let root = null;
  const open = [];
  const fail = (problem, where = line) => {
    throw new Error(`${file}:${where}: ${problem}`);
  };
  const advanceTo = (end) => {
    for (let i = at; i < end; i++) if (source[i] === '\n') line++;
    at = end;
  };
  const decode = (text) =>
    text.replace(/&([^;\s<&]*);?/g, (whole, name) => {
      if (!whole.endsWith(';')) fail('a bare "&" (write &amp;)');
      if (name in entities) return entities[name];
      const code = /^#(\d+)$/.exec(name)?.[1] ?? /^#x([0-9a-f]+)$/i.exec(name)?.[1];
      if (code === undefined) fail(`unknown entity &${name};`);
      return String.fromCodePoint(parseInt(code, /^#x/i.test(name) ? 16 : 10));
    });

  if (source.startsWith('\uFEFF')) at = 1;
  const declaration = /^<\?xml[^?]*\?>/.exec(source.slice(at));
  if (declaration) advanceTo(at + declaration[0].length);
  while (at < source.length) {
    const next = source.indexOf('<', at);
    const text = source.slice(at, next < 0 ? source.length : next);
    if (text.trim()) {
      if (!open.length) fail(`text outside the root element: "${text.trim().slice(0, 20)}"`);
      open.at(-1).raw += decode(text);
    }
    advanceTo(next < 0 ? source.length : next);
    if (next < 0) break;
    if (source.startsWith('<!--', at)) {
      const end = source.indexOf('-->', at);
      if (end < 0) fail('a comment that is never closed');
      advanceTo(end + 3);
      continue;
    }
    const tag = /^<(\/?)([A-Za-z_][\w.-]*)\s*(\/?)>/.exec(source.slice(at));
    if (!tag) fail(`a tag that is not a plain start or end tag: "${source.slice(at, at + 20).split('\n')[0]}"`);
    const [markup, closing, name, selfClosing] = tag;
    if (closing) {
      const element = open.pop();
      if (!element) fail(`</${name}> closes nothing`);
      if (element.name !== name) fail(`</${name}> closes <${element.name}> of line ${element.line}`);
      if (element.children.length && element.raw.trim()) fail(`<${name}> holds both text and elements`, element.line);
      element.text = element.raw.trim();
    } else {
      const element = { name, line, raw: '', text: '', children: [] };
      if (open.length) open.at(-1).children.push(element);
      else if (root) fail(`a second root element <${name}>`);
      else root = element;
      if (!selfClosing) open.push(element);
    }
    advanceTo(at + markup.length);
  }
  if (open.length) fail(`<${open.at(-1).name}> is never closed`, open.at(-1).line);
  if (!root) fail('no root element');
  return root;
}

const readData = (name) => parseXml(readFileSync(new URL(`../../data/${name}`, import.meta.url), 'utf8'), name);

const MODES = ['CP', 'CS', 'CW', 'CN', 'A', 'Mr', 'L', 'B', 'H', 'F', 'MP', 'MW', 'E', 'M3'];
const HIDDEN_OBJECT_MODES = MODES.filter((mode) => mode !== 'M3');
/** The studio logo hides in sets A and B only, and a match-3 board has no scene to search. */
const LOGO_MODES = HIDDEN_OBJECT_MODES.filter((mode) => mode !== 'H');
const SCENES = Array.from({ length: 30 }, (_, index) => index + 1);

/** The levels of a table in play order, each with its scene, item set and mode. */
function readLevels(file) {
  const root = readData(file);
  return root.children.map((level, index) => {
    const where = `${file}:${level.line}: level ${index + 1}`;
    assert.equal(level.name, 'level', `${where} is a <${level.name}>`);
    const fields = Object.fromEntries(level.children.map(({ name, text }) => [name, text]));
    assert.deepEqual(level.children.map(({ name }) => name).sort(), ['HOmode', 'pack', 'sets'], where);
    const { pack, sets, HOmode } = fields;
    assert.match(pack, /^\d+$/, `${where}: pack "${pack}"`);
    return { number: index + 1, scene: Number(pack), set: sets, mode: HOmode, where };
  });
}

// Read in each test, so that a malformed table fails the tests with its file and line.
const story = () => readLevels('story.xml');
const arcade = () => readLevels('arcade.xml');

const tally = (values) => values.reduce((counts, value) => ({ ...counts, [value]: (counts[value] ?? 0) + 1 }), {});
const sorted = (counts) => Object.fromEntries(Object.entries(counts).sort(([a], [b]) => a.localeCompare(b)));
const rowOf = ({ number, mode, scene, set }) => `${number} ${mode} ${scene} ${set}`;

test('a malformed data file is refused with its name and line', () => {
  const refusals = [
    ['<data>\n<a>one</b>\n</data>', /^t\.xml:2: <\/b> closes <a> of line 2$/],
    ['<data>\n<a>one</a>\n', /^t\.xml:1: <data> is never closed$/],
    ['<data>\n<a x="1">one</a></data>', /^t\.xml:2: a tag that is not a plain start/],
    ['<data><a>fish & chips</a></data>', /^t\.xml:1: a bare "&"/],
    ['<data>\n<!-- open\n</data>', /^t\.xml:2: a comment that is never closed$/],
    ['<data></data>\n<data></data>', /^t\.xml:2: a second root element/],
    ['<data>\n<a>one<b>two</b></a></data>', /^t\.xml:2: <a> holds both text and elements$/],
  ];
  for (const [source, message] of refusals) assert.throws(() => parseXml(source, 't.xml'), { message }, source);
  const table = parseXml('<?xml version="1.0"?>\n<data><!-- c --><a> Fish &amp; chips </a><b/></data>', 't.xml');
  assert.deepEqual(
    table.children.map(({ name, text }) => [name, text]),
    [
      ['a', 'Fish & chips'],
      ['b', ''],
    ],
  );
});

test('every level is a scene, a set and a known mode, and every fifth is a match-3 board', () => {
  for (const [levels, count] of [
    [story(), 75],
    [arcade(), 300],
  ]) {
    assert.equal(levels.length, count);
    for (const { number, scene, set, mode, where } of levels) {
      assert.ok(SCENES.includes(scene), `${where}: scene ${scene}`);
      assert.ok(['A', 'B', 'C'].includes(set), `${where}: set "${set}"`);
      assert.ok(MODES.includes(mode), `${where}: mode "${mode}"`);
      assert.equal(mode === 'M3', number % 5 === 0, `${where}: ${mode}`);
      // An item hunt always plays set C, and set C is nothing but item hunts.
      assert.equal(mode === 'H', set === 'C', `${where}: ${mode} on set ${set}`);
    }
  }
});

test('the story opens as it is told, and mixes its modes as it should', () => {
  const levels = story();
  const rows = ['1 CP 5 A', '2 CN 1 A', '3 L 9 A', '4 B 6 A', '5 M3 5 B', '9 H 16 C'];
  // Level 11 runs the journal tutorial, mirrored in the windmill.
  rows.push('11 Mr 18 B', '14 E 18 A', '17 F 3 A', '73 MW 29 A', '75 M3 28 A');
  for (const row of rows) assert.equal(rowOf(levels[Number(row.split(' ')[0]) - 1]), row);

  const modes = { CP: 7, Mr: 7, H: 7, CN: 6, A: 6, L: 5, CW: 5, B: 4, CS: 4, F: 3, MP: 3, E: 2, MW: 1, M3: 15 };
  assert.deepEqual(sorted(tally(levels.map(({ mode }) => mode))), sorted(modes));
  assert.deepEqual(tally(levels.map(({ set }) => set)), { A: 43, B: 25, C: 7 });
  const scenes = new Set(levels.map(({ scene }) => scene));
  assert.deepEqual(
    SCENES.filter((scene) => !scenes.has(scene)),
    [7],
    "the story goes everywhere but the child's bedroom",
  );
});

test("each story conversation takes place in front of its level's scene", () => {
  // Level: the scene behind the conversation before it. From level 75 on it is always scene 29.
  const backgrounds = {
    ...{ 1: 5, 3: 9, 5: 5, 6: 16, 8: 18, 10: 17, 11: 18, 13: 17, 15: 16, 16: 16, 18: 2, 20: 6, 21: 19, 23: 21 },
    ...{ 25: 20, 26: 21, 28: 20, 30: 19, 31: 19, 33: 11, 35: 5, 36: 22, 40: 23, 41: 24, 42: 22, 45: 22, 46: 22 },
    ...{ 50: 3, 51: 25, 55: 26, 56: 27, 58: 26, 60: 25, 61: 25, 63: 2, 65: 11, 66: 30, 68: 28, 70: 29, 71: 30 },
  };
  // Coming out of a painting, the heroes still stand in the world of the level before.
  const portals = [16, 31, 46, 61];
  const levels = story();
  for (const [level, scene] of Object.entries(backgrounds).map(([level, scene]) => [Number(level), scene])) {
    const row = levels[portals.includes(level) ? level - 2 : level - 1];
    assert.equal(row.scene, scene, `before level ${level}: ${row.where}`);
  }
});

test('the arcade opens as it is told, varies its modes, and hides a logo to find in every scene', () => {
  const levels = arcade();
  const rows = ['1 CS 16 A', '2 CW 17 A', '3 CP 18 A', '4 B 16 B', '5 M3 17 B', '9 H 18 C', '11 Mr 13 A'];
  rows.push('12 L 14 A', '13 CN 15 A', '14 E 12 A', '22 F 10 A', '26 A 27 A', '34 MP 7 A');
  for (const row of rows) assert.equal(rowOf(levels[Number(row.split(' ')[0]) - 1]), row);

  const searches = levels.filter(({ mode }) => mode !== 'M3');
  searches.slice(1).forEach((level, index) => {
    assert.notEqual(level.mode, searches[index].mode, `${level.where} plays ${level.mode} twice in a row`);
  });
  for (let first = 0; first < 300; first += 100) {
    const modes = new Set(levels.slice(first, first + 100).map(({ mode }) => mode));
    const missing = HIDDEN_OBJECT_MODES.filter((mode) => !modes.has(mode));
    assert.deepEqual(missing, [], `levels ${first + 1} to ${first + 100} never play these`);
  }

  const logoScenes = new Set(levels.filter(({ mode }) => LOGO_MODES.includes(mode)).map(({ scene }) => scene));
  assert.deepEqual(
    SCENES.filter((scene) => !logoScenes.has(scene)),
    [],
    'scenes whose logo the arcade never lets a player find',
  );
});

// Every text the game reads by its key.
const TEXT_KEYS = `
  now_loading percent
  T_welcome1_text T_welcome2_text T_tanda_seru T_change_player1_text T_change_player2_text T_play_text
  T_extras_text T_extras_notif T_classic_text T_memory_text T_survival_text T_flash_text T_mirror_text T_lens_text
  T_half_text T_mystery_text T_negative_text T_night_text
  W_yes_button W_no_button W_ok_button W_cancel_button W_close_button W_done_button W_on_button W_off_button
  W_prev_button W_next_button W_start_button W_skip_button W_gotit_button W_ready_button W_resume_button
  W_newgame_button W_continue_button W_try_again_button W_next_level_button W_main_menu_button W_moregames_button
  W_create_button W_select_button W_delete_button
  W_exit_title W_arcade_title W_arcade_info W_story_title W_story_mode W_savegame_detected W_confirmation_title
  W_continue_title W_continue_info W_gamemode_title W_gamemode_info W_by_picture W_by_silhouete W_by_word W_apple_word
  W_gamedifficulty_title W_gamedifficulty_info W_casual_difficulty W_normal_difficulty W_challenging_difficulty
  W_casual_info W_normal_info W_challenging_info W_casual_flash_info W_normal_flash_info W_challenging_flash_info
  W_classic_title W_classic_unlocked W_memory_title W_memory_unlocked W_survival_title W_survival_unlocked
  W_flash_title W_flash_unlocked
  W_select_profile_title W_select_profile_info W_empty_text W_profile_selected1 W_profile_selected2
  W_no_profile_selected W_create_profile_title W_create_profile_info W_delete_profile_title W_delete_profile_info
  W_same_name_title W_same_name_info
  W_pause_game_title W_sound_text_only W_relax_text_only W_tips_text_only W_tips_memory
  W_summary_title W_completed_title W_finished_title W_timesup_title W_congrats_title W_current_progress
  W_current_score W_bonus_score W_score_text_only W_final_score_text_only W_arcade_level_failed
  W_arcade_level_failed_info W_arcade_complete_all W_story_complete_all
  W_memorize_it_title W_memorize_it_info W_bonus_level_title W_bonus_level_info W_howtoplay_title
  W_match3_failed W_skipgame_title W_skipgame_info W_skipgame_info_story
  G_hint_text G_penalty_text G_start_memorize_text G_memory_itemsfound1 G_memory_itemsfound2
  G_loading_text1 G_loading_text_match3_1 G_loading_text_match3_2 G_match3_moves_text G_match3_outofmoves_text
  G_match3_nopossiblemoves_text G_match3_levelcomplete_text
  Ending_studio_line
`
  .trim()
  .split(/\s+/);
const numbered = (stem, first, last) => Array.from({ length: last - first + 1 }, (_, i) => `${stem}${first + i}`);
TEXT_KEYS.push(
  ...numbered('G_HO_Special_', 1, 30),
  ...numbered('Help_Title_', 1, 16),
  ...numbered('Help_Text_', 1, 16),
  ...numbered('Match3_Items_', 1, 9),
  ...numbered('diary_pages_', 1, 6),
  ...numbered('Ending_note_', 7, 15),
);
/** Tip lists, from which the game draws a tip unlike the last. */
const TIP_LISTS = ['Tips_text', 'Tips_text_story', 'Tips_text_extras'];

test('the text table has a text for every key the game reads, and a choice of tips', () => {
  const table = readData('English.xml');
  assert.equal(table.name, 'data');
  const entries = {};
  for (const { name, text, line, children } of table.children) {
    assert.equal(children.length, 0, `English.xml:${line}: <${name}> holds elements`);
    assert.ok(text, `English.xml:${line}: <${name}> is empty`);
    (entries[name] ??= []).push(line);
  }
  assert.deepEqual(
    TEXT_KEYS.filter((key) => !entries[key]),
    [],
    'keys without a text',
  );
  const repeated = Object.entries(entries).filter(([key, lines]) => lines.length > 1 && !TIP_LISTS.includes(key));
  assert.deepEqual(repeated, [], 'a key written twice is read as its first text only');
  for (const list of TIP_LISTS) assert.ok(entries[list]?.length >= 2, `${list} has ${entries[list]?.length ?? 0} tips`);
});
