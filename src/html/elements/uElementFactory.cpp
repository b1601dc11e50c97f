/*
 * Turns a tag number into a new element by way of two tables with one slot per tag: a constant one
 * holding the regular classes, and a changeable one holding replacements, which starts out empty.
 * CreateElementOfTag asks the replacement table first and falls back to the constant one;
 * RegisterElementClass is the only writer of the replacements. Both functions check the range
 * before they index, since tag n sits in slot n - 1. The replacement slots are atomic, so a
 * registration made on one thread can be read on another without a lock.
 */
#include "html/elements/uElementFactory.h"

#include <array>
#include <atomic>

#include "html/dom/uDIV_Element.h"
#include "html/dom/uHEAD_Element.h"
#include "html/dom/uLINK_Element.h"
#include "html/dom/uMETA_Element.h"
#include "html/dom/uOBJECT_Element.h"
#include "html/elements/uABBR_Element.h"
#include "html/elements/uACRONYM_Element.h"
#include "html/elements/uADDRESS_Element.h"
#include "html/elements/uAPPLET_Element.h"
#include "html/elements/uAREA_Element.h"
#include "html/elements/uAUTO_Element.h"
#include "html/elements/uA_Element.h"
#include "html/elements/uBASEFONT_Element.h"
#include "html/elements/uBASE_Element.h"
#include "html/elements/uBDO_Element.h"
#include "html/elements/uBIG_Element.h"
#include "html/elements/uBLOCKQUOTE_Element.h"
#include "html/elements/uBODY_Element.h"
#include "html/elements/uBR_Element.h"
#include "html/elements/uB_Element.h"
#include "html/elements/uCAPTION_Element.h"
#include "html/elements/uCENTER_Element.h"
#include "html/elements/uCITE_Element.h"
#include "html/elements/uCODE_Element.h"
#include "html/elements/uCOLGROUP_Element.h"
#include "html/elements/uCOL_Element.h"
#include "html/elements/uDD_Element.h"
#include "html/elements/uDEL_Element.h"
#include "html/elements/uDFN_Element.h"
#include "html/elements/uDIR_Element.h"
#include "html/elements/uDL_Element.h"
#include "html/elements/uDT_Element.h"
#include "html/elements/uEMBED_Element.h"
#include "html/elements/uEM_Element.h"
#include "html/elements/uFONT_Element.h"
#include "html/elements/uFRAMESET_Element.h"
#include "html/elements/uFRAME_Element.h"
#include "html/elements/uH1_Element.h"
#include "html/elements/uH2_Element.h"
#include "html/elements/uH3_Element.h"
#include "html/elements/uH4_Element.h"
#include "html/elements/uH5_Element.h"
#include "html/elements/uH6_Element.h"
#include "html/elements/uHR_Element.h"
#include "html/elements/uHTML_Element.h"
#include "html/elements/uIFRAME_Element.h"
#include "html/elements/uIMG_Element.h"
#include "html/elements/uINS_Element.h"
#include "html/elements/uI_Element.h"
#include "html/elements/uKBD_Element.h"
#include "html/elements/uLISTING_Element.h"
#include "html/elements/uLI_Element.h"
#include "html/elements/uMAP_Element.h"
#include "html/elements/uMARQUEE_Element.h"
#include "html/elements/uMENU_Element.h"
#include "html/elements/uMULTICOL_Element.h"
#include "html/elements/uNOBR_Element.h"
#include "html/elements/uNOEMBED_Element.h"
#include "html/elements/uNOFRAMES_Element.h"
#include "html/elements/uNOSCRIPT_Element.h"
#include "html/elements/uOL_Element.h"
#include "html/elements/uPARAM_Element.h"
#include "html/elements/uPLAINTEXT_Element.h"
#include "html/elements/uPRE_Element.h"
#include "html/elements/uP_Element.h"
#include "html/elements/uQ_Element.h"
#include "html/elements/uSAMP_Element.h"
#include "html/elements/uSCRIPT_Element.h"
#include "html/elements/uSMALL_Element.h"
#include "html/elements/uSPAN_Element.h"
#include "html/elements/uSTRIKE_Element.h"
#include "html/elements/uSTRONG_Element.h"
#include "html/elements/uSTYLE_Element.h"
#include "html/elements/uSUB_Element.h"
#include "html/elements/uSUP_Element.h"
#include "html/elements/uS_Element.h"
#include "html/elements/uTABLE_Element.h"
#include "html/elements/uTBODY_Element.h"
#include "html/elements/uTD_Element.h"
#include "html/elements/uTFOOT_Element.h"
#include "html/elements/uTHEAD_Element.h"
#include "html/elements/uTH_Element.h"
#include "html/elements/uTITLE_Element.h"
#include "html/elements/uTR_Element.h"
#include "html/elements/uTT_Element.h"
#include "html/elements/uUL_Element.h"
#include "html/elements/uU_Element.h"
#include "html/elements/uVAR_Element.h"
#include "html/elements/uWBR_Element.h"
#include "html/elements/uXMP_Element.h"
#include "html/forms/uBUTTON_Element.h"
#include "html/forms/uFIELDSET_Element.h"
#include "html/forms/uFORM_Element.h"
#include "html/forms/uINPUT_Element.h"
#include "html/forms/uISINDEX_Element.h"
#include "html/forms/uLABEL_Element.h"
#include "html/forms/uLEGEND_Element.h"
#include "html/forms/uOPTGROUP_Element.h"
#include "html/forms/uOPTION_Element.h"
#include "html/forms/uSELECT_Element.h"
#include "html/forms/uTEXTAREA_Element.h"
#include "html/dom/uHtmlTagNames.h"

