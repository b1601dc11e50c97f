/*
 * Turns a bookmark's fields into one line of text joined by '|', and fills FTP and IRC profiles
 * with values worked out from a seed. A test can fill a profile, store it, read it back and
 * compare the dumps of both. The fills and the dumps have to cover the same fields, since one
 * missing from a dump goes uncompared. The common fields have their own dump and the fills leave
 * them alone, so a kind's fields can be compared apart from id and position.
 */
#include "bookmarks/BookmarkProfileDumps.h"

#include <QStringList>

namespace {

QString Flag(bool aValue) { return aValue ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

QString DumpCommon(const TCommonBookmark& aBookmark) {
  // The date gets six decimals, so 0 becomes 0.000000 and two dates closer than that can give the
  // same text. Texts are joined unescaped: a name holding a '|' reads as one field more.
  return QStringList{QString::number(aBookmark.ID()),         QString::number(aBookmark.BookmarkType()),
                     aBookmark.Name(),                        QString::number(aBookmark.ParentID()),
                     QString::number(aBookmark.Position()),   QString::number(aBookmark.LastModified(), 'f', 6)}
      .join(QLatin1Char('|'));
}

QString DumpSite(const TFTPBookmark& aSite) {
  const TFTPProxySettings& Proxy = aSite.Proxy();
  // A differing field is found by its place in the line, so the order matters. A new field of the
  // site needs an entry here and a value in FillSite.
  return QStringList{aSite.Host(),
                     aSite.Username(),
                     aSite.Password(),
                     aSite.Account(),
                     aSite.InitDir(),
                     aSite.ExternalIP(),
                     QString::number(aSite.UseTLS()),
                     QString::number(aSite.Port()),
                     QString::number(aSite.DataPortProtection()),
                     QString::number(aSite.AUTHCmd()),
                     QString::number(aSite.DataPort()),
                     QString::number(aSite.DataPortMin()),
                     QString::number(aSite.DataPortMax()),
                     QString::number(aSite.TransferTimeout()),
                     QString::number(aSite.ListenTimeout()),
                     QString::number(aSite.IdleTimeMS()),
                     QString::number(aSite.IntervalMS()),
                     QString::number(aSite.ReadTimeout()),
                     QString::number(aSite.ConnectTimeout()),
                     QString::number(aSite.IPVersion()),
                     Flag(aSite.Passive()),
                     Flag(aSite.UseCCC()),
                     Flag(aSite.PassiveUseControlHost()),
                     Flag(aSite.UseExtensionDataPort()),
                     Flag(aSite.UseMLIS()),
                     Flag(aSite.TryNATFastTrack()),
                     Flag(aSite.UseHOST()),
                     Flag(aSite.UseKeepAlive()),
                     Proxy.Host,
                     Proxy.Username,
                     Proxy.Password,
                     QString::number(Proxy.Port),
                     QString::number(Proxy.ProxyType)}
      .join(QLatin1Char('|'));
}

QString DumpServer(const TIRCBookmark& aServer) {
  return QStringList{aServer.Host(),
                     aServer.Username(),
                     aServer.Password(),
                     aServer.Nickname(),
                     aServer.AltNickname(),
                     aServer.Realname(),
                     QString::number(aServer.Port()),
                     QString::number(aServer.TextEncoding()),
                     Flag(aServer.UseTLS())}
      .join(QLatin1Char('|'));
}

QString DumpMedia(const TMPBookmark& aMedia) {
  // The number comes last, so the last '|' splits the line correctly even when the address holds
  // one.
  return aMedia.URI() + QLatin1Char('|') + QString::number(aMedia.LinkType());
}

void FillSite(TFTPBookmark& aSite, int aSeed) {
  const QString S = QString::number(aSeed);
  aSite.SetHost(QStringLiteral("ftp%1.example.test").arg(S));
  aSite.SetUsername(QStringLiteral("user-%1").arg(S));
  aSite.SetPassword(QStringLiteral("site-secret-%1").arg(S));
  aSite.SetAccount(QStringLiteral("account-%1").arg(S));
  aSite.SetInitDir(QStringLiteral("/pub/%1").arg(S));
  // The seed becomes the last part of an IPv4 address, which is well formed only for seeds from 0
  // to 255.
  aSite.SetExternalIP(QStringLiteral("192.0.2.%1").arg(S));
  // Gives 1 to 3 for a seed of zero or more: seed 4 gives 1 + 1 = 2, the same as seed 1. AUTHCmd
  // and ProxyType cycle likewise through 1 to 4 and 1 to 7.
  aSite.SetUseTLS(1 + aSeed % 3);
  aSite.SetPort(2100 + aSeed);
  aSite.SetDataPortProtection(1);
  aSite.SetAUTHCmd(1 + aSeed % 4);
  aSite.SetDataPort(40000 + aSeed);
  // Both ends move with the seed, so the maximum stays 1000 above the minimum: seed 5 gives 41005
  // and 42005.
  aSite.SetDataPortMin(41000 + aSeed);
  aSite.SetDataPortMax(42000 + aSeed);
  // Each of these numbers has its own base, so two swapped columns show in a dump: seed 5 gives
  // 1005 here and 2005 for the listen timeout.
  aSite.SetTransferTimeout(1000 + aSeed);
  aSite.SetListenTimeout(2000 + aSeed);
  aSite.SetIdleTimeMS(3000 + aSeed);
  aSite.SetIntervalMS(4000 + aSeed);
  aSite.SetReadTimeout(5000 + aSeed);
  aSite.SetConnectTimeout(6000 + aSeed);
  aSite.SetIPVersion(1);
  // The flags do not depend on the seed, so two filled sites agree in them.
  aSite.SetPassive(false);
  aSite.SetUseCCC(true);
  aSite.SetPassiveUseControlHost(true);
  aSite.SetUseExtensionDataPort(false);
  aSite.SetUseMLIS(false);
  aSite.SetTryNATFastTrack(false);
  aSite.SetUseHOST(true);
  aSite.SetUseKeepAlive(false);
  aSite.Proxy().Host = QStringLiteral("proxy%1.example.test").arg(S);
  aSite.Proxy().Username = QStringLiteral("proxy-user-%1").arg(S);
  aSite.Proxy().Password = QStringLiteral("proxy-secret-%1").arg(S);
  aSite.Proxy().Port = 8000 + aSeed;
  aSite.Proxy().ProxyType = 1 + aSeed % 7;
}

void FillServer(TIRCBookmark& aServer, int aSeed) {
  const QString S = QString::number(aSeed);
  aServer.SetHost(QStringLiteral("irc%1.example.test").arg(S));
  aServer.SetUsername(QStringLiteral("ident%1").arg(S));
  aServer.SetPassword(QStringLiteral("server-secret-%1").arg(S));
  aServer.SetNickname(QStringLiteral("nick%1").arg(S));
  aServer.SetAltNickname(QStringLiteral("n1ck%1").arg(S));
  aServer.SetRealname(QStringLiteral("Real Name %1").arg(S));
  aServer.SetPort(6690 + aSeed);
  // Seed 5 gives 6, and seed 6 wraps round to 1.
  aServer.SetTextEncoding(1 + aSeed % 6);
  aServer.SetUseTLS(true);
}
