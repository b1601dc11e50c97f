#pragma once
// Rows and small requests that the mail client, the news and feed readers, the
// message editors, the central service object and the message databases hand each
// other. Records are values (copy with =); the string lists they point to belong to
// whoever created them.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

#include "foundation/uRecordTypes.h"
#include "platform/win/WinTypes.h"

// Stored message flags: the Flags of a message or article and the flag fields of a
// mail folder.
constexpr int MSG_FLAG_ANSWERED = 1;
constexpr int MSG_FLAG_FLAGGED = 2;
constexpr int MSG_FLAG_DELETED = 4;
constexpr int MSG_FLAG_DRAFT = 8;
constexpr int MSG_FLAG_RECENT = 16;
constexpr int MSG_FLAG_SEEN = 32;
constexpr int MSG_FLAG_ATTACHMENTS = 64;  // always set together with MSG_FLAG_TEXT
constexpr int MSG_FLAG_TEXT = 128;
// Label n (0 to 15) applies: MSG_FLAG_LABEL0 shifted left by n.
constexpr int MSG_FLAG_LABEL0 = 0x1000;
constexpr int kLabelCount = 16;

// Row ids of the messages, articles or feed items a user selected.
using TIntegerDynArray = QList<int>;

// The folder kind of a cleared folder, and of one the mail database cannot find.
constexpr int kClearedFolderType = 6;

// One message header row of the mail database.
struct TEmailHeaderInfo {
  QString Subject;
  QString From_name;
  QString From_address;
  QString Recipients;
  TDateTime Date = 0;
  TDateTime IMAPInternalDate = 0;
  QString UID;
  int Flags = 0;
  bool Used = false;  // working mark of the thread processing a list; not stored
  int ID = 0;
};
using TEmailHeaderInfoArray = QList<TEmailHeaderInfo>;

// One mail folder row.
struct TEmailFolder {
  int id = 0;
  int accountid = 0;
  int parentid = 0;  // 0 at the top
  int FldrType = kClearedFolderType;
  QString name;
  QString uidvalidity;
  int attributes = 0;  // 1 no inferiors, 2 no select, 3 marked, 4 unmarked, 0 none
  int chngflags = 0;   // stored message flags the server lets the client change
  int flags = 0;       // stored message flags the mailbox defines
  int recentmsgs = 0;
  int state = 0;  // 1 read-only, 0 read-write
  int totalmsgs = 0;
  int unseenmsgs = 0;
  QString uidnext;
  bool deleted = false;
  bool modified = false;
  bool used = false;  // working mark; not stored
  int extraflags = 0;
};
using TEmailFolderArray = QList<TEmailFolder>;

// One line of a message's address list in an editor.
struct TEmailHeaderLbxItem {
  int ItemType = 1;  // 1 To, 2 CC, 3 BCC
  QString eMail;
  QString Name;
};
using TEmailHeaderLbxItemArray = QList<TEmailHeaderLbxItem>;

// One article header row of the news database.
struct TNNTPHeaderInfo {
  QString Subject;
  QString From_name;
  QString From_address;
  TDateTime Date = 0;
  QString MessageID;
  int Flags = 0;
  bool Used = false;  // working mark; not stored
  int Number = 0;     // article number on the server
  int ID = 0;
};
using TNNTPHeaderInfoArray = QList<TNNTPHeaderInfo>;

// One news server row; the password is held decoded.
struct TNNTPServerInfo {
  int id = 0;
  QString host;
  QString username;
  QString password;
  int port = 0;
};
using TNNTPServerInfoArray = QList<TNNTPServerInfo>;

// A subscribed newsgroup together with its server.
struct TNNTPSubscriptionInfo {
  int ServerID = 0;
  QString host;
  QString username;
  QString password;
  int port = 0;
  QString newsgroup;
  int NewsgroupID = 0;
};
using TNNTPSubscriptionInfoArray = QList<TNNTPSubscriptionInfo>;

// One local news folder row.
struct TNNTPLocalFolderInfo {
  int ID = 0;
  int ParentID = 0;
  int Flag = 0;
  QString Name;
};
using TNNTPLocalFolderInfoArray = QList<TNNTPLocalFolderInfo>;

// A request to change a news server's connection data.
struct TUpdateServerInfo {
  int ServerID = 0;
  int Port = 0;
  QString Host;
  QString Username;
  QString Password;
  win::HWND Handle = 0;  // the window that gets the answer
};

