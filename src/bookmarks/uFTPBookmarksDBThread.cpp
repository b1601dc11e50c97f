// ftpbookmarks.db: its 39 columns, the upgrade of a table of an older release and
// the default content of a new file.
#include "bookmarks/uFTPBookmarksDBThread.h"

#include <array>

namespace {

// Rows are read by position: this order is the file format. The proxy type comes
// before the proxy port, although the proxy record declares them the other way.
constexpr std::array<TBookmarkColumn, 38> kColumns = {{
    {"ftpbk_type", "INTEGER"},
    {"ftpbk_host", "TEXT"},
    {"ftpbk_username", "TEXT"},
    {"ftpbk_password", "TEXT"},
    {"ftpbk_account", "TEXT"},
    {"ftpbk_initdir", "TEXT"},
    {"ftpbk_name", "TEXT"},
    {"ftpbk_port", "INTEGER"},
    {"ftpbk_passive", "INTEGER"},
    {"ftpbk_usetls", "INTEGER"},
    {"ftpbk_proxyhost", "TEXT"},
    {"ftpbk_proxyusername", "TEXT"},
    {"ftpbk_proxypassword", "TEXT"},
    {"ftpbk_proxytype", "INTEGER"},
    {"ftpbk_proxyport", "INTEGER"},
    {"ftpbk_parent_id", "INTEGER"},
    {"ftpbk_last_modified", "TEXT"},
    {"ftpbk_position", "INTEGER"},
    // Added by the upgrade of an older table, from here to the end.
    {"ftpbk_useccc", "INTEGER"},
    {"ftpbk_passiveusecontrolhost", "INTEGER"},
    {"ftpbk_dataportprotection", "INTEGER"},
    {"ftpbk_authcmd", "INTEGER"},
    {"ftpbk_dataport", "INTEGER"},
    {"ftpbk_dataportmin", "INTEGER"},
    {"ftpbk_dataportmax", "INTEGER"},
    {"ftpbk_externalip", "TEXT"},
    {"ftpbk_transfertimeout", "INTEGER"},
    {"ftpbk_listentimeout", "INTEGER"},
    {"ftpbk_useextensiondataport", "INTEGER"},
    {"ftpbk_usemlis", "INTEGER"},
    {"ftpbk_trynatfasttrack", "INTEGER"},
    {"ftpbk_usehost", "INTEGER"},
    {"ftpbk_usekeepalive", "INTEGER"},
    {"ftpbk_idletimems", "INTEGER"},
    {"ftpbk_intervalms", "INTEGER"},
    {"ftpbk_readtimeout", "INTEGER"},
    {"ftpbk_connecttimeout", "INTEGER"},
    {"ftpbk_ipversion", "INTEGER"},
}};
constexpr std::size_t kFirstUpgradeColumn = 18;

struct TDefaultSite {
  const char* Name;
  const char* Host;
};

// Public anonymous FTP servers of the organisations named.
constexpr TDefaultSite kDefaultSites[] = {
    {"Artfiles GmbH", "ftp.artfiles.de"},
    {"RedIris", "ftp.rediris.es"},
    {"Maryland Public Libraries", "sailor.lib.md.us"},
    {"NASA", "nssdcftp.gsfc.nasa.gov"},
    {"funet", "ftp.funet.fi"},
    {"University of Kaiserslautern", "ftp.uni-kl.de"},
    {"Columbia University", "ftp.columbia.edu"},
    {"University of Applied Sciences, Esslingen", "ftp.hs-esslingen.de"},
};

// Anonymous FTP asks for an e-mail address as the password. A neutral one that can
// reach nobody: the user's own address would be handed to every server.
const QString kAnonymousPassword = QStringLiteral("guest@example.invalid");

}  // namespace

TFTPBookmarksDBThread::TFTPBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj)
    : TBookmarkKindDBThreadOf(aDownloadManagerObj, QStringLiteral("ftpbookmarks.db")) {}

