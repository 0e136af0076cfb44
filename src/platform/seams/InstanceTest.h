#pragma once

// The previous-instance test: is another copy of the program from the same folder running?
class InstanceTest
{
public:
    virtual ~InstanceTest() = default;
    virtual bool PrevInstance() = 0;
};
