/*
 * Answers litehtml's questions about fonts, text and page size during a layout. litehtml asks for
 * a font first and gets a handle, which it passes back with each piece of text to be measured. The
 * fonts and the widths already measured stay in the container, so a word repeated in the same font
 * is looked up and not measured again.
 */
#include "LitehtmlPeer.h"

#include <QFont>

namespace {
// Used for both the client rectangle and the media features, so that the two agree on the page's
// height.
constexpr int kViewHeight = 600;
}  // namespace

const char kLitehtmlSheet[] = R"(
html, body, div, p, center, blockquote, ul, ol, dl, dt, dd, h1, h2, h3, h4, h5, h6, pre, hr, form, address { display: block }
head, style, script, title, meta, link { display: none }
li { display: list-item }
table { display: table; border-spacing: 2px } tr { display: table-row }
thead { display: table-header-group } tbody { display: table-row-group } tfoot { display: table-footer-group }
td, th { display: table-cell; padding: 1px } th { font-weight: bold; text-align: center }
caption { display: table-caption; text-align: center } col { display: table-column } colgroup { display: table-column-group }
body { margin: 8px } p { margin: 1em 0 } center { text-align: center } b, strong { font-weight: bold }
h1 { font-size: 2em; margin: .67em 0 } h2 { font-size: 1.5em; margin: .83em 0 } h3 { font-size: 1.17em; margin: 1em 0 }
h4 { margin: 1.33em 0 } h5 { font-size: .83em; margin: 1.67em 0 } h6 { font-size: .67em; margin: 2.33em 0 }
h1, h2, h3, h4, h5, h6 { font-weight: bold }
blockquote, dl, ul, ol { margin: 1em 0 } blockquote { margin-left: 40px; margin-right: 40px }
ul, ol, dd { margin-left: 40px } ol ul, ul ol, ul ul, ol ol { margin-top: 0; margin-bottom: 0 }
pre, tt, code, kbd, samp { font-family: monospace } pre { white-space: pre; margin: 1em 0 }
hr { border: 1px inset; margin: .5em 0 } a { color: #0000ee; text-decoration: underline }
td, th { vertical-align: middle } i, em, var, cite, dfn { font-style: italic }
td > p:first-child, th > p:first-child, body > p:first-child { margin-top: 0 }
td > p:last-child, th > p:last-child { margin-bottom: 0 }
)";

// The handle is the number of fonts after this one is added: the first font gets 1, and 0 stands
// for no font. As delete_font keeps everything, a handle stays valid for the container's life.
litehtml::uint_ptr TMeasuringContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                                    litehtml::font_style italic, unsigned int,
                                                    litehtml::font_metrics* fm) {
  const QString name = QString::fromUtf8(faceName);
  // "mono" is looked for before "sans", so that "DejaVu Sans Mono" gets the fixed-width face.
  // "sans-serif" becomes DejaVu Sans; "serif" and unknown names fall through to DejaVu Serif.
  const QString face = name.contains(QStringLiteral("mono"), Qt::CaseInsensitive) ? QStringLiteral("DejaVu Sans Mono")
                       : name.contains(QStringLiteral("sans"), Qt::CaseInsensitive) ? QStringLiteral("DejaVu Sans")
                                                                                     : QStringLiteral("DejaVu Serif");
  QFont font(face);
  font.setPixelSize(size);
  font.setBold(weight >= 600);
  font.setItalic(italic == litehtml::fontStyleItalic);
  auto measured = std::make_unique<TMeasuredFont>(TMeasuredFont{QFontMetrics(font), {}});
  const QFontMetrics& metrics = measured->Metrics;
  if (fm != nullptr) {
    fm->ascent = metrics.ascent();
    fm->descent = metrics.descent();
    fm->height = metrics.height();
    fm->x_height = metrics.xHeight();
  }
  FFonts.push_back(std::move(measured));
  return static_cast<litehtml::uint_ptr>(FFonts.size());
}

// Needs a handle that create_font of this same container returned; it is turned back into an index
// without a check.
int TMeasuringContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr hFont) {
  TMeasuredFont& font = *FFonts[hFont - 1];
  const QString run = QString::fromUtf8(text);
  // Long runs are measured afresh each time, so the cache holds short words only. The length
  // counts UTF-16 units, not bytes of the UTF-8 text.
  if (run.size() > kLongestKeptRun) return font.Metrics.horizontalAdvance(run);
  const auto known = font.Widths.constFind(run);
  if (known != font.Widths.constEnd()) return known.value();
  const int width = font.Metrics.horizontalAdvance(run);
  font.Widths.insert(run, width);
  return width;
}

void TMeasuringContainer::get_client_rect(litehtml::position& client) const {
  client.x = 0;
  client.y = 0;
  client.width = FWidth;
  client.height = kViewHeight;
}

void TMeasuringContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = media.device_width = FWidth;
  media.height = media.device_height = kViewHeight;
  media.color = 8;
  media.resolution = 96;
}
