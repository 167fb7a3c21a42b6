-- Tovimo.dll: every table the program reads or edits.
--
-- Rules that hold for every table:
--  * Text columns compare without regard to case (COLLATE NOCASE), as the Jet file did.
--  * Ids are 64-bit integers. Tables the program adds rows to use INTEGER PRIMARY KEY AUTOINCREMENT, so an id is
--    never handed out twice; read-only tables keep their ids as plain columns, because their samples need gaps,
--    repeats and a first row that is not the smallest id.
--  * Table order is rowid order: rows come back in the order the builder inserted them. The file is never
--    vacuumed, which would renumber the implicit rowids.
--  * Column order matters where the program reads by position (Table1, TB2); elsewhere it follows the names.
--  * Word searches (like '%word%') have an FTS5 trigram index with external content, named <table>_fts. Its
--    rowid is the table's rowid; tables the program edits keep theirs current through triggers.

-- Qur'an ------------------------------------------------------------------------------------------------------

-- One row per verse, in the order of the text. Positions (0-based) are read: 2 Aya, 3 SuraName_ar, 5 Quran_AR,
-- 8 to 11 the four commentaries (8 the default one, 9 the third chooser entry, 10 the causes of revelation,
-- 11 the first entry).
CREATE TABLE Table1 (
  id          INTEGER PRIMARY KEY,          -- 0: the verse's place in the whole text, 1 to 6236
  Sura        INTEGER NOT NULL,             -- 1
  Aya         INTEGER NOT NULL,             -- 2
  SuraName_ar TEXT COLLATE NOCASE,          -- 3
  SuraName_en TEXT COLLATE NOCASE,          -- 4
  Quran_AR    TEXT COLLATE NOCASE,          -- 5: Uthmani text with its marks
  Quran_en    TEXT COLLATE NOCASE,          -- 6
  Page        INTEGER,                      -- 7: page of the 604-page Madina print
  Tafsir1     TEXT COLLATE NOCASE,          -- 8
  Tafsir2     TEXT COLLATE NOCASE,          -- 9
  Nuzul       TEXT COLLATE NOCASE,          -- 10
  Tafsir3     TEXT COLLATE NOCASE,          -- 11
  suraname_d  TEXT COLLATE NOCASE,          -- shown above the verse and posted with it
  CompleteAya TEXT COLLATE NOCASE,          -- the verse as a user types it (see data/builder/searchText.mjs)
  sound       TEXT COLLATE NOCASE           -- recitation address of the default reciter
);
CREATE INDEX Table1_sura_aya ON Table1 (Sura, Aya);
CREATE INDEX Table1_page ON Table1 (Page, id);
CREATE INDEX Table1_quran_ar ON Table1 (Quran_AR);
CREATE INDEX Table1_suraname_ar ON Table1 (SuraName_ar, Aya);
CREATE INDEX Table1_suraname_en ON Table1 (SuraName_en, Aya);
CREATE VIRTUAL TABLE Table1_fts USING fts5(CompleteAya, content='Table1', content_rowid='id', tokenize='trigram');

-- Bible -------------------------------------------------------------------------------------------------------

CREATE TABLE bible (
  booknum     INTEGER NOT NULL,
  book        TEXT COLLATE NOCASE,          -- short name, "Gn" for book 1
  ArabicName  TEXT COLLATE NOCASE,
  EnglishName TEXT COLLATE NOCASE,
  Type        TEXT COLLATE NOCASE           -- "old" or "New"
);
CREATE INDEX bible_booknum ON bible (booknum);
CREATE INDEX bible_book ON bible (book);

