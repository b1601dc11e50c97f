/*
 * Keeps a hive in memory as a flat list of keys, each holding its full path and its values, and
 * turns that list into JSON text and back. The tree exists only in the paths: parents and sub-keys
 * are found by cutting and comparing them. ParseHive passes each path through NormalisePath before
 * EnsureKey, and the lookups rely on that form, as they compare whole paths. FormatHive writes the
 * keys in list order, so the order of creation survives a save and a load.
 */
#include "platform/win/RegistryHive.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace win {
namespace {

// Windows refuses longer key names; keeping its limit keeps hives portable.
constexpr int kMaxKeyNameLength = 255;
const QString kFormatName = QStringLiteral("Quillmere registry hive");
constexpr int kFormatVersion = 1;

QString ParentPath(const QString& aPath) {
  const qsizetype Pos = aPath.lastIndexOf(QLatin1Char('\\'));
  return Pos < 0 ? QString() : aPath.left(Pos);
}

bool ParseValue(const QJsonValue& aJson, THiveValue& aValue) {
  if (!aJson.isObject()) return false;
  const QJsonObject Obj = aJson.toObject();
  const QJsonValue Name = Obj.value(QStringLiteral("name"));
  const QJsonValue Type = Obj.value(QStringLiteral("type"));
  const QJsonValue Data = Obj.value(QStringLiteral("data"));
  if (!Name.isString() || !Type.isDouble() || !Data.isString()) return false;
  const double TypeNumber = Type.toDouble();
  // The range is tested first because casting a double beyond qint64 is undefined. A fraction
  // fails the round trip: 1.5 becomes 1.
  if (TypeNumber < 0 || TypeNumber > 0xFFFFFFFFu || TypeNumber != static_cast<double>(static_cast<qint64>(TypeNumber)))
    return false;
  const auto Decoded =
      QByteArray::fromBase64Encoding(Data.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!Decoded) return false;
  aValue.Name = Name.toString();
  aValue.Type = static_cast<DWORD>(TypeNumber);
  aValue.Data = *Decoded;
  return true;
}

}  // namespace

bool SameName(const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; }

// Empty segments are dropped at the ends but refused in the middle: "\A\B\" gives "A\B", while
// "A\\B" fails. The length limit holds for each segment, not the whole path. On failure aResult is
// untouched.
bool NormalisePath(const QString& aPath, QString& aResult) {
  QStringList Segments = aPath.split(QLatin1Char('\\'));
  while (!Segments.isEmpty() && Segments.first().isEmpty()) Segments.removeFirst();
  while (!Segments.isEmpty() && Segments.last().isEmpty()) Segments.removeLast();
  for (const QString& Segment : Segments)
    if (Segment.isEmpty() || Segment.size() > kMaxKeyNameLength) return false;
  aResult = Segments.join(QLatin1Char('\\'));
  return true;
}

// The result points into aHive.Keys, so it must not be kept across a call that adds or removes
// keys.
THiveKey* FindKey(THive& aHive, const QString& aPath) {
  for (THiveKey& Key : aHive.Keys)
    if (SameName(Key.Path, aPath)) return &Key;
  return nullptr;
}

// Parents are added before the key itself, down to the root's empty path: in an empty hive "A\B"
// adds "", "A" and "A\B" in that order.
THiveKey& EnsureKey(THive& aHive, const QString& aPath) {
  if (THiveKey* Key = FindKey(aHive, aPath)) return *Key;
  if (!aPath.isEmpty()) EnsureKey(aHive, ParentPath(aPath));
  aHive.Keys.push_back(THiveKey{aPath, {}});
  return aHive.Keys.back();
}

bool IsSubKeyOf(const QString& aPath, const QString& aParent) {
  if (aParent.isEmpty()) return !aPath.isEmpty();
  // The separator test keeps "AB" from counting as a sub-key of "A"; the size test before it keeps
  // at() in range.
  return aPath.size() > aParent.size() + 1 && aPath.at(aParent.size()) == QLatin1Char('\\') &&
         SameName(aPath.left(aParent.size()), aParent);
}

