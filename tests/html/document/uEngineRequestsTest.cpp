// The engine thread's requests that name a document, on a running document with
// two frames: what is the document's own runs there (on the main thread where the
// user interface is touched), what names a frame's document goes on to that
// document's engine thread, and anything else is dropped.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/forms/uSelectPopup.h"
#include "platform/win/Messages.h"

namespace {

constexpr qint32 kOwnID = 1;
constexpr qint32 kMenuID = 7;   // the frame named "menu"
constexpr qint32 kBlankID = 9;  // a frame whose name is "_blank"

// A document that has loaded, with the frames "menu" (document 7) and "_blank"
// (document 9); each frame document's engine thread is a recorder.
class TFramedDocument {
 public:
  TFramedDocument() {
    TDocument* document = Run.Document.get();
    Menu = static_cast<TRecordingFrame*>(
        document->appendChild(std::make_unique<TRecordingFrame>(document, kMenuID, QStringLiteral("menu"))));
    Blank = static_cast<TRecordingFrame*>(
        document->appendChild(std::make_unique<TRecordingFrame>(document, kBlankID, QStringLiteral("_blank"))));
    Menu->SubDocument->SetEWThreadID(MenuThread.ThreadID());
    Blank->SubDocument->SetEWThreadID(BlankThread.ThreadID());
    document->SetHTMLNode(Menu);
    document->CreateThreads();
    // The end of the load has run through once the first request is answered.
    Loaded = Run.Host.WaitFor(DOC_FINISHED_MSG) && Run.Settle();
  }
  ~TFramedDocument() {
    Menu->SubDocument->SetEWThreadID(0);
    Blank->SubDocument->SetEWThreadID(0);
  }

  bool Post(win::UINT aMsg, win::WPARAM aWParam, win::LPARAM aLParam) { return Run.Post(aMsg, aWParam, aLParam); }
  [[nodiscard]] bool Settle() { return Run.Settle(); }
  QStringList Commands() const { return Run.CommandCalls(); }