-- One row per verse, one column per translation that has a text.
CREATE TABLE vz (
  booknum    INTEGER NOT NULL,
  ChapterNum INTEGER NOT NULL,
  verseNum   INTEGER NOT NULL,
  VERSE      TEXT COLLATE NOCASE,
  yasoiaa    TEXT COLLATE NOCASE,
  hiah       TEXT COLLATE NOCASE,
  sara       TEXT COLLATE NOCASE,
  engil      TEXT COLLATE NOCASE,
  kelv       TEXT COLLATE NOCASE,           -- King James Version
  world      TEXT COLLATE NOCASE            -- World English
);
CREATE INDEX vz_verse ON vz (booknum, ChapterNum, verseNum);
CREATE VIRTUAL TABLE vz_fts USING fts5(VERSE, yasoiaa, hiah, sara, engil, kelv, world, content='vz',
                                       tokenize='trigram');

CREATE TABLE kormel (
  id         INTEGER NOT NULL,
  booknum    INTEGER,
  ChapterNum INTEGER,
  tafsir     TEXT COLLATE NOCASE
);
CREATE INDEX kormel_id ON kormel (id);
CREATE INDEX kormel_chapter ON kormel (booknum, ChapterNum);

-- The user's verse collections.
CREATE TABLE biblecol (
  BibleCollectionID INTEGER PRIMARY KEY AUTOINCREMENT,
  BibleCollection   TEXT COLLATE NOCASE
);
CREATE TABLE biblecol2 (
  BibleCollectionID INTEGER,
  booknum           INTEGER,
  ChapterNum        INTEGER,
  verseNum          INTEGER
);
CREATE INDEX biblecol2_collection ON biblecol2 (BibleCollectionID);

-- Hadith: nine source collections -------------------------------------------------------------------------------
-- Hadith tables b1, m1, b3..b9; kitab tables bb1, mm1, bb3..bb9; commentary tables ch1..ch7.

CREATE TABLE b1 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE TABLE m1 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE TABLE b3 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE TABLE b4 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE TABLE b5 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE TABLE b6 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE TABLE b7 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE TABLE b8 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE TABLE b9 (id INTEGER, nu INTEGER, TNamed TEXT COLLATE NOCASE, taraf TEXT COLLATE NOCASE);
CREATE INDEX b1_id ON b1 (id);
CREATE INDEX m1_id ON m1 (id);
CREATE INDEX b3_id ON b3 (id);
CREATE INDEX b4_id ON b4 (id);
CREATE INDEX b5_id ON b5 (id);
CREATE INDEX b6_id ON b6 (id);
CREATE INDEX b7_id ON b7 (id);
CREATE INDEX b8_id ON b8 (id);
CREATE INDEX b9_id ON b9 (id);
-- A hit of the hadith list search in these two is found again by its whole text (taraf = ? collate nocase).
CREATE INDEX b1_taraf ON b1 (taraf);
CREATE INDEX m1_taraf ON m1 (taraf);
CREATE VIRTUAL TABLE b1_fts USING fts5(taraf, content='b1', tokenize='trigram');
CREATE VIRTUAL TABLE m1_fts USING fts5(taraf, content='m1', tokenize='trigram');
CREATE VIRTUAL TABLE b3_fts USING fts5(taraf, content='b3', tokenize='trigram');
CREATE VIRTUAL TABLE b4_fts USING fts5(taraf, content='b4', tokenize='trigram');
CREATE VIRTUAL TABLE b5_fts USING fts5(taraf, content='b5', tokenize='trigram');
CREATE VIRTUAL TABLE b6_fts USING fts5(taraf, content='b6', tokenize='trigram');
CREATE VIRTUAL TABLE b7_fts USING fts5(taraf, content='b7', tokenize='trigram');
CREATE VIRTUAL TABLE b8_fts USING fts5(taraf, content='b8', tokenize='trigram');
CREATE VIRTUAL TABLE b9_fts USING fts5(taraf, content='b9', tokenize='trigram');

