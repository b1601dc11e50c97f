#pragma once
// Text to and from the bytes of a Windows code page, by code-page number. Each page is
// served by the ICU or glibc converter whose table is the Windows one (single-byte
// pages from a table of 256 entries read from it once); a page neither library has
// right (or an unknown number) is refused.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

struct TCodePageOptions {
  // Refuse the conversion at the first invalid input (an unpaired surrogate when
  // encoding; a byte sequence without a mapping when decoding) instead of replacing it.
  bool Strict = false;
  // Accept UTF-16 and UTF-32 (1200, 1201, 12000, 12001). The multi-byte conversions
  // refuse them, as their data holds zero bytes that would cut it short; the stream
  // conversions accept them.
  bool UnicodeForms = false;
};

bool IsCodePageSupported(int aCodePage, const TCodePageOptions& aOptions);
// The text in the code page, without a byte-order mark. A character the page cannot
// hold becomes the page's own question mark (UTF-8 and the other Unicode forms can hold
// everything but unpaired surrogates, which become U+FFFD). Look-alike ("best fit")
// replacements are never made: they turn characters such as a fullwidth quotation mark
// or solidus into the ASCII one, which changes the meaning of paths, queries and
// command lines built from the result.
[[nodiscard]] bool EncodeToCodePage(QStringView aText, int aCodePage, const TCodePageOptions& aOptions,
                                    QByteArray& aBytes);
// All the bytes (zero bytes included) decoded from the code page. Unless Strict, a
// byte sequence without a mapping becomes a replacement character.
[[nodiscard]] bool DecodeFromCodePage(QByteArrayView aBytes, int aCodePage, const TCodePageOptions& aOptions,
                                      QString& aText);
