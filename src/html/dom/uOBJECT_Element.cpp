/*
 * Reads the element's attributes, turns the presentational ones into selected style rules and then
 * starts loading what the element shows. LoadContent decides from the address and the media type
 * between an image, requested from the document's download manager, and an embedded document,
 * handed to FHost; where it returns early, nothing is requested. Both display setters ask
 * IsReplacedNode, whose answer can change once content has arrived.
 */
#include "html/dom/uOBJECT_Element.h"

#include "foundation/uContentType.h"
#include "html/css/uAttributeKeywords.h"
#include "html/document/uDocument.h"
#include "html/document/uImageQueries.h"
#include "html/dom/uHtmlAttribNames.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uReplacedElementRules.h"
#include "html/elements/uTableElementRules.h"
#include "resources/elements/uDocumentResourceRequests.h"

namespace {
constexpr quint8 kObjectImagePriority = 2;

// The media type of a "type" attribute, its parameters left out.
void ParseObjectType(const QString& aText, TContentType& aType) {
  // Reset first, so that an empty or blank text leaves no type from an earlier use. The text
  // "text/html; charset=utf-8" is cut at the semicolon and stored as "text/html".
  aType.Initialize();
  const QString bare = aText.section(u';', 0, 0).trimmed();
  if (!bare.isEmpty()) aType.SetAsString(bare);
}

}  // namespace

QString TOBJECT_Element::GetAttrib_DATA() const { return TrimmedAttribute(*this, kAttrDATA); }
QString TOBJECT_Element::GetAttrib_TYPE() const { return TrimmedAttribute(*this, kAttrTYPE); }
QString TOBJECT_Element::GetAttrib_CLASSID() const { return TrimmedAttribute(*this, kAttrCLASSID); }
QString TOBJECT_Element::GetAttrib_CODEBASE() const { return TrimmedAttribute(*this, kAttrCODEBASE); }
QString TOBJECT_Element::GetAttrib_CODETYPE() const { return TrimmedAttribute(*this, kAttrCODETYPE); }
QString TOBJECT_Element::GetAttrib_USEMAP() const { return TrimmedAttribute(*this, kAttrUSEMAP); }
QString TOBJECT_Element::GetAttrib_STANDBY() const { return TrimmedAttribute(*this, kAttrSTANDBY); }
QString TOBJECT_Element::GetAttrib_DATASRC() const { return TrimmedAttribute(*this, kAttrDATASRC); }
QString TOBJECT_Element::GetAttrib_DATAFLD() const { return TrimmedAttribute(*this, kAttrDATAFLD); }
QString TOBJECT_Element::GetAttrib_ARCHIVE() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrARCHIVE)); }
// Character references are decoded but outer spaces stay; ReadAttributes trims the result before
// it stores it in FName.
QString TOBJECT_Element::GetAttrib_NAME() const { return DecodeCharacterReferences(RawAttribute(*this, kAttrNAME)); }
bool TOBJECT_Element::GetAttrib_DECLARE() const { return HasAttribute(*this, kAttrDECLARE); }
quint8 TOBJECT_Element::GetAttrib_DATAFORMATAS() const {
  return ParseDataFormatAsAttribute(TrimmedAttribute(*this, kAttrDATAFORMATAS, QStringLiteral("plaintext")));
}

void TOBJECT_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TControlElement::ReadAttributes(SelectedRulesList);
  FName = GetAttrib_NAME().trimmed();
  SelectImageBorderRule(*this, SelectedRulesList);
  SelectSpaceRule(*this, SelectedRulesList, kAttrHSPACE);
  SelectSpaceRule(*this, SelectedRulesList, kAttrVSPACE);
  SelectImageAlignRule(*this, SelectedRulesList, false);
  SelectSizeRule(*this, SelectedRulesList, kAttrHEIGHT, 0.0f);
  SelectSizeRule(*this, SelectedRulesList, kAttrWIDTH, 0.0f);
  LoadContent();
}

void TOBJECT_Element::LoadContent() {
  const QString data = GetAttrib_DATA();
  TDocument* const document = OwnerDoc();
  // The download manager is used without a further check below, so a document that has none must
  // be turned away here.
  if (data.isEmpty() || document == nullptr || document->DownloadManager == nullptr) return;
  TContentType type;
  ParseObjectType(GetAttrib_TYPE(), type);
  bool image = false;
  if (type.NoneMIMEType()) {
    // Without a type a data address says what it holds; any other address is taken
    // for a document.
    if (data.startsWith(QStringLiteral("data:"), Qt::CaseInsensitive)) {
      // The media type of a data address ends at its first parameter or at the comma.
      TContentType held;
      // For "data:image/png;base64,AAAA" mid(5) drops the scheme, the section before the comma is
      // "image/png;base64", and ParseObjectType cuts that to "image/png".
      ParseObjectType(data.mid(5).section(u',', 0, 0), held);
      // A data address that holds something other than an image is loaded as a document only if
      // the "type" attribute says so; without that attribute it ends here.
      if (!held.ImageMIMEType()) return;
      image = true;
    }
  } else if (type.ImageMIMEType()) {
    image = true;
  } else if (!type.HTMLMIMEType() && type.AsString() != u"application/xhtml+xml") {
    // Any other type would need a plug-in, which is never started: the fallback shows.
    return;
  }
  if (image) {
    const TURI* const base = document->GetBaseURI();
    TResourceElement* element = nullptr;
    (void)document->DownloadManager->LoadImage(data, base, base, document, kObjectImagePriority, false, false, element,
                                               Style->FCo_IsInLineModifier);
    // The element comes back through the reference argument, not through the ignored return value.
    // It may not have its contents yet, and until it has them GetHasImage stays false.
    ImageElement = AsImageElement(element);
    return;
  }
  FHost.LoadSource(data, type.AsString());
}

// Until an image has contents or a document is usable, the display value takes the ordinary
// control path, because the fallback children are what is laid out.
void TOBJECT_Element::SetSpecifiedDisplayProperties(quint8 aDisplay) {
  if (IsReplacedNode()) {
    SetReplacedSpecifiedDisplay(*this, aDisplay);
  } else {
    TControlElement::SetSpecifiedDisplayProperties(aDisplay);
  }
}

void TOBJECT_Element::SetComputedDisplayProperties(quint8 aDisplay) {
  if (IsReplacedNode()) {
    SetReplacedComputedDisplay(*this, aDisplay);
  } else {
    TControlElement::SetComputedDisplayProperties(aDisplay);
  }
}
