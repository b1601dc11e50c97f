/*
 * Checks the owner list of a resource element: what each kind of owner stores, which additions
 * count as duplicates, and what happens when owners leave. Small fakes supply handles, page IDs
 * and thread IDs, while OwnedElement opens the list for reading and counts the hooks called on
 * addition and on becoming empty. Entries are stored in order of addition, but the text of
 * document IDs runs from the newest to the oldest. The last test changes one list from two threads
 * at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "resources/elements/uResourceElement.h"

namespace {

// The engine thread ID is derived as 40 plus the document ID, so document 2 reports 42 and
// document 3 reports 43. An expected thread ID therefore also tells which document an entry came
// from.
class HostDocument : public IResourceDocument {
 public:
  HostDocument(qint32 aDocID, qint32 aPageID, QString aHost = QString())
      : docID(aDocID), pageID(aPageID), host(std::move(aHost)) {}
  qint32 DocID() const override { return docID; }
  qint32 PageID() const override { return pageID; }
  win::DWORD EngineThreadID() const override { return 40 + docID; }
  bool IsReloading() const override { return reloading; }
  quint32 LastTickCount() const override { return 0; }
  void AddText(qint32) override {}
  void SetCompletedText(qint32, bool) override {}
  bool RecursiveParentURI(const QString&) const override { return false; }
  QString BaseURIHost() const override { return host; }
  qint32 docID, pageID;
  QString host;
  bool reloading = false;
};

class Window : public IResourceWindowOwner {
 public:
  explicit Window(win::HWND aHandle) : handle(aHandle) {}
  win::HWND Handle() override { return handle; }
  win::HWND handle;
};

// Serves both as a tab panel and as an HTML panel; which of its values end up in the entry depends
// on the Add method it is passed to.
class Panel : public IResourceTabPanel {
 public:
  Panel(win::HWND aHandle, qint32 aPageID, win::DWORD aThread) : handle(aHandle), pageID(aPageID), thread(aThread) {}
  win::HWND Handle() override { return handle; }
  qint32 PageID() const override { return pageID; }
  win::DWORD WorkerThreadID() const override { return thread; }
  void SetResponseText(const QString& aText) override { responseText = aText; }
  win::HWND handle;
  qint32 pageID;
  win::DWORD thread;
  QString responseText;
};

class Row : public IResourceVCardRow {
 public:
  Row(win::HWND aHandle, qint32 aID) : handle(aHandle), id(aID) {}
  win::HWND Handle() override { return handle; }
  qint32 RowID() const override { return id; }
  win::HWND handle;
  qint32 id;
};

// Shows the owner entries and counts the hooks.
class OwnedElement : public TResourceElement {
 public:
  using TResourceElement::TResourceElement;
  void DoOwnerAdded() override { ++added; }
  void DoOwnersEmpty() override { ++emptied; }
  // Index 0 is the oldest entry. An index past the end throws instead of reading stray memory. The
  // reference holds only while the entry stays in the list.
  const TOwnerInfo& Owner(size_t i) const { return *OwnerInfoList.at(i); }
  int added = 0, emptied = 0;
};

// Values one owner entry should hold; a 0 means the Add method in question leaves that field
// unset.
struct Expected {
  qint32 type, docID, pageID, jobID;
  quint8 jobType;
  win::DWORD thread;
  win::HWND handle;
  bool hasObject;
};

// The tick count is the same for every kind, since a fresh entry carries the "none" marker, so it
// isn't part of Expected. The trace name tells which of the ten entries failed.
void ExpectOwner(const TOwnerInfo& o, const Expected& e, const char* aName) {
  SCOPED_TRACE(aName);
  EXPECT_EQ(o.OwnerType, e.type);
  EXPECT_EQ(o.DocID, e.docID);
  EXPECT_EQ(o.PageID, e.pageID);
  EXPECT_EQ(o.JobID, e.jobID);
  EXPECT_EQ(o.JobType, e.jobType);
  EXPECT_EQ(o.ThreadID, e.thread);
  EXPECT_EQ(o.Handle, e.handle);
  EXPECT_EQ(o.ResOwner != nullptr, e.hasObject);
  EXPECT_EQ(o.TickCount, kOwnerTickCountNone);
}

TEST(ResourceElementOwners, EachAdditionFillsItsFields) {
  OwnedElement e(1);
  HostDocument doc(2, 3);
  // Has to be set before the document is added, because the entry takes the state at that moment
  // and doesn't follow later changes.
  doc.reloading = true;
  Panel panel(101, 4, 55);
  Window form(102), player(103), control(104);
  Row row(105, 6);
  ASSERT_TRUE(e.AddDocument(&doc));
  ASSERT_TRUE(e.AddTabContentsPanel(&panel, OWNER_TYPE_NEWSPANEL));
  ASSERT_TRUE(e.AddForm(&form, OWNER_TYPE_EMAILPANEL));
  ASSERT_TRUE(e.AddVCardChildPanel(&row));
  ASSERT_TRUE(e.AddMultiMediaPlayer(&player));
  ASSERT_TRUE(e.AddThreadID(66, 7, 8));
  ASSERT_TRUE(e.AddDict(&form, 67, 9, 10));
  // A dictionary owner may come without a form; its handle is then 0. Even with a form only the
  // handle is kept, not the object, as the expectations for entries 6 and 7 show.
  ASSERT_TRUE(e.AddDict(nullptr, 68, 11, 12));
  ASSERT_TRUE(e.AddHTMLPanel(&panel));
  ASSERT_TRUE(e.AddWinControl(&control, 13, OWNER_TYPE_HTMLPANEL));
  EXPECT_EQ(e.added, 10);
  EXPECT_TRUE(e.Owner(0).IsReloading);
  ExpectOwner(e.Owner(0), {1, 2, 3, 0, 0, 42, 0, true}, "document");
  ExpectOwner(e.Owner(1), {3, 0, 4, 0, 0, 55, 101, true}, "tab panel");
  ExpectOwner(e.Owner(2), {4, 0, 0, 0, 0, 0, 102, true}, "form");
  ExpectOwner(e.Owner(3), {5, 0, 6, 0, 0, 0, 105, true}, "vCard row");
  ExpectOwner(e.Owner(4), {6, 0, 0, 0, 0, 0, 103, true}, "player");
  ExpectOwner(e.Owner(5), {9, 0, 0, 7, 8, 66, 0, false}, "thread");
  ExpectOwner(e.Owner(6), {10, 0, 0, 9, 10, 67, 102, false}, "dictionary with form");
  ExpectOwner(e.Owner(7), {10, 0, 0, 11, 12, 68, 0, false}, "dictionary");
  ExpectOwner(e.Owner(8), {12, 0, 0, 0, 0, 0, 101, true}, "HTML panel");
  ExpectOwner(e.Owner(9), {12, 0, 13, 0, 0, 0, 104, true}, "control");
  // Newest first: the nine owners without a document ID print as 0, and document 2, added first,
  // comes last.
  EXPECT_EQ(e.GetDocIDsText(), QStringLiteral("0, 0, 0, 0, 0, 0, 0, 0, 0, 2"));
}

// Tab panels and vCard rows are unique by page or row ID, even with another window handle: 106 is
// refused because page 4 is already held by 101. HTML panels, players and controls are accepted
// whatever IDs are in use.
TEST(ResourceElementOwners, DuplicateRules) {
  struct Case {
    const char* name;
    // Takes the element as an argument so each case runs on a fresh one; the fakes are captured by
    // reference and must outlive the loop.
    std::function<bool(OwnedElement&)> add;
    bool secondAccepted;
  };
  Panel panel(101, 4, 55), samePage(106, 4, 56);
  Window control(104), other(107);
  Row row(105, 6), sameRow(108, 6);
  const Case cases[] = {
      {"TabPanelSamePage", [&](OwnedElement& e) { return e.AddTabContentsPanel(&samePage, OWNER_TYPE_EMAILPANEL); },
       false},
      {"VCardRowSameID", [&](OwnedElement& e) { return e.AddVCardChildPanel(&sameRow); }, false},
      {"ControlsSamePage", [&](OwnedElement& e) { return e.AddWinControl(&other, 4, OWNER_TYPE_HTMLPANEL); }, true},
      {"HTMLPanelTwice", [&](OwnedElement& e) { return e.AddHTMLPanel(&panel); }, true},
      {"PlayerTwice", [&](OwnedElement& e) { return e.AddMultiMediaPlayer(&control); }, true},
  };
  for (const Case& c : cases) {
    OwnedElement e(1);
    ASSERT_TRUE(e.AddTabContentsPanel(&panel, OWNER_TYPE_EMAILPANEL));
    ASSERT_TRUE(e.AddVCardChildPanel(&row));
    // The tab panel's page 4 and the row's 6 are taken; document ID 0 for both.
    EXPECT_EQ(c.add(e), c.secondAccepted) << c.name;
    EXPECT_EQ(e.OwnerInfoListCount(), c.secondAccepted ? 3 : 2) << c.name;
  }
  // A null owner is refused by these six methods before anything is stored, so the addition hook
  // must not have run.
  OwnedElement e(1);
  EXPECT_FALSE(e.AddTabContentsPanel(nullptr, OWNER_TYPE_NEWSPANEL));
  EXPECT_FALSE(e.AddForm(nullptr, OWNER_TYPE_EMAILPANEL));
  EXPECT_FALSE(e.AddMultiMediaPlayer(nullptr));
  EXPECT_FALSE(e.AddHTMLPanel(nullptr));
  EXPECT_FALSE(e.AddVCardChildPanel(nullptr));
  EXPECT_FALSE(e.AddWinControl(nullptr, 1, OWNER_TYPE_HTMLPANEL));
  EXPECT_EQ(e.added, 0);
}

TEST(ResourceElementOwners, RemoveHTMLPanelTakesEveryEntryOfThatWindow) {
  OwnedElement e(1);
  Panel panel(101, 4, 55), otherPanel(102, 5, 0);
  Window player(101);
  e.AddHTMLPanel(&panel);
  e.AddMultiMediaPlayer(&player);  // same window, but not an HTML-panel owner
  e.AddHTMLPanel(&otherPanel);
  e.AddHTMLPanel(&panel);
  e.SetStatus(RES_STATUS_LOADING);
  // Entries 0 and 3 go. The player shares handle 101 but is another owner type, so it stays along
  // with panel 102. With two owners left the result is false, and the element keeps loading.
  EXPECT_FALSE(e.RemoveHTMLPanel(101));
  EXPECT_EQ(e.OwnerInfoListCount(), 2);
  EXPECT_EQ(e.Owner(0).OwnerType, OWNER_TYPE_MEDIAPLAYER);
  EXPECT_EQ(e.Owner(1).Handle, 102u);
  EXPECT_EQ(e.Status(), RES_STATUS_LOADING);
  EXPECT_EQ(e.emptied, 0);

  OwnedElement single(2);
  single.AddHTMLPanel(&panel);
  single.AddHTMLPanel(&panel);
  single.SetStatus(RES_STATUS_OK);
  // Two entries are removed in one call, yet the hook for an empty list runs once.
  EXPECT_TRUE(single.RemoveHTMLPanel(101));
  EXPECT_EQ(single.emptied, 1);
  EXPECT_EQ(single.Status(), RES_STATUS_OK);  // finished: stopping keeps the status
  EXPECT_TRUE(single.Stopping());

  OwnedElement empty(3);
  // True means "no owners left", not "something was removed": an unknown handle on an empty list
  // also reports true and aborts the idle element.
  EXPECT_TRUE(empty.RemoveHTMLPanel(999));
  EXPECT_EQ(empty.Status(), RES_STATUS_ABORTED);
}

TEST(ResourceElementOwners, DocumentsSharedFromAnotherElement) {
  OwnedElement source(1), target(2);
  HostDocument a(1, 1), b(2, 1), c(3, 1), bAgain(2, 1);
  source.AddDocument(&a);
  source.AddThreadID(66, 1, 1);  // not a document: not shared
  source.AddDocument(&b);
  source.AddDocument(&c);
  // Same document and page as b but a different object, so b must be recognized as a duplicate by
  // its IDs.
  target.AddDocument(&bAgain);
  a.reloading = true;  // taken afresh from the document, not from the source's entry
  EXPECT_TRUE(target.AddDocumentsFromResource(&source));
  // The source is walked from its newest entry back: document 3 joins first, 2 is already there,
  // then 1 joins. Stored order is thus 2, 3, 1, and the text shows it reversed. The hook count of
  // 3 includes the target's own first document.
  EXPECT_EQ(target.GetDocIDsText(), QStringLiteral("1, 3, 2"));
  EXPECT_EQ(target.added, 3);
  EXPECT_TRUE(target.Owner(2).IsReloading);
  EXPECT_FALSE(source.Owner(0).IsReloading);
  EXPECT_EQ(target.Owner(1).ThreadID, 43u);
  // The result says whether anything was added. A second run finds only duplicates, and passing
  // the element itself or null is refused.
  EXPECT_FALSE(target.AddDocumentsFromResource(&source));
  EXPECT_FALSE(target.AddDocumentsFromResource(&target));
  EXPECT_FALSE(target.AddDocumentsFromResource(nullptr));
}

TEST(ResourceElementOwners, DocumentHostsAndPanelResponseText) {
  OwnedElement e(1);
  HostDocument a(1, 1, QStringLiteral("a.example")), noHost(2, 1), b(3, 1, QStringLiteral("b.example")),
      aAgain(4, 1, QStringLiteral("a.example"));
  Panel news(101, 4, 55), html(102, 5, 56);
  Window form(103);
  e.AddDocument(&a);
  e.AddDocument(&noHost);
  e.AddTabContentsPanel(&news, OWNER_TYPE_NEWSPANEL);
  e.AddDocument(&b);
  e.AddForm(&form, OWNER_TYPE_EMAILPANEL);
  e.AddDocument(&aAgain);
  e.AddHTMLPanel(&html);
  // Filled beforehand to show that the list is replaced rather than appended to. Hosts then come
  // oldest first, the document without a host is skipped, and the repeated a.example is kept.
  QStringList hosts{QStringLiteral("stale")};
  EXPECT_TRUE(e.GetDocHosts(hosts));
  EXPECT_EQ(hosts,
            (QStringList{QStringLiteral("a.example"), QStringLiteral("b.example"), QStringLiteral("a.example")}));

  // Reaches tab panels and HTML panels alike, wherever they stand among the other owners.
  e.SetPanelResponseText(QStringLiteral("550 denied"));
  EXPECT_EQ(news.responseText, QStringLiteral("550 denied"));
  EXPECT_EQ(html.responseText, QStringLiteral("550 denied"));
}

// Panels come and go on one thread while a worker shares documents and
// notifies on another; the owner lock keeps the list whole.
TEST(ResourceElementOwners, AdditionsRemovalsAndNoticesFromSeveralThreads) {
  OwnedElement e(1), source(2);
  HostDocument a(1, 1), b(2, 1);
  source.AddDocument(&a);
  source.AddDocument(&b);
  Panel panel(101, 4, 0);
  std::atomic<bool> done{false};
  std::thread worker([&] {
    while (!done) {
      // Sharing locks out neither list for the whole round, so the main thread's additions and
      // removals can fall between any two of these calls.
      e.AddDocumentsFromResource(&source);
      e.PostOwnerNotices(TOwnerNoticeKind::ImageCompleted, e.NoticeFacts());
      e.RemoveDocID(1);
      e.RemoveDocID(2);
    }
  });
  for (int i = 0; i < 2000; ++i) {
    e.AddHTMLPanel(&panel);
    e.RemoveHTMLPanel(101);
  }
  // Must come before the join, or the worker would loop forever. The flag is tested only at the
  // top of the loop, so a round already begun still ends with both removals.
  done = true;
  worker.join();
  // Removing owners that have already gone is harmless, so this cleanup works whichever thread
  // finished last.
  e.RemoveDocID(1);
  e.RemoveDocID(2);
  e.RemoveHTMLPanel(101);
  EXPECT_EQ(e.OwnerInfoListCount(), 0);
}

}  // namespace
