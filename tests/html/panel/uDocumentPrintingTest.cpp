// Printing from the document panel onto PDF files: a page of a loopback nginx is
// printed through the print service's dialog and a QPrinter, the file's pages are
// turned back into pictures by pdftoppm, and the panel's events and boxes carry
// the job's address and status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include "DocPanelTestSupport.h"
#include "foundation/TestDialogService.h"
#include "foundation/uURI.h"
#include "html/document/uDocument.h"
#include "html/document/uDocumentPrintJob.h"
#include "html/document/uPendingResources.h"
#include "html/document/uDocumentStatus.h"
#include "html/document/uSubDocument.h"
#include "html/elements/uIFRAME_Element.h"
#include "html/panel/uDocPrintService.h"
#include "html/panel/uDocumentQtPrinter.h"
#include "html/panel/uHTMLDocPanel.h"
#include "platform/win/Messages.h"
#include "service/manager/uDocumentPanelCalls.h"
#include "service/settings/uHTTPConfigInfo.h"
#include "support/NginxServer.h"
#include "support/TestChild.h"
#include "support/html/DocPdfPrintService.h"

using namespace Qt::StringLiterals;

namespace {

bool Inked(const QImage& aPage, const QRect& aArea) {
  for (int y = aArea.top(); y <= aArea.bottom(); ++y)
    for (int x = aArea.left(); x <= aArea.right(); ++x)
      if (qGray(aPage.pixel(x, y)) < 200) return true;
  return false;
}

class DocumentPrinting : public testing::Test, protected TLiveDocPanel {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    Server = std::make_unique<TNginxServer>(Folder.path());
    WritePage(u"two.html"_s,
              "<html><head><title>Two pages</title></head><body><p>First</p><div style=\"height:1400px\"></div>"
              "<p>Second</p></body></html>");
    WritePage(u"untitled.html"_s, "<html><body><p>No title</p></body></html>");
    WritePage(u"framed.html"_s,
              "<html><head><title>Framed</title></head><body style=\"margin:0\"><iframe src=\"frame.html\" "
              "style=\"width:300px;height:100px;border:0\"></iframe></body></html>");
    WritePage(u"frame.html"_s, "<html><body style=\"margin:0\"><p style=\"margin:0\">Framed text</p></body></html>");
    ASSERT_TRUE(Server->Start()) << Server->Error().toStdString();
    ASSERT_TRUE(StartLivePanel());
    Service.FileName = Folder.filePath(u"job.pdf"_s);
    SetDocPrintService(&Service);
    Scene->Host->UsePrintService = true;
    Scene->Panel->OnPrintEnd = [this](TObject*, const QString& aURI, const QString& aStatus) {
      Events << u"end "_s + aURI + u" ["_s + aStatus + u"]"_s;
      ShowPrintStatusBox(0, false, aURI, aStatus);
    };
    Scene->Panel->OnPrintError = [this](TObject*, const QString& aURI, const QString& aStatus) {
      Events << u"error "_s + aURI + u" ["_s + aStatus + u"]"_s;
      ShowPrintStatusBox(0, true, aURI, aStatus);
    };
    Scene->Panel->OnPrintStart = [this](TObject*, const QString& aURI, const QString&) {
      Events << u"start "_s + aURI;
    };
  }
  void TearDown() override {
    SetDocPrintService(nullptr);
    StopLivePanel();
    if (Server) {
      EXPECT_TRUE(Server->Stop());
    }
  }
  void WritePage(const QString& aName, const QByteArray& aText) {
    QFile page(Server->DocumentRoot() + u'/' + aName);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write(aText);
  }
  QString Address(const QString& aName) const { return u"http://127.0.0.1:%1/%2"_s.arg(Server->HttpPort()).arg(aName); }
  [[nodiscard]] bool Show(const QString& aName) {
    const int before = Processed;
    return !Scene->Panel->LoadFromURI(Address(aName), kSchemeHttp, true).isEmpty() && AwaitShown(before);
  }
  // Prints the shown page and waits for the job's end event.
  [[nodiscard]] bool PrintShown() {
    const qsizetype before = Events.size();
    Scene->Panel->PrintDocument(kSelectedID);
    return win::RunUntil(
        [&] {
          for (qsizetype i = before; i < Events.size(); ++i)
            if (Events[i].startsWith(u"end "_s)) return true;
          return false;
        },
        30000);
  }
  // The pages of the job's file, rendered at the printer's resolution.
  QList<QImage> PdfPages() const { return Service.PdfPages(Folder.path()); }
  QString PdfTitle() {
    QByteArray output;
    if (!RunChildToEnd(u"/usr/bin/pdfinfo"_s, {Service.FileName}, output, 30000)) return {};
    for (const QString& line : QString::fromUtf8(output).split(u'\n'))
      if (line.startsWith(u"Title:"_s)) return line.mid(6).trimmed();
    return {};
  }

