// Renders the warning bar (two warnings), the progress panel (running and
// cancelled), the track bars (standard, custom-drawn, blue) and the status bar
// with panels, each built as the program builds it, offscreen, into
// docs/controls/warning-bar.png, progress-panel.png, track-bar.png and
// status-bar.png. The warning icon comes from the built-in icon set, unpacked
// into a temporary data folder.
// Usage: bars-render [output folder], default docs/controls.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtDialogService.h"
#include "TempDataFolders.h"
#include "platform/win/SpecialFolders.h"
#include "ui/controls/uBlueTrackBar.h"
#include "ui/controls/uImgLibrary.h"
#include "ui/controls/uProgressPanel.h"
#include "ui/controls/uStatusBarEx.h"
#include "ui/controls/uWarningPanel.h"

namespace {

// Builds each control in its own block of main with fixed texts and values, grabs it into an image
// without showing it, stacks the images under captions in Sheet and saves one PNG per block. The
// helpers make the warning bars and paint the small bitmaps that the blue track bar takes. The
// blocks run between creating and destroying the image library, so their controls are gone before
// the library is. A picture that cannot be saved makes the exit code 1 but does not stop the ones
// after it.
const QColor kPaper(236, 236, 236);
const QColor kInk(60, 60, 60);

// Stacks the shots with a caption over each.
QImage Sheet(const std::vector<std::pair<QString, QImage>>& aShots) {
  // The sheet is at least 420 wide so that captions have room over narrow shots. The first pass
  // only measures: two shots of 403x52 give a width of 403 + 24 = 427 and a height of 12 + 2 * (22
  // + 52 + 12) = 184.
  int Width = 420;
  int Height = 12;
  for (const auto& Shot : aShots) {
    Width = std::max(Width, Shot.second.width() + 24);
    Height += 22 + Shot.second.height() + 12;
  }
  QImage Result(Width, Height, QImage::Format_RGB32);
  Result.fill(kPaper);
  QPainter Painter(&Result);
  QFont Caption(QStringLiteral("DejaVu Sans"));
  Caption.setPixelSize(12);
  Painter.setFont(Caption);
  // The drawing pass must advance Y by the same 22 and 12 that the measuring pass added, or the
  // last shot is cut off or leaves a gap. The text is placed by its baseline, 13 below Y, and the
  // shot starts 22 below Y.
  int Y = 12;
  for (const auto& Shot : aShots) {
    Painter.setPen(kInk);
    Painter.drawText(12, Y + 13, Shot.first);
    Y += 22;
    Painter.drawImage(12, Y, Shot.second);
    Y += Shot.second.height() + 12;
  }
  return Result;
}

// QWidget::grab paints the widget into a pixmap even when it was never shown, so the controls need
// no Show call and no event loop here.
QImage Grab(TWinControl& aControl) { return aControl.Widget()->grab().toImage(); }

// Sets the bounds before AfterCreation and the texts after it. The caller owns the bar and has to
// keep it alive until it has been grabbed.
std::unique_ptr<TWarningPanel> MakeWarningBar(const QString& aTitle, const QString& aLine1, const QString& aLine2,
                                              const QStringList& aLinks, const QString& aFooter) {
  auto Bar = TComponent::Create<TWarningPanel>();
  Bar->SetBounds(0, 0, 460, 280);
  Bar->AfterCreation();
  Bar->SetTitle(aTitle);
  Bar->SetMessageText1(aLine1);
  Bar->SetMessageText2(aLine2);
  // QStringList::value gives an empty string past the end of the list, so a caller may pass fewer
  // than three links. The malware bar passes two and its third link text is empty.
  Bar->SetLinkText1(aLinks.value(0));
  Bar->SetLinkText2(aLinks.value(1));
  Bar->SetLinkText3(aLinks.value(2));
  Bar->SetFooter(aFooter);
  Bar->SetIgnoreText(QStringLiteral("Ignore"));
  Bar->SetCloseText(QStringLiteral("Close"));
  return Bar;
}

// A round picture with a bar (and a second one for plus) on a magenta key.
void PaintSign(TBitmap& aBitmap, bool aPlus) {
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(16, 16);
  // This is a reference to the bitmap's own image, taken once format and size are set, so the
  // painter below draws straight into the bitmap.
  QImage& Image = aBitmap.Handle()->Image();
  Image.fill(QColor(255, 0, 255));
  QPainter Painter(&Image);
  // Smoothed edges would mix the outline with the magenta ground. Those mixed pixels would no
  // longer equal the transparent colour and would stay visible as a pink rim.
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setPen(QColor(36, 70, 171));
  Painter.setBrush(QColor(207, 217, 246));
  Painter.drawEllipse(1, 1, 13, 13);
  // The bar covers x 4 to 11 and y 7 to 8. The upright one for plus covers x 7 to 8 and y 4 to 11,
  // so the two cross in the middle of the sign.
  Painter.fillRect(4, 7, 8, 2, QColor(36, 70, 171));
  if (aPlus) Painter.fillRect(7, 4, 2, 8, QColor(36, 70, 171));
  aBitmap.SetTransparentColor(gfx::RGB(255, 0, 255));
}

void PaintThumb(TBitmap& aBitmap) {
  aBitmap.SetPixelFormat(pf32bit);
  aBitmap.SetSize(11, 18);
  QImage& Image = aBitmap.Handle()->Image();
  Image.fill(QColor(255, 0, 255));
  QPainter Painter(&Image);
  Painter.setPen(QColor(36, 70, 171));
  Painter.setBrush(QColor(90, 140, 220));
  // With a one pixel pen the outline reaches one pixel past the given size: it spans x 1 to 9 and
  // y 1 to 16. In an 11x18 bitmap that leaves a border of one key-coloured pixel on all four
  // sides.
  Painter.drawRect(1, 1, 8, 15);
  aBitmap.SetTransparentColor(gfx::RGB(255, 0, 255));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform plugin while the application object is constructed, so this has to be
  // set before App.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication App(argc, argv);
  // Fixes the scale, so that the pictures do not depend on the settings of the machine that
  // renders them.
  App.DialogService().SetPixelsPerInch(96);
  const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Folder);
  QTemporaryDir Data;
  // Has to come before CreateGlobalImgLibrary, so that the icons are unpacked under the temporary
  // root.
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Data.path()));
  CreateGlobalImgLibrary();

  bool Ok = true;
  const auto Save = [&](const QImage& aImage, const char* aName) {
    const QString Path = Folder + QLatin1Char('/') + QLatin1String(aName);
    if (!aImage.save(Path)) {
      std::fprintf(stderr, "bars-render: cannot write %s\n", qPrintable(Path));
      Ok = false;
      return;
    }
    std::printf("bars-render: wrote %s (%dx%d)\n", qPrintable(Path), aImage.width(), aImage.height());
  };

  {
    auto Phishing = MakeWarningBar(
        QStringLiteral("Deceptive site ahead"),
        QStringLiteral("The page at secure-login.example.net has been reported as a phishing page. Pages like this "
                       "one try to trick you into giving away passwords or card numbers."),
        QStringLiteral("We recommend that you do not continue to this page."),
        {QStringLiteral("Go back to safety"), QStringLiteral("Why was it blocked?"),
         QStringLiteral("Report a detection error")},
        QStringLiteral("Warnings come from the phishing list in your settings."));
    auto Malware = MakeWarningBar(
        QStringLiteral("This page may harm your computer"),
        QStringLiteral("downloads.example.org is listed for spreading malicious software. Visiting it can install "
                       "programs that steal or damage your data."),
        QStringLiteral("Only continue if you trust this site."),
        {QStringLiteral("Go back"), QStringLiteral("More information")}, QStringLiteral("Manage the blocking lists"));
    Save(Sheet({{QStringLiteral("TWarningPanel: phishing warning"), Grab(*Phishing)},
                {QStringLiteral("TWarningPanel: malware warning, two links"), Grab(*Malware)}}),
         "warning-bar.png");
  }

  {
    auto Running = TComponent::Create<TProgressPanel>();
    Running->SetColor(clWhite);
    Running->SetBounds(0, 0, 403, 52);
    Running->AfterCreation();
    Running->SetMaxPosition(5);
    Running->SetPosition(2);
    Running->SetTitle(QStringLiteral("Sending message 2 of 5 to smtp.example.org"));
    auto Cancelled = TComponent::Create<TProgressPanel>();
    Cancelled->SetColor(clWhite);
    Cancelled->SetBounds(0, 0, 403, 52);
    Cancelled->AfterCreation();
    // No maximum is set on this panel, so 87 counts against the one it starts with.
    Cancelled->SetPosition(87);
    Cancelled->SetTitle(QStringLiteral("Downloading 1,204 headers from news.example.org"));
    // Calls the click handler directly with the button as its sender, as a real click would. The
    // panel is thus in its cancelled state before the grab, with no mouse event needed.
    Cancelled->CancelButton()->OnClick(Cancelled->CancelButton());
    Save(Sheet({{QStringLiteral("TProgressPanel: 2 of 5 (40%)"), Grab(*Running)},
                {QStringLiteral("TProgressPanel: after a cancel click"), Grab(*Cancelled)}}),
         "progress-panel.png");
  }

  {
    auto Standard = TComponent::Create<TTrackBar>();
    Standard->SetBounds(0, 0, 260, 40);
    Standard->SetMax(20);
    Standard->SetFrequency(2);
    Standard->SetPosition(7);

    auto Custom = TComponent::Create<TTrackBarEx>();
    Custom->SetBounds(0, 0, 260, 40);
    Custom->SetMax(100);
    Custom->SetFrequency(10);
    Custom->SetPosition(65);
    // Runs while Grab paints the control, once for each item that is drawn. Items other than the
    // channel are handed back to the standard drawing through DefaultDraw.
    Custom->OnCustomDraw = [](TTrackBarEx* Sender, TTrackBarExItem Item, const TRect& ARect, win::UINT,
                              bool& DefaultDraw) {
      if (Item != tbiChannel) {
        DefaultDraw = true;
        return;
      }
      // A channel filled up to the thumb, as the media player's gradient bar does.
      TCanvas& Canvas = *Sender->Canvas();
      Canvas.Brush().Color = gfx::RGB(200, 200, 200);
      Canvas.FillRect(ARect);
      const TRect Thumb = Sender->ThumbRect();
      Canvas.Brush().Color = gfx::RGB(230, 120, 20);
      // Drawn over the grey, so the order of the two fills matters. The orange part ends at the
      // middle of the thumb: a thumb from 160 to 170 gives a right edge of 165.
      Canvas.FillRect(TRect{ARect.Left, ARect.Top, (Thumb.Left + Thumb.Right) / 2, ARect.Bottom});
    };

    auto Blue = TComponent::Create<TBlueTrackBar>();
    Blue->SetBounds(0, 0, 260, 40);
    Blue->SetMin(10);
    Blue->SetMax(400);
    Blue->SetTickStyle(tsNone);
    // The range starts at 10, not 0, so 150 is 140 of 390 steps along, about 36 percent.
    Blue->SetPosition(150);
    TBitmap Minus, Plus, Thumb;
    PaintSign(Minus, false);
    PaintSign(Plus, true);
    PaintThumb(Thumb);
    // The bitmaps are passed by address and live to the end of the block, so they still exist when
    // Grab paints the bar.
    Blue->SetMinusBitmap(&Minus);
    Blue->SetPlusBitmap(&Plus);
    Blue->SetThumbBitmap(&Thumb);
    Save(Sheet({{QStringLiteral("TTrackBar: 7 of 20, ticks every 2"), Grab(*Standard)},
                {QStringLiteral("TTrackBarEx: channel painted in OnCustomDraw"), Grab(*Custom)},
                {QStringLiteral("TBlueTrackBar: zoom 150 of 10..400"), Grab(*Blue)}}),
         "track-bar.png");
  }

  {
    auto Form = TComponent::Create<TCustomForm>();
    Form->SetBounds(0, 0, 520, 22);
    // The form owns the bar, so the plain pointer must not be deleted and is valid only as long as
    // Form. SetParent is a separate step that places the bar inside the form.
    auto* Bar = TComponent::CreateOwned<TStatusBarEx>(*Form);
    Bar->SetParent(Form.get());
    Bar->AddPanel(QStringLiteral("Done"), 70);
    Bar->AddPanel(QStringLiteral("https://www.example.org/news/2026/12/a-long-address-cut-short.html"), 250);
    Bar->AddPanel(QStringLiteral("Zoom 100%"), 90);
    Bar->AddPanel(QStringLiteral("Tor"), 60);
    // Panels are numbered from 0 in the order they were added, so this centres the zoom text. A
    // panel added before it would shift the index.
    Bar->Panels()[2].Alignment = taCenter;
    Save(Sheet({{QStringLiteral("TStatusBarEx: four panels, the address cut (its tooltip shows it whole)"),
                 Grab(*Bar)}}),
         "status-bar.png");
  }

  // Undoes the set-up in reverse order. The temporary folder itself goes last, when Data is
  // destroyed on return.
  DestroyGlobalImgLibrary();
  win::SetSystemFolders(nullptr);
  return Ok ? 0 : 1;
}
