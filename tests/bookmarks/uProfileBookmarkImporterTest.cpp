// The IRC and FTP importer threads on hand-written XBEL files and on their own
// exports: the metadata blocks with their presets, a round trip of every field
// (passwords stay out of the files) and a folder that moved into a newer one.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "BookmarkProfileDumps.h"
#include "BookmarksDBTestSupport.h"
#include "bookmarks/uFTPBookmarkImporter.h"
#include "bookmarks/uIRCBookmarkImporter.h"
#include "foundation/uGlobalVarInitialization.h"
#include "support/ExternalTool.h"
#include "support/ReplyWindow.h"

namespace {

// An ASSERT leaves only this function, so the calling test runs on after a failed write and fails
// later, at its import. The QFile closes on return, which puts the bytes on disk before an
// importer opens the path.
void WriteFile(const QString& aPath, const QByteArray& aBytes) {
  QFile File(aPath);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  ASSERT_EQ(File.write(aBytes), aBytes.size());
}

// A file that can't be opened reads as empty. A check that something is absent would then pass by
// itself, so pair it with one that expects content.
QByteArray ReadFile(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Gives nullptr when the entry at aIndex is of the other bookmark kind. The index itself is not
// checked here, so assert the list's count first.
template <class TEntry>
const TEntry* Entry(TBookmarkList& aList, int aIndex) {
  return dynamic_cast<const TEntry*>(aList[aIndex]);
}

class ProfileBookmarkImporterTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/")); }
  static void TearDownTestSuite() { FreeGlobalLookupLists(); }

  // Runs one task of aImporter on the test's thread: the answer's WPARAM, -1 for none.
  int Run(TCommonBookmarkImporter& aImporter, bool aImport, const QString& aPath) {
    // One test can run several tasks on the same window. Without this an earlier answer could be
    // taken for the one awaited below.
    window.Clear();
    aImporter.SetFilePath(aPath);
    if (aImport)
      aImporter.ImportBookmarks();
    else
      aImporter.ExportBookmarks();
    return window.Await(aImport ? BOOKMARKS_IMPORTED_MSG : BOOKMARKS_EXPORTED_MSG, 2000);
  }
  // Wraps aBody in the XML declaration and the root element. The declaration promises UTF-8, so
  // aBody must hold UTF-8 bytes. The file goes away with the fixture's temporary folder.
  QString Xbel(const char* aName, const QByteArray& aBody) {
    const QString Path = temp.filePath(QLatin1StringView(aName));
    WriteFile(Path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<xbel>" + aBody + "</xbel>\n");
    return Path;
  }
  // With --noout xmllint parses the file and prints no tree, so this proves well-formed XML and
  // says nothing about the XBEL document type.
  static void ExpectLintClean(const QString& aPath) {
    const TToolResult Lint = RunTool(QStringLiteral("/usr/bin/xmllint"), {QStringLiteral("--noout"), aPath});
    EXPECT_TRUE(Lint.finished);
    EXPECT_EQ(Lint.exitCode, 0) << Lint.errors.toStdString();
  }

  TReplyWindow window;
  QTemporaryDir temp;
};

// Each IRC case is one bookmark: its metadata block and the port, TLS and
// nickname it must import with.
TEST_F(ProfileBookmarkImporterTest, IRCBlocksAndPresets) {
  // In Block the words IRC and FTP are short for the opening metadata tag with that owner. They
  // are replaced below, before the block goes into its bookmark.
  struct TCase {
    const char* Block;
    int Port;
    bool TLS;
    const char* Nickname;
  };
  const QByteArray Irc = QByteArray("<metadata owner=\"") + kIRCBookmarkOwnerID + "\">";
  const QByteArray Ftp = QByteArray("<metadata owner=\"") + kFTPBookmarkOwnerID + "\">";
  // A missing element keeps its preset, while one that is present but unreadable does not: no port
  // element gives 6667, an empty one or " 6667" with its leading space gives 0. A plus sign is
  // accepted, so "+7000" gives 7000. TLS is switched on by "1"; "true" and an empty element leave
  // it off.
  const TCase Cases[] = {
      {"", 6667, false, ""},                                                         // no block: presets
      {"<info>IRC<nickname>nick</nickname><usetls>1</usetls></metadata></info>", 6667, true, "nick"},  // no port
      {"<info>IRC<port></port></metadata></info>", 0, false, ""},
      {"<info>IRC<port> 6667</port></metadata></info>", 0, false, ""},
      {"<info>IRC<port>+7000</port><usetls>0</usetls></metadata></info>", 7000, false, ""},
      {"<info>IRC<usetls>true</usetls></metadata></info>", 6667, false, ""},
      {"<info>IRC<usetls></usetls></metadata></info>", 6667, false, ""},
      {"<info>FTP<port>21</port><nickname>x</nickname></metadata></info>", 6667, false, ""},  // other owner
  };
  QByteArray Body;
  for (const TCase& Case : Cases) {
    QByteArray Block = Case.Block;
    Block.replace("IRC", Irc).replace("FTP", Ftp);
    // All bookmarks share one address and title, so differences between the imported servers can
    // come only from their blocks.
    Body += "<bookmark href=\"irc://irc.example.net\"><title>t</title>" + Block + "</bookmark>";
  }
  TIRCBookmarkImporter Importer(window.Handle());
  ASSERT_EQ(Run(Importer, true, Xbel("irc.xbel", Body)), 1);
  TBookmarkList& List = Importer.BookmarkList();
  ASSERT_EQ(List.Count(), 1 + static_cast<int>(std::size(Cases)));
  EXPECT_EQ(List[0]->ID(), 1);
  EXPECT_EQ(List[0]->ParentID(), -1);
  EXPECT_EQ(List[0]->BookmarkType(), BOOKMARK_TYPE_FOLDER);
  for (int I = 0; I < static_cast<int>(std::size(Cases)); ++I) {
    SCOPED_TRACE(Cases[I].Block);
    const auto* Server = Entry<TIRCBookmark>(List, I + 1);
    // Fatal, because the lines below dereference the pointer, which is null if the importer made
    // another kind of entry.
    ASSERT_NE(Server, nullptr);
    EXPECT_EQ(Server->ParentID(), 1);
    // Positions count from 0 in file order under the import folder.
    EXPECT_EQ(Server->Position(), I);
    EXPECT_EQ(Server->Host(), QStringLiteral("irc.example.net"));
    EXPECT_EQ(Server->Port(), Cases[I].Port);
    EXPECT_EQ(Server->UseTLS(), Cases[I].TLS);
    EXPECT_EQ(Server->Nickname(), QLatin1StringView(Cases[I].Nickname));
    EXPECT_EQ(Server->TextEncoding(), IRC_ENCODING_SYSTEM_DEFAULT);
  }
}

TEST_F(ProfileBookmarkImporterTest, ElementNamesAndHosts) {
  // Folders share the position count with servers; a folder without title takes
  // its element's name, a server without one its host, any scheme gives a host.
  const QString Path = Xbel("names.xbel",
                            "<Folder><bookmark href=\"https://web.example.org/x\"/>"
                            "<folder><title>Inner</title><separator/><bookmark><title>no href</title></bookmark>"
                            "</folder></Folder><desc>d</desc><bookmark href=\"ftp://files.example.org\"/>");
  // Both importers must read the same file to the same tree, as names, hosts and nesting do not
  // depend on the kind.
  for (int Kind = 0; Kind < 2; ++Kind) {
    SCOPED_TRACE(Kind);
    TIRCBookmarkImporter Irc(window.Handle());
    TFTPBookmarkImporter Ftp(window.Handle());
    // The cast gives both branches the common base type. Without it the conditional would have two
    // unrelated importer classes and would not compile.
    TProfileBookmarkImporter& Importer = Kind == 0 ? static_cast<TProfileBookmarkImporter&>(Irc) : Ftp;
    ASSERT_EQ(Run(Importer, true, Path), 1);
    QString Text;
    TBookmarkList& List = Importer.BookmarkList();
    // Starts at 1 to leave out the import folder, which is the parent 1 in the lines expected
    // below.
    for (int I = 1; I < List.Count(); ++I)
      Text += QStringLiteral("%1 %2 %3 %4 %5\n")
                  .arg(List[I]->ID())
                  .arg(List[I]->ParentID())
                  .arg(List[I]->Position())
                  .arg(List[I]->BookmarkType())
                  .arg(List[I]->Name());
    // The columns are ID, parent, position, type (1 folder, 2 bookmark) and name. IDs follow the
    // order in the file, but the list runs level by level: 2 and 6 under the import folder, then 3
    // and 4 inside folder 2, then 5 inside folder 4. The separator and the desc element use up
    // neither an ID nor a position, and a bookmark without href is still imported.
    EXPECT_EQ(Text.toStdString(),
              "2 1 0 1 Folder\n6 1 1 2 files.example.org\n3 2 0 2 web.example.org\n4 2 1 1 Inner\n"
              "5 4 0 2 no href\n");
  }
  // A broken file fails the task.
  TIRCBookmarkImporter Importer(window.Handle());
  const QString Broken = temp.filePath(QStringLiteral("broken.xbel"));
  // The title is still open when the folder closes, so the XML is not well-formed.
  WriteFile(Broken, "<xbel><folder><title>x</folder>");
  // 0 is an answer that reports failure; a task that never answered would give -1 here.
  EXPECT_EQ(Run(Importer, true, Broken), 0);
}

TEST_F(ProfileBookmarkImporterTest, FTPBlocksAndPresets) {
  const QByteArray Ftp = QByteArray("<info><metadata owner=\"") + kFTPBookmarkOwnerID + "\">";
  const QByteArray Irc = QByteArray("<info><metadata owner=\"") + kIRCBookmarkOwnerID + "\">";
  // Four bookmarks on one host: without a block, with only a user name, with odd values, and with
  // a block that carries the IRC owner. They land at indexes 1 to 4, behind the import folder.
  const QString Path = Xbel("ftp.xbel",
                            "<bookmark href=\"ftp://a.example\"><title>none</title></bookmark>"
                            "<bookmark href=\"ftp://a.example\">" + Ftp + "<username>u</username></metadata></info></bookmark>"
                            "<bookmark href=\"ftp://a.example\">" + Ftp + "<port> 21</port><passive>1</passive>"
                            "<proxytype>7</proxytype></metadata></info></bookmark>"
                            "<bookmark href=\"ftp://a.example\">" + Irc + "<port>99</port></metadata></info></bookmark>");
  TFTPBookmarkImporter Importer(window.Handle());
  ASSERT_EQ(Run(Importer, true, Path), 1);
  TBookmarkList& List = Importer.BookmarkList();
  ASSERT_EQ(List.Count(), 5);
  // Without a block of ours: port 21, active, the profile's other defaults.
  for (int I : {1, 4}) {
    const auto* Site = Entry<TFTPBookmark>(List, I);
    // Comparing whole dumps with a fresh bookmark also catches a preset that changes in a field
    // not named here.
    TFTPBookmark Expected;
    Expected.SetHost(QStringLiteral("a.example"));
    Expected.SetPassive(false);
    EXPECT_EQ(DumpSite(*Site).toStdString(), DumpSite(Expected).toStdString()) << I;
  }
  // A block sets what it lacks to 0, empty or false.
  const auto* Partial = Entry<TFTPBookmark>(List, 2);
  // Unlike an IRC block, which keeps port 6667 when it names none, an FTP block without a port
  // gives 0 and not 21.
  EXPECT_EQ(Partial->Username(), QStringLiteral("u"));
  EXPECT_EQ(Partial->Port(), 0);
  EXPECT_EQ(Partial->ReadTimeout(), 0);
  EXPECT_FALSE(Partial->UseMLIS());
  EXPECT_EQ(Partial->Proxy().Port, 0);
  const auto* Spaced = Entry<TFTPBookmark>(List, 3);
  // The leading space makes " 21" unreadable, so the port becomes 0.
  EXPECT_EQ(Spaced->Port(), 0);
  EXPECT_TRUE(Spaced->Passive());
  // The number is taken over as it stands in the file.
  EXPECT_EQ(Spaced->Proxy().ProxyType, 7);
}

// Every field but the passwords (and the IRC encoding) survives an export and an
// import; the file holds no password; a folder that was moved into a newer folder
// comes back with its contents.
TEST_F(ProfileBookmarkImporterTest, RoundTripOfBothKinds) {
  for (int Kind = 0; Kind < 2; ++Kind) {
    SCOPED_TRACE(Kind);
    // Entries owns the bookmarks and Source only points to them. Being declared first, Entries is
    // also destroyed last.
    std::vector<std::unique_ptr<TCommonBookmark>> Entries;
    TBookmarkList Source;
    // The returned reference stays valid while Entries grows, because the vector moves the
    // unique_ptrs and not the bookmarks they point to.
    auto Add = [&](std::unique_ptr<TCommonBookmark> aEntry, int aID, int aType, int aParent, int aPosition,
                   const char* aName) -> TCommonBookmark& {
      aEntry->SetID(aID);
      aEntry->SetBookmarkType(aType);
      aEntry->SetParentID(aParent);
      aEntry->SetPosition(aPosition);
      aEntry->SetName(QString::fromUtf8(aName));
      Entries.push_back(std::move(aEntry));
      Source.Add(Entries.back().get());
      return *Entries.back();
    };
    // The return type is spelled out because the two branches return different pointer types.
    // Different seeds give the two servers different field values, so a mix-up between them shows.
    auto NewEntry = [Kind](int aSeed) -> std::unique_ptr<TCommonBookmark> {
      if (Kind == 0) {
        auto Server = std::make_unique<TIRCBookmark>();
        FillServer(*Server, aSeed);
        return Server;
      }
      auto Site = std::make_unique<TFTPBookmark>();
      FillSite(*Site, aSeed);
      return Site;
    };
    // Root 5; folder 9 (newer) holds folder 6, which holds a server.
    Add(NewEntry(0), 5, BOOKMARK_TYPE_ROOT, -1, -1, "root");
    // Parent 9 has a higher ID than its child 6, so an export that relied on parents having lower
    // IDs would lose folder 6 and the server in it. The names carry characters that XML must
    // escape, and umlauts.
    Add(NewEntry(0), 9, BOOKMARK_TYPE_FOLDER, 5, 0, "Neuer Ordner <&>");
    Add(NewEntry(0), 6, BOOKMARK_TYPE_FOLDER, 9, 0, "Älter");
    TCommonBookmark& Deep = Add(NewEntry(1), 7, BOOKMARK_TYPE_BOOKMARK, 6, 0, "Tief \"drin\"");
    TCommonBookmark& Top = Add(NewEntry(2), 8, BOOKMARK_TYPE_BOOKMARK, 5, 1, "Oben");
    // Parent 42 is not in the list, so this entry hangs under nothing that leads to root 5 and
    // must stay out of the file.
    Add(NewEntry(3), 10, BOOKMARK_TYPE_BOOKMARK, 42, 0, "elsewhere");

    TIRCBookmarkImporter Irc(window.Handle());
    TFTPBookmarkImporter Ftp(window.Handle());
    TProfileBookmarkImporter& Importer = Kind == 0 ? static_cast<TProfileBookmarkImporter&>(Irc) : Ftp;
    const QString Out = temp.filePath(QStringLiteral("out%1.xbel").arg(Kind));
    // The export writes what lies below this ID. The root entry itself is not written, so no
    // folder named "root" comes back.
    Importer.SetRootID(5);
    Importer.CopyBookmarkList(Source);
    // Emptied before the task runs, so the export has to work from the importer's own list. The
    // bookmarks live on in Entries, and Deep and Top are still read below.
    Source.Clear();
    ASSERT_EQ(Run(Importer, false, Out), 1);
    ExpectLintClean(Out);
    const QByteArray Bytes = ReadFile(Out);
    // The element is written but left empty. This check also proves that the file could be read,
    // which the checks for absent text below depend on.
    EXPECT_TRUE(Bytes.contains("<password/>")) << Bytes.toStdString();
    EXPECT_FALSE(Bytes.contains("elsewhere"));
    for (const auto& Filled : {&Deep, &Top}) {
      const QString Password = Kind == 0 ? static_cast<const TIRCBookmark*>(Filled)->Password()
                                         : static_cast<const TFTPBookmark*>(Filled)->Password();
      // An empty password would make the next check meaningless, since an empty string is found in
      // any text.
      ASSERT_FALSE(Password.isEmpty());
      EXPECT_FALSE(Bytes.contains(Password.toUtf8()));
      if (Kind == 1) {
        EXPECT_FALSE(Bytes.contains(static_cast<const TFTPBookmark*>(Filled)->Proxy().Password.toUtf8()));
      }
    }

    // The same importer is used again, so the import must replace the list left from the export
    // and not add to it.
    ASSERT_EQ(Run(Importer, true, Out), 1);
    TBookmarkList& List = Importer.BookmarkList();
    ASSERT_EQ(List.Count(), 5);  // the import folder, two folders, two servers
    // Level by level again: the two entries directly under the import folder, then "Älter", then
    // the server inside it. The nesting is checked through the parents' IDs, because an import
    // hands out new ones.
    EXPECT_EQ(List[1]->Name(), QStringLiteral("Neuer Ordner <&>"));
    EXPECT_EQ(List[2]->Name(), QStringLiteral("Oben"));
    EXPECT_EQ(List[3]->Name(), QStringLiteral("Älter"));
    EXPECT_EQ(List[4]->Name(), QStringLiteral("Tief \"drin\""));
    EXPECT_EQ(List[4]->ParentID(), List[3]->ID());
    EXPECT_EQ(List[3]->ParentID(), List[1]->ID());
    // Deep is the last entry read back, and Top stands at index 2, ahead of the inner folder.
    for (const auto& [Index, Original] : {std::pair{4, &Deep}, std::pair{2, &Top}}) {
      if (Kind == 0) {
        TIRCBookmark Expected;
        // Starts from a full copy of the original and takes away just what an export leaves out,
        // so a field lost on the way shows up as a difference in the dumps.
        Expected.CopyBookmark(Original);
        Expected.SetPassword({});
        Expected.SetTextEncoding(IRC_ENCODING_SYSTEM_DEFAULT);
        EXPECT_EQ(DumpServer(*Entry<TIRCBookmark>(List, Index)).toStdString(), DumpServer(Expected).toStdString());
      } else {
        TFTPBookmark Expected;
        Expected.CopyBookmark(Original);
        Expected.SetPassword({});
        Expected.Proxy().Password.clear();
        EXPECT_EQ(DumpSite(*Entry<TFTPBookmark>(List, Index)).toStdString(), DumpSite(Expected).toStdString());
      }
    }
  }
}

// Only the export drops passwords. An import takes them from a file that has them, the proxy's
// included.
TEST_F(ProfileBookmarkImporterTest, PasswordsInAnImportedFileAreKept) {
  const QString Path = Xbel("pw.xbel", QByteArray("<bookmark href=\"ftp://h\"><info><metadata owner=\"") +
                                           kFTPBookmarkOwnerID +
                                           "\"><password>s3cret</password><proxypassword>p</proxypassword>"
                                           "</metadata></info></bookmark>");
  TFTPBookmarkImporter Importer(window.Handle());
  ASSERT_EQ(Run(Importer, true, Path), 1);
  const auto* Site = Entry<TFTPBookmark>(Importer.BookmarkList(), 1);
  EXPECT_EQ(Site->Password(), QStringLiteral("s3cret"));
  EXPECT_EQ(Site->Proxy().Password, QStringLiteral("p"));
}

// The only bookmark has parent 2 while the export starts at root 1, so nothing is reachable. The
// task must still answer 1: having nothing to write is no failure.
TEST_F(ProfileBookmarkImporterTest, ExportWithoutRootChildrenWritesAnEmptyDocument) {
  TFTPBookmark Site;
  Site.SetID(3);
  Site.SetParentID(2);
  Site.SetName(QStringLiteral("x"));
  TBookmarkList Source;
  Source.Add(&Site);
  TFTPBookmarkImporter Importer(window.Handle());
  Importer.SetRootID(1);
  Importer.CopyBookmarkList(Source);
  Source.Clear();
  const QString Out = temp.filePath(QStringLiteral("empty.xbel"));
  ASSERT_EQ(Run(Importer, false, Out), 1);
  ExpectLintClean(Out);
  const QByteArray Bytes = ReadFile(Out);
  // The root element closes itself, with no empty folder or placeholder inside it.
  EXPECT_TRUE(Bytes.endsWith("<xbel/>\n")) << Bytes.toStdString();
  EXPECT_FALSE(Bytes.contains("bookmark"));
}

}  // namespace
