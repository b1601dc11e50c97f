#pragma once
// One worker of the fetch pool. The fetch dispatcher gives it elements; it queues
// each as an entry, connects for the selected entry's address, runs the step of the
// address's scheme and hands the result to the entry, which passes it on to the
// element. It keeps one HTTP client and with it the open connection while the next
// entries go to the same scheme, host, user name, password and port, and makes a
// new one for another.
//
// HTTP and HTTPS (uDownloadManagerChildThreadHTTP.cpp), FTP, local files, data: and
// cid: addresses, WHOIS, DNS and SNTP (uDownloadManagerChildThreadTools.cpp) and the
// news jobs (uDownloadManagerChildThreadNNTP.cpp) and the mail checks and sends
// (uDownloadManagerChildThreadMail.cpp) are fetched here; an entry of any other scheme is handed over as a failure at once,
// so that the queue goes on.
//
// Lock order, outermost first: the queue lock (ResourceListCS), ClientsCS,
// ConnectionCS. A stop from another thread comes in holding the queue lock and
// aborts the running transfer under ClientsCS; the thread itself replaces or frees
// its client only under ClientsCS and without the queue lock.
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/uBrowserRecords.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uEmailConfig.h"
#include "foundation/uMessageRecords.h"
#include "foundation/uNewsgroupList.h"
#include "foundation/uRecordTypes.h"
#include "foundation/uSpreadWork.h"
#include "foundation/uURI.h"
#include "resources/elements/uFetchChildThread.h"

namespace net {
class TFtpClient;
class TImapClient;
class TNntpClient;
class TPop3Client;
class TSmtpClient;
class TSntpClient;
struct TMailFacts;
struct TMailServer;
class THttpClient;
struct THttpRequest;
struct THttpResponse;
struct TAuthChallenge;
struct TPeerCertificate;
struct TNetResult;
}  // namespace net

class IFetchThreadOwner;
struct TNNTPHeaderBlock;
class TCookieManager;
class TDNSResolver;
class TWhois;

// The most a body of each kind (a resource type) may hold in memory once decoded,
// over HTTP or FTP: far above real pages, sheets, pictures and feeds, far below what
// a compressed bomb or an endless answer would make of the program's memory. A file
// kept in memory (the phishing list) may be larger; user downloads go to disc and
// have no limit.
qint64 MaxBodyBytesOf(qint32 aResourceType);

// An idle thread whose last step ended more than this many milliseconds ago may be
// ended by the dispatcher.
constexpr qint64 kFetchThreadIdleLimitMs = 300000;
// The dispatcher's status of a thread's row.
constexpr qint32 DMWT_ITEM_WORKING = 1;
constexpr qint32 DMWT_ITEM_WAITING_LOGIN = 2;

// The pass status of the news header job (NNTP_Status).
constexpr quint8 NNTP_STATUS_IDLE = 1;
constexpr quint8 NNTP_STATUS_MSGID_SENT = 8;
constexpr quint8 NNTP_STATUS_MSGID = 9;
constexpr quint8 NNTP_STATUS_SUBJECT_SENT = 10;
constexpr quint8 NNTP_STATUS_SUBJECT = 11;
constexpr quint8 NNTP_STATUS_FROM_SENT = 12;
constexpr quint8 NNTP_STATUS_FROM = 13;
constexpr quint8 NNTP_STATUS_DATE_SENT = 14;
constexpr quint8 NNTP_STATUS_DATE = 15;
// A stop came: no further pass or entry is taken until the job's end.
constexpr quint8 NNTP_STATUS_STOPPED = 35;
// The newest articles of a group a header job asks for at most: beyond them the
// header rows of a group of millions would not fit in memory.
constexpr qint64 kMaxNNTPHeaderRange = 200000;
// The header job's progress after its Message-ID pass.
constexpr qint32 kNNTPFirstPassProgress = 25;

