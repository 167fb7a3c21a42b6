// The program's own posts read back, as the client shows them: emoticon codes as pictures, a long post cut
// short. A greeting that names a joiner with command marks is still the program's own post, never the user's
// command.
#include <string>
#include <vector>

#include "BotTabRoad.h"
#include "bot/BotTexts.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/HadithSearchPanelControls.h"

namespace roads {
namespace {

class OwnPostRoads : public BotTabRoad {
 protected:
  // Starts in a room with the greeting typed and switched on, as the person does on the bot tab.
  void StartWithGreeting(const std::wstring& name, const std::wstring& greeting) {
    StartOnBotTab(name);
    if (HasFatalFailure()) return;
    support::BotPanelControls panel = bot();
    ChooseTab(panel.CannedTextPages, bot::kWelcomePage);
    Type(panel.WelcomeTemplate, greeting);
    Check(panel.WelcomeEnabled);
  }
  std::wstring HadithSearchWord() {
    return support::HadithSearchPanelControls(main().hadithSearchPanel).HadithSearchWord.Text();
  }
  // The joiner gets his welcome and nothing else happens: no second post, no search from the welcome read back.
  void ExpectOneWelcome(const std::wstring& joiner) {
    const std::wstring searchBefore = HadithSearchWord();
    client.AddJoin(room, joiner);
    WaitForPosts(1);
    Settle();
    const std::vector<fakeclient::PostRecord> posts = client.Posts();
    ASSERT_EQ(posts.size(), 1u) << "the welcome of " << testing::PrintToString(joiner) << " and nothing else";
    EXPECT_NE(posts[0].text.find(joiner), std::wstring::npos);
    EXPECT_EQ(HadithSearchWord(), searchBefore) << "the welcome read back ran the hadith search";
  }
};

TEST_F(OwnPostRoads, AGreetingWithAnEmoticonWelcomesAJoinerNamedWithACommandMarkOnce) {
  StartWithGreeting(L"Picture", L"(F) أهلا %u");
  ASSERT_FALSE(HasFatalFailure());
  ExpectOneWelcome(L"#x");
}

TEST_F(OwnPostRoads, AGreetingTheClientCutsShortWelcomesOnce) {
  std::wstring greeting = L"(F) أهلا %u :)";
  while (greeting.size() < 600) greeting += L" welcome to the room (sr)";
  StartWithGreeting(L"CutShort", greeting);
  ASSERT_FALSE(HasFatalFailure());
  ExpectOneWelcome(L"#y");
}

}  // namespace
}  // namespace roads
