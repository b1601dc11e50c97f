/*
 * Checks the helpers that turn mail data into stored numbers and display texts. Address checks and
 * formatting come first, then the conversion of mailbox states and message flags, then the label
 * rules. A label rule has a slot index, and a match sets the flag LabelIndexToFlag gives for that
 * index; GetArticleFlags adds the bits for text and attachments to those label flags. Captions
 * come last and depend on the global translation object.
 */
#include <gtest/gtest.h>

#include "foundation/uMailHelpers.h"
#include "i18n/uTranslations.h"

using namespace Qt::StringLiterals;

namespace {
// Stands in for an article, with plain fields a test can set one at a time between calls.
struct TFakeArticle : IArticleInfo {
  QString Sender, To, Subj;
  bool Body = false, TextParts = false, Attachments = false;
  QString SenderText() const override { return Sender; }
  QString ToAddressesText() const override { return To; }
  QString Subject() const override { return Subj; }
  bool HasBody() const override { return Body; }
  bool HasTextMessageParts() const override { return TextParts; }
  bool HasAttachments() const override { return Attachments; }
};

// Builds a rule array from index and rule pairs. Slots not named keep their default, which matches
// nothing. The index isn't checked, so it must lie within the array.
TArticlesFlagsCfgArray Rules(std::initializer_list<std::pair<int, TArticlesFlagsCfg>> aSet) {
  TArticlesFlagsCfgArray Result;
  for (const auto& [Index, Rule] : aSet) Result[Index] = Rule;
  return Result;
}
}  // namespace

TEST(MailHelpers, EmailAddressNeedsAnAtInsideAndADotBeforeTheEndAfterIt) {
  const struct {
    const char16_t* Address;
    bool Valid;
  } Rows[] = {
      {u"a@b.c", true},           {u"a@bc", false},     {u"@ab.c", false},    {u"a@bc.", false},
      {u"a@b.c.", true},          {u"a@.c", true},      {u"", false},         {u"ab.c@", false},
      {u"a.b@c", false},          {u"x y@z.w", true},   {u"a@b@c.d", true},   {u"@", false},
      {u"john.doe@example.org", true},
  };
  for (const auto& Row : Rows) EXPECT_EQ(IsValidEmailAddress(QString::fromUtf16(Row.Address)), Row.Valid)
        << QString::fromUtf16(Row.Address).toStdString();
}

TEST(MailHelpers, FormattedAddressQuotesTheNameAndBracketsTheAddress) {
  EXPECT_EQ(FormatMailAddress(u"Ann Lee"_s, u"ann@x.org"_s), u"\"Ann Lee\" <ann@x.org>"_s);
  EXPECT_EQ(FormatMailAddress(QString(), u"ann@x.org"_s), u"<ann@x.org>"_s);
  // With one part missing the other stands alone, without a separating blank.
  EXPECT_EQ(FormatMailAddress(u"Ann"_s, QString()), u"\"Ann\""_s);
  EXPECT_EQ(FormatMailAddress(QString(), QString()), QString());

  // Names received from outside stay one quoted name: no extra recipient, no
  // extra header line.
  const struct {
    QString Name;
    QString Formatted;
  } Rows[] = {
      {u"Bob\", evil@x.test, \"z"_s, u"\"Bob\\\", evil@x.test, \\\"z\" <bob@x.org>"_s},
      {u"back\\slash"_s, u"\"back\\\\slash\" <bob@x.org>"_s},
      {u"Bob\r\nBcc: evil@x.test"_s, u"\"Bob  Bcc: evil@x.test\" <bob@x.org>"_s},
      {u"O'Brien, Ann"_s, u"\"O'Brien, Ann\" <bob@x.org>"_s},
  };
  // Quotes and backslashes get a backslash in front, so a quote in the name can't end it early. CR
  // and LF each become one blank, which is why "Bob" is followed by two.
  for (const auto& Row : Rows) EXPECT_EQ(FormatMailAddress(Row.Name, u"bob@x.org"_s), Row.Formatted);
}

TEST(MailHelpers, MailboxDataBecomesStoredFolderFields) {
  EXPECT_EQ(MailboxStateToInt(TIMAPMailboxState::ReadOnly), 1);
  EXPECT_EQ(MailboxStateToInt(TIMAPMailboxState::ReadWrite), 0);
  EXPECT_EQ(MailboxAttributeToInt(TIMAPMailboxAttribute::NoInferiors), 1);
  EXPECT_EQ(MailboxAttributeToInt(TIMAPMailboxAttribute::NoSelect), 2);
  EXPECT_EQ(MailboxAttributeToInt(TIMAPMailboxAttribute::Marked), 3);
  EXPECT_EQ(MailboxAttributeToInt(TIMAPMailboxAttribute::Unmarked), 4);
  EXPECT_EQ(MailboxAttributeToInt(TIMAPMailboxAttribute::Other), 0);

  const struct {
    TIMAPMessageFlags Flags;
    int Stored;
  } Rows[] = {{0, 0},
              {imfAnswered, 1},
              {imfFlagged, 2},
              {imfDeleted, 4},
              {imfDraft, 8},
              {imfRecent, 16},
              {imfSeen, 32},
              {imfSeen | imfAnswered, 33},
              {imfAnswered | imfFlagged | imfDeleted | imfDraft | imfSeen | imfRecent, 63}};
  // Each flag has its own bit in the stored number, so combinations add up: seen 32 and answered 1
  // give 33, and all six give 63.
  for (const auto& Row : Rows) EXPECT_EQ(MessageFlagsToInt(Row.Flags), Row.Stored) << int(Row.Flags);
}

