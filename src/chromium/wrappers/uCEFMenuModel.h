/*
 * Gives the program a C++ face for a menu that the runtime holds. Callers work on the interface
 * ICefMenuModel, and TCefMenuModelRef implements it over a typed pointer to the runtime's
 * structure. Many operations come in pairs, one taking a command identifier and an At form taking
 * a zero-based position. A position holds only until an item is inserted or removed before it,
 * while an identifier stays with its item until SetCommandIdAt changes it. CEF expects a menu
 * model to be used on the browser process's UI thread.
 */
#pragma once
// A context menu's model as the runtime keeps it: items addressed by command
// identifier or by index, with their labels, kinds, groups, sub-menus, states,
// accelerators, colours and fonts. Whatever is changed here is what the menu
// shows.
#include <QString>
#include <cstddef>
#include <cstdint>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "platform/runtimes/chromium/capi/cef_menu_model.h"

using TCefMenuItemType = cef_menu_item_type_t;
using TCefMenuColorType = cef_menu_color_type_t;
using TCefColor = cef_color_t;

// The runtime's menu-model delegate; the program never shows a menu itself, so
// nothing here calls it.
class ICefMenuModelDelegate : public virtual ICefBaseRefCounted {
 protected:
  // Protected, so outside code cannot delete a delegate through this interface; holders share it
  // through TRefPtr.
  ~ICefMenuModelDelegate() = default;
};

