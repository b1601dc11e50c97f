#pragma once
// Encoded words (RFC 2047) as header decoders must see them. Some mailers split
// one character across two encoded words; each word decoded alone then loses it.
#include <QByteArray>

namespace mime {

// The header value unfolded, with adjacent encoded words of one character set
// (only white space between them, which RFC 2047 6.2 drops) joined into one "B"
// word, so that a decoder sees each character's whole byte sequence. A value
// without such a pair comes back only unfolded.
QByteArray JoinEncodedWords(const QByteArray& aRaw);

}  // namespace mime
