#include "mail/uMessageModelFactory.h"

#include "mail/uArticleModel.h"

std::shared_ptr<IMessageModel> CreateMessageModel() { return std::make_shared<TArticleModel>(); }