// The [[nodiscard]] marks make the compiler warn when a result is dropped, since a change reports
// its failure only through that result. Overrides do not inherit the mark, so it works for calls
// made through this interface and not for calls on TCefMenuModelRef itself.
class ICefMenuModel : public virtual ICefBaseRefCounted {
 public:
  // Asks about this model as a whole; GetSubMenu is the call that asks about one of its items.
  [[nodiscard]] virtual bool IsSubMenu() = 0;
  [[nodiscard]] virtual bool Clear() = 0;
  // Separators count too: two items with a separator between them give 3, and the valid positions
  // are 0 to 2.
  [[nodiscard]] virtual std::size_t GetCount() = 0;
  [[nodiscard]] virtual bool AddSeparator() = 0;
  // The identifier is how the calls without At find the item again, so keep it unique within the
  // model.
  [[nodiscard]] virtual bool AddItem(int aCommandId, const QString& aLabel) = 0;
  [[nodiscard]] virtual bool AddCheckItem(int aCommandId, const QString& aLabel) = 0;
  // Radio items with the same group exclude one another: with 10 and 11 both in group 1, checking
  // 11 unchecks 10.
  [[nodiscard]] virtual bool AddRadioItem(int aCommandId, const QString& aLabel, int aGroupId) = 0;
  // The result is the new sub-menu's own model. Its entries are added to that model, while this
  // one grows by the single item that opens it.
  [[nodiscard]] virtual TRefPtr<ICefMenuModel> AddSubMenu(int aCommandId, const QString& aLabel) = 0;
  [[nodiscard]] virtual bool InsertSeparatorAt(std::size_t aIndex) = 0;
  // Inserting at 1 into A, B, C puts the new item before B; B and C move to 2 and 3, so positions
  // noted earlier must be looked up again.
  [[nodiscard]] virtual bool InsertItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel) = 0;
  [[nodiscard]] virtual bool InsertCheckItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel) = 0;
  [[nodiscard]] virtual bool InsertRadioItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel,
                                               int aGroupId) = 0;
  [[nodiscard]] virtual TRefPtr<ICefMenuModel> InsertSubMenuAt(std::size_t aIndex, int aCommandId,
                                                               const QString& aLabel) = 0;
  [[nodiscard]] virtual bool Remove(int aCommandId) = 0;
  // Later items move down by one: after RemoveAt(0) on three items, the one that was at 2 is at 1.
  // A loop removing several items by position therefore has to run from the end.
  [[nodiscard]] virtual bool RemoveAt(std::size_t aIndex) = 0;
  // Gives -1 when no item has the identifier. Test for that before passing the result to an At
  // form: converted to std::size_t, -1 becomes the largest possible position.
  [[nodiscard]] virtual int GetIndexOf(int aCommandId) = 0;
  // Gives -1 for a position out of range and for a separator, which has no command of its own.
  [[nodiscard]] virtual int GetCommandIdAt(std::size_t aIndex) = 0;
  // From then on the item is found under the new identifier, so identifiers stored elsewhere have
  // to be changed along with it.
  [[nodiscard]] virtual bool SetCommandIdAt(std::size_t aIndex, int aCommandId) = 0;
  [[nodiscard]] virtual QString GetLabel(int aCommandId) = 0;
  [[nodiscard]] virtual QString GetLabelAt(std::size_t aIndex) = 0;
  [[nodiscard]] virtual bool SetLabel(int aCommandId, const QString& aLabel) = 0;
  [[nodiscard]] virtual bool SetLabelAt(std::size_t aIndex, const QString& aLabel) = 0;
  [[nodiscard]] virtual TCefMenuItemType GetType(int aCommandId) = 0;
  [[nodiscard]] virtual TCefMenuItemType GetTypeAt(std::size_t aIndex) = 0;
  [[nodiscard]] virtual int GetGroupId(int aCommandId) = 0;
  [[nodiscard]] virtual int GetGroupIdAt(std::size_t aIndex) = 0;
  [[nodiscard]] virtual bool SetGroupId(int aCommandId, int aGroupId) = 0;
  [[nodiscard]] virtual bool SetGroupIdAt(std::size_t aIndex, int aGroupId) = 0;
  // Null when the item opens no sub-menu, so test the result before using it.
  [[nodiscard]] virtual TRefPtr<ICefMenuModel> GetSubMenu(int aCommandId) = 0;
  [[nodiscard]] virtual TRefPtr<ICefMenuModel> GetSubMenuAt(std::size_t aIndex) = 0;
  // False stands for a hidden item and also for one that is not in the model; GetIndexOf tells the
  // two apart.
  [[nodiscard]] virtual bool IsVisible(int aCommandId) = 0;
  [[nodiscard]] virtual bool IsVisibleAt(std::size_t aIndex) = 0;
  [[nodiscard]] virtual bool SetVisible(int aCommandId, bool aVisible) = 0;
  [[nodiscard]] virtual bool SetVisibleAt(std::size_t aIndex, bool aVisible) = 0;
  [[nodiscard]] virtual bool IsEnabled(int aCommandId) = 0;
  [[nodiscard]] virtual bool IsEnabledAt(std::size_t aIndex) = 0;
  [[nodiscard]] virtual bool SetEnabled(int aCommandId, bool aEnabled) = 0;
  [[nodiscard]] virtual bool SetEnabledAt(std::size_t aIndex, bool aEnabled) = 0;
  [[nodiscard]] virtual bool IsChecked(int aCommandId) = 0;
  [[nodiscard]] virtual bool IsCheckedAt(std::size_t aIndex) = 0;
  // Checking a radio item also changes the others in its group, so read their states again
  // afterwards.
  [[nodiscard]] virtual bool SetChecked(int aCommandId, bool aChecked) = 0;
  [[nodiscard]] virtual bool SetCheckedAt(std::size_t aIndex, bool aChecked) = 0;
  [[nodiscard]] virtual bool HasAccelerator(int aCommandId) = 0;
  [[nodiscard]] virtual bool HasAcceleratorAt(std::size_t aIndex) = 0;
  // The modifiers are separate flags in the order shift, ctrl, alt: Ctrl+S is the key code 'S'
  // followed by false, true, false.
  [[nodiscard]] virtual bool SetAccelerator(int aCommandId, int aKeyCode, bool aShiftPressed, bool aCtrlPressed,
                                            bool aAltPressed) = 0;
  [[nodiscard]] virtual bool SetAcceleratorAt(std::size_t aIndex, int aKeyCode, bool aShiftPressed, bool aCtrlPressed,
                                              bool aAltPressed) = 0;
  [[nodiscard]] virtual bool RemoveAccelerator(int aCommandId) = 0;
  [[nodiscard]] virtual bool RemoveAcceleratorAt(std::size_t aIndex) = 0;
  // The result says whether the item has an accelerator; aKeyCode means something only when it is
  // true. The flags come in the same order as in SetAccelerator.
  [[nodiscard]] virtual bool GetAccelerator(int aCommandId, int& aKeyCode, bool& aShiftPressed, bool& aCtrlPressed,
                                            bool& aAltPressed) = 0;
  [[nodiscard]] virtual bool GetAcceleratorAt(std::size_t aIndex, int& aKeyCode, bool& aShiftPressed,
                                              bool& aCtrlPressed, bool& aAltPressed) = 0;
  // A cef_color_t holds alpha, red, green and blue from the high byte down, so opaque red is
  // 0xFFFF0000. The value 0 takes the item's explicit colour away again.
  [[nodiscard]] virtual bool SetColor(int aCommandId, TCefMenuColorType aColorType, TCefColor aColor) = 0;
  // The position is an int here, unlike in most At forms, because -1 is a valid argument: it sets
  // the default for items without an explicit colour.
  [[nodiscard]] virtual bool SetColorAt(int aIndex, TCefMenuColorType aColorType, TCefColor aColor) = 0;
  [[nodiscard]] virtual bool GetColor(int aCommandId, TCefMenuColorType aColorType, TCefColor& aColor) = 0;
  [[nodiscard]] virtual bool GetColorAt(int aIndex, TCefMenuColorType aColorType, TCefColor& aColor) = 0;
  // An empty list puts the item back on the system font.
  [[nodiscard]] virtual bool SetFontList(int aCommandId, const QString& aFontList) = 0;
  // As in SetColorAt, -1 sets the default, here the font of items that have none of their own.
  [[nodiscard]] virtual bool SetFontListAt(int aIndex, const QString& aFontList) = 0;

 protected:
  ~ICefMenuModel() = default;
};

