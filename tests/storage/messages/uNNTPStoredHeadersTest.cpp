// A reader's list of a group's cached headers kept up block by block
// (UpdateHeaders): after every block it is what a whole read gives, in each order,
// and any change other than new rows makes the next update read every row again.
#include <QtNumeric>
#include <algorithm>
#include <string>
#include <vector>

#include "storage/messages/NNTPDBTestSupport.h"

namespace {

const QString kHost = QStringLiteral("news.example.test");

// Everything a reader sees of a header, in the list's order.
std::vector<std::string> Rows(const TNNTPHeaderInfoArray& aHeaders) {
  std::vector<std::string> Result;
  for (const TNNTPHeaderInfo& Header : aHeaders)
    Result.push_back(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                      .arg(Header.ID)
                      .arg(Header.Subject, Header.From_name, Header.From_address)
                      .arg(Header.Date, 0, 'g', 17)
                      .arg(Header.MessageID)
                      .arg(Header.Number)
                      .arg(Header.Flags)
                      .toStdString());
  return Result;
}

}  // namespace

class NNTPStoredHeadersTest : public NNTPDBTest {
 protected:
  static TNNTPHeaderInfoArray Block(int aFirst);
};

// Headers whose subjects, senders and dates tie and differ in the ways SQLite's
// text order is particular about: empty texts, a missing date, letters whose
// UTF-16 bytes sort otherwise than their code points, a pair of surrogates and a
// byte order mark up front.
TNNTPHeaderInfoArray NNTPStoredHeadersTest::Block(int aFirst) {
  static const QString Subjects[] = {
      QStringLiteral("b"),      QStringLiteral("a"),           QString(),
      QString(QChar(0x00FF)),   QString(QChar(0x0100)),        QStringLiteral("\U0001F600 smile"),
      QString(QChar(0xE000)),   QString(QChar(0xFEFF)) + "bom", QStringLiteral("B")};
  static const QString Senders[] = {QStringLiteral("Ann"),         QStringLiteral("bob"), QString(),
                                    QString(QChar(0x00FF)),        QString(QChar(0x0100)),
                                    QStringLiteral("\U0001F600"), QString(QChar(0xE000))};
  static const QString Dates[] = {QStringLiteral("2024-05-06 07:08:09"), QStringLiteral("2023-01-02 03:04:05"),
                                  QStringLiteral("2024-05-06 07:08:09")};
  TNNTPHeaderInfoArray Headers;
  for (int I = aFirst; I < aFirst + 14; ++I) {
    TNNTPHeaderInfo Header = NNTPDBTest::Header(I, Subjects[(I * 7) % 9], Senders[(I * 5) % 7], Dates[I % 3]);
    if (I % 11 == 0) Header.Date = qQNaN();  // stored without a date text
    Headers.append(Header);
  }
  return Headers;
}

TEST_F(NNTPStoredHeadersTest, AListUpdatedBlockByBlockIsWhatAWholeReadGivesInEveryOrder) {
  ASSERT_GT(AddServer(kHost, {QStringLiteral("test.one"), QStringLiteral("test.two")}), 0);
  const int Group = GroupID(kHost, QStringLiteral("test.one"));
  const int Other = GroupID(kHost, QStringLiteral("test.two"));
  // No order, subject, sender and date each both ways, and recipients (no column).
  for (const int Order : {0x00, 0x40, 0x80, 0x10, 0x20, 0x01, 0x02, 0x04}) {
    SCOPED_TRACE(Order);
    ASSERT_TRUE(thread->DeleteArticles(Group));
    TNNTPStoredHeaders List;
    quint64 Generation = 0;
    for (int First = 1; First < 80; First += 14) {
      SCOPED_TRACE(First);
      TNNTPHeaderInfoArray Headers = Block(First);
      ASSERT_TRUE(thread->StoreHeaders(Group, Headers, 0, int(Headers.size()) - 1, 0));
      // Rows of another group between the blocks are no change to this list.
      TNNTPHeaderInfoArray Elsewhere = Block(First + 1000);
      ASSERT_TRUE(thread->StoreHeaders(Other, Elsewhere, 0, 0, 0));
      ASSERT_TRUE(thread->UpdateHeaders(Group, Order, List));
      if (First > 1) {
        EXPECT_EQ(List.Generation, Generation) << "the new rows were merged in";
      }
      Generation = List.Generation;
      TNNTPHeaderInfoArray Whole;
      ASSERT_TRUE(thread->GetHeaders(Group, Whole, Order));
      ASSERT_EQ(Rows(List.Headers), Rows(Whole));
    }
    EXPECT_EQ(List.Headers.size(), 84);
  }
}

TEST_F(NNTPStoredHeadersTest, AnyOtherChangeToTheStoredHeadersIsReadInFull) {
  ASSERT_GT(AddServer(kHost, {QStringLiteral("test.one")}), 0);
  const int Group = GroupID(kHost, QStringLiteral("test.one"));
  TNNTPHeaderInfoArray Headers = Block(1);
  ASSERT_TRUE(thread->StoreHeaders(Group, Headers, 0, int(Headers.size()) - 1, 0));
  TNNTPStoredHeaders List;
  ASSERT_TRUE(thread->UpdateHeaders(Group, 0x01, List));
  const auto Same = [&](const char* aStep) {
    SCOPED_TRACE(aStep);
    ASSERT_TRUE(thread->UpdateHeaders(Group, 0x01, List));
    TNNTPHeaderInfoArray Whole;
    ASSERT_TRUE(thread->GetHeaders(Group, Whole, 0x01));
    EXPECT_EQ(Rows(List.Headers), Rows(Whole));
  };
  ASSERT_TRUE(thread->SetArticleRead(Group, QStringLiteral("<3@example.test>"), true));
  Same("marked read");
  ASSERT_TRUE(thread->DeleteArticles(Group, 5));
  Same("the oldest numbers deleted");
  EXPECT_EQ(List.Headers.size(), 10);
  // Another connection's change.
  Cli(QStringLiteral("UPDATE articles SET art_subject = 'changed' WHERE art_number = 9;"));
  Same("changed elsewhere");
  EXPECT_NE(std::find_if(List.Headers.begin(), List.Headers.end(),
                         [](const TNNTPHeaderInfo& aHeader) { return aHeader.Subject == QStringLiteral("changed"); }),
            List.Headers.end());
  // Another order, and a list of another group, are read afresh.
  ASSERT_TRUE(thread->UpdateHeaders(Group, 0x02, List));
  TNNTPHeaderInfoArray Descending;
  ASSERT_TRUE(thread->GetHeaders(Group, Descending, 0x02));
  EXPECT_EQ(Rows(List.Headers), Rows(Descending));
  List.NewsgroupID = Group + 1;
  Same("another group's list");
  // A group that cannot be read leaves no list behind.
  EXPECT_FALSE(thread->UpdateHeaders(0, 0x01, List));
  EXPECT_TRUE(List.Headers.isEmpty());
  EXPECT_EQ(List.Generation, 0u);
}
