// The channel's frames, read as a distrusted peer writes them, and a channel over a
// socket pair that a bad frame closes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

#include "platform/runtimes/engine/uChannel.h"
#include "platform/runtimes/engine/uProcessLauncher.h"

namespace {

using engine::TFrameReader;

// Builds the six bytes before a payload: version, kind, then the size with its low byte first. A
// size of 70000 (0x00011170) becomes 70 11 01 00. Nothing is checked, so tests can write headers
// that a reader must refuse.
QByteArray Header(std::uint8_t aVersion, std::uint8_t aKind, std::uint32_t aSize) {
  QByteArray header;
  header.append(static_cast<char>(aVersion)).append(static_cast<char>(aKind));
  for (int shift = 0; shift < 32; shift += 8) header.append(static_cast<char>((aSize >> shift) & 0xFF));
  return header;
}

TEST(ChannelFrames, FramesArriveWholeWhateverPiecesTheBytesComeIn) {
  const QByteArray bytes = engine::EncodeFrame(1, "first") + engine::EncodeFrame(3, "") +
                           engine::EncodeFrame(2, QByteArray(70000, 'x'));
  // One byte at a time splits the stream at every possible place. Five bytes end the first piece
  // one short of a whole header. The full size hands over all three frames in a single feed.
  for (const qsizetype piece : {qsizetype{1}, qsizetype{5}, qsizetype{4096}, bytes.size()}) {
    TFrameReader reader;
    std::vector<engine::TFrame> frames;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
      // The last piece is usually shorter than the others, and without the minimum the feed would
      // read past the end of the bytes.
      reader.Feed(bytes.constData() + at, std::min(piece, bytes.size() - at));
      // The reader is drained after each feed, because one piece may complete several frames or
      // none.
      engine::TFrame frame;
      QString error;
      while (reader.Next(frame, error) == TFrameReader::TResult::Frame) frames.push_back(frame);
    }
    ASSERT_EQ(frames.size(), 3u) << piece;
    EXPECT_EQ(frames[0].Payload, "first");
    EXPECT_EQ(frames[1].Kind, 3);
    EXPECT_EQ(frames[2].Payload.size(), 70000);
  }
}

TEST(ChannelFrames, ABadHeaderBreaksTheReaderForGood) {
  const struct {
    QByteArray Bytes;
    const char* Why;
  } rows[] = {
      {Header(2, 1, 0), "version"},
      {Header(1, 0, 0), "kind 0"},
      {Header(1, 1, engine::CMaxFramePayload + 1), "beyond the bound"},
      {Header(1, 1, 0xFFFFFFFFu), "a length of 4 GiB"},
  };
  // No row carries a payload, so the reader must give its verdict from the header alone. Waiting
  // for the announced bytes would return NeedMore and fail the row.
  for (const auto& row : rows) {
    TFrameReader reader;
    reader.Feed(row.Bytes.constData(), row.Bytes.size());
    engine::TFrame frame;
    QString error;
    EXPECT_EQ(reader.Next(frame, error), TFrameReader::TResult::Bad) << row.Why;
    EXPECT_FALSE(error.isEmpty());
    // A well-formed frame after the bad one must not revive the reader: once a header is wrong,
    // nothing tells where the next frame begins.
    const QByteArray good = engine::EncodeFrame(1, "later");
    reader.Feed(good.constData(), good.size());
    EXPECT_EQ(reader.Next(frame, error), TFrameReader::TResult::Bad) << "stays broken";
  }
  // The bound itself is allowed. With only the header fed, the reader asks for the payload, where
  // one byte more was Bad above.
  TFrameReader atTheBound;
  const QByteArray header = Header(1, 1, engine::CMaxFramePayload);
  atTheBound.Feed(header.constData(), header.size());
  engine::TFrame frame;
  QString error;
  EXPECT_EQ(atTheBound.Next(frame, error), TFrameReader::TResult::NeedMore);
}

