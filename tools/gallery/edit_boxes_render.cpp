// Renders the address box and the search box offscreen in their interesting
// states and saves docs/controls/address-box.png and docs/controls/search-box.png
// (an output folder may be given as the first argument). The zone glyphs are
// drawn here, so the renders need no icon set.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/QtDialogService.h"
#include "ui/controls/uSearchEditEx.h"
#include "ui/controls/uURIEditEx.h"

namespace {

// Must be the same magenta as the one given to SetTransparentColor in Glyph, and no glyph may
// paint with it, or that part would vanish.
constexpr QRgb kKey = 0xFFFF00FF;  // the glyphs' transparent colour
constexpr int kCaptionWidth = 250;
constexpr int kRowHeight = 40;

// A bitmap with a glyph painted on the transparent colour.
std::unique_ptr<TBitmap> Glyph(int aWidth, int aHeight, const std::function<void(QPainter&)>& aPaint) {
  QImage Image(aWidth, aHeight, QImage::Format_RGB32);
  Image.fill(kKey);
  {
    // The inner scope ends the painter before the pixels are read below.
    QPainter P(&Image);
    // Antialiasing stays off, as is QPainter's default. Smoothed edges would mix the glyph with
    // the magenta, and such mixed pixels no longer match the transparent colour.
    aPaint(P);
  }
  auto Bitmap = std::make_unique<TBitmap>();
  Bitmap->SetPixelFormat(pf32bit);
  Bitmap->SetSize(aWidth, aHeight);
  for (int Y = 0; Y < aHeight; ++Y) {
    // Copied line by line, since each side gives its own address for a line. Both hold a pixel as
    // a 32-bit value with red above green above blue, so no bytes are swapped.
    const auto* Source = reinterpret_cast<const QRgb*>(Image.constScanLine(Y));
    std::uint32_t* Target = Bitmap->ScanLine(Y);
    // Sets the top byte to 255, so that every pixel is opaque and only the transparent colour
    // decides what is left out.
    for (int X = 0; X < aWidth; ++X) Target[X] = Source[X] | 0xFF000000u;
  }
  Bitmap->SetTransparentColor(gfx::RGB(255, 0, 255));
  return Bitmap;
}

QPainterPath StarPath(QPointF aCentre, double aOuter, double aInner) {
  QPainterPath Path;
  for (int I = 0; I < 10; ++I) {
    const double Angle = -M_PI / 2 + I * M_PI / 5;
    const double R = I % 2 == 0 ? aOuter : aInner;
    const QPointF Point(aCentre.x() + R * std::cos(Angle), aCentre.y() + R * std::sin(Angle));
    if (I == 0)
      Path.moveTo(Point);
    else
      Path.lineTo(Point);
  }
  Path.closeSubpath();
  return Path;
}

void Globe(QPainter& P) {
  P.setPen(QPen(QColor(20, 90, 170), 1.2));
  P.setBrush(QColor(120, 180, 240));
  P.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  P.drawEllipse(QRectF(5, 1.5, 6, 13));
  P.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
}

void Padlock(QPainter& P) {
  P.setPen(QPen(QColor(120, 90, 0), 1.6));
  P.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 0 to 180
  // * 16 is the upper half. It ends at Y = 6, the middle of its rectangle, where the two legs
  // start.
  P.drawArc(QRectF(4, 1.5, 8, 9), 0, 180 * 16);
  P.drawLine(QPointF(4, 6), QPointF(4, 8));
  P.drawLine(QPointF(12, 6), QPointF(12, 8));
  P.setPen(QPen(QColor(120, 90, 0), 1));
  P.setBrush(QColor(235, 190, 40));
  // Drawn last, so that the body covers the lower ends of the legs, which reach down to 8 while
  // the body starts at 7.5.
  P.drawRect(QRectF(2.5, 7.5, 11, 7));
}

void Hat(QPainter& P) {
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(60, 40, 90));
  P.drawEllipse(QRectF(0.5, 10, 15, 4.5));
  P.drawRoundedRect(QRectF(4, 3, 8, 9), 2, 2);
  P.setBrush(QColor(200, 60, 90));
  // The band lies over the crown, which spans 3 to 12, so it has to be painted after it.
  P.drawRect(QRectF(4, 9, 8, 1.8));
}

