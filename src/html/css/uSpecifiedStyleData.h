#pragma once
// The outcome of the cascade over an ordered series of declaration lists: for each of
// the 78 stored properties the winning value, its important and inherit marks and the
// score it won with. One instance serves every element of a rule path; generated
// boxes and anonymous table boxes own one of their own. It is filled right after it
// is made (a copy, then merges) and only read afterwards, on its document's engine
// thread, without a lock.
//
// The merge compares scores alone: a declaration with a score at least the stored one
// wins and replaces value and marks whole, so of equal scores the later wins.
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <bitset>
#include <vector>

#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uSpecifiedStyleProperties.h"
#include "html/css/uStyleValues.h"

class TCSSStylePropertiesManager;
class TDocument;

// The value fields, public: the computed style, the node tree and the boxes that own
// an instance read and write them directly. The initial values are those of a
// declaration that says nothing: colours 0x1FFFFFFF with type 0, everything else 0.
struct TSpecifiedStyleValues {
#define QUILL_SPECIFIED_FIELD_Keyword(Stem) quint8 Stem = 0;
#define QUILL_SPECIFIED_FIELD_Color(Stem) TColorStyle Stem;
#define QUILL_SPECIFIED_FIELD_Text(Stem) TStringTypeStyle Stem;
#define QUILL_SPECIFIED_FIELD_Number(Stem) TDoubleTypeStyle Stem;
#define QUILL_SPECIFIED_FIELD_Pair(Stem) \
  TDoubleTypeStyle Stem##_h;             \
  TDoubleTypeStyle Stem##_v;
#define QUILL_SPECIFIED_FIELD_Font(Stem) qint32 Stem = 0;
#define QUILL_SPECIFIED_FIELD(Number, Stem, Kind, HasScore) QUILL_SPECIFIED_FIELD_##Kind(Stem)
  QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_SPECIFIED_FIELD)
#undef QUILL_SPECIFIED_FIELD
#undef QUILL_SPECIFIED_FIELD_Keyword
#undef QUILL_SPECIFIED_FIELD_Color
#undef QUILL_SPECIFIED_FIELD_Text
#undef QUILL_SPECIFIED_FIELD_Number
#undef QUILL_SPECIFIED_FIELD_Pair
#undef QUILL_SPECIFIED_FIELD_Font
};

class TSpecifiedStyleData : public TSpecifiedStyleValues {
 public:
  // A score array with every slot at -2147483648, no marks, initial values.
  TSpecifiedStyleData();
  TSpecifiedStyleData(const TSpecifiedStyleData&) = delete;
  TSpecifiedStyleData& operator=(const TSpecifiedStyleData&) = delete;

  // Every value field back to its initial value; marks and scores stay.
  void Initialize();
  // A new score array, every slot -2147483648; marks and values stay.
  void CreateScoreArray();
  // Drops the score array; marks and values stay. Until CreateScoreArray the scores
  // read as -2147483648 and are not written.
  void DestroyScoreArray();

  // The score slot of any property number 0 to 117; -2147483648 outside.
  qint32 GetScore(qint32 PropNumber) const;
  // Ignored outside 0 to 117.
  void SetScore(qint32 PropNumber, qint32 aValue);
  // Both marks and the score of a stored property at once; others are ignored.
  void SetImpInhSco(quint8 PropNumber, bool aImportant, bool aInherit, qint32 aScore);
  // false, false, -2147483648 for a property that is not stored.
  void GetImpInhSco(quint8 PropNumber, bool& aImportant, bool& aInherit, qint32& aScore) const;
  bool GetInherit(quint8 PropNumber) const;

  // This instance becomes equal to SrcStyle: scores, marks and values (texts as
  // copies, base addresses as references).
  void CopyFrom(const TSpecifiedStyleData& SrcStyle);
  // Merges the declarations of one list, first to last: a declaration of a stored
  // property whose score is not below the stored one gives its value, marks and
  // score. Declarations of other properties are passed over.
  void MergeProperties(const TCSSStylePropertiesManager& SrcPropperties);

  // Appends one name and one value text per stored property, in ascending property
  // number (78 each): "inherit" for an inherit mark, else the value's CSS form
  // (images and fonts quoted), then " important!" for an important mark. aDocument
  // gives the font names. Neither list is cleared.
  void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL, const TDocument* aDocument) const;

  // The marks and the score of each stored property by its field's name:
  // color_imp(), set_color_imp(bool), color_inh(), color_sco(), ... The number pairs
  // go by background_position and border_spacing; overflow_x and overflow_y have no
  // score accessor (GetScore serves).
#define QUILL_SPECIFIED_SCORE_1(Number, Stem)            \
  qint32 Stem##_sco() const { return GetScore(Number); } \
  void set_##Stem##_sco(qint32 aValue) { SetScore(Number, aValue); }
#define QUILL_SPECIFIED_SCORE_0(Number, Stem)
#define QUILL_SPECIFIED_MARKS(Number, Stem, Kind, HasScore)                \
  bool Stem##_imp() const { return FImportantMarks[Number]; }              \
  void set_##Stem##_imp(bool aValue) { FImportantMarks[Number] = aValue; } \
  bool Stem##_inh() const { return FInheritMarks[Number]; }                \
  void set_##Stem##_inh(bool aValue) { FInheritMarks[Number] = aValue; }   \
  QUILL_SPECIFIED_SCORE_##HasScore(Number, Stem)
  QUILL_SPECIFIED_STYLE_PROPERTIES(QUILL_SPECIFIED_MARKS)
#undef QUILL_SPECIFIED_MARKS
#undef QUILL_SPECIFIED_SCORE_0
#undef QUILL_SPECIFIED_SCORE_1

  // Whether aPropertyNumber is one of the 78 stored properties.
  static bool IsStoredProperty(qint32 aPropertyNumber);

 private:
  // Indexed by property number; only the bits of stored properties are ever set.
  std::bitset<kCSSPropertyCount> FImportantMarks;
  std::bitset<kCSSPropertyCount> FInheritMarks;
  // kCSSPropertyCount slots, or empty after DestroyScoreArray.
  std::vector<qint32> FScoreArray;
};
