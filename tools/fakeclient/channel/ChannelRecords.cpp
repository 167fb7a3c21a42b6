/*
 * Converts posts and commands to channel text and back. The text nests: records hold fields, one
 * field of a post holds its runs, and a run holds numbers, each level with its own separator.
 * Nothing is escaped, so a value must not contain a separator of its own or an outer level. The
 * field order in the serializing lambdas and in the parsing functions must stay the same.
 */
#include "channel/ChannelRecords.h"

#include <string>

#include "channel/ChannelProtocol.h"

namespace fakeclient {

namespace {

// A bold run of 5 characters from 0 with colour 255 and size 10 becomes "0,5,255,10,1,0,0".
std::wstring SerializeRun(const Run& run) {
  std::wstring text;
  for (long value : {long{run.start}, long{run.length}, run.colour, long{run.size}, long{run.bold},
                     long{run.italic}, long{run.underline}}) {
    if (!text.empty()) text += L',';
    text += std::to_wstring(value);
  }
  return text;
}

Run ParseRun(std::wstring_view text) {
  const auto values = SplitFields(text, L',');
  // Numbers missing at the end read as 0, but a value that is present and not numeric, even an
  // empty one, makes stol throw.
  auto at = [&](std::size_t i) { return i < values.size() ? std::stol(values[i]) : 0L; };
  return Run{static_cast<int>(at(0)), static_cast<int>(at(1)), at(2), static_cast<int>(at(3)), at(4) != 0,
             at(5) != 0, at(6) != 0};
}

template <typename Record, typename Fields>
std::wstring SerializeAll(const std::vector<Record>& records, Fields fields) {
  std::vector<std::wstring> texts;
  for (const auto& record : records) texts.push_back(JoinFields(fields(record), kFieldSeparator));
  return JoinFields(texts, kRecordSeparator);
}

std::vector<std::vector<std::wstring>> RecordFields(std::wstring_view text) {
  std::vector<std::vector<std::wstring>> records;
  // SplitFields gives one empty field for empty text, so without this check an empty list would
  // come back as one blank record.
  if (text.empty()) return records;
  for (const auto& record : SplitFields(text, kRecordSeparator)) records.push_back(SplitFields(record, kFieldSeparator));
  return records;
}

}  // namespace

// Always returns at least one field and keeps empty ones: "a,,b" split at the comma gives "a", ""
// and "b", and a separator at the end adds an empty last field.
std::vector<std::wstring> SplitFields(std::wstring_view text, wchar_t separator) {
  std::vector<std::wstring> fields;
  std::size_t start = 0;
  for (;;) {
    const auto end = text.find(separator, start);
    fields.emplace_back(text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start));
    if (end == std::wstring_view::npos) return fields;
    start = end + 1;
  }
}

std::wstring JoinFields(const std::vector<std::wstring>& fields, wchar_t separator) {
  std::wstring text;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) text += separator;
    text += fields[i];
  }
  return text;
}

std::wstring SerializePosts(const std::vector<PostRecord>& posts) {
  return SerializeAll(posts, [](const PostRecord& post) {
    std::vector<std::wstring> runs;
    for (const auto& run : post.runs) runs.push_back(SerializeRun(run));
    return std::vector<std::wstring>{post.room, post.rtf, post.text, JoinFields(runs, kRunSeparator),
                                     post.byUser ? L"1" : L"0"};
  });
}

std::vector<PostRecord> ParsePosts(std::wstring_view text) {
  std::vector<PostRecord> posts;
  for (auto& fields : RecordFields(text)) {
    // Pads a short record with empty fields, so the indexing below stays in range.
    fields.resize(5);
    PostRecord post{fields[0], fields[1], fields[2], {}, fields[4] == L"1"};
    // A post without runs has an empty field here; splitting it would hand ParseRun an empty text,
    // on which stol throws.
    if (!fields[3].empty()) {
      for (const auto& run : SplitFields(fields[3], kRunSeparator)) post.runs.push_back(ParseRun(run));
    }
    posts.push_back(std::move(post));
  }
  return posts;
}

std::wstring SerializeCommands(const std::vector<CommandRecord>& commands) {
  return SerializeAll(commands, [](const CommandRecord& command) {
    return std::vector<std::wstring>{std::to_wstring(command.id), command.target, command.selectedNick};
  });
}

std::vector<CommandRecord> ParseCommands(std::wstring_view text) {
  std::vector<CommandRecord> commands;
  for (auto& fields : RecordFields(text)) {
    fields.resize(3);
    // The id must be numeric, since stoul throws on an empty or other text.
    commands.push_back(CommandRecord{static_cast<unsigned>(std::stoul(fields[0])), fields[1], fields[2]});
  }
  return commands;
}

}  // namespace fakeclient
