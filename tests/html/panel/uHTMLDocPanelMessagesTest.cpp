// The documents' window messages as the panel reacts to them, and the navigation
// of followed links by target.
#include <gtest/gtest.h>

#include "DocPanelTestSupport.h"
#include "foundation/uFormDataSet.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentMessages.h"
#include "platform/vcl/Forms.h"

namespace {

// No document is planted under this number. SetUp only registers it as a sub-document of Shown,
// which is all the panel has to go by when a message names it.
constexpr qint32 kFrameID = 900;

// Two pages, one in front and one behind, each with a planted document. A test performs a message
// on the panel and compares the resulting engine thread messages and host calls as text.
class DocPanelMessages : public testing::Test {
 protected:
  // The order matters: the second tab must exist before a document can be planted in it, and the
  // first page is brought to the front afterwards. Both queues are emptied last, so that Send
  // returns nothing left over from the setup.
  void SetUp() override {
    Second = Scene.AddTab();
    Shown = Scene.PlantDocument(Scene.FirstPageID);
    Shown->AddSubDoc(kFrameID);
    Hidden = Scene.PlantDocument(Second, QStringLiteral("http://127.0.0.1/hidden"));
    ASSERT_TRUE(Scene.Panel->ShowPageID(Scene.FirstPageID));
    (void)Scene.DrainThreadMessages();
    (void)Scene.Host->Take();
  }
  // Sends the message; what went to engine threads and to the host.
  QStringList Send(win::UINT aMsg, qint32 aDocID, win::LPARAM aLParam = 0) {
    (void)Scene.Panel->Perform(aMsg, static_cast<win::WPARAM>(aDocID), aLParam);
    // Thread messages come first and host calls after them, whatever order they were made in.
    // Expected lists have to follow that grouping.
    QStringList result = Scene.DrainThreadMessages();
    result << Scene.Host->Take();
    return result;
  }
  QString Id(const TDocument* aDocument) const { return QString::number(aDocument->DocID()); }

