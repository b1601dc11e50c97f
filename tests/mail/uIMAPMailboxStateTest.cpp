/*
 * Applies parsed server replies to a mailbox snapshot and checks which numbers move. Unsolicited
 * updates and STATUS answers go through separate functions, and each must leave alone what it does
 * not cover.
 */
#include <gtest/gtest.h>

#include "mail/uIMAPMailboxState.h"
#include "platform/net/ImapClient.h"

namespace {

QList<net::TImapResponse> Parse(const QByteArray& aWire) {
  net::TImapResponseParser Parser;
  Parser.Feed(aWire);
  QList<net::TImapResponse> Responses;
  net::TImapResponse Response;
  while (Parser.Next(Response) == net::TImapResponseParser::poResponse) Responses.append(Response);
  EXPECT_EQ(Parser.Pending(), 0) << aWire.constData();
  return Responses;
}

// The starting point of each case: ten messages, the first unseen being number 6.
net::TImapMailbox Selected() {
  net::TImapMailbox Mailbox;
  Mailbox.Name = QStringLiteral("INBOX");
  Mailbox.Exists = 10;
  Mailbox.Recent = 1;
  Mailbox.UidValidity = 77;
  Mailbox.UidNext = 31;
  Mailbox.Unseen = 6;
  return Mailbox;
}

TEST(IMAPMailboxState, NoopUpdatesFollowTheServer) {
  // An expunge lowers Exists and shifts later numbers down. Removing 2 turns first unseen 6 into
  // 5, removing 8 leaves it, and removing 6 itself makes it unknown, -1. An unreadable UIDNEXT and
  // one inside a BYE are ignored.
  const struct {
    QByteArray Wire;
    qint64 Exists, Recent, UidNext, Unseen;
  } Cases[] = {
      {"* 12 EXISTS\r\n* 3 RECENT\r\n* OK [UIDNEXT 40] next\r\n", 12, 3, 40, 6},
      {"* 2 EXPUNGE\r\n", 9, 1, 31, 5},
      {"* 6 EXPUNGE\r\n", 9, 1, 31, -1},
      {"* 8 EXPUNGE\r\n* 8 FETCH (FLAGS (\\Seen))\r\n", 9, 1, 31, 6},
      {"* OK [UNSEEN 9] first\r\n* OK [UIDNEXT x] junk\r\n* BYE [UIDNEXT 99] going\r\n", 10, 1, 31, 9},
  };
  for (const auto& Case : Cases) {
    net::TImapMailbox Mailbox = Selected();
    ApplyMailboxUpdates(Parse(Case.Wire), Mailbox);
    EXPECT_EQ(Mailbox.Exists, Case.Exists) << Case.Wire.constData();
    EXPECT_EQ(Mailbox.Recent, Case.Recent) << Case.Wire.constData();
    EXPECT_EQ(Mailbox.UidNext, Case.UidNext) << Case.Wire.constData();
    EXPECT_EQ(Mailbox.Unseen, Case.Unseen) << Case.Wire.constData();
    EXPECT_EQ(Mailbox.UidValidity, 77);
  }
}

TEST(IMAPMailboxState, StatusOfThatMailboxOnly) {
  net::TImapMailbox Mailbox = Selected();
  // Neither another mailbox's STATUS nor a plain EXISTS counts as an answer here.
  EXPECT_FALSE(ApplyStatusResponse(Parse("* STATUS Other (MESSAGES 99)\r\n* 4 EXISTS\r\n"), Mailbox));
  EXPECT_EQ(Mailbox.Exists, 10);
  // INBOX is matched without regard to case, as IMAP requires.
  ASSERT_TRUE(ApplyStatusResponse(
      Parse("* STATUS inbox (MESSAGES 14 UIDNEXT 50 UIDVALIDITY 78 UNSEEN 2 RECENT 0)\r\n"), Mailbox));
  EXPECT_EQ(Mailbox.Exists, 14);
  EXPECT_EQ(Mailbox.UidNext, 50);
  EXPECT_EQ(Mailbox.UidValidity, 78);
  EXPECT_EQ(Mailbox.Recent, 0);
  EXPECT_EQ(Mailbox.Unseen, -1) << "a count of unseen messages is no message number";

  net::TImapMailbox Named;
  Named.Name = QStringLiteral("Grüße & \"more\"");
  // The wire name is in modified UTF-7, where &APwA3w- is "üß" and &- is a plain ampersand, so
  // names must be decoded before they are compared.
  ASSERT_TRUE(ApplyStatusResponse(Parse("* STATUS \"Gr&APwA3w-e &- \\\"more\\\"\" (MESSAGES 3)\r\n"), Named));
  EXPECT_EQ(Named.Exists, 3);
}

}  // namespace
