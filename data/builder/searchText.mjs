// The search text of a verse (Table1.CompleteAya): the Uthmani verse as a user types it on an Arabic keyboard.
//
// Steps, in this order:
//  1. Drop the vowel marks and the madda sign (U+064B-U+0653, U+0656-U+065F), the Qur'anic small marks and pause signs
//     (U+0610-U+061A, U+06D6-U+06ED except the two small letters below), the rub el hizb and sajdah signs.
//     U+06E7 (small high yeh, as in Ibrahim) becomes a written yeh; U+06E5/U+06E6 (the small waw and yeh that
//     lengthen a pronoun) are dropped.
//  2. A hamza written above or below its seat joins the seat: alef, waw, yeh, alef maksura and a bare tatweel
//     become أ إ ؤ ئ. Remaining tatweels go.
//  3. Alef wasla (ٱ) is a plain alef; a hamza followed by alef (ءا) is alef madda (آ), as in آمنوا and القرآن.
//  4. The superscript alef (U+0670) becomes a written alef (كتاب, العالمين), except where common spelling has
//     none: after alef maksura (على), in "وٰة" where the waw is the alef's seat (الصلاة), and in the few words
//     listed in kSpelledWithoutAlef (هذا, ذلك, الرحمن ...).
//  5. Blanks of any width become one space; no blank at either end.
const kDropped = /[\u064B-\u0653\u0656-\u065F\u0610-\u061A\u06D6-\u06E4\u06E8-\u06ED\u06DE\u06E9\u06E5\u06E6]/gu;
const kSpelledWithoutAlef = ['هذا', 'هذه', 'هذان', 'هذين', 'ذلك', 'إله', 'اله', 'الرحمن', 'رحمن', 'لكن', 'أولئك',
                             'اولئك', 'هؤلاء', 'هاؤم'];
const kDagger = '\u0670';

function joinHamza(text) {
  return text
    .replace(/\u0627\u0654/gu, '\u0623')
    .replace(/\u0627\u0655/gu, '\u0625')
    .replace(/\u0648\u0654/gu, '\u0624')
    .replace(/[\u064A\u0649\u0640]\u0654/gu, '\u0626')
    .replace(/[\u0654\u0655]/gu, '\u0621')
    .replace(/\u0640/gu, '');
}

function writeSuperscriptAlef(word) {
  if (!word.includes(kDagger)) return word;
  const withoutAlef = word.replaceAll(kDagger, '');
  if (kSpelledWithoutAlef.some((stem) => withoutAlef.includes(stem))) return withoutAlef;
  return word
    .replace(/\u0649\u0670/gu, '\u0649')
    .replace(/\u0648\u0670\u0629/gu, '\u0627\u0629')
    .replaceAll(kDagger, '\u0627');
}

export function verseSearchText(uthmani) {
  const marked = joinHamza(uthmani.replace(/\u06E7/gu, '\u064A').replace(kDropped, ''));
  const plain = marked.replace(/\u0671/gu, '\u0627').replace(/\u0621\u0627/gu, '\u0622');
  return plain.split(/\s+/u).filter((w) => w.length > 0).map(writeSuperscriptAlef).join(' ');
}
