/*
 * Gives the nodes of the tree their shared behaviour in both passes. In processing, ProcessText
 * feeds the font and colour tables or stores the running record on the node. In conversion,
 * WriteHTMLTags compares that record with the state of the text before it, writes tags where they
 * differ and gathers the text as bytes. The shared TConvertingInfo holds these bytes, the previous
 * state and the stack of open elements. The bytes belong to the previous state, so they must be
 * flushed before a tag is written or their code page changes.
 */
#include "editors/rtf/uRTFNode.h"

#include <algorithm>

#include "editors/rtf/uRTFDocument.h"
#include "editors/rtf/uRTFGroup.h"
#include "editors/rtf/uRTFText.h"
#include "foundation/uFontConstants.h"
#include "foundation/uCodePageConverter.h"
#include "foundation/uTextHelpers.h"

namespace {
// One constant record serves all nodes that stored none, so they need no allocation.
const TProcessingInfo& InitialProcessingInfo() {
  static const TProcessingInfo initial;
  return initial;
}

// Quotes a value for a single-quoted attribute.
QString Quoted(const QString& aValue) { return u'\'' + EscapeAttributeValue(aValue) + u'\''; }

// Without a default label the compiler can warn when an element is added to the enum but not here.
QLatin1StringView ClosingTag(THTMLElement aElement) {
  switch (aElement) {
    case THTMLElement::UL: return QLatin1StringView("</ul>");
    case THTMLElement::LI: return QLatin1StringView("</li>");
    case THTMLElement::DIV: return QLatin1StringView("</div>");
    case THTMLElement::Font: return QLatin1StringView("</font>");
    case THTMLElement::S: return QLatin1StringView("</s>");
    case THTMLElement::U: return QLatin1StringView("</u>");
    case THTMLElement::I: return QLatin1StringView("</i>");
    case THTMLElement::B: return QLatin1StringView("</b>");
    case THTMLElement::Table: return QLatin1StringView("</table>");
    case THTMLElement::TR: return QLatin1StringView("</tr>");
    case THTMLElement::TD: return QLatin1StringView("</td>");
  }
  return {};
}

// The three flags must follow the stack, because ChangeFormatting decides by them what to close
// and what to open again.
void ClearOpenFlag(TConvertingInfo& aInfo, THTMLElement aElement) {
  if (aElement == THTMLElement::DIV) aInfo.OpenDIV = false;
  if (aElement == THTMLElement::UL) aInfo.OpenUL = false;
  if (aElement == THTMLElement::LI) aInfo.OpenLI = false;
}

bool IsTablePart(THTMLElement aElement) {
  return aElement == THTMLElement::Table || aElement == THTMLElement::TR || aElement == THTMLElement::TD;
}

// The first position above the innermost open table part: a change of formatting
// inside a cell closes nothing of the table or of what holds it.
qsizetype TableFloor(const std::vector<THTMLElement>& aOpen) {
  // With DIV, Table, TR, TD, Font, B open the result is 4: just Font and B may be closed.
  for (qsizetype i = qsizetype(aOpen.size()) - 1; i >= 0; --i) {
    if (IsTablePart(aOpen[i])) return i + 1;
  }
  return 0;
}

// Sets no open flag, which suits the table parts it is used for; an opened UL, LI or DIV needs its
// flag set as well.
void PushElement(TConvertingInfo& aInfo, THTMLElement aElement, QLatin1StringView aTag) {
  aInfo.HTMLString += aTag;
  aInfo.OpenElements.push_back(aElement);
}
}  // namespace

void InitProcessingInfo(TProcessingInfo& aInfo) { aInfo = TProcessingInfo{}; }

// Clears the fields of a font table entry and leaves the rest of the record, such as bold or size,
// as it is.
void ClearFontInfo(TProcessingInfo& aInfo) {
  aInfo.FontName.clear();
  aInfo.FontIndex = 0;
  aInfo.FontFamily = 0;
  aInfo.CodePage = 0;
}

