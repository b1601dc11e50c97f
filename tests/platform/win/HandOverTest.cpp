// The single-instance lock and the hand-over channel: the record, a real
// running end and real senders, among them one of another user.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <cstring>
#include <thread>

#include "platform/win/HandOver.h"
#include "platform/win/SingleInstance.h"
#include "support/LoopbackServer.h"
#include "support/TestChild.h"

using namespace win;

namespace {

// Uses the application that already exists, or makes one on the first call and never deletes it.
// The choice sits in a static, so later calls give the same object. The arguments are static too,
// because QCoreApplication refers to them for its whole life.
QCoreApplication& App() {
  static int Argc = 1;
  static char Name[] = "test";
  static char* Argv[] = {Name, nullptr};
  static QCoreApplication* Instance = QCoreApplication::instance() ? nullptr : new QCoreApplication(Argc, Argv);
  return Instance ? *Instance : *QCoreApplication::instance();
}

// Runs the Qt event loop until aDone or 10 s.
template <typename F>
bool PumpUntil(F aDone) {
  QDeadlineTimer Deadline(10000);
  // The condition is asked before the deadline, so a result that arrives in the last round still
  // counts.
  while (!aDone()) {
    if (Deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// Sends raw bytes over the socket and returns the answer byte, -1 for none.
int SendRaw(const QString& aPath, const QByteArray& aBytes) {
  const int Fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un Address{};
  Address.sun_family = AF_UNIX;
  const QByteArray Path = QFile::encodeName(aPath);
  std::memcpy(Address.sun_path, Path.constData(), static_cast<size_t>(Path.size()));
  if (connect(Fd, reinterpret_cast<const sockaddr*>(&Address), sizeof Address) != 0) {
    close(Fd);
    // Kept apart from -1, so a caller can tell a failed connection from one that was closed
    // without an answer.
    return -2;
  }
  (void)send(Fd, aBytes.constData(), static_cast<size_t>(aBytes.size()), MSG_NOSIGNAL);
  // Closes only the sending side: the server sees the end of the bytes, while its answer can still
  // come back.
  shutdown(Fd, SHUT_WR);
  char Answer = 0;
  const ssize_t Got = recv(Fd, &Answer, 1, 0);
  close(Fd);
  return Got == 1 ? Answer : -1;
}

// A child that becomes the user nobody and sends a well-formed record.
const TRegisterTestChild kSendAsNobody("handover-as-nobody", [](const QStringList& aArgs) {
  // The group goes first, because a process that has given up root may no longer change its group.
  if (setgid(65534) != 0 || setuid(65534) != 0) return 90;
  const int Answer = SendRaw(aArgs.value(0), EncodeHandOverRecord(QStringLiteral("https://example.test/")));
  return Answer == -2 ? 91 : Answer + 10;  // 9: no answer, 10: refused, 11: taken
});

// Gives each test a listening server in a temporary folder of its own. A sender blocks until it is
// answered, and the answer needs the event loop of the test's thread, so the helpers send from a
// second thread while this one pumps.
struct THandOverServerTest : ::testing::Test {
  void SetUp() override {
    App();
    ASSERT_TRUE(Folder.isValid());
    Server = THandOverServer::Listen(Folder.path() + QStringLiteral("/handover"));
    ASSERT_TRUE(Server);
    Server->Start();
  }
  // Sends aText from another thread while this one runs the event loop.
  THandOverResult Send(const QString& aText) {
    std::atomic<bool> Done{false};
    THandOverResult Result = THandOverResult::NoInstance;
    std::thread Sender([&] {
      Result = SendHandOver(Server->SocketPath(), aText, 1000, 5000);
      Done = true;
    });
    // EXPECT rather than ASSERT, since the join below must be reached either way: destroying a
    // joinable std::thread terminates the process. Result is read only after the join, so it needs
    // no lock.
    EXPECT_TRUE(PumpUntil([&] { return Done.load(); }));
    Sender.join();
    return Result;
  }
  // The counterpart of Send for malformed records: the bytes go out as they are, and the raw
  // answer comes back, 0 for refused and 1 for taken.
  int SendBytes(const QByteArray& aBytes) {
    std::atomic<bool> Done{false};
    int Answer = -3;
    std::thread Sender([&] {
      Answer = SendRaw(Server->SocketPath(), aBytes);
      Done = true;
    });
    EXPECT_TRUE(PumpUntil([&] { return Done.load(); }));
    Sender.join();
    return Answer;
  }

  // Declared before the server and so destroyed after it: the folder outlives the socket inside
  // it.
  QTemporaryDir Folder;
  std::unique_ptr<THandOverServer> Server;
};

}  // namespace

TEST(HandOverRecord, ReadsWhatWasWrittenWholeAndByteByByte) {
  const struct {
    const char* Name;
    QString Text;
  } Rows[] = {{"two parameters, the first with a space", QStringLiteral("C:/My Files/a.txt\r-w")},
              {"no parameters", QString()},
              {"beyond Latin-1", QStringLiteral("https://b\u00FCcher.test/\u4E2D")}};
  for (const auto& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    const QByteArray Record = EncodeHandOverRecord(Row.Text);
    // The text travels as 16-bit units, two bytes each: the first row has 20 units and so 40 bytes
    // after the header, the empty one is a header alone.
    ASSERT_EQ(Record.size(), kHandOverHeaderSize + Row.Text.size() * 2);
    // These eight bytes do not depend on the text. The byte count follows at offset 8, lowest byte
    // first, which the tests below use to falsify it.
    EXPECT_EQ(Record.left(8), QByteArray::fromHex("CACACACA00000000"));
    QString Text;
    ASSERT_EQ(ParseHandOverRecord(Record, Text), THandOverParse::Complete);
    EXPECT_EQ(Text, Row.Text);
    // A stream may deliver a record in pieces, so every shorter beginning, the empty one included,
    // must ask for more and not be refused.
    for (qsizetype N = 0; N < Record.size(); ++N)
      EXPECT_EQ(ParseHandOverRecord(Record.left(N), Text), THandOverParse::NeedMore) << N;
  }
}

TEST(HandOverRecord, RefusesWhatIsNoRecord) {
  QByteArray OddCount = EncodeHandOverRecord(QStringLiteral("ab"));
  // "ab" takes 4 bytes. The count becomes 3 and one byte is cut off, so count and length agree and
  // only the oddness is left to refuse.
  OddCount[8] = 3;
  OddCount.chop(1);
  QByteArray WrongMarker = EncodeHandOverRecord(QStringLiteral("ab"));
  WrongMarker[0] = 0;
  QByteArray TooLarge = EncodeHandOverRecord(QString());
  // Offset 10 is the third byte of the count, so 0x20 stands for 0x20 * 65536 = 2097152 bytes.
  // Only the header is present: the refusal has to come from the announced size, without waiting
  // for the text.
  TooLarge[10] = 0x20;  // 2 MiB announced
  const struct {
    const char* Name;
    QByteArray Bytes;
  } Rows[] = {{"odd byte count", OddCount},
              {"wrong marker", WrongMarker},
              {"over the cap", TooLarge},
              {"bytes after the record", EncodeHandOverRecord(QStringLiteral("ab")) + "xx"}};
  for (const auto& Row : Rows) {
    QString Text;
    EXPECT_EQ(ParseHandOverRecord(Row.Bytes, Text), THandOverParse::Refused) << Row.Name;
  }
}

TEST_F(THandOverServerTest, HoldsRecordsUntilTheReceiverExistsThenDeliversThemInOrder) {
  // No receiver is set yet, so Taken means that the server holds the record, not that anyone has
  // read it.
  EXPECT_EQ(Send(QStringLiteral("first")), THandOverResult::Taken);
  EXPECT_EQ(Send(QString()), THandOverResult::Taken);
  QStringList Received;
  // Setting the receiver hands over the held records within the call: the check below runs without
  // another turn of the event loop.
  Server->SetReceiver([&](const QString& aText) {
    Received << aText;
    // The receiver's result decides the answer to a waiting sender: false reaches it as Refused.
    return aText != QStringLiteral("refuse me");
  });
  EXPECT_EQ(Received, QStringList({QStringLiteral("first"), QString()}));
  EXPECT_EQ(Send(QStringLiteral("a b\rc")), THandOverResult::Taken);
  EXPECT_EQ(Send(QStringLiteral("refuse me")), THandOverResult::Refused);
  EXPECT_EQ(Received.value(2), QStringLiteral("a b\rc"));
  // Two held records, one taken and one refused: the refused one was also passed to the receiver.
  EXPECT_EQ(Received.size(), 4);
}

TEST_F(THandOverServerTest, AnOddByteCountIsRefusedAndNotDelivered) {
  int Delivered = 0;
  Server->SetReceiver([&](const QString&) { return ++Delivered > 0; });
  QByteArray Record = EncodeHandOverRecord(QStringLiteral("abc"));
  // "abc" takes 6 bytes; a count of 5 with one byte removed is complete in length but splits a
  // 16-bit unit.
  Record[8] = 5;
  Record.chop(1);
  EXPECT_EQ(SendBytes(Record), 0);
  EXPECT_EQ(Delivered, 0);
  EXPECT_EQ(Server->RefusedCount(), 1);
  // The channel still serves the next sender.
  EXPECT_EQ(Send(QStringLiteral("ok")), THandOverResult::Taken);
  EXPECT_EQ(Delivered, 1);
}

TEST_F(THandOverServerTest, ARecordFromAnotherUserIsRefused) {
  ASSERT_EQ(geteuid(), 0u) << "the test becomes the user nobody, which takes root";
  // A folder and socket that nobody may reach, so that only the peer check stands
  // between that user and the program; the temporary folder above it may be
  // closed to other users.
  OpenPathToServers(Folder.path());
  // 0711 lets other users pass through the folder without listing it, and 0666 lets them connect,
  // which takes write permission on the socket.
  ASSERT_EQ(chmod(QFile::encodeName(Folder.path()).constData(), 0711), 0);
  ASSERT_EQ(chmod(QFile::encodeName(Server->SocketPath()).constData(), 0666), 0);
  int Delivered = 0;
  Server->SetReceiver([&](const QString&) { return ++Delivered > 0; });
  TChildProcess Child;
  ASSERT_TRUE(Child.StartTestChild(QStringLiteral("handover-as-nobody"), {Server->SocketPath()}));
  int Code = -1;
  // The event loop must run while the child waits for an answer.
  ASSERT_TRUE(PumpUntil([&] { return (Code = Child.Wait(10)) != -1; }));
  // The child adds 10 to what SendRaw returned: 9 comes from -1, a connection closed without an
  // answer, while 91 would mean that it never connected.
  EXPECT_EQ(Code, 9) << "the sender got an answer, or could not connect";
  EXPECT_EQ(Delivered, 0);
  EXPECT_EQ(Server->RefusedCount(), 1);
}

TEST(SingleInstance, TheRuntimeFolderIsPrivate) {
  const QString Folder = PrivateRuntimeFolder();
  ASSERT_FALSE(Folder.isEmpty());
  struct stat St {};
  // lstat does not follow links, so a link in the folder's place would fail the directory check.
  ASSERT_EQ(lstat(QFile::encodeName(Folder).constData(), &St), 0);
  EXPECT_TRUE(S_ISDIR(St.st_mode));
  EXPECT_EQ(St.st_mode & 0777, 0700u);
  EXPECT_EQ(St.st_uid, geteuid());
  EXPECT_TRUE(Folder.contains(QStringLiteral("quillmere-%1").arg(geteuid())));

  QTemporaryDir Open;
  ASSERT_EQ(chmod(QFile::encodeName(Open.path()).constData(), 0755), 0);
  EXPECT_FALSE(EnsurePrivateFolder(Open.path())) << "a folder others may enter is refused";
  const QString Link = Open.path() + QStringLiteral("/link");
  ASSERT_TRUE(QFile::link(Folder, Link));
  EXPECT_FALSE(EnsurePrivateFolder(Link)) << "a link is refused, even to a private folder";
}

TEST(SingleInstance, OneHolderAtATimeAndNothingLeftBehind) {
  QTemporaryDir Parent;
  const QString Folder = Parent.path() + QStringLiteral("/run");
  ASSERT_TRUE(EnsurePrivateFolder(Folder));
  auto First = TInstanceLock::Take(Folder);
  ASSERT_TRUE(First);
  EXPECT_TRUE(First->Acquired());
  {
    auto Second = TInstanceLock::Take(Folder);
    // Take gives an object even while another holds the lock, so the outcome has to be read from
    // Acquired.
    ASSERT_TRUE(Second);
    EXPECT_FALSE(Second->Acquired());
  }
  First.reset();
  EXPECT_FALSE(QFileInfo::exists(Folder)) << "the holder removes its lock and folder";
  auto Next = TInstanceLock::Take(Folder);
  ASSERT_TRUE(Next);
  EXPECT_TRUE(Next->Acquired()) << "the folder is made anew for the next holder";
}
