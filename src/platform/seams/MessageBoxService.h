#pragma once

#include <string>

// The modal message box with the critical icon and one OK button.
class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    virtual void showCritical(const std::string &text, const std::string &title) = 0;
};
