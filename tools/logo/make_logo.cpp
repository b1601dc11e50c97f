// Draws the program's logo, assets/logo/LOGOBITMAP.png: a blue disc with a
// white quill laid across it, 150 x 150 pixels on a transparent ground. Only
// Qt's painter is used, so the same Qt draws the same bytes.
//
//   g++ -std=c++20 -fPIC tools/logo/make_logo.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_logo
//   QT_QPA_PLATFORM=offscreen /tmp/make_logo assets/logo/LOGOBITMAP.png
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char** argv) {
  QGuiApplication App(argc, argv);
  if (argc < 2) return 2;
  constexpr int Side = 150;
  QImage Logo(Side, Side, QImage::Format_ARGB32);
  Logo.fill(Qt::transparent);
  QPainter Painter(&Logo);
  Painter.setRenderHint(QPainter::Antialiasing);

  QLinearGradient Disc(0, 0, Side, Side);
  Disc.setColorAt(0.0, QColor(0x3C, 0x78, 0xC8));
  Disc.setColorAt(1.0, QColor(0x1B, 0x3A, 0x6B));
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(Disc);
  Painter.drawEllipse(QRectF(4, 4, Side - 8, Side - 8));

  // The quill: a feather vane from the upper right down to the nib.
  QPainterPath Vane;
  Vane.moveTo(112, 30);
  Vane.cubicTo(88, 34, 56, 62, 48, 100);
  Vane.cubicTo(66, 92, 96, 74, 116, 38);
  Vane.closeSubpath();
  Painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
  Painter.drawPath(Vane);
  // The shaft and the nib.
  Painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 4, Qt::SolidLine, Qt::RoundCap));
  Painter.drawLine(QPointF(114, 34), QPointF(40, 114));
  // The stroke it writes.
  Painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF, 0xC0), 3, Qt::SolidLine, Qt::RoundCap));
  Painter.drawLine(QPointF(34, 120), QPointF(70, 120));
  Painter.end();
  return Logo.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
