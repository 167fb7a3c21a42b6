#pragma once
// The canned texts in their tables: reply pairs (TB3 for other users, TB4 for the user's own phrases),
// greetings (TB6), saved texts (TB5) and their categories (Tb7). Rows come in table order with their 64-bit
// ids; writes act on one row by id, every value bound. RTF is kept as its single-byte text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "db/Connection.h"
#include "db/Recordset.h"

namespace bot {

enum class ReplyTable { Others, Own };

struct ReplyPairRow {
  std::int64_t id = 0;
  std::wstring word, answer;
};

// A row shown by its plain text (a greeting, a saved text, a category's name).
struct TextRow {
  std::int64_t id = 0;
  std::wstring text;
};

// The reading operations close recordset first and leave it open on their query; false when it failed.
bool LoadReplyPairs(ReplyTable table, db::Connection& connection, db::Recordset& recordset,
                    std::vector<ReplyPairRow>& rows);
// Word and answer as typed; a pair with an empty side is refused.
bool AddReplyPair(ReplyTable table, db::Connection& connection, const std::wstring& word, const std::wstring& answer);
bool UpdateReplyPair(ReplyTable table, db::Connection& connection, std::int64_t id, const std::wstring& word,
                     const std::wstring& answer);
bool DeleteReplyPair(ReplyTable table, db::Connection& connection, std::int64_t id);

bool LoadGreetings(db::Connection& connection, db::Recordset& recordset, std::vector<TextRow>& rows);
std::optional<std::string> GreetingRtf(db::Connection& connection, db::Recordset& recordset, std::int64_t id);
bool AddGreeting(db::Connection& connection, const std::wstring& plain, const std::string& rtf);
bool UpdateGreeting(db::Connection& connection, std::int64_t id, const std::wstring& plain, const std::string& rtf);
bool DeleteGreeting(db::Connection& connection, std::int64_t id);

// The texts whose category is categoryId (the decimal id as the chooser's label holds it).
bool LoadSavedTexts(db::Connection& connection, db::Recordset& recordset, const std::wstring& categoryId,
                    std::vector<TextRow>& rows);
std::optional<std::string> SavedTextRtf(db::Connection& connection, db::Recordset& recordset, std::int64_t id);
// An empty plain text is refused.
bool AddSavedText(db::Connection& connection, const std::wstring& categoryId, const std::wstring& plain,
                  const std::string& rtf);
bool UpdateSavedText(db::Connection& connection, std::int64_t id, const std::wstring& plain, const std::string& rtf);
bool DeleteSavedText(db::Connection& connection, std::int64_t id);

// The categories' names.
bool LoadCategories(db::Connection& connection, db::Recordset& recordset, std::vector<TextRow>& rows);
// The first category whose name equals name, letter case ignored.
std::optional<std::int64_t> FindCategory(db::Connection& connection, db::Recordset& recordset,
                                         const std::wstring& name);
// Refused for an empty name and for a name equal to a category's, letter case ignored.
bool AddCategory(db::Connection& connection, db::Recordset& recordset, const std::wstring& name);
// The category and every saved text of it.
bool DeleteCategory(db::Connection& connection, std::int64_t id);
// An empty name is refused.
bool RenameCategory(db::Connection& connection, std::int64_t id, const std::wstring& name);

// A row chosen in a list: its id while the box still shows the row's text, else the first row whose text
// equals shown (letter case ignored); nothing without a chosen row.
std::optional<std::int64_t> ChosenRowId(const std::vector<std::int64_t>& ids, const std::vector<std::wstring>& texts,
                                        int selected, const std::wstring& shown);

}  // namespace bot