  QTemporaryDir Folder;
  std::unique_ptr<TNginxServer> Server;
  TDocPdfPrintService Service;
  QStringList Events;
};

TEST_F(DocumentPrinting, ATwoPagePageHasHeaderAndFooterOnBothPages) {
  ASSERT_TRUE(Show(u"two.html"_s));
  ASSERT_TRUE(PrintShown());
  EXPECT_EQ(Service.Proposed, (QStringList{u"1 999 1"_s}));
  EXPECT_EQ(Events, (QStringList{u"start "_s + Address(u"two.html"_s), u"end "_s + Address(u"two.html"_s) + u" []"_s}));
  EXPECT_EQ(PdfTitle(), u"Two pages"_s);
  const QList<QImage> pages = PdfPages();
  ASSERT_EQ(pages.size(), 2);
  // The default settings: margins of 50, the title top left, the time top right,
  // the page number at the bottom centre.
  const QRect paint = Service.PaintRect;
  const int band = 50;
  for (const QImage& page : pages) {
    const QRect top(paint.left(), paint.top(), paint.width(), band);
    const QRect bottom(paint.left(), paint.bottom() - band + 1, paint.width(), band);
    EXPECT_TRUE(Inked(page, QRect(top.left(), top.top(), top.width() / 3, band))) << "title";
    EXPECT_TRUE(Inked(page, QRect(top.right() - top.width() / 3, top.top(), top.width() / 3, band))) << "time";
    EXPECT_TRUE(Inked(page, QRect(bottom.left() + bottom.width() / 3, bottom.top(), bottom.width() / 3, band)))
        << "page number";
    EXPECT_FALSE(Inked(page, QRect(bottom.left(), bottom.top(), bottom.width() / 4, band)));
  }
  // The content lies between the bands: "First" on the first page, "Second" on the second.
  const QRect content(paint.left() + band, paint.top() + band, paint.width() - 2 * band, paint.height() - 2 * band);
  EXPECT_TRUE(Inked(pages[0], content));
  EXPECT_TRUE(Inked(pages[1], content));
  // The job's end box names the page.
  ASSERT_FALSE(Scene->Screen->Boxes.empty());
  EXPECT_EQ(Scene->Screen->Boxes.back().Title, u"Print job information"_s);
  EXPECT_EQ(Scene->Screen->Boxes.back().Text, u"Print job ended.\n"_s + Address(u"two.html"_s));
}

TEST_F(DocumentPrinting, TheChosenRangeAndAnUntitledPage) {
  ASSERT_TRUE(Show(u"two.html"_s));
  Service.Pages = true;
  Service.From = 2;
  Service.To = 2;
  ASSERT_TRUE(PrintShown());
  EXPECT_EQ(PdfPages().size(), 1);

  // Cancelling the dialog prints nothing.
  Service.Answer = false;
  const qsizetype events = Events.size();
  Scene->Panel->PrintDocument(kSelectedID);
  win::ProcessMessages();
  EXPECT_EQ(Events.size(), events);

  Service.Answer = true;
  Service.Pages = false;
  ASSERT_TRUE(QFile::remove(Service.FileName));
  ASSERT_TRUE(Show(u"untitled.html"_s));
  ASSERT_TRUE(PrintShown());
  EXPECT_EQ(PdfTitle(), u"Document"_s);
  EXPECT_EQ(PdfPages().size(), 1);
  // Its header prints the address instead of a title.
  const auto* job = dynamic_cast<const TDocumentPrintJob*>(Scene->Panel->Document()->Printing);
  ASSERT_NE(job, nullptr);
  EXPECT_EQ(job->DocTitle(), Address(u"untitled.html"_s));
}

