// IRC lines: splitting the stream (whole and byte by byte alike), the encodings,
// the parser's table of forms, and lines a server should never send.
#include <gtest/gtest.h>

#include "platform/net/IrcClient.h"
#include "platform/net/IrcLine.h"
#include "platform/net/IrcText.h"

using namespace net;

namespace {

// One splitter serves the whole stream, so what it holds between two feeds is under test as well.
// Only ended lines reach the result: of "a\r\nb\nc" the unended "c" stays inside the splitter and
// goes away with it.
QList<QByteArray> Split(const QByteArray& aStream, int aEncoding, bool aByteWise) {
  TIrcLineSplitter Splitter(aEncoding);
  QList<QByteArray> Lines;
  if (!aByteWise) {
    Splitter.Feed(aStream, Lines);
  } else {
    // Each view covers the loop's own variable and is valid for that one call, so a line can only
    // be built from bytes the splitter has taken over.
    for (const char Byte : aStream) Splitter.Feed(QByteArrayView(&Byte, 1), Lines);
  }
  return Lines;
}

TEST(IrcLine, SplitsTheSameWholeAndByteByByte) {
  // The prefix is 11 bytes, so the first line holds 611. The splitter keeps 510, which with CR LF
  // makes the protocol's 512, and drops the other 101 up to the line end instead of giving them
  // out as a second line.
  const QByteArray Long = ":s 372 me :" + QByteArray(600, 'x') + "\r\nnext\r\n";
  const struct {
    const char* Name;
    QByteArray Stream;
    int Encoding;
    QList<QByteArray> Lines;
  } kCases[] = {
      {"CR LF and LF alone", "a\r\nb\nc", 4, {"a", "b"}},
      {"empty lines kept", "\r\n\r\n", 4, {"", ""}},
      {"cut at the protocol's length", Long, 4, {Long.left(510), "next"}},
      {"UTF-16 big-endian", QByteArray("\0a\0\r\0\n\0b\0\n", 10), 5, {QByteArray("\0a", 2), QByteArray("\0b", 2)}},
      {"UTF-16 little-endian keeps a \\n byte inside a unit", QByteArray("\n\x01\n\0", 4), 6, {QByteArray("\n\x01", 2)}},
  };
  // In UTF-16 the line end is looked for in whole two-byte units: the bytes 0A 01 are one
  // little-endian character, and only the unit 0A 00 ends the line. Fed by single bytes, the
  // splitter has to remember which half of a unit comes next.
  for (const auto& Case : kCases) {
    EXPECT_EQ(Split(Case.Stream, Case.Encoding, false), Case.Lines) << Case.Name;
    EXPECT_EQ(Split(Case.Stream, Case.Encoding, true), Case.Lines) << Case.Name;
  }
}

TEST(IrcLine, EncodingsByNumber) {
  const QString Text = QStringLiteral("caf\u00E9 \u20AC");
  EXPECT_EQ(EncodeIrcText(Text, 4), QByteArray("caf\xC3\xA9 \xE2\x82\xAC"));
  EXPECT_EQ(EncodeIrcText(QStringLiteral("caf\u00E9"), 1), QByteArray("caf\xE9"));
  // Number 2 is plain ASCII: each character outside it becomes one question mark, so the text
  // can't be won back.
  EXPECT_EQ(EncodeIrcText(Text, 2), QByteArray("caf? ?"));
  // Number 3 is UTF-7: "+Jjo-" is the smiley, its hyphen closes the encoded run, and the second
  // hyphen is the one from the text.
  EXPECT_EQ(EncodeIrcText(QStringLiteral("Hi Mom -\u263A-!"), 3), QByteArray("Hi Mom -+Jjo--!"));
  EXPECT_EQ(DecodeIrcText("Hi Mom -+Jjo--!", 3), QStringLiteral("Hi Mom -\u263A-!"));
  EXPECT_EQ(EncodeIrcText(QStringLiteral("a"), 5), QByteArray("\0a", 2));
  EXPECT_EQ(EncodeIrcText(QStringLiteral("a"), 6), QByteArray("a\0", 2));
  // Number 2 is left out because it loses the accent. Only "café" makes the round trip, as Latin-1
  // has no euro sign. The numbers 7 and -1 are outside the table and still have to encode and
  // decode alike.
  for (const int Encoding : {0, 1, 3, 4, 5, 6, 7, -1})
    EXPECT_EQ(DecodeIrcText(EncodeIrcText(Text.left(4), Encoding), Encoding), Text.left(4)) << Encoding;
  EXPECT_EQ(IrcEncodingNumber(7), 0);
}

// The forms show that tags before the prefix are skipped, the command is put in capitals, runs of
// blanks count as one and a lone colon gives an empty last parameter. The fifteenth parameter
// takes the rest of the line, hence "15 16".
TEST(IrcLine, ParsesTheForms) {
  const struct {
    const char* Line;
    const char* Prefix;
    const char* Command;
    QStringList Params;
  } kCases[] = {
      {":nick!user@host PRIVMSG #c :hello there", "nick!user@host", "PRIVMSG", {"#c", "hello there"}},
      {"PING :token", "", "PING", {"token"}},
      {":srv 001 me :Welcome", "srv", "001", {"me", "Welcome"}},
      {"@time=x :srv NOTICE * :hi", "srv", "NOTICE", {"*", "hi"}},
      {"privmsg  a   b", "", "PRIVMSG", {"a", "b"}},
      {"CMD a :", "", "CMD", {"a", ""}},
      {"CMD 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", "", "CMD",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15 16"}},
  };
  for (const auto& Case : kCases) {
    TIrcLine Line;
    ASSERT_TRUE(ParseIrcLine(QString::fromUtf8(Case.Line), Line)) << Case.Line;
    EXPECT_EQ(Line.Prefix, QString::fromUtf8(Case.Prefix)) << Case.Line;
    EXPECT_EQ(Line.Command, QString::fromUtf8(Case.Command)) << Case.Line;
    EXPECT_EQ(Line.Params, Case.Params) << Case.Line;
  }
  TIrcLine Line;
  EXPECT_FALSE(ParseIrcLine(QString(), Line));
  // A prefix with no command after it is refused, just like an empty line.
  EXPECT_FALSE(ParseIrcLine(QStringLiteral(":prefix-only"), Line));
  ASSERT_TRUE(ParseIrcLine(QStringLiteral(":a!b@c X"), Line));
  EXPECT_EQ(Line.Nick(), QStringLiteral("a"));
  EXPECT_EQ(Line.UserHost(), QStringLiteral("b@c"));
  EXPECT_EQ(Line.Numeric(), 0);
}

TEST(IrcLine, CommandsWithLineBreaksOrTooLongFailUnsent) {
  QByteArray Bytes;
  EXPECT_EQ(TIrcClient::EncodeLine(QStringLiteral("PRIVMSG a :b\rQUIT"), 4, Bytes).Error, TNetError::neBadArgument);
  EXPECT_EQ(TIrcClient::EncodeLine(QStringLiteral("PRIVMSG a :b\nQUIT"), 4, Bytes).Error, TNetError::neBadArgument);
  EXPECT_EQ(TIrcClient::EncodeLine(QStringLiteral("PRIVMSG a :b") + QChar(0), 4, Bytes).Error, TNetError::neBadArgument);
  // The text before the x's is 11 bytes, so 499 more make 510, and the CR LF that EncodeLine adds
  // fills the 512 exactly. One more x is refused, not cut.
  EXPECT_TRUE(TIrcClient::EncodeLine(QStringLiteral("PRIVMSG a :") + QString(499, u'x'), 4, Bytes).Ok());
  EXPECT_EQ(Bytes.size(), 512);
  EXPECT_EQ(TIrcClient::EncodeLine(QStringLiteral("PRIVMSG a :") + QString(500, u'x'), 4, Bytes).Error,
            TNetError::neBadArgument);
  // Counted in bytes: two-byte characters fill the line sooner.
  EXPECT_EQ(TIrcClient::EncodeLine(QStringLiteral("PRIVMSG a :") + QString(250, u'\u00E9'), 4, Bytes).Error,
            TNetError::neBadArgument);
}

TEST(IrcLine, ServerLinesOutOfShapeAreTaken) {
  TIrcClient Client;
  std::vector<TIrcEvent> Events;
  Client.Events().Event = [&Events](const TIrcEvent& aEvent) { Events.push_back(aEvent); };
  // Each of these lacks parameters its command normally has, or carries a broken one. Nothing is
  // expected of the events they raise; the client only has to get through them and still read the
  // proper lines that follow.
  for (const char* Line : {"353", "366", "001", "005", "MODE", "MODE #c +o", "KICK", "PRIVMSG", ":x PRIVMSG y :\x01",
                           "433", ":s 322", "303", "ERROR"})
    Client.HandleLine(QString::fromLatin1(Line));
  // The names come with 353 and the list is closed by 366. The event holds just these three, with
  // their mode marks, so the short 353 and 366 above left nothing behind in the list.
  Client.HandleLine(QStringLiteral(":s 353 me = #c :@a +b c"));
  Client.HandleLine(QStringLiteral(":s 366 me #c :End"));
  ASSERT_FALSE(Events.empty());
  EXPECT_EQ(Events.back().Kind, TIrcEventKind::ieNicknamesList);
  EXPECT_EQ(Events.back().Lines, (QStringList{"@a", "+b", "c"}));
}

}  // namespace
