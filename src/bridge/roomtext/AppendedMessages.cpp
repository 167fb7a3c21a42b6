#include "bridge/roomtext/AppendedMessages.h"

#include "bridge/roomtext/ChatLine.h"
#include "bridge/roomtext/ClientLineForms.h"
#include "bridge/roomtext/JoinNotice.h"
#include "bridge/roomtext/NickKey.h"

namespace bridge {

namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);
// How many paragraphs a known message may reach back over a place, and how many after it are looked at.
constexpr std::size_t kCrossingBefore = 8;
constexpr std::size_t kCrossingAfter = 64;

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
  if (ReadChatLine(text)) return Form::Line;
  return Form::Plain;
}

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// The last count paragraphs of text, which ends a paragraph.
std::wstring_view LastParagraphs(std::wstring_view text, std::size_t count) {
  std::size_t ends = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (!IsLineEnd(text[i])) continue;
    const std::size_t end = i;
    if (text[i] == L'\n' && i > 0 && text[i - 1] == L'\r') --i;
    if (++ends > count) return text.substr(end + 1);
  }
  return text;
}

bool IsMarker(Form form) { return form == Form::WhisperBegin || form == Form::WhisperEnd; }

// The sender a line names, as nicks are compared; empty when it names nobody.
std::wstring SenderKey(std::wstring_view paragraph) {
  const std::optional<ChatLine> line = ReadChatLine(paragraph);
  return line ? NickKey(line->sender) : std::wstring();
}

// Whether paragraph is a chat line naming the nick of key.
bool IsLineOf(std::wstring_view paragraph, std::wstring_view key) {
  const std::optional<ChatLine> line = ReadChatLine(paragraph);
  return line && HasNickKey(line->sender, key);
}

