// The page histories of the document panel: entries, forward cuts, the trim that
// drops documents beyond the history depth, showing and the open-tab list.
#include <gtest/gtest.h>

#include <memory>

#include "DocumentFixture.h"
#include "html/document/uDocument.h"
#include "html/panel/uHTMLDocPanelHistory.h"
#include "platform/vcl/Component.h"
#include "storage/settings/uTabInfoList.h"

namespace {

// Drives the history classes directly, without a panel, and checks which entries exist, which of
// them still hold a document and which one is current. A history begins with one empty entry;
// AddDocInfo puts a new entry after the current one, DecIndex steps back, and both can change what
// the entries around the index hold. The entry is passed to AddDocInfo as a unique_ptr variable
// that the history takes over, so anything needed from it is read beforehand. The last test puts
// two histories into a list and looks them up by page and by document id.
class DocHistory : public testing::Test {
 protected:
  // A document with an id whose text is in memory, so that it may stay there.
  std::unique_ptr<TDocument> CachedDocument() {
    // The central service is what gives each document its own id. With ids of 0, AddDocInfo would
    // take different documents for the same one and reuse entries.
    auto document = MakeDocument(&Central, nullptr, QString(), QStringLiteral("<p>kept</p>"));
    EXPECT_TRUE(document->LoadDocumentText());
    EXPECT_TRUE(document->IsCacheableOnRAM());
    return document;
  }
  std::unique_ptr<TDocInfo> Entry(const QString& aURI) {
    auto info = std::make_unique<TDocInfo>();
    info->URI = aURI;
    info->SetDocument(CachedDocument());
    return info;
  }
  // Which entries still hold their documents, as "1" and "0".
  static QString Held(const TDocHistory& aHistory) {
    // One character for each entry from index 0 on: "001111" says that entries 0 and 1 lost their
    // documents and 2 to 5 kept them.
    QString held;
    for (int i = 0; i < aHistory.Count(); ++i) held += aHistory.Items(i)->Document() != nullptr ? u'1' : u'0';
    return held;
  }
  // Six entries whose documents stay, the current one the last.
  void FillSix(TDocHistory& aHistory) {
    // The entry a history starts with has no document, so it is given one here; the five added by
    // the loop then make six, with the index at 5.
    aHistory.CurrentDocInfo()->SetDocument(CachedDocument());
    for (int i = 1; i < 6; ++i) {
      auto info = Entry(QStringLiteral("http://127.0.0.1/%1").arg(i));
      aHistory.AddDocInfo(info);
    }
  }

