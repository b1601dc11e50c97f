/*
 * Maps the numeric tag of a control word to the node class that represents it, and builds that
 * node. A table with one entry per tag is filled on first use. ClassOf reads it behind a range
 * check, MakeWord turns the class found into an object, and CreateControlWord adds the tag and,
 * for two classes, the written name. IsRTFDestinationTag reads the same table, so its answer
 * agrees with the node that would be built.
 */
#include "editors/rtf/uRTFWordFactory.h"

#include <bitset>

#include "editors/rtf/uRTFControlWordListTable.h"
#include "editors/rtf/uRTFDestinationWordsTable.h"
#include "editors/rtf/uRTFFormattingWords.h"
#include "editors/rtf/uRTFTextWords.h"

namespace {
// A new kind of node needs a value here, its tags in WordClasses and a case in MakeWord. A tag
// missing from the lists silently stays Generic.
enum class TWordClass { Generic, Destination, RTF, DocumentSetting, CharacterFormat, Plain, ParagraphFormat, Pard,
                        TableEntry, Numbering, CharacterText, U, UC, Break, TableEnd };

// The class of every tag, built once and then only read.
const std::array<TWordClass, kRTFControlWordCount>& WordClasses() {
  static const std::array<TWordClass, kRTFControlWordCount> classes = [] {
    std::array<TWordClass, kRTFControlWordCount> table{};
    table.fill(TWordClass::Generic);
    for (const short tag : RTFDestinationWordTags) table[tag] = TWordClass::Destination;
    using namespace RTFTag;
    // These assignments run after the destination loop, so a tag named in both places keeps the
    // later class. That is why IsRTFDestinationTag is false for rtf whatever the destination list
    // holds.
    table[rtf] = TWordClass::RTF;
    for (int t : {ansi, ansicpg, mac, pc, pca, deff, deflang, deftab}) table[t] = TWordClass::DocumentSetting;
    for (int t : {b, i, ul, ulnone, strike, f, fs, cf, cb, lang}) table[t] = TWordClass::CharacterFormat;
    table[plain] = TWordClass::Plain;
    for (int t : {ql, qr, qj, qc, fi, li, ri, intbl, trowd}) table[t] = TWordClass::ParagraphFormat;
    table[pard] = TWordClass::Pard;
    for (int t : {fnil, froman, fswiss, fmodern, fscript, fdecor, ftech, fbidi, fcharset, red, green, blue}) {
      table[t] = TWordClass::TableEntry;
    }
    for (int t : {pnlvlbody, pnlvlblt, pnlvlcont, pnql, pnqr, pnqc}) table[t] = TWordClass::Numbering;
    for (int t : {tab, bullet, emdash, endash, lquote, rquote, ldblquote, rdblquote}) table[t] = TWordClass::CharacterText;
    table[u] = TWordClass::U;
    table[uc] = TWordClass::UC;
    for (int t : {par, line, page, sect}) table[t] = TWordClass::Break;
    for (int t : {cell, row}) table[t] = TWordClass::TableEnd;
    return table;
  }();
  return classes;
}

TWordClass ClassOf(qint32 aTag) {
  // The table is indexed without a check of its own, so a tag such as -1 or kRTFControlWordCount
  // must be caught here. It gets the plain node.
  if (aTag < 0 || aTag >= kRTFControlWordCount) return TWordClass::Generic;
  return WordClasses()[aTag];
}

std::unique_ptr<TRTFContolWord> MakeWord(TRTFDocument* aDocument, TWordClass aClass) {
  switch (aClass) {
    case TWordClass::Generic: return std::make_unique<TRTFContolWord>(aDocument);
    case TWordClass::Destination: return std::make_unique<TRTFDestinationContolWord>(aDocument);
    case TWordClass::RTF: return std::make_unique<TRTFRTFControlWord>(aDocument);
    case TWordClass::DocumentSetting: return std::make_unique<TRTFDocumentSettingWord>(aDocument);
    case TWordClass::CharacterFormat: return std::make_unique<TRTFCharacterFormatWord>(aDocument);
    case TWordClass::Plain: return std::make_unique<TRTFPLAINControlWord>(aDocument);
    case TWordClass::ParagraphFormat: return std::make_unique<TRTFParagraphFormatWord>(aDocument);
    case TWordClass::Pard: return std::make_unique<TRTFPARDControlWord>(aDocument);
    case TWordClass::TableEntry: return std::make_unique<TRTFTableEntryWord>(aDocument);
    case TWordClass::Numbering: return std::make_unique<TRTFNumberingWord>(aDocument);
    case TWordClass::CharacterText: return std::make_unique<TRTFCharacterTextWord>(aDocument);
    case TWordClass::U: return std::make_unique<TRTFUControlWord>(aDocument);
    case TWordClass::UC: return std::make_unique<TRTFUCControlWord>(aDocument);
    case TWordClass::Break: return std::make_unique<TRTFBreakControlWord>(aDocument);
    case TWordClass::TableEnd: return std::make_unique<TRTFTableEndControlWord>(aDocument);
  }
  // Reached only by a value outside the enumerators, since each of them returns from its case.
  return std::make_unique<TRTFContolWord>(aDocument);
}
}  // namespace

bool IsRTFDestinationTag(qint32 aTag) { return ClassOf(aTag) == TWordClass::Destination; }

std::unique_ptr<TRTFContolWord> CreateControlWord(TRTFDocument* aOwnerDocument, qint32 aTag, QStringView aName) {
  const TWordClass wordClass = ClassOf(aTag);
  std::unique_ptr<TRTFContolWord> word = MakeWord(aOwnerDocument, wordClass);
  word->SetTag(aTag);
  // The name is needed where the class says too little to write the word back: a known tag without
  // a list entry is Generic too, and keeps its name like an unknown one.
  if (wordClass == TWordClass::Generic || wordClass == TWordClass::Destination) word->SetName(aName.toString());
  return word;
}
