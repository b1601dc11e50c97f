#pragma once
// The 78 properties that the engine stores, in ascending property number, as
// X(number, stem, kind, has score accessor): the stem names the value field(s) of
// the specified style (a number pair has the fields stem_h and stem_v) and its
// stem_imp, stem_inh and stem_sco accessors; the kind says how a declaration's value
// is copied into it (Keyword: a code byte, Color, Text, Number, Pair: two numbers,
// Font: a font index). The field of "float" is css_float, since float is a word of
// the language. Made once from the engine's property list.
#define QUILL_SPECIFIED_STYLE_PROPERTIES(X) \
  X(2, background_attachment, Keyword, 1)   \
  X(3, background_color, Color, 1)          \
  X(4, background_image, Text, 1)           \
  X(5, background_position, Pair, 1)        \
  X(6, background_repeat, Keyword, 1)       \
  X(9, border_color_bottom, Color, 1)       \
  X(10, border_style_bottom, Keyword, 1)    \
  X(11, border_bottom_width, Number, 1)     \
  X(12, border_collapse, Keyword, 1)        \
  X(15, border_color_left, Color, 1)        \
  X(16, border_style_left, Keyword, 1)      \
  X(17, border_left_width, Number, 1)       \
  X(19, border_color_right, Color, 1)       \
  X(20, border_style_right, Keyword, 1)     \
  X(21, border_right_width, Number, 1)      \
  X(22, border_spacing, Pair, 1)            \
  X(25, border_color_top, Color, 1)         \
  X(26, border_style_top, Keyword, 1)       \
  X(27, border_top_width, Number, 1)        \
  X(29, bottom, Number, 1)                  \
  X(30, caption_side, Keyword, 1)           \
  X(31, clear, Keyword, 1)                  \
  X(33, color, Color, 1)                    \
  X(34, content, Text, 1)                   \
  X(41, direction, Keyword, 1)              \
  X(42, display, Keyword, 1)                \
  X(44, empty_cells, Keyword, 1)            \
  X(45, css_float, Keyword, 1)              \
  X(47, font_family, Font, 1)               \
  X(48, font_size, Number, 1)               \
  X(49, font_style, Keyword, 1)             \
  X(50, font_variant, Keyword, 1)           \
  X(51, font_weight, Keyword, 1)            \
  X(52, height, Number, 1)                  \
  X(53, left, Number, 1)                    \
  X(54, letter_spacing, Number, 1)          \
  X(55, line_height, Number, 1)             \
  X(57, list_style_image, Text, 1)          \
  X(58, list_style_position, Keyword, 1)    \
  X(59, list_style_type, Keyword, 1)        \
  X(61, margin_bottom, Number, 1)           \
  X(62, margin_left, Number, 1)             \
  X(63, margin_right, Number, 1)            \
  X(64, margin_top, Number, 1)              \
  X(65, max_height, Number, 1)              \
  X(66, max_width, Number, 1)               \
  X(67, min_height, Number, 1)              \
  X(68, min_width, Number, 1)               \
  X(69, opacity, Number, 1)                 \
  X(70, orphans, Number, 1)                 \
  X(72, outline_color, Color, 1)            \
  X(73, outline_style, Keyword, 1)          \
  X(74, outline_width, Number, 1)           \
  X(76, overflow_x, Keyword, 0)             \
  X(77, overflow_y, Keyword, 0)             \
  X(79, padding_bottom, Number, 1)          \
  X(80, padding_left, Number, 1)            \
  X(81, padding_right, Number, 1)           \
  X(82, padding_top, Number, 1)             \
  X(83, page_break_after, Keyword, 1)       \
  X(84, page_break_before, Keyword, 1)      \
  X(85, page_break_inside, Keyword, 1)      \
  X(92, position, Keyword, 1)               \
  X(95, right, Number, 1)                   \
  X(102, table_layout, Keyword, 1)          \
  X(103, text_align, Keyword, 1)            \
  X(104, text_decoration, Keyword, 1)       \
  X(105, text_indent, Number, 1)            \
  X(106, text_transform, Keyword, 1)        \
  X(107, top, Number, 1)                    \
  X(108, unicode_bidi, Keyword, 1)          \
  X(109, vertical_align, Number, 1)         \
  X(110, visibility, Keyword, 1)            \
  X(113, white_space, Keyword, 1)           \
  X(114, widows, Number, 1)                 \
  X(115, width, Number, 1)                  \
  X(116, word_spacing, Number, 1)           \
  X(117, zindex, Number, 1)
