// Rows of vz: the King James text in kelv, the placeholder texts of the samples in their columns.
export const kVerseColumns = ['booknum', 'ChapterNum', 'verseNum', 'VERSE', 'yasoiaa', 'hiah', 'sara', 'engil', 'kelv',
                              'world'];

// chapters: [[book, chapter]] to keep, or null for the whole text.
export function verseRows(kingJamesVerses, placeholders, chapters) {
  const keep = chapters && new Set(chapters.map(([book, chapter]) => `${book}:${chapter}`));
  return kingJamesVerses
    .filter(({ book, chapter }) => !keep || keep.has(`${book}:${chapter}`))
    .map(({ book, chapter, verse, text }) => {
      const p = placeholders[`${book}:${chapter}:${verse}`] ?? {};
      return [book, chapter, verse, p.VERSE ?? null, p.yasoiaa ?? null, p.hiah ?? null, p.sara ?? null,
              p.engil ?? null, text, p.world ?? null];
    });
}
