// The search-suggestion element: the answer format as a table of documents, and
// whole elements processed on a real task child thread, which hand their
// suggestions to the service object, tell the panel and ask to be removed.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <mutex>

#include "TaskThreadSupport.h"
#include "i18n/uTranslations.h"
#include "resources/elements/uAQResourceElement.h"
#include "resources/elements/uTaskManagerChildThread.h"

namespace {

// Builds a well-formed answer with one CompleteSuggestion per string, in the order given; an empty
// list gives a root without children. The strings go into the attribute unescaped, so a caller
// must not pass an ampersand, a less-than sign or a double quote, or the XML would no longer
// parse.
QString Suggestions(std::initializer_list<const char*> aData) {
  QString xml = QStringLiteral("<?xml version=\"1.0\"?><toplevel>");
  for (const char* data : aData)
    xml += QStringLiteral("<CompleteSuggestion><suggestion data=\"%1\"/></CompleteSuggestion>").arg(QLatin1String(data));
  return xml + QStringLiteral("</toplevel>");
}

// Both documents declare a document type, and both must be refused with nothing added to the list.
// In the first, five nested entities each repeat the one before at least ten times, so expanding
// them would lengthen the innermost text more than 100,000-fold.
TEST(SuggestionsXML, ADocumentTypeIsRefusedBeforeAnyEntityExpands) {
  const QString laughs = QStringLiteral(
      "<?xml version=\"1.0\"?><!DOCTYPE toplevel [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">]>"
      "<toplevel><CompleteSuggestion><s data=\"&f;\"/></CompleteSuggestion></toplevel>");
  // One short entity that expands to a single word. Its refusal shows that the document type
  // itself is the reason, not the size that the expansion would reach.
  const QString harmless = QStringLiteral(
      "<!DOCTYPE toplevel [<!ENTITY q \"quill\">]>"
      "<toplevel><CompleteSuggestion><s data=\"&q;\"/></CompleteSuggestion></toplevel>");
  QElapsedTimer timer;
  timer.start();
  // Both reads share this list, so one check afterwards covers them: a refused read must leave no
  // partial result behind.
  QStringList read;
  EXPECT_FALSE(ReadSuggestionsXML(laughs, read));
  EXPECT_FALSE(ReadSuggestionsXML(harmless, read));
  EXPECT_TRUE(read.isEmpty());
  // The time limit is part of the proof: a reader that expanded the entities first and failed
  // afterwards would also return false, but not this quickly.
  EXPECT_LT(timer.elapsed(), 1000);
}

// The service object as the element sees it: one list of current suggestions.
class TSuggestionsManagerDouble final : public ISuggestionsManager {
 public:
  // Keeps a history of the queries but replaces the suggestions as a whole. A test can therefore
  // tell which answers arrived and in what order, and also which one is left as the current list.
  void Suggestions_CopyToSuggestions(const QString& aQuery, const QStringList& aSuggestions) override {
    std::lock_guard guard(lock);
    queries << aQuery;
    current = aSuggestions;
  }
  // Only records the request. The elements belong to the test, which still reads them after their
  // removal was asked for, so nothing may be freed here.
  void Suggestions_SendRemoveResource(qint32 aResourceID) override {
    std::lock_guard guard(lock);
    removals.push_back(aResourceID);
  }
  std::mutex lock;  // guards the fields below
  QStringList queries;
  QStringList current;
  std::vector<qint32> removals;
};

class AQResourceElement : public testing::Test {
 protected:
  // Runs once before the first test of the suite, because Question and the tests set addresses and
  // content types, which need these tables.
  static void SetUpTestSuite() { EnsureGlobalLists(); }
};

