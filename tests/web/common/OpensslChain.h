#pragma once
// A certificate chain made by the `openssl` tool at test time: a root, an
// intermediate it signed and a leaf for a site signed by the intermediate, each
// as DER bytes, the way the browser engine reports a chain.
#include <QByteArray>
#include <QString>

struct TOpensslChain {
  QByteArray Root;
  QByteArray Intermediate;
  QByteArray Leaf;
};

// False (with a test failure) when openssl is missing or refuses.
bool MakeOpensslChain(const QString& aFolder, TOpensslChain& aChain);
