#pragma once

#include "MessageBoxService.h"

#include <string>
#include <vector>

// Records each message box instead of showing it, so no test waits on a modal loop.
class FakeMessageBox : public MessageBoxService
{
public:
    struct Shown
    {
        std::string text;
        std::string title;
    };

    void showCritical(const std::string &text, const std::string &title) override
    {
        m_shown.push_back(Shown { text, title });
    }

    const std::vector<Shown> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::vector<Shown> m_shown;
};
