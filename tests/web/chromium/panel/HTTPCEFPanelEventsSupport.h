/*
 * Builds the objects the event tests pass into browser events, and carries a test's code onto the
 * runtime's UI thread. Apart from the request, the callback and data classes share a base that
 * counts references and has no runtime structure, so they work only through their C++ interfaces.
 * Callback classes turn an answer into a line of text, stored under a mutex because the answering
 * thread may not be the one that reads it. Data classes return constructor values, preset fields
 * or constants. A test typically makes its input here, fires the event inside RunOnRuntimeThread()
 * and then checks what came back.
 */
#pragma once
// What the Chromium tab's event tests hand the runtime's events: requests with
// the transition and type a navigation carries, and the runtime's callbacks,
// which record their answers and the thread that gave them.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "chromium/wrappers/uCEFBinaryValue.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"
#include "chromium/wrappers/uCEFDownloadCallbacks.h"
#include "chromium/wrappers/uCEFFileDialogCallback.h"
#include "chromium/wrappers/uCEFJsDialogCallback.h"
#include "chromium/wrappers/uCEFNavigationEntry.h"
#include "chromium/wrappers/uCEFRequest.h"
#include "chromium/wrappers/uCEFSSLStatus.h"
#include "chromium/wrappers/uCEFSelectClientCertificateCallback.h"
#include "chromium/wrappers/uCEFSslInfo.h"
#include "support/chromium/FakeCertPrincipal.h"
#include "chromium/wrappers/uCEFX509Certificate.h"
#include "support/chromium/TestCefTask.h"
#include "chromium/wrappers/uCEFContextMenuParams.h"
#include "chromium/wrappers/uCEFMenuModel.h"
#include "chromium/wrappers/uCEFDownloadItem.h"

// A request the runtime made, read with another transition and resource type
// (the runtime's own requests for the tests are main-frame links).
class TNavigationRequest final : public TCefRequestRef {
 public:
  // Only the two getters below are overridden; whatever else is asked, such as the address, is
  // still answered by the base class from aData.
  TNavigationRequest(void* aData, std::uint32_t aTransition, int aResourceType)
      : TCefRequestRef(aData), FTransition(aTransition), FResourceType(aResourceType) {}
  // The value may carry flag bits on top of the core type, for example kTransitionForwardBack |
  // 0x1, so it is passed through whole and no single enumerator need match it.
  TCefTransitionType GetTransitionType() override { return static_cast<TCefTransitionType>(FTransition); }
  TCefResourceType GetResourceType() override { return static_cast<TCefResourceType>(FResourceType); }

 private:
  std::uint32_t FTransition;
  int FResourceType;
};

// A request for aURL with that transition and type; null without the runtime.
inline TRefPtr<ICefRequest> NavigationRequest(const QString& aURL, std::uint32_t aTransition = 0,
                                              int aResourceType = 0) {
  const TRefPtr<ICefRequest> Made = TCefRequestRef::New();
  if (!Made) return nullptr;
  // The address is set through the first wrapper; the object returned below is built on that
  // wrapper's structure and only replaces the transition and the resource type.
  Made->SetUrl(aURL);
  return MakeCounted<TNavigationRequest>(Made->Wrap(), aTransition, aResourceType);
}

// The counted-object part every recorded callback shares: no runtime structure.
class TRecordingCallbackBase : public TInterfacedObject, public virtual ICefBaseRefCounted {
 public:
  // With no structure to give, these objects cannot be handed to the runtime's C interface; tests
  // pass them straight to C++ handlers.
  cef_base_ref_counted_t* Wrap() override { return nullptr; }
  bool SameAs(const void*) override { return false; }
  // Identity is the object's own address, since there is no structure that two wrappers could
  // share.
  bool SameAs(ICefBaseRefCounted* aOther) override { return aOther == this; }
  // A momentary reading: another thread holding a reference can change the count right after it.
  bool HasOneRef() override { return RefCount() == 1; }
  bool HasAtLeastOneRef() override { return RefCount() >= 1; }
  void DestroyOtherRefs() override {}

