// The .eml jobs of email.db: 200 real and made-up messages imported, exported byte
// for byte under unique names and imported again without duplicates, with their
// progress, the stop request, and what goes wrong with folders and files.
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/win/Messages.h"
#include "storage/messages/EmailDBTestSupport.h"
#include "storage/messages/uEmlFiles.h"
#include "storage/messages/uMessageDBMessages.h"
#include "support/ReplyWindow.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// With 200 messages there are two to each percent, so the progress can pass through every value
// from 0 to 100. With fewer than 100, one report per message could not reach them all.
constexpr int kMessageCount = 200;
const QString kPythonMail = QStringLiteral("/usr/lib/python3.11/test/test_email/data/");

class EmlJobs : public EmailDBTest {
 protected:
  // The base class goes first, as the account and its inbox are created in the database it sets
  // up.
  void SetUp() override {
    EmailDBTest::SetUp();
    ASSERT_TRUE(source.isValid());
    ASSERT_TRUE(target.isValid());
    account = AddAccount();
    inbox = FolderOf(account, EMAIL_FOLDER_INBOX);
  }
  // Runs an import of aDirectory into aFolderID; the done reply's WPARAM.
  int Import(const QString& aDirectory, int aFolderID) {
    // The posted message has room only for the reply window and the folder ID, so the directory is
    // handed over beforehand, while no job is running.
    thread->SetPath(aDirectory);
    // Drops what the last job sent. Await() then cannot take an old done reply for this one, and
    // Progress() afterwards covers this job alone.
    window.Clear();
    win::PostThreadMessage(thread->ThreadID(), EMAILDB_IMPORT_MSG, static_cast<win::WPARAM>(window.Handle()),
                           aFolderID);
    return window.Await(EMAILDB_IMPORT_DONE_MSG, 60000);
  }
  int Export(const QString& aDirectory, int aFolderID) {
    thread->SetPath(aDirectory);
    window.Clear();
    win::PostThreadMessage(thread->ThreadID(), EMAILDB_EXPORT_MSG, static_cast<win::WPARAM>(window.Handle()),
                           aFolderID);
    return window.Await(EMAILDB_EXPORT_DONE_MSG, 60000);
  }
  // Keeps the values in the order they were recorded, repeats included, so a comparison with
  // ZeroToHundred() also fails on a percent sent twice or out of order.
  std::vector<int> Progress() const {
    std::vector<int> Values;
    for (const TRecordedMessage& Msg : window.MessagesOf(EMAILDB_PROGRESS_MSG)) Values.push_back(int(Msg.WParam));
    return Values;
  }
  // Counts over all folders, so a message stored in the wrong one is noticed too.
  int Stored() { return CliValue(QStringLiteral("SELECT count(*) FROM messages;")).toInt(); }
  void Write(const QString& aName, const QByteArray& aText) {
    QFile File(source.filePath(aName));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(aText);
  }
  // The Python test suite's messages that are distinct by the duplicate key, then
  // messages of our own up to 200; among ours three whose names clash once cleaned
  // and two with a subject too long for a file name.
  void WriteFixture() {
    QSet<QString> Keys;
    int Written = 0;
    // Sorting by name makes each run keep the same file out of a group of duplicates.
    const QStringList Names = QDir(kPythonMail).entryList({QStringLiteral("msg_*.txt")}, QDir::Files, QDir::Name);
    ASSERT_GE(Names.size(), 40) << "libpython3.11-testsuite";
    for (const QString& Name : Names) {
      QFile File(kPythonMail + Name);
      ASSERT_TRUE(File.open(QIODevice::ReadOnly));
      const QByteArray Text = File.readAll();
      const auto Article = Model().FromText(Text);
      if (!Article) continue;
      const TArticleFields F = Model().Fields(*Article);
      // Mirrors what the import compares when there is no server ID. The separator keeps fields
      // from running together: without it "ab" + "c" and "a" + "bc" would give the same key.
      const QString Key = F.Subject + u'\x1' + F.FromAddress + u'\x1' + TDatabaseThread::DateTimeToDBText(F.Date);
      if (Keys.contains(Key)) continue;
      Keys.insert(Key);
      // Swaps the extension, msg_01.txt becoming msg_01.eml, because the import passes over files
      // that do not end in .eml.
      Write(Name.chopped(4) + QStringLiteral(".eml"), Text);
      ++Written;
    }
    // 23 characters repeated 14 times make 322, or 336 bytes in UTF-8 since Ü takes two, well past
    // a file name's 255.
    const QString Long = QStringLiteral("Überlange Betreffzeile ").repeated(14);
    // The subjects differ before cleaning and shortening, so the duplicate check keeps all five.
    // The long pair differs only in its last character, which shortening cuts off, so those names
    // clash as well.
    const QList<QByteArray> Ours = {
        MakeEml(u"Status?"_s, u"Ann <ann@example.test>"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"one"_s),
        MakeEml(u"Status*"_s, u"Ann <ann@example.test>"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"two"_s),
        MakeEml(u"Status"_s, u"Ann <ann@example.test>"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"three"_s),
        MakeEml(Long, u"Bob <bob@example.test>"_s, u"Mon, 02 Jan 2023 11:00:00 +0000"_s, u"long one"_s),
        MakeEml(Long + u'!', u"Bob <bob@example.test>"_s, u"Mon, 02 Jan 2023 11:00:00 +0000"_s, u"long two"_s),
    };
    for (const QByteArray& Text : Ours) Write(QStringLiteral("ours-%1.eml").arg(Written++), Text);
    for (int I = 0; Written < kMessageCount; ++I) {
      Write(QStringLiteral("made-%1.eml").arg(Written++),
            MakeEml(QStringLiteral("Made message %1").arg(I), QStringLiteral("Cy <cy@example.test>"),
                    QStringLiteral("Tue, 03 Jan 2023 10:%1:00 +0000").arg(I % 60, 2, 10, QLatin1Char('0')),
                    QStringLiteral("body %1").arg(I)));
    }
  }
  // Sorted by content because the export chooses its own names. Comparing two sorted lists ignores
  // names but still notices a lost, changed or doubled message; an unreadable file makes the list
  // shorter.
  static QList<QByteArray> Contents(const QString& aDirectory) {
    QList<QByteArray> All;
    for (const QFileInfo& Info : QDir(aDirectory).entryInfoList(QDir::Files)) {
      QFile File(Info.absoluteFilePath());
      if (File.open(QIODevice::ReadOnly)) All << File.readAll();
    }
    std::sort(All.begin(), All.end());
    return All;
  }

