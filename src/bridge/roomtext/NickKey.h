#pragma once
// One key for a nick wherever the program compares nicks or looks one up in the nick list: the client treats nicks
// without regard to letter case, a sender read from a line may carry blanks around it, and the nick list shows an
// operator with one "@" in front of the nick. An "@" anywhere else belongs to the nick: "a@b" and "ab" are two users.
#include <string>
#include <string_view>
#include <vector>

namespace bridge {

// The nick a row of the nick list shows: the row without the operator's leading "@".
std::wstring RowNick(std::wstring_view row);
// The form two nicks are compared in: without outer blanks and the operator's "@", in lower case.
std::wstring NickKey(std::wstring_view nick);
// Whether nick, as a line or a row shows it, has key (a NickKey, not empty): the comparison without building nick's
// key.
bool HasNickKey(std::wstring_view nick, std::wstring_view key);
// The row of the nick list that names nick; -1 when none does, nick is empty, or two rows share its key: which
// user is meant cannot then be told, and a command must reach nobody rather than the wrong one.
int FindNickRow(const std::vector<std::wstring>& rows, std::wstring_view nick);

}  // namespace bridge
