#pragma once
// The exchange of a drop-down SELECT's pop-up between the engine thread of the
// document that holds it and the panel's thread. The engine thread leaves the item
// tree with the top document and posts DOC_SELECT_POPUP_MSG; the panel takes the
// tree, shows it as a menu, and a chosen item comes back as EW_SELECT_OPTION_MSG
// carrying the ids of the document, the SELECT and the OPTION.
#include <QtGlobal>
#include <memory>
#include <mutex>

#include "html/forms/uComboBoxItem.h"
#include "platform/win/Types.h"
#include "platform/win/WinTypes.h"

class TDocument;
class TSELECT_Element;

// The pending tree of a top document: at most one, replaced by the next activation
// when the panel has not taken it yet. Any thread.
class TSelectPopupStore {
 public:
  void SetRoot(std::unique_ptr<TComboBoxItem> aRoot);
  // The pending tree, handed over; nullptr when there is none.
  std::unique_ptr<TComboBoxItem> TakeRoot();

 private:
  std::mutex ComboBoxItemCS;  // guards FRootComboBoxItem
  std::unique_ptr<TComboBoxItem> FRootComboBoxItem;
};

// The three ids of a choice, each kept whole: the document's id in the high and the
// SELECT's in the low 32 bits of the first word, the OPTION's in the second.
void PackSelectOption(qint32 aDocID, qint32 aSelectID, qint32 aNodeID, win::WPARAM& aWParam,
                      win::LPARAM& aLParam);
void UnpackSelectOption(win::WPARAM aWParam, win::LPARAM aLParam, qint32& aDocID, qint32& aSelectID,
                        qint32& aNodeID);


// The tree of a SELECT's OPTION and OPTGROUP children (every one, rendered or not),
// captions from their texts, every id and the document id aRootDocID.
std::unique_ptr<TComboBoxItem> BuildComboBoxItems(const TSELECT_Element& aSelectNode, qint32 aRootDocID);
// Where the pop-up opens: the bottom-left corner of the SELECT's border box, in the
// panel's client area.
TPoint SelectPopupPoint(const TSELECT_Element& aSelectNode);
// Engine thread: leaves the tree with aDocument (the top document) and asks its
// panel to show it. False when the panel has no window.
bool FillComboboxInfo(TDocument& aDocument, const TSELECT_Element& aSelectNode, qint32 aRootDocID);
// Panel thread: the choice goes to aDocument's engine thread.
bool SelectedOption(TDocument& aDocument, win::WPARAM aWParam, win::LPARAM aLParam);
// Engine thread of the document that holds the SELECT: the option aOptionID becomes
// the only selected one of the SELECT aSelectID and the document is redrawn. False
// when there is no such SELECT.
bool ApplySelectedOption(TDocument& aDocument, qint32 aSelectID, qint32 aOptionID);
