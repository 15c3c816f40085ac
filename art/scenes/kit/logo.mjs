// The studio's emblem: a small brass roundel with a heron standing in reeds over a mere, under a crescent moon.
export const LOGO_WORD = 'studio logo';

export const logoMarkup = () => `
  <defs>
    <radialGradient id="metal" cx=".4" cy=".35" r=".7">
      <stop offset="0" stop-color="#f4d890"/><stop offset=".6" stop-color="#c08a34"/><stop offset="1" stop-color="#6a4418"/>
    </radialGradient>
  </defs>
  <circle cx="128" cy="128" r="122" fill="#4a2e12"/>
  <circle cx="128" cy="128" r="114" fill="url(#metal)"/>
  <circle cx="128" cy="128" r="92" fill="#2a3a3c"/>
  <circle cx="128" cy="128" r="92" fill="none" stroke="#f0d488" stroke-width="5"/>
  <path d="M48 160Q88 150 128 160T208 160V200Q128 236 48 200z" fill="#4a6e72"/>
  <path d="M60 176q20-6 40 0M118 184q20-6 40 0M150 170q16-5 32 0" stroke="#cfe4e0" stroke-width="4" fill="none"/>
  <path d="M158 74a26 26 0 1 0 10 42a20 20 0 1 1-10-42z" fill="#f4e2a4"/>
  <g stroke="#f0d488" stroke-linecap="round" fill="none">
    <path d="M112 170l6-40M124 170l-2-40" stroke-width="5"/>
    <path d="M120 132q-26-4-22-30q4-22 26-16q14 4 10 18q-2 8-12 6" stroke-width="7"/>
    <path d="M124 98l-40-8" stroke-width="5"/>
    <path d="M70 170v-46M78 170v-38M182 170v-42" stroke-width="4"/>
  </g>
  <circle cx="128" cy="128" r="116" fill="none" stroke="#fff0c0" stroke-width="3" stroke-dasharray="2 10" opacity=".7"/>`;