CREATE TABLE bb1 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE TABLE mm1 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE TABLE bb3 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE TABLE bb4 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE TABLE bb5 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE TABLE bb6 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE TABLE bb7 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE TABLE bb8 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE TABLE bb9 (nu INTEGER, gtext TEXT COLLATE NOCASE);
CREATE INDEX bb1_nu ON bb1 (nu);
CREATE INDEX mm1_nu ON mm1 (nu);
CREATE INDEX bb3_nu ON bb3 (nu);
CREATE INDEX bb4_nu ON bb4 (nu);
CREATE INDEX bb5_nu ON bb5 (nu);
CREATE INDEX bb6_nu ON bb6 (nu);
CREATE INDEX bb7_nu ON bb7 (nu);
CREATE INDEX bb8_nu ON bb8 (nu);
CREATE INDEX bb9_nu ON bb9 (nu);

CREATE TABLE ch1 (id INTEGER, charh TEXT COLLATE NOCASE);
CREATE TABLE ch2 (id INTEGER, charh TEXT COLLATE NOCASE);
CREATE TABLE ch3 (id INTEGER, charh TEXT COLLATE NOCASE);
CREATE TABLE ch4 (id INTEGER, charh TEXT COLLATE NOCASE);
CREATE TABLE ch5 (id INTEGER, charh TEXT COLLATE NOCASE);
CREATE TABLE ch6 (id INTEGER, charh TEXT COLLATE NOCASE);
CREATE TABLE ch7 (id INTEGER, charh TEXT COLLATE NOCASE);
CREATE INDEX ch1_id ON ch1 (id);
CREATE INDEX ch2_id ON ch2 (id);
CREATE INDEX ch3_id ON ch3 (id);
CREATE INDEX ch4_id ON ch4 (id);
CREATE INDEX ch5_id ON ch5 (id);
CREATE INDEX ch6_id ON ch6 (id);
CREATE INDEX ch7_id ON ch7 (id);

-- Hadith: fourteen graded collections and the sourced table -----------------------------------------------------
-- c1..c5 are the graded editions of b3, b4, b5, b6 and b9. c5 also carries taraf: the nine-books search matches
-- its nass and lists its taraf.

CREATE TABLE c1 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE,
                 part TEXT COLLATE NOCASE, Page TEXT COLLATE NOCASE);
CREATE TABLE c2 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE,
                 part TEXT COLLATE NOCASE, Page TEXT COLLATE NOCASE);
CREATE TABLE c3 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE, nu INTEGER);
CREATE TABLE c4 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE, nu INTEGER,
                 part TEXT COLLATE NOCASE, Page TEXT COLLATE NOCASE);
CREATE TABLE c5 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE, nu INTEGER,
                 taraf TEXT COLLATE NOCASE);
CREATE TABLE c6 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE TABLE c7 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE TABLE c8 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE TABLE c9 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE TABLE c10 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE TABLE c11 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE TABLE c12 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE TABLE c13 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE TABLE c14 (id INTEGER, NASS TEXT COLLATE NOCASE, tak TEXT COLLATE NOCASE);
CREATE INDEX c1_id ON c1 (id);
CREATE INDEX c2_id ON c2 (id);
CREATE INDEX c3_id ON c3 (id);
CREATE INDEX c4_id ON c4 (id);
CREATE INDEX c5_id ON c5 (id);
CREATE INDEX c6_id ON c6 (id);
CREATE INDEX c7_id ON c7 (id);
CREATE INDEX c8_id ON c8 (id);
CREATE INDEX c9_id ON c9 (id);
CREATE INDEX c10_id ON c10 (id);
CREATE INDEX c11_id ON c11 (id);
CREATE INDEX c12_id ON c12 (id);
CREATE INDEX c13_id ON c13 (id);
CREATE INDEX c14_id ON c14 (id);
CREATE VIRTUAL TABLE c1_fts USING fts5(NASS, content='c1', tokenize='trigram');
CREATE VIRTUAL TABLE c2_fts USING fts5(NASS, content='c2', tokenize='trigram');
CREATE VIRTUAL TABLE c3_fts USING fts5(NASS, content='c3', tokenize='trigram');
CREATE VIRTUAL TABLE c4_fts USING fts5(NASS, content='c4', tokenize='trigram');
CREATE VIRTUAL TABLE c5_fts USING fts5(NASS, content='c5', tokenize='trigram');
CREATE VIRTUAL TABLE c6_fts USING fts5(NASS, content='c6', tokenize='trigram');
CREATE VIRTUAL TABLE c7_fts USING fts5(NASS, content='c7', tokenize='trigram');
CREATE VIRTUAL TABLE c8_fts USING fts5(NASS, content='c8', tokenize='trigram');
CREATE VIRTUAL TABLE c9_fts USING fts5(NASS, content='c9', tokenize='trigram');
CREATE VIRTUAL TABLE c10_fts USING fts5(NASS, content='c10', tokenize='trigram');
CREATE VIRTUAL TABLE c11_fts USING fts5(NASS, content='c11', tokenize='trigram');
CREATE VIRTUAL TABLE c12_fts USING fts5(NASS, content='c12', tokenize='trigram');
CREATE VIRTUAL TABLE c13_fts USING fts5(NASS, content='c13', tokenize='trigram');
CREATE VIRTUAL TABLE c14_fts USING fts5(NASS, content='c14', tokenize='trigram');

