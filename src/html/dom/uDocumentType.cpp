/*
 * Turns the words and identifiers of one DOCTYPE into a document mode. The constructor stores the
 * parts and folds the root name and the keyword into small codes; the mode is left alone there,
 * because the internal subset flag is set on the finished node later. SetDocMode then reads the
 * keyword code, the public identifier and the three flags and takes the first rule that fits. The
 * root name and the text of the system identifier have no say in the mode.
 */
#include "html/dom/uDocumentType.h"

#include <algorithm>

#include "foundation/uAsciiCase.h"
#include "html/css/uValueTexts.h"
#include "html/dom/uDocTypeLooseList.h"
#include "html/dom/uHtmlText.h"

namespace {
bool IsAnyOf(QStringView aText, std::initializer_list<QStringView> aCandidates) {
  return std::any_of(aCandidates.begin(), aCandidates.end(),
                     [aText](QStringView candidate) { return SameTextAscii(aText, candidate); });
}

// The XHTML pair gives almost standards on the public identifier alone; for the HTML 4.01 pair the
// presence of a system identifier decides between almost standards and loose.
const QStringView kXHTML10Transitional = u"-//W3C//DTD XHTML 1.0 Transitional//EN";
const QStringView kXHTML10Frameset = u"-//W3C//DTD XHTML 1.0 Frameset//EN";
const QStringView kHTML401Transitional = u"-//W3C//DTD HTML 4.01 Transitional//EN";
const QStringView kHTML401Frameset = u"-//W3C//DTD HTML 4.01 Frameset//EN";
}  // namespace

TDocumentType::TDocumentType(TNode* aOwnerDocument, const QString& aName, const QString& aRootElement,
                             const QString& aSubType, const QString& aPublicId, const QString& aSystemId,
                             bool aHasPublicID, bool aHasSystemID)
    : TNode(aOwnerDocument, aName),
      FRootElement(aRootElement),
      FSubType(aSubType),
      FPublicID(aPublicId),
      FSystemID(aSystemId),
      FHasPublicID(aHasPublicID),
      FHasSystemID(aHasSystemID) {
  // Empty is tested first, so that a missing name gets 0 and does not end up as 4, the code of an
  // unlisted name.
  if (FRootElement.isEmpty()) {
    FRootElementint = 0;
  } else if (SameTextAscii(FRootElement, u"HTML")) {
    FRootElementint = 1;
  } else if (SameTextAscii(FRootElement, u"MATH")) {
    FRootElementint = 2;
  } else if (SameTextAscii(FRootElement, u"SVG")) {
    FRootElementint = 3;
  } else {
    FRootElementint = 4;
  }
  if (FSubType.isEmpty()) {
    FSubTypeint = 0;
  } else if (SameTextAscii(FSubType, u"PUBLIC")) {
    FSubTypeint = 1;
  } else if (SameTextAscii(FSubType, u"SYSTEM")) {
    FSubTypeint = 2;
  } else {
    FSubTypeint = 3;
  }
}

// The order of the rules matters, as several can fit one declaration. HTML 4.01 Transitional with
// a system identifier stops at the second rule (almost standards); without one it falls through to
// the fifth (loose).
void TDocumentType::SetDocMode() {
  const bool html401Loose = IsAnyOf(FPublicID, {kHTML401Transitional, kHTML401Frameset});
  if (FHasDocTypeInternalSubset) {
    // An internal subset outranks everything below, even a Transitional public identifier.
    FDocMode = DOC_MODE_STRICT;
  } else if ((FHasPublicID && IsAnyOf(FPublicID, {kXHTML10Transitional, kXHTML10Frameset})) ||
             (FHasPublicID && FHasSystemID && html401Loose)) {
    FDocMode = DOC_MODE_ALMOST;
  } else if (FSubTypeint == 3) {
    // This has to come before the test for a missing public identifier: a declaration with an
    // unknown keyword and no identifier would otherwise become strict.
    FDocMode = DOC_MODE_LOOSE;
  } else if (!FHasPublicID) {
    // Reached by a bare DOCTYPE and by one with only a system identifier.
    FDocMode = DOC_MODE_STRICT;
  } else if (!FHasSystemID && html401Loose) {
    FDocMode = DOC_MODE_LOOSE;
  } else if (std::any_of(kLooseDocTypePublicIDs.begin(), kLooseDocTypePublicIDs.end(),
                         [this](QStringView id) { return SameTextAscii(FPublicID, id); })) {
    FDocMode = DOC_MODE_LOOSE;
  } else {
    // A public identifier that no rule above names counts as strict.
    FDocMode = DOC_MODE_STRICT;
  }
}

void TDocumentType::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TNode::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Adds to both lists at once, so that a name and its value keep the same index.
  const auto add = [&](const char* aName, const QString& aValue) {
    NamesSL << QLatin1String(aName);
    PropertiesSL << aValue;
  };
  add("DocumentType.RootElement", QuotedStr(FRootElement));
  add("DocumentType.SubType", QuotedStr(FSubType));
  add("DocumentType.PublicID", QuotedStr(FPublicID));
  add("DocumentType.SystemID", QuotedStr(FSystemID));
  add("DocumentType.HasPublicID", BooleanToStr(FHasPublicID));
  add("DocumentType.HasSystemID", BooleanToStr(FHasSystemID));
  add("DocumentType.HasDocTypeInternalSubset", BooleanToStr(FHasDocTypeInternalSubset));
  add("DocumentType.InternalSubset", QuotedStr(FInternalSubset));
  add("DocumentType.RootElementint", DocTypeRootToStr(FRootElementint));
  add("DocumentType.SubTypeint", DocTypeIdKindToStr(FSubTypeint));
  add("DocumentType.DocMode", DocModeToStr(FDocMode));
}
