// The image viewer with pictures made by ImageMagick: every format it opens,
// the zoom that fits the box, quarter turns, saving, printing to PDF, an
// undecodable stream, and the full-screen view.
#include "mail/ui/uImageViewerPanel.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include "DialogTestSupport.h"
#include "MailUiFixture.h"
#include "PdfPrintService.h"
#include "html/document/uLibWebP.h"
#include "mail/ui/uFSImageViewer.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StdCtrls.h"
#include "support/manager/ManagerFixture.h"
#include "support/ExternalTool.h"

namespace {

// Drives a real image panel on a form and checks what it reports, shows, prints and saves. Make
// has ImageMagick write a picture and returns its bytes; Open builds a panel owned by the form and
// feeds it those bytes; Shown then runs the event loop until the panel has counted enough
// pictures. Pictures arrive after loading returns, so sizes, zoom and pixels may be read only
// after Shown succeeds. The sizing functions for fitting, printing and full screen are also called
// directly with plain numbers.
class ImageViewer : public MailUiFixture {
 protected:
  void SetUp() override {
    MailUiFixture::SetUp();
    Main = std::make_unique<TMainFormScope>();
    Main->Form->Manager = FManager->Get();
    ASSERT_TRUE(Folder.isValid());
    // The program opens the WebP library at start-up.
    ASSERT_TRUE(WebPLibraryLoaded() || LoadWebPLibrary());
    // The extra 28 pixels of height leave the panel's scroll box 800 by 600, which the zoom test
    // asserts before relying on it.
    Form->SetBounds(0, 0, 800, 628);
    Form->Show();
  }
  void TearDown() override {
    // The form owns the panels, and they were given the base fixture's manager, so the form goes
    // before the base tears down.
    Form.reset();
    Main.reset();
    MailUiFixture::TearDown();
  }

  // A picture made by ImageMagick from its arguments, written as aName.
  QByteArray Make(const QString& aName, const QStringList& aArguments) {
    const QString Path = Folder.path() + QLatin1Char('/') + aName;
    // The path comes last, as the output argument, and its extension tells ImageMagick which
    // format to write.
    const TToolResult Made = RunTool(QStringLiteral("/usr/bin/convert"), aArguments + QStringList{Path});
    // EXPECT is used because a fatal ASSERT cannot return from a function that has a result. After
    // a failure the caller still gets bytes, possibly none.
    EXPECT_TRUE(Made.finished && Made.exitCode == 0) << Made.errors.toStdString();
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << qPrintable(Path);
    return File.readAll();
  }

  // The form owns the returned panel, so a test ends it early with FreeComponent and never deletes
  // it. A true load result only means that the stream was accepted: the undecodable stream below
  // passes this check too.
  TImageViewerPanel* Open(const QByteArray& aBytes, const QString& aType) {
    auto* Panel = TComponent::CreateOwned<TImageViewerPanel>(*Form);
    Panel->SetParent(Form.get());
    Panel->SetAlign(alClient);
    Panel->SetDownloadManager(FManager->Get());
    Panel->AfterCreation();
    Panel->SetFileName(QStringLiteral("picture"));
    EXPECT_TRUE(Panel->LoadFromStream(aBytes, aType));
    return Panel;
  }
  // The count grows with each GIF frame and each turn as well as with the first picture, so
  // callers pass the total they expect, not an increase. It gives up after 10 seconds.
  bool Shown(TImageViewerPanel& aPanel, int aAtLeast = 1) {
    return RunQtUntil([&] { return aPanel.ShownPictures() >= aAtLeast; }, 10000);
  }

