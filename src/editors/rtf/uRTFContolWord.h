#pragma once
// A control word of the RTF tree: a backslash, letters, an optional number and an
// optional space delimiter. This class stands for every word without a behaviour of
// its own; the known words derive from TRTFKnownControlWord.
#include "editors/rtf/uRTFNode.h"

class TRTFContolWord : public TRTFNode {
 public:
  static constexpr qint32 kNoParameter = INT_MIN;

  explicit TRTFContolWord(TRTFDocument* aOwnerDocument);

  QString Name() const { return GetName(); }
  void SetName(const QString& aName) { FName = aName; }
  qint32 Parameter() const { return FParameter; }
  bool HasParameter() const { return FParameter != kNoParameter; }
  qint32 Tag() const { return FTag; }
  void SetTag(qint32 aTag) { FTag = aTag; }
  bool SpaceDel() const { return FSpaceDel; }
  void SetSpaceDel(bool aSpaceDel) { FSpaceDel = aSpaceDel; }
  bool IsDestination() const { return GetIsDestination(); }

  virtual bool GetIsDestination() const;
  // The letters as written; the known words answer their own lower-case name.
  virtual QString GetName() const;
  virtual void SetParameter(qint32 aValue);

  QString GetAsRTFString() const override;
  // Text emission, control-word form: the word's HTML text goes straight into the
  // HTML after any change of formatting is written.
  void WriteHTMLTags(TConvertingInfo& aConvertingInfo, const TFontDim& aFontDim) const override;

 protected:
  // "\" + name + parameter; the delimiter is added by GetAsRTFString.
  QString RTFWordText() const;

 private:
  QString FName;
  qint32 FParameter = kNoParameter;
  qint32 FTag = 4095;
  bool FSpaceDel = false;
};

// A word the reader knows by its tag: it answers the table's name for that tag.
class TRTFKnownControlWord : public TRTFContolWord {
 public:
  using TRTFContolWord::TRTFContolWord;
  QString GetName() const override;
};

// A word that makes its group a destination.
class TRTFDestinationContolWord : public TRTFContolWord {
 public:
  using TRTFContolWord::TRTFContolWord;
  bool GetIsDestination() const override;
};

// The \rtf word: its parameter is the document's version.
class TRTFRTFControlWord : public TRTFDestinationContolWord {
 public:
  using TRTFDestinationContolWord::TRTFDestinationContolWord;
  QString GetName() const override;
  void Process(TProcessingInfo& aProcessingInfo) override;
};
