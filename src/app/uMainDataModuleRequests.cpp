// The main module as the program's outlet: desktop notifications (and what a
// click on one opens), the phishing verdict, the request-header rule of the
// hidden browser, and the background URL requests, one at a time, a newer
// request always winning over an older one.
//
// The URL request's fields are guarded by FURLRequestCS: RequestURL and the
// result run on the main thread, the client's events on the runtime's thread.
#include <QElapsedTimer>
#include <exception>

#include "app/uAppLog.h"
#include "app/uBrowserEngineLinks.h"
#include "app/uMainDataModule.h"
#include "app/uTabbedForm.h"
#include "foundation/uEncodings.h"
#include "platform/win/DesktopNotifications.h"
#include "service/manager/uDownloadManager.h"

namespace {

constexpr char kProductWord[] = "Quillmere";
// The notification kinds' channel words, by kind; any other kind is "Misc".
const char* const kChannels[] = {"Update", "Download", "Email", "Feed", "Newsgroup", "Ping", "Tor", "Web"};
// Lies outside the channel table, whose indexes run from 0 to 7, so NotificationName tests for it
// separately; 8 or a negative kind becomes "Misc".
constexpr int kInstallWebView2 = 9;
// The order in which a clicked name's kind is recognised.
const char* const kClickKinds[] = {"Update", "Download", "Email", "Feed", "Newsgroup", "Ping", "Tor", "Web",
                                   "InstallWV2"};
// No cache, and neither cookies nor stored credentials: the address goes to
// another party's service.
constexpr int kURLRequestFlags = 4;
// Keeps the counter inside a signed 32-bit integer: from 0x7FFFFFFD the next ID is 0x7FFFFFFE, and
// the one after that starts again at 0.
constexpr int kMaxURLRequestID = 0x7FFFFFFD;
// The download page of the product's site.
constexpr char kDownloadPage[] = "https://quillmere.example/download";

// The desktop categories the kinds are filed under.
QString NotificationCategory(int aNotificationType) {
  // Kinds 1, 2 and 5 are Download, Email and Ping in kChannels; the remaining kinds share the
  // program's own category.
  switch (aNotificationType) {
    case 1: return QStringLiteral("transfer.complete");
    case 2: return QStringLiteral("email.arrived");
    case 5: return QStringLiteral("network");
    default: return QStringLiteral("x-quillmere");
  }
}

}  // namespace

// --- Notifications

QString TMainDataModule::NotificationName(int aNotificationType, quint64 aTickCount) {
  QString Channel;
  if (aNotificationType >= 0 && aNotificationType < static_cast<int>(std::size(kChannels)))
    Channel = QString::fromLatin1(kChannels[aNotificationType]);
  else
    Channel = aNotificationType == kInstallWebView2 ? QStringLiteral("InstallWV2") : QStringLiteral("Misc");
  // The kind word must directly follow the product word, since NotificationClicked finds it by
  // prefix: kind 1 at tick 5000 gives "QuillmereDownload5000".
  return QString::fromLatin1(kProductWord) + Channel + QString::number(aTickCount);
}

void TMainDataModule::ShowNotification(const QString& aTitle, const QString& aText, int aNotificationType) {
  (void)PresentNotification(aTitle, aText, aNotificationType);
}

bool TMainDataModule::PresentNotification(const QString& aTitle, const QString& aText, int aNotificationType) {
  // The clock starts with the first notification and lives on between calls, so names carry the
  // milliseconds since then, not since the program's start.
  static const QElapsedTimer Ticks = [] {
    QElapsedTimer Timer;
    Timer.start();
    return Timer;
  }();
  win::TDesktopNotification Notification;
  Notification.AppName = QString::fromLatin1(kProductWord);
  Notification.Title = aTitle;
  Notification.Body = aText;
  Notification.Category = NotificationCategory(aNotificationType);
  Notification.Name = NotificationName(aNotificationType, static_cast<quint64>(Ticks.elapsed()));
  return win::ShowDesktopNotification(Notification);
}

