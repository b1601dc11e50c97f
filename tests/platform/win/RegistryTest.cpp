/*
 * Exercises a registry kept in hive files, from value types and key paths to competing writers and
 * damaged files. The fixture points the registry root, which the whole process shares, into a
 * fresh temporary folder for each test. Values written through a TRegistryKey wait in that key
 * until it closes, so the tests close the writer, or let it leave its scope, before they look
 * through another key or at the file itself. TDamageReports listens for damaged hives while it
 * lives and hands over what it heard.
 */
#include "platform/win/Registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win/DamagedFiles.h"
#include "platform/win/LastError.h"

namespace {

using namespace win;

// Every test works on hives in its own empty folder.
class RegistryTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDir.isValid());
    FRoot = FDir.filePath(QStringLiteral("registry"));
    // The root folder is named here but not made. The first write creates it, and a test that
    // plants its own hive file must call mkpath first.
    SetRegistryRoot(FRoot);
  }
  // An empty root brings back the default one. This runs before FDir is destroyed and takes the
  // folder with it.
  void TearDown() override { SetRegistryRoot(QString()); }

  QString HiveFile(const char* aName) const { return FRoot + u'/' + QLatin1String(aName); }

  // A file that is missing or can't be opened reads as empty, so a comparison with expected text
  // then fails.
  static QByteArray ReadFile(const QString& aPath) {
    QFile File(aPath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }

  QTemporaryDir FDir;
  QString FRoot;
};

TEST_F(RegistryTest, ValuesKeepTheirTypesSizesAndDataThroughTheHiveFile) {
  {
    // The block ends the writer's life, which closes the key and saves its values. The reads below
    // therefore get what went through the hive file.
    TRegistryKey Key;
    // Backslashes at both ends of a path are dropped. The key is found again below without them
    // and in different case.
    ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\instance1\\"), true));
    EXPECT_TRUE(Key.WriteString(QStringLiteral("VisualStyleName"), QStringLiteral("Glow \u00e9\u4e2d")));
    EXPECT_TRUE(Key.WriteExpandString(QStringLiteral("Path"), QStringLiteral("%HOME%/x")));
    EXPECT_TRUE(Key.WriteInteger(QStringLiteral("CEFUserAgentIdx"), -5));
    // The length is given because the data holds a zero byte, at which a plain C string would end.
    EXPECT_TRUE(Key.WriteBinaryData(QStringLiteral("CEFLastDeleteCache"), QByteArray("\x01\x00\x02", 3)));
    EXPECT_TRUE(Key.WriteString(QString(), QStringLiteral("default value")));
    // WriteValue stores the raw bytes under the given type without checking that they fit it, so a
    // REG_DWORD of two bytes is possible.
    EXPECT_TRUE(Key.WriteValue(QStringLiteral("Odd"), REG_DWORD, QByteArray("\x01\x02", 2)));
  }
  TRegistryKey Key;
  ASSERT_TRUE(Key.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("software\\QUILLMERE\\Instance1")));
  // Names come back in the order they were written and in their original case. The default value
  // is listed under its empty name.
  EXPECT_EQ(Key.GetValueNames(), (QStringList{QStringLiteral("VisualStyleName"), QStringLiteral("Path"),
                                              QStringLiteral("CEFUserAgentIdx"), QStringLiteral("CEFLastDeleteCache"),
                                              QString(), QStringLiteral("Odd")}));

  struct TRow {
    const char* Name;
    DWORD Type;
    int Size;
  };
  // A text takes 2 * (characters + 1) bytes: "%HOME%/x" has 8 characters, hence 18, and "default
  // value" has 13, hence 28. A missing value answers REG_NONE and -1, so a size of 0 stays free
  // for a value that exists but is empty.
  const TRow Rows[] = {
      {"visualstylename", REG_SZ, 16},  // 7 characters and the terminating zero, as UTF-16
      {"Path", REG_EXPAND_SZ, 18},
      {"CEFUserAgentIdx", REG_DWORD, 4},
      {"CEFLastDeleteCache", REG_BINARY, 3},
      {"", REG_SZ, 28},
      {"Odd", REG_DWORD, 2},
      {"Missing", REG_NONE, -1},
  };
  for (const TRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    EXPECT_EQ(Key.GetDataType(QLatin1String(Row.Name)), Row.Type);
    EXPECT_EQ(Key.GetDataSize(QLatin1String(Row.Name)), Row.Size);
    EXPECT_EQ(Key.ValueExists(QLatin1String(Row.Name)), Row.Size >= 0);
  }

  QString Text;
  EXPECT_TRUE(Key.ReadString(QStringLiteral("VisualStyleName"), Text));
  EXPECT_EQ(Text, QStringLiteral("Glow \u00e9\u4e2d"));
  EXPECT_TRUE(Key.ReadString(QStringLiteral("Path"), Text));
  EXPECT_EQ(Text, QStringLiteral("%HOME%/x"));  // not expanded
  EXPECT_TRUE(Key.ReadString(QString(), Text));
  EXPECT_EQ(Text, QStringLiteral("default value"));
  qint32 Number = 0;
  EXPECT_TRUE(Key.ReadInteger(QStringLiteral("CEFUserAgentIdx"), Number));
  EXPECT_EQ(Number, -5);
  DWORD Unsigned = 0;
  EXPECT_TRUE(Key.ReadDWord(QStringLiteral("CEFUserAgentIdx"), Unsigned));
  // The same four bytes read without a sign: 0x100000000 - 5 is 0xFFFFFFFB.
  EXPECT_EQ(Unsigned, 0xFFFFFFFBu);
  QByteArray Data;
  EXPECT_TRUE(Key.ReadBinaryData(QStringLiteral("CEFLastDeleteCache"), Data));
  EXPECT_EQ(Data, QByteArray("\x01\x00\x02", 3));

  // Reads of another type fail and leave the target alone.
  Number = 77;
  Text = QStringLiteral("kept");
  EXPECT_FALSE(Key.ReadInteger(QStringLiteral("VisualStyleName"), Number));
  EXPECT_FALSE(Key.ReadInteger(QStringLiteral("Odd"), Number));  // a DWORD of two bytes
  EXPECT_FALSE(Key.ReadString(QStringLiteral("CEFUserAgentIdx"), Text));
  EXPECT_FALSE(Key.ReadInteger(QStringLiteral("Missing"), Number));
  // The last error belongs to the read just above, of the missing value, so no other call may come
  // between them.
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(Number, 77);
  EXPECT_EQ(Text, QStringLiteral("kept"));
}

