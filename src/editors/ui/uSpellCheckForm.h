#pragma once
// The spell-check dialog: it walks the user through the misspelt words of a
// message one at a time, showing the word, selecting it in the editor, listing
// suggestions, and replacing or skipping it. The message editor owns the
// launcher and drives the walk; the dialog asks the spell-checker thread for
// suggestions itself and calls the editor back to select, skip and replace.
#include <QString>
#include <memory>

#include "platform/vcl/EditControls.h"
#include "platform/vcl/StdCtrls.h"
#include "ui/controls/uListBoxEx.h"
#include "ui/dialogs/uChildForm.h"

class TSpellCheckFrmViewer;

// What the dialog needs of the message editor that opened it.
class ISpellCheckEditor {
 public:
  virtual ~ISpellCheckEditor() = default;
  virtual void SetEditorSelection(int aStart, int aEnd) = 0;
  virtual bool ReplaceEditorText(int aPosition, int aLength, const QString& aText) = 0;
  // With aSingleWord: looks for the next misspelt word from aStart; the answer
  // comes back as SetParameters, or CloseForm when none is left.
  virtual void CheckSpelling(bool aSingleWord, int aStart) = 0;
  // Off takes the marks away; on starts a new pass over the words.
  virtual void SetMustCheckSpelling(bool aValue) = 0;
  // Go on with the walk once the next word-list pass has come back.
  virtual void SetSearchNextWord(bool aValue) = 0;
  virtual QString Language() const = 0;
};

class TSpellCheckFrm : public TChildFormEx {
 public:
  explicit TSpellCheckFrm(TComponent* AOwner);
  void AfterCreation() override;

  int WordIndex() const { return FWordIndex; }
  void SetWordIndex(int aValue) { FWordIndex = aValue; }
  const QString& MisspelledWord() const { return FMisspelledWord; }
  void SetMisspelledWord(const QString& aValue) { FMisspelledWord = aValue; }
  ISpellCheckEditor* MsgEditorPanelObj() const { return FMsgEditorPanelObj; }
  void SetMsgEditorPanelObj(ISpellCheckEditor* aValue) { FMsgEditorPanelObj = aValue; }
  TSpellCheckFrmViewer* SpellCheckFrmViewer() const { return FSpellCheckFrmViewer; }
  void SetSpellCheckFrmViewer(TSpellCheckFrmViewer* aValue) { FSpellCheckFrmViewer = aValue; }
  // The identifier of the outstanding suggestions request.
  quint32 WordListTicks() const { return FWordListTicks; }

  // Shows MisspelledWord, selects it in the editor and asks for suggestions.
  void ShowMisspelledWord();

  TPanel* Panel2 = nullptr;
  TLabel* WordNotInDicLbl = nullptr;
  TEdit* WordNotInDicEdt = nullptr;
  TLabel* ReplacementWordLbl = nullptr;
  TEdit* ReplamentWordEdt = nullptr;
  TButton* ReplaceBtn = nullptr;
  TLabel* SuggestionsLbl = nullptr;
  TPanel* Panel3 = nullptr;
  TListBoxEx* SuggestionsLbx = nullptr;
  TPanel* Panel1 = nullptr;
  TButton* IgnoreBtn = nullptr;
  TButton* CloseBtn = nullptr;

  void SuggestionsLbxClick(TObject* Sender);
  void ReplaceBtnClick(TObject* Sender);
  void IgnoreBtnClick(TObject* Sender);
  void CloseBtnClick(TObject* Sender);

 protected:
  void WndProc(TMessage& aMessage) override;

 private:
  void FormShow(TObject* Sender);
  void FormCloseQuery(TObject* Sender, bool& CanClose);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void SuggestionsDone(quint32 aTaskID);

  quint32 FWordListTicks = 0;
  int FWordIndex = 0;
  QString FMisspelledWord;
  ISpellCheckEditor* FMsgEditorPanelObj = nullptr;
  TSpellCheckFrmViewer* FSpellCheckFrmViewer = nullptr;
};

class TSpellCheckFrmViewer {
 public:
  TSpellCheckFrmViewer() = default;
  TSpellCheckFrmViewer(const TSpellCheckFrmViewer&) = delete;
  TSpellCheckFrmViewer& operator=(const TSpellCheckFrmViewer&) = delete;
  ~TSpellCheckFrmViewer();

  // Opens the dialog modally on the word; false at once while one is showing,
  // true once it has been closed again.
  bool Execute(ISpellCheckEditor* aMsgEditorPanel, const QString& aWord, int aIdx, TCustomForm* aParentForm);
  void SetParameters(const QString& aWord, int aIdx);
  void GetParameters(QString& aWord, int& aIdx) const;
  void CloseForm();
  void DestroyForm();

  bool FormIsShowing() const { return FFormIsShowing; }
  void SetFormIsShowing(bool aValue) { FFormIsShowing = aValue; }
  int WordIndex() const;
  TSpellCheckFrm* SpellCheckFrm() const { return FSpellCheckFrm.get(); }

 private:
  bool FFormIsShowing = false;
  std::unique_ptr<TSpellCheckFrm> FSpellCheckFrm;
};
