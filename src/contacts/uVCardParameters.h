#pragma once
// The known vCard parameters other than TYPE (uVCardParameterType.h). Each keeps a typed
// reading of its value beside the text. The reading runs after the value is split, and
// only when item 0 is not empty unless the class says otherwise; a typed setter stores
// the value and, when an item exists, writes its text form as item 0.
#include <QString>
#include <vector>

#include "contacts/uDetailedDateTime.h"
#include "contacts/uVCardParameter.h"
#include "foundation/uContentType.h"
#include "foundation/uURI.h"

class TVCardParameterAltID : public TVCardParameter {
 public:
  explicit TVCardParameterAltID(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_ALTID) {}
  // Unquoted, an optional sign and digits; any other text reads 0.
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  qint32 AltID() const { return FAltID; }
  void SetAltID(qint32 aValue);

 private:
  qint32 FAltID = 0;
};

// CALSCALE, CHARSET and LABEL: one unquoted text. The setter removes double quotes and
// quotes the text when it holds a comma, colon or semicolon.
class TVCardTextParameter : public TVCardParameter {
 public:
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;

 protected:
  TVCardTextParameter(TVCardProperty* aOwner, qint32 aCode) : TVCardParameter(aOwner, aCode) {}
  const QString& Text() const { return FText; }
  void SetText(const QString& aValue);

 private:
  QString FText;
};

class TVCardParameterCalScale : public TVCardTextParameter {
 public:
  explicit TVCardParameterCalScale(TVCardProperty* aOwner) : TVCardTextParameter(aOwner, VCARD_PARAM_CALSCALE) {}
  const QString& CalScale() const { return Text(); }
  void SetCalScale(const QString& aValue) { SetText(aValue); }
};

class TVCardParameterCharset : public TVCardTextParameter {
 public:
  explicit TVCardParameterCharset(TVCardProperty* aOwner) : TVCardTextParameter(aOwner, VCARD_PARAM_CHARSET) {}
  const QString& Charset() const { return Text(); }
  void SetCharset(const QString& aValue) { SetText(aValue); }
};

class TVCardParameterLabel : public TVCardTextParameter {
 public:
  explicit TVCardParameterLabel(TVCardProperty* aOwner) : TVCardTextParameter(aOwner, VCARD_PARAM_LABEL) {}
  const QString& LabelValue() const { return Text(); }
  void SetLabelValue(const QString& aValue) { SetText(aValue); }
};

// 1 base64, 2 quoted-printable, 0 anything else.
constexpr qint32 kVCardEncodingBase64 = 1;
constexpr qint32 kVCardEncodingQuotedPrintable = 2;

class TVCardParameterEncoding : public TVCardParameter {
 public:
  explicit TVCardParameterEncoding(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_ENCODING) {}
  // "B"/"BASE64" 1, "Q"/"QUOTED-PRINTABLE" 2, in any case; a bare word is read from
  // the name (ENCODING left out, as older cards do).
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  qint32 Encoding() const { return FEncoding; }
  // Item 0 becomes "B", "Q" or empty.
  void SetEncoding(qint32 aValue);

 private:
  qint32 FEncoding = 0;
};

class TVCardParameterGeo : public TVCardParameter {
 public:
  explicit TVCardParameterGeo(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_GEO) {}
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  QString URI() const { return FURI.URI(); }
  // Item 0 becomes the address as rebuilt, always in double quotes.
  void SetURI(const QString& aValue);

 private:
  TURI FURI;
};

class TVCardParameterIndex : public TVCardParameter {
 public:
  explicit TVCardParameterIndex(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_INDEX) {}
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  qint32 IndexValue() const { return FIndex; }
  void SetIndexValue(qint32 aValue);

 private:
  qint32 FIndex = 0;
};

// The language table is the owning card's; without one nothing is found.
class TVCardParameterLanguage : public TVCardParameter {
 public:
  explicit TVCardParameterLanguage(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_LANGUAGE) {}
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  // The table's tag at the index, else item 0 as written.
  QString LanguageCode() const;
  // Only a tag the table knows is taken.
  void SetLanguageCode(const QString& aValue);
  QString LanguageDesc() const;
  qint32 LanguageIndex() const { return FLangIndex; }
  // Only 0 to 228.
  void SetLanguageIndex(qint32 aValue);

