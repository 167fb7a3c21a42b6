// Scenes in which the bot once acted otherwise than in their controls, the same scenes without one step, as a
// fuzzer that records who wrote what, or a tester, found them: with the step, each asks of the bot what its control
// asks.
#include "ControlledScene.h"

namespace bot {
namespace {

TEST(SceneControlsTest, EachSceneActsAsItsControlDoes) {
  // Each row gives a name, the set-up of the host, the events to play, where `step` picks the
  // scene or its control, and the calls expected. One row adds a second list, since there the step
  // rightly changes the outcome: the control runs the verse and the scene runs nothing.
  const ControlledScene scenes[] = {
      {"a sender whose nick holds a link marker writes two lines within one note",
       [](Evening& e) {
         // With link sanctions off, the empty list of calls would prove nothing about the nick.
         e.host.switches.LinkSanctionEnabled = true;
         e.host.roomNicks.push_back(L"bob.com");
       },
       [](Evening& e, bool step) {
         e.At(1005, [&e] { e.host.Say(L"bob.com: hi"); });
         // The step is a matter of timing alone: 5 ms after the first line both fall within one
         // note, while 100 ms after it they are read apart.
         e.At(step ? 1010 : 1105, [&e] { e.host.Say(L"bob.com: there"); });
       },
       {}},
      {"a post of the program's right after the user's pasted search within one note",
       [](Evening& e) {
         e.host.echo = true;
         e.host.HandPostsTo(e.bot);
       },
       [](Evening& e, bool step) {
         // The line shows without any Type before it, so the box was never seen to hold the search
         // and only the shown line can make it run.
         e.At(1005, [&e] { e.host.Say(L"Me: &word"); });
         if (step) e.At(1010, [&e] { e.host.Post(L".."); });
       },
       {L"search word"}},
      {"the user's Enter right after a stranger's line, then a post of the program's, before the next note",
       [](Evening& e) { e.host.HandPostsTo(e.bot); },
       [](Evening& e, bool step) {
         e.At(1000, [&e] { e.host.Type(L"البقرة7"); });
         e.At(1705, [&e] { e.host.Say(L"evil: hi"); });
         e.Enter(1710);
         // The post comes 5 ms after Enter, so it may find the box empty before any note does; the
         // verse must still count as sent by the user.
         if (step) e.At(1715, [&e] { e.host.Post(L"a post of the program's"); });
       },
       {L"verse البقرة7"}},
      {"the user's Enter right after a stranger's line, then his next keystroke 5 ms after",
       [](Evening&) {},
       [](Evening& e, bool step) {
         e.At(1000, [&e] { e.host.Type(L"البقرة7"); });
         e.At(1705, [&e] { e.host.Say(L"evil: hi"); });
         e.Enter(1710);
         // The box is empty only from 1710 to 1715, so the send is known only if that short gap is
         // seen.
         if (step) e.At(1715, [&e] { e.host.Type(L"ا"); });
       },
       {L"verse البقرة7"}},
      // No note saw the box empty: it came to hold another text, which is an edit, no send, and his line, beside
      // a stranger's, is nobody's.
      {"the user's Enter with a stranger's line, then his next keystroke, within one note",
       [](Evening&) {},
       [](Evening& e, bool step) {
         e.At(1000, [&e] { e.host.Type(L"البقرة7"); });
         e.At(1710, [&e] { e.host.Say(L"evil: hi"); });
         e.Enter(1710);
         // Enter and the keystroke share the time 1710, which leaves no gap to see; the scene
         // relies on events of one time running in the order they are added.
         if (step) e.At(1710, [&e] { e.host.Type(L"ا"); });
       },
       {L"verse البقرة7"},
       std::vector<std::wstring>{}},
      {"a stranger's line whose second paragraph opens a whisper block, then the delegate's whisper with a link "
       "and his kick, within one note",
       [](Evening& e) {
         e.host.switches.LinkSanctionEnabled = true;
         e.host.switches.DelegateMayKick = true;
         // The stranger is in the room, so a link wrongly laid to him would have someone to
         // sanction.
         e.host.roomNicks.push_back(L"evil");
       },
       [](Evening& e, bool step) {
         e.At(1005, [&e, step] {
           e.host.Say(step ? L"evil: hi\r***** Whisper" : L"evil: hi");
           // Said in the same callback as the stranger's line, so the room cannot be read between
           // the two.
           e.host.Whisper(L"Deputy: (whisper)", L"see www.x.com\r@bou user7");
         });
       },
       {}},
      {"a stranger's line whose second paragraph opens a whisper block, the user's search holding a link, then the "
       "stranger's whisper, within one note",
       [](Evening& e) {
         e.host.switches.LinkSanctionEnabled = true;
         e.host.roomNicks.push_back(L"Bad");
       },
       [](Evening& e, bool step) {
         e.At(1005, [&e] { e.host.Type(L"&word www.x.com"); });
         // The forged heading stands before the user's line, whose link must not be taken for a
         // whisper of Bad's: the search runs and nobody is sanctioned.
         e.At(1205, [&e, step] { e.host.Say(step ? L"Bad: look\r***** Whisper" : L"Bad: look"); });
         e.Enter(1210);
         e.At(1215, [&e] { e.host.Whisper(L"Bad: (whisper)", L"hi"); });
       },
       {L"search word www.x.com"}},
      {"the user's hadith search holding a forbidden word, matched anywhere, with the clear text after sanctions",
       [](Evening& e) {
         e.host.switches.ForbiddenWordSanction = true;
         e.host.switches.ForbiddenPartialMatch = true;
         e.host.switches.ClearTextAfterKick = true;
       },
       [](Evening& e, bool step) {
         // The step here is the word list, not an event: "bad" is found inside "badr" only by the
         // partial match, and the user's own search must run all the same.
         if (step) e.host.lists.ForbiddenWords = {L"bad"};
         e.UserRequest(1005, L"#hadith badr");
       },
       {L"hadith hadith badr"}},
  };
  for (const ControlledScene& scene : scenes) ExpectSceneActsAsItsControl(scene, 4000);
}

}  // namespace
}  // namespace bot
