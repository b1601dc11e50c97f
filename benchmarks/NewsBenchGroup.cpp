/*
 * Starts the server and feeds it inside the constructor, each step only if the one before
 * succeeded, so that Ready tells whether the whole group is there.
 */
#include "NewsBenchGroup.h"

#include <QDateTime>
#include <QList>
#include <cstdio>

#include "NewsJobSupport.h"
#include "TaskThreadSupport.h"

TNewsBenchGroup::TNewsBenchGroup(const QByteArray& aGroup, int aArticles, int aBatch) : Group(aGroup) {
  EnsureGlobalLists();
  Server = std::make_unique<TInnServer>(Folder.path());
  Server->AddGroup(Group, QDateTime::currentSecsSinceEpoch() - 86400);
  Ready = Server->Start();
  // Article numbers start at 1. With 250 articles in batches of 100 the batches start at 1, 101
  // and 201, and the last holds 50.
  for (int First = 1; Ready && First <= aArticles; First += aBatch) {
    QList<QByteArray> Articles;
    for (int I = First; I < First + aBatch && I <= aArticles; ++I) {
      QByteArray Article = TestArticle(Group, "<" + QByteArray::number(I) + "@" + Group + ".invalid>",
                                       "=?utf-8?q?Gr=C3=BC=C3=9Fe?= number " + QByteArray::number(I));
      Article.replace("\r\n", "\n");
      Articles.append(Article);
    }
    Ready = Server->Feed(Articles);
  }
  if (!Ready) std::fprintf(stderr, "inn2: %s\n", qPrintable(Server->Error()));
}

QString TNewsBenchGroup::Address() const {
  return QStringLiteral("nntp://127.0.0.1:%1/%2").arg(Server->Port()).arg(QString::fromLatin1(Group));
}