 private:
  qint32 FLangIndex = -1;
};

// The words are the owning property's: low/medium/high, beginner/average/expert.
class TVCardParameterLevel : public TVCardParameter {
 public:
  explicit TVCardParameterLevel(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_LEVEL) {}
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  qint32 Level() const { return FLevel; }
  void SetLevel(qint32 aValue);

 private:
  qint32 FLevel = 0;
};

class TVCardParameterMediaType : public TVCardParameter {
 public:
  explicit TVCardParameterMediaType(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_MEDIATYPE) {}
  // Unquoted, split at the first semicolon: the media type, then its parameters
  // (semicolon included) kept as text.
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  // The media type followed by its parameters.
  QString ContentType() const { return FContentType.AsString() + FContentTypeParams; }
  void SetContentType(const QString& aValue);
  const TContentType& ContentTypeValue() const { return FContentType; }
  const QString& ContentTypeParams() const { return FContentTypeParams; }

 private:
  void Split(const QString& aText);

  TContentType FContentType;
  QString FContentTypeParams;
};

class TVCardParameterPID : public TVCardParameter {
 public:
  explicit TVCardParameterPID(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_PID) {}
  // Every item, as a decimal number with "."; anything else and negatives read 0.
  void SetValue(const QString& aValue) override;
  // False when this parameter has no entries.
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  const std::vector<float>& PIDArray() const { return FPIDArray; }

 private:
  std::vector<float> FPIDArray;
};

// 100 is the preference of a property without PREF; it is never written.
constexpr qint32 kVCardDefaultPref = 100;

class TVCardParameterPref : public TVCardParameter {
 public:
  explicit TVCardParameterPref(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_PREF) {}
  // 1 to 9 digits of a value at most 100; any other text keeps the preference.
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  qint32 Pref() const { return FPref; }
  // Only 1 to 100.
  void SetPref(qint32 aValue);

 private:
  qint32 FPref = kVCardDefaultPref;
};

// The items are the sort strings.
class TVCardParameterSortAs : public TVCardParameter {
 public:
  explicit TVCardParameterSortAs(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_SORTAS) {}
  bool CopyToParameter(TVCardParameter* aTarget) const override;
};

class TVCardParameterTZ : public TVCardParameter {
 public:
  explicit TVCardParameterTZ(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_TZ) {}
  // Unquoted, read as a UTC offset (+0530, -08).
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  qint32 Offset() const { return FTimeZone.Offset(); }
  // Item 0 becomes Z for 0, else +hhmm or -hhmm.
  void SetOffset(qint32 aValue);
  const TDetailedDateTime& TimeZone() const { return FTimeZone; }

 private:
  TDetailedDateTime FTimeZone;
};

// Value types of the VALUE parameter.
enum TVCardValueCode : qint32 {
  VCARD_VALUE_NONE = 0,
  VCARD_VALUE_TEXT = 1,
  VCARD_VALUE_URI = 2,
  VCARD_VALUE_DATE = 3,
  VCARD_VALUE_TIME = 4,
  VCARD_VALUE_DATE_TIME = 5,
  VCARD_VALUE_DATE_AND_OR_TIME = 6,
  VCARD_VALUE_TIMESTAMP = 7,
  VCARD_VALUE_BOOLEAN = 8,
  VCARD_VALUE_INTEGER = 9,
  VCARD_VALUE_FLOAT = 10,
  VCARD_VALUE_UTC_OFFSET = 11,
  VCARD_VALUE_LANGUAGE_TAG = 12,
};

class TVCardParameterValue : public TVCardParameter {
 public:
  explicit TVCardParameterValue(TVCardProperty* aOwner) : TVCardParameter(aOwner, VCARD_PARAM_VALUE) {}
  // Item 0 in any case: "text" 1 ... "language-tag" 12 ("url" also 2); else 0.
  void SetValue(const QString& aValue) override;
  bool CopyToParameter(TVCardParameter* aTarget) const override;
  qint32 ValueCode() const { return FValueCode; }
  // Only 1 to 12; code 2 writes "uri".
  void SetValueCode(qint32 aValue);

 private:
  qint32 FValueCode = VCARD_VALUE_NONE;
};
