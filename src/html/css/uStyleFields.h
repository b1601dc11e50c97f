#pragma once
// The fields of the three value records of a style, each record as one table
// F(stem, type) in field order, so that the records, their reset and their
// inspector texts come from one place. Types: Font (the font index, 0 unset),
// Color, Text, Number (a value with its value type) and Keyword (a code byte). The
// field of "float" is css_float, since float is a word of the language.
//
// The computed record: the 78 stored properties (a number pair as its _h and _v
// halves) and display_copy, the display as the cascade left it.
#define QUILL_COMPUTED_STYLE_FIELDS(F) \
  F(font_family, Font)                 \
  F(background_color, Color)           \
  F(border_color_bottom, Color)        \
  F(border_color_left, Color)          \
  F(border_color_right, Color)         \
  F(border_color_top, Color)           \
  F(color, Color)                      \
  F(outline_color, Color)              \
  F(background_image, Text)            \
  F(content, Text)                     \
  F(list_style_image, Text)            \
  F(background_position_h, Number)     \
  F(background_position_v, Number)     \
  F(border_spacing_h, Number)          \
  F(border_spacing_v, Number)          \
  F(border_bottom_width, Number)       \
  F(border_left_width, Number)         \
  F(border_right_width, Number)        \
  F(border_top_width, Number)          \
  F(bottom, Number)                    \
  F(font_size, Number)                 \
  F(height, Number)                    \
  F(left, Number)                      \
  F(letter_spacing, Number)            \
  F(line_height, Number)               \
  F(margin_bottom, Number)             \
  F(margin_left, Number)               \
  F(margin_right, Number)              \
  F(margin_top, Number)                \
  F(max_height, Number)                \
  F(max_width, Number)                 \
  F(min_height, Number)                \
  F(min_width, Number)                 \
  F(orphans, Number)                   \
  F(outline_width, Number)             \
  F(opacity, Number)                   \
  F(padding_bottom, Number)            \
  F(padding_left, Number)              \
  F(padding_right, Number)             \
  F(padding_top, Number)               \
  F(right, Number)                     \
  F(text_indent, Number)               \
  F(top, Number)                       \
  F(vertical_align, Number)            \
  F(widows, Number)                    \
  F(width, Number)                     \
  F(word_spacing, Number)              \
  F(zindex, Number)                    \
  F(background_attachment, Keyword)    \
  F(background_repeat, Keyword)        \
  F(border_collapse, Keyword)          \
  F(border_style_bottom, Keyword)      \
  F(border_style_left, Keyword)        \
  F(border_style_right, Keyword)       \
  F(border_style_top, Keyword)         \
  F(caption_side, Keyword)             \
  F(clear, Keyword)                    \
  F(direction, Keyword)                \
  F(display, Keyword)                  \
  F(display_copy, Keyword)             \
  F(empty_cells, Keyword)              \
  F(css_float, Keyword)                \
  F(font_style, Keyword)               \
  F(font_variant, Keyword)             \
  F(font_weight, Keyword)              \
  F(list_style_position, Keyword)      \
  F(list_style_type, Keyword)          \
  F(outline_style, Keyword)            \
  F(overflow_x, Keyword)               \
  F(overflow_y, Keyword)               \
  F(page_break_after, Keyword)         \
  F(page_break_before, Keyword)        \
  F(page_break_inside, Keyword)        \
  F(position, Keyword)                 \
  F(table_layout, Keyword)             \
  F(text_align, Keyword)               \
  F(text_decoration, Keyword)          \
  F(text_transform, Keyword)           \
  F(unicode_bidi, Keyword)             \
  F(visibility, Keyword)               \
  F(white_space, Keyword)

// The used record: the values resolved against the containing block.
#define QUILL_USED_STYLE_FIELDS(F)  \
  F(background_color, Color)        \
  F(background_image, Text)         \
  F(list_style_image, Text)         \
  F(background_position_h, Number)  \
  F(background_position_v, Number)  \
  F(border_spacing_h, Number)       \
  F(border_spacing_v, Number)       \
  F(bottom, Number)                 \
  F(height, Number)                 \
  F(left, Number)                   \
  F(line_height, Number)            \
  F(margin_bottom, Number)          \
  F(margin_left, Number)            \
  F(margin_right, Number)           \
  F(margin_top, Number)             \
  F(max_height, Number)             \
  F(max_width, Number)              \
  F(min_height, Number)             \
  F(min_width, Number)              \
  F(padding_bottom, Number)         \
  F(padding_left, Number)           \
  F(padding_right, Number)          \
  F(padding_top, Number)            \
  F(right, Number)                  \
  F(text_indent, Number)            \
  F(top, Number)                    \
  F(vertical_align, Number)         \
  F(width, Number)                  \
  F(zindex, Number)                 \
  F(background_attachment, Keyword) \
  F(background_repeat, Keyword)     \
  F(border_collapse, Keyword)       \
  F(caption_side, Keyword)          \
  F(clear, Keyword)                 \
  F(empty_cells, Keyword)           \
  F(list_style_position, Keyword)   \
  F(list_style_type, Keyword)       \
  F(overflow_x, Keyword)            \
  F(overflow_y, Keyword)            \
  F(table_layout, Keyword)          \
  F(text_align, Keyword)

// The actual record: whole device pixels.
#define QUILL_ACTUAL_STYLE_FIELDS(F) \
  F(background_position_h)           \
  F(background_position_v)           \
  F(border_bottom_width)             \
  F(border_left_width)               \
  F(border_right_width)              \
  F(border_top_width)                \
  F(height)                          \
  F(letter_spacing)                  \
  F(margin_bottom)                   \
  F(margin_left)                     \
  F(margin_right)                    \
  F(margin_top)                      \
  F(outline_width)                   \
  F(padding_bottom)                  \
  F(padding_left)                    \
  F(padding_right)                   \
  F(padding_top)                     \
  F(text_indent)                     \
  F(width)
