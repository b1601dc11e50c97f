/*
 * Wraps a request's upload body and moves its elements between the runtime's list and C++ arrays.
 * Reading them is the delicate part: the runtime hands over one reference per element, and
 * THandedElements holds these until a wrapper takes each over.
 */
#include "chromium/wrappers/uCEFPostData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFPostDataElement.h"

namespace {

// The elements the runtime handed over, each with one reference: whatever no
// wrapper has taken over when this goes is given back to the runtime.
class THandedElements {
 public:
  // The slots start as null so that the destructor can tell those the runtime never filled.
  explicit THandedElements(std::size_t aCount) : FElements(aCount, nullptr) {}
  THandedElements(const THandedElements&) = delete;
  THandedElements& operator=(const THandedElements&) = delete;
  ~THandedElements() {
    for (cef_post_data_element_t* element : FElements) {
      if (element != nullptr) element->base.release(&element->base);
    }
  }
  [[nodiscard]] cef_post_data_element_t** Data() { return FElements.data(); }
  // Empties the slot as it hands the pointer out, so the destructor cannot release the same
  // reference a second time.
  [[nodiscard]] cef_post_data_element_t* Take(std::size_t aIndex) { return std::exchange(FElements[aIndex], nullptr); }

 private:
  std::vector<cef_post_data_element_t*> FElements;
};

}  // namespace

bool TCefPostDataRef::IsReadOnly() { return S()->is_read_only(S()) != 0; }

bool TCefPostDataRef::HasExcludedElements() { return S()->has_excluded_elements(S()) != 0; }

std::size_t TCefPostDataRef::GetElementCount() { return S()->get_element_count(S()); }

void TCefPostDataRef::GetElements(std::size_t aCount, TCefPostDataElementArray& aElements) {
  if (aCount == 0) return;
  (void)CefGuarded("TCefPostDataRef.GetElements", false, [&] {
    // Allocated before the runtime is called, so running out of memory here leaves no reference
    // behind.
    THandedElements handed(aCount);
    std::size_t count = aCount;
    S()->get_elements(S(), &count, handed.Data());
    // Never past the array the runtime was given.
    count = std::min(count, aCount);
    TCefPostDataElementArray filled;
    filled.reserve(count);
    // With aCount 4 and 2 elements delivered, two are wrapped and the null slots 2 and 3 are
    // skipped on release.
    for (std::size_t i = 0; i < count; ++i) filled.push_back(TCefPostDataElementRef::UnWrap(handed.Take(i)));
    // The caller's array is replaced only here, so it keeps its old content after an exception or
    // when nothing was delivered.
    if (count > 0) aElements = std::move(filled);
    return true;
  });
}

bool TCefPostDataRef::RemoveElement(const TRefPtr<ICefPostDataElement>& aElement) {
  return S()->remove_element(S(), CefGetData<cef_post_data_element_t>(aElement)) != 0;
}

bool TCefPostDataRef::AddElement(const TRefPtr<ICefPostDataElement>& aElement) {
  return S()->add_element(S(), CefGetData<cef_post_data_element_t>(aElement)) != 0;
}

void TCefPostDataRef::RemoveElements() { S()->remove_elements(S()); }

TRefPtr<ICefPostData> TCefPostDataRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefPostDataRef, ICefPostData>(aData);
}

TRefPtr<ICefPostData> TCefPostDataRef::New() {
  // The create function comes from the loaded library, so it must not be called before this test.
  if (!CefLibLoaded()) return {};
  return UnWrap(GCefExports.cef_post_data_create());
}
