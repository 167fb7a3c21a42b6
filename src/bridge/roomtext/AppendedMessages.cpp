#include "bridge/roomtext/AppendedMessages.h"

#include <algorithm>
#include <optional>

#include "bridge/roomtext/ClientLineForms.h"

namespace bridge {

namespace {

enum class Form {
  Line,          // holds ": ": may open a chat message
  Notice,        // starts with the notice mark: a one-paragraph message of the client's
  WhisperBegin,  // the lines that open and close a whisper block
  WhisperEnd,
  Plain,         // anything else: the body of a message
};

std::wstring_view WithoutLeadingBlanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  return first == std::wstring_view::npos ? std::wstring_view() : text.substr(first);
}

Form FormOf(std::wstring_view paragraph) {
  const std::wstring_view text = WithoutLeadingBlanks(paragraph);
  if (text == kWhisperBegin) return Form::WhisperBegin;
  if (text == kWhisperEnd) return Form::WhisperEnd;
  if (text.starts_with(kNoticeMark)) return Form::Notice;
  if (text.find(kSenderSeparator) != std::wstring_view::npos) return Form::Line;
  return Form::Plain;
}

bool IsMarker(Form form) { return form == Form::WhisperBegin || form == Form::WhisperEnd; }

std::wstring Joined(const std::vector<std::wstring_view>& paragraphs, std::size_t first, std::size_t last) {
  std::wstring text;
  for (std::size_t i = first; i <= last; ++i) {
    if (i > first) text += L"\r\n";
    text += paragraphs[i];
  }
  return text;
}

// One way the newest message could begin: at paragraph start, of kind. certain: every reading has a message
// begin at start.
struct Candidate {
  std::size_t start;
  RoomMessageKind kind;
  bool certain;
};

}  // namespace

std::vector<std::wstring_view> SplitParagraphs(std::wstring_view text) {
  std::vector<std::wstring_view> paragraphs;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != L'\r' && text[i] != L'\n') continue;
    paragraphs.push_back(text.substr(start, i - start));
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) paragraphs.push_back(text.substr(start));
  return paragraphs;
}

// One pass over the paragraphs finds every paragraph where a message can begin in some reading of those
// before it. A message begins at the stretch's start; after that, a paragraph can begin one when its form can
// open a message and it can follow the messages before it: any paragraph can be the body of a reachable chat
// message (so every later one of an opening form is reachable), a notice is one paragraph, and a whisper block
// ends at a closing line.
RoomMessage NewestAppendedMessage(const std::vector<std::wstring_view>& paragraphs) {
  const std::size_t count = paragraphs.size();
  if (count == 0) return {};
  std::vector<Form> forms;
  forms.reserve(count);
  for (std::wstring_view paragraph : paragraphs) forms.push_back(FormOf(paragraph));
  auto opensWhisper = [&](std::size_t i) { return i + 1 < count && forms[i + 1] == Form::WhisperBegin && !IsMarker(forms[i]); };

  std::vector<Candidate> candidates;  // messages that run to the end of the stretch
  bool bodyOpen = false;              // a reachable message may go on over any later paragraph
  std::optional<std::size_t> whisperCloses;  // a reachable block may close at a closing line from here on
  bool noticeBefore = false;          // the paragraph before is a reachable notice
  bool whisperClosedBefore = false;   // the paragraph before closes a reachable block
  for (std::size_t i = 0; i < count; ++i) {
    const Form form = forms[i];
    bool reachable = i == 0;
    if (i > 0) {
      const bool opening = form == Form::Line || form == Form::Notice || opensWhisper(i);
      reachable = opening && (bodyOpen || noticeBefore || whisperClosedBefore);
    }
    // Only notices before: nothing before can run on over this paragraph.
    const bool certain = i == 0 || (reachable && !bodyOpen && !whisperCloses);
    whisperClosedBefore = form == Form::WhisperEnd && whisperCloses && i >= *whisperCloses;
    noticeBefore = false;
    if (!reachable) continue;
    if (opensWhisper(i)) {
      if (!whisperCloses) whisperCloses = i + 2;
      if (forms[count - 1] == Form::WhisperEnd && count - 1 >= i + 2)
        candidates.push_back({i, RoomMessageKind::Whisper, certain});
    }
    if (form == Form::Notice) {
      noticeBefore = true;
      if (i == count - 1) candidates.push_back({i, RoomMessageKind::Notice, certain});
      // With ": " in it, it may also be the line of a nick that starts with the notice mark, going on below.
      if (paragraphs[i].find(kSenderSeparator) != std::wstring_view::npos) {
        bodyOpen = true;
        candidates.push_back({i, RoomMessageKind::Chat, certain});
      }
    } else if (form == Form::Line) {
      bodyOpen = true;
      candidates.push_back({i, RoomMessageKind::Chat, certain});
    } else if (i == 0 && !opensWhisper(i)) {
      // The stretch's first paragraph begins a message whatever its form.
      bodyOpen = true;
      candidates.push_back({i, RoomMessageKind::Other, certain});
    }
  }

  RoomMessage newest;
  newest.kind = RoomMessageKind::Unclear;
  if (candidates.empty()) return newest;
  std::size_t start = candidates.front().start;
  RoomMessageKind kind = candidates.front().kind;
  // A whole whisper block under a header where a message surely begins is the client's block: the header's
  // sender said all of it (a chat line of his that writes such a block is his too), so no paragraph inside it
  // speaks for anyone else.
  const auto block = std::ranges::find_if(
      candidates, [](const Candidate& c) { return c.kind == RoomMessageKind::Whisper && c.certain; });
  if (block != candidates.end()) {
    // ... unless another block may begin inside it, after one of its closing lines: two whispers in one read
    // cannot be told from one whose message writes a second block, so neither header speaks for the rest.
    if (std::ranges::any_of(candidates, [&](const Candidate& c) {
          return c.kind == RoomMessageKind::Whisper && c.start > block->start;
        }))
      return newest;
    start = block->start;
    kind = block->kind;
  } else {
    for (const Candidate& c : candidates) {
      if (c.start != start) return newest;
      if (c.kind == RoomMessageKind::Whisper) kind = c.kind;
    }
  }
  newest.kind = kind;
  if (kind != RoomMessageKind::Whisper) {
    newest.text = Joined(paragraphs, start, count - 1);
  } else {
    if (count - 1 > start + 2) newest.text = Joined(paragraphs, start + 2, count - 2);
    newest.header = paragraphs[start];
  }
  return newest;
}

}  // namespace bridge