  TDocPanelScene Scene;
  int Second = -1;
  TDocument* Shown = nullptr;
  TDocument* Hidden = nullptr;
};

TEST_F(DocPanelMessages, DrawingRequestsDrawOnlyForTheShownPage) {
  // The last number of the expected text is 1 for a document on the page in front and 0 for one
  // behind it. A frame counts with the page of its parent but is addressed by its own ID.
  const struct {
    const char* Name;
    qint32 DocID;
    QString Expected;
  } rows[] = {
      {"shown document", Shown->DocID(), QStringLiteral("EW_DRAWING_MSG %1 1").arg(Id(Shown))},
      {"frame of the shown document", kFrameID, QStringLiteral("EW_DRAWING_MSG %1 1").arg(kFrameID)},
      {"document of a hidden page", Hidden->DocID(), QStringLiteral("EW_DRAWING_MSG %1 0").arg(Id(Hidden))},
  };
  for (const auto& row : rows) EXPECT_EQ(Send(DOC_DRAW_MSG, row.DocID), QStringList{row.Expected}) << row.Name;
  // An ID that belongs to no document or frame leaves both queues empty.
  EXPECT_TRUE(Send(DOC_DRAW_MSG, 12345).isEmpty());
}

TEST_F(DocPanelMessages, DrawnDocumentsAndFramesAreRefreshed) {
  EXPECT_EQ(Send(DOC_DRAWN_MSG, kFrameID), QStringList{QStringLiteral("EW_REFRESHED_MSG %1 0").arg(kFrameID)});
  EXPECT_EQ(Send(DOC_DRAWN_MSG, Shown->DocID()), QStringList{QStringLiteral("EW_REFRESHED_MSG %1 0").arg(Id(Shown))});
}

// A frame is reloaded alone, by a message to its engine thread. For the top document the history
// must stay as it was: the same entry object, still the only one, now holding a document that is
// reloading.
TEST_F(DocPanelMessages, MetaRefreshReloadsTheEntryOrOnlyTheFrame) {
  EXPECT_EQ(Send(DOC_META_REFRESH_MSG, kFrameID), QStringList{QStringLiteral("EW_RELOAD_SUBDOC_MSG %1 0").arg(kFrameID)});
  TDocInfo* entry = Scene.Panel->DocHistoryList()->GetDocInfo_PageID(Scene.FirstPageID);
  (void)Send(DOC_META_REFRESH_MSG, Shown->DocID());
  EXPECT_EQ(Scene.Panel->DocHistoryList()->GetDocInfo_PageID(Scene.FirstPageID), entry);
  ASSERT_NE(entry->Document(), nullptr);
  EXPECT_TRUE(entry->Document()->IsReloading());
  EXPECT_EQ(Scene.Panel->DocHistoryList()->GetDocHistory(Scene.FirstPageID)->Count(), 1);
}

// Three messages give two events: 1 fires the start event, 4 the error event, and 3 neither of
// them. Document 4242 doesn't exist, so address and status arrive as empty strings instead of the
// event being dropped.
TEST_F(DocPanelMessages, PrinterStatusOfAnUnknownDocumentStillFires) {
  QStringList events;
  Scene.Panel->OnPrintStart = [&](TObject*, const QString& aURI, const QString& aStatus) {
    events << QStringLiteral("start [%1] [%2]").arg(aURI, aStatus);
  };
  Scene.Panel->OnPrintError = [&](TObject*, const QString& aURI, const QString& aStatus) {
    events << QStringLiteral("error [%1] [%2]").arg(aURI, aStatus);
  };
  (void)Send(DOC_PRINTER_STATUS_MSG, 4242, 1);
  (void)Send(DOC_PRINTER_STATUS_MSG, 4242, 3);
  (void)Send(DOC_PRINTER_STATUS_MSG, 4242, 4);
  EXPECT_EQ(events, (QStringList{QStringLiteral("start [] []"), QStringLiteral("error [] []")}));
}

// Kind 5 is sent while the hand is showing, so falling back to the default cursor would be
// noticed. Kind 0 comes last and does bring the default back.
TEST_F(DocPanelMessages, CursorKindsOutsideTheTableChangeNothing) {
  (void)Send(DOC_CURSOR_MSG, Shown->DocID(), 3);
  EXPECT_EQ(ScreenCursor(), crHandPoint);
  (void)Send(DOC_CURSOR_MSG, Shown->DocID(), 5);
  EXPECT_EQ(ScreenCursor(), crHandPoint);
  (void)Send(DOC_CURSOR_MSG, Shown->DocID(), 0);
  EXPECT_EQ(ScreenCursor(), crDefault);
}

// Value 2 does nothing even in a web tab, and value 3 does nothing outside one; only the two
// conditions together reach the host.
TEST_F(DocPanelMessages, OnlyAWebTabHandsADocumentToTheMediaPlayer) {
  EXPECT_TRUE(Send(DOC_CONTENT_ACTION_MSG, Shown->DocID(), 2).isEmpty());
  Scene.Host->BrowserTab = false;
  EXPECT_TRUE(Send(DOC_CONTENT_ACTION_MSG, Shown->DocID(), 3).isEmpty());
  Scene.Host->BrowserTab = true;
  const QStringList calls = Send(DOC_CONTENT_ACTION_MSG, Shown->DocID(), 3);
  ASSERT_FALSE(calls.isEmpty());
  EXPECT_TRUE(calls.front().startsWith(QStringLiteral("RequestNewTab_MultiMediaPlayer"))) << calls.join(u'\n').toStdString();
}

TEST_F(DocPanelMessages, ProgressAndErrorsReachTheEntryAndTheEvents) {
  QStringList events;
  // The done count travels in the high word of the message's LPARAM and the total in the low word:
  // (3 << 16) | 7 arrives as 3 of 7.
  Scene.Panel->OnStatus = [&](TObject*, qint32 aDone, qint32 aTotal) { events << QStringLiteral("status %1/%2").arg(aDone).arg(aTotal); };
  Scene.Panel->OnError = [&](TObject*, qint32 aCode) { events << QStringLiteral("error %1").arg(aCode); };
  (void)Send(DOC_PROGRESS_MSG, kFrameID, (3 << 16) | 7);
  (void)Send(DOC_PROGRESS_MSG, Hidden->DocID(), (1 << 16) | 2);
  TDocInfo* entry = Scene.Panel->DocHistoryList()->GetDocInfo_PageID(Scene.FirstPageID);
  // Set by hand so that the error message below has something to switch off.
  entry->ButtonBarIsLoading = true;
  (void)Send(DOC_ERROR_MSG, Shown->DocID(), 4);
  // The hidden page's 1 of 2 is missing here: progress of a page that isn't in front raises no
  // status event. The frame's 3 of 7 does, and is booked on the entry of the page that holds it.
  EXPECT_EQ(events, (QStringList{QStringLiteral("status 3/7"), QStringLiteral("error 4")}));
  EXPECT_EQ(entry->CompletedResources, 3);
  EXPECT_EQ(entry->TotalResources, 7);
  EXPECT_FALSE(entry->ButtonBarIsLoading);
  EXPECT_EQ(Send(DOC_PAGE_FLAGS_MSG, Shown->DocID(), 3),
            QStringList{QStringLiteral("UpdateButtonBar http://127.0.0.1/ feed 1 lock 1")});
}

// Adds a scripted source of link actions to the shown document. The window message carries just
// the action's ID; the address, target and form data are read back through the document's
// Interaction, so Links has to be filled before the message is sent.
class DocPanelTargets : public DocPanelMessages {
 protected:
  // The base SetUp plants Shown, so it has to run before the pointer is used.
  void SetUp() override {
    DocPanelMessages::SetUp();
    Shown->Interaction = &Links;
  }
  // Follows one link with the given target and returns what it caused. The message goes to Shown
  // even when the link is in the frame; Action.DocID tells where the link really was.
  QStringList Follow(const QString& aTarget, qint32 aFromDocID, int aLinkAction = 1) {
    Links.Action = TLinkActionInfo{};
    Links.Action.LinkAction = aLinkAction;
    Links.Action.URI = QStringLiteral("http://127.0.0.1/next");
    Links.Action.Target = aTarget;
    Links.Action.DocID = aFromDocID;
    // Only a link from the frame has a parent. For the top document this is 0, which is the 0 seen
    // in the "_parent" row.
    Links.Action.ParentDocID = aFromDocID == kFrameID ? Shown->DocID() : 0;
    // Each call uses up one number, including calls that end in a new tab, and the number shows in
    // the expected texts.
    Links.Action.ID = ++FNextID;
    return Send(DOC_LINK_ACTION_MSG, Shown->DocID(), Links.Action.ID);
  }