  QTemporaryDir source;
  QTemporaryDir target;
  TReplyWindow window;
  int account = 0;
  int inbox = 0;
};

std::vector<int> ZeroToHundred() {
  std::vector<int> Values(101);
  for (int I = 0; I <= 100; ++I) Values[static_cast<std::size_t>(I)] = I;
  return Values;
}

}  // namespace

TEST_F(EmlJobs, TwoHundredMessagesGoInComeOutByteForByteAndComeBackWithoutDuplicates) {
  WriteFixture();
  // Proves that no fixture file overwrote another, which the counts below depend on.
  ASSERT_EQ(QDir(source.path()).entryList(QDir::Files).size(), kMessageCount);
  EXPECT_EQ(Import(source.path(), inbox), 1);
  EXPECT_EQ(Progress(), ZeroToHundred());
  EXPECT_EQ(Stored(), kMessageCount);
  EXPECT_EQ(thread->LastJobReport().Done, kMessageCount);
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
  EXPECT_EQ(CliValue(QStringLiteral("SELECT count(*) FROM messages WHERE msg_read=0 AND msg_uid='';")),
            QString::number(kMessageCount))
      << "unread, no server id";

  EXPECT_EQ(Export(target.path(), inbox), 1);
  EXPECT_EQ(Progress(), ZeroToHundred());
  const QStringList Files = QDir(target.path()).entryList(QDir::Files);
  ASSERT_EQ(Files.size(), kMessageCount);
  EXPECT_EQ(Contents(target.path()), Contents(source.path()));
  for (const QString& Name : Files) {
    EXPECT_TRUE(Name.endsWith(QStringLiteral(".eml"))) << Name.toStdString();
    // Measured in bytes, not characters, as the file system's limit is; an umlaut counts twice.
    EXPECT_LE(Name.toUtf8().size(), kMaxFileNameBytes) << Name.toStdString();
  }
  // "Status?", "Status*" and "Status" from the same sender at the same time: one
  // name once cleaned.
  const auto Clashing =
      std::count_if(Files.begin(), Files.end(), [](const QString& aName) { return aName.startsWith(u"Status Ann"_s); });
  // Cleaning removes "?" and "*", so one file gets the plain name and the other two get (1) and
  // (2).
  EXPECT_EQ(Clashing, 3);
  EXPECT_TRUE(std::any_of(Files.begin(), Files.end(), [](const QString& N) { return N.endsWith(u" (1).eml"_s); }));
  EXPECT_TRUE(std::any_of(Files.begin(), Files.end(), [](const QString& N) { return N.endsWith(u" (2).eml"_s); }));
  const auto Long = std::count_if(Files.begin(), Files.end(),
                                  [](const QString& N) { return N.startsWith(u"Überlange Betreffzeile"_s); });
  EXPECT_EQ(Long, 2) << "both long subjects written, shortened";

  // Finding only duplicates is still a success: the import answers 1 although it stores nothing
  // new.
  EXPECT_EQ(Import(target.path(), inbox), 1);
  EXPECT_EQ(Stored(), kMessageCount) << "messages without a server id are compared by subject, sender and date";
}

