// Inputs on their lines: each page of tests/html/forms/lines is laid out and the
// line boxes and places of its paragraphs, spans, list items and inputs are dumped
// beside it (NAME.html -> NAME.dump; the same page in quirks and in strict mode
// shows what the mode changes). QUILL_REWRITE_EXPECTED=1 writes the dumps anew.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "BoxFont.h"
#include "html/document/uDocument.h"
#include "support/TextDump.h"
#include "uLayoutDump.h"

namespace {

// The blocks of the layout dump that belong to the boxes a line is made of.
QByteArray LineBoxesOf(const QByteArray& aPage) {
  const TLayoutDumpOptions options;
  const QString dump = DumpLayout(*MakeLayoutDocument(QString::fromUtf8(aPage), options), options);
  static const QRegularExpression kNode(QStringLiteral(R"(^\s*node \d+ (\S+))"));
  static const QSet<QString> kKept = {QStringLiteral("p"), QStringLiteral("span"), QStringLiteral("li"),
                                      QStringLiteral("div"), QStringLiteral("input")};
  const QStringList lines = dump.split(u'\n');
  QStringList kept{lines.value(0)};
  bool keeping = false;
  for (const QString& line : lines.mid(1)) {
    const QRegularExpressionMatch match = kNode.match(line);
    if (match.hasMatch()) keeping = kKept.contains(match.captured(1));
    if (keeping) kept << line;
  }
  return kept.join(u'\n').toUtf8() + '\n';
}

TEST(InputLineMetrics, PagesMatchTheirDumps) {
  EnsureBoxFont();
  const int pages = RunTextDumps(QStringLiteral(QUILL_TEST_DATA_DIR "/html/forms/lines"), QStringLiteral(".html"),
                                 QStringLiteral(".dump"), LineBoxesOf);
  EXPECT_EQ(pages, 2);
}

}  // namespace
