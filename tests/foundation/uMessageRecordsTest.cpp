/*
 * Checks the reset and copy functions of the message records. A reset check hands a record, a
 * table of fields with their expected values and the reset function to
 * recordtest::ExpectFieldsAfter. The copy checks call the functions directly, source first and
 * target second, and then look for leftovers in the target or for changes that leak back into the
 * source. The expected values are the contract here: several start values are 6, 30, 1 or -1
 * rather than 0, so a reset can't be replaced by zeroing the record.
 */
#include <gtest/gtest.h>

#include "RecordFieldTable.h"
#include "foundation/uMessageRecords.h"

using namespace Qt::StringLiterals;

// FldrType goes back to 6 while the other numbers go to 0, so a reset that zeroed every number
// would fail on that row.
TEST(MessageRecords, ClearedEmailFolder) {
  using R = TEmailFolder;
  TEmailFolder Folder;
  // ClearEmailFolder is passed as a function and not called here, so running it is left to the
  // helper. A field added to the record is only covered once it gets a row in this table.
  recordtest::ExpectFieldsAfter<R>(Folder,
                                   {FIELD(R, id, 0), FIELD(R, accountid, 0), FIELD(R, parentid, 0),
                                    FIELD(R, FldrType, 6), FIELD(R, name, QString()), FIELD(R, uidvalidity, QString()),
                                    FIELD(R, attributes, 0), FIELD(R, chngflags, 0), FIELD(R, flags, 0),
                                    FIELD(R, recentmsgs, 0), FIELD(R, state, 0), FIELD(R, totalmsgs, 0),
                                    FIELD(R, unseenmsgs, 0), FIELD(R, uidnext, QString()), FIELD(R, deleted, false),
                                    FIELD(R, modified, false), FIELD(R, used, false), FIELD(R, extraflags, 0)},
                                   ClearEmailFolder);
}

// Copying a cleared record over a filled one is the telling direction: a copy that skipped empty
// strings or zeros would leave "Inbox" or 3 behind in the target.
TEST(MessageRecords, CopiedEmailFolderOverwritesEveryField) {
  TEmailFolder Filled;
  Filled.id = 7;
  Filled.name = u"Inbox"_s;
  Filled.uidnext = u"42"_s;
  Filled.totalmsgs = 3;
  Filled.used = true;
  TEmailFolder Cleared;
  ClearEmailFolder(Cleared);
  // The source comes first. With the arguments swapped, Filled would keep its id of 7 and the
  // checks below would fail.
  CopyEmailFolder(Cleared, Filled);
  EXPECT_EQ(Filled.id, 0);
  // Filled never had FldrType set above, so the 6 has to arrive from the cleared source.
  EXPECT_EQ(Filled.FldrType, 6);
  EXPECT_TRUE(Filled.name.isEmpty());
  EXPECT_TRUE(Filled.uidnext.isEmpty());
  EXPECT_EQ(Filled.totalmsgs, 0);
  EXPECT_FALSE(Filled.used);
}

// Each block has its own scope, so the alias R can name a different record type in each one and
// the FIELD rows keep the same form.
TEST(MessageRecords, ClearedSmallRecords) {
  {
    using R = TEmailHeaderLbxItem;
    R Item;
    recordtest::ExpectFieldsAfter<R>(
        Item, {FIELD(R, ItemType, 1), FIELD(R, eMail, QString()), FIELD(R, Name, QString())}, ClearEmailHeaderLbxItem);
  }
  {
    using R = TSignatureInfo;
    R Info;
    recordtest::ExpectFieldsAfter<R>(Info,
                                     {FIELD(R, id, 0), FIELD(R, name, QString()), FIELD(R, contents, QString()),
                                      FIELD(R, deleted, false), FIELD(R, modified, false)},
                                     ClearSignatureInfo);
  }
  {
    using R = TArticlesFlagsCfg;
    R Rule;
    // ImageIdx resets to -1 because 0 is a usable index: the first rule in the array test below
    // stores 0 there.
    recordtest::ExpectFieldsAfter<R>(Rule,
                                     {FIELD(R, Field, 0), FIELD(R, ImageIdx, -1), FIELD(R, SearchStr, QString()),
                                      FIELD(R, Description, QString())},
                                     ClearArticlesFlagsCfg);
  }
  {
    using R = TFeedSubscription;
    R Subscription;
    // A new subscription starts with both ids at -1, update at 30 and AnnType at 1. Code that
    // builds one has to run InitFeedSubscription to get these values.
    recordtest::ExpectFieldsAfter<R>(
        Subscription,
        {FIELD(R, id, -1), FIELD(R, FolderID, -1), FIELD(R, name, QString()), FIELD(R, Link, QString()),
         FIELD(R, Unread, 0u), FIELD(R, update, 30u), FIELD(R, color, 0u), FIELD(R, AnnType, quint8{1})},
        InitFeedSubscription);
  }
  {
    using R = TFeedChannelInfo;
    R Channel;
    // The fields of the nested ImgInfo are listed one by one, so a reset that cleared only the
    // outer record would be noticed. They are the same seven fields that the TFeedImgInfo block
    // checks on their own.
    recordtest::ExpectFieldsAfter<R>(
        Channel,
        {FIELD(R, Title, QString()), FIELD(R, Desc, QString()), FIELD(R, Link, QString()), FIELD(R, HasInfo, false),
         FIELD(R, ImgInfo.Title, QString()), FIELD(R, ImgInfo.Desc, QString()), FIELD(R, ImgInfo.URL, QString()),
         FIELD(R, ImgInfo.Link, QString()), FIELD(R, ImgInfo.Width, QString()), FIELD(R, ImgInfo.Height, QString()),
         FIELD(R, ImgInfo.HasInfo, false)},
        ClearFeedChannelInfo);
  }
  {
    using R = TFeedImgInfo;
    R Image;
    // Width and Height are texts in this record, so their cleared value is an empty string and not
    // 0.
    recordtest::ExpectFieldsAfter<R>(
        Image,
        {FIELD(R, Title, QString()), FIELD(R, Desc, QString()), FIELD(R, URL, QString()), FIELD(R, Link, QString()),
         FIELD(R, Width, QString()), FIELD(R, Height, QString()), FIELD(R, HasInfo, false)},
        ClearFeedImgInfo);
  }
  {
    using R = TFilterParameters;
    R Filter;
    recordtest::ExpectFieldsAfter<R>(Filter,
                                     {FIELD(R, MsgFrom, QString()), FIELD(R, MsgTo, QString()),
                                      FIELD(R, MsgSubject, QString()), FIELD(R, MsgText, QString()),
                                      FIELD(R, MsgDateFrom, 0.0), FIELD(R, MsgDateTo, 0.0)},
                                     ClearFilterParameters);
  }
  {
    using R = TFilterItem;
    R Item;
    // All three ids become -1, but Field becomes 0, so the numbers of this record don't share one
    // start value.
    recordtest::ExpectFieldsAfter<R>(
        Item,
        {FIELD(R, ID, -1), FIELD(R, AccountID, -1), FIELD(R, FolderID, -1), FIELD(R, Field, 0),
         FIELD(R, SearchStr, QString()), FIELD(R, FolderStr, QString()), FIELD(R, Description, QString()),
         FIELD(R, deleted, false), FIELD(R, modified, false)},
        InitFilterItem);
  }
}

