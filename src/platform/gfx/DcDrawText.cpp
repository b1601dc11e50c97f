// DrawTextW: prefixes, line breaks, word wrapping, tabs, ellipsis, alignment
// and clipping of formatted text.
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/gfx/DeviceContext.h"

namespace gfx {
namespace {

const QString kEllipsis = QStringLiteral("...");

// One line of text; Marks flags the characters drawn underlined (the ones an
// ampersand prefixed).
struct TTextLine {
  QString Text;
  // Has one entry for each UTF-16 unit of Text. Code that shortens or extends Text must do the
  // same here, since the underline loop in DrawTextW indexes both together.
  std::vector<bool> Marks;

  TTextLine Mid(int from, int count) const {
    TTextLine part{Text.mid(from, count), {}};
    // Sized from the extracted text and not from count, because QString::mid returns less when
    // count runs past the end.
    part.Marks.assign(Marks.begin() + from, Marks.begin() + from + int(part.Text.size()));
    return part;
  }
};

// "&File" becomes "File" with the F marked, and "A&&B" becomes "A&B" with no mark. A lone
// ampersand at the end disappears.
TTextLine StripPrefixes(const QString& text, UINT format) {
  TTextLine line;
  if (format & DT_NOPREFIX) {
    line.Text = text;
    line.Marks.assign(std::size_t(text.size()), false);
    return line;
  }
  bool marked = false;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == u'&' && !marked) {
      if (i + 1 < text.size() && text.at(i + 1) == u'&') {
        line.Text += c;
        line.Marks.push_back(false);
        ++i;
      } else {
        marked = true;
      }
      continue;
    }
    line.Text += c;
    // DT_HIDEPREFIX still removes the ampersand and only suppresses the underline.
    line.Marks.push_back(marked && !(format & DT_HIDEPREFIX));
    marked = false;
  }
  return line;
}

std::vector<TTextLine> SplitParagraphs(const TTextLine& all, UINT format) {
  std::vector<TTextLine> lines;
  // Line breaks are dropped without a space in their place, so "a\r\nb" becomes "ab", and there is
  // always exactly one line.
  if (format & DT_SINGLELINE) {
    TTextLine line;
    for (int i = 0; i < all.Text.size(); ++i) {
      if (all.Text.at(i) == u'\r' || all.Text.at(i) == u'\n') continue;
      line.Text += all.Text.at(i);
      line.Marks.push_back(all.Marks[std::size_t(i)]);
    }
    lines.push_back(line);
    return lines;
  }
  int start = 0;
  // Runs one step past the last character so that the end of the text closes the last paragraph.
  // Text that ends in a break therefore gets an empty last line: "a\n" gives "a" and "".
  for (int i = 0; i <= all.Text.size(); ++i) {
    if (i < all.Text.size() && all.Text.at(i) != u'\r' && all.Text.at(i) != u'\n') continue;
    lines.push_back(all.Mid(start, i - start));
    // CR followed by LF is one break; either one alone is a break as well.
    if (i + 1 < all.Text.size() && all.Text.at(i) == u'\r' && all.Text.at(i + 1) == u'\n') ++i;
    start = i + 1;
  }
  return lines;
}

class TMeasure {
 public:
  TMeasure(const QFont& font, UINT format)
      : FMetrics(font), FTabs((format & DT_EXPANDTABS) != 0), FTabWidth(std::max(1, 8 * FMetrics.averageCharWidth())) {}

  // Width of text[0, count), tabs advancing to the next stop when expanded.
  int Width(const QString& text, int count = -1) const {
    const QString part = count < 0 ? text : text.left(count);
    if (!FTabs) return FMetrics.horizontalAdvance(part);
    int x = 0;
    const QStringList pieces = part.split(u'\t');
    for (int i = 0; i < pieces.size(); ++i) {
      x += FMetrics.horizontalAdvance(pieces.at(i));
      // A tab always advances, even from a stop: with stops every 40 pixels, 25 goes to 40 and 40
      // goes to 80.
      if (i + 1 < pieces.size()) x = (x / FTabWidth + 1) * FTabWidth;
    }
    return x;
  }
  bool Tabs() const { return FTabs; }
  int TabWidth() const { return FTabWidth; }
  const QFontMetrics& Metrics() const { return FMetrics; }

