// A page handed over as a string: whatever its character set and however it was
// handed over, the document reads back the text it was given.
#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "resources/elements/uTextResourceElement.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint32 kHtml = 0;
constexpr qint32 kPlain = 1;

TEST(DocumentDataString, TheDocumentReadsTheTextItWasGiven) {
  struct Row {
    const char* Name;
    qint32 DataType;
    QString Text;
    QString Charset;
    bool Decoded;
    QString ExpectedCharset;
  };
  const QString cjk = QStringLiteral("<p>漢字とかな 한국어</p>");
  const Row rows[] = {
      {"wide text without charset", kHtml, cjk, {}, false, "unicode"},
      {"wide plain text without charset", kPlain, cjk, {}, false, "unicode"},
      {"decoded text without charset", kHtml, cjk, {}, true, "unicode"},
      {"single-byte text without charset", kHtml, QStringLiteral("<p>café</p>"), {}, false, {}},
      {"text in its charset", kHtml, QStringLiteral("<p>zażółć</p>"), "ISO-8859-2", false, "ISO-8859-2"},
      {"wide text in UTF-8", kHtml, cjk, "UTF-8", false, "UTF-8"},
      {"decoded text as unicode", kHtml, cjk, "unicode", true, "unicode"},
  };
  TRecordingCentral central;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Name);
    TDocument document(DefaultParameters(), &central, QString(), nullptr, 1, 0xFFFF, row.Text, row.DataType,
                       row.Charset, row.Decoded);
    ASSERT_TRUE(document.LoadDocumentText());
    const auto* text = dynamic_cast<const TTextResourceElement*>(document.ResourceElement);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->CharSet(), row.ExpectedCharset);
    // Plain text comes wrapped in a page of its own, its characters beyond ASCII
    // as references.
    if (row.DataType == kPlain) {
      QString references;
      for (const QChar c : QStringLiteral("漢字とかな"))
        references += u"&#x%1;"_s.arg(QString::number(c.unicode(), 16).toUpper());
      EXPECT_TRUE(text->TextString().contains(references)) << text->TextString().toStdString();
    } else {
      EXPECT_EQ(text->TextString(), row.Text);
    }
  }
}

}  // namespace
