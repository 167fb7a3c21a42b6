// Parses the reader's output: a heading line "<Book name> <chapter>", then one line per verse,
// "  <verse> <text>". Books are numbered in the order they appear (Genesis 1 ... Revelation 66).
export function parseKingJames(text) {
  const verses = [];
  let book = 0;
  let bookName = '';
  let chapter = 0;
  for (const line of text.split('\n')) {
    const verse = /^ +(\d+) (.*)$/.exec(line);
    if (verse) {
      if (chapter === 0) throw new Error(`verse before any heading: ${line}`);
      verses.push({ book, chapter, verse: Number(verse[1]), text: verse[2].trim() });
      continue;
    }
    const heading = /^(\S.*) (\d+)$/.exec(line);
    if (heading) {
      if (heading[1] !== bookName) {
        bookName = heading[1];
        book += 1;
      }
      chapter = Number(heading[2]);
    } else if (line.trim() !== '') {
      throw new Error(`unexpected line in the King James text: ${line}`);
    }
  }
  return verses;
}