QStringList DirectSubKeyNames(const THive& aHive, const QString& aParent) {
  QStringList Names;
  for (const THiveKey& Key : aHive.Keys) {
    if (!IsSubKeyOf(Key.Path, aParent)) continue;
    const QString Rest = aParent.isEmpty() ? Key.Path : Key.Path.mid(aParent.size() + 1);
    // Below "A", "A\B" leaves "B" and is listed; "A\B\C" leaves "B\C" and is skipped.
    if (!Rest.contains(QLatin1Char('\\'))) Names.append(Rest);
  }
  return Names;
}

THiveValue* FindValue(std::vector<THiveValue>& aValues, const QString& aName) {
  for (THiveValue& Value : aValues)
    if (SameName(Value.Name, aName)) return &Value;
  return nullptr;
}

bool ParseHive(const QByteArray& aText, THive& aHive) {
  QJsonParseError Error{};
  const QJsonDocument Doc = QJsonDocument::fromJson(aText, &Error);
  if (Error.error != QJsonParseError::NoError || !Doc.isObject()) return false;
  const QJsonObject Top = Doc.object();
  if (Top.value(QStringLiteral("format")).toString() != kFormatName) return false;
  if (Top.value(QStringLiteral("version")).toInt(-1) != kFormatVersion) return false;
  const QJsonValue Keys = Top.value(QStringLiteral("keys"));
  if (!Keys.isArray()) return false;
  THive Result;
  QSet<QString> Listed;
  for (const QJsonValue& KeyJson : Keys.toArray()) {
    if (!KeyJson.isObject()) return false;
    const QJsonObject KeyObj = KeyJson.toObject();
    const QJsonValue PathJson = KeyObj.value(QStringLiteral("path"));
    const QJsonValue ValuesJson = KeyObj.value(QStringLiteral("values"));
    QString Path;
    if (!PathJson.isString() || !ValuesJson.isArray() || !NormalisePath(PathJson.toString(), Path)) return false;
    // Result cannot show duplicates, since EnsureKey may already have added this key as the parent
    // of an earlier one. "A\B" followed by "A" is accepted, "A" followed by "a" is not.
    if (Listed.contains(Path.toCaseFolded())) return false;
    Listed.insert(Path.toCaseFolded());
    THiveKey& Key = EnsureKey(Result, Path);
    for (const QJsonValue& ValueJson : ValuesJson.toArray()) {
      THiveValue Value;
      if (!ParseValue(ValueJson, Value) || FindValue(Key.Values, Value.Name)) return false;
      Key.Values.push_back(std::move(Value));
    }
  }
  // Assigned only once everything has parsed, so a failure leaves aHive unchanged.
  aHive = std::move(Result);
  return true;
}

QByteArray FormatHive(const THive& aHive) {
  QJsonArray Keys;
  for (const THiveKey& Key : aHive.Keys) {
    QJsonArray Values;
    for (const THiveValue& Value : Key.Values) {
      // A double holds every 32-bit type number exactly, and Base64 carries bytes that a JSON
      // string could not.
      Values.append(QJsonObject{{QStringLiteral("name"), Value.Name},
                                {QStringLiteral("type"), static_cast<double>(Value.Type)},
                                {QStringLiteral("data"), QString::fromLatin1(Value.Data.toBase64())}});
    }
    Keys.append(QJsonObject{{QStringLiteral("path"), Key.Path}, {QStringLiteral("values"), Values}});
  }
  const QJsonObject Top{{QStringLiteral("format"), kFormatName},
                        {QStringLiteral("version"), kFormatVersion},
                        {QStringLiteral("keys"), Keys}};
  return QJsonDocument(Top).toJson(QJsonDocument::Indented);
}

}  // namespace win
