// The database functions of the service object against doubles of the threads
// they reach through interfaces (message, contact, feed, bookmark and ping
// threads): one table of every function with what the thread was asked, the
// command posted (number, WPARAM and LPARAM), where the thread's answer lands, and
// what the function gives when no thread object serves it.
#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "FacadeTestDoubles.h"
#include "ManagerTestDoubles.h"
#include "foundation/uDateTime.h"
#include "resources/elements/uResourceElement.h"
#include "resources/jobs/TestJobSchedulerOwner.h"
#include "resources/jobs/uJobSchedulerThread.h"
#include "service/manager/uResourceHashSearch.h"
#include "storage/core/uCacheDBThread.h"
#include "storage/messages/uFeedItemsCutOff.h"
#include "storage/messages/uMessageDBMessages.h"

using namespace Qt::StringLiterals;

namespace {

using enum TManagedThread;

constexpr std::array kDoubleRows = {NNTPDB,         EmailDB,        SignatureDB,   ContactsDB, FeedsDB,
                                    BookmarksDB,    FTPBookmarksDB, IRCBookmarksDB, MPBookmarksDB, Ping,
                                    JobScheduler};
constexpr win::DWORD kPatience = 5000;
constexpr TDateTime kNow = 45000.5;  // 16 March 2023, noon

QString R(bool aValue) { return aValue ? u"true"_s : u"false"_s; }
QString R(int aValue) { return QString::number(aValue); }
QString R(double aValue) { return QString::number(aValue, 'g', 12); }

struct TPost {
  QString Thread;
  win::UINT Msg;
  win::WPARAM WParam;
  win::LPARAM LParam;
};

struct TReply {
  win::UINT Msg;
  win::HWND Window;
};

struct TFacadeRow {
  QString Name;
  char Pattern;  // D direct, P posted, S staged, C copied, M the service object's own
  std::function<QString()> Call;
  QString Result;     // with the doubles
  QStringList Calls;  // what the doubles were asked, in order
  std::optional<TPost> Post;
  std::optional<TReply> Reply;
  QString Missing;  // when no thread object serves the row
};

// The objects the table's calls hand over. The message model, contacts, feeds and
// bookmarks are only passed on, so any storage stands in for them.
class TFacadeCase {
 public:
  explicit TFacadeCase(TDownloadManager& aManager) : M(aManager) { NewsServer.SetURI(u"nntp://news.test:119/"_s); }
  template <class T>
  T& Opaque() {
    return *reinterpret_cast<T*>(Storage);
  }
  QString ItemName(const TCommonBookmark* aItem, TBookmarkTreeDouble* aTree) const {
    if (aItem == nullptr) return u"null"_s;
    for (int I = 0; I < 3; ++I) {
      if (aTree != nullptr && aTree->Item(I) == aItem) return I == 0 ? u"root"_s : u"item %1"_s.arg(I);
    }
    return u"other"_s;
  }

