/*
 * Takes the media and type of an embedded style sheet from its attributes and hands the element to
 * the registered reader if the type is accepted. ReadAttributes only adds rules; ReadStyle is what
 * fills media and StyleType.
 */
#include "html/elements/uSTYLE_Element.h"

#include <QStringList>

#include "html/css/uAttributeKeywords.h"
#include "html/css/uValueTexts.h"
#include "html/dom/uHtmlLog.h"
#include "html/dom/uHtmlText.h"
#include "html/elements/uElementHelpers.h"
#include "html/elements/uElementUADeclarations.h"
#include "html/elements/uStyleSheetReader.h"

void TSTYLE_Element::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL) const {
  TElement::GetAllPropertiesAsText(NamesSL, PropertiesSL);
  // Names and values are matched by position, so both lists must grow by the same rows in the same
  // order.
  NamesSL << QStringLiteral("media") << QStringLiteral("StyleType");
  PropertiesSL << MediaTypesToStr(media) << QuotedStr(StyleType);
}

void TSTYLE_Element::ReadAttributes(TFastList<TSelectedRule>& SelectedRulesList) {
  TElement::ReadAttributes(SelectedRulesList);
  SelectTableUARule(*this, SelectedRulesList, 103);
}

bool TSTYLE_Element::MustImportStyle() const {
  return StyleType.isEmpty() || StyleType.compare(u"text/css", Qt::CaseInsensitive) == 0;
}

void TSTYLE_Element::ReadStyle() {
  media = ParseMediaList(TrimmedAttribute(*this, kAttrMEDIA));
  StyleType = TrimmedAttribute(*this, kAttrTYPE);
  // MustImportStyle reads StyleType, so the type has to be stored before this test.
  if (!MustImportStyle()) return;
  TStyleSheetReader* const reader = RegisteredStyleSheetReader();
  if (reader == nullptr) {
    qCWarning(lcHtml) << "No style-sheet reader is registered; a STYLE element stays unread.";
    return;
  }
  reader->ReadStyle(*this);
}
