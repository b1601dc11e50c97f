#pragma once
// What the Chromium tab reads from the messages of its page's render process.
// Their senders are web content's own process: every count and position is
// checked against what the message holds.
#include <QStringList>
#include <QVariantList>

#include "chromium/wrappers/uCEFValueInterfaces.h"

// The message's arguments as strings, ints and bools (another kind reads as an
// empty string); empty for a null list.
[[nodiscard]] QVariantList RenderMessageArguments(const TRefPtr<ICefListValue>& aArguments);

struct TRenderFeedList {
  QStringList Titles;
  QStringList URIs;
};

// "searchfeedscefmsg": the count first, then address and title of each feed. A
// count beyond the pairs the list holds gives only those pairs; a negative count
// none.
[[nodiscard]] TRenderFeedList ReadRenderFeedList(const QVariantList& aArguments);
