#pragma once
// One network job: what to fetch, the HTTP metadata and raw bytes of the answer,
// the owners that wait for it and its lifecycle status. Kinds derive from it.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtGlobal>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/uContentType.h"
#include "foundation/uCriticalSectionWrapper.h"
#include "foundation/uFormDataSet.h"
#include "foundation/uRecordTypes.h"
#include "foundation/uURI.h"
#include "resources/elements/uCacheControl.h"
#include "resources/elements/uMultipartFormData.h"
#include "resources/elements/uOwnerInfo.h"
#include "resources/elements/uOwnerNotices.h"
#include "resources/elements/uResourceOwners.h"

constexpr quint8 RES_STATUS_IDLE = 0;
constexpr quint8 RES_STATUS_LOADING = 1;
constexpr quint8 RES_STATUS_PROCESSING = 2;
constexpr quint8 RES_STATUS_OK = 3;
constexpr quint8 RES_STATUS_DOWNLOAD_ERROR = 4;
constexpr quint8 RES_STATUS_DOWNLOAD_CANCELLED = 5;
constexpr quint8 RES_STATUS_PROCESSING_ERROR = 6;
constexpr quint8 RES_STATUS_ABORTED = 7;

// The fetch child thread stopped before the body because of the content-type action.
constexpr quint32 kThreadStatusBodyNotRead = 11;
constexpr quint8 kHTTPMethodGet = 1;
constexpr quint8 kHTTPMethodPost = 2;
constexpr qint32 kNoCharSet = 0xFFFF;
// Larger raw data is not handed out as one buffer.
constexpr qint64 kMaxRawBufferSize = 999999999;

QString ResourceStatusText(quint8 aStatus);
QString DownloadPriorityText(quint8 aPriority);

class TResourceElement {
 public:
  explicit TResourceElement(quint32 aID);
  TResourceElement(const TResourceElement&) = delete;
  TResourceElement& operator=(const TResourceElement&) = delete;
  virtual ~TResourceElement();

  // Kind predicates and numbers; the base is none of them. No kind is an IMAP
  // check or an e-mail configuration check: both stay false everywhere.
  virtual bool IsText() const { return false; }
  virtual bool IsImage() const { return false; }
  virtual bool IsStyle() const { return false; }
  virtual bool IsFeed() const { return false; }
  virtual bool IsNNTPList() const { return false; }
  virtual bool IsNNTPHeaders() const { return false; }
  virtual bool IsNNTPArticle() const { return false; }
  virtual bool IsNNTPPost() const { return false; }
  virtual bool IsPOPCheck() const { return false; }
  virtual bool IsSMTPPost() const { return false; }
  virtual bool IsIMAPCheck() const { return false; }
  virtual bool IsFile() const { return false; }
  virtual bool IsVersion() const { return false; }
  virtual bool IsAutocomplete() const { return false; }
  virtual bool IsFavIcon() const { return false; }
  virtual bool IsEmailCfgCheck() const { return false; }
  virtual bool IsSNTP() const { return false; }
  virtual bool IsJSON() const { return false; }
  virtual bool IsYandexSB() const { return false; }
  virtual bool IsSafeBrowsing() const { return false; }
  virtual bool GetIsEIP() const { return false; }
  virtual qint32 ResourceType() const { return 0; }
  virtual QString DefaultExtension() const;
  // The request body of a kind that posts one.
  virtual QString POSTData() const { return QString(); }
  // The name a save uses when the address gives none.
  virtual QString GetDefaultFileName() const;
  virtual bool AlwaysStore() const { return false; }
  // Only the image kind keeps the flag.
  virtual void SetIsFavIcon(bool) {}
  virtual void OwnerSendRepaint() {}
  virtual bool GetIsExpectedContentType() const { return true; }
  virtual void DoOwnerAdded() {}
  virtual void DoOwnersEmpty() {}
  virtual bool AddDocument(IResourceDocument* aDocument);
  virtual bool RemoveDocID(qint32 aDocID);
  virtual void OwnerSetCompleted() {}
  virtual void OwnerSendStatus(qint32) {}
  virtual void ProcessElement() {}
  virtual QString GetInfoString();
  // The address as the information text shows it: without the password.
  virtual QString ShownAddress(const TURI& aURI) const;
  // Under the status lock: a finished element (3 to 6) is left alone; a stopped
  // one (7) waits again and takes the document as owner; any other is counted as
  // pending in the document (by the kind) and takes it as owner. The status read
  // is returned.
  virtual quint8 CheckDownloadStatus(IResourceDocument* aDocument);
  [[nodiscard]] virtual bool CopyResource(TResourceElement* aSrcResource);
  // The form data, enctype and code page of the submission that asked for this
  // element, from its earliest owner when that is a document. aEncType is
  // nullptr and aCodePage 0xFFFF without one; aFormDataSetList is left alone
  // when there is no document.
  virtual bool CopyFormDataSetList(std::unique_ptr<TFormDataSetList>& aFormDataSetList,
                                   std::unique_ptr<TContentType>& aEncType, qint32& aCodePage);