void TMainDataModule::NotificationClicked(const QString& aName) {
  const QString Product = QString::fromLatin1(kProductWord);
  if (!aName.startsWith(Product)) return;
  const QString Rest = aName.mid(Product.size());
  QString Kind;
  // None of the words is the beginning of another, so at most one can match, and the tick count
  // behind it is ignored.
  for (const char* Word : kClickKinds)
    if (Rest.startsWith(QLatin1String(Word))) {
      Kind = QLatin1String(Word);
      break;
    }
  // Ping, Tor and Web are recognised but open nothing, and a "Misc" name leaves Kind empty with
  // the same result.
  if (Kind == QLatin1String("Update"))
    (void)RequestNewTab_URL(QString::fromLatin1(kDownloadPage));
  else if (Kind == QLatin1String("Download"))
    (void)ShowDownloadsFolder();
  else if (Kind == QLatin1String("Email"))
    ShowOrOpenPageType(2);
  else if (Kind == QLatin1String("Feed"))
    ShowOrOpenPageType(4);
  else if (Kind == QLatin1String("Newsgroup"))
    ShowOrOpenPageType(3);
  else if (Kind == QLatin1String("InstallWV2"))
    DownloadWebView2Installer();
}

void TMainDataModule::ShowOrOpenPageType(int aPageType) {
  // A form is created only when there was none of this page type to flash, so repeated clicks do
  // not pile up windows.
  if (!FForms.FlashFormWithPageType(aPageType)) (void)CreateTabbedForm(aPageType);
}

void TMainDataModule::ApplicationMinimized() {
  // Minimising during start-up is not recorded; ApplicationRestored makes the same test, so the
  // two stay in step.
  if (FCreationComplete) FAppMinimized = true;
}

void TMainDataModule::ApplicationRestored() {
  if (!FCreationComplete) return;
  FAppMinimized = false;
  FForms.ForEachTabbedForm([](TTabbedForm& aForm) { aForm.RestoredApp(); });
}

// --- What the pages ask

quint32 TMainDataModule::AllowedURI(const QString& aURI) {
  // Without a download manager the answer is 0, the same as for an address that is not allowed.
  return FDownloadManager && FDownloadManager->HTTP_AllowedURI(aURI) ? 1 : 0;
}

bool TMainDataModule::AddAllowedURI(const QString& aURI) {
  return FDownloadManager && FDownloadManager->HTTP_AddAllowedURI(aURI);
}

// Sets one header by rebuilding the whole map in its old order. Names match without regard to
// case, so "user-agent" is replaced by aName in its own spelling; if the name occurs several
// times, each occurrence gets the new value. A name not found is added at the end, which also
// returns true. A null request, empty name or empty value changes nothing.
bool TMainDataModule::ReplaceRequestHeader(IRequestHeaders* aRequest, const QString& aName, const QString& aValue) {
  if (aRequest == nullptr || aName.isEmpty() || aValue.isEmpty()) return false;
  THeaderMap Map;
  bool Replaced = false;
  for (const auto& [Key, Value] : aRequest->GetHeaderMap()) {
    if (Key.compare(aName, Qt::CaseInsensitive) == 0) {
      Map.emplace_back(aName, aValue);
      Replaced = true;
    } else {
      Map.emplace_back(Key, Value);
    }
  }
  if (!Replaced) Map.emplace_back(aName, aValue);
  aRequest->SetHeaderMap(Map);
  return true;
}

// --- Background URL requests

bool TMainDataModule::RuntimeNetworkClosed() const {
  // Without a browser object the network counts as open.
  if (!FCEFWebBrowser || !FCEFWebBrowser->NetworkClosed()) return false;
  qCWarning(lcApp, "URL request: not sent: the runtime refused the configured proxy");
  return true;
}

