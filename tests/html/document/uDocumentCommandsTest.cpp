// The context menu's commands answered by the document itself: a page of a data
// string that ran through every stage on its own engine thread, shown by the test
// host, gets the commands as the panel posts them, and each reaches the clipboard,
// the downloads folder, the panel or the printing side. The print command's start
// is checked on a document without threads.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string_view>

#include "DocumentFixture.h"
#include "ScreenFonts.h"
#include "foundation/uMessageWords.h"
#include "html/document/uDocumentMessages.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uEngineMessages.h"
#include "html/layout/uElement.h"
#include "platform/win/Messages.h"
#include "support/FakeClipboard.h"

using namespace Qt::StringLiterals;

namespace {

// The base address turns the link's relative target into a full one, which the copy-link row
// expects, and "second" stands once in the visible text, so a search for it has a single hit.
const QString kPage =
    u"<html><head><title>Commands</title><base href=\"http://127.0.0.1/docs/\"></head><body>"
    "<p><a href=\"next.html\">the next page</a></p><div>the second paragraph</div></body></html>"_s;

class TCommandPage {
 public:
  // The downloads folder, the printing side and the host's hold on the document are all set before
  // CreateThreads, since the engine thread may need them from there on. Loaded stays false if the
  // finish message doesn't come, so a test must check it before using the page.
  TCommandPage() {
    Central.DownloadsFolder = Folder.path();
    Document = MakeDocument(&Central, &Host, QString(), kPage, 0, u"utf-8"_s);
    Document->Printing = &Printing;
    Host.SetDocument(Document.get());
    Document->CreateThreads();
    Loaded = Host.WaitFor(DOC_FINISHED_MSG);
  }
  // The host lets go of the document before it is freed, and the messages still queued are served
  // last, while the host and the other members still exist.
  ~TCommandPage() {
    Host.SetDocument(nullptr);
    Document.reset();
    win::ProcessMessages();
  }

  // The right button pressed inside the element's box, as the panel forwards it;
  // the context-menu flags the engine thread answered, or 0 when none came.
  quint32 RightClick(const QString& aElement) {
    TElement* const element = FindElement(*Document, aElement);
    if (element == nullptr) return 0;
    const TRect box = element->GetFinalInnerRect();
    // Counted before the post, so that an answer to an earlier press doesn't end the wait: with
    // one already recorded, the wait is for the second.
    const int before = Host.CountOf(DOC_CONTEXT_MENU_MSG);
    // The point lies four units in from the left edge at half height, which in the paragraph falls
    // on the link: a box with Left 8, Top 10 and Bottom 30 is pressed at (12, 20).
    if (!Document->SendEWThreadMessage(EW_RBUTTON_MSG, 0, PointToLParam(TPoint{box.Left + 4, (box.Top + box.Bottom) / 2})) ||
        !Host.WaitFor(DOC_CONTEXT_MENU_MSG, before + 1))
      return 0;
    // Searched from the newest message back, so the flags belong to this press and not to an
    // earlier one.
    for (auto it = Host.Messages().rbegin(); it != Host.Messages().rend(); ++it)
      if (it->Msg == DOC_CONTEXT_MENU_MSG) return static_cast<quint32>(it->LParam);
    return 0;
  }
  // True means only that the message was posted; the command runs later on the engine thread, so
  // its effect has to be waited for.
  bool Command(qint32 aCommand) {
    return Document->SendEWThreadMessage(EW_POPUP_COMMAND_MSG, static_cast<win::WPARAM>(aCommand), Document->DocID());
  }
  QStringList SavedFiles() const { return QDir(Folder.path()).entryList(QDir::Files); }

