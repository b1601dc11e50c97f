#pragma once
// A filter of a response body that the runtime or another party implements.
#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFResourceRequestHandlerInterfaces.h"

class TCefResponseFilterRef : public TCefBaseRefCountedRef, public virtual ICefResponseFilter {
 public:
  explicit TCefResponseFilterRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool InitFilter() override;
  // Every argument goes to the runtime unchanged, and its status comes back.
  TCefResponseFilterStatus Filter(void* aDataIn, std::size_t aDataInSize, std::size_t* aDataInRead, void* aDataOut,
                                  std::size_t aDataOutSize, std::size_t* aDataOutWritten) override;

  [[nodiscard]] static TRefPtr<ICefResponseFilter> UnWrap(void* aData);

 private:
  [[nodiscard]] cef_response_filter_t* S() const { return Data<cef_response_filter_t>(); }
};
