#pragma once
// One worker of the fetch pool. The fetch dispatcher gives it elements; it queues
// each as an entry, connects for the selected entry's address, runs the step of the
// address's scheme and hands the result to the entry, which passes it on to the
// element. It keeps one HTTP client and with it the open connection while the next
// entries go to the same scheme, host, user name, password and port, and makes a
// new one for another.
//
// HTTP and HTTPS are fetched here; an entry of any other scheme is handed over as a
// failure at once, so that the queue goes on.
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
#include <memory>

#include "foundation/uBrowserRecords.h"
#include "foundation/uConfigRecords.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uRecordTypes.h"
#include "foundation/uURI.h"
#include "resources/elements/uFetchChildThread.h"

namespace net {
class THttpClient;
struct THttpRequest;
struct THttpResponse;
struct TAuthChallenge;
struct TPeerCertificate;
struct TNetResult;
}  // namespace net

class IFetchThreadOwner;
class TCookieManager;

// An idle thread whose last step ended more than this many milliseconds ago may be
// ended by the dispatcher.
constexpr qint64 kFetchThreadIdleLimitMs = 300000;
// The dispatcher's status of a thread's row.
constexpr qint32 DMWT_ITEM_WORKING = 1;
constexpr qint32 DMWT_ITEM_WAITING_LOGIN = 2;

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
  // Claims the current entry as the base does, unless its element no longer links
  // to this thread: stopped before it got here, or queued again on another thread
  // since. Such an entry is finished without a fetch.
  bool ClaimFetchEntry(QString& aBaseURI, quint8& aPriority);
  // The current entry's retry flags; false without one.
  bool GetCurrentRetryFlags(bool& aRetryCompr, bool& aRetryTimeout);
  bool GetCurrentResourceType(qint32& aResourceType);
  // The current entry takes the redirect target, unless it refuses it.
  bool IncCurrentRedirectCount(const QString& aDest);
  // The hand-overs, through the current entry under the queue lock.
  void HandOverFailure(quint8 aResStatus);
  void HandOverStatus(quint8 aResStatus);
  void HandOverHTTPResult(bool aReplace, bool aAlreadyDecoded, const THTTPResourceInfo& aInfo);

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
  bool SSLIOHandlerCertVerify(const net::TPeerCertificate& aPeer);
  bool HTTPClientWork();
  void EmptyResultStream();
  // Replaces the result stream by the text in UTF-16; false for an empty text.
  bool WriteResultText(const QString& aText);
  QString ConnectionURIText();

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
};

// Makes fetch children for the fetch dispatcher.
TFetchChildFactory DownloadManagerChildFactory(IFetchThreadOwner* aOwner, TDownloadManagerChildThread::TClock aClock);
