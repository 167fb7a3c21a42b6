// The Bible books (names and abbreviations are reference data, not text), placeholder verses for the Arabic and
// World English columns, a sample commentary and sample verse collections. The King James text in column kelv
// comes from Debian's bible-kjv-text.
// [booknum, book, ArabicName, EnglishName (as the King James reader names it), Type]
export const kBooks = [
  [1, 'Gn', 'التكوين', 'Genesis'], [2, 'Ex', 'الخروج', 'Exodus'], [3, 'Lv', 'اللاويين', 'Leviticus'],
  [4, 'Nm', 'العدد', 'Numbers'], [5, 'Dt', 'التثنية', 'Deuteronomy'], [6, 'Jos', 'يشوع', 'Joshua'],
  [7, 'Jgs', 'القضاة', 'Judges'], [8, 'Ru', 'راعوث', 'Ruth'], [9, '1Sm', 'صموئيل الأول', '1 Samuel'],
  [10, '2Sm', 'صموئيل الثاني', '2 Samuel'], [11, '1Kgs', 'الملوك الأول', '1 Kings'],
  [12, '2Kgs', 'الملوك الثاني', '2 Kings'], [13, '1Chr', 'أخبار الأيام الأول', '1 Chronicles'],
  [14, '2Chr', 'أخبار الأيام الثاني', '2 Chronicles'], [15, 'Ezr', 'عزرا', 'Ezra'],
  [16, 'Neh', 'نحميا', 'Nehemiah'], [17, 'Est', 'أستير', 'Esther'], [18, 'Jb', 'أيوب', 'Job'],
  [19, 'Ps', 'المزامير', 'Psalms'], [20, 'Prv', 'الأمثال', 'Proverbs'], [21, 'Eccl', 'الجامعة', 'Ecclesiastes'],
  [22, 'Sg', 'نشيد الأنشاد', 'Song of Solomon'], [23, 'Is', 'إشعياء', 'Isaiah'], [24, 'Jer', 'إرميا', 'Jeremiah'],
  [25, 'Lam', 'مراثي إرميا', 'Lamentations'], [26, 'Ez', 'حزقيال', 'Ezekiel'], [27, 'Dn', 'دانيال', 'Daniel'],
  [28, 'Hos', 'هوشع', 'Hosea'], [29, 'Jl', 'يوئيل', 'Joel'], [30, 'Am', 'عاموس', 'Amos'],
  [31, 'Ob', 'عوبديا', 'Obadiah'], [32, 'Jon', 'يونان', 'Jonah'], [33, 'Mi', 'ميخا', 'Micah'],
  [34, 'Na', 'ناحوم', 'Nahum'], [35, 'Hb', 'حبقوق', 'Habakkuk'], [36, 'Zep', 'صفنيا', 'Zephaniah'],
  [37, 'Hg', 'حجي', 'Haggai'], [38, 'Zec', 'زكريا', 'Zechariah'], [39, 'Mal', 'ملاخي', 'Malachi'],
  [40, 'Mt', 'متى', 'Matthew'], [41, 'Mk', 'مرقس', 'Mark'], [42, 'Lk', 'لوقا', 'Luke'], [43, 'Jn', 'يوحنا', 'John'],
  [44, 'Acts', 'أعمال الرسل', 'Acts'], [45, 'Rom', 'رومية', 'Romans'],
  [46, '1Cor', 'كورنثوس الأولى', '1 Corinthians'], [47, '2Cor', 'كورنثوس الثانية', '2 Corinthians'],
  [48, 'Gal', 'غلاطية', 'Galatians'], [49, 'Eph', 'أفسس', 'Ephesians'], [50, 'Phil', 'فيلبي', 'Philippians'],
  [51, 'Col', 'كولوسي', 'Colossians'], [52, '1Thes', 'تسالونيكي الأولى', '1 Thessalonians'],
  [53, '2Thes', 'تسالونيكي الثانية', '2 Thessalonians'], [54, '1Tm', 'تيموثاوس الأولى', '1 Timothy'],
  [55, '2Tm', 'تيموثاوس الثانية', '2 Timothy'], [56, 'Ti', 'تيطس', 'Titus'], [57, 'Phlm', 'فليمون', 'Philemon'],
  [58, 'Heb', 'العبرانيين', 'Hebrews'], [59, 'Jas', 'يعقوب', 'James'], [60, '1Pt', 'بطرس الأولى', '1 Peter'],
  [61, '2Pt', 'بطرس الثانية', '2 Peter'], [62, '1Jn', 'يوحنا الأولى', '1 John'], [63, '2Jn', 'يوحنا الثانية', '2 John'],
  [64, '3Jn', 'يوحنا الثالثة', '3 John'], [65, 'Jude', 'يهوذا', 'Jude'], [66, 'Rv', 'رؤيا يوحنا', 'Revelation'],
].map((row) => [...row, row[0] >= 40 ? 'New' : 'old']);