-- Hadiths quoted with their source, grade, grader and narrator.
CREATE TABLE bk (
  NASS     TEXT COLLATE NOCASE,
  masdare  TEXT COLLATE NOCASE,
  daraja   TEXT COLLATE NOCASE,
  nu       TEXT COLLATE NOCASE,
  mohadith TEXT COLLATE NOCASE,
  rawi     TEXT COLLATE NOCASE
);
CREATE INDEX bk_masdare ON bk (masdare);
CREATE VIRTUAL TABLE bk_fts USING fts5(NASS, content='bk', tokenize='trigram');

-- Library: doubts and replies ------------------------------------------------------------------------------------

CREATE TABLE TB1 (
  id    INTEGER PRIMARY KEY AUTOINCREMENT,
  gid   INTEGER,                            -- the topic's number; articles name their topic by it
  gtext TEXT COLLATE NOCASE
);
CREATE INDEX TB1_gid ON TB1 (gid);

-- tname must stay the second column: the library search reads it by position.
CREATE TABLE TB2 (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  tname   TEXT COLLATE NOCASE,
  gid     INTEGER,
  DataDis TEXT COLLATE NOCASE
);
CREATE INDEX TB2_gid ON TB2 (gid);
CREATE INDEX TB2_tname ON TB2 (tname);
CREATE VIRTUAL TABLE TB2_fts USING fts5(DataDis, content='TB2', content_rowid='id', tokenize='trigram');
CREATE TRIGGER TB2_fts_insert AFTER INSERT ON TB2 BEGIN
  INSERT INTO TB2_fts (rowid, DataDis) VALUES (new.id, new.DataDis);
END;
CREATE TRIGGER TB2_fts_delete AFTER DELETE ON TB2 BEGIN
  INSERT INTO TB2_fts (TB2_fts, rowid, DataDis) VALUES ('delete', old.id, old.DataDis);
END;
CREATE TRIGGER TB2_fts_update AFTER UPDATE ON TB2 BEGIN
  INSERT INTO TB2_fts (TB2_fts, rowid, DataDis) VALUES ('delete', old.id, old.DataDis);
  INSERT INTO TB2_fts (rowid, DataDis) VALUES (new.id, new.DataDis);
END;

-- Library: ten books --------------------------------------------------------------------------------------------
-- Tables of contents (lvl, tit and the heading link nu or id) in book order; page tables in id order.