// The batch of header entries a header job stores at once: a sixteenth of them,
// at least 200.
qint32 NNTPHeaderBatchSize(qint32 aTotal);
// The progress after aCount stored batches of aBatch out of aTotal entries:
// 25 plus three quarters of the share stored, at most 100; 100 for none.
qint32 NNTPHeaderProgress(qint32 aCount, qint32 aBatch, qint32 aTotal);
// The start of the age that DelOldArticles (1 to 9) keeps, moved back from aNow
// by calendar months; 0 for no age.
TDateTime NNTPArticleAgeCutOff(int aDelOldArticles, TDateTime aNow);
// The progress of a send in steps of ten: the whole percentage of aSent in aTotal
// (rounded half away from zero) when it is at least aLast + 10; -1 otherwise.
qint32 SendProgressStep(qint64 aSent, qint64 aTotal, qint32 aLast);

// A local file is read in steps of this many bytes.
constexpr qint64 kFileReadStep = 0x20000;
// Copies aSource into aTarget from their starts, step by step, each step placing
// both at the same offset; aGoOn false before a step ends the copy early (still
// true). False when a read or write falls short.
[[nodiscard]] bool CopyInSteps(QIODevice& aSource, QIODevice& aTarget, const std::function<bool()>& aGoOn);

class TDownloadManagerChildThread : public TFetchChildThread {
 public:
  // The clock gives UTC day counts; NowUTC when none is given.
  using TClock = std::function<TDateTime()>;

  // aOwner and aDownloadManager are the central service object, which outlives its
  // threads. Made suspended; the dispatcher starts it.
  TDownloadManagerChildThread(IFetchThreadOwner* aOwner, IResourceManagerLink* aDownloadManager,
                              quint32 aThreadCount, TClock aClock = {});
  ~TDownloadManagerChildThread() override;

  // What the dispatcher reads from its own thread.
  bool Initialized() override { return FInitialized.load(); }
  qint32 Protocol() override;
  quint32 Email_ConfigID() override { return FEmail_ConfigID; }
  bool SameConnectionData(const TURI& aURI) override;
  // Idle for more than kFetchThreadIdleLimitMs.
  bool Expired() override;

  // An element asks, holding its link lock, from its own thread.
  void StopResourceDownload(TResourceElement* aElement, bool aSoftStop) override;
  void StopDownload(qint32 aResourceID, bool aSoftStop) override;

  // "Download ", the child thread's description and the connection address, never
  // with its password.
  QString ThreadInfo() override;
  // Ends the thread: no further entry runs and a running transfer stops.
  void Disconnect() override;

  // Of the connection address: its port (the scheme's when it names none), host,
  // user name and password; 0 or empty without one.
  qint32 Port();
  QString Host();
  QString Username();
  QString Password();
  bool Connected() const { return FConnected.load(); }
  // The pass status of the header job; it stays stopped (35) until set back to 1.
  quint8 NNTP_Status() const { return FNNTP_Status; }
  void SetNNTP_Status(quint8 aValue);

 protected:
  void Execute() override;
  void ProcessCurrentResource() override;

