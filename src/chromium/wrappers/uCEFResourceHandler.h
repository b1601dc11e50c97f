#pragma once
// A resource handler the runtime made (a runtime-made resource-request handler
// returns it): each call goes to the runtime's member with the counts passed through.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFCallbackInterfaces.h"

class TCefResourceHandlerRef : public TCefBaseRefCountedRef, public virtual ICefResourceHandler {
 public:
  explicit TCefResourceHandlerRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool Open(const TRefPtr<ICefRequest>& aRequest, bool& aHandleRequest,
            const TRefPtr<ICefCallback>& aCallback) override;
  bool ProcessRequest(const TRefPtr<ICefRequest>& aRequest, const TRefPtr<ICefCallback>& aCallback) override;
  // The redirect URL is what the runtime wrote into an empty record, which is then
  // cleared: a string set into a record the caller lent belongs to the caller.
  void GetResponseHeaders(const TRefPtr<ICefResponse>& aResponse, std::int64_t& aResponseLength,
                          QString& aRedirectUrl) override;
  bool Skip(std::int64_t aBytesToSkip, std::int64_t& aBytesSkipped, const TRefPtr<ICefCallback>& aCallback) override;
  bool Read(void* aDataOut, int aBytesToRead, int& aBytesRead, const TRefPtr<ICefCallback>& aCallback) override;
  bool ReadResponse(void* aDataOut, int aBytesToRead, int& aBytesRead,
                    const TRefPtr<ICefCallback>& aCallback) override;
  void Cancel() override;

  [[nodiscard]] static TRefPtr<ICefResourceHandler> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_resource_handler_t* S() const { return Data<cef_resource_handler_t>(); }
};
