// Renders the two built-in icon sets as the icon library serves them, unpacked
// from the program's own packages into a temporary data folder
// (docs/controls/iconsets.png), and a strip of icons with their grey disabled
// copies at the screen scales the library supports (docs/controls/iconsets-grey.png).
// Usage: iconsets-render [output folder], default docs/controls.
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/QtDialogService.h"
#include "platform/win/SpecialFolders.h"
#include "TempDataFolders.h"
#include "ui/controls/uImgLibrary.h"

namespace {

const QColor kPaper(255, 255, 255);
const QColor kInk(40, 40, 40);
const QColor kFallback(255, 243, 205);  // cells whose icon came from the default set

void DrawBitmap(QPainter& aPainter, int aX, int aY, TBitmap& aBitmap) {
  aPainter.drawImage(aX, aY, aBitmap.Handle()->Image());
}

// One set: 20 icons a row, each cell the icon at the set's own size over its
// number; cells filled from the default set are tinted.
int DrawSet(QPainter& aPainter, int aTop, TImgLibrary& aLibrary, const QString& aTitle, int aSide) {
  const int Cell = aSide + 22;
  aPainter.setPen(kInk);
  aPainter.setFont(QFont(QStringLiteral("DejaVu Sans"), 11, QFont::Bold));
  aPainter.drawText(10, aTop + 16, aTitle);
  aPainter.setFont(QFont(QStringLiteral("DejaVu Sans"), 7));
  const int GridTop = aTop + 26;
  for (int N = 1; N <= 240; ++N) {
    const int X = 10 + ((N - 1) % 20) * Cell;
    const int Y = GridTop + ((N - 1) / 20) * (Cell + 10);
    const bool Own = QFile::exists(aLibrary.PNGImagePath(N, false));
    const QColor Back = Own ? kPaper : kFallback;
    aPainter.fillRect(X, Y, Cell - 2, Cell + 8, Back);
    TBitmap Bitmap;
    if (aLibrary.LoadImage(N, &Bitmap, ColorToRGB(gfx::RGB(Back.red(), Back.green(), Back.blue())), false, aSide,
                           aSide))
      DrawBitmap(aPainter, X + (Cell - 2 - Bitmap.Width()) / 2, Y + 4, Bitmap);
    aPainter.drawText(QRect(X, Y + aSide + 6, Cell - 2, 12), Qt::AlignCenter, QString::number(N));
  }
  return GridTop + 12 * (Cell + 10);
}

bool RenderSets(TImgLibrary& aLibrary, const QString& aFile) {
  QImage Sheet(10 + 20 * (32 + 22) + 8, 1600, QImage::Format_RGB32);
  Sheet.fill(QColor(236, 238, 241));
  QPainter Painter(&Sheet);
  aLibrary.SetLibraryName(QStringLiteral("Fugue"));
  int Bottom = DrawSet(Painter, 6, aLibrary, QStringLiteral("\"Fugue\" (default set, 16 x 16)"), 16);
  aLibrary.SetLibraryName(QStringLiteral("FatCow"));
  Bottom = DrawSet(Painter, Bottom + 8, aLibrary,
                   QStringLiteral("\"FatCow\" (32 x 32; tinted cells come from the default set)"), 32);
  Painter.end();
  return Sheet.copy(0, 0, Sheet.width(), Bottom + 6).save(aFile);
}

// Icons as buttons and menus use them: colour and grey halves side by side at
// 96, 144 and 192 dots per inch.
bool RenderGrey(TImgLibrary& aLibrary, TApplication& aApp, const QString& aFile) {
  const int Icons[] = {4, 178, 156, 111, 190, 194, 41, 121, 75, 149, 83, 32};
  QImage Sheet(900, 200, QImage::Format_RGB32);
  Sheet.fill(QColor(236, 238, 241));
  QPainter Painter(&Sheet);
  Painter.setPen(kInk);
  Painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
  aLibrary.SetLibraryName(QStringLiteral("FatCow"));
  int Y = 8;
  for (const int Dpi : {96, 144, 192}) {
    aApp.DialogService().SetPixelsPerInch(Dpi);
    Painter.drawText(8, Y + 20, QStringLiteral("%1 dpi").arg(Dpi));
    int X = 70;
    for (const int N : Icons) {
      TBitmap Bitmap;
      if (aLibrary.LoadImage(N, &Bitmap, clBtnFace, true, 16, 16)) {
        DrawBitmap(Painter, X, Y, Bitmap);
        X += Bitmap.Width() + 12;
      }
    }
    Y += MulDiv(16, Dpi, 96) + 14;
  }
  aApp.DialogService().SetPixelsPerInch(96);
  Painter.end();
  return Sheet.copy(0, 0, Sheet.width(), Y).save(aFile);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir Data;
  if (!Data.isValid()) return 1;
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Data.path()));
  TApplication App(argc, argv);
  const QString Output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Output);
  CreateGlobalImgLibrary();
  bool Saved = RenderSets(*GlobalImgLibrary, Output + QStringLiteral("/iconsets.png"));
  Saved = RenderGrey(*GlobalImgLibrary, App, Output + QStringLiteral("/iconsets-grey.png")) && Saved;
  DestroyGlobalImgLibrary();
  win::SetSystemFolders(nullptr);
  if (!Saved) std::fprintf(stderr, "could not save the pictures in %s\n", qPrintable(Output));
  return Saved ? 0 : 1;
}