 private:
  // --- Lifecycle and dispatch (uDownloadManagerChildThread.cpp)
  void ConnectCurrentResource(bool aRequestNext);
  void SetConnectionURI(const QString& aURI);
  // The connection address's scheme; kSchemeUnknown without one.
  qint32 ConnectionScheme();
  void ResetCertificateState();
  // An entry of a scheme this thread does not fetch fails, and the queue goes on.
  void ProcessUnsupported();
  void DisconnectProtocol(bool aNotifyPeer);
  void FreeProtocolClients();
  // A hard stop from another thread: the transfer ends now.
  void AbortConnection();
  void ResumeAuthorization();
  void AppendError(const QString& aMessage);
  TDateTime Now() const;
  // A stop of the current entry was asked for; once seen it stays seen until the
  // next entry.
  bool StopRequested();
  // Runs aWork on the current entry under the queue lock, unless the thread is
  // terminated or has no entry; false then.
  template <typename Work>
  bool WithCurrentItem(Work&& aWork);
  // Claims the current entry as the base does, unless its element no longer links
  // to this thread: stopped before it got here, or queued again on another thread
  // since. Such an entry is finished without a fetch.
  bool ClaimFetchEntry(QString& aBaseURI, quint8& aPriority);
  // The start of a step that claims its own entry: the claimed entry's address and
  // priority become the thread's; an entry that cannot be claimed gives way to the
  // next (false).
  [[nodiscard]] bool TakeFetchEntry();
  // The claimed entry's address leaves the open connection's scheme, host, log-in
  // or port.
  bool EntryNeedsOtherConnection();
  // True for a connection made; else its failure joins the error text.
  bool Connected(const net::TNetResult& aResult);
  // A send or post starts: no error text yet, no bytes sent.
  void BeginSend();
  // The current entry's retry flags; false without one.
  bool GetCurrentRetryFlags(bool& aRetryCompr, bool& aRetryTimeout);
  bool GetCurrentResourceType(qint32& aResourceType);
  // The current entry takes the redirect target, unless it refuses it.
  bool IncCurrentRedirectCount(const QString& aDest);
  // The hand-overs, through the current entry under the queue lock.
  void HandOverFailure(quint8 aResStatus);
  // Takes the current entry's content limit for its transfer, which has not passed it yet.
  void TakeContentLimit();
  // False once aReceived body bytes pass the limit: the transfer is to be cut and
  // its failure tells the owners why.
  bool WithinContentLimit(qint64 aReceived);
  void HandOverStatus(quint8 aResStatus);
  void HandOverHTTPResult(bool aReplace, bool aAlreadyDecoded, const THTTPResourceInfo& aInfo);
  // The data received, with element status 2 and the content type (empty keeps the element's).
  void HandOverStreamResult(const QString& aContentType);
  void HandOverFTPResult(bool aReplace);
  void SetCurrentResourceTime(TDateTime aRequestTime, TDateTime aResponseTime);
  void SetCurrentLastModified(TDateTime aLastModified);
  void SetCurrentContentType(const QString& aContentType);
  // The connection address becomes the entry's own (its path and query too),
  // keeping the connection.
  void TakeEntryAddress();
  // The common shape of the steps that keep no connection state of their own:
  // claim, fetch, hand over (aHandOver) or fail, next entry.
  template <typename Fetch, typename HandOver>
  void RunProcessStep(Fetch&& aFetch, HandOver&& aHandOver);

  // --- HTTP and HTTPS (uDownloadManagerChildThreadHTTP.cpp)
  bool ConnectHTTP(bool aSecure);
  void ProcessHTTP();
  bool ExecuteHTTPRequest(bool& aNotModified, bool& aAlreadyDecoded, bool aRetryCompr, bool aRetryTimeout);
  // Sends the request; the answer's body goes into the result stream.
  net::TNetResult SendHTTPRequest(qint32 aResourceType, const QString& aReferer, const QString& aETag,
                                  TDateTime aLastModified, bool aDocIsReloading, bool aHasOldResElement,
                                  const QByteArray& aFormBody, const QString& aFormContentType, bool aRetryCompr,
                                  net::THttpResponse& aResponse);
  // What a failed transfer means for the request; true when a result is ready.
  bool EvaluateFailure(const net::TNetResult& aResult, const net::THttpResponse& aResponse, qint32 aResourceType,
                       bool aRetryCompr, bool aRetryTimeout, bool& aAlreadyDecoded);
  bool EvaluateAnswer(const net::THttpResponse& aResponse, qint32 aResourceType, bool aHasOldResElement,
                      bool& aNotModified, bool& aAlreadyDecoded);
  void FillHTTPResourceInfo(const net::THttpResponse& aResponse, THTTPResourceInfo& aInfo);
  // The events of the client.
  bool HTTPClientAuthorization(const net::TAuthChallenge& aChallenge, QString& aUsername, QString& aPassword);
  bool HTTPClientHeadersAvailable(const net::THttpResponse& aResponse);
  QByteArray HTTPClientGetCookies(const QString& aURI);
  void HTTPClientSetCookies(const QString& aURI, const QStringList& aLines);
  // A certificate the chain check accepts, or that the user accepted for this host
  // and port, passes; otherwise a page (aMayAsk) asks the user, any other refuses.
  bool SSLIOHandlerCertVerify(const net::TPeerCertificate& aPeer, bool aMayAsk = true);
  bool HTTPClientWork();
  void EmptyResultStream();
  // Replaces the result stream by the text in UTF-16; false for an empty text.
  bool WriteResultText(const QString& aText);
  QString ConnectionURIText();

