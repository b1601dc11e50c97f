/*
 * Hands the foundation a create and a free function for the tag and attribute tables, then lets
 * the CSS side register its own lists and readers.
 */
#include "html/dom/uHtmlGlobalLists.h"

#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSGlobalLists.h"
#include "html/css/uCSSInlineStyleReader.h"
#include "html/dom/uHtmlAttribList.h"
#include "html/dom/uHtmlTagList.h"

namespace {
template <class T>
T* MakeList() {
  return std::make_unique<T>().release();
}

template <class T>
void FreeList(T* aList) {
  // The temporary owner deletes the table on return.
  std::unique_ptr<T> list(aList);
}
}  // namespace

void RegisterHtmlGlobalLists() {
  RegisterGlobalListHooks<THtmlTagList>(&MakeList<THtmlTagList>, &FreeList<THtmlTagList>);
  RegisterGlobalListHooks<THtmlAttribList>(&MakeList<THtmlAttribList>, &FreeList<THtmlAttribList>);
  RegisterCSSGlobalLists();
  RegisterCSSReaders();
}
