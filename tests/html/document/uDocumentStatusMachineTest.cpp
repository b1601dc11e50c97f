// The status machine: every row of NextDocStatus's table with the messages it
// posts to the engine thread and to the panel, the WAIT_FOR_REFRESH evaluation,
// errors and aborts (also while printing), and what happens once per document.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "foundation/uStateNames.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uImageResourceElement.h"
#include "resources/elements/uTextResourceElement.h"

namespace {

// One transition of the status machine. Prepare applies the fields from Status to PrintRequest, a
// single NextDocStatus call follows, and the last three fields are compared with the outcome. The
// rows are filled by position, so swapping two of the neighbouring bool fields still compiles but
// silently describes another case.
struct TStatusRow {
  const char* Name;
  qint32 Status;
  bool ImagePending;
  bool TextPending;
  // Set in the "resized" row alone, where a missing text holds back DOC_PROCESSED_MSG just as a
  // missing image does, while the page is drawn all the same.
  quint8 Action;
  // Printing is already under way, unlike PrintRequest, which asks for it to begin: status 14 with
  // PrintRequest set and nothing pending goes to 7 to select the rules again.
  bool Printing;
  bool Redraw;
  bool Processing;
  bool PrintRequest;
  qint32 Expected;
  QStringList Thread;
  QStringList Window;
};

// Puts the document straight into the row's state without running the earlier stages. The test
// drains the queues only after NextDocStatus and compares whole lists, so a message posted by one
// of these setters would fail the row too.
void Prepare(TDocument& aDocument, const TStatusRow& aRow) {
  aDocument.SetDocStatus(aRow.Status);
  // Action is assigned after the two adds, so the row's value stands whatever adding a resource
  // does to it.
  aDocument.ChangePendingResources([&](TPendingResources& aBook) {
    if (aRow.ImagePending) aBook.AddImage(5, 0);
    if (aRow.TextPending) aBook.AddText(6, 0);
    aBook.Action = aRow.Action;
  });
  aDocument.SetIsPrinting(aRow.Printing);
  aDocument.SetPendingRedraw(aRow.Redraw);
  aDocument.SetPendingProcessing(aRow.Processing);
  aDocument.SetPendingPrinting(aRow.PrintRequest);
}

TEST(DocumentStatusMachine, NextDocStatusFollowsTheTransitionTable) {
  // An expected empty list is a check of its own: the transition must post nothing to that
  // receiver.
  const QStringList none;
  // Read in sequence, a page with nothing pending goes 1, 2, 3, 4, 6, 8, 11, 13, 14 and back to 0.
  // The rows starting at 14 also fix the precedence: with Action 3, a redraw and processing all
  // waiting, processing wins (10); without processing the redraw wins (13); with Action 3 alone
  // the rules are selected again (7).
  const TStatusRow rows[] = {
      {"idle is an error", 0, false, false, 0, false, false, false, false, 15, none, {"DOC_ERROR_MSG 1"}},
      {"initializing reads", 1, false, false, 0, false, false, false, false, 2, {"EW_READ_HTML_MSG"}, none},
      {"reading waits for the text", 2, false, false, 0, false, false, false, false, 3, none, none},
      {"the text arrived", 3, false, false, 0, false, false, false, false, 4, {"EW_PARSE_HTML_MSG"},
       {"DOC_TEXT_LOADED_MSG"}},
      {"parsed with nothing pending", 4, false, false, 0, false, false, false, false, 6, {"EW_SELECT_RULES_MSG"}, none},
      {"parsed while an image loads", 4, true, false, 0, false, false, false, false, 5, none, none},
      {"the parse wait ends", 5, true, false, 0, false, false, false, false, 6, {"EW_SELECT_RULES_MSG"}, none},
      {"rules selected", 6, false, false, 0, false, false, false, false, 8, {"EW_ESTIMATED_MINWIDTH_MSG"}, none},
      {"rules selected again", 7, false, false, 0, false, false, false, false, 8, {"EW_ESTIMATED_MINWIDTH_MSG"}, none},
      {"minimum widths", 8, false, false, 0, false, false, false, false, 11, {"EW_PROCESSING_MSG"}, none},
      {"processed with nothing pending", 11, false, false, 0, false, false, false, false, 13, none,
       {"DOC_PROCESSED_MSG", "DOC_DRAW_MSG"}},
      {"processed while an image loads", 11, true, false, 0, false, false, false, false, 13, none, {"DOC_DRAW_MSG"}},
      {"widths again", 9, false, false, 2, false, false, false, false, 13, none, {"DOC_DRAW_MSG"}},
      {"resized", 10, false, true, 0, false, false, false, false, 13, none, {"DOC_DRAW_MSG"}},
      {"background positions", 12, false, false, 0, false, false, false, false, 13, none,
       {"DOC_PROCESSED_MSG", "DOC_DRAW_MSG"}},
      {"printing waits for an image", 11, true, false, 0, true, false, false, false, 14, {"EW_REFRESHED_MSG"}, none},
      {"printing waits for an action", 12, false, false, 1, true, false, false, false, 14, {"EW_REFRESHED_MSG"}, none},
      {"printing waits for a redraw", 9, false, false, 0, true, true, false, false, 14, {"EW_REFRESHED_MSG"}, none},
      {"printing with everything there", 11, false, false, 0, true, false, false, false, 13, none,
       {"DOC_PROCESSED_MSG", "DOC_DRAW_MSG"}},
      {"drawn", 13, false, false, 0, false, false, false, false, 14, none, {"DOC_DRAWN_MSG"}},
      {"refresh: processing first", 14, false, false, 3, false, true, true, false, 10, {"EW_RESIZING_MSG"}, none},
      {"refresh: a redraw", 14, false, false, 3, false, true, false, false, 13, none, {"DOC_DRAW_MSG"}},
      {"refresh: printing starts", 14, false, false, 0, false, false, false, true, 7, {"EW_SELECT_RULES_RERUN_MSG"},
       none},
      {"refresh: no print start while loading", 14, true, false, 0, false, false, false, true, 0, none, none},
      {"refresh: background positions", 14, false, false, 1, false, false, false, false, 12,
       {"EW_CALCULATING_BKG_POS_MSG"}, none},
      {"refresh: minimum widths", 14, false, false, 2, false, false, false, false, 9,
       {"EW_ESTIMATED_MINWIDTH_RERUN_MSG"}, none},
      {"refresh: rules", 14, false, false, 3, false, false, false, false, 7, {"EW_SELECT_RULES_RERUN_MSG"}, none},
      {"refresh: finished", 14, false, false, 0, false, false, false, false, 0, none, {"DOC_FINISHED_MSG"}},
      {"refresh: idle but not finished", 14, true, false, 0, false, false, false, false, 0, none, none},
      {"refresh: a printed redraw waits", 14, true, false, 0, true, true, false, false, 0, none, none},
      {"error is final", 15, false, false, 0, false, false, false, false, 15, none, none},
      {"destroying is final", 16, false, false, 0, false, false, false, false, 16, none, none},
  };
  for (const TStatusRow& row : rows) {
    SCOPED_TRACE(row.Name);
    // Each row needs a new document, because DOC_PROCESSED_MSG is posted once per document and a
    // shared one would fail the later rows that expect it.
    TDocumentFixture fixture;
    Prepare(*fixture.Document, row);
    fixture.Document->NextDocStatus();
    EXPECT_EQ(fixture.Document->DocStatus(), row.Expected) << EngineStatusToStr(fixture.Document->DocStatus()).toStdString();
    const TPostedMessages posted = fixture.Drain();
    EXPECT_EQ(posted.Thread, row.Thread);
    EXPECT_EQ(posted.Window, row.Window);
  }
}

// Covers both ends of the range, 0 and 16, and the values just outside it, which must give UNKNOWN
// instead of a neighbouring name.
TEST(DocumentStatusMachine, StatusNames) {
  EXPECT_EQ(EngineStatusToStr(0), "IDLE");
  EXPECT_EQ(EngineStatusToStr(9), "PREPROCESSING_ESTIMATED_MINWIDTH_RERUN");
  EXPECT_EQ(EngineStatusToStr(16), "DESTROYING");
  EXPECT_EQ(EngineStatusToStr(17), "UNKNOWN");
  EXPECT_EQ(EngineStatusToStr(-1), "UNKNOWN");
}

// An error and an abort both end in DOC_STATUS_ERROR, so the panel can tell them apart only by the
// message: DOC_ERROR_MSG with the error's number, or DOC_FINISHED_MSG for an abort.
TEST(DocumentStatusMachine, ErrorAndAbortEndPrintingFirst) {
  struct Row {
    const char* Name;
    bool Printing;
    bool Abort;
    QStringList Window;
    // The empty lists count as well: when nothing is being printed, the printing side must not be
    // called.
    QStringList PrintCalls;
  };
  const Row rows[] = {
      {"error", false, false, {"DOC_ERROR_MSG 7"}, {}},
      {"abort", false, true, {"DOC_FINISHED_MSG"}, {}},
      {"error while printing", true, false, {"DOC_ERROR_MSG 7"}, {"Reset+report"}},
      {"abort while printing", true, true, {"DOC_FINISHED_MSG"}, {"Reset+report"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TDocumentFixture fixture;
    fixture.Document->SetDocStatus(DOC_STATUS_PROCESSING);
    fixture.Document->SetIsPrinting(row.Printing);
    if (row.Abort)
      fixture.Document->SetDocStatus_ABORTED();
    else
      fixture.Document->SetDocStatus_ERROR(DOC_ERROR_ESTIMATED_MINWIDTH);
    EXPECT_EQ(fixture.Document->DocStatus(), DOC_STATUS_ERROR);
    EXPECT_FALSE(fixture.Document->IsPrinting());
    EXPECT_EQ(fixture.Printing.Calls, row.PrintCalls);
    // This also empties the queue, so the check after the next NextDocStatus sees only what that
    // call posted.
    EXPECT_EQ(fixture.Drain().Window, row.Window);
    // Nothing moves after the end.
    fixture.Document->NextDocStatus();
    EXPECT_EQ(fixture.Document->DocStatus(), DOC_STATUS_ERROR);
    EXPECT_TRUE(fixture.Drain().Window.isEmpty());
  }
}

// Runs the stages the engine thread would, answering each stage message at once.
void RunPass(TDocumentFixture& aFixture) {
  // The limit of 10 turns a machine that never becomes idle into a failed check instead of an
  // endless loop. The longest use here takes six steps: 11, 13, 14, 9, 13, 14, 0.
  for (int step = 0; step < 10 && aFixture.Document->DocStatus() != DOC_STATUS_IDLE; ++step)
    aFixture.Document->NextDocStatus();
}

TEST(DocumentStatusMachine, FinishedOnlyWhenTheLastImageArrived) {
  TDocumentFixture fixture;
  fixture.Document->AddImage(40);
  // Starts at the evaluation after drawing. The pending image lets the machine go idle but
  // withholds DOC_FINISHED_MSG.
  fixture.Document->SetDocStatus(DOC_STATUS_WAIT_FOR_REFRESH);
  fixture.Document->NextDocStatus();
  EXPECT_EQ(fixture.Document->DocStatus(), DOC_STATUS_IDLE);
  EXPECT_TRUE(fixture.Drain().Window.isEmpty());
  EXPECT_FALSE(fixture.Document->FinishedDownloading());

  // An arrival at an idle document starts the next pass by itself, with no NextDocStatus call: the
  // status moves to the width rerun and its message is posted at once.
  fixture.Document->SetCompletedImage(40, false, false, false);
  EXPECT_EQ(fixture.Document->DocStatus(), DOC_STATUS_PREPROCESSING_ESTIMATED_MINWIDTH_RERUN);
  EXPECT_EQ(fixture.Drain().Thread, QStringList{"EW_ESTIMATED_MINWIDTH_RERUN_MSG"});
  RunPass(fixture);
  const TPostedMessages posted = fixture.Drain();
  // Three steps give these four messages: 9 to 13 posts the first two, as nothing is pending any
  // more, 13 to 14 posts DOC_DRAWN_MSG, and 14 to 0 posts DOC_FINISHED_MSG.
  EXPECT_EQ(posted.Window, (QStringList{"DOC_PROCESSED_MSG", "DOC_DRAW_MSG", "DOC_DRAWN_MSG", "DOC_FINISHED_MSG"}));
  EXPECT_TRUE(fixture.Document->FinishedDownloading());
}

TEST(DocumentStatusMachine, TheFirstIdleEndScrollsHandsOnAndStoresTheFavIconOnce) {
  TDocumentFixture fixture(true);
  TTextResourceElement text(9);
  // The part after the # is the anchor that the first idle end scrolls to.
  text.SetURI(QStringLiteral("http://127.0.0.1/page.html#part2"));
  text.HasContents = true;
  TImageResourceElement icon(10, false);
  icon.SetURI(QStringLiteral("http://127.0.0.1/favicon.ico"));
  fixture.Document->ResourceElement = &text;
  fixture.Document->FavIcon = &icon;
  fixture.Document->FMustCheckMetaRefresh = true;

  // The second pass shows which work belongs to the document and which to the pass:
  // DOC_FINISHED_MSG comes both times, while the scroll and the favicon calls checked below must
  // not be repeated.
  for (int pass = 0; pass < 2; ++pass) {
    fixture.Document->SetDocStatus(DOC_STATUS_WAIT_FOR_REFRESH);
    fixture.Document->NextDocStatus();
    EXPECT_EQ(fixture.Drain().Window, QStringList{"DOC_FINISHED_MSG"});
  }
  EXPECT_EQ(fixture.Interaction.Calls, QStringList{"Scroll part2"});
  QStringList central = fixture.Central.Calls();
  // Stored once, for the document's address and for its different base address.
  EXPECT_EQ(central.filter("FavIconHash").size(), 2) << central.join(" | ").toStdString();
  EXPECT_EQ(central.count("Cache_CheckSize"), 1);

  // A text that turned out to be a download is handed on, and then no favicon is stored.
  TDocumentFixture handOn(true);
  TTextResourceElement download(11);
  download.SetURI(QStringLiteral("http://127.0.0.1/file.zip"));
  download.ThreadStatus = 11;
  handOn.Document->ResourceElement = &download;
  // The icon is set here too, so that the missing FavIconHash calls follow from the hand-over and
  // not from having no icon to store.
  handOn.Document->FavIcon = &icon;
  handOn.Document->SetDocStatus(DOC_STATUS_WAIT_FOR_REFRESH);
  handOn.Document->NextDocStatus();
  EXPECT_EQ(handOn.Interaction.Calls, QStringList{"LinkAction 2 doc 1 action 1 "});
  EXPECT_TRUE(handOn.Central.Calls().filter("FavIconHash").isEmpty());
  // The resources are locals of this test, and some are destroyed before the document that points
  // to them, so the pointers are cleared while everything still exists.
  handOn.Document->ResourceElement = nullptr;
  handOn.Document->FavIcon = nullptr;
  fixture.Document->ResourceElement = nullptr;
  fixture.Document->FavIcon = nullptr;
}

TEST(DocumentStatusMachine, ProcessedIsToldOnce) {
  TDocumentFixture fixture;
  for (int pass = 0; pass < 3; ++pass) {
    // Forces the status back from drawing to processing, so the same transition runs three times
    // on one document: every run asks for a drawing, but only the first reports the page as
    // processed.
    fixture.Document->SetDocStatus(DOC_STATUS_PROCESSING);
    fixture.Document->NextDocStatus();
  }
  const QStringList window = fixture.Drain().Window;
  EXPECT_EQ(window.count("DOC_PROCESSED_MSG"), 1);
  EXPECT_EQ(window.count("DOC_DRAW_MSG"), 3);
}

TEST(DocumentStatusMachine, ResizingAndRedrawWaitForTheRunningPass) {
  TDocumentFixture fixture;
  fixture.Document->SetDocStatus(DOC_STATUS_IDLE);
  // From idle the request takes effect at once, changing the status and posting the stage message.
  fixture.Document->SetDocStatus_RESIZING();
  EXPECT_EQ(fixture.Document->DocStatus(), DOC_STATUS_RESIZING);
  EXPECT_EQ(fixture.Drain().Thread, QStringList{"EW_RESIZING_MSG"});
  // The document is now busy, so this request and the next only leave their pending flags, which
  // the machine evaluates at status 14.
  fixture.Document->SetDocStatus_RESIZING();
  fixture.Document->SetDocStatus_DRAWING();
  EXPECT_TRUE(fixture.Document->PendingProcessing());
  EXPECT_TRUE(fixture.Document->PendingRedraw());
  // One call after two resize requests: the deferred one did not update the view port size itself.
  EXPECT_EQ(fixture.Stages.CountOf("UpdateViewPortSize"), 1);

  fixture.Document->SetDocStatus(DOC_STATUS_IDLE);
  // Clears the flag left by the deferred request, so that the drawing below comes from the new
  // request alone.
  fixture.Document->SetPendingRedraw(false);
  fixture.Document->SetDocStatus_DRAWING();
  EXPECT_EQ(fixture.Document->DocStatus(), DOC_STATUS_DRAWING);
  EXPECT_EQ(fixture.Drain().Window, QStringList{"DOC_DRAW_MSG"});
}

}  // namespace

// A resource timer stopped while its tick was already on its way (or one that was
// not idle, so the count stood still) must not repeat a pass for an arrival the
// status machine has already answered.
TEST(DocumentStatusMachine, AnArrivalRepeatsItsPassOnlyOnce) {
  TDocumentFixture fixture;
  TDocument& document = *fixture.Document;
  document.AddImage(1);
  document.SetDocStatus(DOC_STATUS_PROCESSING);
  // The image arrives in the middle of a pass, so the repeat has to wait until that pass reaches
  // its refresh evaluation.
  document.SetCompletedImage(1, false, false, false);
  RunPass(fixture);
  ASSERT_EQ(document.DocStatus(), DOC_STATUS_IDLE);
  const TPostedMessages first = fixture.Drain();
  // One drawing belongs to the interrupted pass and one to the repeat for the image. Draining here
  // leaves the queue empty for the check after the tick.
  EXPECT_EQ(first.Window.count("DOC_DRAW_MSG"), 2) << first.Window.join(' ').toStdString();

  // Plays the late tick. The arrival has been dealt with, so the document must stay idle and the
  // engine thread must get no message.
  document.OnTimer(0);
  EXPECT_EQ(document.DocStatus(), DOC_STATUS_IDLE);
  EXPECT_TRUE(fixture.Drain().Thread.isEmpty());
}
