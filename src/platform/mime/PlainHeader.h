#pragma once
// A header block (the header of a message fetched without its body) in the
// plainest forms read without GMime: a first synchronisation reads thousands of
// them, and building and freeing GMime's message objects costs most of that.
// The result is what ParseMessage gives through GMime, field for field; any form
// beyond the plainest (an encoded word, an 8-bit line, a folded field of those
// the message fields hold, a quoted or commented address, a group, a Content-Type
// other than text/plain, such a field given twice, ...) is left to GMime. Other
// fields may be folded (Received, DKIM-Signature): they are unfolded as GMime
// unfolds them.
#include <QByteArray>

#include "platform/mime/MimeMessage.h"

namespace mime {

// True with aMessage filled when aText is a header block in those forms, ended by
// an empty line and followed by nothing; false, aMessage untouched, otherwise.
[[nodiscard]] bool ParsePlainHeader(const QByteArray& aText, TMimeMessage& aMessage);

}  // namespace mime
