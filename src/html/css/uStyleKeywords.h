#pragma once
// The keyword codes by name, as the style stages read them from the value records:
// the same numbers the declaration reader writes (uCSSKeywordTables.h holds their
// texts). 0 is unset everywhere.
#include <QtGlobal>

#include "html/css/uStyleValues.h"

// display (and display_copy)
constexpr quint8 kDisplayBlock = 1;
constexpr quint8 kDisplayInline = 2;
constexpr quint8 kDisplayListItem = 3;
constexpr quint8 kDisplayTableRowGroup = 4;
constexpr quint8 kDisplayTableHeaderGroup = 5;
constexpr quint8 kDisplayTableFooterGroup = 6;
constexpr quint8 kDisplayTableRow = 7;
constexpr quint8 kDisplayTableColumnGroup = 8;
constexpr quint8 kDisplayTableColumn = 9;
constexpr quint8 kDisplayTableCell = 10;
constexpr quint8 kDisplayTableCaption = 11;
constexpr quint8 kDisplayInlineBlock = 12;
constexpr quint8 kDisplayRunIn = 13;
constexpr quint8 kDisplayCompact = 14;
constexpr quint8 kDisplayMarker = 15;
constexpr quint8 kDisplayTable = 16;
constexpr quint8 kDisplayInlineTable = 17;
constexpr quint8 kDisplayNone = 18;

// position: kPositionStatic ... kPositionFixed (uStyleValues.h)

// float
constexpr quint8 kFloatNone = 4;
constexpr quint8 kFloatLeft = 51;
constexpr quint8 kFloatRight = 53;

// clear
constexpr quint8 kClearNone = 1;
constexpr quint8 kClearLeft = 2;
constexpr quint8 kClearRight = 3;
constexpr quint8 kClearBoth = 4;

// overflow_x, overflow_y
constexpr quint8 kOverflowVisible = 1;
constexpr quint8 kOverflowHidden = 2;
constexpr quint8 kOverflowScroll = 3;
constexpr quint8 kOverflowAuto = 4;

// visibility
constexpr quint8 kVisibilityVisible = 1;
constexpr quint8 kVisibilityHidden = 2;
constexpr quint8 kVisibilityCollapse = 3;

// white_space
constexpr quint8 kWhiteSpaceNormal = 1;
constexpr quint8 kWhiteSpacePre = 2;
constexpr quint8 kWhiteSpaceNowrap = 3;
constexpr quint8 kWhiteSpacePreWrap = 4;
constexpr quint8 kWhiteSpacePreLine = 5;

// text_align
constexpr quint8 kTextAlignLeft = 51;
constexpr quint8 kTextAlignCenter = 52;
constexpr quint8 kTextAlignRight = 53;
constexpr quint8 kTextAlignJustify = 58;
constexpr quint8 kTextAlignInternalLeft = 66;
constexpr quint8 kTextAlignInternalRight = 67;
constexpr quint8 kTextAlignInternalCenter = 68;
constexpr quint8 kTextAlignInternalStart = 69;
constexpr quint8 kTextAlignStart = 70;
constexpr quint8 kTextAlignEnd = 71;

// vertical_align, in the value type (kVerticalAlignSub and the others in
// uStyleValues.h)
constexpr quint8 kVerticalAlignBottom = 54;
constexpr quint8 kVerticalAlignMiddle = 55;
constexpr quint8 kVerticalAlignTop = 56;
// The "middle" and "center" of the align attribute of images and objects.
constexpr quint8 kVerticalAlignAbsMiddle = 60;
constexpr quint8 kVerticalAlignTextTop = 62;
constexpr quint8 kVerticalAlignTextBottom = 65;

// text_transform
constexpr quint8 kTextTransformCapitalize = 1;
constexpr quint8 kTextTransformUppercase = 2;
constexpr quint8 kTextTransformLowercase = 3;
constexpr quint8 kTextTransformNone = 4;

// text_decoration: a set; the value kTextDecorationNone alone is none
constexpr quint8 kTextDecorationUnderline = 1;
constexpr quint8 kTextDecorationOverline = 2;
constexpr quint8 kTextDecorationLineThrough = 4;
constexpr quint8 kTextDecorationBlink = 8;
constexpr quint8 kTextDecorationNone = 16;

// font_style, font_variant, font_weight (5 to 13: the weights 100 to 900)
constexpr quint8 kFontStyleNormal = 1;
constexpr quint8 kFontStyleItalic = 2;
constexpr quint8 kFontStyleOblique = 3;
constexpr quint8 kFontVariantNormal = 1;
constexpr quint8 kFontVariantSmallCaps = 2;
constexpr quint8 kFontWeightNormal = 1;
constexpr quint8 kFontWeightBold = 2;
constexpr quint8 kFontWeightBolder = 3;
constexpr quint8 kFontWeightLighter = 4;
constexpr quint8 kFontWeight100 = 5;
constexpr quint8 kFontWeight900 = 13;

