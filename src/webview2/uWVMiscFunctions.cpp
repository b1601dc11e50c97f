/*
 * Converts failure codes, versions, editing commands, colours and texts between the forms the
 * binding and the runtime use, and reports what goes wrong. The one piece of shared mutable state
 * is the global loader pointer. QueryInterfaceLogged sends a refusal to that loader's error log,
 * while ReportException writes to the debug trace and asks the loader only whether to raise again.
 * Both cope with there being no loader: the log line is dropped and the answer is false. Error
 * texts come from lookups in constant tables that share one fallback text.
 */
#include "webview2/uWVMiscFunctions.h"

#include <QStringList>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>

#include "foundation/uFileNames.h"
#include "platform/runtimes/com/uTaskAllocator.h"
#include "platform/win/DialogService.h"
#include "webview2/uWVConstants.h"

// The warning threshold keeps DebugTrace silent until logging rules enable debug output for this
// category, while the warning that Guard writes for an unknown exception still appears.
Q_LOGGING_CATEGORY(lcWebView2, "quill.webview2", QtWarningMsg)

namespace {

// The loader that lives now; set and read on the main thread, atomic so that a
// stray reader elsewhere never sees a torn pointer.
std::atomic<IWVGlobalLoader*> gGlobalLoader{nullptr};

// Serves both as the fallback density and as the divisor of the scale factor, so a screen that
// cannot be asked gives a scale of exactly 1.0.
constexpr int kStandardPixelsPerInch = 96;

const QString kUnexpectedError = QStringLiteral("Unexpected error result.");

// Codes are kept unsigned so that they can be written as the usual 0x8... hexadecimal values,
// which do not fit a signed 32-bit integer.
struct TErrorRow {
  std::uint32_t code;
  const char* text;
};

// Generated once from the list of the page's DevTools editing commands, in order.
constexpr std::array<const char16_t*, kEditingCommandCount> kEditingCommandNames{
    u"AlignCenter",
    u"AlignJustified",
    u"AlignLeft",
    u"AlignRight",
    u"BackColor",
    u"BackwardDelete",
    u"Bold",
    u"Copy",
    u"CreateLink",
    u"Cut",
    u"DefaultParagraphSeparator",
    u"Delete",
    u"DeleteBackward",
    u"DeleteBackwardByDecomposingPreviousCharacter",
    u"DeleteForward",
    u"DeleteToBeginningOfLine",
    u"DeleteToBeginningOfParagraph",
    u"DeleteToEndOfLine",
    u"DeleteToEndOfParagraph",
    u"DeleteToMark",
    u"DeleteWordBackward",
    u"DeleteWordForward",
    u"FindString",
    u"FontName",
    u"FontSize",
    u"FontSizeDelta",
    u"ForeColor",
    u"FormatBlock",
    u"ForwardDelete",
    u"HiliteColor",
    u"IgnoreSpelling",
    u"Indent",
    u"InsertBacktab",
    u"InsertHorizontalRule",
    u"InsertHTML",
    u"InsertImage",
    u"InsertLineBreak",
    u"InsertNewline",
    u"InsertNewlineInQuotedContent",
    u"InsertOrderedList",
    u"InsertParagraph",
    u"InsertTab",
    u"InsertText",
    u"InsertUnorderedList",
    u"Italic",
    u"JustifyCenter",
    u"JustifyFull",
    u"JustifyLeft",
    u"JustifyNone",
    u"JustifyRight",
    u"MakeTextWritingDirectionLeftToRight",
    u"MakeTextWritingDirectionNatural",
    u"MakeTextWritingDirectionRightToLeft",
    u"MoveBackward",
    u"MoveBackwardAndModifySelection",
    u"MoveDown",
    u"MoveDownAndModifySelection",
    u"MoveForward",
    u"MoveForwardAndModifySelection",
    u"MoveLeft",
    u"MoveLeftAndModifySelection",
    u"MovePageDown",
    u"MovePageDownAndModifySelection",
    u"MovePageUp",
    u"MovePageUpAndModifySelection",
    u"MoveParagraphBackward",
    u"MoveParagraphBackwardAndModifySelection",
    u"MoveParagraphForward",
    u"MoveParagraphForwardAndModifySelection",
    u"MoveRight",
    u"MoveRightAndModifySelection",
    u"MoveToBeginningOfDocument",
    u"MoveToBeginningOfDocumentAndModifySelection",
    u"MoveToBeginningOfLine",
    u"MoveToBeginningOfLineAndModifySelection",
    u"MoveToBeginningOfParagraph",
    u"MoveToBeginningOfParagraphAndModifySelection",
    u"MoveToBeginningOfSentence",
    u"MoveToBeginningOfSentenceAndModifySelection",
    u"MoveToEndOfDocument",
    u"MoveToEndOfDocumentAndModifySelection",
    u"MoveToEndOfLine",
    u"MoveToEndOfLineAndModifySelection",
    u"MoveToEndOfParagraph",
    u"MoveToEndOfParagraphAndModifySelection",
    u"MoveToEndOfSentence",
    u"MoveToEndOfSentenceAndModifySelection",
    u"MoveToLeftEndOfLine",
    u"MoveToLeftEndOfLineAndModifySelection",
    u"MoveToRightEndOfLine",
    u"MoveToRightEndOfLineAndModifySelection",
    u"MoveUp",
    u"MoveUpAndModifySelection",
    u"MoveWordBackward",
    u"MoveWordBackwardAndModifySelection",
    u"MoveWordForward",
    u"MoveWordForwardAndModifySelection",
    u"MoveWordLeft",
    u"MoveWordLeftAndModifySelection",
    u"MoveWordRight",
    u"MoveWordRightAndModifySelection",
    u"Outdent",
    u"OverWrite",
    u"Paste",
    u"PasteAndMatchStyle",
    u"PasteGlobalSelection",
    u"Print",
    u"Redo",
    u"RemoveFormat",
    u"ScrollLineDown",
    u"ScrollLineUp",
    u"ScrollPageBackward",
    u"ScrollPageForward",
    u"ScrollToBeginningOfDocument",
    u"ScrollToEndOfDocument",
    u"SelectAll",
    u"SelectLine",
    u"SelectParagraph",
    u"SelectSentence",
    u"SelectToMark",
    u"SelectWord",
    u"SetMark",
    u"Strikethrough",
    u"StyleWithCSS",
    u"Subscript",
    u"Superscript",
    u"SwapWithMark",
    u"ToggleBold",
    u"ToggleItalic",
    u"ToggleUnderline",
    u"Transpose",
    u"Underline",
    u"Undo",
    u"Unlink",
    u"Unscript",
    u"Unselect",
    u"UseCSS",
    u"Yank",
    u"YankAndSelect",
};

QString VersionText(const std::array<int, 4>& aNumbers) {
  QStringList parts;
  for (const int number : aNumbers) parts << QString::number(number);
  return parts.join(u'.');
}

// Searches the rows from the front and answers the first match, so the order of rows matters only
// if a code were listed twice. The row count is a template parameter, which lets tables of
// different lengths share the search.
template <std::size_t N>
QString RowText(const std::array<TErrorRow, N>& aRows, com::HRESULT aErrorCode) {
  for (const auto& row : aRows) {
    // HRESULT is signed and failures are negative; the cast brings 0x80004005 back to the unsigned
    // form stored in the table.
    if (row.code == static_cast<std::uint32_t>(aErrorCode)) return QString::fromUtf8(row.text);
  }
  // Reached for every code without a row, a success code such as 0 included, so callers should ask
  // for a text only after a failure.
  return kUnexpectedError;
}

// The same code can mean different things at different stages, so each kind of creation has its
// own table: 0x8007139F here speaks of mismatched options, but in the controller tables of a user
// data folder in use.
constexpr std::array<TErrorRow, 10> kEnvironmentErrors{{
    {0x80004005u, "Edge runtime unable to start."},
    {0x80010106u, "CoInitializeEx was previously called with COINIT_MULTITHREADED."},
    {0x800401F0u, "CoInitializeEx was not called."},
    {0x80070002u, "Could not find Edge installation."},
    {0x80070005u, "Unable to create user data folder, Access Denied."},
    {0x80070032u, "\\Edge\\Application path used in browserExecutableFolder."},
    {0x80070050u, "User data folder cannot be created because a file with the same name already exists."},
    {0x80070070u, "There are too many previous WebView2 Runtime versions."},
    {0x8007064Eu, "Webview depends upon an installed WebView2 Runtime version and it is uninstalled."},
    {0x8007139Fu,
     "Specified options do not match the options of the WebViews that are currently running in the shared browser "
     "process."},
}};

constexpr std::array<TErrorRow, 2> kControllerErrors{{
    {0x80004004u, "The parent window was destroyed before the controller creation was finished."},
    {0x8007139Fu, "Another browser is using the same user data folder."},
}};

constexpr std::array<TErrorRow, 2> kCompositionControllerErrors{{
    {0x80004004u, "The parent window was destroyed before the composition controller creation was finished."},
    {0x8007139Fu, "Another browser is using the same user data folder."},
}};

}  // namespace

