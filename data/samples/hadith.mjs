// Sample hadith collections: placeholders with the structure of the real ones (kitabs, chapters, numbers,
// grades, graders, commentaries with "#...@" spans) and the cases the readers must survive: a repeated kitab
// number, a hadith whose kitab is missing, a kitab without hadiths, Nulls, quotes, "%" and "_", repeated
// chapter titles, empty tables, a graded table whose first id is 7.
//
// Collection titles as the samples use them (bk.masdare names the b1 collection by its title):
export const kSourceTitles = {
  b1: 'صحيح البخاري', m1: 'صحيح مسلم', b3: 'سنن أبي داود', b4: 'سنن الترمذي', b5: 'سنن النسائي',
  b6: 'سنن ابن ماجه', b7: 'موطأ مالك', b8: 'مسند أحمد', b9: 'سنن الدارمي',
};
const kHonorific = 'صلى الله عليه وسلم';
const kSourceColumns = ['id', 'nu', 'TNamed', 'taraf'];

function hadithText(table, id) {
  return `نص تجريبي: الحديث ${id} من ${kSourceTitles[table]}، عن النبي ${kHonorific} متن تجريبي.`;
}

// Three kitabs of three hadiths each, numbered from 1.
function regularCollection(table) {
  const kitabs = [];
  const hadiths = [];
  for (let k = 1; k <= 3; ++k) {
    kitabs.push([k, `كتاب تجريبي ${k} من ${kSourceTitles[table]}`]);
    for (let h = 1; h <= 3; ++h) {
      const id = (k - 1) * 3 + h;
      hadiths.push([id, k, `باب تجريبي ${id}`, hadithText(table, id)]);
    }
  }
  return { kitabs, hadiths };
}

function firstCollection() {
  const { kitabs, hadiths } = regularCollection('b1');
  kitabs.push([2, 'كتاب تجريبي ثان بالرقم نفسه'], [4, 'كتاب تجريبي بلا أحاديث']);
  hadiths.push(
    [10, 99, 'باب تجريبي لكتاب غير موجود', hadithText('b1', 10)],
    [11, 1, null, hadithText('b1', 11)],
    [12, 1, 'باب تجريبي بلا نص', null],
    [13, 2, 'باب تجريبي مكرر', `نص تجريبي فيه 'اقتباس' و100% وشرطة_سفلية، ${kHonorific}.`],
    [14, 2, 'باب تجريبي مكرر', hadithText('b1', 14)],
    [40000, 3, 'باب تجريبي برقم كبير', hadithText('b1', 40000)],
  );
  return { kitabs, hadiths };
}

function commentaries(hadiths) {
  const rows = hadiths.filter(([, , , taraf]) => taraf !== null)
    .map(([id]) => [id, `نص تجريبي لشرح الحديث ${id}: تمهيد ثم #عبارة مميزة@ ثم تتمة و#عبارة ثانية@ في الختام. قَالَ (بيان تجريبي).`]);
  rows.push([12, null]);
  return rows;
}

const sources = {};
for (const table of Object.keys(kSourceTitles)) sources[table] = regularCollection(table);
sources.b1 = firstCollection();
sources.b8 = { kitabs: [], hadiths: [] };

const kKitabTable = { b1: 'bb1', m1: 'mm1', b3: 'bb3', b4: 'bb4', b5: 'bb5', b6: 'bb6', b7: 'bb7', b8: 'bb8',
                      b9: 'bb9' };
const kCommentaryTable = { b1: 'ch1', m1: 'ch2', b3: 'ch3', b4: 'ch4', b5: 'ch5', b6: 'ch6', b7: 'ch7' };

// Graded editions: c1..c4 of b3..b6 and c5 of b9. Each graded text holds its source hadith's whole text with more
// text around it, so the grade lookup by "contains" finds it; the b3 hadith 2 is left out to give one miss.
function gradedEdition(source, extraColumns) {
  return sources[source].hadiths.filter(([id]) => !(source === 'b3' && id === 2)).map(([id, , , taraf]) => {
    const nass = `زيادة تجريبية قبل النص. ${taraf} زيادة تجريبية بعد النص.`;
    const grade = id % 3 === 0 ? 'ضعيف (تخريج تجريبي)' : 'صحيح (تخريج تجريبي)';
    const extras = { part: String(1 + (id % 2)), Page: String(100 + id), nu: id, taraf };
    return [id, nass, grade, ...extraColumns.map((c) => extras[c])];
  });
}

function gradedCollection(table, firstId, count) {
  const rows = [];
  for (let i = 0; i < count; ++i) {
    const id = firstId + i;
    rows.push([id, `نص تجريبي: الحديث ${id} من المجموعة ${table}، قال ${kHonorific}: متن تجريبي.`,
               i === 1 ? 'حسن (تخريج تجريبي)' : 'صحيح (تخريج تجريبي)']);
  }
  return rows;
}

const graded = {
  c1: { columns: ['id', 'NASS', 'tak', 'part', 'Page'], rows: gradedEdition('b3', ['part', 'Page']) },
  c2: { columns: ['id', 'NASS', 'tak', 'part', 'Page'], rows: gradedEdition('b4', ['part', 'Page']) },
  c3: { columns: ['id', 'NASS', 'tak', 'nu'], rows: gradedEdition('b5', ['nu']) },
  c4: { columns: ['id', 'NASS', 'tak', 'nu', 'part', 'Page'], rows: gradedEdition('b6', ['nu', 'part', 'Page']) },
  c5: { columns: ['id', 'NASS', 'tak', 'nu', 'taraf'], rows: gradedEdition('b9', ['nu', 'taraf']) },
};
for (let n = 6; n <= 14; ++n) {
  graded[`c${n}`] = { columns: ['id', 'NASS', 'tak'], rows: gradedCollection(`c${n}`, n === 9 ? 7 : 1, 4) };
}
graded.c10.rows = [];
graded.c6.rows.push([5, 'نص تجريبي بلا حكم.', null], [6, null, 'صحيح (تخريج تجريبي)']);
graded.c13.rows.push([5, 'نص تجريبي فيه 50% و_شرطة و\'اقتباس\'.', 'صحيح (تخريج تجريبي)']);

const bk = [
  [`نص تجريبي منقول من مصدر مذكور، ${kHonorific}.`, 'مصدر تجريبي', 'صحيح', '15', 'محدث تجريبي', 'راو تجريبي'],
  [sources.b1.hadiths[0][3], kSourceTitles.b1, 'صحيح', '1', 'محدث تجريبي', 'راو تجريبي'],
  ['نص تجريبي ثان منقول بلا محدث.', 'مصدر تجريبي', 'حسن', '16', '', 'راو تجريبي آخر'],
];

export const tables = { bk: { columns: ['NASS', 'masdare', 'daraja', 'nu', 'mohadith', 'rawi'], rows: bk } };
for (const [table, { kitabs, hadiths }] of Object.entries(sources)) {
  tables[table] = { columns: kSourceColumns, rows: hadiths };
  tables[kKitabTable[table]] = { columns: ['nu', 'gtext'], rows: kitabs };
  if (kCommentaryTable[table]) {
    tables[kCommentaryTable[table]] = { columns: ['id', 'charh'], rows: commentaries(hadiths) };
  }
}
Object.assign(tables, graded);
