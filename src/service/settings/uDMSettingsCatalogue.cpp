#include "service/settings/uDMSettingsCatalogue.h"

#include <climits>
#include <optional>
#include <type_traits>
#include <utility>

#include "service/settings/uDMSettings.h"

namespace {

template <TSettingKind K>
using TKindType = std::conditional_t<
    K == TSettingKind::String, QString,
    std::conditional_t<K == TSettingKind::Integer, qint32,
                       std::conditional_t<K == TSettingKind::Boolean, bool, double>>>;

// Integers are held in bytes, enumerations, colours and one 64-bit field; the
// stores see the signed 32 bits of each (the low half of the 64-bit one).
template <typename F>
TSettingValue ValueOf(const F& aField) {
  if constexpr (std::is_same_v<F, QString> || std::is_same_v<F, bool> || std::is_same_v<F, double>)
    return aField;
  else
    return static_cast<qint32>(aField);
}

template <typename F>
void Assign(F& aField, const TSettingValue& aValue) {
  if constexpr (std::is_same_v<F, QString> || std::is_same_v<F, bool> || std::is_same_v<F, double>)
    aField = std::get<F>(aValue);
  else
    aField = static_cast<F>(std::get<qint32>(aValue));
}

// What a load does with a value read, and the step after the row.
struct TRowOptions {
  TLoadRule Rule = TLoadRule::None;
  qint32 Lo = 0;
  qint32 Hi = 0;
  bool Secret = false;
  TAfterRow After = TAfterRow::None;

  constexpr TRowOptions Then(TAfterRow aAfter) const {
    TRowOptions Options = *this;
    Options.After = aAfter;
    return Options;
  }
};

// The words of the table's load column.
constexpr TRowOptions NoRule{};
constexpr TRowOptions ListFloor{.Rule = TLoadRule::ListFloor};
constexpr TRowOptions Secret{.Secret = true};
constexpr TRowOptions Clamp(qint32 aLo, qint32 aHi) { return {.Rule = TLoadRule::Clamp, .Lo = aLo, .Hi = aHi}; }
constexpr TRowOptions Reject(qint32 aLo, qint32 aHi) { return {.Rule = TLoadRule::Reject, .Lo = aLo, .Hi = aHi}; }
constexpr TRowOptions Special(TLoadRule aRule) { return {.Rule = aRule}; }

// The default column's word for a field whose record gives the default.
struct TRecordDefault {};
constexpr TRecordDefault Record;

template <TSettingKind K, typename V>
std::optional<TSettingValue> KindDefault(const V& aValue) {
  if constexpr (std::is_same_v<V, TRecordDefault>)
    return std::nullopt;
  else
    return TSettingValue(TKindType<K>(aValue));
}

TSettingRow MakeRow(const char* aName, TSettingKind aKind, TSettingValue (*aGet)(const TDMSettings&),
                    void (*aPut)(TDMSettings&, const TSettingValue&),
                    std::optional<TSettingValue> (*aDefault)(const TSettingDefaults&), TRowOptions aOptions) {
  TSettingRow Row;
  Row.Name = QString::fromLatin1(aName);
  Row.Kind = aKind;
  Row.Rule = aOptions.Rule;
  Row.Lo = aOptions.Lo;
  Row.Hi = aOptions.Hi;
  Row.Secret = aOptions.Secret;
  Row.After = aOptions.After;
  Row.Get = aGet;
  Row.Put = aPut;
  Row.Default = aDefault;
  return Row;
}

constexpr int kMaxDatabaseSizeDefault = 64 * 1024 * 1024;
constexpr int kWhite = 0xFFFFFF;
constexpr int kSilver = 0xC0C0C0;

}  // namespace

#define QUILL_DEFAULT(K, DEFAULT)                                                      \
  [](const TSettingDefaults& E) -> std::optional<TSettingValue> {                      \
    Q_UNUSED(E);                                                                       \
    return KindDefault<TSettingKind::K>(DEFAULT);                                      \
  }
#define QUILL_STORED(NAME, FIELD, K, DEFAULT, LOAD)                                                     \
  MakeRow(                                                                                              \
      #NAME, TSettingKind::K, [](const TDMSettings& S) -> TSettingValue { return ValueOf(S.FIELD); },  \
      [](TDMSettings& S, const TSettingValue& V) { Assign(S.FIELD, V); }, QUILL_DEFAULT(K, DEFAULT), LOAD),
#define QUILL_STORED_String QUILL_STORED
#define QUILL_STORED_Integer QUILL_STORED
#define QUILL_STORED_Boolean QUILL_STORED
#define QUILL_STORED_DateTime QUILL_STORED
#define QUILL_STORED_Unstored(NAME, FIELD, K, DEFAULT, LOAD)
#define SETTING(NAME, PROPERTY, TYPE, FIELD, KIND, DEFAULT, FALLBACK, GET, SET, LOAD) \
  QUILL_STORED_##KIND(NAME, FIELD, KIND, DEFAULT, LOAD)
#define COMPUTED(NAME, WRITTEN, READ, K, DEFAULT, LOAD)                                                          \
  MakeRow(                                                                                                     \
      #NAME, TSettingKind::K, [](const TDMSettings& S) -> TSettingValue { return WRITTEN; },                   \
      [](TDMSettings& S, const TSettingValue& V) { READ; }, QUILL_DEFAULT(K, DEFAULT), LOAD),

struct TDMSettingsCatalogue {
  static std::vector<TSettingRow> Build() {
    return {
#include "service/settings/uDMSettingsTable.inc"
    };
  }
};

#undef SETTING
#undef COMPUTED
#undef QUILL_STORED
#undef QUILL_STORED_String
#undef QUILL_STORED_Integer
#undef QUILL_STORED_Boolean
#undef QUILL_STORED_DateTime
#undef QUILL_STORED_Unstored
#undef QUILL_DEFAULT

int TSettingDefaults::Scale(int aValue) const {
  return static_cast<int>((static_cast<qint64>(aValue) * PixelsPerInch + 48) / 96);
}

const std::vector<TSettingRow>& SettingsCatalogue() {
  static const std::vector<TSettingRow> Rows = TDMSettingsCatalogue::Build();
  return Rows;
}

