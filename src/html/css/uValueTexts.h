#pragma once
// Text forms of the engine's stored values, as the DOM inspector and the style and
// rule texts print them. A code that a form does not list gives the empty text
// unless the form says otherwise. Lengths are written by CSSLengthToStr of the
// foundation (four decimals at most, the user's decimal separator). Pure apart from
// reading the user's locale; any thread.
#include <QString>
#include <QtGlobal>

#include "foundation/uRecordTypes.h"
#include "html/css/uLinkTypeList.h"

struct TRect;

// "none", "transparent", "invert", "link" and "body_color" for the special codes;
// otherwise the first colour name with that value, else "rgb(r, g, b)" in decimal.
QString ColorToCSSStr(TColor aColor);

// Keyword codes of the style values, one form per property.
QString BackgroundAttachmentToStr(quint8 aCode);
QString BackgroundRepeatToStr(quint8 aCode);
QString BorderCollapseToStr(quint8 aCode);
// Code 5 is "single": the engine's border style in the place of "double".
QString BorderStyleToStr(quint8 aCode);
QString CaptionSideToStr(quint8 aCode);
QString ClearToStr(quint8 aCode);
QString DirectionToStr(quint8 aCode);
QString DisplayToStr(quint8 aCode);
QString EmptyCellsToStr(quint8 aCode);
QString CSSFloatToStr(quint8 aCode);
QString FontStyleToStr(quint8 aCode);
QString FontVariantToStr(quint8 aCode);
QString FontWeightToStr(quint8 aCode);
QString ListStylePositionToStr(quint8 aCode);
QString ListStyleTypeToStr(quint8 aCode);
QString OverflowToStr(quint8 aCode);
// page-break-after, -before and -inside alike.
QString PageBreakToStr(quint8 aCode);
QString PositionToStr(quint8 aCode);
QString TableLayoutToStr(quint8 aCode);
QString TextAlignToStr(quint8 aCode);
QString TextTransformToStr(quint8 aCode);
QString UnicodeBidiToStr(quint8 aCode);
QString VisibilityToStr(quint8 aCode);
QString WhiteSpaceToStr(quint8 aCode);
// Keyword codes stand in the value type of these three; any other value type is a
// length, written with its number.
QString VerticalAlignToStr(quint8 aCode, float aNumber);
QString FontSizeToStr(quint8 aCode, float aNumber);
// letter-spacing, word-spacing and line-height: 100 "normal", or a length.
QString NormalOrLengthToStr(quint8 aCode, float aNumber);
// One item of "content": 3 the text in single quotes, 4 "url(text)", 5
// "counters(text)", 6 "attr(text)", the others keywords.
QString ContentItemToStr(quint8 aKind, const QString& aText);

// The form of a stored property's keyword code (text-decoration's bit set
// included); empty for a property that stores no keyword code.
QString PropertyKeywordToStr(quint8 aPropertyNumber, quint8 aCode);
// The form of a stored property's number: font-size, vertical-align, letter-spacing,
// word-spacing and line-height with their keywords, every other one as a length.
QString PropertyNumberToStr(quint8 aPropertyNumber, quint8 aValueType, float aValue);

// Bit sets: 16 "none", else "underline", "overline", "line-through", "blink" joined
// by commas.
QString TextDecorationToStr(quint8 aSet);
// 4096 "initial", 511 "all", else the media names in bit order joined by commas; the
// unknown-medium bit is not written.
QString MediaTypesToStr(quint32 aSet);
// The words of the set's members joined by commas; the unknown bit is not written.
QString LinkTypesToStr(TLinkType aSet);

// "(left, top, right, bottom)".
QString RectToStr(const TRect& aRect);
// Document mode: 0 "ALMOST", 1 "STRICT", 2 "LOOSE".
QString DocModeToStr(quint8 aMode);
// Root element of a document type: 1 "HTML", 2 "MATH", 3 "SVG".
QString DocTypeRootToStr(quint8 aKind);
// Kind of a document type's identifiers: 1 "PUBLIC", 2 "SYSTEM".
QString DocTypeIdKindToStr(quint8 aKind);
// 1 "text" to 10 "button", the codes of ParseInputType.
QString InputTypeToStr(qint32 aCode);
// "[idle]", "[processing]", "[ok]", "[error]"; "[unknown]" for any other state.
QString ResourceStateToStr(qint32 aState);
QString FrameScrollingToStr(qint32 aCode);
QString TableRulesToStr(qint32 aCode);
// "unknown" for a type the forms do not list.
QString TableColumnTypeToStr(qint32 aType);
QString TableRowTypeToStr(qint32 aType);
// "lowest" to "highest"; "unknown!!!" for any other priority.
QString PriorityToStr(qint32 aPriority);