  // --- FTP, local files, data:, cid:, WHOIS, DNS and SNTP (uDownloadManagerChildThreadTools.cpp)
  bool ConnectFTP();
  void ProcessFTP();
  bool FetchFTP(bool& aNotModified);
  void ProcessFile();
  bool FetchFile();
  void ProcessData();
  bool FetchData();
  void ProcessCID();
  bool FetchCID();
  bool ConnectWhois();
  void ProcessWhois();
  bool FetchWhois();
  bool ConnectDNS();
  void ProcessDNS();
  bool FetchDNS();
  bool ConnectSNTP();
  void ProcessSNTP();
  bool QuerySNTP();
  // The last path segment of the connection address, decoded: the WHOIS query and
  // the domain a DNS look-up asks about.
  QString ConnectionQueryText();

  // --- Mail (uDownloadManagerChildThreadMail.cpp)
  // The current entry's account into FEmailConfig; false without one.
  bool ReadEntryAccount();
  // The client settings of one of the account's servers, with the certificate
  // rule of the mail clients.
  void PrepareMailServer(const TEmailServerConfig& aServer, net::TMailServer& aSettings);
  bool ConnectPOP3();
  bool ConnectIMAP();
  bool ConnectSMTP();
  // The thread's client of one protocol: made on first use (aSetUp adds what
  // that protocol needs beyond the stop check of the clients that report their
  // socket work), else disconnected for reuse; nullptr when the clients' lock
  // cannot be entered.
  template <class TClient, class TSetUp>
  TClient* ReuseClient(std::unique_ptr<TClient>& aHolder, TSetUp&& aSetUp);
  // The connect step of the three mail clients: the entry's account, the settings
  // of its incoming or outgoing server with the log-in method that the server's
  // secauth names in aAuths (an unlisted one keeps the client's), the connection.
  template <class TClient, class TSetUp, class TAuth>
  bool ConnectMailClient(std::unique_ptr<TClient>& aHolder, bool aOutgoing, TSetUp&& aSetUp,
                         std::initializer_list<std::pair<int, TAuth>> aAuths);
  // The entry's address becomes the connection's; connects when the client is not.
  bool EnsureMailConnection(bool (TDownloadManagerChildThread::*aConnect)(), bool aClientConnected);
  // The step of the three: an account test succeeds with its log-in alone.
  void RunMailProcessStep(bool (TDownloadManagerChildThread::*aOperation)(), bool aTellChecked);
  void ProcessPOP3();
  void ProcessIMAP();
  void ProcessSMTP();
  bool CheckPOP3Account();
  bool POP3MessageExists(int aMsgNum, const QList<QByteArray>& aUIDLList, QString& aUID, qint32& aFolderID);
  bool POP3RetrieveMessage(int aMsgNum, bool aDelete, const QList<QByteArray>& aUIDLList, bool& aMsgExists);
  // The folder of the first filter whose text occurs (letter case counts) in the
  // field it looks at; false when none matches or it names no folder.
  bool ApplyMailFilters(const net::TMailFacts& aFacts, qint32& aFolderID);
  bool CheckIMAPAccount();
  bool SendSMTPMessage();