void ClearColorInfo(TProcessingInfo& aInfo) {
  aInfo.ColorRed = 0;
  aInfo.ColorGreen = 0;
  aInfo.ColorBlue = 0;
}

void CopyProcessingInfo(const TProcessingInfo& aSource, TProcessingInfo& aTarget) { aTarget = aSource; }

// Raw RTF text carries one byte per character, so U+00E9 becomes the byte E9. Anything above
// U+00FF would lose its high part.
void AppendLowBytes(QByteArray& aTarget, QStringView aText) {
  const qsizetype start = aTarget.size();
  aTarget.resize(start + aText.size());
  // Fetched after the resize, which may move the data.
  char* out = aTarget.data() + start;
  for (const QChar c : aText) *out++ = static_cast<char>(c.unicode() & 0xFF);
}

QString DecodeRTFBytes(const QByteArray& aBytes, qint32 aCodePage) {
  QString text;
  if (aBytes.isEmpty()) return text;
  const TCodePageOptions options;
  // A page that is not supported or fails to decode is tried again as 1252; if that fails too, the
  // result is empty.
  if (!IsCodePageSupported(aCodePage, options) || !DecodeFromCodePage(aBytes, aCodePage, options, text)) {
    text.clear();
    if (!DecodeFromCodePage(aBytes, 1252, options, text)) return {};
  }
  text.remove(QChar(u'\0'));
  return text;
}

QString HexCharacterReference(char32_t aCodePoint) {
  // Padded to four digits but not cut: E9 gives &#x00E9; and 1F600 gives &#x1F600;. Just the
  // digits are put in upper case, so the x stays small.
  return QStringLiteral("&#x") + QString::number(aCodePoint, 16).rightJustified(4, u'0').toUpper() + u';';
}

QString EscapeAttributeValue(const QString& aValue) {
  QString result;
  result.reserve(aValue.size());
  // Going character by character keeps an entity just written from being escaped again: a'b&c
  // becomes a&#39;b&amp;c. The sign > may stand in a quoted value and is kept.
  for (const QChar c : aValue) {
    switch (c.unicode()) {
      case u'\'': result += u"&#39;"; break;
      case u'"': result += u"&quot;"; break;
      case u'<': result += u"&lt;"; break;
      case u'&': result += u"&amp;"; break;
      default: result += c;
    }
  }
  return result;
}

TRTFNode::TRTFNode(TRTFDocument* aOwnerDocument) : FOwnerDocument(aOwnerDocument) {}

TRTFNode::TRTFNode(TRTFDocument* aOwnerDocument, bool aIsGroup) : FOwnerDocument(aOwnerDocument), FIsGroup(aIsGroup) {}

TRTFNode::~TRTFNode() = default;

const TProcessingInfo& TRTFNode::ProcessingInfo() const {
  // The reference stays good as long as the node does, but a later SetProcessingInfo changes what
  // it shows.
  return FProcessingInfo ? *FProcessingInfo : InitialProcessingInfo();
}

void TRTFNode::SetProcessingInfo(const TProcessingInfo& aInfo) {
  if (FProcessingInfo) {
    *FProcessingInfo = aInfo;
  } else {
    FProcessingInfo = std::make_unique<TProcessingInfo>(aInfo);
  }
}

// The first answer wins: the record's own page, the page of its font, the document default, and
// 1252 without a document. With 0 in the record and a font of page 1251 the result is 1251.
qint32 TRTFNode::GetCodePage() const {
  const TProcessingInfo& info = ProcessingInfo();
  if (info.CodePage != 0) return info.CodePage;
  if (FOwnerDocument) {
    const qint32 fontCodePage = FOwnerDocument->SearchCodePage(info.FontIndex);
    return fontCodePage != 0 ? fontCodePage : FOwnerDocument->DefCodePage();
  }
  return 1252;
}

