/*
 * Builds and runs the editor window for topics and their articles, with one tab for each. The
 * choosers' positions are indexes into topics_ and articles_, so each list is filled together with
 * its vector. Choosing an entry remembers the topic's key or loads the article, and the buttons
 * work on that choice. A change goes through Store, which reports a failure; only after success
 * are the boxes emptied, so a failed change keeps what was typed.
 */
#include "library/ArticleEditor.h"

#include "db/FailureMessages.h"
#include "library/LibraryTexts.h"
#include "ui/MessageLoop.h"
#include "ui/ScreenUnits.h"

namespace library {
namespace {

using tovimo::ui::TwipsRect;

// The article box shows line breaks as the edit control needs them; the store keeps them as typed.
std::wstring WithCarriageReturns(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size(); ++i) {
    // "a\nb" becomes "a\r\nb", while a line break that already has its "\r" is left as it is, so
    // no break is doubled.
    if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
    out += text[i];
  }
  return out;
}

}  // namespace

ArticleEditor::ArticleEditor(db::Connection& connection, std::function<void(const wchar_t* text)> notify)
    : store_(connection), notify_(std::move(notify)) {}

// False means the form itself could not be made; nothing else has been created then.
bool ArticleEditor::Create(HWND owner) {
  owner_ = owner;
  if (!form_.Create({.caption = kEditorCaption,
                     .bounds = {CW_USEDEFAULT, CW_USEDEFAULT, tovimo::ui::TwipsToPixelsX(5970),
                                tovimo::ui::TwipsToPixelsY(4335)},
                     .rightToLeft = true,
                     .style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                     .clientSize = true,
                     .owner = owner}))
    return false;
  // The tabs fill the form's client area, so the form must exist and be measured first. The
  // controls then take their page's window as parent.
  RECT client;
  GetClientRect(form_.hwnd(), &client);
  tabs.Create({form_.hwnd(), {0, 0, client.right, client.bottom}});
  HWND articles = tabs.AddPage(kArticlesTab).hwnd();
  HWND topics = tabs.AddPage(kTopicsTab).hwnd();

  ArticleTopicChooser.Create({articles, TwipsRect(120, 360, 4935, 315), false, false, 200});
  labels_[0].Create({articles, TwipsRect(5100, 360, 800, 315), kTopicsLabel});
  ArticleChooser.Create({articles, TwipsRect(120, 720, 4935, 315), false, false, 200});
  labels_[1].Create({articles, TwipsRect(5100, 720, 800, 315), kArticlesLabel});
  ArticleTitleBox.Create({.parent = articles, .bounds = TwipsRect(120, 1080, 4215, 285), .rightAligned = true});
  labels_[2].Create({articles, TwipsRect(4380, 1080, 1500, 285), kNewArticleLabel});
  ArticleTextBox.Create({.parent = articles, .bounds = TwipsRect(120, 1440, 5775, 2535), .multiLine = true,
                         .rightAligned = true, .verticalScroll = true});
  AddArticleButton.Create({.parent = articles, .bounds = TwipsRect(4080, 3960, 1695, 375), .text = kAddArticleCaption});
  EditArticleButton.Create({.parent = articles, .bounds = TwipsRect(2400, 3960, 1455, 375), .text = kEditCaption});
  DeleteArticleButton.Create(
      {.parent = articles, .bounds = TwipsRect(600, 3960, 1575, 375), .text = kDeleteArticleCaption});

  TopicChooser.Create({topics, TwipsRect(240, 1440, 4215, 315), false, false, 200});
  labels_[3].Create({topics, TwipsRect(4500, 1440, 1300, 315), kAvailableTopicsLabel});
  TopicNameBox.Create({.parent = topics, .bounds = TwipsRect(240, 2160, 4215, 405), .rightAligned = true});
  labels_[4].Create({topics, TwipsRect(4500, 2160, 1300, 405), kTopicNameLabel});
  AddTopicButton.Create({.parent = topics, .bounds = TwipsRect(4080, 3000, 1695, 375), .text = kAddTopicCaption});
  RenameTopicButton.Create({.parent = topics, .bounds = TwipsRect(2160, 3000, 1695, 375), .text = kEditCaption});
  DeleteTopicButton.Create({.parent = topics, .bounds = TwipsRect(240, 3000, 1695, 375), .text = kDeleteTopicCaption});

  // The handlers are attached before the first fill, which comes last because it needs both topic
  // choosers.
  TopicChooser.onSelectionChanged = [this] { ChooseTopic(); };
  ArticleTopicChooser.onSelectionChanged = [this] { ChooseArticleTopic(); };
  ArticleChooser.onSelectionChanged = [this] { ChooseArticle(); };
  AddTopicButton.onClick = [this] { AddTopic(); };
  RenameTopicButton.onClick = [this] { RenameTopic(); };
  DeleteTopicButton.onClick = [this] { DeleteTopic(); };
  AddArticleButton.onClick = [this] { AddArticle(); };
  EditArticleButton.onClick = [this] { EditArticle(); };
  DeleteArticleButton.onClick = [this] { DeleteArticle(); };
  tabs.SetSelectedIndex(0);
  FillTopicLists();
  return true;
}

