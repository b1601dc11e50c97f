#include "chromium/wrappers/uCEFResponseFilter.h"

bool TCefResponseFilterRef::InitFilter() { return S()->init_filter(S()) != 0; }

TCefResponseFilterStatus TCefResponseFilterRef::Filter(void* aDataIn, std::size_t aDataInSize,
                                                       std::size_t* aDataInRead, void* aDataOut,
                                                       std::size_t aDataOutSize, std::size_t* aDataOutWritten) {
  return S()->filter(S(), aDataIn, aDataInSize, aDataInRead, aDataOut, aDataOutSize, aDataOutWritten);
}

TRefPtr<ICefResponseFilter> TCefResponseFilterRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefResponseFilterRef, ICefResponseFilter>(aData);
}
