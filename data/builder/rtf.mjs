// Rich text for the sample rows that store RTF (saved texts, greetings), in the form a RichEdit box reads:
// every non-ASCII character as \uN? so the file stays ASCII, right-to-left paragraphs.
function escapeText(text) {
  let out = '';
  for (const ch of text) {
    const code = ch.codePointAt(0);
    if (ch === '\\' || ch === '{' || ch === '}') out += `\\${ch}`;
    else if (ch === '\n') out += '\\par\n';
    else if (code < 0x80) out += ch;
    else if (code <= 0xffff) out += `\\u${code > 0x7fff ? code - 0x10000 : code}?`;
    else throw new Error('characters beyond the basic plane are not used in samples');
  }
  return out;
}

export function plainToRtf(text, { colour = [0, 0, 0], sizePoints = 10, bold = false } = {}) {
  const [r, g, b] = colour;
  return '{\\rtf1\\ansi\\ansicpg1256\\deff0{\\fonttbl{\\f0\\fnil\\fcharset178 Tahoma;}}' +
         `{\\colortbl ;\\red${r}\\green${g}\\blue${b};}` +
         `\\rtlpar\\qr\\cf1\\f0\\fs${sizePoints * 2}${bold ? '\\b' : ''} ${escapeText(text)}\\par\n}`;
}
