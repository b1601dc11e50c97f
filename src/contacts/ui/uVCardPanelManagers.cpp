/*
 * Turns a property code into the group panel that edits that kind of property. One switch pairs
 * each code with its alias from the header, and a small template creates the object with the
 * caller's component as owner. The alias repeats the code as its template argument, and that
 * argument, not the case label, is what the group later reports as its panel type, so the two have
 * to agree. A code without a case gives nullptr, which the scroll box turns into a false result.
 */
#include "contacts/ui/uVCardPanelManagers.h"

namespace {

// TKind must derive from TVCardPanelManager and take only an owner in its constructor; the return
// converts the concrete pointer to the base pointer that the switch hands out.
template <class TKind>
TVCardPanelManager* Make(TComponent& aOwner) {
  return TComponent::CreateOwned<TKind>(aOwner);
}

}  // namespace

// The group comes back created and owned, but not yet placed: AddPageManager of the scroll box
// still gives it a parent, bounds, handlers and the service object, and then calls its
// AfterCreation.
TVCardPanelManager* CreateVCardPanelManager(TComponent& aOwner, qint32 aCode) {
  switch (aCode) {
    // For example, this code gives TVCardPanelManagerOf<VCARD_PROP_ADR, TVCardChildPanel_ADR>,
    // whose CreateChildPanel then makes TVCardChildPanel_ADR rows.
    case VCARD_PROP_ADR:
      return Make<TVCardPanelManager_ADR>(aOwner);
    case VCARD_PROP_ANNIVERSARY:
      return Make<TVCardPanelManager_ANNIVERSARY>(aOwner);
    case VCARD_PROP_BDAY:
      return Make<TVCardPanelManager_BDAY>(aOwner);
    case VCARD_PROP_BIRTHPLACE:
      return Make<TVCardPanelManager_BIRTHPLACE>(aOwner);
    case VCARD_PROP_CALADRURI:
      return Make<TVCardPanelManager_CALADRURI>(aOwner);
    case VCARD_PROP_CALURI:
      return Make<TVCardPanelManager_CALURI>(aOwner);
    case VCARD_PROP_CATEGORIES:
      return Make<TVCardPanelManager_CATEGORIES>(aOwner);
    case VCARD_PROP_CLIENTPIDMAP:
      return Make<TVCardPanelManager_CLIENTPIDMAP>(aOwner);
    case VCARD_PROP_DEATHDATE:
      return Make<TVCardPanelManager_DEATHDATE>(aOwner);
    case VCARD_PROP_DEATHPLACE:
      return Make<TVCardPanelManager_DEATHPLACE>(aOwner);
    case VCARD_PROP_EMAIL:
      return Make<TVCardPanelManager_EMAIL>(aOwner);
    case VCARD_PROP_EXPERTISE:
      return Make<TVCardPanelManager_EXPERTISE>(aOwner);
    case VCARD_PROP_FBURL:
      return Make<TVCardPanelManager_FBURL>(aOwner);
    case VCARD_PROP_FN:
      return Make<TVCardPanelManager_FN>(aOwner);
    case VCARD_PROP_GENDER:
      return Make<TVCardPanelManager_GENDER>(aOwner);
    case VCARD_PROP_GEO:
      return Make<TVCardPanelManager_GEO>(aOwner);
    case VCARD_PROP_HOBBY:
      return Make<TVCardPanelManager_HOBBY>(aOwner);
    case VCARD_PROP_IMPP:
      return Make<TVCardPanelManager_IMPP>(aOwner);
    case VCARD_PROP_INTEREST:
      return Make<TVCardPanelManager_INTEREST>(aOwner);
    case VCARD_PROP_KEY:
      return Make<TVCardPanelManager_KEY>(aOwner);
    case VCARD_PROP_KIND:
      return Make<TVCardPanelManager_KIND>(aOwner);
    case VCARD_PROP_LANG:
      return Make<TVCardPanelManager_LANG>(aOwner);
    case VCARD_PROP_LOGO:
      return Make<TVCardPanelManager_LOGO>(aOwner);
    case VCARD_PROP_MEMBER:
      return Make<TVCardPanelManager_MEMBER>(aOwner);
    case VCARD_PROP_N:
      return Make<TVCardPanelManager_N>(aOwner);
    case VCARD_PROP_NICKNAME:
      return Make<TVCardPanelManager_NICKNAME>(aOwner);
    case VCARD_PROP_NOTE:
      return Make<TVCardPanelManager_NOTE>(aOwner);
    case VCARD_PROP_ORG:
      return Make<TVCardPanelManager_ORG>(aOwner);
    case VCARD_PROP_ORG_DIRECTORY:
      return Make<TVCardPanelManager_ORG_DIRECTORY>(aOwner);
    case VCARD_PROP_PHOTO:
      return Make<TVCardPanelManager_PHOTO>(aOwner);
    case VCARD_PROP_PRODID:
      return Make<TVCardPanelManager_PRODID>(aOwner);
    case VCARD_PROP_RELATED:
      return Make<TVCardPanelManager_RELATED>(aOwner);
    case VCARD_PROP_REV:
      return Make<TVCardPanelManager_REV>(aOwner);
    case VCARD_PROP_ROLE:
      return Make<TVCardPanelManager_ROLE>(aOwner);
    case VCARD_PROP_SOUND:
      return Make<TVCardPanelManager_SOUND>(aOwner);
    case VCARD_PROP_SOURCE:
      return Make<TVCardPanelManager_SOURCE>(aOwner);
    case VCARD_PROP_TEL:
      return Make<TVCardPanelManager_TEL>(aOwner);
    case VCARD_PROP_TITLE:
      return Make<TVCardPanelManager_TITLE>(aOwner);
    case VCARD_PROP_TZ:
      return Make<TVCardPanelManager_TZ>(aOwner);
    case VCARD_PROP_UID:
      return Make<TVCardPanelManager_UID>(aOwner);
    case VCARD_PROP_URL:
      return Make<TVCardPanelManager_URL>(aOwner);
    case VCARD_PROP_XML:
      return Make<TVCardPanelManager_XML>(aOwner);
    // Codes such as VCARD_PROP_LABEL and VCARD_PROP_MAILER end here: the scroll box has a title
    // for them, but there is no group to create.
    default:
      return nullptr;
  }
}
