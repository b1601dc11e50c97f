/*
 * Translates the engine's context-menu request into the JSON the owner is shown, and a chosen
 * command id back into an action on the page. The parameters and the default model are both built
 * from the request up front as JSON values, so the steps that run after the owner's answer need no
 * request. RunBuiltIn gets the parameters again because a spelling command is only an index into
 * the suggestions kept there; the menu and the parameters must therefore list them in the same
 * order.
 */
#include "platform/runtimes/qtwebengine/uQtContextMenuModel.h"

#include <QWebEngineContextMenuRequest>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace qtengine::menu {
namespace {

// The runtime's context-menu type flags.
constexpr int CPageFlag = 1 << 0, CLinkFlag = 1 << 2, CMediaFlag = 1 << 3, CSelectionFlag = 1 << 4,
              CEditableFlag = 1 << 5;

// The enabled key is written only when false, and no type is written at all: FillContextMenu reads
// a missing enabled as true and a missing type as a plain command.
QJsonObject Item(int aCommand, const QString& aLabel, bool aEnabled = true) {
  QJsonObject item{{"command_id", aCommand}, {"label", aLabel}};
  if (!aEnabled) item.insert(QStringLiteral("enabled"), false);
  return item;
}

QJsonObject Separator() { return {{"command_id", -1}, {"label", QString()}, {"type", CSeparatorItem}}; }

}  // namespace

// The coordinates stay relative to the view; PopupContextMenu maps them to the screen when the
// menu is shown. Spell checking is read from the page's profile, since it is a setting and not
// part of the place clicked.
QJsonObject ContextMenuParams(const QWebEngineContextMenuRequest& aRequest, const QWebEnginePage& aPage) {
  const QString link = aRequest.linkUrl().toString(), media = aRequest.mediaUrl().toString();
  const QString selection = aRequest.selectedText();
  const bool hasMedia = aRequest.mediaType() != QWebEngineContextMenuRequest::MediaTypeNone;
  // The flags add up: an image inside a link gives 1 + 4 + 8 = 13, selected text in an input field
  // 1 + 16 + 32 = 49. Media goes by its type and not its URL, so media without an address still
  // counts.
  const int flags = CPageFlag | (link.isEmpty() ? 0 : CLinkFlag) | (hasMedia ? CMediaFlag : 0) |
                    (selection.isEmpty() ? 0 : CSelectionFlag) | (aRequest.isContentEditable() ? CEditableFlag : 0);
  const QString page = aPage.url().toString();
  // The engine's media types, media flags and edit flags have the runtime's values.
  return {{"xcoord", aRequest.position().x()},
          {"ycoord", aRequest.position().y()},
          {"type_flags", flags},
          {"link_url", link},
          {"unfiltered_link_url", link},
          {"source_url", media},
          {"has_image_contents", aRequest.mediaType() == QWebEngineContextMenuRequest::MediaTypeImage ? 1 : 0},
          {"title_text", QString()},
          {"page_url", page},
          // The page is the only frame this engine names.
          {"frame_url", page},
          {"frame_charset", QString()},
          {"media_type", static_cast<int>(aRequest.mediaType())},
          {"media_state_flags", static_cast<int>(aRequest.mediaFlags())},
          {"selection_text", selection},
          {"misspelled_word", aRequest.misspelledWord()},
          {"dictionary_suggestions", QJsonArray::fromStringList(aRequest.spellCheckerSuggestions())},
          {"is_editable", aRequest.isContentEditable() ? 1 : 0},
          {"is_spell_check_enabled", aPage.profile()->isSpellCheckEnabled() ? 1 : 0},
          {"edit_state_flags", static_cast<int>(aRequest.editFlags())},
          {"is_custom_menu", 0}};
}