std::wstring_view WithoutOuterBlanks(std::wstring_view text) {
  const auto first = text.find_first_not_of(L' ');
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

// How each paragraph can begin a message, when one begins there.
struct Openings {
  std::vector<Form> forms;
  std::vector<char> runsOn;  // a message that may go on over any later paragraph: a chat line, or the
                             // stretch's first paragraph of no known form
  std::vector<char> notice;  // a notice: this paragraph alone
  std::vector<char> chat;    // of the runs-on ones, a chat line
  std::vector<char> opens;   // a whisper block's header: the opening line follows
};

Openings OpeningsOf(std::span<const std::wstring_view> paragraphs) {
  const std::size_t count = paragraphs.size();
  Openings o{std::vector<Form>(count), std::vector<char>(count), std::vector<char>(count), std::vector<char>(count),
             std::vector<char>(count)};
  for (std::size_t i = 0; i < count; ++i) o.forms[i] = FormOf(paragraphs[i]);
  for (std::size_t i = 0; i < count; ++i) {
    const Form form = o.forms[i];
    o.opens[i] = i + 1 < count && o.forms[i + 1] == Form::WhisperBegin && !IsMarker(form);
    // A notice holding ": " may also be the line of a nick that starts with the notice mark.
    o.chat[i] = form == Form::Line ||
                (form == Form::Notice && paragraphs[i].find(kSenderSeparator) != std::wstring_view::npos);
    o.notice[i] = form == Form::Notice;
    o.runsOn[i] = o.chat[i] || (i == 0 && form != Form::Notice && !o.opens[i]);
  }
  return o;
}

// The readings of a stretch as whole messages: before[i], the paragraphs before i can be read so, and after[i],
// those from i on; lastClose[i], for a header i, the last closing line a block of it can end at in such a reading
// of what follows (kNone: none). firstRunsOn: the first paragraph where a message that may go on over all the
// rest begins in some reading.
struct Readings {
  std::vector<char> before, after;
  std::vector<std::size_t> lastClose;
  std::size_t firstRunsOn = kNone;
};

Readings ReadingsOf(const Openings& o) {
  const std::size_t count = o.forms.size();
  Readings r{std::vector<char>(count + 1), std::vector<char>(count + 1), std::vector<std::size_t>(count, kNone)};
  r.after[count] = 1;
  std::size_t lastEnd = kNone;  // the last closing line from i + 2 on after which the rest reads whole
  for (std::size_t i = count; i-- > 0;) {
    const std::size_t end = i + 2;
    if (lastEnd == kNone && end < count && o.forms[end] == Form::WhisperEnd && r.after[end + 1]) lastEnd = end;
    if (o.opens[i]) r.lastClose[i] = lastEnd;
    r.after[i] = o.runsOn[i] || (o.notice[i] && r.after[i + 1]) || (o.opens[i] && lastEnd != kNone);
  }
  r.before[0] = 1;
  std::size_t firstOpener = kNone;  // the first header reached: a block of it ends at any closing line after
  for (std::size_t i = 0; i < count; ++i) {
    if (r.firstRunsOn != kNone) r.before[i] = 1;
    if (o.forms[i] == Form::WhisperEnd && firstOpener != kNone && firstOpener + 2 <= i) r.before[i + 1] = 1;
    if (!r.before[i]) continue;
    if (o.runsOn[i] && r.firstRunsOn == kNone) r.firstRunsOn = i;
    if (o.notice[i]) r.before[i + 1] = 1;
    if (o.opens[i] && firstOpener == kNone) firstOpener = i;
  }
  if (r.firstRunsOn != kNone) r.before[count] = 1;
  return r;
}

std::wstring Joined(std::span<const std::wstring_view> paragraphs, std::size_t first, std::size_t end) {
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

// Paragraphs [span.first, span.end) as one message of span.kind, read once: its sender, its body, and each chat
// line in it with its sender's words, the user's lines by ownKey.
RoomMessage MessageOf(std::span<const std::wstring_view> paragraphs, const MessageSpan& span, bool mayGoOn,
                      std::wstring_view ownKey) {
  RoomMessage message;
  message.kind = span.kind;
  message.text = Joined(paragraphs, span.first, span.end);
  message.mayGoOn = mayGoOn;
  const std::size_t count = span.end - span.first;
  if (span.kind == RoomMessageKind::Chat || span.kind == RoomMessageKind::Whisper) {
    if (const std::optional<ChatLine> line = ReadChatLine(paragraphs[span.first])) {
      message.sender = WithoutOuterBlanks(line->sender);
      message.senderKey = NickKey(message.sender);
      message.byUser = !ownKey.empty() && message.senderKey == ownKey;
    }
  }
  if (span.kind == RoomMessageKind::Notice) message.joinedNick = JoinedNickOf(message.text);
  message.paragraphs.reserve(count);
  std::size_t from = 0;
  for (std::size_t i = span.first; i < span.end; ++i) {
    RoomParagraph paragraph{static_cast<std::uint32_t>(from), static_cast<std::uint32_t>(paragraphs[i].size())};
    if (const std::optional<ChatLine> line = ReadChatLine(paragraphs[i])) {
      paragraph.words = static_cast<std::uint32_t>(line->words);
      paragraph.bySender = HasNickKey(line->sender, message.senderKey);
      paragraph.byUser = HasNickKey(line->sender, ownKey);
    }
    message.paragraphs.push_back(paragraph);
    from += paragraphs[i].size() + 2;
  }
  message.bodyEnd = count;
  if (span.kind == RoomMessageKind::Whisper) {
    message.bodyFirst = 2;
    message.bodyEnd = count - 1;
  }
  return message;
}

// The first message of paragraphs [first, end), which could not be told apart, as far as its sender surely wrote
// it: his line and the paragraphs after it up to the first that could begin somebody else's message, that is
// another sender's line, a notice or a whisper block's header (further lines of his do not: a flood of his within
// one note is one message). Under a whisper block's header, the block to its first closing line is his only when
// its first paragraph is no header of a block of its own (a whisper's message may read "user9: hi") and no later
// paragraph inside could begin a message, a line of his own included; otherwise what surely is his is his header's
// message. A stranger's line that writes an opening line so takes neither the lines after it nor his own whisper
// after them as one whisper. Unclear when nobody surely wrote any of it.
MessageSpan FirstMessage(std::span<const std::wstring_view> paragraphs, std::size_t first, std::size_t end) {
  const Openings o = OpeningsOf(paragraphs.subspan(first, end - first));
  const std::size_t count = end - first;
  const std::wstring sender = o.forms[0] == Form::Line ? SenderKey(paragraphs[first]) : std::wstring();
  auto bySender = [&](std::size_t i) {
    return o.forms[i] == Form::Line && IsLineOf(paragraphs[first + i], sender);
  };
  auto couldBeginAnother = [&](std::size_t i) {
    if (o.notice[i]) return true;
    if (bySender(i)) return false;
    return o.forms[i] == Form::Line || o.opens[i];
  };
  auto endsBlock = [&](std::size_t i) {
    return i == 2 ? o.opens[i] : o.forms[i] == Form::Line || o.notice[i] || o.opens[i];
  };
  if (o.opens[0]) {
    std::size_t close = 2;
    while (close < count && o.forms[close] != Form::WhisperEnd && !endsBlock(close)) ++close;
    if (close < count && o.forms[close] == Form::WhisperEnd)
      return {first, first + close + 1, RoomMessageKind::Whisper};
  }
  if (sender.empty()) return {first, end, RoomMessageKind::Unclear};
  std::size_t last = 1;
  while (last < count && !couldBeginAnother(last)) ++last;
  return {first, first + last, RoomMessageKind::Chat};
}

// The user's message [span.first, span.end), of his lines and the paragraphs after them: each line of his begins a
// message of its own, except inside a text of his that the program knows, which ends where it shows whole.
void TellUsersLines(std::span<const std::wstring_view> paragraphs, const MessageSpan& span, bool mayGoOn,
                    const KnownOwnTexts& known, std::vector<RoomMessage>& out) {
  for (std::size_t start = span.first; start < span.end;) {
    std::size_t stop = start + std::max<std::size_t>(1, known.ShownAt(paragraphs.subspan(start, span.end - start)));
    while (stop < span.end && !IsLineOf(paragraphs[stop], known.ownKey())) ++stop;
    out.push_back(MessageOf(paragraphs, {start, stop, RoomMessageKind::Chat}, mayGoOn && stop == span.end,
                            known.ownKey()));
    start = stop;
  }
}

// The messages of paragraphs [first, end), which begin where a message surely begins, into out.
void TellFrom(std::span<const std::wstring_view> paragraphs, std::size_t first, std::size_t end,
              const KnownOwnTexts& known, std::vector<RoomMessage>& out) {
  const std::wstring& ownKey = known.ownKey();
  for (const MessageSpan& relative : TellMessagesApart(paragraphs.subspan(first, end - first))) {
    const MessageSpan span{first + relative.first, first + relative.end, relative.kind};
    const std::size_t knownLength = known.ShownAt(paragraphs.subspan(span.first, span.end - span.first));
    if (knownLength > 0) {
      const MessageSpan own{span.first, span.first + knownLength, RoomMessageKind::Chat};
      out.push_back(MessageOf(paragraphs, own, false, ownKey));
      if (span.first + knownLength < span.end) TellFrom(paragraphs, span.first + knownLength, span.end, known, out);
      continue;
    }
    if (span.kind != RoomMessageKind::Unclear) {
      out.push_back(MessageOf(paragraphs, span, false, ownKey));
      continue;
    }
    const MessageSpan his = FirstMessage(paragraphs, span.first, span.end);
    const bool mayGoOn = his.end < span.end;
    if (his.kind == RoomMessageKind::Chat && IsLineOf(paragraphs[his.first], ownKey))
      TellUsersLines(paragraphs, his, mayGoOn, known, out);
    else
      out.push_back(MessageOf(paragraphs, his, mayGoOn, ownKey));
    if (mayGoOn) out.push_back(MessageOf(paragraphs, {his.end, span.end, RoomMessageKind::Unclear}, false, ownKey));
  }
}

}  // namespace

std::wstring_view FirstParagraphs(std::wstring_view text, std::size_t count) {
  std::size_t ends = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!IsLineEnd(text[i])) continue;
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    if (++ends == count) return text.substr(0, i + 1);
  }
  return text;
}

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

