#pragma once
// One entry of a drop-down SELECT's pop-up as the engine thread hands it to the
// panel: an OPTION or OPTGROUP with its caption, ids and states, in a tree whose
// root stands for the SELECT. A parent owns its children.
#include <QString>
#include <QtGlobal>
#include <memory>
#include <vector>

class TComboBoxItem {
 public:
  TComboBoxItem(const QString& aCaption, qint32 aInternalID, qint32 aDocID, bool aEnabled, bool aChecked);
  ~TComboBoxItem();
  TComboBoxItem(const TComboBoxItem&) = delete;
  TComboBoxItem& operator=(const TComboBoxItem&) = delete;

  // Links newChild after the last child and answers it.
  TComboBoxItem* appendChild(std::unique_ptr<TComboBoxItem> newChild);
  // Frees the children, and so their subtrees.
  void ClearChildren();

  TComboBoxItem* FirstChild() const { return FFirstChild; }
  TComboBoxItem* LastChild() const { return FLastChild; }
  TComboBoxItem* NextSibling() const { return FNextSibling; }
  TComboBoxItem* PreviousSibling() const { return FPreviousSibling; }
  TComboBoxItem* ParentItem() const { return FParentItem; }
  const QString& Caption() const { return FCaption; }
  qint32 InternalID() const { return FInternalID; }
  qint32 DocID() const { return FDocID; }
  bool Enabled() const { return FEnabled; }
  bool Checked() const { return FChecked; }
  // The internal id of the top-most ancestor: the SELECT's.
  qint32 SelectID() const;

 private:
  TComboBoxItem* FFirstChild = nullptr;
  TComboBoxItem* FLastChild = nullptr;
  TComboBoxItem* FNextSibling = nullptr;
  TComboBoxItem* FPreviousSibling = nullptr;
  TComboBoxItem* FParentItem = nullptr;
  // The children in order; the links above point into it.
  std::vector<std::unique_ptr<TComboBoxItem>> FChildren;
  QString FCaption;
  qint32 FInternalID = 0;
  qint32 FDocID = 0;
  bool FEnabled = true;
  bool FChecked = false;
};