  // --- News (uDownloadManagerChildThreadNNTP.cpp)
  bool ConnectNNTP();
  // The current entry's log-in from its server record; false (both emptied) when
  // it brings none.
  bool ReadNNTPLogin(QString& aUsername, QString& aPassword);
  void ProcessNNTP();
  bool FetchNNTP();
  bool NNTPFetchNewsgroupList();
  // One group of a LIST or NEWGROUPS answer; false takes no more of it.
  bool NNTPClientNewsgroupList(const QByteArray& aNewsgroup, qint64 aLow, qint64 aHigh);
  bool NNTPFetchHeaders();
  bool NNTPFetchArticle();
  bool NNTPPostArticle();
  bool NNTPCheckNewsgroup();
  bool SelectNewsgroup(bool aForce);
  bool NNTPNextXHDRPass(const QByteArray& aRange);
  // The Subject, From and Date commands of a batch sent at once, so that the
  // server answers the next while this one is read.
  void SendNNTPBatchPasses(const QByteArray& aRange);
  // The values of the pass just read, decoded into their entries on the worker
  // pool while the next answer is read; FinishNNTPDecoding waits for every one.
  void StartNNTPDecoding(quint8 aArrived);
  void FinishNNTPDecoding();
  // One line of an XHDR answer; false takes no more of it.
  bool NNTPClientXHDREntry(const QByteArray& aMsg, const QByteArray& aHeaderData);
  bool NNTPClientWork();
  qint32 CountHeaderEntries();
  // The next batch from aPos: its first entry with a Message-ID (aPos moves there)
  // and the range text; aLast the batch's last index, -1 for an open range. False
  // when no entry is left.
  bool NextHeaderRange(qint32& aPos, qint32 aEnd, qint32 aBatch, QByteArray& aRange, qint32& aLast);
  // A copy of the entries aFirst to aLast for the store, so that the next batch's
  // answers go into the array while it is stored.
  TNNTPHeaderBlock HeaderBlock(qint32 aNewsgroupID, qint32 aFirst, qint32 aLast, qint64 aMaxArticle) const;
  qint64 NNTPFindStartMessageID(TDateTime aAge);
  qint64 GetStoredMaxArticleNumber();
  bool DeleteOldArticles(qint64 aArtNumber);
  void ResetNNTPState();
  void ResetHeaderEntries();
  void ClearHeaderArray();
  // A failed command that dropped the connection ends the connection state.
  void NoteNNTPFailure(const QString& aMessage);
  // The current entry's server, group, group row and refresh flag.
  bool ReadNNTPEntry(qint32& aNewsgroupID, bool& aMustRefresh);
  void ReportSendProgress(qint64 aSent);

  IFetchThreadOwner* const FOwner;
  const TClock FClock;
  TDMConfig FConfig;  // the thread's own copy, taken when it starts

  // Guards FURI and FLastTimeUsed, which the dispatcher reads from its own thread.
  TCriticalSectionWrapper ConnectionCS;
  std::unique_ptr<TURI> FURI;  // the connection address
  TDateTime FLastTimeUsed;
  std::atomic<bool> FInitialized{false};
  std::atomic<bool> FConnected{false};

  // Guards the client objects against an abort from another thread while this
  // thread replaces or frees them (the pointers change only under it).
  TCriticalSectionWrapper ClientsCS;
  std::unique_ptr<net::THttpClient> FHTTP;
  std::unique_ptr<net::TFtpClient> FFTP;
  std::unique_ptr<TWhois> FWHOIS;
  std::unique_ptr<TDNSResolver> FDNS;
  std::unique_ptr<net::TSntpClient> FSNTP;
  std::unique_ptr<net::TNntpClient> FNNTP;
  std::unique_ptr<net::TPop3Client> FPOP;
  std::unique_ptr<net::TImapClient> FIMAP;
  std::unique_ptr<net::TSmtpClient> FSMTP;
  std::unique_ptr<TCookieManager> FCookieManager;
  // The answer of the last request.
  std::unique_ptr<net::THttpResponse> FResponse;
  // The content type of the answer is judged (not for files, JSON and the like).
  bool FCheckHeaders = true;

