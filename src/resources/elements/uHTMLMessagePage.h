#pragma once
// The small XHTML page shown in place of a document that could not be fetched: a
// title, a heading, one paragraph and a 32 by 32 icon carried inside the page as
// a data: address of a BMP picture, so the page needs no further fetch.
#include <QByteArray>
#include <QString>
#include <memory>

#include "foundation/uRecordTypes.h"
#include "platform/win/ImageData.h"
#include "platform/win/UITypes.h"

// Message types and the icons they show; any other type shows none.
constexpr qint32 MSG_TYPE_WARNING = 1;
constexpr qint32 MSG_TYPE_INFORMATION = 2;
constexpr qint32 MSG_TYPE_ERROR = 3;

// The icon library as the page builder (and the service object's message-flag
// icons) see it; the user interface registers it.
class IMessagePageIconSource {
 public:
  virtual ~IMessagePageIconSource() = default;
  // The panel background colour of the active visual style.
  virtual TColor PanelBkgColor() = 0;
  // The background colour of a list-box item in the active visual style.
  virtual TColor ListBoxItemBkgColor() = 0;
  // The icon of that number drawn over aBkgColor at aWidth by aHeight pixels, in
  // colour; false when it does not load.
  virtual bool LoadIcon(int aIconNumber, TColor aBkgColor, int aWidth, int aHeight, gfx::TImageData& aImage) = 0;
};

// Any thread. An empty source takes the registered one away: pages then go
// without an icon.
void RegisterMessagePageIconSource(std::shared_ptr<IMessagePageIconSource> aSource);
// The registered source; empty while there is none. Any thread.
std::shared_ptr<IMessagePageIconSource> RegisteredMessagePageIconSource();

// The icon number of a message type; 0 for a type without icon.
int MessagePageIconNumber(qint32 aMsgType);

class THTMLMessagePage {
 public:
  // With aDefaultStyle the icon background follows the visual style in use.
  explicit THTMLMessagePage(bool aDefaultStyle) : FDefaultStyle(aDefaultStyle) {}

  // Both are inserted unchanged, markup included: callers escape what they take
  // from outside.
  const QString& Title() const { return FTitle; }
  void SetTitle(const QString& aValue) { FTitle = aValue; }
  const QString& Text() const { return FText; }
  void SetText(const QString& aValue) { FText = aValue; }
  qint32 MsgType() const { return FMsgType; }
  void SetMsgType(qint32 aValue) { FMsgType = aValue; }

  // The page, built anew at every call; it never fails (a missing icon is left out).
  QString HTML() const { return GetHTML(); }
  QString GetHTML() const;

  // "data:image/bmp;base64," and the stream in base64, percent-encoded so that no
  // "+", "/" or "=" is left.
  static QString StreamToDataURI(const QByteArray& aStream);

 private:
  QString GetIconTag() const;
  QString GetIconDataURI() const;

  QString FTitle;
  QString FText;
  qint32 FMsgType = MSG_TYPE_WARNING;
  bool FDefaultStyle;
};