TEST_F(EmlJobs, AStopDuringAnImportEndsItAfterTheCurrentFileAndAStopWhileIdleIsIgnored) {
  for (int I = 0; I < 5; ++I) {
    Write(QStringLiteral("m%1.eml").arg(I), MakeEml(QStringLiteral("m%1").arg(I), u"a@example.test"_s,
                                                    u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s));
  }
  thread->SetStopProcessing(true);  // idle: ignored
  EXPECT_FALSE(thread->StopProcessing());
  // The hook makes the request while the job is running, just before a file is read, which is when
  // a stop is accepted.
  Model().BeforeFileRead = [this] { thread->SetStopProcessing(true); };
  EXPECT_EQ(Import(source.path(), inbox), 0);
  // The stop comes before the first read, yet that file is still read and stored. Only then does
  // the job end, answering 0.
  EXPECT_EQ(Model().FilesRead.load(), 1);
  EXPECT_EQ(Stored(), 1);
  EXPECT_FALSE(thread->StopProcessing()) << "cleared at the job's end";
  EXPECT_EQ(thread->Status(), THREAD_STATUS_IDLE);
  Model().BeforeFileRead = nullptr;
  EXPECT_EQ(Import(source.path(), inbox), 1) << "the next job runs";
  // The message stored by the stopped import is recognised as a duplicate and the other four are
  // added: 1 + 4 = 5.
  EXPECT_EQ(Stored(), 5);
}

TEST_F(EmlJobs, MissingDirectoriesFoldersAndUnreadableFilesAreFailures) {
  const QString Missing = source.filePath(QStringLiteral("missing"));
  EXPECT_EQ(Export(Missing, inbox), 0);
  EXPECT_TRUE(Progress().empty()) << "answered at once";
  EXPECT_EQ(Import(Missing, inbox), 0);
  // Nothing has been stored yet, so the export has no messages to write and target stays empty for
  // the import on the next line.
  EXPECT_EQ(Export(target.path(), inbox), 0) << "an empty folder";
  EXPECT_EQ(Import(target.path(), inbox), 0) << "a directory without .eml files";

  Write(QStringLiteral("a.eml"), MakeEml(u"a"_s, u"a@example.test"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s));
  Write(QStringLiteral("b.eml"), QByteArray());  // holds no message
  Write(QStringLiteral("c.eml"), MakeEml(u"c"_s, u"c@example.test"_s, u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s));
  Write(QStringLiteral("ignored.txt"), QByteArray("not a message file"));
  // A directory with a matching name must not be taken for a message; the counts below stay at
  // three files.
  ASSERT_TRUE(QDir(source.path()).mkdir(QStringLiteral("folder.eml")));

  EXPECT_EQ(Import(source.path(), 9999), 0);
  // a.eml, b.eml and c.eml each count as failed. ignored.txt and the directory do not enter the
  // count.
  EXPECT_EQ(thread->LastJobReport().Failed, 3) << "no folder to store into";
  EXPECT_EQ(Stored(), 0);

  // One unreadable file makes the whole job answer 0, even though a.eml and c.eml are stored.
  EXPECT_EQ(Import(source.path(), inbox), 0);
  const TEmlJobReport Report = thread->LastJobReport();
  EXPECT_EQ(Report.Skipped, QStringList{QStringLiteral("b.eml")});
  EXPECT_EQ(Report.Done, 2) << "the import went on after the unreadable file";
  EXPECT_EQ(Stored(), 2);
}