TEST_F(RegistryTest, TextsEndAtTheirFirstZeroCharacter) {
  {
    TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("K"), true));
    // Read as little-endian UTF-16, the eight bytes are 'a', 'b', a zero and 'c'. The text ends
    // before the zero, so 'c' is never seen.
    QByteArray Raw("a\0b\0\0\0c\0", 8);
    ASSERT_TRUE(Key.WriteValue(QStringLiteral("S"), REG_SZ, Raw));
    // Three bytes make one whole character, 'x', and half of another. The odd byte is dropped, and
    // the missing terminating zero does no harm.
    ASSERT_TRUE(Key.WriteValue(QStringLiteral("Odd"), REG_SZ, QByteArray("x\0y", 3)));
  }
  TRegistryKey Key;
  ASSERT_TRUE(Key.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("K")));
  QString Text;
  EXPECT_TRUE(Key.ReadString(QStringLiteral("S"), Text));
  EXPECT_EQ(Text, QStringLiteral("ab"));
  EXPECT_TRUE(Key.ReadString(QStringLiteral("Odd"), Text));
  EXPECT_EQ(Text, QStringLiteral("x"));
}

TEST_F(RegistryTest, OpeningFollowsExistenceCreationAndAccess) {
  TRegistryKey Key;
  EXPECT_FALSE(Key.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("\\Software\\Quillmere\\")));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere"), false));
  EXPECT_FALSE(QFile::exists(HiveFile("user.hive")));  // looking creates nothing
  // The empty path names the root key itself, which exists even while there is no hive file.
  EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, QString()));
  EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("Software")));

  ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere\\instance3"), true));
  EXPECT_EQ(Key.CurrentPath(), QStringLiteral("Software\\Quillmere\\instance3"));
  EXPECT_TRUE(Key.CloseKey());
  EXPECT_FALSE(Key.IsOpen());
  // Creating instance3 also created the keys above it, so "Software\Quillmere" exists without
  // having been opened for itself.
  EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("\\SOFTWARE\\quillmere\\")));
  EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere\\instance3\\")));
  // The roots share no keys: what was created under the current user is not seen under the other
  // two.
  EXPECT_FALSE(RegKeyExists(HKEY_LOCAL_MACHINE, QStringLiteral("Software")));
  EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, QStringLiteral("Software")));

  // Empty segments and over-long names are no key names.
  EXPECT_FALSE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\\\Quillmere"), true));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
  // Key names in the registry may have at most 255 characters, and this one has 256.
  EXPECT_FALSE(Key.OpenKey(HKEY_CURRENT_USER, QString(256, u'k'), true));
  // This handle is none of the roots the registry knows, and asking for creation doesn't change
  // that.
  EXPECT_FALSE(Key.OpenKey(static_cast<HKEY>(0x80000009), QStringLiteral("x"), true));

  ASSERT_TRUE(Key.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere")));
  EXPECT_TRUE(Key.IsReadOnly());
  // A key opened for reading refuses the write at once, not at closing, and doesn't show the
  // refused value as its own either.
  EXPECT_FALSE(Key.WriteInteger(QStringLiteral("ConfigurationInstance"), 3));
  EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(Key.ValueExists(QStringLiteral("ConfigurationInstance")));
}