// aLeft shifts the whole drawing, so one function fills either half of a 32-pixel strip: 0 for the
// left picture, 16 for the right.
void Onion(QPainter& P, double aLeft, const QColor& aColor) {
  P.setPen(QPen(aColor.darker(150), 1));
  P.setBrush(aColor);
  P.drawEllipse(QRectF(aLeft + 2.5, 4.5, 11, 10.5));
  P.setBrush(Qt::NoBrush);
  P.drawEllipse(QRectF(aLeft + 5, 6.5, 6, 8.5));
  P.drawLine(QPointF(aLeft + 8, 4.5), QPointF(aLeft + 8, 1));
}

// Draws either state at aLeft, in the same way as Onion; only the colours differ.
void Star(QPainter& P, double aLeft, bool aActive) {
  P.setPen(QPen(aActive ? QColor(190, 130, 0) : QColor(120, 120, 120), 1));
  P.setBrush(aActive ? QColor(250, 200, 40) : QColor(240, 240, 240));
  P.drawPath(StarPath(QPointF(aLeft + 8, 8.5), 7.5, 3.2));
}

void Feed(QPainter& P) {
  P.setPen(Qt::NoPen);
  P.setBrush(QColor(240, 130, 20));
  P.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
  P.setPen(QPen(Qt::white, 2));
  P.setBrush(Qt::NoBrush);
  // A quarter circle from three o'clock up to twelve. The rectangle reaches outside the glyph
  // because it describes the full circle: centre (3, 12) and radius 9, so the visible arc runs
  // from (12, 12) to (3, 3).
  P.drawArc(QRectF(-6, 3, 18, 18), 0, 90 * 16);
  P.drawArc(QRectF(-11, 0, 24, 24), 0, 90 * 16);
  P.setBrush(Qt::white);
  P.setPen(Qt::NoPen);
  P.drawEllipse(QRectF(2.5, 10.5, 3, 3));
}

void Loupe(QPainter& P) {
  P.setPen(QPen(QColor(70, 70, 70), 2));
  P.setBrush(Qt::NoBrush);
  P.drawEllipse(QRectF(2, 2, 8.5, 8.5));
  // The wider pen with round caps makes the handle thicker than the ring and rounds its end.
  P.setPen(QPen(QColor(70, 70, 70), 3, Qt::SolidLine, Qt::RoundCap));
  P.drawLine(QPointF(10, 10), QPointF(14, 14));
}

struct TRow {
  QString Caption;
  QImage Shot;
};

// Captions go on the left and shots on the right, one row every 40 pixels. The eight address rows
// with a box of 440 give 250 + 440 + 20 = 710 by 8 * 40 + 10 = 330. A shot taller than 40 would
// run into the next row.
QImage Sheet(const std::vector<TRow>& aRows, int aBoxWidth) {
  QImage Result(kCaptionWidth + aBoxWidth + 20, static_cast<int>(aRows.size()) * kRowHeight + 10,
                QImage::Format_RGB32);
  Result.fill(QColor(236, 236, 236));
  QPainter P(&Result);
  QFont Font(QStringLiteral("DejaVu Sans"));
  Font.setPixelSize(12);
  P.setFont(Font);
  for (std::size_t I = 0; I < aRows.size(); ++I) {
    const int Top = 10 + static_cast<int>(I) * kRowHeight;
    P.setPen(QColor(40, 40, 40));
    // The text rectangle is as high as the shot, so the caption is centred beside it.
    P.drawText(QRect(10, Top, kCaptionWidth - 14, aRows[I].Shot.height()), Qt::AlignVCenter | Qt::AlignLeft,
               aRows[I].Caption);
    P.drawImage(kCaptionWidth, Top, aRows[I].Shot);
  }
  return Result;
}

