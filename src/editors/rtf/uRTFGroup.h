#pragma once
// A group of the RTF tree: "{" … "}". It owns its children and classifies itself by
// its first control word and first control symbol. The walks of both passes and of
// the text getters run here, iteratively: over siblings by a loop and over nested
// groups by an explicit stack, in the order of the RTF.
#include <memory>
#include <vector>

#include "editors/rtf/uRTFNode.h"

class TRTFContolWord;
class TRTFContolSymbol;

class TRTFGroup : public TRTFNode {
 public:
  explicit TRTFGroup(TRTFDocument* aOwnerDocument);
  ~TRTFGroup() override;

  TRTFNode* firstChild() const { return FFirstChild; }
  TRTFNode* lastChild() const { return FLastChild; }
  qint32 UnicodeCount() const { return FUnicodeCount; }
  void SetUnicodeCount(qint32 aCount) { FUnicodeCount = aCount; }
  // The first control word and symbol ever appended; null once removed from the
  // group (its classification stays).
  TRTFNode* FirstCW() const { return FFirstCW; }
  TRTFNode* FirstCS() const { return FFirstCS; }

  bool IsFontTable() const { return FFirstCWTag == RTFFontTableTag; }
  bool IsColorTable() const { return FFirstCWTag == RTFColorTableTag; }
  bool IsParagraghNumbering() const { return FFirstCWTag == RTFNumberingTag; }
  bool IsPNTextBefore() const;
  bool IsIgnorable() const { return FFirstCSIsStar; }
  bool IsDestination() const { return FFirstCWIsDestination; }
  bool IsRTFGroup() const { return FFirstCWIsRTFWord; }

  TRTFNode* appendChild(std::unique_ptr<TRTFNode> newChild);
  TRTFNode* insertBefore(std::unique_ptr<TRTFNode> newChild, TRTFNode* refChild);
  // The caller owns the removed child; null when it is not a child of this group.
  std::unique_ptr<TRTFNode> removeChild(TRTFNode* oldChild);
  std::unique_ptr<TRTFNode> replaceChild(std::unique_ptr<TRTFNode> newChild, TRTFNode* oldChild);
  void MoveChildren(TRTFGroup& NewFather);

  QString GetAsRTFString() const override;
  QString GetAsString() const override;

  // The group's own processing step: its children run on a copy of the record, and a
  // numbering group hands its numbering fields back.
  void Process(TProcessingInfo& aProcessingInfo) override;
  void ConvertToHTML(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const override;

  // The children of this group, each applied to aProcessingInfo in order (no copy
  // for this level).
  void ProcessChildren(TProcessingInfo& aProcessingInfo);
  // The children converted in order; nothing after a converted \rtf group.
  void ConvertChildren(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const;

 protected:
  static constexpr qint32 RTFFontTableTag = 542;
  static constexpr qint32 RTFColorTableTag = 293;
  static constexpr qint32 RTFNumberingTag = 1156;

 private:
  void NoteClassification(TRTFNode* aChild);
  void Unlink(TRTFNode* aChild);
  std::unique_ptr<TRTFNode> TakeOwned(TRTFNode* aChild);

  TRTFNode* FFirstChild = nullptr;
  TRTFNode* FLastChild = nullptr;
  TRTFNode* FFirstCW = nullptr;
  TRTFNode* FFirstCS = nullptr;
  qint32 FUnicodeCount = 1;
  qint32 FFirstCWTag = -1;
  bool FFirstCWIsDestination = false;
  bool FFirstCWIsRTFWord = false;
  bool FFirstCSIsStar = false;
  // Owner of the children; the sibling links give their order.
  std::vector<std::unique_ptr<TRTFNode>> FChildren;
};
