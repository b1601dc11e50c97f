/*
 * Creates the concrete contact model, so callers need only the interface.
 */
#include "contacts/uContactModelFactory.h"

#include "contacts/uContactModelAccess.h"

std::shared_ptr<IContactModel> CreateContactModel() { return std::make_shared<TContactModelAccess>(); }
