/*
 * Reads and writes JSON through the runtime's parser and writer, and picks typed entries out of
 * parsed dictionaries. Text becomes an ICefValue in Parse; Write goes the other way, and a
 * dictionary is first wrapped in a value. The file methods build on these two, passing the text
 * through a list of lines. The typed readers share one template that checks an entry's type before
 * taking it. Calls into the runtime's exports come after a test that its library is loaded.
 */
#include "chromium/wrappers/uCEFJson.h"

#include <QFile>
#include <QStringDecoder>

#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFLibFunctions.h"
#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFValue.h"

namespace {

// The text's lines, broken at CR, LF or CR LF; a last line break ends the last
// line and starts none.
QStringList SplitLines(const QString& aText) {
  // "a\r\nb\n" gives "a" and "b"; "a\n\nb" gives "a", an empty line and "b"; an empty text gives
  // no lines.
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < aText.size(); ++i) {
    const QChar c = aText.at(i);
    if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
    lines << aText.mid(start, i - start);
    // Steps over the LF of a CR LF pair, which would otherwise count as a second break and add an
    // empty line.
    if (c == QLatin1Char('\r') && i + 1 < aText.size() && aText.at(i + 1) == QLatin1Char('\n')) ++i;
    start = i + 1;
  }
  // Adds the text after the last break. When the text ends in a break, start equals the size and
  // nothing is added.
  if (start < aText.size()) lines << aText.mid(start);
  return lines;
}

bool LinesOf(const QString& aText, QStringList* aRsltStrings) {
  // Empty text is how Write reports failure. The caller's list is left as it was in that case.
  if (aText.isEmpty()) return false;
  *aRsltStrings = SplitLines(aText);
  return true;
}

bool SaveLines(const QStringList& aLines, const QString& aFileName) {
  QFile file(aFileName);
  // Owner only from the start: the text may be preferences.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
    return false;
  // A file that was there keeps its old mode through open: narrow it too.
  if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return false;
  QByteArray bytes;
  // Each line gets CR LF, the last one too; SplitLines drops that final break again on loading.
  for (const QString& line : aLines) bytes += line.toUtf8() + "\r\n";
  // Success needs the full byte count and a flush, because buffered data can still fail to reach
  // the disk after write accepts it.
  return file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

TRefPtr<ICefValue> TCEFJson::Parse(const QString& aJsonString, TCefJsonParserOptions aOptions) {
  // The export pointers can be called only once the library is loaded; until then parsing gives a
  // null value.
  if (!CefLibLoaded()) return {};
  const cef_string_t json = TextToCefString(aJsonString);
  return TCefValueRef::UnWrap(GCefExports.cef_parse_json(&json, aOptions));
}

TRefPtr<ICefValue> TCEFJson::Parse(const void* aJson, std::size_t aJsonSize, TCefJsonParserOptions aOptions) {
  if (!CefLibLoaded() || aJson == nullptr || aJsonSize == 0) return {};
  return TCefValueRef::UnWrap(GCefExports.cef_parse_json_buffer(aJson, aJsonSize, aOptions));
}

TRefPtr<ICefValue> TCEFJson::ParseAndReturnError(const QString& aJsonString, TCefJsonParserOptions aOptions,
                                                 QString& aErrorMsgOut) {
  // Cleared first, so an old message cannot be taken for the outcome of this call, even when the
  // library is not loaded.
  aErrorMsgOut.clear();
  if (!CefLibLoaded()) return {};
  const cef_string_t json = TextToCefString(aJsonString);
  cef_string_t error{};
  TRefPtr<ICefValue> value =
      TCefValueRef::UnWrap(GCefExports.cef_parse_jsonand_return_error(&json, aOptions, &error));
  // Read only after the parse has filled it. The runtime allocated the text, so it is copied out
  // and cleared in one step.
  aErrorMsgOut = CefStringToTextAndClear(&error);
  return value;
}

QString TCEFJson::Write(const TRefPtr<ICefValue>& aNode, std::uint32_t aOptions) {
  if (!CefLibLoaded() || !aNode) return {};
  // The runtime hands over a string that the receiver must free; the conversion takes care of that
  // along with the copy.
  return CefUserFreeStringToText(GCefExports.cef_write_json(CefGetData<cef_value_t>(aNode),
                                                            static_cast<cef_json_writer_options_t>(aOptions)));
}

QString TCEFJson::Write(const TRefPtr<ICefDictionaryValue>& aNode, std::uint32_t aOptions) {
  if (!aNode) return {};
  // The runtime's writer accepts only a value, so the dictionary is set into a new one. An empty
  // result means that one of these steps failed.
  const TRefPtr<ICefValue> value = TCefValueRef::New();
  if (!value || !value->SetDictionary(aNode)) return {};
  return Write(value, aOptions);
}

bool TCEFJson::Write(const TRefPtr<ICefValue>& aNode, QStringList* aRsltStrings) {
  // The null test comes first, so LinesOf can write through the pointer. Pretty printing is what
  // spreads the text over several lines.
  return aRsltStrings != nullptr && LinesOf(Write(aNode, CPrettyPrint), aRsltStrings);
}

bool TCEFJson::Write(const TRefPtr<ICefDictionaryValue>& aNode, QStringList* aRsltStrings) {
  return aRsltStrings != nullptr && LinesOf(Write(aNode, CPrettyPrint), aRsltStrings);
}

bool TCEFJson::SaveToFile(const TRefPtr<ICefValue>& aNode, const QString& aFileName) {
  return CefGuarded("TCEFJson.SaveToFile", false, [&] {
    QStringList lines;
    // The order matters: SaveLines truncates the file on opening, so the node must have been
    // written to text before. If that fails, an existing file keeps its contents.
    return Write(aNode, &lines) && SaveLines(lines, aFileName);
  });
}

bool TCEFJson::SaveToFile(const TRefPtr<ICefDictionaryValue>& aNode, const QString& aFileName) {
  return CefGuarded("TCEFJson.SaveToFile", false, [&] {
    QStringList lines;
    return Write(aNode, &lines) && SaveLines(lines, aFileName);
  });
}

bool TCEFJson::LoadFromFile(const QString& aFileName, TRefPtr<ICefValue>& aRsltNode,
                            std::optional<QStringConverter::Encoding> aEncoding, TCefJsonParserOptions aOptions) {
  // Dropped before any check, so no failure leaves the caller with a node from an earlier load.
  aRsltNode.reset();
  if (aFileName.isEmpty()) return false;
  return CefGuarded("TCEFJson.LoadFromFile", false, [&] {
    QFile file(aFileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) return false;
    // Bounded: one byte more than allowed tells a file that is too big.
    const QByteArray bytes = file.read(CMaxFileSize + 1);
    if (bytes.size() > CMaxFileSize) return false;
    // The caller's encoding wins, then one detected from the data, such as by a byte order mark,
    // then UTF-8.
    QStringDecoder decoder(
        aEncoding.value_or(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8)),
        QStringConverter::Flag::Default);
    const QString text = decoder.decode(bytes);
    // Joining with LF brings CR and CR LF breaks to one form before parsing.
    aRsltNode = Parse(SplitLines(text).join(QLatin1Char('\n')), aOptions);
    // True means the file was read and decoded. The node is null if the parser gave no value, so
    // callers test it as well.
    return true;
  });
}

