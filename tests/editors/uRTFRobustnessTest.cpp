/*
 * Feeds random, very long, deeply nested and stored RTF texts to ConvertRTF and checks that the
 * tags of the resulting HTML nest. The random texts are put together from kPieces by a generator
 * with a fixed seed, so a failing text comes back on the next run. The long and deep inputs go
 * through RunWithStack onto a thread with a small stack, where recursion that grows with the input
 * would overflow. An empty string from TagNestingError counts as a pass.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <random>

#include "RTFTestSupport.h"

namespace {
// Pieces random RTF texts are made of: structure, known and unknown words, huge and
// malformed numbers, cut-off symbols and every byte value in text.
const char* const kPieces[] = {
    "{", "}", "{", "}", "\\", "\\*", "\\rtf1", "\\ansi", "\\ansicpg932", "\\ansicpg99999", "\\pc", "\\deff3",
    "{\\fonttbl", "{\\f0\\fcharset128 A;}", "{\\f1\\fcharset2 B", ";}", "{\\colortbl;", "\\red300", "\\green-4",
    "\\blue99999999999", ";", "\\f", "\\f-7", "\\fs", "\\fs0", "\\fs-30", "\\fs2147483647", "\\fs14", "\\cf",
    "\\cf1", "\\cf-1", "\\b", "\\b0", "\\i", "\\ul", "\\ulnone", "\\strike", "\\plain", "\\pard", "\\par",
    "\\line", "\\qc", "\\qr", "\\qj", "\\ql", "{\\*\\pn\\pnlvlblt{\\pntxtb\\'B7}}", "\\pn", "\\pnlvlbody",
    "\\pntxtb", "{\\pntext\\'B7\\tab}", "\\tab", "\\bullet", "\\ldblquote", "\\u", "\\u8364?", "\\u-3913",
    "\\u99999999999", "\\uc", "\\uc-3", "\\uc99", "\\'", "\\'4", "\\'zz", "\\'e9", "\\'82\\'a0", "\\~", "\\-",
    "\\{", "\\}", "\\\\", "\\Unknownword12", "\\objdata 0102", "{\\*\\generator x;}", "text ", "\r\n", "\t",
    "&<>'\"", "\\zwnj", "\\striked1", "\\+", "\\--5",
};

QString RandomRTF(std::mt19937& aRandom) {
  std::uniform_int_distribution<int> pieceCount(0, 60);
  // Both bounds are inclusive, so the range runs four values past the last index of kPieces; those
  // four choose a single random character instead of a piece.
  std::uniform_int_distribution<int> piece(0, int(std::size(kPieces)) + 3);
  std::uniform_int_distribution<int> byte(0, 255);
  // This group is closed only if the random pieces happen to close it, so a text may end with
  // groups still open.
  QString text = QStringLiteral("{\\rtf1");
  for (int n = pieceCount(aRandom); n > 0; --n) {
    const int p = piece(aRandom);
    if (p < int(std::size(kPieces))) {
      text += QString::fromLatin1(kPieces[p]);
    } else {
      text += QChar(static_cast<char16_t>(byte(aRandom)));
    }
  }
  return text;
}

// Runs aWork on a thread whose stack is aStackBytes long; false when it could not
// start. A thread that has not ended after two minutes ends the test program.
// A thread of our own (not a QThread), so that the thread sanitizer sees the join.
bool RunWithStack(uint aStackBytes, const std::function<void()>& aWork) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  // The outcome is kept instead of returned at once, so that the attributes are destroyed on
  // failure too.
  const bool sized = pthread_attr_setstacksize(&attributes, aStackBytes) == 0;
  pthread_t thread;
  // Without captures the lambda converts to the plain function pointer that pthread_create needs;
  // the work travels as its argument. The pointer stays valid because the caller's object outlives
  // the join.
  const auto body = [](void* aWork) -> void* {
    (*static_cast<const std::function<void()>*>(aWork))();
    return nullptr;
  };
  const bool started =
      sized && pthread_create(&thread, &attributes, body, const_cast<std::function<void()>*>(&aWork)) == 0;
  pthread_attr_destroy(&attributes);
  if (!started) return false;
  timespec deadline{};
  // pthread_timedjoin_np takes an absolute time on this clock, not a duration, so the 120 seconds
  // are added to the current time.
  clock_gettime(CLOCK_REALTIME, &deadline);
  deadline.tv_sec += 120;
  if (pthread_timedjoin_np(thread, nullptr, &deadline) == 0) return true;
  // Returning here would leave the thread running on references to locals of a test that has moved
  // on.
  std::abort();
}
}  // namespace

TEST(RTFRobustness, RandomTextsConvertWithNestedTags) {
  std::mt19937 random(20240613);
  for (int i = 0; i < 10000; ++i) {
    const QString rtf = RandomRTF(random);
    const TRTFConversion result = ConvertRTF(rtf);
    ASSERT_EQ(TagNestingError(result.HTML), QString()) << rtf.toStdString() << "\n" << result.HTML.toStdString();
    ASSERT_EQ(TagNestingError(result.Headless), QString()) << rtf.toStdString();
  }
}

TEST(RTFRobustness, LongChainsAndDeepNestsOnASmallStack) {
  QString chain = QStringLiteral("{\\rtf1\\fs24 ");
  // Each step adds one visible "x"; the space only ends the control word. That is why 100000 steps
  // must give a text of exactly 100000 characters.
  for (int i = 0; i < 100000; ++i) chain += (i % 2 ? QStringLiteral("x\\b ") : QStringLiteral("x\\b0 "));
  chain += u'}';
  const QString nest = QStringLiteral("{\\rtf1 ") + QString(10000, u'{') + QStringLiteral("\\b deep") + QString(10000, u'}') +
                       QStringLiteral(" after}");
  TRTFConversion chainResult;
  TRTFConversion nestResult;
  ASSERT_TRUE(RunWithStack(256 * 1024, [&] {
    chainResult = ConvertRTF(chain);
    nestResult = ConvertRTF(nest);
  }));
  EXPECT_TRUE(chainResult.Parsed);
  EXPECT_EQ(chainResult.Text.size(), 100000);
  EXPECT_EQ(TagNestingError(chainResult.HTML), QString());
  EXPECT_TRUE(nestResult.Parsed);
  // Groups past the depth limit come out as the text they hold; the rest converts.
  EXPECT_TRUE(nestResult.HTML.contains(u"after</body>")) << nestResult.HTML.right(200).toStdString();
  EXPECT_TRUE(nestResult.HTML.contains(u"{{{"));
  EXPECT_EQ(TagNestingError(nestResult.HTML), QString());
}

TEST(RTFRobustness, EveryFixtureConvertsWithNestedTags) {
  const QDir folder(QStringLiteral(QUILL_TEST_DATA_DIR "/editors/data/rtf"));
  const QStringList files = folder.entryList({QStringLiteral("*.rtf")}, QDir::Files);
  // With a wrong or empty folder the loop below would check nothing and still pass.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    // Latin-1 maps each byte to the character of the same value, so no byte is lost or merged
    // before the conversion.
    const TRTFConversion result = ConvertRTF(QString::fromLatin1(file.readAll()));
    EXPECT_EQ(TagNestingError(result.HTML), QString()) << name.toStdString();
    EXPECT_EQ(TagNestingError(result.Headless), QString()) << name.toStdString();
  }
}
