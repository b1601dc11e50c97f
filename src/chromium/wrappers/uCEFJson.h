#pragma once
// JSON through the runtime's own reader and writer, and typed reads of entries of
// the runtime's dictionaries. Without a loaded runtime every parser answers null and
// every writer the empty text, and no runtime function is called.
#include <QString>
#include <QStringConverter>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "chromium/wrappers/uCEFValueInterfaces.h"
#include "platform/runtimes/chromium/capi/cef_enums.h"

using TCefJsonParserOptions = cef_json_parser_options_t;

class TCEFJson {
 public:
  TCEFJson() = delete;

  // The writer options the operations that produce lines use: pretty printed.
  static constexpr std::uint32_t CPrettyPrint = JSON_WRITER_PRETTY_PRINT;
  // The most LoadFromFile reads: a bigger file is refused, not parsed.
  static constexpr qint64 CMaxFileSize = 64LL * 1024 * 1024;

  [[nodiscard]] static TRefPtr<ICefValue> Parse(const QString& aJsonString,
                                                TCefJsonParserOptions aOptions = JSON_PARSER_RFC);
  [[nodiscard]] static TRefPtr<ICefValue> Parse(const void* aJson, std::size_t aJsonSize,
                                                TCefJsonParserOptions aOptions = JSON_PARSER_RFC);
  [[nodiscard]] static TRefPtr<ICefValue> ParseAndReturnError(const QString& aJsonString,
                                                              TCefJsonParserOptions aOptions, QString& aErrorMsgOut);

  [[nodiscard]] static QString Write(const TRefPtr<ICefValue>& aNode, std::uint32_t aOptions = JSON_WRITER_DEFAULT);
  [[nodiscard]] static QString Write(const TRefPtr<ICefDictionaryValue>& aNode,
                                     std::uint32_t aOptions = JSON_WRITER_DEFAULT);
  // Replaces aRsltStrings' content with the pretty-printed text, one entry a line.
  [[nodiscard]] static bool Write(const TRefPtr<ICefValue>& aNode, QStringList* aRsltStrings);
  [[nodiscard]] static bool Write(const TRefPtr<ICefDictionaryValue>& aNode, QStringList* aRsltStrings);

  // Pretty printed, UTF-8, lines ended by CR LF, readable by the owner alone (it may
  // hold preferences).
  [[nodiscard]] static bool SaveToFile(const TRefPtr<ICefValue>& aNode, const QString& aFileName);
  [[nodiscard]] static bool SaveToFile(const TRefPtr<ICefDictionaryValue>& aNode, const QString& aFileName);
  // True for an existing file read whole, with aRsltNode null when its text does not
  // parse. No encoding: UTF-8 unless a byte-order mark says otherwise.
  [[nodiscard]] static bool LoadFromFile(const QString& aFileName, TRefPtr<ICefValue>& aRsltNode,
                                         std::optional<QStringConverter::Encoding> aEncoding = std::nullopt,
                                         TCefJsonParserOptions aOptions = JSON_PARSER_RFC);

  // Each reader sets its out value to the empty form first and answers true only for
  // an entry of its own type.
  [[nodiscard]] static bool ReadValue(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                                      TRefPtr<ICefValue>& aValue);
  [[nodiscard]] static bool ReadBoolean(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                                        bool& aValue);
  [[nodiscard]] static bool ReadInteger(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                                        std::int32_t& aValue);
  [[nodiscard]] static bool ReadDouble(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                                       double& aValue);
  [[nodiscard]] static bool ReadString(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                                       QString& aValue);
  [[nodiscard]] static bool ReadBinary(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                                       TRefPtr<ICefBinaryValue>& aValue);
  [[nodiscard]] static bool ReadDictionary(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                                           TRefPtr<ICefDictionaryValue>& aValue);
  [[nodiscard]] static bool ReadList(const TRefPtr<ICefDictionaryValue>& aDictionary, const QString& aKey,
                                     TRefPtr<ICefListValue>& aValue);
};