// Makes an element that looks as if its download had just ended: address, content type and body
// are in place, so it can be processed without a network. The query is appended to the address
// unescaped, which suits the plain words used here. The element keeps a bare pointer to the
// manager, so the manager must outlive it. A panel handle of 0 stands for no panel.
std::unique_ptr<TAQResourceElement> Question(quint32 aID, const QString& aQuery, const QString& aContentType,
                                             const QByteArray& aAnswer, TSuggestionsManagerDouble& aManager,
                                             win::HWND aPanel) {
  auto element = std::make_unique<TAQResourceElement>(aID);
  element->SetURI(QStringLiteral("http://suggest.example/complete/search?output=toolbar&q=") + aQuery);
  element->SetQuery(aQuery);
  element->SetPanelHandle(aPanel);
  element->SuggestionsMgrObj = &aManager;
  element->SetDownloadPriority(2);
  element->SetContentType(aContentType);
  element->CopyFromBuffer(aAnswer);
  return element;
}

// Runs every row as a whole element instead of calling the reader directly, so a row checks both
// the list that was read and the status the element ends with.
TEST_F(AQResourceElement, AnswersAsATableProcessedOnATaskThread) {
  struct {
    const char* name;
    QString xml;
    QStringList expected;  // empty: the read fails
  } const rows[] = {
      {"two suggestions in order", Suggestions({"quill", "quill pen"}), {"quill", "quill pen"}},
      {"names in other letter case",
       "<TopLevel><completesuggestion><s data=\"a\"/></completesuggestion><COMPLETESUGGESTION><s data=\"b\"/>"
       "</COMPLETESUGGESTION></TopLevel>",
       {"a", "b"}},
      {"white space and a declaration around the elements",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<toplevel>\n  <CompleteSuggestion>\n    <suggestion data=\"x\"/>\n"
       "  </CompleteSuggestion>\n</toplevel>\n",
       {"x"}},
      {"a first child without data adds nothing",
       "<toplevel><CompleteSuggestion><suggestion/><s data=\"skipped\"/></CompleteSuggestion>"
       "<CompleteSuggestion><s data=\"kept\"/></CompleteSuggestion></toplevel>",
       {"kept"}},
      {"an empty first child with data in the second adds nothing",
       "<toplevel><CompleteSuggestion><s></s><s data=\"skipped\"/></CompleteSuggestion></toplevel>", {}},
      {"text before the first child is that child",
       "<toplevel><CompleteSuggestion>text<s data=\"skipped\"/></CompleteSuggestion></toplevel>", {}},
      {"empty data is skipped", Suggestions({"", "y"}), {"y"}},
      {"other children of the root are skipped",
       "<toplevel><other><s data=\"no\"/></other><CompleteSuggestion><s data=\"yes\"/></CompleteSuggestion></toplevel>",
       {"yes"}},
      {"a childless suggestion adds nothing", "<toplevel><CompleteSuggestion/></toplevel>", {}},
      {"predefined entities and character references",
       "<toplevel><CompleteSuggestion><s data=\"a &amp; b &#233;\"/></CompleteSuggestion></toplevel>",
       {QStringLiteral("a & b \u00E9")}},
      {"another root", "<suggestions><CompleteSuggestion><s data=\"a\"/></CompleteSuggestion></suggestions>", {}},
      {"not well-formed", "<toplevel><CompleteSuggestion><s data=\"a\"/></toplevel>", {}},
      {"not XML", "quill, quill pen", {}},
      {"empty", "", {}},
      {"an entity-expanding document type",
       "<!DOCTYPE toplevel [<!ENTITY q \"quill\"><!ENTITY r \"&q;&q;&q;&q;\">]>"
       "<toplevel><CompleteSuggestion><s data=\"&r;\"/></CompleteSuggestion></toplevel>",
       {}},
  };
  TSuggestionsManagerDouble manager;
  TWindowRecorder panel;
  std::vector<std::unique_ptr<TAQResourceElement>> elements;
  // Declared after the elements, so it is destroyed before them: its queue holds bare pointers
  // into that vector. The manager and the panel come first for the same reason, as the elements
  // refer to them.
  TTaskManagerChildThread thread(nullptr, 1);
  quint32 id = 100;
  for (const auto& row : rows) {
    // The ID is raised before use, so the rows get 101, 102 and so on. The vector may move its
    // unique_ptrs as it grows, but the elements stay where they are and the queued pointers remain
    // valid.
    elements.push_back(Question(++id, QStringLiteral("q"), QStringLiteral("text/xml; charset=UTF-8"),
                                row.xml.toUtf8(), manager, panel.Handle()));
    thread.AddResource(elements.back().get());
  }
  thread.Start();
  // One message is expected per row, failed reads included. The elements are read only after this
  // wait, since until then the task thread may still be writing to them.
  ASSERT_TRUE(panel.AwaitCount(std::size(rows)));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const auto& row = rows[i];
    TAQResourceElement& element = *elements[i];
    EXPECT_EQ(element.Suggestions(), row.expected) << row.name;
    // The expected status follows from the list: the row with empty data and then y expects one
    // suggestion and so RES_STATUS_OK, while the childless suggestion expects none and so a
    // processing error.
    EXPECT_EQ(element.Status(), row.expected.isEmpty() ? RES_STATUS_PROCESSING_ERROR : RES_STATUS_OK) << row.name;
  }
}