CREATE TABLE book1 (lvl INTEGER, tit TEXT COLLATE NOCASE, nu INTEGER);
CREATE TABLE book2 (lvl INTEGER, tit TEXT COLLATE NOCASE, id INTEGER);
CREATE TABLE book3 (lvl INTEGER, tit TEXT COLLATE NOCASE, id INTEGER);
CREATE TABLE book4 (lvl INTEGER, tit TEXT COLLATE NOCASE, nu INTEGER);
CREATE TABLE mnhag (lvl INTEGER, tit TEXT COLLATE NOCASE, id INTEGER);
CREATE TABLE ftawa1 (lvl INTEGER, tit TEXT COLLATE NOCASE, id INTEGER);
CREATE TABLE book7 (lvl INTEGER, tit TEXT COLLATE NOCASE, nu INTEGER);
CREATE TABLE book8 (lvl INTEGER, tit TEXT COLLATE NOCASE, id INTEGER);
CREATE TABLE book9 (lvl INTEGER, tit TEXT COLLATE NOCASE, id INTEGER);
CREATE TABLE book10 (lvl INTEGER, tit TEXT COLLATE NOCASE, id INTEGER);
CREATE INDEX book1_tit ON book1 (tit);
CREATE INDEX book2_tit ON book2 (tit);
CREATE INDEX book3_tit ON book3 (tit);
CREATE INDEX book4_tit ON book4 (tit);
CREATE INDEX mnhag_tit ON mnhag (tit);
CREATE INDEX ftawa1_tit ON ftawa1 (tit);
CREATE INDEX book7_tit ON book7 (tit);
CREATE INDEX book8_tit ON book8 (tit);
CREATE INDEX book9_tit ON book9 (tit);
CREATE INDEX book10_tit ON book10 (tit);

CREATE TABLE book11 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE, nu INTEGER);
CREATE TABLE book22 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE);
CREATE TABLE book33 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE);
CREATE TABLE book44 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE, nu INTEGER);
CREATE TABLE mnhag1 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE, part INTEGER, Page INTEGER);
CREATE TABLE ftawa2 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE);
CREATE TABLE book77 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE, nu INTEGER);
CREATE TABLE book88 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE);
CREATE TABLE book99 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE);
CREATE TABLE book100 (id INTEGER PRIMARY KEY, NASS TEXT COLLATE NOCASE);
CREATE INDEX book11_nu ON book11 (nu);
CREATE INDEX book44_nu ON book44 (nu);
CREATE INDEX book77_nu ON book77 (nu);
-- The reader holds a book's page ids and reads a page only when it shows it; these indexes give the ids (and a
-- page's position among them) without reading every page.
CREATE INDEX book11_keys ON book11 (id);
CREATE INDEX book22_keys ON book22 (id);
CREATE INDEX book33_keys ON book33 (id);
CREATE INDEX book44_keys ON book44 (id);
CREATE INDEX mnhag1_keys ON mnhag1 (id);
CREATE INDEX ftawa2_keys ON ftawa2 (id);
CREATE INDEX book77_keys ON book77 (id);
CREATE INDEX book88_keys ON book88 (id);
CREATE INDEX book99_keys ON book99 (id);
CREATE INDEX book100_keys ON book100 (id);
-- The four books searched by the database (the others are scanned with letter normalisation).
CREATE VIRTUAL TABLE book11_fts USING fts5(NASS, content='book11', content_rowid='id', tokenize='trigram');
CREATE VIRTUAL TABLE book44_fts USING fts5(NASS, content='book44', content_rowid='id', tokenize='trigram');
CREATE VIRTUAL TABLE book100_fts USING fts5(NASS, content='book100', content_rowid='id', tokenize='trigram');
-- The seven scanned books compare each page folded by the program's letter folding (ReplaceString) with the folded
-- word: <book>_norm holds every page's folded text (filled by the loader through the same C++ routine), and its
-- case-sensitive trigram index finds a folded word as a literal substring.
CREATE TABLE book22_norm (id INTEGER PRIMARY KEY, norm TEXT);
CREATE VIRTUAL TABLE book22_norm_fts USING fts5(norm, content='book22_norm', content_rowid='id',
  tokenize='trigram case_sensitive 1');
