// Sample library: doubts-and-replies topics and articles, and ten small books (the tenth a dictionary) with
// tables of contents on three levels. Placeholders only, written with the letter forms the search folds
// (hamza on alef, heh and teh marbuta, alef maksura, vowel marks) and with repeated titles, Nulls, quotes, "%".
const kTopics = [[1, 1, 'موضوع تجريبي أول'], [2, 2, 'موضوع تجريبي ثان'], [3, 3, 'موضوع تجريبي بلا مقالات']];

const kArticles = [
  [1, 'مقالة تجريبية أولى', 1, 'نص تجريبي لمقالة: شُبهة تجريبية ثم الرد عليها في فقرات.\nفقرة ثانية من الرد.'],
  [2, 'مقالة تجريبية مكررة', 1, 'نص تجريبي لمقالة ذات عنوان مكرر.'],
  [3, 'مقالة تجريبية مكررة', 2, 'نص تجريبي آخر بالعنوان نفسه في موضوع آخر.'],
  [4, 'مقالة تجريبية فارغة', 2, null],
  [5, "مقالة فيها 'اقتباس'", 2, "نص تجريبي فيه 'اقتباس' و100% وشرطة_سفلية."],
  [6, 'مقالة تجريبية بلا موضوع', 9, 'نص تجريبي لمقالة موضوعها غير موجود.'],
];

// Headings: [level, title, page]. Titles repeat on purpose (same text, other parent).
const kContents = [
  [1, 'الباب الأول: مقدمة تجريبية', 1],
  [2, 'الفصل الأول', 2],
  [3, 'مسألة تجريبية', 3],
  [3, 'مسألة تجريبية', 4],
  [2, 'الفصل الثاني', 5],
  [1, 'الباب الثاني', 6],
  [2, 'الفصل الأول', 7],
  [3, 'مسألة في آخر الباب', 8],
  [1, 'الباب الثالث: خاتمة تجريبية', 10],
];
const kPageCount = 12;

function pageText(book, id) {
  return `نص تجريبي: الصفحة ${id} من الكتاب ${book}.\n` +
         'فقرة فيها كلمات بصور مختلفة: أحمد وإيمان ومدرسه ومدرسة ومستشفى وسُئِلَ ومُؤْمِنُونَ وTovimo وعلا~مة و50% و\'قول\'.\n' +
         `فقرة ختامية للصفحة ${id}.`;
}

// link is the contents column that names a page: 'nu' (pages carry nu = 100 + their place) or 'id'. Page ids run
// from firstId without gaps: 1 minus the book's page offset, so a page number plus the offset is its row.
function book(tocTable, pageTable, link, pageExtras = [], firstId = 1) {
  const pageId = (page) => firstId + page - 1;
  const pageLink = (page) => (link === 'nu' ? 100 + page : pageId(page));
  const pages = [];
  for (let page = 1; page <= kPageCount; ++page) {
    const extras = { nu: pageLink(page), part: 1 + Math.floor((page - 1) / 6), Page: 200 + page };
    pages.push([pageId(page), pageText(pageTable, pageId(page)), ...pageExtras.map((c) => extras[c])]);
  }
  return {
    [tocTable]: { columns: ['lvl', 'tit', link], rows: kContents.map(([lvl, tit, page]) => [lvl, tit, pageLink(page)]) },
    [pageTable]: { columns: ['id', 'NASS', ...pageExtras], rows: pages },
  };
}

// The dictionary: one entry per page; one entry is a single word, which the whole-text match finds.
function dictionary() {
  const words = ['كتب', 'قرأ', 'علم', 'سمع', 'نظر'];
  const pages = words.map((w, i) => [i + 1, `نص تجريبي لمادة ${w} : معنى تجريبي للمادة ${w} وأمثلة.`]);
  pages.push([words.length + 1, 'عرب']);
  return {
    book10: { columns: ['lvl', 'tit', 'id'], rows: [...words, 'عرب'].map((w, i) => [1, w, i + 1]) },
    book100: { columns: ['id', 'NASS'], rows: pages },
  };
}

export const tables = {
  TB1: { columns: ['id', 'gid', 'gtext'], rows: kTopics },
  TB2: { columns: ['id', 'tname', 'gid', 'DataDis'], rows: kArticles },
  ...book('book1', 'book11', 'nu', ['nu'], 0),
  ...book('book2', 'book22', 'id', [], 0),
  ...book('book3', 'book33', 'id'),
  ...book('book4', 'book44', 'nu', ['nu'], 0),
  ...book('mnhag', 'mnhag1', 'id', ['part', 'Page']),
  ...book('ftawa1', 'ftawa2', 'id', [], 2),
  ...book('book7', 'book77', 'nu', ['nu']),
  ...book('book8', 'book88', 'id'),
  ...book('book9', 'book99', 'id'),
  ...dictionary(),
};
