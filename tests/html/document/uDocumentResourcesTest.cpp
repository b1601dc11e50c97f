// What an arriving resource does to the status machine: one table of (status,
// what is pending, action, kind of arrival) to (status, action, messages); the
// data-string document's own text; which finished texts can be parsed; when the
// document counts as finished; the default favicon address.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "foundation/uURI.h"
#include "foundation/uStateNames.h"
#include "html/document/uDocumentStatus.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// The three image kinds go through the same SetCompletedImage call and differ only in its flags: a
// background image sets the second argument, an object image the second and the fourth, a plain
// image none.
enum class TArrival { BkgImage, Image, ObjectImage, Style, SubDoc };

// One start state, one arrival and the state expected after it. Action is the depth of rework
// still owed: the idle rows show 1 restarting at status 12, 2 at status 9 and 3 at status 7.
// Thread lists the messages posted to the engine thread, in order.
struct TCompletionRow {
  const char* Name;
  qint32 Status;
  quint8 Action;
  bool OtherImagePending;
  bool URIStyleQueued;
  TArrival Arrival;
  qint32 ExpectedStatus;
  quint8 ExpectedAction;
  QStringList Thread;
};

// In idle, the deeper of the pending action and the arrival's own need decides where the work
// restarts, and the action drops back to 0. A background image needs 1, so with action 2 pending
// the restart is at 9, not 12. During a running pass nothing is posted; the action is only raised,
// never lowered, so a background image leaves 2 at 2 while a style turns 1 into 3. A sub-document
// adds no need of its own and merely releases what is pending.
TEST(DocumentResources, CompletionRestartsExactlyTheAffectedStage) {
  const QStringList none;
  const TCompletionRow rows[] = {
      {"background image in idle", 0, 0, false, false, TArrival::BkgImage, 12, 0, {"EW_CALCULATING_BKG_POS_MSG"}},
      {"foreground image in idle", 0, 0, false, false, TArrival::Image, 9, 0, {"EW_ESTIMATED_MINWIDTH_RERUN_MSG"}},
      {"object image in idle", 0, 1, false, false, TArrival::ObjectImage, 7, 0, {"EW_SELECT_RULES_RERUN_MSG"}},
      {"image in idle with action 2", 0, 2, false, false, TArrival::BkgImage, 9, 0,
       {"EW_ESTIMATED_MINWIDTH_RERUN_MSG"}},
      {"image in idle with action 3", 0, 3, false, false, TArrival::BkgImage, 7, 0, {"EW_SELECT_RULES_RERUN_MSG"}},
      {"style in idle", 0, 2, false, false, TArrival::Style, 7, 0, {"EW_SELECT_RULES_RERUN_MSG"}},
      {"style with imports queued", 0, 0, false, true, TArrival::Style, 0, 0, {"EW_LOAD_URI_STYLES_MSG"}},
      {"image while another loads", 0, 0, true, false, TArrival::Image, 0, 0, none},
      {"style while an image loads", 0, 0, true, false, TArrival::Style, 0, 0, none},
      {"sub-document while an image loads", 0, 0, true, false, TArrival::SubDoc, 0, 0, none},
      {"the last arrival ends the parse wait", 5, 0, false, false, TArrival::Style, 6, 0, {"EW_SELECT_RULES_MSG"}},
      {"nothing while parsing", 4, 0, false, false, TArrival::Image, 4, 0, none},
      {"a running pass: background image", 11, 0, false, false, TArrival::BkgImage, 11, 1, none},
      {"a running pass keeps action 2", 11, 2, false, false, TArrival::BkgImage, 11, 2, none},
      {"a running pass: image", 11, 1, false, false, TArrival::Image, 11, 2, none},
      {"a running pass: object resource", 11, 2, false, false, TArrival::ObjectImage, 11, 3, none},
      {"a running pass: style", 9, 1, false, false, TArrival::Style, 9, 3, none},
      {"sub-document in idle with action 0", 0, 0, false, false, TArrival::SubDoc, 0, 0, none},
      {"sub-document in idle with action 1", 0, 1, false, false, TArrival::SubDoc, 12, 0,
       {"EW_CALCULATING_BKG_POS_MSG"}},
      {"nothing while destroying", 16, 0, false, false, TArrival::Style, 16, 0, none},
  };
  for (const TCompletionRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // A fresh document for each row, so that no pending resource, action or queued message carries
    // over from the row before.
    TDocumentFixture fixture;
    TDocument& document = *fixture.Document;
    // Only the arriving resource (and another image, where the row says) is pending.
    switch (row.Arrival) {
      // The ids must match those completed in the second switch: 2 for a style, 3 for a
      // sub-document, 1 for an image. With a different id the resource would stay pending and the
      // row would test a document that is still loading.
      case TArrival::Style: document.AddStyle(2); break;
      case TArrival::SubDoc: document.AddSubDoc(3); break;
      default: document.AddImage(1); break;
    }
    // The action and the import queue are written directly into the pending book, which sets up
    // states that would otherwise take a whole load to reach. The null node will do because these
    // rows only need the queue to be non-empty.
    document.ChangePendingResources([&](TPendingResources& aBook) {
      aBook.Action = row.Action;
      if (row.URIStyleQueued) aBook.AddURIStyle(QStringLiteral("imported.css"), nullptr);
    });
    // Image 9 is never completed, so the document still waits after the row's arrival and must
    // neither restart nor post.
    if (row.OtherImagePending) document.AddImage(9);
    // The status is set after the resources are added, so the row starts from exactly this value
    // when the arrival is reported.
    document.SetDocStatus(row.Status);
    switch (row.Arrival) {
      case TArrival::BkgImage: document.SetCompletedImage(1, true, false, false); break;
      case TArrival::Image: document.SetCompletedImage(1, false, false, false); break;
      case TArrival::ObjectImage: document.SetCompletedImage(1, true, false, true); break;
      case TArrival::Style: document.SetCompletedStyle(2, false); break;
      case TArrival::SubDoc: document.SetCompletedSubDoc(3, false, false); break;
    }
    EXPECT_EQ(document.DocStatus(), row.ExpectedStatus);
    // The callback returns the action by value, so nothing of the pending book is held once the
    // call is over.
    EXPECT_EQ(document.WithPendingResources([](const TPendingResources& aBook) { return aBook.Action; }),
              row.ExpectedAction);
    // Order and number count here: a second restart message for one arrival would fail the row as
    // surely as a missing one.
    EXPECT_EQ(fixture.Drain().Thread, row.Thread);
  }
}