// Chapters the small fixture takes from the King James text: [booknum, chapter].
export const kFixtureChapters = [[1, 1], [1, 2], [1, 3], [19, 23], [43, 1], [43, 3], [66, 22]];

const kArabicColumns = ['VERSE', 'yasoiaa', 'hiah', 'sara', 'engil'];

function arabicPlaceholder(column, book, chapter, verse) {
  return `نص تجريبي (${column}): ${kBooks[book - 1][2]} ${chapter}:${verse}`;
}

// Placeholder texts by verse: { "book:chapter:verse": { column: text } }.
export function placeholderVerses() {
  const texts = {};
  const put = (book, chapter, verse, column, text) => {
    const key = `${book}:${chapter}:${verse}`;
    texts[key] = { ...texts[key], [column]: text };
  };
  for (const [book, chapter, last] of [[1, 1, 31], [19, 23, 6], [43, 3, 36]]) {
    for (let verse = 1; verse <= last; ++verse) put(book, chapter, verse, 'VERSE', arabicPlaceholder('VERSE', book, chapter, verse));
  }
  for (const [book, chapter, verse] of [[1, 1, 1], [1, 1, 2], [1, 1, 3], [43, 3, 16]]) {
    for (const column of kArabicColumns.slice(1)) put(book, chapter, verse, column, arabicPlaceholder(column, book, chapter, verse));
  }
  put(19, 23, 1, 'VERSE', "نص تجريبي فيه 'اقتباس' و100% وشرطة_سفلية: المزامير 23:1");
  put(1, 1, 1, 'world', 'Sample text (World English placeholder): Genesis 1:1');
  return texts;
}

function commentaryEntries() {
  const chapters = [[1, 1], [1, 1], [1, 2], [1, 3], [19, 23], [43, 1], [43, 3]];
  const rows = [];
  for (let id = 1; rows.length < 30; ++id) {
    if (id === 4) continue;  // a gap: entry numbers and positions part from here on
    const [book, chapter] = chapters[rows.length % chapters.length];
    rows.push([id, book, chapter,
               `نص تجريبي للشرح رقم ${id} على ${kBooks[book - 1][2]} ${chapter}.\nفقرة ثانية من الشرح التجريبي.`]);
  }
  return rows;
}

export const tables = {
  bible: { columns: ['booknum', 'book', 'ArabicName', 'EnglishName', 'Type'], rows: kBooks },
  kormel: { columns: ['id', 'booknum', 'ChapterNum', 'tafsir'], rows: commentaryEntries() },
  biblecol: {
    columns: ['BibleCollectionID', 'BibleCollection'],
    rows: [[1, 'مجموعة تجريبية'], [2, 'مجموعة تجريبية'], [3, "مجموعة 100% 'تجريبية'"]],
  },
  biblecol2: {
    columns: ['BibleCollectionID', 'booknum', 'ChapterNum', 'verseNum'],
    rows: [[1, 1, 1, 1], [1, 1, 1, 2], [1, 43, 3, 16], [2, 19, 23, 1], [9, 1, 1, 3]],
  },
};
