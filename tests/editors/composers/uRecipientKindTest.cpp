// Every recipient kind reaches the message: To and Cc into their headers, Bcc
// only where the message model keeps it (the envelope and the stored copy), and
// back into the record under its kind.
#include <gtest/gtest.h>

#include <memory>

#include "editors/uArticleInfo.h"
#include "mail/uArticle.h"

namespace {

TEST(RecipientKind, EveryKindRoundTripsThroughTheMessage) {
  TArticleInfo Info;
  Info.FromAddress = QStringLiteral("a@x.test");
  Info.CreateRecipients();
  const std::pair<QString, TRecipientKind> Rows[] = {{QStringLiteral("t@x.test"), TRecipientKind::rkTo},
                                                     {QStringLiteral("c@x.test"), TRecipientKind::rkCC},
                                                     {QStringLiteral("b@x.test"), TRecipientKind::rkBCC}};
  for (const auto& [Address, Kind] : Rows) {
    auto Item = std::make_unique<TRecipientItem>();
    Item->SetAddress(Address);
    Item->SetName(QStringLiteral("N ") + Address);
    Item->SetKind(Kind);
    Info.Recipients()->Add(Item.release());
  }
  TArticle Article;
  ASSERT_TRUE(Article.CopyFromInfo(Info, false));
  ASSERT_EQ(Article.Message().To.size(), 1);
  ASSERT_EQ(Article.Message().Cc.size(), 1);
  ASSERT_EQ(Article.Message().Bcc.size(), 1);
  EXPECT_EQ(Article.Message().Bcc[0].Address, QStringLiteral("b@x.test"));

  TArticle Reread;
  ASSERT_TRUE(Reread.LoadFromStream(Article.SaveAllToStream()));
  TArticleInfo Back;
  ASSERT_TRUE(Reread.CopyToInfo(Back, false));
  ASSERT_EQ(Back.Recipients()->Count(), 3);
  for (int I = 0; I < 3; ++I) {
    const TRecipientItem* Item = (*Back.Recipients())[I];
    EXPECT_EQ(Item->Address(), Rows[I].first);
    EXPECT_EQ(Item->Kind(), Rows[I].second);
  }

  // A copy of the record keeps the kinds too.
  TArticleInfo Copy;
  ASSERT_TRUE(Back.CopyToArticleInfo(Copy));
  EXPECT_EQ((*Copy.Recipients())[2]->Kind(), TRecipientKind::rkBCC);
}

}  // namespace