  // "cont ..." or "cancel", in the order given; and whether each came on aThread.
  QStringList Answers() const {
    const std::lock_guard Lock(FMutex);
    return FAnswers;
  }
  // Until the first answer this is a default thread id, which equals that of no running thread, so
  // a comparison with a real thread fails as it should.
  std::thread::id AnswerThread() const {
    const std::lock_guard Lock(FMutex);
    return FThread;
  }

 protected:
  void Note(const QString& aAnswer) {
    const std::lock_guard Lock(FMutex);
    FAnswers << aAnswer;
    // Overwritten by each answer, so after several answers only the thread of the latest is known,
    // while FAnswers keeps them all in order.
    FThread = std::this_thread::get_id();
  }

 private:
  mutable std::mutex FMutex;  // guards FAnswers and FThread
  QStringList FAnswers;
  std::thread::id FThread;
};

class TRecordingJsCallback final : public TRecordingCallbackBase, public virtual ICefJsDialogCallback {
 public:
  void Cont(bool aSuccess, const QString& aUserInput) override {
    // The flag prints as 1 or 0: Cont(true, "abc") is noted as "cont 1 abc", and an empty input
    // leaves a trailing space, "cont 1 ".
    Note(QStringLiteral("cont %1 %2").arg(aSuccess).arg(aUserInput));
  }
};

class TRecordingFileCallback final : public TRecordingCallbackBase, public virtual ICefFileDialogCallback {
 public:
  // Paths are joined by a bar, so two files "a" and "b" read "cont a|b", and an empty list reads
  // "cont " with its space.
  void Cont(const QStringList& aFilePaths) override { Note(QStringLiteral("cont ") + aFilePaths.join(u'|')); }
  void Cancel() override { Note(QStringLiteral("cancel")); }
};

class TRecordingDownloadCallback final : public TRecordingCallbackBase, public virtual ICefBeforeDownloadCallback {
 public:
  void Cont(const QString& aDownloadPath, bool aShowDialog) override {
    Note(QStringLiteral("cont %1 %2").arg(aDownloadPath).arg(aShowDialog));
    // Runs after Note() has released the mutex, on the answering thread, so the function may
    // itself call Answers() and will find this answer there.
    if (OnCont) OnCont(aDownloadPath);
  }
  // What the runtime does on continuing (set before the request is stored).
  std::function<void(const QString&)> OnCont;
};

// Runs aBody on the runtime's UI thread, where its events call the panel, and
// waits for it without serving the main thread's messages; false when it did
// not run.
[[nodiscard]] inline bool RunOnRuntimeThread(const std::function<void()>& aBody) {
  // Must not be called on the UI thread, which would then wait for a task only it can run. The
  // wait also lets aBody capture the caller's locals by reference. If posting fails, the && skips
  // the wait and the result is false.
  const auto Task = MakeCounted<TTestCefTask>(aBody);
  return CefPostTask(TID_UI, Task) && Task->WaitForRun();
}

// A server certificate as the runtime's SSL information hands it over: its DER
// bytes, names and issuer chain, valid from 1 March 2025 to 1 March 2027.
class TFakeCertificate final : public TRecordingCallbackBase, public virtual ICefX509Certificate {
 public:
  TFakeCertificate(QByteArray aDer, QList<QByteArray> aChain, QString aSubject = QStringLiteral("site"))
      : FDer(std::move(aDer)), FChain(std::move(aChain)), FSubject(std::move(aSubject)) {}
  // Makes a new principal for each call, so compare subjects by their names and not by pointer.
  TRefPtr<ICefX509CertPrincipal> GetSubject() override { return MakeCounted<TFakePrincipal>(FSubject, QString()); }
  TRefPtr<ICefX509CertPrincipal> GetIssuer() override { return MakeCounted<TFakePrincipal>(QStringLiteral("CA"), QString()); }
  TRefPtr<ICefBinaryValue> GetSerialNumber() override { return nullptr; }
  TCefTime GetValidStart() override { return Day(2025); }
  TCefTime GetValidExpiry() override { return Day(2027); }
  TRefPtr<ICefBinaryValue> GetDEREncoded() override { return TCefBinaryValueRef::New(FDer.constData(), FDer.size()); }
  TRefPtr<ICefBinaryValue> GetPEMEncoded() override { return nullptr; }
  std::size_t GetIssuerChainSize() override { return static_cast<std::size_t>(FChain.size()); }
  // The size argument is ignored. The array is emptied first, so entries the caller left in it do
  // not mix with the chain, which is appended in FChain's order.
  void GetDEREncodedIssuerChain(std::size_t, TCefBinaryValueArray& aChain) override {
    aChain.clear();
    for (const QByteArray& Issuer : FChain) aChain.push_back(TCefBinaryValueRef::New(Issuer.constData(), Issuer.size()));
  }
  void GetPEMEncodedIssuerChain(std::size_t, TCefBinaryValueArray&) override {}

