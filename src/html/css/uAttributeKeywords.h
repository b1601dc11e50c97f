#pragma once
// The keyword parsers of presentational HTML attributes (and of the CSS keywords that
// share their words), the FONT size, link types and media lists. Unless a parser says
// "exact", its text is lower-cased (ASCII letters) and compared as a whole, without
// trimming; a text it does not know gives its failure value. Pure; any thread.
#include <QString>
#include <QtGlobal>

#include "html/css/uLinkTypeList.h"

// Media bits of a media set.
constexpr quint32 kMediaBraille = 1;
constexpr quint32 kMediaEmbossed = 2;
constexpr quint32 kMediaHandheld = 4;
constexpr quint32 kMediaPrint = 8;
constexpr quint32 kMediaProjection = 16;
constexpr quint32 kMediaScreen = 32;
constexpr quint32 kMediaSpeech = 64;
constexpr quint32 kMediaTty = 128;
constexpr quint32 kMediaTv = 256;
constexpr quint32 kMediaAll = 511;
constexpr quint32 kMediaInitial = 4096;  // no media given
constexpr quint32 kMediaUnknown = 8192;

// dir; the CSS direction: ltr 1, rtl 2.
quint8 ParseDirAttribute(const QString& aText);
// align of blocks, rules, columns and cells: left 51, right 53, middle and center 52,
// justify 58.
quint8 ParseAlignAttribute(const QString& aText);
// align of TABLE; the CSS text-align: left 51, right 53, center 52, justify 58,
// start 70, end 71.
quint8 ParseTextAlignKeyword(const QString& aText);
// valign: top 56, middle 55, bottom 54, baseline 59.
quint8 ParseVAlignAttribute(const QString& aText);
// align of images and embedded objects: top 56, middle and center 60, bottom and
// baseline 59, left 51, right 53, absbottom 54, absmiddle 55, texttop 62.
quint8 ParseImgAlignAttribute(const QString& aText);
// align of LEGEND: top 56, bottom 54, left 51, right 53.
quint8 ParseLegendAlign(const QString& aText);
// align of CAPTION; the CSS caption-side: top 1, bottom 2.
quint8 ParseCaptionSide(const QString& aText);
// clear of BR; the CSS clear: none 1, left 2, right 3, all and both 4.
quint8 ParseClearAttribute(const QString& aText);
// frame of TABLE: void 1, above 2, below 3, hsides 4, lhs 5, rhs 6, vsides 7, box 8,
// border 9.
quint8 ParseTableFrameAttribute(const QString& aText);
// rules of TABLE: none 1, groups 2, rows 3, cols 4.
quint8 ParseTableRulesAttribute(const QString& aText);
// As ParseTableRulesAttribute with aDefault for any other text ("all" included).
quint8 ParseTableRulesAttributeDef(const QString& aText, quint8 aDefault);
// type of OL, UL, LI, exact: square 1, circle 2, disc 3, I 4, i 5, A 6, a 7, 1 8.
quint8 ParseListTypeAttribute(const QString& aText);
// dataformatas: plaintext 1, html 2.
quint8 ParseDataFormatAsAttribute(const QString& aText);
// shape of A and AREA: default 1, rect 2, circle 3, poly 4; otherwise 1.
quint8 ParseAreaShape(const QString& aText);
// scrolling of FRAME and IFRAME: auto 1, yes 2, no 3; otherwise 1.
quint8 ParseFrameScrolling(const QString& aText);
// direction of MARQUEE: left 1, right 2.
quint8 ParseMarqueeDirection(const QString& aText);
// behavior of MARQUEE: scroll 1, slide 2, alternate 3.
quint8 ParseMarqueeBehavior(const QString& aText);
// loop of MARQUEE: infinite 2147483647, else DigitsToIntMin(text, 0, 0).
qint32 ParseMarqueeLoop(const QString& aText);
// loop of EMBED: true 2147483647, false 1, else DigitsToIntMin(text, 1, 1).
qint32 ParseEmbedLoop(const QString& aText);
// controls of EMBED: volumelever 1, stopbutton 2, pausebutton 3, playbutton 4,
// smallconsole 5, console 6.
quint8 ParseEmbedControls(const QString& aText);
// method of FORM: get 1, post 2.
quint8 ParseFormMethod(const QString& aText);
// type of BUTTON, as input type codes: submit 5, reset 6, button 10.
quint8 ParseButtonType(const QString& aText);

// size of FONT and BASEFONT as a font-size keyword code: "+n" and "-n" give the
// relative codes 110 to 121 ("+0" 122), other numbers the absolute sizes 102 to 108;
// 0 for an empty or unreadable text.
quint8 ParseFontSizeAttribute(const QString& aText);
// Ors the bits of the words of a rel or rev attribute (separated by spaces) into
// aSet; a word the table does not know sets the unknown bit. An empty text leaves
// aSet as it is.
void ParseLinkTypes(const QString& aText, TLinkType& aSet);
// The bit of one medium; "all" 511, the empty word 0, any other word 8192.
quint32 ParseMediaType(const QString& aWord);
// The media set of a comma-separated list; 4096 (initial) for an empty list.
quint32 ParseMediaList(const QString& aText);