  // Declared in the fixture so that it outlives the histories, which are locals of the tests and
  // hold documents made with it.
  TRecordingCentral Central;
};

TEST_F(DocHistory, StartsWithOneEmptyEntry) {
  const TDocHistory history(4, 2, nullptr);
  EXPECT_EQ(history.Count(), 1);
  EXPECT_EQ(history.Index(), 0);
  ASSERT_NE(history.CurrentDocInfo(), nullptr);
  EXPECT_EQ(history.CurrentDocInfo()->Document(), nullptr);
  EXPECT_TRUE(history.CurrentDocInfo()->URI.isEmpty());
  EXPECT_EQ(history.PrevDocInfo(), nullptr);
  EXPECT_EQ(history.NextDocInfo(), nullptr);
  EXPECT_EQ(history.GetSelectedDocID(), 0);
}

TEST_F(DocHistory, LoadingWithForwardEntriesCutsThem) {
  TDocHistory history(1, 0, nullptr);
  history.CurrentDocInfo()->SetDocument(CachedDocument());
  for (const char* uri : {"http://127.0.0.1/b", "http://127.0.0.1/c"}) {
    auto info = Entry(QString::fromLatin1(uri));
    history.AddDocInfo(info);
  }
  // Two steps back from index 2, so that both b and c lie ahead of the current entry when d is
  // added. Both are cut, which leaves 2 entries and not 4.
  history.DecIndex();
  history.DecIndex();
  ASSERT_EQ(history.Index(), 0);
  auto fresh = Entry(QStringLiteral("http://127.0.0.1/d"));
  history.AddDocInfo(fresh);
  ASSERT_EQ(history.Count(), 2);
  EXPECT_EQ(history.Index(), 1);
  EXPECT_EQ(history.CurrentDocInfo()->URI, QStringLiteral("http://127.0.0.1/d"));
  EXPECT_EQ(history.NextDocInfo(), nullptr);
}

TEST_F(DocHistory, TheSameDocumentAgainReusesTheNextEntry) {
  // Documents of no central service all have id 0: the next entry counts as the
  // same document.
  TDocHistory history(1, 0, nullptr);
  auto second = std::make_unique<TDocInfo>();
  second->URI = QStringLiteral("http://127.0.0.1/b");
  second->SetDocument(MakeDocument(nullptr, nullptr, QString(), QStringLiteral("<p>b</p>")));
  history.AddDocInfo(second);
  // Kept to show below that the entry object itself survives and only its contents are renewed.
  TDocInfo* next = history.CurrentDocInfo();
  history.DecIndex();
  auto again = std::make_unique<TDocInfo>();
  again->URI = QStringLiteral("http://127.0.0.1/b#again");
  again->TotalResources = 5;
  again->SetDocument(MakeDocument(nullptr, nullptr, QString(), QStringLiteral("<p>b</p>")));
  history.AddDocInfo(again);
  // The variable is emptied in this case too, although the history kept its old entry and took
  // over just the address, the resource count and the like.
  EXPECT_EQ(again, nullptr);
  ASSERT_EQ(history.Count(), 2);
  EXPECT_EQ(history.Index(), 1);
  EXPECT_EQ(history.CurrentDocInfo(), next);
  EXPECT_EQ(next->URI, QStringLiteral("http://127.0.0.1/b#again"));
  EXPECT_EQ(next->TotalResources, 5);
}

TEST_F(DocHistory, DepthThreeDropsTheOldestDocumentsOnlyNearTheEnd) {
  TDocHistory history(1, 0, nullptr);
  FillSix(history);
  ASSERT_EQ(history.Index(), 5);
  // With the index at 5 and a depth of 3, entries below 5 - 3 = 2 lose their documents.
  EXPECT_EQ(Held(history), QStringLiteral("001111"));
  // Back to index 2, with every entry holding a document again.
  history.DecIndex();
  history.DecIndex();
  history.DecIndex();
  for (int i = 0; i < 2; ++i) history.Items(i)->SetDocument(CachedDocument());
  ASSERT_EQ(Held(history), QStringLiteral("111111"));
  // Entry 5 is now four steps from the current entry 1, one more than the depth, yet it keeps its
  // document: stepping back here trims nothing ahead.
  history.DecIndex();
  EXPECT_EQ(history.Index(), 1);
  EXPECT_EQ(Held(history), QStringLiteral("111111"));
  // The addresses stay, so that going back loads them again.
  EXPECT_EQ(history.Items(1)->URI, QStringLiteral("http://127.0.0.1/1"));
}

TEST_F(DocHistory, OnlyTheCurrentDocumentOfTheShownPageShows) {
  TDocHistory history(3, 0, nullptr);
  FillSix(history);
  history.SetDocumentShowing(3);
  EXPECT_TRUE(history.CurrentDocInfo()->DocumentShowing());
  EXPECT_FALSE(history.Items(4)->DocumentShowing());
  // The history belongs to page 3, so naming page 9 must also hide the current document that was
  // showing a moment ago.
  history.SetDocumentShowing(9);
  for (int i = 0; i < history.Count(); ++i) EXPECT_FALSE(history.Items(i)->DocumentShowing()) << i;
  history.SetDocumentShowing(kAnyPageID);
  EXPECT_TRUE(history.CurrentDocInfo()->DocumentShowing());
}

TEST_F(DocHistory, ListFindsDocumentsAndAnswersForOpenTabs) {
  TComponent notAPanel(nullptr);
  TDocHistoryList list(&notAPanel);
  EXPECT_EQ(list.GetTabColor(0), kNoTabColor);
  TDocHistory* first = list.Add(std::make_unique<TDocHistory>(11, 0, nullptr));
  TDocHistory* second = list.Add(std::make_unique<TDocHistory>(12, 1, nullptr));
  auto info = Entry(QStringLiteral("http://127.0.0.1/second"));
  // Read before AddDocInfo, which empties info.
  const qint32 docID = info->DocID();
  second->AddDocInfo(info);
  first->CurrentDocInfo()->URI = QStringLiteral("http://127.0.0.1/first");
  qint32 pageID = 0;
  // The search runs over all histories by document id and reports the page of the one that matched
  // through pageID.
  EXPECT_NE(list.GetDocument(docID, pageID), nullptr);
  EXPECT_EQ(pageID, 12);
  EXPECT_EQ(list.GetDocID(12), docID);
  EXPECT_EQ(list.GetDocID(99), 0);
  EXPECT_EQ(list.SearchURI(11), QStringLiteral("http://127.0.0.1/first"));
  list.SetDocumentStatus(docID, 3, 8);
  EXPECT_EQ(list.GetDocInfo_PageID(12)->CompletedResources, 3);
  EXPECT_EQ(list.GetDocInfo_PageID(12)->TotalResources, 8);
  TTabInfoList tabs;
  ASSERT_TRUE(list.ReadOpenTabInfo(tabs, 7));
  ASSERT_EQ(tabs.Count(), 2);
  // From the last history to the first.
  EXPECT_EQ(tabs[0]->URI, QStringLiteral("http://127.0.0.1/second"));
  EXPECT_EQ(tabs[1]->URI, QStringLiteral("http://127.0.0.1/first"));
  // Unlike the trim, which leaves the address for a later reload, destroying a document also
  // clears the address of its entry.
  list.DestroyDocument(docID);
  EXPECT_EQ(list.GetDocument(docID), nullptr);
  EXPECT_TRUE(list.GetDocInfo_PageID(12)->URI.isEmpty());
}

}  // namespace