  TScriptedLinkActions Links;

 private:
  int FNextID = 0;
};

TEST_F(DocPanelTargets, TargetsPickFramePageOrNewTab) {
  const QString top = Id(Shown);
  const QString newTab = QStringLiteral("RequestNewTab_Web 1 http://127.0.0.1/next referrer http://127.0.0.1/");
  // The rows depend on their order through the action IDs. The two new-tab rows take 3 and 4, so
  // the empty target gets 5 and "_unknown" 6, and the call after the loop gets 7. Inserting a row
  // shifts all later numbers.
  const struct {
    const char* Target;
    qint32 From;
    QStringList Expected;
  } rows[] = {
      // A top document has no parent: the engine thread finds no frame for 0.
      {"_parent", Shown->DocID(), {QStringLiteral("EW_LINK_ACTION_MSG 0 1")}},
      {"_self", kFrameID, {QStringLiteral("EW_LINK_ACTION_MSG %1 2").arg(kFrameID)}},
      {"main", Shown->DocID(), {newTab}},
      {"_blank", Shown->DocID(), {newTab}},
      {"", kFrameID, {QStringLiteral("EW_LINK_ACTION_MSG %1 5").arg(kFrameID)}},
      {"_unknown", kFrameID, {QStringLiteral("EW_LINK_ACTION_MSG %1 6").arg(kFrameID)}},
  };
  for (const auto& row : rows) EXPECT_EQ(Follow(QString::fromLatin1(row.Target), row.From), row.Expected) << row.Target;
  // The same target opened a new tab in the table because nothing had that name. Once the document
  // knows the name, the link stays in the page and goes to the top document's thread.
  Shown->AddTargetName(QStringLiteral("main"));
  EXPECT_EQ(Follow(QStringLiteral("main"), Shown->DocID()), QStringList{QStringLiteral("EW_LINK_ACTION_MSG %1 7").arg(top)});
}

TEST_F(DocPanelTargets, AFormPostedToTheTopFromAFrameReplacesThePageWithItsData) {
  Links.FormData = std::make_unique<TFormDataSetList>();
  // The list takes over the raw pointer, hence the release.
  Links.FormData->Add(std::make_unique<TFormDataSetItem>(TFormDataSetItem{QStringLiteral("name"), QStringLiteral("value"), 0}).release());
  Links.Action = TLinkActionInfo{};
  Links.Action.LinkAction = 6;
  Links.Action.URI = QStringLiteral("http://127.0.0.1/post");
  Links.Action.ContentType = QStringLiteral("multipart/form-data");
  Links.Action.Target = QStringLiteral("_top");
  Links.Action.DocID = kFrameID;
  // Must equal the LPARAM sent below. The message names the frame, yet only Shown has an
  // Interaction, so the panel has to find the action through the frame's parent.
  Links.Action.ID = 40;
  (void)Send(DOC_LINK_ACTION_MSG, kFrameID, 40);
  const TDocHistory* history = Scene.Panel->DocHistoryList()->GetDocHistory(Scene.FirstPageID);
  // A real navigation adds an entry, unlike the meta refresh above, which leaves the count at 1.
  ASSERT_EQ(history->Count(), 2);
  const TDocInfo* entry = history->CurrentDocInfo();
  EXPECT_EQ(entry->URI, QStringLiteral("http://127.0.0.1/post"));
  ASSERT_NE(entry->FormDataSetList(), nullptr);
  EXPECT_EQ((*entry->FormDataSetList())[0]->Name, QStringLiteral("name"));
  EXPECT_EQ(entry->EncType(), QStringLiteral("multipart/form-data"));
  ASSERT_NE(entry->Document(), nullptr);
  EXPECT_EQ(entry->Document()->OriginalURI(), QStringLiteral("http://127.0.0.1/post"));
}

}  // namespace
