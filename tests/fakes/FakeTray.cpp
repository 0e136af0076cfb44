/*
 * Plays the shell's side of the tray with a single icon: NIM_ADD stores the record, and deliver
 * finds the receiver by its window handle until NIM_DELETE.
 */
#include "FakeTray.h"

#include "Twips.h"
#include "WindowHandles.h"

bool FakeTray::Shell_NotifyIconA(uint32_t message, const NOTIFYICONDATA &data)
{
    // Recorded before the answer is known, so callCount includes refused calls.
    m_calls.push_back(Call { message, toBytes(data), data });
    switch (message) {
    case NIM_ADD:
        // Like the shell, a second add of the same icon is refused.
        if (m_added)
            return false;
        m_added = true;
        m_addedRecord = data;
        return true;
    case NIM_DELETE:
        if (!m_added)
            return false;
        m_added = false;
        return true;
    default:
        return false;
    }
}

bool FakeTray::deliver(uint32_t messageNumber)
{
    if (!m_added)
        return false;
    MouseMoveReceiver *receiver = receiverForHandle(m_addedRecord.hWnd);
    if (!receiver)
        return false;
    // Message 513 arrives as x = 513 * 15 = 7695.
    receiver->Form_MouseMove(0, 0, static_cast<float>(messageNumber) * kTwipsPerPixel, 0);
    return true;
}

int FakeTray::callCount(uint32_t message) const
{
    int count = 0;
    for (const Call &call : m_calls)
        count += call.message == message;
    return count;
}