bool TCEFJson::ReadValue(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                         TRefPtr<ICefValue>& aValue) {
  aValue.reset();
  if (!aDictionary) return false;
  aValue = aDictionary->GetValue(aKey);
  // False when the dictionary gave no value for the key; aValue is then null.
  return static_cast<bool>(aValue);
}

namespace {

// The out value starts empty and takes aGet of the entry under aKey only when the
// entry has the type aType.
template <class TOut, class TGet>
bool ReadTyped(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey, cef_value_type_t aType,
               TOut& aValue, TGet&& aGet) {
  aValue = TOut{};
  TRefPtr<ICefValue> value;
  // The type must match exactly and nothing is converted. On a mismatch aValue keeps the empty
  // value set above: false, 0, an empty string or a null reference.
  if (!TCEFJson::ReadValue(aDictionary, aKey, value) || value->GetType() != aType) return false;
  aValue = aGet(*value);
  return true;
}

}  // namespace

bool TCEFJson::ReadBoolean(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey, bool& aValue) {
  return ReadTyped(aDictionary, aKey, VTYPE_BOOL, aValue, [](ICefValue& aEntry) { return aEntry.GetBool(); });
}

bool TCEFJson::ReadInteger(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                           std::int32_t& aValue) {
  return ReadTyped(aDictionary, aKey, VTYPE_INT, aValue, [](ICefValue& aEntry) { return aEntry.GetInt(); });
}

bool TCEFJson::ReadDouble(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey, double& aValue) {
  // An entry stored as VTYPE_INT, such as 5, is refused here and leaves 0.0; callers that accept
  // both kinds also try ReadInteger.
  return ReadTyped(aDictionary, aKey, VTYPE_DOUBLE, aValue, [](ICefValue& aEntry) { return aEntry.GetDouble(); });
}

bool TCEFJson::ReadString(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey, QString& aValue) {
  return ReadTyped(aDictionary, aKey, VTYPE_STRING, aValue, [](ICefValue& aEntry) { return aEntry.GetString(); });
}

bool TCEFJson::ReadBinary(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                          TRefPtr<ICefBinaryValue>& aValue) {
  return ReadTyped(aDictionary, aKey, VTYPE_BINARY, aValue, [](ICefValue& aEntry) { return aEntry.GetBinary(); });
}

bool TCEFJson::ReadDictionary(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                              TRefPtr<ICefDictionaryValue>& aValue) {
  // For binaries, dictionaries and lists the out value is a counted reference, so a failed read
  // drops whatever the caller's pointer held before.
  return ReadTyped(aDictionary, aKey, VTYPE_DICTIONARY, aValue,
                   [](ICefValue& aEntry) { return aEntry.GetDictionary(); });
}

bool TCEFJson::ReadList(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                        TRefPtr<ICefListValue>& aValue) {
  return ReadTyped(aDictionary, aKey, VTYPE_LIST, aValue, [](ICefValue& aEntry) { return aEntry.GetList(); });
}