  const TScreenFonts Fonts;
  const TInstalledFakeClipboard Clipboard;
  QTemporaryDir Folder;
  TRecordingCentral Central;
  TDocumentTestHost Host;
  TRecordingPrinting Printing;
  std::unique_ptr<TDocument> Document;
  bool Loaded = false;
};

TEST(DocumentCommands, EachCommandReachesItsPlace) {
  struct Row {
    const char* Name;
    const char* PressOn;  // the element right-clicked first; nullptr for none
    // Posted in this order without waiting in between; in the search row the copy has something to
    // take only because the search was handled before it.
    QList<qint32> Commands;
    // Polled on the main thread, which serves the engine thread's synchronised calls.
    std::function<bool(TCommandPage&)> Done;
    // Runs once Done held. It returns void, as the ASSERT macros require, and a failed one leaves
    // only the check, not the loop over the rows.
    std::function<void(TCommandPage&)> Check;
  };
  const Row rows[] = {
      {"search opens the find box and selects what it finds, which copy takes",
       nullptr,
       {POPUP_CMD_SEARCH_PAGE, POPUP_CMD_COPY},
       [](TCommandPage& aPage) { return !aPage.Clipboard->Texts().isEmpty(); },
       [](TCommandPage& aPage) {
         EXPECT_EQ(aPage.Host.Requests, QStringList{u"ShowSearchInputBox"_s});
         EXPECT_EQ(aPage.Clipboard->Texts(), QStringList{u"second"_s});
       }},
      {"copy link takes the full address",
       "p",
       {POPUP_CMD_COPY_LINK},
       [](TCommandPage& aPage) { return !aPage.Clipboard->Texts().isEmpty(); },
       [](TCommandPage& aPage) {
         EXPECT_EQ(aPage.Clipboard->Texts(), QStringList{u"http://127.0.0.1/docs/next.html"_s});
       }},
      {"save source writes the text into the downloads folder",
       nullptr,
       {POPUP_CMD_SAVE_SOURCE},
       [](TCommandPage& aPage) { return !aPage.SavedFiles().isEmpty(); },
       [](TCommandPage& aPage) {
         const QStringList files = aPage.SavedFiles();
         ASSERT_EQ(files.size(), 1);
         QFile saved(aPage.Folder.filePath(files[0]));
         ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
         EXPECT_EQ(saved.readAll(), kPage.toUtf8());
       }},
      {"view source hands the source to the panel",
       nullptr,
       {POPUP_CMD_VIEW_SOURCE},
       [](TCommandPage& aPage) { return aPage.Host.CountOf(DOC_HTML_SOURCE_MSG) == 1; },
       [](TCommandPage& aPage) { EXPECT_EQ(aPage.Host.Requests, QStringList{u"SetHTMLSource "_s + kPage}); }},
      {"server information goes to the panel, which is told",
       nullptr,
       {POPUP_CMD_SERVER_INFO},
       [](TCommandPage& aPage) { return aPage.Host.CountOf(DOC_SERVER_INFO_MSG) == 1; },
       [](TCommandPage& aPage) { EXPECT_EQ(aPage.Host.ServerResponses().size(), 1); }},
      {"inspect opens the inspector at the pressed node",
       "div",
       {POPUP_CMD_INSPECT},
       [](TCommandPage& aPage) { return !aPage.Host.Requests.isEmpty(); },
       [](TCommandPage& aPage) {
         // The press may select a text node rather than the div, so the parents are climbed until
         // the div or the top is met: from a text directly in the div one step is enough.
         const TNodeExt* const node = aPage.Document->FSelectedNode;
         ASSERT_NE(node, nullptr);
         const TNode* inside = node;
         while (inside != nullptr && inside != FindElement(*aPage.Document, u"div"_s)) inside = inside->parentNode();
         EXPECT_NE(inside, nullptr) << "the selected node lies in the pressed element";
         EXPECT_EQ(aPage.Host.Requests, QStringList{u"ShowDevHelper %1 %2 %3 %4"_s.arg(aPage.Document->DocID())
                                                        .arg(node->InternalID)
                                                        .arg(node->lineID)
                                                        .arg(node->left)});
       }},
      {"the page's text goes to the panel",
       nullptr,
       {POPUP_CMD_ALL_TEXT},
       [](TCommandPage& aPage) { return !aPage.Host.Texts().isEmpty(); },
       [](TCommandPage& aPage) {
         const QString text = aPage.Host.Texts().value(0);
         EXPECT_TRUE(text.contains(u"the next page"_s)) << text.toStdString();
         EXPECT_TRUE(text.contains(u"the second paragraph"_s)) << text.toStdString();
       }},
      // Laid out for the printer and printed, then back to the screen: two more ends.
      {"print runs once through the printing side",
       nullptr,
       {POPUP_CMD_PRINT},
       [](TCommandPage& aPage) { return aPage.Host.CountOf(DOC_FINISHED_MSG) == 3; },
       [](TCommandPage& aPage) {
         // The whole list is compared, so a second Print, or a reset before it, fails the row.
         EXPECT_EQ(aPage.Printing.Calls, (QStringList{"PrinterInfo", "UpdateCanvas", "Print", "Reset+report"}));
         EXPECT_FALSE(aPage.Document->IsPrinting());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    // A new page for each row, so counts, requests and saved files start afresh and one command's
    // traces can't satisfy the next row's Done.
    TCommandPage page;
    ASSERT_TRUE(page.Loaded);
    page.Host.FindText = u"second"_s;
    if (row.PressOn != nullptr) {
      const quint32 flags = page.RightClick(QString::fromLatin1(row.PressOn));
      ASSERT_NE(flags, 0u);
      // Only the paragraph holds a link, so the flag must be set for "p" and clear for "div". The
      // string_view makes this a comparison of characters, not of pointers.
      EXPECT_EQ((flags & CM_FLAG_HAS_LINK) != 0, row.PressOn == std::string_view("p"));
      // The menu's own text request is not the commands' concern.
      page.Host.Requests.clear();
    }
    for (const qint32 command : row.Commands) ASSERT_TRUE(page.Command(command));
    ASSERT_TRUE(win::RunUntil([&] { return row.Done(page); }, 10000));
    row.Check(page);
  }
}

TEST(DocumentCommands, PrintingStartsOnlyOnAnIdleDocumentWithNothingPending) {
  struct Row {
    const char* Name;
    qint32 Status;
    bool ImagePending;
    quint8 Action;
    bool Starts;
  };
  // The first row meets every condition; each of the others spoils just one, so a refusal has a
  // single cause.
  const Row rows[] = {
      {"idle", DOC_STATUS_IDLE, false, PENDING_ACTION_NONE, true},
      {"laying out", DOC_STATUS_PROCESSING, false, PENDING_ACTION_NONE, false},
      {"an image on its way", DOC_STATUS_IDLE, true, PENDING_ACTION_NONE, false},
      {"a pass asked for", DOC_STATUS_IDLE, false, PENDING_ACTION_BKG_POS, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TDocumentFixture fixture;
    (void)fixture.Drain();
    fixture.Document->SetDocStatus(row.Status);
    fixture.Document->ChangePendingResources([&](TPendingResources& aBook) {
      if (row.ImagePending) aBook.AddImage(5, 0);
      aBook.Action = row.Action;
    });
    fixture.Document->StartPrinting();
    // A refused request isn't dropped but stays pending, with the status untouched and nothing
    // posted; a started one leaves no pending mark, moves to the rule rerun status and posts
    // exactly one message.
    EXPECT_EQ(fixture.Document->IsPrinting(), row.Starts);
    EXPECT_EQ(fixture.Document->PendingPrinting(), !row.Starts);
    EXPECT_EQ(fixture.Document->DocStatus(), row.Starts ? DOC_STATUS_PREPROCESSING_SELECT_RULES_RERUN : row.Status);
    EXPECT_EQ(fixture.Drain().Thread, row.Starts ? QStringList{"EW_SELECT_RULES_RERUN_MSG"} : QStringList{});
  }
}

}  // namespace
