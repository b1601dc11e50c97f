/*
 * Feeds raw IMAP reply text through the response parser and checks what the fetch helpers read
 * from it, with no server involved. The other half covers what goes the opposite way, sequence
 * sets, fetch items and flag lists, and how flags from the server are merged into a stored flag
 * word.
 */
#include <gtest/gtest.h>

#include "foundation/uDateTime.h"
#include "mail/uIMAPFetch.h"
#include "platform/net/ImapResponseParser.h"

namespace {

// Bytes left pending fail the test, so a wrong literal size in the wire text shows up here and not
// as an odd mismatch later.
QList<net::TImapResponse> Parse(const QByteArray& aWire) {
  net::TImapResponseParser Parser;
  Parser.Feed(aWire);
  QList<net::TImapResponse> Responses;
  net::TImapResponse Response;
  while (Parser.Next(Response) == net::TImapResponseParser::poResponse) Responses.append(Response);
  EXPECT_EQ(Parser.Pending(), 0) << aWire.constData();
  return Responses;
}

// TryEncodeDateTimeParts takes the day first and counts months from 0, hence the minus one.
TDateTime Utc(int aYear, int aMonth, int aDay, int aHours, int aMinutes, int aSeconds) {
  TDateTime Result = 0;
  EXPECT_TRUE(TryEncodeDateTimeParts(aDay, aMonth - 1, aYear, aHours, aMinutes, aSeconds, Result));
  return Result;
}

TEST(IMAPFetch, ReadsTheItemsTheThreadAsksFor) {
  // Literal sizes are byte counts: 11 for the subject line plus two CRLFs make {15}, and ab, CRLF,
  // c make {5}. Change the text and the size together.
  const auto Responses = Parse(
      "* 12 FETCH (UID 4711 FLAGS (\\Seen \\Answered $Label1 \\Recent) "
      "INTERNALDATE \"17-Jul-1996 02:44:25 -0700\" BODY[HEADER] {15}\r\nSubject: hi\r\n\r\n)\r\n"
      "* 3 EXISTS\r\n"
      "* 13 FETCH (FLAGS () UID 4712 BODY[] {5}\r\nab\r\nc INTERNALDATE NIL)\r\n");
  ASSERT_EQ(Responses.size(), 3);

  TIMAPFetchedMessage First;
  ASSERT_TRUE(ReadFetchResponse(Responses[0], First));
  EXPECT_EQ(First.Sequence, 12);
  EXPECT_EQ(First.UID, QStringLiteral("4711"));
  EXPECT_TRUE(First.HasFlags);
  // The keyword $Label1 has no bit here and leaves no trace.
  EXPECT_EQ(First.Flags, imfSeen | imfAnswered | imfRecent);
  EXPECT_NEAR(First.InternalDateUTC, Utc(1996, 7, 17, 9, 44, 25), 1e-8);
  EXPECT_TRUE(First.HasHeader);
  EXPECT_EQ(First.Header, "Subject: hi\r\n\r\n");
  EXPECT_FALSE(First.HasWhole);

  TIMAPFetchedMessage NotAFetch;
  EXPECT_FALSE(ReadFetchResponse(Responses[1], NotAFetch));

  TIMAPFetchedMessage Second;
  ASSERT_TRUE(ReadFetchResponse(Responses[2], Second));
  EXPECT_EQ(Second.UID, QStringLiteral("4712"));
  // An empty flag list still counts as received, which tells "no flags" from "flags not sent".
  EXPECT_TRUE(Second.HasFlags);
  EXPECT_EQ(Second.Flags, 0);
  EXPECT_TRUE(Second.HasWhole);
  EXPECT_EQ(Second.Whole, "ab\r\nc");
  EXPECT_EQ(Second.InternalDateUTC, 0) << "NIL is no date";
}

TEST(IMAPFetch, InternalDatesOfEveryZoneAndBadTexts) {
  // The zone is subtracted, so 23:00 on 28 February at -0230 is 01:30 on 1 March. A space-padded
  // day and a lower-case month are read; an impossible day, a missing zone or 99 zone minutes give
  // 0.
  const struct {
    QByteArray Text;
    TDateTime Expected;
  } Cases[] = {
      {"01-Jan-2026 00:30:00 +0100", Utc(2025, 12, 31, 23, 30, 0)},
      {" 5-Mar-2026 12:00:00 +0000", Utc(2026, 3, 5, 12, 0, 0)},
      {"28-feb-2026 23:00:00 -0230", Utc(2026, 3, 1, 1, 30, 0)},
      {"31-Feb-2026 12:00:00 +0000", 0},
      {"05-Mar-2026 12:00:00", 0},
      {"05-Mrz-2026 12:00:00 +0000", 0},
      {"05-Mar-2026 12:00:00 +0099", 0},
      {"xx-Mar-2026 12:00:00 +0000", 0},
      {"", 0},
  };
  for (const auto& Case : Cases) EXPECT_NEAR(ParseInternalDate(Case.Text), Case.Expected, 1e-8) << Case.Text.constData();
}

TEST(IMAPFetch, SearchNumbersAndFlagLists) {
  const auto Responses = Parse("* SEARCH 2 5 90\r\n* 1 EXPUNGE\r\n* SEARCH\r\n* SEARCH 7\r\n");
  // Hits of several SEARCH lines are joined in order of arrival.
  EXPECT_EQ(ReadSearchNumbers(Responses), (QList<qint64>{2, 5, 90, 7}));

  EXPECT_EQ(MessageFlagList(0), "()");
  EXPECT_EQ(MessageFlagList(imfSeen), "(\\Seen)");
  // \Recent is left out because only the server may set it.
  EXPECT_EQ(MessageFlagList(imfSeen | imfDeleted | imfRecent | imfAnswered), "(\\Answered \\Deleted \\Seen)");
}

TEST(IMAPFetch, SequenceSetsInBatchesWithRuns) {
  QList<qint64> Range;
  for (qint64 N = 1; N <= 450; ++N) Range << N;
  EXPECT_EQ(SequenceSets(Range, 200), (QList<QByteArray>{"1:200", "201:400", "401:450"}));
  EXPECT_EQ(SequenceSets({3, 4, 5, 9, 11, 12, 0, -2, 20}, 200), (QList<QByteArray>{"3:5,9,11:12,20"}));
  // The batch size counts messages, not ranges, so the run 1 to 3 is cut after 2.
  EXPECT_EQ(SequenceSets({1, 2, 3, 7}, 2), (QList<QByteArray>{"1:2", "3,7"}));
  EXPECT_TRUE(SequenceSets({}, 200).isEmpty());
  EXPECT_TRUE(SequenceSets({0, -1}, 200).isEmpty());
  EXPECT_EQ(FetchItems(true), "(UID FLAGS INTERNALDATE BODY.PEEK[HEADER])");
  EXPECT_EQ(FetchItems(false), "(UID FLAGS INTERNALDATE BODY[])");
}

TEST(IMAPFetch, ServerFlagsReplaceOnlyTheSystemBits) {
  // Label 0 (0x1000), body (0x80), answered (0x01) and seen (0x20) stored.
  const int Stored = 0x1000 | 0x80 | 0x01 | 0x20;
  EXPECT_EQ(MergedFlagWord(Stored, 0x02), 0x1000 | 0x80 | 0x02);
  EXPECT_EQ(MergedFlagWord(Stored, 0x21), Stored);
  // With every bit stored and none sent, the low six bits are cleared along with the sign bit.
  EXPECT_EQ(MergedFlagWord(-1, 0), 0x7FFFFFC0) << "the sign bit never survives";
  EXPECT_FALSE(SystemFlagsChanged(Stored, 0x21));
  EXPECT_TRUE(SystemFlagsChanged(Stored, 0x20));
  EXPECT_FALSE(SystemFlagsChanged(0x1000, 0));
}

}  // namespace