namespace {
// A constructor has no address that a table could hold, so this template gives each class a plain
// function of one common signature. T must derive publicly from TElement and have a constructor
// that takes the owner document, or its table row does not compile.
template <class T>
std::unique_ptr<TElement> Make(TNode* aOwnerDocument) {
  return std::make_unique<T>(aOwnerDocument);
}

// Index n - 1 makes the class of tag number n.
constexpr std::array<TElementClassCreator, 100> kElementClasses{{
#define QUILL_ELEMENT_CLASS(Number, Word, Name) &Make<T##Word##_Element>,
    QUILL_HTML_TAGS(QUILL_ELEMENT_CLASS)
#undef QUILL_ELEMENT_CLASS
}};

// Stand-in classes registered by tests; written before parsing starts, read by the
// parser on any engine thread.
std::array<std::atomic<TElementClassCreator>, 100> gRegisteredClasses{};
}  // namespace

// For tag 28 slot 27 is read: if no replacement is registered there, the constant table's slot 27
// makes a TDT_Element. The caller owns the result, and the owner document is only passed on to the
// constructor.
std::unique_ptr<TElement> CreateElementOfTag(qint32 aTagNumber, TNode* aOwnerDocument) {
  // The test must come before the subtraction: tag 0 would give index -1, which turns into a huge
  // unsigned index, and 101 would read past the end. The numbers of unlisted tags and of the
  // generated box also end here with nullptr.
  if (aTagNumber < 1 || aTagNumber > 100) return nullptr;
  // The slot is loaded once into a local, so the null test and the call below use the same pointer
  // even if another thread stores a new one in between. Acquire pairs with the release in
  // RegisterElementClass: what the registering thread wrote before its store is visible here.
  const TElementClassCreator registered = gRegisteredClasses[aTagNumber - 1].load(std::memory_order_acquire);
  // An empty slot is a null pointer, which is why storing nullptr is enough to bring the regular
  // class back.
  return (registered != nullptr ? registered : kElementClasses[aTagNumber - 1])(aOwnerDocument);
}

// The last registration for a tag wins and earlier ones are not remembered. Elements that already
// exist keep their class; only later calls of CreateElementOfTag see the change. The creator is a
// plain function pointer, so a lambda passed here cannot capture anything.
void RegisterElementClass(qint32 aTagNumber, TElementClassCreator aCreator) {
  // A number outside the table is dropped silently, so the caller gets no sign that nothing was
  // registered.
  if (aTagNumber < 1 || aTagNumber > 100) return;
  gRegisteredClasses[aTagNumber - 1].store(aCreator, std::memory_order_release);
}