TEST_F(RegistryTest, ChangesReachTheHiveOnlyWhenTheKeyCloses) {
  TRegistryKey Writer;
  ASSERT_TRUE(Writer.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere"), true));
  ASSERT_TRUE(Writer.WriteInteger(QStringLiteral("ConfigurationInstance"), 2));
  ASSERT_TRUE(Writer.WriteString(QStringLiteral("Gone"), QStringLiteral("soon")));
  // Value names are compared without regard to case, so "gone" removes "Gone" and the second
  // delete finds nothing left.
  ASSERT_TRUE(Writer.DeleteValue(QStringLiteral("gone")));
  EXPECT_FALSE(Writer.DeleteValue(QStringLiteral("Gone")));
  EXPECT_TRUE(Writer.ValueExists(QStringLiteral("ConfigurationInstance")));  // the key sees its own writes

  TRegistryKey Reader;
  // Opening for writing created the key in the hive straight away, so the reader can open it. Only
  // the values are still held back.
  ASSERT_TRUE(Reader.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere")));
  EXPECT_FALSE(Reader.ValueExists(QStringLiteral("ConfigurationInstance")));
  Reader.CloseKey();

  EXPECT_TRUE(Writer.CloseKey());
  // The key is opened again after the writer's close, because that is the moment from which the
  // value must be visible.
  ASSERT_TRUE(Reader.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere")));
  qint32 Value = 0;
  EXPECT_TRUE(Reader.ReadInteger(QStringLiteral("ConfigurationInstance"), Value));
  EXPECT_EQ(Value, 2);
  EXPECT_FALSE(Reader.ValueExists(QStringLiteral("Gone")));
}

TEST_F(RegistryTest, TwoKeysOpenAtOnceBothKeepTheirChanges) {
  TRegistryKey First;
  TRegistryKey Second;
  ASSERT_TRUE(First.OpenKey(HKEY_CURRENT_USER, QStringLiteral("A"), true));
  ASSERT_TRUE(Second.OpenKey(HKEY_CURRENT_USER, QStringLiteral("A"), true));
  ASSERT_TRUE(First.WriteInteger(QStringLiteral("One"), 1));
  ASSERT_TRUE(Second.WriteInteger(QStringLiteral("Two"), 2));
  ASSERT_TRUE(Second.WriteInteger(QStringLiteral("Shared"), 22));
  ASSERT_TRUE(First.WriteInteger(QStringLiteral("Shared"), 11));
  // Closing merges the key's own changes into the hive as it is now. If it wrote back everything
  // the key knew at opening, First would erase "Two", which it never saw.
  EXPECT_TRUE(Second.CloseKey());
  EXPECT_TRUE(First.CloseKey());  // closed last, so its "Shared" wins

  TRegistryKey Reader;
  ASSERT_TRUE(Reader.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("A")));
  qint32 One = 0, Two = 0, Shared = 0;
  EXPECT_TRUE(Reader.ReadInteger(QStringLiteral("One"), One));
  EXPECT_TRUE(Reader.ReadInteger(QStringLiteral("Two"), Two));
  EXPECT_TRUE(Reader.ReadInteger(QStringLiteral("Shared"), Shared));
  EXPECT_EQ(One + Two, 3);
  EXPECT_EQ(Shared, 11);
}

TEST_F(RegistryTest, WritersOnManyThreadsLoseNoUpdate) {
  constexpr int kThreads = 4;
  constexpr int kWritesEach = 25;
  std::vector<std::thread> Threads;
  for (int t = 0; t < kThreads; ++t) {
    // The thread number is captured by value because the loop changes it while the threads run.
    Threads.emplace_back([t] {
      for (int i = 0; i < kWritesEach; ++i) {
        TRegistryKey Key;
        // Each round opens, writes one value and closes at the end of the scope, so 4 * 25 = 100
        // saves compete for one hive. A thread that can't open the key gives up, and the count at
        // the end then falls short.
        if (!Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Busy"), true)) return;
        EXPECT_TRUE(Key.WriteInteger(QStringLiteral("T%1-%2").arg(t).arg(i), i));
      }
    });
  }
  for (std::thread& Thread : Threads) Thread.join();
  TRegistryKey Reader;
  ASSERT_TRUE(Reader.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("Busy")));
  // The names run from "T0-0" to "T3-24" without repeats, so a save that overwrote another
  // thread's would show as fewer than 100.
  EXPECT_EQ(Reader.GetValueNames().size(), kThreads * kWritesEach);
}

TEST_F(RegistryTest, KeysEnumerateAndDeleteWithTheirSubKeys) {
  // "Quillmere2" begins with the name of the key deleted below, to prove that whole path segments
  // are compared and not just leading text. "Deep" lies one level further down, to prove that its
  // parent's deletion reaches it.
  for (const char* Path : {"Software\\Quillmere\\instance1", "Software\\Quillmere\\instance2\\Deep",
                           "Software\\Other", "Software\\Quillmere2"}) {
    TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QLatin1String(Path), true));
    ASSERT_TRUE(Key.WriteInteger(QStringLiteral("v"), 1));
  }
  TRegistryKey Key;
  ASSERT_TRUE(Key.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere")));
  // Only direct subkeys are listed, so "Deep" doesn't appear, nor does "Quillmere2", which is a
  // sibling.
  EXPECT_EQ(Key.GetKeyNames(), (QStringList{QStringLiteral("instance1"), QStringLiteral("instance2")}));
  EXPECT_TRUE(Key.HasSubKeys());
  // A key object may be opened again while still open, and it then stands for the new path.
  ASSERT_TRUE(Key.OpenKeyReadOnly(HKEY_CURRENT_USER, QString()));
  EXPECT_EQ(Key.GetKeyNames(), QStringList{QStringLiteral("Software")});
  Key.CloseKey();

  EXPECT_TRUE(RegDeleteKey(HKEY_CURRENT_USER, QStringLiteral("\\software\\quillmere\\")));
  EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere\\instance2\\Deep")));
  EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere2")));
  EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Other")));
  EXPECT_FALSE(RegDeleteKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere")));
  EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
  // The empty path would mean the root key, which can't be deleted.
  EXPECT_FALSE(RegDeleteKey(HKEY_CURRENT_USER, QString()));
}

TEST_F(RegistryTest, WritesToAKeyDeletedMeanwhileGoNowhere) {
  TRegistryKey Key;
  ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere\\instance4"), true));
  ASSERT_TRUE(RegDeleteKey(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere")));
  // The write succeeds because it is merely held in the key. The loss shows at CloseKey, which
  // finds the key gone and must not bring it back, so a caller that needs to know whether its data
  // was saved has to check that result.
  ASSERT_TRUE(Key.WriteInteger(QStringLiteral("x"), 1));
  EXPECT_FALSE(Key.CloseKey());
  EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("Software\\Quillmere\\instance4")));
}

TEST_F(RegistryTest, EachRootHasItsOwnPrivateHiveFile) {
  for (HKEY Root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_CLASSES_ROOT}) {
    TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(Root, QStringLiteral(".pdf"), true));
    // The value is the root's own number, so a mix-up between hives would show when one is read
    // back.
    ASSERT_TRUE(Key.WriteString(QStringLiteral("Content Type"), QString::number(Root)));
  }
  for (const char* Name : {"user.hive", "machine.hive", "classes.hive"}) {
    SCOPED_TRACE(Name);
    struct stat Info {};
    ASSERT_EQ(::stat(QFile::encodeName(HiveFile(Name)).constData(), &Info), 0);
    // The mask drops the file type bits. What remains, 0600, lets only the owner read and write
    // the hive.
    EXPECT_EQ(Info.st_mode & 0777, 0600u);
  }
  struct stat Folder {};
  ASSERT_EQ(::stat(QFile::encodeName(FRoot).constData(), &Folder), 0);
  EXPECT_EQ(Folder.st_mode & 0777, 0700u);
  TRegistryKey Key;
  ASSERT_TRUE(Key.OpenKeyReadOnly(HKEY_CLASSES_ROOT, QStringLiteral(".pdf")));
  QString Text;
  EXPECT_TRUE(Key.ReadString(QStringLiteral("content type"), Text));
  EXPECT_EQ(Text, QString::number(HKEY_CLASSES_ROOT));
  // Nothing but the hives and their locks is left in the folder: no temporary file.
  QStringList Entries = QDir(FRoot).entryList(QDir::Files | QDir::Hidden);
  Entries.sort();
  // The lock files stay beside their hives after use. Hidden files are listed too, so that a
  // leftover with a leading dot would not go unnoticed.
  EXPECT_EQ(Entries, (QStringList{QStringLiteral("classes.hive"), QStringLiteral("classes.hive.lock"),
                                  QStringLiteral("machine.hive"), QStringLiteral("machine.hive.lock"),
                                  QStringLiteral("user.hive"), QStringLiteral("user.hive.lock")}));
}