  TQueueRecorder MenuThread;
  TQueueRecorder BlankThread;
  TRunningDocument Run;
  TRecordingFrame* Menu = nullptr;
  TRecordingFrame* Blank = nullptr;
  bool Loaded = false;
};

QString Queued(win::UINT aMsg, qint64 aWParam, qint64 aLParam) {
  return QStringLiteral("0x%1 %2 %3").arg(aMsg, 0, 16).arg(aWParam).arg(aLParam);
}

TEST(EngineRequests, TheDrawingExchangeOfAFrameGoesToItsDocument) {
  TFramedDocument framed;
  ASSERT_TRUE(framed.Loaded);
  ASSERT_TRUE(framed.Post(EW_DRAWING_MSG, kMenuID, 1));
  ASSERT_TRUE(framed.Post(EW_DRAWING_MSG, kBlankID, 0));
  ASSERT_TRUE(framed.Post(EW_REFRESHED_MSG, kMenuID, 0));
  ASSERT_TRUE(framed.Post(EW_DRAWING_MSG, 42, 1));  // no such document
  ASSERT_TRUE(framed.Settle());
  ASSERT_TRUE(framed.MenuThread.Log.WaitFor(Queued(EW_REFRESHED_MSG, kMenuID, 0)));
  ASSERT_TRUE(framed.BlankThread.Log.WaitFor(Queued(EW_DRAWING_MSG, kBlankID, 0)));
  EXPECT_EQ(framed.MenuThread.Log.Calls(),
            (QStringList{Queued(EW_DRAWING_MSG, kMenuID, 1), Queued(EW_REFRESHED_MSG, kMenuID, 0)}));
  EXPECT_EQ(framed.BlankThread.Log.Calls(), QStringList{Queued(EW_DRAWING_MSG, kBlankID, 0)});
  // None of it was the document's own drawing.
  EXPECT_EQ(framed.Run.Stages.CountOf("DrawElements"), 1);
  EXPECT_EQ(framed.Run.Document->DocStatus(), DOC_STATUS_IDLE);
}

TEST(EngineRequests, ContextMenuCommands) {
  TFramedDocument framed;
  ASSERT_TRUE(framed.Loaded);
  struct Row {
    qint32 Command;
    qint32 DocID;
  };
  const Row rows[] = {{7, kOwnID},  {8, kOwnID},      {15, kOwnID}, {16, kOwnID}, {18, kOwnID},
                      {19, kOwnID}, {20, kMenuID},    {21, kOwnID}, {8, kMenuID}, {11, kBlankID},
                      {8, 42},      {20, 42},         {3, kOwnID}};
  for (const Row& row : rows) ASSERT_TRUE(framed.Post(EW_POPUP_COMMAND_MSG, row.Command, row.DocID));
  ASSERT_TRUE(framed.Settle());
  // Printing is always the receiving document's; commands of the link, image and
  // text-control items need the pressed node, which there is none of here.
  EXPECT_EQ(framed.Commands(),
            (QStringList{"SaveSource main", "CopySelectedText main", "ShowHTMLSource engine", "ShowServerInfo engine",
                         "OpenFrameNewTab main", "ShowSearchInputBox main", "DoSearchText engine",
                         "StartPrinting engine", "StartPrinting engine"}));
  // The page's text went to the panel, for the window that asked.
  EXPECT_EQ(framed.Run.Host.Texts().size(), 1);
  ASSERT_TRUE(framed.MenuThread.Log.WaitFor(Queued(EW_POPUP_COMMAND_MSG, 8, kMenuID)));
  ASSERT_TRUE(framed.BlankThread.Log.WaitFor(Queued(EW_POPUP_COMMAND_MSG, 11, kBlankID)));
  EXPECT_EQ(framed.MenuThread.Log.Calls().size(), 1);

  // Nothing while the document prints, not even the print command.
  framed.Run.Document->SetIsPrinting(true);
  ASSERT_TRUE(framed.Post(EW_POPUP_COMMAND_MSG, 8, kOwnID));
  ASSERT_TRUE(framed.Post(EW_POPUP_COMMAND_MSG, 20, kOwnID));
  ASSERT_TRUE(framed.Post(EW_POPUP_COMMAND_MSG, 8, kMenuID));
  ASSERT_TRUE(framed.Settle());
  framed.Run.Document->SetIsPrinting(false);
  EXPECT_EQ(framed.Commands().size(), 9);
  EXPECT_EQ(framed.MenuThread.Log.Calls().size(), 1);
}

TEST(EngineRequests, OptionChoiceAndInspectorRequestsByDocument) {
  TFramedDocument framed;
  ASSERT_TRUE(framed.Loaded);
  // The ids travel whole, also beyond the 21 and 22 bits a split would keep.
  const qint32 select = 0x1ABCDE0;
  const qint32 option = 0x3F0F0F0;
  const auto pack = [&](qint32 aDocID, win::WPARAM& aWParam, win::LPARAM& aLParam) {
    PackSelectOption(aDocID, select, option, aWParam, aLParam);
  };
  win::WPARAM wParam = 0;
  win::LPARAM lParam = 0;
  // Taken while printing too.
  framed.Run.Document->SetIsPrinting(true);
  pack(kOwnID, wParam, lParam);
  ASSERT_TRUE(framed.Post(EW_SELECT_OPTION_MSG, wParam, lParam));
  pack(kBlankID, wParam, lParam);
  ASSERT_TRUE(framed.Post(EW_SELECT_OPTION_MSG, wParam, lParam));
  ASSERT_TRUE(framed.Post(EW_INSPECTOR_REQUEST_MSG, kOwnID, 4));
  ASSERT_TRUE(framed.Post(EW_INSPECTOR_REQUEST_MSG, kMenuID, 6));
  ASSERT_TRUE(framed.Post(EW_INSPECTOR_REQUEST_MSG, 42, 6));
  ASSERT_TRUE(framed.Settle());
  framed.Run.Document->SetIsPrinting(false);
  // The own document's choice is applied on its engine thread (its forms' tests show
  // the option selected); it asks nothing of the commands.
  EXPECT_EQ(framed.Commands(), QStringList{"InspectorRequest 4 engine"});
  ASSERT_TRUE(framed.BlankThread.Log.WaitFor(Queued(EW_SELECT_OPTION_MSG, static_cast<qint64>(wParam), lParam)));
  ASSERT_TRUE(framed.MenuThread.Log.WaitFor(Queued(EW_INSPECTOR_REQUEST_MSG, kMenuID, 6)));
}

TEST(EngineRequests, LinkActionsReachTheFrameByNameOrByDocument) {
  struct Row {
    const char* Name;
    qint32 StoredID;  // the link action the top document holds
    QString Target;
    qint32 DocID;
    const char* MenuGets;
    const char* BlankGets;
  };
  const Row rows[] = {
      {"a frame name", 5, "menu", kBlankID, "PendingLinkAction 9 5", ""},
      // A frame bears the name "_blank", yet "_blank" names no frame.
      {"an underscore target", 5, "_blank", kMenuID, "PendingLinkAction 7 5", ""},
      {"an empty target", 5, "", kBlankID, "", "PendingLinkAction 9 5"},
      {"no stored action", 6, "menu", kBlankID, "", "PendingLinkAction 9 5"},
      {"a digit first", 5, "9menu", kMenuID, "PendingLinkAction 7 5", ""},
      {"a name of no frame", 5, "other", kMenuID, "", ""},
      {"an unknown document", 5, "", 42, "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TFramedDocument framed;
    ASSERT_TRUE(framed.Loaded);
    framed.Run.Interaction.StoredLinkActionID = row.StoredID;
    framed.Run.Interaction.StoredTarget = row.Target;
    ASSERT_TRUE(framed.Post(EW_LINK_ACTION_MSG, row.DocID, 5));
    ASSERT_TRUE(framed.Settle());
    EXPECT_EQ(framed.Run.Interaction.Requests.Calls(), QStringList{"CopyLinkAction 5"});
    const auto expected = [](const char* aCall) { return *aCall != 0 ? QStringList{aCall} : QStringList{}; };
    EXPECT_EQ(framed.Menu->Log.Calls(), expected(row.MenuGets));
    EXPECT_EQ(framed.Blank->Log.Calls(), expected(row.BlankGets));
  }
}

TEST(EngineRequests, ReloadsSelectionResetsAndTimerTicks) {
  TFramedDocument framed;
  ASSERT_TRUE(framed.Loaded);
  ASSERT_TRUE(framed.Post(EW_RELOAD_SUBDOC_MSG, kBlankID, 0));
  ASSERT_TRUE(framed.Post(EW_RELOAD_SUBDOC_MSG, 42, 0));
  ASSERT_TRUE(framed.Post(EW_RESET_SELECTION_MSG, kMenuID, 0));
  ASSERT_TRUE(framed.Post(EVENT_THREAD_REFRESH_MSG, 0, 0));
  ASSERT_TRUE(framed.Post(EVENT_THREAD_BLINK_MSG, 4, 0));
  ASSERT_TRUE(framed.Settle());
  framed.Run.Document->SetIsPrinting(true);
  ASSERT_TRUE(framed.Post(EW_RESET_SELECTION_MSG, 0, 0));  // refused while printing
  ASSERT_TRUE(framed.Settle());
  EXPECT_TRUE(framed.Run.Document->IsPrinting());
  framed.Run.Document->SetIsPrinting(false);
  EXPECT_EQ(framed.Blank->Log.Calls(), QStringList{"ReloadSubDocument 9"});
  EXPECT_TRUE(framed.Menu->Log.Calls().isEmpty());
  EXPECT_EQ(framed.Run.Interaction.Requests.Calls(), QStringList{"ResetTextSelection 7"});
  EXPECT_EQ(framed.Run.Timers.Log.Calls(), (QStringList{"OnRefresh", "OnBlink 4"}));
}

}  // namespace
