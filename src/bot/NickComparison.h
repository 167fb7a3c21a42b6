#pragma once
// One comparison of nicks for the whole program: the client treats nicks without regard to letter case, a
// sender read from a line may carry blanks around it, and the nick list shows an operator with an "@" in front.
// Own nick, delegate, the bot lists and the rows of the nick list are all compared this way.
#include <string>
#include <string_view>
#include <vector>

namespace bot {

// The form two nicks are compared in: without outer blanks and one leading "@", in lower case.
std::wstring NickKey(std::wstring_view nick);
// False when either is empty: an unknown own nick or delegate matches nobody.
bool SameNick(std::wstring_view a, std::wstring_view b);
bool ListHoldsNick(const std::vector<std::wstring>& list, std::wstring_view nick);
// The first row of rows that names nick; -1 when none does.
int FindNickRow(const std::vector<std::wstring>& rows, std::wstring_view nick);

}  // namespace bot