QString TRTFNode::GetAsRTFString() const { return {}; }
QString TRTFNode::GetAsHTMLString() const { return {}; }
QString TRTFNode::GetAsString() const { return {}; }
QString TRTFNode::GetRawText() const { return {}; }

void TRTFNode::Process(TProcessingInfo&) {}

void TRTFNode::ConvertToHTML(TConvertingInfo&, const TFontDim&) const {}

void TRTFNode::ProcessText(TProcessingInfo& aProcessingInfo) {
  // Ignore is tested before the table modes, so text in a starred group inside a font table adds
  // nothing to a name.
  if (aProcessingInfo.Ignore) {
    // A numbering group written as {\*\pn sets Ignore for all it holds, so its text has to be
    // collected here, ahead of the return.
    if (FParentNode && FParentNode->IsPNTextBefore()) aProcessingInfo.pn_Text += GetAsString();
    return;
  }
  if (aProcessingInfo.SetFontInfo) {
    const QString raw = GetRawText();
    // Only a semicolon of the text itself ends a name, each one an entry: one written
    // as \'3b is a character of the name, as the editor writes it.
    if (!dynamic_cast<const TRTFText*>(this)) {
      aProcessingInfo.FontName += raw;
      return;
    }
    QStringView rest(raw);
    // For "Arial;Times;" the first round ends a name at position 5 and goes on with "Times;". What
    // follows the last semicolon waits in FontName for the next text node.
    for (qsizetype end = rest.indexOf(u';'); end >= 0; end = rest.indexOf(u';')) {
      aProcessingInfo.FontName += rest.left(end);
      rest = rest.sliced(end + 1);
      if (FOwnerDocument) {
        QByteArray bytes;
        // The name is gathered as raw bytes and decoded once complete, since the two bytes of one
        // character may come from separate nodes.
        AppendLowBytes(bytes, RemoveLineBreaks(aProcessingInfo.FontName));
        aProcessingInfo.FontName = DecodeRTFBytes(bytes, FOwnerDocument->GetCodePage());
        FOwnerDocument->AddFontInfo(aProcessingInfo);
      }
    }
    aProcessingInfo.FontName += rest;
    return;
  }
  if (aProcessingInfo.SetColorInfo) {
    const QString text = GetAsString();
    // The semicolon ends an entry; the red, green and blue values were put in the record by the
    // words before it.
    if (!text.isEmpty() && text.endsWith(u';') && FOwnerDocument) FOwnerDocument->AddColorInfo(aProcessingInfo);
    return;
  }
  // Without this copy the node would be converted with the initial formatting.
  SetProcessingInfo(aProcessingInfo);
}

// Compares the fields that ChangeFormatting turns into markup. A field that is to write markup
// must be added here and in SaveConvertingState, or its change goes unnoticed. The code page is
// left out because it needs a flush but no new tags.
bool TRTFNode::SameFormatting(const TConvertingInfo& aInfo) const {
  const TProcessingInfo& p = ProcessingInfo();
  return !aInfo.ReopenFormatting && p.Align == aInfo.prev_Align && p.pn_Level == aInfo.prev_pn_Level &&
         p.pn_ListItem == aInfo.prev_pn_ListItem && p.FontIndex == aInfo.prev_FontIndex &&
         p.FontSize == aInfo.prev_FontSize && p.ForegroundColor == aInfo.prev_ForegroundColor &&
         p.Bold == aInfo.prev_Bold && p.Italic == aInfo.prev_Italic && p.Underline == aInfo.prev_Underline &&
         p.Strike == aInfo.prev_Strike;
}