IWVGlobalLoader* GlobalWebView2Loader() { return gGlobalLoader.load(); }

// Only the pointer is stored and ownership stays with the caller, so nullptr has to be stored
// before the loader is destroyed. The atomic protects the pointer value, not the lifetime of the
// object behind it.
void SetGlobalWebView2Loader(IWVGlobalLoader* aLoader) { gGlobalLoader.store(aLoader); }

wvstring ExpectedRuntimeVersionText() { return VersionText(kExpectedRuntimeVersion); }

wvstring ExpectedLoaderVersionText() { return VersionText(kExpectedLoaderVersion); }

wvstring EnvironmentErrorText(com::HRESULT aErrorCode) { return RowText(kEnvironmentErrors, aErrorCode); }

wvstring ControllerErrorText(com::HRESULT aErrorCode) { return RowText(kControllerErrors, aErrorCode); }

wvstring CompositionControllerErrorText(com::HRESULT aErrorCode) {
  return RowText(kCompositionControllerErrors, aErrorCode);
}

// On success the caller receives the reference that QueryInterface added and has to release it, as
// AskVersion does by attaching it to a TComPtr.
bool QueryInterfaceLogged(com::IUnknown* aSource, com::REFIID aIid, void** aResult) {
  if (!aResult) return false;
  *aResult = nullptr;
  // The result is cleared before this test, so a caller that passed a valid aResult reads nullptr
  // here rather than an old value.
  if (!aSource) return false;
  const com::HRESULT result = aSource->QueryInterface(aIid, aResult);
  if (com::Succeeded(result)) return true;
  if (auto* loader = GlobalWebView2Loader()) {
    // The code is padded to eight digits and only the digits are upper-cased, leaving the "0x"
    // prefix as it is: a refusal with E_NOINTERFACE ends in "0x80004002".
    loader->AppendErrorLog(QStringLiteral("The QueryInterface call for ") + com::GuidToString(aIid) +
                           QStringLiteral(" failed. Error code : 0x") +
                           QStringLiteral("%1").arg(static_cast<std::uint32_t>(result), 8, 16, QChar(u'0')).toUpper());
  }
  return false;
}

