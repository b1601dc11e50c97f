// The print preview of a page for the tabs whose engine has none: the service in
// use decides which preview shows; the program's own shows Qt's preview of the
// page, whose page setup the next preview keeps; what prints is the page's text,
// and nothing the page names is read for it.
#include <QApplication>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/vcl/QtDialogService.h"
#include "platform/vcl/VclTestSupport.h"
#include "support/ExternalTool.h"
#include "support/web/PreviewRecordingDialogs.h"
#include "web/common/uPagePrintPreview.h"

namespace {

QString LongPage(const QString& aExtra = {}) {
  QString Body;
  for (int Paragraph = 1; Paragraph <= 200; ++Paragraph) Body += QStringLiteral("<p>Paragraph %1</p>").arg(Paragraph);
  return QStringLiteral("<html><head><title>Long</title></head><body>") + aExtra + Body +
         QStringLiteral("</body></html>");
}

// What the preview showed when its loop began; it is then closed.
struct TSeenPreview {
  bool Shown = false;
  QString Title;
  int Pages = 0;
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
};

// Looks at the modal preview once its loop runs; aTurn turns its pages to
// landscape first, as its page setup does.
void InspectNextPreview(TSeenPreview& aSeen, bool aTurn) {
  QTimer::singleShot(0, [&aSeen, aTurn] {
    auto* Dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (Dialog == nullptr) return;
    auto* Pages = Dialog->findChild<QPrintPreviewWidget*>();
    aSeen.Shown = Pages != nullptr;
    aSeen.Title = Dialog->windowTitle();
    aSeen.Pages = Pages != nullptr ? Pages->pageCount() : 0;
    aSeen.Orientation = Dialog->printer()->pageLayout().orientation();
    if (aTurn && Pages != nullptr) Pages->setLandscapeOrientation();
    Dialog->reject();
  });
}

}  // namespace

class PagePrintPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)EnsureApplication();
    Before = DialogService();
  }
  void TearDown() override { SetDialogService(Before); }

  std::shared_ptr<IDialogService> Before;
};

TEST_F(PagePrintPreviewTest, TheServiceInUseDecidesWhichPreviewShows) {
  SetDialogService(nullptr);
  EXPECT_EQ(PagePrintDialogs(), nullptr);
  SetDialogService(std::make_shared<TTestDialogService>());
  EXPECT_EQ(PagePrintDialogs(), nullptr) << "a test's service without a preview never meets a modal window";
  const auto Recording = std::make_shared<TPreviewRecordingDialogs>();
  SetDialogService(Recording);
  EXPECT_EQ(PagePrintDialogs().get(), static_cast<IPagePrintDialogs*>(Recording.get()));
  SetDialogService(std::make_shared<TQtDialogService>());
  EXPECT_NE(PagePrintDialogs(), nullptr);
}

TEST_F(PagePrintPreviewTest, TheDesktopsPreviewShowsThePagesAndTheNextKeepsItsPageSetup) {
  SetDialogService(std::make_shared<TQtDialogService>());
  const std::shared_ptr<IPagePrintDialogs> Dialogs = PagePrintDialogs();
  ASSERT_NE(Dialogs, nullptr);
  const TPreviewedPage Page{QStringLiteral("Long page"), QStringLiteral("http://print.test/"), LongPage()};
  TSeenPreview First;
  InspectNextPreview(First, true);
  ASSERT_TRUE(Dialogs->PrintPreview(0, Page));
  ASSERT_TRUE(First.Shown);
  EXPECT_EQ(First.Title, QStringLiteral("Long page"));
  EXPECT_GT(First.Pages, 1) << "two hundred paragraphs fill more than one page";
  EXPECT_EQ(First.Orientation, QPageLayout::Portrait);
  // An untitled page goes under its address; the paper stays as it was set up.
  TSeenPreview Second;
  InspectNextPreview(Second, false);
  ASSERT_TRUE(Dialogs->PrintPreview(0, {QString(), QStringLiteral("http://print.test/"), LongPage()}));
  ASSERT_TRUE(Second.Shown);
  EXPECT_EQ(Second.Title, QStringLiteral("http://print.test/"));
  EXPECT_EQ(Second.Orientation, QPageLayout::Landscape);
}

TEST_F(PagePrintPreviewTest, WhatPrintsIsThePagesTextWithoutWhatItNames) {
  QTemporaryDir Folder;
  ASSERT_TRUE(Folder.isValid());
  // A local picture the page names: printing must not read it.
  const QString Picture = Folder.filePath(QStringLiteral("secret.png"));
  QImage Red(400, 400, QImage::Format_RGB32);
  Red.fill(Qt::red);
  ASSERT_TRUE(Red.save(Picture));
  const QString Pdf = Folder.filePath(QStringLiteral("page.pdf"));
  QPrinter Printer(QPrinter::HighResolution);
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Pdf);
  const QString Named = QStringLiteral("<img src=\"file://%1\"><img src=\"%1\">").arg(Picture);
  PrintPreviewedPage({QStringLiteral("Long"), QStringLiteral("http://print.test/"), LongPage(Named)}, Printer);
  const TToolResult Text = RunTool(QStringLiteral("/usr/bin/pdftotext"), {Pdf, QStringLiteral("-")});
  ASSERT_TRUE(Text.finished);
  ASSERT_EQ(Text.exitCode, 0) << Text.errors.toStdString();
  EXPECT_TRUE(Text.output.contains("Paragraph 1\n"));
  EXPECT_TRUE(Text.output.contains("Paragraph 200"));
  const TToolResult Images = RunTool(QStringLiteral("/usr/bin/pdfimages"), {QStringLiteral("-list"), Pdf});
  ASSERT_TRUE(Images.finished);
  // The named picture is not among the document's pictures.
  EXPECT_FALSE(Images.output.contains(" 400 ")) << Images.output.toStdString();
}
