/*
 * Follows a custom download from the dialog's choices to the SEARCH line a server receives.
 * CustomDownloadResult turns the choices into search records, BuildSearchCommand turns records
 * into a command, and ReadSearchNumbers reads the hits back from the reply. Each stage is tested
 * separately, and only the scripted server test opens a connection. The table of sync periods,
 * which yields a start date, is checked here too.
 */
#include <gtest/gtest.h>

#include "foundation/uDateTime.h"
#include "mail/uIMAPCustomDownload.h"
#include "mail/uIMAPSearch.h"
#include "mail/uIMAPSyncPeriod.h"
#include "platform/net/ImapClient.h"
#include "mail/uIMAPFetch.h"
#include "support/ScriptedServer.h"

namespace {

using enum TIdIMAP4SearchKey;

// TDateTimeParts counts months from 1, so the month goes in unchanged.
TDateTime Date(int aYear, int aMonth, int aDay, int aHours = 0) {
  TDateTimeParts Parts;
  Parts.Year = aYear;
  Parts.Month = aMonth;
  Parts.Day = aDay;
  Parts.Hours = aHours;
  TDateTime Result = 0;
  EXPECT_TRUE(TryEncodeDateTime(Parts, Result));
  return Result;
}

// Size and FieldName keep the record's own defaults.
TIdIMAP4SearchRec Rec(TIdIMAP4SearchKey aKey, const QString& aText = {}, TDateTime aDate = 0) {
  TIdIMAP4SearchRec Result;
  Result.SearchKey = aKey;
  Result.Text = aText;
  Result.Date = aDate;
  return Result;
}

// The command as it goes out after its tag; a literal shows as {size} and its bytes.
QByteArray Wire(const net::TImapCommand& aCommand) {
  // Parts are joined by one space, and a literal's size is its byte count. On a real connection a
  // line break follows the size, and the client waits there for the server.
  QList<QByteArray> Parts;
  for (const auto& Part : aCommand.Parts())
    Parts << (Part.IsLiteral ? '{' + QByteArray::number(Part.Text.size()) + '}' + Part.Text : Part.Text);
  return Parts.join(' ');
}

TEST(IMAPSearch, EachKeyAndTextGoesOutAsAValidSearchLine) {
  // The hour is set on purpose: SEARCH dates have no time of day, so 17:00 must not appear in the
  // output.
  const TDateTime March5 = Date(2026, 3, 5, 17);
  // Keys go out in the order of the records, and the server combines them with a logical and.
  // "Grüße" has five letters but seven UTF-8 bytes, hence {7}.
  const struct {
    TIdIMAP4SearchRecArray Search;
    QByteArray Expected;
  } Cases[] = {
      {{Rec(skAll)}, "SEARCH ALL"},
      {{Rec(skSince, {}, March5)}, "SEARCH SINCE 05-Mar-2026"},
      {{Rec(skOn, {}, March5), Rec(skBefore, {}, Date(2026, 12, 31)), Rec(skSentBefore, {}, March5),
        Rec(skSentSince, {}, March5)},
       "SEARCH ON 05-Mar-2026 BEFORE 31-Dec-2026 SENTBEFORE 05-Mar-2026 SENTSINCE 05-Mar-2026"},
      {{Rec(skSubject, QStringLiteral("say \"hi\" \\ there")), Rec(skFrom, QStringLiteral("ann@example.org"))},
       R"(SEARCH SUBJECT "say \"hi\" \\ there" FROM "ann@example.org")"},
      {{Rec(skBody, QStringLiteral("a")), Rec(skTo, QStringLiteral("b"))}, R"(SEARCH BODY "a" TO "b")"},
      // Non-ASCII text: the charset is named and the text goes as a literal.
      {{Rec(skSubject, QStringLiteral("Grüße"))}, "SEARCH CHARSET UTF-8 SUBJECT {7}Gr\xC3\xBC\xC3\x9F" "e"},
      {{Rec(skGmailRaw, QStringLiteral("subject:\"a b\""))}, R"(SEARCH X-GM-RAW "subject:\"a b\"")"},
  };
  for (const auto& Case : Cases) {
    // NOOP is only a starting value, which a successful build replaces entirely.
    net::TImapCommand Command("NOOP");
    QString Error;
    ASSERT_TRUE(BuildSearchCommand(Case.Search, Command, Error)) << Error.toStdString();
    EXPECT_EQ(Wire(Command), Case.Expected);
  }
}

TEST(IMAPSearch, LineBreaksMissingDatesAndEmptyListsAreRefused) {
  // A line break would end the command, and the server would take the rest, such as "A1 DELETE
  // INBOX", as a command of its own. A good first key does not rescue a list with a bad second
  // one, and a date of 0 counts as missing.
  const TIdIMAP4SearchRecArray Refused[] = {
      {Rec(skSubject, QStringLiteral("a\r\nA1 DELETE INBOX"))},
      {Rec(skAll), Rec(skBody, QStringLiteral("line\n"))},
      {Rec(skGmailRaw, QStringLiteral("x\ry"))},
      {Rec(skSince)},
      {},
  };
  for (const auto& Search : Refused) {
    net::TImapCommand Command("NOOP");
    QString Error;
    EXPECT_FALSE(BuildSearchCommand(Search, Command, Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_EQ(Wire(Command), "NOOP") << "a refused search leaves the command alone";
  }
}

// The expected lines are patterns, so braces and backslashes are escaped once for the pattern and
// again for C++ where the string is not raw.
TEST(IMAPSearch, AScriptedServerReceivesValidQuotedStringsAndLiterals) {
  // The non-ASCII subject waits for the server's go-ahead as a literal; quotes and
  // backslashes arrive escaped inside quoted strings.
  TScriptedServer Server("* PREAUTH [CAPABILITY IMAP4rev1 X-GM-EXT-1] hi\r\n",
                         {{"Q0001 SEARCH CHARSET UTF-8 SUBJECT \\{7\\}", "+ go ahead\r\n"},
                          {"Gr\xC3\xBC\xC3\x9F" "e BODY \"a \\\\\"b\\\\\" \\\\\\\\ c\"",
                           "* SEARCH 3 9\r\n* 10 EXISTS\r\nQ0001 OK done\r\n"},
                          {"Q0002 SEARCH SINCE 05-Mar-2026 X-GM-RAW \"subject:\\\\\"a b\\\\\"\"",
                           "* SEARCH\r\nQ0002 OK done\r\n"}});
  // The PREAUTH greeting means the session is already logged in, so no user or password is set. It
  // also lists the capabilities, and the first search must carry tag Q0001, so connecting may not
  // use up a tag.
  net::TImapClient Client;
  Client.Settings().Host = QStringLiteral("localhost");
  Client.Settings().Port = Server.Port();
  const net::TNetResult Connected = Client.Connect();
  ASSERT_TRUE(Connected.Ok()) << Connected.Message.toStdString();

  const TIdIMAP4SearchRecArray Searches[] = {
      {Rec(skSubject, QStringLiteral("Grüße")), Rec(skBody, QStringLiteral("a \"b\" \\ c"))},
      {Rec(skSince, {}, Date(2026, 3, 5)), Rec(skGmailRaw, QStringLiteral("subject:\"a b\""))},
  };
  // The EXISTS line that arrives with the first answer must not be taken for a hit, and a bare
  // SEARCH line means no hits. The order of the searches must match the server's script.
  const QList<qint64> Found[] = {{3, 9}, {}};
  for (int I = 0; I < 2; ++I) {
    net::TImapCommand Command("NOOP");
    QString Error;
    ASSERT_TRUE(BuildSearchCommand(Searches[I], Command, Error));
    net::TImapReply Reply;
    const net::TNetResult Sent = Client.Execute(Command, Reply);
    ASSERT_TRUE(Sent.Ok()) << Sent.Message.toStdString();
    EXPECT_EQ(ReadSearchNumbers(Reply.Untagged), Found[I]);
  }
  // Good replies alone do not show that the whole script was played, so this is checked
  // separately.
  EXPECT_TRUE(Server.Finished()) << Server.Received().constData();
}

TEST(IMAPSearch, ClearSearchRecEmptiesEveryField) {
  // Each field gets a value other than its cleared one, so a field that was not reset would show.
  TIdIMAP4SearchRec Filled = Rec(skSubject, QStringLiteral("x"), Date(2020, 1, 1));
  Filled.Size = 9;
  Filled.FieldName = QStringLiteral("X-Foo");
  ClearSearchRec(Filled);
  EXPECT_EQ(Filled.SearchKey, skAll);
  EXPECT_EQ(Filled.Date, 0);
  EXPECT_EQ(Filled.Size, 0);
  EXPECT_TRUE(Filled.Text.isEmpty());
  EXPECT_TRUE(Filled.FieldName.isEmpty());
}

TEST(IMAPSyncPeriod, StartFollowsTheAccountTable) {
  // The last day of a long month makes the clamping visible: six months back from 31 March is 30
  // September. The time of day is kept.
  const TDateTime Now = Date(2026, 3, 31, 12);
  // Periods 2 to 5 go back 1, 3, 7 and 14 days, 6 to 8 go back 1, 3 and 6 months, and 9 and 13 go
  // back one and five years. A result of 0 means no start date, both for period 1 and for values
  // outside the table.
  const struct {
    int Period;
    TDateTime Expected;
  } Cases[] = {
      {0, Date(2026, 2, 28, 12)},  // "Ask" is one month; the 31st clamps to February's end
      {1, 0},
      {2, Date(2026, 3, 30, 12)},
      {3, Date(2026, 3, 28, 12)},
      {4, Date(2026, 3, 24, 12)},
      {5, Date(2026, 3, 17, 12)},
      {6, Date(2026, 2, 28, 12)},
      {7, Date(2025, 12, 31, 12)},
      {8, Date(2025, 9, 30, 12)},
      {9, Date(2025, 3, 31, 12)},
      {13, Date(2021, 3, 31, 12)},
      {14, 0},
      {-1, 0},
  };
  // The tolerance is in days, so 1e-6 is a little under a tenth of a second.
  for (const auto& Case : Cases) EXPECT_NEAR(SyncPeriodStart(Case.Period, Now), Case.Expected, 1e-6) << Case.Period;
}

TEST(IMAPCustomDownload, CheckBoxesExcludeEachOther) {
  TIMAPCustomDownloadChoice Choice;
  Choice.Subject = Choice.SentOn = Choice.ReceivedBefore = true;
  // The call itself sets All; the caller need not do so first.
  ApplyCheckedBox(Choice, TIMAPCustomDownloadBox::cbAll);
  EXPECT_TRUE(Choice.All);
  EXPECT_FALSE(Choice.Subject || Choice.SentOn || Choice.ReceivedBefore);

  // cbCriterion does not say which criterion was checked, so the caller sets that field first and
  // the call only clears what excludes it.
  Choice.Subject = true;
  ApplyCheckedBox(Choice, TIMAPCustomDownloadBox::cbCriterion);
  EXPECT_FALSE(Choice.All);
  EXPECT_TRUE(Choice.Subject) << "a criterion keeps the other criteria";

  ApplyCheckedBox(Choice, TIMAPCustomDownloadBox::cbRecent);
  EXPECT_TRUE(Choice.Recent);
  EXPECT_FALSE(Choice.Subject);
  ApplyCheckedBox(Choice, TIMAPCustomDownloadBox::cbNewMessages);
  EXPECT_TRUE(Choice.NewMessages);
  EXPECT_FALSE(Choice.Recent || Choice.All);
}

TEST(IMAPCustomDownload, BlankTextsEnableNothingAndAddNoKey) {
  TIMAPCustomDownloadChoice Choice;
  EXPECT_FALSE(CustomDownloadUsable(Choice));
  // A checked box counts only when its text holds more than spaces.
  Choice.Text = Choice.Subject = true;
  Choice.TextValue = QStringLiteral("   ");
  EXPECT_FALSE(CustomDownloadUsable(Choice));
  EXPECT_TRUE(CustomDownloadResult(Choice, false).Search.isEmpty());
  EXPECT_TRUE(CustomDownloadResult(Choice, true).Search.isEmpty());
  // The text box is still checked but blank, so only the subject yields a key, with its value
  // trimmed.
  Choice.SubjectValue = QStringLiteral(" news ");
  EXPECT_TRUE(CustomDownloadUsable(Choice));
  const auto Result = CustomDownloadResult(Choice, false);
  ASSERT_EQ(Result.Search.size(), 1);
  EXPECT_EQ(Result.Search[0].SearchKey, skSubject);
  EXPECT_EQ(Result.Search[0].Text, QStringLiteral("news"));
}

TEST(IMAPCustomDownload, StandardKeysInTheDialogsOrder) {
  TIMAPCustomDownloadChoice Choice;
  Choice.Text = Choice.From = Choice.SentOn = Choice.ReceivedSince = true;
  Choice.TextValue = QStringLiteral("hello");
  Choice.FromValue = QStringLiteral("bob");
  Choice.SentOnDate = Date(2026, 1, 2);
  Choice.ReceivedSinceDate = Date(2025, 6, 7);
  Choice.DownloadType = 1;
  const auto Result = CustomDownloadResult(Choice, false);
  // The records come in a fixed order, text, sender, sent date, received date, so they can be
  // checked by index.
  ASSERT_EQ(Result.Search.size(), 4);
  EXPECT_EQ(Result.Search[0].SearchKey, skBody);
  EXPECT_EQ(Result.Search[1].SearchKey, skFrom);
  EXPECT_EQ(Result.Search[2].SearchKey, skOn);
  EXPECT_EQ(Result.Search[2].Date, Choice.SentOnDate);
  EXPECT_EQ(Result.Search[3].SearchKey, skSince);
  EXPECT_FALSE(Result.DownloadHdrs) << "the second download type means whole messages";
  EXPECT_FALSE(Result.Recent);

  Choice.DownloadType = 0;
  EXPECT_TRUE(CustomDownloadResult(Choice, false).DownloadHdrs);
}

TEST(IMAPCustomDownload, AllMessagesIsOneKeyAndNothingElse) {
  TIMAPCustomDownloadChoice Choice;
  // ApplyCheckedBox would not leave these three set together. The result must still let All win,
  // in both the standard and the Gmail form.
  Choice.All = Choice.NewMessages = Choice.Recent = true;
  Choice.RecentAmount = 40;
  for (const bool Gmail : {false, true}) {
    const auto Result = CustomDownloadResult(Choice, Gmail);
    ASSERT_EQ(Result.Search.size(), 1);
    EXPECT_EQ(Result.Search[0].SearchKey, skAll);
    EXPECT_FALSE(Result.Recent || Result.NewMessages);
  }
}

TEST(IMAPCustomDownload, RecentAmountCountsOnlyWithRecentAndStaysInRange) {
  TIMAPCustomDownloadChoice Choice;
  // Without Recent the 30 asked for is ignored and the result keeps its default of 5.
  Choice.RecentAmount = 30;
  Choice.NewMessages = true;
  auto Result = CustomDownloadResult(Choice, false);
  EXPECT_FALSE(Result.Recent);
  EXPECT_EQ(Result.RecentAmount, 5);
  EXPECT_TRUE(Result.NewMessages);
  // Amounts are held between 1 and 1000: 0 becomes 1 and 5000 becomes 1000.
  const struct {
    int Asked, Taken;
  } Amounts[] = {{30, 30}, {1, 1}, {1000, 1000}, {0, 1}, {5000, 1000}};
  for (const auto& Amount : Amounts) {
    TIMAPCustomDownloadChoice Recent;
    Recent.Recent = true;
    Recent.RecentAmount = Amount.Asked;
    Result = CustomDownloadResult(Recent, false);
    EXPECT_TRUE(Result.Recent);
    EXPECT_EQ(Result.RecentAmount, Amount.Taken);
    // Recent travels as a flag and an amount and never adds a search key.
    EXPECT_TRUE(Result.Search.isEmpty());
  }
}

TEST(IMAPCustomDownload, GmailQueryJoinsTheTextCriteriaAndSentDates) {
  // Each query starts from a fresh choice, so no criterion carries over from the case before.
  const auto Query = [](auto aFill) {
    TIMAPCustomDownloadChoice Choice;
    aFill(Choice);
    return CustomDownloadResult(Choice, true);
  };
  auto Result = Query([](TIMAPCustomDownloadChoice& C) {
    C.Text = C.Subject = true;
    C.TextValue = QStringLiteral(" big news ");
    C.SubjectValue = QStringLiteral("weekly report");
  });
  // The text criteria share a single raw query. Plain text goes in without a prefix, and a value
  // with a space is quoted so that its words stay together.
  ASSERT_EQ(Result.Search.size(), 1);
  EXPECT_EQ(Result.Search[0].SearchKey, skGmailRaw);
  EXPECT_EQ(Result.Search[0].Text, QStringLiteral("\"big news\" subject:\"weekly report\""));

  Result = Query([](TIMAPCustomDownloadChoice& C) {
    C.Subject = C.To = C.From = true;
    C.SubjectValue = QStringLiteral("report");
    C.ToValue = QStringLiteral("me@example.org");
    C.FromValue = QStringLiteral("Ann Lee");
  });
  ASSERT_EQ(Result.Search.size(), 1);
  // Values without a space stay unquoted, and the parts follow the order subject, to, from.
  EXPECT_EQ(Result.Search[0].Text, QStringLiteral("subject:report to:me@example.org from:\"Ann Lee\""));

  // Sent on stays a standard key; sent before and since join the query.
  Result = Query([](TIMAPCustomDownloadChoice& C) {
    C.SentOn = C.SentBefore = C.SentSince = C.ReceivedBefore = true;
    C.SentOnDate = Date(2026, 4, 1);
    C.SentBeforeDate = Date(2026, 5, 9);
    C.SentSinceDate = Date(2025, 11, 20);
    C.ReceivedBeforeDate = Date(2026, 6, 1);
  });
  // Received before stays a standard key as well, and the raw query comes last. Its dates are
  // year/month/day without leading zeros, unlike the 05-Mar-2026 form of the standard keys.
  ASSERT_EQ(Result.Search.size(), 3);
  EXPECT_EQ(Result.Search[0].SearchKey, skOn);
  EXPECT_EQ(Result.Search[1].SearchKey, skBefore);
  EXPECT_EQ(Result.Search[2].SearchKey, skGmailRaw);
  EXPECT_EQ(Result.Search[2].Text, QStringLiteral("before:2026/5/9 after:2025/11/20"));

  // A quote the user typed cannot end a quoted part of the query.
  Result = Query([](TIMAPCustomDownloadChoice& C) {
    C.Text = C.Subject = true;
    C.TextValue = QStringLiteral("say \"x\" now");
    C.SubjectValue = QStringLiteral("a\"b");
  });
  ASSERT_EQ(Result.Search.size(), 1);
  // A quote inside a value forces quoting even without a space, and is escaped with a backslash.
  // BuildSearchCommand escapes the whole query once more when it writes it as an IMAP string.
  EXPECT_EQ(Result.Search[0].Text, QStringLiteral(R"("say \"x\" now" subject:"a\"b")"));
}

}  // namespace
