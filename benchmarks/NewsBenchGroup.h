#pragma once
// The news benchmarks' server: inn2 on loopback in a folder of its own with one
// group (made yesterday) of generated articles, fed through rnews batch by batch.
// Each article's subject is an encoded word, so that decoding is measured too.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "support/NewsServer.h"

struct TNewsBenchGroup {
  // False in Ready (the reason printed) when inn2 does not start or take every batch.
  TNewsBenchGroup(const QByteArray& aGroup, int aArticles, int aBatch);

  // nntp://127.0.0.1:port/group
  QString Address() const;
  int Port() const { return Server->Port(); }

  const QByteArray Group;
  QTemporaryDir Folder;
  std::unique_ptr<TInnServer> Server;
  bool Ready = false;
};