// Closes what no longer fits and opens the new elements from the outside in: list, item,
// alignment, font, then the styles. Character elements are closed and written anew on each call;
// list, item and alignment stay open unless they changed. The caller must have flushed the text
// buffer.
void TRTFNode::ChangeFormatting(TConvertingInfo& aInfo, const TFontDim& aFontDim, bool aAlignInList) const {
  const TProcessingInfo& p = ProcessingInfo();
  // What a table part closed is opened again as if it had changed.
  const bool reopen = aInfo.ReopenFormatting;
  aInfo.ReopenFormatting = false;
  bool alignChanged = p.Align != aInfo.prev_Align || (reopen && !aInfo.OpenDIV);
  bool levelChanged = p.pn_Level != aInfo.prev_pn_Level || (reopen && !aInfo.OpenUL);
  bool itemChanged = p.pn_ListItem != aInfo.prev_pn_ListItem || (reopen && !aInfo.OpenLI);
  if (!aInfo.OpenElements.empty()) {
    bool closeDIV = alignChanged && aInfo.OpenDIV;
    bool closeUL = levelChanged && aInfo.OpenUL;
    bool closeLI = itemChanged && aInfo.OpenLI;
    // May turn the three values from false to true. With UL, LI, DIV, Font open and a new item,
    // the cut is at LI, so the DIV goes with it; closeDIV comes back true and the same alignment
    // is written again.
    CloseHTMLTags(aInfo, closeDIV, closeUL, closeLI);
    // An element closed only because it sat inside one that had to close is opened
    // again as if its own value had changed.
    alignChanged = alignChanged || closeDIV;
    levelChanged = levelChanged || closeUL;
    itemChanged = itemChanged || closeLI;
  }
  // Cleared also when the element stays open outside the table, below the floor, so that the cell
  // can open its own.
  if (alignChanged) aInfo.OpenDIV = false;
  if (levelChanged) aInfo.OpenUL = false;
  if (itemChanged) aInfo.OpenLI = false;

  QString& html = aInfo.HTMLString;
  bool alignWritten = false;
  if (levelChanged && p.pn_Level != 0) {
    aInfo.OpenUL = true;
    html += u"<ul style='margin : 0px; padding-left : 20px";
    // When list and alignment both start here, the <ul> carries the alignment and no <div> is
    // written for it.
    if (aAlignInList && alignChanged && p.Align != 0) {
      html += u"; text-align : ";
      html += AlignToHTML(p.Align);
      alignWritten = true;
    }
    html += u"'>";
    aInfo.OpenElements.push_back(THTMLElement::UL);
  }
  // A negative item number means text outside a list item.
  if (itemChanged && p.pn_ListItem >= 0) {
    aInfo.OpenLI = true;
    html += u"<li>";
    aInfo.OpenElements.push_back(THTMLElement::LI);
  }
  // Left is the default, so closing the earlier <div> is enough.
  if (alignChanged && !alignWritten && p.Align != 0) {
    aInfo.OpenDIV = true;
    html += QStringLiteral("<div align=") + Quoted(AlignToHTML(p.Align)) + u'>';
    aInfo.OpenElements.push_back(THTMLElement::DIV);
  }
  // The size is in half points: 24 is passed on as 12.0. Without a positive size no <font> is
  // written, and colour and face are left out with it.
  if (p.FontSize > 0) {
    const quint32 color = FOwnerDocument ? FOwnerDocument->SearchColor(p.ForegroundColor) : 0;
    const QString face = FOwnerDocument ? FOwnerDocument->SearchFontName(p.FontIndex) : QString();
    html += QStringLiteral("<font color=") + Quoted(ColorToHTML(color)) + QStringLiteral(" size=") +
            Quoted(QString::number(aFontDim.GetFontSizeIndex(static_cast<float>(p.FontSize) / 2.0f))) +
            QStringLiteral(" face=") + Quoted(face) + u'>';
    aInfo.OpenElements.push_back(THTMLElement::Font);
  }
  if (p.Strike) {
    html += u"<s>";
    aInfo.OpenElements.push_back(THTMLElement::S);
  }
  if (p.Underline) {
    html += u"<u>";
    aInfo.OpenElements.push_back(THTMLElement::U);
  }
  if (p.Italic) {
    html += u"<i>";
    aInfo.OpenElements.push_back(THTMLElement::I);
  }
  if (p.Bold) {
    html += u"<b>";
    aInfo.OpenElements.push_back(THTMLElement::B);
  }
}

