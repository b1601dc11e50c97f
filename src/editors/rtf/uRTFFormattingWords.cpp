/*
 * Applies the formatting control words during the processing pass. The group walk hands each word
 * a running record in text order, so a later word overrides an earlier one, and a change ends with
 * its group unless it is one of the numbering fields. Document settings go to the document itself
 * and outlast their group. Words of the font and colour tables leave their values in the record
 * until the entry's text reaches its semicolon in TRTFNode::ProcessText.
 */
#include "editors/rtf/uRTFFormattingWords.h"

#include <algorithm>

#include "editors/rtf/uRTFCharsetTable.h"
#include "editors/rtf/uRTFControlWordListTable.h"
#include "editors/rtf/uRTFDocument.h"
#include "editors/rtf/uRTFGroup.h"

namespace {
// A style word is on unless its parameter is 0; a word without one switches it on.
bool StyleOn(const TRTFContolWord& aWord) { return aWord.Parameter() != 0; }

// Looks at the direct parent alone: a word in a further group inside the numbering group does not
// count.
bool InNumberingGroup(const TRTFNode& aNode) {
  return aNode.parentNode() && aNode.parentNode()->IsParagraghNumbering();
}
}  // namespace

// Binary search, so RTFCharsetRows must stay sorted by ascending Charset. On a miss aCodePage
// keeps the caller's value.
bool CharsetToCodePage(qint32 aCharset, qint32& aCodePage) {
  const auto* end = RTFCharsetRows + kRTFCharsetCount;
  const auto* found =
      std::lower_bound(RTFCharsetRows, end, aCharset, [](const TRTFCharsetRow& r, qint32 c) { return r.Charset < c; });
  // lower_bound stops at the first row not below aCharset, which may be the end or a higher set;
  // the end test must come first.
  if (found == end || found->Charset != aCharset) return false;
  aCodePage = found->CodePage;
  return true;
}

void TRTFDocumentSettingWord::Process(TProcessingInfo&) {
  TRTFDocument* document = ownerDocument();
  if (!document) return;
  switch (Tag()) {
    case RTFTag::ansi:
      document->SetCharset(0);
      document->SetDefCodePage(1252);
      break;
    case RTFTag::ansicpg:
      document->SetCharset(4);
      // Taken as written; DecodeRTFBytes falls back to 1252 when the converter does not support
      // the page.
      document->SetDefCodePage(Parameter());
      break;
    case RTFTag::mac: document->SetCharset(1); break;
    case RTFTag::pc:
      document->SetCharset(2);
      document->SetDefCodePage(437);
      break;
    case RTFTag::pca:
      document->SetCharset(3);
      document->SetDefCodePage(850);
      break;
    case RTFTag::deff: document->SetDefFontIdx(Parameter()); break;
    case RTFTag::deflang: document->SetDefLaguage(Parameter()); break;
    case RTFTag::deftab: document->SetDefTabWidth(Parameter()); break;
    default: break;
  }
}

void TRTFCharacterFormatWord::Process(TProcessingInfo& aInfo) {
  switch (Tag()) {
    case RTFTag::b: aInfo.Bold = StyleOn(*this); break;
    case RTFTag::i: aInfo.Italic = StyleOn(*this); break;
    case RTFTag::ul: aInfo.Underline = StyleOn(*this); break;
    case RTFTag::ulnone: aInfo.Underline = false; break;
    case RTFTag::strike: aInfo.Strike = StyleOn(*this); break;
    // The \f number, like the colour positions below, is stored unresolved; name and colour are
    // looked up at conversion, when the tables are complete.
    case RTFTag::f: aInfo.FontIndex = Parameter(); break;
    case RTFTag::fs:
      aInfo.FontSize = Parameter();
      // The first size met becomes the document default, because DefFontSize starts at -1: after
      // \fs20 and \fs28 it is 20, which is 10 points.
      if (ownerDocument() && ownerDocument()->DefFontSize() < 0) ownerDocument()->SetDefFontSize(Parameter());
      break;
    case RTFTag::cf: aInfo.ForegroundColor = Parameter(); break;
    case RTFTag::cb: aInfo.BackgroundColor = Parameter(); break;
    case RTFTag::lang: aInfo.Language = Parameter(); break;
    default: break;
  }
}

