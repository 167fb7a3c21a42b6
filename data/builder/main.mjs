// Writes the text database Tovimo.dll: the schema, the Qur'an, the Bible, the samples of data/samples and, for
// benchmarks, synthetic bulk. The work is skipped when a stamp of every input matches the previous build's.
//   node data/builder/main.mjs --out FILE --deps DIR --loader EXE [--fixture] [--bench] [--offline]
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

import { benchTables } from './bench.mjs';
import { kVerseColumns, verseRows } from './bibleVerses.mjs';
import { fetchTarball, kingJamesText, kQuranJson, kQuranMeta, unpack } from './deps.mjs';
import { parseKingJames } from './kjv.mjs';
import { kQuranJsonMembers, kQuranMetaMembers, kTable1Columns, quranRows } from './quran.mjs';
import { ftsRebuildSql, normFillSql, writeRowFile } from './rowFile.mjs';

const kDataDir = path.dirname(path.dirname(fileURLToPath(import.meta.url)));

async function sampleTables() {
  const tables = {};
  for (const name of ['hadith', 'library', 'bible', 'bot', 'prayer']) {
    Object.assign(tables, (await import(path.join(kDataDir, 'samples', `${name}.mjs`))).tables);
  }
  return tables;
}

function sourceFiles() {
  const files = [path.join(kDataDir, 'schema.sql')];
  for (const dir of ['builder', 'samples']) {
    for (const name of readdirSync(path.join(kDataDir, dir)).sort()) files.push(path.join(kDataDir, dir, name));
  }
  return files;
}

function stampOf(mode, inputs) {
  const hash = createHash('sha256').update(`mode ${mode}\n`);
  for (const input of inputs) hash.update(input);
  return hash.digest('hex');
}

async function main() {
  const { values } = parseArgs({
    options: {
      out: { type: 'string' }, deps: { type: 'string' }, loader: { type: 'string' },
      fixture: { type: 'boolean', default: false }, bench: { type: 'boolean', default: false },
      offline: { type: 'boolean', default: false },
    },
  });
  if (!values.out || !values.deps || !values.loader) throw new Error('--out, --deps and --loader are required');
  const mode = values.bench ? 'bench' : values.fixture ? 'fixture' : 'full';
  const offline = values.offline;

  const quranJsonTgz = fetchTarball(values.deps, kQuranJson, { offline });
  const quranMetaTgz = fetchTarball(values.deps, kQuranMeta, { offline });
  const kingJames = mode === 'bench' ? '' : kingJamesText();
  const stamp = stampOf(mode, [...sourceFiles(), quranJsonTgz, quranMetaTgz, values.loader].map((f) => readFileSync(f))
    .concat([Buffer.from(kingJames)]));
  const stampFile = `${values.out}.stamp`;
  if (existsSync(values.out) && existsSync(stampFile) && readFileSync(stampFile, 'utf8').trim() === stamp) {
    console.log(`make-database: ${values.out} is up to date`);
    return;
  }

  const quranJsonDir = unpack(values.deps, quranJsonTgz, kQuranJsonMembers);
  const quranMetaDir = unpack(values.deps, quranMetaTgz, kQuranMetaMembers);
  const { commentaries } = await import(path.join(kDataDir, 'samples', 'quran.mjs'));
  const { placeholderVerses, kFixtureChapters } = await import(path.join(kDataDir, 'samples', 'bible.mjs'));

  const tables = await sampleTables();
  tables.Table1 = { columns: kTable1Columns, rows: await quranRows(quranJsonDir, quranMetaDir, commentaries) };
  if (mode === 'bench') {
    Object.assign(tables, benchTables());
  } else {
    const chapters = mode === 'fixture' ? kFixtureChapters : null;
    tables.vz = { columns: kVerseColumns, rows: verseRows(parseKingJames(kingJames), placeholderVerses(), chapters) };
  }

  const schemaFile = path.join(kDataDir, 'schema.sql');
  const work = `${values.out}.building`;
  mkdirSync(path.dirname(values.out), { recursive: true });
  const rowsFile = `${work}.rows`;
  const indexFile = `${work}.indexes.sql`;
  writeRowFile(rowsFile, tables);
  const schemaSql = readFileSync(schemaFile, 'utf8');
  writeFileSync(indexFile, normFillSql(schemaSql) + ftsRebuildSql(schemaSql));
  rmSync(work, { force: true });
  try {
    execFileSync(values.loader, [work, schemaFile, rowsFile, indexFile], { stdio: 'inherit' });
  } catch (error) {
    rmSync(work, { force: true });
    throw error;
  } finally {
    rmSync(rowsFile, { force: true });
    rmSync(indexFile, { force: true });
  }
  // A log or journal a program left beside the old file (one ended without closing it) belongs to that file:
  // SQLite would replay it into the new one.
  for (const leftover of ['-wal', '-shm', '-journal']) rmSync(values.out + leftover, { force: true });
  renameSync(work, values.out);
  writeFileSync(stampFile, `${stamp}\n`);
  console.log(`make-database: wrote ${values.out}`);
}

main().catch((error) => {
  console.error(`make-database: ${error.message}`);
  process.exit(1);
});
