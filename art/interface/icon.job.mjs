// The app's icon, for the window, the desktop's menus and the package: a magnifying glass over a keyhole, on the
// brass medallion of the title's "2". Drawn at 256 pixels; the desktop scales it down.
import { encoded } from '../lib/pictures.mjs';
import { COLORS, draw, materials } from './kit.mjs';

const SIZE = 256;

function medallion() {
  const [c, r] = [SIZE / 2, SIZE / 2 - 10];
  const keyhole = `<path d="M${c - 6} ${c - 14}a26 26 0 1 1 12 0l10 52h-32z" fill="#0b1418"/>`;
  const glass = `<g transform="rotate(-40 ${c} ${c})">
      <rect x="${c - 9}" y="${c + 34}" width="18" height="58" rx="7" fill="url(#brass)" stroke="${COLORS.darkWood}"
        stroke-width="3" filter="url(#bevel-1)"/>
      <circle cx="${c}" cy="${c - 6}" r="44" fill="#cfe6ee" opacity=".18"/>
      <circle cx="${c}" cy="${c - 6}" r="44" fill="none" stroke="url(#brass)" stroke-width="13"
        filter="url(#bevel-2)"/>
      <circle cx="${c}" cy="${c - 6}" r="44" fill="none" stroke="${COLORS.darkWood}" stroke-width="2"/>
      <path d="M${c - 26} ${c - 24}a32 32 0 0 1 22 -14" fill="none" stroke="#fff8e0" stroke-width="5"
        stroke-linecap="round" opacity=".8"/>
    </g>`;
  return `<radialGradient id="night-pool" cx=".45" cy=".35" r=".8"><stop stop-color="#2f4f5a"/>
      <stop offset="1" stop-color="#0f1e26"/></radialGradient>
    <circle cx="${c}" cy="${c + 4}" r="${r}" fill="#000" opacity=".6" filter="url(#shadow-m)"/>
    <circle cx="${c}" cy="${c}" r="${r}" fill="url(#brass)" stroke="${COLORS.darkWood}" stroke-width="3"
      filter="url(#bevel-2)"/>
    <circle cx="${c}" cy="${c}" r="${r - 16}" fill="url(#night-pool)"/>
    <circle cx="${c}" cy="${c}" r="${r - 16}" fill="#000" filter="url(#recess-s)"/>
    ${keyhole}${glass}`;
}

export default async function bake(job) {
  job.write('icon.png', await encoded(draw(SIZE, SIZE, materials() + medallion()), 'png'));
}
