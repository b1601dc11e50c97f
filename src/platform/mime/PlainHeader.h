#pragma once
// A header block (the header of a message fetched without its body) in the
// plainest forms read without GMime: a first synchronisation reads thousands of
// them, and building and freeing GMime's message objects costs most of that.
// The result is what ParseMessage gives through GMime, field for field; any form
// beyond the plainest (an encoded word, a folded or 8-bit line, a quoted or
// commented address, a group, a Content-Type other than text/plain, a field the
// message fields hold given twice, ...) is left to GMime.
#include <QByteArray>

#include "platform/mime/MimeMessage.h"

namespace mime {

// True with aMessage filled when aText is a header block in those forms, ended by
// an empty line and followed by nothing; false, aMessage untouched, otherwise.
[[nodiscard]] bool ParsePlainHeader(const QByteArray& aText, TMimeMessage& aMessage);

}  // namespace mime
