// ircbookmarks.db: its 15 columns and the default networks and servers of a new
// file.
#include "bookmarks/uIRCBookmarksDBThread.h"

#include <array>

#include "bookmarks/uIRCDefaultServers.h"
#include "foundation/uChatHelpers.h"
#include "foundation/uShell.h"

namespace {

// Rows are read by position: this order is the file format.
constexpr std::array<TBookmarkColumn, 14> kColumns = {{
    {"ircbk_type", "INTEGER"},
    {"ircbk_host", "TEXT"},
    {"ircbk_username", "TEXT"},
    {"ircbk_password", "TEXT"},
    {"ircbk_nickname", "TEXT"},
    {"ircbk_altnickname", "TEXT"},
    {"ircbk_realname", "TEXT"},
    {"ircbk_name", "TEXT"},
    {"ircbk_port", "INTEGER"},
    {"ircbk_usetls", "INTEGER"},
    {"ircbk_parent_id", "INTEGER"},
    {"ircbk_last_modified", "TEXT"},
    {"ircbk_position", "INTEGER"},
    {"ircbk_encoding", "INTEGER"},
}};

// The port on which IRC networks offer TLS.
constexpr int kTLSPort = 6697;

}  // namespace

TIRCBookmarksDBThread::TIRCBookmarksDBThread(IDatabaseOwner* aDownloadManagerObj)
    : TBookmarkKindDBThreadOf(aDownloadManagerObj, QStringLiteral("ircbookmarks.db")) {}

TIRCBookmarksDBThread::~TIRCBookmarksDBThread() { StopThread(); }

std::span<const TBookmarkColumn> TIRCBookmarksDBThread::Columns() const { return kColumns; }

QString TIRCBookmarksDBThread::LoginUserName() const { return GetWindowsUserName(); }

bool TIRCBookmarksDBThread::BindInsertRow(sqlite3_stmt* aStatement, const TCommonBookmark& aBookmark, int aParentID,
                                          const QString& aDate) {
  // An entry of the common kind (a copy that lost its IRC fields) has the defaults.
  static const TIRCBookmark kDefaults;
  const auto* Own = dynamic_cast<const TIRCBookmark*>(&aBookmark);
  const TIRCBookmark& Server = Own != nullptr ? *Own : kDefaults;
  return TRowBinder(aStatement)
      .Int(aBookmark.BookmarkType())
      .Text(Server.Host())
      .Text(Server.Username())
      .Secret(Server.Password())
      .Text(Server.Nickname())
      .Text(Server.AltNickname())
      .Text(Server.Realname())
      .Text(aBookmark.Name())
      .Int(Server.Port())
      .Bool(Server.UseTLS())
      .Int(aParentID)
      .Text(aDate)
      .Int(aBookmark.Position())
      .Int(Server.TextEncoding())
      .Ok();
}

void TIRCBookmarksDBThread::ReadColumns(TRowReader& aReader, TCommonBookmark& aBookmark) const {
  auto& Server = static_cast<TIRCBookmark&>(aBookmark);
  Server.SetBookmarkType(aReader.Int());
  Server.SetHost(aReader.Text());
  Server.SetUsername(aReader.Text());
  Server.SetPassword(aReader.Secret());
  Server.SetNickname(aReader.Text());
  Server.SetAltNickname(aReader.Text());
  Server.SetRealname(aReader.Text());
  Server.SetName(aReader.Text());
  Server.SetPort(aReader.Int());
  Server.SetUseTLS(aReader.Bool());
  Server.SetParentID(aReader.Int());
  Server.SetLastModified(aReader.Date());
  Server.SetPosition(aReader.Int());
  Server.SetTextEncoding(aReader.Int());
}

bool TIRCBookmarksDBThread::CreateDefaultBookmarks() {
  if (!CreateRootBookmark()) return false;
  // The identity every default server carries: the login name as the user name,
  // a nickname made of it, and its leet-speak form as the fallback nickname.
  const QString UserName = LoginUserName();
  QString Nickname = QStringLiteral("Quillmere_") + UserName;
  Nickname.replace(QLatin1Char(' '), QLatin1Char('_'));
  const QString AltNickname = ToLeetSpeak(UserName);

  TIRCBookmark Item;
  int NetworkPosition = 0;
  for (const TIRCDefaultNetwork& Network : IRCDefaultNetworks()) {
    Item.Initialize();
    Item.SetName(QString::fromUtf8(Network.Name));
    Item.SetBookmarkType(BOOKMARK_TYPE_FOLDER);
    Item.SetParentID(RootBookmarkID());
    Item.SetPosition(NetworkPosition);
    if (!AddDefaultBookmark(Item, true)) return false;
    ++NetworkPosition;
    const int FolderID = Item.ID();
    int ServerPosition = 0;
    for (const TIRCDefaultServer& Server : Network.Servers) {
      Item.Initialize();
      Item.SetName(QString::fromUtf8(Server.Host));
      Item.SetHost(Item.Name());
      Item.SetUsername(UserName);
      Item.SetNickname(Nickname);
      Item.SetAltNickname(AltNickname);
      Item.SetRealname(Nickname);
      Item.SetPort(Server.Port);
      // A server on the TLS port is reached only through TLS.
      Item.SetUseTLS(Server.Port == kTLSPort);
      Item.SetBookmarkType(BOOKMARK_TYPE_BOOKMARK);
      Item.SetParentID(FolderID);
      Item.SetPosition(ServerPosition);
      if (!AddDefaultBookmark(Item, false)) return false;
      ++ServerPosition;
    }
  }
  return true;
}
