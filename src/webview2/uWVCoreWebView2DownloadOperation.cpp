#include "webview2/uWVCoreWebView2DownloadOperation.h"

#include "foundation/uDateTime.h"
#include "webview2/uWVWrapperCalls.h"

#include <QDateTime>

using namespace webview2;

using TDownload = TCoreWebView2DownloadOperation;

TDownload::TCoreWebView2DownloadOperation(ICoreWebView2DownloadOperation* aBaseIntf, std::int32_t aDownloadID)
    : FBaseIntf(com::TComPtr<ICoreWebView2DownloadOperation>::Retain(aBaseIntf)), FDownloadID(aDownloadID) {}

TDownload::~TCoreWebView2DownloadOperation() {
  if (Initialized()) {
    constexpr const char* kWhere = "TCoreWebView2DownloadOperation.RemoveAllEvents";
    wvcall::RemoveEvent(kWhere, FBaseIntf, FBytesReceivedChangedToken,
                        &ICoreWebView2DownloadOperation::remove_BytesReceivedChanged);
    wvcall::RemoveEvent(kWhere, FBaseIntf, FEstimatedEndTimeChangedToken,
                        &ICoreWebView2DownloadOperation::remove_EstimatedEndTimeChanged);
    wvcall::RemoveEvent(kWhere, FBaseIntf, FStateChangedToken, &ICoreWebView2DownloadOperation::remove_StateChanged);
  }
  FEventDelegates.DetachAll();
  FDownloadID = 0;
}

wvstring TDownload::URI() const {
  return wvcall::ReadText("TCoreWebView2DownloadOperation.URI", FBaseIntf, &ICoreWebView2DownloadOperation::get_Uri);
}
wvstring TDownload::ContentDisposition() const {
  return wvcall::ReadText("TCoreWebView2DownloadOperation.ContentDisposition", FBaseIntf,
                          &ICoreWebView2DownloadOperation::get_ContentDisposition);
}
wvstring TDownload::MimeType() const {
  return wvcall::ReadText("TCoreWebView2DownloadOperation.MimeType", FBaseIntf,
                          &ICoreWebView2DownloadOperation::get_MimeType);
}
std::int64_t TDownload::TotalBytesToReceive() const {
  return wvcall::Read("TCoreWebView2DownloadOperation.TotalBytesToReceive", FBaseIntf,
                      &ICoreWebView2DownloadOperation::get_TotalBytesToReceive);
}
std::int64_t TDownload::BytesReceived() const {
  return wvcall::Read("TCoreWebView2DownloadOperation.BytesReceived", FBaseIntf,
                      &ICoreWebView2DownloadOperation::get_BytesReceived);
}

TDateTime TDownload::EstimatedEndTime() const {
  const wvstring text = wvcall::ReadText("TCoreWebView2DownloadOperation.EstimatedEndTime", FBaseIntf,
                                         &ICoreWebView2DownloadOperation::get_EstimatedEndTime);
  const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!moment.isValid()) return 0;
  const double utc = UTCDateTimeFromQDateTime(moment);
  // The local wall-clock time at that moment, with the offset in force on its day.
  return utc == 0 ? 0 : utc + moment.toLocalTime().offsetFromUtc() / 86400.0;
}

wvstring TDownload::ResultFilePath() const {
  return wvcall::ReadText("TCoreWebView2DownloadOperation.ResultFilePath", FBaseIntf,
                          &ICoreWebView2DownloadOperation::get_ResultFilePath);
}
TWVDownloadState TDownload::State() const {
  return wvcall::Read("TCoreWebView2DownloadOperation.State", FBaseIntf, &ICoreWebView2DownloadOperation::get_State);
}
TWVDownloadInterruptReason TDownload::InterruptReason() const {
  return wvcall::Read("TCoreWebView2DownloadOperation.InterruptReason", FBaseIntf,
                      &ICoreWebView2DownloadOperation::get_InterruptReason);
}
bool TDownload::CanResume() const {
  return wvcall::ReadBool("TCoreWebView2DownloadOperation.CanResume", FBaseIntf,
                          &ICoreWebView2DownloadOperation::get_CanResume);
}

bool TDownload::AddAllBrowserEvents(IWVBrowserEvents* aBrowserEvents) {
  constexpr const char* kWhere = "TCoreWebView2DownloadOperation.AddAllBrowserEvents";
  return wvcall::AddEvent<TCoreWebView2BytesReceivedChangedEventHandler>(
             kWhere, FBaseIntf, aBrowserEvents, FBytesReceivedChangedToken, FEventDelegates,
             &ICoreWebView2DownloadOperation::add_BytesReceivedChanged, FDownloadID) &&
         wvcall::AddEvent<TCoreWebView2EstimatedEndTimeChangedEventHandler>(
             kWhere, FBaseIntf, aBrowserEvents, FEstimatedEndTimeChangedToken, FEventDelegates,
             &ICoreWebView2DownloadOperation::add_EstimatedEndTimeChanged, FDownloadID) &&
         wvcall::AddEvent<TCoreWebView2StateChangedEventHandler>(kWhere, FBaseIntf, aBrowserEvents,
                                                                 FStateChangedToken, FEventDelegates,
                                                                 &ICoreWebView2DownloadOperation::add_StateChanged,
                                                                 FDownloadID);
}

bool TDownload::Cancel() {
  return wvcall::Call("TCoreWebView2DownloadOperation.Cancel", FBaseIntf, &ICoreWebView2DownloadOperation::Cancel);
}
bool TDownload::Pause() {
  return wvcall::Call("TCoreWebView2DownloadOperation.Pause", FBaseIntf, &ICoreWebView2DownloadOperation::Pause);
}
bool TDownload::Resume() {
  return wvcall::Call("TCoreWebView2DownloadOperation.Resume", FBaseIntf, &ICoreWebView2DownloadOperation::Resume);
}
