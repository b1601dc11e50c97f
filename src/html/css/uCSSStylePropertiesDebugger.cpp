/*
 * Turns the owned declaration list into two parallel lists of text, names and values. For each
 * entry the property number is looked up in the property table, whose kind decides which
 * declaration class to expect and which formatter writes the value. Inherit and important are
 * handled outside that choice, as they apply to a declaration of whatever kind.
 */
#include "html/css/uCSSStylePropertiesDebugger.h"

#include "foundation/uCSSLengths.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uValueTexts.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"

namespace {
// The value text of a declaration that is not "inherit"; the empty text for a
// declaration whose class is not that of its property.
QString ValueText(const TCSSStyleProperty& aProperty, const TDocument* aDocument) {
  const quint8 number = aProperty.FPropertyNumber;
  switch (TCSSPorpertiesList::PropertyKind(number)) {
    case TCSSPropertyKind::Byte: {
      const auto* property = dynamic_cast<const TCSSStyleByteProperty*>(&aProperty);
      return property ? PropertyKeywordToStr(number, property->FValue) : QString();
    }
    case TCSSPropertyKind::Color: {
      const auto* property = dynamic_cast<const TCSSStyleColorProperty*>(&aProperty);
      return property ? ColorToCSSStr(property->FValue) : QString();
    }
    case TCSSPropertyKind::DoubleType: {
      const auto* property = dynamic_cast<const TCSSStyleDoubleTypeProperty*>(&aProperty);
      return property ? PropertyNumberToStr(number, property->FValueType, property->FValue) : QString();
    }
    case TCSSPropertyKind::DoubleDoubleType: {
      const auto* property = dynamic_cast<const TCSSStyleDoubleDoubleTypeProperty*>(&aProperty);
      if (!property) return {};
      return CSSLengthToStr(property->FValueHType, property->FValueH) + u' ' +
             CSSLengthToStr(property->FValueVType, property->FValueV);
    }
    case TCSSPropertyKind::StringType: {
      const auto* property = dynamic_cast<const TCSSStyleStringTypeProperty*>(&aProperty);
      if (!property) return {};
      // Only content lets its value type choose the written form; for the other properties of this
      // kind the type is dropped and the string is quoted.
      if (number == kPropContent) return ContentItemToStr(property->FValueType, property->FValue);
      return QuotedStr(property->FValue);
    }
    case TCSSPropertyKind::Integer: {
      const auto* property = dynamic_cast<const TCSSStyleIntegerProperty*>(&aProperty);
      return property ? FontIndexToQuotedName(property->FValue, aDocument) : QString();
    }
    // GetAllPropertiesAsText filters these kinds out through IsStoredProperty first, so they get
    // here only by a direct call.
    case TCSSPropertyKind::Shorthand:
    case TCSSPropertyKind::Ignored:
      break;
  }
  return {};
}

bool IsStoredProperty(quint8 aPropertyNumber) {
  const TCSSPropertyKind kind = TCSSPorpertiesList::PropertyKind(aPropertyNumber);
  return kind != TCSSPropertyKind::Shorthand && kind != TCSSPropertyKind::Ignored;
}
}  // namespace

QString FontIndexToQuotedName(qint32 aFontIndex, const TDocument* aDocument) {
  QString name;
  if (aDocument) {
    if (aFontIndex <= 0) {
      name = aDocument->DefaultFont;
    } else if (aFontIndex <= aDocument->FontNameList.Count()) {
      // Indexes count from 1: with two names, index 2 reads entry 1, while index 3 matches no
      // branch and leaves the name empty.
      name = aDocument->FontNameList[aFontIndex - 1];
    }
  }
  return QuotedStr(name);
}

TCSSStylePropertiesDebugger::~TCSSStylePropertiesDebugger() { PropList.ClearAndFree(); }

void TCSSStylePropertiesDebugger::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL,
                                                         const TDocument* aDocumentOgj) const {
  for (int i = 0; i < PropList.Count(); ++i) {
    const TCSSStyleProperty* property = PropList[i];
    if (property == nullptr || !IsStoredProperty(property->FPropertyNumber)) {
      // The blank pair keeps line i of this call's output matched to PropList[i]; skipping the
      // entry would shift the later lines.
      NamesSL.append(QString());
      PropertiesSL.append(QString());
      continue;
    }
    NamesSL.append(TCSSPorpertiesList::PropertyName(property->FPropertyNumber));
    // The inherit flag is tested first, so the value fields of an inherit declaration are not
    // read.
    QString value = property->FInherit ? QStringLiteral("inherit") : ValueText(*property, aDocumentOgj);
    if (property->FImportant) value += QStringLiteral(" !important");
    PropertiesSL.append(value);
  }
}
