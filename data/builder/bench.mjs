// Synthetic bulk for benchmarks: 42,000 hadiths (20,000 source hadiths under 200 kitabs, 20,000 graded ones and
// 2,000 of the third collection inside graded texts),
// a book of 20,000 pages with 2,000 headings, and 30,000 Bible verses. The texts are placeholder words drawn
// from a fixed generator, so every build gives the same file and searches have a known spread of hits. As in the
// real King James text, a short word such as "lo" is found in many verses (in "lord").
const kWords = ['نص', 'تجريبي', 'للقياس', 'كتاب', 'باب', 'علم', 'صلاة', 'صيام', 'زكاة', 'حج', 'إيمان', 'قرأ',
                'مدرسة', 'مستشفى', 'رحمة', 'عدل', 'سلام', 'بيت', 'نور', 'هدى'];
const kEnglishWords = ['sample', 'text', 'for', 'measuring', 'light', 'word', 'house', 'peace', 'river', 'stone',
                       'lord'];

function generator(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state % n;
  };
}

function sentence(next, words, length) {
  const out = [];
  for (let i = 0; i < length; ++i) out.push(words[next(words.length)]);
  return out.join(' ');
}

export function benchTables() {
  const next = generator(20240101);
  const hadiths = [];
  const kitabs = [];
  for (let k = 1; k <= 200; ++k) {
    kitabs.push([k, `كتاب تجريبي للقياس ${k}`]);
    for (let h = 1; h <= 100; ++h) {
      const id = (k - 1) * 100 + h;
      hadiths.push([id, k, `باب تجريبي للقياس ${id}`, `نص تجريبي للقياس ${id}: ${sentence(next, kWords, 30)}`]);
    }
  }
  const graded = [];
  for (let id = 1; id <= 20000; ++id) {
    graded.push([id, `نص تجريبي للقياس ${id}: ${sentence(next, kWords, 30)}`, 'صحيح (تخريج تجريبي)',
                 String(1 + (id % 9)), String(id % 700)]);
  }
  // 2,000 hadiths of the third collection, each the text of a graded row of c1 less its opening, so the grade
  // lookups of the nine-books search find them inside longer texts.
  const b3 = [];
  const bb3 = [];
  for (let k = 1; k <= 20; ++k) bb3.push([k, `كتاب تجريبي للقياس ${k}`]);
  for (let i = 1; i <= 2000; ++i) {
    const nass = graded[i * 10 - 1][1];
    b3.push([i, 1 + Math.floor((i - 1) / 100), `باب تجريبي للقياس ${i}`, nass.slice(nass.indexOf(':') + 2)]);
  }
  const pages = [];
  const contents = [];
  for (let id = 1; id <= 20000; ++id) {
    pages.push([id, `نص تجريبي للقياس: الصفحة ${id}.\n${sentence(next, kWords, 250)}`]);
    if (id % 10 === 1) contents.push([1 + (Math.floor(id / 10) % 3), `عنوان تجريبي ${contents.length + 1}`, id]);
  }
  contents[0][0] = 1;
  const verses = [];
  for (let i = 0; i < 30000; ++i) {
    const book = 1 + Math.floor(i / 455);
    const chapter = 1 + Math.floor((i % 455) / 35);
    const verse = 1 + (i % 35);
    verses.push([book, chapter, verse, `نص تجريبي للقياس ${i + 1}: ${sentence(next, kWords, 20)}`, null, null, null,
                 null, `Sample ${i + 1}: ${sentence(next, kEnglishWords, 20)}`, null]);
  }
  return {
    b1: { columns: ['id', 'nu', 'TNamed', 'taraf'], rows: hadiths },
    bb1: { columns: ['nu', 'gtext'], rows: kitabs },
    c1: { columns: ['id', 'NASS', 'tak', 'part', 'Page'], rows: graded },
    b3: { columns: ['id', 'nu', 'TNamed', 'taraf'], rows: b3 },
    bb3: { columns: ['nu', 'gtext'], rows: bb3 },
    book2: { columns: ['lvl', 'tit', 'id'], rows: contents },
    book22: { columns: ['id', 'NASS'], rows: pages },
    vz: { columns: ['booknum', 'ChapterNum', 'verseNum', 'VERSE', 'yasoiaa', 'hiah', 'sara', 'engil', 'kelv', 'world'],
          rows: verses },
  };
}