// What the program is told of damaged files while a test runs.
class TDamageReports {
 public:
  // Path is where the hive stood, and KeptAs is the name under which the damaged file is kept.
  struct TReport {
    QString Path;
    QString KeptAs;
  };
  TDamageReports() {
    // The handler holds a pointer to this object, which is why copying is forbidden and why the
    // destructor must take the handler away again.
    SetDamagedFileHandler(
        [this](const QString& aPath, const QString& aKeptAs) { FReports.push_back({aPath, aKeptAs}); });
  }
  ~TDamageReports() { SetDamagedFileHandler({}); }
  TDamageReports(const TDamageReports&) = delete;
  TDamageReports& operator=(const TDamageReports&) = delete;
  // Handing the list over also empties it, so the next call returns only reports that came after
  // this one.
  std::vector<TReport> Take() { return std::exchange(FReports, {}); }

 private:
  std::vector<TReport> FReports;
};

TEST_F(RegistryTest, ADamagedHiveIsKeptAsideReportedOnceAndTheHiveStartsAfresh) {
  enum class TMake { Text, Pipe, Huge };
  struct TCase {
    const char* Name;
    TMake Make;
    QByteArray Text;
  };
  // Several text cases are well-formed JSON with a single fault: data that isn't Base64, keys "A"
  // and "a", which are one key when case is ignored, a type of -1, or version 2 where the others
  // say 1. One such fault is enough to reject the whole file.
  const TCase Cases[] = {
      {"not JSON", TMake::Text, QByteArray("not json at all")},
      {"bad Base64", TMake::Text,
       QByteArray(R"({"format":"Quillmere registry hive","version":1,"keys":[{"path":"A","values":[{"name":"v","type":4,"data":"!!"}]}]})")},
      {"a key twice", TMake::Text,
       QByteArray(R"({"format":"Quillmere registry hive","version":1,"keys":[{"path":"A","values":[]},{"path":"a","values":[]}]})")},
      {"negative type", TMake::Text,
       QByteArray(R"({"format":"Quillmere registry hive","version":1,"keys":[{"path":"A","values":[{"name":"v","type":-1,"data":""}]}]})")},
      {"unknown version", TMake::Text, QByteArray(R"({"format":"Quillmere registry hive","version":2,"keys":[]})")},
      {"a pipe in its place", TMake::Pipe, QByteArray()},
      {"far too large", TMake::Huge, QByteArray()},
  };
  ASSERT_TRUE(QDir().mkpath(FRoot));
  TDamageReports Reports;
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const QString Hive = HiveFile("user.hive");
    if (Case.Make == TMake::Pipe) {
      // Opening a pipe to read normally waits for a writer. None ever comes here, so the hive code
      // has to turn the pipe away without waiting or the test would hang.
      ASSERT_EQ(::mkfifo(QFile::encodeName(Hive).constData(), 0600), 0);
    } else if (Case.Make == TMake::Huge) {
      QFile Huge(Hive);  // sparse: costs no disk
      ASSERT_TRUE(Huge.open(QIODevice::WriteOnly) && Huge.resize(65 * 1024 * 1024));
    } else {
      QFile File(Hive);
      ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // The file closes at the end of this block, which puts the text on disk before the registry
      // looks at it.
      File.write(Case.Text);
    }
    struct stat Damaged {};
    // The inode number is remembered because a rename keeps it and a copy doesn't. lstat looks at
    // the entry without opening it, so it works for the pipe as well.
    ASSERT_EQ(::lstat(QFile::encodeName(Hive).constData(), &Damaged), 0);

    // Saving works again, into a new hive.
    {
      TRegistryKey Key;
      // This open meets the damaged file, moves it aside and then creates "B" in an empty hive.
      ASSERT_TRUE(Key.OpenKey(HKEY_CURRENT_USER, QStringLiteral("B"), true));
      EXPECT_TRUE(Key.WriteInteger(QStringLiteral("v"), 7));
      EXPECT_TRUE(Key.CloseKey());
    }
    TRegistryKey Reopened;
    qint32 Value = 0;
    ASSERT_TRUE(Reopened.OpenKeyReadOnly(HKEY_CURRENT_USER, QStringLiteral("B")));
    EXPECT_TRUE(Reopened.ReadInteger(QStringLiteral("v"), Value));
    EXPECT_EQ(Value, 7);
    EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("A"))) << "nothing of the damaged hive is taken";

    // Told once; the damaged file is still there, beside the new one, untouched.
    const auto Told = Reports.Take();
    // Writing, reading again and asking for "A" have all happened by now, and still there must be
    // just one report.
    ASSERT_EQ(Told.size(), 1u);
    EXPECT_EQ(Told[0].Path, Hive);
    EXPECT_TRUE(Told[0].KeptAs.startsWith(Hive + QStringLiteral(".damaged-"))) << Told[0].KeptAs.toStdString();
    struct stat Kept {};
    ASSERT_EQ(::lstat(QFile::encodeName(Told[0].KeptAs).constData(), &Kept), 0);
    EXPECT_EQ(Kept.st_ino, Damaged.st_ino);
    if (Case.Make == TMake::Text) {
      EXPECT_EQ(ReadFile(Told[0].KeptAs), Case.Text);
    }
    // Both files must go before the next round, as mkfifo fails when the name is already taken.
    ASSERT_TRUE(QFile::remove(Told[0].KeptAs));
    ASSERT_TRUE(QFile::remove(Hive));
  }
}