TEST_F(AQResourceElement, WhatItIsBeforeProcessing) {
  TAQResourceElement element(5);
  EXPECT_FALSE(element.IsText());
  EXPECT_TRUE(element.IsAutocomplete());
  EXPECT_EQ(element.ResourceType(), 18);
  EXPECT_EQ(element.DefaultExtension(), QStringLiteral(".xml"));
  // The text is looked up instead of spelled out, so the two file name checks follow whatever
  // translation is loaded.
  const QString feed = GlobalTranslations().GetItem(5);
  EXPECT_EQ(element.GetDefaultFileName(), feed) << "no address, no host";
  element.SetURI(QStringLiteral("http://suggest.example/complete/search?q=x"));
  EXPECT_EQ(element.GetDefaultFileName(), QStringLiteral("suggest.example_") + feed);
  EXPECT_TRUE(element.Suggestions().isEmpty());
  for (const auto& [type, expected] : {std::pair{"text/xml", true}, std::pair{"application/xml", true},
                                       std::pair{"text/html", false}, std::pair{"image/png", false}}) {
    // A new element for each type, so that no result can depend on a content type set earlier.
    TAQResourceElement typed(6);
    typed.SetContentType(QLatin1String(type));
    EXPECT_EQ(typed.GetIsExpectedContentType(), expected) << type;
  }
  TAQResourceElement untyped(7);
  EXPECT_TRUE(untyped.GetIsExpectedContentType()) << "no content type read yet";
}

// One good answer and two kinds of failure share a thread, a manager and a panel, to show which
// steps a failure skips and which it still takes.
TEST_F(AQResourceElement, AnAnswerBecomesTheCurrentSuggestionsAndThePanelIsTold) {
  TSuggestionsManagerDouble manager;
  TWindowRecorder panel;
  auto good = Question(11, QStringLiteral("qui"), QStringLiteral("text/xml; charset=UTF-8"),
                       Suggestions({"quill", "quilt"}).toUtf8(), manager, panel.Handle());
  // The body is a valid answer, so only the content type can make this one fail. The next element
  // is the reverse: an accepted type, but a root without suggestions.
  auto wrongType = Question(12, QStringLiteral("quil"), QStringLiteral("image/png"),
                            Suggestions({"never"}).toUtf8(), manager, panel.Handle());
  auto noSuggestions =
      Question(13, QStringLiteral("quix"), QStringLiteral("text/xml"), "<toplevel/>", manager, panel.Handle());
  // A single thread handles the three one after another in queue order, which is why the messages
  // and removals can be compared as exact sequences below.
  TTaskManagerChildThread thread(nullptr, 1);
  thread.AddResource(good.get());
  thread.AddResource(wrongType.get());
  thread.AddResource(noSuggestions.get());
  thread.Start();
  ASSERT_TRUE(panel.AwaitCount(3));
  // The removal is asked for after the panel was told.
  ASSERT_TRUE(win::RunUntil([&] { std::lock_guard guard(manager.lock); return manager.removals.size() == 3; }, 5000));

  EXPECT_EQ(good->Status(), RES_STATUS_OK);
  EXPECT_TRUE(good->HasContents);
  EXPECT_EQ(good->Suggestions(), (QStringList{QStringLiteral("quill"), QStringLiteral("quilt")}));
  for (TAQResourceElement* failed : {wrongType.get(), noSuggestions.get()}) {
    EXPECT_EQ(failed->Status(), RES_STATUS_PROCESSING_ERROR);
    EXPECT_FALSE(failed->HasContents);
  }
  EXPECT_EQ(panel.Received(), (std::vector<TPostedMessage>{{WEB_SUGGESTIONS_READY, 11, 0},
                                                           {WEB_SUGGESTIONS_READY, 12, 0},
                                                           {WEB_SUGGESTIONS_READY, 13, 0}}))
      << "the panel hears of failures too";
  std::lock_guard guard(manager.lock);
  // Only the good answer reached the manager, so a failure does not wipe the suggestions already
  // shown. The removals still name all three elements.
  EXPECT_EQ(manager.queries, QStringList{QStringLiteral("qui")});
  EXPECT_EQ(manager.current, (QStringList{QStringLiteral("quill"), QStringLiteral("quilt")}));
  EXPECT_EQ(manager.removals, (std::vector<qint32>{11, 12, 13}));
}