  // Status and its rules.
  quint8 Status();
  void SetStatus(quint8 aValue);
  bool CheckIdleStatus();
  quint8 CheckStatus();
  bool ErrorStatus();
  bool Stopping();
  void SetStopping(bool aValue);
  void StopThreadUsage(bool aSoftStop);
  // For a finished element about to be freed: its fetch and task threads drop
  // their queue entries (a running hand-over finishes first), but nothing is
  // stopped or aborted.
  void DetachFromThreads();
  // Asks the linked fetch thread to stop this element, holding the link lock for
  // the whole call (lock order: see IResourceFetchThread).
  void RemoveDownloaderThreadInfo(bool aSoftStop);
  // The fetch thread's call-back inside StopResourceDownload, with its queue lock
  // held; never called otherwise.
  void StopDownload(bool aSoftStop);
  void RemoveTaskThreadInfo();
  // The link itself, for comparisons: calling the thread through it is only safe
  // under the link lock, as the operations here do.
  IResourceFetchThread* DownloaderThread();
  void SetDownloaderThread(IResourceFetchThread* aValue);
  IResourceTaskThread* TaskThread();
  void SetTaskThread(IResourceTaskThread* aValue);
  // Clears the link when it names aThread; waits for a stop that is still calling
  // the thread, so that the dispatcher may free the thread afterwards.
  bool CheckAndRemoveDownloaderThread(const IResourceFetchThread* aThread);

  TResourceElement* OldResElement() const { return FOldResElement.load(); }
  void SetOldResElement(TResourceElement* aValue);
  TDateTime OldResLastModified() const { return FOldResLastModified; }
  const QString& OldResETag() const { return FOldResETag; }
  bool CheckOldResElementID(qint32 aID) const;

  quint8 DownloadPriority() const { return FDownloadPriority.load(); }
  // Priorities only rise.
  void SetDownloadPriority(quint8 aValue);
  bool LoadedFromObject() const { return FLoadedFromObject; }
  void SetLoadedFromObject(bool aValue);

  // Owners. An addition that takes an owner object refuses nullptr; those with
  // a duplicate test refuse an owner of document ID 0 and the same page ID.
  bool AddTabContentsPanel(IResourceTabPanel* aPanelObj, qint32 aOwnerType);
  // Any window control waiting for a result; no duplicate test.
  bool AddWinControl(IResourceWindowOwner* aObject, qint32 aPageID, qint32 aOwnerType);
  // A form gives its window only.
  bool AddForm(IResourceWindowOwner* aObject, qint32 aOwnerType);
  bool AddVCardChildPanel(IResourceVCardRow* aPanelObj);
  bool AddMultiMediaPlayer(IResourceWindowOwner* aPlayerObj);
  bool AddHTMLPanel(IResourceTabPanel* aPanelObj);
  bool AddThreadID(win::DWORD aThreadID, qint32 aJobID, quint8 aJobType);
  // aFormObj may be nullptr: the notice then goes to the thread only.
  bool AddDict(IResourceWindowOwner* aFormObj, win::DWORD aThreadID, qint32 aJobID, quint8 aJobType);
  // Shares the other element's document owners that this one lacks.
  bool AddDocumentsFromResource(TResourceElement* aResourceElement);
  // Removes every HTML-panel owner of that window; stops the element once no
  // owner is left.
  bool RemoveHTMLPanel(win::HWND aHandle);
  // The hosts of the document owners' base addresses, last owner first.
  bool GetDocHosts(QStringList& aDocHosts);
  void SetPanelResponseText(const QString& aResponseText);
  qint32 OwnerInfoListCount();
  bool ExistsDocID(qint32 aDocID);
  bool GetDocIsReloading();
  void SetTickCount();
  quint32 GetTickCount(qint32 aDocID);
  QString GetDocIDsText();
  // Walks the owners, last to first, with the kind's notice; nothing while the
  // element is stopping. aPrepare runs before each owner's notice and may skip it.
  void PostOwnerNotices(TOwnerNoticeKind aKind, const TNoticeFacts& aFacts,
                        const std::function<bool(const TOwnerInfo&)>& aPrepare = {});
  // The facts every notice carries: ID, status, error flag, contents.
  TNoticeFacts NoticeFacts();

