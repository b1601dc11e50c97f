#pragma once
// The text fuzzers' input: the first byte picks the form of the rest (even: UTF-8, so
// that the fuzzer reaches the ASCII punctuation the grammars turn on; odd: raw UTF-16
// code units, so that lone surrogates and NULs come in too); its other bits stay free
// for the fuzzer's own switches.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace fuzz_text {

// aSize must be at least 1.
inline QString Decode(const uint8_t* aData, size_t aSize) {
  const auto* const text = reinterpret_cast<const char*>(aData + 1);
  const qsizetype length = static_cast<qsizetype>(aSize - 1);
  if (aData[0] % 2 == 0) return QString::fromUtf8(text, length);
  QString units(length / 2, Qt::Uninitialized);
  std::memcpy(units.data(), text, static_cast<size_t>(length / 2) * sizeof(QChar));
  return units;
}

}  // namespace fuzz_text