TFTPBookmarksDBThread::~TFTPBookmarksDBThread() { StopThread(); }

std::span<const TBookmarkColumn> TFTPBookmarksDBThread::Columns() const { return kColumns; }

bool TFTPBookmarksDBThread::BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark, int aParentID,
                                          const QString& aDate) {
  // An entry of the common kind (a copy that lost its FTP fields) has the defaults.
  static const TFTPBookmark kDefaults;
  const auto* Own = dynamic_cast<const TFTPBookmark*>(&aBookmark);
  const TFTPBookmark& Site = Own != nullptr ? *Own : kDefaults;
  const TFTPProxySettings& Proxy = Site.Proxy();
  return TRowBinder(aStatement)
      .Int(aBookmark.BookmarkType())
      .Text(Site.Host())
      .Text(Site.Username())
      .Secret(Site.Password())
      .Text(Site.Account())
      .Text(Site.InitDir())
      .Text(aBookmark.Name())
      .Int(Site.Port())
      .Bool(Site.Passive())
      .Int(Site.UseTLS())
      .Text(Proxy.Host)
      .Text(Proxy.Username)
      .Secret(Proxy.Password)
      .Int(Proxy.ProxyType)
      .Int(Proxy.Port)
      .Int(aParentID)
      .Text(aDate)
      .Int(aBookmark.Position())
      .Bool(Site.UseCCC())
      .Bool(Site.PassiveUseControlHost())
      .Int(Site.DataPortProtection())
      .Int(Site.AUTHCmd())
      .Int(Site.DataPort())
      .Int(Site.DataPortMin())
      .Int(Site.DataPortMax())
      .Text(Site.ExternalIP())
      .Int(Site.TransferTimeout())
      .Int(Site.ListenTimeout())
      .Bool(Site.UseExtensionDataPort())
      .Bool(Site.UseMLIS())
      .Bool(Site.TryNATFastTrack())
      .Bool(Site.UseHOST())
      .Bool(Site.UseKeepAlive())
      .Int(Site.IdleTimeMS())
      .Int(Site.IntervalMS())
      .Int(Site.ReadTimeout())
      .Int(Site.ConnectTimeout())
      .Int(Site.IPVersion())
      .Ok();
}

void TFTPBookmarksDBThread::ReadColumns(TRowReader& aReader, TCommonBookmark& aBookmark) const {
  auto& Site = static_cast<TFTPBookmark&>(aBookmark);
  TFTPProxySettings& Proxy = Site.Proxy();
  Site.SetBookmarkType(aReader.Int());
  Site.SetHost(aReader.Text());
  Site.SetUsername(aReader.Text());
  Site.SetPassword(aReader.Secret());
  Site.SetAccount(aReader.Text());
  Site.SetInitDir(aReader.Text());
  Site.SetName(aReader.Text());
  Site.SetPort(aReader.Int());
  Site.SetPassive(aReader.Bool());
  Site.SetUseTLS(aReader.Int());
  Proxy.Host = aReader.Text();
  Proxy.Username = aReader.Text();
  Proxy.Password = aReader.Secret();
  Proxy.ProxyType = aReader.Int();
  Proxy.Port = aReader.Int();
  Site.SetParentID(aReader.Int());
  Site.SetLastModified(aReader.Date());
  Site.SetPosition(aReader.Int());
  Site.SetUseCCC(aReader.Bool());
  Site.SetPassiveUseControlHost(aReader.Bool());
  Site.SetDataPortProtection(aReader.Int());
  Site.SetAUTHCmd(aReader.Int());
  Site.SetDataPort(aReader.Int());
  Site.SetDataPortMin(aReader.Int());
  Site.SetDataPortMax(aReader.Int());
  Site.SetExternalIP(aReader.Text());
  Site.SetTransferTimeout(aReader.Int());
  Site.SetListenTimeout(aReader.Int());
  Site.SetUseExtensionDataPort(aReader.Bool());
  Site.SetUseMLIS(aReader.Bool());
  Site.SetTryNATFastTrack(aReader.Bool());
  Site.SetUseHOST(aReader.Bool());
  Site.SetUseKeepAlive(aReader.Bool());
  Site.SetIdleTimeMS(aReader.Int());
  Site.SetIntervalMS(aReader.Int());
  Site.SetReadTimeout(aReader.Int());
  Site.SetConnectTimeout(aReader.Int());
  Site.SetIPVersion(aReader.Int());
}

