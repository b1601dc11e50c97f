#include "chromium/wrappers/uCEFResourceHandler.h"

#include "chromium/wrappers/uCEFRequestInterfaces.h"
#include "chromium/wrappers/uCEFStrings.h"

bool TCefResourceHandlerRef::Open(const TRefPtr<ICefRequest>& aRequest, bool& aHandleRequest,
                                  const TRefPtr<ICefCallback>& aCallback) {
  int handle = 0;
  const int result =
      S()->open(S(), CefGetData<cef_request_t>(aRequest), &handle, CefGetData<cef_callback_t>(aCallback));
  aHandleRequest = handle != 0;
  return result != 0;
}

bool TCefResourceHandlerRef::ProcessRequest(const TRefPtr<ICefRequest>& aRequest,
                                            const TRefPtr<ICefCallback>& aCallback) {
  return S()->process_request(S(), CefGetData<cef_request_t>(aRequest), CefGetData<cef_callback_t>(aCallback)) != 0;
}

void TCefResourceHandlerRef::GetResponseHeaders(const TRefPtr<ICefResponse>& aResponse, std::int64_t& aResponseLength,
                                                QString& aRedirectUrl) {
  cef_string_t redirect{};
  S()->get_response_headers(S(), CefGetData<cef_response_t>(aResponse), &aResponseLength, &redirect);
  aRedirectUrl = CefStringToTextAndClear(&redirect);
}

bool TCefResourceHandlerRef::Skip(std::int64_t aBytesToSkip, std::int64_t& aBytesSkipped,
                                  const TRefPtr<ICefCallback>& aCallback) {
  return S()->skip(S(), aBytesToSkip, &aBytesSkipped, CefGetData<cef_callback_t>(aCallback)) != 0;
}

bool TCefResourceHandlerRef::Read(void* aDataOut, int aBytesToRead, int& aBytesRead,
                                  const TRefPtr<ICefCallback>& aCallback) {
  return S()->read(S(), aDataOut, aBytesToRead, &aBytesRead, CefGetData<cef_callback_t>(aCallback)) != 0;
}

bool TCefResourceHandlerRef::ReadResponse(void* aDataOut, int aBytesToRead, int& aBytesRead,
                                          const TRefPtr<ICefCallback>& aCallback) {
  return S()->read_response(S(), aDataOut, aBytesToRead, &aBytesRead, CefGetData<cef_callback_t>(aCallback)) != 0;
}

void TCefResourceHandlerRef::Cancel() { S()->cancel(S()); }

TRefPtr<ICefResourceHandler> TCefResourceHandlerRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefResourceHandlerRef, ICefResourceHandler>(aData);
}
