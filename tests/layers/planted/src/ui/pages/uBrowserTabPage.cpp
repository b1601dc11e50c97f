#include "ui/tabs/uTabPage.h"
#include "app/uTabbedForm.h"