TEST(EmlFileNames, TheStemIsShortenedBetweenCharactersAndNumberedNamesNeverOverwrite) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  const QString Stem = QStringLiteral("ä").repeated(300);
  const QString First = WriteNewEmlFile(Dir.path(), Stem, "one");
  const QString Second = WriteNewEmlFile(Dir.path(), Stem, "two");
  ASSERT_FALSE(First.isEmpty());
  ASSERT_FALSE(Second.isEmpty());
  const QString FirstName = QFileInfo(First).fileName();
  const QString SecondName = QFileInfo(Second).fileName();
  // A limit of 255 bytes less 4 for ".eml" leaves 251. That holds 125 characters, or 250 bytes; a
  // 126th would be cut in half.
  EXPECT_EQ(FirstName.toUtf8().size(), 254);  // 125 two-byte characters and ".eml"
  // The number needs 4 more bytes, so the stem is shortened further: 247 bytes are left, enough
  // for 123 characters.
  EXPECT_TRUE(SecondName.endsWith(QStringLiteral("ä (1).eml")));
  EXPECT_LE(SecondName.toUtf8().size(), 255);
  QFile File(First);
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  EXPECT_EQ(File.readAll(), QByteArray("one")) << "the first file kept its text";
  // Characters a file name may not hold are dropped, not replaced. Only the start is compared,
  // because more follows the subject in the stem.
  EXPECT_EQ(EmlFileStem(u"a/b:c"_s, u"Ann <ann@example.test>"_s, 0).left(3), u"abc"_s);
  // A missing directory is not created; the empty path is the sign of failure.
  EXPECT_TRUE(WriteNewEmlFile(Dir.filePath(u"missing"_s), Stem, "x").isEmpty());
}

TEST_F(EmlJobs, CallerThreadsAndAnImportShareTheFileUnderItsNamedMutex) {
  // Runs clean under ThreadSanitizer (make test SANITIZE=thread): three callers
  // store and read while the database thread imports.
  for (int I = 0; I < 60; ++I) {
    Write(QStringLiteral("i%1.eml").arg(I), MakeEml(QStringLiteral("imported %1").arg(I), u"i@example.test"_s,
                                                    u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s));
  }
  thread->SetPath(source.path());
  // Posted directly, since Import() would wait for the done reply and the callers would then start
  // only after the job had finished.
  win::PostThreadMessage(thread->ThreadID(), EMAILDB_IMPORT_MSG, static_cast<win::WPARAM>(window.Handle()), inbox);
  std::vector<std::thread> Callers;
  // Atomic because the three callers may count a failure at the same moment.
  std::atomic<int> Failures{0};
  for (int T = 0; T < 3; ++T) {
    // T is copied because the loop changes it while the threads run. Everything else is captured
    // by reference and must outlive them.
    Callers.emplace_back([&, T] {
      for (int I = 0; I < 30; ++I) {
        const auto Article = Model().FromText(MakeEml(QStringLiteral("caller %1 %2").arg(T).arg(I), u"c@example.test"_s,
                                                      u"Mon, 02 Jan 2023 10:00:00 +0000"_s, u"t"_s));
        bool Exists = false;
        TEmailHeaderInfoArray Headers;
        if (!thread->InsertMessage(*Article, inbox, 0, 0, true, Exists) ||
            !thread->GetHeaders(inbox, 0x01, TFilterParameters(), Headers))
          ++Failures;
      }
    });
  }
  // Destroying a std::thread that was not joined ends the process, so nothing between starting the
  // callers and this line may leave the test early, an ASSERT included.
  for (std::thread& Caller : Callers) Caller.join();
  EXPECT_EQ(window.Await(EMAILDB_IMPORT_DONE_MSG, 60000), 1);
  EXPECT_EQ(Failures.load(), 0);
  // 60 imported messages and 3 times 30 from the callers. The subjects all differ, so none is
  // dropped as a duplicate.
  EXPECT_EQ(Stored(), 60 + 90);
}
