#pragma once
// Messages as the cases of the reading tests expect them: what each message read is, and the texts of the user's
// own messages that the program knows.
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/KnownOwnTexts.h"
#include "bridge/roomtext/RoomMessage.h"

namespace bridge {

// A message as a case expects it: kind, the paragraphs of its text (joined by CR LF), a whisper's header and
// message; whether its sender may have written more after it.
struct Told {
  RoomMessageKind kind;
  std::wstring text;
  std::wstring header = {}, whispered = {};
  bool mayGoOn = false;
  bool operator==(const Told&) const = default;
};

inline Told TellOf(const RoomMessage& m) {
  const bool whisper = m.kind == RoomMessageKind::Whisper;
  return {m.kind, m.text, whisper ? std::wstring(m.Paragraph(0)) : L"", whisper ? std::wstring(m.Body()) : L"",
          m.mayGoOn};
}

// The texts of the user's (nick "Me") own messages that the program knows, each as its paragraphs.
class Known {
 public:
  Known() = default;
  explicit Known(const std::vector<std::vector<std::wstring>>& messages) {
    for (const std::vector<std::wstring>& message : messages) {
      std::wstring text;
      for (const std::wstring& p : message) text += (text.empty() ? L"" : L"\r\n") + p;
      texts_.push_back(text);
    }
  }
  std::span<const std::wstring_view> texts() const {
    views_.assign(texts_.begin(), texts_.end());
    return views_;
  }
  operator KnownOwnTexts() const { return KnownOwnTexts(L"Me", texts()); }

 private:
  std::vector<std::wstring> texts_;
  mutable std::vector<std::wstring_view> views_;
};

inline std::wostream& operator<<(std::wostream& out, const Told& t) {
  return out << static_cast<int>(t.kind) << L" [" << t.text << L"] [" << t.header << L"] [" << t.whispered << L"] "
             << t.mayGoOn;
}

}  // namespace bridge
