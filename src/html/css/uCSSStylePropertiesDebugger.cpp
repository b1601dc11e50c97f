#include "html/css/uCSSStylePropertiesDebugger.h"

#include "foundation/uCSSLengths.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uValueTexts.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlText.h"

namespace {
// The keyword form of each property stored as a keyword code.
using TKeywordForm = QString (*)(quint8);

TKeywordForm KeywordForm(quint8 aPropertyNumber) {
  switch (aPropertyNumber) {
    case kPropBackgroundAttachment:
      return &BackgroundAttachmentToStr;
    case kPropBackgroundRepeat:
      return &BackgroundRepeatToStr;
    case kPropBorderBottomStyle:
    case kPropBorderLeftStyle:
    case kPropBorderRightStyle:
    case kPropBorderTopStyle:
    case kPropOutlineStyle:
      return &BorderStyleToStr;
    case kPropBorderCollapse:
      return &BorderCollapseToStr;
    case kPropCaptionSide:
      return &CaptionSideToStr;
    case kPropClear:
      return &ClearToStr;
    case kPropDirection:
      return &DirectionToStr;
    case kPropDisplay:
      return &DisplayToStr;
    case kPropEmptyCells:
      return &EmptyCellsToStr;
    case kPropFloat:
      return &CSSFloatToStr;
    case kPropFontStyle:
      return &FontStyleToStr;
    case kPropFontVariant:
      return &FontVariantToStr;
    case kPropFontWeight:
      return &FontWeightToStr;
    case kPropListStylePosition:
      return &ListStylePositionToStr;
    case kPropListStyleType:
      return &ListStyleTypeToStr;
    case kPropOverflowX:
    case kPropOverflowY:
      return &OverflowToStr;
    case kPropPageBreakAfter:
    case kPropPageBreakBefore:
    case kPropPageBreakInside:
      return &PageBreakToStr;
    case kPropPosition:
      return &PositionToStr;
    case kPropTableLayout:
      return &TableLayoutToStr;
    case kPropTextAlign:
      return &TextAlignToStr;
    case kPropTextDecoration:
      return &TextDecorationToStr;
    case kPropTextTransform:
      return &TextTransformToStr;
    case kPropUnicodeBidi:
      return &UnicodeBidiToStr;
    case kPropVisibility:
      return &VisibilityToStr;
    case kPropWhiteSpace:
      return &WhiteSpaceToStr;
    default:
      return nullptr;
  }
}

QString NumberText(quint8 aPropertyNumber, quint8 aValueType, float aValue) {
  switch (aPropertyNumber) {
    case kPropFontSize:
      return FontSizeToStr(aValueType, aValue);
    case kPropVerticalAlign:
      return VerticalAlignToStr(aValueType, aValue);
    case kPropLetterSpacing:
    case kPropLineHeight:
    case kPropWordSpacing:
      return NormalOrLengthToStr(aValueType, aValue);
    default:
      return CSSLengthToStr(aValueType, aValue);
  }
}

QString FontText(qint32 aFontIndex, const TDocument* aDocument) {
  QString name;
  if (aDocument) {
    if (aFontIndex == 0) {
      name = aDocument->DefaultFont;
    } else if (aFontIndex >= 1 && aFontIndex <= aDocument->FontNameList.Count()) {
      name = aDocument->FontNameList[aFontIndex - 1];
    }
  }
  return QuotedStr(name);
}

// The value text of a declaration that is not "inherit"; the empty text for a
// declaration whose class is not that of its property.
QString ValueText(const TCSSStyleProperty& aProperty, const TDocument* aDocument) {
  const quint8 number = aProperty.FPropertyNumber;
  switch (TCSSPorpertiesList::PropertyKind(number)) {
    case TCSSPropertyKind::Byte: {
      const auto* property = dynamic_cast<const TCSSStyleByteProperty*>(&aProperty);
      const TKeywordForm form = KeywordForm(number);
      return property && form ? form(property->FValue) : QString();
    }
    case TCSSPropertyKind::Color: {
      const auto* property = dynamic_cast<const TCSSStyleColorProperty*>(&aProperty);
      return property ? ColorToCSSStr(property->FValue) : QString();
    }
    case TCSSPropertyKind::DoubleType: {
      const auto* property = dynamic_cast<const TCSSStyleDoubleTypeProperty*>(&aProperty);
      return property ? NumberText(number, property->FValueType, property->FValue) : QString();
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
      if (number == kPropContent) return ContentItemToStr(property->FValueType, property->FValue);
      return QuotedStr(property->FValue);
    }
    case TCSSPropertyKind::Integer: {
      const auto* property = dynamic_cast<const TCSSStyleIntegerProperty*>(&aProperty);
      return property ? FontText(property->FValue, aDocument) : QString();
    }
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

TCSSStylePropertiesDebugger::~TCSSStylePropertiesDebugger() { PropList.ClearAndFree(); }

void TCSSStylePropertiesDebugger::GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL,
                                                         const TDocument* aDocumentOgj) const {
  for (int i = 0; i < PropList.Count(); ++i) {
    const TCSSStyleProperty* property = PropList[i];
    if (property == nullptr || !IsStoredProperty(property->FPropertyNumber)) {
      NamesSL.append(QString());
      PropertiesSL.append(QString());
      continue;
    }
    NamesSL.append(TCSSPorpertiesList::PropertyName(property->FPropertyNumber));
    QString value = property->FInherit ? QStringLiteral("inherit") : ValueText(*property, aDocumentOgj);
    if (property->FImportant) value += QStringLiteral(" !important");
    PropertiesSL.append(value);
  }
}