  // Content type, charset and raw data.
  QString ContentType() const;
  void SetContentType(const QString& aValue);
  const QString& CharSet() const { return FCharSet; }
  void SetCharSet(const QString& aValue);
  qint32 CharSetValue() const { return FCharSetValue; }
  bool XHTMLMIMEType() const;
  bool CopyFromBuffer(const QByteArray& aSrcBuffer);
  // False for a missing or empty stream; else as LoadFromStream.
  [[nodiscard]] bool CopyFileStream(QIODevice* aSrcStream);
  // Replaces the raw data by the whole stream, read from its start; both end at
  // position 0.
  bool LoadFromStream(QIODevice* aStream);
  [[nodiscard]] bool LoadFromFile(const QString& aFileName);
  // 1 Base64, 2 quoted-printable, otherwise the text itself (UTF-16 LE when
  // AlreadyDecoded, else the low byte of each character).
  [[nodiscard]] bool LoadFromString(const QString& aString, int aTextEncoding);
  // A copy of the raw data of 1 to kMaxRawBufferSize bytes; false otherwise.
  [[nodiscard]] bool CopyToBuffer(QByteArray& aDstBuffer);
  // Replaces the raw data by the text: UTF-16 LE with aDecoded, else encoded in
  // the element's charset (the system's ANSI page when it has none).
  bool CopyString(const QString& aString, bool aDecoded);
  QByteArray RawData();
  qint64 GetRawStreamSize();
  qint64 StreamSize() { return GetRawStreamSize(); }
  void DestroyRawStream();
  // Writes the raw data over the start of the stream; both end at position 0.
  [[nodiscard]] bool SaveToStream(QIODevice* aStream);
  // Only for processed contents; the file gets the download mark.
  [[nodiscard]] bool SaveToFile(const QString& aFileName);
  // The body of the cid: part this element asks for and the part's content type,
  // from the first document owner (last to first) that has it.
  [[nodiscard]] bool CopyCIDToStream(QByteArray& aStream, QString& aContentType);
  // The multipart body of the form that asked for this element. A file field
  // sends its file only when the document confirms the user picked it. False
  // without a form or for one without entries; aSource is the caller's either way
  // once a form was found.
  bool CreateMultipartFormData(std::unique_ptr<TMultiPartFormDataStream>& aSource);
  bool CopyStreamToResource(TResourceElement* aResource);
  // Unpack the raw data into a folder (zlib or gzip into one file; a ZIP archive
  // into its entries), within the download cap.
  [[nodiscard]] bool DecompressZLIBStream(const QString& aPath, const QString& aName);
  [[nodiscard]] bool DecompressZIPStream(const QString& aPath);
  // Writes the raw data into the folder under the address's file name, cleaned
  // of path and reserved characters, made unique with " (n)". aSavedPath gets
  // the file written.
  [[nodiscard]] bool SaveToDirectory(const QString& aDestDirectory, QString* aSavedPath = nullptr);

  // Addresses.
  void SetURI(const TURI* aURI);
  void SetURI(const QString& aURI);
  // Resolved against the requested address. Only http and https targets are
  // followed: a server must not steer a fetch to local files, data or the
  // program's own schemes. False (nothing changed) for any other target.
  [[nodiscard]] bool SetRedirectedURI(const QString& aRedirectedURI);
  // True when following the address would load a parent document of an owner again.
  bool RecursiveURI(const QString& aURI);
  const TURI* URI() const { return FURI.get(); }
  // The redirect target once redirected, else the requested address; nullptr
  // without one.
  const TURI* BaseURI() const;
  QString BaseURIStr() const;
  QString DecodedBaseURIStr() const;
  // The scheme number of the base address; only asked of elements with one.
  qint32 Scheme() const;
  QString Host() const;
  qint32 RedirectCount() const { return FRedirectCount; }

  // Freshness, in whole seconds.
  quint32 ApparentAge() const;
  quint32 CorrectedReceivedAge() const;
  quint32 ResponseDelay() const;
  quint32 CorrectedInitialAge() const;
  quint32 ResidentTime() const;
  quint32 CurrentAge() const;
  quint32 FreshnessLifetime() const;
  bool ResponseIsFresh() const;
  bool MustRevalidate() const;
  // Under the status lock: documents ask while the fetch thread hands the response
  // over (SetResponseCaching).
  bool IsCacheableOnRAM() const;
  bool IsCacheableOnDisk() const;
  // The hand-over's response facts that those answers read, under the status lock.
  void SetResponseCaching(const QString& aCacheControl, quint32 aThreadStatus);

  // The clock the freshness reads (UTC day count); tests fix it.
  void SetNowProvider(TDateTime (*aNow)()) { FNow = aNow; }

