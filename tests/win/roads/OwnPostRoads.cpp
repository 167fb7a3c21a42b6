// The program's own posts read back, as the client shows them: emoticon codes as pictures, a long post cut
// short. A greeting that names a joiner with command marks is still the program's own post, never the user's
// command.
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "bot/BotTexts.h"
#include "shell/ShellTexts.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/HadithSearchPanelControls.h"

namespace roads {
namespace {

class OwnPostRoads : public RoadTest {
 protected:
  // Starts in a room with the greeting typed and switched on, as the person does on the bot tab.
  void StartWithGreeting(const std::wstring& name, const std::wstring& greeting) {
    room = StartInRoom(name);
    if (HasFatalFailure()) return;
    ShowTab(shell::kFeatureTabs[0]);
    support::BotPanelControls bot(main().botPanel);
    ChooseTab(bot.CannedTextPages, bot::kWelcomePage);
    Type(bot.WelcomeTemplate, greeting);
    if (bot.WelcomeEnabled.Value() != 1) Click(bot.WelcomeEnabled);
  }
  // Five bot ticks, so a post too many would show.
  void Settle() {
    for (int i = 0; i < 50; ++i) Pump(40);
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

  std::wstring room;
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