  TDownloadManager& M;
  TReplyWindow Reply;
  const win::HWND W = Reply.Handle();
  TReplyWindow ControlWindow;
  TControlTargetDouble Control{ControlWindow.Handle()};
  alignas(std::max_align_t) std::byte Storage[64] = {};
  TURI NewsServer;
  // The bookmark trees the service object holds in the run with doubles.
  std::array<TBookmarkTreeDouble*, 4> Trees{};
};

// The calls and posts of a bookmark family, shared by the four kinds.
struct TFamily {
  QString Label;
  int RootID;
  void (TDownloadManager::*SelectAll)(win::HWND);
  int (TDownloadManager::*RootBookmarkID)();
  bool (TDownloadManager::*CopyChildren)(int, TCommonBookmark*);
  bool (TDownloadManager::*CopyAllResults)(TBookmarkList&);
  bool (TDownloadManager::*CopySingleResult)(TCommonBookmark&, int);
  bool (TDownloadManager::*CopyResults)(int, TCommonBookmark*&);
  bool (TDownloadManager::*SaveAll)(win::HWND, TBookmarkList&);
  bool (TDownloadManager::*SearchBookmark)(const TCommonBookmark&, bool&);
  void (TDownloadManager::*DeletePosted)(int, win::HWND);
  bool (TDownloadManager::*DeleteDirect)(int);
  void (TDownloadManager::*FullCheck)(win::HWND);
};

template <class TKind>
void AddFamilyRows(std::vector<TFacadeRow>& aRows, TFacadeCase& F, const TFamily& aFamily, std::size_t aTree,
                   bool (TDownloadManager::*aSelectParent)(int, TKind&, bool&),
                   bool (TDownloadManager::*aUpdate)(const TKind&, win::HWND)) {
  TDownloadManager& M = F.M;
  const win::HWND W = F.W;
  const QString w = QString::number(W);
  const QString L = aFamily.Label + u' ';
  const QString Root = QString::number(aFamily.RootID);
  const auto Item = [&F, aTree](const TCommonBookmark* aItem) { return F.ItemName(aItem, F.Trees[aTree]); };
  const std::vector<TFacadeRow> Rows = {
      {L + u"SelectAll"_s, 'P', [&M, W, aFamily] { (M.*aFamily.SelectAll)(W); return QString(); }, {}, {},
       TPost{aFamily.Label, BOOKMARKS_SELECT_ALL_MSG, W, 0}, TReply{BOOKMARKS_SELECTED_MSG, W}, {}},
      {L + u"RootBookmarkID"_s, 'M', [&M, aFamily] { return R((M.*aFamily.RootBookmarkID)()); }, u"7"_s,
       {L + u"RootBookmarkID()"_s}, {}, {}, u"-1"_s},
      {L + u"CopyAllResults"_s, 'C', [&M, &F, aFamily] { return R((M.*aFamily.CopyAllResults)(F.Opaque<TBookmarkList>())); },
       u"true"_s, {L + u"CopyAllResults(&)"_s}, {}, {}, u"false"_s},
      {L + u"CopySingleResult"_s, 'C',
       [&M, &F, aFamily] { return R((M.*aFamily.CopySingleResult)(F.Opaque<TCommonBookmark>(), 5)); }, u"true"_s,
       {L + u"CopySingleResult(&, 5)"_s}, {}, {}, u"false"_s},
      {L + u"CopyChildren"_s, 'C', [&M, &F, aFamily] { return R((M.*aFamily.CopyChildren)(5, &F.Opaque<TCommonBookmark>())); },
       u"true"_s, {L + u"CopyResultsParentID(5, &)"_s}, {}, {}, u"false"_s},
      {L + u"CopyChildren of no parent"_s, 'C', [&M, aFamily] { return R((M.*aFamily.CopyChildren)(5, nullptr)); },
       u"false"_s, {}, {}, {}, u"false"_s},
      {L + u"CopyResults into the root"_s, 'M',
       [&M, aFamily, Item] {
         TCommonBookmark* Parent = nullptr;
         const bool OK = (M.*aFamily.CopyResults)(aFamily.RootID, Parent);
         return R(OK) + u' ' + Item(Parent);
       },
       u"true root"_s, {L + u"CopyResultsParentID("_s + Root + u", &)"_s}, {}, {}, u"false null"_s},
      {L + u"CopyResults into an item"_s, 'M',
       [&M, aFamily, Item] {
         TCommonBookmark* Parent = nullptr;
         const bool OK = (M.*aFamily.CopyResults)(60, Parent);
         return R(OK) + u' ' + Item(Parent);
       },
       u"true item 2"_s, {L + u"CopyResultsParentID(60, &)"_s}, {}, {}, u"false null"_s},
      {L + u"CopyResults into no item"_s, 'M',
       [&M, &F, aFamily, Item] {
         TCommonBookmark* Parent = &F.Opaque<TCommonBookmark>();  // to show that it is cleared
         const bool OK = (M.*aFamily.CopyResults)(99, Parent);
         return R(OK) + u' ' + Item(Parent);
       },
       u"false null"_s, {}, {}, {}, u"false null"_s},
      {L + u"SaveAll"_s, 'S', [&M, &F, W, aFamily] { return R((M.*aFamily.SaveAll)(W, F.Opaque<TBookmarkList>())); },
       u"true"_s, {L + u"SaveAllResults("_s + w + u", &)"_s}, {}, {}, u"false"_s},
      {L + u"SearchBookmark"_s, 'M',
       [&M, &F, aFamily] {
         bool HasChildren = false;
         const bool OK = (M.*aFamily.SearchBookmark)(F.Opaque<TCommonBookmark>(), HasChildren);
         return R(OK) + u' ' + R(HasChildren);
       },
       u"true true"_s, {u"tree "_s + Root + u" ReplaceChildBookmark"_s}, {}, {}, u"false false"_s},
      {L + u"SelectParentBookmark"_s, 'D',
       [&M, &F, aSelectParent] {
         bool Replaced = false;
         const bool OK = (M.*aSelectParent)(3, F.Opaque<TKind>(), Replaced);
         return R(OK) + u' ' + R(Replaced);
       },
       u"true true"_s, {L + u"SelectParentBookmark(3)"_s}, {}, {}, u"false false"_s},
      {L + u"DeleteBookmark posted"_s, 'P', [&M, W, aFamily] { (M.*aFamily.DeletePosted)(5, W); return QString(); }, {},
       {}, TPost{aFamily.Label, BOOKMARKS_DELETE_MSG, W, 5}, TReply{BOOKMARKS_DELETED_MSG, W}, {}},
      {L + u"DeleteBookmark direct"_s, 'D', [&M, aFamily] { return R((M.*aFamily.DeleteDirect)(5)); }, u"true"_s,
       {L + u"SyncBookmarkDeletion(5)"_s}, {}, {}, u"false"_s},
      {L + u"UpdateBookmark"_s, 'S', [&M, &F, W, aUpdate] { return R((M.*aUpdate)(F.Opaque<TKind>(), W)); }, u"true"_s,
       {L + u"AsyncBookmarkUpdate(&, "_s + w + u")"_s}, {}, {}, u"false"_s},
      {L + u"FullCheck"_s, 'P', [&M, W, aFamily] { (M.*aFamily.FullCheck)(W); return QString(); }, {}, {},
       TPost{aFamily.Label, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},
  };
  aRows.insert(aRows.end(), Rows.begin(), Rows.end());
}

std::vector<TFacadeRow> FacadeRows(TFacadeCase& F) {
  TDownloadManager& M = F.M;
  // A reference to the case's own value: the calls run after this function returned.
  const win::HWND& W = F.W;
  const win::HWND WC = F.ControlWindow.Handle();
  const QString w = QString::number(W);
  const QString N = u"newsgroups "_s;
  const QString E = u"email "_s;
  const QString S = u"signatures "_s;
  const QString C = u"contacts "_s;
  const QString Fd = u"feeds "_s;
  const QString B = u"bookmarks "_s;
  TArticle& Art = F.Opaque<TArticle>();

  std::vector<TFacadeRow> Rows = {
      // --- newsgroups.db
      {u"NNTP_StoreServer"_s, 'D', [&] { return R(M.NNTP_StoreServer(F.NewsServer)); }, u"7"_s,
       {N + u"StoreServer("_s + F.NewsServer.URI() + u")"_s}, {}, {}, u"0"_s},
      {u"NNTP_UpdateServer"_s, 'D', [&] { return R(M.NNTP_UpdateServer(1, 563, u"h"_s, u"u"_s, u"p"_s)); }, u"true"_s,
       {N + u"UpdateServer(1, 563, 'h', 'u', 'p')"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetServerDate"_s, 'D',
       [&] {
         TDateTime Date = 0;
         const bool OK = M.NNTP_GetServerDate(u"news.test"_s, Date);
         return R(OK) + u' ' + R(Date);
       },
       u"true 45000.5"_s, {N + u"GetServerDate('news.test')"_s}, {}, {}, u"false 0"_s},
      {u"NNTP_UpdateServerDate"_s, 'D',
       [&] {
         TNewsgroupList List;
         List.AddInfoItem(u"alt.test"_s, 9, 1);
         List.AddInfoItem(u"comp.test"_s, 9, 1);
         return R(M.NNTP_UpdateServerDate(u"news.test"_s, 45000.0, List));
       },
       u"true"_s, {N + u"UpdateServerDate('news.test', 45000, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_StoreHeaders by name"_s, 'D',
       [&] {
         TNNTPHeaderInfoArray Headers(1);
         return R(M.NNTP_StoreHeaders(u"news.test"_s, u"alt.test"_s, Headers, 1, 10, 500));
       },
       u"true"_s, {N + u"StoreHeaders('news.test', 'alt.test', 1, 1, 10, 500)"_s}, {}, {}, u"false"_s},
      {u"NNTP_StoreHeaders by id"_s, 'D',
       [&] {
         TNNTPHeaderInfoArray Headers(1);
         return R(M.NNTP_StoreHeaders(4, Headers, 1, 10, 500));
       },
       u"true"_s, {N + u"StoreHeaders(4, 1, 1, 10, 500)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetHeaders by name"_s, 'D',
       [&] {
         TNNTPHeaderInfoArray Headers;
         return R(M.NNTP_GetHeaders(u"news.test"_s, u"alt.test"_s, Headers, 2));
       },
       u"true"_s, {N + u"GetHeaders('news.test', 'alt.test', 0, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetHeaders by id"_s, 'D',
       [&] {
         TNNTPHeaderInfoArray Headers;
         return R(M.NNTP_GetHeaders(4, Headers, 2));
       },
       u"true"_s, {N + u"GetHeaders(4, 0, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetHeader"_s, 'D',
       [&] {
         TNNTPHeaderInfo Header;
         return R(M.NNTP_GetHeader(u"news.test"_s, u"alt.test"_s, u"<m@x>"_s, Header));
       },
       u"true"_s, {N + u"GetHeader('news.test', 'alt.test', '<m@x>', 0)"_s}, {}, {}, u"false"_s},
      {u"NNTP_StoreArticle by name"_s, 'D',
       [&] { return R(M.NNTP_StoreArticle(u"news.test"_s, u"alt.test"_s, u"<m@x>"_s, Art, 32)); }, u"true"_s,
       {N + u"StoreArticle('news.test', 'alt.test', '<m@x>', &, 32)"_s}, {}, {}, u"false"_s},
      {u"NNTP_StoreArticle by id"_s, 'D', [&] { return R(M.NNTP_StoreArticle(4, u"<m@x>"_s, Art, 32)); }, u"true"_s,
       {N + u"StoreArticle(4, '<m@x>', &, 32)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetArticle by name"_s, 'D',
       [&] { return R(M.NNTP_GetArticle(u"news.test"_s, u"alt.test"_s, u"<m@x>"_s, Art)); }, u"true"_s,
       {N + u"GetArticle('news.test', 'alt.test', '<m@x>', &)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetArticle by id"_s, 'D', [&] { return R(M.NNTP_GetArticle(4, u"<m@x>"_s, Art)); }, u"true"_s,
       {N + u"GetArticle(4, '<m@x>', &)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetArticleRead by name"_s, 'D',
       [&] { return R(M.NNTP_SetArticleRead(u"news.test"_s, u"alt.test"_s, u"<m@x>"_s, true)); }, u"true"_s,
       {N + u"SetArticleRead('news.test', 'alt.test', '<m@x>', true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetArticleRead by id"_s, 'D', [&] { return R(M.NNTP_SetArticleRead(4, u"<m@x>"_s, false)); }, u"true"_s,
       {N + u"SetArticleRead(4, '<m@x>', false)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteArticles below a number"_s, 'D', [&] { return R(M.NNTP_DeleteArticles(4, 100)); }, u"true"_s,
       {N + u"DeleteArticles(4, 100)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteArticles all"_s, 'D', [&] { return R(M.NNTP_DeleteArticles(4)); }, u"true"_s,
       {N + u"DeleteArticles(4)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteArticlesByDate"_s, 'D', [&] { return R(M.NNTP_DeleteArticlesByDate(4, 45000.25)); }, u"true"_s,
       {N + u"DeleteArticlesByDate(4, 45000.25)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteUnsubsArticles"_s, 'P', [&] { M.NNTP_DeleteUnsubsArticles(W); return QString(); }, {}, {},
       TPost{u"newsgroups"_s, NNTPDB_DELETE_UNSUBSCRIBED_MSG, W, 0}, TReply{NNTPDB_UNSUBSCRIBED_DELETED_MSG, W}, {}},
      {u"NNTP_ToggleMessageFlags label 3"_s, 'D',
       [&] {
         TIntegerDynArray Selection{1, 2};
         return R(M.NNTP_ToggleMessageFlags(3, Selection, true));
       },
       u"true"_s, {N + u"ToggleMessageFlags(32768, [1,2], true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_ToggleMessageFlags the seen index"_s, 'D',
       [&] {
         TIntegerDynArray Selection{1};
         return R(M.NNTP_ToggleMessageFlags(2147483647, Selection, false));
       },
       u"true"_s, {N + u"ToggleMessageFlags(32, [1], false)"_s}, {}, {}, u"false"_s},
      {u"NNTP_ToggleMessageFlags label 16"_s, 'D',
       [&] {
         TIntegerDynArray Selection{1};
         return R(M.NNTP_ToggleMessageFlags(16, Selection, false));
       },
       u"false"_s, {}, {}, {}, u"false"_s},
      {u"NNTP_GetArtFlags"_s, 'D',
       [&] {
         TArticlesFlagsCfgArray Rules;
         Rules[0].SearchStr = u"boss"_s;
         return R(M.NNTP_GetArtFlags(Rules));
       },
       u"true"_s, {N + u"GetArtFlags('boss')"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetArtFlags"_s, 'D',
       [&] {
         TArticlesFlagsCfgArray Rules;
         Rules[0].SearchStr = u"list"_s;
         return R(M.NNTP_SetArtFlags(Rules));
       },
       u"true"_s, {N + u"SetArtFlags('list')"_s}, {}, {}, u"false"_s},
      {u"NNTP_MaxArticleNumber by name"_s, 'D', [&] { return R(M.NNTP_MaxArticleNumber(u"h"_s, u"alt.test"_s)); },
       u"7"_s, {N + u"MaxArticleNumber('h', 'alt.test')"_s}, {}, {}, u"0"_s},
      {u"NNTP_MaxArticleNumber"_s, 'D', [&] { return R(M.NNTP_MaxArticleNumber(4)); }, u"7"_s,
       {N + u"MaxArticleNumber(4)"_s}, {}, {}, u"0"_s},
      {u"NNTP_GetNewsgroupID"_s, 'D', [&] { return R(M.NNTP_GetNewsgroupID(2, u"alt.test"_s)); }, u"7"_s,
       {N + u"GetNewsgroupID(2, 'alt.test')"_s}, {}, {}, u"0"_s},
      {u"NNTP_GetNewsgroupSubscription"_s, 'D',
       [&] {
         TNNTPSubscriptionInfoArray Subscriptions;
         return R(M.NNTP_GetNewsgroupSubscription(Subscriptions));
       },
       u"true"_s, {N + u"GetNewsgroupSubscription(0)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetNewsgroupSubscribed by address"_s, 'D',
       [&] { return R(M.NNTP_SetNewsgroupSubscribed(u"news://news.test/alt.t%65st/12"_s, false)); }, u"true"_s,
       {N + u"SetNewsgroupSubscribed('news.test', 'alt.test', false, true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetNewsgroupSubscribed by id"_s, 'D', [&] { return R(M.NNTP_SetNewsgroupSubscribed(4, true)); },
       u"true"_s, {N + u"SetNewsgroupSubscribed(4, true, true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetNewsgroupDate by name"_s, 'D',
       [&] { return R(M.NNTP_GetNewsgroupDate(u"news.test"_s, u"alt.test"_s)); }, u"45000.5"_s,
       {N + u"GetNewsgroupDate('news.test', 'alt.test')"_s}, {}, {}, u"0"_s},
      {u"NNTP_GetNewsgroupDate by id"_s, 'D', [&] { return R(M.NNTP_GetNewsgroupDate(4)); }, u"45000.5"_s,
       {N + u"GetNewsgroupDate(4)"_s}, {}, {}, u"0"_s},
      {u"NNTP_SetNewsgroupDate by name"_s, 'D',
       [&] { return R(M.NNTP_SetNewsgroupDate(u"news.test"_s, u"alt.test"_s, 45000.75)); }, u"true"_s,
       {N + u"SetNewsgroupDate('news.test', 'alt.test', 45000.75)"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetNewsgroupDate by id"_s, 'D', [&] { return R(M.NNTP_SetNewsgroupDate(4, 45000.75)); }, u"true"_s,
       {N + u"SetNewsgroupDate(4, 45000.75)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetNewsgroupInfo staged"_s, 'S', [&] { return R(M.NNTP_GetNewsgroupInfo(&F.Control, 4)); }, u"true"_s,
       {N + u"SetWinControl(&)"_s}, TPost{u"newsgroups"_s, NNTPDB_GET_NEWSGROUP_MSG, 0, 4},
       TReply{NNTPDB_NEWSGROUP_DONE_MSG, WC}, u"false"_s},
      // Colour 0x12345678 keeps its low 24 bits, interval 64 travels as 0, type 2 in the top bits.
      {u"NNTP_SetNewsgroupInfo staged"_s, 'S',
       [&] { return R(M.NNTP_SetNewsgroupInfo(&F.Control, 4, 64, 0x12345678, 2)); }, u"true"_s,
       {N + u"SetWinControl(&)"_s}, TPost{u"newsgroups"_s, NNTPDB_SET_NEWSGROUP_MSG, 0x80345678, 4},
       TReply{NNTPDB_NEWSGROUP_SAVED_MSG, WC}, u"false"_s},
      {u"NNTP_GetNewsgroupInfo direct"_s, 'D',
       [&] {
         QString Host, User, Password, Name;
         int Port = 0;
         TColor Color = 0;
         quint8 Type = 0;
         const bool OK = M.NNTP_GetNewsgroupInfo(4, Host, User, Password, Name, Port, Color, Type);
         return R(OK) + u' ' + Host + u':' + R(Port) + u' ' + R(static_cast<int>(Color)) + u' ' + R(Type);
       },
       u"true news.test:119 1193046 2"_s, {N + u"GetNewsgroupInfo(4)"_s}, {}, {}, u"false :0 0 0"_s},
      {u"NNTP_GetLocalFolders"_s, 'D',
       [&] {
         TNNTPLocalFolderInfoArray Folders;
         return R(M.NNTP_GetLocalFolders(Folders));
       },
       u"true"_s, {N + u"GetLocalFolders(0)"_s}, {}, {}, u"false"_s},
      {u"NNTP_AddLocalFolder"_s, 'D', [&] { return R(M.NNTP_AddLocalFolder(0, u"Saved"_s)); }, u"true"_s,
       {N + u"AddLocalFolder(0, 'Saved')"_s}, {}, {}, u"false"_s},
      {u"NNTP_DeleteLocalFolder"_s, 'D', [&] { return R(M.NNTP_DeleteLocalFolder(3)); }, u"true"_s,
       {N + u"DeleteLocalFolder(3)"_s}, {}, {}, u"false"_s},
      {u"NNTP_TrashLocalFolder"_s, 'D', [&] { return R(M.NNTP_TrashLocalFolder(3)); }, u"true"_s,
       {N + u"TrashLocalFolder(3)"_s}, {}, {}, u"false"_s},
      {u"NNTP_RenameFolder"_s, 'D', [&] { return R(M.NNTP_RenameFolder(3, u"New"_s)); }, u"true"_s,
       {N + u"RenameFolder(3, 'New')"_s}, {}, {}, u"false"_s},
      {u"NNTP_MoveFolder"_s, 'D', [&] { return R(M.NNTP_MoveFolder(3, 1)); }, u"true"_s, {N + u"MoveFolder(3, 1)"_s}, {},
       {}, u"false"_s},
      {u"NNTP_GetFolderID"_s, 'D', [&] { return R(M.NNTP_GetFolderID(2)); }, u"7"_s, {N + u"GetFolderID(2)"_s}, {}, {},
       u"-1"_s},
      {u"NNTP_FolderHasFlagParent"_s, 'D', [&] { return R(M.NNTP_FolderHasFlagParent(3, 2)); }, u"true"_s,
       {N + u"FolderHasFlagParent(3, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_MessageHasFlagParent"_s, 'D', [&] { return R(M.NNTP_MessageHasFlagParent(8, 2)); }, u"true"_s,
       {N + u"MessageHasFlagParent(8, 2)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetLocalArtHeaders"_s, 'D',
       [&] {
         TNNTPHeaderInfoArray Headers;
         return R(M.NNTP_GetLocalArtHeaders(3, 1, Headers));
       },
       u"true"_s, {N + u"GetLocalArtHeaders(3, 1, 0)"_s}, {}, {}, u"false"_s},
      {u"NNTP_GetLocalArticle"_s, 'D',
       [&] {
         int Signature = 0, Flags = 0;
         QString URI;
         const bool OK = M.NNTP_GetLocalArticle(8, Art, Signature, Flags, URI);
         return R(OK) + u' ' + R(Signature) + u' ' + R(Flags) + u' ' + URI;
       },
       u"true 3 32 news://news.test/alt.test"_s, {N + u"GetLocalArticle(8, &)"_s}, {}, {}, u"false 0 0 "_s},
      {u"NNTP_InsertLocalArticle"_s, 'D',
       [&] { return R(M.NNTP_InsertLocalArticle(Art, 3, 1, 32, u"news://news.test/alt.test"_s)); }, u"true"_s,
       {N + u"InsertLocalArticle(&, 3, 1, 32, 'news://news.test/alt.test')"_s}, {}, {}, u"false"_s},
      {u"NNTP_UpdateLocalArticle"_s, 'D',
       [&] { return R(M.NNTP_UpdateLocalArticle(Art, 8, 3, 1, 32, u"news://news.test/alt.test"_s)); }, u"true"_s,
       {N + u"UpdateLocalArticle(&, 8, 3, 1, 32, 'news://news.test/alt.test')"_s}, {}, {}, u"false"_s},
      {u"NNTP_SetLocalArticleRead"_s, 'D', [&] { return R(M.NNTP_SetLocalArticleRead(8, true)); }, u"true"_s,
       {N + u"SetLocalArticleRead(8, true)"_s}, {}, {}, u"false"_s},
      {u"NNTP_DelLocalArticle"_s, 'D',
       [&] {
         TIntegerDynArray Selection{8, 9};
         return R(M.NNTP_DelLocalArticle(8, Selection));
       },
       u"true"_s, {N + u"DelLocalArticle(8, [8,9])"_s}, {}, {}, u"false"_s},
      {u"NNTP_TrashLocalArticle"_s, 'D',
       [&] {
         TIntegerDynArray Selection{8};
         return R(M.NNTP_TrashLocalArticle(8, Selection));
       },
       u"true"_s, {N + u"TrashLocalArticle(8, [8])"_s}, {}, {}, u"false"_s},
      {u"NNTP_MoveLocalArticle"_s, 'D',
       [&] {
         TIntegerDynArray Selection;
         return R(M.NNTP_MoveLocalArticle(8, 3, Selection));
       },
       u"true"_s, {N + u"MoveLocalArticle(8, 3, [])"_s}, {}, {}, u"false"_s},
      {u"NNTP_EmptyTrash"_s, 'D', [&] { return R(M.NNTP_EmptyTrash()); }, u"true"_s, {N + u"EmptyTrash()"_s}, {}, {},
       u"false"_s},
      {u"NNTP_FullCheck"_s, 'P', [&] { M.NNTP_FullCheck(W); return QString(); }, {}, {},
       TPost{u"newsgroups"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- email.db
      {u"EMAIL_GetAccount"_s, 'D',
       [&] {
         TEmailConfig Account;
         const bool OK = M.EMAIL_GetAccount(3, Account);
         return R(OK) + u' ' + R(Account.ID);
       },
       u"true 3"_s, {E + u"GetAccount(3)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_AccountExists"_s, 'D', [&] { return R(M.EMAIL_AccountExists(3)); }, u"true"_s, {E + u"AccountExists(3)"_s},
       {}, {}, u"false"_s},
      {u"EMAIL_GetDefaultAccount"_s, 'D',
       [&] {
         TEmailConfig Account;
         return R(M.EMAIL_GetDefaultAccount(Account));
       },
       u"true"_s, {E + u"GetDefaultAccount(&)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetAccounts"_s, 'D',
       [&] {
         TFastObjectList<TEmailConfig> Accounts;
         return R(M.EMAIL_GetAccounts(Accounts));
       },
       u"true"_s, {E + u"GetAccounts(0)"_s}, {}, {}, u"false"_s},
      // The scheduler row here is a double, not the job scheduler: registering
      // fails quietly, the store and the clean-up command go ahead.
      {u"EMAIL_SetAccounts"_s, 'S',
       [&] {
         TFastObjectList<TEmailConfig> Accounts;
         auto* Account = new TEmailConfig;
         Accounts.Add(Account);
         Account->ID = 3;
         Account->Modified = true;
         return R(M.EMAIL_SetAccounts(&Accounts));
       },
       u"true"_s, {E + u"SetAccounts(1)"_s}, TPost{u"scheduler"_s, JOB_SCHEDULER_PURGE_MSG, 0, 0}, {}, u"false"_s},
      {u"EMAIL_SetAccounts without a list"_s, 'S', [&] { return R(M.EMAIL_SetAccounts(nullptr)); }, u"false"_s, {},
       {}, {}, u"false"_s},
      {u"EMAIL_GetFolders"_s, 'D',
       [&] {
         TEmailFolderArray Folders;
         return R(M.EMAIL_GetFolders(Folders));
       },
       u"true"_s, {E + u"GetFolders(0, -1)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetSubFolderIDs"_s, 'D',
       [&] {
         TIntegerDynArray IDs;
         return R(M.EMAIL_GetSubFolderIDs(2, IDs));
       },
       u"true"_s, {E + u"GetSubFolderIDs(2, [])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_AddFolder"_s, 'D', [&] { return R(M.EMAIL_AddFolder(1, 3, u"Work"_s)); }, u"true"_s,
       {E + u"AddFolder(1, 3, 'Work')"_s}, {}, {}, u"false"_s},
      {u"EMAIL_RenameFolder"_s, 'D', [&] { return R(M.EMAIL_RenameFolder(5, u"Old"_s)); }, u"true"_s,
       {E + u"RenameFolder(5, 'Old')"_s}, {}, {}, u"false"_s},
      {u"EMAIL_MoveFolder"_s, 'D', [&] { return R(M.EMAIL_MoveFolder(5, 1)); }, u"true"_s, {E + u"MoveFolder(5, 1)"_s},
       {}, {}, u"false"_s},
      {u"EMAIL_DeleteFolder"_s, 'D', [&] { return R(M.EMAIL_DeleteFolder(5, 3)); }, u"true"_s,
       {E + u"DeleteFolder(5, 3)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_TrashFolder"_s, 'D', [&] { return R(M.EMAIL_TrashFolder(5, 3)); }, u"true"_s,
       {E + u"TrashFolder(5, 3)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_EmptyFolder"_s, 'D', [&] { return R(M.EMAIL_EmptyFolder(5)); }, u"true"_s, {E + u"EmptyFolder(5)"_s}, {},
       {}, u"false"_s},
      {u"EMAIL_UpdateFolderExtraFlags"_s, 'D', [&] { return R(M.EMAIL_UpdateFolderExtraFlags(5, 4)); }, u"true"_s,
       {E + u"UpdateFolderExtraFlags(5, 4)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetFolderName"_s, 'D',
       [&] {
         QString Name;
         const bool OK = M.EMAIL_GetFolderName(5, Name);
         return R(OK) + u' ' + Name;
       },
       u"true Inbox"_s, {E + u"GetFolderName(5)"_s}, {}, {}, u"false "_s},
      {u"EMAIL_GetFolderType"_s, 'D', [&] { return R(M.EMAIL_GetFolderType(5)); }, u"7"_s, {E + u"GetFolderType(5)"_s},
       {}, {}, u"6"_s},
      {u"EMAIL_GetFolderAccountID"_s, 'D', [&] { return R(M.EMAIL_GetFolderAccountID(5)); }, u"7"_s,
       {E + u"GetFolderAccountID(5)"_s}, {}, {}, u"-1"_s},
      {u"EMAIL_GetFolderID of a kind"_s, 'D', [&] { return R(M.EMAIL_GetFolderID(3, 2)); }, u"7"_s,
       {E + u"GetFolderID(3, 2)"_s}, {}, {}, u"0"_s},
      {u"EMAIL_GetFolderID of a message"_s, 'D', [&] { return R(M.EMAIL_GetFolderID(12)); }, u"7"_s,
       {E + u"GetFolderID(12)"_s}, {}, {}, u"0"_s},
      {u"EMAIL_GetFolderPath"_s, 'D',
       [&] {
         QString Path;
         const bool OK = M.EMAIL_GetFolderPath(5, u"/"_s, Path);
         return R(OK) + u' ' + Path;
       },
       u"true INBOX/Work"_s, {E + u"GetFolderPath(5, '/')"_s}, {}, {}, u"false "_s},
      {u"EMAIL_FolderIsRemote"_s, 'D', [&] { return R(M.EMAIL_FolderIsRemote(5)); }, u"true"_s,
       {E + u"FolderIsRemote(5)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_FolderHasFlagParent"_s, 'D', [&] { return R(M.EMAIL_FolderHasFlagParent(3, 5, 4)); }, u"true"_s,
       {E + u"FolderHasFlagParent(3, 5, 4)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_MessageHasFlagParent"_s, 'D', [&] { return R(M.EMAIL_MessageHasFlagParent(3, 12, 4)); }, u"true"_s,
       {E + u"MessageHasFlagParent(3, 12, 4)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_UnReadCount"_s, 'D',
       [&] {
         int Count = 99;
         const bool OK = M.EMAIL_UnReadCount(5, Count);
         return R(OK) + u' ' + R(Count);
       },
       u"true 0"_s, {E + u"UnReadCount(5, 0)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_GetHeaders"_s, 'D',
       [&] {
         TEmailHeaderInfoArray Headers;
         TFilterParameters Filter;
         Filter.MsgSubject = u"hi"_s;
         return R(M.EMAIL_GetHeaders(5, 3, Headers, Filter));
       },
       u"true"_s, {E + u"GetHeaders(5, 3, 'hi', 0)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetMsgIDs"_s, 'D',
       [&] {
         TIntegerDynArray IDs;
         return R(M.EMAIL_GetMsgIDs(5, IDs));
       },
       u"true"_s, {E + u"GetMsgIDs(5, [])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetMessage"_s, 'D',
       [&] {
         int Signature = 0;
         const bool OK = M.EMAIL_GetMessage(12, Art, Signature, true);
         return R(OK) + u' ' + R(Signature);
       },
       u"true 5"_s, {E + u"GetMessage(12, &, true)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_GetSignatureID"_s, 'D',
       [&] {
         int Signature = 0;
         const bool OK = M.EMAIL_GetSignatureID(12, Signature);
         return R(OK) + u' ' + R(Signature);
       },
       u"true 5"_s, {E + u"GetSignatureID(12)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_StoreHeader"_s, 'D', [&] { return R(M.EMAIL_StoreHeader(3, Art, 5, 16)); }, u"true"_s,
       {E + u"StoreHeader(3, &, 5, 16)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_InsertMessage"_s, 'D',
       [&] {
         bool Exists = false;
         const bool OK = M.EMAIL_InsertMessage(Art, 5, 32, 1, Exists);
         return R(OK) + u' ' + R(Exists);
       },
       u"true true"_s, {E + u"InsertMessage(&, 5, 32, 1, true)"_s}, {}, {}, u"false false"_s},
      {u"EMAIL_UpdateMessage"_s, 'D', [&] { return R(M.EMAIL_UpdateMessage(Art, 12, 5, 32, 1)); }, u"true"_s,
       {E + u"UpdateMessage(&, 12, 5, 32, 1)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_MoveMessage by id"_s, 'D',
       [&] {
         TIntegerDynArray Selection{12, 13};
         return R(M.EMAIL_MoveMessage(12, 6, Selection));
       },
       u"true"_s, {E + u"MoveMessage(12, 6, [12,13])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_MoveMessage by UID"_s, 'D',
       [&] { return R(M.EMAIL_MoveMessage(6, 5, QStringList{u"u1"_s, u"u2"_s})); }, u"true"_s,
       {E + u"MoveMessage(6, 5, [u1,u2])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_TrashMessage"_s, 'D',
       [&] {
         TIntegerDynArray Selection;
         return R(M.EMAIL_TrashMessage(12, Selection));
       },
       u"true"_s, {E + u"TrashMessage(12, [])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_DeleteMessage by id"_s, 'D', [&] { return R(M.EMAIL_DeleteMessage(12)); }, u"true"_s,
       {E + u"DeleteMessage(12)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_DeleteMessage selected"_s, 'D',
       [&] {
         TIntegerDynArray Selection{12, 13};
         return R(M.EMAIL_DeleteMessage(Selection));
       },
       u"true"_s, {E + u"DeleteMessage([12,13])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_DeleteMessage by UID"_s, 'D', [&] { return R(M.EMAIL_DeleteMessage(QStringList{u"u1"_s}, 5)); },
       u"true"_s, {E + u"DeleteMessage([u1], 5)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_ArchiveMessages by UID"_s, 'D',
       [&] {
         QStringList UIDs{u"u1"_s};
         return R(M.EMAIL_ArchiveMessages(3, 5, UIDs));
       },
       u"true"_s, {E + u"ArchiveMessages(3, 5, [u1])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_ArchiveMessages selected"_s, 'D',
       [&] {
         TIntegerDynArray Selection{12};
         return R(M.EMAIL_ArchiveMessages(3, 12, Selection));
       },
       u"true"_s, {E + u"ArchiveMessages(3, 12, [12])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_SetMessageFlags by id"_s, 'D', [&] { return R(M.EMAIL_SetMessageFlags(12, 34)); }, u"true"_s,
       {E + u"SetMessageFlags(12, 34)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_SetMessageFlags by UID"_s, 'D', [&] { return R(M.EMAIL_SetMessageFlags(5, u"u1"_s, 34)); }, u"true"_s,
       {E + u"SetMessageFlags(5, 'u1', 34)"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetMessageFlags"_s, 'D', [&] { return R(M.EMAIL_GetMessageFlags(5, u"u1"_s)); }, u"7"_s,
       {E + u"GetMessageFlags(5, 'u1')"_s}, {}, {}, u"0"_s},
      {u"EMAIL_ToggleMessageFlags label 0"_s, 'D',
       [&] {
         TIntegerDynArray Selection{12};
         return R(M.EMAIL_ToggleMessageFlags(0, Selection));
       },
       u"true"_s, {E + u"ToggleMessageFlags(4096, [12])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_ToggleMessageFlags label -1"_s, 'D',
       [&] {
         TIntegerDynArray Selection{12};
         return R(M.EMAIL_ToggleMessageFlags(-1, Selection));
       },
       u"false"_s, {}, {}, {}, u"false"_s},
      {u"EMAIL_StoreIMAPFolders"_s, 'D',
       [&] {
         QStringList Boxes{u"INBOX"_s, u"INBOX/Work"_s};
         return R(M.EMAIL_StoreIMAPFolders(3, u"/"_s, Boxes));
       },
       u"true"_s, {E + u"StoreIMAPFolders(3, '/', [INBOX,INBOX/Work])"_s}, {}, {}, u"false"_s},
      {u"EMAIL_CreateIMAPSubFolder"_s, 'D',
       [&] {
         auto SearchType = TIMAP4SearchType::imap4DownloadNew;
         const int ID =
             M.EMAIL_CreateIMAPSubFolder(3, u"INBOX/Work"_s, u"/"_s, F.Opaque<net::TImapMailbox>(), SearchType);
         return R(ID) + u' ' + R(static_cast<int>(SearchType));
       },
       u"7 2"_s, {E + u"CreateIMAPSubFolder(3, 'INBOX/Work', '/', &)"_s}, {}, {}, u"0 0"_s},
      {u"EMAIL_GetIMAPSubFolderID"_s, 'D', [&] { return R(M.EMAIL_GetIMAPSubFolderID(3, u"INBOX"_s, u"/"_s)); },
       u"7"_s, {E + u"GetIMAPSubFolderID(3, 'INBOX', '/')"_s}, {}, {}, u"0"_s},
      {u"EMAIL_GetUIDValidatyNext"_s, 'D',
       [&] {
         QString Validity = u"old"_s, Next = u"old"_s;
         const bool OK = M.EMAIL_GetUIDValidatyNext(5, Validity, Next);
         return R(OK) + u'|' + Validity + u'|' + Next;
       },
       u"true||"_s, {E + u"GetUIDValidatyNext(5, '', '')"_s}, {}, {}, u"false||"_s},
      {u"EMAIL_GetLastInternalDate"_s, 'D',
       [&] {
         TDateTime Date = 9;
         const bool OK = M.EMAIL_GetLastInternalDate(5, Date);
         return R(OK) + u' ' + R(Date);
       },
       u"true 0"_s, {E + u"GetLastInternalDate(5, 0)"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_MessagesExists in the account"_s, 'D', [&] { return R(M.EMAIL_MessagesExists(3, u"u1"_s)); }, u"7"_s,
       {E + u"MessagesExists(3, 'u1')"_s}, {}, {}, u"-1"_s},
      {u"EMAIL_MessagesExists in a folder"_s, 'D', [&] { return R(M.EMAIL_MessagesExists(3, 5, u"u1"_s)); },
       u"true"_s, {E + u"MessagesExists(3, 5, 'u1')"_s}, {}, {}, u"false"_s},
      {u"EMAIL_GetMessageUID"_s, 'D',
       [&] {
         QString UID;
         int Folder = 0, Flags = 0;
         bool HasMessage = false;
         const bool OK = M.EMAIL_GetMessageUID(12, UID, Folder, Flags, HasMessage);
         return R(OK) + u' ' + UID + u' ' + R(Folder) + u' ' + R(Flags) + u' ' + R(HasMessage);
       },
       u"true u9 4 2 true"_s, {E + u"GetMessageUID(12)"_s}, {}, {}, u"false  0 0 false"_s},
      {u"EMAIL_GetMessageID"_s, 'D',
       [&] {
         int ID = 0;
         const bool OK = M.EMAIL_GetMessageID(5, u"u1"_s, ID);
         return R(OK) + u' ' + R(ID);
       },
       u"true 11"_s, {E + u"GetMessageID(5, 'u1')"_s}, {}, {}, u"false 0"_s},
      {u"EMAIL_CheckAccount without a job"_s, 'M', [&] { return R(M.EMAIL_CheckAccount(nullptr)); }, u"false"_s, {},
       {}, {}, u"false"_s},
      {u"EMAIL_DeleteAccountSignature"_s, 'P', [&] { M.EMAIL_DeleteAccountSignature(2); return QString(); }, {}, {},
       TPost{u"email"_s, EMAILDB_DELETE_SIGNATURE_MSG, 2, 0}, {}, {}},
      {u"EMAIL_UpdateLastCheck"_s, 'P', [&] { M.EMAIL_UpdateLastCheck(3); return QString(); }, {}, {},
       TPost{u"email"_s, EMAILDB_LAST_CHECK_MSG, 3, 0}, {}, {}},
      // Posted, yet refused without the thread object.
      {u"EMAIL_UpdateVCardID"_s, 'S', [&] { return R(M.EMAIL_UpdateVCardID(4, 9)); }, u"true"_s, {},
       TPost{u"email"_s, EMAILDB_UPDATE_VCARD_MSG, 4, 9}, {}, u"false"_s},
      {u"EMAIL_ExportMessages"_s, 'S', [&] { return R(M.EMAIL_ExportMessages(u"/tmp/out"_s, W, 5)); }, u"true"_s,
       {E + u"SetPath('/tmp/out')"_s}, TPost{u"email"_s, EMAILDB_EXPORT_MSG, W, 5}, TReply{EMAILDB_EXPORT_DONE_MSG, W},
       u"false"_s},
      {u"EMAIL_ImportMessages"_s, 'S', [&] { return R(M.EMAIL_ImportMessages(u"/tmp/in"_s, W, 5)); }, u"true"_s,
       {E + u"SetPath('/tmp/in')"_s}, TPost{u"email"_s, EMAILDB_IMPORT_MSG, W, 5}, TReply{EMAILDB_IMPORT_DONE_MSG, W},
       u"false"_s},
      {u"EMAIL_StopProcessing"_s, 'D', [&] { M.EMAIL_StopProcessing(); return QString(); }, {},
       {E + u"SetStopProcessing(true)"_s}, {}, {}, {}},
      {u"EMAIL_FullCheck"_s, 'P', [&] { M.EMAIL_FullCheck(W); return QString(); }, {}, {},
       TPost{u"email"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- signatures.db
      {u"Signatures_GetSignatureInfoArray direct"_s, 'D',
       [&] {
         TSignatureInfoArray Signatures(2);
         return R(M.Signatures_GetSignatureInfoArray(Signatures));
       },
       u"true"_s, {S + u"GetSignatureInfoArray(2)"_s}, {}, {}, u"false"_s},
      {u"Signatures_SetSignatureInfoArray"_s, 'D',
       [&] {
         TSignatureInfoArray Signatures(1);
         return R(M.Signatures_SetSignatureInfoArray(Signatures));
       },
       u"true"_s, {S + u"SetSignatureInfoArray(1)"_s}, {}, {}, u"false"_s},
      {u"Signatures_GetSignatureInfoArray posted"_s, 'P',
       [&] { M.Signatures_GetSignatureInfoArray(W); return QString(); }, {}, {},
       TPost{u"signatures"_s, SIGNATURES_LOAD_MSG, W, 0}, TReply{SIGNATURES_LOADED_MSG, W}, {}},
      {u"Signatures_CopySignatureInfoArray"_s, 'C',
       [&] {
         TSignatureInfoArray Signatures;
         return R(M.Signatures_CopySignatureInfoArray(Signatures));
       },
       u"true"_s, {S + u"CopyToSignatureInfoArray(0)"_s}, {}, {}, u"false"_s},
      {u"Signatures_FullCheck"_s, 'P', [&] { M.Signatures_FullCheck(W); return QString(); }, {}, {},
       TPost{u"signatures"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- contacts.db
      {u"Contacts_SelectAll"_s, 'P', [&] { M.Contacts_SelectAll(W); return QString(); }, {}, {},
       TPost{u"contacts"_s, CONTACTSDB_SELECT_ALL_MSG, W, 0}, TReply{CONTACTSDB_SELECT_ALL_DONE_MSG, W}, {}},
      {u"Contacts_CopyContacts"_s, 'C', [&] { return R(M.Contacts_CopyContacts(F.Opaque<TContactFolder>())); },
       u"true"_s, {C + u"CopyToContacts(&)"_s}, {}, {}, u"false"_s},
      {u"Contacts_SaveAll"_s, 'S', [&] { M.Contacts_SaveAll(W, F.Opaque<TContactFolder>()); return QString(); }, {},
       {C + u"CopyFromContacts(&)"_s}, TPost{u"contacts"_s, CONTACTSDB_SAVE_ALL_MSG, W, 0},
       TReply{CONTACTSDB_SAVE_ALL_DONE_MSG, W}, {}},
      {u"Contacts_SaveContact"_s, 'S', [&] { return R(M.Contacts_SaveContact(W, 7, F.Opaque<TVCard>())); }, u"true"_s,
       {C + u"CopyContact(&)"_s}, TPost{u"contacts"_s, CONTACTSDB_SAVE_CONTACT_MSG, W, 7},
       TReply{CONTACTSDB_SAVE_CONTACT_DONE_MSG, W}, u"false"_s},
      {u"Contacts_CheckRootDate"_s, 'S', [&] { M.Contacts_CheckRootDate(W, 45000.25); return QString(); }, {},
       {C + u"SetFolderDate(45000.25)"_s}, TPost{u"contacts"_s, CONTACTSDB_CHECK_ROOT_DATE_MSG, W, 0},
       TReply{CONTACTSDB_CHECK_ROOT_DATE_DONE_MSG, W}, {}},
      {u"Contacts_GetVCard"_s, 'P', [&] { M.Contacts_GetVCard(W, 7); return QString(); }, {}, {},
       TPost{u"contacts"_s, CONTACTSDB_GET_VCARD_MSG, W, 7}, TReply{CONTACTSDB_GET_VCARD_DONE_MSG, W}, {}},
      {u"Contacts_CopyVCard"_s, 'C',
       [&] {
         QString Text;
         const bool OK = M.Contacts_CopyVCard(7, Text);
         return R(OK) + u' ' + Text;
       },
       u"true BEGIN:VCARD"_s, {C + u"CopyVCard(7)"_s}, {}, {}, u"false "_s},
      {u"Contacts_GetFullName"_s, 'P', [&] { M.Contacts_GetFullName(W, 7); return QString(); }, {}, {},
       TPost{u"contacts"_s, CONTACTSDB_GET_FULLNAME_MSG, W, 7}, TReply{CONTACTSDB_GET_FULLNAME_DONE_MSG, W}, {}},
      {u"Contacts_CopyFullName"_s, 'C',
       [&] {
         QString Name;
         const bool OK = M.Contacts_CopyFullName(7, Name);
         return R(OK) + u' ' + Name;
       },
       u"true Ada"_s, {C + u"CopyFullName(7)"_s}, {}, {}, u"false "_s},
      {u"Contacts_UpdateAddressArray"_s, 'S',
       [&] {
         M.Contacts_UpdateAddressArray(W, TEmailHeaderLbxItemArray(1));
         return QString();
       },
       {}, {C + u"CopyFromAddressArray(1)"_s}, TPost{u"contacts"_s, CONTACTSDB_UPDATE_ADDRESSES_MSG, W, 0},
       TReply{CONTACTSDB_UPDATE_ADDRESSES_DONE_MSG, W}, {}},
      {u"Contacts_CopyAddressArray"_s, 'C',
       [&] {
         TEmailHeaderLbxItemArray Addresses;
         M.Contacts_CopyAddressArray(Addresses);
         return QString();
       },
       {}, {C + u"CopyToAddressArray(0)"_s}, {}, {}, {}},
      {u"Contacts_SearchACData"_s, 'S', [&] { M.Contacts_SearchACData(W, u"ad"_s, true); return QString(); }, {},
       {C + u"CopySearchStr('ad')"_s}, TPost{u"contacts"_s, CONTACTSDB_SEARCH_AC_MSG, W, 1},
       TReply{CONTACTSDB_SEARCH_AC_DONE_MSG, W}, {}},
      {u"Contacts_CopyACData"_s, 'C',
       [&] {
         TContactACData Data;
         Data.SearchStr = u"ad"_s;
         M.Contacts_CopyACData(Data);
         return QString();
       },
       {}, {C + u"CopyToACData('ad')"_s}, {}, {}, {}},
      {u"Contacts_SearchContactPhoto"_s, 'D',
       [&] {
         std::unique_ptr<gfx::TImageData> Photo;
         const bool OK = M.Contacts_SearchContactPhoto(u"a@b.test"_s, Photo);
         return R(OK) + u' ' + R(Photo != nullptr);
       },
       u"true true"_s, {C + u"SearchContactPhoto('a@b.test')"_s}, {}, {}, u"false false"_s},
      {u"Contacts_SearchEmail"_s, 'D', [&] { return R(M.Contacts_SearchEmail(u"a@b.test"_s)); }, u"7"_s,
       {C + u"SearchEmail('a@b.test')"_s}, {}, {}, u"-1"_s},
      {u"Contacts_Export"_s, 'S', [&] { return R(M.Contacts_Export(W, u"/tmp/v"_s, true)); }, u"true"_s,
       {C + u"SetWorkDir('/tmp/v')"_s}, TPost{u"contacts"_s, CONTACTSDB_EXPORT_MSG, W, 1},
       TReply{CONTACTSDB_EXPORT_DONE_MSG, W}, u"false"_s},
      {u"Contacts_Import"_s, 'S', [&] { return R(M.Contacts_Import(W, u"/tmp/v"_s)); }, u"true"_s,
       {C + u"SetWorkDir('/tmp/v')"_s}, TPost{u"contacts"_s, CONTACTSDB_IMPORT_MSG, W, 0},
       TReply{CONTACTSDB_IMPORT_DONE_MSG, W}, u"false"_s},
      {u"Contacts_FullCheck"_s, 'P', [&] { M.Contacts_FullCheck(W); return QString(); }, {}, {},
       TPost{u"contacts"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- feeds.db
      {u"Feeds_GetAllFolders"_s, 'D', [&] { return R(M.Feeds_GetAllFolders(F.Opaque<TFeedFolder>(), true)); },
       u"true"_s, {Fd + u"GetAllFolders(&, true)"_s}, {}, {}, u"false"_s},
      {u"Feeds_SetAllFolders"_s, 'D', [&] { return R(M.Feeds_SetAllFolders(F.Opaque<TFeedFolder>())); }, u"true"_s,
       {Fd + u"SetAllFolders(&)"_s}, {}, {}, u"false"_s},
      {u"Feeds_AddFolder"_s, 'D', [&] { return R(M.Feeds_AddFolder(u"News"_s, 0)); }, u"true"_s,
       {Fd + u"AddFolder('News', 0)"_s}, {}, {}, u"false"_s},
      {u"Feeds_EditFolder"_s, 'D', [&] { return R(M.Feeds_EditFolder(u"Daily"_s, 3)); }, u"true"_s,
       {Fd + u"EditFolder('Daily', 3)"_s}, {}, {}, u"false"_s},
      {u"Feeds_MoveFolder"_s, 'D', [&] { return R(M.Feeds_MoveFolder(3, 1)); }, u"true"_s, {Fd + u"MoveFolder(3, 1)"_s},
       {}, {}, u"false"_s},
      {u"Feeds_DeleteFolder"_s, 'S', [&] { return R(M.Feeds_DeleteFolder(3)); }, u"true"_s,
       {Fd + u"DeleteFolder(3)"_s}, TPost{u"scheduler"_s, JOB_SCHEDULER_PURGE_MSG, 0, 0}, {}, u"false"_s},
      {u"Feeds_SubscriptionExists"_s, 'D', [&] { return R(M.Feeds_SubscriptionExists(4)); }, u"true"_s,
       {Fd + u"SubscriptionExists(4)"_s}, {}, {}, u"false"_s},
      {u"Feeds_InsertSubsciption"_s, 'D',
       [&] {
         TFeedSubscription Subscription;
         Subscription.Link = u"https://feeds.test/rss"_s;
         return R(M.Feeds_InsertSubsciption(Subscription));
       },
       u"true"_s, {Fd + u"InsertSubsciption('https://feeds.test/rss')"_s}, {}, {}, u"false"_s},
      {u"Feeds_DeleteFeedSubscription"_s, 'D', [&] { return R(M.Feeds_DeleteFeedSubscription(4)); }, u"true"_s,
       {Fd + u"DeleteFeedSubscription(4)"_s}, {}, {}, u"false"_s},
      {u"Feeds_MoveFeed"_s, 'D', [&] { return R(M.Feeds_MoveFeed(4, 3)); }, u"true"_s, {Fd + u"MoveFeed(4, 3)"_s}, {},
       {}, u"false"_s},
      {u"Feeds_GetSubscriptionInfo"_s, 'D',
       [&] {
         QString URI, Name;
         TColor Color = 0;
         quint8 Type = 9;
         const bool OK = M.Feeds_GetSubscriptionInfo(URI, Name, 4, Color, Type);
         return R(OK) + u' ' + Name + u' ' + R(Type);
       },
       u"true Test feed 0"_s, {Fd + u"GetSubscriptionInfo(4)"_s}, {}, {}, u"false  9"_s},
      {u"Feeds_SaveSubscription"_s, 'S',
       [&] {
         TFeedSubscription Subscription;
         Subscription.id = 4;
         Subscription.Link = u"https://feeds.test/rss"_s;
         M.Feeds_SaveSubscription(W, Subscription);
         return QString();
       },
       {}, {Fd + u"SetFeedSubscription(4, 'https://feeds.test/rss')"_s},
       TPost{u"feeds"_s, FEEDSDB_SAVE_SUBSCRIPTION_MSG, W, 4}, TReply{FEEDSDB_SUBSCRIPTION_SAVED_MSG, W}, {}},
      // The double counts the list it is given: a real one.
      {u"Feeds_GetFeedItems"_s, 'D',
       [&] {
         TFastList<TFeedItem> Items;
         return R(M.Feeds_GetFeedItems(Items, 4, 3));
       },
       u"true"_s, {Fd + u"GetFeedItems(0, 4, 3)"_s}, {}, {}, u"false"_s},
      // The feed reader keeps items for one month by default.
      {u"Feeds_InsertFeedItemList"_s, 'D',
       [&] {
         TFastList<TFeedItem> Items;
         quint32 NewItems = 0;
         const bool OK = M.Feeds_InsertFeedItemList(Items, NewItems);
         return R(OK) + u' ' + R(static_cast<int>(NewItems));
       },
       u"true 3"_s, {Fd + u"InsertFeedItemList(0, "_s + R(IncMonth(kNow, -1)) + u")"_s}, {}, {}, u"false 0"_s},
      {u"Feeds_AutoDeleteItems"_s, 'D', [&] { return R(M.Feeds_AutoDeleteItems()); }, u"true"_s,
       {Fd + u"AutoDeleteItems(7)"_s}, {}, {}, u"false"_s},
      {u"Feeds_GetFeedItemContent"_s, 'D',
       [&] {
         QString Content;
         const bool OK = M.Feeds_GetFeedItemContent(Content, 4);
         return R(OK) + u' ' + Content;
       },
       u"true <p>item</p>"_s, {Fd + u"GetFeedItemContent(4)"_s}, {}, {}, u"false "_s},
      {u"Feeds_DeleteItems"_s, 'D',
       [&] {
         TIntegerDynArray Selection{4};
         return R(M.Feeds_DeleteItems(Selection));
       },
       u"true"_s, {Fd + u"DeleteItems([4])"_s}, {}, {}, u"false"_s},
      {u"Feeds_ToggleMessageFlags label 1"_s, 'D',
       [&] {
         TIntegerDynArray Selection{4};
         return R(M.Feeds_ToggleMessageFlags(1, Selection));
       },
       u"true"_s, {Fd + u"ToggleMessageFlags(8192, [4])"_s}, {}, {}, u"false"_s},
      {u"Feeds_GetArtFlags"_s, 'D',
       [&] {
         TArticlesFlagsCfgArray Rules;
         return R(M.Feeds_GetArtFlags(Rules));
       },
       u"true"_s, {Fd + u"GetArtFlags('')"_s}, {}, {}, u"false"_s},
      {u"Feeds_SetArtFlags"_s, 'D',
       [&] {
         TArticlesFlagsCfgArray Rules;
         Rules[0].SearchStr = u"rss"_s;
         return R(M.Feeds_SetArtFlags(Rules));
       },
       u"true"_s, {Fd + u"SetArtFlags('rss')"_s}, {}, {}, u"false"_s},
      {u"Feeds_FullCheck"_s, 'P', [&] { M.Feeds_FullCheck(W); return QString(); }, {}, {},
       TPost{u"feeds"_s, DB_FULL_CHECK_MSG, W, 0}, TReply{DB_CHECK_DONE_MSG, W}, {}},

      // --- the ping thread
      {u"Ping_PingDomain"_s, 'S', [&] { return R(M.Ping_PingDomain(u"example.org"_s)); }, u"true"_s,
       {u"ping SetDomain('example.org')"_s}, TPost{u"ping"_s, PING_DOMAIN_MSG, 0, 0}, {}, u"false"_s},
      {u"Ping_PingDomain of no domain"_s, 'S', [&] { return R(M.Ping_PingDomain(QString())); }, u"false"_s, {}, {},
       {}, u"false"_s},

      // --- web bookmarks: the rows only that family has
      {u"Bookmark_Insert"_s, 'S',
       [&] {
         M.Bookmark_Insert(u"https://a.test/"_s, u"A"_s, 1, -1, 0, 99, 45000.5);
         return QString();
       },
       {}, {B + u"StoreBookmark('https://a.test/', 'A', 1, -1, 0, 99, 45000.5)"_s}, {}, {}, {}},
      {u"Bookmark_InsertBookmark"_s, 'D', [&] { return R(M.Bookmark_InsertBookmark(F.Opaque<TBookmark>())); },
       u"true"_s, {B + u"InsertBookmark(&)"_s}, {}, {}, u"false"_s},
      {u"Bookmark_UpdateBookmarkName"_s, 'D', [&] { return R(M.Bookmark_UpdateBookmarkName(F.Opaque<TBookmark>())); },
       u"true"_s, {B + u"UpdateBookmarkName(&)"_s}, {}, {}, u"false"_s},
      {u"Bookmark_SelectAllFolders"_s, 'D', [&] { return R(M.Bookmark_SelectAllFolders(F.Opaque<TBookmarkList>())); },
       u"true"_s, {B + u"SelectAllFolders(&)"_s}, {}, {}, u"false"_s},
      {u"Bookmark_GetFullBookmarkPath"_s, 'D',
       [&] {
         QString Path;
         const bool OK = M.Bookmark_GetFullBookmarkPath(3, Path);
         return R(OK) + u' ' + Path;
       },
       u"true \\x\\"_s, {B + u"GetFullBookmarkPath(3)"_s}, {}, {}, u"false "_s},
      {u"Bookmark_CheckURI"_s, 'D', [&] { return R(M.Bookmark_CheckURI(u"https://a.test/"_s)); }, u"true"_s,
       {B + u"CheckURI('https://a.test/')"_s}, {}, {}, u"false"_s},
      {u"Bookmark_SearchAutoComplete"_s, 'S',
       [&] {
         TBookmarkACData Query;
         Query.SearchID = 42;
         Query.SearchStr = u"mail"_s;
         return R(M.Bookmark_SearchAutoComplete(W, Query));
       },
       u"true"_s, {B + u"CopyFromACData(42, 'mail')"_s}, TPost{u"bookmarks"_s, BOOKMARKS_SEARCH_AC_MSG, W, 42},
       TReply{BOOKMARKS_AC_DONE_MSG, W}, u"false"_s},
      {u"Bookmark_CopyToACData"_s, 'C',
       [&] {
         TBookmarkACData Results;
         Results.SearchID = 42;
         return R(M.Bookmark_CopyToACData(Results));
       },
       u"true"_s, {B + u"CopyToACData(42)"_s}, {}, {}, u"false"_s},
      {u"Bookmark_UpdateFavIconHash"_s, 'S',
       [&] {
         M.Bookmark_UpdateFavIconHash(u"https://a.test/"_s, 99);
         return QString();
       },
       {}, {B + u"UpdateFavIconHash('https://a.test/', 99)"_s}, {}, {}, {}},
      {u"Bookmark_SearchFavIcon of no listed image"_s, 'M',
       [&] { return R(M.Bookmark_SearchFavIcon(F.Opaque<TBookmark>())); }, u"false"_s, {B + u"BookmarkIconHash(&)"_s},
       {}, {}, u"false"_s},
      {u"Bookmark_Cache_Delete"_s, 'P', [&] { M.Bookmark_Cache_Delete(W); return QString(); }, {}, {},
       TPost{u"bookmarks"_s, DB_CLEAR_CACHE_MSG, W, 0}, TReply{DB_CACHE_CLEARED_MSG, W}, {}},
  };

  using DM = TDownloadManager;
  AddFamilyRows<TBookmark>(Rows, F,
                           {u"bookmarks"_s, 10, &DM::Bookmark_SelectAll, &DM::Bookmark_RootBookmarkID,
                            &DM::Bookmark_CopyChildren, &DM::Bookmark_CopyAllResults, &DM::Bookmark_CopySingleResult,
                            &DM::Bookmark_CopyResults, &DM::Bookmark_SaveAll, &DM::Bookmark_SearchBookmark,
                            &DM::Bookmark_DeleteBookmark, &DM::Bookmark_DeleteBookmark, &DM::Bookmark_FullCheck},
                           0, &DM::Bookmark_SelectParentBookmark, &DM::Bookmark_UpdateBookmark);
  AddFamilyRows<TFTPBookmark>(
      Rows, F,
      {u"ftpbookmarks"_s, 20, &DM::FTPBookmark_SelectAll, &DM::FTPBookmark_RootBookmarkID,
       &DM::FTPBookmark_CopyChildren, &DM::FTPBookmark_CopyAllResults, &DM::FTPBookmark_CopySingleResult,
       &DM::FTPBookmark_CopyResults, &DM::FTPBookmark_SaveAll, &DM::FTPBookmark_SearchBookmark,
       &DM::FTPBookmark_DeleteBookmark, &DM::FTPBookmark_DeleteBookmark, &DM::FTPBookmark_FullCheck},
      1, &DM::FTPBookmark_SelectParentBookmark, &DM::FTPBookmark_UpdateBookmark);
  AddFamilyRows<TIRCBookmark>(
      Rows, F,
      {u"ircbookmarks"_s, 30, &DM::IRCBookmark_SelectAll, &DM::IRCBookmark_RootBookmarkID,
       &DM::IRCBookmark_CopyChildren, &DM::IRCBookmark_CopyAllResults, &DM::IRCBookmark_CopySingleResult,
       &DM::IRCBookmark_CopyResults, &DM::IRCBookmark_SaveAll, &DM::IRCBookmark_SearchBookmark,
       &DM::IRCBookmark_DeleteBookmark, &DM::IRCBookmark_DeleteBookmark, &DM::IRCBookmark_FullCheck},
      2, &DM::IRCBookmark_SelectParentBookmark, &DM::IRCBookmark_UpdateBookmark);
  AddFamilyRows<TMPBookmark>(
      Rows, F,
      {u"mpbookmarks"_s, 40, &DM::MPBookmark_SelectAll, &DM::MPBookmark_RootBookmarkID, &DM::MPBookmark_CopyChildren,
       &DM::MPBookmark_CopyAllResults, &DM::MPBookmark_CopySingleResult, &DM::MPBookmark_CopyResults,
       &DM::MPBookmark_SaveAll, &DM::MPBookmark_SearchBookmark, &DM::MPBookmark_DeleteBookmark,
       &DM::MPBookmark_DeleteBookmark, &DM::MPBookmark_FullCheck},
      3, &DM::MPBookmark_SelectParentBookmark, &DM::MPBookmark_UpdateBookmark);

  // The three families that store whole bookmark objects, and the media family's two extras.
  const std::vector<TFacadeRow> Extra = {
      {u"FTPBookmark_Insert"_s, 'S', [&] { M.FTPBookmark_Insert(F.Opaque<TFTPBookmark>()); return QString(); }, {},
       {u"ftpbookmarks StoreBookmark(&)"_s}, {}, {}, {}},
      {u"IRCBookmark_Insert"_s, 'S', [&] { M.IRCBookmark_Insert(F.Opaque<TIRCBookmark>()); return QString(); }, {},
       {u"ircbookmarks StoreBookmark(&)"_s}, {}, {}, {}},
      {u"MPBookmark_Insert"_s, 'S', [&] { M.MPBookmark_Insert(F.Opaque<TMPBookmark>()); return QString(); }, {},
       {u"mpbookmarks StoreBookmark(&)"_s}, {}, {}, {}},
      {u"MPBookmark_UpdateBookmarkName"_s, 'D',
       [&] { return R(M.MPBookmark_UpdateBookmarkName(F.Opaque<TMPBookmark>())); }, u"true"_s,
       {u"mpbookmarks SyncBookmarkUpdateName(&)"_s}, {}, {}, u"false"_s},
      {u"MPBookmark_SelectAllFolders"_s, 'D',
       [&] { return R(M.MPBookmark_SelectAllFolders(F.Opaque<TBookmarkList>())); }, u"true"_s,
       {u"mpbookmarks SelectAllFolders(&)"_s}, {}, {}, u"false"_s},
  };
  Rows.insert(Rows.end(), Extra.begin(), Extra.end());
  return Rows;
}

// A service object whose rows of kDoubleRows run threads made by aFactory, each
// with its queue up.
class TFacadeManager {
 public:
  using TRowFactory = std::function<TDownloadManager::TThreadFactory(TManagedThread)>;
  explicit TFacadeManager(const TRowFactory& aFactory) {
    Manager.SetClock([] { return kNow; });
    if (!aFactory) return;
    for (TManagedThread Row : kDoubleRows) {
      Manager.SetThreadFactory(Row, aFactory(Row));
      Manager.StartThread(Row);
    }
  }

  TPrivateDataFolders Folders;
  TMainModuleDouble Owner;
  TDownloadManager Manager{&Owner};
};

// Waits until every row's thread got a sentinel message, which it gets after
// whatever was posted to it before.
void Drain(TDownloadManager& aManager, const std::function<bool()>& aSentinelSeen) {
  for (TManagedThread Row : kDoubleRows) win::PostThreadMessage(aManager.ThreadID(Row), win::WM_APP + 1, 0, 0);
  ASSERT_TRUE(win::RunUntil(aSentinelSeen, kPatience));
}

// A post before a thread's queue exists is refused: wait until each takes one.
bool WaitForQueues(TDownloadManager& aManager) {
  return win::RunUntil(
      [&] {
        for (TManagedThread Row : kDoubleRows) {
          if (!win::PostThreadMessage(aManager.ThreadID(Row), win::WM_APP + 2, 0, 0)) return false;
        }
        return true;
      },
      kPatience);
}

bool NeedsObject(const TFacadeRow& aRow) { return aRow.Pattern != 'P'; }

}  // namespace

// Every database function against the doubles: what the thread object was asked,
// what went into its queue, where the thread's answer lands, and the result.
TEST(DatabaseFacade, EveryFunctionReachesItsThreadAsItsPatternSays) {
  auto Log = std::make_shared<TFacadeLog>();
  TFacadeManager Setup([&](TManagedThread aRow) { return DatabaseThreadDoubleFactory(aRow, Log); });
  TDownloadManager& M = Setup.Manager;
  ASSERT_TRUE(WaitForQueues(M));
  const auto SentinelsSeen = [&] {
    int Seen = 0;
    for (const TReceivedCommand& Got : Log->ReceivedCommands()) Seen += Got.Msg == win::WM_APP + 1 ? 1 : 0;
    return Seen == static_cast<int>(kDoubleRows.size());
  };
  Drain(M, SentinelsSeen);
  TFacadeCase F(M);
  auto Web = std::make_unique<TBookmarkTreeDouble>(10, std::vector<int>{50, 60}, Log);
  auto FTP = std::make_unique<TBookmarkTreeDouble>(20, std::vector<int>{50, 60}, Log);
  auto IRC = std::make_unique<TBookmarkTreeDouble>(30, std::vector<int>{50, 60}, Log);
  auto MP = std::make_unique<TBookmarkTreeDouble>(40, std::vector<int>{50, 60}, Log);
  F.Trees = {Web.get(), FTP.get(), IRC.get(), MP.get()};
  M.SetRootBookmark(std::move(Web));
  M.SetRootFTPBookmark(std::move(FTP));
  M.SetRootIRCBookmark(std::move(IRC));
  M.SetRootMPBookmark(std::move(MP));

  for (const TFacadeRow& Row : FacadeRows(F)) {
    SCOPED_TRACE(Row.Name.toStdString());
    Log->Clear();
    F.Reply.Clear();
    F.ControlWindow.Clear();
    EXPECT_EQ(Row.Call().toStdString(), Row.Result.toStdString());
    Drain(M, SentinelsSeen);
    EXPECT_EQ(Log->TakeCalls().join(u" | "_s).toStdString(), Row.Calls.join(u" | "_s).toStdString());
    std::vector<TReceivedCommand> Posted;
    for (const TReceivedCommand& Got : Log->ReceivedCommands()) {
      if (Got.Msg != win::WM_APP + 1) Posted.push_back(Got);
    }
    if (Row.Post) {
      ASSERT_EQ(Posted.size(), 1u);
      EXPECT_EQ(Posted[0].Thread.toStdString(), Row.Post->Thread.toStdString());
      EXPECT_EQ(Posted[0].Msg, Row.Post->Msg);
      EXPECT_EQ(Posted[0].WParam, Row.Post->WParam);
      EXPECT_EQ(Posted[0].LParam, Row.Post->LParam);
    } else {
      EXPECT_TRUE(Posted.empty()) << Posted.front().Msg;
    }
    if (Row.Reply) {
      TReplyWindow& Target = Row.Reply->Window == F.Reply.Handle() ? F.Reply : F.ControlWindow;
      EXPECT_EQ(Target.Await(Row.Reply->Msg, kPatience), 1);
    }
  }

  M.DestroyRootBookmark();
  EXPECT_EQ(Log->TakeCalls(), QStringList{u"tree 10 freed"_s});
  EXPECT_EQ(M.RootBookmark(), nullptr);
  EXPECT_NE(M.RootMPBookmark(), nullptr);
}

// A row whose thread is no such thread (or that has none): the direct, staged and
// copy functions give their failure value and post nothing; a posted command still
// reaches a thread that has an identifier.
TEST(DatabaseFacade, WithoutTheThreadObjectNothingIsCalledAndOnlyPostedCommandsGoOut) {
  auto Log = std::make_shared<TThreadLog>();
  TFacadeManager Setup([&](TManagedThread aRow) { return TestThreadFactory(aRow, Log); });
  TDownloadManager& M = Setup.Manager;
  ASSERT_TRUE(win::RunUntil([&] { return Log->Reported.load() == static_cast<int>(kDoubleRows.size()); }, kPatience));
  TFacadeCase F(M);
  for (const TFacadeRow& Row : FacadeRows(F)) {
    SCOPED_TRACE(Row.Name.toStdString());
    {
      const std::lock_guard Guard(Log->Lock);
      Log->Received.clear();
    }
    EXPECT_EQ(Row.Call().toStdString(), (NeedsObject(Row) ? Row.Missing : Row.Result).toStdString());
    Drain(M, [&] {
      const std::lock_guard Guard(Log->Lock);
      int Seen = 0;
      for (const auto& [Thread, Msg] : Log->Received) Seen += Msg == win::WM_APP + 1 ? 1 : 0;
      return Seen == static_cast<int>(kDoubleRows.size());
    });
    std::vector<win::UINT> Posted;
    {
      const std::lock_guard Guard(Log->Lock);
      for (const auto& [Thread, Msg] : Log->Received) {
        if (Msg != win::WM_APP + 1) Posted.push_back(Msg);
      }
    }
    if (!NeedsObject(Row) && Row.Post) {
      EXPECT_EQ(Posted, std::vector<win::UINT>{Row.Post->Msg});
    } else {
      EXPECT_TRUE(Posted.empty());
    }
  }
}

TEST(DatabaseFacade, WithoutAnyThreadEveryFunctionGivesItsFailureValue) {
  TFacadeManager Setup(nullptr);
  TFacadeCase F(Setup.Manager);
  for (const TFacadeRow& Row : FacadeRows(F)) {
    EXPECT_EQ(Row.Call().toStdString(), Row.Missing.toStdString()) << Row.Name.toStdString();
  }
}

// Saving accounts: the stored, kept and modified accounts' check jobs are
// registered first, then the e-mail thread stores the list, then the scheduler
// drops the jobs of accounts that no longer exist; against the real scheduler.
TEST(DatabaseFacade, SavingAccountsRegistersJobsStoresThenPrunes) {
  auto Log = std::make_shared<TFacadeLog>();
  TTestJobSchedulerOwner Jobs;
  {
    const std::lock_guard Guard(Jobs.Lock());
    Jobs.emailAccounts = {{1, 0.0}, {2, 0.0}};  // what email.db holds after the save
  }
  TFacadeManager Setup(nullptr);
  TDownloadManager& M = Setup.Manager;
  M.SetThreadFactory(EmailDB, DatabaseThreadDoubleFactory(EmailDB, Log));
  M.SetThreadFactory(JobScheduler, [&Jobs](TDownloadManager& aManager) -> std::unique_ptr<win::TThread> {
    return std::make_unique<TJobSchedulerThread>(&aManager, &Jobs);
  });
  M.StartThread(EmailDB);

  TFastObjectList<TEmailConfig> Accounts;
  const auto Account = [&Accounts](int aID, bool aModified, bool aDeleted) {
    auto* Config = new TEmailConfig;
    Accounts.Add(Config);
    Config->ID = aID;
    Config->Modified = aModified;
    Config->Deleted = aDeleted;
    Config->KeepAlive = 120000;
  };
  Account(1, true, false);
  Account(2, false, false);  // unchanged: its job stays as it is
  Account(3, true, true);    // to be deleted
  Account(0, true, false);   // new: no id to register yet

  EXPECT_FALSE(M.EMAIL_SetAccounts(&Accounts)) << "no scheduler";
  EXPECT_TRUE(Log->TakeCalls().isEmpty()) << "nothing stored without the scheduler";

  M.StartThread(JobScheduler);
  ASSERT_TRUE(win::RunUntil([&] { return (M.InitializedThreads() & DM_STATUS_JOBSCHEDULER_READY) != 0; }, kPatience));
  ASSERT_TRUE(M.JobSched_AddJobSchedulerItem(3, 60000, JOB_TYPE_EMAIL));
  EXPECT_TRUE(M.JobSched_JobSchedulerItemTypeExists(JOB_TYPE_EMAIL));
  bool Account1HadItsJobAtTheStore = false;
  bool Account3HadItsJobAtTheStore = false;
  Log->OnSetAccounts = [&] {
    Account1HadItsJobAtTheStore = M.JobSched_UpdateJobSchedulerItem(1, 120000, JOB_TYPE_EMAIL);
    Account3HadItsJobAtTheStore = M.JobSched_UpdateJobSchedulerItem(3, 60000, JOB_TYPE_EMAIL);
  };

  ASSERT_TRUE(M.EMAIL_SetAccounts(&Accounts));
  EXPECT_EQ(Log->TakeCalls(), QStringList{u"email SetAccounts(4)"_s});
  EXPECT_TRUE(Account1HadItsJobAtTheStore) << "registered before the store";
  EXPECT_TRUE(Account3HadItsJobAtTheStore) << "pruned only after the store";
  // The clean-up runs on the scheduler's thread.
  EXPECT_TRUE(win::RunUntil([&] { return !M.JobSched_UpdateJobSchedulerItem(3, 60000, JOB_TYPE_EMAIL); }, kPatience))
      << "the deleted account's job went";
  EXPECT_TRUE(M.JobSched_UpdateJobSchedulerItem(1, 120000, JOB_TYPE_EMAIL));
  EXPECT_FALSE(M.JobSched_UpdateJobSchedulerItem(2, 120000, JOB_TYPE_EMAIL)) << "an unchanged account is left";
  EXPECT_FALSE(M.JobSched_UpdateJobSchedulerItem(0, 120000, JOB_TYPE_EMAIL));

  // A store that fails asks for no clean-up.
  Log->OnSetAccounts = nullptr;
  Log->BoolAnswer = false;
  ASSERT_TRUE(M.JobSched_AddJobSchedulerItem(3, 60000, JOB_TYPE_EMAIL));
  EXPECT_FALSE(M.EMAIL_SetAccounts(&Accounts));
  win::RunUntil([] { return false; }, 200);
  EXPECT_TRUE(M.JobSched_RemoveJobSchedulerItem(3, JOB_TYPE_EMAIL)) << "no clean-up after a failed store";
  EXPECT_FALSE(M.JobSched_RemoveJobSchedulerItem(3, JOB_TYPE_EMAIL));
}

TEST(DatabaseFacade, AFaviconThisObjectHoldsGoesToTheBookmark) {
  auto Log = std::make_shared<TFacadeLog>();
  TFacadeManager Setup([&](TManagedThread aRow) { return DatabaseThreadDoubleFactory(aRow, Log); });
  TDownloadManager& M = Setup.Manager;
  ASSERT_TRUE(WaitForQueues(M));
  alignas(std::max_align_t) std::byte Storage[16] = {};
  TBookmark& Bookmark = *reinterpret_cast<TBookmark*>(Storage);

  auto Image = std::make_unique<TResourceElement>(1);
  Image->SetURI(u"https://a.test/favicon.ico"_s);
  Log->HashAnswer = ResourceAddressHash(*Image);
  ASSERT_EQ(M.AddImageResource(Image.release()), nullptr);
  Log->TakeCalls();
  EXPECT_TRUE(M.Bookmark_SearchFavIcon(Bookmark));
  EXPECT_EQ(Log->TakeCalls(),
            (QStringList{u"bookmarks BookmarkIconHash(&)"_s, u"bookmarks CopyFromFavIcon(&, &, true)"_s}));
  Log->BoolAnswer = false;
  EXPECT_FALSE(M.Bookmark_SearchFavIcon(Bookmark)) << "the copy's own result";
  Log->HashAnswer = Log->HashAnswer + 1;
  Log->TakeCalls();
  EXPECT_FALSE(M.Bookmark_SearchFavIcon(Bookmark));
  EXPECT_EQ(Log->TakeCalls(), QStringList{u"bookmarks BookmarkIconHash(&)"_s}) << "no image of that address";
}

TEST(DatabaseFacade, CheckAndSendJobsJoinThePendingList) {
  TFacadeManager Setup(nullptr);
  TDownloadManager& M = Setup.Manager;
  TResourceElement Check(41);
  TResourceElement Send(42);
  EXPECT_TRUE(M.EMAIL_CheckAccount(&Check));
  EXPECT_TRUE(M.EMAIL_SendMessage(&Send));
  EXPECT_EQ(M.GetResourceByID(41), &Check);
  EXPECT_EQ(M.GetResourceByID(42), &Send);
  EXPECT_FALSE(M.EMAIL_SendMessage(nullptr));
  M.RemoveResourceFromPending(41);
  M.RemoveResourceFromPending(42);
  EXPECT_EQ(M.GetResourceByID(41), nullptr);
}
