// The item list of a scene and set: every separately drawn picture, where it lies on the stage and what it is.
const escaped = (text) => String(text).replace(/&/g, '&amp;').replace(/"/g, '&quot;').replace(/</g, '&lt;');

/**
 * `entries`: `{ name, x, y, plural, faults }` in drawing order. The rules a findable breaks (`faults`, which only
 * the bake's placement leaves there when a scene has no better place for it) follow the banner, one note each.
 */
export function itemListXml(entries, banner) {
  const rows = entries.map(({ name, x, y, plural }) => {
    const extra = plural && name.includes(',nm,mul') ? ` plural="${escaped(plural)}"` : '';
    return `  <item name="${escaped(name)}" locX="${x}" locY="${y}"${extra}/>`;
  });
  // The banner after the root names what made the list; readers skip whatever follows the root.
  return (
    `<?xml version="1.0" encoding="utf-8"?>\n<psd2xml xmlns="urn:hollowmere:scene-items">\n${rows.join('\n')}\n</psd2xml>\n` +
    `<!-- ${banner} -->\n` +
    entries.flatMap(({ name, faults = [] }) => faults.map((fault) => `<!-- unfair: ${name}: ${fault} -->\n`)).join('')
  );
}

/** The rules broken by the findables of a list (see `itemListXml`), as "name: rule". */
export const readFaults = (text) => [...text.matchAll(/<!-- unfair: (.*?) -->/g)].map(([, fault]) => fault);

/** Reads a list back: `{ name, x, y, plural }` per item, in order. */
export function readItemList(text) {
  const root = text.slice(0, text.indexOf('</psd2xml>'));
  const attribute = (tag, key) => {
    const found = new RegExp(`\\s${key}="([^"]*)"`).exec(tag);
    return found
      ? found[1]
          .replace(/&quot;/g, '"')
          .replace(/&lt;/g, '<')
          .replace(/&amp;/g, '&')
      : undefined;
  };
  return [...root.matchAll(/<item\b[^>]*>/g)].map(([tag]) => ({
    name: attribute(tag, 'name'),
    x: Number(attribute(tag, 'locX')),
    y: Number(attribute(tag, 'locY')),
    plural: attribute(tag, 'plural'),
  }));
}

/** Reads an atlas description: sub-texture rectangles by name. */
export function readAtlas(text) {
  const rects = new Map();
  for (const [tag] of text.matchAll(/<SubTexture\b[^>]*>/g)) {
    const get = (key) => new RegExp(`\\s${key}="([^"]*)"`).exec(tag)[1];
    const name = get('name')
      .replace(/&quot;/g, '"')
      .replace(/&lt;/g, '<')
      .replace(/&amp;/g, '&');
    rects.set(name, { x: +get('x'), y: +get('y'), width: +get('width'), height: +get('height') });
  }
  return rects;
}

/** The kind of an entry by the words after its first comma, tested in the order the game tests them. */
export function kindOf(name) {
  const type = name.includes(',') ? name.slice(name.indexOf(',') + 1) : name;
  if (type.includes('nm,mul')) return 'multiple';
  if (type.includes('nm,coin')) return 'coin';
  if (type.includes('nm,logo')) return 'logo';
  if (type.includes('nm')) return 'findable';
  if (type.includes('bg2')) return 'decoration';
  if (type.includes('bg')) return 'occluder';
  return null;
}

/** The word the list shows: before the first underscore for a multiple, before the first comma otherwise. */
export const wordOf = (name) => (kindOf(name) === 'multiple' ? name.split('_')[0] : name.split(',')[0]);