bool TFTPBookmarksDBThread::CreateDefaultBookmarks() {
  if (!CreateRootBookmark()) return false;
  TFTPBookmark Site;
  int Position = 0;
  for (const TDefaultSite& Default : kDefaultSites) {
    Site.Initialize();
    Site.SetName(QString::fromUtf8(Default.Name));
    Site.SetHost(QString::fromUtf8(Default.Host));
    Site.SetUsername(QStringLiteral("anonymous"));
    Site.SetPassword(kAnonymousPassword);
    Site.SetPort(21);
    Site.SetPassive(true);
    Site.SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
    Site.SetParentID(RootBookmarkID());
    Site.SetPosition(Position);
    if (!AddDefaultBookmark(Site, false)) return false;
    ++Position;
  }
  return true;
}

bool TFTPBookmarksDBThread::CheckExistingTable() {
  if (ColumnExists(QStringLiteral("bookmarks"), QStringLiteral("ftpbk_ipversion"))) return true;
  return UpgradeBookmarksTable();
}

bool TFTPBookmarksDBThread::UpgradeBookmarksTable() {
  if (Refused()) return false;
  SendDMMessage(DB_UPGRADING_MSG, 0, 0);
  const QString Table = QStringLiteral("bookmarks");
  return AllOrNothing([&] {
    // A release that failed half-way through this upgrade left the first of the
    // columns behind; only the missing ones are added, still in table order.
    for (std::size_t I = kFirstUpgradeColumn; I < kColumns.size(); ++I) {
      const QString Name = QLatin1String(kColumns[I].Name);
      if (!ColumnExists(Table, Name) && !AddColumn(Table, Name, QLatin1String(kColumns[I].Type))) return false;
    }
    // The values rows of the older release get: six of them differ from those of
    // a new bookmark (extension data port, NAT fast track, HOST, keep-alive and its
    // two timings).
    const QString NoAddress;
    return RunStatement(
        QStringLiteral("UPDATE bookmarks SET ftpbk_useccc=?, ftpbk_passiveusecontrolhost=?, "
                       "ftpbk_dataportprotection=?, ftpbk_authcmd=?, ftpbk_dataport=?, ftpbk_dataportmin=?, "
                       "ftpbk_dataportmax=?, ftpbk_externalip=?, ftpbk_transfertimeout=?, ftpbk_listentimeout=?, "
                       "ftpbk_useextensiondataport=?, ftpbk_usemlis=?, ftpbk_trynatfasttrack=?, ftpbk_usehost=?, "
                       "ftpbk_usekeepalive=?, ftpbk_idletimems=?, ftpbk_intervalms=?, ftpbk_readtimeout=?, "
                       "ftpbk_connecttimeout=?, ftpbk_ipversion=?;"),
        [&](sqlite3_stmt* S) {
          return TRowBinder(S)
              .Int(0)
              .Int(0)
              .Int(0)
              .Int(0)
              .Int(0)
              .Int(0)
              .Int(0)
              .Text(NoAddress)
              .Int(0)
              .Int(10000)
              .Int(0)
              .Int(1)
              .Int(0)
              .Int(1)
              .Int(0)
              .Int(0)
              .Int(0)
              .Int(60000)
              .Int(0)
              .Int(0)
              .Ok();
        });
  });
}