TEST_F(RegistryTest, AReaderSetsADamagedHiveAsideToo) {
  ASSERT_TRUE(QDir().mkpath(FRoot));
  QFile File(HiveFile("user.hive"));
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  // The JSON breaks off after the first name, like a file that was only partly written.
  File.write("{\"format\":");
  File.close();
  TDamageReports Reports;
  TRegistryKey Key;
  EXPECT_TRUE(Key.OpenKeyReadOnly(HKEY_CURRENT_USER, QString())) << "the root key of an empty hive";
  EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, QStringLiteral("A")));
  const auto Told = Reports.Take();
  ASSERT_EQ(Told.size(), 1u) << "the second reader finds nothing damaged";
  EXPECT_EQ(ReadFile(Told[0].KeptAs), QByteArray("{\"format\":"));
  // A reader only moves the damaged file away. No new hive appears until something is saved.
  EXPECT_FALSE(QFile::exists(HiveFile("user.hive")));
}

TEST_F(RegistryTest, TheDefaultRootIsInTheXdgConfigHome) {
  // qgetenv gives a null array for a variable that isn't set and an empty one for a variable set
  // to nothing, so the end of the test can restore either state.
  const QByteArray Saved = qgetenv("XDG_CONFIG_HOME");
  const QString Config = FDir.filePath(QStringLiteral("config"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config));
  // This undoes the fixture's root, so that the default is worked out from the variable just set.
  SetRegistryRoot(QString());
  EXPECT_EQ(RegistryRoot(), Config + QStringLiteral("/Quillmere/registry"));
  if (Saved.isNull()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", Saved);
}

}  // namespace
