/*
 * Checks how open rooms are listed and chosen, how the user's own nick is read from the registry,
 * and how a combo box's items are read. Listing clears the chosen title in the state; choosing
 * sets it, attaches the room and posts a signature whose coloured runs are compared one by one.
 * The registry test writes to the current user's real key, and its steps overwrite one value in
 * turn.
 */
#include "bridge/client/RoomList.h"

#include <richedit.h>

#include <algorithm>
#include <string>

#include "bridge/client/ClientTexts.h"
#include "bridge/client/ComboBoxItems.h"
#include "bridge/client/Registry.h"
#include "support/StandInFixture.h"

namespace {

using RoomListTest = StandInTest;

bool Contains(const std::vector<std::wstring>& titles, const std::wstring& title) {
  return std::find(titles.begin(), titles.end(), title) != titles.end();
}

TEST_F(RoomListTest, OpenRoomsAreListedAndTheChosenRoomIsDropped) {
  const auto voice = RoomTitle(L"Listed");
  const auto text = RoomTitle(L"Listed", L" Text Group");
  const auto longTitle = RoomTitle(std::wstring(300, L'r'));
  for (const auto& title : {voice, text, longTitle}) client.OpenRoom(title);
  state.RoomTitle = voice;
  state.RoomAttached = true;
  const auto titles = bridge::RefreshRoomList(state);
  EXPECT_TRUE(Contains(titles, voice));
  EXPECT_TRUE(Contains(titles, text));
  // Titles are listed up to 254 characters. The name alone is 300 long, so what is looked for is
  // 254 times r, without the process id.
  EXPECT_TRUE(Contains(titles, longTitle.substr(0, 254)));
  EXPECT_EQ(state.RoomTitle, L"");
  EXPECT_TRUE(state.RoomAttached);

  const auto found = bridge::FindRoomByTitleSuffix(false);
  EXPECT_NE(bridge::GetWindowTitle(found.window).find(L" Text Group"), std::wstring::npos);
  EXPECT_EQ(found.className, bridge::kRoomWindowClass);
}

TEST_F(RoomListTest, ChoosingARoomAttachesAndPostsTheColouredSignature) {
  const auto title = RoomTitle(L"Signature");
  client.OpenRoom(title);
  // Loading the library registers the rich edit window class; without it the next call would
  // create no window.
  LoadLibraryW(L"riched20.dll");
  HWND buffer = CreateWindowExW(0, RICHEDIT_CLASSW, L"", ES_MULTILINE, 0, 0, 400, 100, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  EXPECT_TRUE(bridge::ChooseRoom(state, title, buffer));
  DestroyWindow(buffer);
  EXPECT_EQ(state.RoomTitle, title);
  EXPECT_TRUE(state.RoomAttached);

  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  const std::wstring signature = bridge::kSignatureText;
  EXPECT_EQ(posts[0].text, signature);
  const int word = static_cast<int>(signature.find(bridge::kSignatureRedWord));
  const int end = static_cast<int>(signature.size());
  struct Span {
    int start;
    int length;
    long colour;
  };
  // Each run starts where the one before ends: 0+12 is 12, 12+1 is 13, 13+6 is 19, 19+57 is 76.
  // Colours have blue in the highest byte, as in a COLORREF: 255 is red, 0x8000 green, 0xFF0000
  // blue, and -1 is no such colour. The last three runs depend on where the red word is found.
  const Span expected[] = {{0, 12, 255},   {12, 1, -1},  {13, 6, 0x8000},          {19, 57, 0xFF0000},
                           {76, word - 76, -1}, {word, 18, 255}, {word + 18, end - word - 18, -1}};
  ASSERT_EQ(posts[0].runs.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(posts[0].runs[i].start, expected[i].start) << i;
    EXPECT_EQ(posts[0].runs[i].length, expected[i].length) << i;
    EXPECT_EQ(posts[0].runs[i].colour, expected[i].colour) << i;
  }
}

TEST_F(RoomListTest, OwnNickIsTheRegistryValueUpToItsFirstNul) {
  HKEY key = nullptr;
  ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Paltalk", 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                            nullptr),
            ERROR_SUCCESS);
  const wchar_t value[] = L"أبو_عمر\0junk";
  // The size is in bytes and takes in the inner zero and "junk": 13 characters, 26 bytes. The
  // reader must stop after the first 7 characters.
  RegSetValueExW(key, L"cur_user", 0, REG_SZ, reinterpret_cast<const BYTE*>(value), sizeof value);
  EXPECT_EQ(bridge::ReadOwnNick(), L"أبو_عمر");
  // Read as the client stores it: characters outside the single-byte code page stay what they are.
  for (const std::wstring nick : {L"\u202Eevil", L"\u202Devil", L"ن\u200Cور"}) {
    RegSetValueExW(key, L"cur_user", 0, REG_SZ, reinterpret_cast<const BYTE*>(nick.c_str()),
                   static_cast<DWORD>((nick.size() + 1) * sizeof(wchar_t)));
    EXPECT_EQ(bridge::ReadOwnNick(), nick);
  }
  // A value stored without its terminating zero is read whole.
  RegSetValueExW(key, L"cur_user", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"evil"), 4 * sizeof(wchar_t));
  EXPECT_EQ(bridge::ReadOwnNick(), L"evil");
  // The handle only lends four bytes to store. What counts is the type: a value that is not a
  // string gives an empty nick.
  RegSetValueExW(key, L"cur_user", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&key), sizeof(DWORD));
  EXPECT_EQ(bridge::ReadOwnNick(), L"");
  RegDeleteValueW(key, L"cur_user");
  EXPECT_EQ(bridge::ReadOwnNick(), L"");
  RegCloseKey(key);
}

TEST(ComboBoxItemsTest, ItemsAreReadInOrder) {
  HWND combo = CreateWindowExW(0, L"COMBOBOX", L"", CBS_DROPDOWNLIST, 0, 0, 100, 100, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  EXPECT_TRUE(bridge::ReadComboBoxItems(combo).empty());
  // Without CBS_SORT the box keeps the order of adding. The empty last item must come back as an
  // item of its own, not be skipped.
  for (const wchar_t* item : {L"one", L"غرفة", L""}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  EXPECT_EQ(bridge::ReadComboBoxItems(combo), (std::vector<std::wstring>{L"one", L"غرفة", L""}));
  DestroyWindow(combo);
}

}  // namespace
