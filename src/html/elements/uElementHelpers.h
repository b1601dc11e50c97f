#pragma once
// What several element classes share: reading an attribute by its number, the fixed
// rules that name the document's monospace font, the RTF words around an element's
// content, and the display of an empty element that takes no table role.
#include <QString>
#include <QtGlobal>

#include "foundation/uFastList.h"
#include "html/dom/uHtmlAttribNames.h"

class TElement;
class TFontDim;
class TNode;
class TSelectedRule;
class TNodeExt;
struct TRTFConversionInfo;

// The attribute numbers by the words of the attribute table: kAttrCITE is 25.
#define QUILL_ATTRIBUTE_NUMBER(Number, Word, Name) constexpr qint32 kAttr##Word = Number;
QUILL_HTML_ATTRIBUTES(QUILL_ATTRIBUTE_NUMBER)
#undef QUILL_ATTRIBUTE_NUMBER

// The attribute of that number, trimmed; aDefault when the element lacks it.
QString TrimmedAttribute(const TNode& aNode, qint32 aNumber, const QString& aDefault = QString());
// The attribute of that number as written; empty when the element lacks it.
QString RawAttribute(const TNode& aNode, qint32 aNumber);
// Whether the element has the attribute of that number, whatever its value.
bool HasAttribute(const TNode& aNode, qint32 aNumber);

// The fixed rule of aRuleType whose font-family is the document's monospace font:
// found by its type, or, when the document's font list holds that font, built,
// registered and selected. Without the font nothing is registered, so the next
// element of the tag tries again.
void SelectMonospaceUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType);

// The fixed rule of aRuleType whose selector holds the condition that the element
// has the attribute aName (any value), selected for aElement.
void SelectConditionalTableUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, qint32 aRuleType,
                                  const QString& aName);

// The text-align code of an align attribute: -internal-left, -internal-center
// (center and middle), -internal-right or justify; 0 for any other word.
quint8 AlignAttributeTextAlign(const QString& aText);
// The rule tag[align="value as written"] { text-align } of aElement's trimmed align
// attribute, selected; without the attribute nothing, and for a word the align table
// lacks a rule only when aUnknownToo (its text-align has no value).
void SelectAlignUARule(TElement& aElement, TFastList<TSelectedRule>& SelectedRulesList, bool aUnknownToo);

// The RTF of an element that writes aOpen before its content and aClose after it,
// when it is rendered and has children; nothing otherwise.
void ConvertWrappedToRTF(TElement& aElement, TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim,
                         const char* aOpen, const char* aClose);

// The RTF of P, the headings and BLOCKQUOTE: their content, then "\par " when a
// paragraph is open, so that the paragraphs of a quoted mail stay apart.
void ConvertParagraphToRTF(TElement& aElement, TRTFConversionInfo& aRTFConversionInfo, TFontDim& aFontDim);

// aAddress resolved against the base address of aElement's document; as written
// when the document has no base address.
QString ResolveDocumentAddress(const TElement& aElement, const QString& aAddress);

// The display of BASE, BASEFONT, LINK, META, AREA and PARAM: block, list-item,
// inline-block, none and inline as the element base sets them, with every table
// display taken as block and inline-table as inline-block.
quint8 EmptyElementDisplay(quint8 aDisplay);