// font_size, in the value type: 101 xx-small to 108 xxx-large, the HTML sizes "+1"
// to "+6" (110 to 115), "-1" to "-6" (116 to 121) and "0" (122)
constexpr quint8 kFontSizeXXSmall = 101;
constexpr quint8 kFontSizeMedium = 104;
constexpr quint8 kFontSizeXXXLarge = 108;
constexpr quint8 kFontSizePlus1 = 110;
constexpr quint8 kFontSizeMinus1 = 116;
constexpr quint8 kFontSizeZero = 122;
constexpr quint8 kFontSizeLarger = 123;
constexpr quint8 kFontSizeSmaller = 124;

// letter_spacing, word_spacing, line_height, in the value type
constexpr quint8 kSpacingNormal = 100;
// border widths and outline_width, in the value type
constexpr quint8 kBorderWidthThin = 100;
constexpr quint8 kBorderWidthMedium = 101;
constexpr quint8 kBorderWidthThick = 102;

// border_style_*, outline_style
constexpr quint8 kBorderStyleNone = 1;
constexpr quint8 kBorderStyleDotted = 2;
constexpr quint8 kBorderStyleDashed = 3;
constexpr quint8 kBorderStyleSolid = 4;
constexpr quint8 kBorderStyleSingle = 5;
constexpr quint8 kBorderStyleGroove = 6;
constexpr quint8 kBorderStyleRidge = 7;
constexpr quint8 kBorderStyleInset = 8;
constexpr quint8 kBorderStyleOutset = 9;
constexpr quint8 kBorderStyleInput = 10;
constexpr quint8 kBorderStyleButton = 11;
constexpr quint8 kBorderStyleHidden = 12;

// border_collapse
constexpr quint8 kBorderCollapseCollapse = 1;
constexpr quint8 kBorderCollapseSeparate = 2;

// background_repeat, background_attachment
constexpr quint8 kBackgroundRepeat = 1;
constexpr quint8 kBackgroundRepeatX = 2;
constexpr quint8 kBackgroundRepeatY = 3;
constexpr quint8 kBackgroundNoRepeat = 4;
constexpr quint8 kBackgroundScroll = 1;
constexpr quint8 kBackgroundFixed = 2;

// background_image, list_style_image and content: their value types are those of
// uCSSValueGrammars.h (kImageNone, kImageURL, kContentNone, ...).

// list_style_type, list_style_position
constexpr quint8 kListStyleSquare = 1;
constexpr quint8 kListStyleCircle = 2;
constexpr quint8 kListStyleDisc = 3;
constexpr quint8 kListStyleUpperRoman = 4;
constexpr quint8 kListStyleLowerRoman = 5;
constexpr quint8 kListStyleUpperAlpha = 6;
constexpr quint8 kListStyleLowerAlpha = 7;
constexpr quint8 kListStyleDecimal = 8;
constexpr quint8 kListStyleDecimalLeadingZero = 9;
constexpr quint8 kListStyleGeorgian = 10;
constexpr quint8 kListStyleArmenian = 11;
constexpr quint8 kListStyleLowerGreek = 12;
constexpr quint8 kListStyleNone = 13;
constexpr quint8 kListStyleInside = 1;
constexpr quint8 kListStyleOutside = 2;

// table_layout, caption_side, empty_cells
constexpr quint8 kTableLayoutAuto = 1;
constexpr quint8 kTableLayoutFixed = 2;
constexpr quint8 kCaptionSideTop = 1;
constexpr quint8 kCaptionSideBottom = 2;
constexpr quint8 kCaptionSideLeft = 3;
constexpr quint8 kCaptionSideRight = 4;
constexpr quint8 kEmptyCellsShow = 1;
constexpr quint8 kEmptyCellsHide = 2;

// direction, unicode_bidi
constexpr quint8 kDirectionLtr = 1;
constexpr quint8 kDirectionRtl = 2;
constexpr quint8 kUnicodeBidiNormal = 1;
constexpr quint8 kUnicodeBidiEmbed = 2;
constexpr quint8 kUnicodeBidiOverride = 3;

// page_break_after, page_break_before, page_break_inside
constexpr quint8 kPageBreakAuto = 1;
constexpr quint8 kPageBreakAlways = 2;
constexpr quint8 kPageBreakAvoid = 3;
constexpr quint8 kPageBreakLeft = 4;
constexpr quint8 kPageBreakRight = 5;

// The colour codes beside real colours: uColorList.h.

// The engine's tolerance: a length or number of at most this magnitude is zero.
constexpr float kLayoutEpsilon = 0.015f;
