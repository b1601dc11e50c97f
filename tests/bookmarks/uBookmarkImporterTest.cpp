// The bookmark importer against committed files of real producers (GLib's XBEL
// writer) and hand-written ones that follow the browsers' published layouts: every
// task's entries as a dump of id, parent, position, type, name and address.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BookmarksDBTestSupport.h"
#include "bookmarks/html/uBookmarkHTMLDocument.h"
#include "bookmarks/uBookmark.h"
#include "bookmarks/uBookmarkImporter.h"
#include "bookmarks/uCommonBookmarkThread.h"
#include "foundation/uGlobalVarInitialization.h"
#include "service/manager/uSpeedDialItem.h"
#include "support/ExternalTool.h"
#include "support/ReplyWindow.h"

namespace {

QString ImportData(const QString& aName) { return BookmarksTestData() + QStringLiteral("data/import/") + aName; }

// One line per entry: "id parent position type name | address".
std::string Dump(TBookmarkList& aList) {
  QString Text;
  for (int I = 0; I < aList.Count(); ++I) {
    const auto* Entry = dynamic_cast<const TBookmark*>(aList[I]);
    Text += QStringLiteral("%1 %2 %3 %4 %5")
                .arg(Entry->ID())
                .arg(Entry->ParentID())
                .arg(Entry->Position())
                .arg(Entry->BookmarkType())
                .arg(Entry->Name());
    if (Entry->BookmarkType() == BOOKMARK_TYPE_BOOKMARK) Text += QStringLiteral(" | ") + Entry->URI();
    Text += QLatin1Char('\n');
  }
  return Text.toStdString();
}

void WriteFile(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  ASSERT_EQ(File.write(aBytes), aBytes.size());
}

class BookmarkImporterTest : public testing::Test {
 protected:
  // The program's entity and scheme tables, as it makes them at start-up.
  static void SetUpTestSuite() { CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/")); }
  static void TearDownTestSuite() { FreeGlobalLookupLists(); }
  // Runs one task on the test's thread and gives its answer (-1: none came).
  TRecordedMessage Run(void (TBookmarkImporter::*aTask)(), const QString& aPath, win::UINT aReply) {
    window.Clear();
    importer.SetFilePath(aPath);
    (importer.*aTask)();
    return window.AwaitMessage(aReply, 2000);
  }
  int Import(void (TBookmarkImporter::*aTask)(), const QString& aPath) {
    const TRecordedMessage Reply = Run(aTask, aPath, BOOKMARKS_IMPORTED_MSG);
    return Reply.Msg == 0 ? -1 : static_cast<int>(Reply.WParam);
  }
  // Hands the entries in as the window does for an export.
  void HandIn(TTreeFixture& aTree, int aRootID) {
    aTree.Sort();
    importer.SetRootID(aRootID);
    importer.CopyBookmarkList(aTree.List);
  }

  TReplyWindow window;
  TBookmarkHTMLDocument parser;
  TBookmarkImporter importer{window.Handle(), &parser};
  QTemporaryDir temp;
};

TEST_F(BookmarkImporterTest, XBELBaseCases) {
  // An empty collection writes no file and says so for task 7.
  const QString Out = temp.filePath(QStringLiteral("empty.xbel"));
  const TRecordedMessage Empty = Run(&TBookmarkImporter::ExportBookmarks, Out, BOOKMARKS_EXPORTED_MSG);
  EXPECT_EQ(Empty.WParam, 0u);
  EXPECT_EQ(Empty.LParam, EXPORT_TASK_XBEL);
  EXPECT_FALSE(QFile::exists(Out));

  // A missing file: 0 and an empty list.
  EXPECT_EQ(Import(&TBookmarkImporter::ImportBookmarks, temp.filePath(QStringLiteral("missing.xbel"))), 0);
  EXPECT_EQ(importer.BookmarkList().Count(), 0);

  // One folder with one bookmark, under a document element of another name.
  const QString In = temp.filePath(QStringLiteral("one.xml"));
  WriteFile(In, "<?xml version=\"1.0\"?><collection><folder><title>F</title>"
                "<bookmark href=\"https://a.example/\"><title>A</title></bookmark></folder></collection>");
  EXPECT_EQ(Import(&TBookmarkImporter::ImportBookmarks, In), 1);
  EXPECT_EQ(Dump(importer.BookmarkList()), std::string("1 -1 0 1 Imported XBEL bookmarks\n2 1 0 1 F\n3 2 0 2 A | https://a.example/\n"));
}

TEST_F(BookmarkImporterTest, XBELElementRules) {
  const QString In = temp.filePath(QStringLiteral("rules.xbel"));
  WriteFile(In,
            "<xbel version=\"1.0\">\n"
            "  <Folder><bookmark href=\"https://in-untitled.example/\"/></Folder>\n"
            "  <separator/>\n"
            "  <bookmark><title>No address</title></bookmark>\n"
            "  <bookmark/>\n"
            "  <BOOKMARK href=\"https://untitled.example/\"><desc>dropped</desc></BOOKMARK>\n"
            "  <alias ref=\"x\"/>\n"
            "  <folder><bookmark href=\"https://before-title.example/\"><title>B</title></bookmark>"
            "<title>Titled late</title></folder>\n"
            "</xbel>\n");
  EXPECT_EQ(Import(&TBookmarkImporter::ImportBookmarks, In), 1);
  EXPECT_EQ(Dump(importer.BookmarkList()), std::string("1 -1 0 1 Imported XBEL bookmarks\n"
                                                          "2 1 0 1 Folder\n"
                                                          "4 1 1 2 No address | \n"
                                                          "5 1 2 2  | \n"
                                                          "6 1 3 2 https://untitled.example/ | "
                                                          "https://untitled.example/\n"
                                                          "7 1 4 1 Titled late\n"
                                                          "3 2 0 2 https://in-untitled.example/ | "
                                                          "https://in-untitled.example/\n"
                                                          "8 7 0 2 B | https://before-title.example/\n"));
  // Importing the same file again starts over with its own import folder.
  EXPECT_EQ(Import(&TBookmarkImporter::ImportBookmarks, In), 1);
  EXPECT_EQ(importer.BookmarkList().Count(), 8);
}

TEST_F(BookmarkImporterTest, GLibWrittenXBELImports) {
  EXPECT_EQ(Import(&TBookmarkImporter::ImportBookmarks, ImportData(QStringLiteral("glib-bookmarks.xbel"))), 1);
  EXPECT_EQ(Dump(importer.BookmarkList()), std::string("1 -1 0 1 Imported XBEL bookmarks\n"
                           "2 1 0 2 Debian & friends | https://www.debian.org/\n"
                           "3 1 1 2 Local <docs> | file:///usr/share/doc/\n"
                           "4 1 2 2 https://example.org/search?q=a&b=c | https://example.org/search?q=a&b=c\n"));
}

TEST_F(BookmarkImporterTest, HostileXMLFilesFailCleanly) {
  const QString Secret = temp.filePath(QStringLiteral("secret.txt"));
  WriteFile(Secret, "SECRET-OUTSIDE-THE-FILE");
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  QByteArray Bomb = "<?xml version=\"1.0\"?><!DOCTYPE xbel [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">";
  for (char C = 'b'; C <= 'j'; ++C)
    Bomb += QByteArray("<!ENTITY ") + C + " \"" + QByteArray(10, '&').replace("&", QByteArray("&") + char(C - 1) + ";") +
            "\">";
  Bomb += "]><xbel><bookmark href=\"https://a.example/\"><title>&j;</title></bookmark></xbel>";
  QByteArray Large = "<xbel>";
  while (Large.size() < 17 * 1024 * 1024) Large += "<bookmark href=\"https://large.example/\"><title>L</title></bookmark>";
  Large += "</xbel>";
  const Case Cases[] = {
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE xbel [<!ENTITY xxe SYSTEM \"file://" + Secret.toUtf8() +
           "\">]><xbel><bookmark href=\"https://a.example/\"><title>&xxe;</title></bookmark></xbel>"},
      {"entity bomb", Bomb},
      {"17 MiB", Large},
      {"not XML", "<xbel><folder><title>open"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.name);
    const QString In = temp.filePath(QStringLiteral("hostile.xbel"));
    WriteFile(In, C.bytes);
    const int Result = Import(&TBookmarkImporter::ImportBookmarks, In);
    EXPECT_NE(Result, -1);
    EXPECT_EQ(Dump(importer.BookmarkList()).find("SECRET"), std::string::npos);
    if (QByteArray(C.name) != "external entity") {
      EXPECT_EQ(Result, 0);
    }
    // The speed-dial reader is held to the same rules.
    importer.SetFilePath(In);
    window.Clear();
    importer.ImportSpeedDial();
    EXPECT_NE(window.AwaitMessage(BOOKMARKS_IMPORTED_MSG, 2000).Msg, 0u);
    for (int I = 0; I < importer.SpeedDialList().Count(); ++I)
      EXPECT_FALSE(importer.SpeedDialList()[I]->Title().contains(QStringLiteral("SECRET")));
  }
}

TEST_F(BookmarkImporterTest, ShortcutFolder) {
  EXPECT_EQ(Import(&TBookmarkImporter::ImportIEFavorites, ImportData(QStringLiteral("shortcuts"))), 1);
  EXPECT_EQ(Dump(importer.BookmarkList()), std::string("1 -1 0 1 Imported IE bookmarks\n"
                                                          "2 1 0 2 Example | https://www.debian.org/\n"
                                                          "3 1 1 1 Linux\n"
                                                          "4 3 0 1 Deeper\n"
                                                          "6 3 1 1 Empty\n"
                                                          "7 3 2 2 Last line | https://www.kernel.org/\n"
                                                          "5 4 0 2 Deep | https://deep.example/\n"));
  // A folder that does not exist gives 0.
  EXPECT_EQ(Import(&TBookmarkImporter::ImportIEFavorites, temp.filePath(QStringLiteral("none"))), 0);
}

TEST_F(BookmarkImporterTest, ShortcutFolderLinkLoopAndDepth) {
  // A link back to the top and a chain deeper than the walk goes.
  QDir Top(temp.path());
  ASSERT_TRUE(Top.mkpath(QStringLiteral("fav/inside")));
  ASSERT_TRUE(QFile::link(temp.filePath(QStringLiteral("fav")), temp.filePath(QStringLiteral("fav/inside/loop"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), temp.filePath(QStringLiteral("fav/etc"))));
  QString Deep = temp.filePath(QStringLiteral("fav"));
  for (int I = 0; I < 40; ++I) Deep += QStringLiteral("/d");
  ASSERT_TRUE(QDir().mkpath(Deep));
  EXPECT_EQ(Import(&TBookmarkImporter::ImportIEFavorites, temp.filePath(QStringLiteral("fav"))), 1);
  const std::string Text = Dump(importer.BookmarkList());
  EXPECT_EQ(Text.find(" loop"), std::string::npos) << Text;
  EXPECT_EQ(Text.find(" etc"), std::string::npos) << Text;
  // The import folder, "inside" and 32 levels of "d".
  EXPECT_EQ(importer.BookmarkList().Count(), 1 + 1 + kMaxShortcutFolderDepth);
}

TEST_F(BookmarkImporterTest, BookmarkHTMLFiles) {
  struct Case {
    const char* file;
    const char* dump;
  };
  const Case Cases[] = {
      {"firefox-bookmarks.html",
       "1 -1 0 1 Imported HTML bookmarks\n"
       "2 1 0 1 Bookmarks Toolbar\n"
       "7 1 1 2 Recent Tags | place:parent=toolbar_____&sort=12\n"
       "8 1 2 2 The Linux Kernel | https://www.kernel.org/\n"
       "9 1 3 1 Mozilla Firefox\n"
       "3 2 0 2 Debian & friends | https://www.debian.org/\n"
       "4 2 1 1 Nested\n"
       "5 4 0 2 Example <A> | https://example.org/a?x=1&y=2\n"
       "6 4 1 1 Empty folder\n"
       "10 9 0 2 Get Help | https://support.mozilla.org/\n"},
      {"chromium-bookmarks.html",
       "1 -1 0 1 Imported HTML bookmarks\n"
       "2 1 0 1 Bookmarks bar\n"
       "4 1 1 1 Other bookmarks\n"
       "3 2 0 2 GNU Café | https://www.gnu.org/\n"
       "5 4 0 2 SQLite | https://www.sqlite.org/\n"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.file);
    EXPECT_EQ(Import(&TBookmarkImporter::ImportHTMLBookmarks, ImportData(QString::fromLatin1(C.file))), 1);
    EXPECT_EQ(Dump(importer.BookmarkList()), std::string(C.dump));
  }
  // Nothing to read: a missing file, an empty one and one of spaces only.
  const QString Blank = temp.filePath(QStringLiteral("blank.html"));
  WriteFile(Blank, " \r\n\t ");
  for (const QString& Path : {temp.filePath(QStringLiteral("missing.html")), Blank})
    EXPECT_EQ(Import(&TBookmarkImporter::ImportHTMLBookmarks, Path), 0);
}

TEST_F(BookmarkImporterTest, JSONBackups) {
  EXPECT_EQ(Import(&TBookmarkImporter::ImportJSONBookmarks, ImportData(QStringLiteral("places-backup.json"))), 1);
  EXPECT_EQ(Dump(importer.BookmarkList()), std::string("1 -1 0 1 Imported JSON bookmarks\n"
                           "2 1 0 1 menu\n"
                           "8 1 1 1 toolbar\n"
                           "10 1 2 1 unfiled\n"
                           "3 2 0 2 Debian | https://www.debian.org/\n"
                           "4 2 1 2 https://untitled.example/ | https://untitled.example/\n"
                           "5 2 2 2 Most Visited | place:sort=8&maxResults=10\n"
                           "6 2 3 1 folder\n"
                           "7 6 0 2 Inside an untitled folder | https://inside.example/\n"
                           "9 8 0 2 Typed by type only | https://typed.example/\n"));
  // Another browser's layout, a broken file and a missing one.
  const QString Broken = temp.filePath(QStringLiteral("broken.json"));
  WriteFile(Broken, "{\"children\": [");
  for (const QString& Path : {ImportData(QStringLiteral("chromium-Bookmarks.json")), Broken,
                              temp.filePath(QStringLiteral("missing.json"))})
    EXPECT_EQ(Import(&TBookmarkImporter::ImportJSONBookmarks, Path), 0) << Path.toStdString();
}

TEST_F(BookmarkImporterTest, HTMLExportLinesAndRoundTrip) {
  TTreeFixture Tree;
  Tree.Add(MakeBookmark(50, BOOKMARK_TYPE_FOLDER, QStringLiteral("Tools & <Things>"), 7, 0));
  Tree.Add(MakeBookmark(51, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("Say \"hi\" <b>"), 50, 0,
                        QStringLiteral("https://a.example/?q=\"x\"&y=<z>")));
  Tree.Add(MakeBookmark(52, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("Top"), 7, 1, QStringLiteral("https://top.example/")));
  // Not below the root: not written.
  Tree.Add(MakeBookmark(53, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("Stray"), 99, 0, QStringLiteral("https://s/")));
  HandIn(Tree, 7);
  const QString Out = temp.filePath(QStringLiteral("out.html"));
  const TRecordedMessage Reply = Run(&TBookmarkImporter::ExportHTMLBookmarks, Out, BOOKMARKS_EXPORTED_MSG);
  EXPECT_EQ(Reply.WParam, 1u);
  EXPECT_EQ(Reply.LParam, EXPORT_TASK_HTML);
  EXPECT_EQ(importer.BookmarkList().Count(), 0);
  QFile File(Out);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), QByteArray("\xEF\xBB\xBF"
                                       "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n"
                                       "<!-- This is an automatically generated file.\r\n"
                                       "     It will be read and overwritten.\r\n"
                                       "     DO NOT EDIT! -->\r\n"
                                       "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\r\n"
                                       "<TITLE>Bookmarks</TITLE>\r\n"
                                       "<H1>Bookmarks</H1>\r\n"
                                       "<DL><p>\r\n"
                                       "  <DT><H3 ADD_DATE=\"0\" LAST_MODIFIED=\"0\">Tools &amp; &lt;Things&gt;</H3>\r\n"
                                       "  <DL><p>\r\n"
                                       "    <DT><A HREF=\"https://a.example/?q=&quot;x&quot;&amp;y=&lt;z>\" "
                                       "ADD_DATE=\"0\">Say \"hi\" &lt;b&gt;</A>\r\n"
                                       "  </DL><p>\r\n"
                                       "  <DT><A HREF=\"https://top.example/\" ADD_DATE=\"0\">Top</A>\r\n"
                                       "</DL><p>\r\n"));
  EXPECT_EQ(Import(&TBookmarkImporter::ImportHTMLBookmarks, Out), 1);
  EXPECT_EQ(Dump(importer.BookmarkList()), std::string("1 -1 0 1 Imported HTML bookmarks\n"
                           "2 1 0 1 Tools & <Things>\n"
                           "4 1 1 2 Top | https://top.example/\n"
                           "3 2 0 2 Say \"hi\" <b> | https://a.example/?q=\"x\"&y=<z>\n"));
}

TEST_F(BookmarkImporterTest, XBELExportIsValidAndReimports) {
  TTreeFixture Tree;
  // A folder moved into a folder with a higher id: its entries sort before it.
  Tree.Add(MakeBookmark(10, BOOKMARK_TYPE_FOLDER, QStringLiteral("Moved <&>"), 20, 0));
  Tree.Add(MakeBookmark(11, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("In \"moved\""), 10, 0,
                        QStringLiteral("https://m.example/?a=1&b=\"2\"")));
  Tree.Add(MakeBookmark(20, BOOKMARK_TYPE_FOLDER, QStringLiteral("Newer"), 1, 0));
  Tree.Add(MakeBookmark(21, BOOKMARK_TYPE_BOOKMARK, QStringLiteral("Top"), 1, 1, QStringLiteral("https://t.example/")));
  HandIn(Tree, 1);
  const QString Out = temp.filePath(QStringLiteral("out.xbel"));
  EXPECT_EQ(Run(&TBookmarkImporter::ExportBookmarks, Out, BOOKMARKS_EXPORTED_MSG).WParam, 1u);
  QFile File(Out);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_TRUE(File.readLine().startsWith("<?xml version=\"1.0\" encoding=\"utf-8\"?>"));
  const TToolResult Lint = RunTool(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--noout"), Out});
  ASSERT_TRUE(Lint.finished);
  EXPECT_EQ(Lint.exitCode, 0) << Lint.errors.toStdString();
  EXPECT_EQ(Import(&TBookmarkImporter::ImportBookmarks, Out), 1);
  EXPECT_EQ(Dump(importer.BookmarkList()), std::string("1 -1 0 1 Imported XBEL bookmarks\n"
                           "2 1 0 1 Newer\n"
                           "5 1 1 2 Top | https://t.example/\n"
                           "3 2 0 1 Moved <&>\n"
                           "4 3 0 2 In \"moved\" | https://m.example/?a=1&b=\"2\"\n"));
}

TEST_F(BookmarkImporterTest, SpeedDialFiles) {
  // No "speeddial" elements: success without tiles.
  const QString None = temp.filePath(QStringLiteral("none.xbel"));
  WriteFile(None, "<xbel><bookmark href=\"https://a/\"/></xbel>");
  EXPECT_EQ(Import(&TBookmarkImporter::ImportSpeedDial, None), 1);
  EXPECT_EQ(importer.SpeedDialList().Count(), 0);

  TFastList<TSpeedDialItem> Tiles;
  for (const auto& [Address, Title] : {std::pair{"https://one.example/", "One & <1>"}, {"https://two.example/", ""}}) {
    auto Tile = std::make_unique<TSpeedDialItem>();
    Tile->SetURI(QString::fromUtf8(Address));
    Tile->SetTitle(QString::fromUtf8(Title));
    Tiles.Add(Tile.release());
  }
  importer.CopyFromSpeedDial(Tiles);
  Tiles.ClearAndFree();
  const QString Out = temp.filePath(QStringLiteral("tiles.xbel"));
  EXPECT_EQ(Run(&TBookmarkImporter::ExportSpeedDial, Out, BOOKMARKS_EXPORTED_MSG).LParam, EXPORT_TASK_SPEEDDIAL);
  EXPECT_EQ(importer.SpeedDialList().Count(), 0);
  EXPECT_EQ(Import(&TBookmarkImporter::ImportSpeedDial, Out), 1);
  importer.CopyToSpeedDial(Tiles);
  ASSERT_EQ(Tiles.Count(), 2);
  EXPECT_EQ(Tiles[0]->Title(), QStringLiteral("One & <1>"));
  EXPECT_EQ(Tiles[1]->URI(), QStringLiteral("https://two.example/"));
  EXPECT_EQ(Tiles[1]->Title(), QString());
  EXPECT_EQ(Tiles[1]->Position(), 1);
  Tiles.ClearAndFree();
  importer.ClearSpeedDialList();
  // An empty tile list writes nothing.
  const QString Empty = temp.filePath(QStringLiteral("empty-tiles.xbel"));
  EXPECT_EQ(Run(&TBookmarkImporter::ExportSpeedDial, Empty, BOOKMARKS_EXPORTED_MSG).WParam, 0u);
  EXPECT_FALSE(QFile::exists(Empty));
}

TEST_F(BookmarkImporterTest, ThreadAnswersEveryCommand) {
  importer.Start();
  ASSERT_NE(window.AwaitMessage(THREAD_READY_MSG).Msg, 0u);
  struct Case {
    win::UINT command;
    win::UINT reply;
    int task;
  };
  // Nothing set: every task fails, and each still answers with its number.
  const Case Cases[] = {
      {IMPORT_HTML_MSG, BOOKMARKS_IMPORTED_MSG, IMPORT_TASK_HTML},
      {IMPORT_JSON_MSG, BOOKMARKS_IMPORTED_MSG, IMPORT_TASK_JSON},
      {IMPORT_XBEL_MSG, BOOKMARKS_IMPORTED_MSG, IMPORT_TASK_XBEL},
      {IMPORT_SPEEDDIAL_XBEL_MSG, BOOKMARKS_IMPORTED_MSG, IMPORT_TASK_SPEEDDIAL},
      {EXPORT_HTML_MSG, BOOKMARKS_EXPORTED_MSG, EXPORT_TASK_HTML},
      {EXPORT_XBEL_MSG, BOOKMARKS_EXPORTED_MSG, EXPORT_TASK_XBEL},
      {EXPORT_SPEEDDIAL_XBEL_MSG, BOOKMARKS_EXPORTED_MSG, EXPORT_TASK_SPEEDDIAL},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.task);
    ASSERT_TRUE(win::PostThreadMessage(importer.ThreadID(), C.command, 0, 0));
    const TRecordedMessage Reply = window.AwaitMessage(C.reply);
    EXPECT_EQ(Reply.WParam, 0u);
    EXPECT_EQ(Reply.LParam, C.task);
  }
  importer.SetFilePath(ImportData(QStringLiteral("glib-bookmarks.xbel")));
  ASSERT_TRUE(win::PostThreadMessage(importer.ThreadID(), IMPORT_XBEL_MSG, 0, 0));
  EXPECT_EQ(window.AwaitMessage(BOOKMARKS_IMPORTED_MSG).WParam, 1u);
  EXPECT_EQ(importer.BookmarkList().Count(), 4);
  importer.StopAndWait();
}

}  // namespace