  TCacheControl* CacheControl() const { return FCacheControl.get(); }
  qint32 ID() const { return FID; }
  TDateTime LastModified = 0;
  TDateTime Expires = 0;
  TDateTime Date = 0;
  TDateTime ResponseTime = 0;
  TDateTime RequestTime = 0;
  qint64 Age = 0;
  QString ResponseText;
  QString ETag;
  QString Referer;
  QString OrigContentType;
  qint32 LogID = 0;
  quint32 ThreadStatus = 1;
  bool HasContents = false;
  quint8 HTTPMethod = kHTTPMethodGet;
  bool Processed = false;
  bool AuthRequired = false;
  bool IsCacheCopy = false;
  bool AlreadyDecoded = false;
  bool SaveToCache = true;
  // The most body bytes the owner takes, 0 for any size: the fetch cuts a transfer
  // that passes it, rather than receiving all of it to be refused afterwards.
  qint64 ContentLimit = 0;
  // The last transfer was cut at ContentLimit.
  bool ContentLimitExceeded = false;
  bool SecureProtocol = false;
  bool Redirected = false;

 protected:
  const TContentType* ContentTypeObject() const { return FContentType.get(); }
  // The end of processing: a done element is stamped for its owners, has contents
  // and is OK; any other has none and ends in a processing error.
  void SetProcessed(bool aDone);
  // CheckDownloadStatus found the element still to come: the kind counts it as
  // pending in the document.
  virtual void CountAsPending(IResourceDocument*) {}

  // Lock order, outermost first: a link lock (DownloaderThreadCS, TaskThreadCS),
  // then the linked thread's queue lock and its entry's locks, then StatusCS, then
  // OwnerInfoListCS; RawDataStreamCS is taken last of all. Between two elements,
  // the source's raw-data lock comes before the copy's (CopyStreamToResource) and
  // this element's owner lock before the other's (AddDocumentsFromResource).
  //
  // Guards FStatus, whose checks change it in the same step, and, once the element
  // is listed, the cache control and ThreadStatus that a hand-over writes while
  // other documents ask whether they may share it.
  mutable TCriticalSectionWrapper StatusCS;
  // Guards RawDataStream.
  TCriticalSectionWrapper RawDataStreamCS;
  // Guards OwnerInfoList and the owners in it.
  TCriticalSectionWrapper OwnerInfoListCS;
  // The link lock: held around every call into the linked fetch thread and by the
  // detach before the thread is freed. The link itself is atomic, so that the
  // hand-overs, which run under the thread's queue lock, clear it without this lock.
  TCriticalSectionWrapper DownloaderThreadCS;
  // Guards FTaskThread, and is held around the call into it, so that the task
  // thread is not detached while the element removes itself from its queue.
  TCriticalSectionWrapper TaskThreadCS;
  // Guards the content type's text, which the fetch thread sets while other
  // threads describe the element; the kind's own reads come after the hand-over.
  mutable TCriticalSectionWrapper ContentTypeCS;
  // Guards the swap of the redirect target and the redirected mark against the
  // descriptions that read them from other threads.
  mutable TCriticalSectionWrapper AddressCS;
  std::vector<std::unique_ptr<TOwnerInfo>> OwnerInfoList;

 private:
  bool OwnerExists(qint32 aDocID, qint32 aPageID) const;
  // Appends under the owner lock and runs the hook; false when refused.
  bool AddOwner(std::unique_ptr<TOwnerInfo> aOwner, bool aUniquePage);
  // Once no owner is left: the hook, then the stop, outside the owner lock.
  bool StopWhenNoOwners();
  quint32 SecondsOf(TDateTime aLater, TDateTime aEarlier) const;

  std::unique_ptr<TCacheControl> FCacheControl;
  std::unique_ptr<TContentType> FContentType;
  std::unique_ptr<QByteArray> RawDataStream;  // under RawDataStreamCS
  std::unique_ptr<TURI> FURI;
  std::unique_ptr<TURI> FRedirectedURI;
  qint32 FRedirectCount = 0;
  QString FCharSet;
  qint32 FCharSetValue = kNoCharSet;
  qint32 FID;
  // Read by sweeps and descriptions on other threads while a hand-over clears it.
  std::atomic<TResourceElement*> FOldResElement{nullptr};
  TDateTime FOldResLastModified = 0;
  QString FOldResETag;
  std::atomic<IResourceFetchThread*> FDownloaderThread{nullptr};
  IResourceTaskThread* FTaskThread = nullptr;  // under TaskThreadCS
  TDateTime (*FNow)() = nullptr;
  quint8 FStatus = RES_STATUS_IDLE;  // under StatusCS
  std::atomic<bool> FStopping{false};
  // Raised by requests on any thread while the dispatcher reads it.
  std::atomic<quint8> FDownloadPriority{0};
  bool FLoadedFromObject = false;
};
