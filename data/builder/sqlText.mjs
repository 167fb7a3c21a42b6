// SQL text for the loader. Every value is written as a literal with its quotes doubled, so any sample text,
// quotes and "%" included, arrives in the database exactly as written.
const kRowsPerStatement = 400;

export function literal(value) {
  if (value === null || value === undefined) return 'NULL';
  if (typeof value === 'number') {
    if (!Number.isFinite(value)) throw new Error(`not a finite number: ${value}`);
    return String(value);
  }
  return `'${String(value).replaceAll("'", "''")}'`;
}

// INSERT statements for rows given as arrays in the order of columns.
export function* insertStatements(table, columns, rows) {
  const head = `INSERT INTO ${table} (${columns.join(', ')}) VALUES\n`;
  for (let start = 0; start < rows.length; start += kRowsPerStatement) {
    const chunk = rows.slice(start, start + kRowsPerStatement);
    for (const row of chunk) {
      if (row.length !== columns.length) {
        throw new Error(`${table}: a row has ${row.length} values for ${columns.length} columns`);
      }
    }
    yield head + chunk.map((row) => `(${row.map(literal).join(', ')})`).join(',\n') + ';\n';
  }
}

// The external-content full-text indexes of the schema, filled once the tables hold their rows.
export function ftsRebuildStatements(schemaSql) {
  const names = [...schemaSql.matchAll(/CREATE VIRTUAL TABLE (\w+) USING fts5/g)].map((m) => m[1]);
  return names.map((name) => `INSERT INTO ${name} (${name}) VALUES ('rebuild');\n`);
}
