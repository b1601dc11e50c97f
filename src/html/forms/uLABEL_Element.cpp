#include "html/forms/uLABEL_Element.h"

#include "html/elements/uElementHelpers.h"

QString TLABEL_Element::GetAttrib_FOR() const { return TrimmedAttribute(*this, kAttrFOR); }

QString TLABEL_Element::GetAttrib_ACCESSKEY() const { return TrimmedAttribute(*this, kAttrACCESSKEY); }