TEST(Channel, FramesCrossBothWaysAndABadFrameClosesItOnce) {
  int sockets[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
  std::mutex lock;  // guards received
  std::vector<QByteArray> received;
  // Atomic because the close handler does not run on the test's thread, while the loops below poll
  // the count.
  std::atomic<int> closed{0};
  engine::TChannel near(
      sockets[0],
      [&](engine::TFrame aFrame) {
        const std::lock_guard guard(lock);
        received.push_back(aFrame.Payload);
      },
      [&] { closed.fetch_add(1); });
  std::atomic<int> farClosed{0};
  // The handler names far inside far's own initialiser. That holds because far is started only
  // after its construction. It echoes each frame with "re:" in front, so a payload seen by near
  // has crossed both ways.
  engine::TChannel far(sockets[1], [&](engine::TFrame aFrame) { (void)far.Send(aFrame.Kind, "re:" + aFrame.Payload); },
                       [&] { farClosed.fetch_add(1); });
  ASSERT_TRUE(near.Start());
  ASSERT_TRUE(far.Start());
  std::vector<std::thread> senders;
  // Four threads send 50 frames each, 200 in all. Thread 3, for example, sends 300 to 349. Sends
  // that mixed their bytes would give the far reader a broken header or a wrong payload and end
  // the echo.
  for (int i = 0; i < 4; ++i) {
    senders.emplace_back([&near, i] {
      for (int j = 0; j < 50; ++j) ASSERT_TRUE(near.Send(1, QByteArray::number(i * 100 + j)));
    });
  }
  for (auto& sender : senders) sender.join();
  // One deadline serves all three waits of this test. A loop that runs out of time just ends, and
  // the check after it reports the failure.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    {
      // The lock is let go before the sleep, otherwise the handler could hardly add to received
      // while the test waits.
      const std::lock_guard guard(lock);
      if (received.size() == 200u) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  {
    const std::lock_guard guard(lock);
    ASSERT_EQ(received.size(), 200u);
    for (const QByteArray& payload : received) EXPECT_TRUE(payload.startsWith("re:"));
  }
  // A header announcing one byte more than the bound, sent past the framing of Send. The far
  // reader refuses it and closes, and near then learns of it from the end of its socket.
  ASSERT_TRUE(near.SendUnframed(Header(1, 1, engine::CMaxFramePayload + 1)));
  while (farClosed.load() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Compared with exactly 1 rather than with "not zero", so a second close notice seen by then
  // fails as well.
  EXPECT_EQ(farClosed.load(), 1);
  while (closed.load() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(closed.load(), 1) << "the peer's end closes ours";
  // After the close, Send reports failure through its result, and senders have to look at it.
  EXPECT_FALSE(near.Send(1, "late"));
}

// A receiver may let its channel go while handling a frame (on the reader's thread):
// the frames still read behind it are not handed on, nor is the close, and the peer
// sees the end.
TEST(Channel, AReceiverLettingItsChannelGoInAFrameEndsTheReaderWithoutTouchingIt) {
  int sockets[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets), 0);
  std::atomic<int> frames{0}, closed{0}, farClosed{0};
  std::atomic<bool> released{false};
  // Declared empty and filled in the next statement, so that the handler can capture the pointer
  // by reference and reset the very channel that calls it.
  std::unique_ptr<engine::TChannel> near;
  near = std::make_unique<engine::TChannel>(
      sockets[0],
      [&](engine::TFrame) {
        frames.fetch_add(1);
        // The reset destroys the closure and its captures while its body still runs. The reference
        // is therefore copied to the stack first; naming released after the reset would read it
        // through the closure that is gone.
        std::atomic<bool>& done = released;  // this handler goes with the channel
        near.reset();
        done.store(true);
      },
      [&] { closed.fetch_add(1); });
  engine::TChannel far(sockets[1], [](engine::TFrame) {}, [&] { farClosed.fetch_add(1); });
  ASSERT_TRUE(far.Start());
  // Three frames in one write: the reader has them all when the first is handed on.
  ASSERT_TRUE(
      far.SendUnframed(engine::EncodeFrame(1, "a") + engine::EncodeFrame(1, "b") + engine::EncodeFrame(1, "c")));
  // Started only after the far side has written, so the frames are already waiting in the socket
  // when the reader begins.
  ASSERT_TRUE(near->Start());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Both conditions are needed. The far side can see the end before the handler has stored
  // released, and the handler still uses this function's locals until then, so returning earlier
  // would leave it writing to a dead variable.
  while ((farClosed.load() == 0 || !released.load()) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(farClosed.load(), 1) << "the channel closed its end when it went";
  EXPECT_EQ(frames.load(), 1);
  EXPECT_EQ(closed.load(), 0);
}

TEST(ProcessLauncher, AChildThatDoesNotEndInTimeIsEndedAndReaped) {
  // The list is the whole argument vector, so its first word is the program's own name and real
  // arguments start at the second.
  const pid_t quick = engine::LaunchProcess("/bin/true", {"true"});
  ASSERT_GT(quick, 0);
  EXPECT_EQ(engine::ReapProcess(quick, 10000), 0);
  const pid_t slow = engine::LaunchProcess("/bin/sleep", {"sleep", "30"});
  ASSERT_GT(slow, 0);
  const auto start = std::chrono::steady_clock::now();
  // The child would sleep 30 seconds and gets 50 ms. The result -1 tells this apart from an exit
  // status, and the check on the time shows that the call did not wait for the sleep to finish.
  EXPECT_EQ(engine::ReapProcess(slow, 50), -1);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // Signal 0 delivers nothing and only asks whether the process exists. A zombie still exists to
  // kill, so a failure here shows that the child was reaped too.
  EXPECT_NE(::kill(slow, 0), 0) << "gone, not a zombie";
  EXPECT_EQ(engine::LaunchProcess("/nonexistent/program", {"program"}), -1);
  // An argument vector, never a shell: the words arrive as they are.
  const pid_t literal = engine::LaunchProcess("/bin/test", {"test", "a b;c", "=", "a b;c"});
  // The test program exits with 0 when its two words are equal. Split at the space or the
  // semicolon, they would no longer form that comparison.
  EXPECT_EQ(engine::ReapProcess(literal, 10000), 0);
}

}  // namespace
