// Language files are imported from wherever the user picks them: reading one must
// never crash, every line it yields must name a real slot, and what is read must
// come back unchanged through the writer and the reader again.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/uNumberConversions.h"
#include "i18n/uTranslationFile.h"

namespace {

struct TRead {
  QString Name;
  int Code = 0;
  int SubCode = 0;
  std::array<QString, kTranslationSlotCount> Texts;
};

// Applies the lines as a translation does: the last line of a key wins.
TRead Apply(const std::vector<TLanguageFileLine>& aLines) {
  TRead Read;
  for (const TLanguageFileLine& Line : aLines) {
    switch (Line.Key) {
      case TLanguageFileKey::LangName: Read.Name = Line.Value; break;
      case TLanguageFileKey::LangCode: Read.Code = SafeStrToInt(Line.Value); break;
      case TLanguageFileKey::LangSubCode: Read.SubCode = SafeStrToInt(Line.Value); break;
      case TLanguageFileKey::Slot:
        if (Line.Slot < 0 || Line.Slot >= kTranslationSlotCount) std::abort();
        Read.Texts[static_cast<size_t>(Line.Slot)] = Line.Value;
        break;
    }
  }
  return Read;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  const QByteArray Bytes(reinterpret_cast<const char*>(aData), static_cast<qsizetype>(aSize));
  std::vector<TLanguageFileLine> Lines;
  if (!DecodeLanguageFile(Bytes, Lines)) return 0;
  const TRead First = Apply(Lines);

  const QByteArray Written = FormatLanguageFile(First.Name, First.Code, First.SubCode, First.Texts);
  // The header and key lines add a few kilobytes: a file at the size limit may
  // come back just over it.
  if (Written.size() > kMaxLanguageFileSize) return 0;
  std::vector<TLanguageFileLine> Again;
  if (!DecodeLanguageFile(Written, Again)) std::abort();
  const TRead Second = Apply(Again);
  if (Second.Name != First.Name || Second.Code != First.Code || Second.SubCode != First.SubCode ||
      Second.Texts != First.Texts) {
    std::abort();
  }
  return 0;
}