// The trace is written first and does not depend on a loader; without one the answer is false, so
// the exception counts as dealt with.
bool ReportException(const wvstring& aName, const std::exception& aException) {
  DebugTrace(aName + QStringLiteral(" error : ") + QString::fromUtf8(aException.what()));
  const auto* loader = GlobalWebView2Loader();
  return loader && loader->ReRaiseExceptions();
}

void DebugTrace(const wvstring& aText) { qCDebug(lcWebView2).noquote() << aText; }

webview2::LPWSTR CopyToTaskMemText(const wvstring& aText) {
  if (aText.isEmpty()) return nullptr;
  return com::TaskMemText(aText);
}

wvstring EscapeJsonText(const wvstring& aText) {
  QString result;
  // Reserves the length of the unescaped text, a lower bound; the string still grows when escapes
  // are added.
  result.reserve(aText.size());
  for (const QChar unit : aText) {
    const char16_t code = unit.unicode();
    switch (code) {
      case 8: result += QStringLiteral("\\b"); break;
      case 9: result += QStringLiteral("\\t"); break;
      case 10: result += QStringLiteral("\\n"); break;
      case 12: result += QStringLiteral("\\f"); break;
      case 13: result += QStringLiteral("\\r"); break;
      case u'"':
      // JSON allows a slash to stand unescaped, but the escaped form is equally valid and keeps
      // "</script>" from appearing literally in the output.
      case u'/':
      case u'\\':
        result += u'\\';
        result += unit;
        break;
      default:
        if (code < 32 || code > 126) {
          result += QStringLiteral("\\u") + QStringLiteral("%1").arg(code, 4, 16, QChar(u'0')).toUpper();
        } else {
          result += unit;
        }
    }
  }
  return result;
}

// The enumeration value is used directly as the table index, so the enumerators and
// kEditingCommandNames must keep the same order; an entry inserted in only one of them shifts
// every later name.
wvstring EditingCommandName(TWV2EditingCommand aCommand) {
  // A negative value becomes a huge unsigned index here, so the single upper bound check below
  // rejects it too.
  const auto index = static_cast<std::size_t>(aCommand);
  return index < kEditingCommandNames.size() ? QString::fromUtf16(kEditingCommandNames[index]) : QString();
}

// Moves alpha from the lowest byte to the highest: 0x332211FF (blue 33, green 22, red 11, alpha
// FF) becomes 0xFF332211. A rotation loses no bits, so ColorToRuntimeColor restores the exact
// value.
std::uint32_t RuntimeColorToColor(std::uint32_t aColor) { return std::rotr(aColor, 8); }

std::uint32_t ColorToRuntimeColor(std::uint32_t aColor) { return std::rotl(aColor, 8); }

int ScreenPixelsPerInch() {
  const auto service = DialogService();
  // A missing service is turned into 0 so that it shares the fallback below with a service that
  // reports zero or a negative density.
  const int pixels = service ? service->ScreenPixelsPerInch() : 0;
  return pixels > 0 ? pixels : kStandardPixelsPerInch;
}

// The cast comes before the division to keep the fraction: 144 pixels per inch gives 1.5, where
// integer division would give 1.
float ScreenScaleFactor() { return static_cast<float>(ScreenPixelsPerInch()) / kStandardPixelsPerInch; }

wvstring ModuleFolder() { return GetExeFolder(); }
