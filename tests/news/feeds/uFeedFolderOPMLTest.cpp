#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "FeedTestSupport.h"
#include "foundation/uCodePages.h"
#include "foundation/uFeedRecords.h"
#include "news/feeds/uFeedFolderOPML.h"
#include "support/ExternalTool.h"

namespace {

TFeedSubscription Subscription(const QString& aName, const QString& aLink) {
  TFeedSubscription Result;
  Result.id = 5;
  Result.name = aName;
  Result.Link = aLink;
  Result.update = 12;
  Result.color = 0xFF;
  Result.AnnType = 1;
  return Result;
}

// Folder names and subscription names, depth first, one line each.
QString Outline(const TFeedFolder& aFolder, int aDepth = 0) {
  QString Result = QString(aDepth * 2, u' ') + QStringLiteral("[") + aFolder.FName + QStringLiteral("]\n");
  for (int I = 0; I < aFolder.FSubFolders.Count(); ++I) Result += Outline(*aFolder.FSubFolders[I], aDepth + 1);
  for (const TFeedSubscription& Item : aFolder.FSubscriptions)
    Result += QString(aDepth * 2 + 2, u' ') + Item.name + QStringLiteral(" ") + Item.Link + u'\n';
  return Result;
}

}  // namespace

TEST(FeedFolderOPML, ExportHasTheFixedLayoutAndPassesXmllint) {
  TFeedFolder Root;
  Root.FName = QStringLiteral("Root & <co>");
  auto Empty = std::make_unique<TFeedFolder>();
  Empty->FName = QStringLiteral("Empty");
  ASSERT_TRUE(Root.AddSubFolder(std::move(Empty)));
  Root.FSubscriptions.append(Subscription(QStringLiteral("One"), QStringLiteral("https://user:secret@127.0.0.1/a?x=1")));
  Root.FSubscriptions.append(Subscription(QStringLiteral("No link"), QString()));
  QTemporaryDir Dir;
  const QString File = Dir.filePath(QStringLiteral("export.opml"));
  ASSERT_TRUE(SaveFeedFolderAsFile(Root, File));
  QFile Written(File);
  ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
  QString Text = QString::fromUtf8(Written.readAll());
  EXPECT_TRUE(Text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n")));
  QString Compact = Text;
  Compact.replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><"));
  EXPECT_EQ(Compact.trimmed().toStdString(),
            std::string(
                "<?xml version=\"1.0\" encoding=\"utf-8\"?><opml version=\"1.0\"><head><title/></head><body>"
                "<outline type=\"folder\" title=\"Root &amp; &lt;co&gt;\" text=\"Root &amp; &lt;co&gt;\" "
                "description=\"Root &amp; &lt;co&gt;\">"
                "<outline type=\"folder\" title=\"Empty\" text=\"Empty\" description=\"Empty\"/>"
                "<outline type=\"rss\" title=\"One\" text=\"One\" xmlUrl=\"https://127.0.0.1/a?x=1\" htmlUrl=\"\"/>"
                "<outline type=\"rss\" title=\"No link\" text=\"No link\" xmlUrl=\"\" htmlUrl=\"\"/>"
                "</outline></body></opml>"));
  EXPECT_FALSE(Text.contains(QStringLiteral("secret")));
  const TToolResult Lint = RunTool(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--noout"), File});
  ASSERT_TRUE(Lint.finished);
  EXPECT_EQ(Lint.exitCode, 0) << Lint.errors.toStdString();

  // Back again: under the import folder, the exported root, then the tree; the
  // subscription without a link is gone.
  TFeedFolder Imported;
  Imported.FName = QStringLiteral("Imported feed subscriptions");
  ASSERT_TRUE(LoadFeedFolderFromFile(Imported, File));
  EXPECT_EQ(Outline(Imported), QStringLiteral("[Imported feed subscriptions]\n  [Root & <co>]\n    [Empty]\n"
                                              "    One https://127.0.0.1/a?x=1\n"));
  const TFeedSubscription& One = Imported.FSubFolders[0]->FSubscriptions[0];
  EXPECT_EQ(One.update, 30u);
  EXPECT_EQ(One.color, 0u);
  EXPECT_EQ(One.AnnType, 0);
}

TEST(FeedFolderOPML, ImportKeepsOrderAndTakesEveryOutlineWithAnAddress) {
  TFeedFolder Folder;
  Folder.FName = QStringLiteral("Imported");
  ASSERT_TRUE(LoadFeedFolderFromFile(Folder, FeedFixturePath(QStringLiteral("mixed-outlines.opml"))));
  EXPECT_EQ(Outline(Folder), QStringLiteral("[Imported]\n"
                                            "  [Folder A]\n"
                                            "    [Inner folder]\n"
                                            "      Atom type http://127.0.0.1/3.xml\n"
                                            "      No type http://127.0.0.1/4.xml\n"
                                            "    Upper type http://127.0.0.1/2.xml\n"
                                            "    Second in A http://127.0.0.1/5.xml\n"
                                            "  First http://127.0.0.1/1.xml\n"
                                            "  Last http://127.0.0.1/7.xml\n"));
  EXPECT_GT(Folder.FSubFolders[0]->FDate, 0);
}

TEST(FeedFolderOPML, RefusesWhatIsNoOpmlWithABody) {
  QTemporaryDir Dir;
  const struct {
    const char* Name;
    QByteArray Text;
    bool Read;
  } Cases[] = {
      {"other document element", "<rss><body><outline text=\"a\" xmlUrl=\"http://h/\"/></body></rss>", false},
      {"no body", "<opml version=\"1.0\"><head/></opml>", false},
      {"empty body", "<opml version=\"1.0\"><head/><body/></opml>", false},
      {"not XML", "<opml><body>", false},
      {"body without usable outline", "<opml><body><outline type=\"link\" text=\"x\"/></body></opml>", true},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const QString File = Dir.filePath(QString::fromLatin1(Case.Name));
    QFile Out(File);
    ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
    Out.write(Case.Text);
    Out.close();
    TFeedFolder Folder;
    EXPECT_EQ(LoadFeedFolderFromFile(Folder, File), Case.Read);
    EXPECT_EQ(Folder.FSubFolders.Count(), 0);
    EXPECT_TRUE(Folder.FSubscriptions.isEmpty());
  }
  TFeedFolder Missing;
  EXPECT_FALSE(LoadFeedFolderFromFile(Missing, Dir.filePath(QStringLiteral("none.opml"))));
  TFeedFolder Root;
  EXPECT_FALSE(SaveFeedFolderAsFile(Root, Dir.filePath(QStringLiteral("no/such/folder.opml"))));
}

// The names of an OPML file read in the encoding of its XML declaration; without
// one (or a mark) the file is UTF-8.
TEST(FeedFolderOPML, ImportReadsTheEncodingTheDeclarationNames) {
  const QString Name = QStringLiteral(u"\u041D\u043E\u0432\u043E\u0441\u0442\u0438 \u017Blu\u0165ou\u010Dk\u00FD");
  const struct {
    const char* Declaration;
    int CodePage;
    QString Expected;
  } Cases[] = {
      {"<?xml version=\"1.0\" encoding=\"windows-1251\"?>", 1251, QStringLiteral(u"\u041D\u043E\u0432\u043E\u0441\u0442\u0438")},
      {"<?xml version='1.0' encoding='ISO-8859-2' ?>", 28592, QStringLiteral(u"\u017Blu\u0165ou\u010Dk\u00FD")},
      {"<?xml version=\"1.0\"?>", 65001, Name},
      {"", 65001, Name},
  };
  QTemporaryDir Dir;
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Declaration);
    QByteArray Bytes;
    const QString Text = QString::fromLatin1(Case.Declaration) + QStringLiteral("<opml version=\"2.0\"><body>") +
                         QStringLiteral("<outline type=\"rss\" text=\"%1\" xmlUrl=\"http://127.0.0.1/1.xml\"/>")
                             .arg(Case.Expected) +
                         QStringLiteral("</body></opml>");
    ASSERT_TRUE(WideToBytes(Text, Case.CodePage, Bytes, 0));
    QFile File(Dir.filePath(QStringLiteral("encoded.opml")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(File.write(Bytes), Bytes.size());
    File.close();
    TFeedFolder Folder;
    ASSERT_TRUE(LoadFeedFolderFromFile(Folder, File.fileName()));
    EXPECT_EQ(Outline(Folder), QStringLiteral("[]\n  ") + Case.Expected + QStringLiteral(" http://127.0.0.1/1.xml\n"));
  }
}

TEST(FeedFolderOPML, ReadsAFileWrittenByAnotherReader) {
  // Written by newsboat -e: a title (empty before the first fetch) and no text.
  TFeedFolder Folder;
  ASSERT_TRUE(LoadFeedFolderFromFile(Folder, FeedFixturePath(QStringLiteral("newsboat-export.opml"))));
  EXPECT_EQ(Outline(Folder), QStringLiteral("[]\n  http://127.0.0.1:9/a.xml http://127.0.0.1:9/a.xml\n"
                                            "  http://127.0.0.1:9/b.xml http://127.0.0.1:9/b.xml\n"));
}

TEST(FeedFolderOPML, ImportsWhatNewsboatExports) {
  QTemporaryDir Home;
  const QStringList Addresses = {QStringLiteral("http://127.0.0.1:9/one.xml"),
                                 QStringLiteral("https://127.0.0.1:9/two.rss")};
  QByteArray Exported;
  ASSERT_TRUE(RunNewsboat(Home.path(), Addresses, {QStringLiteral("-e")}, Exported));
  const QString File = Home.filePath(QStringLiteral("exported.opml"));
  QFile Out(File);
  ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
  Out.write(Exported);
  Out.close();
  TFeedFolder Folder;
  ASSERT_TRUE(LoadFeedFolderFromFile(Folder, File));
  ASSERT_EQ(Folder.FSubscriptions.size(), 2);
  for (int I = 0; I < 2; ++I) {
    EXPECT_EQ(Folder.FSubscriptions[I].Link, Addresses[I]);
    EXPECT_FALSE(Folder.FSubscriptions[I].name.isEmpty());
    EXPECT_EQ(Folder.FSubscriptions[I].update, 30);
  }
}

TEST(FeedFolderOPML, UserInformationLeavesAddresses) {
  const struct {
    QString In, Out;
  } Cases[] = {
      {QStringLiteral("http://u:p@h/x"), QStringLiteral("http://h/x")},
      {QStringLiteral("https://u@h:8080"), QStringLiteral("https://h:8080")},
      {QStringLiteral("http://h/a@b"), QStringLiteral("http://h/a@b")},
      {QStringLiteral("http://h/?q=a@b"), QStringLiteral("http://h/?q=a@b")},
      {QStringLiteral("no address"), QStringLiteral("no address")},
  };
  for (const auto& Case : Cases) EXPECT_EQ(AddressWithoutUserInfo(Case.In), Case.Out) << Case.In.toStdString();
}
