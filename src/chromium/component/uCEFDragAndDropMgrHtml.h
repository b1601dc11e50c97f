#pragma once
// The "HTML Format" clipboard text: a header of byte offsets ("Version:0.9",
// "StartHTML:", "EndHTML:", "StartFragment:", "EndFragment:", the selection's
// pair and an optional "SourceURL:"), then the page around the fragment. Drags
// from the browser write it; drops from other programs are read, so the reader
// trusts nothing in it: every offset is bounded by the text it came with.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text in UTF-8 for the fragment aHtml from the page at aBaseUrl (no
// "SourceURL:" line when empty), without a terminator. The offsets have six
// digits, or as many as the longest needs.
[[nodiscard]] QByteArray MakeHtmlClipboardText(const QString& aHtml, const QString& aBaseUrl);
// The fragment and the source address of aText (read up to its first null byte);
// false, with both empty, for any version but 0.9, markers out of order, or
// offsets that do not give a fragment inside the text.
[[nodiscard]] bool ReadHtmlClipboardText(QByteArrayView aText, QString& aHtml, QString& aBaseUrl);
