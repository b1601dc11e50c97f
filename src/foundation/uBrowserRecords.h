#pragma once
// What the browser engines, the web tabs, the own HTML engine, the fetch threads
// and the central service object tell each other about one page or connection.
// Records are values (copy with =). Streams, lists and string lists they point to
// belong to whoever created them; the engine callbacks are shared and released
// with the last record that holds them.
#include <QBuffer>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uMessageWords.h"
#include "foundation/uRecordTypes.h"
#include "platform/win/WinTypes.h"

// The binding's types the records only hold: declared, not defined, so that what
// includes the records need not see them.
class ICefAuthCallback;
class ICefCallback;
class ICefJsDialogCallback;
enum class TCefJsDialogType : quint8;
struct TCookie;
class TFormDataSetList;
class TBookmark;
template <class T>
class TFastList;

enum THTTPProtocolVersion : quint8 { pv1_0, pv1_1 };

// Server and certificate details of one connection.
struct TServerInfo {
  QString SoftwareName;
  QString ResponseText;
  int ResponseCode = 0;
  THTTPProtocolVersion ProtocolVersion = pv1_1;
  int Protocol = 146;  // URL scheme id of the connection; 146 is the unknown scheme
  // The program's own certificate verdict: 0 no problem, 1 certificate not loaded,
  // 2 store not created, 3 host name mismatch.
  quint32 CertCustomError = 0;
  quint32 CertErrorStatus = 0;  // trust error bits of the chain
  quint32 CertInfoStatus = 0;   // trust information bits of the chain
  bool KeepAlive = false;
  // A chain was built and checked; the two bit sets mean nothing otherwise.
  bool VerifiedCert = false;
};

// The HTTP metadata of one fetched resource.
struct THTTPResourceInfo {
  TServerInfo ServerInfo;
  TDateTime LastModified = 0;
  QString ETag;
  QString ContentType;
  QString CharSet;
  TDateTime Expires = 0;
  QString CacheControl;
  qint64 Age = 0;  // seconds
  TDateTime Date = 0;
  quint32 ThreadStatus = 0;
};

using TMemStreamArray = QList<QBuffer*>;

// A certificate error the engine reported, kept until the user decides.
struct TCEFCertErrorInfo {
  QString URL;
  int CertError = 0;
  int Status = 0;
  QBuffer* Certificate = nullptr;  // the encoded certificate
  TMemStreamArray CertChain;       // the encoded issuers, one stream each
  QString Issuer;
  QString Subject;
  TDateTime ValidExpiry = 0;
  TDateTime ValidStart = 0;
  std::shared_ptr<ICefCallback> CallBack;
};

// A script dialog a page asked for.
struct TCEFJSDialogInfo {
  QString originUrl;
  TCefJsDialogType dialogType{};  // zero: an alert
  QString messageText;
  QString defaultPromptText;
  std::shared_ptr<ICefJsDialogCallback> callback;
  bool IsReload = false;  // the leave-page dialog is for a reload
};

// Status of an authentication request.
constexpr int LOGIN_STATUS_PENDING = 1;
constexpr int LOGIN_STATUS_DIALOG_SHOWN = 2;
constexpr int LOGIN_STATUS_GRANTED = 3;
constexpr int LOGIN_STATUS_CANCELLED = 4;

// One authentication request waiting for the user, for one protection space:
// Scheme (of URI, lower case), Host, Port and Realm.
struct TLoginItem {
  int id = 0;
  QString URI;
  QString Scheme;
  QString Host;
  QString Realm;
  int Port = 0;
  QString Username;
  QString Password;
  int Status = 0;
  TDateTime TimeStamp = 0;
  std::shared_ptr<ICefAuthCallback> CallBack;
};
using TLoginItemArray = QList<TLoginItem>;

struct TCEFFormControlInfo {
  QString name;
  QString value;
};

struct TCEFFormInfo {
  int AFID = 0;  // autofill row id
  int HostID = 0;
  int Autofill = 0;
  int FieldType = 0;
  TCEFFormControlInfo Username;
  TCEFFormControlInfo Password;
  QString FormURL;
  QString DocURL;
  QString Host;
  int Port = 0;
  QString Realm;
  TRect Rect;  // the focused field in the page
  int RequestID = 0;
  bool Focused = false;
};

// ReqID ties an answer, posted to Handle, to its request.
struct THostData {
  int ReqID = 0;
  int ID = 0;
  QString Host;
  int Port = 0;
  QString Realm;
  int Autofill = 0;
  win::HWND Handle = 0;
};

