#pragma once

#include "TrayService.h"

#include <array>
#include <cstdint>
#include <vector>

// Records each tray call with the record's 88 bytes, and delivers mouse messages to the window
// of the added record as the shell would: its mouse-move event with x = number * 15 twips.
class FakeTray : public TrayService
{
public:
    struct Call
    {
        uint32_t message = 0;
        std::array<uint8_t, 88> bytes {};
        NOTIFYICONDATA record;
    };

    bool Shell_NotifyIconA(uint32_t message, const NOTIFYICONDATA &data) override;

    // Calls the receiver of the added record's window at once; false when no icon is added or
    // the window has no receiver.
    bool deliver(uint32_t messageNumber);

    bool isIconAdded() const { return m_added; }
    const std::vector<Call> &calls() const { return m_calls; }
    int callCount(uint32_t message) const;
    // The record of the icon as added, valid while isIconAdded().
    const NOTIFYICONDATA &addedRecord() const { return m_addedRecord; }

private:
    std::vector<Call> m_calls;
    bool m_added = false;
    NOTIFYICONDATA m_addedRecord;
};
