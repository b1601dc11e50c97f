#pragma once
// The mail client's message model, for the program to hand to the central
// service object: the messages the fetch threads store and the news articles
// they read back. It holds no state of its own: any thread may use it.
#include <memory>

class IMessageModel;

std::shared_ptr<IMessageModel> CreateMessageModel();
