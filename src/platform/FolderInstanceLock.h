#pragma once

#include "InstanceTest.h"

#include <string>

// The previous-instance test: a lock file in the user's runtime folder, named after the program
// folder, so that copies of the program in different folders do not block each other. The lock
// taken by PrevInstance is held for the life of this object and the file removed with it.
//
// What counts is the kernel's lock on the open file, not what the file says: the kernel drops
// the lock when its process ends however it ends, so a file left empty, half-written or naming a
// dead process by a kill at any moment never keeps a new start out, and a running copy's lock
// can never be taken from it.
class FolderInstanceLock : public InstanceTest
{
public:
    explicit FolderInstanceLock(const std::string &programFolder);
    ~FolderInstanceLock() override;
    FolderInstanceLock(const FolderInstanceLock &) = delete;
    FolderInstanceLock &operator=(const FolderInstanceLock &) = delete;

    bool PrevInstance() override;

    std::string lockFilePath() const { return m_path; }
    bool isLocked() const { return m_fd >= 0; }

private:
    enum class Attempt { Taken, HeldByAnother, Failed, Retry };
    Attempt tryTake();

    std::string m_path;
    int m_fd = -1;
};
