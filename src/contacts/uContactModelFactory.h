#pragma once
// The contact model that contacts.db keeps its folders and cards through, for
// the program to hand to the central service object. It keeps no state: any
// thread may use it.
#include <memory>

class IContactModel;

std::shared_ptr<IContactModel> CreateContactModel();