// Name1/Value1 hold the user-name field, Name2/Value2 the password field.
struct TAutoFillData {
  int ReqID = 0;
  int ID = 0;
  int HostID = 0;
  QString Host;
  int Port = 0;
  QString Realm;
  int Autofill = 0;
  int FieldType = 0;
  QString Name1;
  QString Value1;
  QString Name2;
  QString Value2;
  win::HWND Handle = 0;
};

// One stored autofill row.
struct TAutoFillResults {
  int ID = 0;
  int FieldType = 0;
  QString Name1;
  QString Value1;
  QString Name2;
  QString Value2;
};
using TAutoFillResultsArray = QList<TAutoFillResults>;

struct THostAutoFillResultItem {
  int ReqID = 0;
  int ID = 0;
  QString Host;
  int Port = 0;
  QString Realm;
  int Autofill = 0;
  TAutoFillResultsArray ResArray;
};

// One host row.
struct THostCfgItem {
  int ID = 0;
  QString Host;
  int Port = 0;
  QString Realm;
  int Autofill = 0;
};
using THostCfgArray = QList<THostCfgItem>;

struct THostResultItem {
  int ReqID = 0;
  THostCfgArray ResArray;
};

using THostDataArray = QList<THostData>;
using TAutoFillDataArray = QList<TAutoFillData>;
using THostAutoFillResultsArray = QList<THostAutoFillResultItem>;
using THostResultArray = QList<THostResultItem>;

// The window features a page asked for when it opened a popup; each ...Set field
// is non-zero when the page gave the field before it.
struct TCustomPopupFeatures {
  int x = 0;
  int xSet = 0;
  int y = 0;
  int ySet = 0;
  int width = 0;
  int widthSet = 0;
  int height = 0;
  int heightSet = 0;
  int menuBarVisible = 0;
  int statusBarVisible = 0;
  int toolBarVisible = 0;
  int scrollbarsVisible = 0;
};

struct TCefFindResult {
  int identifier = 0;
  int count = 0;
  int activeMatchOrdinal = 0;
  bool finalUpdate = false;
};

// The command ids a web tab gives its own context-menu entries.
struct TContextMenuCommandIDs {
  int SendEmail = 0;
  int GoToURI = 0;
  int SearchInInternet = 0;
  int AddHostAdBlocker = 0;
  int IncZoom = 0;
  int DecZoom = 0;
  int ResetZoom = 0;
  int FullScreen = 0;
  int SaveAsImage = 0;
  int SearchText = 0;
  int MuteAudio = 0;
  int UnmuteAudio = 0;
};

// One history row.
struct THistoryInfo {
  QString URI;
  QString Title;
  TDateTime Date = 0;
  TDateTime TabDate = 0;
  TDateTime URIDate = 0;
};

// A history query result as three parallel lists: line i of each is one row.
struct THistoryData {
  QStringList URISL;
  QStringList TitleSL;
  QStringList DateSL;
};

// A bookmark completion query; SearchID matches the answer to the query.
struct TBookmarkACData {
  int SearchID = 0;
  QString SearchStr;
  TFastList<TBookmark>* SearchRslt = nullptr;  // owned by the requester
};

// A link action an own-engine document hands to its panel.
struct TLinkActionInfo {
  int LinkAction = 0;
  QString URI;
  QString AppPath;
  QString ContentType;
  QString Target;
  TFormDataSetList* FormDataSetList = nullptr;
  int DocID = 0;
  int ParentDocID = 0;
  int ID = 0;
  int Action = 0;
};

struct TPrinterStatusMsg {
  int MsgType = 0;
  int DocID = 0;
  QString URI;
  QString StatusMsg;
};

using TCEFCustomCookieArray = QList<TCookie>;

// Safe Browsing API version 4 list records.
struct TSafeBrowsingThreat {
  QString threatType;
  QString platformType;
  QString threatEntryType;
  QString threat_url;
  QString threat_hash;
  QString threat_digest;
  int cacheDuration = 0;
};
using TSafeBrowsingThreatArray = QList<TSafeBrowsingThreat>;

struct TSafeBrowsingThreatEntrySet {
  QString compressionType;
  QStringList rawHashes;
  QList<int> rawIndices;
};

struct TSafeBrowsingListUpdate {
  QString threatType;
  QString platformType;
  QString threatEntryType;
  QString responseType;
  QString newClientState;
  QString checksum;
  TSafeBrowsingThreatEntrySet additions;
  TSafeBrowsingThreatEntrySet removals;
};

// Everything but ResponseCode, which keeps its value.
void InitServerInfo(TServerInfo& aInfo);
void ClearHTTPResourceInfo(THTTPResourceInfo& aInfo);
void InitPopupFeatures(TCustomPopupFeatures& aFeatures);
void ClearFindResult(TCefFindResult& aResult);