// Keeps handling events for the whole time and does not stop early, so that timers and repaints
// started by the setup get their turn before the grab.
void Settle(int aMs) {
  QElapsedTimer Timer;
  Timer.start();
  while (Timer.elapsed() < aMs) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

}  // namespace

int main(int argc, char** argv) {
  // Qt picks its platform when the application object is created, so this has to come first. It
  // replaces a value already set in the environment.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication App(argc, argv);
  App.DialogService().SetPixelsPerInch(96);
  const QString Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/controls");
  QDir().mkpath(Folder);

  // The boxes get these bitmaps as plain pointers, so the glyphs stay owned by main, which
  // outlives each box.
  auto FavIcon = Glyph(16, 16, Globe);
  auto LockIcon = Glyph(16, 16, Padlock);
  auto HatIcon = Glyph(16, 16, Hat);
  // Two pictures of 16x16 side by side, one for each state: coloured on the left, grey on the
  // right. The star below is built the same way.
  auto TorIcon = Glyph(32, 16, [](QPainter& P) {
    Onion(P, 0, QColor(125, 70, 170));
    Onion(P, 16, QColor(170, 170, 170));
  });
  auto StarIcon = Glyph(32, 16, [](QPainter& P) {
    Star(P, 0, true);
    Star(P, 16, false);
  });
  auto FeedIcon = Glyph(16, 16, Feed);
  auto LoupeIcon = Glyph(16, 16, Loupe);

  // One form, shown once, is the parent of each box in turn.
  auto Form = TComponent::Create<TCustomForm>();
  Form->SetBounds(0, 0, 460, 60);
  Form->Show();
  constexpr int kBoxWidth = 440;
  constexpr int kBoxHeight = 26;

  // Builds a new box for each row, so no setting carries over from one state to the next. aSetup
  // runs after the glyphs and the hint are set and can override them. The box is destroyed on
  // return, but the image is a copy of its own.
  const auto Address = [&](const std::function<void(TURIEditEx&)>& aSetup) {
    auto Box = TComponent::Create<TURIEditEx>();
    Box->SetParent(Form.get());
    Box->SetBounds(0, 0, kBoxWidth, kBoxHeight);
    Box->AfterCreation();
    Box->SetFavIcon(FavIcon.get());
    Box->SetLock(LockIcon.get());
    Box->SetHat(HatIcon.get());
    Box->SetTor(TorIcon.get());
    Box->SetAddBookmark(StarIcon.get());
    Box->SetFeed(FeedIcon.get());
    Box->SetBkgText(QStringLiteral("Search or enter an address"));
    aSetup(*Box);
    Settle(60);
    return Box->Widget()->grab().toImage();
  };
  // The lock is not among these; the one row that shows it turns it on itself.
  const auto AllZones = [](TURIEditEx& B) {
    B.SetShowHat(true);
    B.SetShowTor(true);
    B.SetShowFeed(true);
  };
  std::vector<TRow> AddressRows;
  AddressRows.push_back({QStringLiteral("Every zone, focused, favicon hot"), Address([&](TURIEditEx& B) {
                           AllZones(B);
                           B.SetText(QStringLiteral("https://quillmere.example/news/feeds"));
                           // Among the address rows only this one calls SetIsHot; the others set a
                           // location alone.
                           B.SetIsHot(true);
                           B.SetLocation(TURIEditEx::kLocationFavIcon);
                         })});
  AddressRows.push_back({QStringLiteral("Lock, Tor on, star hot"), Address([&](TURIEditEx& B) {
                           AllZones(B);
                           B.SetShowLock(true);
                           B.SetTorEnabled(true);
                           B.SetText(QStringLiteral("https://secure.example/login"));
                           B.SetLocation(TURIEditEx::kLocationStar);
                         })});
  AddressRows.push_back({QStringLiteral("Private-mode hat hot"), Address([&](TURIEditEx& B) {
                           AllZones(B);
                           B.SetText(QStringLiteral("http://example.onion/"));
                           B.SetLocation(TURIEditEx::kLocationHat);
                         })});
  AddressRows.push_back({QStringLiteral("Tor hot"), Address([&](TURIEditEx& B) {
                           AllZones(B);
                           B.SetText(QStringLiteral("http://example.onion/"));
                           B.SetLocation(TURIEditEx::kLocationTor);
                         })});
  AddressRows.push_back({QStringLiteral("Feed hot, star off"), Address([&](TURIEditEx& B) {
                           AllZones(B);
                           B.SetStarIsOn(false);
                           B.SetText(QStringLiteral("https://quillmere.example/blog"));
                           B.SetLocation(TURIEditEx::kLocationFeed);
                         })});
  AddressRows.push_back({QStringLiteral("Hint text, drop-down hot"), Address([&](TURIEditEx& B) {
                           // No text is set here, so the box shows the hint given in Address.
                           B.SetLocation(TURIEditEx::kLocationArrow);
                         })});
  AddressRows.push_back({QStringLiteral("Classic look, drop-down hot"), Address([&](TURIEditEx& B) {
                           AllZones(B);
                           B.SetTryUseThemes(false);
                           B.SetText(QStringLiteral("https://quillmere.example/"));
                           B.SetLocation(TURIEditEx::kLocationArrow);
                         })});
  AddressRows.push_back({QStringLiteral("Classic look, favicon hot"), Address([&](TURIEditEx& B) {
                           AllZones(B);
                           B.SetTryUseThemes(false);
                           B.SetText(QStringLiteral("https://quillmere.example/"));
                           B.SetLocation(TURIEditEx::kLocationFavIcon);
                         })});

  // The counterpart of Address for the search box, with a single glyph. The width of 240 must
  // match the one passed to Sheet for these rows, which sizes the picture by it.
  const auto Search = [&](const std::function<void(TSearchEditEx&)>& aSetup) {
    auto Box = TComponent::Create<TSearchEditEx>();
    Box->SetParent(Form.get());
    Box->SetBounds(0, 0, 240, kBoxHeight);
    Box->AfterCreation();
    Box->SetLoupe(LoupeIcon.get());
    Box->SetBkgText(QStringLiteral("Search the web"));
    aSetup(*Box);
    Settle(60);
    return Box->Widget()->grab().toImage();
  };
  std::vector<TRow> SearchRows;
  // The empty setup leaves the box as Search made it, without text and so with its hint.
  SearchRows.push_back({QStringLiteral("Hint text"), Search([](TSearchEditEx&) {})});
  SearchRows.push_back(
      {QStringLiteral("A query"), Search([](TSearchEditEx& B) { B.SetText(QStringLiteral("offline mail clients")); })});
  SearchRows.push_back({QStringLiteral("A query, loupe hot"), Search([](TSearchEditEx& B) {
                          B.SetText(QStringLiteral("offline mail clients"));
                          B.SetIsHot(true);
                          B.SetLocation(TSearchEditEx::kLocationLoupe);
                        })});
  SearchRows.push_back({QStringLiteral("Classic look, loupe hot"), Search([](TSearchEditEx& B) {
                          B.SetTryUseThemes(false);
                          B.SetLocation(TSearchEditEx::kLocationLoupe);
                        })});

  const QString AddressFile = Folder + QStringLiteral("/address-box.png");
  const QString SearchFile = Folder + QStringLiteral("/search-box.png");
  // The second sheet is built and saved only if the first was written; a failure of either ends
  // the program with 1.
  if (!Sheet(AddressRows, kBoxWidth).save(AddressFile) || !Sheet(SearchRows, 240).save(SearchFile)) {
    std::fprintf(stderr, "edit-boxes-render: cannot write into %s\n", qPrintable(Folder));
    return 1;
  }
  std::printf("edit-boxes-render: wrote %s and %s\n", qPrintable(AddressFile), qPrintable(SearchFile));
  return 0;
}