// Every rule gets its own index and texts, so a copy that stops early, shifts the entries or
// repeats one of them shows up at a definite position.
TEST(MessageRecords, LabelRuleArraysHoldSixteenRules) {
  TArticlesFlagsCfgArray Source;
  // The braces fill Field, ImageIdx, SearchStr and Description in that order; rule 2 becomes 3, 2,
  // "needle 2", "label 2". Reordering the members of the record would break this line.
  for (int I = 0; I < kLabelCount; ++I) Source[I] = {3, I, u"needle %1"_s.arg(I), u"label %1"_s.arg(I)};
  TArticlesFlagsCfgArray Target;
  CopyArticlesFlagsCfgArray(Source, Target);
  // The loops run to kLabelCount, so this ties the array to the literal 16 and ends the test
  // before a shorter array could be indexed past its end.
  ASSERT_EQ(Target.size(), 16u);
  for (int I = 0; I < kLabelCount; ++I) {
    EXPECT_EQ(Target[I].Field, 3);
    EXPECT_EQ(Target[I].ImageIdx, I);
    EXPECT_EQ(Target[I].SearchStr, u"needle %1"_s.arg(I));
    EXPECT_EQ(Target[I].Description, u"label %1"_s.arg(I));
  }
  // 0x8000000 is bit 27, which puts MSG_FLAG_LABEL0 at bit 12. Sixteen rules therefore take bits
  // 12 to 27 of the flags, and moving the first label bit or adding rules changes which bits are
  // taken.
  EXPECT_EQ(MSG_FLAG_LABEL0 << 15, 0x8000000) << "rule 15's label bit";

  // Only the target is cleared. The source is looked at again afterwards to show that the two
  // arrays share nothing.
  ClearArticlesFlagsCfgArray(Target);
  for (const TArticlesFlagsCfg& Rule : Target) {
    EXPECT_EQ(Rule.Field, 0);
    EXPECT_EQ(Rule.ImageIdx, -1);
    EXPECT_TRUE(Rule.SearchStr.isEmpty());
  }
  EXPECT_EQ(Source[15].SearchStr, u"needle 15"_s) << "the copy is a value";
}

TEST(MessageRecords, CopiesAreIndependentValues) {
  TFeedSubscription Feed;
  InitFeedSubscription(Feed);
  Feed.name = u"News"_s;
  TFeedSubscription Copy;
  CopyFeedSubscription(Feed, Copy);
  // The append changes the copy's text in place; if both records shared one string, Feed.name
  // would now read "News!".
  Copy.name += u"!"_s;
  Copy.update = 5;
  EXPECT_EQ(Feed.name, u"News"_s);
  EXPECT_EQ(Feed.update, 30u);

  TFilterItem Rule;
  InitFilterItem(Rule);
  Rule.Description = u"spam"_s;
  TFilterItem RuleCopy;
  CopyFilterItem(Rule, RuleCopy);
  EXPECT_EQ(RuleCopy.Description, u"spam"_s);
  // ID was left at its start value, so this shows that untouched fields are carried over along
  // with the one that was set.
  EXPECT_EQ(RuleCopy.ID, -1);
}