void ArticleEditor::ShowModal() {
  form_.Show();
  // The condition asks whether the window still exists, not whether it is visible: a hidden form
  // still counts as open.
  tovimo::ui::RunModalLoop(owner_, [&] { return IsWindow(form_.hwnd()); });
}

// The argument is the finished store call, so the error read here is that call's own. The result
// is passed through for the caller to stop on.
bool ArticleEditor::Store(bool stored) {
  if (!stored && notify_) notify_(db::StoreFailedMessage(store_.Error()).c_str());
  return stored;
}

// Both topic choosers get the same topics in the same order, so a position in either one is an
// index into topics_. The article list is emptied too, as no topic is selected after a refill. If
// the topics cannot be read, everything stays empty.
void ArticleEditor::FillTopicLists() {
  ArticleTopicChooser.Clear();
  ArticleChooser.Clear();
  TopicChooser.Clear();
  topics_.clear();
  articles_.clear();
  auto topics = store_.Topics();
  if (!topics) return;
  topics_ = *topics;
  tovimo::ui::Control::Filling topicsFilling(TopicChooser), articleTopicsFilling(ArticleTopicChooser);
  for (const Topic& topic : topics_) {
    TopicChooser.AddItem(topic.title);
    ArticleTopicChooser.AddItem(topic.title);
  }
}

// Remembers the topic's id, the key for renaming and deleting it; the articles tab uses the
// topic's gid instead.
void ArticleEditor::ChooseTopic() {
  int index = TopicChooser.SelectedIndex();
  ChosenTopicId.reset();
  if (index >= 0 && static_cast<size_t>(index) < topics_.size()) ChosenTopicId = topics_[static_cast<size_t>(index)].id;
}

void ArticleEditor::ChooseArticleTopic() {
  // List and vector are emptied before any early return, so no article of the topic chosen before
  // can be picked by its position.
  ArticleChooser.Clear();
  articles_.clear();
  int index = ArticleTopicChooser.SelectedIndex();
  ArticleTopicGid.reset();
  if (index < 0 || static_cast<size_t>(index) >= topics_.size()) return;
  ArticleTopicGid = topics_[static_cast<size_t>(index)].gid;
  // The gid ties articles to their topic; it stays set even if reading them fails, so an article
  // can still be added.
  auto articles = store_.Articles(*ArticleTopicGid);
  if (!articles) return;
  articles_ = *articles;
  tovimo::ui::Control::Filling filling(ArticleChooser);
  for (const Article& article : articles_) ArticleChooser.AddItem(article.title);
}

