// Every HTML page of the documentation packages parses into a sound tree.
#include <gtest/gtest.h>

#include <QFile>

#include "DocumentationPages.h"
#include "ParsedDocument.h"
#include "RecordingCSSReaders.h"
#include "html/dom/uStatisticsRecord.h"
#include "uHtmlTreeCheck.h"

// One sheet reader stands in for the engine's own during the whole test, while each page gets a
// document of its own that is freed before the next page is read.
TEST(HtmlCorpus, DocumentationPagesParseIntoSoundTrees) {
  TRecordingStyleSheetReader sheetReader;
  // Fewer pages than this means a package is missing or lost its pages.
  const QHash<QString, int> minimumPages{{QStringLiteral("python3.11-doc"), 500},
                                         {QStringLiteral("bash-doc"), 2},
                                         {QStringLiteral("r-doc-html"), 7},
                                         {QStringLiteral("gettext-doc"), 70}};
  for (const QString& package : DocumentationPackages()) {
    SCOPED_TRACE(package.toStdString());
    const QStringList pages = DocumentationPages(package);
    // A package without an entry in the table has a minimum of 0, so it passes with any number of
    // pages. EXPECT rather than ASSERT lets the remaining packages run when one falls short.
    EXPECT_GE(pages.size(), minimumPages.value(package)) << "is the package installed (scripts/bootstrap)?";
    qint64 bytes = 0;
    qint64 nodes = 0;
    for (const QString& page : pages) {
      QFile file(page);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
      const QByteArray content = file.readAll();
      bytes += content.size();
      // The recorded elements belong to the previous page's document, which is already gone here,
      // so the pointers must be dropped before the next parse records new ones.
      sheetReader.Elements.clear();
      const TParsedDocument parsed = ParseDocument(QString::fromUtf8(content));
      // A failed ASSERT leaves the test body, so the first faulty page ends the run for the later
      // packages too.
      ASSERT_TRUE(parsed.Completed) << page.toStdString();
      ASSERT_EQ(CheckDocumentTree(*parsed.Document), QString()) << page.toStdString();
      TStatisticsRecord statistics;
      parsed.Document->FillStatisticsInfo(statistics);
      nodes += statistics.NumberOfNodes;
    }
    RecordProperty(package.toStdString() + "_pages", static_cast<int>(pages.size()));
    std::printf("%s: %lld pages, %lld bytes, %lld nodes\n", qPrintable(package), static_cast<long long>(pages.size()),
                static_cast<long long>(bytes), static_cast<long long>(nodes));
  }
}