TEST(MailHelpers, LabelIndexToFlag) {
  const struct {
    int Index;
    int Flag;
  } Rows[] = {{0, 0x1000}, {1, 0x2000}, {15, 0x8000000}, {16, 0}, {-1, 0}, {0x7FFFFFFF, 32}, {0x7FFFFFFE, 0}};
  // Slots 0 to 15 map to 0x1000 shifted left by the index, so 15 gives 0x8000000. The largest int
  // is a special case that gives 32, and other values outside the range give 0.
  for (const auto& Row : Rows) EXPECT_EQ(LabelIndexToFlag(Row.Index), Row.Flag) << Row.Index;
}

// The first number of a rule picks the field: 1 the sender, 2 the recipients, 3 the subject.
// Matches of several rules are combined, so slots 2 and 15 together give 0x4000 | 0x8000000.
TEST(MailHelpers, LabelRulesMatchCaseSensitiveTextInTheirField) {
  const QString Sender = u"Ann <ann@x.org>"_s;
  const QString Recipients = u"bob@y.org, carl@z.org"_s;
  const struct {
    const char* Name;
    TArticlesFlagsCfgArray Rules;
    QString Subject;
    int Flags;
  } Rows[] = {
      {"case counts", Rules({{0, {3, -1, u"Invoice"_s, {}}}}), u"invoice 12"_s, 0},
      {"subject match", Rules({{0, {3, -1, u"Invoice"_s, {}}}}), u"Invoice 12"_s, 0x1000},
      {"sender and recipients", Rules({{2, {1, 0, u"ann@"_s, {}}}, {15, {2, 0, u"carl"_s, {}}}}), u"x"_s,
       0x4000 | 0x8000000},
      {"field looked at decides", Rules({{1, {1, 0, u"bob"_s, {}}}}), u"bob"_s, 0},
      {"empty search text never matches", Rules({{0, {3, 0, QString(), {}}}}), u"anything"_s, 0},
      {"other field values disable the rule", Rules({{0, {0, 0, u"a"_s, {}}}, {1, {4, 0, u"a"_s, {}}}}), u"a"_s, 0},
      {"no rules", TArticlesFlagsCfgArray{}, u"Invoice"_s, 0},
  };
  for (const auto& Row : Rows) EXPECT_EQ(GetLabelFlags(Sender, Recipients, Row.Subject, Row.Rules), Row.Flags) << Row.Name;
}

TEST(MailHelpers, ArticleFlagsAddTextAndAttachmentBits) {
  const TArticlesFlagsCfgArray LabelRules = Rules({{4, {1, 0, u"Ann"_s, {}}}});
  // Without an article there is nothing to flag, and the null pointer must not be followed.
  EXPECT_EQ(GetArticleFlags(nullptr, LabelRules), 0);

  TFakeArticle Article;
  Article.Sender = u"Ann"_s;
  // Slot 4 matched: 0x1000 shifted left by 4 is 0x10000.
  EXPECT_EQ(GetArticleFlags(&Article, LabelRules), 0x10000);
  Article.Body = true;
  EXPECT_EQ(GetArticleFlags(&Article, LabelRules), 0x10000 | 128);
  Article.Body = false;
  Article.TextParts = true;
  EXPECT_EQ(GetArticleFlags(&Article, LabelRules), 0x10000 | 128);
  Article.TextParts = false;
  Article.Attachments = true;
  // Attachments alone set both bits, 64 for themselves and 128, although body and text parts are
  // off.
  EXPECT_EQ(GetArticleFlags(&Article, LabelRules), 0x10000 | 128 | 64);
  Article.To = u"Ann"_s;
  Article.Sender.clear();
  EXPECT_EQ(GetArticleFlags(&Article, LabelRules), 128 | 64) << "the rule looks at the sender only";
}

TEST(MailHelpers, CaptionsComeFromTheCurrentLanguage) {
  TTranslationsEx& Texts = GlobalTranslations();
  // The translations are global, so the language is set explicitly and not taken from whatever ran
  // before.
  Texts.DefaultEnglishValues();
  EXPECT_EQ(RecipientKindToText(1), u"To"_s);
  EXPECT_EQ(RecipientKindToText(2), u"CC"_s);
  EXPECT_EQ(RecipientKindToText(3), u"BCC"_s);
  EXPECT_EQ(RecipientKindToText(0), QString());
  EXPECT_EQ(RecipientKindToText(4), QString());
  EXPECT_EQ(LabelFieldToText(1), u"From"_s);
  EXPECT_EQ(LabelFieldToText(2), u"To"_s);
  EXPECT_EQ(LabelFieldToText(3), u"Subject"_s);
  // Unknown label fields fall back to "None", whereas unknown recipient kinds above give an empty
  // text.
  EXPECT_EQ(LabelFieldToText(0), u"None"_s);
  EXPECT_EQ(LabelFieldToText(9), u"None"_s);

  Texts.DefaultSpanishValues();
  // Proves that the caption is looked up at the time of the call and not kept from the earlier
  // language.
  EXPECT_EQ(LabelFieldToText(3), Texts.GetItem(98));
  EXPECT_NE(LabelFieldToText(3), u"Subject"_s);
  // Back to English, so later tests in the same process don't see Spanish texts.
  Texts.DefaultEnglishValues();
}
