#include "html/css/uCSSGlobalLists.h"

#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSSystemFontList.h"
#include "html/css/uColorList.h"
#include "html/css/uLinkTypeList.h"

namespace {
template <class T>
T* MakeList() {
  return std::make_unique<T>().release();
}

template <class T>
void FreeList(T* aList) {
  std::unique_ptr<T> list(aList);
}
}  // namespace

void RegisterCSSGlobalLists() {
  RegisterGlobalListHooks<TColorList>(&MakeList<TColorList>, &FreeList<TColorList>);
  RegisterGlobalListHooks<TCSSPorpertiesList>(&MakeList<TCSSPorpertiesList>, &FreeList<TCSSPorpertiesList>);
  RegisterGlobalListHooks<TCSSSystemFontList>(&MakeList<TCSSSystemFontList>, &FreeList<TCSSSystemFontList>);
  RegisterGlobalListHooks<TLinkTypeList>(&MakeList<TLinkTypeList>, &FreeList<TLinkTypeList>);
}
