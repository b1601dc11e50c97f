#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "RTFTestSupport.h"
#include "support/ExternalTool.h"
#include "support/TextDump.h"

namespace {
QString FixtureFolder() { return QStringLiteral(QUILL_TEST_DATA_DIR "/editors/data/rtf"); }

QByteArray ReadFile(const QString& aPath) {
  QFile file(aPath);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The words of a text: unrtf writes 8-bit text in its own mappings, so only ASCII
// letters and digits are compared, each run of anything else counting as one break.
QString Words(const QString& aText) {
  QString words = aText;
  for (QChar& c : words) {
    if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))) c = u' ';
  }
  return words.simplified();
}

// unrtf's text without its header comment, its body marker and the document
// information lines.
QString UnrtfWords(const QByteArray& aOutput) {
  QStringList kept;
  for (const QString& line : QString::fromLatin1(aOutput).split(u'\n')) {
    if (line.startsWith(u"###") || line.startsWith(u"-----------------") ||
        line.contains(QRegularExpression(QStringLiteral("^(TITLE|AUTHOR|DATE): ")))) {
      continue;
    }
    kept.append(line);
  }
  return Words(kept.join(u'\n'));
}
}  // namespace

// Every fixture converts to its committed dump (a reviewer reads the dump).
TEST(RTFFixtures, ConvertToTheirDumps) {
  const int inputs = RunTextDumps(FixtureFolder(), QStringLiteral(".rtf"), QStringLiteral(".dump.html"),
                                  [](const QByteArray& aRTF) {
                                    return (ConvertRTF(QString::fromLatin1(aRTF)).HTML + u'\n').toUtf8();
                                  });
  EXPECT_EQ(inputs, 3);
}

// The text of files from real producers agrees with unrtf's reading of them.
TEST(RTFFixtures, ProducerFilesReadLikeUnrtf) {
  for (const QString& name : {QStringLiteral("pandoc-document.rtf"), QStringLiteral("abiword-document.rtf"),
                             QStringLiteral("richedit-formatting.rtf")}) {
    SCOPED_TRACE(name.toStdString());
    const QString path = FixtureFolder() + u'/' + name;
    const TToolResult unrtf = RunTool(QStringLiteral("/usr/bin/unrtf"), {QStringLiteral("--text"), path});
    ASSERT_TRUE(unrtf.finished);
    ASSERT_EQ(unrtf.exitCode, 0) << unrtf.errors.toStdString();
    const TRTFConversion result = ConvertRTF(QString::fromLatin1(ReadFile(path)));
    EXPECT_EQ(Words(HTMLText(result.HTML)), UnrtfWords(unrtf.output));
  }
}

// What the dumps must show of each producer's formatting.
TEST(RTFFixtures, FormattingShowsInTheDumps) {
  const auto dump = [](const char* aName) {
    return QString::fromUtf8(ReadFile(FixtureFolder() + u'/' + QString::fromLatin1(aName)));
  };
  const QString abiword = dump("abiword-document.dump.html");
  for (const char* piece : {"<div align='center'>", "<b>bold words</b>", "<i>italic words</i>", "<u>underlined words</u>",
                            "<s>struck words</s>", "color='#FF0000'", "color='#0000FF' size='1'", "size='5'",
                            "<ul style=", "<li>", "<div align='right'>"}) {
    EXPECT_TRUE(abiword.contains(QString::fromLatin1(piece))) << piece;
  }
  const QString pandoc = dump("pandoc-document.dump.html");
  for (const char* piece : {"<b>Quarterly notes", "<b>release</b>", "<i>ready</i>", "&bull; First point", "&#x2013;"}) {
    EXPECT_TRUE(pandoc.contains(QString::fromLatin1(piece))) << piece;
  }
  const QString richedit = dump("richedit-formatting.dump.html");
  for (const char* piece : {"<div align='center'>", "color='#0000FF'", "color='#008000' size='3'", "&#x20AC;",
                            "caf&eacute;", "<ul style='margin : 0px; padding-left : 20px'><li>", "face='Courier New'"}) {
    EXPECT_TRUE(richedit.contains(QString::fromLatin1(piece))) << piece;
  }
}
