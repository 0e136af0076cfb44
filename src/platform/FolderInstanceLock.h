#pragma once

#include "InstanceTest.h"

#include <memory>
#include <string>

class QLockFile;

// The previous-instance test: a lock file in the user's runtime folder, named after the program
// folder, so that copies of the program in different folders do not block each other. The lock
// taken by PrevInstance is held for the life of this object.
class FolderInstanceLock : public InstanceTest
{
public:
    explicit FolderInstanceLock(const std::string &programFolder);
    ~FolderInstanceLock() override;

    bool PrevInstance() override;

    std::string lockFilePath() const;

private:
    std::unique_ptr<QLockFile> m_lock;
};