 private:
  // The braces zero the fields not set here, so the hour, minute and second are 0 and Day(2025) is
  // midnight on 1 March 2025.
  static TCefTime Day(int aYear) {
    TCefTime Time{};
    Time.year = aYear;
    Time.month = 3;
    Time.day_of_month = 1;
    return Time;
  }
  QByteArray FDer;
  QList<QByteArray> FChain;
  QString FSubject;
};

// Pairs status bits with a certificate. Both come back as given, so a null certificate is the way
// to test an answer without one.
class TFakeSslInfo final : public TRecordingCallbackBase, public virtual ICefSslInfo {
 public:
  TFakeSslInfo(std::uint32_t aStatus, TRefPtr<ICefX509Certificate> aCertificate)
      : FStatus(aStatus), FCertificate(std::move(aCertificate)) {}
  TCefCertStatus GetCertStatus() override { return static_cast<TCefCertStatus>(FStatus); }
  TRefPtr<ICefX509Certificate> GetX509Certificate() override { return FCertificate; }

 private:
  std::uint32_t FStatus;
  TRefPtr<ICefX509Certificate> FCertificate;
};

// The connection of a navigation entry as the runtime's SSL status tells it: over
// TLS or not, its status bits, and its certificate where the runtime hands one out.
class TFakeSSLStatus final : public TRecordingCallbackBase, public virtual ICefSSLStatus {
 public:
  TFakeSSLStatus(bool aSecure, std::uint32_t aStatus, TRefPtr<ICefX509Certificate> aCertificate)
      : FSecure(aSecure), FStatus(aStatus), FCertificate(std::move(aCertificate)) {}
  bool IsSecureConnection() override { return FSecure; }
  TCefCertStatus GetCertStatus() override { return static_cast<TCefCertStatus>(FStatus); }
  TCefSSLVersion GetSSLVersion() override { return TCefSSLVersion{}; }
  TCefSSLContentStatus GetContentStatus() override { return TCefSSLContentStatus{}; }
  TRefPtr<ICefX509Certificate> GetX509Certificate() override { return FCertificate; }

 private:
  bool FSecure;
  std::uint32_t FStatus;
  TRefPtr<ICefX509Certificate> FCertificate;
};

// One address answers for the plain, display and original URL alike, so a test cannot tell from
// this entry which of the three was read. The entry is valid with status 200, and its SSL status
// may be null.
class TFakeNavigationEntry final : public TRecordingCallbackBase, public virtual ICefNavigationEntry {
 public:
  TFakeNavigationEntry(QString aUrl, TRefPtr<ICefSSLStatus> aStatus)
      : FUrl(std::move(aUrl)), FStatus(std::move(aStatus)) {}
  bool IsValid() override { return true; }
  QString GetUrl() override { return FUrl; }
  QString GetDisplayUrl() override { return FUrl; }
  QString GetOriginalUrl() override { return FUrl; }
  QString GetTitle() override { return {}; }
  TCefTransitionType GetTransitionType() override { return TCefTransitionType{}; }
  bool HasPostData() override { return false; }
  TDateTime GetCompletionTime() override { return 0; }
  int GetHttpStatusCode() override { return 200; }
  TRefPtr<ICefSSLStatus> GetSSLStatus() override { return FStatus; }

 private:
  QString FUrl;
  TRefPtr<ICefSSLStatus> FStatus;
};

class TRecordingCallback final : public TRecordingCallbackBase, public virtual ICefCallback {
 public:
  void Cont() override { Note(QStringLiteral("cont")); }
  void Cancel() override { Note(QStringLiteral("cancel")); }
};

