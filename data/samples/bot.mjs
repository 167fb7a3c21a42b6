// Sample canned texts and bot lists. Category ids start at 15, the id the saved-text editor files texts under
// before a category is chosen. Rich-text columns are made from the plain text by the builder's RTF writer.
import { plainToRtf } from '../builder/rtf.mjs';

const kSavedTexts = [
  ['15', 'نص تجريبي لإعلان أول في الغرفة.'],
  ['15', 'نص تجريبي لإعلان ثان.'],
  ['15', 'نص تجريبي مكرر في فئتين.'],
  ['16', 'نص تجريبي مكرر في فئتين.'],
  ['16', "نص تجريبي فيه 'اقتباس' و100%."],
];

const kGreetings = ['أهلا وسهلا يا %u في غرفة %r (نص تجريبي)', 'مرحبا %u (نص تجريبي)', 'مرحبا %u (نص تجريبي)'];

export const tables = {
  TB3: {
    columns: ['ID', 'Word', 'answer'],
    rows: [[1, 'السلام عليكم', 'وعليكم السلام يا %u (رد تجريبي)'], [2, 'مرحبا', 'أهلا بك يا %u (رد تجريبي)'],
           [3, 'مرحبا', 'رد تجريبي ثان للكلمة نفسها'], [4, "it's", "reply with 'quotes' and 100%"]],
  },
  TB4: {
    columns: ['id', 'wordd', 'answerr'],
    rows: [[1, 'تجربة', 'رد تجريبي على عبارتك'], [2, 'وقت الدرس', 'نص تجريبي: يبدأ الدرس بعد قليل']],
  },
  Tb7: {
    columns: ['ID', 'DataRecd', 'Namedd'],
    rows: [[15, 'إعلانات تجريبية', null], [16, 'تذكير تجريبي', null], [17, 'فئة تجريبية فارغة', null]],
  },
  TB5: {
    columns: ['Namedd', 'Data', 'DataRec'],
    rows: kSavedTexts.map(([category, text]) => [category, plainToRtf(text, { colour: [0, 128, 0] }), text]),
  },
  TB6: {
    columns: ['gre', 'gree'],
    rows: kGreetings.map((text) => [text, plainToRtf(text, { colour: [255, 0, 255], bold: true })]),
  },
  Tb8: { columns: ['Redot'], rows: [['TestNick1'], ['testnick1'], ['Test_Nick%']] },
  Tb9: { columns: ['Bounce'], rows: [['KickedNick']] },
  Tb10: { columns: ['friend'], rows: [['FriendNick'], ["O'Friend"]] },
  Tb11: { columns: ['badword'], rows: [['كلمة_ممنوعة'], ['spam'], ['100%']] },
};
