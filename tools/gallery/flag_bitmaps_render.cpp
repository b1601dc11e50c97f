// Renders the twenty message-flag icons as the message lists draw them, from the
// service object's list over the built-in icon set (unpacked into a temporary data
// folder), at their own size and magnified four times, into
// docs/controls/flag-bitmaps.png.
// Usage: flag-bitmaps-render [output folder], default docs/controls.
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "TempDataFolders.h"
#include "platform/vcl/Application.h"
#include "platform/win/SpecialFolders.h"
#include "service/manager/uFlagBitmaps.h"
#include "service/ui/uFlagBitmaps.h"
#include "support/manager/ManagerFixture.h"
#include "ui/controls/uImgLibrary.h"

namespace {

constexpr int kCell = 28;
constexpr int kZoom = 4;
const QColor kInk(40, 40, 40);

bool Render(TDownloadManager& aManager, const QString& aFile) {
  const int Flags = FlagBitmaps(&aManager)->FlagBitmapCount();
  // The flags drawn as a list draws them: each centred in its row's cell.
  TBitmap Strip;
  Strip.SetPixelFormat(pf32bit);
  Strip.SetSize(Flags * kCell, kCell);
  Strip.Canvas().Brush().Color = clWhite;
  Strip.Canvas().FillRect(TRect{0, 0, Flags * kCell, kCell});
  for (int Flag = 0; Flag < Flags; ++Flag)
    DrawFlagBitmap(aManager, Flag, Strip.Canvas().Handle(), TRect{Flag * kCell, 0, (Flag + 1) * kCell, kCell});
  const QImage Drawn = Strip.Handle()->Image().copy();

  const int Zoomed = 16 * kZoom;
  const int Width = std::max(Flags * kCell, 10 * (Zoomed + 12)) + 20;
  const int Height = 10 + kCell + 20 + 2 * (Zoomed + 8) + 4;
  QImage Sheet(Width, Height, QImage::Format_RGB32);
  Sheet.fill(QColor(236, 238, 241));
  QPainter Painter(&Sheet);
  Painter.setPen(kInk);
  Painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
  Painter.drawImage(10, 10, Drawn);
  for (int Flag = 0; Flag < Flags; ++Flag) {
    const QRect Label(10 + Flag * kCell, 10 + kCell, kCell, 14);
    Painter.drawText(Label, Qt::AlignCenter, QString::number(Flag));
    // Each flag magnified pixel for pixel, two rows of ten.
    TBitmap One;
    if (!CopyFlagBitmap(aManager, One, Flag)) return false;
    const QImage Big = One.Handle()->Image().scaled(Zoomed, Zoomed);
    const int X = 10 + (Flag % 10) * (Zoomed + 12);
    const int Y = 10 + kCell + 20 + (Flag / 10) * (Zoomed + 8);
    Painter.drawImage(X, Y, Big);
  }
  Painter.end();
  return Sheet.save(aFile);
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir Data;
  if (!Data.isValid()) return 1;
  // The service object's settings and databases stay in the temporary folder too.
  setenv("XDG_DATA_HOME", qPrintable(Data.path() + QStringLiteral("/xdg-data")), 1);
  setenv("XDG_CONFIG_HOME", qPrintable(Data.path() + QStringLiteral("/xdg-config")), 1);
  win::SetSystemFolders(std::make_shared<TTempDataFolders>(Data.path()));
  TApplication App(argc, argv);
  const QString Output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Output);
  CreateGlobalImgLibrary();
  bool Saved = false;
  {
    TManagerFixture Manager(nullptr);
    Manager.LoadBitmaps();
    Saved = Render(*Manager.Get(), Output + QStringLiteral("/flag-bitmaps.png"));
  }
  DestroyGlobalImgLibrary();
  win::SetSystemFolders(nullptr);
  if (!Saved) std::fprintf(stderr, "could not save the picture in %s\n", qPrintable(Output));
  return Saved ? 0 : 1;
}
