#pragma once
// The rich-text body editor of the composers and of the signature editor: the
// editor panel with HTML in and out, a context menu with the clipboard
// commands, the spelling languages and the live-check switch, background spell
// checking through the spell-checker thread with the correction dialog, and a
// signature selector beside the toolbar buttons.
//
// HTML comes in through the own HTML engine's RTF writer, which sits above this
// library: the composers install the converter (SetMsgEditorHTMLToRTF). HTML
// goes out through the RTF reader: the whole page with the chosen signature
// before "</body>", or the headless "MsgSig" division.
//
// Main thread only.
#include <QElapsedTimer>
#include <QString>
#include <functional>
#include <memory>

#include "editors/ui/uEditorPanel.h"
#include "editors/ui/uSpellCheckForm.h"
#include "foundation/uMessageRecords.h"

class TComboBox;
class TMenuItemEx;
class TPopupMenu;

// The converter of an HTML page into the editor's RTF; an empty result leaves
// the editor as it was.
using TMsgEditorHTMLToRTF = std::function<QString(const QString& aHTMLString, bool aIsSignature)>;
void SetMsgEditorHTMLToRTF(TMsgEditorHTMLToRTF aConverter);

// The message's text as the engine's parser gets it: a text that does not
// start with "<html" (after blanks, in any case) is wrapped in a minimal page.
QString MsgEditorHTMLPage(const QString& aHTMLString);

class TMsgEditorPanel : public TEditorPanel, public ISpellCheckEditor {
 public:
  explicit TMsgEditorPanel(TComponent* AOwner);
  ~TMsgEditorPanel() override;

  void AfterCreation() override;
  void UpdateTranslation() override;
  // The spelling switch and language from the service object's settings, then
  // the languages sub-menu again. Nothing without the service object.
  void UpdateCfg();
  void CreateLanguagesSubMenu();

  void LoadFromHTML(const QString& aHTMLString, bool IsSignature);
  // The body as HTML; also while a spelling pass is out, since its words travel
  // as a copy. Empty while updating, before initialisation or once closing.
  QString SaveToHTML(bool aHeadless) const;

  // ISpellCheckEditor
  void SetEditorSelection(int aMin, int aMax) override;
  bool ReplaceEditorText(int aIndex, int aLength, const QString& aNewWord) override;
  void CheckSpelling(bool aSingleWord, int aWordIdx) override;
  void SetMustCheckSpelling(bool aValue) override;
  void SetSearchNextWord(bool aValue) override { FSearchNextWord = aValue; }
  QString Language() const override { return FLanguage; }

  bool SearchNextWord() const { return FSearchNextWord; }
  void SetLanguage(const QString& aValue);

  bool ShowSigSelector() const { return FShowSigSelector; }
  void SetShowSigSelector(bool aValue);
  // True when the selector was refilled.
  bool CopyFromSignatureInfoArray(const TSignatureInfoArray& aSrcArray);
  QString SelectedSignatureContents() const;
  qint32 SelectedSignatureID() const;
  void SetSelectedSignatureID(qint32 aValue);

  TComboBox* SignaturesCb() const { return FSignaturesCb; }
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  TMenuItemEx* LanguagesMI() const { return FLanguagesMI; }
  TSpellCheckFrmViewer* SpellCheckFrmViewer() const { return FSpellCheckFrmViewer.get(); }
  // The context menu's items in their order.
  enum TMenuEntry { meCut, meCopy, mePaste, meUndo, meSelectAll, meLanguages, meSpellCheck };
  TMenuItemEx* MenuItem(TMenuEntry aEntry) const;
  // Sets the items' states as the menu does when it pops up.
  void MenuPopup();

 protected:
  bool CreateEditor() override;
  bool CreateToolbar() override;
  void EditorChanged(TObject* Sender) override;
  void EditorTextChange(TObject* Sender) override;
  void EditorScroll(TObject* Sender) override;
  void EditorKeyDown(TObject* Sender, int& aKey, TShiftState aShift) override;
  void WndProc(TMessage& aMessage) override;

 private:
  const TSignatureInfo* SelectedSignature() const;
  void FillSignatures();
  void WordListDone(quint32 aTaskID);
  void NextWordDone(quint32 aTaskID);
  void LanguageClick(TMenuItemEx* aItem);

  bool FShowSigSelector = false;
  bool FSearchNextWord = false;
  std::unique_ptr<TSpellCheckFrmViewer> FSpellCheckFrmViewer;
  TComboBox* FSignaturesCb = nullptr;
  TPopupMenu* FPopupMenu = nullptr;
  TMenuItemEx* FUndoMI = nullptr;
  TMenuItemEx* FSelectAllMI = nullptr;
  TMenuItemEx* FCutMI = nullptr;
  TMenuItemEx* FCopyMI = nullptr;
  TMenuItemEx* FPasteMI = nullptr;
  TMenuItemEx* FSpellCheckMI = nullptr;
  TMenuItemEx* FLanguagesMI = nullptr;
  QString FLanguage;
  TSignatureInfoArray FSignatureInfoArray;
  // Since the outstanding spelling task was handed over.
  QElapsedTimer FTaskAge;
};
