/*
 * Keeps the number, the identifier word and the name of each attribute together in one macro
 * table, and expands it here into an array that leads from a number to its name. Further tables
 * can be made from the same rows by passing another macro, so that they cannot drift apart. The
 * array takes its order from the position of the rows and not from the numbers written in them, so
 * the two must agree. The opposite way, from a name to its number, goes through THtmlAttribList,
 * whose 0 for an unknown name meets the empty entry at index 0 here.
 */
#pragma once
// The attributes the engine knows, one row per attribute number from 1 to 148:
// X(number, upper-case word of the class name, name). The numbers follow the
// alphabetical order of the names except "datasrc" (41), which stands before
// "datafld" (42), "dataformatas" (43) and "datapagesize" (44). Made once from the
// engine's attribute list.
#include <QStringView>
#include <QtGlobal>
#include <array>

// Calls X once per row with nothing between the calls, so X has to bring its own separator, as the
// comma in QUILL_ATTRIBUTE_NAME does. The word is a bare token that can be pasted into an
// identifier, which is why it drops the hyphen: HTTPEQUIV for "http-equiv". The name must stay a
// plain string literal, as it is joined to a u"" prefix below. Keep the rows ascending and without
// gaps: if rows 41 and 42 changed places, index 41 would name "datafld". Since "datasrc" stands
// out of order, a binary search by name over these rows would miss entries.
#define QUILL_HTML_ATTRIBUTES(X)              \
  X(1, ABBR, "abbr")                          \
  X(2, ACCEPT, "accept")                      \
  X(3, ACCEPTCHARSET, "accept-charset")       \
  X(4, ACCESSKEY, "accesskey")                \
  X(5, ACTION, "action")                      \
  X(6, ALIGN, "align")                        \
  X(7, ALINK, "alink")                        \
  X(8, ALT, "alt")                            \
  X(9, ARCHIVE, "archive")                    \
  X(10, AUTOSTART, "autostart")               \
  X(11, AXIS, "axis")                         \
  X(12, BACKGROUND, "background")             \
  X(13, BEHAVIOR, "behavior")                 \
  X(14, BGCOLOR, "bgcolor")                   \
  X(15, BORDER, "border")                     \
  X(16, BORDERCOLOR, "bordercolor")           \
  X(17, BORDERCOLORDARK, "bordercolordark")   \
  X(18, BORDERCOLORLIGHT, "bordercolorlight") \
  X(19, CELLPADDING, "cellpadding")           \
  X(20, CELLSPACING, "cellspacing")           \
  X(21, CHAR, "char")                         \
  X(22, CHAROFF, "charoff")                   \
  X(23, CHARSET, "charset")                   \
  X(24, CHECKED, "checked")                   \
  X(25, CITE, "cite")                         \
  X(26, CLASS, "class")                       \
  X(27, CLASSID, "classid")                   \
  X(28, CLEAR, "clear")                       \
  X(29, CODE, "code")                         \
  X(30, CODEBASE, "codebase")                 \
  X(31, CODETYPE, "codetype")                 \
  X(32, COLOR, "color")                       \
  X(33, COLS, "cols")                         \
  X(34, COLSPAN, "colspan")                   \
  X(35, COMPACT, "compact")                   \
  X(36, CONTENT, "content")                   \
  X(37, CONTROLLER, "controller")             \
  X(38, CONTROLS, "controls")                 \
  X(39, COORDS, "coords")                     \
  X(40, DATA, "data")                         \
  X(41, DATASRC, "datasrc")                   \
  X(42, DATAFLD, "datafld")                   \
  X(43, DATAFORMATAS, "dataformatas")         \
  X(44, DATAPAGESIZE, "datapagesize")         \
  X(45, DATETIME, "datetime")                 \
  X(46, DECLARE, "declare")                   \
  X(47, DEFER, "defer")                       \
  X(48, DIR, "dir")                           \
  X(49, DIRECTION, "direction")               \
  X(50, DISABLED, "disabled")                 \
  X(51, ENCTYPE, "enctype")                   \
  X(52, ENDTIME, "endtime")                   \
  X(53, EVENT, "event")                       \
  X(54, FACE, "face")                         \
  X(55, FOR, "for")                           \
  X(56, FRAME, "frame")                       \
  X(57, FRAMEBORDER, "frameborder")           \
  X(58, GUTTER, "gutter")                     \
  X(59, HEADERS, "headers")                   \
  X(60, HEIGHT, "height")                     \
  X(61, HIDDEN, "hidden")                     \
  X(62, HREF, "href")                         \
  X(63, HREFLANG, "hreflang")                 \
  X(64, HSPACE, "hspace")                     \
  X(65, HTTPEQUIV, "http-equiv")              \
  X(66, ID, "id")                             \
  X(67, ISMAP, "ismap")                       \
  X(68, LABEL, "label")                       \
  X(69, LANG, "lang")                         \
  X(70, LANGUAGE, "language")                 \
  X(71, LEFTMARGIN, "leftmargin")             \
  X(72, LINK, "link")                         \
  X(73, LONGDESC, "longdesc")                 \
  X(74, LOOP, "loop")                         \
  X(75, MARGINHEIGHT, "marginheight")         \
  X(76, MARGINWIDTH, "marginwidth")           \
  X(77, MASTERSOUND, "mastersound")           \
  X(78, MAXLENGTH, "maxlength")               \
  X(79, MEDIA, "media")                       \
  X(80, METHOD, "method")                     \
  X(81, MULTIPLE, "multiple")                 \
  X(82, NAME, "name")                         \
  X(83, NOHREF, "nohref")                     \
  X(84, NORESIZE, "noresize")                 \
  X(85, NOSHADE, "noshade")                   \
  X(86, NOWRAP, "nowrap")                     \
  X(87, OBJECT, "object")                     \
  X(88, ONBLUR, "onblur")                     \
  X(89, ONCHANGE, "onchange")                 \
  X(90, ONCLICK, "onclick")                   \
  X(91, ONDBLCLICK, "ondblclick")             \
  X(92, ONFOCUS, "onfocus")                   \
  X(93, ONKEYDOWN, "onkeydown")               \
  X(94, ONKEYPRESS, "onkeypress")             \
  X(95, ONKEYUP, "onkeyup")                   \
  X(96, ONLOAD, "onload")                     \
  X(97, ONMOUSEDOWN, "onmousedown")           \
  X(98, ONMOUSEMOVE, "onmousemove")           \
  X(99, ONMOUSEOUT, "onmouseout")             \
  X(100, ONMOUSEOVER, "onmouseover")          \
  X(101, ONMOUSEUP, "onmouseup")              \
  X(102, ONRESET, "onreset")                  \
  X(103, ONSELECT, "onselect")                \
  X(104, ONSUBMIT, "onsubmit")                \
  X(105, ONUNLOAD, "onunload")                \
  X(106, PLAYCOUNT, "playcount")              \
  X(107, PLUGINSPACE, "pluginspace")          \
  X(108, PLUGINURL, "pluginurl")              \
  X(109, PROFILE, "profile")                  \
  X(110, PROMPT, "prompt")                    \
  X(111, READONLY, "readonly")                \
  X(112, REL, "rel")                          \
  X(113, REV, "rev")                          \
  X(114, ROWS, "rows")                        \
  X(115, ROWSPAN, "rowspan")                  \
  X(116, RULES, "rules")                      \
  X(117, SCHEME, "scheme")                    \
  X(118, SCOPE, "scope")                      \
  X(119, SCROLLAMOUNT, "scrollamount")        \
  X(120, SCROLLDELAY, "scrolldelay")          \
  X(121, SCROLLING, "scrolling")              \
  X(122, SELECTED, "selected")                \
  X(123, SHAPE, "shape")                      \
  X(124, SIZE, "size")                        \
  X(125, SPAN, "span")                        \
  X(126, SRC, "src")                          \
  X(127, STANDBY, "standby")                  \
  X(128, START, "start")                      \
  X(129, STARTTIME, "starttime")              \
  X(130, STYLE, "style")                      \
  X(131, SUMMARY, "summary")                  \
  X(132, TABINDEX, "tabindex")                \
  X(133, TARGET, "target")                    \
  X(134, TEXT, "text")                        \
  X(135, TITLE, "title")                      \
  X(136, TOPMARGIN, "topmargin")              \
  X(137, TYPE, "type")                        \
  X(138, USEMAP, "usemap")                    \
  X(139, VALIGN, "valign")                    \
  X(140, VALUE, "value")                      \
  X(141, VALUETYPE, "valuetype")              \
  X(142, VERSION, "version")                  \
  X(143, VLINK, "vlink")                      \
  X(144, VOLUME, "volume")                    \
  X(145, VSPACE, "vspace")                    \
  X(146, WIDTH, "width")                      \
  X(147, WRAP, "wrap")                        \
  X(148, XMLNS, "xmlns")

// Has to equal the number of rows above, as it sizes the array below. A row added without raising
// it gives 150 initializers for 149 entries and does not compile; raising it without a row
// compiles, but leaves an empty name at the end. The leading u"" takes index 0, so an attribute
// number is used as the index without subtracting 1: row 6 expands to u"" "align", which the
// compiler joins into one UTF-16 literal at index 6. The macro ignores its number and word. An
// index above 148 lies outside the array.
constexpr qint32 kAttributeCount = 148;

// Index 1 to 148: the name of that attribute number; index 0 is empty.
inline constexpr std::array<QStringView, kAttributeCount + 1> kAttributeNames{
    {u"",
#define QUILL_ATTRIBUTE_NAME(Number, Word, Name) u"" Name,
     QUILL_HTML_ATTRIBUTES(QUILL_ATTRIBUTE_NAME)
#undef QUILL_ATTRIBUTE_NAME
    }};
