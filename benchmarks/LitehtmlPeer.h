#pragma once
// litehtml 0.6 as the engine's peer, for the table page's benchmark and the
// whole-process runs: a container that measures text with the DejaVu faces
// through Qt and draws nothing, and the master style sheet litehtml is given.
#include <litehtml.h>

#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

// The classic display of blocks, lists and tables, its margins, sizes and fonts,
// and the engine's rules for paragraphs at the edges of cells: without a sheet
// litehtml lays every element out inline.
extern const char kLitehtmlSheet[];

// Text is measured a word at a time, as litehtml hands it over, with
// QFontMetrics::horizontalAdvance of a font made once per face, size and style;
// words up to 64 characters are kept per font.
class TMeasuringContainer : public litehtml::document_container {
 public:
  explicit TMeasuringContainer(int aWidth) : FWidth(aWidth) {}
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int, litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) override;
  void draw_text(litehtml::uint_ptr, const litehtml::tchar_t*, litehtml::uint_ptr, litehtml::web_color,
                 const litehtml::position&) override {}
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const litehtml::tchar_t* get_default_font_name() const override { return "DejaVu Serif"; }
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
  void load_image(const litehtml::tchar_t*, const litehtml::tchar_t*, bool) override {}
  void get_image_size(const litehtml::tchar_t*, const litehtml::tchar_t*, litehtml::size& sz) override {
    sz.width = 0;
    sz.height = 0;
  }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override {}
  void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&, bool) override {}
  void set_caption(const litehtml::tchar_t*) override {}
  void set_base_url(const litehtml::tchar_t*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const litehtml::tchar_t*, const litehtml::element::ptr&) override {}
  void set_cursor(const litehtml::tchar_t*) override {}
  void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture = "";
  }

 private:
  static constexpr qsizetype kLongestKeptRun = 64;
  struct TMeasuredFont {
    QFontMetrics Metrics;
    QHash<QString, int> Widths;
  };
  int FWidth;
  std::vector<std::unique_ptr<TMeasuredFont>> FFonts;
};
