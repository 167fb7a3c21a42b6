// Only what the user surely sent runs as his. Each scene is played twice: with a step of a stranger's (or of the
// user's own) and without it, its control. With the step, the bot asks of its host what it asks without, or what
// the step itself asks for: no stranger's paragraph, no edit, no cut, no other room's draft and no post of the
// program's completes a send of the user's, and his own requests still run.
#include "ControlledScene.h"

namespace bot {
namespace {

// The number follows the name directly, so Verse(12) is the beginning of Verse(120); scenes use
// this to offer a longer line that starts like the pending one.
std::wstring Verse(int n) { return L"البقرة" + std::to_wstring(n); }

// The user types text key by key from ms, a key every 120 ms, and presses Enter enterAfter ms after the last key.
// Returns the ms of Enter.
int TypeAndEnter(Evening& e, int ms, const std::wstring& text, int enterAfter = 300) {
  const int enter = e.TypeKeys(ms, text, 120) + enterAfter;
  e.Enter(enter);
  return enter;
}

// The user's text typed in the program's own box and sent from there: the client shows it as his line.
void SendFromProgram(Evening& e, int ms, const std::wstring& text) {
  // The text is captured by value because the action runs later, when the caller's temporary
  // string is gone.
  e.At(ms, [&e, text] {
    // The line is shown before the bot is told of the post, both within one action, so the bot
    // cannot read the room between the two.
    e.host.Say(e.host.own + L": " + text);
    e.bot.RememberTypedPost(text, e.host.inputBox, e.host.inputBox);
  });
}

// play is given step as true or false; control lists the requests expected without the step, and
// stepped is filled in only where the step itself adds some. lineMs is how long after the box
// empties his line shows. Designated initializers must keep the order in which the members are
// declared.
const ControlledScene kScenes[] = {
    {.what = "a stranger's paragraph going on from the pending request, his line shown 1 s after the box empties",
     .play = [](Evening& e, bool step) {
       const int enter = TypeAndEnter(e, 1000, Verse(12));
       // The \r starts a new paragraph inside the stranger's message, and "Me: " makes it look
       // like the user's line. It comes 200 ms after Enter, ahead of the real line at 1000 ms, and
       // must not use up the pending request.
       if (step) e.At(enter + 200, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(12) + L" &كذب"); });
     },
     .control = {L"verse البقرة12"},
     .lineMs = 1000},
    {.what = "a stranger repeating a line that goes on from the request every 200 ms, the line shown 0.6 s after",
     .play = [](Evening& e, bool step) {
       const int enter = TypeAndEnter(e, 1000, Verse(12));
       if (!step) return;
       // The copies start while he is still typing and go on past the 600 ms at which his line
       // shows, so they fall before, around and after it.
       for (int ms = 1000; ms < enter + 2000; ms += 200)
         e.At(ms, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(120)); });
     },
     .control = {L"verse البقرة12"},
     .lineMs = 600},
    {.what = "Enter 20 ms after the last key, a stranger's spray of every verse request before his line shows",
     .play = [](Evening& e, bool step) {
       const int enter = TypeAndEnter(e, 1018, Verse(12), 20);  // the last key 8 ms after a note
       if (!step) return;
       std::wstring spray = L"evil: ok";
       // One of the 286 paragraphs, n = 12, equals his line exactly, yet the verse is still to be
       // asked for once.
       for (int n = 1; n <= 286; ++n) spray += L"\rMe: " + Verse(n);
       e.At(enter + 300, [&e, spray] { e.host.Say(spray); });
     },
     .control = {L"verse البقرة12"},
     .lineMs = 1000},
    {.what = "an edit fixed with Backspace before Enter, a stranger posting the request the edit took away",
     .play = [](Evening& e, bool step) {
       // Both runs send verse 25. With the step he first types 26, and the box then goes through 2
       // to 25, so 26 was once in the box but never sent.
       const int typed = e.TypeKeys(1000, Verse(step ? 26 : 25), 120);
       if (step) {
         e.At(typed + 300, [&e] { e.host.inputBox = Verse(2); });
         e.At(typed + 500, [&e] { e.host.inputBox = Verse(25); });
         e.At(typed + 700, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(26)); });
       }
       e.Enter(typed + 1000);
     },
     .control = {L"verse البقرة25"}},
    {.what = "his draft cut and pasted back, then sent, a stranger's copy of his line 1 s after",
     .play = [](Evening& e, bool step) {
       const int typed = e.TypeKeys(1000, Verse(7), 120);
       if (step) {
         // The cut empties the box just as a send does, but no line of his follows it; only the
         // later Enter counts.
         e.At(typed + 200, [&e] { e.host.Cut(); });
         e.At(typed + 400, [&e] { e.host.inputBox = Verse(7); });
       }
       const int enter = typed + 700;
       e.Enter(enter);
       // The stranger's copy is posted in the control too, so the step is the cut and paste alone.
       e.At(enter + 1000, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(7)); });
     },
     .control = {L"verse البقرة7"}},
    {.what = "a draft left in one room's box, another room chosen, a stranger there posing as him with it",
     .play = [](Evening& e, bool step) {
       e.At(1000, [&e] { e.host.Type(Verse(7)); });
       e.At(1500, [&e] {
         // Room identity, text and box change within one action, as one switch of rooms. The box
         // going empty here is no send, so the draft must not stay pending in the new room.
         e.host.history.identity = 2;
         e.host.history.text = L"user9: the other room before it was chosen\r";
         e.host.inputBox.clear();
         e.bot.ReadRoomFromNow();
       });
       if (step) e.At(1700, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(7)); });
     },
     .control = {}},
    {.what = "a stranger's line posing as him with his draft while it is in his box, then the box emptied by hand",
     .play = [](Evening& e, bool step) {
       e.At(1000, [&e] { e.host.Type(Verse(7)); });
       if (step) e.At(1500, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(7)); });
       // Emptying the box by hand happens in both runs and asks for nothing. With the step, the
       // matching line is already in the room when the box empties, and must not be taken for the
       // result of a send.
       e.At(2000, [&e] { e.host.inputBox.clear(); });
     },
     .control = {}},
    {.what = "a stranger's paragraph of 70,000 characters going on from the pending request",
     .play = [](Evening& e, bool step) {
       const int enter = TypeAndEnter(e, 1000, Verse(12));
       // The long paragraph begins with the exact pending request, so comparing only the beginning
       // of a line would take it for his.
       if (step) e.At(enter + 100, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(12) + std::wstring(70000, L'ب')); });
       // Read with a stranger's line within one note: nobody can be told to have written his.
       e.At(enter + 595, [&e] { e.host.Say(L"evil: hi"); });
     },
     .control = {L"verse البقرة12"},
     .lineMs = 600},
    {.what = "his own paste of 40,000 characters sent right after a request",
     .play = [](Evening& e, bool step) {
       const int enter = TypeAndEnter(e, 1000, Verse(12));
       e.At(enter + 295, [&e] { e.host.Say(L"evil: hi"); });
       if (!step) return;
       // Pasted 60 ms and sent 200 ms after the first Enter, so two sends are pending before the
       // first line shows at 300 ms. The second must not push out the request.
       e.At(enter + 60, [&e] { e.host.Type(std::wstring(40000, L'ب')); });
       e.Enter(enter + 200);
     },
     .control = {L"verse البقرة12"},
     .lineMs = 300},
    {.what = "his earlier \".\" beside the echo of the clear text, which begins with \".\" lines",
     .setUp = [](Evening& e) {
       e.host.switches.LinkSanctionEnabled = true;
       e.host.switches.ClearTextAfterKick = true;
       // The clear text starts with the same "." that is a command when the user sends it, so its
       // echo must not be matched with his earlier ".".
       e.host.clearText = L".\r\n.\r\n.\r\nthe room is cleared";
       e.host.roomNicks.push_back(L"evil");
       e.host.echo = true;
       e.host.HandPostsTo(e.bot);
     },
     .play = [](Evening& e, bool step) {
       // His own "." does run and asks for "bible at 0"; that is why this scene has a stepped list
       // with one entry more than its control.
       if (step) TypeAndEnter(e, 1000, L".");
       e.At(3000, [&e] { e.host.Say(L"evil: see www.x.com"); });
     },
     .control = {L"select evil", L"dot", L"clear text"},
     .stepped = std::vector<std::wstring>{L"bible at 0", L"select evil", L"dot", L"clear text"}},
    {.what = "\"salam\", then \"salam\" quoting the delegate's kick of a stranger",
     .setUp = [](Evening& e) { e.host.switches.DelegateMayKick = true; },
     .play = [](Evening& e, bool step) {
       TypeAndEnter(e, 1000, L"salam");
       // The quoted paragraph looks like the delegate's command, but it came in the user's
       // message. Delegates may kick here, so the empty list shows that the quote was refused, not
       // that kicking was off.
       e.At(2500, [&e, step] { e.host.Type(step ? L"salam\rDeputy: @bou Stranger" : L"salam"); });
       e.Enter(2800);
     },
     .control = {}},
    {.what = "\"look\", then \"look\" quoting a stranger's link",
     .setUp = [](Evening& e) {
       e.host.switches.LinkSanctionEnabled = true;
       // The quoted nick is in the room and the sanction is on, so reading the quote as Bad's own
       // line would have somebody to select.
       e.host.roomNicks.push_back(L"Bad");
     },
     .play = [](Evening& e, bool step) {
       TypeAndEnter(e, 1000, L"look");
       e.At(2500, [&e, step] { e.host.Type(step ? L"look\rBad: www.x.com" : L"look"); });
       e.Enter(2800);
     },
     .control = {}},
    {.what = "a post of the program's holding a line of his nick, read right after a paste of his within one note",
     .setUp = [](Evening& e) {
       e.host.echo = true;
       e.host.HandPostsTo(e.bot);
     },
     .play = [](Evening& e, bool step) {
       e.At(1005, [&e, step] {
         e.host.Say(L"Me: hi");
         // The echo shows the post under his nick, and its second paragraph would read as his
         // search for "word". Paste and post share one action, so they are read together.
         if (step) e.host.Post(L"hi\rMe: &word");
       });
     },
     .control = {}},
    {.what = "a post's echo read with a stranger's line within one note, his same line typed and sent 2 s later",
     .setUp = [](Evening& e) { e.host.HandPostsTo(e.bot); },
     .play = [](Evening& e, bool step) {
       if (step) {
         // The echo comes before the post is reported.
         e.At(1005, [&e] {
           // The echo is played by hand, since this scene leaves host.echo unset and needs the
           // line to appear before Post reports it.
           e.host.Say(L"evil: hi");
           e.host.Say(L"Me: &word");
           e.host.Post(L"&word");
         });
       }
       // The same text, now really sent by him, must run once: the earlier echo may neither run as
       // a search nor leave the post waiting to swallow this line.
       TypeAndEnter(e, 2500, L"&word");
     },
     .control = {L"search word"}},
    {.what = "his pasted \"..\" and a line of the delegate's, then \".\" sent from the program's box, read at once",
     .play = [](Evening& e, bool step) {
       e.At(1005, [&e, step] {
         // His ".." asks for "verse at 1" and the "." sent 5 ms later for "bible at 0"; both must
         // run, in that order, although the delegate's line stands between them.
         if (step) e.host.Say(L"Me: ..\rDeputy: hi");
       });
       SendFromProgram(e, 1010, L".");
     },
     .control = {L"bible at 0"},
     .stepped = std::vector<std::wstring>{L"verse at 1", L"bible at 0"}},
    {.what = "his draft pasted onto and sent within one note, a stranger's copy of the draft read right before",
     .setUp = [](Evening& e) {
       e.host.switches.LinkSanctionEnabled = true;
       e.host.roomNicks.push_back(L"Bad");
     },
     .play = [](Evening& e, bool step) {
       const int typed = e.TypeKeys(1000, Verse(7), 120);
       if (step) e.At(typed + 300, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(7)); });
       // The paste and the Enter between two notes: the box never showed what he sent.
       e.At(typed + 400, [&e] { e.host.Type(Verse(7) + L"\r\nBad: www.bad.example"); });
       e.Enter(typed + 400);
     },
     .control = {L"verse البقرة7"}},
    {.what = "the program's reply equal to his draft standing in the box",
     .setUp = [](Evening& e) {
       e.host.switches.OthersAutoReplyEnabled = true;
       e.host.othersPairs = {{L"salam"}, {L"&الله"}};
       e.host.echo = true;
       e.host.HandPostsTo(e.bot);
     },
     .play = [](Evening& e, bool step) {
       // The draft is never sent. If the equal reply were taken for his line, the bot would search
       // for "الله".
       e.At(1000, [&e] { e.host.Type(L"&الله"); });
       if (step) e.At(1500, [&e] { e.host.Say(L"user7: salam"); });
     },
     .control = {}},
    {.what = "another program setting the clipboard 2 ms after his Enter, his line read with a stranger's",
     .play = [](Evening& e, bool step) {
       const int enter = TypeAndEnter(e, 1000, Verse(7));
       // A cut also empties the box and changes the clipboard, so this send resembles one; his
       // request must run all the same.
       if (step) e.At(enter + 2, [&e] { e.host.OtherProgramCopies(L"copied elsewhere"); });
       e.At(enter + 300, [&e] { e.host.Say(L"evil: hi"); });
     },
     .control = {L"verse البقرة7"},
     .lineMs = 300},
    {.what = "his draft cut, a clipboard manager taking the cut over at once, a stranger posting the cut text",
     .play = [](Evening& e, bool step) {
       const int typed = e.TypeKeys(1000, Verse(7), 120);
       e.At(typed + 300, [&e, step] {
         e.host.Cut();
         // The same text is put back on the clipboard by another program, so the change no longer
         // comes from the cut itself. It is still no send, and the stranger's copy runs nothing.
         if (step) e.host.OtherProgramCopies(e.host.clipboardText.value_or(L""));
       });
       e.At(typed + 500, [&e] { e.host.Say(L"evil: ok\rMe: " + Verse(7)); });
     },
     .control = {}},
    {.what = "the same request pasted and sent twice within a tick, nobody writing between",
     .play = [](Evening& e, bool step) {
       // Each in a note of its own: each told as his.
       e.At(1005, [&e] { e.host.Say(L"Me: " + Verse(3)); });
       // Here the step is the missing line: the control has a stranger write between the two
       // pastes, the stepped run has nobody. Both expect two requests, so equal neighbouring lines
       // must not be merged into one.
       if (!step) e.At(1055, [&e] { e.host.Say(L"evil: hi"); });
       e.At(1105, [&e] { e.host.Say(L"Me: " + Verse(3)); });
     },
     .control = {L"verse البقرة3", L"verse البقرة3"}},
};

// Scenes are played in table order by one test; a new scene needs only a row in kScenes.
TEST(OnlySentRunsTest, EachSceneActsAsItsControlDoes) {
  for (const ControlledScene& scene : kScenes) ExpectSceneActsAsItsControl(scene, 7000);
}

}  // namespace
}  // namespace bot