  std::unique_ptr<TMainFormScope> Main;
  // Stands in for the user: FileAnswers holds the names a file dialog returns, and Boxes collects
  // the message boxes shown.
  TInstalledDialogService Service;
  QTemporaryDir Folder;
  // Member initialisers run before SetUp, so the comma expression makes sure that the application
  // exists before the form is created.
  std::unique_ptr<TCustomForm> Form = (EnsureApplication(), std::unique_ptr<TCustomForm>(TComponent::Create<TCustomForm>()));
};

TEST_F(ImageViewer, OpensEveryFormatItDecodes) {
  const struct {
    const char* Name;
    const char* Type;
    QStringList Arguments;
  } Cases[] = {
      {"a.jpg", "image/jpeg", {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("gradient:red-blue")}},
      {"a.png", "image/png", {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("xc:green")}},
      {"a.gif", "image/gif",
       {QStringLiteral("-delay"), QStringLiteral("10"), QStringLiteral("-size"), QStringLiteral("64x48"),
        QStringLiteral("xc:red"), QStringLiteral("xc:blue"), QStringLiteral("-loop"), QStringLiteral("0")}},
      {"a.webp", "image/webp", {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("xc:yellow")}},
      {"a.bmp", "image/bmp", {QStringLiteral("-size"), QStringLiteral("64x48"), QStringLiteral("xc:cyan")}},
      {"a.ico", "image/x-icon", {QStringLiteral("-size"), QStringLiteral("32x32"), QStringLiteral("xc:magenta")}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    TImageViewerPanel* Panel = Open(Make(QString::fromLatin1(Case.Name), Case.Arguments), QString::fromLatin1(Case.Type));
    ASSERT_TRUE(Shown(*Panel));
    const bool Icon = QByteArray(Case.Name).endsWith(".ico");
    EXPECT_EQ(Panel->ImgWidth(), Icon ? 32 : 64);
    EXPECT_EQ(Panel->ImgHeight(), Icon ? 32 : 48);
    if (QByteArray(Case.Name).endsWith(".gif")) {
      // The second frame arrives on its own.
      EXPECT_TRUE(Shown(*Panel, 2));
    }
    // Each panel fills the client area, so it is removed before the next format opens.
    Form->FreeComponent(Panel);
  }
}

TEST_F(ImageViewer, AnArrivingPictureIsZoomedToFitTheBox) {
  // Zoom is in thousandths, and the tighter side decides: 800/100 is 8 and 600/100 is 6, giving
  // 6000. For 4000x3000 both ratios are 0.2, giving 200. A box without width yields the neutral
  // 1000 and not zero.
  EXPECT_EQ(FitZoom(800, 600, 100, 100), 6000);
  EXPECT_EQ(FitZoom(800, 600, 4000, 3000), 200);
  EXPECT_EQ(FitZoom(0, 600, 100, 100), 1000);
  TImageViewerPanel* Small = Open(Make(QStringLiteral("s.png"), {QStringLiteral("-size"), QStringLiteral("100x100"),
                                                                  QStringLiteral("xc:red")}),
                                  QStringLiteral("image/png"));
  ASSERT_TRUE(Shown(*Small));
  ASSERT_EQ(Small->ScrollBox()->ClientWidth(), 800);
  ASSERT_EQ(Small->ScrollBox()->ClientHeight(), 600);
  // The fit alone would be 6000, but the panel caps it at 3000, so the 100 pixels are drawn 300
  // wide.
  EXPECT_EQ(Small->Zoom(), 3000) << "at most 300 %";
  EXPECT_EQ(Small->Picture()->Width(), 300);
  Form->FreeComponent(Small);
  TImageViewerPanel* Large = Open(Make(QStringLiteral("l.png"), {QStringLiteral("-size"), QStringLiteral("4000x3000"),
                                                                  QStringLiteral("xc:blue")}),
                                  QStringLiteral("image/png"));
  ASSERT_TRUE(Shown(*Large));
  EXPECT_EQ(Large->Zoom(), 200);
  EXPECT_EQ(Large->Picture()->Width(), 800);
  EXPECT_EQ(Large->Picture()->Height(), 600);
}

TEST_F(ImageViewer, FourRightTurnsComeBackKeepingTheZoomAndPrintingIgnoresThem) {
  // Left half red, right half blue: each turn moves the colours.
  const QByteArray Bytes = Make(QStringLiteral("t.png"), {QStringLiteral("-size"), QStringLiteral("100x50"),
                                                          QStringLiteral("xc:red"), QStringLiteral("-fill"),
                                                          QStringLiteral("blue"), QStringLiteral("-draw"),
                                                          QStringLiteral("rectangle 50,0 99,49")});
  TImageViewerPanel* Panel = Open(Bytes, QStringLiteral("image/png"));
  ASSERT_TRUE(Shown(*Panel));
  // On arrival this picture would be fitted at the 3000 cap, so 1500 can only survive the turns if
  // turning does not fit it again.
  Panel->SetZoom(1500);
  const int Before = Panel->ShownPictures();
  // Reads the panel's bitmap, not the scaled picture on screen. The mask drops the top byte and
  // leaves red, green and blue.
  const auto Pixel = [&](int X, int Y) { return const_cast<TBitmap*>(Panel->Bitmap())->ScanLine(Y)[X] & 0xFFFFFF; };
  const quint32 TopLeft = Pixel(0, 0);
  EXPECT_EQ(TopLeft, 0xFF0000u);
  for (int Turn = 1; Turn <= 4; ++Turn) {
    Panel->Rotate(true);
    // Every turn shows the picture anew, so the expected count rises by one each time.
    ASSERT_TRUE(Shown(*Panel, Before + Turn));
    EXPECT_EQ(Panel->ImgWidth(), Turn % 2 == 1 ? 50 : 100) << Turn;
    EXPECT_EQ(Panel->Zoom(), 1500) << Turn;
  }
  // The width is also 100 after a half turn, so the corners are needed: red on the left and blue
  // on the right prove a full circle.
  EXPECT_EQ(Pixel(0, 0), TopLeft);
  EXPECT_EQ(Pixel(99, 0), 0x0000FFu);

  // A fifth turn leaves the picture on its side, so the printing and saving below start from a
  // turned view.
  Panel->Rotate(true);
  ASSERT_TRUE(Shown(*Panel, Before + 5));
  TPdfPrintService Printer(Folder.path());
  SetPrintService(&Printer);
  Panel->PrintClick();
  // The service is a local object, so it is unregistered before any ASSERT can leave the test and
  // destroy it.
  SetPrintService(nullptr);
  ASSERT_EQ(Printer.Jobs, 1);
  EXPECT_EQ(Printer.Titles, QStringList{QStringLiteral("picture")});
  QFile Pdf(Folder.path() + QStringLiteral("/job1.pdf"));
  ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Pdf.read(5) == "%PDF-");
  // Printed unturned, at its printed size, at the area's top left.
  EXPECT_EQ(ImagePrintRect(TRect{10, 40, 610, 840}, 100, 50), (TRect{10, 40, 110, 90}));
  // A larger picture shrinks evenly until it fits: 1200x600 is halved by the width to 600x300, and
  // 600x1600 is halved by the height to 300x800.
  EXPECT_EQ(ImagePrintRect(TRect{0, 0, 600, 800}, 1200, 600), (TRect{0, 0, 600, 300}));
  EXPECT_EQ(ImagePrintRect(TRect{0, 0, 600, 800}, 600, 1600), (TRect{0, 0, 300, 800}));

  QByteArray Saved;
  ASSERT_TRUE(Panel->SaveToStream(Saved));
  EXPECT_EQ(Saved, Bytes) << "the bytes as received, not the turned picture";
  const QString Path = Folder.path() + QStringLiteral("/saved.png");
  Service->FileAnswers = {Path};
  Panel->SaveClick();
  QFile Written(Path);
  ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
  EXPECT_EQ(Written.readAll(), Bytes);
  // The folder does not exist, so the file cannot be written. The single box counted below also
  // proves that the first save showed none.
  Service->FileAnswers = {Folder.path() + QStringLiteral("/no-such-folder/x.png")};
  Panel->SaveClick();
  ASSERT_EQ(Service->Boxes.size(), 1u) << "a refused save shows the error";
}

TEST_F(ImageViewer, AnUndecodableStreamShowsNothingAndSaysNothing) {
  TImageViewerPanel* Panel = Open(QByteArray("\x89PNG not really a picture"), QStringLiteral("image/png"));
  // The condition is never true, so this waits the full half second and gives a late picture or
  // message time to appear.
  RunQtUntil([] { return false; }, 500);
  EXPECT_EQ(Panel->ShownPictures(), 0);
  EXPECT_EQ(Panel->ImgWidth(), 0);
  EXPECT_TRUE(Service->Boxes.empty());
}

TEST_F(ImageViewer, TheFullScreenViewFitsClosesOnAnyKeyOrClickAndGoesWithTheTab) {
  // The picture is scaled up to the nearer limit and centred. For 100x50 the factor is 19.2,
  // giving 1920x960 with (1080 - 960) / 2 = 60 above. For 50x100 it is 10.8, giving 540x1080 with
  // 690 on the left.
  EXPECT_EQ(FullScreenPictureRect(1920, 1080, 100, 50), QRect(0, 60, 1920, 960));
  EXPECT_EQ(FullScreenPictureRect(1920, 1080, 50, 100), QRect(690, 0, 540, 1080));
  EXPECT_EQ(FullScreenPictureRect(1920, 1080, 16, 9), QRect(0, 0, 1920, 1080));

  TImageViewerPanel* Panel = Open(Make(QStringLiteral("f.png"), {QStringLiteral("-size"), QStringLiteral("100x50"),
                                                                  QStringLiteral("xc:red")}),
                                  QStringLiteral("image/png"));
  ASSERT_TRUE(Shown(*Panel));
  const auto Release = [](QWidget* aWidget, QEvent::Type aType) {
    if (aType == QEvent::KeyRelease) {
      QKeyEvent Event(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
      QCoreApplication::sendEvent(aWidget, &Event);
    } else {
      // A click is a press followed by a release, and the release reports no button as still held.
      for (QEvent::Type Type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent Event(Type, QPointF(5, 5), aWidget->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                          Type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(aWidget, &Event);
      }
    }
  };
  for (QEvent::Type Closer : {QEvent::KeyRelease, QEvent::MouseButtonRelease}) {
    Panel->FullScreenClick();
    TFSImageViewer* Viewer = Panel->FullScreenViewer();
    ASSERT_TRUE(Viewer->ShowingForm());
    // The guarded pointer turns null when the widget is destroyed, so it can be tested after the
    // view has gone.
    QPointer<QWidget> Window(Viewer->FSImage()->Widget());
    // The key goes to the view's own widget, the click to the picture inside it.
    Release(Closer == QEvent::KeyRelease ? Window.data() : Viewer->FSImage()->Picture()->Widget(), Closer);
    EXPECT_FALSE(Viewer->ShowingForm());
    // The form is hidden at once, but its widget may be freed later, so the event loop has to run.
    EXPECT_TRUE(RunQtUntil([&] { return Window.isNull(); }, 2000)) << "the closed view is freed";
  }

  Panel->FullScreenClick();
  QPointer<QWidget> Window(Panel->FullScreenViewer()->FSImage()->Widget());
  // The view is still open here. It must be gone when FreeComponent returns, with no event loop
  // run in between.
  Form->FreeComponent(Panel);
  EXPECT_TRUE(Window.isNull()) << "closing the tab frees the view";
}

}  // namespace
