/*
 * Turns messages from the page's render process into updates of the tab. The handler picks a
 * branch by message name and flattens the argument list into plain values where that branch needs
 * them. It then stores icon addresses or feeds in the panel, or queues a pending task. Feeds go
 * through a second reader that pairs addresses with titles.
 */
#include "web/chromium/uHTTPCEFPanelRenderMessages.h"

#include <algorithm>

#include "chromium/wrappers/uCEFProcessMessage.h"
#include "chromium/wrappers/uCEFProcessMessageNames.h"
#include "service/manager/uHTTPCEFPanelCalls.h"
#include "service/manager/uManagerSettings.h"
#include "web/chromium/uHTTPCEFPanel.h"

namespace {


QString StringAt(const QVariantList& aArguments, qsizetype aIndex) {
  return aIndex < aArguments.size() ? aArguments[aIndex].toString() : QString();
}

}  // namespace

QVariantList RenderMessageArguments(const TRefPtr<ICefListValue>& aArguments) {
  QVariantList values;
  if (!aArguments) return values;
  const std::size_t count = aArguments->GetSize();
  for (std::size_t i = 0; i < count; ++i) {
    switch (aArguments->GetType(i)) {
      case VTYPE_BOOL:
        values << aArguments->GetBool(i);
        break;
      case VTYPE_INT:
        values << static_cast<int>(aArguments->GetInt(i));
        break;
      case VTYPE_STRING:
        values << aArguments->GetString(i);
        break;
      default:
        // The empty string holds the place, so later arguments keep their positions: a null at 1
        // still leaves the first feed's title at 2.
        values << QString();
        break;
    }
  }
  return values;
}

TRenderFeedList ReadRenderFeedList(const QVariantList& aArguments) {
  TRenderFeedList feeds;
  if (aArguments.isEmpty()) return feeds;
  // Item 0 is the count, and an address without a title is dropped: 6 items give (6 - 1) / 2 = 2
  // pairs.
  const qsizetype pairs = (aArguments.size() - 1) / 2;
  // With 5 items and a stated count of 9, two feeds are read, from positions 1 to 4. A count that
  // is no number reads as 0.
  const qsizetype count = std::clamp<qsizetype>(aArguments[0].toInt(), 0, pairs);
  for (qsizetype i = 0; i < count; ++i) {
    feeds.URIs << StringAt(aArguments, 1 + 2 * i);
    feeds.Titles << StringAt(aArguments, 2 + 2 * i);
  }
  return feeds;
}

void THTTPCEFPanel::WebBrowserProcessMessageReceived(const TRefPtr<ICefFrame>& aFrame,
                                                     const TRefPtr<ICefProcessMessage>& aMessage, bool& aHandled) {
  // Stays false on the early returns and for names no branch knows.
  aHandled = false;
  TDMSettings* Settings = ManagerSettings(DownloadManager());
  if (!aMessage || Settings == nullptr) return;
  const TRefPtr<ICefListValue> List = aMessage->GetArgumentList();
  if (!List) return;
  const QString Name = aMessage->GetName();
  if (Name == ISLOGINFORM_MSG) {
    LoginFormMessage(aFrame, RenderMessageArguments(List));
    aHandled = true;
  } else if (Name == HIDEAUTOFILL_MSG) {
    PendingTaskHideAutoFill();
    aHandled = true;
  } else if (Name == SEARCHFAVICON_MSG) {
    const QVariantList Arguments = RenderMessageArguments(List);
    const QString FavIcon = StringAt(Arguments, 0);
    SetFavIconURI(FavIcon.isEmpty() ? DefaultFaviconURI() : FavIcon);
    PendingTaskFavIcon();
    // The large icon is wanted only for a speed dial page, matched by its current or its initial
    // address.
    if (FCalls && (FCalls->SpeedDial_URIExists(CurrentURI()) || FCalls->SpeedDial_URIExists(GetInitialURI()))) {
      const QString BigFavIcon = StringAt(Arguments, 1);
      // The fallback reads FavIconURI(), so the ordinary icon has to be set first.
      SetBigFavIconURI(BigFavIcon.isEmpty() ? FavIconURI() : BigFavIcon);
      PendingTaskBigFavIcon();
    }
    aHandled = true;
  } else if (Name == SEARCHFEEDS_MSG) {
    const TRenderFeedList Feeds = ReadRenderFeedList(RenderMessageArguments(List));
    (void)SetFeedInfo(&Feeds.Titles, &Feeds.URIs);
    aHandled = true;
  } else if (Name == UNCAUGHTEXCEPTION_MSG) {
    // The configured action decides the response; aHandled is left false here.
    CEFUncaughtScriptError(*this, Settings->CEFWBJSUncaughtExceptionAction());
  }
}
