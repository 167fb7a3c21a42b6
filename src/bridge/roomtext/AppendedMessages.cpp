#include "bridge/roomtext/AppendedMessages.h"

#include "bridge/roomtext/ClientLineForms.h"

namespace bridge {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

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

// How each paragraph can begin a message, when one begins there.
struct Openings {
  std::vector<char> runsOn;       // a message that may go on over any later paragraph: a chat line, or the
                                  // stretch's first paragraph of no known form
  std::vector<char> notice;       // a notice: this paragraph alone
  std::vector<char> chat;         // of the runs-on ones, a chat line
  std::vector<std::size_t> closes;  // a whisper block: its closing line; kNone when it opens none
};

Openings OpeningsOf(const std::vector<std::wstring_view>& paragraphs) {
  const std::size_t count = paragraphs.size();
  std::vector<Form> forms;
  forms.reserve(count);
  for (std::wstring_view paragraph : paragraphs) forms.push_back(FormOf(paragraph));
  Openings o{std::vector<char>(count), std::vector<char>(count), std::vector<char>(count),
             std::vector<std::size_t>(count, kNone)};
  std::size_t nextEnd = kNone;  // the first closing line from i + 2 on
  for (std::size_t i = count; i-- > 0;) {
    if (i + 2 < count && forms[i + 2] == Form::WhisperEnd) nextEnd = i + 2;
    const bool opensWhisper = i + 1 < count && forms[i + 1] == Form::WhisperBegin && !IsMarker(forms[i]);
    if (opensWhisper) o.closes[i] = nextEnd;
    // A notice holding ": " may also be the line of a nick that starts with the notice mark.
    o.chat[i] = forms[i] == Form::Line ||
                (forms[i] == Form::Notice && paragraphs[i].find(kSenderSeparator) != std::wstring_view::npos);
    o.notice[i] = forms[i] == Form::Notice;
    o.runsOn[i] = o.chat[i] || (i == 0 && forms[0] != Form::Notice && !opensWhisper);
  }
  return o;
}

std::wstring Joined(const std::vector<std::wstring_view>& paragraphs, std::size_t first, std::size_t end) {
  std::size_t size = 0;
  for (std::size_t i = first; i < end; ++i) size += paragraphs[i].size() + 2;
  std::wstring text;
  text.reserve(size);
  for (std::size_t i = first; i < end; ++i) {
    if (i > first) text += L"\r\n";
    text += paragraphs[i];
  }
  return text;
}

RoomMessage MessageOf(const std::vector<std::wstring_view>& paragraphs, const MessageSpan& span) {
  RoomMessage message;
  message.kind = span.kind;
  message.text = Joined(paragraphs, span.first, span.end);
  message.beginsSurely = true;
  if (span.kind == RoomMessageKind::Whisper) {
    message.header = paragraphs[span.first];
    message.whispered = Joined(paragraphs, span.first + 2, span.end - 1);
  }
  return message;
}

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

std::wstring JoinedParagraphs(std::wstring_view text) {
  const std::vector<std::wstring_view> paragraphs = SplitParagraphs(text);
  return Joined(paragraphs, 0, paragraphs.size());
}

// A paragraph is a possible boundary when the paragraphs before it can be read as whole messages and those from
// it on too; a certain one when, besides, no message of any such reading runs over it. Both are found in one pass
// each way: a message that runs on covers every later paragraph, a notice none, a whisper block those up to its
// closing line.
std::vector<MessageSpan> TellMessagesApart(const std::vector<std::wstring_view>& paragraphs) {
  const std::size_t count = paragraphs.size();
  if (count == 0) return {};
  const Openings o = OpeningsOf(paragraphs);

  std::vector<char> before(count + 1), after(count + 1);  // the paragraphs before i, and from i on, read whole
  before[0] = 1;
  std::size_t firstRunsOn = kNone;
  for (std::size_t i = 0; i <= count; ++i) {
    if (firstRunsOn != kNone) before[i] = 1;
    if (i == count || !before[i]) continue;
    if (o.runsOn[i] && firstRunsOn == kNone) firstRunsOn = i;
    if (o.notice[i]) before[i + 1] = 1;
    if (o.closes[i] != kNone) before[o.closes[i] + 1] = 1;
  }
  after[count] = 1;
  for (std::size_t i = count; i-- > 0;)
    after[i] = o.runsOn[i] || (o.notice[i] && after[i + 1]) || (o.closes[i] != kNone && after[o.closes[i] + 1]);
  if (!after[0]) return {{0, count, RoomMessageKind::Unclear}};

  // Whisper blocks of some whole reading, counted over the paragraphs inside them.
  std::vector<int> inside(count + 1);
  for (std::size_t i = 0; i < count; ++i) {
    if (!before[i] || o.closes[i] == kNone || !after[o.closes[i] + 1]) continue;
    ++inside[i + 1];
    --inside[o.closes[i] + 1];
  }
  std::vector<MessageSpan> spans;
  std::size_t first = 0;
  bool possibleInside = false;
  int blocks = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    blocks += inside[i];
    const bool possible = i == count || (before[i] && after[i]);
    const bool certain = i == count || (possible && blocks == 0 && (firstRunsOn == kNone || i <= firstRunsOn));
    if (!certain) {
      possibleInside = possibleInside || possible;
      continue;
    }
    MessageSpan span{first, i, RoomMessageKind::Unclear};
    // A whisper block where a message surely begins, closing where the stretch ends, is the client's block:
    // whatever its paragraphs say, its header's sender said them (a chat line of his that writes such a block
    // is his too). One that closes earlier may be his chat line going on over the messages after it.
    if (o.closes[first] == i - 1) {
      span.kind = RoomMessageKind::Whisper;
    } else if (!possibleInside) {
      if (o.notice[first] && i == first + 1)
        span.kind = RoomMessageKind::Notice;
      else if (o.chat[first])
        span.kind = RoomMessageKind::Chat;
      else if (o.runsOn[first])
        span.kind = RoomMessageKind::Other;
    }
    spans.push_back(span);
    first = i;
    possibleInside = false;
  }
  return spans;
}

std::vector<RoomMessage> AppendedMessages(std::wstring_view text, std::size_t from) {
  const std::vector<std::wstring_view> paragraphs = SplitParagraphs(text);
  auto startOf = [&](std::size_t i) {
    return i < paragraphs.size() ? static_cast<std::size_t>(paragraphs[i].data() - text.data()) : text.size();
  };
  std::vector<RoomMessage> messages;
  for (const MessageSpan& span : TellMessagesApart(paragraphs)) {
    const std::size_t end = startOf(span.end);
    if (end <= from) continue;
    if (startOf(span.first) >= from) {
      messages.push_back(MessageOf(paragraphs, span));
      continue;
    }
    RoomMessage cut;
    cut.text = JoinedParagraphs(text.substr(from, end - from));
    messages.push_back(std::move(cut));
  }
  return messages;
}

}  // namespace bridge
