// Sample commentaries of a few verses: placeholders with the structure the verse view colours (spans between
// "(" and ")", an unclosed "(", nested brackets, line breaks). Every other verse has no commentary (Null).
function commentary(name, sura, aya, body) {
  return `نص تجريبي: ${name} للآية ${aya} من السورة ${sura}.\n${body}`;
}

function sample(sura, aya, bodies) {
  return [commentary('التفسير الأول', sura, aya, bodies[0]), commentary('التفسير الثاني', sura, aya, bodies[1]),
          bodies[2] === null ? null : commentary('أسباب النزول', sura, aya, bodies[2]),
          commentary('التفسير الثالث', sura, aya, bodies[3])];
}

const kSpan = 'فقرة أولى (عبارة بين قوسين) ثم فقرة ثانية (عبارة أخرى) في الختام.';

export const commentaries = {
  '1:1': sample(1, 1, [kSpan, kSpan, 'لا سبب نزول في هذا النص التجريبي.', kSpan]),
  '1:2': sample(1, 2, ['قوسان مفتوحان (أول (ثان ثم إغلاق واحد) وما بعده.', kSpan, null, kSpan]),
  '1:3': sample(1, 3, [kSpan, 'نص بلا أقواس.', null, kSpan]),
  '1:4': sample(1, 4, [kSpan, kSpan, null, kSpan]),
  '1:5': sample(1, 5, [kSpan, kSpan, null, kSpan]),
  '1:6': sample(1, 6, [kSpan, kSpan, null, kSpan]),
  '1:7': sample(1, 7, ['عبارة مغلقة (هنا) ثم قوس مفتوح (إلى آخر النص بلا إغلاق', kSpan, null, kSpan]),
  '2:1': sample(2, 1, [kSpan, kSpan, null, kSpan]),
  '2:255': sample(2, 255, [`${kSpan}\n${kSpan}\n${kSpan}`, kSpan, 'نص تجريبي بعلامة 100% وشرطة_سفلية و\'اقتباس\'.',
                           kSpan]),
  '112:1': sample(112, 1, [kSpan, kSpan, 'نص تجريبي لسبب النزول (مثال).', kSpan]),
};