struct TSignatureInfo {
  int id = 0;
  QString name;
  QString contents;
  bool deleted = false;
  bool modified = false;
};
using TSignatureInfoArray = QList<TSignatureInfo>;

// Where a label rule looks.
constexpr int LABEL_FIELD_SENDER = 1;
constexpr int LABEL_FIELD_RECIPIENTS = 2;
constexpr int LABEL_FIELD_SUBJECT = 3;

// One label rule; rule n sets the label bit MSG_FLAG_LABEL0 shifted left by n. Any
// Field other than the three above disables the rule.
struct TArticlesFlagsCfg {
  int Field = 0;
  int ImageIdx = -1;
  QString SearchStr;
  QString Description;
};
using TArticlesFlagsCfgArray = std::array<TArticlesFlagsCfg, kLabelCount>;

// One feed subscription row; id -1 until stored.
struct TFeedSubscription {
  int id = -1;
  int FolderID = -1;
  QString name;
  QString Link;
  quint32 Unread = 0;  // not stored
  quint32 update = 30;  // refresh period in minutes
  TColor color = 0;
  quint8 AnnType = 1;  // how new items are announced
};
using TFeedSubscriptionArray = QList<TFeedSubscription>;

// The image of a feed channel, as the feed gives it.
struct TFeedImgInfo {
  QString Title;
  QString Desc;
  QString URL;
  QString Link;
  QString Width;
  QString Height;
  bool HasInfo = false;  // the feed had an image element
};

struct TFeedChannelInfo {
  QString Title;
  QString Desc;
  QString Link;
  TFeedImgInfo ImgInfo;
  bool HasInfo = false;  // the feed had a channel element
};

// A message search filter.
struct TFilterParameters {
  QString MsgFrom;
  QString MsgTo;
  QString MsgSubject;
  QString MsgText;
  TDateTime MsgDateFrom = 0;
  TDateTime MsgDateTo = 0;
};

struct TRenameFolderInfo {
  QString OldName;
  QString NewName;
  int FolderID = 0;
};

struct TAddFolderInfo {
  QString FolderName;
  int ParentFolderID = 0;
  int AccountID = 0;
};

// An address completion exchange with the contacts database; the requester owns
// the two lists.
struct TContactACData {
  QString SearchStr;
  QStringList* NameSL = nullptr;
  QStringList* eMailSL = nullptr;
};

// The mail client's filter rule.
struct TFilterItem {
  int ID = -1;
  int AccountID = -1;
  int FolderID = -1;
  int Field = 0;
  QString SearchStr;
  QString FolderStr;
  QString Description;
  bool deleted = false;
  bool modified = false;
};

void ClearEmailFolder(TEmailFolder& aFolder);
void CopyEmailFolder(const TEmailFolder& aSrc, TEmailFolder& aDst);
void ClearEmailHeaderLbxItem(TEmailHeaderLbxItem& aItem);
void CopyEmailHeaderLbxItem(const TEmailHeaderLbxItem& aSrc, TEmailHeaderLbxItem& aDst);
void ClearSignatureInfo(TSignatureInfo& aInfo);
void CopySignatureInfo(const TSignatureInfo& aSrc, TSignatureInfo& aDst);
void ClearArticlesFlagsCfg(TArticlesFlagsCfg& aRule);
void ClearArticlesFlagsCfgArray(TArticlesFlagsCfgArray& aRules);
void CopyArticlesFlagsCfg(const TArticlesFlagsCfg& aSrc, TArticlesFlagsCfg& aDst);
void CopyArticlesFlagsCfgArray(const TArticlesFlagsCfgArray& aSrc, TArticlesFlagsCfgArray& aDst);
void InitFeedSubscription(TFeedSubscription& aSubscription);
void CopyFeedSubscription(const TFeedSubscription& aSrc, TFeedSubscription& aDst);
void ClearFeedImgInfo(TFeedImgInfo& aInfo);
void CopyFeedImgInfo(const TFeedImgInfo& aSrc, TFeedImgInfo& aDst);
void ClearFeedChannelInfo(TFeedChannelInfo& aInfo);
void ClearFilterParameters(TFilterParameters& aFilter);
void CopyFilterParameters(const TFilterParameters& aSrc, TFilterParameters& aDst);
void InitFilterItem(TFilterItem& aItem);
void CopyFilterItem(const TFilterItem& aSrc, TFilterItem& aDst);
