// The whole-process peer of quill_render: litehtml lays a page out, from the
// program's start to its layout, and draws nothing.
//   peer_litehtml_layout page.html WIDTH
// Prints the page's laid-out height; exits 1 when the page cannot be read.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "LitehtmlPeer.h"

int main(int argc, char** argv) {
  const int width = argc == 3 ? std::atoi(argv[2]) : 0;
  if (width <= 0) {
    std::fprintf(stderr, "usage: peer_litehtml_layout page.html WIDTH (WIDTH > 0)\n");
    return 2;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The fonts need a GUI application.
  QGuiApplication application(argc, argv);
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QByteArray page = file.readAll();
  litehtml::context context;
  context.load_master_stylesheet(kLitehtmlSheet);
  TMeasuringContainer container(width);
  const litehtml::document::ptr document = litehtml::document::createFromString(page.constData(), &container, &context);
  document->render(width);
  std::printf("%d\n", document->height());
  return 0;
}