 private:
  // Must stay declared before FTabWidth, whose initialiser reads it. The tab width is kept at 1 or
  // more because Width divides by it.
  QFontMetrics FMetrics;
  bool FTabs;
  int FTabWidth;
};

// Breaks at spaces; a word wider than the line stands alone on its line.
// Spaces that start a wrapped line are dropped, those of the first line kept.
std::vector<TTextLine> WrapLine(const TTextLine& line, int maxWidth, const TMeasure& measure) {
  std::vector<TTextLine> out;
  const QString& text = line.Text;
  const int n = int(text.size());
  int pos = 0;
  bool first = true;
  while (true) {
    if (!first)
      while (pos < n && text.at(pos) == u' ') ++pos;
    // The first pass is exempt, so an empty paragraph still yields one empty line and keeps its
    // height. Later, a rest made up of spaces yields nothing.
    if (pos >= n && !first) break;
    int end = pos;
    int probe = pos;
    while (probe < n) {
      // Each probe takes the spaces before a word together with the word, so the measured width
      // includes the gap.
      int wordStart = probe;
      while (wordStart < n && text.at(wordStart) == u' ') ++wordStart;
      int wordEnd = wordStart;
      while (wordEnd < n && text.at(wordEnd) != u' ') ++wordEnd;
      if (wordEnd == wordStart) break;
      const bool fits = measure.Width(text.mid(pos, wordEnd - pos)) <= maxWidth;
      // A word that does not fit ends the line unless it is the first one there; then it is taken
      // whole, which also guarantees progress. With room for five equal characters, "aa bbbbbbbb
      // c" becomes "aa", "bbbbbbbb" and "c".
      if (!fits && end != pos) break;
      end = wordEnd;
      probe = wordEnd;
      if (!fits) break;
    }
    out.push_back(line.Mid(pos, end - pos));
    first = false;
    pos = end;
    if (pos >= n) break;
  }
  return out;
}

void CutWithEllipsis(TTextLine& line, int maxWidth, const TMeasure& measure) {
  if (measure.Width(line.Text) <= maxWidth) return;
  // If not even the dots fit, the text is emptied and the dots are added all the same, so the
  // result can be wider than maxWidth.
  while (!line.Text.isEmpty() && measure.Width(line.Text + kEllipsis) > maxWidth) {
    // A surrogate pair is removed as a whole so that no half character remains.
    const int cut = line.Text.size() >= 2 && line.Text.back().isLowSurrogate() ? 2 : 1;
    line.Text.chop(cut);
    line.Marks.resize(line.Marks.size() - std::size_t(cut));
  }
  line.Text += kEllipsis;
  line.Marks.resize(line.Marks.size() + std::size_t(kEllipsis.size()), false);
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

}  // namespace