// Each operation calls exactly its own member. The accelerator's modifier flags
// read false when the runtime leaves them unwritten.
class TCefMenuModelRef : public TCefBaseRefCountedRef, public virtual ICefMenuModel {
 public:
  // Explicit, so that a bare void* never turns into a wrapper by silent conversion.
  explicit TCefMenuModelRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  bool IsSubMenu() override;
  bool Clear() override;
  std::size_t GetCount() override;
  bool AddSeparator() override;
  bool AddItem(int aCommandId, const QString& aLabel) override;
  bool AddCheckItem(int aCommandId, const QString& aLabel) override;
  bool AddRadioItem(int aCommandId, const QString& aLabel, int aGroupId) override;
  TRefPtr<ICefMenuModel> AddSubMenu(int aCommandId, const QString& aLabel) override;
  bool InsertSeparatorAt(std::size_t aIndex) override;
  bool InsertItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel) override;
  bool InsertCheckItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel) override;
  bool InsertRadioItemAt(std::size_t aIndex, int aCommandId, const QString& aLabel, int aGroupId) override;
  TRefPtr<ICefMenuModel> InsertSubMenuAt(std::size_t aIndex, int aCommandId, const QString& aLabel) override;
  bool Remove(int aCommandId) override;
  bool RemoveAt(std::size_t aIndex) override;
  int GetIndexOf(int aCommandId) override;
  int GetCommandIdAt(std::size_t aIndex) override;
  bool SetCommandIdAt(std::size_t aIndex, int aCommandId) override;
  QString GetLabel(int aCommandId) override;
  QString GetLabelAt(std::size_t aIndex) override;
  bool SetLabel(int aCommandId, const QString& aLabel) override;
  bool SetLabelAt(std::size_t aIndex, const QString& aLabel) override;
  TCefMenuItemType GetType(int aCommandId) override;
  TCefMenuItemType GetTypeAt(std::size_t aIndex) override;
  int GetGroupId(int aCommandId) override;
  int GetGroupIdAt(std::size_t aIndex) override;
  bool SetGroupId(int aCommandId, int aGroupId) override;
  bool SetGroupIdAt(std::size_t aIndex, int aGroupId) override;
  TRefPtr<ICefMenuModel> GetSubMenu(int aCommandId) override;
  TRefPtr<ICefMenuModel> GetSubMenuAt(std::size_t aIndex) override;
  bool IsVisible(int aCommandId) override;
  bool IsVisibleAt(std::size_t aIndex) override;
  bool SetVisible(int aCommandId, bool aVisible) override;
  bool SetVisibleAt(std::size_t aIndex, bool aVisible) override;
  bool IsEnabled(int aCommandId) override;
  bool IsEnabledAt(std::size_t aIndex) override;
  bool SetEnabled(int aCommandId, bool aEnabled) override;
  bool SetEnabledAt(std::size_t aIndex, bool aEnabled) override;
  bool IsChecked(int aCommandId) override;
  bool IsCheckedAt(std::size_t aIndex) override;
  bool SetChecked(int aCommandId, bool aChecked) override;
  bool SetCheckedAt(std::size_t aIndex, bool aChecked) override;
  bool HasAccelerator(int aCommandId) override;
  bool HasAcceleratorAt(std::size_t aIndex) override;
  bool SetAccelerator(int aCommandId, int aKeyCode, bool aShiftPressed, bool aCtrlPressed, bool aAltPressed) override;
  bool SetAcceleratorAt(std::size_t aIndex, int aKeyCode, bool aShiftPressed, bool aCtrlPressed,
                        bool aAltPressed) override;
  bool RemoveAccelerator(int aCommandId) override;
  bool RemoveAcceleratorAt(std::size_t aIndex) override;
  bool GetAccelerator(int aCommandId, int& aKeyCode, bool& aShiftPressed, bool& aCtrlPressed,
                      bool& aAltPressed) override;
  bool GetAcceleratorAt(std::size_t aIndex, int& aKeyCode, bool& aShiftPressed, bool& aCtrlPressed,
                        bool& aAltPressed) override;
  bool SetColor(int aCommandId, TCefMenuColorType aColorType, TCefColor aColor) override;
  bool SetColorAt(int aIndex, TCefMenuColorType aColorType, TCefColor aColor) override;
  bool GetColor(int aCommandId, TCefMenuColorType aColorType, TCefColor& aColor) override;
  bool GetColorAt(int aIndex, TCefMenuColorType aColorType, TCefColor& aColor) override;
  bool SetFontList(int aCommandId, const QString& aFontList) override;
  bool SetFontListAt(int aIndex, const QString& aFontList) override;

  // aData must point to a cef_menu_model_t: it arrives untyped and S() later reads it as that
  // structure, so the compiler cannot catch a wrong pointer.
  [[nodiscard]] static TRefPtr<ICefMenuModel> UnWrap(void* aData);
  // A new, empty model of the runtime's; null without one.
  [[nodiscard]] static TRefPtr<ICefMenuModel> New(const TRefPtr<ICefMenuModelDelegate>& aDelegate);

 private:
  // The base receives the pointer as void*; this is the one place in the class that gives it its
  // type back.
  [[nodiscard]] cef_menu_model_t* S() const { return Data<cef_menu_model_t>(); }
};
