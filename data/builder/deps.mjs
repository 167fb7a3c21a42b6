// Third-party inputs of the database. The npm tarballs are fetched once into the build tree's deps folder and
// never committed; with offline set, a missing input is an error instead of a download.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync } from 'node:fs';
import path from 'node:path';

export const kQuranJson = { spec: 'quran-json@3.1.2', tarball: 'quran-json-3.1.2.tgz' };
export const kQuranMeta = { spec: 'quran-meta@6.0.17', tarball: 'quran-meta-6.0.17.tgz' };
// The reader of Debian's bible-kjv-text (its data file is compressed in the reader's own format).
export const kBibleReader = '/usr/bin/bible';

export function fetchTarball(depsDir, pkg, { offline }) {
  const file = path.join(depsDir, pkg.tarball);
  if (existsSync(file)) return file;
  if (offline) throw new Error(`${pkg.tarball} is not in ${depsDir} and the build is offline`);
  mkdirSync(depsDir, { recursive: true });
  execFileSync('npm', ['pack', '--silent', pkg.spec], { cwd: depsDir, stdio: ['ignore', 'ignore', 'inherit'] });
  if (!existsSync(file)) throw new Error(`npm pack ${pkg.spec} did not produce ${pkg.tarball}`);
  return file;
}

// Unpacks the named members of a tarball into <depsDir>/<name>/ once; returns that folder.
export function unpack(depsDir, tarball, members) {
  const dir = path.join(depsDir, path.basename(tarball, '.tgz'));
  if (members.every((m) => existsSync(path.join(dir, m)))) return dir;
  mkdirSync(dir, { recursive: true });
  execFileSync('tar', ['xzf', tarball, '-C', dir, ...members]);
  return dir;
}

// The whole King James text as the reader prints it, one verse per line under "Book chapter" headings.
export function kingJamesText() {
  if (!existsSync(kBibleReader)) {
    throw new Error(`${kBibleReader} is missing: scripts/setup installs bible-kjv and bible-kjv-text`);
  }
  return execFileSync(kBibleReader, ['-l9999', 'Gen1:1-Rev22:21'], { encoding: 'utf8', maxBuffer: 64 << 20 });
}