void TRTFNode::WriteHTMLTags(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const {
  const QString text = RemoveLineBreaks(GetRawText());
  // Checked before anything is touched, so formatting without text leaves no empty elements and
  // the previous state stands.
  if (text.isEmpty()) return;
  // Must run before the comparison, because it can set ReopenFormatting, which SameFormatting
  // reads.
  PlaceInTable(aConvertingInfo);
  if (SameFormatting(aConvertingInfo)) {
    // The tags can stay, but bytes of two code pages must not share the buffer: it is decoded in
    // one go with one page.
    if (aConvertingInfo.prev_CodePage != GetCodePage()) FlushTextBuffer(aConvertingInfo);
  } else {
    FlushTextBuffer(aConvertingInfo);
    ChangeFormatting(aConvertingInfo, aFontDim, true);
  }
  // Kept as bytes until the next flush, so that a character of several bytes spread over nodes is
  // decoded whole.
  AppendLowBytes(aConvertingInfo.StringBuffer, text);
  // Comes last, as the flushes above still need the code page of the earlier text.
  SaveConvertingState(aConvertingInfo);
}

void TRTFNode::FlushTextBuffer(TConvertingInfo& aConvertingInfo) const {
  if (aConvertingInfo.StringBuffer.isEmpty()) return;
  // Decodes with the saved page of the buffered text, not with that of this node, which may
  // already be the next run.
  const QString text = RemoveLineBreaks(DecodeRTFBytes(aConvertingInfo.StringBuffer, aConvertingInfo.prev_CodePage));
  aConvertingInfo.HTMLString += FOwnerDocument ? FOwnerDocument->EscapeString(text, false) : text;
  aConvertingInfo.StringBuffer.clear();
}

// Cuts the stack at the lowest element above the table floor that has to go and closes everything
// from there up, which keeps the nesting valid. With UL, LI, Font, B open and all three values
// false, it closes B and Font and leaves the list alone.
void TRTFNode::CloseHTMLTags(TConvertingInfo& aInfo, bool& aCloseDIV, bool& aCloseUL, bool& aCloseLI) {
  auto wanted = [&](THTMLElement e) {
    switch (e) {
      case THTMLElement::DIV: return aCloseDIV;
      case THTMLElement::UL: return aCloseUL;
      case THTMLElement::LI: return aCloseLI;
      // Character elements always go. Table parts would match too, but the search starts above the
      // innermost one.
      default: return true;
    }
  };
  std::vector<THTMLElement>& open = aInfo.OpenElements;
  qsizetype cut = TableFloor(open);
  while (cut < qsizetype(open.size()) && !wanted(open[cut])) ++cut;
  while (qsizetype(open.size()) > cut) {
    const THTMLElement e = open.back();
    open.pop_back();
    aInfo.HTMLString += ClosingTag(e);
    ClearOpenFlag(aInfo, e);
    // Tells the caller that this element was closed, whether or not that was asked for.
    if (e == THTMLElement::DIV) aCloseDIV = true;
    if (e == THTMLElement::UL) aCloseUL = true;
    if (e == THTMLElement::LI) aCloseLI = true;
  }
}

// Knows no table floor, unlike CloseHTMLTags: table parts are closed as well.
void TRTFNode::CloseAllHTMLTags(TConvertingInfo& aInfo) {
  while (!aInfo.OpenElements.empty()) {
    aInfo.HTMLString += ClosingTag(aInfo.OpenElements.back());
    ClearOpenFlag(aInfo, aInfo.OpenElements.back());
    aInfo.OpenElements.pop_back();
  }
}

bool TRTFNode::IsOpen(const TConvertingInfo& aInfo, THTMLElement aElement) {
  return std::find(aInfo.OpenElements.begin(), aInfo.OpenElements.end(), aElement) != aInfo.OpenElements.end();
}

void TRTFNode::CloseDownTo(TConvertingInfo& aInfo, THTMLElement aElement) {
  // Guards the loop below, which would otherwise run past the bottom of the stack.
  if (!IsOpen(aInfo, aElement)) return;
  for (;;) {
    const THTMLElement e = aInfo.OpenElements.back();
    aInfo.OpenElements.pop_back();
    aInfo.HTMLString += ClosingTag(e);
    ClearOpenFlag(aInfo, e);
    // The innermost match is closed too, then it stops: for Table in DIV, Table, TR, TD, Font it
    // writes </font></td></tr></table> and leaves the DIV.
    if (e == aElement) break;
  }
  // The prev_ fields still describe formatting whose tags are now gone, so the next text must
  // write them again even if nothing changed.
  aInfo.ReopenFormatting = true;
}

void TRTFNode::PlaceInTable(TConvertingInfo& aInfo) const {
  const bool inTable = ProcessingInfo().InTable;
  // Nothing to do when text in a table already has its cell, or when text outside finds no table
  // open.
  if (inTable ? IsOpen(aInfo, THTMLElement::TD) : !IsOpen(aInfo, THTMLElement::Table)) return;
  // The waiting text stands before the table border, so it goes out ahead of the tags.
  FlushTextBuffer(aInfo);
  if (!inTable) {
    CloseDownTo(aInfo, THTMLElement::Table);
    return;
  }
  // Opens just the missing levels: all three with no table open, and a lone <td> when the row is
  // still open.
  if (!IsOpen(aInfo, THTMLElement::TR)) {
    if (!IsOpen(aInfo, THTMLElement::Table)) {
      // The character formatting closes first, so that no table stands inside a <b>.
      bool closeDIV = false, closeUL = false, closeLI = false;
      CloseHTMLTags(aInfo, closeDIV, closeUL, closeLI);
      PushElement(aInfo, THTMLElement::Table, QLatin1StringView("<table>"));
    }
    PushElement(aInfo, THTMLElement::TR, QLatin1StringView("<tr>"));
  }
  PushElement(aInfo, THTMLElement::TD, QLatin1StringView("<td>"));
  // Formatting has to be written inside the new cell, even for text formatted like the text before
  // it.
  aInfo.ReopenFormatting = true;
}

void TRTFNode::SaveConvertingState(TConvertingInfo& aInfo) const {
  const TProcessingInfo& p = ProcessingInfo();
  aInfo.prev_pn_Level = p.pn_Level;
  aInfo.prev_pn_ListItem = p.pn_ListItem;
  aInfo.prev_FontIndex = p.FontIndex;
  aInfo.prev_FontSize = p.FontSize;
  aInfo.prev_ForegroundColor = p.ForegroundColor;
  aInfo.prev_Align = p.Align;
  aInfo.prev_Bold = p.Bold;
  aInfo.prev_Italic = p.Italic;
  aInfo.prev_Underline = p.Underline;
  aInfo.prev_Strike = p.Strike;
  // Stored as the resolved page, so the next flush does not depend on this node's record.
  aInfo.prev_CodePage = GetCodePage();
}

QString TRTFNode::ColorToHTML(quint32 aColor) {
  // Red is the low byte of the value but comes first in HTML: 0xC08040 gives #4080C0. Each part is
  // padded to two digits.
  return QStringLiteral("#%1%2%3")
      .arg(aColor & 0xFF, 2, 16, QChar(u'0'))
      .arg((aColor >> 8) & 0xFF, 2, 16, QChar(u'0'))
      .arg((aColor >> 16) & 0xFF, 2, 16, QChar(u'0'))
      .toUpper();
}

QString TRTFNode::AlignToHTML(qint32 aAlign) {
  // Reads the codes set by TRTFParagraphFormatWord; 0 and any unknown code give left.
  switch (aAlign) {
    case 1: return QStringLiteral("right");
    case 2: return QStringLiteral("justify");
    case 3: return QStringLiteral("center");
    default: return QStringLiteral("left");
  }
}