CREATE TABLE book33_norm (id INTEGER PRIMARY KEY, norm TEXT);
CREATE VIRTUAL TABLE book33_norm_fts USING fts5(norm, content='book33_norm', content_rowid='id',
  tokenize='trigram case_sensitive 1');
CREATE TABLE mnhag1_norm (id INTEGER PRIMARY KEY, norm TEXT);
CREATE VIRTUAL TABLE mnhag1_norm_fts USING fts5(norm, content='mnhag1_norm', content_rowid='id',
  tokenize='trigram case_sensitive 1');
CREATE TABLE ftawa2_norm (id INTEGER PRIMARY KEY, norm TEXT);
CREATE VIRTUAL TABLE ftawa2_norm_fts USING fts5(norm, content='ftawa2_norm', content_rowid='id',
  tokenize='trigram case_sensitive 1');
CREATE TABLE book77_norm (id INTEGER PRIMARY KEY, norm TEXT);
CREATE VIRTUAL TABLE book77_norm_fts USING fts5(norm, content='book77_norm', content_rowid='id',
  tokenize='trigram case_sensitive 1');
CREATE TABLE book88_norm (id INTEGER PRIMARY KEY, norm TEXT);
CREATE VIRTUAL TABLE book88_norm_fts USING fts5(norm, content='book88_norm', content_rowid='id',
  tokenize='trigram case_sensitive 1');
CREATE TABLE book99_norm (id INTEGER PRIMARY KEY, norm TEXT);
CREATE VIRTUAL TABLE book99_norm_fts USING fts5(norm, content='book99_norm', content_rowid='id',
  tokenize='trigram case_sensitive 1');

-- Room bot and canned texts --------------------------------------------------------------------------------------

CREATE TABLE TB3 (ID INTEGER PRIMARY KEY AUTOINCREMENT, Word TEXT COLLATE NOCASE, answer TEXT COLLATE NOCASE);
CREATE TABLE TB4 (id INTEGER PRIMARY KEY AUTOINCREMENT, wordd TEXT COLLATE NOCASE, answerr TEXT COLLATE NOCASE);
-- Saved texts: Namedd holds the decimal id of the text's category.
CREATE TABLE TB5 (
  id      INTEGER PRIMARY KEY AUTOINCREMENT,
  Namedd  TEXT COLLATE NOCASE,
  Data    TEXT COLLATE NOCASE,              -- RTF
  DataRec TEXT COLLATE NOCASE               -- the same text, plain
);
CREATE INDEX TB5_namedd ON TB5 (Namedd);
CREATE TABLE TB6 (ID INTEGER PRIMARY KEY AUTOINCREMENT, gre TEXT COLLATE NOCASE, gree TEXT COLLATE NOCASE);
CREATE TABLE Tb7 (ID INTEGER PRIMARY KEY AUTOINCREMENT, DataRecd TEXT COLLATE NOCASE, Namedd TEXT COLLATE NOCASE);
-- The bot's lists: one text column each, found by value.
CREATE TABLE Tb8 (Redot TEXT COLLATE NOCASE);
CREATE TABLE Tb9 (Bounce TEXT COLLATE NOCASE);
CREATE TABLE Tb10 (friend TEXT COLLATE NOCASE);
CREATE TABLE Tb11 (badword TEXT COLLATE NOCASE);

-- Prayer times ---------------------------------------------------------------------------------------------------

CREATE TABLE azan1 (country_ID TEXT COLLATE NOCASE, nice INTEGER);
CREATE TABLE azan2 (
  nice      INTEGER,
  city_name TEXT COLLATE NOCASE,
  Latitude  INTEGER,                        -- degrees times 10000, north positive
  Longitude INTEGER,                        -- degrees times 10000, east positive
  tim       REAL                            -- hours east of Greenwich
);
CREATE INDEX azan2_nice ON azan2 (nice);
CREATE INDEX azan2_city ON azan2 (city_name);