  // The data received for the current entry, emptied at the start of each step.
  QBuffer ResultStream;
  QString FResourceURIStr;
  QString FResourcePathStr;
  QString FRealm;
  QString FUsername;
  QString FPassword;
  quint32 FCertCustomError = 0;
  quint32 FCertErrorStatus = 0;
  quint32 FCertInfoStatus = 0;
  bool FVerifiedCert = false;
  quint32 FEmail_ConfigID = 0;  // read by the dispatcher when it matches mail jobs
  bool FSendLoginManagerMsg = false;
  // A connection attempt of the last request failed before any answer came.
  bool FConnectFailed = false;
  // The current entry's content limit (0 for none) and whether its transfer passed it.
  qint64 FContentLimit = 0;
  bool FContentLimitExceeded = false;
  // A stop of the current entry was seen (StopRequested).
  bool FStopRequested = false;
  // The host of the current mail, news or time entry.
  QString FRscHost;
  // The account of the current mail entry, copied at each connect.
  TEmailConfig FEmailConfig;
  // The POP3 server listed UIDL among its capabilities.
  bool FPOP3HasUIDL = false;

  // The news connection: the server's row, the group GROUP selected last with
  // its row and numbers, and the header job's state (uDownloadManagerChildThreadNNTP.cpp).
  QString FRscNewsgroup;
  qint32 FNNTP_ServerID = 0;
  qint32 FNNTP_SelectedNewsGroupID = 0;
  QString FNNTP_SelectedNewsGroup;
  qint64 FNNTP_GroupHigh = 0;  // of the last GROUP answer
  qint64 FNNTP_GroupLow = 0;
  qint64 FNNTP_MsgHigh = 0;
  qint64 FNNTP_MsgLow = 0;
  qint64 FNNTP_XHDRLow = 0;
  // The article number of header entry 0.
  qint64 FNNTP_HeaderBase = 0;
  qint32 FNNTP_Min_idx = 0;
  qint32 FNNTP_Max_idx = 0;
  quint8 FNNTP_Status = NNTP_STATUS_IDLE;
  TNNTPHeaderInfoArray FHeaderArray;
  // The batch range whose passes went out ahead and how many of them are unread.
  QByteArray FNNTP_AheadRange;
  QList<QByteArray> FNNTP_AheadFields;
  // One value of a Subject, From or Date answer, for the entry at Index.
  struct TNNTPRawValue {
    qint32 Index = 0;
    QByteArray Value;
  };
  // The values of one pass and their decoding; the work ends before the values go.
  struct TNNTPDecoding {
    std::vector<TNNTPRawValue> Values;
    std::unique_ptr<TSpreadWork> Work;
  };
  std::vector<TNNTPRawValue> FNNTP_PassValues;
  std::vector<std::unique_ptr<TNNTPDecoding>> FNNTP_Decodings;
  // The groups of a list job as they arrive.
  std::unique_ptr<TNewsgroupList> FNewsGroupsList;
  // The send or post under way, for the progress in steps of ten.
  qint64 FArticleLen = 0;
  qint32 FArticlePrcnt = 0;
  bool FSendWorkStatus = false;
};

template <typename Work>
bool TDownloadManagerChildThread::WithCurrentItem(Work&& aWork) {
  TCSGuard Guard(&ResourceListCS);
  TResourceListItem* Item = Guard && !Terminated() ? GetCurrentResourceListItem() : nullptr;
  if (Item == nullptr) return false;
  aWork(*Item);
  return true;
}

template <class TClient, class TSetUp>
TClient* TDownloadManagerChildThread::ReuseClient(std::unique_ptr<TClient>& aHolder, TSetUp&& aSetUp) {
  TCSGuard Guard(&ClientsCS);
  if (!Guard) return nullptr;
  if (!aHolder) {
    aHolder = std::make_unique<TClient>();
    if constexpr (requires { aHolder->Work(); })
      aHolder->Work() = [this](auto /*direction*/, qint64) { return !StopRequested(); };
    aSetUp(*aHolder);
  } else {
    aHolder->Disconnect();
  }
  return aHolder.get();
}

// Makes fetch children for the fetch dispatcher.
TFetchChildFactory DownloadManagerChildFactory(IFetchThreadOwner* aOwner, TDownloadManagerChildThread::TClock aClock);
