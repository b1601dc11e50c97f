/*
 * Expands the tag list into one maker function per element class and appends the maker of
 * TAUTO_Element.
 */
#include "ElementClassTable.h"

#include "AllElementClasses.h"
#include "html/dom/uHtmlTagNames.h"

namespace {

template <class T>
std::unique_ptr<TElement> Make(TNode* aDocument) {
  return std::make_unique<T>(aDocument);
}

}  // namespace

// Too few entries would leave null makers at the end.
const std::array<TElementFactory, 101> kElementClasses{{
#define QUILL_ELEMENT_FACTORY(Number, Word, Name) &Make<T##Word##_Element>,
    QUILL_HTML_TAGS(QUILL_ELEMENT_FACTORY)
#undef QUILL_ELEMENT_FACTORY
        & Make<TAUTO_Element>,
}};