int TDeviceContext::DrawTextW(const QString& text, TRect& rect, UINT format) {
  const bool measureOnly = (format & DT_CALCRECT) != 0;
  QImage* image = Surface();
  // Measuring needs no surface, so only real drawing fails without one.
  if (image == nullptr && !measureOnly) return 0;
  if (text.isEmpty()) {
    if (measureOnly) {
      rect.Right = rect.Left;
      rect.Bottom = rect.Top;
    }
    return 0;
  }

  const QFont font = TextFont();
  const TMeasure measure(font, format);
  const QFontMetrics& fm = measure.Metrics();
  const int lineHeight = fm.ascent() + fm.descent() + ((format & DT_EXTERNALLEADING) ? std::max(0, fm.leading()) : 0);
  const int boxWidth = rect.Right - rect.Left;
  const int boxHeight = rect.Bottom - rect.Top;

  std::vector<TTextLine> lines;
  // Prefixes are removed before splitting and wrapping, so ampersands that are not shown add
  // nothing to the measured widths.
  for (const TTextLine& paragraph : SplitParagraphs(StripPrefixes(text, format), format)) {
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE)) {
      for (TTextLine& wrapped : WrapLine(paragraph, boxWidth, measure)) lines.push_back(std::move(wrapped));
    } else {
      lines.push_back(paragraph);
    }
  }
  if (format & DT_END_ELLIPSIS)
    for (TTextLine& line : lines) CutWithEllipsis(line, boxWidth, measure);

  const qint64 textHeight = qint64(lineHeight) * qint64(lines.size());
  int top = rect.Top;
  // Vertical alignment applies to single-line text only; several lines start at the top of the
  // rectangle.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = rect.Top + (boxHeight - lineHeight) / 2;
    else if (format & DT_BOTTOM)
      top = rect.Bottom - lineHeight;
  }
  // The result runs from the rectangle's top to the bottom of the text. With top 10, box height 30
  // and line height 16, centred text starts at 17 and the answer is 7 + 16 = 23.
  const int answer = int(std::min<qint64>(textHeight + (top - rect.Top), 1 << 30));

  if (measureOnly) {
    int widest = 0;
    for (const TTextLine& line : lines) widest = std::max(widest, measure.Width(line.Text));
    // The rectangle is fitted to the widest line and may grow or shrink. Vertical alignment plays
    // no part in the measured height.
    rect.Right = rect.Left + widest;
    rect.Bottom = int(std::min<qint64>(qint64(rect.Top) + textHeight, 1 << 30));
    return int(std::min<qint64>(textHeight, 1 << 30));
  }

  // From here on in surface pixels.
  const QPoint shift = Shift();
  const TRect box{rect.Left + shift.x(), rect.Top + shift.y(), rect.Right + shift.x(), rect.Bottom + shift.y()};
  top += shift.y();
  QPainter painter(image);
  // DT_NOCLIP replaces the text rectangle by the whole surface as the area given to ClipFor.
  painter.setClipRegion(format & DT_NOCLIP ? ClipFor(image->rect())
                                           : ClipFor(BoundedRect(box.Left, box.Top, boxWidth, boxHeight)));
  painter.setFont(font);
  if (format & DT_RTLREADING) painter.setLayoutDirection(Qt::RightToLeft);
  const QColor ink = ToQColor(FState.TextColor);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const qint64 y = qint64(top) + qint64(i) * lineHeight;
    // Lines run downwards, so the first one below the surface ends the loop, while one above it is
    // only skipped.
    if (y > image->height()) break;
    if (y + lineHeight < 0) continue;
    const TTextLine& line = lines[i];
    const int width = measure.Width(line.Text);
    int x = box.Left;
    if (format & DT_CENTER)
      x = box.Left + (boxWidth - width) / 2;
    else if (format & DT_RIGHT)
      x = box.Right - width;
    // Only the width of the text itself is backed, not the whole box.
    if (FState.BkMode == OPAQUE) painter.fillRect(BoundedRect(x, y, width, lineHeight), ToQColor(FState.BkColor));
    painter.setPen(ink);
    const int baseline = int(y) + fm.ascent();
    if (measure.Tabs()) {
      // Repeats the tab arithmetic of TMeasure::Width. The two must agree, as the alignment and
      // the underlines below use Width.
      int pen = 0;
      const QStringList pieces = line.Text.split(u'\t');
      for (int p = 0; p < pieces.size(); ++p) {
        painter.drawText(QPoint(x + pen, baseline), pieces.at(p));
        pen += fm.horizontalAdvance(pieces.at(p));
        if (p + 1 < pieces.size()) pen = (pen / measure.TabWidth() + 1) * measure.TabWidth();
      }
    } else {
      painter.drawText(QPoint(x, baseline), line.Text);
    }
    for (int c = 0; c < line.Text.size(); ++c) {
      if (!line.Marks[std::size_t(c)]) continue;
      // The underline spans the difference between the widths of the text up to and including the
      // character, so tabs and the preceding characters are counted in.
      const int from = measure.Width(line.Text, c);
      const int to = measure.Width(line.Text, c + 1);
      painter.fillRect(QRect(x + from, baseline + 1, std::max(1, to - from), 1), ink);
    }
  }
  return answer;
}

}  // namespace gfx
