// quill_rtf2html FILE [--headless]: prints the HTML page (or the signature div) that
// the RTF file converts to, as UTF-8. Exit code 1 for bad arguments, 2 when the file
// cannot be read; a file that does not read to its end still converts what was read.
#include <QFile>
#include <QString>
#include <cstdio>
#include <cstring>

#include "editors/rtf/uRTFDocument.h"

int main(int argc, char** argv) {
  const bool headless = argc == 3 && std::strcmp(argv[2], "--headless") == 0;
  if (argc != 2 && !headless) {
    std::fprintf(stderr, "usage: quill_rtf2html FILE [--headless]\n");
    return 1;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "quill_rtf2html: cannot read %s\n", argv[1]);
    return 2;
  }
  // RTF is a byte format: every byte becomes one character, as the reader expects.
  const QString rtf = QString::fromLatin1(file.readAll());
  TRTFDocument document;
  if (!document.ParseString(rtf)) std::fprintf(stderr, "quill_rtf2html: the RTF text ends early or is unbalanced\n");
  document.ProcessDoc();
  const QByteArray html = (headless ? document.GetAsHeadlessHTMLString() : document.GetAsHTMLString()).toUtf8();
  std::fwrite(html.constData(), 1, html.size(), stdout);
  std::fputc('\n', stdout);
  return 0;
}
