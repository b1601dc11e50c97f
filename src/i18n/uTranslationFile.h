#pragma once
// The language file: one translation as UTF-8 lines of key=value, the format of
// the translation exports (".tran") as well. Reading it is reading outside input:
// it is taken apart here into the lines that mean something, and the translation
// applies them.
#include <QByteArray>
#include <QString>
#include <QStringView>
#include <span>
#include <vector>

#include "i18n/uDefaultTexts.h"

enum class TLanguageFileKey { LangName, LangCode, LangSubCode, Slot };

// One line that names something. Value is the trimmed text after the first "=";
// Slot (0 to 2052) only for TLanguageFileKey::Slot.
struct TLanguageFileLine {
  TLanguageFileKey Key;
  int Slot;
  QString Value;
};

// A language file holds 2,053 short texts (the English one is about 62 KB); a
// file far beyond that is not a language file, and reading it whole would only
// let a planted file eat the memory.
constexpr qint64 kMaxLanguageFileSize = 16 * 1024 * 1024;

// The lines of the text that name a header key or a slot, in text order (so a
// caller applying them in order lets the last of several lines win). Lines end
// at CR LF, a lone CR or a lone LF; every other line is left out.
std::vector<TLanguageFileLine> ParseLanguageFile(QStringView aText);

// Decodes and parses a file's bytes. False, with aLines untouched, when they are
// more than kMaxLanguageFileSize or not valid UTF-8 (a leading byte-order mark is
// skipped).
[[nodiscard]] bool DecodeLanguageFile(const QByteArray& aBytes, std::vector<TLanguageFileLine>& aLines);

// Reads, decodes and parses a file. False, with aLines untouched, when the file
// is not a readable regular file or DecodeLanguageFile refuses its bytes.
[[nodiscard]] bool ReadLanguageFile(const QString& aFilePath, std::vector<TLanguageFileLine>& aLines);
// What an import takes: the last byte ends a line, as every line of a language file
// does (one that stops inside a line was cut short: a copy that broke off, a full
// disk), and no byte is zero (UTF-16 or a binary file read as UTF-8 would give keys
// and texts of its stray letters).
[[nodiscard]] bool IsWholeLanguageFile(const QString& aFilePath);

// The file's bytes: byte-order mark, the three header lines, then keys 1 to 2053,
// each line ended by CR LF, texts as they stand.
QByteArray FormatLanguageFile(const QString& aLangName, int aLangCode, int aLangSubCode,
                              std::span<const QString, kTranslationSlotCount> aTexts);

// Creates or replaces the file with the bytes; true once every byte is written.
[[nodiscard]] bool WriteLanguageFile(const QString& aFilePath, const QByteArray& aBytes);
