/*
 * Splits SQL into tokens and makes two textual rewrites from them: the star is cut out of a
 * delete, and a plain select over one table gains variants that return its rowid. Only the leading
 * words and a few keywords outside parentheses are examined. Tokens are offsets into the caller's
 * text, so names, strings and spacing are carried over as written.
 */
#include "db/Dialect.h"

#include <vector>

namespace db {
namespace {

struct Token {
  std::size_t begin;
  std::size_t end;
};

// Characters from 0x80 up count as word characters, as in SQLite, so an Arabic table name is one
// token.
bool IsWordChar(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_' ||
         c == L'$' || c >= 0x80;
}

// Zero means the character opens no quote, which Tokenise uses as its test.
wchar_t ClosingQuote(wchar_t open) {
  switch (open) {
    case L'\'': return L'\'';
    case L'"': return L'"';
    case L'`': return L'`';
    case L'[': return L']';
    default: return 0;
  }
}

// Words, quoted names and strings as whole tokens, any other character alone; blanks separate.
std::vector<Token> Tokenise(std::wstring_view sql) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (i < sql.size()) {
    const wchar_t c = sql[i];
    const std::size_t begin = i;
    if (c == L' ' || c == L'\t' || c == L'\r' || c == L'\n') {
      ++i;
      continue;
    }
    if (IsWordChar(c)) {
      while (i < sql.size() && IsWordChar(sql[i])) ++i;
    } else if (const wchar_t close = ClosingQuote(c)) {
      ++i;
      while (i < sql.size()) {
        if (sql[i++] != close) continue;
        // 'it''s' stays one token, while a bracketed name ends at its first closing bracket.
        if (i < sql.size() && sql[i] == close && close != L']') {
          ++i;  // a doubled quote stays inside
          continue;
        }
        break;
      }
    } else {
      ++i;
    }
    tokens.push_back({begin, i});
  }
  return tokens;
}

// word must be given in lower case, as only the text's ASCII capitals are folded. A quoted token
// keeps its quotes, so [order] does not match order.
bool Is(std::wstring_view sql, const Token& token, std::wstring_view word) {
  if (token.end - token.begin != word.size()) return false;
  for (std::size_t k = 0; k < word.size(); ++k) {
    wchar_t c = sql[token.begin + k];
    if (c >= L'A' && c <= L'Z') c = c - L'A' + L'a';
    if (c != word[k]) return false;
  }
  return true;
}

bool IsName(std::wstring_view sql, const Token& token) {
  const wchar_t c = sql[token.begin];
  return IsWordChar(c) || c == L'"' || c == L'[' || c == L'`';
}

bool StartsSelectAllFrom(std::wstring_view sql, const std::vector<Token>& t) {
  return t.size() >= 4 && Is(sql, t[0], L"select") && Is(sql, t[1], L"*") && Is(sql, t[2], L"from") &&
         IsName(sql, t[3]);
}

}  // namespace

std::wstring TranslateDialect(std::wstring_view sql) {
  const auto t = Tokenise(sql);
  if (t.size() >= 3 && Is(sql, t[0], L"delete") && Is(sql, t[1], L"*") && Is(sql, t[2], L"from")) {
    return std::wstring(sql.substr(0, t[1].begin)) + std::wstring(sql.substr(t[2].begin));
  }
  return std::wstring(sql);
}

std::optional<SingleTableQuery> RecogniseSingleTableQuery(std::wstring_view sql) {
  const auto t = Tokenise(sql);
  if (!StartsSelectAllFrom(sql, t)) return std::nullopt;
  if (t.size() > 4 && !Is(sql, t[4], L"where") && !Is(sql, t[4], L"order")) return std::nullopt;
  bool ordered = false;
  int depth = 0;
  for (std::size_t k = 4; k < t.size(); ++k) {
    if (Is(sql, t[k], L"(")) ++depth;
    if (Is(sql, t[k], L")")) --depth;
    // Words inside parentheses belong to a subquery or a call and leave the outer query a
    // single-table one.
    if (depth != 0) continue;
    for (const auto* word : {L"group", L"union", L"intersect", L"except", L"join", L"limit", L";", L","}) {
      if (Is(sql, t[k], word)) return std::nullopt;
    }
    if (Is(sql, t[k], L"order")) ordered = true;
  }
  std::wstring table(sql.substr(t[3].begin, t[3].end - t[3].begin));
  // "select * from T" gives "select *, rowid from T order by rowid" here and "select rowid from T
  // order by rowid" below.
  std::wstring keyed = std::wstring(sql.substr(0, t[1].end)) + L", rowid" + std::wstring(sql.substr(t[1].end));
  std::wstring keyset = std::wstring(sql.substr(0, t[1].begin)) + L"rowid" + std::wstring(sql.substr(t[1].end));
  if (!ordered) {
    keyed += L" order by rowid";
    keyset += L" order by rowid";
  }
  return SingleTableQuery{std::move(table), std::move(keyed), std::move(keyset)};
}

}  // namespace db