// The manager gets answers in the order they finish, and nothing compares their queries: after
// abcd and then abc, the list for abc is the current one.
TEST_F(AQResourceElement, TheLaterFinishingAnswerWinsWhateverItsQuery) {
  TSuggestionsManagerDouble manager;
  TWindowRecorder panel;
  auto a = Question(21, QStringLiteral("abc"), QStringLiteral("text/xml"), Suggestions({"abc one"}).toUtf8(), manager,
                    panel.Handle());
  auto b = Question(22, QStringLiteral("abcd"), QStringLiteral("text/xml"), Suggestions({"abcd one"}).toUtf8(),
                    manager, panel.Handle());
  TTaskManagerChildThread thread(nullptr, 1);
  // Queued against the order of the IDs, 22 before 21, so the outcome can only come from the order
  // of processing.
  thread.AddResource(b.get());
  thread.AddResource(a.get());
  thread.Start();
  ASSERT_TRUE(panel.AwaitCount(2));
  ASSERT_TRUE(win::RunUntil([&] { std::lock_guard guard(manager.lock); return manager.removals.size() == 2; }, 5000));
  std::lock_guard guard(manager.lock);
  EXPECT_EQ(manager.queries, (QStringList{QStringLiteral("abcd"), QStringLiteral("abc")}));
  EXPECT_EQ(manager.current, QStringList{QStringLiteral("abc one")});
}

// Processes both elements directly on the test's own thread. The first is stopping and has a
// panel, the second is not stopping and has none; each must still ask for its removal.
TEST_F(AQResourceElement, AStoppingElementDoesNotTellItsPanel) {
  TSuggestionsManagerDouble manager;
  TWindowRecorder panel;
  auto element = Question(31, QStringLiteral("xyz"), QStringLiteral("text/xml"), Suggestions({"xyz"}).toUtf8(),
                          manager, panel.Handle());
  element->SetStopping(true);
  element->ProcessElement();
  // The condition is never true, so this just pumps messages for 50 ms. Without it a message
  // posted by mistake would still sit in the queue and the check for an empty list would prove
  // nothing.
  win::RunUntil([] { return false; }, 50);
  EXPECT_TRUE(panel.Received().empty());
  auto noPanel = Question(32, QStringLiteral("xyz"), QStringLiteral("text/xml"), Suggestions({"xyz"}).toUtf8(),
                          manager, 0);
  noPanel->ProcessElement();
  EXPECT_EQ(noPanel->Status(), RES_STATUS_OK);
  std::lock_guard guard(manager.lock);
  EXPECT_EQ(manager.removals, (std::vector<qint32>{31, 32}));
}

}  // namespace
