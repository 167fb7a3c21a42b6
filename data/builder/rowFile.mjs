// Rows for the loader, which inserts them through bound parameters: no value ever becomes part of SQL text.
// Format, per table:  "TABLE <name> <column>...\n"  "ROWS <count>\n"  then count x columns values, each one of
//   "N\n" (Null)   "I<integer>\n"   "R<real>\n"   "S<byte length>\n<UTF-8 bytes>\n"
import { closeSync, openSync, writeSync } from 'node:fs';

function encodeValue(value) {
  if (value === null || value === undefined) return 'N\n';
  if (typeof value === 'number') {
    if (!Number.isFinite(value)) throw new Error(`not a finite number: ${value}`);
    return Number.isInteger(value) ? `I${value}\n` : `R${value}\n`;
  }
  const text = String(value);
  return `S${Buffer.byteLength(text, 'utf8')}\n${text}\n`;
}

export function writeRowFile(file, tables) {
  const fd = openSync(file, 'w');
  try {
    for (const [table, { columns, rows }] of Object.entries(tables)) {
      writeSync(fd, `TABLE ${table} ${columns.join(' ')}\nROWS ${rows.length}\n`);
      let chunk = '';
      for (const row of rows) {
        if (row.length !== columns.length) {
          throw new Error(`${table}: a row has ${row.length} values for ${columns.length} columns`);
        }
        for (const value of row) chunk += encodeValue(value);
        if (chunk.length > 1 << 20) {
          writeSync(fd, chunk);
          chunk = '';
        }
      }
      writeSync(fd, chunk);
    }
  } finally {
    closeSync(fd);
  }
}

// The folded page texts of the scanned books (<book>_norm), filled from their pages by the loader's ReplaceString.
export function normFillSql(schemaSql) {
  const books = [...schemaSql.matchAll(/CREATE TABLE (\w+)_norm /g)].map((m) => m[1]);
  return books.map((book) => `INSERT INTO ${book}_norm (id, norm) SELECT id, ReplaceString(NASS) FROM ${book};\n`).join('');
}

// The external-content full-text indexes of the schema, filled once the tables hold their rows.
export function ftsRebuildSql(schemaSql) {
  const names = [...schemaSql.matchAll(/CREATE VIRTUAL TABLE (\w+) USING fts5/g)].map((m) => m[1]);
  return names.map((name) => `INSERT INTO ${name} (${name}) VALUES ('rebuild');\n`).join('');
}