// Three menus exclude one another, tested in this order: editable place, selected text, plain
// page. A selection inside an input field thus gets the editing menu and not the lone Copy.
QJsonArray DefaultContextMenu(const QWebEngineContextMenuRequest& aRequest, const QWebEnginePage& aPage) {
  using TEdit = QWebEngineContextMenuRequest;
  QJsonArray items;
  if (aRequest.isContentEditable()) {
    if (!aRequest.misspelledWord().isEmpty()) {
      // The ids 200 to 204 leave room for five words: the first suggestion gets 200, the third
      // 202. Further ones get no entry, though the parameters still carry the whole list.
      const QStringList words = aRequest.spellCheckerSuggestions().mid(0, CSpellingLast - CSpellingFirst + 1);
      for (qsizetype n = 0; n < words.size(); ++n) items.append(Item(CSpellingFirst + int(n), words.at(n)));
      // The placeholder's id, 205, lies just past the spelling range, so RunBuiltIn does nothing
      // with it.
      if (words.isEmpty()) items.append(Item(CNoSpelling, QStringLiteral("No spelling suggestions"), false));
      items.append(Separator());
    }
    // Edit commands that cannot run now stay in the menu but disabled, so the entries keep their
    // places.
    const TEdit::EditFlags can = aRequest.editFlags();
    items.append(Item(CUndo, QStringLiteral("Undo"), can.testFlag(TEdit::CanUndo)));
    items.append(Item(CRedo, QStringLiteral("Redo"), can.testFlag(TEdit::CanRedo)));
    items.append(Separator());
    items.append(Item(CCut, QStringLiteral("Cut"), can.testFlag(TEdit::CanCut)));
    items.append(Item(CCopy, QStringLiteral("Copy"), can.testFlag(TEdit::CanCopy)));
    items.append(Item(CPaste, QStringLiteral("Paste"), can.testFlag(TEdit::CanPaste)));
    items.append(Item(CDelete, QStringLiteral("Delete"), can.testFlag(TEdit::CanDelete)));
    items.append(Separator());
    items.append(Item(CSelectAll, QStringLiteral("Select all"), can.testFlag(TEdit::CanSelectAll)));
    return items;
  }
  if (!aRequest.selectedText().isEmpty()) {
    items.append(Item(CCopy, QStringLiteral("Copy")));
    return items;
  }
  const QWebEngineHistory* history = aPage.history();
  items.append(Item(CBack, QStringLiteral("Back"), history->canGoBack()));
  items.append(Item(CForward, QStringLiteral("Forward"), history->canGoForward()));
  items.append(Item(CReload, QStringLiteral("Reload")));
  items.append(Separator());
  items.append(Item(CViewSource, QStringLiteral("View source")));
  return items;
}

// Called once the owner's command handler has left the command alone. An id known neither to the
// switch nor to the spelling range, such as one the owner added to the model, has no effect.
void RunBuiltIn(QWebEnginePage& aPage, int aCommand, const QJsonObject& aParams) {
  switch (aCommand) {
    case CBack: aPage.triggerAction(QWebEnginePage::Back); return;
    case CForward: aPage.triggerAction(QWebEnginePage::Forward); return;
    case CReload: aPage.triggerAction(QWebEnginePage::Reload); return;
    case CReloadNoCache: aPage.triggerAction(QWebEnginePage::ReloadAndBypassCache); return;
    case CStop: aPage.triggerAction(QWebEnginePage::Stop); return;
    case CUndo: aPage.triggerAction(QWebEnginePage::Undo); return;
    case CRedo: aPage.triggerAction(QWebEnginePage::Redo); return;
    case CCut: aPage.triggerAction(QWebEnginePage::Cut); return;
    case CCopy: aPage.triggerAction(QWebEnginePage::Copy); return;
    case CPaste: aPage.triggerAction(QWebEnginePage::Paste); return;
    // The engine has no action of its own for it.
    case CDelete: aPage.runJavaScript(QStringLiteral("document.execCommand('delete')")); return;
    case CSelectAll: aPage.triggerAction(QWebEnginePage::SelectAll); return;
    case CViewSource: aPage.triggerAction(QWebEnginePage::ViewSource); return;
    default: break;
  }
  if (aCommand >= CSpellingFirst && aCommand <= CSpellingLast) {
    const QJsonArray words = aParams.value(QLatin1String("dictionary_suggestions")).toArray();
    // The owner can change the model, so an id in the range need not have a word behind it: with
    // two suggestions 201 puts in the second, while 203 asks for index 3 and is ignored.
    if (aCommand - CSpellingFirst < words.size())
      aPage.replaceMisspelledWord(words.at(aCommand - CSpellingFirst).toString());
  }
}

}  // namespace qtengine::menu