bool TMainDataModule::RequestURL(const QString& aURL, int aPageID) {
  if (aURL.isEmpty()) return false;
  const TCSGuard Guard(FURLRequestCS.get());
  if (!Guard) return false;
  // Status 0 is idle, 1 asked for or created but without data, 2 receiving data, 3 cancelled and
  // waiting for its completion. Each of these stores the new address over any waiting one, so only
  // the latest survives.
  switch (FURLRequestStatus) {
    case 0:
      FPendingRequest = aURL;
      FURLRequestPageID = aPageID;
      // If this fails the address stays in FPendingRequest and the status stays 0, so true means
      // that the address was taken, not that it was sent.
      if (FURLReqClient && !RuntimeNetworkClosed()) {
        FURLRequestStatus = 1;
        FURLReqClient->AddURLRequest();
      }
      return true;
    case 1:
    case 3:
      // Nothing is cancelled here: if the request is not created yet, URLRequestCreate picks up
      // the newer address, otherwise the next data or progress event sees it and cancels.
      FPendingRequest = aURL;
      FURLRequestPageID = aPageID;
      return true;
    case 2:
      FPendingRequest = aURL;
      FURLRequestPageID = aPageID;
      FURLRequestStatus = 3;
      if (FURLRequest) FURLRequest->Cancel();
      return true;
    default:
      return false;
  }
}

int TMainDataModule::URLRequestStatus() const {
  const TCSGuard Guard(FURLRequestCS.get());
  return Guard ? FURLRequestStatus : -1;
}

void TMainDataModule::URLRequestCreate() {
  const TCSGuard Guard(FURLRequestCS.get());
  if (!Guard || !FURLReqClient) return;
  FURLRequestStream.clear();
  FURLRequestID = FURLRequestIDGen > kMaxURLRequestID ? 0 : FURLRequestIDGen + 1;
  FURLRequestIDGen = FURLRequestID;
  FURLRequest = FURLReqClient->CreateRequest(FPendingRequest, QStringLiteral("GET"), kURLRequestFlags);
  // From here on a non-empty FPendingRequest means that a newer address has arrived, which is what
  // URLRequestData and URLRequestProgress test.
  FPendingRequest.clear();
  FURLRequestStatus = 1;
}

void TMainDataModule::URLRequestData(const QByteArray& aData) {
  const TCSGuard Guard(FURLRequestCS.get());
  if (!Guard) return;
  // A newer address is waiting, so this chunk is dropped and the running request cancelled.
  if (!FPendingRequest.isEmpty()) {
    FURLRequestStatus = 3;
    if (FURLRequest) FURLRequest->Cancel();
    return;
  }
  FURLRequestStream.append(aData);
  FURLRequestStatus = 2;
}

// Lets a newer address stop the running request even before its first data arrives.
void TMainDataModule::URLRequestProgress() {
  const TCSGuard Guard(FURLRequestCS.get());
  if (!Guard || FPendingRequest.isEmpty()) return;
  FURLRequestStatus = 3;
  if (FURLRequest) FURLRequest->Cancel();
}

void TMainDataModule::URLRequestComplete(bool aSuccess) {
  bool Show = false;
  {
    const TCSGuard Guard(FURLRequestCS.get());
    if (!Guard) return;
    // A cancelled request's data is no answer, whatever the runtime says.
    Show = aSuccess && FURLRequestStatus != 3 && FURLRequestPageID != 0;
    FURLRequest.reset();
    FURLRequestStatus = 0;
    FURLRequestID = 0;
  }
  // Sent after the guard's scope has ended, so the section is free when the message's handler
  // needs it, for example to call GetURLRequestResult.
  SendCompMessage(Show ? MDM_SHOW_EXTERNAL_IP : MDM_ADD_URL_REQUEST, 0, 0);
}

bool TMainDataModule::GetURLRequestResult(QString& aText, int& aPageID) {
  const TCSGuard Guard(FURLRequestCS.get());
  if (!Guard || FURLRequestStatus != 0) return false;
  aText = QString::fromUtf8(FURLRequestStream);
  aPageID = FURLRequestPageID;
  // Page 0 means that no page is waiting, so URLRequestComplete announces no result until
  // RequestURL names a page again.
  FURLRequestPageID = 0;
  return true;
}

bool TMainDataModule::CancelURLRequest() {
  const TCSGuard Guard(FURLRequestCS.get());
  // Only a request already receiving data can be cancelled here; status 3 then makes
  // URLRequestComplete withhold its result.
  if (!Guard || FURLRequestStatus != 2 || !FURLRequest) return false;
  FURLRequestStatus = 3;
  FURLRequest->Cancel();
  return true;
}

void TMainDataModule::DestroyURLRequest() {
  const TCSGuard Guard(FURLRequestCS.get());
  if (!Guard) return;
  FURLRequest.reset();
  FURLRequestStream.clear();
}
