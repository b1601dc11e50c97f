#pragma once
// The fields of the three value records of a style, each record as one table
// X(stem, type) in field order, so that the records, their reset and their
// inspector texts come from one place. Types: Font (the font index, 0 unset),
// Color, Text, Number (a value with its value type) and Keyword (a code byte). The
// field of "float" is css_float, since float is a word of the language.
//
// The computed record: the 78 stored properties (a number pair as its _h and _v
// halves) and display_copy, the display as the cascade left it.
#define QUILL_COMPUTED_STYLE_FIELDS(X) \
  X(font_family, Font)                 \
  X(background_color, Color)           \
  X(border_color_bottom, Color)        \
  X(border_color_left, Color)          \
  X(border_color_right, Color)         \
  X(border_color_top, Color)           \
  X(color, Color)                      \
  X(outline_color, Color)              \
  X(background_image, Text)            \
  X(content, Text)                     \
  X(list_style_image, Text)            \
  X(background_position_h, Number)     \
  X(background_position_v, Number)     \
  X(border_spacing_h, Number)          \
  X(border_spacing_v, Number)          \
  X(border_bottom_width, Number)       \
  X(border_left_width, Number)         \
  X(border_right_width, Number)        \
  X(border_top_width, Number)          \
  X(bottom, Number)                    \
  X(font_size, Number)                 \
  X(height, Number)                    \
  X(left, Number)                      \
  X(letter_spacing, Number)            \
  X(line_height, Number)               \
  X(margin_bottom, Number)             \
  X(margin_left, Number)               \
  X(margin_right, Number)              \
  X(margin_top, Number)                \
  X(max_height, Number)                \
  X(max_width, Number)                 \
  X(min_height, Number)                \
  X(min_width, Number)                 \
  X(orphans, Number)                   \
  X(outline_width, Number)             \
  X(opacity, Number)                   \
  X(padding_bottom, Number)            \
  X(padding_left, Number)              \
  X(padding_right, Number)             \
  X(padding_top, Number)               \
  X(right, Number)                     \
  X(text_indent, Number)               \
  X(top, Number)                       \
  X(vertical_align, Number)            \
  X(widows, Number)                    \
  X(width, Number)                     \
  X(word_spacing, Number)              \
  X(zindex, Number)                    \
  X(background_attachment, Keyword)    \
  X(background_repeat, Keyword)        \
  X(border_collapse, Keyword)          \
  X(border_style_bottom, Keyword)      \
  X(border_style_left, Keyword)        \
  X(border_style_right, Keyword)       \
  X(border_style_top, Keyword)         \
  X(caption_side, Keyword)             \
  X(clear, Keyword)                    \
  X(direction, Keyword)                \
  X(display, Keyword)                  \
  X(display_copy, Keyword)             \
  X(empty_cells, Keyword)              \
  X(css_float, Keyword)                \
  X(font_style, Keyword)               \
  X(font_variant, Keyword)             \
  X(font_weight, Keyword)              \
  X(list_style_position, Keyword)      \
  X(list_style_type, Keyword)          \
  X(outline_style, Keyword)            \
  X(overflow_x, Keyword)               \
  X(overflow_y, Keyword)               \
  X(page_break_after, Keyword)         \
  X(page_break_before, Keyword)        \
  X(page_break_inside, Keyword)        \
  X(position, Keyword)                 \
  X(table_layout, Keyword)             \
  X(text_align, Keyword)               \
  X(text_decoration, Keyword)          \
  X(text_transform, Keyword)           \
  X(unicode_bidi, Keyword)             \
  X(visibility, Keyword)               \
  X(white_space, Keyword)

// The used record: the values resolved against the containing block.
#define QUILL_USED_STYLE_FIELDS(X)  \
  X(background_color, Color)        \
  X(background_image, Text)         \
  X(list_style_image, Text)         \
  X(background_position_h, Number)  \
  X(background_position_v, Number)  \
  X(border_spacing_h, Number)       \
  X(border_spacing_v, Number)       \
  X(bottom, Number)                 \
  X(height, Number)                 \
  X(left, Number)                   \
  X(line_height, Number)            \
  X(margin_bottom, Number)          \
  X(margin_left, Number)            \
  X(margin_right, Number)           \
  X(margin_top, Number)             \
  X(max_height, Number)             \
  X(max_width, Number)              \
  X(min_height, Number)             \
  X(min_width, Number)              \
  X(padding_bottom, Number)         \
  X(padding_left, Number)           \
  X(padding_right, Number)          \
  X(padding_top, Number)            \
  X(right, Number)                  \
  X(text_indent, Number)            \
  X(top, Number)                    \
  X(vertical_align, Number)         \
  X(width, Number)                  \
  X(zindex, Number)                 \
  X(background_attachment, Keyword) \
  X(background_repeat, Keyword)     \
  X(border_collapse, Keyword)       \
  X(caption_side, Keyword)          \
  X(clear, Keyword)                 \
  X(empty_cells, Keyword)           \
  X(list_style_position, Keyword)   \
  X(list_style_type, Keyword)       \
  X(overflow_x, Keyword)            \
  X(overflow_y, Keyword)            \
  X(table_layout, Keyword)          \
  X(text_align, Keyword)

// The actual record: whole device pixels.
#define QUILL_ACTUAL_STYLE_FIELDS(X) \
  X(background_position_h)           \
  X(background_position_v)           \
  X(border_bottom_width)             \
  X(border_left_width)               \
  X(border_right_width)              \
  X(border_top_width)                \
  X(height)                          \
  X(letter_spacing)                  \
  X(margin_bottom)                   \
  X(margin_left)                     \
  X(margin_right)                    \
  X(margin_top)                      \
  X(outline_width)                   \
  X(padding_bottom)                  \
  X(padding_left)                    \
  X(padding_right)                   \
  X(padding_top)                     \
  X(text_indent)                     \
  X(width)
