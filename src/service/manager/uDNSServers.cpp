/*
 * Collects IPv4 name servers from resolver text: the file is read up to a fixed size, cut into
 * lines, and each address is checked before it joins the list.
 */
#include "service/manager/uDNSServers.h"

#include <arpa/inet.h>

#include <QFile>
#include <QList>

namespace {

// A resolver file is a few lines long; this bounds what a broken or hostile one
// can make us read.
constexpr qint64 kMaxResolverConfigSize = 1024 * 1024;

}  // namespace

void AddAdapterAddress(QStringList& aList, const QString& aAddress) {
  const QByteArray Text = aAddress.trimmed().toLatin1();
  in_addr Address{};
  if (inet_pton(AF_INET, Text.constData(), &Address) != 1) return;
  char Numeric[INET_ADDRSTRLEN] = {};
  // Printing the parsed address back gives one spelling per address, so the text comparison below
  // finds duplicates.
  if (inet_ntop(AF_INET, &Address, Numeric, sizeof(Numeric)) == nullptr) return;
  const QString Host = QString::fromLatin1(Numeric).trimmed();
  if (!aList.contains(Host)) aList.append(Host);
}

void AddResolverConfigServers(QStringList& aList, const QByteArray& aText) {
  for (QByteArray Line : aText.split('\n')) {
    const qsizetype Comment = Line.indexOf('#');
    if (Comment >= 0) Line.truncate(Comment);
    const qsizetype OtherComment = Line.indexOf(';');
    if (OtherComment >= 0) Line.truncate(OtherComment);
    const QList<QByteArray> Fields = Line.simplified().split(' ');
    if (Fields.size() >= 2 && Fields[0] == "nameserver") AddAdapterAddress(aList, QString::fromLatin1(Fields[1]));
  }
}

bool GetDNSServerAddresses(std::unique_ptr<QStringList>& aList, const QString& aResolverConfig) {
  if (!aList) aList = std::make_unique<QStringList>();
  QFile File(aResolverConfig);
  if (!File.open(QIODevice::ReadOnly)) return false;
  const QByteArray Text = File.read(kMaxResolverConfigSize);
  // A null result alone may just mean an empty file, which succeeds and adds no servers.
  if (Text.isNull() && File.error() != QFileDevice::NoError) return false;
  AddResolverConfigServers(*aList, Text);
  return true;
}

bool CopyDNSServerList(const QStringList* aSource, QStringList& aDst) {
  if (aSource == nullptr) return false;
  // Emptied before aSource is read, so the two must be different lists.
  aDst.clear();
  if (aSource->isEmpty()) {
    aDst.append(QString::fromLatin1(kDefaultDNSServer));
  } else {
    aDst.append(*aSource);
  }
  return true;
}