void ArticleEditor::ChooseArticle() {
  // The boxes are emptied first, so an article that cannot be read does not leave the previous
  // one's text under the new selection.
  ArticleTitleBox.SetText(L"");
  ArticleTextBox.SetText(L"");
  int index = ArticleChooser.SelectedIndex();
  if (index < 0 || static_cast<size_t>(index) >= articles_.size()) return;
  // The list supplies only the id; title and text are read from the store at each choice.
  if (auto article = store_.ArticleById(articles_[static_cast<size_t>(index)].id)) {
    ArticleTitleBox.SetText(article->title);
    ArticleTextBox.SetText(WithCarriageReturns(article->text));
  }
}

// The new topic shows up in both choosers through the refill, which also drops their selections.
void ArticleEditor::AddTopic() {
  const std::wstring title = TopicNameBox.Text();
  if (title.empty()) return notify_(kAddTopicMessage);
  if (!Store(store_.AddTopic(title))) return;
  FillTopicLists();
  TopicNameBox.SetText(L"");
}

void ArticleEditor::RenameTopic() {
  const std::wstring title = TopicNameBox.Text();
  // A refill empties the chooser but does not reset ChosenTopicId, so the id alone does not prove
  // that a topic is selected; the position is tested as well.
  if (title.empty() || TopicChooser.SelectedIndex() < 0 || !ChosenTopicId) return notify_(kRenameTopicMessage);
  if (!Store(store_.RenameTopic(*ChosenTopicId, title))) return;
  TopicNameBox.SetText(L"");
  FillTopicLists();
}

void ArticleEditor::DeleteTopic() {
  if (TopicChooser.SelectedIndex() < 0 || !ChosenTopicId) return notify_(kDeleteTopicMessage);
  if (!Store(store_.DeleteTopic(*ChosenTopicId))) return;
  FillTopicLists();
  TopicNameBox.SetText(L"");
  // The refill has emptied the article list, so the boxes of the other tab no longer belong to a
  // selected article and are emptied too.
  ArticleTitleBox.SetText(L"");
  ArticleTextBox.SetText(L"");
}

void ArticleEditor::AddArticle() {
  const std::wstring title = ArticleTitleBox.Text();
  // An article needs a title and a selected topic, while its text may be empty.
  if (title.empty() || ArticleTopicChooser.SelectedIndex() < 0 || !ArticleTopicGid) return notify_(kAddArticleMessage);
  if (!Store(store_.AddArticle(*ArticleTopicGid, title, ArticleTextBox.Text()))) return;
  ArticleTitleBox.SetText(L"");
  ArticleTextBox.SetText(L"");
}

void ArticleEditor::EditArticle() {
  const std::wstring title = ArticleTitleBox.Text();
  // Topic and title are checked before the article, each check with its own message, so the user
  // is told of one missing thing at a time.
  if (ArticleTopicChooser.SelectedIndex() < 0 || !ArticleTopicGid || title.empty()) return notify_(kEditArticleMessage);
  int index = ArticleChooser.SelectedIndex();
  if (index < 0 || static_cast<size_t>(index) >= articles_.size()) return notify_(kChooseArticleMessage);
  if (!Store(store_.EditArticle(articles_[static_cast<size_t>(index)].id, *ArticleTopicGid, title,
                                ArticleTextBox.Text())))
    return;
  // Run by hand here, the selection handler reads the topic's articles again, so a changed title
  // appears in the list. The topic stays selected, but the article has to be chosen anew.
  ChooseArticleTopic();
  ArticleTitleBox.SetText(L"");
  ArticleTextBox.SetText(L"");
}

void ArticleEditor::DeleteArticle() {
  int index = ArticleChooser.SelectedIndex();
  if (index < 0 || static_cast<size_t>(index) >= articles_.size()) return notify_(kDeleteArticleMessage);
  // The id is taken from articles_ before the reload below replaces that vector.
  if (!Store(store_.DeleteArticle(articles_[static_cast<size_t>(index)].id))) return;
  ChooseArticleTopic();
  ArticleTitleBox.SetText(L"");
  ArticleTextBox.SetText(L"");
}

}  // namespace library
