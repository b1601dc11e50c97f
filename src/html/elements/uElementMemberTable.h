#pragma once
// The member table of the element classes: one row per tag number 1 to 100, in the
// order and with the words of the tag rows (uHtmlTagNames.h), as
// X(number, word, base, predicates, first rule type, last rule type, direction rule).
//
// - base: the class the tag's class derives from;
// - predicates: the frame's answers a new element of the class gives, as a sum of the
//   letters of uElementMembers.h (B block, N inline-block, R replaced, E empty,
//   I ignored, C childless, F writes RTF of its own); IFRAME and OBJECT are
//   childless (OBJECT also replaced) only while they show a sub-document or an image,
//   which a new element does not;
// - first and last rule type: the fixed user-agent rules the class registers (0 and 0
//   for none);
// - direction rule: whether its ReadAttributes begins with the dir attribute's rule.
//
// The element of an unlisted tag (102) and the generated box (103) have rows of their
// own in uElementMembers.cpp.
#define QUILL_ELEMENT_MEMBERS(X)                                  \
  X(1, A, TControlElement, 0, 16, 16, 1)                          \
  X(2, ABBR, TElement, 0, 17, 17, 1)                              \
  X(3, ACRONYM, TElement, 0, 18, 18, 1)                           \
  X(4, ADDRESS, TElement, B, 19, 19, 1)                           \
  X(5, APPLET, TElement, R, 0, 0, 0)                              \
  X(6, AREA, TControlElement, E | I | C, 20, 20, 1)               \
  X(7, B, TElement, F, 28, 28, 1)                                 \
  X(8, BASE, TElement, E | C, 21, 21, 0)                          \
  X(9, BASEFONT, TElement, E | C, 22, 22, 0)                      \
  X(10, BDO, TElement, 0, 0, 0, 1)                                \
  X(11, BIG, TElement, 0, 23, 23, 1)                              \
  X(12, BLOCKQUOTE, TElement, B, 24, 24, 1)                       \
  X(13, BODY, TDocRoot_Element, B, 25, 25, 1)                     \
  X(14, BR, TElement, E | C | F, 0, 0, 0)                         \
  X(15, BUTTON, TControlElement, N | R, 26, 27, 1)                \
  X(16, CAPTION, TElement, B, 29, 29, 1)                          \
  X(17, CENTER, TElement, B, 30, 30, 1)                           \
  X(18, CITE, TElement, 0, 31, 31, 1)                             \
  X(19, CODE, TElement, 0, 32, 32, 1)                             \
  X(20, COL, TTableColElement, B | E | C, 33, 33, 1)              \
  X(21, COLGROUP, TTableColElement, B, 34, 34, 1)                 \
  X(22, DD, TElement, B, 35, 35, 1)                               \
  X(23, DEL, TElement, 0, 36, 36, 1)                              \
  X(24, DFN, TElement, 0, 37, 37, 1)                              \
  X(25, DIR, TListElement, B, 38, 38, 1)                          \
  X(26, DIV, TElement, B | F, 39, 39, 1)                          \
  X(27, DL, TElement, B, 40, 40, 1)                               \
  X(28, DT, TElement, B, 41, 41, 1)                               \
  X(29, EM, TElement, 0, 42, 42, 1)                               \
  X(30, EMBED, TElement, R | E | C, 0, 0, 1)                      \
  X(31, FIELDSET, TElement, B, 43, 43, 1)                         \
  X(32, FONT, TElement, F, 0, 0, 1)                               \
  X(33, FORM, TElement, B, 44, 45, 1)                             \
  X(34, FRAME, TFrameView, B | E | C, 47, 47, 0)                  \
  X(35, FRAMESET, TFrameView, B, 46, 46, 0)                       \
  X(36, H1, TElement, B, 48, 48, 1)                               \
  X(37, H2, TElement, B, 49, 49, 1)                               \
  X(38, H3, TElement, B, 50, 50, 1)                               \
  X(39, H4, TElement, B, 51, 51, 1)                               \
  X(40, H5, TElement, B, 52, 52, 1)                               \
  X(41, H6, TElement, B, 53, 53, 1)                               \
  X(42, HEAD, TElement, I | C, 54, 54, 1)                         \
  X(43, HR, TElement, B | E | C, 55, 55, 1)                       \
  X(44, HTML, TDocRoot_Element, B | F, 56, 56, 1)                 \
  X(45, I, TElement, F, 70, 70, 1)                                \
  X(46, IFRAME, TElement, R, 57, 57, 0)                           \
  X(47, IMG, TElement, R | E | C, 0, 0, 1)                        \
  X(48, INPUT, TControlElement, N | R | E | C, 58, 67, 1)         \
  X(49, INS, TElement, 0, 68, 68, 1)                              \
  X(50, ISINDEX, TElement, B | R | E | C, 69, 69, 0)              \
  X(51, KBD, TElement, 0, 71, 71, 1)                              \
  X(52, LABEL, TElement, 0, 0, 0, 1)                              \
  X(53, LEGEND, TElement, B, 72, 72, 1)                           \
  X(54, LI, TElement, B | F, 74, 75, 1)                           \
  X(55, LINK, TElement, E | C, 76, 76, 1)                         \
  X(56, LISTING, TElement, B, 73, 73, 1)                          \
  X(57, MAP, TElement, B, 77, 77, 1)                              \
  X(58, MARQUEE, TElement, N, 78, 78, 1)                          \
  X(59, MENU, TListElement, B, 79, 79, 1)                         \
  X(60, META, TElement, E | I | C, 80, 80, 1)                     \
  X(61, MULTICOL, TElement, B, 81, 81, 0)                         \
  X(62, NOBR, TElement, 0, 82, 82, 0)                             \
  X(63, NOEMBED, TElement, 0, 0, 0, 0)                            \
  X(64, NOFRAMES, TElement, B | I, 84, 84, 1)                     \
  X(65, NOSCRIPT, TElement, B, 0, 0, 1)                           \
  X(66, OBJECT, TControlElement, 0, 0, 0, 1)                      \
  X(67, OL, TListElement, B, 86, 86, 1)                           \
  X(68, OPTGROUP, TSelectChildElement, B, 87, 87, 1)              \
  X(69, OPTION, TSelectChildElement, B, 88, 88, 1)                \
  X(70, P, TElement, B, 92, 92, 1)                                \
  X(71, PARAM, TElement, E | C, 89, 89, 0)                        \
  X(72, PLAINTEXT, TElement, B, 90, 90, 1)                        \
  X(73, PRE, TElement, B, 91, 91, 1)                              \
  X(74, Q, TElement, 0, 93, 94, 1)                                \
  X(75, S, TElement, F, 106, 106, 1)                              \
  X(76, SAMP, TElement, 0, 95, 95, 1)                             \
  X(77, SCRIPT, TElement, I | C, 96, 96, 0)                       \
  X(78, SELECT, TControlElement, N | R | C, 97, 99, 1)            \
  X(79, SMALL, TElement, 0, 100, 100, 1)                          \
  X(80, SPAN, TElement, 0, 0, 0, 1)                               \
  X(81, STRIKE, TElement, 0, 101, 101, 1)                         \
  X(82, STRONG, TElement, 0, 102, 102, 1)                         \
  X(83, STYLE, TElement, I | C, 103, 103, 1)                      \
  X(84, SUB, TElement, 0, 104, 104, 1)                            \
  X(85, SUP, TElement, 0, 105, 105, 1)                            \
  X(86, TABLE, TElement, B, 107, 108, 1)                          \
  X(87, TBODY, TTableSectionElement, B, 109, 109, 1)              \
  X(88, TD, TTableCellElement, B, 110, 110, 1)                    \
  X(89, TEXTAREA, TControlElement, N | R | C, 111, 112, 1)        \
  X(90, TFOOT, TTableSectionElement, B, 113, 113, 1)              \
  X(91, TH, TTableCellElement, B, 114, 114, 1)                    \
  X(92, THEAD, TTableSectionElement, B, 115, 115, 1)              \
  X(93, TITLE, TElement, 0, 116, 116, 1)                          \
  X(94, TR, TElement, B, 117, 117, 1)                             \
  X(95, TT, TElement, 0, 118, 118, 1)                             \
  X(96, U, TElement, F, 120, 120, 1)                              \
  X(97, UL, TListElement, B | F, 119, 119, 1)                     \
  X(98, VAR, TElement, 0, 121, 121, 1)                            \
  X(99, WBR, TElement, E | C, 0, 0, 0)                            \
  X(100, XMP, TElement, B, 122, 122, 1)