std::wstring JoinedParagraphs(std::wstring_view text) { return JoinedParagraphs(SplitParagraphs(text)); }

std::wstring JoinedParagraphs(std::span<const std::wstring_view> paragraphs) {
  return Joined(paragraphs, 0, paragraphs.size());
}

// A paragraph is a possible boundary when the paragraphs before it can be read as whole messages and those from
// it on too; a certain one when, besides, no message of any such reading runs over it. Both are found in one pass
// each way: a message that runs on covers every later paragraph, a notice none, a whisper block those up to the
// last closing line it can end at.
std::vector<MessageSpan> TellMessagesApart(std::span<const std::wstring_view> paragraphs) {
  const std::size_t count = paragraphs.size();
  if (count == 0) return {};
  const Openings o = OpeningsOf(paragraphs);
  const Readings r = ReadingsOf(o);
  if (!r.after[0]) return {{0, count, RoomMessageKind::Unclear}};

  // Whisper blocks of some whole reading, counted over the paragraphs inside them.
  std::vector<int> inside(count + 1);
  for (std::size_t i = 0; i < count; ++i) {
    if (!r.before[i] || r.lastClose[i] == kNone) continue;
    ++inside[i + 1];
    --inside[r.lastClose[i] + 1];
  }
  std::vector<MessageSpan> spans;
  std::size_t first = 0;
  bool possibleInside = false;
  int blocks = 0;
  for (std::size_t i = 1; i <= count; ++i) {
    blocks += inside[i];
    const bool possible = i == count || (r.before[i] && r.after[i]);
    const bool certain = i == count || (possible && blocks == 0 && (r.firstRunsOn == kNone || i <= r.firstRunsOn));
    if (!certain) {
      possibleInside = possibleInside || possible;
      continue;
    }
    MessageSpan span{first, i, RoomMessageKind::Unclear};
    if (!possibleInside) {
      // A whisper block that closes the span where a message surely begins is the client's block: whatever its
      // paragraphs say, its header's sender said them (a chat line of his that writes such a block is his too).
      if (o.notice[first] && i == first + 1)
        span.kind = RoomMessageKind::Notice;
      else if (o.opens[first] && i >= first + 3 && o.forms[i - 1] == Form::WhisperEnd)
        span.kind = RoomMessageKind::Whisper;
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

bool KnownMessageCrosses(std::wstring_view before, std::wstring_view after, const KnownOwnTexts& known) {
  if (known.empty() || before.empty() || after.empty()) return false;
  // Only the paragraphs around the place are read: before and after may be long.
  std::vector<std::wstring_view> paragraphs = SplitParagraphs(LastParagraphs(before, kCrossingBefore));
  const std::size_t reach = paragraphs.size();
  const std::vector<std::wstring_view> later = SplitParagraphs(FirstParagraphs(after, kCrossingAfter));
  paragraphs.insert(paragraphs.end(), later.begin(), later.end());
  const std::span<const std::wstring_view> all = paragraphs;
  for (std::size_t back = 1; back <= reach; ++back)
    if (known.ShownAt(all.subspan(reach - back)) > back) return true;
  return false;
}

std::vector<RoomMessage> AppendedMessages(std::wstring_view text, const KnownOwnTexts& known) {
  const std::vector<std::wstring_view> paragraphs = SplitParagraphs(text);
  std::vector<RoomMessage> messages;
  TellFrom(paragraphs, 0, paragraphs.size(), known, messages);
  return messages;
}

RoomMessage UnclearMessage(std::wstring_view text, const KnownOwnTexts& known) {
  const std::vector<std::wstring_view> paragraphs = SplitParagraphs(text);
  return MessageOf(paragraphs, {0, paragraphs.size(), RoomMessageKind::Unclear}, false, known.ownKey());
}

RoomMessage UsersLineIn(const RoomMessage& message, std::size_t first, std::size_t end) {
  std::vector<std::wstring_view> paragraphs;
  for (std::size_t i = first; i < end; ++i) paragraphs.push_back(message.Paragraph(i));
  return MessageOf(paragraphs, {0, paragraphs.size(), RoomMessageKind::Chat}, false, SenderKey(paragraphs.front()));
}

}  // namespace bridge
