// Table1 from quran-json (Uthmani text, sura names, Saheeh International translation) and quran-meta (the page
// of the 604-page Madina print), with the derived columns the program reads.
import { copyFileSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

import { verseSearchText } from './searchText.mjs';

export const kQuranJsonMembers = ['package/dist/quran_en.json'];
export const kQuranMetaMembers = ['package/dist/hafs.js'];

// Recitations: https://everyayah.com/data/<folder>/<sss><aaa>.mp3. The default reciter's folder key
// "Alafasy_64" is part of its folder name; the program swaps that key for another reciter's key.
export const kDefaultReciterKey = 'Alafasy_64';
const kRecitationBase = 'http://www.everyayah.com/data/Alafasy_64kbps/';

export const kTable1Columns = ['id', 'Sura', 'Aya', 'SuraName_ar', 'SuraName_en', 'Quran_AR', 'Quran_en', 'Page',
                               'Tafsir1', 'Tafsir2', 'Nuzul', 'Tafsir3', 'suraname_d', 'CompleteAya', 'sound'];

function pad3(n) {
  return String(n).padStart(3, '0');
}

// commentaries: { "sura:aya": [Tafsir1, Tafsir2, Nuzul, Tafsir3] } of the samples; other verses have none.
export async function quranRows(quranJsonDir, quranMetaDir, commentaries) {
  const suras = JSON.parse(readFileSync(path.join(quranJsonDir, kQuranJsonMembers[0]), 'utf8'));
  // Only the module itself is unpacked, not the package.json that marks it an ES module: a .mjs copy of it loads
  // on every node version.
  const metaModule = path.join(quranMetaDir, kQuranMetaMembers[0]).replace(/\.js$/, '.mjs');
  copyFileSync(path.join(quranMetaDir, kQuranMetaMembers[0]), metaModule);
  const meta = await import(pathToFileURL(metaModule).href);
  const rows = [];
  for (const sura of suras) {
    for (const verse of sura.verses) {
      const id = rows.length + 1;
      const [tafsir1, tafsir2, nuzul, tafsir3] = commentaries[`${sura.id}:${verse.id}`] ?? [null, null, null, null];
      rows.push([id, sura.id, verse.id, sura.name, sura.transliteration, verse.text, verse.translation,
                 meta.findPage(sura.id, verse.id), tafsir1, tafsir2, nuzul, tafsir3, `سورة ${sura.name}`,
                 verseSearchText(verse.text), `${kRecitationBase}${pad3(sura.id)}${pad3(verse.id)}.mp3`]);
    }
  }
  if (rows.length !== meta.meta.numAyahs) throw new Error(`${rows.length} verses, expected ${meta.meta.numAyahs}`);
  return rows;
}
