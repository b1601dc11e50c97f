/*
 * Holds a contact's decoded picture beside the address text that the base class keeps. The bitmap
 * comes in as an image, from a stream or from the value itself; SetBitmap stores a copy, so the
 * caller keeps its own. LoadBitmapFromDataURI reads the value in either of two shapes, raw base64
 * or a data: address, and puts both through the same size check before decoding. For a page,
 * HasHTML decides whether AsHTMLString gives an img tag at all.
 */
#include "contacts/uVCardPropertyPhoto.h"

#include <QIODevice>

#include "contacts/uVCardParameters.h"
#include "foundation/uAsciiCase.h"
#include "foundation/uCodePages.h"
#include "foundation/uDataURI.h"

namespace {
QString EscapeAttribute(const QString& aText) {
  QString escaped;
  escaped.reserve(aText.size());
  for (const QChar c : aText) {
    switch (c.unicode()) {
      case u'&':
        escaped += QStringLiteral("&amp;");
        break;
      case u'<':
        escaped += QStringLiteral("&lt;");
        break;
      case u'>':
        escaped += QStringLiteral("&gt;");
        break;
      case u'"':
        escaped += QStringLiteral("&quot;");
        break;
      // AsHTMLString puts the address between single quotes, so a bare apostrophe would end the
      // attribute early.
      case u'\'':
        escaped += QStringLiteral("&#39;");
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}
}  // namespace

TVCardPropertyPhoto::~TVCardPropertyPhoto() = default;

void TVCardPropertyPhoto::SetBitmap(const gfx::TImageData* aBitmap) {
  if (aBitmap == nullptr || aBitmap->Empty()) {
    FBitmap.reset();
  } else {
    FBitmap = std::make_unique<gfx::TImageData>(*aBitmap);
  }
}

void TVCardPropertyPhoto::LoadBitmapFromStream(QIODevice* aStream) {
  FBitmap.reset();
  if (aStream == nullptr || !aStream->isOpen() || aStream->bytesAvailable() <= 0) return;
  FBitmap = std::make_unique<gfx::TImageData>();
  (void)gfx::DecodeImage(aStream->readAll(), *FBitmap);
}

bool TVCardPropertyPhoto::LoadBitmapFromDataURI() {
  FBitmap.reset();
  if (FValue.size() > kVCardMaxInlinePictureChars) return false;
  QByteArray bytes;
  if (EncodingParam() == kVCardEncodingBase64) {
    // A 2.1 or 3.0 card holds the picture's bytes themselves until the card is
    // checked and they become a data: address; it shows before that too.
    QString data = FValue;
    // AbortOnBase64DecodingErrors refuses characters outside the base64 alphabet, so spaces and
    // line breaks must go first.
    data.removeIf([](QChar c) { return c.isSpace(); });
    auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return false;
    bytes = std::move(*decoded);
  } else {
    if (FTextValue || !SameTextAscii(ParsedURI().SchemeStr(), u"data")) return false;
    TDataURI address;
    address.SetURI(URI());
    bytes = ByteStringToBytes(address.Data());
  }
  int width = 0;
  int height = 0;
  // Width and height are read without decoding the picture, so one of 5000 x 100 is refused before
  // memory is taken for its pixels.
  if (!gfx::ReadImageSize(bytes, width, height)) return false;
  if (width <= 0 || height <= 0 || width > kVCardMaxInlinePictureSide || height > kVCardMaxInlinePictureSide) {
    return false;
  }
  gfx::TImageData picture;
  if (!gfx::DecodeImage(bytes, picture)) return false;
  // SetBitmap drops an empty picture, so a decode that yields no pixels also returns false here.
  SetBitmap(&picture);
  return HasBitmap();
}

bool TVCardPropertyPhoto::HasHTML() const {
  if (FTextValue) return false;
  const QString& scheme = ParsedURI().SchemeStr();
  return SameTextAscii(scheme, u"data") || SameTextAscii(scheme, u"cid");
}

QString TVCardPropertyPhoto::AsHTMLString() const {
  if (!HasHTML()) return {};
  return QStringLiteral("<img src='") + EscapeAttribute(URI()) + QStringLiteral("'>");
}

void TVCardPropertyPhoto::Initialize() {
  TVCardPropertyURI::Initialize();
  // A deleted picture must not stay on show until the card is saved.
  FBitmap.reset();
}

bool TVCardPropertyPhoto::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyPhoto*>(aProperty);
  if (target == nullptr || !TVCardPropertyURI::CopyToProperty(target)) return false;
  // Passes a null pointer when no picture is held, which clears the one the target had.
  target->SetBitmap(FBitmap.get());
  return true;
}