TEST_F(DocumentPrinting, WithoutAPrinterTheErrorBoxNamesThePageAndTheReason) {
  ASSERT_TRUE(Show(u"two.html"_s));
  Service.NoPrinter = true;
  Scene->Panel->PrintDocument(kSelectedID);
  ASSERT_TRUE(win::RunUntil([&] { return !Events.isEmpty(); }, 20000));
  EXPECT_EQ(Events, (QStringList{u"error "_s + Address(u"two.html"_s) + u" [No printer is available.]"_s}));
  ASSERT_FALSE(Scene->Screen->Boxes.empty());
  EXPECT_EQ(Scene->Screen->Boxes.back().Title, u"Print error"_s);
  EXPECT_EQ(Scene->Screen->Boxes.back().Icon, TMessageBoxIcon::Error);
  EXPECT_EQ(Scene->Screen->Boxes.back().Text,
            u"Unable to start print job.\n"_s + Address(u"two.html"_s) + u"\nNo printer is available."_s);
  // The page is shown for the screen again and prints once there is a printer.
  ASSERT_TRUE(win::RunUntil([&] { return !Scene->Panel->Document()->IsPrinting(); }, 10000));
  Service.NoPrinter = false;
  Events.clear();
  ASSERT_TRUE(PrintShown());
  EXPECT_EQ(PdfPages().size(), 2);
}

TEST_F(DocumentPrinting, APageWithAFramePrintsTheFramesPicture) {
  ASSERT_TRUE(Show(u"framed.html"_s));
  // The frame's document has finished and painted once.
  const auto frameDrawn = [&] {
    return Scene->Panel->Document()->WithPendingResources(
        [](const TPendingResources& aBook) { return aBook.DrawnSubDocCount() > 0; });
  };
  ASSERT_TRUE(win::RunUntil(frameDrawn, 20000));
  ASSERT_TRUE(PrintShown());
  const QList<QImage> pages = PdfPages();
  ASSERT_EQ(pages.size(), 1);
  // The frame stands at the top left of the content area, inside the margins of 50.
  const QRect paint = Service.PaintRect;
  const QRect frame(paint.left() + 50, paint.top() + 50, 300, 100);
  EXPECT_TRUE(Inked(pages[0], frame));
  EXPECT_FALSE(Inked(pages[0], QRect(frame.right() + 10, frame.top(), 200, frame.height())));
  // The page goes back to the screen.
  EXPECT_TRUE(win::RunUntil([&] { return !Scene->Panel->Document()->IsPrinting(); }, 10000));
}

// A frame laid out again before the page prints (its style sheets arriving late)
// still has its text in the printed picture.
TEST_F(DocumentPrinting, AFrameLaidOutAgainStillPrintsItsText) {
  ASSERT_TRUE(Show(u"framed.html"_s));
  TDocument* const page = Scene->Panel->Document();
  ASSERT_TRUE(win::RunUntil(
      [&] { return page->WithPendingResources([](const TPendingResources& aBook) { return aBook.DrawnSubDocCount() > 0; }); },
      20000));
  TSubDocument* frame = nullptr;
  for (TNode* node = page->firstChild(); node != nullptr && frame == nullptr;) {
    if (const auto* const element = dynamic_cast<TIFRAME_Element*>(node)) frame = element->SubDocument();
    if (node->firstChild() != nullptr) {
      node = node->firstChild();
      continue;
    }
    while (node != nullptr && node->nextSibling() == nullptr) node = node->parentNode();
    if (node != nullptr) node = node->nextSibling();
  }
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(win::RunUntil([&] { return frame->DocStatus() == DOC_STATUS_IDLE; }, 20000));
  frame->SetCompletedStyle(-1, false);
  ASSERT_TRUE(win::RunUntil([&] { return frame->DocStatus() == DOC_STATUS_IDLE; }, 20000));
  ASSERT_TRUE(PrintShown());
  const QList<QImage> pages = PdfPages();
  ASSERT_EQ(pages.size(), 1);
  const QRect paint = Service.PaintRect;
  EXPECT_TRUE(Inked(pages[0], QRect(paint.left() + 50, paint.top() + 50, 300, 100)));
}

TEST(PrintStatusBox, TheEndAndTheErrorCarryTheAddressAndTheStatus) {
  EXPECT_EQ(PrintStatusBoxTitle(false), u"Print job information"_s);
  EXPECT_EQ(PrintStatusBoxTitle(true), u"Print error"_s);
  EXPECT_EQ(PrintStatusBoxText(false, u"http://a/"_s, QString()), u"Print job ended.\nhttp://a/"_s);
  EXPECT_EQ(PrintStatusBoxText(true, u"http://a/"_s, u"Out of paper"_s),
            u"Unable to start print job.\nhttp://a/\nOut of paper"_s);
}

}  // namespace
