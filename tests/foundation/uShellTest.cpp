/*
 * Tests opening files and addresses, download marks, the recycle bin, renaming and system names
 * against real files and programs. Instead of a desktop opener, the fixture installs this test
 * program itself, run as a child that writes the arguments it received to a JSON file. A test
 * calls the shell function and then polls for that file, and a file that does not appear means
 * nothing was started. Results are cross-checked with tools such as getfattr, hostname and id.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <cstdio>
#include <optional>

#include "foundation/uShell.h"
#include "foundation/uUserLocale.h"
#include "platform/win/FileStreams.h"
#include "platform/win/LastError.h"
#include "platform/win/Shell.h"
#include "support/ExternalTool.h"
#include "support/TestChild.h"

namespace {

// The opener the tests install: writes the arguments it got, as a JSON array, to
// the file named by its first argument.
const TRegisterTestChild kRecordArgs("record-args", [](const QStringList& aArgs) {
  // The save file appears under its final name only at commit, so the polling test can't read a
  // half-written record.
  QSaveFile File(aArgs.value(0));
  if (!File.open(QIODevice::WriteOnly)) return 1;
  // The first argument is the record's own path, put there by the fixture, so it is left out.
  File.write(QJsonDocument(QJsonArray::fromStringList(aArgs.mid(1))).toJson(QJsonDocument::Compact));
  return File.commit() ? 0 : 1;
});

// Mounts a file system without user attributes (ramfs) over the folder in a
// private mount namespace and reports whether the download mark could be written
// on a file there: "written=0|1", or a line starting with "error:".
const TRegisterTestChild kStreamOnRamfs("stream-on-ramfs", [](const QStringList& aArgs) {
  const QByteArray Folder = QFile::encodeName(aArgs.value(0));
  // The order matters: the process gets its own mount namespace, then its mounts are made private,
  // and only then is ramfs mounted. Without the private step the new mount could spread to the
  // rest of the system.
  if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("none", Folder.constData(), "ramfs", 0, nullptr) != 0) {
    std::printf("error: no private ramfs mount (needs root)\n");
    return 2;
  }
  const QString FileName = aArgs.value(0) + QStringLiteral("/saved.bin");
  QFile File(FileName);
  // 7 is the length of "content". An ordinary write has to work first, so that a failed mark can
  // be put down to the missing attributes.
  if (!File.open(QIODevice::WriteOnly) || File.write("content") != 7) {
    std::printf("error: cannot write on ramfs\n");
    return 3;
  }
  File.close();
  // The child ends with 0 whether or not the mark was written. The answer is in the line, and
  // other exit codes mean that the set-up failed.
  std::printf("written=%d\n", WriteAlternateStream(FileName, kZoneIdentifierStream, kInternetZoneMark) ? 1 : 0);
  return 0;
});

// Each test gets its own temporary folder and record file. The opener and the system locale
// outlive a single test, so they are set or saved before it and put back after it.
class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FRecord = FDir.filePath(QStringLiteral("opener-args.json"));
    // What the shell code adds to this command comes after FRecord, so the child sees the record
    // path first and then exactly what the opener was given.
    win::SetShellOpener({TestProgramPath(), QStringLiteral("--quill-child"), QStringLiteral("record-args"), FRecord});
    FSavedSystemLocale = SystemLocaleName();
  }
  // This runs even when an assertion ended the test early, so the next test does not inherit the
  // recording opener or a foreign locale.
  void TearDown() override {
    win::SetShellOpener({});
    SetSystemLocaleName(FSavedSystemLocale);
  }

  // The arguments the opener got; nullopt when it was not started within the time.
  std::optional<QStringList> OpenerArgs(int aTimeoutMs = 10000) const { return ReadRecord(FRecord, aTimeoutMs); }

  // Looks every 20 ms until the file can be opened. An empty list means that the program ran
  // without arguments, while nullopt means that no record appeared. A check that nothing was
  // started always takes the full time: 300 ms is 16 looks.
  static std::optional<QStringList> ReadRecord(const QString& aFile, int aTimeoutMs) {
    for (int Waited = 0; Waited <= aTimeoutMs; Waited += 20) {
      QFile File(aFile);
      if (File.open(QIODevice::ReadOnly)) {
        QStringList Args;
        for (const QJsonValue& V : QJsonDocument::fromJson(File.readAll()).array()) Args << V.toString();
        return Args;
      }
      QThread::msleep(20);
    }
    return std::nullopt;
  }

  QString MakeFile(const QString& aName, const QByteArray& aContent = "content") {
    const QString Path = FDir.filePath(aName);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(aContent);
    return Path;
  }

  // A program that writes its arguments, as the opener does, to aRecord.
  QString MakeProgram(const QString& aName, const QString& aRecord) {
    // "$@" hands on each argument unchanged, spaces and quotes included, after the record path the
    // child expects first. With exec the child takes the place of the shell.
    const QString Path =
        MakeFile(aName, "#!/bin/sh\nexec " + QFile::encodeName(TestProgramPath()) + " --quill-child record-args '" +
                            QFile::encodeName(aRecord) + "' \"$@\"\n");
    // Without the execute permission the script would be a mere document to the code under test.
    QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return Path;
  }

  // It returns nothing because a fatal assertion is only allowed in a void function.
  static void MarkAsDownloaded(const QString& aPath) {
    ASSERT_TRUE(WriteAlternateStream(aPath, kZoneIdentifierStream, kInternetZoneMark));
  }

  QTemporaryDir FDir;
  QString FRecord;
  QString FSavedSystemLocale;
};

QByteArray GetFattr(const QString& aPath, const QString& aStream) {
  // The stream is read as the extended attribute "user." plus its name, past the code under test.
  // With --only-values the tool prints the bare bytes, so line ends can be compared exactly.
  const TToolResult Result =
      RunTool(QStringLiteral("/usr/bin/getfattr"),
              {QStringLiteral("--only-values"), QStringLiteral("-n"), QStringLiteral("user.") + aStream, aPath});
  EXPECT_TRUE(Result.finished && Result.exitCode == 0) << Result.errors.toStdString();
  return Result.output;
}

}  // namespace

TEST(ShellFolders, TableOf107NamesWithItsDuplicates) {
  EXPECT_EQ(ShellFolderName(0), QStringLiteral("Shell:::{BB64F8A7-BEE7-4E1A-AB8D-7D8273F7FDB6}"));
  EXPECT_EQ(ShellFolderName(42), QStringLiteral("Shell:::{A3DD4F92-658A-410F-84FD-6FBBBEF2FFFE}"));
  EXPECT_EQ(ShellFolderName(81), QStringLiteral("Shell:::{2559a1f7-21d7-11d4-bdaf-00c04f60b9f0}"));
  EXPECT_EQ(ShellFolderName(106), QStringLiteral("Shell:::{ED7BA470-8E54-465E-825C-99712043E01C}"));
  EXPECT_EQ(ShellFolderName(-1), QString());
  EXPECT_EQ(ShellFolderName(107), QString());
  QSet<QString> Distinct;
  for (int I = 0; I < kShellFolderCount; ++I) {
    // Both cases of hexadecimal digits are allowed, since the table mixes them.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Shell:::\\{[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\\}$"))
                    .match(ShellFolderName(I))
                    .hasMatch())
        << I;
    Distinct.insert(ShellFolderName(I));
  }
  for (const auto& [A, B] : {std::pair{14, 53}, {17, 106}, {48, 102}, {86, 97}}) {
    EXPECT_EQ(ShellFolderName(A), ShellFolderName(B));
  }
  // Each of the four pairs takes one name from the count, which leaves 103. A fifth duplicate
  // anywhere would make the number smaller.
  EXPECT_EQ(Distinct.size(), kShellFolderCount - 4);
}

TEST_F(Shell, OpenHandsTheOpenerOneArgument) {
  const QString Document = MakeFile(QStringLiteral("report 1.txt"));
  // Spaces, quotes, an ampersand and a command substitution are in the address on purpose: a shell
  // in between would split or run it.
  const QString Address = QStringLiteral("https://example.org/a b?q=\"x\";$(rm -rf ~)&y=1");
  const struct {
    const char* Name;
    bool Extended;
    QString File;
    QString Parameters;
    QString Expected;
  } Rows[] = {
      {"a document", false, Document, QString(), Document},
      {"a document, parameters ignored", false, Document, QStringLiteral("--print"), Document},
      {"only parameters: they are opened", false, QString(), Address, Address},
      {"an address through the extended call", true, Address, QString(), Address},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    // The record of the row before must go, or it would be read as the answer to this one.
    QFile::remove(FRecord);
    EXPECT_TRUE(R.Extended ? ShellOpenEx(0, R.File, R.Parameters) : ShellOpen(0, R.File, R.Parameters));
    EXPECT_EQ(OpenerArgs(), QStringList{R.Expected});
  }
}

TEST_F(Shell, NothingToOpenStartsNothing) {
  const QString Missing = FDir.filePath(QStringLiteral("missing.txt"));
  const struct {
    const char* Name;
    bool Extended;
    QString File;
    QString Parameters;
    win::DWORD Error;
  } Rows[] = {
      {"both empty", false, QString(), QString(), 0},
      {"extended call without a file", true, QString(), QStringLiteral("x"), 0},
      {"a missing file", false, Missing, QString(), win::ERROR_FILE_NOT_FOUND},
      {"a missing file, extended", true, Missing, QStringLiteral("x"), win::ERROR_FILE_NOT_FOUND},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    // Cleared before the call, so an expected 0 shows that the call itself reported no error.
    win::SetLastError(0);
    EXPECT_FALSE(R.Extended ? ShellOpenEx(0, R.File, R.Parameters) : ShellOpen(0, R.File, R.Parameters));
    EXPECT_EQ(win::GetLastError(), R.Error);
  }
  EXPECT_FALSE(OpenShellFolder(0, -1));
  EXPECT_FALSE(OpenShellFolder(0, 107));
  win::SetLastError(0);
  EXPECT_FALSE(OpenShellFolder(0, 42)) << "this system has no shell folders";
  EXPECT_EQ(win::GetLastError(), win::ERROR_FILE_NOT_FOUND);
  // One wait at the end covers the whole test, since any start above would have written this same
  // file.
  EXPECT_EQ(OpenerArgs(300), std::nullopt);
}

TEST_F(Shell, AProgramGetsTheParametersAsOneArgument) {
  // A record apart from the opener's shows that the program was started itself and not handed to
  // the opener.
  const QString ProgramRecord = FDir.filePath(QStringLiteral("program-args.json"));
  const QString Program = MakeProgram(QStringLiteral("handler"), ProgramRecord);
  const QString Address = QStringLiteral("irc://host/#chan ' \"; touch /tmp/x");
  EXPECT_TRUE(ShellOpenEx(0, Program, Address));
  EXPECT_EQ(ReadRecord(ProgramRecord, 10000), QStringList{Address});
  QFile::remove(ProgramRecord);
  EXPECT_TRUE(ShellOpen(0, Program, QString()));
  // Without parameters the program must get no argument at all, not a single empty one.
  EXPECT_EQ(ReadRecord(ProgramRecord, 10000), QStringList());
}

TEST_F(Shell, DownloadedProgramsAndLaunchersAreNotStarted) {
  const QString ProgramRecord = FDir.filePath(QStringLiteral("program-args.json"));
  const QString Program = MakeProgram(QStringLiteral("setup"), ProgramRecord);
  // The launcher has no execute permission, so it is refused for being a launcher with a download
  // mark, not for being a program.
  const QString Launcher = MakeFile(QStringLiteral("game.desktop"), "[Desktop Entry]\nExec=/bin/false\n");
  const QString Document = MakeFile(QStringLiteral("paper.pdf"));
  for (const QString& Path : {Program, Launcher, Document}) MarkAsDownloaded(Path);

  win::SetLastError(0);
  EXPECT_FALSE(ShellOpenEx(0, Program, QStringLiteral("x")));
  EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
  EXPECT_FALSE(ShellOpen(0, Launcher, QString()));
  EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
  // The same launcher as a file address must be recognised too, or the address form would get past
  // the check on the path.
  EXPECT_FALSE(ShellOpenEx(0, QUrl::fromLocalFile(Launcher).toString(), QString())) << "nor as a file address";
  EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
  // Two records are checked because a start could have gone either way: the program directly, or
  // the launcher through the opener.
  EXPECT_EQ(ReadRecord(ProgramRecord, 300), std::nullopt);
  EXPECT_EQ(OpenerArgs(300), std::nullopt);

  // The document carries the same mark, so the mark alone does not stop a file from opening.
  EXPECT_TRUE(ShellOpenEx(0, Document, QString())) << "a downloaded document opens";
  EXPECT_EQ(OpenerArgs(), QStringList{Document});
}

TEST_F(Shell, DownloadMarkReadsBackAsTwoCrLfLines) {
  const QString Saved = MakeFile(QStringLiteral("download.zip"), "PK\x03\x04 main content");
  // Stream text is stored in the code page of the system locale, so the locale is fixed before
  // bytes are compared.
  ASSERT_TRUE(SetSystemLocaleName(QStringLiteral("en-US")));
  EXPECT_TRUE(WriteAlternateStream(Saved, kZoneIdentifierStream, kInternetZoneMark));
  EXPECT_EQ(GetFattr(Saved, kZoneIdentifierStream), QByteArray("[ZoneTransfer]\r\nZoneId=3\r\n"));
  QFile File(Saved);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  // The mark lives beside the content, which has to stay as it was byte for byte.
  EXPECT_EQ(File.readAll(), QByteArray("PK\x03\x04 main content"));
  EXPECT_TRUE(win::IsFromInternet(Saved));
}

TEST_F(Shell, StreamTextIsSplitIntoCrLfLinesInTheAnsiCodePage) {
  const QString Saved = MakeFile(QStringLiteral("file.txt"));
  const struct {
    const char* Name;
    const char* Locale;
    QString Text;
    QByteArray Expected;
  } Rows[] = {
      {"LF", "en-US", QStringLiteral("a\nb"), "a\r\nb\r\n"},
      {"a final break adds no line", "en-US", QStringLiteral("a\r\n"), "a\r\n"},
      {"CR then CR LF", "en-US", QStringLiteral("a\r\r\nb"), "a\r\n\r\nb\r\n"},
      {"LF CR is two breaks", "en-US", QStringLiteral("a\n\rb"), "a\r\n\r\nb\r\n"},
      {"up to the first zero", "en-US", QStringLiteral("a\nb") + QChar(0) + QStringLiteral("c"), "a\r\nb\r\n"},
      {"empty", "en-US", QString(), ""},
      {"Western code page", "fr-FR", QStringLiteral("caf\u00e9"), "caf\xe9\r\n"},
      {"Japanese code page", "ja-JP", QStringLiteral("\u65e5\u672c"), "\x93\xfa\x96\x7b\r\n"},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    ASSERT_TRUE(SetSystemLocaleName(QString::fromLatin1(R.Locale)));
    // The rows write the same stream in turn, so the empty row also shows that the earlier, longer
    // content is replaced.
    EXPECT_TRUE(WriteAlternateStream(Saved, QStringLiteral("Notes"), R.Text));
    QByteArray Stored;
    EXPECT_TRUE(win::ReadFileStream(Saved, QStringLiteral("Notes"), Stored));
    EXPECT_EQ(Stored, R.Expected);
  }
}

TEST_F(Shell, StreamsFailWithoutAFileOrUserAttributes) {
  EXPECT_FALSE(
      WriteAlternateStream(FDir.filePath(QStringLiteral("missing")), kZoneIdentifierStream, kInternetZoneMark));
  // The file exists here, so it is the empty stream name that is refused.
  EXPECT_FALSE(WriteAlternateStream(MakeFile(QStringLiteral("x")), QString(), kInternetZoneMark));

  const QString Mount = FDir.filePath(QStringLiteral("ramfs"));
  ASSERT_TRUE(QDir().mkpath(Mount));
  TChildProcess Child;
  // The mount is made in a child because changing the mount namespace would affect the rest of the
  // test run. It goes away with the child, and the temporary folder can be removed as usual.
  ASSERT_TRUE(Child.StartTestChild(QStringLiteral("stream-on-ramfs"), {Mount}));
  EXPECT_EQ(Child.ReadLine(30000), QByteArray("written=0"));
  EXPECT_EQ(Child.Wait(30000), 0);
}

TEST_F(Shell, RecycleBinTakesFilesAndFolders) {
  const QByteArray SavedDataHome = qgetenv("XDG_DATA_HOME");
  const QString DataHome = FDir.filePath(QStringLiteral("data"));
  ASSERT_TRUE(QDir().mkpath(DataHome));
  // The trash lies below this folder, so the test fills its own and leaves the user's alone.
  qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome));
  const QString File = MakeFile(QStringLiteral("old.txt"));
  const QString Folder = FDir.filePath(QStringLiteral("old folder"));
  // The inner folder shows later that a folder is moved with its contents.
  ASSERT_TRUE(QDir().mkpath(Folder + QStringLiteral("/inner")));

  EXPECT_TRUE(SendToRecycleBin(File));
  EXPECT_TRUE(SendToRecycleBin(Folder));
  EXPECT_FALSE(QFileInfo::exists(File));
  EXPECT_FALSE(QFileInfo::exists(Folder));
  EXPECT_TRUE(QFileInfo::exists(DataHome + QStringLiteral("/Trash/files/old.txt")));
  EXPECT_TRUE(QFileInfo::exists(DataHome + QStringLiteral("/Trash/files/old folder/inner")));
  // Beside the moved file the trash keeps an information file of the same name, which desktops use
  // to restore it.
  EXPECT_TRUE(QFileInfo::exists(DataHome + QStringLiteral("/Trash/info/old.txt.trashinfo")));
  EXPECT_FALSE(SendToRecycleBin(File)) << "gone already";
  EXPECT_FALSE(SendToRecycleBin(QString()));

  // A null array means that the variable was not set, which differs from being set to nothing, so
  // it is removed again instead of being set empty.
  if (SavedDataHome.isNull()) {
    qunsetenv("XDG_DATA_HOME");
  } else {
    qputenv("XDG_DATA_HOME", SavedDataHome);
  }
}

TEST_F(Shell, RenameNeverReplaces) {
  const QString From = MakeFile(QStringLiteral("a.txt"), "A");
  const QString To = FDir.filePath(QStringLiteral("b.txt"));
  EXPECT_TRUE(RenameFileSilently(From, To));
  EXPECT_FALSE(QFileInfo::exists(From));
  EXPECT_TRUE(QFileInfo::exists(To));

  const QString Other = MakeFile(QStringLiteral("c.txt"), "C");
  // A plain POSIX rename would replace the existing file without a word. Here the call has to fail
  // and leave both files, which the checks below confirm by content and by name.
  EXPECT_FALSE(RenameFileSilently(Other, To));
  QFile Kept(To);
  ASSERT_TRUE(Kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(Kept.readAll(), QByteArray("A"));
  EXPECT_TRUE(QFileInfo::exists(Other));
  EXPECT_FALSE(RenameFileSilently(FDir.filePath(QStringLiteral("missing")), FDir.filePath(QStringLiteral("d"))));
}

TEST(ShellNames, ComputerAndUserNamesAgreeWithTheSystemTools) {
  const TToolResult Host = RunTool(QStringLiteral("/usr/bin/hostname"), {});
  ASSERT_TRUE(Host.finished && Host.exitCode == 0);
  const QString HostName = QString::fromLocal8Bit(Host.output.trimmed());
  // The computer name is the first label of the host name, cut to 15 characters and in upper case:
  // "workstation-number-7.lan" would give "WORKSTATION-NUM".
  EXPECT_EQ(GetComputerNameText(), HostName.section(u'.', 0, 0).left(15).toUpper());

  const TToolResult User = RunTool(QStringLiteral("/usr/bin/id"), {QStringLiteral("-un")});
  ASSERT_TRUE(User.finished && User.exitCode == 0);
  EXPECT_EQ(GetWindowsUserName(), QString::fromLocal8Bit(User.output.trimmed()));

  // There are no drive letters here, so the label is empty.
  EXPECT_EQ(GetVolumeLabel(u'C'), QString());
}
