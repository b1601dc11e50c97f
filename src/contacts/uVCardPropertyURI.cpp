/*
 * Keeps a value as plain text or as an address, with FTextValue as the switch that parsing,
 * rebuilding, the contents test and the HTML output follow. SetParameters sets it, so it has to
 * come before SetValue, which parses FURI only for an address. SetURI works the other way: it
 * parses the address and lets BuildValue write the text. CheckIntegrity uses that path to turn an
 * old base64 value into a data: address.
 */
#include "contacts/uVCardPropertyURI.h"

#include "contacts/uVCardParameters.h"
#include "foundation/uAsciiCase.h"

namespace {
// The media type an older card names with a bare word (PHOTO;JPEG, TYPE=GIF,
// KEY;TYPE=PGP) or, in 3.0, sometimes with the type itself (TYPE=image/png).
QString MediaTypeOfWord(const QString& aWord) {
  static const struct {
    const char16_t* Word;
    const char* Type;
  } kTypes[] = {{u"JPEG", "image/jpeg"}, {u"JPG", "image/jpeg"},  {u"GIF", "image/gif"},
                {u"PNG", "image/png"},   {u"BMP", "image/bmp"},   {u"TIFF", "image/tiff"},
                {u"WEBP", "image/webp"}, {u"WAV", "audio/wav"},   {u"WAVE", "audio/wav"},
                {u"MP3", "audio/mpeg"},  {u"OGG", "audio/ogg"},   {u"PGP", "application/pgp-keys"},
                {u"X509", "application/pkix-cert"}};
  // A full media type is taken as it is apart from case: IMAGE/PNG gives image/png.
  if (aWord.contains(u'/')) return AsciiLowerCase(aWord);
  for (const auto& entry : kTypes) {
    if (SameTextAscii(aWord, entry.Word)) return QString::fromLatin1(entry.Type);
  }
  return {};
}
}  // namespace

TVCardPropertyURI::TVCardPropertyURI(TVCardPropertyOwner* aOwner) : TVCardProperty(aOwner) {}

TVCardPropertyURI::TVCardPropertyURI(TVCardPropertyOwner* aOwner, qint32 aCode, bool aAlwaysURI)
    : TVCardProperty(aOwner, aCode), FTextValue(!aAlwaysURI), FAlwaysURI(aAlwaysURI) {}

void TVCardPropertyURI::SetParameters(const QString& aValue) {
  TVCardProperty::SetParameters(aValue);
  FTextValue = !FAlwaysURI && (IndexOfParameter(VCARD_PARAM_VALUE) < 0 || ValueParam() == VCARD_VALUE_TEXT);
}

void TVCardPropertyURI::SetValue(const QString& aValue) {
  TVCardProperty::SetValue(aValue);
  if (!FTextValue) FURI.SetURI(aValue);
}

void TVCardPropertyURI::SetURI(const QString& aValue) {
  FURI.SetURI(aValue);
  BuildValue();
}

void TVCardPropertyURI::BuildValue() {
  if (!FTextValue) FValue = FURI.URI();
}

bool TVCardPropertyURI::HasContents() const {
  return FTextValue ? TVCardProperty::HasContents() : !FURI.URI().isEmpty();
}

QString TVCardPropertyURI::AsHTMLString() const {
  if (FTextValue) return TVCardProperty::AsHTMLString();
  return HTMLEscapeLine(DecodedURIPath()) + QStringLiteral("<br>");
}

void TVCardPropertyURI::Initialize() {
  TVCardProperty::Initialize();
  FURI.SetURI({});
}

bool TVCardPropertyURI::CheckIntegrity() {
  if (EncodingParam() != kVCardEncodingBase64) return TVCardProperty::CheckIntegrity();
  QString data = FValue;
  data.removeIf([](QChar c) { return c.isSpace(); });
  if (QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors).decodingStatus !=
      QByteArray::Base64DecodingStatus::Ok) {
    // A value that does not decode as base64 keeps its text and parameters up to here and gets
    // only the base class's check.
    return TVCardProperty::CheckIntegrity();
  }
  QString mediaType;
  // Runs backwards because removing an item shifts the later ones down. The match nearest the
  // front is assigned last and wins: TYPE=GIF followed by TYPE=PNG gives image/gif, and both are
  // removed.
  for (int i = ParameterCount() - 1; i >= 0; --i) {
    const TVCardParameter* parameter = ParameterItem(i);
    const bool bare = parameter->NameCode() == VCARD_PARAM_UNKNOWN && parameter->Value().isEmpty();
    const QString word = bare ? parameter->Name() : parameter->Value();
    if (!bare && parameter->NameCode() != VCARD_PARAM_TYPE && parameter->NameCode() != VCARD_PARAM_MEDIATYPE) continue;
    const QString type = MediaTypeOfWord(word);
    // Words that name no media type, such as HOME, stay on the property.
    if (type.isEmpty()) continue;
    mediaType = type;
    RemoveParameterAt(i);
  }
  if (mediaType.isEmpty()) mediaType = QStringLiteral("application/octet-stream");
  // These describe the old encoded text; an ENCODING left behind would make EncodingParam report
  // base64 for what is now an address.
  RemoveParameter(VCARD_PARAM_ENCODING);
  RemoveParameter(VCARD_PARAM_CHARSET);
  RemoveParameter(VCARD_PARAM_VALUE);
  // Must precede SetURI, since BuildValue leaves FValue alone while the value counts as text.
  FTextValue = false;
  SetURI(QStringLiteral("data:") + mediaType + QStringLiteral(";base64,") + data);
  return true;
}

bool TVCardPropertyURI::CopyToProperty(TVCardProperty* aProperty) const {
  auto* target = dynamic_cast<TVCardPropertyURI*>(aProperty);
  if (target == nullptr || !TVCardProperty::CopyToProperty(target)) return false;
  target->FTextValue = FTextValue;
  target->FURI.SetURI(FURI.URI());
  return true;
}