TEST(DocumentResources, ADataStringDocumentWaitsOnlyForItsPseudoText) {
  TDocumentFixture fixture(false, QStringLiteral("<p>x</p>"));
  TDocument& document = *fixture.Document;
  // Its own text resource reports (the document made it); only -1 counts.
  document.AddText(-1);
  // Id 1 was never added and is not the pseudo text, so -1 stays pending and no message may go
  // out.
  document.SetCompletedText(1, false);
  EXPECT_TRUE(fixture.Drain().Thread.isEmpty());
  document.SetCompletedText(-1, false);
  EXPECT_EQ(fixture.Drain().Thread, QStringList{"EW_TEXT_FINISHED_MSG -1"});

  // A document of a URI waits for both.
  TDocumentFixture byURI;
  byURI.Document->AddText(-1);
  byURI.Document->AddText(8);
  byURI.Document->SetCompletedText(-1, false);
  EXPECT_TRUE(byURI.Drain().Thread.isEmpty());
  // The second argument is true here, yet the finished message is posted all the same, with the id
  // of the text that came last. Whether that text can be used is decided separately, by
  // CheckResource.
  byURI.Document->SetCompletedText(8, true);
  EXPECT_EQ(byURI.Drain().Thread, QStringList{"EW_TEXT_FINISHED_MSG 8"});
}

// A text can be parsed if it is not the document's own, or if it is the own one, has contents and
// did not fail. Here the own id is 4, so a failure reported for id 5 does not count.
TEST(DocumentResources, CheckResourceFailsOnlyForTheOwnFailedText) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  EXPECT_FALSE(document.CheckResource(4, false));  // no text resource
  TTextResourceElement text(4);
  document.ResourceElement = &text;
  EXPECT_FALSE(document.CheckResource(4, false));  // no contents
  text.HasContents = true;
  EXPECT_TRUE(document.CheckResource(4, false));
  EXPECT_FALSE(document.CheckResource(4, true));
  EXPECT_TRUE(document.CheckResource(5, true));
  // The pseudo text passes although its id differs from the element's 4.
  EXPECT_TRUE(document.CheckResource(-1, false));
  // The element lives on the stack and is destroyed before the fixture, so the document must let
  // go of it first.
  document.ResourceElement = nullptr;
}

