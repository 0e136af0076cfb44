#pragma once

#include "MessageBoxService.h"

// The modal message box with the critical icon, the text, the title and one OK button.
class QtMessageBox : public MessageBoxService
{
public:
    void showCritical(const std::string &text, const std::string &title) override;
};