void TRTFPLAINControlWord::Process(TProcessingInfo& aInfo) {
  if (ownerDocument()) ownerDocument()->SetDefaultCharacterProperties(aInfo);
}

void TRTFParagraphFormatWord::Process(TProcessingInfo& aInfo) {
  // These codes must match TRTFNode::AlignToHTML: 0 left, 1 right, 2 justify, 3 center.
  switch (Tag()) {
    case RTFTag::ql: aInfo.Align = 0; break;
    case RTFTag::qr: aInfo.Align = 1; break;
    case RTFTag::qj: aInfo.Align = 2; break;
    case RTFTag::qc: aInfo.Align = 3; break;
    case RTFTag::fi: aInfo.FirstLineIndent = Parameter(); break;
    case RTFTag::li: aInfo.LeftIndent = Parameter(); break;
    case RTFTag::ri: aInfo.RightIndent = Parameter(); break;
    case RTFTag::intbl:
    // No word in this switch clears the flag; leaving the group brings back the outer record's
    // value.
    case RTFTag::trowd: aInfo.InTable = true; break;
    default: break;
  }
  // Recorded for readers that follow the paragraph's formatting word by word; the
  // conversion writes nothing for these words.
  if (!aInfo.Ignore && !aInfo.SetFontInfo && !aInfo.SetColorInfo) SetProcessingInfo(aInfo);
}

void TRTFPARDControlWord::Process(TProcessingInfo& aInfo) {
  if (ownerDocument()) ownerDocument()->SetDefaultParagraphProperties(aInfo);
}

void TRTFPARDControlWord::ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const {
  // WriteHTMLTags returns at once when this node's raw text is empty.
  WriteHTMLTags(aConvertingInfo, aFontDim);
}

void TRTFTableEntryWord::Process(TProcessingInfo& aInfo) {
  switch (Tag()) {
    case RTFTag::fnil: aInfo.FontFamily = 0; break;
    case RTFTag::froman: aInfo.FontFamily = 1; break;
    case RTFTag::fswiss: aInfo.FontFamily = 2; break;
    case RTFTag::fmodern: aInfo.FontFamily = 3; break;
    case RTFTag::fscript: aInfo.FontFamily = 4; break;
    case RTFTag::fdecor: aInfo.FontFamily = 5; break;
    case RTFTag::ftech: aInfo.FontFamily = 6; break;
    case RTFTag::fbidi: aInfo.FontFamily = 7; break;
    case RTFTag::fcharset: {
      qint32 codePage = 0;
      // A character set missing from the table leaves the code page already in the record.
      if (CharsetToCodePage(Parameter(), codePage)) aInfo.CodePage = codePage;
      break;
    }
    case RTFTag::red:
      // The three parts collect here until the semicolon: \red255\green0\blue0; gives the entry
      // 255, 0, 0.
      if (aInfo.SetColorInfo) aInfo.ColorRed = Parameter();
      break;
    case RTFTag::green:
      if (aInfo.SetColorInfo) aInfo.ColorGreen = Parameter();
      break;
    case RTFTag::blue:
      if (aInfo.SetColorInfo) aInfo.ColorBlue = Parameter();
      break;
    default: break;
  }
}

void TRTFNumberingWord::Process(TProcessingInfo& aInfo) {
  if (!InNumberingGroup(*this)) return;
  switch (Tag()) {
    // Any level other than 0 makes the conversion open a list; LeaveGroup carries the value out to
    // the paragraph after the numbering group.
    case RTFTag::pnlvlbody: aInfo.pn_Level = 10; break;
    case RTFTag::pnlvlblt: aInfo.pn_Level = 11; break;
    case RTFTag::pnlvlcont: aInfo.pn_Level = 12; break;
    case RTFTag::pnql: aInfo.pn_Align = 0; break;
    case RTFTag::pnqr: aInfo.pn_Align = 1; break;
    case RTFTag::pnqc: aInfo.pn_Align = 3; break;
    default: break;
  }
}