TEST(DocumentResources, FinishedDownloadingByStatus) {
  for (qint32 status = 0; status <= 16; ++status) {
    SCOPED_TRACE(EngineStatusToStr(status).toStdString());
    TDocumentFixture fixture;
    fixture.Document->SetDocStatus(status);
    // These statuses count as finished while nothing is pending. The others, such as 4 (parsing)
    // or 11 (a running pass), do not, even with no resource outstanding.
    const bool finishedStatus = status == 0 || status == 10 || status == 13 || status == 14 || status >= 15;
    EXPECT_EQ(fixture.Document->FinishedDownloading(), finishedStatus);
    // One pending style makes both answers false whatever the status, the finished ones included.
    fixture.Document->AddStyle(3);
    EXPECT_FALSE(fixture.Document->FinishedDownloading());
    EXPECT_FALSE(fixture.Document->FinishedDownloadingCSS());
    // The panel's stop: idle, and everything counts as arrived.
    fixture.Document->SetFinishedDownloading(true);
    EXPECT_EQ(fixture.Document->DocStatus(), DOC_STATUS_IDLE);
    EXPECT_TRUE(fixture.Document->FinishedDownloading());
  }
}

TEST(DocumentResources, DefaultFavIconURI) {
  TDocumentFixture fixture;
  // Without a base address there is no site to ask, so the result is empty rather than a bare
  // path.
  EXPECT_EQ(fixture.Document->DefaultFavIconURI(), QString());
  TURI base;
  base.SetURI(QStringLiteral("https://www.example.org:8443/dir/page.html?q=1"));
  fixture.Document->SetBaseURI(&base);
  // Scheme, host and the explicit port 8443 are kept, while the path and the query give way to
  // /favicon.ico.
  EXPECT_EQ(fixture.Document->DefaultFavIconURI(), QStringLiteral("https://www.example.org:8443/favicon.ico"));
}

TEST(DocumentResources, ImportedSheetsAreHandedOverOnce) {
  TDocumentFixture fixture;
  // Only a non-null value to pass through is needed; no rule search node exists at this address.
  auto* node = reinterpret_cast<TParentRuleSearchNode*>(0x20);  // never dereferenced
  EXPECT_TRUE(fixture.Document->AddURIStyle(QStringLiteral("a.css"), node));
  EXPECT_FALSE(fixture.Document->FinishedDownloadingCSS());
  TURIStyleList styles;
  // Despite its name the call empties the queue: afterwards the style sheets count as finished and
  // TakeURIStyles finds nothing, so no import can be loaded twice.
  ASSERT_TRUE(fixture.Document->CopyURIStyles(styles));
  ASSERT_EQ(styles.size(), 1u);
  EXPECT_TRUE(fixture.Document->FinishedDownloadingCSS());
  EXPECT_TRUE(fixture.Document->TakeURIStyles().isEmpty());
}

}  // namespace

namespace {

// The text of the first text node under aNode, depth first.
QString FirstText(const TNode* aNode) {
  for (const TNode* child = aNode->firstChild(); child != nullptr; child = child->nextSibling()) {
    // An empty text node ends the search among its siblings, and the caller one level up takes the
    // empty result as nothing found and goes on.
    if (child->nodeType() == TEXT_NODE) return child->nodeValue();
    const QString inner = FirstText(child);
    if (!inner.isEmpty()) return inner;
  }
  return QString();
}

TEST(DocumentResources, ATextDecodedAgainIsParsedAnew) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  // "café" in windows-1252, first read as UTF-8.
  TTextResourceElement text(12);
  text.SetURI(QStringLiteral("https://127.0.0.1/page.html"));
  text.SetContentType(QStringLiteral("text/html;charset=UTF-8"));
  // The byte E9 followed by "<" is not a valid UTF-8 sequence, so the first decoding cannot yield
  // the accented letter.
  ASSERT_TRUE(text.CopyFromBuffer(QByteArray("<html><body><p>caf\xE9</p></body></html>")));
  ASSERT_TRUE(text.DecodeText());
  document.ResourceElement = &text;
  ASSERT_TRUE(document.ParseString(text.TextString()));
  EXPECT_NE(FirstText(&document), QStringLiteral("caf\u00E9"));

  // The page declared another character set: the tree goes and is parsed again.
  text.SetCodePage(1252);
  ASSERT_TRUE(document.ReDecodeText());
  EXPECT_EQ(FirstText(&document), QStringLiteral("caf\u00E9"));
  // An https page without feeds whose certificate was not verified: no lock.
  EXPECT_EQ(fixture.Drain().Window, QStringList{"DOC_PAGE_FLAGS_MSG"});
  // The only fact that changes between the two rounds is the verified certificate, so the 2 in the
  // second message comes from it.
  text.ServerInfo.VerifiedCert = true;
  text.SetCodePage(1252);
  ASSERT_TRUE(document.ReDecodeText());
  EXPECT_EQ(fixture.Drain().Window, QStringList{"DOC_PAGE_FLAGS_MSG 2"});

  // Without a text resource there is nothing to decode.
  document.ResourceElement = nullptr;
  EXPECT_FALSE(document.ReDecodeText());
}

}  // namespace
