/*
 * Makes a three-step certificate chain by running the openssl tool on files in a folder the caller
 * names. MakeOpensslChain writes the extension file, then has MakeCert create the root, the
 * intermediate and the leaf in that order, since each signing reads the issuer's files. The DER
 * copies are read back into the result at the end. A step that fails ends the work with false.
 */
#include "OpensslChain.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include "support/ExternalTool.h"

namespace {

bool Openssl(const QStringList& aArguments) {
  // Not finishing and a non-zero exit code both count as failure, and the tool's own error text
  // goes into the test's report.
  const TToolResult Tool = RunTool(QStringLiteral("/usr/bin/openssl"), aArguments);
  if (!Tool.finished || Tool.exitCode != 0) {
    ADD_FAILURE() << "openssl " << qPrintable(aArguments.join(u' ')) << ": " << Tool.errors.constData();
    return false;
  }
  return true;
}

// A file that cannot be opened gives the same empty result as an empty file; MakeOpensslChain
// relies on this in its last check.
QByteArray ReadAll(const QString& aPath) {
  QFile File(aPath);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

bool WriteText(const QString& aPath, const QByteArray& aText) {
  QFile File(aPath);
  return File.open(QIODevice::WriteOnly) && File.write(aText) == aText.size();
}

// A key and a request for aSubject, signed by aIssuer (or by itself) into aName.der.
bool MakeCert(const QString& aFolder, const QString& aName, const QString& aSubject, const QString& aIssuer,
              const QString& aExtensions) {
  const QDir Dir(aFolder);
  const QString Key = Dir.filePath(aName + QStringLiteral(".key"));
  const QString Pem = Dir.filePath(aName + QStringLiteral(".pem"));
  const QString Der = Dir.filePath(aName + QStringLiteral(".der"));
  if (!Openssl({"genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256", "-out", Key})) return false;
  // Without an issuer the certificate signs itself and gets its extensions on the command line, so
  // aExtensions has no effect for the root.
  if (aIssuer.isEmpty())
    return Openssl({"req", "-x509", "-new", "-key", Key, "-subj", aSubject, "-days", "30", "-addext",
                    "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=keyCertSign,cRLSign", "-out", Pem}) &&
           Openssl({"x509", "-in", Pem, "-outform", "DER", "-out", Der});
  const QString Csr = Dir.filePath(aName + QStringLiteral(".csr"));
  // The issuer's .pem and .key must already be in the folder. For the leaf these are
  // intermediate.pem and intermediate.key, and aExtensions names the section of ext.cnf to apply.
  return Openssl({"req", "-new", "-key", Key, "-subj", aSubject, "-out", Csr}) &&
         Openssl({"x509", "-req", "-in", Csr, "-CA", Dir.filePath(aIssuer + ".pem"), "-CAkey",
                  Dir.filePath(aIssuer + ".key"), "-CAcreateserial", "-days", "30", "-extfile",
                  Dir.filePath(QStringLiteral("ext.cnf")), "-extensions", aExtensions, "-out", Pem}) &&
         Openssl({"x509", "-in", Pem, "-outform", "DER", "-out", Der});
}

}  // namespace

bool MakeOpensslChain(const QString& aFolder, TOpensslChain& aChain) {
  if (!WriteText(QDir(aFolder).filePath(QStringLiteral("ext.cnf")),
                 "[ca]\nbasicConstraints=critical,CA:TRUE\nkeyUsage=keyCertSign,cRLSign\n"
                 "[leaf]\nbasicConstraints=CA:FALSE\nsubjectAltName=DNS:www.example.test\n"
                 "extendedKeyUsage=serverAuth\n"))
    return false;
  if (!MakeCert(aFolder, QStringLiteral("root"), QStringLiteral("/CN=Quill Test Root CA"), QString(),
                QStringLiteral("ca")) ||
      !MakeCert(aFolder, QStringLiteral("intermediate"), QStringLiteral("/CN=Quill Test Intermediate CA"),
                QStringLiteral("root"), QStringLiteral("ca")) ||
      !MakeCert(aFolder, QStringLiteral("leaf"), QStringLiteral("/CN=www.example.test/O=Example"),
                QStringLiteral("intermediate"), QStringLiteral("leaf")))
    return false;
  const QDir Dir(aFolder);
  // aChain is filled only after all three certificates exist, so an earlier failure leaves it
  // untouched.
  aChain.Root = ReadAll(Dir.filePath(QStringLiteral("root.der")));
  aChain.Intermediate = ReadAll(Dir.filePath(QStringLiteral("intermediate.der")));
  aChain.Leaf = ReadAll(Dir.filePath(QStringLiteral("leaf.der")));
  return !aChain.Root.isEmpty() && !aChain.Intermediate.isEmpty() && !aChain.Leaf.isEmpty();
}
