#include "chromium/wrappers/uCEFDownloadItem.h"

#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFTime.h"

bool TCefDownLoadItemRef::IsValid() { return S()->is_valid(S()) != 0; }

bool TCefDownLoadItemRef::IsInProgress() { return S()->is_in_progress(S()) != 0; }

bool TCefDownLoadItemRef::IsComplete() { return S()->is_complete(S()) != 0; }

bool TCefDownLoadItemRef::IsCanceled() { return S()->is_canceled(S()) != 0; }

std::int64_t TCefDownLoadItemRef::GetCurrentSpeed() { return S()->get_current_speed(S()); }

int TCefDownLoadItemRef::GetPercentComplete() { return S()->get_percent_complete(S()); }

std::int64_t TCefDownLoadItemRef::GetTotalBytes() { return S()->get_total_bytes(S()); }

std::int64_t TCefDownLoadItemRef::GetReceivedBytes() { return S()->get_received_bytes(S()); }

TDateTime TCefDownLoadItemRef::GetStartTime() { return CefTimeToDateTime(S()->get_start_time(S())); }

TDateTime TCefDownLoadItemRef::GetEndTime() { return CefTimeToDateTime(S()->get_end_time(S())); }

QString TCefDownLoadItemRef::GetFullPath() { return CefUserFreeStringToText(S()->get_full_path(S())); }

std::uint32_t TCefDownLoadItemRef::GetId() { return S()->get_id(S()); }

QString TCefDownLoadItemRef::GetUrl() { return CefUserFreeStringToText(S()->get_url(S())); }

QString TCefDownLoadItemRef::GetOriginalUrl() { return CefUserFreeStringToText(S()->get_original_url(S())); }

QString TCefDownLoadItemRef::GetSuggestedFileName() {
  return CefUserFreeStringToText(S()->get_suggested_file_name(S()));
}

QString TCefDownLoadItemRef::GetContentDisposition() {
  return CefUserFreeStringToText(S()->get_content_disposition(S()));
}

QString TCefDownLoadItemRef::GetMimeType() { return CefUserFreeStringToText(S()->get_mime_type(S())); }

TRefPtr<ICefDownloadItem> TCefDownLoadItemRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefDownLoadItemRef, ICefDownloadItem>(aData);
}