class TRecordingCertSelectCallback final : public TRecordingCallbackBase,
                                           public virtual ICefSelectClientCertificateCallback {
 public:
  void Select(const TRefPtr<ICefX509Certificate>& aCert) override {
    // A null certificate, meaning that none was chosen, is noted as "none". Any other must have a
    // subject, because its display name is read without a check.
    Note(aCert ? QStringLiteral("select ") + aCert->GetSubject()->GetDisplayName() : QStringLiteral("none"));
  }
};

// What the user clicked, as the runtime reports it.
class TFakeMenuParams final : public TRecordingCallbackBase, public virtual ICefContextMenuParams {
 public:
  // Tests set these public fields directly. The defaults describe a click on plain page content.
  // No lock guards them, so set them before another thread reads the object.
  TCefContextMenuTypeFlags Flags = CEF_CM_TYPEFLAG_PAGE;
  QString Link, Source, Selection;
  TCefContextMenuMediaType Media = CEF_CM_MEDIATYPE_NONE;
  bool ImageContents = false;

  // The two coordinates differ, so code that swaps them gives a visibly different result.
  int GetXCoord() override { return 12; }
  int GetYCoord() override { return 34; }
  TCefContextMenuTypeFlags GetTypeFlags() override { return Flags; }
  QString GetLinkUrl() override { return Link; }
  // Filtered and unfiltered link addresses are the same here.
  QString GetUnfilteredLinkUrl() override { return Link; }
  QString GetSourceUrl() override { return Source; }
  bool HasImageContents() override { return ImageContents; }
  QString GetTitleText() override { return {}; }
  QString GetPageUrl() override { return {}; }
  QString GetFrameUrl() override { return {}; }
  QString GetFrameCharset() override { return {}; }
  TCefContextMenuMediaType GetMediaType() override { return Media; }
  std::uint32_t GetMediaStateFlags() override { return 0; }
  QString GetSelectionText() override { return Selection; }
  QString GetMisspelledWord() override { return {}; }
  bool GetDictionarySuggestions(QStringList*) override { return false; }
  bool IsEditable() override { return false; }
  bool IsSpellCheckEnabled() override { return false; }
  std::uint32_t GetEditStateFlags() override { return 0; }
  bool IsCustomMenu() override { return false; }
};

// Each entry as "id" ("-" for a separator).
inline QStringList MenuEntries(ICefMenuModel& aModel) {
  QStringList Ids;
  // The type is tested before the id is read, so a separator shows as "-" whatever its id. A menu
  // of item 5, a separator and item 7 gives "5", "-", "7".
  for (std::size_t i = 0; i < aModel.GetCount(); ++i)
    Ids << (aModel.GetTypeAt(i) == MENUITEMTYPE_SEPARATOR ? QStringLiteral("-") : QString::number(aModel.GetCommandIdAt(i)));
  return Ids;
}

// A download the runtime reports: its address and id.
class TFakeDownloadItem final : public TRecordingCallbackBase, public virtual ICefDownloadItem {
 public:
  // The item stays in progress at 0 percent and 0 bytes however often it is asked; only the
  // address and the id vary between items.
  TFakeDownloadItem(QString aURL, quint32 aID) : FURL(std::move(aURL)), FID(aID) {}
  bool IsValid() override { return true; }
  bool IsInProgress() override { return true; }
  bool IsComplete() override { return false; }
  bool IsCanceled() override { return false; }
  std::int64_t GetCurrentSpeed() override { return 0; }
  int GetPercentComplete() override { return 0; }
  std::int64_t GetTotalBytes() override { return 0; }
  std::int64_t GetReceivedBytes() override { return 0; }
  TDateTime GetStartTime() override { return 0; }
  TDateTime GetEndTime() override { return 0; }
  QString GetFullPath() override { return {}; }
  std::uint32_t GetId() override { return FID; }
  QString GetUrl() override { return FURL; }
  QString GetOriginalUrl() override { return FURL; }
  // Fixed and unrelated to the address, so a name taken from the URL can be told from the
  // runtime's suggestion.
  QString GetSuggestedFileName() override { return QStringLiteral("file.bin"); }
  QString GetContentDisposition() override { return {}; }
  QString GetMimeType() override { return {}; }

 private:
  QString FURL;
  quint32 FID;
};
